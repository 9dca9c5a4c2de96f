/*
 * Prints the input side of the LRFD echo: the unfactored load groups with their distributed loads,
 * the totals by load type, and the summary of load and resistance factors by combination. Groups
 * and factors are read from lrfd_input, while the totals arrive as an argument, already summed.
 * The file also holds the bounded group and combination counts and the rule for a missing
 * resistance factor, which the factored load report uses too. Load types run from 1 to
 * kNumLRFDLoadTypes, and the label tables follow that order.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "input_report/lrfd_report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// Entry t - 1 is the label of load type t. The labels are all 16 characters wide, the same as the
// blanks printed for an unknown type, so the numbers after them stay aligned.
const char* const kGroupLabels[kNumLRFDLoadTypes] = {"Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)",
                                                     "Impact Load (IM)", "Wind Load    (W)", "Water Load  (HW)",
                                                     "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)",
                                                     "Rain Load   (Rn)", "Snow Load   (Sn)", "Temperature (Tm)",
                                                     "Special     (Sp)"};

// Same order as the group labels but 17 characters wide, to fill the first dashed column of the
// totals table. Keep the two sets apart, as their widths suit different tables.
const char* const kTotalsLabels[kNumLRFDLoadTypes] = {"Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)",
                                                      "Impact Load  (IM)", "Wind Loads    (W)", "Water Loads  (HW)",
                                                      "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)",
                                                      "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
                                                      "Special      (Sp)"};

// Lists the distributed load of one group; the point is the first array index and the group the
// second. The caller skips groups without points, so no empty table is started.
void Write_Group_Distributed_Loads(int g, bool us) {
    const int n = lrfd_input.i_NumLRFDDistPoints(g);
    Write_Empty_Lines(2);
    Write_Report_Line("Number of Distributed Loading Points Input for Load Group " + Format_I0(g) + " = " +
                      Format_I0(n));
    End_Report_Line();
    Write_Report_Line("Point           Depth          Distributed Load");
    Write_Report_Line(us ? "                  in               lb/inch   "
                         : "                  m                kN/m      ");
    Write_Report_Line("-----     ----------------     ----------------");
    // Every point the reader kept is listed: the combinations' distributed
    // loads use them all.
    const int rows = Bounded_Count(n, kMaxLRFDDistPoints);
    for (int j = 1; j <= rows; ++j)
        Write_Report_Line(Format_I(j, 4) + Report_F(lrfd_input.XLRFDDist(j, g), 21, 2) +
                          Report_F(lrfd_input.LRFDDist(j, g), 21, 2));
}

}  // namespace

// Loops over groups and combinations take their limit from these two functions, which hold the
// record's count against the array limit. The lines that state a number of groups or combinations
// print the record's count itself.
int LRFD_Group_Count() { return Bounded_Count(lrfd_input.i_NumLRFDLoads, kMaxLRFDLoads); }
int LRFD_Combination_Count() { return Bounded_Count(lrfd_input.i_NumLRFDCombinations, kMaxLRFDCombinations); }
// Zero or less is taken as no value given and becomes 0.75; an input of 0.9 stays 0.9.
double Effective_Resistance_Factor(double phi) { return phi <= 0.0 ? 0.75 : phi; }

// Works in three passes: the group table, the distributed loads of the groups that have any, then
// the totals by type. The totals must already be summed, because the group loop only prints and
// adds nothing up.
void Write_LRFD_Load_Groups(const LRFD_Type_Totals& totals) {
    const bool us = run_options.IUNITS == 1;
    Print_Section_Heading("Unfactored Loading Groups for LRFD Analysis");
    Write_Report_Line("Number of Loading Groups = " + Format_I0(lrfd_input.i_NumLRFDLoads));
    End_Report_Line();
    Write_Report_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Write_Report_Line(us ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                         : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Write_Report_Line("-----  -----------------  ------------  ------------  ------------  ------------");

    const int groups = LRFD_Group_Count();
    for (int g = 1; g <= groups; ++g) {
        const int t = lrfd_input.i_LRFDLoadType(g);
        Write_Report_Text(Format_I(g, 4));
        // A group of an unknown type is listed without a label; its values
        // stay in their columns.
        const bool known = t >= 1 && t <= kNumLRFDLoadTypes;
        Write_Report_Text(Blanks(4) + (known ? std::string(kGroupLabels[t - 1]) : Blanks(16)));
        // The 4 + 4 + 16 characters written so far match the first two dashed columns with their
        // gap, 5 + 2 + 17 = 24. Each width of 14 then covers a gap of 2 and a 12-character column.
        Write_Report_Line(Report_F(lrfd_input.LRFDHorizForce(g), 14, 2) + Report_F(lrfd_input.LRFDMoment(g), 14, 2) +
                          Report_F(lrfd_input.LRFDAxialForce(g), 14, 2) +
                          Format_I(lrfd_input.i_NumLRFDDistPoints(g), 9));
    }
    // A separate pass, so the distributed load tables follow the finished group table instead of
    // breaking into its rows.
    for (int g = 1; g <= groups; ++g)
        if (lrfd_input.i_NumLRFDDistPoints(g) > 0) Write_Group_Distributed_Loads(g, us);

    Write_Empty_Lines(2);
    Write_Report_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Write_Report_Line("----------------------------------------------------------");
    End_Report_Line();
    Write_Report_Line("Number of Defined Unfactored Load Cases = " + Format_I0(lrfd_input.i_NumLRFDLoads));
    End_Report_Line();
    Write_Report_Line("This table presents the sum of unfactored pile-head loads for each load type.");
    End_Report_Line();
    Write_Report_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Write_Report_Line(us ? "      Type              lbs         in-lbs         lbs           Loads   "
                         : "      Type              kN           kN-M           kN           Loads   ");
    Write_Report_Line("-----------------  ------------  ------------  ------------  ------------");
    // Each known type gets a row, even when no group uses it. A group of an unknown type has no
    // row here, though the number of load cases above includes it.
    for (int t = 1; t <= kNumLRFDLoadTypes; ++t)
        Write_Report_Line(std::string(kTotalsLabels[t - 1]) + Report_F(totals.horizontal(t), 14, 2) +
                          Report_F(totals.moment(t), 14, 2) + Report_F(totals.vertical(t), 14, 2) +
                          Format_I(totals.count(t), 10));
    Write_Empty_Lines(3);
}

// The title and the number of combinations are printed in both report widths; the table itself
// belongs to the wide report.
void Write_LRFD_Factor_Summary() {
    const std::string dashes77(77, '-');
    Write_Report_Line(dashes77);
    Write_Report_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Write_Report_Line(dashes77);
    End_Report_Line();
    Write_Report_Line("Number of Factored Load Combinations = " + Format_I0(lrfd_input.i_NumLRFDCombinations));
    End_Report_Line();
    // The table cannot fit a narrow page: number, 13 load factors and two resistance factors with
    // the gap take 4 + 91 + 14 + 3 = 112 characters before the name starts.
    if (option_flags.PrintNarrowReport) return;

    Write_Report_Line("Summary of Load and Resistance Factors:");
    Write_Report_Line("---------------------------------------");
    End_Report_Line();
    Write_Report_Line(
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec"
        "   M Rf   V Rf   Name");
    Write_Report_Line(
        "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----"
        "   ----   ----   ---------------------");
    const int combinations = LRFD_Combination_Count();
    for (int c = 1; c <= combinations; ++c) {
        std::string row = Format_I(c, 3) + " ";
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double factor = lrfd_input.LRFDLoadFactor(t, c);
            // The dashes are 7 characters wide, like a printed factor, so a type that takes no
            // part in the combination keeps its column. A factor of 1.2 prints as 1.20 in the same
            // space.
            row += factor > 0.0 ? Report_F(factor, 7, 2) : "    -- ";
        }
        row += Report_F(lrfd_input.PhiMoment(c), 7, 2) + Report_F(lrfd_input.PhiShear(c), 7, 2) + Blanks(3) +
               Fixed_Text(lrfd_input.LRFDCombinationName(c), 256);
        Write_Report_Line(row);
    }
}

}  // namespace korva
