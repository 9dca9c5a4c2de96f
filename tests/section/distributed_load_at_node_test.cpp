// The distributed load a node carries: the load profile integrated over the
// node's share of the pile.
#include <gtest/gtest.h>

#include "pile/solver_harness.h"
#include "section/distributed_load_at_node.h"

namespace {

using namespace korva;
using namespace korva_test;

void Profile(int points, const double* x, const double* q) {
    distributed_load_profiles.i_NumDistLoadPoints(0) = points;
    for (int j = 1; j <= points; ++j) {
        distributed_load_profiles.XDistLoad(j, 0) = x[j - 1];
        distributed_load_profiles.DistLoad(j, 0) = q[j - 1];
    }
}

// h = 10. A uniform load over the whole pile is q at every node, the head and
// tip included (half shares divided by h/2).
TEST(Distributed_Load_at_Node, UniformDistributedLoadAtEveryNode) {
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
TEST(Distributed_Load_at_Node, PartialProfileIntegratedOverTheShare) {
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
