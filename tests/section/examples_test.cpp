// The example inputs run end to end through the engine: a section-properties-
// only run and a pile analysis with nonlinear bending stiffness.
#include <gtest/gtest.h>

#include <algorithm>

#include "pile/pile_records.h"
#include "section/section_records.h"
#include "support/run_fixture.h"

namespace korva_test {
namespace {

int Count_Containing(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

TEST(Examples, SectionPropertiesOnlyRun) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_EXAMPLES) + "/section_properties_only.txt");
    ASSERT_EQ(run.Run(), 0);
    const auto report = Split_Lines(run.Report());
    const auto plot = Split_Lines(run.Plot());
    EXPECT_EQ(Count_Containing(report, "Summary of Results for Nominal (Unfactored) Moment Capacity for Section "), 2);
    EXPECT_EQ(Count_Containing(plot, "Line 3d : Number of axial thrusts for EI-only computations"), 2);
    // Four thrust ratios, all inside both sections' capacities.
    EXPECT_EQ(Count_Containing(plot, "Line 4acd"), 8);
    const auto& nl = korva::nonlinear_ei_tables;
    ASSERT_EQ(nl.i_MEI_Num_Thrusts, 4);
    // Section 2, the pipe 24 x 0.5 at zero thrust (index 2): Mp = fy Z =
    // 36 x (24^3 - 23^3)/6 = 9942 in-kip; its curve ends at 5 times the
    // yield strain, 0.993 Mp for this tube; MEI_Mn in in-lb.
    EXPECT_GT(nl.MEI_Mn(2, 2), 0.99 * 9942.0e3);
    EXPECT_LT(nl.MEI_Mn(2, 2), 9942.0e3);
}

class Nonlinear_Shaft : public ::testing::TestWithParam<const char*> {};

TEST_P(Nonlinear_Shaft, RunsWithNonlinearBendingStiffness) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_EXAMPLES) + "/" + GetParam());
    ASSERT_EQ(run.Run(), 0);
    const auto messages = Split_Lines(run.Messages());
    EXPECT_EQ(Count_Containing(messages, "Completed Analysis for Load Case "), 2);
    const auto plot = Split_Lines(run.Plot());
    EXPECT_EQ(Count_Containing(plot, "Line 3a : Number of axial thrusts for conventional analysis"), 1);
    // The shaft cracks under the second case's moment: somewhere along the
    // pile the stiffness falls well below the uncracked stiffness at the tip.
    const auto& nodes = korva::pile_node_arrays;
    const int n = korva::pile_case_scalars.i_NumNodes;
    ASSERT_GT(n, 2);
    double smallest = nodes.EIAtNode(1);
    for (int i = 1; i <= n; ++i) smallest = std::min(smallest, nodes.EIAtNode(i));
    EXPECT_LT(smallest, 0.6 * nodes.EIAtNode(n));
}

INSTANTIATE_TEST_SUITE_P(Examples, Nonlinear_Shaft,
                         ::testing::Values("nonlinear_shaft_us.txt", "nonlinear_shaft_si.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).find("_si") != std::string::npos ? "SI" : "US";
                         });

}  // namespace
}  // namespace korva_test
