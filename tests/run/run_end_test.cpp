// The end path: closing lines, warning summary, completion code and run times;
// the error reporter and the warning registry it depends on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "records/input_records.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "run/run_steps.h"
#include "output/warnings.h"
#include "run_fixture.h"

using korva_test::Read_File;
using korva_test::Scratch_Run;

namespace {

// Opens the report and runtime-message files of a scratch run by hand, so the
// end path can be driven from a known state.
struct End_Path : ::testing::Test {
    Scratch_Run run;
    void SetUp() override {
        korva::names_file_data.DecimalMode = "POINT";
        ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Report_File, (run.dir / "report.txt").string()));
        ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Runtime_File, (run.dir / "messages.txt").string()));
        ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Plot_File, (run.dir / "plot.txt").string()));
        korva::run_state.i_ErrorNumber = 0;
        korva::run_state.SectionEndTime = 0.0;
        korva::run_state.StartTime = korva::Wall_Clock_Seconds();
        korva::run_state.i_NumCases = 2;
        korva::run_state.i_NumConvergedCases = 2;
        korva::warning_registry.i_WarningCount.fill(0);
        korva::warning_registry.i_NumWarningCodes = 0;
    }
    std::string Report() { return Read_File(run.dir / "report.txt"); }
    std::string Messages() { return Read_File(run.dir / "messages.txt"); }
};

}  // namespace

TEST_F(End_Path, NormalEndWithNoWarnings) {
    EXPECT_EQ(korva::End_Run(true), 0);
    EXPECT_NE(Report().find("\nThe analysis ended normally. \n\n"), std::string::npos);
    const std::string messages = Messages();
    EXPECT_NE(messages.find("\nThe analysis ended normally. \n\n"), std::string::npos);
    // No section computation ran: the moment-curvature time is zero.
    EXPECT_NE(messages.find("Runtime in moment-curvature computations = 0.000 seconds\n"), std::string::npos);
    EXPECT_NE(messages.find("Total runtime for analysis               = "), std::string::npos);
}

TEST_F(End_Path, RunTimesKeepADecimalPointUnderTheDecimalComma) {
    korva::names_file_data.DecimalMode = "COMMA";
    korva::End_Run(true);
    EXPECT_NE(Messages().find("computations = 0.000 seconds"), std::string::npos);
}

TEST_F(End_Path, CaseWithoutSolutionGivesMinus500) {
    korva::run_state.i_NumConvergedCases = 1;
    EXPECT_EQ(korva::End_Run(true), -500);
    EXPECT_NE(Report().find("The analysis ended with one or more load cases with no solution. \n"), std::string::npos);
    EXPECT_EQ(Report().find("ended normally"), std::string::npos);
}

TEST_F(End_Path, SectionPropertiesRunEndsNormallyWhateverAnEarlierRunLeft) {
    korva::run_state.i_NumCases = 5;  // left by an earlier pile analysis
    korva::run_state.i_NumConvergedCases = 0;
    EXPECT_EQ(korva::End_Run(false), 0);
    EXPECT_NE(Report().find("The analysis ended normally. "), std::string::npos);
}

TEST_F(End_Path, ErrorWinsOverWarningsAndIsNamedOnBothFiles) {
    korva::Register_Warning(-330);
    korva::run_state.i_ErrorNumber = 211;
    EXPECT_EQ(korva::End_Run(true), 211);
    EXPECT_NE(Messages().find("\nThe analysis ended due to runtime error No. 11.\n\n"), std::string::npos);
    EXPECT_NE(Report().find("\nThe analysis ended due to runtime error No. 11.\n\n"), std::string::npos);
    EXPECT_EQ(Report().find("ended normally"), std::string::npos);
}

TEST_F(End_Path, FailedCaseWithWarningsGivesMinus500) {
    korva::Register_Warning(-3041);
    korva::run_state.i_NumConvergedCases = 0;
    EXPECT_EQ(korva::End_Run(true), -500);
}

TEST_F(End_Path, OneWarningCodeIsTheCompletionCode) {
    // Five registrations at one place (none given) are one warning.
    for (int i = 0; i < 5; ++i) korva::Register_Warning(-330);
    EXPECT_EQ(korva::End_Run(true), -330);
    EXPECT_NE(Messages().find("\n\nThe analysis ended with one or more warning messages. See the output report "
                              "file for more details.\n\n\n"),
              std::string::npos);
    EXPECT_NE(Report().find("The following warning was reported 1 times\n\n"
                            "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength \n"
                            "          for massive rock appears to be outside the usual range of values. \n\n"),
              std::string::npos)
        << Report();
}

TEST_F(End_Path, SeveralCodesGiveMinus300AndPrintInAscendingOrder) {
    for (int i = 0; i < 3; ++i) korva::Register_Warning(-3061);
    korva::Register_Warning(-302);
    EXPECT_EQ(korva::End_Run(true), -300);
    const std::string report = Report();
    const std::string heading = "\n" + std::string(80, '-') + "\n" + std::string(27, ' ') +
                                "Summary of Warning Messages\n" + std::string(80, '-') + "\n\n";
    const auto at_heading = report.find(heading);
    ASSERT_NE(at_heading, std::string::npos) << report;
    const std::string block302 =
        "The following warning was reported 1 times\n\n\n**** Warning ****\n\n"
        "An unreasonable value was input for friction angle has been specified\n"
        "for a soil layer defined using the sand criteria. The input value is\n"
        "either smaller than 20 degrees or higher than 48 degrees. The input\n"
        "data should be checked for correctness.\n\n";
    const std::string block3061 =
        "The following warning was reported 1 times\n\n\n**** Warning ****\n\n"
        "An unreasonable input value for shear strength has been specified for a layer. \n"
        "defined using the stiff clay without free water criteria. The input value is \n"
        "less than 500 psf. Please check your input data for correctness.\n\n";
    const auto at302 = report.find(block302);
    const auto at3061 = report.find(block3061);
    ASSERT_NE(at302, std::string::npos) << report;
    ASSERT_NE(at3061, std::string::npos) << report;
    EXPECT_LT(at_heading, at302);
    EXPECT_LT(at302, at3061);
}

TEST_F(End_Path, WarningOnlyFromAnEarlierCaseLeavesNoWarningResult) {
    korva::Register_Warning(-3041);
    korva::warning_registry.i_WarningCount.fill(0);  // the next case cleared the counters
    EXPECT_EQ(korva::End_Run(true), 0);
    EXPECT_NE(Report().find("\n\nNo error or warning messages were generated by this analysis.\n\n"),
              std::string::npos);
    EXPECT_EQ(korva::warning_registry.i_NumWarningCodes, 0);
}

TEST(WarningRegistry, CountStopsAt10000) {
    korva::warning_registry.i_WarningCount.fill(0);
    // A warning counts once a place: every registration here has a line of
    // its own.
    for (int i = 0; i < 10001; ++i) {
        korva::Warning_Place place;
        place.i_Line = i + 1;
        korva::Register_Warning(-305, place);
    }
    EXPECT_EQ(korva::warning_registry.i_WarningCount(305), 10000);
    EXPECT_EQ(korva::warning_registry.i_NumWarningCodes, 10000);
    // A code outside the registry is not counted anywhere.
    korva::Register_Warning(-10001);
    korva::Register_Warning(0);
    korva::warning_registry.i_WarningCount.fill(0);
}

TEST_F(End_Path, ReporterClosesInputErrorsOnly) {
    korva::Report_Error("INP00099", 199);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 199);
    korva::Report_Error("RUN00011", 211);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 211);
    korva::run_state.i_ErrorNumber = 228;  // set directly, without the reporter
    korva::Flush_Report_Line();
    std::fflush(korva::run_files.Report_File.handle);
    EXPECT_EQ(Report(), "\n\nKorva ended prematurely due to input error number INP00099\n");
    EXPECT_EQ(Messages(), "");
    korva::run_state.i_ErrorNumber = 0;
    korva::End_Run(false);
}

TEST(ErrorCode, FiveDigits) {
    EXPECT_EQ(korva::Error_Code("INP", 99), "INP00099");
    EXPECT_EQ(korva::Error_Code("RUN", 2), "RUN00002");
}

TEST_F(End_Path, ReportBegunAfreshKeepsNoTailAndHandsBackTheMessages) {
    korva::Write_Text_Line("a message written while reading that did not stop the run");
    korva::Write_Report_Text("and a piece of an open line");
    const std::string taken = korva::Take_Report_Written_So_Far();
    EXPECT_EQ(taken, "a message written while reading that did not stop the run\nand a piece of an open line\n");
    korva::Write_Text_Line("short");
    korva::Restore_Report_Messages(taken);
    std::fflush(korva::run_files.Report_File.handle);
    EXPECT_EQ(Report(), "short\n" + taken);
    korva::End_Run(false);
}

// A run starts with no warning counted: after a run with warnings, a clean
// run announces none on either file and prints no summary line at all, as a
// run in a fresh process does.
TEST_F(End_Path, WarningsOfTheRunBeforeAreForgottenByTheNextRunsSetUp) {
    korva::Register_Warning(-305);
    korva::Register_Warning(-3041);
    EXPECT_EQ(korva::End_Run(true), -300);
    ASSERT_EQ(korva::warning_registry.i_NumWarningCodes, 2);

    Scratch_Run next;
    ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Report_File, (next.dir / "report.txt").string()));
    ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Runtime_File, (next.dir / "messages.txt").string()));
    ASSERT_TRUE(korva::Open_For_Writing(korva::run_files.Plot_File, (next.dir / "plot.txt").string()));
    korva::Reset_Warning_Registry();  // what the next run's set-up does
    EXPECT_EQ(korva::End_Run(true), 0);
    EXPECT_EQ(Read_File(next.dir / "messages.txt").find("warning"), std::string::npos);
    const std::string report = Read_File(next.dir / "report.txt");
    EXPECT_EQ(report.find("warning"), std::string::npos) << report;
    EXPECT_EQ(report.find("Warning"), std::string::npos) << report;
    EXPECT_EQ(korva::warning_registry.i_NumWarningCodes, 0);
}

// A load case forgets the warnings of the p-y criteria (the case raises them
// again from its own curves) but not those printed where they arose, such as
// the soil input checks before the cases or a case's equilibrium warning.
TEST_F(End_Path, LoadCaseForgetsOnlyTheWarningsOfThePYCriteria) {
    korva::Register_Warning(korva::kWarningSoilUnitWeights);
    korva::Register_Warning(-354);
    korva::Register_Warning(korva::kWarningOutOfBalance);
    korva::Register_Warning(-3041);
    korva::Register_Warning(-302);
    korva::Clear_Load_Case_Warnings();
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3101), 1);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(354), 1);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(5501), 1);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3041), 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(302), 0);
    EXPECT_EQ(korva::End_Run(true), -300);
}

// Where a warning arose first is named under its count: the place of the
// first registration, not of a later one, in the report's units.
TEST_F(End_Path, SummaryNamesWhereAWarningWasFirstRaised) {
    korva::run_options.IUNITS = 1;
    korva::Set_Unit_Labels(1);
    korva::Warning_Place first;
    first.i_Layer = 2;
    first.i_Node = 15;
    first.b_HasDepth = true;
    first.Depth = 150.0;  // inches
    // Another place of the same warning (another layer) counts; another
    // node of the first layer would not.
    korva::Warning_Place later = first;
    later.i_Layer = 3;
    later.i_Node = 40;
    korva::Register_Warning(-3041, first);
    korva::Register_Warning(-3041, later);
    korva::Warning_Place node_of_case;
    node_of_case.i_Case = 3;
    node_of_case.i_Node = 7;
    korva::Register_Warning(korva::kWarningOutOfBalance, node_of_case);
    korva::Register_Warning(-330);  // no place given
    EXPECT_EQ(korva::End_Run(true), -300);
    const std::string report = Report();
    EXPECT_NE(report.find("The following warning was reported 2 times\n"
                          "First raised in soil layer 2 at node 15 (depth 12.500 ft).\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The following warning was reported 1 times\n"
                          "First raised in load case 3 at node 7.\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The following warning was reported 1 times\n\nWARNING:  The ratio of rock mass"),
              std::string::npos)
        << report;
}

// The line of the input a warning concerns ends its place line; alone, it is
// the place.
TEST_F(End_Path, SummaryNamesTheInputLineOfAWarning) {
    korva::run_options.IUNITS = 1;
    korva::Set_Unit_Labels(1);
    korva::Warning_Place layer;
    layer.i_Layer = 2;
    layer.i_Line = 61;
    korva::Register_Warning(korva::kSoilLayerGapWarning, layer);
    korva::Warning_Place line_only;
    line_only.i_Line = 9;
    korva::Register_Warning(korva::kWarningCountBeyondTable, line_only);
    EXPECT_EQ(korva::End_Run(true), -300);
    const std::string report = Report();
    EXPECT_NE(report.find("The following warning was reported 1 times\n"
                          "First raised in soil layer 2, line 61 of the input data file.\n\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The following warning was reported 1 times\n"
                          "First raised at line 9 of the input data file.\n\n"),
              std::string::npos)
        << report;
}

namespace {

// Replaces what an open output writes to by the full device, as a disk that
// fills during the run does: every write the stream makes from here fails.
bool Fill_Disk_Under(korva::Text_File& file) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) return false;
    const bool moved = dup2(full, fileno(file.handle)) >= 0;
    close(full);
    return moved;
}

struct Failed_Output_Case {
    const char* what;
    korva::Text_File* file;
    // Written before the end: more than the stream holds leaves during the
    // run; less leaves only when the file is flushed at the end.
    std::size_t written;
};
void PrintTo(const Failed_Output_Case& c, std::ostream* os) { *os << c.what; }

struct Failed_Output : End_Path, ::testing::WithParamInterface<Failed_Output_Case> {};

}  // namespace

// An output that could not be written is never a run that ended normally:
// the code is the output error, and standard error and the outputs that
// still take writes name the file.
TEST_P(Failed_Output, EndsTheRunWithTheOutputErrorNamingTheFile) {
    const Failed_Output_Case& c = GetParam();
    korva::Text_File& file = *c.file;
    const std::string name = file.name;
    ASSERT_TRUE(Fill_Disk_Under(file));
    korva::Write_Text(file, std::string(c.written, 'x'));
    ::testing::internal::CaptureStderr();
    const int code = korva::End_Run(true);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 255);
    EXPECT_NE(err.find("**** Runtime Error No. 55 ****"), std::string::npos) << err;
    EXPECT_NE(err.find("The output file " + name + " could not be written in full"), std::string::npos) << err;
    for (const char* other : {"report.txt", "messages.txt"}) {
        if (name.ends_with(other)) continue;
        const std::string text = Read_File(run.dir / other);
        EXPECT_NE(text.find("The output file " + name + " could not be written in full"), std::string::npos)
            << other << ":\n"
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, Failed_Output,
    ::testing::Values(Failed_Output_Case{"ReportAtTheEnd", &korva::run_files.Report_File, 100},
                      Failed_Output_Case{"ReportDuringTheRun", &korva::run_files.Report_File, 200000},
                      Failed_Output_Case{"PlotAtTheEnd", &korva::run_files.Plot_File, 100},
                      Failed_Output_Case{"PlotDuringTheRun", &korva::run_files.Plot_File, 200000},
                      Failed_Output_Case{"MessagesAtTheEnd", &korva::run_files.Runtime_File, 0},
                      Failed_Output_Case{"MessagesDuringTheRun", &korva::run_files.Runtime_File, 200000}),
    [](const ::testing::TestParamInfo<Failed_Output_Case>& info) { return std::string(info.param.what); });
