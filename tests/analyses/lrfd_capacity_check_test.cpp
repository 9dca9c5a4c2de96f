// The LRFD capacity check against hand computations: an elastic-plastic pipe
// (plastic moment at the node) over a reinforced-concrete shaft (moment-EI
// tables interpolated at the combination's thrust), each made to pass and to
// fail in moment and in shear; the cells of the greatest demand; the lines
// that close the table; and the cells that cannot be checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "records/lrfd_check_records.h"
#include "analyses/lrfd_internal.h"
#include "input_report/report_capture.h"
#include "output/report_table_layout.h"

namespace {

using korva::LRFD_Verdict;
using korva_test::Capture;
using korva_test::Find_Line;
using korva_test::Find_Line_Starting;

constexpr int kPipe = 1;   // elastic-plastic pipe, nodes 1 to 5
constexpr int kShaft = 2;  // reinforced-concrete shaft, nodes 6 to 11

// Capacities by hand:
// - pipe: plastic moment 2.0E7 in-lbs at every node, phi 0.9: 1.8E7;
//   shear capacity 300000 lbs, phi 0.9: 270000.
// - shaft: thrusts 100 and 300 kips with nominal moments 3.0E7 and 4.0E7
//   in-lbs; a combination with P = 180000 lbs and phi 0.9 reads the tables
//   at P / phi = 200000 lbs, halfway: 3.5E7, factored 3.15E7; shear capacity
//   500000 lbs, phi 0.75: 375000 (phi 0.9, the builder's, gives 450000).
constexpr double kPipeMoment = 1.8e7, kPipeShear = 270000.0;
constexpr double kShaftMoment = 3.15e7, kShaftShear = 375000.0;

void Build_Two_Sections(int combinations) {
    using namespace korva;
    korva_test::Reset_Report_Inputs(1);
    option_flags.UseLRFD = true;
    warning_registry = Warning_Registry{};
    case_head_results = Case_Head_Results{};
    case_node_results = Case_Node_Results{};
    lrfd_check_results = LRFD_Check_Results{};
    lrfd_factored_loads = LRFD_Factored_Loads{};
    pile_node_arrays = Pile_Node_Arrays{};
    pile_case_scalars.i_NumNodes = 11;
    for (int i = 1; i <= 11; ++i) pile_node_arrays.XAtNode(i) = 60.0 * (i - 1);
    section_node_map.i_Number_of_Sections = 2;
    section_node_map.i_FirstNodeOfSection(kPipe) = 1;
    section_node_map.i_LastNodeOfSection(kPipe) = 5;
    section_node_map.i_FirstNodeOfSection(kShaft) = 6;
    section_node_map.i_LastNodeOfSection(kShaft) = 11;

    Pile_Section& pipe = pile_section(kPipe);
    pipe.i_Section_Type = 12;
    pipe.i_Elastic_Shape = 3;
    pipe.Section_Shear_Capacity(1) = 300000.0;
    pipe.b_Shear_Capacity_Given = true;
    for (int i = 1; i <= 5; ++i) {
        pile_node_arrays.MnAtNode(i) = 2.0e7;
        pile_node_arrays.VnAtNode(i) = 300000.0;
    }
    Pile_Section& shaft = pile_section(kShaft);
    shaft.i_Section_Type = 1;
    shaft.Section_Shear_Capacity(1) = 500000.0;
    shaft.b_Shear_Capacity_Given = true;
    lrfd_factored_loads.i_NumLRFDThrusts = 2;
    lrfd_factored_loads.LRFDThrust(1) = 100.0;
    lrfd_factored_loads.LRFDThrust(2) = 300.0;
    nonlinear_ei_tables.MEI_Mn(kShaft, 1) = 3.0e7;
    nonlinear_ei_tables.MEI_Mn(kShaft, 2) = 4.0e7;

    load_cases.i_Number_of_Load_Cases = combinations;
    lrfd_input.i_NumLRFDCombinations = combinations;
    for (int c = 1; c <= combinations; ++c) {
        lrfd_input.PhiMoment(c) = 0.9;
        lrfd_input.PhiShear(c) = 0.9;
        lrfd_input.LRFDCombinationName(c) = "Combination " + std::to_string(c);
        lrfd_factored_loads.FactoredAxial(c) = 180000.0;
        case_head_results.b_CaseCompleted(c) = true;
    }
}

// Demands of combination c: moment and shear as fractions of the factored
// capacities of both sections, at nodes 3 (pipe) and 8 (shaft).
void Set_Demands(int c, double moment_fraction, double shear_fraction) {
    using namespace korva;
    auto& r = case_node_results;
    r.SectionMaxMoment(kPipe, c) = moment_fraction * kPipeMoment;
    r.SectionMaxShear(kPipe, c) = -shear_fraction * kPipeShear;  // the sign is not the check's concern
    r.SectionMaxMoment(kShaft, c) = moment_fraction * kShaftMoment;
    r.SectionMaxShear(kShaft, c) = shear_fraction * kShaftShear;
    r.i_NodeOfSectionMaxMoment(kPipe, c) = 3;
    r.i_NodeOfSectionMaxShear(kPipe, c) = 3;
    r.i_NodeOfSectionMaxMoment(kShaft, c) = 8;
    r.i_NodeOfSectionMaxShear(kShaft, c) = 8;
    case_head_results.CaseTopY(c) = 0.5;
    case_head_results.CaseRotation(c) = -0.002;
}

// Shear resistance factor 0.75 for combination c: the shaft's capacity is
// then 375000 and the pipe's 0.75 x 300000 = 225000.
void Use_Shaft_Shear_Factor(int c) { korva::lrfd_input.PhiShear(c) = 0.75; }

void Full_Layout_With_Shear() {
    auto& layout = korva::lrfd_table_layout;
    const int codes[16] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11, 17};
    for (int s = 1; s <= 16; ++s) layout.ColumnCode(s) = codes[s - 1];
    layout.ColumnGap = 1;
    layout.ColumnWidth = 12;
}

korva_test::Captured Run_Check() {
    Full_Layout_With_Shear();
    return Capture([] {
        korva::Check_LRFD_Performance();
        korva::Print_Greatest_LRFD_Demand();
    });
}

int Warning_400_Count() { return korva::warning_registry.i_WarningCount(400); }

// The section after the summary of an LRFD run: its heading, and the check
// in the full layout with the shear columns, as the tables here lay it out.
TEST(LRFD_Capacity_Check, PerformanceSectionLaysOutTheFullTableWithShear) {
    Build_Two_Sections(1);
    Set_Demands(1, 0.5, 0.5);
    const auto section = Capture([] { korva::Print_LRFD_Performance_By_Combination(); });
    const auto& layout = korva::lrfd_table_layout;
    const int codes[16] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11, 17};
    for (int s = 1; s <= 16; ++s) EXPECT_EQ(layout.ColumnCode(s), codes[s - 1]) << "slot " << s;
    EXPECT_EQ(layout.ColumnGap, 1);
    EXPECT_EQ(layout.ColumnWidth, 12);
    const auto table = Run_Check();
    ASSERT_GE(section.report.size(), 5u);
    EXPECT_EQ(section.report[2], std::string(20, ' ') + "LRFD Performance by Load Case Combination");
    // After the heading and its empty line, the same lines as the check in
    // that layout.
    EXPECT_EQ(std::vector<std::string>(section.report.begin() + 5, section.report.end()), table.report);
}

TEST(LRFD_Capacity_Check, PipeAndShaftPassAtHalfTheirCapacities) {
    Build_Two_Sections(1);
    Set_Demands(1, 0.5, 0.5);
    Use_Shaft_Shear_Factor(1);
    // With phi 0.75 for shear: pipe 225000, shaft 375000; the demands were
    // set for 270000 and 375000, so the pipe's fraction is 135000 / 225000.
    const auto out = Run_Check();
    const auto& r = korva::lrfd_check_results;
    EXPECT_NEAR(r.FactoredMomentCapacity(kPipe, 1), kPipeMoment, 1e-6);
    EXPECT_NEAR(r.FactoredMomentCapacity(kShaft, 1), kShaftMoment, 1e-6);
    EXPECT_NEAR(r.MomentFraction(kPipe, 1), 0.5, 1e-12);
    EXPECT_NEAR(r.MomentFraction(kShaft, 1), 0.5, 1e-12);
    EXPECT_NEAR(r.FactoredShearCapacity(kPipe, 1), 225000.0, 1e-9);
    EXPECT_NEAR(r.FactoredShearCapacity(kShaft, 1), kShaftShear, 1e-9);
    EXPECT_NEAR(r.ShearFraction(kPipe, 1), 0.6, 1e-12);
    EXPECT_NEAR(r.ShearFraction(kShaft, 1), 0.5, 1e-12);
    for (int s : {kPipe, kShaft}) {
        EXPECT_EQ(korva::LRFD_Moment_Verdict(s, 1), LRFD_Verdict::Pass);
        EXPECT_EQ(korva::LRFD_Shear_Verdict(s, 1), LRFD_Verdict::Pass);
    }
    EXPECT_GE(Find_Line(out.report, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_EQ(r.i_NumLRFDFailures, 0);
    EXPECT_EQ(Warning_400_Count(), 0);
}

TEST(LRFD_Capacity_Check, PipeAndShaftFailAtOneAndAFifthOfTheirCapacities) {
    Build_Two_Sections(1);
    Set_Demands(1, 1.2, 1.2);
    const auto out = Run_Check();
    const auto& r = korva::lrfd_check_results;
    EXPECT_NEAR(r.MomentFraction(kPipe, 1), 1.2, 1e-12);
    EXPECT_NEAR(r.MomentFraction(kShaft, 1), 1.2, 1e-12);
    // Shear with phi 0.9: the shaft's capacity is 450000, its demand 1.2 x
    // 375000 = 450000: exactly 1.0, which fails as well.
    EXPECT_NEAR(r.ShearFraction(kPipe, 1), 1.2, 1e-12);
    EXPECT_NEAR(r.ShearFraction(kShaft, 1), 1.0, 1e-12);
    for (int s : {kPipe, kShaft}) {
        EXPECT_EQ(korva::LRFD_Moment_Verdict(s, 1), LRFD_Verdict::Fail);
        EXPECT_EQ(korva::LRFD_Shear_Verdict(s, 1), LRFD_Verdict::Fail);
    }
    // Four failed cells, one failed combination: the warning counts its
    // places (a section in a combination, on the section's line: the moment
    // and the shear of one section are one place), the closing line
    // combinations, in words that agree with the count.
    EXPECT_EQ(r.i_NumLRFDFailures, 4);
    EXPECT_EQ(Warning_400_Count(), 2);
    EXPECT_GE(Find_Line(out.report, "1 LRFD load combination has failed."), 0);
    EXPECT_LT(Find_Line(out.report, "All LRFD load combinations have passed for all pile sections."), 0);
}

TEST(LRFD_Capacity_Check, ClosingLineCountsFailedCombinations) {
    Build_Two_Sections(3);
    Set_Demands(1, 1.5, 0.1);  // fails in moment only
    Set_Demands(2, 0.2, 0.1);
    Set_Demands(3, 0.1, 2.0);  // fails in shear only
    const auto out = Run_Check();
    EXPECT_EQ(korva::lrfd_check_results.i_NumLRFDFailures, 4);
    EXPECT_GE(Find_Line(out.report, "2 LRFD load combinations have failed."), 0);
}

TEST(LRFD_Capacity_Check, TableRowsShowTheCellsOfEachCombinationAndSection) {
    Build_Two_Sections(2);
    Set_Demands(1, 0.5, 0.5);
    Set_Demands(2, 1.2, 0.5);
    const auto out = Run_Check();
    const auto& rep = out.report;
    const int rule = Find_Line_Starting(rep, "---- ------- ------------");
    ASSERT_GE(rule, 4);
    EXPECT_EQ(rep[rule - 1].substr(0, 42), "                             in-lbs       ");
    // Combination number on the row of section 1 only.
    EXPECT_EQ(rep[rule + 1].substr(0, 12), "  1     1   ");
    EXPECT_EQ(rep[rule + 2].substr(0, 12), "        2   ");
    EXPECT_NE(rep[rule + 3].find("   FAIL   "), std::string::npos);
    EXPECT_NE(rep[rule + 3].find("Combination 2"), std::string::npos);
    EXPECT_NE(rep[rule + 1].find("   Pass   "), std::string::npos);
    EXPECT_EQ(rep[rule + 1].find("FAIL"), std::string::npos);
}

TEST(LRFD_Capacity_Check, GreatestDemandsComeFromTheirOwnCombinationAndSection) {
    Build_Two_Sections(3);
    Set_Demands(1, 0.3, 0.3);
    Set_Demands(2, 0.3, 0.3);
    Set_Demands(3, 0.3, 0.3);
    auto& r = korva::case_node_results;
    // Greatest moment fraction: shaft in combination 2 (0.8); greatest shear
    // fraction: pipe in combination 3 (0.9). Combination 1 ties nothing.
    r.SectionMaxMoment(kShaft, 2) = 0.8 * kShaftMoment;
    r.SectionMaxShear(kPipe, 3) = 0.9 * kPipeShear;
    r.i_NodeOfSectionMaxMoment(kShaft, 2) = 9;
    r.i_NodeOfSectionMaxShear(kPipe, 3) = 2;
    const auto out = Run_Check();
    const auto& c = korva::lrfd_check_results;
    EXPECT_EQ(c.i_WorstMomentCombination, 2);
    EXPECT_EQ(c.i_WorstMomentSection, kShaft);
    EXPECT_EQ(c.i_WorstShearCombination, 3);
    EXPECT_EQ(c.i_WorstShearSection, kPipe);

    const auto& rep = out.report;
    const int moment = Find_Line(rep, "The load case and pile section with the greatest level of developed moment ");
    ASSERT_GE(moment, 0);
    EXPECT_EQ(rep[moment + 1], "capacity:");
    EXPECT_EQ(rep[moment + 3], "LRFD Load Case No.                    = 2");
    EXPECT_EQ(rep[moment + 4], "Pile Section No.                      = 2");
    EXPECT_EQ(rep[moment + 5], "Node Number of Max. Developed Moment  = 9");
    // Node 9 lies 480 in = 40 ft below the head; 0.8 x 3.15E7 = 2.52E7.
    EXPECT_EQ(rep[moment + 6], "Depth of Maximum Developed Moment     = 40.00 ft");
    EXPECT_EQ(rep[moment + 7], "Maximum Developed Bending Moment      = 25200000. in-lbs");
    EXPECT_EQ(rep[moment + 8], "Factored Moment Capacity at Node      = 31500000. in-lbs");
    EXPECT_EQ(rep[moment + 9], "Fraction of Allowable Moment Capacity = 0.8000");
    const int shear = Find_Line(rep, "The load case and pile section with the greatest level of developed shear ");
    ASSERT_GT(shear, moment);
    EXPECT_EQ(rep[shear + 3], "LRFD Load Case No.                    = 3");
    EXPECT_EQ(rep[shear + 4], "Pile Section No.                      = 1");
    EXPECT_EQ(rep[shear + 5], "Node Number of Maximum Shear Force    = 2");
    EXPECT_EQ(rep[shear + 6], "Depth of Maximum Developed Shear      = 5.00 ft");
    EXPECT_EQ(rep[shear + 7], "Maximum Developed Shear Force         = 243000.00 lbs");
    EXPECT_EQ(rep[shear + 8], "Factored Shear Capacity at Node       = 270000.00 lbs");
    EXPECT_EQ(rep[shear + 9], "Fraction of Allowable Shear Capacity  = 0.9000");
}

TEST(LRFD_Capacity_Check, EqualFractionsKeepTheEarlierCell) {
    Build_Two_Sections(2);
    Set_Demands(1, 0.7, 0.7);
    Set_Demands(2, 0.7, 0.7);
    Run_Check();
    EXPECT_EQ(korva::lrfd_check_results.i_WorstMomentCombination, 1);
    EXPECT_EQ(korva::lrfd_check_results.i_WorstMomentSection, 1);
}

struct Thrust_Case {
    const char* name;
    double axial;     // lbs
    double capacity;  // factored, in-lbs
};

void PrintTo(const Thrust_Case& c, std::ostream* os) { *os << c.name; }

// phi 0.9 with thrusts 100 and 300 kips: below 90000 lbs the first curve
// (0.9 x 3.0E7), above 270000 lbs the last (0.9 x 4.0E7), between them
// linear in P / phi; a tension thrust stays on the first curve.
const std::vector<Thrust_Case> kThrusts = {
    {"BelowFirst", 50000.0, 2.7e7}, {"AtFirst", 90000.0, 2.7e7},    {"Between", 180000.0, 3.15e7},
    {"AtLast", 270000.0, 3.6e7},    {"AboveLast", 900000.0, 3.6e7}, {"Tension", -200000.0, 2.7e7},
};

class LRFD_Thrust_Lookup : public ::testing::TestWithParam<Thrust_Case> {};

TEST_P(LRFD_Thrust_Lookup, InterpolatesWithinTheThrustList) {
    Build_Two_Sections(1);
    korva::lrfd_factored_loads.FactoredAxial(1) = GetParam().axial;
    Set_Demands(1, 0.1, 0.1);
    Run_Check();
    EXPECT_NEAR(korva::lrfd_check_results.FactoredMomentCapacity(kShaft, 1), GetParam().capacity, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Thrusts, LRFD_Thrust_Lookup, ::testing::ValuesIn(kThrusts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LRFD_Capacity_Check, EmptyThrustListGivesNoCheckRatherThanAReadBelowTheFirstCurve) {
    Build_Two_Sections(1);
    korva::lrfd_factored_loads.i_NumLRFDThrusts = 0;
    // An H-pile reads its curve by the combination's own thrust index.
    korva::pile_section(kPipe).i_Elastic_Shape = 4;
    korva::lrfd_factored_loads.i_ThrustOfCombination(1) = 0;
    Set_Demands(1, 0.5, 0.5);
    const auto out = Run_Check();
    EXPECT_EQ(korva::LRFD_Moment_Verdict(kShaft, 1), LRFD_Verdict::No_Check);
    EXPECT_EQ(korva::LRFD_Moment_Verdict(kPipe, 1), LRFD_Verdict::No_Check);
    EXPECT_LT(Find_Line(out.report, "All LRFD load combinations have passed for all pile sections."), 0);
}

TEST(LRFD_Capacity_Check, HPileReadsTheCurveOfItsCombinationsThrust) {
    Build_Two_Sections(1);
    korva::pile_section(kPipe).i_Elastic_Shape = 4;
    korva::nonlinear_ei_tables.MEI_Mn(kPipe, 1) = 1.0e7;
    korva::nonlinear_ei_tables.MEI_Mn(kPipe, 2) = 1.1e7;
    korva::lrfd_factored_loads.i_ThrustOfCombination(1) = 2;
    Set_Demands(1, 0.1, 0.1);
    Run_Check();
    EXPECT_NEAR(korva::lrfd_check_results.FactoredMomentCapacity(kPipe, 1), 0.9 * 1.1e7, 1e-6);
}

// The check names no capacity for the AISC shapes (7, 8) of an
// elastic-plastic section; like the pipe they take the plastic moment at the
// node of the greatest moment: 0.9 x 1.5E7 at node 3.
TEST(LRFD_Capacity_Check, AISCShapeTakesThePlasticMomentAtItsNode) {
    Build_Two_Sections(1);
    korva::pile_section(kPipe).i_Elastic_Shape = 7;
    korva::pile_node_arrays.MnAtNode(3) = 1.5e7;
    Set_Demands(1, 0.5, 0.5);
    Run_Check();
    EXPECT_NEAR(korva::lrfd_check_results.FactoredMomentCapacity(kPipe, 1), 1.35e7, 1e-6);
    EXPECT_EQ(korva::lrfd_check_results.i_NodeOfMomentDemand(kPipe, 1), 3);
}

TEST(LRFD_Capacity_Check, ZeroShearCapacityIsNoCheckNeverAPass) {
    Build_Two_Sections(1);
    korva::pile_section(kShaft).Section_Shear_Capacity(1) = 0.0;
    korva::pile_section(kShaft).b_Shear_Capacity_Given = false;
    Set_Demands(1, 0.5, 0.5);
    const auto out = Run_Check();
    EXPECT_EQ(korva::LRFD_Shear_Verdict(kShaft, 1), LRFD_Verdict::No_Check);
    EXPECT_EQ(korva::LRFD_Shear_Verdict(kPipe, 1), LRFD_Verdict::Pass);
    const auto& rep = out.report;
    const int rule = Find_Line_Starting(rep, "---- ------- ------------");
    ASSERT_GE(rule, 0);
    EXPECT_NE(rep[rule + 2].find(" No Check "), std::string::npos);
    EXPECT_EQ(rep[rule + 2].find("Not-a-Number"), std::string::npos);
    EXPECT_LT(Find_Line(rep, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_GE(Find_Line(rep, "1 check was not possible: the pile section has no capacity for it."), 0);
    EXPECT_EQ(Warning_400_Count(), 0);
}

TEST(LRFD_Capacity_Check, CombinationWithoutSolutionIsFlaggedNeverPassed) {
    Build_Two_Sections(2);
    Set_Demands(1, 0.5, 0.5);
    // Demands left from an earlier run: the combination has no solution now.
    Set_Demands(2, 3.0, 3.0);
    korva::case_head_results.b_CaseCompleted(2) = false;
    const auto out = Run_Check();
    EXPECT_EQ(korva::LRFD_Moment_Verdict(kPipe, 2), LRFD_Verdict::Not_Solved);
    EXPECT_EQ(korva::LRFD_Shear_Verdict(kShaft, 2), LRFD_Verdict::Not_Solved);
    EXPECT_EQ(korva::lrfd_check_results.i_WorstMomentCombination, 1);
    EXPECT_EQ(korva::lrfd_check_results.i_WorstShearCombination, 1);
    const auto& rep = out.report;
    const int rule = Find_Line_Starting(rep, "---- ------- ------------");
    ASSERT_GE(rule, 0);
    EXPECT_NE(rep[rule + 3].find("Not Solved"), std::string::npos);
    EXPECT_EQ(rep[rule + 3].find("Pass"), std::string::npos);
    EXPECT_LT(Find_Line(rep, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_GE(Find_Line(rep, "1 LRFD load combination has no solution and was not checked."), 0);
    EXPECT_EQ(Warning_400_Count(), 0);
}

TEST(LRFD_Capacity_Check, NoCombinationSolvedReportsNoGreatestDemand) {
    Build_Two_Sections(1);
    korva::case_head_results.b_CaseCompleted(1) = false;
    const auto out = Run_Check();
    EXPECT_GE(Find_Line(out.report, "No LRFD load combination has a solution."), 0);
    EXPECT_LT(Find_Line_Starting(out.report, "LRFD Load Case No."), 0);
}

TEST(LRFD_Capacity_Check, ElasticSectionsHaveNothingToCheck) {
    Build_Two_Sections(1);
    korva::pile_section(kPipe).i_Section_Type = 11;
    korva::pile_section(kShaft).i_Section_Type = 11;
    Set_Demands(1, 5.0, 5.0);
    const auto out = Run_Check();
    EXPECT_EQ(korva::LRFD_Moment_Verdict(kPipe, 1), LRFD_Verdict::Elastic);
    EXPECT_EQ(korva::lrfd_check_results.MomentFraction(kPipe, 1), 0.0);
    const auto& rep = out.report;
    const int rule = Find_Line_Starting(rep, "---- ------- ------------");
    EXPECT_NE(rep[rule + 1].find(" Infinite "), std::string::npos);
    EXPECT_NE(rep[rule + 1].find("    N/A   "), std::string::npos);
    EXPECT_GE(Find_Line(rep, "All LRFD load combinations have passed for all pile sections."), 0);
    EXPECT_GE(Find_Line(rep, "Factored Moment Capacity at Node      = Infinite"), 0);
    EXPECT_GE(Find_Line(rep, "Fraction of Allowable Moment Capacity = N/A"), 0);
}

TEST(LRFD_Capacity_Check, TaperedSectionIsGovernedByItsGreatestRatio) {
    Build_Two_Sections(1);
    korva::pile_section(kPipe).b_Section_Tapered = true;
    // Plastic moment falling along the pipe; the greatest moment (node 2)
    // is not the greatest ratio: node 4 has 9.0E6 / (0.9 x 1.0E7) = 1.0.
    const double mn[5] = {2.0e7, 2.0e7, 1.6e7, 1.0e7, 1.0e7};
    const double m[5] = {0.0, 1.2e7, 1.0e7, 9.0e6, 1.0e6};
    for (int i = 1; i <= 5; ++i) {
        korva::pile_node_arrays.MnAtNode(i) = mn[i - 1];
        korva::case_node_results.CaseMoment(i, 1) = m[i - 1];
    }
    Set_Demands(1, 0.1, 0.1);
    Run_Check();
    const auto& r = korva::lrfd_check_results;
    EXPECT_EQ(r.i_NodeOfMomentDemand(kPipe, 1), 4);
    EXPECT_DOUBLE_EQ(r.MomentDemand(kPipe, 1), 9.0e6);
    EXPECT_NEAR(r.FactoredMomentCapacity(kPipe, 1), 9.0e6, 1e-6);
    EXPECT_EQ(korva::LRFD_Moment_Verdict(kPipe, 1), LRFD_Verdict::Fail);
}

TEST(LRFD_Capacity_Check, NarrowReportCountsEachTableOnItsOwn) {
    Build_Two_Sections(1);
    Set_Demands(1, 1.2, 1.2);
    auto& layout = korva::lrfd_table_layout;
    layout.ColumnCode.fill(17);
    const int moment_codes[6] = {1, 2, 3, 4, 5, 7};
    for (int s = 1; s <= 6; ++s) layout.ColumnCode(s) = moment_codes[s - 1];
    layout.ColumnGap = 4;
    layout.ColumnWidth = 12;
    const auto out = Capture([&] {
        korva::Check_LRFD_Performance();
        const int shear_codes[4] = {12, 13, 8, 15};
        for (int s = 3; s <= 6; ++s) layout.ColumnCode(s) = shear_codes[s - 3];
        korva::Check_LRFD_Performance();
    });
    int lines = 0;
    for (const auto& line : out.report)
        if (line == "1 LRFD load combination has failed.") ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(korva::lrfd_check_results.i_NumLRFDFailures, 2);
    // The check ran twice: its two failed places (a section in a
    // combination each) are counted once each.
    EXPECT_EQ(Warning_400_Count(), 2);
}

}  // namespace
