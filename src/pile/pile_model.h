#pragma once
// The pile as a chain of sections seen from its nodes: which section holds a
// node. The pile's properties at a depth and the distributed load a node
// carries are looked up along the pile by section/pile_properties_at_depth.h
// and section/distributed_load_at_node.h.

namespace korva {

// Fills section_node_map from XAtNode and the property points.
void Assign_Nodes_To_Sections(int nNodes);

}  // namespace korva
