// The pile model at the nodes: the section of every node.
#include <gtest/gtest.h>

#include "pile/pile_model.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

TEST(Solver_Pile_Model, NodeOnASectionBoundaryBelongsToTheUpperSection) {
    Build_Two_Section_Pile();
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
