#pragma once
// Whether a node on a boundary between layers that differ markedly matters:
// the problem solved again with the node in the upper layer.
#include "analyses/special_case_solution.h"
#include "soil/layer_boundary_nodes.h"

namespace korva {

// The results a node on a boundary is judged by, of the solution the node
// arrays hold, as the case report computes them.
struct Solution_Key_Results {
    double head_deflection = 0.0;
    double largest_moment = 0.0;  // of the largest magnitude along the pile
};
Solution_Key_Results Key_Results_Of_Solution();

// What lifting `node`, on the boundary below layer `upper`, a hair into that
// layer changes against `before`, the key results of the problem as solved; the
// node arrays hold a converged solution of it, from which it is solved again
// (`problem` says how to iterate it; its loads are those the arrays hold).
// `effect` carries the moduli either side in its fields already. The nodes'
// layers are put back after; the node arrays keep the moved solution.
// `measured` is false when the node cannot be moved. False when an error ends the run.
bool Measure_Boundary_Node_Effect(const Special_Case_Problem& problem, int upper, int node,
                                  const Solution_Key_Results& before, Boundary_Node_Effect& effect, bool& measured);

// After load case c has converged and its results are written: the warning
// (-388) of each node on such a boundary that matters, once a run. False
// when an error ends the run.
bool Warn_Of_Boundary_Nodes_That_Matter(int load_case);

}  // namespace korva
