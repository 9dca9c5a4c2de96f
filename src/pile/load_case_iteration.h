#pragma once

namespace korva {

// Solves cases 1..run_state.i_NumCases in turn and counts the converged ones
// in run_state.i_NumConvergedCases. Returns with the error word set when an
// error ends the run.
void Run_Load_Cases();

}  // namespace korva
