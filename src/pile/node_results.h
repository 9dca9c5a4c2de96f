#pragma once
// Moment, shear, slope and stress at a node from the deflections.

namespace korva {

// Nodes must be evaluated 1, 2, ..., N in order within one pass.
void Compute_Node_Results(int node);

}  // namespace korva
