// The iteration of load cases, run on a pile built in the records with no
// soil layers: every node keeps the initial soil modulus 50000, so the pile
// is linear and its deflections are the same from the second pass on. A
// negative convergence tolerance then keeps a case from ever converging,
// which drives the deflection-limit and iteration-limit paths on demand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pile/load_case_iteration.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// US units; pile 400 in long in 40 increments, EI 1e10; beta = (50000 /
// 4e10)^(1/4) = 0.0334 per inch, so beta L = 13: a long pile, whose head
// deflection under V is 2 beta V / k = 1.337e-6 V inches.
void Set_Up_Cases(int cases) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(400.0, 40, 1.0e10);
    load_cases.i_Number_of_Load_Cases = cases;
    run_state.i_NumCases = cases;
    for (int c = 1; c <= cases; ++c) {
        load_cases.i_LoadType(c) = 1;
        load_cases.Load1(c) = 1000.0;
        load_cases.Load2(c) = 0.0;
    }
}

Solver_Files Run_Cases() {
    return Capture_Files([] { Run_Load_Cases(); });
}

TEST(Load_Case_Iteration, LinearCaseConvergesInIterationSix) {
    Set_Up_Cases(1);
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(run_state.i_NumConvergedCases, 1);
    // Converged from the second pass, accepted only from the sixth.
    EXPECT_EQ(Count_Starting(f.runtime, "Iteration "), 6);
    EXPECT_GE(Index_Of(f.runtime, "The convergence criteria have been met for load case 1"), 0);
    EXPECT_GE(Index_Of(f.runtime, "Completed Analysis for Load Case 1"), 0);
    EXPECT_GE(Index_Of(f.report, "Number of iterations             =              6"), 0);
    // The trace: "Iteration 6," then at column 17 the values.
    const int trace = Index_Starting(f.runtime, "Iteration 6,");
    ASSERT_GE(trace, 0);
    EXPECT_EQ(f.runtime[trace].substr(0, 24), "Iteration 6,    Y(top) =");
    EXPECT_EQ(Count_Starting(f.plot, "    1    1 "), 1);  // Line 9a: converged
    EXPECT_EQ(Count_Starting(f.plot, "    0 "), 0);       // no study asked of the cases
    // Head deflection against the closed form, within (beta h)^2 = 0.11.
    const double beta = std::pow(50000.0 / 4.0e10, 0.25);
    EXPECT_NEAR(pile_node_arrays.YAtNode(1), 2.0 * beta * 1000.0 / 50000.0, 0.11 * 2.0 * beta * 1000.0 / 50000.0);
}

TEST(Load_Case_Iteration, NotANumberFailsTheCaseAndTheNextCaseRuns) {
    Set_Up_Cases(2);
    load_cases.Load1(1) = kNaN;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(run_state.i_NumConvergedCases, 1);
    EXPECT_TRUE(case_head_results.b_CaseCompleted(2));
    EXPECT_FALSE(case_head_results.b_CaseCompleted(1));

    const int header = Index_Of(f.report, "                   Lateral Loading Analysis for Load Case Number 1");
    ASSERT_GE(header, 0);
    EXPECT_EQ(f.report[header - 1], std::string(80, '-'));
    EXPECT_EQ(f.report[header + 3], "**** Runtime Error No. 28 ****");
    EXPECT_EQ(f.report[header + 5], "An error has occured when computing pile-top deflection.");
    EXPECT_EQ(f.report[header + 6], "Top deflection is Not-A-Number after iteration 1");
    EXPECT_GE(Index_Of(f.report, "The analysis ended due to runtime error No. 28."), header);
    EXPECT_GE(Index_Of(f.runtime, "Iteration 1, computed deflection Y is not-a-number at node 1"), 0);
    EXPECT_GE(Index_Of(f.runtime, "The analysis ended due to runtime error No. 28."), 0);
    // No trace line is written for the failed pass.
    EXPECT_GT(Index_Starting(f.runtime, "Iteration 1,   "),
              Index_Of(f.runtime, "Computing lateral response of pile for load number 2"));
    EXPECT_EQ(Count_Starting(f.plot, "    1    0 "), 1);
    EXPECT_EQ(Count_Starting(f.plot, "    2    1 "), 1);
    EXPECT_GE(Index_Of(f.runtime, "Completed Analysis for Load Case 2"), 0);
    EXPECT_LT(Index_Of(f.runtime, "Completed Analysis for Load Case 1"), 0);
}

// Case 1 deflects 1.3e-3 inches, beyond the limit of 1e-3 tested from
// iteration 11; case 2 deflects 1.3e-4 and runs into the iteration limit.
TEST(Load_Case_Iteration, DeflectionLimitAndIterationLimitFailBothCases) {
    Set_Up_Cases(2);
    load_cases.Load1(2) = 100.0;
    run_options.ConvergenceTolerance = -1.0;
    run_options.MaxDeflectionLimit = 1.0e-3;
    run_options.IterationsLimit = 30;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(run_state.i_NumConvergedCases, 0);

    const int limit = Index_Of(f.report, "**** Runtime Error No. 9 ****");
    ASSERT_GE(limit, 0);
    EXPECT_EQ(f.report[limit + 4],
              "Problem:  The computed deflection is larger than the specified deflection iteration limit.");
    EXPECT_EQ(f.report[limit + 6].rfind("          The computed deflection of the pile head is   1.3", 0), 0u);
    EXPECT_EQ(f.report[limit + 7], "          The specified deflection iteration limit is      1.0000E-03 in ");
    EXPECT_GE(Index_Of(f.runtime, "**** Runtime Error No. 9 ****"), 0);
    // The deflection limit is first tested in iteration 11.
    EXPECT_EQ(Count_Starting(f.runtime, "Iteration 11,"), 2);
    EXPECT_GT(Index_Starting(f.runtime, "Iteration 12,"),
              Index_Of(f.runtime, "Computing lateral response of pile for load number 2"));

    const int no_conv = Index_Of(f.report, "  ****  Runtime Error No. 10  ****  ");
    ASSERT_GT(no_conv, limit);
    EXPECT_GE(Index_Of(f.report, "Analysis Case 2 has failed to converge within 30 iterations."), limit);
    EXPECT_GE(Index_Of(f.report, "The analysis failed to converge within the limit of 30 iterations."), no_conv);
    EXPECT_EQ(Count_Starting(f.report, "The analysis ended due to runtime error No. 9."), 1);
    EXPECT_EQ(Count_Starting(f.report, "The analysis ended due to runtime error No. 10."), 1);
    EXPECT_EQ(Count_Starting(f.plot, "    1    0 "), 1);
    EXPECT_EQ(Count_Starting(f.plot, "    2    0 "), 1);
}

// No change at all between the last two passes makes the estimate of the
// iterations needed infinite: it is reported as not computable, never turned
// into an integer.
TEST(Load_Case_Iteration, InfiniteEstimateIsNotComputable) {
    Set_Up_Cases(1);
    run_options.ConvergenceTolerance = -1.0;
    run_options.IterationsLimit = 30;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(iteration_state.DeltadYmax, 0.0);
    EXPECT_GE(Index_Of(f.report, "The estimated number of iterations needed to obtain a solution cannot be computed."),
              0);
    EXPECT_LT(Index_Starting(f.report, "tolerance value is "), 0);
    // US units, tolerance and largest change below 0.0001 inches: the note.
    EXPECT_GE(Index_Of(f.report, "greater than   0.0000E+00 in ."), 0);
}

// A case under head condition 4 that does not converge keeps the error word
// for the next case to clear; after the last case the run ends with it.
TEST(Load_Case_Iteration, ConditionFourWithoutConvergenceKeepsTheError) {
    Set_Up_Cases(3);
    for (int c : {1, 3}) {
        load_cases.i_LoadType(c) = 4;
        load_cases.Load1(c) = 0.01;
    }
    run_options.ConvergenceTolerance = -1.0;
    run_options.IterationsLimit = 30;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_ErrorNumber, 210);
    EXPECT_EQ(Count_Starting(f.report, "  ****  Runtime Error No. 10  ****  "), 3);
    // Only case 2 (condition 1) writes the failure line and its results record.
    EXPECT_EQ(Count_Starting(f.report, "The analysis ended due to runtime error No. 10."), 1);
    EXPECT_EQ(Count_Starting(f.plot, "    2    0 "), 1);
    EXPECT_EQ(Count_Starting(f.plot, "    1    0 "), 0);
    EXPECT_EQ(Count_Starting(f.plot, "    3    0 "), 0);
}

// The profiles are never cleared; a run without distributed loading must not
// pick up the profile an earlier run read.
TEST(Load_Case_Iteration, StaleDistributedLoadDoesNotApply) {
    Set_Up_Cases(1);
    distributed_load_profiles.i_NumDistLoadPoints(0) = 2;
    distributed_load_profiles.XDistLoad(1, 0) = 0.0;
    distributed_load_profiles.DistLoad(1, 0) = 50.0;
    distributed_load_profiles.XDistLoad(2, 0) = 400.0;
    distributed_load_profiles.DistLoad(2, 0) = 50.0;
    Run_Cases();
    const double y_without = pile_node_arrays.YAtNode(1);
    for (int i = 1; i <= 41; ++i) {
        EXPECT_EQ(pile_node_arrays.DistLoadAtNode(i), 0.0);
        EXPECT_EQ(pile_node_arrays.EquivLoadAtNode(i), 0.0);
    }
    option_flags.b_DistLoadOne = true;
    Run_Cases();
    EXPECT_DOUBLE_EQ(pile_node_arrays.DistLoadAtNode(1), 50.0);
    EXPECT_DOUBLE_EQ(pile_node_arrays.DistLoadAtNode(41), 50.0);
    EXPECT_GT(pile_node_arrays.YAtNode(1), y_without);
}

// Each case solves its own head condition and thrust.
TEST(Load_Case_Iteration, HeadConditionsOfEachCase) {
    Set_Up_Cases(2);
    load_cases.i_LoadType(2) = 5;
    load_cases.Load1(2) = 0.002;
    load_cases.Load2(2) = 0.0;
    load_cases.AxialLoad(2) = 5000.0;
    Run_Cases();
    EXPECT_EQ(run_state.i_NumConvergedCases, 2);
    EXPECT_DOUBLE_EQ(case_head_results.CaseTopY(2), 0.002);
    EXPECT_DOUBLE_EQ(case_head_results.CaseRotation(2), 0.0);
    EXPECT_EQ(pile_case_scalars.i_Type_BC, 5);
    EXPECT_EQ(pile_case_scalars.CurrentAxialLoad, 5000.0);
}

// An error of the solver inside a case ends the run: no later case runs and
// no failure line of the case is written (the end path writes the run's).
TEST(Load_Case_Iteration, SolverErrorEndsTheRun) {
    Set_Up_Cases(2);
    pile_property_points.EModPropPoint(1) = 0.0;
    pile_property_points.EModPropPoint(2) = 0.0;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_ErrorNumber, 211);
    EXPECT_LT(Index_Of(f.runtime, "Computing lateral response of pile for load number 2"), 0);
    EXPECT_LT(Index_Starting(f.report, "The analysis ended due to runtime error"), 0);
    EXPECT_TRUE(f.plot.empty());
}

// A short pile (beta L = 1.3) standing on a tip shear curve: the shear at the
// tip enters the solution and closes the force balance of the last segment.
TEST(Load_Case_Iteration, TipShearBalancesTheLastSegment) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(40.0, 40, 1.0e10);
    load_cases.i_Number_of_Load_Cases = 1;
    run_state.i_NumCases = 1;
    load_cases.i_LoadType(1) = 1;
    load_cases.Load1(1) = 10000.0;
    option_flags.UseTipShear = true;
    tip_shear_curve.i_NumTipShearPoints = 2;
    tip_shear_curve.TipShearDisp(1) = 0.0;
    tip_shear_curve.TipShearForce(1) = 0.0;
    tip_shear_curve.TipShearDisp(2) = 1.0;
    tip_shear_curve.TipShearForce(2) = 1.0e5;
    run_options.ConvergenceTolerance = 1e-12;
    const Solver_Files f = Run_Cases();
    ASSERT_EQ(run_state.i_NumConvergedCases, 1);
    const double tip_shear = iteration_state.PileTipShear;
    // The tip deflects backwards, so the tip shear is negative.
    EXPECT_LT(pile_node_arrays.YAtNode(41), 0.0);
    // Read from the previous pass's tip deflection, the same once converged.
    EXPECT_NEAR(tip_shear, 1.0e5 * pile_node_arrays.YAtNode(41), 1e-6 * std::fabs(tip_shear));
    EXPECT_DOUBLE_EQ(pile_node_arrays.ShearAtNode(41), tip_shear);
    EXPECT_LT(std::fabs(iteration_state.MaxForceImbalance), 0.01 * std::fabs(tip_shear));
    EXPECT_GE(Index_Starting(f.report, "Output Verification"), 0);
}

// With an iteration limit of 8 the linear case converges in iteration 6,
// within the last five: the report shows the heading of a case that failed
// to converge and the trace of iterations 4 to 6, and the case converges.
TEST(Load_Case_Iteration, ConvergedWithinTheLastFiveIterations) {
    Set_Up_Cases(1);
    run_options.IterationsLimit = 8;
    const Solver_Files f = Run_Cases();
    EXPECT_EQ(run_state.i_NumConvergedCases, 1);
    const int heading = Index_Of(f.report, "Analysis Case 1 has failed to converge within 8 iterations.");
    ASSERT_GE(heading, 2);
    EXPECT_TRUE(f.report[heading - 1].empty());
    EXPECT_TRUE(f.report[heading - 2].empty());
    EXPECT_EQ(f.report[heading + 2], "The following lines are a few of the results from the last five iterations.");
    EXPECT_EQ(f.report[heading + 4].substr(0, 25), "Iteration 4,     Y(top) =");
    EXPECT_EQ(Count_Starting(f.report, "Iteration "), 3);
    EXPECT_GE(Index_Of(f.report, "Number of iterations             =              6"), 0);
}

// Initial moduli: 50000 at and below the ground surface, 0 above it; with no
// criterion to regenerate them they stay so through the iteration.
TEST(Load_Case_Iteration, NodesAboveTheGroundHaveNoSoil) {
    Set_Up_Cases(1);
    pile_case_scalars.XGroundSurface = 20.0;
    Run_Cases();
    EXPECT_EQ(run_state.i_NumConvergedCases, 1);
    EXPECT_EQ(pile_node_arrays.EsAtNode(1), 0.0);
    EXPECT_EQ(pile_node_arrays.EsAtNode(2), 0.0);
    EXPECT_EQ(pile_node_arrays.EsAtNode(3), 50000.0);  // exactly at the surface
    EXPECT_EQ(pile_node_arrays.EsAtNode(41), 50000.0);
}

// The hooks of the run. Each case's distributed loads are laid by the hook
// once its nodes are laid out; the hook after a case runs for each converged
// case, in order, and not for a case that failed.
int hook_laid[4];
int hook_after[4];
int hook_after_count = 0;
double hook_length_seen = 0.0;

void Lay_Uniform_Load(int c) {
    ++hook_laid[c];
    hook_length_seen = pile_node_arrays.XAtNode(pile_case_scalars.i_NumNodes);
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        pile_node_arrays.EquivLoadAtNode(i) = 5.0;
        pile_node_arrays.DistLoadAtNode(i) = 5.0;
    }
}

bool Note_Converged_Case(int c) {
    hook_after[++hook_after_count] = c;
    return true;
}

TEST(Load_Case_Iteration, HooksLayTheLoadsAndFollowEachConvergedCase) {
    Set_Up_Cases(3);
    load_cases.Load1(2) = kNaN;  // case 2 fails
    for (int c = 0; c < 4; ++c) hook_laid[c] = hook_after[c] = 0;
    hook_after_count = 0;
    Load_Case_Hooks hooks;
    hooks.lay_distributed_loads = Lay_Uniform_Load;
    hooks.after_converged_case = Note_Converged_Case;
    Capture_Files([&] { Run_Load_Cases(hooks); });
    EXPECT_EQ(run_state.i_NumConvergedCases, 2);
    EXPECT_EQ(hook_laid[1] + hook_laid[2] + hook_laid[3], 3);
    EXPECT_DOUBLE_EQ(hook_length_seen, 400.0);
    ASSERT_EQ(hook_after_count, 2);
    EXPECT_EQ(hook_after[1], 1);
    EXPECT_EQ(hook_after[2], 3);
    // The loads laid are those the case was solved with: none of the
    // input's profiles took their place.
    EXPECT_DOUBLE_EQ(pile_node_arrays.DistLoadAtNode(20), 5.0);
}

bool End_The_Run(int) {
    run_state.i_ErrorNumber = 301;
    return false;
}

TEST(Load_Case_Iteration, HookThatEndsTheRunStopsTheCases) {
    Set_Up_Cases(2);
    Load_Case_Hooks hooks;
    hooks.after_converged_case = End_The_Run;
    const Solver_Files f = Capture_Files([&] { Run_Load_Cases(hooks); });
    EXPECT_EQ(run_state.i_ErrorNumber, 301);
    EXPECT_EQ(run_state.i_NumConvergedCases, 1);
    EXPECT_LT(Index_Of(f.runtime, "Computing lateral response of pile for load number 2"), 0);
}

}  // namespace
