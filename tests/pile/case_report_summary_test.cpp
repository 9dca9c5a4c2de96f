// The summary of pile-head responses, read from the stored case results.
// Expected lines are put together by hand from the column rules: full
// layout codes 1 2 3 4 5 6 7 10 9 8, width 10, one blank before every column
// but the first; codes 1 and 2 print 4 and 5 characters, code 4 always 10.
#include <gtest/gtest.h>

#include <string>

#include "pile/head_response_summary.h"
#include "output/report_table_layout.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

struct Stored_Case {
    int type;
    double load1, load2, axial, top_y, rotation, max_moment, max_shear;
    bool completed;
};

void Store_Cases(int units, std::initializer_list<Stored_Case> cases) {
    Reset_Solver_Records(units);
    int c = 0;
    for (const Stored_Case& s : cases) {
        ++c;
        load_cases.i_LoadType(c) = s.type;
        load_cases.Load1(c) = s.load1;
        load_cases.Load2(c) = s.load2;
        load_cases.AxialLoad(c) = s.axial;
        case_head_results.b_CaseCompleted(c) = s.completed;
        case_head_results.CaseTopY(c) = s.top_y;
        case_head_results.CaseRotation(c) = s.rotation;
        case_head_results.CaseMaxMoment(c) = s.max_moment;
        case_head_results.CaseMaxShear(c) = s.max_shear;
        case_head_results.CaseTopV(c) = s.load1;
    }
    load_cases.i_Number_of_Load_Cases = c;
}

Solver_Files Summary() {
    return Capture_Files([] { Print_Pile_Head_Response_Summary(); });
}

const std::string kBlank10(10, ' ');

TEST(Case_Report_Summary, FullTableInUSUnits) {
    Store_Cases(1, {{1, 1000.0, 0.0, 0.0, 0.25, -0.004, 2.0e5, 1000.0, true},
                    {1, 9000.0, 0.0, 0.0, 9.0, 0.9, 0.0, 0.0, false},
                    {3, 2000.0, 1.0e7, 500.0, -0.40, 0.01, -3.0e5, 2000.0, true}});
    const Solver_Files f = Summary();
    const int title = Index_Of(f.report, Blanks(12) + "Summary of Pile-head Responses for Conventional Analyses");
    ASSERT_GE(title, 0);
    const int defs = Index_Of(f.report, "Definitions of Pile-head Loading Conditions:");
    ASSERT_GT(defs, title);
    EXPECT_EQ(f.report[defs + 4], "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    const int head = defs + 9;  // five definitions and two empty lines
    EXPECT_EQ(f.report[head], "Load Load  " + kBlank10 + "    Load    " + kBlank10 +
                                  "    Axial    Pile-head  Pile-head  Max Shear Max Moment");
    EXPECT_EQ(f.report[head + 2],
              " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  ");
    EXPECT_EQ(f.report[head + 3],
              "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- "
              "---------- ----------");
    // Rows of the two converged cases only, with their own numbers.
    EXPECT_EQ(f.report[head + 4].substr(0, 11), "  1  V, lb ");
    EXPECT_EQ(f.report[head + 5].substr(0, 11), "  3  V, lb ");
    EXPECT_EQ(f.report[head + 5].substr(22, 10), "R, in-lb/r");
    EXPECT_TRUE(f.report[head + 6].empty());
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head deflection = -0.4000000000  inches"), 0);
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head rotation   = 0.0100000000 radians = 0.572958  deg."), 0);
    EXPECT_DOUBLE_EQ(node_result_scalars.MaxHeadDeflection, -0.40);
    // "Line 13" for the converged cases only.
    EXPECT_EQ(Count_Starting(f.plot, "  1.0000000E+03  2.5000000E-01"), 1);
    EXPECT_EQ(Count_Starting(f.plot, "  2.0000000E+03 -4.0000000E-01"), 1);
    EXPECT_EQ(f.plot.size(), 2u);
    EXPECT_EQ(f.plot[0].substr(104), "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
    // The rows take each case's head type from its load case; the head
    // condition the solver reads is left alone.
    EXPECT_EQ(pile_case_scalars.i_Type_BC, 0);
}

TEST(Case_Report_Summary, NarrowTableShowsTheLoadType) {
    Store_Cases(2, {{3, 20.0, 500.0, 0.0, 0.01, 0.001, 50.0, 20.0, true}});
    option_flags.PrintNarrowReport = true;
    const Solver_Files f = Summary();
    const int rule = Index_Starting(f.report, "----   ----   ------------");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(f.report[rule - 1].substr(0, 11), " No.   Type");
    EXPECT_EQ(f.report[rule + 1].substr(0, 11), "  1      3 ");
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head deflection = 0.0100000000  meters"), 0);
    EXPECT_EQ(f.plot[0].substr(104), "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// Generic units: no units heading line, no deflection line, the rotation
// line, and "Line 13" with the SI label.
TEST(Case_Report_Summary, GenericUnits) {
    Store_Cases(0, {{1, 10.0, 0.0, 0.0, 0.5, 0.02, 5.0, 10.0, true}});
    const Solver_Files f = Summary();
    EXPECT_LT(Index_Starting(f.report, "Load Type 1:"), 0);
    const int rule = Index_Starting(f.report, "---- ----- ");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(f.report[rule - 1].substr(0, 4), "Case");
    EXPECT_LT(Index_Starting(f.report, "Maximum pile-head deflection"), 0);
    EXPECT_GE(Index_Starting(f.report, "Maximum pile-head rotation   = 0.0200000000 radians = "), 0);
    EXPECT_EQ(f.plot[0].substr(104, 18), "Line 13: TopV(kN),");
}

TEST(Case_Report_Summary, NoConvergedCase) {
    Store_Cases(1, {{1, 10.0, 0.0, 0.0, 0.5, 0.02, 5.0, 10.0, false}});
    const Solver_Files f = Summary();
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head deflection = 0.0000000000  inches"), 0);
    EXPECT_GE(Index_Of(f.report, "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000  deg."), 0);
    EXPECT_TRUE(f.plot.empty());
}

// LRFD rows carry the factored head loads of each combination. The summary
// only prints: the head condition the solver reads stays as the last case
// left it, and the LRFD check is not the summary's to run.
TEST(Case_Report_Summary, LRFDRowsShowFactoredLoads) {
    Store_Cases(1, {{2, 1.0, 1.0, 1.0, 0.3, 0.002, 4.0e5, 7000.0, true}});
    option_flags.UseLRFD = true;
    lrfd_factored_loads.FactoredShear(1) = 7000.0;
    lrfd_factored_loads.FactoredMoment(1) = 0.0;
    lrfd_factored_loads.FactoredAxial(1) = 12000.0;
    pile_case_scalars.i_Type_BC = 3;
    const Solver_Files f = Summary();
    EXPECT_GE(Index_Of(f.report, Blanks(19) + "Summary of Pile Responses for LRFD Analyses"), 0);
    const int rule = Index_Starting(f.report, "----  --------------");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(f.report[rule + 1].substr(0, 36), "  1            7000.        0.000000");
    EXPECT_EQ(summary_table_layout.ColumnWidth, 14);
    EXPECT_EQ(pile_case_scalars.i_Type_BC, 3);
    EXPECT_LT(Index_Of(f.report, Blanks(20) + "LRFD Performance by Load Case Combination"), 0);
    lrfd_factored_loads.FactoredShear(1) = lrfd_factored_loads.FactoredAxial(1) = 0.0;
    Reset_Solver_Records(0);
}

}  // namespace
