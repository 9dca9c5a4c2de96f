// Sections given by user moment-EI or moment-curvature curves (type 13, -13).
#include <gtest/gtest.h>

#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

TEST(Sections_User_Curves, MomentEIPairsGiveCurvature) {
    // Two thrusts; curvature = M / EI:
    //   curve 1: (0, 5e9) -> 0; (1e6, 4e9) -> 2.5e-4; (2e6, 2.5e9) -> 8e-4
    //   curve 2: (0, 6e9) -> 0; (3e6, 5e9) -> 6e-4
    const auto r = Read_Sections_Input(
        "1\n1\n13\n50\n0\n30\n2\n"
        "0\n3\n0\n5.0E9\n1.0E6\n4.0E9\n2.0E6\n2.5E9\n"
        "500\n2\n0\n6.0E9\n3.0E6\n5.0E9\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_EQ(s.i_Section_Type, 13);
    EXPECT_TRUE(s.b_User_Curves_Input && s.b_Moment_vs_EI && !s.b_Moment_vs_Curvature);
    const User_M_EI_Curves& c = s.User_Curves;
    EXPECT_EQ(c.i_User_Curves, 2);
    EXPECT_EQ(c.i_User_Curve_Points(1), 3);
    EXPECT_DOUBLE_EQ(c.User_Curve_Thrust(2), 500.0);
    EXPECT_DOUBLE_EQ(c.User_Curve_Curvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(c.User_Curve_Curvature(2, 1), 2.5e-4);
    EXPECT_DOUBLE_EQ(c.User_Curve_Curvature(3, 1), 8.0e-4);
    EXPECT_DOUBLE_EQ(c.User_Curve_Curvature(2, 2), 6.0e-4);
    EXPECT_DOUBLE_EQ(c.User_Curve_EI(1, 2), 6.0e9);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 30.0);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(2), 50.0);
}

TEST(Sections_User_Curves, MomentCurvatureOriginTakesTheFirstSecantStiffness) {
    // Type -13: EI = M / curvature. The origin (0, 0) would give 0/0; it
    // takes the EI of the first point that bends: 100 / 0.001 = 1e5.
    // Point 3: 200 / 0.003 = 66666.67.
    const auto r = Read_Sections_Input("1\n1\n-13\n50\n0\n30\n1\n0\n3\n0\n0\n100\n0.001\n200\n0.003\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_EQ(s.i_Section_Type, 13);
    EXPECT_TRUE(s.b_User_Curves_Input && s.b_Moment_vs_Curvature && !s.b_Moment_vs_EI);
    const User_M_EI_Curves& c = s.User_Curves;
    EXPECT_DOUBLE_EQ(c.User_Curve_EI(1, 1), 1.0e5);
    EXPECT_DOUBLE_EQ(c.User_Curve_EI(2, 1), 1.0e5);
    EXPECT_NEAR(c.User_Curve_EI(3, 1), 66666.666667, 1e-5);
    EXPECT_DOUBLE_EQ(c.User_Curve_Curvature(3, 1), 0.003);
}

TEST(Sections_User_Curves, SIDiameterConvertedCurvesAsRead) {
    const auto r = Read_Sections_Input("1\n1\n13\n15\n0\n750\n1\n0\n1\n400\n2.0E5\n", kSINonlinear);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(Section(1).Section_Diameter, 0.75);
    EXPECT_DOUBLE_EQ(Section(1).User_Curves.User_Curve_EI(1, 1), 2.0e5);
    EXPECT_DOUBLE_EQ(Section(1).User_Curves.User_Curve_Curvature(1, 1), 0.002);
}

}  // namespace
}  // namespace korva
