// The LRFD thrust list is built by the input data report of an LRFD run with
// load cases and read by the section mechanics of every LRFD run. A run of
// section properties only never builds it, so it must not find the list that
// an earlier run of the same process left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/report_records.h"
#include "support/run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

struct Whole_Run {
    int code = 0;
    std::vector<std::string> report;
};

Whole_Run Run_Input(const std::string& file) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + file);
    Whole_Run out;
    out.code = run.Run();
    for (const std::string& line : Split_Lines(run.Report()))
        out.report.push_back(
            line.find("Date:") != std::string::npos && line.find("Time:") != std::string::npos ? "<clock>" : line);
    return out;
}

TEST(LRFD_Repeated_Runs, SectionPropertiesOnlyRunIgnoresThrustsOfAnEarlierLRFDRun) {
    // A first run leaves the options of this input behind, so both runs
    // compared below inherit the same ones; then, as the process starts, no
    // LRFD thrust list.
    Run_Input("report_us_lrfd_ei_only.txt");
    korva::lrfd_factored_loads = korva::LRFD_Factored_Loads{};
    const Whole_Run fresh = Run_Input("report_us_lrfd_ei_only.txt");
    ASSERT_EQ(fresh.code, 0);

    // A conventional LRFD run builds two thrusts: 1.25 * 80000 + 1.75 * 40000
    // = 170000 lbs and 0.9 * 80000 = 72000 lbs, divided by phi 0.9 and 0.75.
    const Whole_Run lrfd = Run_Input("valid_us_lrfd.txt");
    ASSERT_EQ(lrfd.code, 0);
    ASSERT_EQ(korva::lrfd_factored_loads.i_NumLRFDThrusts, 2);

    const Whole_Run again = Run_Input("report_us_lrfd_ei_only.txt");
    EXPECT_EQ(again.code, fresh.code);
    ASSERT_EQ(again.report.size(), fresh.report.size());
    for (std::size_t i = 0; i < fresh.report.size(); ++i)
        EXPECT_EQ(again.report[i], fresh.report[i]) << "report line " << i + 1;
    EXPECT_EQ(korva::lrfd_factored_loads.i_NumLRFDThrusts, 0);
}

}  // namespace
