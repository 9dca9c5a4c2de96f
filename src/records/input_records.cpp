/*
 * Storage for the input records, which last as long as the process; where constinit stands, no
 * other file's static initializer can see them unconstructed.
 */
#include "records/input_records.h"
#include "common/record_text.h"

namespace korva {

constinit Run_Options run_options;
constinit Option_Flags option_flags;
constinit Pile_Geometry pile_geometry;
constinit Soil_Layers soil_layers;
constinit Soil_Property_Profiles soil_property_profiles;
constinit User_PY_Curves user_py_curves;
constinit Load_Cases load_cases;
constinit Distributed_Load_Profiles distributed_load_profiles;
constinit Soil_Movement_Data soil_movement_data;
constinit Tip_Shear_Curve tip_shear_curve;
constinit PY_Modification_Factors py_modification_factors;
constinit PY_Output_Depths py_output_depths;
constinit Special_Analysis_Controls special_analysis_controls;
constinit LRFD_Input lrfd_input;
// Both hold std::string members, whose constant initialization depends on the standard library, so
// plain constinit is not used.
KORVA_CONSTINIT_WITH_STRINGS Problem_Title problem_title;
KORVA_CONSTINIT_WITH_STRINGS Input_Line_Positions input_line_positions;

}  // namespace korva
