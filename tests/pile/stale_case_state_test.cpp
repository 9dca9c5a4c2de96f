// What a case leaves behind for the summary must come from this run: the
// case results are kept for the life of the process, so a case that ends
// without a solution must not let an earlier run's values stand for it.
#include <gtest/gtest.h>

#include "pile/head_response_summary.h"
#include "pile/load_case_iteration.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

// US units; a linear pile (no soil layers, every node keeps the initial
// modulus 50000), so a negative tolerance keeps every case from converging.
void Set_Up_Case_Under_Condition_Four() {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(400.0, 40, 1.0e10);
    load_cases.i_Number_of_Load_Cases = 1;
    run_state.i_NumCases = 1;
    load_cases.i_LoadType(1) = 4;
    load_cases.Load1(1) = 0.01;
    load_cases.Load2(1) = 0.0;
    run_options.ConvergenceTolerance = -1.0;
    run_options.IterationsLimit = 30;
}

// An earlier run in the same process solved case 1 (head deflection 0.77).
// This run's case 1, under condition 4, does not converge: its results are
// not written, and the summary must not list the earlier run's case 1.
TEST(Stale_Case_State, CaseUnderConditionFourWithoutSolutionIsNotCompleted) {
    Set_Up_Case_Under_Condition_Four();
    case_head_results.b_CaseCompleted(1) = true;
    case_head_results.CaseTopY(1) = 0.77;
    const Solver_Files f = Capture_Files([] {
        Run_Load_Cases();
        Print_Pile_Head_Response_Summary();
    });
    EXPECT_EQ(run_state.i_ErrorNumber, 210);
    EXPECT_FALSE(case_head_results.b_CaseCompleted(1));
    // No row, no Line 13, and the greatest deflection is that of no case.
    EXPECT_LT(Index_Starting(f.report, "  1 "), 0);
    for (const std::string& line : f.plot) EXPECT_EQ(line.find("Line 13"), std::string::npos) << line;
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head deflection = 0.0000000000  inches"), 0);
}

}  // namespace
