#pragma once
// Special analyses: p-y curves at specified depths, LRFD distributed loads and
// capacity checks, the pile-length study, the pile-head stiffness matrix,
// pushover and buckling. Those that solve the pile again share
// Solve_Special_Case (special_case_solution.h).

namespace korva {

void Compute_PY_Curves_at_Output_Depths();
void Compute_LRFD_Distributed_Loads();
double fn_Factored_Dist_Load_at_Node(int node, int combination);
void Compute_Ytop_vs_Pile_Length(int load_case);
void Compute_Pile_Head_Stiffness_Matrix();
void Print_Pile_Head_Stiffness_Matrix();
void Compute_Pushover_Analysis();
void Compute_Pile_Buckling_Analysis();
void Check_LRFD_Performance();
void Print_Greatest_LRFD_Demand();

}  // namespace korva
