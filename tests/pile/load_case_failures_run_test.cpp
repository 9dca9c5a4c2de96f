// Failed load cases in whole runs from an input file: each failure is
// reported with its block, the next case still runs, and the run's code
// says what happened.
#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"
#include "solver_harness.h"

namespace {

using namespace korva_test;

int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines)
        if (line == text) ++n;
    return n;
}

// Case 1 passes the deflection limit after iteration 10 (Runtime Error 9),
// case 2 converges: the run ends with -500.
TEST(Load_Case_Failures_Run, DeflectionLimitThenConvergedCase) {
    Reset_Solver_Records(0);  // as in a fresh process: no option left by other tests
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/solver_deflection_limit_us.txt");
    EXPECT_EQ(run.Run(), -500);
    const auto report = Split_Lines(run.Report());
    const auto messages = Split_Lines(run.Messages());
    const auto plot = Split_Lines(run.Plot());

    const int block = Index_Of(report, "**** Runtime Error No. 9 ****");
    ASSERT_GE(block, 0);
    EXPECT_GE(Index_Of(report, "                   Lateral Loading Analysis for Load Case Number 1"), 0);
    EXPECT_EQ(report[block + 7], "          The specified deflection iteration limit is      1.0000E+00 in ");
    EXPECT_GE(Index_Of(messages, "**** Runtime Error No. 9 ****"), 0);
    EXPECT_EQ(Count(report, "The analysis ended due to runtime error No. 9."), 1);
    EXPECT_EQ(Count(messages, "The analysis ended due to runtime error No. 9."), 1);
    // The limit is tested from iteration 11: case 1 stops there.
    EXPECT_GE(Index_Starting(messages, "Iteration 11,"), 0);
    EXPECT_GT(Index_Starting(messages, "Iteration 12,"),
              Index_Of(messages, "Computing lateral response of pile for load number 2"));
    // Case 2 runs and converges.
    EXPECT_GE(Index_Of(messages, "The convergence criteria have been met for load case 2"), 0);
    EXPECT_LT(Index_Of(messages, "Completed Analysis for Load Case 1"), 0);
    EXPECT_GE(Index_Of(messages, "Completed Analysis for Load Case 2"), 0);
    EXPECT_GE(Index_Of(report, "Output Summary for Load Case No. 2:"), 0);
    // The converged case is in balance.
    EXPECT_GE(Index_Of(report,
                       "Output Verification: Computed forces and moments are within specified convergence limits."),
              block);
    EXPECT_LT(Index_Of(report, "Output Summary for Load Case No. 1:"), 0);
    EXPECT_EQ(Count_Starting(plot, "    1    0 "), 1);
    EXPECT_EQ(Count_Starting(plot, "    2    1 "), 1);
    EXPECT_GE(Index_Of(messages, "The analysis ended with one or more load cases with no solution. "), 0);
    // The summary lists the converged case only.
    const int summary = Index_Starting(report, "---- ----- ");
    ASSERT_GE(summary, 0);
    EXPECT_EQ(report[summary + 1].substr(0, 4), "  2 ");
    EXPECT_TRUE(report[summary + 2].empty());
}

// A tolerance of 1E-15 is out of reach in 30 iterations, and of the continued
// iteration that follows them. Case 1 (head
// deflection given) keeps its error for case 2 to clear; case 2 (shear) is
// reported as failed; case 3 (head deflection) is the last and the run ends
// with runtime error 10.
TEST(Load_Case_Failures_Run, NoConvergenceUnderEachHeadCondition) {
    Reset_Solver_Records(0);  // as in a fresh process: no option left by other tests
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/solver_no_convergence_us.txt");
    EXPECT_EQ(run.Run(), 210);
    const auto report = Split_Lines(run.Report());
    const auto messages = Split_Lines(run.Messages());
    const auto plot = Split_Lines(run.Plot());

    EXPECT_EQ(Count(report, "  ****  Runtime Error No. 10  ****  "), 3);
    EXPECT_EQ(Count(report, "Analysis Case 2 has failed to converge within 30 iterations."), 1);
    EXPECT_EQ(Count(report, "The analysis failed to converge within the limit of 30 iterations."), 3);
    // Case 2's failure line, then the run's closing line for error 10.
    EXPECT_EQ(Count(report, "The analysis ended due to runtime error No. 10."), 2);
    EXPECT_EQ(Count(messages, "The analysis ended due to runtime error No. 10."), 2);
    EXPECT_GE(Index_Of(messages, "Computing lateral response of pile for load number 3"), 0);
    // Only case 2 writes its "Line 9a"; no case writes node records.
    EXPECT_EQ(Count_Starting(plot, "    2    0 "), 1);
    EXPECT_EQ(Count_Starting(plot, "    1    0 "), 0);
    EXPECT_EQ(Count_Starting(plot, "    3    0 "), 0);
    // The run stopped on the error: no summary.
    EXPECT_LT(Index_Starting(report, "Definitions of Pile-head Loading Conditions:"), 0);
    // The estimate of the iterations needed is a finite count.
    EXPECT_GE(Index_Starting(report, "tolerance value is "), 0);
}

}  // namespace
