// Reinforced-concrete sections: rectangular piles (type 0), drilled shafts
// (type 1), shafts with casing (type 2) and with casing and core (type 3), with
// their concrete, rebar and confinement blocks.
#include <gtest/gtest.h>

#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

TEST(Sections_Concrete, DrilledShaftWithBundledCircleOffsetAndConfinement) {
    // Type 1, length 50 ft, D = 36, 8 bundles of 2 bars (db 1.0, area 0.79),
    // cover 3, cage offset 2. Bar circle radius R = (36 - 1)/2 - 3 = 14.5.
    // The two bars of a bundle stand at theta -/+ phi/2 with phi = db/R = 1/14.5:
    //   bundle 1 (theta 0):  x = 14.5 cos(1/29) = 14.491380, y = -/+14.5 sin(1/29) + 2
    //                        = 1.500099 and 2.499901
    //   bundle 3 (theta 90): x = +/-0.499901, y = 14.491380 + 2 = 16.491380
    const auto r = Read_Sections_Input(
        "1\n1\n1\n50.0\n0.0\n36.0\n" + Concrete(4000.0) +
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29.0E6\n8\n2\n8\n1.0\n0.79\n3.0\n2.0\n"
        "Confined Section\n1\n0\n1\n60000\n0.5\n0.2\n3.0\n"
        "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.09\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 36.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(2), 36.0);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(2), 50.0);
    EXPECT_FALSE(s.b_Shear_Capacity_Given);
    EXPECT_DOUBLE_EQ(s.Concrete_Strength, 4000.0);
    EXPECT_TRUE(s.b_Default_Tensile_Strength);
    EXPECT_FALSE(s.b_User_Concrete_Curve);
    EXPECT_TRUE(s.b_Rebar_Circle);
    EXPECT_FALSE(s.b_Rebar_Rectangular);
    EXPECT_EQ(s.i_Num_Bars, 16);
    EXPECT_EQ(s.i_Bar_Size_Code, 8);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_DOUBLE_EQ(s.Bar_Layout.diameter(k), 1.0);
        EXPECT_DOUBLE_EQ(s.Bar_Layout.area(k), 0.79);
    }
    EXPECT_NEAR(s.Bar_Layout.x(1), 14.491380, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.y(1), 1.500099, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.y(2), 2.499901, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.x(5), 0.499901, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.x(6), -0.499901, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.y(6), 16.491380, 1e-6);
    EXPECT_TRUE(s.b_Confined);
    EXPECT_EQ(s.ib_Spiral_Confinement, 1);
    EXPECT_DOUBLE_EQ(s.Confinement_Spacing, 3.0);
    EXPECT_TRUE(s.b_Strain_Hardening);
    EXPECT_DOUBLE_EQ(s.Ultimate_To_Yield_Ratio, 1.5);
    EXPECT_DOUBLE_EQ(s.Ultimate_Bar_Strain, 0.09);
    EXPECT_NE(r.runtime.find("Reading concrete property data for Section 1\nReading rebar property data for Section 1\n"
                             "Reading confined property data for Section 1\n"),
              std::string::npos);
}

TEST(Sections_Concrete, RectangularPileWithRectangularLayoutReadsFiveConfinementIntegers) {
    // Type 0, depth 24, width 18: Section_Diameter = 24, p-y width 18.
    // 3 x 3 grid, perimeter of 8 bundles of 1 bar (db 1), cover 2:
    //   half sizes a = (18 - 1)/2 - 2 = 6.5 (x), b = (24 - 1)/2 - 2 = 9.5 (y);
    //   rows from y = -9.5: (-6.5,-9.5) (0,-9.5) (6.5,-9.5) (-6.5,0) (6.5,0) (-6.5,9.5) (0,9.5) (6.5,9.5)
    // Hoops (code 2) with two leg counts, then a blank strain-hardening line.
    const auto r = Read_Sections_Input(
        "1\n1\n0\n40.0\n150.0\n24.0\n18.0\n" + Concrete(5000.0) +
        "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29.0E6\n8\n1\n3\n3\n8\n1.0\n"
        "0.79\n2.0\n0.0\nConfined Section\n2\n0\n4\n3\n2\n60000\n0.5\n0.2\n4.0\n\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_DOUBLE_EQ(s.Section_Diameter, 24.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 18.0);
    EXPECT_DOUBLE_EQ(s.Section_Top_Depth, 0.0);
    EXPECT_DOUBLE_EQ(s.Section_Bottom_Depth, 40.0);
    EXPECT_TRUE(s.b_Shear_Capacity_Given);
    EXPECT_TRUE(s.b_Rebar_Rectangular);
    EXPECT_EQ(s.i_Num_Bars, 8);
    const double x[] = {-6.5, 0.0, 6.5, -6.5, 6.5, -6.5, 0.0, 6.5};
    const double y[] = {-9.5, -9.5, -9.5, 0.0, 0.0, 9.5, 9.5, 9.5};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(s.Bar_Layout.x(k), x[k - 1], 1e-12) << k;
        EXPECT_NEAR(s.Bar_Layout.y(k), y[k - 1], 1e-12) << k;
    }
    EXPECT_EQ(s.ib_Spiral_Confinement, 2);
    EXPECT_EQ(s.i_Num_Confinement_Bars, 4);
    EXPECT_EQ(s.i_Confinement_Legs_1, 3);
    EXPECT_EQ(s.i_Confinement_Legs_2, 2);
    EXPECT_DOUBLE_EQ(s.Confinement_Spacing, 4.0);
    EXPECT_FALSE(s.b_Strain_Hardening);
}

TEST(Sections_Concrete, ManualLayoutsWithAndWithoutOffset) {
    // "Rebar in layout manual": offset 1.5 before the count, added to every y.
    // "Rebar in manual layout": no offset line, nothing added.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n1\n20\n0\n30\n" +
        Concrete() +
        "Rebar Arrangement Not Same As Section Above\nRebar in layout manual\n60000\n29.0E6\n1.5\n2\n"
        "1 9 1.128 1.0 10.0 0.0\n2 9 1.128 1.0 -10.0 -4.0\nUnconfined Section\n"
        "2\n1\n20\n0\n30\n" +
        Concrete() +
        "Rebar Arrangement Same As Section Above\nRebar in manual layout\n60000\n29.0E6\n1\n"
        "1 10 1.27 1.27 0.0 -11.0\nUnconfined Section\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Section(1).i_Num_Bars, 2);
    EXPECT_DOUBLE_EQ(Section(1).Bar_Layout.y(1), 1.5);
    EXPECT_DOUBLE_EQ(Section(1).Bar_Layout.y(2), -2.5);
    EXPECT_DOUBLE_EQ(Section(1).Bar_Layout.x(2), -10.0);
    EXPECT_EQ(Section(1).i_Bar_Size_Codes(2), 9);
    EXPECT_FALSE(Section(1).b_Rebar_Circle || Section(1).b_Rebar_Rectangular);
    EXPECT_TRUE(Section(2).b_Rebar_Same_As_Above);
    EXPECT_EQ(Section(2).i_Num_Bars, 1);
    EXPECT_DOUBLE_EQ(Section(2).Bar_Layout.y(1), -11.0);
    EXPECT_DOUBLE_EQ(Section(2).Bar_Layout.area(1), 1.27);
    EXPECT_FALSE(Section(2).b_Confined);
}

TEST(Sections_Concrete, SIShaftWithManualBarsAndConcreteCurve) {
    // SI: D 900 mm -> 0.9 m; aggregate 19 -> 0.019; manual line
    // "1 8 25 491 100 -200" -> diameter 0.025, area 0.000491, x 0.1, y -0.2.
    // Override tensile strength (kept as read) and a three-point curve.
    const auto r = Read_Sections_Input(
        "1\n1\n1\n15\n0\n900\n30000\n19\nOverride concrete tensile strength\n3100\n"
        "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 20000\n3 0.003 30000\n"
        "No rebar\nUnconfined Section\n",
        kSINonlinear);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(Section(1).Section_Diameter, 0.9);
    EXPECT_DOUBLE_EQ(Section(1).Aggregate_Size, 0.019);
    EXPECT_FALSE(Section(1).b_Default_Tensile_Strength);
    EXPECT_DOUBLE_EQ(Section(1).Concrete_Tensile_Strength, 3100.0);
    EXPECT_TRUE(Section(1).b_User_Concrete_Curve);
    EXPECT_EQ(Section(1).i_Concrete_Curve_Points, 3);
    EXPECT_DOUBLE_EQ(Section(1).Concrete_Curve_Second(3), 30000.0);
    EXPECT_EQ(Section(1).i_Num_Bars, 0);

    const auto m = Read_Sections_Input("1\n1\n1\n15\n0\n900\n" + Concrete(30000, 19) +
                                           "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n"
                                           "420000\n2.0E8\n1\n1 8 25 491 100 -200\nUnconfined Section\n",
                                       kSINonlinear);
    ASSERT_EQ(m.error, 0) << m.report;
    const Pile_Section& s = Section(1);
    EXPECT_EQ(s.i_Bar_Size_Codes(1), 8);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.diameter(1), 0.025);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.area(1), 0.000491);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.x(1), 0.1);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.y(1), -0.2);
}

TEST(Sections_Concrete, CasedShaftReadsNoConfinementBlock) {
    // Type 2: casing 36 x 0.5 with fy and E; concrete and rebar, no confinement.
    const auto r = Read_Sections_Input(
        "1\n1\n2\n30\n0\n36\n0.5\n36000\n29.0E6\n" + Concrete() +
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29.0E6\n12\n1\n9\n1.128\n1.0\n3.5\n0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(Section(1).Steel_Wall_Thickness, 0.5);
    EXPECT_DOUBLE_EQ(Section(1).Steel_Modulus, 29.0e6);
    EXPECT_EQ(Section(1).i_Num_Bars, 12);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(2), 36.0);
    EXPECT_EQ(r.runtime.find("Reading confined property data"), std::string::npos);
}

TEST(Sections_Concrete, CoreBlocksPipeWithFillAndHWithoutFillLine) {
    // Section 1: pipe core 16 x 0.5 filled with concrete.
    // Section 2: H core (weak axis): four dimensions, fy, E and no fill line.
    // Section 3: unknown core line -> read as a pipe core.
    // Section 4: SI AISC core, flanged: lengths /1000, area /1e6, inertia /1e12,
    //   section modulus /1e9.
    const std::string rebar = "No rebar\n";
    const auto r = Read_Sections_Input(
        "3\n"
        "1\n3\n20\n0\n48\n0.75\n36000\n29.0E6\nSteel Pipe Section Core\n16\n0.5\n50000\n29.0E6\n"
        "Core filled with concrete\n" +
        Concrete() + rebar +
        "2\n3\n20\n0\n48\n0.75\n36000\n29.0E6\nSteel H Weak Axis Section Core\n14.6\n13.6\n0.505\n0.505\n50000\n"
        "29.0E6\n" +
        Concrete() + rebar +
        "3\n3\n20\n0\n48\n0.75\n36000\n29.0E6\nsteel pipe core\n12\n0.5\n50000\n29.0E6\nnot filled\n" + Concrete() +
        rebar);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Section(1).i_Core_Type, 0);
    EXPECT_TRUE(Section(1).b_Core_Is_Pipe);
    EXPECT_TRUE(Section(1).b_Core_Filled);
    EXPECT_DOUBLE_EQ(Section(1).Core_Outside_Diameter, 16.0);
    EXPECT_EQ(Section(2).i_Core_Type, 2);
    EXPECT_FALSE(Section(2).b_Core_Is_Pipe);
    EXPECT_FALSE(Section(2).b_Core_Filled);
    EXPECT_DOUBLE_EQ(Section(2).Section_Width, 14.6);
    EXPECT_DOUBLE_EQ(Section(2).Web_Thickness, 0.505);
    EXPECT_DOUBLE_EQ(Section(2).Core_Modulus, 29.0e6);
    EXPECT_EQ(Section(3).i_Core_Type, 0);
    EXPECT_TRUE(Section(3).b_Core_Is_Pipe);
    EXPECT_FALSE(Section(3).b_Core_Filled);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(6), 60.0);
    EXPECT_NE(r.runtime.find("Reading core property data for Section 2\n"), std::string::npos);

    const auto si = Read_Sections_Input(
        "1\n1\n3\n6\n0\n1200\n19\n248000\n2.0E8\nSteel AISC Strong Axis Section Core\n1\n0\nW\nW360X134\n"
        "369\n356\n18\n11.2\n17100\n4.16E8\n2.34E6\n345000\n2.0E8\n" +
            Concrete(28000, 19) + rebar,
        kSINonlinear);
    ASSERT_EQ(si.error, 0) << si.report;
    const Pile_Section& s = Section(1);
    EXPECT_EQ(s.i_Core_Type, 3);
    EXPECT_DOUBLE_EQ(s.Section_Diameter, 1.2);
    EXPECT_DOUBLE_EQ(s.Steel_Wall_Thickness, 0.019);
    EXPECT_DOUBLE_EQ(s.Section_Width, 0.369);
    EXPECT_DOUBLE_EQ(s.Flange_Thickness, 0.018);
    EXPECT_DOUBLE_EQ(s.Core_Area, 0.0171);
    EXPECT_DOUBLE_EQ(s.Core_Inertia, 4.16e-4);
    EXPECT_DOUBLE_EQ(s.Core_Section_Modulus, 2.34e-3);
    EXPECT_DOUBLE_EQ(s.Core_Yield_Stress, 345000.0);
    EXPECT_FALSE(s.b_Core_Is_Pipe);
    EXPECT_EQ(s.AISC_Section_Name.Text().substr(0, 9), "W360X134 ");
}

TEST(Sections_Concrete, BundlesOfThreeTouchButDoNotOverlap) {
    // Bars of one bundle touch by construction; the layouts must be accepted.
    const auto circle = Read_Sections_Input(
        "1\n1\n1\n30\n0\n48\n" + Concrete() +
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29.0E6\n10\n3\n11\n1.41\n1.56\n3\n0\n"
        "Unconfined Section\n");
    EXPECT_EQ(circle.error, 0) << circle.report;
    EXPECT_EQ(Section(1).i_Num_Bars, 30);
    const auto rectangle = Read_Sections_Input(
        "1\n1\n0\n30\n0\n36\n30\n" + Concrete() +
        "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n60000\n29.0E6\n10\n3\n4\n3\n"
        "11\n1.41\n1.56\n3\n0\nUnconfined Section\n");
    EXPECT_EQ(rectangle.error, 0) << rectangle.report;
    EXPECT_EQ(Section(1).i_Num_Bars, 30);
}

TEST(Sections_Concrete, SICircleAndConfinementInMetres) {
    // D 900 mm -> 0.9; bars 25 mm / 491 mm2 -> 0.025 / 0.000491; cover 75 -> 0.075;
    // offset 50 -> 0.05. Circle radius R = (0.9 - 0.025)/2 - 0.075 = 0.3625:
    //   bar 1 at (0.3625, 0 + 0.05), bar 4 (of 12, 90 degrees) at (0, 0.3625 + 0.05).
    // Confinement: bar 13 mm -> 0.013, area 129 mm2 -> 0.000129, spacing 100 -> 0.1;
    // the "off" line of strain hardening.
    const auto r = Read_Sections_Input(
        "1\n1\n1\n15\n0\n900\n" + Concrete(28000, 19) +
            "Rebar Arrangement Not Same As Section Above\nRebar in circle\n420000\n2.0E8\n12\n1\n8\n25\n491\n75\n50\n"
            "Confined Section\n-1\n0\n1\n420000\n13\n129\n100\nNo Strain Hardening for Longitudinal Reinforcement\n",
        kSINonlinear);
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_DOUBLE_EQ(s.Bar_Diameter, 0.025);
    EXPECT_DOUBLE_EQ(s.Bar_Area, 0.000491);
    EXPECT_DOUBLE_EQ(s.Rebar_Cover, 0.075);
    EXPECT_DOUBLE_EQ(s.Rebar_Cage_Offset, 0.05);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.area(12), 0.000491);
    EXPECT_NEAR(s.Bar_Layout.x(1), 0.3625, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.y(1), 0.05, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.x(4), 0.0, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.y(4), 0.4125, 1e-12);
    EXPECT_EQ(s.ib_Spiral_Confinement, -1);
    EXPECT_DOUBLE_EQ(s.Confinement_Bar_Diameter, 0.013);
    EXPECT_DOUBLE_EQ(s.Confinement_Bar_Area, 0.000129);
    EXPECT_DOUBLE_EQ(s.Confinement_Spacing, 0.1);
    EXPECT_FALSE(s.b_Strain_Hardening);
}

}  // namespace
}  // namespace korva
