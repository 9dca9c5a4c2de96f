#pragma once
// The distributed lateral load that a node carries: the piecewise-linear
// load profile integrated over the node's share of the pile.

namespace korva {

// Load per unit length carried by the node at depth x from distributed-load
// profile `profile` (0 = the profile for all cases).
double fn_Dist_Load_at_Node(double x, int profile);

}  // namespace korva
