// The finite-difference solver on a long elastic pile against the closed-form
// beam on an elastic foundation (Hetenyi), with the solver's sign convention
// M = EI y'', V = EI y''' + P y', soil reaction p = -Es y.
//
// Semi-infinite beam, EI y'''' + k y = 0, beta = (k / (4 EI))^(1/4), decaying
// solution y = exp(-beta x) (C1 cos beta x + C2 sin beta x). At the head
// y(0) = C1, y'(0) = beta (C2 - C1), y''(0) = -2 beta^2 C2,
// y'''(0) = 2 beta^3 (C1 + C2). With k = 4 beta^4 EI this gives
//   free head (shear V, moment M):
//     y(0)  =  2 beta V / k + 2 beta^2 M / k
//     y'(0) = -2 beta^2 V / k - 4 beta^3 M / k
//     M = 0: M(x) = (V / beta) exp(-beta x) sin(beta x), largest at
//            beta x = pi/4: V / beta * exp(-pi/4) sin(pi/4) = 0.322397 V / beta
//   fixed head (shear V, zero slope): C1 = C2 = beta V / k, so
//     y(0) = beta V / k, M(0) = -V / (2 beta) (the largest moment).
//
// The pile is 10 / beta long, so the tip changes the head values by about
// exp(-10) = 4.5e-5 of themselves. Central differences are second order: the
// relative error of each head value is c (beta h)^2, with c measured between
// 0.25 and 0.5 for these values; the tolerances allow (beta h)^2 itself
// (0.25 percent at beta h = 0.05), and the order is checked separately by
// halving h.
#include <gtest/gtest.h>

#include <cmath>

#include "pile/node_results.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

constexpr double kEI = 1.0e10;
constexpr double kModulus = 1000.0;
const double kBeta = std::pow(kModulus / (4.0 * kEI), 0.25);
const double kLength = 10.0 / kBeta;

struct Head_Response {
    double y, slope, max_moment, head_moment, head_shear;
};

Head_Response Solve_Long_Pile(int increments, int head_type, double load1, double load2) {
    Reset_Solver_Records(0);
    Build_Uniform_Pile(kLength, increments, kEI);
    Set_Moduli([](double) { return kModulus; });
    Pile_Case_Scalars& pc = pile_case_scalars;
    pc.i_Type_BC = head_type;
    if (head_type == 1) {
        pc.BCShear = load1;
        pc.BCMoment = load2;
    } else if (head_type == 2) {
        pc.BCShear = load1;
        pc.BCSlope = load2;
    }
    Solve_Once();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    double max_moment = 0.0;
    for (int i = 1; i <= pc.i_NumNodes; ++i) {
        Compute_Node_Results(i);
        if (std::fabs(node_result_scalars.NodeMoment) > std::fabs(max_moment))
            max_moment = node_result_scalars.NodeMoment;
    }
    return {pile_node_arrays.YAtNode(1), pile_node_arrays.SlopeAtNode(1), max_moment, pile_node_arrays.MomentAtNode(1),
            pile_node_arrays.ShearAtNode(1)};
}

double Relative_Error(double computed, double exact) { return std::fabs(computed - exact) / std::fabs(exact); }

TEST(Solver_Closed_Form, FreeHeadShearMatchesHetenyi) {
    const double V = 10000.0;
    const int n = 200;
    const double bh = kBeta * kLength / n;  // 0.05
    const Head_Response r = Solve_Long_Pile(n, 1, V, 0.0);
    EXPECT_LT(Relative_Error(r.y, 2.0 * kBeta * V / kModulus), bh * bh);
    EXPECT_LT(Relative_Error(r.slope, -2.0 * kBeta * kBeta * V / kModulus), bh * bh);
    EXPECT_LT(Relative_Error(r.max_moment, 0.322397 * V / kBeta), bh * bh);
    // The head moment of a free head is the given one, 0, up to round-off.
    EXPECT_NEAR(r.head_moment, 0.0, 1e-9 * V / kBeta);
}

TEST(Solver_Closed_Form, FreeHeadMomentMatchesHetenyi) {
    const double M = 2.0e6;
    const int n = 200;
    const double bh = kBeta * kLength / n;
    const Head_Response r = Solve_Long_Pile(n, 1, 0.0, M);
    EXPECT_LT(Relative_Error(r.y, 2.0 * kBeta * kBeta * M / kModulus), bh * bh);
    EXPECT_LT(Relative_Error(r.slope, -4.0 * kBeta * kBeta * kBeta * M / kModulus), bh * bh);
    // A head moment alone is the largest moment: M(x) = M exp(-bx)(cos bx + sin bx).
    EXPECT_LT(Relative_Error(r.max_moment, M), bh * bh);
}

TEST(Solver_Closed_Form, FixedHeadMatchesHetenyi) {
    const double V = 10000.0;
    const int n = 200;
    const double bh = kBeta * kLength / n;
    const Head_Response r = Solve_Long_Pile(n, 2, V, 0.0);
    EXPECT_LT(Relative_Error(r.y, kBeta * V / kModulus), bh * bh);
    // The slope condition is met exactly by the head equations.
    EXPECT_NEAR(r.slope, 0.0, 1e-12 * kBeta * V / kModulus);
    EXPECT_LT(Relative_Error(r.max_moment, -V / (2.0 * kBeta)), bh * bh);
    EXPECT_LT(Relative_Error(r.head_moment, -V / (2.0 * kBeta)), bh * bh);
}

// Halving the increment divides the error of a second-order scheme by four;
// 3.5 to 4.5 leaves room for the higher-order terms at beta h = 0.1.
TEST(Solver_Closed_Form, HalvingTheIncrementQuartersTheError) {
    const double V = 10000.0;
    const double exact_y = 2.0 * kBeta * V / kModulus;
    const Head_Response coarse = Solve_Long_Pile(100, 1, V, 0.0);
    const Head_Response fine = Solve_Long_Pile(200, 1, V, 0.0);
    const double ratio_y = std::fabs(coarse.y - exact_y) / std::fabs(fine.y - exact_y);
    EXPECT_GT(ratio_y, 3.5);
    EXPECT_LT(ratio_y, 4.5);
    const Head_Response coarse_fixed = Solve_Long_Pile(100, 2, V, 0.0);
    const Head_Response fine_fixed = Solve_Long_Pile(200, 2, V, 0.0);
    const double exact_fixed = kBeta * V / kModulus;
    const double ratio_fixed = std::fabs(coarse_fixed.y - exact_fixed) / std::fabs(fine_fixed.y - exact_fixed);
    EXPECT_GT(ratio_fixed, 3.5);
    EXPECT_LT(ratio_fixed, 4.5);
}

}  // namespace
