// Bending stiffness of the nodes from a moment-curvature curve. The pile is
// 10 long in 10 increments (h = 1), initial EI 1000, deflected as y = a x^2
// (x = i - 1, and a above the head), so every node but the tip has
// curvature 2a and, through the node results, moment 1000 x 2a.
// Curve of section 1 (SI, no unit factor): curvature 0.001, 0.01, 0.1 with
// moment 1, 5, 8 and initial stiffness 1000.
#include <gtest/gtest.h>

#include <cmath>

#include "pile/nonlinear_ei.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

void Set_Curve(int t, double scale) {
    Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const double C[3] = {0.001, 0.01, 0.1}, M[3] = {1.0, 5.0, 8.0};
    for (int p = 1; p <= 3; ++p) {
        tab.MEI_Curvature(1, t, p) = C[p - 1];
        tab.MEI_Moment(1, t, p) = scale * M[p - 1];
        tab.MEI_EI(1, t, p) = scale * M[p - 1] / C[p - 1];
    }
    tab.i_MEI_Num_Points(1, t) = 3;
}

void Set_Up(int units, double a) {
    Reset_Solver_Records(units);
    Build_Uniform_Pile(10.0, 10, 1000.0);
    run_options.i_Analysis_Type = 3;
    Set_Curve(1, 1.0);
    nonlinear_ei_tables.MEI_Thrust(1) = 0.0;
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 1;
    for (int i = 1; i <= 12; ++i) pile_node_arrays.YAtNode(i) = a * (i - 1) * (i - 1);
    iteration_state.YAboveHead1 = a;
    iteration_state.YAboveHead2 = 4.0 * a;
}

struct EI_Case {
    const char* name;
    double a;
    double expected;  // EI of node 5
};

void PrintTo(const EI_Case& c, std::ostream* os) { *os << c.name; }

class Solver_Nonlinear_EI : public ::testing::TestWithParam<EI_Case> {};

// a = 0.00025: moment 0.5 below the first point, initial stiffness.
// a = 0.0025: curvature 0.005, moment 1 + 4 (0.004 / 0.009) = 2.7778 on the
// curve, EI = 2.7778 / 0.005 = 555.56.
// a = 0.1: curvature 0.2 beyond the curve, 8 / 0.2 = 40.
TEST_P(Solver_Nonlinear_EI, StiffnessFromTheCurve) {
    Set_Up(2, GetParam().a);
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_NEAR(pile_node_arrays.EIAtNode(5), GetParam().expected, 1e-9 * GetParam().expected);
    EXPECT_NEAR(pile_node_arrays.EIAtNode(1), GetParam().expected, 1e-9 * GetParam().expected);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIInitialAtNode(5), 1000.0);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(11), 1000.0);  // the tip: no curvature
}

INSTANTIATE_TEST_SUITE_P(Curvatures, Solver_Nonlinear_EI,
                         ::testing::Values(EI_Case{"BelowFirstPoint", 0.00025, 1000.0},
                                           EI_Case{"OnTheCurve", 0.0025, (1.0 + 4.0 * 0.004 / 0.009) / 0.005},
                                           EI_Case{"BeyondTheCurve", 0.1, 40.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Thrusts 0 and 100 with the second curve twice as stiff; a thrust of 50
// lies halfway: 1500 at zero deflection. A thrust below the first uses the
// first curve alone.
TEST(Solver_Nonlinear_EI_Thrust, InterpolatedBetweenThrusts) {
    Set_Up(2, 0.0);
    Set_Curve(2, 2.0);
    nonlinear_ei_tables.MEI_Thrust(2) = 100.0;
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 2;
    pile_case_scalars.CurrentAxialLoad = 50.0;
    Update_Nonlinear_EI_For_Current_Thrust();
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 1500.0);
    pile_case_scalars.CurrentAxialLoad = -10.0;
    Update_Nonlinear_EI_For_Current_Thrust();
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 1000.0);
    pile_case_scalars.CurrentAxialLoad = 100.0;  // at the last thrust: that curve
    Update_Nonlinear_EI_For_Current_Thrust();
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 2000.0);
}

// Elastic-plastic section, capacity 3: moment 5 caps at 3 / 0.005 = 600;
// moment 0.5 keeps the elastic stiffness.
TEST(Solver_Nonlinear_EI_Thrust, ElasticPlasticCapsTheMoment) {
    Set_Up(2, 0.0025);
    pile_section(1).i_Section_Type = 12;
    pile_node_arrays.MnAtNode.fill(3.0);
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_NEAR(pile_node_arrays.EIAtNode(5), 600.0, 1e-9);
    Set_Up(2, 0.00025);
    pile_section(1).i_Section_Type = 12;
    pile_node_arrays.MnAtNode.fill(3.0);
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 1000.0);
}

TEST(Solver_Nonlinear_EI_Thrust, ElasticSectionKeepsItsStiffness) {
    Set_Up(2, 0.1);
    pile_section(1).i_Section_Type = 11;
    Update_Nonlinear_EI(1, 0.0);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 1000.0);
}

// In US units the tables hold kip-inches: the moments left at the nodes are
// divided by 1000 and the stiffness read from the curve multiplied by 1000.
TEST(Solver_Nonlinear_EI_Thrust, USUnitsUseKips) {
    Set_Up(1, 0.00025);
    pile_node_arrays.EIAtNode.fill(1.0e6);
    pile_node_arrays.EIInitialAtNode.fill(1.0e6);
    Update_Nonlinear_EI(1, 0.0);
    // Moment 1e6 x 0.0005 = 500 in-lb = 0.5 kip-in, below the first point.
    EXPECT_DOUBLE_EQ(pile_node_arrays.MomentAtNode(5), 0.5);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(5), 1000.0 * 1000.0);
}

}  // namespace
