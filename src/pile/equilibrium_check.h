#pragma once
// Statics check of the solved pile, segment by segment.

namespace korva {

// node: 3 .. N, then N + 1 for the closing call that writes the verdict.
void Check_Equilibrium_at_Node(int node, int report_flag);

}  // namespace korva
