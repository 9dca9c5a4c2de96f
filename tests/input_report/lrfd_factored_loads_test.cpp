// LRFD load groups factored into the combinations' pile-head loads and the
// thrust list, against values computed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "input_report/report.h"
#include "input_report/report_capture.h"
#include "records/report_records.h"
#include "records/section_records.h"

namespace korva_test {
namespace {

using korva::lrfd_factored_loads;
using korva::lrfd_input;

// Writes load group g, counted from 1, straight into the shared lrfd_input record; the forces go
// in as horizontal, moment, vertical. The point count is put back to 0, so a test that wants
// distributed points sets the count after this call. The number of groups is not raised here: the
// caller sets i_NumLRFDLoads.
void Group(int g, int type, double h, double m, double v) {
    lrfd_input.i_LRFDLoadType(g) = type;
    lrfd_input.LRFDHorizForce(g) = h;
    lrfd_input.LRFDMoment(g) = m;
    lrfd_input.LRFDAxialForce(g) = v;
    lrfd_input.i_NumLRFDDistPoints(g) = 0;
}

// Fills column c of the factor table, where the row is the load type. Only types 1 (dead) and 2
// (live) can end up with a factor, so groups of types 3 to 13 would add nothing to a combination
// built here.
void Combination(int c, double dl, double ll, double phi_m, double phi_v, const std::string& name) {
    // Clears the whole column first: a factor left in it by an earlier test would otherwise enter
    // the sums and print as a number where the tests expect dashes.
    for (int t = 1; t <= 13; ++t) lrfd_input.LRFDLoadFactor(t, c) = 0.0;
    lrfd_input.LRFDLoadFactor(1, c) = dl;
    lrfd_input.LRFDLoadFactor(2, c) = ll;
    lrfd_input.PhiMoment(c) = phi_m;
    lrfd_input.PhiShear(c) = phi_v;
    lrfd_input.LRFDCombinationName(c) = name;
}

// Groups (horizontal force lbs, moment in-lbs, vertical force lbs):
//   1 DL (1000, 20000, 50000); 2 LL (500, 10000, 20000) with 2 distributed
//   points; 3 DL (200, 0, 10000); 4 of type 14 (99999, 99999, 99999).
// Totals: DL (1200, 20000, 60000) from 2 groups, LL (500, 10000, 20000) from 1;
// group 4 enters no total.
// Combinations (DL factor, LL factor, phi moment, phi shear):
//   1 (1.25, 1.75, 0.90, 0.75): H = 1.25*1200 + 1.75*500 = 2375,
//     M = 1.25*20000 + 1.75*10000 = 42500, V = 1.25*60000 + 1.75*20000 = 110000,
//     thrust 110000 / 0.9 = 122222.222
//   2 (0, 5.5, 0.90, 0.75): H = 2750, M = 55000, V = 110000, thrust 122222.222
//     (the same entry as combination 1)
//   3 (1.0, 0, 0.75, 0.75): H = 1200, M = 20000, V = 60000, thrust 80000
//   4 (1.0, 0, 0.90, 0.75): V = 60000, thrust 66666.667 (same force, other phi)
void Set_Four_Groups_Four_Combinations() {
    // Neither helper touches the two counts, so they are set here and must match the highest index
    // filled.
    lrfd_input.i_NumLRFDLoads = 4;
    Group(1, 1, 1000.0, 20000.0, 50000.0);
    Group(2, 2, 500.0, 10000.0, 20000.0);
    // Has to follow Group(2, ...), which sets this count to 0. The arrays below are indexed by
    // point first and group second. The points get a table of their own and leave the live load
    // total at 500.
    lrfd_input.i_NumLRFDDistPoints(2) = 2;
    lrfd_input.XLRFDDist(1, 2) = 0.0;
    lrfd_input.LRFDDist(1, 2) = 10.5;
    lrfd_input.XLRFDDist(2, 2) = 120.0;
    lrfd_input.LRFDDist(2, 2) = 0.0;
    Group(3, 1, 200.0, 0.0, 10000.0);
    // Type 14 lies just past the last factor row, 13. The forces are large so that a leak into a
    // total or a combination could not go unnoticed.
    Group(4, 14, 99999.0, 99999.0, 99999.0);
    lrfd_input.i_NumLRFDCombinations = 4;
    Combination(1, 1.25, 1.75, 0.9, 0.75, "Strength I");
    // 5.5 * 20000 gives the same 110000 lbs as combination 1, while shear and moment differ (2750
    // against 2375, 55000 against 42500). Two combinations therefore share a thrust entry on axial
    // force and phi alone.
    Combination(2, 0.0, 5.5, 0.9, 0.75, "Live only");
    Combination(3, 1.0, 0.0, 0.75, 0.75, "Dead, phi 0.75");
    // Entered last but has the smallest thrust, so the list cannot come out right in input order.
    Combination(4, 1.0, 0.0, 0.9, 0.75, "Dead, phi 0.90");
}

// The run factors the loads before the report; the report prints them.
void Factor_And_Print() {
    // Switched on here so that both steps below run as LRFD in each test that uses this helper.
    korva::option_flags.UseLRFD = true;
    korva::Compute_LRFD_Factored_Loads();
    korva::Print_LRFD_Factored_Loads();
}

// Pads a name with blanks to the 256 characters in which the report prints it. The name must not
// be longer than that: the subtraction is unsigned and would wrap to a huge count.
std::string Name256(const std::string& name) { return name + std::string(256 - name.size(), ' '); }

// Returns count consecutive lines starting at the one Find_Line locates. If the line is not found,
// or too few lines follow it, the result is empty, so the caller's comparison fails with a
// readable difference and nothing is read past the end.
std::vector<std::string> Lines_From(const std::vector<std::string>& lines, const std::string& first, int count) {
    const int at = Find_Line(lines, first);
    if (at < 0 || at + count > static_cast<int>(lines.size())) return {};
    return std::vector<std::string>(lines.begin() + at, lines.begin() + at + count);
}

// Follows one set of loads through three stages: factored forces in lbs, the thrust list in kips
// with its copy in the moment-EI tables, and the printed list, which is in lbs again.
TEST(LRFD_Factored_Loads, HandComputedLoadsAndThrustList) {
    // The argument picks the units: the tests expect lbs and inches after 1, kN and meters after
    // 2, and generic units after 3.
    Reset_Report_Inputs(1);
    Set_Four_Groups_Four_Combinations();
    // Entries count from 1, so 0 names none. Clearing the map first means the indices checked
    // below must come from this run.
    lrfd_factored_loads.i_ThrustOfCombination.fill(0);
    const Captured out = Capture([] { Factor_And_Print(); });
    const korva::LRFD_Factored_Loads& f = lrfd_factored_loads;

    const double shear[4] = {2375.0, 2750.0, 1200.0, 1200.0};
    const double moment[4] = {42500.0, 55000.0, 20000.0, 20000.0};
    const double axial[4] = {110000.0, 110000.0, 60000.0, 60000.0};
    // The records count from 1 and the arrays of expected values from 0, hence c - 1.
    for (int c = 1; c <= 4; ++c) {
        EXPECT_DOUBLE_EQ(f.FactoredShear(c), shear[c - 1]) << c;
        EXPECT_DOUBLE_EQ(f.FactoredMoment(c), moment[c - 1]) << c;
        EXPECT_DOUBLE_EQ(f.FactoredAxial(c), axial[c - 1]) << c;
    }
    // Sorted, merged, in kips: 66.667 (4), 80 (3), 122.222 (1 and 2).
    ASSERT_EQ(f.i_NumLRFDThrusts, 3);
    // Division by 0.9 is not exact in binary, so the thrusts are compared with a small tolerance.
    // 60.0 / 0.9 is combination 4: 60000 lbs over phi, divided by 1000.
    EXPECT_NEAR(f.LRFDThrust(1), 60.0 / 0.9, 1e-12);
    EXPECT_NEAR(f.LRFDThrust(2), 80.0, 1e-12);
    EXPECT_NEAR(f.LRFDThrust(3), 110.0 / 0.9, 1e-12);
    // The map gives the place in the sorted list, not the order of input: combinations 1 and 2
    // share the largest entry, 3, while combination 4 points to the smallest, 1.
    EXPECT_EQ(f.i_ThrustOfCombination(1), 3);
    EXPECT_EQ(f.i_ThrustOfCombination(2), 3);
    EXPECT_EQ(f.i_ThrustOfCombination(3), 2);
    EXPECT_EQ(f.i_ThrustOfCombination(4), 1);
    // The section tables get the same count and the same values in kips. Equality is exact because
    // the values are copied, not computed again.
    EXPECT_EQ(korva::nonlinear_ei_tables.i_MEI_Num_Thrusts, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(korva::nonlinear_ei_tables.MEI_Thrust(k), f.LRFDThrust(k));

    // The printed thrust list is in lbs: I4, F16.3.
    const std::vector<std::string> thrusts = {"Number of Unique Axial Thrust Values = 3",
                                              "",
                                              "Number   Factored Axial Thrust",
                                              "------   ---------------------",
                                              "   1       66666.667",
                                              "   2       80000.000",
                                              "   3      122222.222"};
    EXPECT_EQ(Lines_From(out.report, thrusts[0], 7), thrusts);
}

// Checks the printed side of the same loads in report order: group table, totals by type, factor
// table, the block of one combination and the summary of factored loads.
TEST(LRFD_Factored_Loads, GroupTableTotalsAndFactorTables) {
    Reset_Report_Inputs(1);
    Set_Four_Groups_Four_Combinations();
    const Captured out = Capture([] { Factor_And_Print(); });
    // I4, 4X, 16-character label, 3F14.2, I9; a type outside 1..13 keeps its
    // columns with a blank label.
    const std::vector<std::string> groups = {
        "Number of Loading Groups = 4",
        "",
        "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
        "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
        "-----  -----------------  ------------  ------------  ------------  ------------",
        "   1    Dead Load   (DL)       1000.00      20000.00      50000.00        0",
        "   2    Live Load   (LL)        500.00      10000.00      20000.00        2",
        "   3    Dead Load   (DL)        200.00          0.00      10000.00        0",
        "   4                          99999.00      99999.00      99999.00        0",
        "",
        "",
        "Number of Distributed Loading Points Input for Load Group 2 = 2",
        "",
        "Point           Depth          Distributed Load",
        "                  in               lb/inch   ",
        "-----     ----------------     ----------------",
        "   1                 0.00                10.50",
        "   2               120.00                 0.00",
        "",
        "",
        "Totals of Unfactored Loads by Load Type for LRFD Analyses:"};
    // Compared as one unbroken run of lines. The totals heading comes straight after the point
    // table of group 2, which shows that groups without points get no table.
    EXPECT_EQ(Lines_From(out.report, groups[0], static_cast<int>(groups.size())), groups);

    const std::vector<std::string> totals = {
        "-----------------  ------------  ------------  ------------  ------------",
        "Dead Loads   (DL)       1200.00      20000.00      60000.00         2",
        "Live Loads   (LL)        500.00      10000.00      20000.00         1",
        "Earthquake   (EQ)          0.00          0.00          0.00         0"};
    // Dead load sums groups 1 and 3: 1000 + 200 = 1200, with a count of 2. A type without groups
    // still has its row, with zeros.
    EXPECT_EQ(Lines_From(out.report, totals[0], 4), totals);

    // Seven characters, the same width as a printed factor such as "   1.75", so the columns stay
    // in line where a factor is 0.
    const std::string none = "    -- ";
    std::string row1 = "  1    1.25   1.75";
    for (int t = 3; t <= 13; ++t) row1 += none;
    row1 += "   0.90   0.75   " + Name256("Strength I");
    // The dead load factor of combination 2 is 0 and shows as dashes, not as 0.00.
    std::string row2 = "  2 " + none + "   5.50";
    for (int t = 3; t <= 13; ++t) row2 += none;
    row2 += "   0.90   0.75   " + Name256("Live only");
    EXPECT_NE(Find_Line(out.report, row1), -1);
    EXPECT_NE(Find_Line(out.report, row2), -1);

    const std::vector<std::string> combination2 = {"Factored Load Combination No. 2",
                                                   "---------------------------------",
                                                   "",
                                                   "Load Combination Name = " + Name256("Live only"),
                                                   "",
                                                   "Structural Resistance Factor for Flexure = 0.900",
                                                   "Structural Resistance Factor for Shear   = 0.750",
                                                   "",
                                                   "Factored Load =  + 5.50*LL ",
                                                   "",
                                                   "Factored Horizontal Force =                  2750.00 lbs",
                                                   "Factored Vertical Force   =                110000.00 lbs",
                                                   "Factored Moment           =                 55000.00 in-lbs",
                                                   ""};
    // The dead load term is left out because its factor is 0. The plus sign belongs to the live
    // load term and stays even when that term comes first.
    EXPECT_EQ(Lines_From(out.report, combination2[0], 14), combination2);
    EXPECT_NE(Find_Line(out.report, "Factored Load =  1.25*DL + 1.75*LL "), -1);
    // I9, 7X, 3F19.2, 3X, the name.
    const std::string row = "        1" + std::string(7 + 12, ' ') + "2375.00" + std::string(11, ' ') + "42500.00" +
                            std::string(10, ' ') + "110000.00";
    // The blanks fill the 19-column fields: 2375.00 has 7 characters and takes 12 blanks, 42500.00
    // takes 11 and 110000.00 takes 10. The extra 7 before the first field are the fixed gap.
    EXPECT_NE(Find_Line(out.report, row + "   " + Name256("Strength I")), -1);
    EXPECT_NE(Find_Line(out.report, "     Number               lbs              in-lbs               lbs        "), -1);
    // Without batter there is no transformation block.
    EXPECT_EQ(Find_Line(out.report, "Factored Loads Transformed for Pile Batter by Load Combination:"), -1);
}

// Turns the pile-head forces into the axes of a pile inclined by 10 degrees. Both factors of
// resistance are 1, so the thrust in the list equals the turned axial force.
TEST(LRFD_Factored_Loads, BatterOfTenDegreesTransformsLoads) {
    Reset_Report_Inputs(1);
    lrfd_input.i_NumLRFDLoads = 1;
    Group(1, 1, 100.0, 0.0, 1000.0);
    lrfd_input.i_NumLRFDCombinations = 1;
    Combination(1, 1.0, 0.0, 1.0, 1.0, "Batter");
    // The batter is held in radians: 10 degrees is 0.174533.
    korva::pile_geometry.PileBatter = 10.0 * 3.141592653589793 / 180.0;
    const Captured out = Capture([] { Factor_And_Print(); });
    // Shear = cos10 * 100 + sin10 * 1000 = 98.4808 + 173.6482 = 272.1290;
    // axial = -sin10 * 100 + cos10 * 1000 = -17.3648 + 984.8078 = 967.4430.
    EXPECT_NEAR(lrfd_factored_loads.FactoredShear(1), 272.1290, 1e-4);
    EXPECT_NEAR(lrfd_factored_loads.FactoredAxial(1), 967.4430, 1e-4);
    // The report converts the angle back to degrees.
    EXPECT_NE(Find_Line(out.report, "Pile PileBatter =  10.000 degrees"), -1);
    // The printed matrix is the one applied to (horizontal, vertical): its first row gives the
    // shear along with a share of the vertical force, its second row the axial force.
    EXPECT_NE(Find_Line(out.report, "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"),
              -1);
    EXPECT_NE(Find_Line(out.report, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"),
              -1);
    // In this table the name follows the axial force directly, without the three blanks used in
    // the table of loads before the transformation.
    EXPECT_NE(Find_Line(out.report, "        1" + std::string(7 + 13, ' ') + "272.13" + std::string(15, ' ') + "0.00" +
                                        std::string(13, ' ') + "967.44" + Name256("Batter")),
              -1);
    // The thrust follows the transformed axial force: 967.443 lbs.
    EXPECT_NE(Find_Line(out.report, "   1         967.443"), -1);
}

// A batter close to zero counts as vertical: the loads keep their exact values and the
// transformation block is not printed.
TEST(LRFD_Factored_Loads, TinyBatterLeavesLoadsAsTheyStand) {
    Reset_Report_Inputs(2);
    lrfd_input.i_NumLRFDLoads = 1;
    Group(1, 1, 100.0, 0.0, 1000.0);
    lrfd_input.i_NumLRFDCombinations = 1;
    Combination(1, 1.0, 0.0, 1.0, 1.0, "Tiny");
    korva::pile_geometry.PileBatter = 1.0e-6;
    const Captured out = Capture([] { Factor_And_Print(); });
    // Exact equality is the point here. Turning by 1e-6 radians would add 1e-6 * 1000 = 0.001 to
    // the shear and take about 0.0001 off the axial force.
    EXPECT_EQ(lrfd_factored_loads.FactoredShear(1), 100.0);
    EXPECT_EQ(lrfd_factored_loads.FactoredAxial(1), 1000.0);
    EXPECT_EQ(Find_Line(out.report, "Factored Loads Transformed for Pile Batter by Load Combination:"), -1);
    // SI: the thrust list stays in kN.
    EXPECT_EQ(lrfd_factored_loads.LRFDThrust(1), 1000.0);
    EXPECT_EQ(korva::nonlinear_ei_tables.MEI_Thrust(1), 1000.0);
    EXPECT_NE(Find_Line(out.report, "     Number               kN                kN-m                kN         "), -1);
}

TEST(LRFD_Factored_Loads, NarrowReportAndGenericUnits) {
    Reset_Report_Inputs(3);
    korva::run_options.IUNITS = 0;
    // The narrow form drops the summary of factors, whose rows with the 256-character name are 368
    // characters wide.
    korva::option_flags.PrintNarrowReport = true;
    Set_Four_Groups_Four_Combinations();
    const Captured out = Capture([] { Factor_And_Print(); });
    EXPECT_EQ(Find_Line(out.report, "Summary of Load and Resistance Factors:"), -1);
    // Generic units print the SI lines where a choice is made...
    EXPECT_NE(Find_Line(out.report, "Group          Type            kN           kN-m           kN        Dist. Lds. "),
              -1);
    // ...but the factored-loads table has no units line.
    const std::vector<std::string> head = {"   Combination       Horiz. Force          Moment           Vert. Force  ",
                                           "----------------   ----------------   ----------------   ----------------",
                                           "        1" + std::string(7 + 12, ' ') + "2375.00" + std::string(11, ' ') +
                                               "42500.00" + std::string(10, ' ') + "110000.00"};
    // The data row ends after the vertical force: the narrow table carries no combination name.
    EXPECT_EQ(Lines_From(out.report, head[0], 3), head);
    // Not in kips: the thrusts are divided by 1000 in US customary runs only.
    EXPECT_NEAR(lrfd_factored_loads.LRFDThrust(3), 110000.0 / 0.9, 1e-9);
}

// Every combination names an entry of the thrust list, so its moment-EI
// curves are always found; also one whose thrust is not a number.
TEST(LRFD_Factored_Loads, EveryCombinationNamesAThrustEntry) {
    // With SI units and these loads the thrusts are exact, 100 / 0.5 and 200 / 1.0, so both come
    // to 200 and must merge.
    Reset_Report_Inputs(2);
    lrfd_input.i_NumLRFDLoads = 1;
    Group(1, 1, 10.0, 0.0, 100.0);
    lrfd_input.i_NumLRFDCombinations = 3;
    Combination(1, 1.0, 0.0, 0.5, 0.75, "Half phi");  // thrust 200
    // A value that is not a number compares unequal even to itself, so looking it up in the list
    // by equality would find nothing and leave this combination at 0.
    Combination(2, std::nan(""), 0.0, 0.9, 0.75, "Not a number");
    Combination(3, 2.0, 0.0, 1.0, 0.75, "Double");  // thrust 200, folded into the entry of 1
    lrfd_factored_loads.i_ThrustOfCombination.fill(0);
    // The captured text is dropped; this test looks only at the stored records.
    Capture([] { Factor_And_Print(); });
    const korva::LRFD_Factored_Loads& f = lrfd_factored_loads;
    ASSERT_GE(f.i_NumLRFDThrusts, 1);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_GE(f.i_ThrustOfCombination(c), 1) << c;
        EXPECT_LE(f.i_ThrustOfCombination(c), f.i_NumLRFDThrusts) << c;
    }
    // The value is read through the map rather than at a fixed place, since the test does not
    // settle where the entry that is not a number is sorted.
    EXPECT_EQ(f.LRFDThrust(f.i_ThrustOfCombination(1)), 200.0);
    EXPECT_EQ(f.i_ThrustOfCombination(3), f.i_ThrustOfCombination(1));
}

TEST(LRFD_Factored_Loads, NoCombinationsGivesEmptyThrustList) {
    Reset_Report_Inputs(1);
    lrfd_input.i_NumLRFDLoads = 1;
    Group(1, 1, 100.0, 0.0, 1000.0);
    lrfd_input.i_NumLRFDCombinations = 0;
    // A count left over from earlier work. It must be overwritten with 0 even though there is
    // nothing to copy.
    korva::nonlinear_ei_tables.i_MEI_Num_Thrusts = 5;
    const Captured out = Capture([] { Factor_And_Print(); });
    EXPECT_EQ(lrfd_factored_loads.i_NumLRFDThrusts, 0);
    EXPECT_EQ(korva::nonlinear_ei_tables.i_MEI_Num_Thrusts, 0);
    EXPECT_NE(Find_Line(out.report, "Number of Unique Axial Thrust Values = 0"), -1);
    // This is the rule under the headings of the factor table. An empty line right after it shows
    // that no rows were printed.
    const int head = Find_Line(out.report,
                               "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
                               "----   ----   ----   ----   ----   ---------------------");
    ASSERT_GE(head, 0);
    EXPECT_EQ(out.report[head + 1], "");
}

// The reader keeps up to 100 distributed-load points for a group, and the
// distributed loads of the combinations use all of them: the listing shows
// every point stored. Group 1 has 60 points, point j at depth 12 j in with
// load j lb/in; row 60 is I4 60 and F21.2 of 720 and of 60.
TEST(LRFD_Factored_Loads, GroupDistributedLoadListsEveryStoredPoint) {
    Reset_Report_Inputs(1);
    lrfd_input.i_NumLRFDLoads = 1;
    Group(1, 1, 100.0, 0.0, 1000.0);
    // Set after Group, which puts the count to 0.
    lrfd_input.i_NumLRFDDistPoints(1) = 60;
    for (int j = 1; j <= 60; ++j) {
        lrfd_input.XLRFDDist(j, 1) = 12.0 * j;
        lrfd_input.LRFDDist(j, 1) = j;
    }
    lrfd_input.i_NumLRFDCombinations = 1;
    Combination(1, 1.0, 0.0, 0.9, 0.75, "Dead");
    const Captured out = Capture([] { Factor_And_Print(); });
    const int head = Find_Line(out.report, "Number of Distributed Loading Points Input for Load Group 1 = 60");
    ASSERT_GE(head, 0);
    // Guards the fixed offsets below: the heading, an empty line, two lines of column titles and
    // the dashes take five lines, so point j is at head + 4 + j.
    ASSERT_GT(static_cast<int>(out.report.size()), head + 5 + 60);
    EXPECT_EQ(out.report[head + 5], "   1                12.00                 1.00");
    EXPECT_EQ(out.report[head + 5 + 59], "  60               720.00                60.00");
    // The empty line straight after point 60 shows that the list ends with the stored count.
    EXPECT_EQ(out.report[head + 5 + 60], "");
}

}  // namespace
}  // namespace korva_test
