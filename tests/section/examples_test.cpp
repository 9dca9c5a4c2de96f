// The example inputs run end to end through the engine: a section-properties-
// only run and a pile analysis with nonlinear bending stiffness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "records/pile_section_records.h"
#include "records/pile_records.h"
#include "records/section_records.h"
#include "support/run_fixture.h"

namespace korva_test {
namespace {

int Count_Containing(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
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


// Every section with a cross-section of its own (not elastic, user-curve or
// micropile) prints its dimensions-and-properties block.
class Example_Report : public ::testing::TestWithParam<std::string> {};

TEST_P(Example_Report, ShowsTheDimensionsBlockOfEveryNonlinearSection) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_EXAMPLES) + "/" + GetParam());
    ASSERT_EQ(run.Run(), 0);
    const auto report = Split_Lines(run.Report());
    const int blocks = static_cast<int>(std::count_if(report.begin(), report.end(), [](const std::string& l) {
        return l.rfind("Dimensions and Properties of ", 0) == 0 ||
               l == "Dimensions of Square Prestressed Pile Section:";
    }));
    int nonlinear = 0;
    const bool computed = Count_Containing(report, "Pile Section No. ") > 0 &&
                          Count_Containing(report, "Computations of Nominal Moment Capacity") > 0;
    for (int s = 1; computed && s <= korva::section_node_map.i_Number_of_Sections; ++s) {
        const int type = korva::pile_section(s).i_Section_Type;
        if ((type >= 0 && type <= 10) || (type >= 15 && type <= 18)) ++nonlinear;
    }
    EXPECT_EQ(blocks, nonlinear);
}

std::vector<std::string> Example_Names() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(KORVA_EXAMPLES))
        if (e.path().extension() == ".txt") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Report, ::testing::ValuesIn(Example_Names()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
}  // namespace korva_test
