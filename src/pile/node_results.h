#pragma once
// Moment, shear, slope and stress at a node from the deflections.

namespace korva {

// Nodes must be evaluated 1, 2, ..., N in order within one pass.
void Compute_Node_Results(int node);

// The maxima of a pass and where along the pile they lie, cleared before the
// pass: a case whose moments and shears are all zero reports depth 0, not the
// depth of the case before it.
void Clear_Pass_Maxima();

// The section maxima of case c and their nodes, cleared before the case
// writes them.
void Clear_Case_Section_Maxima(int c);

}  // namespace korva
