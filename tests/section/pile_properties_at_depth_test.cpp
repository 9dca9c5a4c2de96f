// The pile's properties at a depth along it, from the property points of its
// sections.
#include <gtest/gtest.h>

#include <cmath>

#include "common/straight_line.h"
#include "pile/solver_harness.h"
#include "section/pile_properties_at_depth.h"

namespace {

using namespace korva;
using namespace korva_test;

constexpr double kPi = 3.14159265358979323846;

// Two sections, 0-50 and 50-100, with distinct second dimensions at each of
// the four points.
void Two_Sections() {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    section_node_map.i_Number_of_Sections = 2;
    Pile_Property_Points& pp = pile_property_points;
    const double x[5] = {0, 0.0, 50.0, 50.0, 100.0};
    const double d2[5] = {0, 1.0, 2.0, 3.0, 4.0};
    for (int p = 1; p <= 4; ++p) {
        pp.XPropPoint(p) = x[p];
        pp.Dim2PropPoint(p) = d2[p];
        pp.WidthPropPoint(p) = 10.0 * p;
        pp.InertiaPropPoint(p) = 1.0;
        pp.EModPropPoint(p) = 1.0e9;
        pp.AreaPropPoint(p) = 1.0;
    }
    pile_case_scalars.i_NumPropPoints = 4;
}

// The second dimension at a depth exactly on a property point and at the tip
// is that point's, not the value an earlier lookup left.
TEST(Pile_Properties_at_Depth, SecondDimensionIsNeverStale) {
    Two_Sections();
    Compute_Pile_Properties_at_Depth_X(25.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 1.5);
    Compute_Pile_Properties_at_Depth_X(50.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 2.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.WidthAtDepth, 20.0);  // bottom point of the upper section
    Compute_Pile_Properties_at_Depth_X(75.0);
    Compute_Pile_Properties_at_Depth_X(100.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 4.0);
    Compute_Pile_Properties_at_Depth_X(120.0);  // below the tip
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 4.0);
    Compute_Pile_Properties_at_Depth_X(0.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.WidthAtDepth, 10.0);
}

TEST(Pile_Properties_at_Depth, ZeroLengthSectionGivesFiniteProperties) {
    Two_Sections();
    // Section 1 of no length at the head.
    pile_property_points.XPropPoint(2) = 0.0;
    pile_property_points.XPropPoint(3) = 0.0;
    Compute_Pile_Properties_at_Depth_X(-1.0);
    EXPECT_TRUE(std::isfinite(pile_case_scalars.WidthAtDepth));
    EXPECT_TRUE(std::isfinite(pile_case_scalars.EIAtDepth));
    double slope = 1.0, intercept = 0.0;
    Line_Through_Two_Points(5.0, 5.0, 1.0, 2.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_TRUE(std::isfinite(intercept));
    Line_Through_Two_Points(0.0, 10.0, 3.0, 3.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 3.0);
}

// A tapered solid circular elastic section from diameter 24 to 12: halfway
// down, the circle of diameter 18 (not the mean of the two areas).
TEST(Pile_Properties_at_Depth, TaperedCircleUsesTheMeanDiameter) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    Pile_Section& s = pile_section(1);
    s.i_Section_Type = 11;
    s.i_Elastic_Shape = 2;
    Elastic_Properties_Top_Bottom& e = s.Elastic_Properties;
    const double D[3] = {0, 24.0, 12.0};
    for (int k = 1; k <= 2; ++k) {
        e.Modulus(k) = 3.0e6;
        e.Width(k) = D[k];
        e.Area(k) = kPi / 4.0 * D[k] * D[k];
        e.Inertia(k) = kPi / 64.0 * std::pow(D[k], 4);
        pile_property_points.WidthPropPoint(k) = D[k];
        pile_property_points.AreaPropPoint(k) = e.Area(k);
        pile_property_points.InertiaPropPoint(k) = e.Inertia(k);
        pile_property_points.EModPropPoint(k) = 3.0e6;
    }
    Compute_Pile_Properties_at_Depth_X(50.0);
    EXPECT_NEAR(pile_case_scalars.WidthAtDepth, 18.0, 1e-12);
    EXPECT_NEAR(pile_case_scalars.AreaAtDepth, kPi / 4.0 * 18.0 * 18.0, 1e-9);
    EXPECT_NEAR(pile_case_scalars.InertiaAtDepth, kPi / 64.0 * std::pow(18.0, 4), 1e-6);
    EXPECT_NEAR(pile_case_scalars.EIAtDepth, 3.0e6 * kPi / 64.0 * std::pow(18.0, 4), 1.0);
}

}  // namespace
