#pragma once
// The pile as a chain of sections seen from its nodes: which section holds a
// node, the pile's properties at any depth, and the distributed load a node
// carries.

namespace korva {

// Fills section_node_map from XAtNode and the property points.
void Assign_Nodes_To_Sections(int nNodes);

// Leaves WidthAtDepth, InertiaAtDepth, AreaAtDepth, EIAtDepth and Dim2AtDepth
// of pile_case_scalars for the depth x along the pile.
void Compute_Pile_Properties_at_Depth_X(double x);

// Load per unit length carried by the node at depth x from distributed-load
// profile `profile` (0 = the profile for all cases).
double fn_Dist_Load_at_Node(double x, int profile);

}  // namespace korva
