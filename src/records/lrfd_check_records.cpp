/*
 * Defines the shared LRFD results; constinit rejects any initializer needing start-up code.
 */
#include "records/lrfd_check_records.h"

namespace korva {

constinit LRFD_Check_Results lrfd_check_results;

}  // namespace korva
