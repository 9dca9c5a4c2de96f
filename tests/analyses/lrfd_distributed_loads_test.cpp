// Distributed loads of the LRFD load groups at the nodes: each node takes the
// average of the profile over its tributary length (half an increment at the
// head and the tip), and a combination factors the load types and adds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/lrfd_internal.h"
#include "input_report/report_capture.h"

namespace {

using korva_test::Capture;
using korva_test::Find_Line;

// A pile of 100 length units in 10 increments: nodes at 0, 10, ..., 100, so
// node i covers [x - 5, x + 5], the head [0, 5] and the tip [95, 100].
void Build_Grid() {
    using namespace korva;
    korva_test::Reset_Report_Inputs(1);
    pile_geometry.PileLength = 100.0;
    pile_case_scalars.i_NumNodes = 11;
    pile_case_scalars.IncrementLength = 10.0;
    for (int i = 1; i <= 11; ++i) pile_node_arrays.XAtNode(i) = 10.0 * (i - 1);
    lrfd_factored_loads = LRFD_Factored_Loads{};
}

void Add_Group(int type, const std::vector<std::pair<double, double>>& points) {
    using namespace korva;
    const int g = ++lrfd_input.i_NumLRFDLoads;
    lrfd_input.i_LRFDLoadType(g) = type;
    lrfd_input.i_NumLRFDDistPoints(g) = static_cast<int>(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        lrfd_input.XLRFDDist(static_cast<int>(j) + 1, g) = points[j].first;
        lrfd_input.LRFDDist(static_cast<int>(j) + 1, g) = points[j].second;
    }
}

struct Profile_Case {
    const char* name;
    std::vector<std::pair<double, double>> points;
    std::vector<double> expected;  // nodes 1 to 11
};

void PrintTo(const Profile_Case& c, std::ostream* os) { *os << c.name; }

// Hand computation of each row, node by node (interval, integral / length):
// - uniform 4 over the whole pile: 4 everywhere, head and tip included.
// - 6 from depth 23 down: node at 20 covers [15, 25], loaded over [23, 25]:
//   6 x 2 / 10 = 1.2; nodes above get 0.
// - 5 down to depth 42: node at 40 covers [35, 45], loaded over [35, 42]:
//   5 x 7 / 10 = 3.5; the head [0, 5] gives 5 x 5 / 5 = 5; nodes below 0.
// - linear 0.2 x from 0 to 100: an interior node averages 0.2 x; the head
//   averages over [0, 5]: 0.2 x 2.5 = 0.5; the tip over [95, 100]: 19.5.
// - a step at depth 50 from 2 to 8: node at 50 covers 5 at 2 and 5 at 8:
//   (10 + 40) / 10 = 5.
const std::vector<Profile_Case> kProfiles = {
    {"Uniform", {{0.0, 4.0}, {100.0, 4.0}}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {"StartsBelowHead", {{23.0, 6.0}, {100.0, 6.0}}, {0, 0, 1.2, 6, 6, 6, 6, 6, 6, 6, 6}},
    {"EndsAboveTip", {{0.0, 5.0}, {42.0, 5.0}}, {5, 5, 5, 5, 3.5, 0, 0, 0, 0, 0, 0}},
    {"Linear", {{0.0, 0.0}, {100.0, 20.0}}, {0.5, 2, 4, 6, 8, 10, 12, 14, 16, 18, 19.5}},
    {"Step", {{0.0, 2.0}, {50.0, 2.0}, {50.0, 8.0}, {100.0, 8.0}}, {2, 2, 2, 2, 2, 5, 8, 8, 8, 8, 8}},
};

class LRFD_Profile : public ::testing::TestWithParam<Profile_Case> {};

TEST_P(LRFD_Profile, NodeTakesTheAverageOverItsTributaryLength) {
    Build_Grid();
    Add_Group(5, GetParam().points);
    Capture([] { korva::Compute_LRFD_Distributed_Loads(); });
    for (int i = 1; i <= 11; ++i) {
        EXPECT_NEAR(korva::lrfd_factored_loads.LRFDDistLoadAtNode(i, 5), GetParam().expected[i - 1], 1e-12)
            << "node " << i;
        for (int t = 1; t <= 13; ++t) {
            if (t == 5) continue;
            EXPECT_EQ(korva::lrfd_factored_loads.LRFDDistLoadAtNode(i, t), 0.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, LRFD_Profile, ::testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LRFD_Distributed_Loads, GroupsOfOneTypeAddAndTheCombinationFactorsEachType) {
    Build_Grid();
    korva::lrfd_input.i_NumLRFDCombinations = 1;
    Add_Group(1, {{0.0, 4.0}, {100.0, 4.0}});   // dead load
    Add_Group(1, {{0.0, 1.0}, {100.0, 1.0}});   // dead load, adds to the first
    Add_Group(5, {{0.0, 0.0}, {100.0, 20.0}});  // wind, 0.2 x
    Add_Group(2, {{0.0, 7.0}, {100.0, 7.0}});   // live load, factor 0 below
    korva::lrfd_input.LRFDLoadFactor(1, 1) = 1.25;
    korva::lrfd_input.LRFDLoadFactor(5, 1) = 0.4;
    korva::lrfd_input.LRFDLoadFactor(2, 1) = 0.0;
    EXPECT_TRUE(Capture([] { korva::Compute_LRFD_Distributed_Loads(); }).report.empty())
        << "computing the loads writes nothing; the report blocks are printed apart";
    EXPECT_DOUBLE_EQ(korva::lrfd_factored_loads.LRFDDistLoadAtNode(4, 1), 5.0);
    // Node 4 at depth 30: 1.25 x 5 + 0.4 x 6 + 0 x 7 = 8.65; the head:
    // 1.25 x 5 + 0.4 x 0.5 = 6.45.
    EXPECT_NEAR(korva::fn_Factored_Dist_Load_at_Node(4, 1), 8.65, 1e-12);
    EXPECT_NEAR(korva::fn_Factored_Dist_Load_at_Node(1, 1), 6.45, 1e-12);
    // Outside the tables there is nothing to read.
    EXPECT_EQ(korva::fn_Factored_Dist_Load_at_Node(0, 1), 0.0);
    EXPECT_EQ(korva::fn_Factored_Dist_Load_at_Node(4, 101), 0.0);
}

TEST(LRFD_Distributed_Loads, ReportHasOneBlockPerLoadedTypeWithTheLoadedNodes) {
    Build_Grid();
    Add_Group(1, {{0.0, 4.0}, {12.0, 4.0}});
    Add_Group(2, {});  // no points: no block
    Add_Group(5, {{85.0, 2.0}, {100.0, 2.0}});
    const auto out = Capture([] {
        korva::Compute_LRFD_Distributed_Loads();
        korva::Print_LRFD_Distributed_Loads();
    });
    const auto& r = out.report;
    int blocks = 0;
    for (const auto& line : r)
        if (line == "Distributed Lateral Loads for LRFD:") ++blocks;
    EXPECT_EQ(blocks, 2);
    const int dead =
        Find_Line(r, "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    ");
    ASSERT_GE(dead, 0);
    EXPECT_EQ(r[dead + 2], "   Depth     Distributed Load");
    EXPECT_EQ(r[dead + 3], "    in            lb/in");
    EXPECT_EQ(r[dead + 4], "----------   ----------------");
    // Head [0, 5]: 4; node at 10 covers [5, 15], loaded over [5, 12]: 2.8.
    EXPECT_EQ(r[dead + 5], "      0.00         4.00");
    EXPECT_EQ(r[dead + 6], "     10.00         2.80");
    EXPECT_EQ(r[dead + 7], "");
    EXPECT_GE(Find_Line(r, "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads                    "),
              dead);
    EXPECT_LT(Find_Line(r, "Sums of Distributed Lateral Load Per Unit Length due to Live Loads                    "),
              0);
}

TEST(LRFD_Distributed_Loads, NoGroupWithPointsWritesNothing) {
    Build_Grid();
    Add_Group(1, {});
    const auto out = Capture([] {
        korva::Compute_LRFD_Distributed_Loads();
        korva::Print_LRFD_Distributed_Loads();
    });
    EXPECT_TRUE(out.report.empty());
}

}  // namespace
