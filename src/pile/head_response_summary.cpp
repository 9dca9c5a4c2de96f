/*
 * Prints the closing summary of the solved load cases: a table with one row per completed case, a
 * plot record for each, and the greatest head deflection and rotation. A conventional run builds
 * its table from column codes in summary_table_layout, which must be set before the heading and
 * the rows read it. An LRFD run uses fixed heading texts and its own row writer instead. The two
 * greatest values are gathered in node_result_scalars while the rows are written, and printed
 * last.
 */
#include "pile/head_response_summary.h"

#include <cmath>
#include <string>

#include "records/pile_records.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/report_records.h"

namespace korva {

namespace {

// A layout has ten slots, each holding a column code from 1 to 11 or kEmptySlot. Code 0 fails
// Known_Code, so an empty slot prints neither a column nor its gap.
constexpr int kSummarySlots = 10;
constexpr int kEmptySlot = 0;

// Headings of the summary column codes 1 to 11.
constexpr Column_Heading kSummaryHeadings[11] = {
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// Guards the lookup kSummaryHeadings[code - 1]; a new column code needs a heading there, a wider
// range here and a case in Write_Summary_Row.
bool Known_Code(int code) { return code >= 1 && code <= 11; }

// Chooses the columns and their order. The narrow table drops the loads and takes 4 + (3 + 4) + 4
// * (3 + 12) = 71 characters; the wide one takes 4 + (1 + 5) + 8 * (1 + 10) = 98. In both, maximum
// shear (9) comes before maximum moment (8).
void Set_Summary_Layout() {
    auto& layout = summary_table_layout;
    if (option_flags.PrintNarrowReport) {
        const int codes[kSummarySlots] = {1, 11, 7, 10, 9, 8, kEmptySlot, kEmptySlot, kEmptySlot, kEmptySlot};
        for (int s = 1; s <= kSummarySlots; ++s) layout.ColumnCode(s) = codes[s - 1];
        layout.ColumnWidth = 12;
        layout.ColumnGap = 3;
    } else {
        const int codes[kSummarySlots] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        for (int s = 1; s <= kSummarySlots; ++s) layout.ColumnCode(s) = codes[s - 1];
        layout.ColumnWidth = 10;
        layout.ColumnGap = 1;
    }
}

// The unit texts are spelled out here rather than taken from unit_labels. With a unit code other
// than 1 or 2 the title and one blank line still appear, but no definitions follow.
void Write_Load_Type_Definitions() {
    Write_Text_Line("Definitions of Pile-head Loading Conditions:");
    End_Report_Line();
    const int units = run_options.IUNITS;
    if (units == 1) {
        Write_Text_Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
        Write_Text_Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
        Write_Text_Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
        Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
        Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    } else if (units == 2) {
        Write_Text_Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
        Write_Text_Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
        Write_Text_Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
        Write_Text_Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
        Write_Text_Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    } else {
        return;
    }
    End_Report_Line();
    End_Report_Line();
}

// Writes the table heading row by row across all slots, since a printed line cannot be returned
// to, and then a rule of dashes. The widths chosen for the labels, the dashes and the cells of
// Write_Summary_Row must agree, or the columns drift apart.
void Write_Summary_Heading() {
    const auto& layout = summary_table_layout;
    const int units = run_options.IUNITS;
    const int W = layout.ColumnWidth;
    for (int row = 1; row <= 3; ++row) {
        // The third row holds the units; an unknown unit system has none to show, so the heading
        // stops after two rows.
        if (row == 3 && units != 1 && units != 2) break;
        for (int s = 1; s <= kSummarySlots; ++s) {
            const int code = layout.ColumnCode(s);
            if (!Known_Code(code)) continue;
            if (s > 1) Write_Blanks(layout.ColumnGap);
            const Column_Heading& hd = kSummaryHeadings[code - 1];
            // Rows 1 and 2 are shared, while the unit row is text 3 of the heading in US units and
            // text 4 in SI.
            const std::string text = Heading_Row_Text(hd, row < 3 ? row : units == 1 ? 3 : 4);
            // Codes 1 and 11 are four wide, to suit a three-digit number and a blank. Codes 2 and
            // 4 hold unit texts of 5 and 10 characters, so they do not follow the layout's column
            // width.
            if (code == 1 || code == 11)
                Write_Report_Text(Fixed_Text(text, 4));
            else if (code == 2)
                Write_Report_Text(Fixed_Text(text, 5));
            else
                Write_Centred_Label(text, code == 4 ? 10 : W);
        }
        End_Report_Line();
    }
    for (int s = 1; s <= kSummarySlots; ++s) {
        const int code = layout.ColumnCode(s);
        if (!Known_Code(code)) continue;
        if (s > 1) Write_Blanks(layout.ColumnGap);
        // Repeats the widths of the labels above; a width changed in one place must be changed in
        // the other.
        const int dashes = (code == 1 || code == 11) ? 4 : code == 2 ? 5 : code == 4 ? 10 : W;
        Write_Report_Text(std::string(static_cast<std::size_t>(dashes > 0 ? dashes : 0), '-'));
    }
    End_Report_Line();
}

// The unit texts of the two head values by head type; US customary texts in
// US runs, SI texts in any other.
std::string Load1_Unit_Text(int type, bool us) {
    // Types 4 and 5 prescribe the head deflection, the others the shear. Each text is five
    // characters long, the width of column code 2.
    if (type == 4 || type == 5) return us ? "y, in" : "y, m ";
    return us ? "V, lb" : "V, kN";
}

std::string Load2_Unit_Text(int type, bool us) {
    // Types 2 and 5 prescribe a slope, type 3 a rotational stiffness and the rest a moment. Each
    // text is padded to ten characters, the width of column code 4.
    if (type == 2 || type == 5) return "  S, rad  ";
    if (type == 3) return us ? "R, in-lb/r" : " R, kN-m/r";
    return us ? " M, in-lb " : "  M, kN-m ";
}

// Writes the cells of one case in slot order and leaves the line open; the caller ends it.
void Write_Summary_Row(int c) {
    const auto& layout = summary_table_layout;
    const Case_Head_Results& r = case_head_results;
    const int type = load_cases.i_LoadType(c);
    const bool us = run_options.IUNITS == 1;
    const int W = layout.ColumnWidth;
    for (int s = 1; s <= kSummarySlots; ++s) {
        const int code = layout.ColumnCode(s);
        if (!Known_Code(code)) continue;
        if (s > 1) Write_Blanks(layout.ColumnGap);
        switch (code) {
            case 1: Write_Report_Text(Format_I(c, 3) + " "); break;
            case 2: Write_Report_Text(Load1_Unit_Text(type, us)); break;
            case 3: Write_Real(load_cases.Load1(c), W); break;
            case 4: Write_Report_Text(Load2_Unit_Text(type, us)); break;
            case 5: Write_Real(load_cases.Load2(c), W); break;
            case 6: Write_Real(load_cases.AxialLoad(c), W); break;
            case 7: Write_Real(r.CaseTopY(c), W); break;
            case 8: Write_Real(r.CaseMaxMoment(c), W); break;
            case 9: Write_Real(r.CaseMaxShear(c), W); break;
            case 10: Write_Real(r.CaseRotation(c), W); break;
            case 11: Write_Report_Text(Format_I(type, 3) + " "); break;
            default: break;
        }
    }
}

// These headings are fixed texts drawn to the widths used in Write_LRFD_Row, not built from the
// layout. A narrow report prints its rule in any unit system, a wide one only for units 1 and 2.
void Write_LRFD_Heading() {
    const int units = run_options.IUNITS;
    if (option_flags.PrintNarrowReport) {
        if (units == 1 || units == 2) {
            Write_Text_Line("                         Maximum        Maximum                 ");
            Write_Text_Line("Load     Pile-head       Moment          Shear        Pile-Head ");
            Write_Text_Line("Case    Deflection       in Pile        in Pile       Rotation  ");
            Write_Text_Line(units == 1 ? " No.      inches         in-lbs           lbs          radians  "
                                       : " No.      meters          kN-m            kN           radians  ");
        }
        Write_Text_Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    const char* rule =
        "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------";
    if (units == 1) {
        Write_Text_Line(
            "                                                                          Maximum        Maximum                    ");
        Write_Text_Line(
            "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        Write_Text_Line(
            "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        Write_Text_Line(
            " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
        Write_Text_Line(rule);
    } else if (units == 2) {
        Write_Text_Line(
            "                                                                          Maximum        Maximum                    ");
        Write_Text_Line(
            "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        Write_Text_Line(
            "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        Write_Text_Line(
            " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
        Write_Text_Line(rule);
    }
}

// Writes one combination and leaves the line open. After the four-character number each narrow
// column is 2 blanks and 13 characters, which equals the 3 blanks and 12 dashes of the rule. Each
// wide column is 2 + 14, as in its rule, so seven of them end at character 4 + 7 * 16 = 116.
void Write_LRFD_Row(int c) {
    auto& layout = summary_table_layout;
    const Case_Head_Results& r = case_head_results;
    const LRFD_Factored_Loads& f = lrfd_factored_loads;
    Write_Report_Text(Format_I(c, 3) + " ");
    if (option_flags.PrintNarrowReport) {
        layout.ColumnWidth = 13;
        layout.ColumnGap = 2;
        for (double v : {r.CaseTopY(c), r.CaseMaxMoment(c), r.CaseMaxShear(c), r.CaseRotation(c)}) {
            Write_Blanks(2);
            Write_Real(v, 13);
        }
        return;
    }
    layout.ColumnWidth = 14;
    layout.ColumnGap = 2;
    // Factored loads are read for combinations 1 to 100 only. Beyond that three zeros are printed,
    // which keeps the four result columns in their places.
    const bool slot = c >= 1 && c <= 100;
    for (double v : {slot ? f.FactoredShear(c) : 0.0, slot ? f.FactoredMoment(c) : 0.0, slot ? f.FactoredAxial(c) : 0.0,
                     r.CaseTopY(c), r.CaseMaxMoment(c), r.CaseMaxShear(c), r.CaseRotation(c)}) {
        Write_Blanks(2);
        Write_Real(v, 14);
    }
}

// The order of the five values must match the label beside them. The head shear CaseTopV goes to
// the plot record, though neither table shows it.
void Write_Line_13(int c) {
    const Case_Head_Results& r = case_head_results;
    Write_Plot_Record(Plot_ES(r.CaseTopV(c)) + Plot_ES(r.CaseTopY(c)) + Plot_ES(r.CaseMaxMoment(c)) +
                          Plot_ES(r.CaseMaxShear(c)) + Plot_ES(r.CaseRotation(c)),
                      run_options.IUNITS == 1
                          ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                          : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

// A fixed-point number moved to the left of its field, without its blanks.
std::string Left_Number(double value, int w, int d) { return Trim(Report_F(value, w, d)); }

void Write_Greatest_Values() {
    const Node_Result_Scalars& r = node_result_scalars;
    const int units = run_options.IUNITS;
    End_Report_Line();
    End_Report_Line();
    // An unknown unit system gets no deflection line, because its value could not be labelled; the
    // rotation needs no length unit and is printed regardless.
    if (units == 1 || units == 2) {
        Write_Report_Text("Maximum pile-head deflection = " + Left_Number(r.MaxHeadDeflection, 15, 10));
        Write_Units_Label(units == 1 ? " inches" : " meters");
    }
    // The rotation is given in radians and again in degrees: 0.01 radians appears as 0.572958 deg.
    Write_Report_Text("Maximum pile-head rotation   = " + Left_Number(r.MaxHeadRotation, 15, 10) +
                      " radians = " + Left_Number(r.MaxHeadRotation * 180.0 / 3.141592654, 15, 6));
    Write_Units_Label(" deg. ");
}

}  // namespace

void Print_Pile_Head_Response_Summary() {
    Node_Result_Scalars& r = node_result_scalars;
    const bool lrfd = option_flags.UseLRFD;
    // Both maxima are shared state that outlives this call, so they start from zero each time. If
    // no case was completed they stay zero and are printed so.
    r.MaxHeadDeflection = 0.0;
    r.MaxHeadRotation = 0.0;
    Print_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                               : "Summary of Pile-head Responses for Conventional Analyses");
    if (lrfd) {
        Write_LRFD_Heading();
    } else {
        Write_Load_Type_Definitions();
        // Must come before the heading, which reads the column codes and widths set here.
        Set_Summary_Layout();
        Write_Summary_Heading();
    }

    // The count is capped at kMaxCases, so a larger number of load cases does not carry the loops
    // past that slot.
    const int cases = load_cases.i_Number_of_Load_Cases < kMaxCases ? load_cases.i_Number_of_Load_Cases : kMaxCases;
    for (int c = 1; c <= cases; ++c) {
        // A case that did not complete is left out of the table, the greatest values and the plot
        // records alike.
        if (!case_head_results.b_CaseCompleted(c)) continue;
        if (lrfd)
            Write_LRFD_Row(c);
        else
            Write_Summary_Row(c);
        End_Report_Line();
        // Sizes are compared but the signed value is kept: after 0.5, a case with -0.8 replaces
        // it, and a later 0.8 does not, because equal sizes keep the earlier case.
        if (std::fabs(case_head_results.CaseTopY(c)) > std::fabs(r.MaxHeadDeflection))
            r.MaxHeadDeflection = case_head_results.CaseTopY(c);
        if (std::fabs(case_head_results.CaseRotation(c)) > std::fabs(r.MaxHeadRotation))
            r.MaxHeadRotation = case_head_results.CaseRotation(c);
    }
    for (int c = 1; c <= cases; ++c)
        if (case_head_results.b_CaseCompleted(c)) Write_Line_13(c);

    Write_Greatest_Values();
}

}  // namespace korva
