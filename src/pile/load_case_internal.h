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

}  // namespace korva
