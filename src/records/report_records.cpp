/*
 * Defines the report record globals, constant-initialised so that no start-up order matters.
 */
#include "records/report_records.h"

namespace korva {

constinit LRFD_Factored_Loads lrfd_factored_loads;
constinit Replaced_Input_Values replaced_input_values;
constinit PY_Output_Depth_Check py_output_depth_check;
constinit Analysis_Date_Time analysis_date_time;

}  // namespace korva
