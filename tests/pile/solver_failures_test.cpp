// Pile models the finite-difference equations cannot be solved for end the
// run with Runtime Error 11 and a message, never with a division by zero that
// hands infinite or not-a-number deflections to the iteration; and the tip
// shear curve is looked up as a curve of the tip deflection's magnitude.
#include <gtest/gtest.h>

#include <cmath>

#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

void Set_Up_Pile(int head_type = 1) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(40.0, 40, 1.0e9);  // h = 1
    Set_Moduli([](double) { return 100.0; });
    pile_case_scalars.i_Type_BC = head_type;
    pile_case_scalars.BCShear = 1000.0;
}

bool All_Deflections_Zero() {
    for (int i = 1; i <= 42; ++i)
        if (pile_node_arrays.YAtNode(i) != 0.0) return false;
    return true;
}

struct Zero_Stiffness_Case {
    const char* name;
    int node;
};

void PrintTo(const Zero_Stiffness_Case& c, std::ostream* os) { *os << c.name; }

class Solver_Zero_Stiffness : public ::testing::TestWithParam<Zero_Stiffness_Case> {};

TEST_P(Solver_Zero_Stiffness, EndsTheRunWithAMessage) {
    const int node = GetParam().node;
    Set_Up_Pile();
    pile_node_arrays.EIAtNode(node) = 0.0;
    if (node == 1) pile_node_arrays.EIAtNode(2) = 0.0;
    const Solver_Files files = Capture_Files([] { Solve_Once(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 211);
    EXPECT_TRUE(All_Deflections_Zero());
    const std::string problem = "Problem:  The bending stiffness EI of the pile is zero at node " +
                                std::to_string(node) + ".";
    EXPECT_GE(Index_Of(files.report, "**** Runtime Error No. 11 ****"), 0);
    EXPECT_GE(Index_Of(files.report, problem), 0);
    EXPECT_GE(Index_Of(files.runtime, problem), 0);
}

INSTANTIATE_TEST_SUITE_P(Nodes, Solver_Zero_Stiffness,
                         ::testing::Values(Zero_Stiffness_Case{"Head", 1}, Zero_Stiffness_Case{"Inside", 17},
                                           Zero_Stiffness_Case{"Tip", 41}),
                         [](const auto& info) { return std::string(info.param.name); });

// An axial thrust equal to EI / h^2 with no soil at the tip makes the tip's
// pivot D = 2 EI - 2 Q h^2 exactly zero (h = 1 here).
TEST(Solver_Failures, ZeroPivotInTheEliminationIsReported) {
    Set_Up_Pile();
    pile_node_arrays.EsAtNode(41) = 0.0;
    pile_case_scalars.CurrentAxialLoad = 1.0e9;
    const Solver_Files files = Capture_Files([] { Solve_Once(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 211);
    EXPECT_TRUE(All_Deflections_Zero());
    EXPECT_GE(Index_Of(files.report, "Problem:  Solution failed due to small pivot value in Gauss solver."), 0);
    EXPECT_GE(Index_Of(files.report, "          Node number = 41"), 0);
    EXPECT_GE(Index_Of(files.report, "          Pivot value =  0.00000E+00"), 0);
    EXPECT_GE(Index_Of(files.runtime, "Problem:  Solution failed due to small pivot value."), 0);
}

// The head system's first and last pivots are both tested.
struct Pivot_Case {
    const char* name;
    int zero_row;  // 1: A(1,1) = 0; 4: row 4 repeats row 3
    const char* node_line;
};

void PrintTo(const Pivot_Case& c, std::ostream* os) { *os << c.name; }

class Solver_Head_Pivot : public ::testing::TestWithParam<Pivot_Case> {};

TEST_P(Solver_Head_Pivot, SmallPivotIsRuntimeError11) {
    Reset_Solver_Records(1);
    Array2<double, 5, 5> A;
    Array1<double, 5> b, x;
    for (int i = 1; i <= 4; ++i) {
        A(i, i) = 2.0;
        b(i) = 1.0;
    }
    A(3, 4) = 1.0;
    if (GetParam().zero_row == 1) {
        A(1, 1) = 0.0;
    } else {
        A(4, 3) = 2.0;  // row 4 = row 3
        A(4, 4) = 1.0;
    }
    x(1) = 7.0;
    const Solver_Files files = Capture_Files([&] { Gauss_Solve_Head_Equations(A, b, x, 4); });
    EXPECT_EQ(run_state.i_ErrorNumber, 211);
    EXPECT_EQ(x(1), 7.0);  // no solution written
    EXPECT_GE(Index_Of(files.report, GetParam().node_line), 0);
    EXPECT_GE(Index_Of(files.report, "[A] matrix "), 0);
    EXPECT_EQ(Count_Starting(files.report, "A[1,1] = "), 1);
    EXPECT_EQ(Count_Starting(files.report, "x{5} = "), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, Solver_Head_Pivot,
                         ::testing::Values(Pivot_Case{"First", 1, "          Node number = 1"},
                                           Pivot_Case{"Last", 4, "          Node number = 4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Solver_Failures, GaussSolvesAWellPosedSystem) {
    Reset_Solver_Records(1);
    Array2<double, 5, 5> A;
    Array1<double, 5> b, x;
    // 2x + y = 5, x + 3y = 10  ->  x = 1, y = 3
    A(1, 1) = 2.0;
    A(1, 2) = 1.0;
    A(2, 1) = 1.0;
    A(2, 2) = 3.0;
    b(1) = 5.0;
    b(2) = 10.0;
    Gauss_Solve_Head_Equations(A, b, x, 2);
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(x(1), 1.0);
    EXPECT_DOUBLE_EQ(x(2), 3.0);
}

struct Tip_Curve_Case {
    const char* name;
    int points;
    double d2;  // displacement of point 2
};

void PrintTo(const Tip_Curve_Case& c, std::ostream* os) { *os << c.name; }

class Solver_Tip_Curve : public ::testing::TestWithParam<Tip_Curve_Case> {};

TEST_P(Solver_Tip_Curve, UnusableCurveIsAnError) {
    Set_Up_Pile();
    option_flags.UseTipShear = true;
    tip_shear_curve.i_NumTipShearPoints = GetParam().points;
    tip_shear_curve.TipShearDisp(1) = 0.5;
    tip_shear_curve.TipShearForce(1) = 100.0;
    tip_shear_curve.TipShearDisp(2) = GetParam().d2;
    tip_shear_curve.TipShearForce(2) = 200.0;
    pile_node_arrays.YAtNode(41) = 0.5;  // exactly at the shared displacement
    const Solver_Files files = Capture_Files([] { Solve_Once(); });
    EXPECT_EQ(run_state.i_ErrorNumber, 211);
    EXPECT_TRUE(std::isfinite(iteration_state.PileTipShear));
    EXPECT_GE(Index_Of(files.report, "Problem:  The shear resistance curve at the pile tip cannot be used."), 0);
}

INSTANTIATE_TEST_SUITE_P(Curves, Solver_Tip_Curve,
                         ::testing::Values(Tip_Curve_Case{"NoPoints", 0, 1.0},
                                           Tip_Curve_Case{"EqualDisplacements", 2, 0.5},
                                           Tip_Curve_Case{"FallingDisplacements", 2, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// The curve is read at |y| of the tip from the previous pass; a negative tip
// deflection turns the shear round. Points (0, 0) and (1, 1000): at 0.5 the
// shear is 500; beyond the last point it stays at 1000.
TEST(Solver_Failures, TipShearFollowsTheCurveAndTheSign) {
    struct Row {
        double tip_y, shear;
    };
    for (const Row& row : {Row{-0.5, -500.0}, Row{0.25, 250.0}, Row{3.0, 1000.0}, Row{-3.0, -1000.0}}) {
        Set_Up_Pile();
        option_flags.UseTipShear = true;
        tip_shear_curve.i_NumTipShearPoints = 2;
        tip_shear_curve.TipShearDisp(1) = 0.0;
        tip_shear_curve.TipShearForce(1) = 0.0;
        tip_shear_curve.TipShearDisp(2) = 1.0;
        tip_shear_curve.TipShearForce(2) = 1000.0;
        pile_node_arrays.YAtNode(41) = row.tip_y;
        Solve_Pile_Deflections(2);
        EXPECT_EQ(run_state.i_ErrorNumber, 0);
        EXPECT_DOUBLE_EQ(iteration_state.PileTipShear, row.shear) << row.tip_y;
    }
}

}  // namespace
