// The special analyses are not built yet; these named interfaces keep the run
// order whole until they are.
#include "analyses/analyses.h"

namespace korva {

void Compute_PY_Curves_at_Output_Depths() {}
void Compute_Ytop_vs_Pile_Length(int) {}
void Compute_Pile_Head_Stiffness_Matrix() {}
void Print_Pile_Head_Stiffness_Matrix() {}
void Compute_Pushover_Analysis() {}
void Compute_Pile_Buckling_Analysis() {}

}  // namespace korva
