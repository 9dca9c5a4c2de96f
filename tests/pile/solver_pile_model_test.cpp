// The pile model at the nodes: sections of the nodes, properties at a depth,
// the distributed load a node carries.
#include <gtest/gtest.h>

#include <cmath>

#include "pile/pile_model.h"
#include "common/straight_line.h"
#include "solver_harness.h"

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
TEST(Solver_Pile_Model, SecondDimensionIsNeverStale) {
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

TEST(Solver_Pile_Model, NodeOnASectionBoundaryBelongsToTheUpperSection) {
    Two_Sections();
    Assign_Nodes_To_Sections(11);
    const Section_Node_Map& m = section_node_map;
    EXPECT_EQ(m.i_SectionOfNode(1), 1);
    EXPECT_EQ(m.i_SectionOfNode(6), 1);  // x = 50
    EXPECT_EQ(m.i_SectionOfNode(7), 2);
    EXPECT_EQ(m.i_LastNodeOfSection(1), 6);
    EXPECT_EQ(m.i_FirstNodeOfSection(2), 7);
    EXPECT_EQ(m.i_LastNodeOfSection(2), 11);
}

TEST(Solver_Pile_Model, ZeroLengthSectionGivesFiniteProperties) {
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
TEST(Solver_Pile_Model, TaperedCircleUsesTheMeanDiameter) {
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

void Profile(int points, const double* x, const double* q) {
    distributed_load_profiles.i_NumDistLoadPoints(0) = points;
    for (int j = 1; j <= points; ++j) {
        distributed_load_profiles.XDistLoad(j, 0) = x[j - 1];
        distributed_load_profiles.DistLoad(j, 0) = q[j - 1];
    }
}

// h = 10. A uniform load over the whole pile is q at every node, the head and
// tip included (half shares divided by h/2).
TEST(Solver_Pile_Model, UniformDistributedLoadAtEveryNode) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    option_flags.b_DistLoadOne = true;
    const double x[2] = {0.0, 100.0}, q[2] = {7.0, 7.0};
    Profile(2, x, q);
    for (double depth : {0.0, 10.0, 50.0, 90.0, 100.0}) EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(depth, 0), 7.0) << depth;
}

// A load from 40 to 60 rising from 0 to 20: the node at 40 carries the
// integral over 40-45, 5 x 2.5 = 12.5, divided by 10; the node at 30
// (share 25-35) nothing; the node at 60 the part 55-60, (15 + 20) / 2 x 5 / 10.
TEST(Solver_Pile_Model, PartialProfileIntegratedOverTheShare) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    option_flags.b_DistLoadOne = true;
    const double x[2] = {40.0, 60.0}, q[2] = {0.0, 20.0};
    Profile(2, x, q);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(40.0, 0), 1.25);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(30.0, 0), 0.0);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(60.0, 0), 8.75);
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(80.0, 0), 0.0);
    option_flags.b_DistLoadOne = false;  // this run has no distributed loading
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(60.0, 0), 0.0);
}

}  // namespace
