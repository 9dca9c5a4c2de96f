// Pushover runs of whole inputs against closed forms and statics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/pushover_buckling_records.h"
#include "common/fortran_format.h"
#include "elastic_foundation_closed_form.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "run_fixture.h"
#include "text_run.h"

namespace {

using namespace korva;
using namespace korva_test;

// Elastic pile of the fixtures: EI = 29e6 x 2000 = 5.8e10 lb-in2 in an
// elastic subgrade of 100 pci on 24 in, so k = 2400 lb/in2 at every node;
// beta = (k / 4EI)^(1/4) = 0.0100851 /in, beta L = 12.1 (a long pile), and
// h = 2.4 in: the finite differences are within (beta h)^2 = 5.9e-4.
constexpr double kEI = 5.8e10;
constexpr double kSubgrade = 2400.0;
const double kTolerance = std::pow(std::pow(kSubgrade / (4.0 * kEI), 0.25) * 2.4, 2);

std::vector<std::string> Records(const std::vector<std::string>& plot, const std::string& label) {
    std::vector<std::string> found;
    for (const std::string& line : plot)
        if (line.size() > 104 && line.compare(104, label.size(), label) == 0) found.push_back(line);
    return found;
}

int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
}

TEST(Pushover, ElasticPileHeadShearIsTheClosedFormHeadStiffnessTimesTheDeflection) {
    const Run_Output run = Run_Text(Fixture("pushover_elastic_subgrade_us.txt"));
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(iteration_state.i_NumPinnedPushoverSteps, 5);
    EXPECT_EQ(iteration_state.i_NumFixedPushoverSteps, 5);
    // Logarithmic spacing from 0.1 to 1.0 in five steps, the same again for
    // the fixed head.
    const double expected_y[5] = {0.1, 0.1 + 0.9 * std::log10(2.0) / std::log10(5.0),
                                  0.1 + 0.9 * std::log10(3.0) / std::log10(5.0),
                                  0.1 + 0.9 * std::log10(4.0) / std::log10(5.0), 1.0};
    const Pushover_Results& p = pushover_results;
    for (int c = 1; c <= 10; ++c) {
        const double y = expected_y[(c - 1) % 5];
        EXPECT_DOUBLE_EQ(p.PushoverTopY(c), y) << "step " << c;
        const double V = c <= 5 ? Head_Shear_Pinned(kEI, kSubgrade, 0.0, y) : Head_Shear_Fixed(kEI, kSubgrade, 0.0, y);
        EXPECT_NEAR(p.PushoverTopV(c), V, kTolerance * V) << "step " << c;
        EXPECT_LE(p.PushoverMaxShear(c), std::fabs(p.PushoverTopV(c)) * (1.0 + 1e-9)) << "step " << c;
    }
    // Pinned head: zero head moment, the largest moment 0.3224 V / beta near
    // depth pi / (4 beta) = 77.9 in = 6.49 ft; fixed head: the largest moment
    // V / (2 beta) at the head.
    const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
    EXPECT_NEAR(p.PushoverTopM(1), 0.0, 1e-6);
    EXPECT_NEAR(p.PushoverMaxMoment(1), 0.322397 * p.PushoverTopV(1) / beta, 2.0 * kTolerance * p.PushoverMaxMoment(1));
    EXPECT_NEAR(p.PushoverXMaxMoment(1) / 12.0, 3.14159265 / (4.0 * beta) / 12.0, 0.2);
    EXPECT_NEAR(p.PushoverMaxMoment(6), p.PushoverTopV(6) / (2.0 * beta), kTolerance * p.PushoverMaxMoment(6));
    EXPECT_DOUBLE_EQ(p.PushoverXMaxMoment(6), 0.0);

    const auto lines17 = Records(run.plot, "Line 17:");
    ASSERT_EQ(lines17.size(), 10u);
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(lines17[c - 1].substr(0, 10), Format_I(c, 5) + (c <= 5 ? "    4" : "    5"));
    EXPECT_EQ(Records(run.plot, "Line 16:").front().substr(0, 15), "    5    5    2");
    int pinned_rows = 0, fixed_rows = 0;
    for (const std::string& line : run.report) {
        pinned_rows += line.find("     Pin-head ") == 5;
        fixed_rows += line.find("    Fixed-head ") == 5;
    }
    EXPECT_EQ(pinned_rows, 5);
    EXPECT_EQ(fixed_rows, 5);
}

// A fixed-head step imposes a zero slope whatever slope the last load case
// of the run gave (here case 2: deflection 0.05 in and slope 0.01). With an
// axial thrust the slope enters the head shear as P times the slope, so a
// step that took the case's slope would be off by 100000 x 0.01 = 1000 lb.
// One arithmetic step is the smallest deflection.
TEST(Pushover, FixedHeadStepTakesTheImposedSlopeNotTheLastLoadCase) {
    std::string input = Fixture("pushover_elastic_subgrade_us.txt");
    input = With_Line(input, "PILE PUSHOVER ANALYSIS DATA\n2\n0\n5", "PILE PUSHOVER ANALYSIS DATA\n1\n1\n1");
    input = With_Line(input, "0.1\n0.0\nEND", "0.1\n100000.0\nEND");
    const Run_Output run = Run_Text(input);
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(load_cases.i_LoadType(2), 5);
    ASSERT_DOUBLE_EQ(load_cases.Load2(2), 0.01);
    EXPECT_EQ(iteration_state.i_NumFixedPushoverSteps, 1);
    const Pushover_Results& p = pushover_results;
    EXPECT_DOUBLE_EQ(p.PushoverTopY(1), 0.1);
    const double V = Head_Shear_Fixed(kEI, kSubgrade, 100000.0, 0.1);
    EXPECT_NEAR(p.PushoverTopV(1), V, kTolerance * V);
    EXPECT_EQ(Records(run.plot, "Line 17:").size(), 1u);
}

// A 10-ft elastic-plastic segment (Mp = 2.0e6 in-lb) stands above the
// ground; the node at the ground line closes that segment, so the hinge
// forms there. Above ground there is no soil, so statics gives the moment
// at the ground line as the head shear times 120 in: once the hinge has
// formed the head shear stays at Mp / 120 = 16666.7 lb.
TEST(Pushover, HeadShearLevelsOffWhereTheHingeFormsAsStaticsGives) {
    const Run_Output run = Run_Text(Fixture("pushover_plastic_hinge_us.txt"));
    ASSERT_EQ(run.code, 0);
    ASSERT_EQ(iteration_state.i_NumPinnedPushoverSteps, 8);
    const Pushover_Results& p = pushover_results;
    const double plateau = 2.0e6 / 120.0;
    // Still elastic: the shear is proportional to the deflection.
    EXPECT_LT(p.PushoverTopV(2), plateau);
    EXPECT_NEAR(p.PushoverTopV(2), 2.0 * p.PushoverTopV(1), 1e-6 * p.PushoverTopV(2));
    for (int c = 3; c <= 8; ++c) EXPECT_NEAR(p.PushoverTopV(c), plateau, 1e-3 * plateau) << "step " << c;
}

TEST(Pushover, StepsBeyondTheTableAreToldAndTheTableIsComputed) {
    std::string input = Fixture("pushover_elastic_subgrade_us.txt");
    input = With_Line(input, "500", "100");
    input = With_Line(input, "PILE PUSHOVER ANALYSIS DATA\n2\n0\n5", "PILE PUSHOVER ANALYSIS DATA\n2\n1\n150");
    const Run_Output run = Run_Text(input);
    EXPECT_EQ(run.code, -5503);  // told, and counted as a warning
    EXPECT_EQ(Count_Lines(run.report, "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101"),
              1);
    EXPECT_EQ(iteration_state.i_NumPinnedPushoverSteps, 101);
    EXPECT_EQ(iteration_state.i_NumFixedPushoverSteps, 101);
    EXPECT_EQ(Records(run.plot, "Line 17:").size(), 202u);
    // Arithmetic spacing over the steps computed: 0.1 to 1.0.
    EXPECT_DOUBLE_EQ(pushover_results.PushoverTopY(101), 1.0);
    EXPECT_DOUBLE_EQ(pushover_results.PushoverTopY(202), 1.0);
}

TEST(Pushover, NarrowReportDropsTheDepthColumnsButNotTheirRecords) {
    std::string input = Fixture("pushover_elastic_subgrade_us.txt");
    input = With_Line(input, "END OPTIONS", "PrintNarrowReport YES\nEND OPTIONS");
    const Run_Output run = Run_Text(input);
    ASSERT_EQ(run.code, 0);
    const std::string gap(4, ' ');
    EXPECT_EQ(Count_Lines(run.report, "Pushover" + gap + " Pile-head" + gap + " Pile-head" + gap + " Pile-head" + gap +
                                          "Max Moment" + gap + " Max Shear"),
              1);
    int rows = 0;
    for (const std::string& line : run.report) {
        // Six columns; the fixed-head rows of a run with both conditions
        // carry their gaps after each column.
        rows += line.size() == 8 + 5 * 14 && line.compare(12, 10, " Pin-head ") == 0;
        rows += line.size() == 8 + 5 * 14 + 4 && line.compare(12, 10, "Fixed-head") == 0;
    }
    EXPECT_EQ(rows, 10);
    const auto lines17 = Records(run.plot, "Line 17:");
    ASSERT_EQ(lines17.size(), 10u);
    // The pinned head's largest moment lies 6.4 ft down.
    EXPECT_EQ(lines17[0].substr(10 + 4 * 15, 15), "  6.4000000E+00");
}

// The soft-clay pile of the solver fixture cannot reach a tolerance of
// 1e-12 in 30 iterations once it is pushed (a load case without load needs
// no iteration): the first step fails after iteration 30.
TEST(Pushover, StepWithoutSolutionWithinTheIterationLimitIsRuntimeError248) {
    std::string input = Fixture("solver_no_convergence_us.txt");
    input = With_Line(input, "END OPTIONS", "ComputePushover YES\nEND OPTIONS");
    input = With_Line(input, "LOADING\n3\n1 4 0.2 0.0 0.0 0\n2 1 20000.0 0.0 0.0 0\n3 4 0.2 0.0 0.0 0\nEND",
                      "LOADING\n1\n1 1 0.0 0.0 0.0 0\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n2\n1.0\n0.5\n0.0\nEND");
    const Run_Output run = Run_Text(input);
    EXPECT_EQ(run.code, 248);
    EXPECT_EQ(Count_Lines(run.report, "**** Runtime Error No. 248 ****"), 1);
    EXPECT_EQ(Count_Lines(run.report, "The limit on iterations has been reached in computing pile pushover analysis. "),
              1);
    EXPECT_EQ(Count_Lines(run.report, "Results of Push-over Analysis"), 0);
    EXPECT_TRUE(Records(run.plot, "Line 16:").empty());
}

// The third pinned step imposes 0.1 + 0.9 log 3 / log 5 = 0.716 in on the
// elastic pile, which converges at once: with a deflection limit of 0.5 in that
// converged step is no solution of the pushover either (the load cases, at
// 0.084 and 0.05 in, are within it).
TEST(Pushover, ConvergedStepBeyondTheDeflectionLimitIsRuntimeError248) {
    const std::string input = With_Line(Fixture("pushover_elastic_subgrade_us.txt"), "MaxDeflectionLimit\n100.0",
                                        "MaxDeflectionLimit\n0.5");
    const Run_Output run = Run_Text(input);
    EXPECT_EQ(run.code, 248);
    EXPECT_EQ(Count_Lines(run.report, "**** Runtime Error No. 248 ****"), 1);
    EXPECT_EQ(Count_Lines(run.report, "Results of Push-over Analysis"), 0);
}

}  // namespace
