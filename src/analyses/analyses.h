#pragma once
// Special analyses: p-y curves at specified depths, LRFD distributed loads and
// capacity checks, the pile-length study, the pile-head stiffness matrix,
// pushover and buckling. Those that solve the pile again share
// Solve_Special_Case (special_case_solution.h).

namespace korva {

// Before the input report prints them: the LRFD combinations' factored
// head loads (turned for a batter) and the list of unique thrusts the
// sections are computed for. In a run without LRFD, or of section properties
// only, it only empties the thrust list.
void Compute_LRFD_Factored_Loads();
void Compute_PY_Curves_at_Output_Depths();
// The distributed loads of the LRFD load groups, one intensity per node and
// load type, for the nodes as they lie; then their report blocks, a block a
// load type that carries any.
void Compute_LRFD_Distributed_Loads();
void Print_LRFD_Distributed_Loads();
double fn_Factored_Dist_Load_at_Node(int node, int combination);
// The factored distributed loads of LRFD combination c, computed for the
// nodes as they lie and laid on them (the load-case hook of an LRFD run).
void Lay_LRFD_Distributed_Loads(int combination);
void Compute_Ytop_vs_Pile_Length(int load_case);
// After a converged case: the pile-length study when the case asks for one
// (never for an LRFD combination), else the plot record of a study of no
// points (the load-case hook of every run). False when an error ends the run.
bool Study_Pile_Length_After_Case(int load_case);
void Compute_Pile_Head_Stiffness_Matrix();
void Print_Pile_Head_Stiffness_Matrix();
void Compute_Pushover_Analysis();
void Compute_Pile_Buckling_Analysis();
void Check_LRFD_Performance();
void Print_Greatest_LRFD_Demand();
// The check of every solved combination, after the summary of an LRFD run.
void Print_LRFD_Performance_By_Combination();

}  // namespace korva
