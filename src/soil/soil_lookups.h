#pragma once
// Soil and rock properties at a depth below the pile head, the p- and
// y-multipliers, and the fixed fits of empirical coefficients. Lookups that
// can fail set the run's error word and return 0.
#include "soil/sand_coefficients.h"

namespace korva {

// Strength with the interface rules between layer classes; sets b_AtNode.
// On an interface between layers whose strengths are different properties
// (clay c against rock qu, or qu kept in different columns) no mean is
// taken: the layer asking (`layer`, when given) gets its own value, and
// otherwise the layer below, which owns a point on its top.
double fn_Cu_at_Depth_X(double X, int layer = 0);
double fn_HB_qu_at_Depth_X(double X, int layer = 0);

double fn_Phi_at_Depth_X(double X);
double fn_J_at_Depth_X(double X);
double fn_Epsilon50_at_Depth_X(double X);
double fn_RQD_at_Depth_X(double X);
double fn_k_rm_at_Depth_X(double X, int layer);
double fn_Eir_at_Depth_X(int layer, double X);
double fn_Ei_at_Depth_X(int layer, double X);
double fn_Field_Test_at_Depth_X(int layer, int unused, double X);
// Averages from the ground surface down to X.
double fn_Gamma_Avg_at_Depth_X(double X);
double fn_Cu_Avg_at_Depth_X(double X);

// The pile's properties at the depth x along the pile
// (Compute_Pile_Properties_at_Depth_X), read back within a p-y pass from the
// first pass of the solution.
void Look_Up_Pile_Properties_at_Depth_X(double x);

double fn_PMult_at_Depth_X(double X);
double fn_y_Multiplier_at_Depth(double X);
double fn_As_Stiff_Clay(double x);
double fn_Ac_Stiff_Clay(double x);
void Sand_A_B_Coefficients(double z, double b, bool cyclic, double& A, double& B);

}  // namespace korva
