// A reinforced-concrete shaft whose moments straddle the cracking moment: the
// ordinary iteration creeps across the flat stretch of the moment-curvature
// curve and reaches its limit. Such a case is continued from where it stopped
// and converges; a case without solution still fails as it did.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "solver_harness.h"

namespace {

using namespace korva_test;

const std::string kFixture = std::string(KORVA_TEST_DATA) + "/valid_si_shaft_near_cracking.txt";
const std::string kSandLine = "9.5 34.8421052631579 0.0";

int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines)
        if (line == text) ++n;
    return n;
}

// The number after "=" on the line of the given load case's output summary.
double Summary_Value(const std::vector<std::string>& report, int c, const std::string& label) {
    const int summary = Index_Of(report, "Output Summary for Load Case No. " + std::to_string(c) + ":");
    if (summary < 0) return NAN;
    const int line = Index_Starting(report, label, summary);
    if (line < 0) return NAN;
    return std::strtod(report[line].substr(report[line].find('=') + 1).c_str(), nullptr);
}

std::string Sand_Angle(std::string input, const std::string& angle) {
    const std::string line = "9.5 " + angle + " 0.0";
    input = With_Line(input, kSandLine, line);
    return With_Line(input, kSandLine, line);
}

// Case 2 of the fixture stops creeping at the limit of 200 iterations; it is
// continued and converges on the ordinary criterion, in balance. Its head
// deflection is the one the ordinary iteration reaches with a limit of 1000
// (after 333 iterations), to well within the change one creeping iteration
// makes over a hundred passes; cases 1 and 3 converge as before.
TEST(Continued_Iteration, CaseThatCreepsAtTheLimitConverges) {
    Reset_Solver_Records(0);
    const std::string input = Read_File(kFixture);
    const Run_Texts run = Run_Input_Text(input);
    EXPECT_EQ(run.code, 0);
    const auto report = Split_Lines(run.report);
    const auto messages = Split_Lines(run.messages);

    const int start =
        Index_Of(messages, "Load case 2 has not converged within 200 iterations, but its change in deflection creeps.");
    ASSERT_GE(start, 0);
    EXPECT_EQ(messages[start + 1],
              "Continuing with stiffness updates taken from the moments, for at most 200 more iterations.");
    EXPECT_EQ(Index_Starting(messages, "Iteration 200,"), start - 2);
    const int done = Index_Starting(messages, "Load case 2 has converged on the continued iteration after ", start);
    ASSERT_GT(done, start);
    const int iterations = static_cast<int>(Summary_Value(report, 2, "Number of iterations"));
    EXPECT_GT(iterations, 200);
    EXPECT_LE(iterations, 400);
    EXPECT_EQ(messages[done], "Load case 2 has converged on the continued iteration after " +
                                  std::to_string(iterations - 200) + " more iterations (" + std::to_string(iterations) +
                                  " in all).");
    EXPECT_EQ(messages[done + 2], "The convergence criteria have been met for load case 2");
    // The last pass, like every converged one, changed no deflection by more
    // than the tolerance; the report traces only the passes within the limit.
    const std::string last = messages[done - 2];
    ASSERT_EQ(last.rfind("Iteration " + std::to_string(iterations) + ",", 0), 0u) << last;
    EXPECT_LE(std::strtod(last.substr(last.find("dYmax =") + 7).c_str(), nullptr), 2.54e-7);
    EXPECT_LT(Index_Starting(report, "Iteration 201,"), 0);
    EXPECT_EQ(Count(report,
                    "Output Verification: Computed forces and moments are within specified convergence limits."),
              3);
    EXPECT_EQ(Summary_Value(report, 1, "Number of iterations"), 10.0);
    EXPECT_EQ(Summary_Value(report, 3, "Number of iterations"), 105.0);
    EXPECT_EQ(Count_Starting(messages, "Load case "), 2);

    const Run_Texts longer = Run_Input_Text(With_Line(input, "200", "1000"));
    EXPECT_EQ(longer.code, 0);
    const auto longer_report = Split_Lines(longer.report);
    EXPECT_EQ(Summary_Value(longer_report, 2, "Number of iterations"), 333.0);
    EXPECT_EQ(Count_Starting(Split_Lines(longer.messages), "Load case "), 0) << "the ordinary path converged";
    const double y = Summary_Value(report, 2, "Pile-head deflection");
    EXPECT_NEAR(y, Summary_Value(longer_report, 2, "Pile-head deflection"), 2e-6);
    EXPECT_EQ(Summary_Value(report, 1, "Pile-head deflection"),
              Summary_Value(longer_report, 1, "Pile-head deflection"));
    EXPECT_EQ(Summary_Value(report, 3, "Pile-head deflection"),
              Summary_Value(longer_report, 3, "Pile-head deflection"));
}

// Honest failures. A load far beyond the shaft's capacity runs past the
// deflection limit in the ordinary iteration and is never continued. A
// tolerance below what the arithmetic can resolve creeps at the limit, is
// continued for at most as many passes again, and then fails with the
// Runtime Error 10 block of the limit: the values it states are those of
// iteration 200, and the report shows nothing of the continued passes.
TEST(Continued_Iteration, CaseWithoutSolutionStillFails) {
    Reset_Solver_Records(0);
    const std::string input = Read_File(kFixture);

    const Run_Texts beyond = Run_Input_Text(With_Line(input, "2 1 400.0 0.0 1500.0 1", "2 1 3000.0 0.0 1500.0 1"));
    EXPECT_EQ(beyond.code, -500);
    const auto beyond_messages = Split_Lines(beyond.messages);
    EXPECT_EQ(Count(beyond_messages, "The analysis ended due to runtime error No. 9."), 1);
    EXPECT_EQ(Count_Starting(beyond_messages, "Load case "), 0);
    EXPECT_LT(Index_Starting(beyond_messages, "Iteration 200,"), 0);

    const Run_Texts unreachable = Run_Input_Text(With_Line(input, "2.54e-07", "1e-14"));
    const auto report = Split_Lines(unreachable.report);
    const auto messages = Split_Lines(unreachable.messages);
    const int start =
        Index_Of(messages, "Load case 2 has not converged within 200 iterations, but its change in deflection creeps.");
    ASSERT_GE(start, 0);
    const int given_up = Index_Of(messages, "Load case 2 has not converged on the continued iteration either.", start);
    ASSERT_GT(given_up, start);
    // The bound: 200 more passes, not one beyond.
    EXPECT_EQ(messages[given_up - 2].rfind("Iteration 400,", 0), 0u) << messages[given_up - 2];
    EXPECT_EQ(messages[given_up + 2], "The analysis ended due to runtime error No. 10.");
    EXPECT_LT(Index_Starting(report, "Iteration 201,"), 0);

    // The block states the change of iteration 200, as the trace printed it.
    const std::string at_limit = messages[start - 2];
    ASSERT_EQ(at_limit.rfind("Iteration 200,", 0), 0u) << at_limit;
    const std::string dY = at_limit.substr(at_limit.find("dYmax =") + 7, 12);
    const int block = Index_Of(report, "The analysis failed to converge within the limit of 200 iterations.");
    ASSERT_GE(block, 0);
    // The case, its line, and the change against the tolerance come first.
    EXPECT_EQ(report[block + 2], "In load case 2, line 79 of the input data file,");
    EXPECT_EQ(report[block + 3].rfind("the last change in deflection was " + dY.substr(dY.find_first_not_of(' ')) +
                                          " m, ",
                                      0),
              0u)
        << report[block + 3];
    EXPECT_EQ(report[block + 5], "Line 79 of the input data file:");
    EXPECT_EQ(report[block + 8], "Maximum change in nodal deflections                      = " + dY + " m  ");
}

// A study grid over pile length and friction angle of the sand, with variants
// whose second or third case creeps at the limit: every case of every variant
// has a solution, in balance by the report's equilibrium check.
TEST(Continued_Iteration, StudyGridHasNoCaseWithoutSolution) {
    Reset_Solver_Records(0);
    const std::string input = Read_File(kFixture);
    int continued = 0;
    for (const std::string length : {"17.5", "19.0", "20.5", "22.5", "24.5", "35.0"}) {
        for (const std::string angle : {"29.0", "30.0", "32.0", "35.0", "37.0"}) {
            const Run_Texts run = Run_Input_Text(Sand_Angle(With_Line(input, "17.5", length), angle));
            const auto report = Split_Lines(run.report);
            const auto messages = Split_Lines(run.messages);
            const std::string variant = "length " + length + " m, friction angle " + angle;
            EXPECT_EQ(run.code, 0) << variant;
            EXPECT_EQ(Count(report,
                            "Output Verification: Computed forces and moments are within specified "
                            "convergence limits."),
                      3)
                << variant;
            for (int c = 1; c <= 3; ++c) EXPECT_FALSE(std::isnan(Summary_Value(report, c, "Pile-head deflection")));
            continued += Count_Starting(messages, "Load case ") / 2;
        }
    }
    // Eight of these variants stop at the limit on the ordinary iteration.
    EXPECT_GE(continued, 8);
}

}  // namespace
