// The results of a load case: report block, plot records, the values kept
// per case, and the equilibrium check along the pile. The pile is built in
// the records with no soil layers (modulus 50000 at every node), 400 inches in
// 40 increments, so h = 10 and the pile has 41 nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pile/case_results_report.h"
#include "pile/load_case_iteration.h"
#include "output/report_table_layout.h"
#include "records/run_records.h"
#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

void Set_Up_Cases(int units, int cases, int analysis_type = 0) {
    Reset_Solver_Records(units);
    Build_Uniform_Pile(400.0, 40, 1.0e10, 12.0);
    run_options.i_Analysis_Type = analysis_type;
    load_cases.i_Number_of_Load_Cases = cases;
    run_state.i_NumCases = cases;
    for (int c = 1; c <= cases; ++c) {
        load_cases.i_LoadType(c) = 1;
        load_cases.Load1(c) = 1000.0;
    }
}

// "label" then blanks to column 55, "= " at column 56 and the value.
std::string Label_Line(const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value;
}

// An LRFD combination is solved under its factored head loads; the report of
// its pile-head conditions shows those, not whatever the load-case slots hold.
TEST(Case_Report_Results, LRFDShowsTheFactoredHeadLoadsSolved) {
    Set_Up_Cases(1, 1);
    option_flags.UseLRFD = true;
    lrfd_input.LRFDCombinationName(1) = "Strength I";
    lrfd_factored_loads.FactoredShear(1) = 12345.6;
    lrfd_factored_loads.FactoredMoment(1) = 250000.0;
    lrfd_factored_loads.FactoredAxial(1) = 5000.0;
    load_cases.i_LoadType(1) = 2;  // stale values of an earlier conventional run
    load_cases.Load1(1) = 999.0;
    load_cases.Load2(1) = 0.01;
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    EXPECT_EQ(pile_case_scalars.BCShear, 12345.6);
    EXPECT_GE(Index_Of(f.report, "                 for Lateral Loading for LRFD Load Case Number 1"), 0);
    EXPECT_GE(Index_Starting(f.report, "Load Case No. 1:  Strength I"), 0);
    EXPECT_GE(Index_Of(f.report, "Pile-head conditions are Shear and Moment (Loading Type 1)"), 0);
    EXPECT_GE(Index_Of(f.report, Label_Line("Shear force at pile head           ", "     12345.6 lbs")), 0);
    EXPECT_GE(Index_Of(f.report, Label_Line("Applied moment at pile head        ", "    250000.0 in-lbs")), 0);
    EXPECT_GE(Index_Of(f.report, Label_Line("Axial thrust load on pile head     ", "      5000.0 lbs")), 0);
    EXPECT_LT(Index_Starting(f.report, "Pile-head conditions are Shear and Pile-head Rotation"), 0);
    lrfd_input.LRFDCombinationName(1) = "";
    lrfd_factored_loads.FactoredShear(1) = lrfd_factored_loads.FactoredMoment(1) = lrfd_factored_loads.FactoredAxial(
        1) = 0.0;
    Reset_Solver_Records(0);
}

// Full table with a print increment of 5: rows for nodes 1, 6, ..., 41; a
// "Line 10" record for every node; the soil spring Es h is halved at the head
// and the tip (50000 x 10 = 500000, half 250000).
TEST(Case_Report_Results, TableRowsPlotRecordsAndSprings) {
    Set_Up_Cases(1, 1, 3);
    pile_case_scalars.i_PrintIncrement = 5;
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    ASSERT_EQ(run_state.i_NumConvergedCases, 1);
    const int rule = Index_Starting(f.report, "---------- ---------- ");
    ASSERT_GE(rule, 0);
    EXPECT_EQ(f.report[rule - 3].substr(0, 22), "   Depth    Deflect.  ");
    EXPECT_EQ(f.report[rule - 1].substr(0, 22), "   feet      inches   ");
    int rows = 0;
    for (int i = rule + 1; i < static_cast<int>(f.report.size()) && !f.report[i].empty(); ++i) ++rows;
    EXPECT_EQ(rows, 9);
    // Column 9 of the first row (node 1) and second row (node 6).
    EXPECT_EQ(f.report[rule + 1].substr(88, 11), "   250000. ");
    EXPECT_EQ(f.report[rule + 2].substr(88, 11), "   500000. ");
    // The depth column is in feet: node 6 is 50 inches down.
    EXPECT_EQ(f.report[rule + 2].substr(0, 11), "    4.1667 ");
    // Line 10 x 41, Line 9, 9a; the study's Line 11 is the run's to write.
    EXPECT_EQ(Count_Starting(f.plot, " "), 41 + 2);
    int line10 = 0;
    for (const std::string& l : f.plot)
        if (l.size() > 104 && l.compare(104, 8, "Line 10(") == 0) ++line10;
    EXPECT_EQ(line10, 41);
    // A section that is not elastic (type 0 here): the note on nonlinear EI.
    EXPECT_GE(Index_Of(f.report, "* This analysis computed pile response using nonlinear moment-curvature rela-  "), 0);
    EXPECT_LT(Index_Starting(f.report, "* The above values of total stress"), 0);
}

TEST(Case_Report_Results, PlotRecordOfANodeInUSUnits) {
    Set_Up_Cases(1, 1);
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    const int first = Index_Starting(f.plot, "  0.0000000E+00");
    ASSERT_GE(first, 0);
    EXPECT_EQ(f.plot[first].substr(104),
              "Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
    // The depth of node 2 is 10 inches, in inches.
    EXPECT_EQ(f.plot[first + 1].substr(0, 15), "  1.0000000E+01");
}

// Other unit codes: no pile-head conditions, the SI label in "Line 10" and
// only the first line of the output summary.
TEST(Case_Report_Results, GenericUnitsWriteLess) {
    Set_Up_Cases(0, 1);
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    EXPECT_LT(Index_Starting(f.report, "Pile-head conditions are"), 0);
    const int summary = Index_Of(f.report, "Output Summary for Load Case No. 1:");
    ASSERT_GE(summary, 0);
    EXPECT_LT(Index_Starting(f.report, "Pile-head deflection"), 0);
    int line10 = Index_Starting(f.plot, "  0.0000000E+00");
    ASSERT_GE(line10, 0);
    EXPECT_EQ(f.plot[line10].substr(104, 30), "Line 10(  1) : nodal depth(m),");
    // No verdict of the equilibrium check in generic units.
    EXPECT_LT(Index_Starting(f.report, "Output Verification"), 0);
}

// A converged linear case is in balance: the verification line. The same
// deflections with the modulus of one node doubled are not: warning blocks,
// report first in US customary units.
TEST(Case_Report_Results, EquilibriumVerifiedThenWarnedWhenOutOfBalance) {
    Set_Up_Cases(1, 1);
    const Solver_Files good = Capture_Files([] { Run_Load_Cases(); });
    EXPECT_GE(Index_Of(good.report,
                       "Output Verification: Computed forces and moments are within specified convergence limits."),
              0);
    EXPECT_LE(std::fabs(iteration_state.MaxMomentImbalance), 1.0);

    pile_node_arrays.EsAtNode(5) *= 2.0;
    warning_registry.i_WarningCount(5501) = 0;
    const Solver_Files bad = Capture_Files([] { Print_Load_Case_Results(1, 6, true); });
    EXPECT_GT(std::fabs(iteration_state.MaxMomentImbalance), 1.0);
    EXPECT_LT(Index_Starting(bad.report, "Output Verification"), 0);
    const int block = Index_Of(bad.report, "**** Warning - POSSIBLE Solution ERROR 5501 ****");
    ASSERT_GE(block, 0);
    EXPECT_GE(Index_Starting(bad.report, "Maximum internal moment imbalance for pile        = "), block);
    const int unit_line = Index_Starting(bad.report, "Maximum internal moment imbalance for pile        = ");
    EXPECT_EQ(bad.report[unit_line].substr(bad.report[unit_line].size() - 7), " in-lbs");
    EXPECT_GE(Index_Of(bad.runtime, "**** Warning - POSSIBLE Solution ERROR 5501 ****"), 0);
    // Printed, the warning is counted under the same number.
    EXPECT_EQ(warning_registry.i_WarningCount(5501), 1);
    // The imbalance sits at the segments next to node 5 (checked from node 3).
    const int node = run_state.i_NodeOfMaxMomentImbalance;
    EXPECT_GE(node, 5);
    EXPECT_LE(node, 7);
}

TEST(Case_Report_Results, SIWarningGoesToTheRuntimeFileFirst) {
    Set_Up_Cases(2, 1);
    Capture_Files([] { Run_Load_Cases(); });
    pile_node_arrays.EsAtNode(5) *= 2.0;
    const Solver_Files bad = Capture_Files([] { Print_Load_Case_Results(1, 6, true); });
    EXPECT_GE(Index_Of(bad.runtime, "**** Warning - Possible Solution Error 5501 ****"), 0);
    EXPECT_GE(Index_Of(bad.report, "**** Warning - Possible Solution Error 5501 ****"), 0);
    const int unit_line = Index_Starting(bad.report, "Maximum internal moment imbalance for pile        = ");
    ASSERT_GE(unit_line, 0);
    EXPECT_EQ(bad.report[unit_line].substr(bad.report[unit_line].size() - 5), " m-kN");
}

// y = +, +, -, -, 0, + ... crossings are counted between neighbours of
// opposite sign; a node at exactly 0 breaks a crossing.
TEST(Case_Report_Results, ZeroDeflectionPointsCounted) {
    Set_Up_Cases(1, 1);
    Capture_Files([] { Run_Load_Cases(); });
    const int N = 41;
    for (int i = 1; i <= N + 1; ++i) pile_node_arrays.YAtNode(i) = 0.001;
    pile_node_arrays.YAtNode(10) = -0.001;  // +/- and -/+ : 2
    pile_node_arrays.YAtNode(20) = 0.0;     // + 0 + : none
    pile_node_arrays.YAtNode(30) = -0.001;
    pile_node_arrays.YAtNode(31) = 0.0;  // + - 0 + : 1
    const Solver_Files f = Capture_Files([] { Print_Load_Case_Results(1, 6, true); });
    EXPECT_GE(Index_Of(f.report, "Number of zero deflection points =              3"), 0);
}

// Summary-only output: the case writes no report lines of its own, yet the
// plot records and the stored values are those of a full report.
TEST(Case_Report_Results, SummaryOnlyKeepsPlotRecordsAndValues) {
    Set_Up_Cases(1, 1, 3);
    const Solver_Files full = Capture_Files([] { Run_Load_Cases(); });
    const double top_y = case_head_results.CaseTopY(1), max_moment = case_head_results.CaseMaxMoment(1);
    Set_Up_Cases(1, 1, 3);
    option_flags.PrintSummaryOnly = true;
    const Solver_Files brief = Capture_Files([] { Run_Load_Cases(); });
    EXPECT_EQ(brief.plot, full.plot);
    EXPECT_EQ(case_head_results.CaseTopY(1), top_y);
    EXPECT_EQ(case_head_results.CaseMaxMoment(1), max_moment);
    EXPECT_LT(Index_Starting(brief.report, "Computed Values of Pile Loading"), 0);
    EXPECT_LT(Index_Starting(brief.report, "Output Summary"), 0);
    EXPECT_LT(Index_Starting(brief.report, "Output Verification"), 0);
    EXPECT_GE(Index_Starting(full.report, "Output Verification"), 0);
}

struct Head_Block_Case {
    const char* name;
    int units;
    int type;
    double load1, load2, axial;
    const char* title;
    const char* label;  // of the first value line
    const char* value;  // from column 58
};

void PrintTo(const Head_Block_Case& c, std::ostream* os) { *os << c.name; }

class Case_Report_Head_Conditions : public ::testing::TestWithParam<Head_Block_Case> {};

// The first value line of each head condition, label padded to column 56.
TEST_P(Case_Report_Head_Conditions, TitleAndFirstValue) {
    const Head_Block_Case& p = GetParam();
    Set_Up_Cases(p.units, 1);
    load_cases.i_LoadType(1) = p.type;
    load_cases.Load1(1) = p.load1;
    load_cases.Load2(1) = p.load2;
    load_cases.AxialLoad(1) = p.axial;
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    ASSERT_EQ(run_state.i_NumConvergedCases, 1);
    const int title = Index_Of(f.report, p.title);
    ASSERT_GE(title, 0);
    const bool blank_after_title = p.type <= 2;
    EXPECT_EQ(f.report[title + (blank_after_title ? 2 : 1)], Label_Line(p.label, p.value));
}

INSTANTIATE_TEST_SUITE_P(
    Types, Case_Report_Head_Conditions,
    ::testing::Values(Head_Block_Case{"US1", 1, 1, 1500.0, 2.0e4, 100.0,
                                      "Pile-head conditions are Shear and Moment (Loading Type 1)",
                                      "Shear force at pile head           ", "      1500.0 lbs"},
                      Head_Block_Case{"SI1", 2, 1, 1.5, 2.0, 0.0,
                                      "Pile-head conditions are Shear and Moment (Loading Type 1)",
                                      "Shear force at pile head           ", "       1.500 kN"},
                      Head_Block_Case{"US2", 1, 2, 1500.0, 0.0, 0.0,
                                      "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
                                      "Shear force at pile head", "      1500.0 lbs"},
                      Head_Block_Case{"US3", 1, 3, 1500.0, 1.0e8, 0.0,
                                      "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
                                      "Shear force at pile head", "      1500.0 lb"},
                      Head_Block_Case{"SI4", 2, 4, 0.0025, 0.0, 0.0,
                                      "Pile-head conditions are Displacement and Moment (Loading Type 4)",
                                      "Displacement of pile head", "    0.002500 meters"},
                      Head_Block_Case{"US5", 1, 5, 0.01, 0.0, 0.0,
                                      "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
                                      "Displacement of pile head", "    0.010000 inches"}),
    [](const auto& info) { return std::string(info.param.name); });

// Type 2 adds its note in every unit code, generic units included.
TEST(Case_Report_Results, FixedHeadNoteInEveryUnitCode) {
    Set_Up_Cases(0, 1);
    load_cases.i_LoadType(1) = 2;
    const Solver_Files f = Capture_Files([] { Run_Load_Cases(); });
    EXPECT_GE(Index_Of(f.report, "(Zero slope for this load indicates fixed-head conditions)"), 0);
}

}  // namespace
