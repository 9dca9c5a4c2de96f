#pragma once
// The steps of a run in the order LGO takes them.
#include <string>

namespace korva {

// What a run resets at its start; everything else persists between calls.
void Set_Up_Run();
// Opens the input, report, plot-data and runtime-message files.
bool Open_Run_Files();
// The report is begun afresh after reading; what reading wrote to it is
// handed back so messages that did not stop the run are not lost.
std::string Take_Report_Written_So_Far();
void Restore_Report_Messages(const std::string& messages);
// Each layer's top is the bottom of the layer above; layer 1 starts at the
// ground surface.
void Make_Layers_Contiguous();
// A convergence tolerance of zero (also what a run gets when the input never
// names one), below zero or not a number would never be met, so every case
// would run to its iteration limit: it is replaced by the default, and the
// value given kept for the report (replaced_input_values).
void Apply_Default_Convergence_Tolerance();
// The curvatures of user curves given as moment and EI, or the EI of curves
// given as moment and curvature, for the sections of user curves.
void Complete_User_Moment_EI_Curves();
// What the input report prints but the rest of the run relies on, computed
// before the report: the default tolerance, the user curves completed, the
// LRFD factored loads and the thrust list. The report only prints.
void Settle_Input_Before_Report();
void Compute_Section_Properties_Only();
void Run_Pile_Analysis();
// The end path: closing lines, warning summary, run times, files closed,
// completion code.
int End_Run(bool solved_cases);
// Ends a run that met a fault inside the engine.
int Abandon_Run(const std::string& what);

}  // namespace korva
