// The table of the LRFD capacity check, in the columns its caller chose, and
// the closing lines that sum it up.
#include <algorithm>
#include <array>
#include <string>

#include "records/lrfd_check_records.h"
#include "analyses/lrfd_internal.h"
#include "common/fortran_format.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "output/report_table_layout.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/pile_records.h"

namespace korva {

namespace {

// Prints one row for each combination and section, with the columns that lrfd_table_layout assigns
// to its slots. A column code from 1 to 15 selects both the heading texts and the value written,
// and headings and rows walk the slots alike, which keeps them aligned. The values come from
// lrfd_check_results, which must be computed beforehand. Verdict cells also update the counts and
// register failures while they are printed, so the closing lines can be written only after the
// last row.
constexpr int kTableSlots = 15;
constexpr int kNameWidth = 45;

// Heading lines 1 to 4, then the unit line of US customary and of SI runs.
struct LRFD_Column_Heading {
    const char* line[4];
    const char* us;
    const char* si;
};

constexpr const char* kBlank = "          ";

// Entry code - 1 belongs to column code, so the order here must match the switch in Write_Row.
// Texts are 10 characters wide, except for codes 1, 2 and 11, whose texts match their fixed widths
// of 4, 7 and 45.
constexpr LRFD_Column_Heading kHeadings[15] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    "},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       "},
    {{kBlank, "Resistance", "  Factor  ", "for Moment"}, kBlank, kBlank},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, kBlank, kBlank},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, kBlank, kBlank},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{kBlank, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{kBlank, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{"", "", "", "        Name of Load Case Combination        "}, "", ""},
    {{kBlank, "Resistance", "  Factor  ", " for Shear"}, kBlank, kBlank},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, kBlank, kBlank},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, kBlank, kBlank},
};

// Codes 1, 2 and 11 have widths of their own; the others take the layout's.
int Fixed_Width(int code) { return code == 1 ? 4 : code == 2 ? 7 : code == 11 ? kNameWidth : 0; }
// Keeps the index into kHeadings in range. A slot holding any other code is passed over, together
// with its gap.
bool Known_Code(int code) { return code >= 1 && code <= 15; }

// Both counts use the same limits as the capacity check, so the table reads only cells which that
// check has filled.
int Section_Count() { return std::clamp(section_node_map.i_Number_of_Sections, 1, kLRFDSections); }
int Combination_Count() { return std::clamp(load_cases.i_Number_of_Load_Cases, 0, kLRFDCombinations); }

// Rows 1 to 4 are heading text, row 5 the units and row 6 the rule of dashes.
void Write_Heading_Cell(int code, int row, int width) {
    const LRFD_Column_Heading& hd = kHeadings[code - 1];
    if (row == 6) {
        // A negative width is raised to 0 first, since the cast to an unsigned size would turn it
        // into an enormous length.
        const int dashes = Fixed_Width(code) ? Fixed_Width(code) : std::max(width, 0);
        Write_Report_Text(std::string(static_cast<std::size_t>(dashes), '-'));
        return;
    }
    const std::string text = row == 5 ? (run_options.IUNITS == 1 ? hd.us : hd.si) : hd.line[row - 1];
    if (Fixed_Width(code)) {
        Write_Report_Text(Fixed_Text(text, Fixed_Width(code)));
    } else {
        Write_Centred_Label(text, width);
    }
}

void Write_Heading() {
    const auto& layout = lrfd_table_layout;
    const int units = run_options.IUNITS;
    for (int row = 1; row <= 6; ++row) {
        // Without a known unit system the unit line is left out, and the heading has five lines
        // rather than six.
        if (row == 5 && units != 1 && units != 2) continue;
        for (int slot = 1; slot <= kTableSlots; ++slot) {
            const int code = layout.ColumnCode(slot);
            if (!Known_Code(code)) continue;
            // The gap depends on the slot number, not on whether a column was printed before it.
            // If slot 1 is unused, the line starts with a gap; Write_Row does the same, so the
            // columns still agree.
            if (slot > 1) Write_Blanks(layout.ColumnGap);
            Write_Heading_Cell(code, row, layout.ColumnWidth);
        }
        End_Report_Line();
    }
}

// Each text is 10 characters wide, like the headings. The final return is reached only by a value
// outside the enumerators.
const char* Verdict_Text(LRFD_Verdict v) {
    switch (v) {
        case LRFD_Verdict::Pass: return "   Pass   ";
        case LRFD_Verdict::Fail: return "   FAIL   ";
        case LRFD_Verdict::Elastic: return "    N/A   ";
        case LRFD_Verdict::No_Check: return " No Check ";
        case LRFD_Verdict::Not_Solved: return "Not Solved";
    }
    return kBlank;
}

constexpr const char* kNoValue = "    --    ";

// A fraction: none for an elastic section, none where nothing was compared.
void Write_Fraction(LRFD_Verdict v, double fraction, int width) {
    // The stored fraction is 0.0 for an elastic section and where there is no capacity; printed as
    // a number, it would look like a check passed with no load.
    if (v == LRFD_Verdict::Elastic)
        Write_Centred_Label("    N/A   ", width);
    else if (v == LRFD_Verdict::No_Check || v == LRFD_Verdict::Not_Solved)
        Write_Centred_Label(kNoValue, width);
    else
        Write_Real(fraction, width);
}

void Write_Capacity(bool elastic, double capacity, int width) {
    // The stored capacity of an elastic section is 0.0, the opposite of what it stands for, hence
    // the word.
    if (elastic)
        Write_Centred_Label(" Infinite ", width);
    else
        Write_Real(capacity, width);
}

// A developed value; a combination without a solution developed nothing.
void Write_Developed(bool solved, double value, int width) {
    if (solved)
        Write_Real(value, width);
    else
        Write_Centred_Label(kNoValue, width);
}

struct Table_Counts {
    // Indexed by combination number from 1; element 0 is unused.
    std::array<bool, kLRFDCombinations + 1> failed{};
    int failed_combinations = 0;
    int unsolved_combinations = 0;
    // Counts checks, not sections: a section with neither moment nor shear capacity adds two when
    // both verdict columns are printed.
    int unchecked_cells = 0;
};

// Pass, Elastic and Not_Solved change nothing here; unsolved combinations are counted by
// Print_LRFD_Check_Table.
void Count_Verdict(LRFD_Verdict v, int c, int s, Table_Counts& counts) {
    if (v == LRFD_Verdict::Fail) {
        Warning_Place place;
        place.i_Case = c;
        place.i_Section = s;
        // The section whose capacity was overloaded.
        if (s >= 1 && s <= kMaxSections) place.i_Line = input_line_positions.i_SectionLine(s);
        Register_Warning(-400, place);
        // Only Check_LRFD_Performance resets this total, before the table is printed; printing the
        // table again without that reset would add to the old number.
        ++lrfd_check_results.i_NumLRFDFailures;
        // A combination counts once however many of its checks fail. If combination 2 fails in
        // moment in sections 1 and 3 and in shear in section 1, the failure total rises by 3 but
        // failed_combinations by 1.
        if (!counts.failed[static_cast<std::size_t>(c)]) ++counts.failed_combinations;
        counts.failed[static_cast<std::size_t>(c)] = true;
    } else if (v == LRFD_Verdict::No_Check) {
        ++counts.unchecked_cells;
    }
}

void Write_Row(int c, int s, Table_Counts& counts) {
    const auto& layout = lrfd_table_layout;
    const LRFD_Check_Results& r = lrfd_check_results;
    const int W = layout.ColumnWidth;
    const bool solved = case_head_results.b_CaseCompleted(c);
    // Taken from the section type rather than the verdict, because an elastic section in an
    // unsolved combination has the verdict Not_Solved, yet its capacity is still shown as
    // infinite.
    const bool elastic = pile_section(s).i_Section_Type == 11;
    const LRFD_Verdict moment = LRFD_Moment_Verdict(s, c);
    const LRFD_Verdict shear = LRFD_Shear_Verdict(s, c);
    for (int slot = 1; slot <= kTableSlots; ++slot) {
        const int code = layout.ColumnCode(slot);
        if (!Known_Code(code)) continue;
        if (slot > 1) Write_Blanks(layout.ColumnGap);
        switch (code) {
            // The combination number appears only on the row of its first section; later rows get
            // blanks of the same width, 4.
            case 1: Write_Report_Text(s == 1 ? Format_I(c, 3) + " " : Blanks(4)); break;
            case 2: Write_Report_Text(Format_I(s, 4) + Blanks(3)); break;
            // Seven characters and three blanks make up the 10 of the heading: 0.9 becomes "
            // 0.90   ", which centres like the texts above it.
            case 3: Write_Centred_Label(Report_F(lrfd_input.PhiMoment(c), 7, 2) + Blanks(3), W); break;
            case 4: Write_Capacity(elastic, r.FactoredMomentCapacity(s, c), W); break;
            case 5: Write_Developed(solved, r.MomentDemand(s, c), W); break;
            case 6: Write_Fraction(moment, r.MomentFraction(s, c), W); break;
            case 7:
                Write_Centred_Label(Verdict_Text(moment), W);
                Count_Verdict(moment, c, s, counts);
                break;
            case 8: Write_Developed(solved, r.ShearDemand(s, c), W); break;
            // Deflection and rotation at the pile head belong to the combination, so they repeat
            // on the row of every section.
            case 9: Write_Developed(solved, case_head_results.CaseTopY(c), W); break;
            case 10: Write_Developed(solved, case_head_results.CaseRotation(c), W); break;
            case 11: Write_Report_Text(Fixed_Text(lrfd_input.LRFDCombinationName(c), kNameWidth)); break;
            case 12: Write_Centred_Label(Report_F(lrfd_input.PhiShear(c), 7, 2) + Blanks(3), W); break;
            case 13: Write_Capacity(elastic, r.FactoredShearCapacity(s, c), W); break;
            case 14: Write_Fraction(shear, r.ShearFraction(s, c), W); break;
            case 15:
                Write_Centred_Label(Verdict_Text(shear), W);
                Count_Verdict(shear, c, s, counts);
                break;
            default: break;
        }
    }
    End_Report_Line();
}

// "1 ... has", "n ... have": the count and its words agree.
std::string Counted(int n, const char* one, const char* many) { return Format_I0(n) + (n == 1 ? one : many); }

// The sentence that all have passed needs all three counts at zero; elastic sections do not
// prevent it, as their verdict is not counted. Otherwise each count above zero gets its own line,
// so a run can report failed, unsolved and unchecked items together.
void Write_Closing_Lines(const Table_Counts& counts) {
    End_Report_Line();
    if (counts.failed_combinations == 0 && counts.unsolved_combinations == 0 && counts.unchecked_cells == 0) {
        Write_Text_Line("All LRFD load combinations have passed for all pile sections.");
        return;
    }
    if (counts.failed_combinations > 0)
        Write_Text_Line(Counted(counts.failed_combinations, " LRFD load combination has failed.",
                                " LRFD load combinations have failed."));
    if (counts.unsolved_combinations > 0)
        Write_Text_Line(Counted(counts.unsolved_combinations,
                                " LRFD load combination has no solution and was not checked.",
                                " LRFD load combinations have no solution and were not checked."));
    if (counts.unchecked_cells > 0)
        Write_Text_Line(Counted(counts.unchecked_cells,
                                " check was not possible: the pile section has no capacity for it.",
                                " checks were not possible: the pile sections have no capacity for them."));
}

}  // namespace

void Print_LRFD_Check_Table() {
    Write_Heading();
    Table_Counts counts;
    for (int c = 1; c <= Combination_Count(); ++c) {
        // Counted outside the section loop, so an unsolved combination with three sections counts
        // once, not three times.
        if (!case_head_results.b_CaseCompleted(c)) ++counts.unsolved_combinations;
        for (int s = 1; s <= Section_Count(); ++s) Write_Row(c, s, counts);
    }
    Write_Closing_Lines(counts);
}

}  // namespace korva
