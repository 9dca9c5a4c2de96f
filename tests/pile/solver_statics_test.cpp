// A short, practically rigid pile in a constant soil modulus k against
// statics, and the head conditions that fix the head deflection.
//
// With the solver's convention (V = EI y''' at the head, M = EI y'', soil
// reaction -k y, zero moment and shear at the tip), integrating
// EI y'''' + k y = 0 once and with weight x gives
//   V(head) = k * integral(y dx),   M(head) = -k * integral(x y dx).
// For a rigid pile y = a + b x over length L:
//   V = k (a L + b L^2 / 2),  M = -k (a L^2 / 2 + b L^3 / 3).
// Hence shear V alone: a = 4 V / (k L), b = -6 V / (k L^2); deflection a with
// zero moment: V = k a L / 4, b = -3 a / (2 L).
//
// The pile has beta L = 0.1 (beta = (k / 4EI)^(1/4)), so its bending changes
// the rigid answer by terms of order (beta L)^4 = 1e-4; the finite-difference
// error is of order (h / L)^2 = 6e-4 with 40 increments. Tolerance 2e-3.
#include <gtest/gtest.h>

#include <cmath>

#include "pile/node_results.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

constexpr double kL = 100.0;
constexpr double kK = 1000.0;
constexpr double kBeta = 0.001;
const double kEI = kK / (4.0 * std::pow(kBeta, 4));  // beta L = 0.1
constexpr double kTol = 2e-3;

void Set_Up_Rigid_Pile(int head_type, int increments = 40) {
    Reset_Solver_Records(0);
    Build_Uniform_Pile(kL, increments, kEI);
    Set_Moduli([](double) { return kK; });
    pile_case_scalars.i_Type_BC = head_type;
}

void Evaluate_Nodes() {
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) Compute_Node_Results(i);
}

TEST(Solver_Statics, RigidPileUnderShear) {
    const double V = 10000.0;
    Set_Up_Rigid_Pile(1);
    pile_case_scalars.BCShear = V;
    Solve_Once();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    Evaluate_Nodes();
    const double a = 4.0 * V / (kK * kL), b = -6.0 * V / (kK * kL * kL);
    EXPECT_NEAR(pile_node_arrays.YAtNode(1), a, kTol * std::fabs(a));
    EXPECT_NEAR(node_result_scalars.HeadSlope, b, kTol * std::fabs(b));
    EXPECT_NEAR(pile_node_arrays.YAtNode(41), a + b * kL, kTol * std::fabs(a));
    // The rigid pile turns about the point two thirds down.
    EXPECT_NEAR(pile_node_arrays.YAtNode(28) / a, 1.0 - 1.5 * 27.0 / 40.0, kTol);
}

TEST(Solver_Statics, HeadDeflectionWithZeroMomentGivesStaticShear) {
    const double yt = 0.5;
    Set_Up_Rigid_Pile(4);
    pile_case_scalars.BCDeflection = yt;
    pile_case_scalars.BCMoment = 0.0;
    Solve_Once();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(pile_node_arrays.YAtNode(1), yt);  // the condition holds exactly
    Evaluate_Nodes();
    const double V = kK * yt * kL / 4.0;
    EXPECT_NEAR(pile_case_scalars.BCShear, V, kTol * V);  // the solved head shear
    EXPECT_NEAR(pile_node_arrays.ShearAtNode(1), V, kTol * V);
    EXPECT_NEAR(node_result_scalars.HeadSlope, -1.5 * yt / kL, kTol * 1.5 * yt / kL);
    EXPECT_EQ(pile_case_scalars.BCMoment, 0.0);  // the given moment stays
}

TEST(Solver_Statics, HeadDeflectionAndSlopeGiveStaticShearAndMoment) {
    const double yt = 0.5, S = -0.002;
    Set_Up_Rigid_Pile(5);
    pile_case_scalars.BCDeflection = yt;
    pile_case_scalars.BCSlope = S;
    load_cases.Load1(1) = yt;
    load_cases.Load2(1) = S;
    Solve_Once();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(pile_node_arrays.YAtNode(1), yt);
    // (y2 - y0) / 2h is the given slope up to round-off.
    const double h = pile_case_scalars.IncrementLength;
    EXPECT_NEAR((pile_node_arrays.YAtNode(2) - iteration_state.YAboveHead1) / (2.0 * h), S, 1e-12);
    Evaluate_Nodes();
    const double V = kK * (yt * kL + S * kL * kL / 2.0);                   // 40000
    const double M = -kK * (yt * kL * kL / 2.0 + S * kL * kL * kL / 3.0);  // -1.8333e6
    EXPECT_NEAR(pile_case_scalars.BCShear, V, kTol * std::fabs(V));
    EXPECT_NEAR(pile_case_scalars.BCMoment, M, kTol * std::fabs(M));
    EXPECT_DOUBLE_EQ(node_result_scalars.HeadSlope, S);
}

TEST(Solver_Statics, HeadDeflectionZeroIsExactlyZero) {
    Set_Up_Rigid_Pile(4);
    pile_case_scalars.BCDeflection = 0.0;
    pile_case_scalars.BCMoment = 1.0e5;
    Solve_Once();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(pile_node_arrays.YAtNode(1), 0.0);
    EXPECT_NE(pile_node_arrays.YAtNode(2), 0.0);
}

// Rotational stiffness 0 is a free head without moment.
TEST(Solver_Statics, ZeroRotationalStiffnessIsFreeHead) {
    Set_Up_Rigid_Pile(1, 60);
    pile_case_scalars.BCShear = 5000.0;
    pile_case_scalars.BCMoment = 0.0;
    Solve_Once();
    const double y_free = pile_node_arrays.YAtNode(1), y_tip_free = pile_node_arrays.YAtNode(61);
    Set_Up_Rigid_Pile(3, 60);
    pile_case_scalars.BCShear = 5000.0;
    pile_case_scalars.BCRotStiffness = 0.0;
    Solve_Once();
    EXPECT_DOUBLE_EQ(pile_node_arrays.YAtNode(1), y_free);
    EXPECT_DOUBLE_EQ(pile_node_arrays.YAtNode(61), y_tip_free);
}

// Under head condition 5 the reported head slope is the one the head was
// solved for, also when the input case holds another value (the special
// analyses set the condition themselves).
TEST(Solver_Statics, HeadSlopeOfConditionFiveIsTheSolvedSlope) {
    Set_Up_Rigid_Pile(5);
    pile_case_scalars.BCDeflection = 0.5;
    pile_case_scalars.BCSlope = -0.002;
    load_cases.Load2(1) = 0.05;  // the input case's slope, not solved here
    run_state.i_CurrentCase = 1;
    Solve_Once();
    Evaluate_Nodes();
    EXPECT_DOUBLE_EQ(node_result_scalars.HeadSlope, -0.002);
    EXPECT_DOUBLE_EQ(pile_node_arrays.SlopeAtNode(1), -0.002);
}

// First pass: every old deflection is 0, so the largest change is the largest
// deflection and its change from the previous pass the same.
TEST(Solver_Statics, FirstPassChangeIsLargestDeflection) {
    Set_Up_Rigid_Pile(1);
    pile_case_scalars.BCShear = 10000.0;
    iteration_state.dYmaxPrevious = 123.0;
    Solve_Once();
    double largest = 0.0;
    for (int i = 1; i <= 41; ++i) largest = std::max(largest, std::fabs(pile_node_arrays.YAtNode(i)));
    EXPECT_DOUBLE_EQ(iteration_state.dYmax, largest);
    EXPECT_DOUBLE_EQ(iteration_state.DeltadYmax, largest);
    EXPECT_EQ(iteration_state.i_NodeOfdYmax, 2);  // the head counts as node 2
    // Below the tip the deflected line carries on straight.
    EXPECT_DOUBLE_EQ(pile_node_arrays.YAtNode(42), 2.0 * pile_node_arrays.YAtNode(41) - pile_node_arrays.YAtNode(40));
}

}  // namespace
