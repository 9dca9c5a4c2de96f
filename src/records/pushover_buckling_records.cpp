/*
 * Defines the pushover and buckling result globals, constant-initialised before any code runs.
 */
#include "records/pushover_buckling_records.h"

namespace korva {

constinit Pushover_Results pushover_results;
constinit Buckling_Results buckling_results;

}  // namespace korva
