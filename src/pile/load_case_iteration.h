#pragma once

namespace korva {

// What the run does for a case beyond solving it for its own loads. The load
// cases know nothing of LRFD combinations or of studies made on a case: the
// run that asks for them passes them in. A hook left empty does nothing.
struct Load_Case_Hooks {
    // Lays the distributed loads of case c on the nodes just laid out, in
    // place of the input's distributed-load profiles (the factored loads of
    // an LRFD combination). Returns with the error word set when an error
    // ends the run.
    void (*lay_distributed_loads)(int load_case) = nullptr;
    // Runs after case c has converged and its results are written (the
    // pile-length study and its plot record). Returns false when an error
    // ends the run.
    bool (*after_converged_case)(int load_case) = nullptr;
};

// Solves cases 1..run_state.i_NumCases in turn and counts the converged ones
// in run_state.i_NumConvergedCases. Returns with the error word set when an
// error ends the run.
void Run_Load_Cases(const Load_Case_Hooks& hooks = {});

// Whether a converged solution whose pile head deflects by `head_deflection`
// lies beyond the deflection limit, which makes it no solution: the pile is
// overloaded or the input is wrong. The reader refuses a limit of zero or
// below, so such a limit is one the input never gave (a fresh process) and
// holds no converged solution.
bool Converged_Beyond_Deflection_Limit(double head_deflection);

}  // namespace korva
