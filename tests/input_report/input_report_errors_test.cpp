// Input errors of the input data report met in whole input files: which
// error numbers a run ends on, and that the echo goes on past an error that
// a section writer raises.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input_report_run.h"

namespace korva_test {
namespace {

namespace fs = std::filesystem;

fs::path Fixture(const char* name) { return fs::path(KORVA_TEST_DATA) / name; }

int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text ? 1 : 0;
    return n;
}

// One slip, one error: the echo refuses the count (28, on the line of the
// count), and the check after the echo does not refuse it again as 22.
TEST(Input_Report_Errors, OneCycleReportsError28OnceAndEndsOn128) {
    const Input_Report r = Run_Input_Report(Fixture("report_cycles_one.txt"));
    EXPECT_EQ(r.error, 128);
    EXPECT_EQ(Count_Lines(r.report, "**** Input Data Error No. 28 ****"), 1);
    EXPECT_EQ(Find_Line(r.report, "**** Input Data Error No. 22 ****"), -1);
    const int e28 = Find_Line(r.report, "**** Input Data Error No. 28 ****");
    EXPECT_NE(Find_Line(r.report, "Line 13 of the input data file:"), -1);
    // The sections after the cyclic one are still written.
    const int loads = Find_Line_Starting(r.report, "Number of loads specified = 1");
    EXPECT_GT(loads, e28);
}

TEST(Input_Report_Errors, SixThousandCyclesReportsOnlyError28AndCompletesTheEcho) {
    const Input_Report r = Run_Input_Report(Fixture("report_cycles_6000.txt"));
    EXPECT_EQ(r.error, 128);
    EXPECT_EQ(Count_Lines(r.report, "**** Input Data Error No. 28 ****"), 1);
    EXPECT_EQ(Find_Line(r.report, "**** Input Data Error No. 22 ****"), -1);
    EXPECT_NE(Find_Line(r.report, "Number of cycles of loading = 6000"), -1);
    const int begun = Find_Line(r.runtime, "Output of input data begun");
    const int completed = Find_Line(r.runtime, "Output of input data completed");
    ASSERT_GE(begun, 0);
    ASSERT_GT(completed, begun);
    EXPECT_EQ(r.runtime[begun + 1], "");
    ASSERT_GT(static_cast<int>(r.runtime.size()), completed + 1);
    EXPECT_EQ(r.runtime[completed + 1], "");
}

TEST(Input_Report_Errors, NoSectionIsError17) {
    const Input_Report r = Run_Input_Report(Fixture("report_no_sections.txt"));
    EXPECT_EQ(r.error, 117);
    EXPECT_NE(Find_Line(r.report,
                        "The number of points to define the pile properties is 2 to 40, not the input value of 0"),
              -1);
    EXPECT_NE(Find_Line(r.report, Label_Line("Number of pile sections defined", "           0")), -1);
}

// A depth above the ground surface is refused by the input data report with
// Input Data Error 29, which ends the run before any p-y curve is computed;
// the "non-fatal" Input Data Error 23 of the curves at depths is therefore
// never reached, and a run never raises both numbers for the one condition.
TEST(Input_Report_Errors, DepthAboveGroundEndsTheRunOnError29Only) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(Fixture("report_depth_above_ground.txt"));
    EXPECT_EQ(run.Run(), 129);
    const std::vector<std::string> report = Split_Lines(run.Report());
    EXPECT_EQ(Count_Lines(report, "**** Input Data Error No. 29 ****"), 1);
    for (const std::string& line : report) EXPECT_EQ(line.find("Input Data Error No. 23"), std::string::npos);
    const std::vector<std::string> messages = Split_Lines(run.Messages());
    EXPECT_EQ(Find_Line(messages, "Computing p-y curves for output at user-specified depths."), -1);
    EXPECT_NE(Find_Line(messages, "**** Input Data Error No. 29 ****"), -1);
}

}  // namespace
}  // namespace korva_test
