#pragma once
// The steps of a run in the order LGO takes them.
#include <string>

#include "output/messages.h"
#include "pile/load_case_iteration.h"

namespace korva {

// What a run resets at its start; everything else persists between calls.
void Set_Up_Run();
// A message of the table on standard error, as the runtime-message file has
// it: the caller of a run that could not open its files sees nothing else.
void Write_Standard_Error(Msg id, Message_Fields fields = {});
// Opens the input, report, plot-data and runtime-message files.
bool Open_Run_Files();
// The last line of each output that is open: "Run identity: " and the run's
// identity (in the plot-data file where a record's label stands). A report,
// plot-data and runtime-message file of one run end with the same one.
void Write_Run_Identity();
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
// The depths of printed p-y curves within the pile below the ground, in
// input order, up to the first one refused (kept in py_output_depth_check for
// the report, which reports the error); the print mode as given is kept too.
void Keep_PY_Output_Depths();
// The curvatures of user curves given as moment and EI, or the EI of curves
// given as moment and curvature, for the sections of user curves.
void Complete_User_Moment_EI_Curves();
// What the input report prints but the rest of the run relies on, computed
// before the report: the default tolerance, the p-y output depths, the user
// curves completed, the LRFD factored loads and the thrust list. The report
// only prints.
void Settle_Input_Before_Report();
void Compute_Section_Properties_Only();
void Run_Pile_Analysis();
// What the run adds around each load case: an LRFD run's factored
// distributed loads, and the pile-length study after a converged case.
Load_Case_Hooks Run_Load_Case_Hooks();
// The end path: closing lines, warning summary, run times, files closed,
// completion code.
int End_Run(bool solved_cases);
// Ends a run that met a fault inside the engine.
int Abandon_Run(const std::string& what);

}  // namespace korva
