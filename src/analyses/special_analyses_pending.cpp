// The special analyses are not built yet; these named interfaces keep the run
// order whole until they are.
#include "analyses/analyses.h"

namespace korva {

void Compute_LRFD_Distributed_Loads() {}
double fn_Factored_Dist_Load_at_Node(int, int) { return 0.0; }
void Check_LRFD_Performance() {}
void Print_Greatest_LRFD_Demand() {}

}  // namespace korva
