// First and last node of every section when a grid leaves a section without
// a node: a shortened pile's lower sections, or a section thinner than an
// increment. The ranges of an earlier grid must not survive.
#include <gtest/gtest.h>

#include "pile/pile_model.h"
#include "records/pile_records.h"
#include "solver_harness.h"

namespace {

using namespace korva;

// Sections 0-10, 10-20 and 20-100 along the pile; nodes every h from 0 to L.
void Three_Sections_Grid(double L, int n) {
    korva_test::Reset_Solver_Records(1);
    korva_test::Build_Uniform_Pile(L, n, 1.0e10);
    section_node_map.i_Number_of_Sections = 3;
    const double tops[] = {0.0, 10.0, 20.0}, bottoms[] = {10.0, 20.0, 100.0};
    for (int s = 1; s <= 3; ++s) {
        pile_property_points.XPropPoint(2 * s - 1) = tops[s - 1];
        pile_property_points.XPropPoint(2 * s) = bottoms[s - 1];
    }
    pile_case_scalars.i_NumPropPoints = 6;
    Assign_Nodes_To_Sections(n + 1);
}

TEST(Section_Node_Map, ShortenedPileEndsItsLastSectionAtTheTipAndEmptiesTheOthers) {
    Three_Sections_Grid(100.0, 10);  // nodes 0, 10, .., 100
    EXPECT_EQ(section_node_map.i_LastNodeOfSection(1), 2);
    EXPECT_EQ(section_node_map.i_FirstNodeOfSection(3), 4);

    Three_Sections_Grid(15.0, 10);  // nodes 0, 1.5, .., 15: no node below 20
    const Section_Node_Map& m = section_node_map;
    EXPECT_EQ(m.i_FirstNodeOfSection(1), 1);
    EXPECT_EQ(m.i_LastNodeOfSection(1), 7);  // x = 9
    EXPECT_EQ(m.i_FirstNodeOfSection(2), 8);
    EXPECT_EQ(m.i_LastNodeOfSection(2), 11);  // the tip
    EXPECT_EQ(m.i_FirstNodeOfSection(3), 0);

    Three_Sections_Grid(8.0, 8);  // the whole pile in section 1
    EXPECT_EQ(m.i_LastNodeOfSection(1), 9);
    EXPECT_EQ(m.i_FirstNodeOfSection(2), 0);
    EXPECT_EQ(m.i_LastNodeOfSection(2), 0);
}

}  // namespace
