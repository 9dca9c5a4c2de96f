// User-input p-y curves: p read off the top and bottom curves at the
// deflection (linear between points, flat beyond the last), then linear in
// the vertical depth between the two curve depths; worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_user_input.h"
#include "soil/user_py_points.h"
#include "soil/soil_layering_report.h"
#include "special_soils_setup.h"

namespace {

using namespace korva_test;

// Layer 120..360 in, pile width 24 in.
// Top curve (120 in):    (0, 0), (0.5, 100), (2, 200).
// Bottom curve (360 in): (0, 0), (1, 400), (3, 600), (4, 700).
void Set_User_Layer(double top = 120.0, double bottom = 360.0) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 480.0);
    Set_Special_Layer(17, top, bottom);
    auto& U = korva::user_py_curves;
    U.UserPY_P(1, 0) = top;
    U.UserPY_P(2, 0) = bottom;
    const double top_curve[3][2] = {{0, 0}, {0.5, 100}, {2, 200}};
    const double bottom_curve[4][2] = {{0, 0}, {1, 400}, {3, 600}, {4, 700}};
    U.i_NumUserPYPoints(1) = 3;
    for (int j = 1; j <= 3; ++j) {
        U.UserPY_Y(1, j) = top_curve[j - 1][0];
        U.UserPY_P(1, j) = top_curve[j - 1][1];
    }
    U.i_NumUserPYPoints(2) = 4;
    for (int j = 1; j <= 4; ++j) {
        U.UserPY_Y(2, j) = bottom_curve[j - 1][0];
        U.UserPY_P(2, j) = bottom_curve[j - 1][1];
    }
}

TEST(UserPYCurves, ValueOnOneCurveIsLinearBetweenPointsAndFlatBeyond) {
    Set_User_Layer();
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(0.0, 1), 0.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(0.25, 1), 50.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(0.5, 1), 100.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(1.25, 1), 150.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(2.0, 1), 200.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(2.5, 1), 200.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(1000.0, 1), 200.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(3.5, 2), 650.0);
    EXPECT_DOUBLE_EQ(korva::fn_User_py_Value(9.0, 2), 700.0);
}

struct User_Case {
    const char* name;
    double x;   // depth along the pile
    double xv;  // vertical depth, the one the layer's curve depths are given in
    double y;
    double Es;  // by hand
};
void PrintTo(const User_Case& c, std::ostream* os) { *os << c.name; }

// At x = 180 the weight of the bottom curve is (180 - 120) / 240 = 0.25.
//  y = 0: Ei = 0.75 x 100/0.5 + 0.25 x 400/1 = 250 (slopes to the second points).
//  y = 1: top 100 + 0.5 x 100/1.5 = 133.333, bottom 400: p = 100 + 100 = 200, Es = 200.
//  y = 2.5: top flat at 200, bottom 400 + 1.5 x 100 = 550: p = 150 + 137.5 = 287.5, Es = 115.
//  y = 5: both flat, 200 and 700: p = 150 + 175 = 325, Es = 65.
//  x = 120 (top curve), y = 0.25: p = 50, Es = 200. x = 360 (bottom), y = 2: p = 500, Es = 250.
//  x = 400 (vertical pile): beyond the bottom curve, p = 0.
//  x = 400 along a battered pile, vertical 300: weight (300 - 120) / 240 = 0.75;
//   y = 1: p = 0.25 x 133.333 + 0.75 x 400 = 333.333; y = 0: Ei = 0.25 x 200 + 0.75 x 400 = 350.
const User_Case kCases[] = {
    {"zero_deflection", 180.0, 180.0, 0.0, 250.0},
    {"between_points", 180.0, 180.0, 1.0, 200.0},
    {"past_top_curve_end", 180.0, 180.0, 2.5, 115.0},
    {"past_both_curve_ends", 180.0, 180.0, 5.0, 65.0},
    {"at_top_curve", 120.0, 120.0, 0.25, 200.0},
    {"at_bottom_curve", 360.0, 360.0, 2.0, 250.0},
    {"node_past_bottom_curve", 400.0, 400.0, 1.0, 0.0},
    {"battered_node", 400.0, 300.0, 1.0, 1000.0 / 3.0},
    {"battered_node_zero_deflection", 400.0, 300.0, 0.0, 350.0},
};

class UserPYModulus : public ::testing::TestWithParam<User_Case> {};

TEST_P(UserPYModulus, IsInterpolatedByVerticalDepth) {
    const User_Case& c = GetParam();
    Set_User_Layer();
    Set_Nodes({c.x}, {c.y});
    korva::pile_node_arrays.XVerticalAtNode(1) = c.xv;
    Capture([] { korva::Compute_PY_User_Input(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), c.Es, 1e-12 * (1.0 + c.Es));
}

INSTANTIATE_TEST_SUITE_P(Cases, UserPYModulus, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// pm = 2 doubles the secant; the zero-deflection modulus takes neither
// multiplier (Ei = 250 at 180 in).
TEST(UserPYCurves, PMultiplierDoublesTheSecantNotTheInitialModulus) {
    Set_User_Layer();
    Set_Uniform_Multipliers(2.0, 1.0, 480.0);
    Set_Nodes({180.0, 180.0}, {0.0, 1.0});
    Capture([] { korva::Compute_PY_User_Input(1); });
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 250.0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(2), 400.0);
}

// With soil movement the user curve also writes the equivalent load
// SoilMovement x Es: yr = |1.4 - 0.4| = 1, Es = 200 at 180 in, load 80.
TEST(UserPYCurves, SoilMovementGivesTheEquivalentLoad) {
    Set_User_Layer();
    korva::option_flags.b_SoilMovementOne = true;
    korva::soil_movement_data.SoilMovementAtNode(1) = 0.4;
    Set_Nodes({180.0}, {1.4});
    Capture([] { korva::Compute_PY_User_Input(1); });
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 200.0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EquivLoadAtNode(1), 80.0);
}

// Both curves at one depth: the top curve, finite.
TEST(UserPYCurves, LayerWithoutThicknessTakesTheTopCurve) {
    Set_User_Layer(120.0, 120.0);
    Set_Nodes({120.0, 120.0}, {0.0, 1.0});
    Capture([] { korva::Compute_PY_User_Input(1); });
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 200.0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(2), 100.0 + 0.5 * 100.0 / 1.5);
}

// Printed at 180 in: y_j = c_j x 24. Row 10 (c = 0.01, y = 0.24): top 48,
// bottom 96, p = 36 + 24 = 60. Row 17 (c = 0.1, y = 2.4): top 200 (flat),
// bottom 400 + 1.4 x 100 = 540, p = 150 + 135 = 285.
TEST(UserPYCurves, PrintedCurveRunsToATenthOfTheWidth) {
    Set_User_Layer();
    Set_Print_Point(180.0);
    const Captured out = Capture([] { korva::Compute_PY_User_Input(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed by Interpolation Between User-input Curves"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Depth of top of Layer 1 below pile head  ", "      10.000 ft")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(out.report.at(heading + 2), PY_Row("0.00000", "0.00000"));
    EXPECT_EQ(out.report.at(heading + 11), PY_Row("0.24000", "60.00000"));
    EXPECT_EQ(out.report.at(heading + 18), PY_Row("2.40000", "285.00000"));
}

}  // namespace

namespace {

using namespace korva_test;

struct Bad_Curve {
    const char* name;
    int curve;  // 1 top, 2 bottom
    int point;
    double y, p;  // replaces that point
    const char* problem;
    const char* detail;
};
void PrintTo(const Bad_Curve& c, std::ostream* os) { *os << c.name; }

class UserPYCurveRefused : public ::testing::TestWithParam<Bad_Curve> {};

// Curves read between their points from zero deflection: a repeated or
// falling deflection, a start away from zero or a negative resistance is
// refused before any curve is built.
TEST_P(UserPYCurveRefused, WithInputDataError45) {
    const Bad_Curve& c = GetParam();
    Set_User_Layer();
    korva::user_py_curves.UserPY_Y(c.curve, c.point) = c.y;
    korva::user_py_curves.UserPY_P(c.curve, c.point) = c.p;
    const Captured out = Capture([] { korva::Check_Soil_Input_Usable(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
    const std::string problem = "Problem:  Point " + std::to_string(c.point) + " of the user-input p-y curve at the " +
                                (c.curve == 1 ? "top" : "bottom") + " of soil layer 1 has " + c.problem;
    EXPECT_NE(Find_Line(out.report, problem), -1) << problem;
    EXPECT_NE(Find_Line(out.report, c.detail), -1) << c.detail;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserPYCurveRefused,
    ::testing::Values(
        Bad_Curve{"repeated_deflection", 2, 3, 1.0, 600.0, "the deflection 1.0000E+00,",
                  "          which is not greater than the deflection 1.0000E+00 of the point before it."},
        Bad_Curve{"falling_deflection", 1, 3, 0.4, 200.0, "the deflection 4.0000E-01,",
                  "          which is not greater than the deflection 5.0000E-01 of the point before it."},
        Bad_Curve{"first_point_away_from_zero", 1, 1, 0.1, 0.0, "the deflection 1.0000E-01.",
                  "          A user-input p-y curve must start at zero deflection."},
        Bad_Curve{"negative_resistance", 2, 2, 1.0, -5.0, "the soil resistance -5.0000E+00.",
                  "          A p-y curve cannot have a negative soil resistance."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UserPYCurves, IncreasingCurvesFromZeroPassTheCheck) {
    Set_User_Layer();
    Capture([] { korva::Check_Soil_Input_Usable(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

}  // namespace
