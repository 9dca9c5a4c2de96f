/*
 * Reads the prestressing strands of the current section: type, size, number, prestress force with
 * its loss, and positions. An option line, taken by Read_Strand_Properties, decides whether the
 * positions are computed from a cover and a pattern or read strand by strand. The sequence of
 * reads is the sequence of the input, so it must not be rearranged. Both ways test the count
 * before using it as a loop bound, and both fill the section's Bar_Layout from index 1. A failed
 * read or a refused value ends the reading at once and leaves what was stored so far.
 */
#include <string>

#include "output/messages.h"
#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "input/plausibility_check.h"
#include "input/read_sections.h"
#include "input/section_text_lines.h"
#include "input/rebar_layout.h"
#include "input/strand_layout.h"
#include "input/input_messages.h"

namespace korva {

namespace {

std::string Section_Number_Text() { return Format_I0(run_state.i_Current_Section); }

bool Check_Strand_Count(int n) {
    // Zero is a valid count, for a section without strands; kMaxStrands itself is still accepted.
    if (n >= 0 && n <= kMaxStrands) return true;
    Raise_Input_Error(Msg::strand_count_range, {{"section", Section_Number_Text()}, {"count", Format_I0(n)}});
    return false;
}

// A code pair without a table entry would leave the strand with the size of
// whatever the record held before.
bool Check_Strand_Codes(int k, int strand_type, int size_code) {
    if (fn_Strand_Code_Known(strand_type, size_code)) return true;
    Raise_Input_Error(Msg::strand_size_unknown, {{"strand", Format_I0(k)},
                                                 {"section", Section_Number_Text()},
                                                 {"type", Format_I0(strand_type)},
                                                 {"size", Format_I0(size_code)}});
    return false;
}

// The force of all strands and the fraction lost, then the effective
// prestress they give against its typical range (on the force's line).
// Read right after the count of strands, whose line the section's
// computations name when the section has no strand.
bool Read_Prestress(Pile_Section& section) {
    // Must stay ahead of the reads below, which move the current line on. A section number out of
    // range has no slot to write to.
    if (const int s = run_state.i_Current_Section; s >= 1 && s <= kMaxSections)
        input_line_positions.i_StrandCountLine(s) = Current_Input_Line();
    if (!Read_Real_Value(section.Initial_Prestress_Force)) return false;
    // Held in a variable because the check needs the loss as well, and reading the loss moves the
    // current line past the force.
    const int force_line = Current_Input_Line();
    if (!Read_Real_Value(section.Prestress_Loss_Fraction)) return false;
    // Without strands there is no effective prestress to judge.
    if (section.i_Num_Strands > 0) Check_Effective_Prestress(force_line);
    return true;
}

void Read_Autopositioned_Strands(Pile_Section& section) {
    section.b_Strands_Autopositioned = true;
    // The chain stops at the first read that fails, and its order is that of the input: the force
    // and the loss stand between the count and the cover.
    if (!Read_Integer_Value(section.i_Strand_Type) || !Read_Integer_Value(section.i_Strand_Size) ||
        !Read_Input_Count(section.i_Num_Strands, "strands") || !Read_Prestress(section) ||
        !Read_Real_Value(section.Strand_Cover) || !Read_Integer_Value(section.i_Strand_Pattern))
        return;
    // The cover is given in millimetres and held in metres, so 50 becomes 0.05.
    if (SI_Units()) section.Strand_Cover /= 1000.0;
    const int n = section.i_Num_Strands;
    if (!Check_Strand_Count(n)) return;
    // A section without strands may carry any pattern number; the default case of the switch below
    // takes the ones outside 0 to 2.
    if (n >= 1 && (section.i_Strand_Pattern < 0 || section.i_Strand_Pattern > 2)) {
        // No layout routine would place the strands: they would keep the
        // positions of whatever the section held before.
        Refuse_Input(Msg::strand_pattern_unrecognized, {});
        return;
    }
    // The strands share one type and size, so testing strand 1 covers them all. It comes before
    // the loop so that an unknown pair does not reach Set_Strand_Properties.
    if (n >= 1 && !Check_Strand_Codes(1, section.i_Strand_Type, section.i_Strand_Size)) return;
    for (int k = 1; k <= n; ++k) {
        section.i_Strand_Size_Codes(k) = section.i_Strand_Size;
        Set_Strand_Properties(k, section.i_Strand_Type, section.i_Strand_Size_Codes(k));
    }
    // Needs at least one strand, and must follow the loop that sets their properties. As the codes
    // are equal, the first strand can speak for the rest.
    if (n >= 1) {
        section.Strand_Diameter = section.Bar_Layout.diameter(1);
        section.Strand_Area = section.Bar_Layout.area(1);
    }
    bool status = false;
    switch (section.i_Strand_Pattern) {
        case 0: {
            // The circular layout is the one used for reinforcing bars, which can be bundled; a
            // bundle of one makes each strand stand alone.
            const int one_per_bundle = 1;
            Compute_Circular_Rebar_Layout(section.Bar_Layout.x, section.Bar_Layout.y, section.Section_Diameter,
                                          section.Strand_Cover, section.Strand_Diameter, n, one_per_bundle, status);
            break;
        }
        case 1:
        case 2: {
            // Half the side of the square through the strand centres. A pile of 14 with strands of
            // 0.5 and a cover of 2 gives 13.5 / 2 - 2 = 4.75; a cover of 6.75 gives zero, and two
            // or more strands would have no room to spread.
            const double half_side = (section.Section_Diameter - section.Strand_Diameter) / 2.0 - section.Strand_Cover;
            if (n >= 2 && half_side <= 0.0) {
                Raise_Input_Error(Msg::strands_do_not_fit, {{"section", Section_Number_Text()}});
                return;
            }
            if (section.i_Strand_Pattern == 1)
                Autoposition_Strands_Square_1(section.Bar_Layout.x, section.Bar_Layout.y, section.Section_Diameter,
                                              section.Strand_Cover, section.Strand_Diameter, n, status);
            else
                Autoposition_Strands_Square_2(section.Bar_Layout.x, section.Bar_Layout.y, section.Section_Diameter,
                                              section.Strand_Cover, section.Strand_Diameter, n, status);
            break;
        }
        default: break;  // no positions for other patterns
    }
}

// Here the size is not read ahead of the count, because each strand's own line carries its size
// code and position.
void Read_Manually_Positioned_Strands(Pile_Section& section) {
    if (!Read_Integer_Value(section.i_Strand_Type) || !Read_Input_Count(section.i_Num_Strands, "strands") ||
        !Read_Prestress(section))
        return;
    const int n = section.i_Num_Strands;
    if (!Check_Strand_Count(n)) return;
    for (int k = 1; k <= n; ++k) {
        int number = 0;
        if (!Read_Input_Values({Int_Target(number), Int_Target(section.i_Strand_Size_Codes(k)),
                                Real_Target(section.Bar_Layout.x(k)), Real_Target(section.Bar_Layout.y(k))}))
            return;
        // Converted right after the read, strand by strand, so that each coordinate is divided
        // once.
        if (SI_Units()) {
            section.Bar_Layout.x(k) /= 1000.0;
            section.Bar_Layout.y(k) /= 1000.0;
        }
        Set_Strand_Properties(k, section.i_Strand_Type, section.i_Strand_Size_Codes(k));
        // The number is used just to verify the order, as the values have already gone to slot k:
        // if the third line is numbered 4, the reading is refused.
        if (number != k) {
            Refuse_Input(Msg::strand_lines_out_of_order, {});
            return;
        }
        // Sizes may differ between strands, so the pair is tested for each one, unlike in the
        // automatic layout.
        if (!Check_Strand_Codes(k, section.i_Strand_Type, section.i_Strand_Size_Codes(k))) return;
    }
}

}  // namespace

void Read_Strand_Properties() {
    Write_Message(Msg::reading_strands, {{"section", Section_Number_Text()}}, Message_Files::Runtime);
    Pile_Section& section = Current_Section();
    std::string raw, text;
    if (!Read_Option_Line(raw, text)) return;
    // Trailing blanks are already gone from text; apart from them the line has to match exactly.
    if (text == kLine_StrandsAuto) {
        Read_Autopositioned_Strands(section);
    } else if (text == kLine_StrandsManual) {
        Read_Manually_Positioned_Strands(section);
    } else {
        // No strand is being read yet: the message names the first one.
        Refuse_Input(Msg::strand_input_unrecognized, {{"strand", Format_I0(1)}});
    }
}

}  // namespace korva
