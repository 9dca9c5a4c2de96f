/*
 * Defines the global records of the input data once for the whole program. As namespace-scope
 * objects they keep their contents until something overwrites them, so values carry over from one
 * call to the next.
 */
#include "input/input_records.h"

namespace korva {

Run_Options run_options;
Option_Flags option_flags;
Pile_Geometry pile_geometry;
Soil_Layers soil_layers;
Soil_Property_Profiles soil_property_profiles;
User_PY_Curves user_py_curves;
Load_Cases load_cases;
Distributed_Load_Profiles distributed_load_profiles;
Soil_Movement_Data soil_movement_data;
Tip_Shear_Curve tip_shear_curve;
PY_Modification_Factors py_modification_factors;
PY_Output_Depths py_output_depths;
Special_Analysis_Controls special_analysis_controls;
LRFD_Input lrfd_input;
Problem_Title problem_title;
Input_Line_Positions input_line_positions;

}  // namespace korva
