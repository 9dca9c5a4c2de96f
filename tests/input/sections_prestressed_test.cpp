// Prestressed sections (types 5 to 10) with their strand block: strand sizes
// from the type and size codes, automatic ring and square layouts, manual
// layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

TEST(Sections_Prestressed, RoundPileRingOfTwelveStrands) {
    // Type 5, D = 24. Strand type 1 ("PCI 270"), size 3: diameter 0.5, area 0.153.
    // The option line carries trailing blanks, which do not count.
    // Ring: R = (24 - 0.5)/2 - 3 = 8.75, 12 strands 30 degrees apart:
    //   strand 1 (8.75, 0), strand 2 (8.75 cos 30, 8.75 sin 30) = (7.577722, 4.375),
    //   strand 4 (0, 8.75).
    const auto r = Read_Sections_Input("1\n1\n5\n40\n0\n24\n" + Concrete(6000) +
                                       "Autoposition strands    \n1\n3\n12\n372000\n0.2\n3.0\n0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_TRUE(s.b_Strands_Autopositioned);
    EXPECT_EQ(s.i_Num_Strands, 12);
    EXPECT_DOUBLE_EQ(s.Strand_Diameter, 0.5);
    EXPECT_DOUBLE_EQ(s.Strand_Area, 0.153);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_DOUBLE_EQ(s.Bar_Layout.diameter(k), 0.5);
        EXPECT_DOUBLE_EQ(s.Bar_Layout.area(k), 0.153);
        EXPECT_EQ(s.i_Strand_Size_Codes(k), 3);
    }
    EXPECT_NEAR(s.Bar_Layout.x(1), 8.75, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.y(1), 0.0, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.x(2), 7.577722, 1e-6);
    EXPECT_NEAR(s.Bar_Layout.y(2), 4.375, 1e-12);
    EXPECT_NEAR(s.Bar_Layout.y(4), 8.75, 1e-12);
    EXPECT_DOUBLE_EQ(s.Initial_Prestress_Force, 372000.0);
    EXPECT_DOUBLE_EQ(s.Prestress_Loss_Fraction, 0.2);
    EXPECT_DOUBLE_EQ(s.Strand_Ultimate_Strength, 270000.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(2), 24.0);
    EXPECT_NE(r.runtime.find("Reading prestressing strand data for Section 1\n"), std::string::npos);
}

TEST(Sections_Prestressed, SquarePatternsPlaceStrandsOnTheSquare) {
    // Type 7: width 14, chamfer 0.75, pattern 1, 8 strands (0.5), cover 2.5:
    //   half side h = (14 - 0.5)/2 - 2.5 = 4.25; every strand on the square
    //   max(|x|, |y|) = 4.25.
    // Type 8: width 24, void 12, chamfer 1, pattern 2, 8 strands, cover 3:
    //   h = (24 - 0.5)/2 - 3 = 8.75.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n7\n30\n0\n14\n0.75\n" +
        Concrete(6000) +
        "Autoposition strands\n1\n3\n8\n248000\n0.2\n2.5\n1\n"
        "2\n8\n30\n0\n24\n12\n1\n" +
        Concrete(6000) + "Autoposition strands\n1\n3\n8\n248000\n0.2\n3.0\n2\n");
    ASSERT_EQ(r.error, 0) << r.report;
    for (int k = 1; k <= 8; ++k) {
        const Bar_Layout_Input& a = Section(1).Bar_Layout;
        EXPECT_NEAR(std::max(std::fabs(a.x(k)), std::fabs(a.y(k))), 4.25, 1e-12) << k;
        const Bar_Layout_Input& b = Section(2).Bar_Layout;
        EXPECT_NEAR(std::max(std::fabs(b.x(k)), std::fabs(b.y(k))), 8.75, 1e-12) << k;
    }
    EXPECT_DOUBLE_EQ(Section(1).Corner_Chamfer, 0.75);
    EXPECT_DOUBLE_EQ(Section(2).Void_Diameter, 12.0);
    EXPECT_DOUBLE_EQ(Section(2).Corner_Chamfer, 1.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(3), 24.0);
}

TEST(Sections_Prestressed, ManualStrandsTakeSizeFromEachLine) {
    // Type 6 with void 10; strand type 0 ("PCI 250"): size 5 is 0.5 / 0.144,
    // size 6 is 0.6 / 0.216. Type 4 bars ("Smooth 160 ksi"), size 2: 1.0 / 0.785.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n6\n30\n0\n24\n10\n" +
        Concrete(6000) +
        "Manually-positioned strands\n0\n3\n200000\n0.18\n1 5 8.0 0.0\n2 6 -4.0 6.9282\n3 5 -4.0 -6.9282\n"
        "2\n9\n30\n0\n24\n" +
        Concrete(6000) + "Manually-positioned strands\n4\n1\n100000\n0.1\n1 2 0 0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_FALSE(s.b_Strands_Autopositioned);
    EXPECT_EQ(s.i_Num_Strands, 3);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.diameter(1), 0.5);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.area(1), 0.144);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.diameter(2), 0.6);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.area(2), 0.216);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.x(2), -4.0);
    EXPECT_DOUBLE_EQ(s.Bar_Layout.y(3), -6.9282);
    EXPECT_EQ(s.i_Strand_Size_Codes(2), 6);
    EXPECT_DOUBLE_EQ(Section(2).Bar_Layout.diameter(1), 1.0);
    EXPECT_DOUBLE_EQ(Section(2).Bar_Layout.area(1), 0.785);
    EXPECT_DOUBLE_EQ(Section(2).Strand_Ultimate_Strength, 160000.0);
}

TEST(Sections_Prestressed, SIStrandSizesInMetres) {
    // 0.5 in = 0.0127 m; 0.153 in2 = 0.153 * 0.0254^2 = 9.870948e-5 m2.
    // Width 600 mm -> 0.6 m, cover 75 mm -> 0.075 m.
    const auto r = Read_Sections_Input("1\n1\n5\n12\n0\n600\n" + Concrete(40000, 19) +
                                           "Autoposition strands\n1\n3\n12\n1650\n0.2\n75\n0\n",
                                       kSINonlinear);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_NEAR(Section(1).Strand_Diameter, 0.0127, 1e-15);
    EXPECT_NEAR(Section(1).Strand_Area, 9.870948e-5, 1e-15);
    EXPECT_DOUBLE_EQ(Section(1).Strand_Cover, 0.075);
    EXPECT_DOUBLE_EQ(Section(1).Section_Diameter, 0.6);
    // R = (0.6 - 0.0127)/2 - 0.075 = 0.21865
    EXPECT_NEAR(Section(1).Bar_Layout.x(1), 0.21865, 1e-12);
}

TEST(Sections_Prestressed, OutOfOrderStrandKeepsItsValuesAndStops) {
    const auto r = Read_Sections_Input("1\n1\n5\n30\n0\n24\n" + Concrete(6000) +
                                       "Manually-positioned strands\n1\n3\n200000\n0.2\n1 3 8 0\n2 3 -8 0\n"
                                       "4 5 0 8\n");
    EXPECT_EQ(r.error, 195);
    EXPECT_NE(r.report.find("INPUT ERROR - Input lines out-of-order for strand no. \n"), std::string::npos) << r.report;
    // The third line is stored, with its strand size (type 1, size 5: 0.5625 / 0.192).
    EXPECT_DOUBLE_EQ(Section(1).Bar_Layout.y(3), 8.0);
    EXPECT_DOUBLE_EQ(Section(1).Bar_Layout.diameter(3), 0.5625);
    EXPECT_EQ(Section(1).i_Strand_Size_Codes(3), 5);
}

}  // namespace
}  // namespace korva
