#pragma once
// The input data report: an echo of the input in input units and the checks
// that need several input sections at once. It prints what the run has
// computed before it (the LRFD factored loads) and computes nothing the rest
// of the run relies on.
#include <string>

namespace korva {

// The input part of the report, with the checks that stop a run on bad input.
void Echo_Input_Data();

// Header, files used, date and time.
void Print_Report_Header();
void Write_Wrapped_Text(const std::string& text);
void Print_Date_And_Time();

// Program options, with the note of a convergence tolerance the run replaced.
void Print_Program_Options();

// Pile geometry and sections, with the user moment-EI curves as the run
// completed them.
void Print_Pile_Structural_Properties();

// Control data and loading sections.
void Print_Problem_Title();
void Print_Stiffness_Control();
void Print_Pushover_Control();
void Print_Buckling_Control();
void Print_Slope_And_Batter();
void Print_Group_PY_Modifiers();
void Print_Soil_Movements();
void Print_Cyclic_Loading();
void Print_Distributed_Loads();
void Print_Pile_Head_Loads();
void Print_Tip_Shear_Curve();
// The depths as the run kept them (Keep_PY_Output_Depths), or the error of
// the first depth it refused.
void Print_PY_Output_Depths();

// LRFD load groups, factored pile-head loads and the LRFD thrust list, as
// Compute_LRFD_Factored_Loads (src/analyses/) left them.
void Print_LRFD_Factored_Loads();

}  // namespace korva
