#pragma once
// Pieces of the load-case iteration, split by concern.

namespace korva {

struct Load_Case_Hooks;

// Everything a case needs before its first solution pass. Returns with the
// error word set when an error ends the run.
void Set_Up_Load_Case(int load_case, double pile_length, const Load_Case_Hooks& hooks);

// The solver-mode generators of the rock layers, run once per node before the
// first p-y pass.
void Run_Rock_Pre_Pass();

// Report-only header of a case that failed.
void Write_Failed_Case_Header(int load_case);

// Failure blocks; each leaves the error word set for the case's failure path.
void Report_Not_A_Number(int load_case, int iteration);
void Report_Deflection_Limit(int load_case);
void Report_No_Convergence(int load_case);

// The line of the input data file where a case was given (0: none, as for
// an LRFD combination).
int Load_Case_Input_Line(int load_case);
// Lines added to a failure block: the case, with its line, and how far the
// failed quantity missed, as a ratio too; then a likely slip where one fits.
// The deflection limit's lines continue its Problem, on the report or, with
// `report` false, on the runtime-message file.
void Write_Deflection_Limit_Causes(int load_case, bool report);
void Write_No_Convergence_Causes(int load_case);
// "In load case 2, line 48 of the input data file."
void Write_Failed_Case_Line(int load_case);
// After the block of Runtime Error 11 that ended the run in a load case: the
// line of the case, or of the LRFD combination, whose head loads found no
// solution, as the likely cause, when the pile model itself could be built.
void Write_Small_Pivot_Causes(int load_case);

}  // namespace korva
