// Whole LRFD runs: the factored distributed loads reach the solver of each
// combination, a failing combination is reported with its warning, and a run
// of section properties only says why it computed no curves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/input_records.h"
#include "input_report/report_capture.h"
#include "records/pile_records.h"
#include "support/run_fixture.h"

namespace {

using korva_test::Find_Line;
using korva_test::Read_File;
using korva_test::Split_Lines;

struct Whole_Run {
    int code = 0;
    std::vector<std::string> report;
    std::vector<std::string> messages;
};

Whole_Run Run_Text(const std::string& input) {
    const korva_test::Run_Texts run = korva_test::Run_Input_Text(input);
    return {run.code, Split_Lines(run.report), Split_Lines(run.messages)};
}

std::string Example() { return Read_File(std::string(KORVA_EXAMPLES) + "/lrfd_pile.txt"); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(LRFD_Whole_Run, ExampleEndsNormallyWithEveryCombinationPassed) {
    const Whole_Run run = Run_Text(Example());
    EXPECT_EQ(run.code, 0);
    EXPECT_GE(Find_Line(run.report, "All LRFD load combinations have passed for all pile sections."), 0);
}

// Two combinations with the same head loads, the second with 0.4 of the wind
// profile: 20 lb/in down to 120 in, then straight to 0 at 240 in. The pile
// of 840 in in 100 increments has nodes every 8.4 in. By hand, with the node
// interval [x - 4.2, x + 4.2]:
// - head, [0, 4.2]: 20, factored 8;
// - node 16 at 126 in, [121.8, 130.2]: 20 (240 - x) / 120 runs from 19.7 to
//   18.3, average 19, factored 7.6;
// - node 30 at 243.6 in, [239.4, 247.8]: loaded over [239.4, 240] from 0.1
//   to 0, 0.03 / 8.4, factored 0.0014285714;
// - node 40 at 327.6 in: 0.
TEST(LRFD_Whole_Run, FactoredDistributedLoadsReachTheSolveOfTheirCombination) {
    std::string input = Replaced(Example(), "LRFD FACTORS AND CASES\n4\n", "LRFD FACTORS AND CASES\n2\n");
    const std::size_t cut = input.find("3 1.25 1.35");
    input = input.substr(0, cut) + "END\n";
    input = Replaced(input, "1 1.25 1.75 0 0 0 0", "1 1.25 0 0 0 0 0");
    input = Replaced(input, "2 1.25 0 0 0 1.0 0", "2 1.25 0 0 0 0.4 0");
    const Whole_Run run = Run_Text(input);
    ASSERT_EQ(run.code, 0);
    const auto& loads = korva::pile_node_arrays.DistLoadAtNode;
    EXPECT_NEAR(loads(1), 8.0, 1e-9);
    EXPECT_NEAR(loads(16), 7.6, 1e-9);
    EXPECT_NEAR(loads(30), 0.4 * 0.03 / 8.4, 1e-9);
    EXPECT_EQ(loads(40), 0.0);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(16), loads(16));
    // The wind pushes the head further than the same head loads alone.
    const auto& head = korva::case_head_results;
    ASSERT_TRUE(head.b_CaseCompleted(1) && head.b_CaseCompleted(2));
    EXPECT_GT(head.CaseTopY(2), head.CaseTopY(1) * 1.05);
}

TEST(LRFD_Whole_Run, FailingCombinationIsReportedAndWarned) {
    // A plastic moment of 1.9E6 in-lbs, factored 1.71E6, lies below the
    // 1.83E6 in-lbs that Strength I develops in the upper section (without
    // yielding it), and above what the other combinations develop.
    // A tenth of the plastic moment no structural steel gives the shape is
    // also warned of as out of proportion: two kinds of warning.
    const Whole_Run run = Run_Text(Replaced(Example(), "20278000.0\n20278000.0\n", "1900000.0\n1900000.0\n"));
    EXPECT_EQ(run.code, -300);
    EXPECT_GE(Find_Line(run.report, "**** Warning - Input Value Out of Proportion ****"), 0);
    EXPECT_LT(Find_Line(run.report, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_GE(Find_Line(run.report, "1 LRFD load combination has failed."), 0);
    EXPECT_GE(Find_Line(run.report, "**** Warning - Failure for One or More LRFD Load Cases ****"), 0);
}

TEST(LRFD_Whole_Run, CombinationsWithoutSolutionAreNotReportedAsPassed) {
    // A plastic moment of 1.0E6 in-lbs: Strength I and V bend the upper
    // section beyond it and find no solution; the other two stay below.
    const Whole_Run run = Run_Text(Replaced(Example(), "20278000.0\n20278000.0\n", "1000000.0\n1000000.0\n"));
    EXPECT_EQ(run.code, -500);
    EXPECT_LT(Find_Line(run.report, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_GE(Find_Line(run.report, "2 LRFD load combinations have no solution and were not checked."), 0);
    int not_solved = 0;
    for (const auto& line : run.report)
        if (line.find("Not Solved") != std::string::npos) ++not_solved;
    EXPECT_EQ(not_solved, 4);  // two combinations, two sections each
    EXPECT_GE(Find_Line(run.report, "LRFD Load Case No.                    = 2"), 0);
}

TEST(LRFD_Whole_Run, SectionPropertiesOnlySaysWhyNoCurvesWereComputed) {
    const Whole_Run run = Run_Text(Read_File(std::string(KORVA_TEST_DATA) + "/report_us_lrfd_ei_only.txt"));
    EXPECT_EQ(run.code, 0);
    const std::string first = "No nonlinear bending stiffness is computed for the LRFD load combinations: their";
    EXPECT_GE(Find_Line(run.report, first), 0);
    EXPECT_GE(Find_Line(run.messages, first), 0);
    // A run with load cases has its thrusts and says nothing of the kind.
    const Whole_Run analysed = Run_Text(Example());
    EXPECT_LT(Find_Line(analysed.report, first), 0);
}

}  // namespace
