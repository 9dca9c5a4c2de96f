/*
 * Reads the concrete, reinforcement and confinement blocks of the current pile section, line by
 * line, into its record. Each option line decides which value lines follow it, so a line has to be
 * consumed exactly when its option calls for it. A failed read or refused value ends the block and
 * leaves the fields already read in place. The confinement reader uses the rectangular flag that
 * the reinforcement reader sets, so reinforcement has to be read first. SI lengths and areas are
 * stored in metres and square metres; stresses and moduli stay as read.
 */
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include "output/messages.h"
#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/cause_lines.h"
#include "input/field_reader.h"
#include "input/read_sections.h"
#include "input/section_text_lines.h"
#include "input/rebar_layout.h"
#include "input/input_messages.h"

namespace korva {

namespace {

std::string Section_Number_Text() { return Format_I0(run_state.i_Current_Section); }

bool Same_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast to unsigned char is needed because std::tolower is undefined for a negative char,
    // which a byte above 127 can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Two messages come out: the block's own one, on the report or on both files as the flag asks,
// then the general input error, which quotes the raw line instead of the text that was compared.
void Report_Unrecognised_Concrete_Option(Msg message, const std::string& raw, bool copy_message_to_runtime) {
    Write_Message(message, {}, copy_message_to_runtime ? Message_Files::Both : Message_Files::Report);
    Raise_Input_Error(Msg::section_line_unrecognized, {{"line", Fixed_Text(raw, 256)}});
}

// The block's message, then the texts the line may hold, spelt as accepted
// (the letter case counts), on the report and the terminal alike.
void Report_Block_Error_95(Msg message, std::initializer_list<std::string_view> accepted, std::string_view line = {}) {
    // Quotes and joins the accepted texts, so A and B give "A" or "B", and remembers the one that
    // the line matches apart from case. The callers compare exactly first, so such a match means
    // that only the case is wrong.
    std::string texts;
    std::string_view meant;
    for (const std::string_view text : accepted) {
        if (!texts.empty()) texts += " or ";
        texts += "\"" + std::string(text) + "\"";
        if (Same_Ignoring_Case(line, text)) meant = text;
    }
    const std::string solution = meant.empty() ? Message_Text(Msg::solution_write_exactly, {{"accepted", texts}})
                                               : Message_Text(Msg::solution_write_exactly_case,
                                                              {{"accepted", texts}, {"meant", meant}});
    Raise_Input_Error(message, {{"solution", solution}});
}

// The option line is passed in only to be quoted if the numbering breaks. The points go straight
// into the section, so after a false return the points before the fault are already stored, and so
// are the values of a misnumbered one.
bool Read_Concrete_Curve(Pile_Section& section, const std::string& option_line) {
    if (!Read_Input_Count(section.i_Concrete_Curve_Points, "points of the concrete stress-strain curve")) return false;
    const int n = section.i_Concrete_Curve_Points;
    if (n > kMaxConcreteCurvePoints) {
        Raise_Input_Error(Msg::concrete_curve_points_beyond_capacity,
                          {{"section", Section_Number_Text()}, {"count", Format_I0(n)}});
        return false;
    }
    // Points must be numbered 1, 2, 3 and so on without a gap. If the third line starts with 4,
    // the message gives 3 as expected and 4 as found, and reading stops there.
    for (int k = 1; k <= n; ++k) {
        int number = 0;
        if (!Read_Input_Values({Int_Target(number), Real_Target(section.Concrete_Curve_First(k)),
                                Real_Target(section.Concrete_Curve_Second(k))}))
            return false;
        if (number == k) continue;
        Write_Message(Msg::concrete_curve_sequence, {{"expected", Format_I0(k)}, {"found", Format_I0(number)}});
        Raise_Input_Error(Msg::section_line_unrecognized, {{"line", Fixed_Text(option_line, 256)}});
        return false;
    }
    return true;
}

// A count of a uniform bar layout, with the limits the layout can place.
struct Bar_Count_Limits {
    Msg refused;
    int most;
};
constexpr Bar_Count_Limits kBundleCount = {Msg::bar_bundle_count_range, kMaxBars};
constexpr Bar_Count_Limits kBarsPerBundle = {Msg::bars_per_bundle_range, 3};

// Checked on its own line as soon as it is read: the layout would refuse
// it only once the section is worked out, as a runtime error that names no
// line (and took a count of 0 for one "less than zero").
bool Check_Bar_Count(int count, const Bar_Count_Limits& limits) {
    // Both ends are allowed: for bars per bundle, 1 and 3 pass while 0 and 4 are refused. Two
    // counts that pass here can still give too many bars together, which Place_Uniform_Bars tests.
    if (count >= 1 && count <= limits.most) return true;
    Raise_Input_Error(limits.refused, {{"section", Section_Number_Text()},
                                       {"count", Format_I0(count)},
                                       {"most", Format_I0(limits.most)}});
    return false;
}

// The bar lines of a manual layout, one line of six values per bar.
bool Read_Manual_Bars(Pile_Section& section) {
    // Zero is a valid count: no bar line is read and the section has no bars.
    const int n = section.i_Num_Bars;
    if (n < 0 || n > kMaxBars) {
        Raise_Input_Error(Msg::manual_bar_count_range, {{"section", Section_Number_Text()}, {"count", Format_I0(n)}});
        return false;
    }
    Bar_Layout_Input& bars = section.Bar_Layout;
    for (int k = 1; k <= n; ++k) {
        int number = 0;
        if (!Read_Input_Values({Int_Target(number), Int_Target(section.i_Bar_Size_Codes(k)),
                                Real_Target(bars.diameter(k)), Real_Target(bars.area(k)), Real_Target(bars.x(k)),
                                Real_Target(bars.y(k))}))
            return false;
        // Converted bar by bar, straight after its line: a diameter of 25 mm becomes 0.025 m, and
        // an area of 500 mm2 becomes 0.0005 m2. The size code has no unit and stays as read.
        if (SI_Units()) {
            bars.diameter(k) /= 1000.0;
            bars.area(k) /= 1.0e6;
            bars.x(k) /= 1000.0;
            bars.y(k) /= 1000.0;
        }
    }
    return true;
}

// Shifts the cage by adding the offset to y of each bar; x is untouched. The offset must already
// be in the unit of y, and the call must come once, after the positions are set, since a second
// call would shift the bars again.
void Raise_Cage_Offset(Pile_Section& section) {
    if (section.Rebar_Cage_Offset == 0.0) return;
    for (int k = 1; k <= section.i_Num_Bars && k <= kMaxBars; ++k) section.Bar_Layout.y(k) += section.Rebar_Cage_Offset;
}

// Circle or rectangle: uniform bars placed by the layout routines.
void Place_Uniform_Bars(Pile_Section& section) {
    // Widened before multiplying, so the product cannot overflow int before it is compared with
    // the capacity.
    const long long bars = static_cast<long long>(section.i_Num_Bundles) * section.i_Bars_Per_Bundle;
    if (bars > kMaxBars) {
        Raise_Input_Error(Msg::bundled_bars_beyond_capacity, {{"section", Section_Number_Text()},
                                                              {"bundles", Format_I0(section.i_Num_Bundles)},
                                                              {"bars", Format_I0(section.i_Bars_Per_Bundle)}});
        return;
    }
    if (section.b_Rebar_Rectangular && section.i_Num_Bundles >= 1 && section.i_Num_Bundles <= kMaxBars &&
        section.i_Bundles_Along_Width >= 1 && section.i_Bundles_Along_Depth >= 1 &&
        fn_Rectangular_Layout_Positions(section.i_Bundles_Along_Width, section.i_Bundles_Along_Depth) !=
            section.i_Num_Bundles) {
        // The layout fills the perimeter positions whatever the bundle count
        // says; bars beyond them would sit at the centre, missing ones would
        // carry no area.
        Raise_Input_Error(Msg::rectangular_bundles_mismatch,
                          {{"section", Section_Number_Text()},
                           {"bundles", Format_I0(section.i_Num_Bundles)},
                           {"width", Format_I0(section.i_Bundles_Along_Width)},
                           {"depth", Format_I0(section.i_Bundles_Along_Depth)},
                           {"places", Format_I0(fn_Rectangular_Layout_Positions(section.i_Bundles_Along_Width,
                                                                                section.i_Bundles_Along_Depth))}});
        return;
    }
    // The cast loses nothing, since the product was held to kMaxBars above. The count is set only
    // here, so a layout refused by the checks above does not change it.
    section.i_Num_Bars = static_cast<int>(bars);
    // This has to come before the copy into the bar arrays and before the layout call, which
    // combines cover and bar diameter with section sizes in metres. A cover of 75 mm goes in as
    // 0.075.
    if (SI_Units()) {
        section.Bar_Diameter /= 1000.0;
        section.Rebar_Cover /= 1000.0;
        section.Rebar_Cage_Offset /= 1000.0;
        section.Bar_Area /= 1.0e6;
    }
    for (int k = 1; k <= section.i_Num_Bars; ++k) {
        section.Bar_Layout.diameter(k) = section.Bar_Diameter;
        section.Bar_Layout.area(k) = section.Bar_Area;
    }
    bool status = false;
    if (section.b_Rebar_Circle)
        Compute_Circular_Rebar_Layout(section.Bar_Layout.x, section.Bar_Layout.y, section.Section_Diameter,
                                      section.Rebar_Cover, section.Bar_Diameter, section.i_Num_Bundles,
                                      section.i_Bars_Per_Bundle, status);
    else
        Compute_Rectangular_Rebar_Layout(section.Bar_Layout.x, section.Bar_Layout.y, section.Section_Width,
                                         section.Section_Depth, section.Rebar_Cover, section.Bar_Diameter,
                                         section.i_Num_Bundles, section.i_Bundles_Along_Width,
                                         section.i_Bundles_Along_Depth, section.i_Bars_Per_Bundle, status);
    if (!status) return;
    Raise_Cage_Offset(section);
}

}  // namespace

void Read_Concrete_Properties() {
    Write_Message(Msg::reading_concrete, {{"section", Section_Number_Text()}}, Message_Files::Runtime);
    Pile_Section& section = Current_Section();
    if (!Read_Real_Value(section.Concrete_Strength) || !Read_Real_Value(section.Aggregate_Size)) return;
    // Only the aggregate size is a length, so the strength keeps the input's unit: 19 mm becomes
    // 0.019 m.
    if (SI_Units()) section.Aggregate_Size /= 1000.0;

    std::string raw, text;
    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_DefaultTensileStrength) {
        section.b_Default_Tensile_Strength = true;
    } else if (text == kLine_OverrideTensileStrength) {
        section.b_Default_Tensile_Strength = false;
        if (!Read_Real_Value(section.Concrete_Tensile_Strength)) return;
    } else {
        Report_Unrecognised_Concrete_Option(Msg::concrete_tensile_option_unrecognized, raw, false);
        return;
    }

    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_InputConcreteCurve) {
        section.b_User_Concrete_Curve = true;
        Read_Concrete_Curve(section, raw);
    } else if (text == kLine_InternalConcreteCurve) {
        section.b_User_Concrete_Curve = false;
    } else {
        Report_Unrecognised_Concrete_Option(Msg::concrete_curve_option_unrecognized, raw, true);
    }
}

// Works in stages: the continuation line, the layout line, then the values that layout calls for.
// The line for no rebar ends the block at once.
void Read_Rebar_Properties() {
    Write_Message(Msg::reading_rebar, {{"section", Section_Number_Text()}}, Message_Files::Runtime);
    Pile_Section& section = Current_Section();
    std::string raw, text;
    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_NoRebar) {
        section.i_Num_Bars = 0;
        return;
    }
    // Kept now because the next read moves the current line on, and the layout error below needs
    // to point at this one.
    const int continuation_line = Current_Input_Line();
    if (text == kLine_RebarSameAsAbove) {
        section.b_Rebar_Same_As_Above = true;
    } else if (text == kLine_RebarNotSameAsAbove) {
        section.b_Rebar_Same_As_Above = false;
    } else {
        Report_Block_Error_95(Msg::rebar_continuation_unrecognized,
                              {kLine_NoRebar, kLine_RebarSameAsAbove, kLine_RebarNotSameAsAbove}, text);
        return;
    }

    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_RebarCircle || text == kLine_RebarRectangular) {
        const bool circle = text == kLine_RebarCircle;
        section.b_Rebar_Circle = circle;
        section.b_Rebar_Rectangular = !circle;
        // The chain runs left to right and stops at the first failure, so its order is the order
        // of the input lines and must not be rearranged.
        if (!Read_Real_Value(section.Rebar_Yield_Stress) || !Read_Real_Value(section.Rebar_Modulus) ||
            !Read_Integer_Value(section.i_Num_Bundles) || !Check_Bar_Count(section.i_Num_Bundles, kBundleCount) ||
            !Read_Integer_Value(section.i_Bars_Per_Bundle) ||
            !Check_Bar_Count(section.i_Bars_Per_Bundle, kBarsPerBundle))
            return;
        // Only a rectangle has these two lines; reading them for a circle would take the size code
        // and diameter as counts.
        if (!circle &&
            (!Read_Integer_Value(section.i_Bundles_Along_Width) || !Read_Integer_Value(section.i_Bundles_Along_Depth)))
            return;
        if (!Read_Integer_Value(section.i_Bar_Size_Code) || !Read_Real_Value(section.Bar_Diameter) ||
            !Read_Real_Value(section.Bar_Area) || !Read_Real_Value(section.Rebar_Cover) ||
            !Read_Real_Value(section.Rebar_Cage_Offset))
            return;
        Place_Uniform_Bars(section);
    } else if (text == kLine_RebarManual || text == kLine_RebarManualWithOffset) {
        const bool with_offset = text == kLine_RebarManualWithOffset;
        section.b_Rebar_Circle = false;
        section.b_Rebar_Rectangular = false;
        if (!Read_Real_Value(section.Rebar_Yield_Stress) || !Read_Real_Value(section.Rebar_Modulus)) return;
        if (with_offset) {
            if (!Read_Real_Value(section.Rebar_Cage_Offset)) return;
            // Read_Manual_Bars converts only the bar lines, so the offset is converted here; left
            // in millimetres, 50 would move the bars by 50 m.
            if (SI_Units()) section.Rebar_Cage_Offset /= 1000.0;
        }
        if (!Read_Input_Count(section.i_Num_Bars, "bars") || !Read_Manual_Bars(section)) return;
        if (with_offset) Raise_Cage_Offset(section);
    } else {
        // Ending the block here would leave the section with the bars of
        // whatever was read before and take the layout lines for what follows.
        // A number where the layout line belongs is the yield stress after it:
        // the layout line was left out.
        double first_value = 0.0;
        // Cuts out the first item between spaces: "  420 x" gives "420". If no space follows, find
        // returns npos and substr cuts the huge length to the end of the text.
        const std::size_t start = text.find_first_not_of(' ');
        const std::string first_item = start == std::string::npos ? std::string()
                                                                  : text.substr(start, text.find(' ', start) - start);
        if (Parse_Real_Item(first_item, first_value))
            Name_Cause("left_out_line", continuation_line,
                       Message_Text(Msg::rebar_layout_line_left_out,
                                    {{"layouts", "\"" + std::string(kLine_RebarCircle) + "\", \"" +
                                                     std::string(kLine_RebarRectangular) + "\", \"" +
                                                     std::string(kLine_RebarManual) + "\" or \"" +
                                                     std::string(kLine_RebarManualWithOffset) + "\""},
                                     {"line", Format_I0(continuation_line + 1)}}));
        Report_Block_Error_95(Msg::rebar_layout_option_unrecognized,
                              {kLine_RebarCircle, kLine_RebarRectangular, kLine_RebarManual,
                               kLine_RebarManualWithOffset},
                              text);
    }
}

void Read_Confinement_Properties() {
    Write_Message(Msg::reading_confined, {{"section", Section_Number_Text()}}, Message_Files::Runtime);
    Pile_Section& section = Current_Section();
    std::string raw, text;
    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_Unconfined) {
        section.b_Confined = false;
        return;
    }
    if (text != kLine_Confined) {
        Report_Block_Error_95(Msg::confined_option_unrecognized, {kLine_Unconfined, kLine_Confined}, text);
        return;
    }
    section.b_Confined = true;
    if (!Read_Integer_Value(section.ib_Spiral_Confinement) || !Read_Integer_Value(section.i_Confinement_Second_Code) ||
        !Read_Integer_Value(section.i_Num_Confinement_Bars))
        return;
    // These two lines are present only for a rectangular cage, as the reinforcement block left the
    // flag; a different flag would shift the values after them by two lines.
    if (section.b_Rebar_Rectangular &&
        (!Read_Integer_Value(section.i_Confinement_Legs_1) || !Read_Integer_Value(section.i_Confinement_Legs_2)))
        return;
    if (!Read_Real_Value(section.Confinement_Yield_Stress) || !Read_Real_Value(section.Confinement_Bar_Diameter) ||
        !Read_Real_Value(section.Confinement_Bar_Area) || !Read_Real_Value(section.Confinement_Spacing))
        return;
    // Done once all four values are in; the yield stress is not converted. A 12 mm bar at 100 mm
    // spacing is stored as 0.012 and 0.1.
    if (SI_Units()) {
        section.Confinement_Bar_Diameter /= 1000.0;
        section.Confinement_Spacing /= 1000.0;
        section.Confinement_Bar_Area /= 1.0e6;
    }
    if (!Read_Option_Line(raw, text)) return;
    if (text == kLine_StrainHardening) {
        section.b_Strain_Hardening = true;
    } else if (Same_Ignoring_Case(text, kLine_StrainHardening)) {
        // The switch in the wrong case would drop the hardening branch and
        // take its three value lines for the next section.
        Report_Block_Error_95(Msg::strain_hardening_option_unrecognized,
                              {kLine_StrainHardening, kLine_NoStrainHardening}, text);
        return;
    } else {
        // Any other line (blank, or an "off" text of the host's) switches
        // hardening off.
        section.b_Strain_Hardening = false;
        return;
    }
    // The three values are a ratio and two strains, none with a unit, so SI input needs no
    // conversion here.
    if (!Read_Real_Value(section.Ultimate_To_Yield_Ratio) || !Read_Real_Value(section.Hardening_Onset_Strain)) return;
    Read_Real_Value(section.Ultimate_Bar_Strain);
}

}  // namespace korva
