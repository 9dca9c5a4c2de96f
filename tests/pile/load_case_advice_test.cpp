// The Runtime Error 10 block and its advice on the iteration limit and the
// convergence tolerance, by the estimate E = |L + (d - tol) / Delta| worked
// out by hand for each row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pile/load_case_internal.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

// One row of the table test: the inputs go into the solver records before the report is written,
// and the two lists say which lines it must and must not hold. A line named in neither list goes
// unchecked.
struct Advice_Case {
    // Becomes the last part of the GoogleTest test name, so each row needs its own, made of
    // letters, digits and underscores only.
    const char* name;
    int units;
    int limit;
    double tol, d, delta;
    // The vectors keep pointers only, so the texts must be literals or constants that outlive the
    // rows GoogleTest stores.
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Advice_Case;
// without it a failing row is shown as raw bytes.
void PrintTo(const Advice_Case& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own, because the inputs and the error number live in global solver records
// that the test body resets.
class Load_Case_Advice : public ::testing::TestWithParam<Advice_Case> {};

const char* kMayRaise =
    "A solution may be possible by increasing the maximum number of iterations to above this value.";
// The blank at the end is part of the expected text, here and in kNotPossible: the sentence breaks
// off there and runs on.
const char* kNotLikely = "The analysis of convergence performance found that it is not likely that a ";
const char* kNotPossible = "The analysis of convergence performance found that it is not possible to obtain a ";
const char* kUSNote = "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";

TEST_P(Load_Case_Advice, WritesTheRulesThatApply) {
    const Advice_Case& p = GetParam();
    // Comes before the settings below, so that resetting the records cannot overwrite them.
    Reset_Solver_Records(p.units);
    run_options.IterationsLimit = p.limit;
    run_options.ConvergenceTolerance = p.tol;
    iteration_state.dYmax = p.d;
    iteration_state.DeltadYmax = p.delta;
    // Both dYmaxMin and dYmax hold d, so the "greater than" line shows d whichever one it is taken
    // from: 5.0000E-05 for USFewMore.
    iteration_state.dYmaxMin = p.d;
    const Solver_Files f = Capture_Files([] { Report_No_Convergence(1); });
    // The recorded number is 210 while the printed heading says No. 10, so each is checked
    // separately.
    EXPECT_EQ(run_state.i_ErrorNumber, 210);
    EXPECT_GE(Index_Of(f.report, "  ****  Runtime Error No. 10  ****  "), 0);
    EXPECT_GE(Index_Of(f.report, "         Analysis of Convergence Performance and Recommendations for         "), 0);
    // EXPECT rather than ASSERT lets one run list every wrong line, and the streamed text tells
    // which one it was.
    for (const char* line : p.present) EXPECT_GE(Index_Of(f.report, line), 0) << line;
    for (const char* line : p.absent) EXPECT_LT(Index_Of(f.report, line), 0) << line;
}

// The US and SI rows put E on both sides of 1000, and one US row sets the tolerance above its
// limit. The SI limit is the US one converted: 0.0001 in * 0.0254 = 0.00000254 m. Expected texts
// differ by unit, "1000" in US rows against "1,000" in SI.
INSTANTIATE_TEST_SUITE_P(
    Rows, Load_Case_Advice,
    ::testing::Values(
        // E = 100 + 4e-5 / 1e-5 = 104.
        Advice_Case{"USFewMore",
                    1,
                    100,
                    1e-5,
                    5e-5,
                    1e-5,
                    {"tolerance value is 104 iterations.", kMayRaise, "greater than   5.0000E-05 in .", kUSNote},
                    {kNotLikely, kNotPossible}},
        // E = 100 + 0.00999 / 1e-6 = 10090.
        Advice_Case{"USTooMany",
                    1,
                    100,
                    1e-5,
                    0.01,
                    1e-6,
                    {"tolerance value is 10090 iterations.",
                     "The estimated number of iterations required to obtain a solution is greater than 1000, so a ",
                     kNotPossible},
                    {kMayRaise, kNotLikely, kUSNote}},
        // Tolerance above 0.0001: only the second rule; E = 100 + 0.009 / 0.001 = 109.
        Advice_Case{"USCoarseTolerance",
                    1,
                    100,
                    1e-3,
                    0.01,
                    1e-3,
                    {"tolerance value is 109 iterations.", kNotLikely,
                     "may be obtained by raising the maximum number of iterations to 1000."},
                    {kMayRaise, kNotPossible}},
        // E = 2000 + (1e-3 - 1e-7) / 1e-4 = 2009.999, cut to 2009; in SI the
        // first rule holds whatever the iteration limit.
        Advice_Case{"SITooMany",
                    2,
                    2000,
                    1e-7,
                    1e-3,
                    1e-4,
                    {"tolerance value is 2009 iterations.",
                     "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
                     kNotPossible},
                    {kMayRaise, kNotLikely}},
        // E = 100 + (2e-6 - 1e-7) / 1e-7 = 119.
        Advice_Case{"SIBelowLimit",
                    2,
                    100,
                    1e-7,
                    2e-6,
                    1e-7,
                    {"tolerance value is 119 iterations.", kMayRaise,
                     "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
                     "It is recommended that the convergence tolerance not be raised above 0.00000254 meters."},
                    {kNotLikely, kNotPossible}},
        // Other unit codes: the estimate only.
        Advice_Case{"GenericUnits",
                    0,
                    100,
                    1e-5,
                    5e-5,
                    1e-5,
                    {"tolerance value is 104 iterations."},
                    {kMayRaise, kNotLikely, kNotPossible}}),
    [](const auto& info) { return std::string(info.param.name); });

// No change between the last two passes: no estimate. In SI units the
// note on the tolerance still follows, its limit written as an exponent;
// the whole advice, line by line, as the report has always had it.
TEST(Load_Case_Advice_Text, WithoutAnEstimateInSIUnits) {
    Reset_Solver_Records(2);
    run_options.IterationsLimit = 100;
    // Below the limit of 2.54E-6 m, so the advice to raise the tolerance applies.
    run_options.ConvergenceTolerance = 1e-7;
    iteration_state.dYmax = 1e-6;
    // The estimate would divide 1e-6 - 1e-7 by this zero, hence the "cannot be computed" line
    // expected below.
    iteration_state.DeltadYmax = 0.0;
    iteration_state.dYmaxMin = 1e-6;
    const Solver_Files f = Capture_Files([] { Report_No_Convergence(1); });
    const std::string dashes(77, '-');
    // Same width as the two padded title lines, 77 characters; blanks at line ends count in the
    // comparison.
    const std::vector<std::string> advice = {
        dashes,
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        dashes,
        "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        "The estimated number of iterations needed to obtain a solution cannot be computed.",
        "for the current convergence limit values.",
        "",
        "The current value for convergence tolerance is less than the recommended upper limit of ",
        "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
        "greater than   1.0000E-06 m  .",
        "",
        "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.",
        "",
    };
    // The search uses the first title because the dashed rule occurs twice; one line back is the
    // opening rule. A missing title gives a negative index, and the assertion stops the test
    // before it is used as an offset.
    const int at = Index_Of(f.report, advice[1]) - 1;
    ASSERT_GE(at, 0);
    // Runs to the end of the report, so any line added after the advice fails the test too.
    const std::vector<std::string> written(f.report.begin() + at, f.report.end());
    EXPECT_EQ(written, advice);
}

}  // namespace
