// The warning of a node on a boundary between layers that differ markedly
// (-388) in whole runs: it fires only where the node's layer changes a key
// result by 2 % or more, and states by how much. The oracle is the same
// input with the boundary raised a micrometre, which puts the node inside
// the upper layer without changing anything else a result can show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "text_run.h"

namespace {

using korva_test::Fixture;
using korva_test::Run_Output;
using korva_test::Run_Text;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The value after "label ... =" in the case's output summary.
double Summary_Value(const std::vector<std::string>& report, const std::string& label) {
    for (const std::string& line : report)
        if (line.rfind(label, 0) == 0) return std::strtod(line.substr(line.find('=') + 1).c_str(), nullptr);
    ADD_FAILURE() << label;
    return 0.0;
}

struct Boundary_Case {
    const char* name;
    const char* length;  // pile (and section) length, m: 100 increments put node 41 or 21 on 4 m
    bool warns;
};
void PrintTo(const Boundary_Case& c, std::ostream* os) { *os << c.name; }

std::string Shaft(const Boundary_Case& c) {
    return Replace(Fixture("valid_si_shaft_node_on_boundary.txt"), "\nSECTIONS\n1\n1\n11\n10\n",
                   std::string("\nSECTIONS\n1\n1\n11\n") + c.length + "\n");
}

class NodeOnLayerBoundary : public ::testing::TestWithParam<Boundary_Case> {};

TEST_P(NodeOnLayerBoundary, WarnsOnlyWhereTheNodesLayerMovesAKeyResultTwoPercent) {
    const Boundary_Case& c = GetParam();
    const std::string input = Shaft(c);
    const Run_Output out = Run_Text(input);
    const Run_Output raised = Run_Text(
        Replace(Replace(input, "\n1 0 4\n", "\n1 0 4.000001\n"), "\n4 4 30\n", "\n4 4.000001 30\n"));
    ASSERT_EQ(raised.code, 0) << Joined(raised.report);
    const double y = Summary_Value(out.report, "Pile-head deflection");
    const double m = Summary_Value(out.report, "Maximum bending moment");
    const double dy = 100.0 * std::fabs(Summary_Value(raised.report, "Pile-head deflection") / y - 1.0);
    const double dm = 100.0 * std::fabs(Summary_Value(raised.report, "Maximum bending moment") / m - 1.0);
    // The fixtures keep clear of the threshold, so that the oracle's rounded
    // moment cannot decide the case.
    ASSERT_EQ(dy >= 2.5 || dm >= 2.5, c.warns) << dy << " " << dm;
    ASSERT_TRUE(dy >= 2.5 || dy < 1.8) << dy;
    const std::string report = Joined(out.report);
    const std::size_t at = report.find("Node 41 lies exactly on the boundary between soil layers 1 and 2");
    const std::size_t at21 = report.find("Node 21 lies exactly on the boundary between soil layers 1 and 2");
    if (!c.warns) {
        EXPECT_EQ(out.code, 0) << report;
        EXPECT_EQ(at, std::string::npos) << report;
        return;
    }
    EXPECT_EQ(out.code, -388) << report;
    ASSERT_NE(at21, std::string::npos) << report;
    const std::string said =
        "The results depend on where the nodes fall: with node 21 in soil layer 1 instead,\n"
        "the pile-head deflection changes by ";
    const std::size_t s = report.find(said, at21);
    ASSERT_NE(s, std::string::npos) << report;
    double printed_y = 0.0, printed_m = 0.0;
    ASSERT_EQ(std::sscanf(report.c_str() + s + said.size(), "%lf %% and the largest bending moment by %lf %%",
                          &printed_y, &printed_m),
              2)
        << report.substr(s, 200);
    EXPECT_NEAR(printed_y, dy, 0.06);
    // The report rounds the moment to whole kN-m: 1 in 1000 of it.
    EXPECT_NEAR(printed_m, dm, 0.15);
    EXPECT_NE(report.find("Line 46 of the input data file:\n4 4 30\n", s), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(Shafts, NodeOnLayerBoundary,
                         ::testing::Values(Boundary_Case{"FineGridSmallEffect", "10", false},
                                           Boundary_Case{"CoarseGridLargeEffect", "20", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
