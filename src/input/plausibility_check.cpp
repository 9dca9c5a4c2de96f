#include "input/plausibility_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "input/control_section_limits.h"
#include "input/input_messages.h"
#include "input/data_lines.h"
#include "input/field_reader.h"
#include "input/soil_value_slots.h"
#include "records/input_records.h"
#include "input/plausible_ranges.h"
#include "input/read_sections.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/soil_records.h"

namespace korva {

namespace {

struct Checked_Value {
    double value = 0.0;
    int line = 0;
    const Plausible_Range* range = nullptr;
    int section = 0;        // pile section, or
    int layer = 0;          // soil layer
    std::string_view part;  // of the layer: "layer line", "top property line", ...
};

void Add(std::vector<Checked_Value>& out, double value, int line, std::string_view key, int section, int layer,
         std::string_view part) {
    const Plausible_Range* range = Find_Plausible_Range(key);
    if (line <= 0 || range == nullptr) return;  // not given by this run's file
    out.push_back({value, line, range, section, layer, part});
}

struct Section_Value {
    const double* value;
    std::string_view key;
};

// The real values of a pile section that have a typical range, by the key
// of their range; the section's type decides which of them its lines give.
std::string_view Section_Value_Key(const Pile_Section& p, const double& value) {
    const Section_Value values[] = {
        {&p.Section_Length, "section_length"},
        {&p.Section_Width, "section_dimension"},
        {&p.Section_Depth, "section_dimension"},
        {&p.Section_Diameter, "section_dimension"},
        {&p.Core_Outside_Diameter, "section_dimension"},
        {&p.Elastic_Width_Top, "section_dimension"},
        {&p.Elastic_Width_Bottom, "section_dimension"},
        {&p.Corner_Chamfer, "corner_chamfer"},
        {&p.Void_Diameter, "void_diameter"},
        {&p.Steel_Wall_Thickness, "wall_thickness"},
        {&p.Core_Wall_Thickness, "wall_thickness"},
        {&p.Flange_Thickness, "wall_thickness"},
        {&p.Web_Thickness, "wall_thickness"},
        {&p.Steel_Yield_Stress, "steel_yield_stress"},
        {&p.Core_Yield_Stress, "steel_yield_stress"},
        {&p.Rebar_Yield_Stress, "steel_yield_stress"},
        {&p.Confinement_Yield_Stress, "steel_yield_stress"},
        {&p.Steel_Modulus, "steel_modulus"},
        {&p.Core_Modulus, "steel_modulus"},
        {&p.Rebar_Modulus, "steel_modulus"},
        {&p.Elastic_Modulus, "elastic_modulus"},
        {&p.Concrete_Strength, "concrete_strength"},
        {&p.Aggregate_Size, "aggregate_size"},
        {&p.Concrete_Tensile_Strength, "concrete_tensile_strength"},
        {&p.Bar_Diameter, "bar_diameter"},
        {&p.Confinement_Bar_Diameter, "bar_diameter"},
        {&p.Bar_Area, "bar_area"},
        {&p.Confinement_Bar_Area, "bar_area"},
        {&p.Rebar_Cover, "clear_cover"},
        {&p.Strand_Cover, "clear_cover"},
        {&p.Confinement_Spacing, "confinement_spacing"},
        {&p.Prestress_Loss_Fraction, "prestress_loss_fraction"},
        {&p.Ultimate_To_Yield_Ratio, "ultimate_to_yield_ratio"},
        {&p.Hardening_Onset_Strain, "hardening_onset_strain"},
        {&p.Ultimate_Bar_Strain, "ultimate_bar_strain"},
    };
    for (const Section_Value& v : values)
        if (v.value == &value) return v.key;
    return {};
}

// The values of the layer line and of the criterion's property lines that
// have a typical range, by the data-line table. A value given for the whole
// layer is checked on the top line only. The unit weight, on every property
// line, has the warnings of the soil input checks (-3101, -3102).
void Collect_Layer_Values(std::vector<Checked_Value>& out, int k) {
    const int code = soil_layers.i_SoilLayer_py_Type(k);
    if (code < 1 || code > kNumPYTypeNames) return;
    const int layer_line = input_line_positions.i_LayerLine(k);
    for (const Data_Line& line : Soil_Layer_Lines()) {
        if (line.id != "layer") continue;
        const double depths[] = {0.0, soil_layers.XLayerTop(k), soil_layers.XLayerBottom(k)};
        for (std::size_t i = 0; i < line.fields.size() && i < 3; ++i)
            if (!line.fields[i].range.empty())
                Add(out, depths[i], layer_line, line.fields[i].range, 0, k, "layer line");
    }
    const Code_Entry* criterion = Find_PY_Criterion_Lines(py_curve_work.py_Type_Name(code));
    if (criterion == nullptr || criterion->lines.empty()) return;
    for (const bool top : {true, false}) {
        const int p = top ? 2 * k - 1 : 2 * k;
        const int line = input_line_positions.i_SoilPointLine(p);
        const std::string_view part = top ? "top property line" : "bottom property line";
        for (const Data_Field& f : criterion->lines.front().fields) {
            if (f.range.empty() || f.soil == Soil_Value::None || (f.layer_constant && !top)) continue;
            Add(out, Soil_Value_Number(f.soil, k, p, top), line, f.range, 0, k, part);
        }
    }
}

// The multipliers of the group effect factors, when the run applies them.
void Collect_Multipliers(std::vector<Checked_Value>& out) {
    if (!option_flags.UsePYModifiers) return;
    const PY_Modification_Factors& m = py_modification_factors;
    const int n = std::min(m.i_NumPYModifierPoints, kMaxPYModifierPoints);
    for (int i = 1; i <= n; ++i) {
        const int line = input_line_positions.i_PYModifierLine(i);
        Add(out, m.PMultiplier(i), line, "p_multiplier", 0, 0, "group effect factors");
        Add(out, m.YMultiplier(i), line, "y_multiplier", 0, 0, "group effect factors");
    }
}

// The gross concrete area of a prestressed pile (types 5 to 10), in the
// input's units of length squared as the reader holds them (in2, m2); 0 for
// any other type. The corner chamfers of a square pile take off a
// right triangle each.
double Prestressed_Concrete_Area(const Pile_Section& p) {
    constexpr double kQuarterPi = 0.7853981633974483;
    constexpr double kOctagonOfWidth = 0.8284271247461901;  // 2 (sqrt 2 - 1): area over width squared
    const double d = p.Section_Diameter;
    const double void_area = kQuarterPi * p.Void_Diameter * p.Void_Diameter;
    const double chamfers = 2.0 * p.Corner_Chamfer * p.Corner_Chamfer;
    switch (p.i_Section_Type) {
        case 5: return kQuarterPi * d * d;
        case 6: return kQuarterPi * d * d - void_area;
        case 7: return d * d - chamfers;
        case 8: return d * d - chamfers - void_area;
        case 9: return kOctagonOfWidth * d * d;
        case 10: return kOctagonOfWidth * d * d - void_area;
        default: return 0.0;
    }
}

// A number as short as it reads: fixed point without trailing zeros where
// that holds its digits, else with an exponent.
std::string Number_Text(double value, bool report) {
    const double a = value < 0.0 ? -value : value;
    if (a == 0.0) return "0";
    if (a < 1.0e-4 || a >= 1.0e10) return Trim(report ? Report_ES(value, 20, 4) : Runtime_ES(value, 20, 4));
    std::string text = Trim(report ? Report_F(value, 40, 6) : Runtime_F(value, 40, 6));
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return text;
}

bool US_Units() { return run_options.IUNITS == run_options.i_CodeUSCS; }

bool Named_Units() { return US_Units() || run_options.IUNITS == run_options.i_CodeSI; }

std::string Unit_Text(const Plausible_Range& r) {
    const std::string_view unit = US_Units() ? r.us_unit : r.si_unit;
    return unit.empty() ? std::string() : " " + std::string(unit);
}

std::string Where_Text(const Checked_Value& v) {
    if (v.section > 0) return Message_Text(Msg::range_at_section, {{"section", Format_I0(v.section)}});
    if (v.layer == 0) return std::string(v.part);
    return Message_Text(Msg::range_at_layer, {{"layer", Format_I0(v.layer)}, {"part", v.part}});
}

bool Below_Floor(const Checked_Value& v) {
    switch (v.range->floor) {
        case Value_Floor::Positive: return !(v.value > 0.0);
        case Value_Floor::Not_Negative: return v.value < 0.0;
        case Value_Floor::None: break;
    }
    return false;
}

void Raise_Meaningless_Value(const Checked_Value& v) {
    const Plausible_Range& r = *v.range;
    const std::string unit = Named_Units() ? Unit_Text(r) : std::string();
    Name_Input_Record_Line(v.line);
    Raise_Input_Error(r.floor == Value_Floor::Positive ? Msg::section_value_not_positive : Msg::section_value_negative,
                      {{"quantity", r.quantity},
                       {"what", std::string(r.quantity) + " of " + Where_Text(v)},
                       {"value", Number_Text(v.value, true)},
                       {"unit", unit}});
}

// The typical range and the likely slip of a value outside it, as the
// Python package also words them.
void Warn_Outside_Range(const Checked_Value& v) {
    const Plausible_Range& r = *v.range;
    const bool us = US_Units();
    const double low = us ? r.us_low : r.si_low;
    const bool below = v.value < low;
    const std::string unit = Unit_Text(r);
    // The line as read: the reader's current line while it reads the
    // section, else read again from the file.
    std::string line_text;
    if (v.line == Current_Input_Line() && input_line_positions.b_Reading)
        line_text = input_line_positions.CurrentLine;
    else if (!Input_File_Line_Text(v.line, line_text))
        line_text.clear();
    const std::string check = Typical_Range_Advice(r, below, us);
    const std::string line = Format_I0(v.line), where = Where_Text(v);
    for (const bool report : {false, true}) {
        std::vector<std::string> block = Message_Lines(Msg::value_outside_range,
                                                       {{"line", line},
                                                        {"where", where},
                                                        {"quantity", r.quantity},
                                                        {"value", Number_Text(v.value, report)},
                                                        {"unit", unit},
                                                        {"side", below ? "below" : "above"},
                                                        {"low", Number_Text(us ? r.us_low : r.si_low, report)},
                                                        {"high", Number_Text(us ? r.us_high : r.si_high, report)},
                                                        {"check", check}});
        block.insert(block.end(), {"", Message_Text(Msg::input_line, {{"line", line}}), line_text, ""});
        for (const std::string& text : block) report ? Write_Text_Line(text) : Write_Runtime_Line(text);
    }
    Warning_Place place;
    place.i_Section = v.section;
    place.i_Layer = v.layer;
    place.i_Line = v.line;
    Register_Warning(kImplausibleValueWarning, place);
    Input_Line_Positions& at = input_line_positions;
    ++at.i_ValuesOutOfRange;
    const double other_low = us ? r.si_low : r.us_low;
    const double other_high = us ? r.si_high : r.us_high;
    if (v.value >= other_low && v.value <= other_high) ++at.i_ValuesFitOtherUnits;
}

// Most values out of their range fit the other unit system: one warning on
// the units line (or the OPTIONS line when the file names no units), the
// cause of them all. Two values at least, so that one slip of a unit does
// not pass for the file's.
void Warn_Of_Other_Unit_System() {
    const Input_Line_Positions& at = input_line_positions;
    if (!Named_Units() || at.i_ValuesOutOfRange < 2 || 2 * at.i_ValuesFitOtherUnits <= at.i_ValuesOutOfRange) return;
    std::string_view value;
    int line = Option_Keyword_Line("Units", value);
    std::string text;
    if (line < 1 || !Input_File_Line_Text(line, text)) {
        line = at.i_OptionsLine;
        Input_File_Line_Text(line, text);
    }
    const bool us = US_Units();
    Warn_Of_Input_Lines(Msg::values_fit_other_units,
                        {{"fit", Format_I0(at.i_ValuesFitOtherUnits)},
                         {"out", Format_I0(at.i_ValuesOutOfRange)},
                         {"other", us ? "SI units" : "US customary units"},
                         {"read", us ? "US customary units (Units USCS)" : "SI units (Units SI)"},
                         {"should", us ? "Units SI" : "Units USCS"}},
                        {{line, text}});
}

// In the order of their lines: the first value below its floor raises the
// error (false); else each value outside its range is warned of.
bool Check_Values(std::vector<Checked_Value>& values) {
    // Insertion keeps equal lines in their order without the temporary
    // buffer std::stable_sort asks of the allocator; the values come nearly
    // in order already.
    for (std::size_t i = 1; i < values.size(); ++i)
        for (std::size_t j = i; j > 0 && values[j].line < values[j - 1].line; --j) std::swap(values[j], values[j - 1]);
    for (const Checked_Value& v : values) {
        if (!Below_Floor(v)) continue;
        Raise_Meaningless_Value(v);
        return false;
    }
    // Generic units have no typical values.
    if (!Named_Units()) return true;
    for (const Checked_Value& v : values)
        if (Outside_Typical_Range(*v.range, v.value, US_Units())) Warn_Outside_Range(v);
    return true;
}

}  // namespace

bool Check_Section_Value(const double& value) {
    const std::string_view key = Section_Value_Key(Current_Section(), value);
    if (key.empty()) return true;
    std::vector<Checked_Value> checked;
    Add(checked, value, Current_Input_Line(), key, run_state.i_Current_Section, 0, {});
    return Check_Values(checked);
}

void Check_Effective_Prestress(int force_line) {
    const Pile_Section& p = Current_Section();
    const double area = Prestressed_Concrete_Area(p);
    if (!(area > 0.0)) return;
    std::vector<Checked_Value> checked;
    Add(checked, p.Initial_Prestress_Force * (1.0 - p.Prestress_Loss_Fraction) / area, force_line,
        "effective_prestress", run_state.i_Current_Section, 0, {});
    Check_Values(checked);
}

void Check_Input_Plausibility() {
    std::vector<Checked_Value> values;
    const int n = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    for (int k = 1; k <= n; ++k) Collect_Layer_Values(values, k);
    Collect_Multipliers(values);
    if (!Check_Values(values)) return;
    Warn_Of_Other_Unit_System();
}

}  // namespace korva
