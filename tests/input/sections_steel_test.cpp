// Steel sections: pipe (type 4), H-piles (15, 16) and AISC shapes (17, 18),
// whose stiffness property points are computed or taken from the input.
#include <gtest/gtest.h>

#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

TEST(Sections_Steel, PipeAreaAndInertiaFromDiameterAndWall) {
    // D = 24, t = 0.5, inner diameter 23:
    //   A = pi/4 (24^2 - 23^2) = pi/4 * 47 = 36.91371
    //   I = pi/64 (24^4 - 23^4) = pi/64 * (331776 - 279841) = pi/64 * 51935 = 2549.35335
    const auto r = Read_Sections_Input("1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n", "");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Property_Points& p = Points();
    for (int point : {1, 2}) {
        EXPECT_NEAR(p.AreaPropPoint(point), 36.91371, 1e-5);
        EXPECT_NEAR(p.InertiaPropPoint(point), 2549.35335, 1e-4);
        EXPECT_DOUBLE_EQ(p.EModPropPoint(point), 29.0e6);
        EXPECT_DOUBLE_EQ(p.WidthPropPoint(point), 24.0);
    }
    EXPECT_DOUBLE_EQ(p.XPropPoint(2), 60.0);
    EXPECT_FALSE(Section(1).b_Shear_Capacity_Given);
    EXPECT_DOUBLE_EQ(Section(1).Steel_Yield_Stress, 36000.0);
    EXPECT_EQ(r.runtime, "Input of data begun\nReading analysis options\nReading section properties for Section 1\n");
}

TEST(Sections_Steel, HPileStrongAndWeakAxis) {
    // bf = d = 12, tf = tw = 0.5, clear web height d - 2 tf = 11:
    //   strong: I = 12*12^3/12 - (12 - 0.5)*11^3/12 = 1728 - 1275.5417 = 452.4583
    //   weak:   I = 2*0.5*12^3/12 + 11*0.5^3/12 = 144 + 0.1145833 = 144.1145833
    //   A = 2*12*0.5 + 0.5*11 = 17.5; p-y width 12 in both.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n15\n30\n150\n12\n12\n0.5\n0.5\n50000\n29.0E6\n"
        "2\n16\n30\n0\n12\n12\n0.5\n0.5\n50000\n29.0E6\n",
        "");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Property_Points& p = Points();
    EXPECT_NEAR(p.InertiaPropPoint(1), 452.4583333, 1e-6);
    EXPECT_NEAR(p.InertiaPropPoint(4), 144.1145833, 1e-6);
    EXPECT_DOUBLE_EQ(p.AreaPropPoint(2), 17.5);
    EXPECT_DOUBLE_EQ(p.AreaPropPoint(3), 17.5);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(3), 12.0);
    EXPECT_TRUE(Section(1).b_Shear_Capacity_Given);
    EXPECT_FALSE(Section(2).b_Shear_Capacity_Given);
}

TEST(Sections_Steel, AISCFlangedAndPipeShapes) {
    // Type 17 flanged: width is the flange width; A and I as read.
    // Type 18 with shape code 12: the width is the pipe diameter.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n17\n20\n0\n5\n0\nHP\nHP14X73\n14.6\n13.6\n0.505\n0.505\n21.4\n729\n"
        "108\n50000\n29.0E6\n"
        "2\n18\n20\n0\n12\n0\nPIPE\nPIPE16STD\n16\n0.375\n18.4\n562\n70.3\n"
        "35000\n29.0E6\n",
        "");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Property_Points& p = Points();
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(1), 14.6);
    EXPECT_DOUBLE_EQ(p.InertiaPropPoint(1), 729.0);
    EXPECT_DOUBLE_EQ(p.AreaPropPoint(2), 21.4);
    EXPECT_DOUBLE_EQ(Section(1).Steel_Section_Modulus, 108.0);
    EXPECT_FALSE(Section(1).b_Core_Is_Pipe);
    EXPECT_EQ(Section(1).i_AISC_Shape_Code, 5);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(3), 16.0);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(4), 16.0);
    EXPECT_DOUBLE_EQ(p.InertiaPropPoint(4), 562.0);
    EXPECT_DOUBLE_EQ(p.EModPropPoint(3), 29.0e6);
    EXPECT_TRUE(Section(2).b_Core_Is_Pipe);
    EXPECT_DOUBLE_EQ(Section(2).Steel_Wall_Thickness, 0.375);
    EXPECT_DOUBLE_EQ(Section(2).Steel_Yield_Stress, 35000.0);
}

TEST(Sections_Steel, SIPipeInMillimetres) {
    // 610 mm x 12.7 mm -> D = 0.61 m, t = 0.0127 m, inner 0.5846 m:
    //   A = pi/4 (0.61^2 - 0.5846^2) = pi/4 * 0.03034284 = 0.0238312108 m2
    const auto r = Read_Sections_Input("1\n1\n4\n18.0\n0.0\n610.0\n12.7\n248000.0\n200000000.0\n", "Units SI\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(Section(1).Section_Diameter, 0.61);
    EXPECT_DOUBLE_EQ(Section(1).Steel_Wall_Thickness, 0.0127);
    EXPECT_NEAR(Points().AreaPropPoint(1), 0.0238312108, 1e-9);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(2), 18.0);
}

}  // namespace
}  // namespace korva
