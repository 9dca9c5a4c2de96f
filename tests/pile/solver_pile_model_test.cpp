// The pile model at the nodes: the section of every node.
#include <gtest/gtest.h>

#include "pile/pile_model.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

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

}  // namespace
