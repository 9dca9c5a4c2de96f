// "Results of Push-over Analysis": the methods, the controls and the table of
// steps, with the plot records "Line 16" and "Line 17".
#include "analyses/pushover_report.h"

#include <string>

#include "records/pushover_buckling_records.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "input_report/report_pieces.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "records/pile_records.h"

namespace korva {

namespace {

// Matches the size of the shared layout table; column codes 1 to 8 select both a heading here and
// a case in Write_Cell.
constexpr int kColumns = 8;
// The step column is narrower than the others: a five-digit step number plus three blanks.
constexpr int kStepColumnWidth = 8;

// Entries stand in column-code order, so entry code - 1 must describe the value Write_Cell prints
// for that code. The strings are two title rows, then the US customary and SI unit rows.
constexpr Column_Heading kHeadings[kColumns] = {
    {"Pushover  ", "  Point   ", " Number   ", " Number   "}, {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "}, {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"}, {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "}, {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
};

// This and SI_Units can both be false; the unit row is then left empty and the depth columns print
// no value.
bool US_Units() { return run_options.IUNITS == run_options.i_CodeUSCS; }
bool SI_Units() { return run_options.IUNITS == run_options.i_CodeSI; }

// Fills the shared layout that the heading and row writers read, so it must run before them. The
// full table is 8 + 7 x 10 + 7 x 1 = 85 characters wide, the narrow one 8 + 5 x 10 + 5 x 4 = 78.
void Set_Layout() {
    Report_Table_Layout<8>& t = pushover_table_layout;
    t.ColumnWidth = 10;
    const bool narrow = option_flags.PrintNarrowReport;
    // Code 0 marks an unused slot. A narrow report drops slots 7 and 8, the two depth columns.
    for (int s = 1; s <= kColumns; ++s) t.ColumnCode(s) = (narrow && s > 6) ? 0 : s;
    t.ColumnGap = narrow ? 4 : 1;
}

void Write_Methods() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    Write_Text_Line("Computation Methods Used for Push-over Analyses:");
    // A value outside 0 to 2 prints no line here, and Print_Pushover_Results then prints no rows
    // either.
    switch (k.i_PushoverFixity) {
        case 0: Write_Text_Line(" - Computations use pinned-head conditions"); break;
        case 1: Write_Text_Line(" - Computations use fixed-head conditions"); break;
        case 2: Write_Text_Line(" - Computations use both pinned-head and fixed-head conditions"); break;
        default: break;
    }
    const char* spacing = nullptr;
    switch (k.i_PushoverDistribution) {
        case 0: spacing = " - Computations use a logarithmic distribution of pile-head deflections"; break;
        case 1: spacing = " - Computations use an arithmetic distribution of pile-head deflections"; break;
        case 2: spacing = " - Computations use user-defined pile-head deflections"; break;
        default: break;
    }
    // The blank line goes with the spacing text, so an unknown distribution code leaves out both.
    if (spacing != nullptr) {
        Write_Text_Line(spacing);
        Write_Text_Line("");
    }
    Write_Label_Line("Number of push-over steps", Format_I(k.i_NumPushoverPoints, 12));
    Write_Value_Line("Minimum pushover deflection", k.PushoverMinDeflection, unit_labels.UnitLength);
    Write_Value_Line("Maximum pushover deflection", k.PushoverMaxDeflection, unit_labels.UnitLength);
    Write_Value_Line("Axial thrust force for pushover analysis", k.PushoverAxialLoad, unit_labels.UnitForce);
    Write_Text_Line("");
}

// Heading row 1 or 2, the unit row (3 US customary, 4 SI), or the rule (0).
void Write_Heading_Row(int row) {
    const Report_Table_Layout<8>& t = pushover_table_layout;
    for (int s = 1; s <= kColumns; ++s) {
        const int code = t.ColumnCode(s);
        // Skipped before the gap is written, so an unused slot takes no width.
        if (code < 1 || code > kColumns) continue;
        if (s > 1) Write_Blanks(t.ColumnGap);
        if (row == 0) {
            Write_Report_Text(std::string(code == 1 ? kStepColumnWidth : t.ColumnWidth, '-'));
        } else {
            const std::string cell = Heading_Row_Text(kHeadings[code - 1], row);
            // The heading strings are ten characters long; the step heading is cut to eight so
            // that the columns after it line up with the rows.
            if (code == 1)
                Write_Report_Text(cell.substr(0, kStepColumnWidth));
            else
                Write_Centred_Label(cell, t.ColumnWidth);
        }
    }
    End_Report_Line();
}

void Write_Headings() {
    Write_Heading_Row(1);
    Write_Heading_Row(2);
    // With neither unit system selected an empty line takes the place of the unit row, keeping the
    // heading at four lines.
    if (US_Units())
        Write_Heading_Row(3);
    else if (SI_Units())
        Write_Heading_Row(4);
    else
        End_Report_Line();
    Write_Heading_Row(0);
}

// Prints the value for one column code at step c. The head condition comes from the steps, the
// numbers from the shared results, so both must use the same step numbering.
void Write_Cell(const Pushover_Steps& steps, int code, int c) {
    const Report_Table_Layout<8>& t = pushover_table_layout;
    const Pushover_Results& p = pushover_results;
    // US depths are held in inches but headed in feet: 120 inches prints as 10. SI depths are
    // already in metres.
    const double depth_scale = US_Units() ? 1.0 / 12.0 : 1.0;
    switch (code) {
        case 1: Write_Report_Text(Format_I(c, 5) + Blanks(3)); break;
        case 2:
            // Types 4 and 5 both impose the head deflection, 4 with a head moment and 5 with a
            // head slope. Both labels fill the ten-character column exactly, so they need no
            // padding.
            if (steps.i_HeadType(c) == 4) Write_Report_Text(" Pin-head ");
            if (steps.i_HeadType(c) == 5) Write_Report_Text("Fixed-head");
            break;
        case 3: Write_Real(p.PushoverTopY(c), t.ColumnWidth); break;
        case 4: Write_Real(p.PushoverTopV(c), t.ColumnWidth); break;
        case 5: Write_Real(p.PushoverMaxMoment(c), t.ColumnWidth); break;
        case 6: Write_Real(p.PushoverMaxShear(c), t.ColumnWidth); break;
        case 7:
            if (US_Units() || SI_Units()) Write_Real(p.PushoverXMaxMoment(c) * depth_scale, t.ColumnWidth);
            break;
        case 8:
            if (US_Units() || SI_Units()) Write_Real(p.PushoverXMaxShear(c) * depth_scale, t.ColumnWidth);
            break;
        default: break;
    }
}

// Rows of the fixed-head part of a run with both conditions put the gap
// after each column instead of before it.
void Write_Row(const Pushover_Steps& steps, int c, bool gap_after) {
    // Cells start at the same positions either way, because the unused slots come last; with
    // gap_after the line just ends in an extra gap.
    const Report_Table_Layout<8>& t = pushover_table_layout;
    for (int s = 1; s <= kColumns; ++s) {
        const int code = t.ColumnCode(s);
        if (code < 1 || code > kColumns) continue;
        if (!gap_after && s > 1) Write_Blanks(t.ColumnGap);
        Write_Cell(steps, code, c);
        if (gap_after) Write_Blanks(t.ColumnGap);
    }
    End_Report_Line();
    // The plot record does not follow the table layout: it keeps both depths in a narrow report
    // and adds the pile-head moment, which the table lacks.
    const Pushover_Results& p = pushover_results;
    const double depth_scale = US_Units() ? 1.0 / 12.0 : 1.0;
    Write_Plot_Record(Plot_I5(c) + Plot_I5(steps.i_HeadType(c)) + Plot_ES(p.PushoverTopY(c)) +
                          Plot_ES(p.PushoverTopM(c)) + Plot_ES(p.PushoverMaxMoment(c)) +
                          Plot_ES(p.PushoverMaxShear(c)) + Plot_ES(p.PushoverXMaxMoment(c) * depth_scale) +
                          Plot_ES(p.PushoverXMaxShear(c) * depth_scale),
                      US_Units() ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), "
                                   "X Mmax(ft), X MaxV(ft"
                                 : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), "
                                   "X MaxV(m)");
}

}  // namespace

void Print_Pushover_Results(const Pushover_Steps& steps) {
    if (!option_flags.ComputePushover) return;
    const Iteration_State& it = iteration_state;
    const int fixity = special_analysis_controls.i_PushoverFixity;
    Print_Section_Heading("Results of Push-over Analysis");
    Write_Methods();
    Set_Layout();
    Write_Headings();
    Write_Plot_Record(Plot_I5(it.i_NumPinnedPushoverSteps) + Plot_I5(it.i_NumFixedPushoverSteps) + Plot_I5(fixity),
                      "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, "
                      "pushover BC type");
    // These are the numbers of steps computed, which set the row count; the requested number is
    // printed separately by Write_Methods.
    const int pinned = it.i_NumPinnedPushoverSteps, fixed = it.i_NumFixedPushoverSteps;
    // With a single head condition its steps are numbered from 1, whether pinned or fixed.
    if (fixity == 0) {
        for (int c = 1; c <= pinned; ++c) Write_Row(steps, c, false);
    } else if (fixity == 1) {
        for (int c = 1; c <= fixed; ++c) Write_Row(steps, c, false);
    } else if (fixity == 2) {
        for (int c = 1; c <= pinned; ++c) Write_Row(steps, c, false);
        // Fixed-head steps are stored after the pinned ones: with 10 pinned and 8 fixed steps they
        // are 11 to 18. The start follows the pinned steps computed, so a shorter pinned part
        // leaves no hole.
        for (int c = pinned + 1; c <= pinned + fixed; ++c) Write_Row(steps, c, true);
    }
}

}  // namespace korva
