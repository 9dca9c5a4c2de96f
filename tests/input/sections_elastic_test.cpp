// Elastic (type 11) and elastic-plastic (type 12) sections: the shape lines,
// SI conversion, the tapered flag and the two property points of the section.
#include <gtest/gtest.h>

#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

TEST(Sections_Elastic, TaperedRectangleAndUniformCircleStackIntoPropertyPoints) {
    // Section 1: type 11 rectangle 24 x 24 at the top, 18 x 18 at the bottom,
    //   I = b d^3 / 12 = 24^4/12 = 27648 and 18^4/12 = 8748, A = 576 and 324.
    // Section 2: type 11 circle of diameters 30 and 24 with equal I: not tapered.
    const auto r = Read_Sections_Input(
        "2\n"
        "1\n11\n20.0\n1\n3.0E6\n24\n18\n24\n18\n576\n324\n27648\n8748\n"
        "2\n11\n30.0\n2\n4.0E6\n30\n24\n706.86\n452.39\n39760.8\n39760.8\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(section_node_map.i_Number_of_Sections, 2);
    EXPECT_EQ(pile_case_scalars.i_NumPropPoints, 4);
    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 50.0);  // 20 + 30 feet, converted later
    const Pile_Property_Points& p = Points();
    // Depths: (0, 20) and (20, 50); section 2 starts where section 1 ends.
    EXPECT_DOUBLE_EQ(p.XPropPoint(1), 0.0);
    EXPECT_DOUBLE_EQ(p.XPropPoint(2), 20.0);
    EXPECT_DOUBLE_EQ(p.XPropPoint(3), 20.0);
    EXPECT_DOUBLE_EQ(p.XPropPoint(4), 50.0);
    EXPECT_DOUBLE_EQ(Section(1).Section_Top_Depth, 0.0);
    EXPECT_DOUBLE_EQ(Section(2).Section_Top_Depth, 20.0);
    EXPECT_DOUBLE_EQ(Section(2).Section_Bottom_Depth, 50.0);
    // Rectangle: widths 24 and 18, inertias and areas as read, one modulus.
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(1), 24.0);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(2), 18.0);
    EXPECT_DOUBLE_EQ(p.InertiaPropPoint(1), 27648.0);
    EXPECT_DOUBLE_EQ(p.InertiaPropPoint(2), 8748.0);
    EXPECT_DOUBLE_EQ(p.AreaPropPoint(1), 576.0);
    EXPECT_DOUBLE_EQ(p.AreaPropPoint(2), 324.0);
    EXPECT_DOUBLE_EQ(p.EModPropPoint(1), 3.0e6);
    EXPECT_DOUBLE_EQ(p.EModPropPoint(2), 3.0e6);
    EXPECT_TRUE(Section(1).b_Section_Tapered);
    EXPECT_DOUBLE_EQ(Section(1).Elastic_Depth_Bottom, 18.0);
    // Circle: different diameters, same inertia: not tapered.
    EXPECT_FALSE(Section(2).b_Section_Tapered);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(3), 30.0);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(4), 24.0);
    // The two-slot group that the pile model reads holds the same values.
    EXPECT_DOUBLE_EQ(Section(1).Elastic_Properties.Inertia(2), 8748.0);
    EXPECT_DOUBLE_EQ(Section(1).Elastic_Properties.Width(1), 24.0);
    EXPECT_NE(r.runtime.find("Reading elastic section properties for Section 2\n"), std::string::npos);
}

TEST(Sections_Elastic, PlasticHPileReadsEightLinesAndCopiesTheBottom) {
    // Type 12 shape 4: modulus, one plastic moment, bf, d, tf, tw, A, I.
    const auto r = Read_Sections_Input(
        "1\n1\n12\n40.0\n150000\n90000\n4\n29.0E6\n3.0E6\n14.6\n13.6\n0.505\n0.505\n21.4\n729\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Section& s = Section(1);
    EXPECT_DOUBLE_EQ(s.Section_Shear_Capacity(1), 150000.0);
    EXPECT_DOUBLE_EQ(s.Section_Shear_Capacity(2), 90000.0);
    EXPECT_TRUE(s.b_Shear_Capacity_Given);
    EXPECT_DOUBLE_EQ(s.Plastic_Moment_Top, 3.0e6);
    EXPECT_DOUBLE_EQ(s.Plastic_Moment_Bottom, 3.0e6);
    EXPECT_TRUE(s.b_Plastic_Moment_Given);
    EXPECT_DOUBLE_EQ(s.Elastic_Depth_Bottom, 13.6);
    EXPECT_DOUBLE_EQ(s.Elastic_Inertia_Bottom, 729.0);
    EXPECT_DOUBLE_EQ(s.Elastic_Area_Bottom, 21.4);
    EXPECT_FALSE(s.b_Section_Tapered);
    // Strong axis: the p-y width is the flange width at both points.
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 14.6);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(2), 14.6);
    EXPECT_DOUBLE_EQ(Points().InertiaPropPoint(2), 729.0);
    // The bottom width is not a line of this shape; the group that runs along
    // the section holds the flange width at both ends.
    EXPECT_DOUBLE_EQ(s.Elastic_Properties.Width(2), 14.6);
    EXPECT_NE(r.runtime.find("Reading elastic-plastic section properties for Section 1\n"), std::string::npos);
}

TEST(Sections_Elastic, WeakAxisAndPoleWidths) {
    // Shape 5: the p-y width is the section depth 13.6, not the flange width.
    // Shape 6: the width is the drilled hole 36 at both points; the pole
    //   diameters 14 and 10 go to the second dimension.
    // Shape 8 with AISC shape code 12: the width is the pipe diameter 16.
    const auto r = Read_Sections_Input(
        "3\n"
        "1\n11\n10\n5\n29.0E6\n14.6\n13.6\n0.505\n0.505\n21.4\n261\n"
        "2\n11\n10\n6\n1.6E6\n14\n10\n153.94\n78.54\n1885.7\n490.87\n36\n"
        "3\n11\n10\n8\n29.0E6\n12\n0\nPIPE\nPIPE 16 x 0.5\n16\n0.5\n24.35\n731.9\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Pile_Property_Points& p = Points();
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(1), 13.6);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(2), 13.6);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(3), 36.0);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(4), 36.0);
    EXPECT_DOUBLE_EQ(p.Dim2PropPoint(3), 14.0);
    EXPECT_DOUBLE_EQ(p.Dim2PropPoint(4), 10.0);
    EXPECT_TRUE(Section(2).b_Section_Tapered);  // 1885.7 against 490.87
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(5), 16.0);
    EXPECT_DOUBLE_EQ(p.WidthPropPoint(6), 16.0);
    EXPECT_DOUBLE_EQ(p.Dim2PropPoint(5), 0.0);  // only the pole sets it
    EXPECT_EQ(Section(3).AISC_Section_Name.Text().substr(0, 14), "PIPE 16 x 0.5 ");
    EXPECT_EQ(Section(3).AISC_Section_Name.Text().size(), 256u);
    EXPECT_DOUBLE_EQ(Section(3).Elastic_Depth_Bottom, 0.5);
    EXPECT_DOUBLE_EQ(p.InertiaPropPoint(6), 731.9);
}

TEST(Sections_Elastic, SIValuesAreConvertedFromMillimetres) {
    // Diameter 600 mm -> 0.6 m, area 28000 mm2 -> 0.028 m2, inertia
    // 6.36e9 mm4 -> 0.00636 m4; modulus (kPa) and length (m) as read.
    const auto r = Read_Sections_Input("1\n1\n11\n12\n2\n2.5E7\n600\n600\n28000\n28000\n6.36E9\n6.36E9\n",
                                       kSINonlinear);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(Section(1).Section_Length, 12.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 0.6);
    EXPECT_DOUBLE_EQ(Points().AreaPropPoint(2), 0.028);
    EXPECT_DOUBLE_EQ(Points().InertiaPropPoint(1), 0.00636);
    EXPECT_DOUBLE_EQ(Points().EModPropPoint(1), 2.5e7);
}

TEST(Sections_Elastic, ZeroPlasticMomentIsKeptAsNotGiven) {
    const auto r = Read_Sections_Input("1\n1\n12\n40.0\n0\n0\n2\n4.0E6\n0\n0\n24\n24\n452.4\n452.4\n16286\n16286\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_FALSE(Section(1).b_Plastic_Moment_Given);
    EXPECT_FALSE(Section(1).b_Shear_Capacity_Given);
}

TEST(Sections_Elastic, ElasticSectionsNeedNoNonlinearOption) {
    // Without "ComputeEIOnly" the run takes EI from the property points,
    // which elastic sections give.
    const auto r = Read_Sections_Input("1\n1\n11\n30\n2\n4.0E6\n24\n24\n452.4\n452.4\n16286\n16286\n", "");
    EXPECT_EQ(r.error, 0) << r.report;
}

}  // namespace
}  // namespace korva
