#pragma once

namespace korva {

// Solves cases 1..run_state.i_NumCases in turn and counts the converged ones
// in run_state.i_NumConvergedCases. Returns with the error word set when an
// error ends the run.
void Run_Load_Cases();

// Whether a converged solution whose pile head deflects by `head_deflection`
// lies beyond the deflection limit, which makes it no solution: the pile is
// overloaded or the input is wrong. The reader refuses a limit of zero or
// below, so such a limit is one the input never gave (a fresh process) and
// holds no converged solution.
bool Converged_Beyond_Deflection_Limit(double head_deflection);

}  // namespace korva
