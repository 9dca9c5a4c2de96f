/*
 * Defines the shared pushover and buckling results that analyses and reports use.
 */
#include "analyses/pushover_buckling_records.h"

namespace korva {

Pushover_Results pushover_results;
Buckling_Results buckling_results;

}  // namespace korva
