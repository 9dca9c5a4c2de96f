// Values that contradict other input: warned of on their line, beside the
// line they contradict.
#include "input/input_cross_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "input/data_lines.h"
#include "input/input_messages.h"
#include "input/plausible_ranges.h"
#include "input/ratio_checks.h"
#include "input/soil_value_slots.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/soil_records.h"

namespace korva {

namespace {

bool US() { return run_options.IUNITS == run_options.i_CodeUSCS; }
bool Named_Units() { return US() || run_options.IUNITS == run_options.i_CodeSI; }

std::string Number(double value) { return Trim(Report_ES(value, 14, 4)); }

// A depth or length as an engineer writes it: to three decimals at most,
// without trailing zeros.
std::string Plain(double value) {
    std::string text = Trim(Report_F(value, 24, 3));
    if (text.find_first_of(".,") == std::string::npos) return text;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
    return text;
}

Warned_Line Line_As_Read(int line) {
    Warned_Line w;
    w.number = line;
    Input_File_Line_Text(line, w.text);
    return w;
}

std::vector<Warned_Line> Lines_As_Read(std::initializer_list<int> lines) {
    std::vector<Warned_Line> out;
    for (const int line : lines)
        if (line > 0) out.push_back(Line_As_Read(line));
    return out;
}

bool In_Range(const Plausible_Range& r, double value) { return !Outside_Typical_Range(r, value, US()); }

// A value against its range, warned of as a value outside its typical range.
void Check_Range(std::string_view key, double value, int line, const std::string& where) {
    const Plausible_Range* r = Find_Plausible_Range(key);
    if (r == nullptr || line < 1 || !Named_Units() || In_Range(*r, value)) return;
    const double low = US() ? r->us_low : r->si_low;
    const bool below = value < low;
    const std::string_view unit = US() ? r->us_unit : r->si_unit;
    const std::string u = unit.empty() ? "" : " " + std::string(unit);
    const std::string check = Typical_Range_Advice(*r, below, US());
    const std::vector<std::string> block = Message_Lines(Msg::value_outside_range,
                                                         {{"line", Format_I0(line)},
                                                          {"where", where},
                                                          {"quantity", r->quantity},
                                                          {"value", Number(value)},
                                                          {"unit", u},
                                                          {"side", below ? "below" : "above"},
                                                          {"low", Number(low)},
                                                          {"high", Number(US() ? r->us_high : r->si_high)},
                                                          {"check", check}});
    for (const bool report : {false, true}) {
        for (const std::string& text : block) report ? Write_Text_Line(text) : Write_Runtime_Line(text);
        Write_Input_Lines({line}, report, !report);
        report ? Write_Text_Line("") : Write_Runtime_Line("");
    }
    Warning_Place place;
    place.i_Line = line;
    Register_Warning(kImplausibleValueWarning, place);
}


const char* const kLoadTypeNames[] = {
    "",          "dead", "live", "earthquake",  "impact", "wind", "water", "ice", "horizontal soil pressure",
    "live roof", "rain", "snow", "temperature", "special"};

void Check_LRFD_Factors() {
    if (!option_flags.UseLRFD) return;
    const LRFD_Input& l = lrfd_input;
    const int combinations = std::min(l.i_NumLRFDCombinations, kMaxLRFDCombinations);
    const int groups = std::min(l.i_NumLRFDLoads, kMaxLRFDLoads);
    for (int c = 1; c <= combinations; ++c) {
        const int line = input_line_positions.i_LRFDCombinationLine(c);
        for (int t = 1; t <= kLRFDLoadTypes; ++t)
            Check_Range("lrfd_load_factor", l.LRFDLoadFactor(t, c), line,
                        "LRFD combination " + Format_I0(c) + ", load factor of type " + Format_I0(t));
    }
    // A factor for a load type that no group has acts on nothing: most often
    // a factor typed one column early or late, and the type it was meant
    // for left with 0.
    for (int c = 1; c <= combinations; ++c) {
        for (int t = 1; t <= kLRFDLoadTypes; ++t) {
            if (l.LRFDLoadFactor(t, c) == 0.0) continue;
            bool used = false;
            for (int g = 1; g <= groups && !used; ++g) used = l.i_LRFDLoadType(g) == t;
            if (used) continue;
            Warn_Of_Input_Lines(Msg::lrfd_factor_of_no_group,
                                {{"combination", Format_I0(c)},
                                 {"factor", Number(l.LRFDLoadFactor(t, c))},
                                 {"type", Format_I0(t)},
                                 {"type_name", kLoadTypeNames[t]}},
                                Lines_As_Read({input_line_positions.i_LRFDCombinationLine(c)}));
            break;
        }
    }
}

void Check_Stiffness_Series() {
    const Input_Line_Positions& at = input_line_positions;
    const Special_Analysis_Controls& s = special_analysis_controls;
    if (s.i_KMatrixMethod != 2) return;
    Check_Range("stiffness_largest_deflection", s.KMatrixMaxDeflection, at.i_KMatrixDeflectionLine,
                "FOUNDATION STIFFNESS, largest head deflection");
    Check_Range("stiffness_largest_rotation", s.KMatrixMaxRotation, at.i_KMatrixRotationLine,
                "FOUNDATION STIFFNESS, largest head rotation");
}

// A load below the pile's tip acts on no node. Depths in millimetres for
// metres (or feet in the inches of the LRFD groups) put it there.
void Check_Load_Depths() {
    const Input_Line_Positions& at = input_line_positions;
    const double length = pile_geometry.PileLength;  // feet or metres, as read
    if (!(length > 0.0) || !Named_Units()) return;
    const Ratio_Check* row = Find_Ratio_Check("distributed_load_depth");
    const double high = row != nullptr ? row->high : 1.0;
    const double dist = US() ? at.DeepestDistLoad / 12.0 : at.DeepestDistLoad;
    if ((option_flags.b_DistLoadOne || option_flags.b_DistLoadAll) && at.i_DeepestDistLoadLine > 0 &&
        dist > high * length * (1.0 + 1.0e-9))
        Warn_Of_Input_Lines(Msg::distributed_load_below_tip,
                            {{"depth", Number(at.DeepestDistLoad)},
                             {"length", Number(length)},
                             {"unit", US() ? "ft" : "m"},
                             {"unit_words", US() ? "feet (inches for feet?)" : "metres (millimetres for metres?)"}},
                            Lines_As_Read({at.i_DeepestDistLoadLine}));
    const double lrfd = US() ? at.DeepestLRFDLoad / 12.0 : at.DeepestLRFDLoad;
    if (option_flags.UseLRFD && at.i_DeepestLRFDLoadLine > 0 && lrfd > high * length * (1.0 + 1.0e-9))
        Warn_Of_Input_Lines(Msg::lrfd_distributed_load_below_tip,
                            {{"depth", Number(at.DeepestLRFDLoad)},
                             {"length", Number(US() ? 12.0 * length : length)},
                             {"unit", US() ? "in" : "m"},
                             {"unit_words", US() ? "inches" : "metres (millimetres for metres?)"}},
                            Lines_As_Read({at.i_DeepestLRFDLoadLine}));
}

// A load group whose depths were typed in feet where inches are read: in US
// units the LRFD groups alone take their depths in inches, every other depth
// along the pile is in feet, so the load lands within the top few feet of
// the pile. Kept quiet where the depths as read are a load an engineer may
// mean: a group that reaches below the top twentieth of the pile, one that
// read in feet would lie below the tip, and one that lies on the
// free-standing length above the ground. The other depths of distributed
// loads (feet, metres) have no larger unit an engineer would type, so only
// a slip to a smaller one (below the tip, above) is told.
constexpr double kLoadNearHeadShare = 1.0 / 20.0;

void Check_LRFD_Depth_Units() {
    if (!option_flags.UseLRFD || !US()) return;
    const LRFD_Input& l = lrfd_input;
    const double length = 12.0 * pile_geometry.PileLength;  // inches
    const double ground = 12.0 * pile_case_scalars.XGroundSurface;
    if (!(length > 0.0)) return;
    const int groups = std::min(l.i_NumLRFDLoads, kMaxLRFDLoads);
    for (int g = 1; g <= groups; ++g) {
        const int points = std::min(l.i_NumLRFDDistPoints(g), kMaxLRFDDistPoints);
        if (points < 2) continue;
        double top = l.XLRFDDist(1, g);
        double deepest = top;
        bool loaded = false;
        for (int j = 1; j <= points; ++j) {
            top = std::min(top, l.XLRFDDist(j, g));
            deepest = std::max(deepest, l.XLRFDDist(j, g));
            loaded = loaded || l.LRFDDist(j, g) != 0.0;
        }
        if (!loaded || !(deepest > 0.0) || deepest > kLoadNearHeadShare * length ||
            12.0 * deepest > length * (1.0 + 1.0e-9) || deepest <= ground)
            continue;
        Warn_Of_Input_Lines(Msg::lrfd_depths_in_feet,
                            {{"group", Format_I0(g)},
                             {"top", Plain(top)},
                             {"deepest", Plain(deepest)},
                             {"near", Trim(Report_F(deepest / 12.0, 12, 2))},
                             {"length", Plain(pile_geometry.PileLength)},
                             {"top_in", Plain(12.0 * top)},
                             {"deepest_in", Plain(12.0 * deepest)}},
                            Lines_As_Read({input_line_positions.i_LRFDGroupFirstPointLine(g),
                                           input_line_positions.i_LRFDGroupDeepestPointLine(g) ==
                                                   input_line_positions.i_LRFDGroupFirstPointLine(g)
                                               ? 0
                                               : input_line_positions.i_LRFDGroupDeepestPointLine(g)}));
    }
}

// The numbers on an input line, as far as they read as numbers.
std::vector<double> Numbers_On_Line(int line) {
    std::vector<double> numbers;
    std::string text;
    if (!Input_File_Line_Text(line, text)) return numbers;
    for (char& c : text)
        if (c == ',' || c == '\t') c = ' ';
    const char* p = text.c_str();
    while (*p != '\0') {
        while (*p == ' ') ++p;
        if (*p == '\0') break;
        char* end = nullptr;
        const double v = std::strtod(p, &end);
        if (end == p) return {};
        numbers.push_back(v);
        p = end;
    }
    return numbers;
}

// The values of a property line against the fields of a criterion: all in
// their ranges (the fields without one pass). Another criterion fits only
// when at least one of its values has a range to fit.
bool Values_Fit(const Code_Entry& criterion, const std::vector<double>& values, bool need_ranged) {
    if (criterion.lines.empty()) return false;
    const std::span<const Data_Field> fields = criterion.lines.front().fields;
    if (fields.size() != values.size()) return false;
    bool ranged = false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].range.empty()) continue;
        const Plausible_Range* r = Find_Plausible_Range(fields[i].range);
        if (r == nullptr) continue;
        ranged = true;
        if (!In_Range(*r, values[i])) return false;
    }
    return ranged || !need_ranged;
}

// A layer whose top property line fits another criterion and not its own:
// the code on the layer line is the likely slip (a sand code on a clay).
void Check_Criterion_Codes() {
    if (!Named_Units()) return;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    for (int k = 1; k <= layers; ++k) {
        const int code = soil_layers.i_SoilLayer_py_Type(k);
        if (code < 1 || code > kNumPYTypeNames) continue;
        const Code_Entry* own = Find_PY_Criterion_Lines(py_curve_work.py_Type_Name(code));
        const int line = input_line_positions.i_SoilPointLine(2 * k - 1);
        if (own == nullptr || line < 1) continue;
        const std::vector<double> values = Numbers_On_Line(line);
        // Only a line that holds as many values as its own criterion reads.
        if (own->lines.empty() || own->lines.front().fields.size() != values.size() || Values_Fit(*own, values, false))
            continue;
        std::string fits;
        int found = 0;
        for (const Code_Entry& other : PY_Criteria_Lines()) {
            if (other.code == own->code || !Values_Fit(other, values, true)) continue;
            if (found < 3)
                fits += (found == 0 ? "" : ", ") +
                        ("code " + Format_I0(other.code) + " (" + std::string(other.meaning) + ")");
            ++found;
        }
        if (found == 0) continue;
        Warn_Of_Input_Lines(
            Msg::criterion_values_fit_another,
            {{"layer", Format_I0(k)}, {"code", Format_I0(own->code)}, {"criterion", own->meaning}, {"fits", fits}},
            Lines_As_Read({input_line_positions.i_LayerLine(k), line}));
    }
}

// A residual-soil layer whose test type names one column while the values
// stand in another: the curves would be made from a zero.
void Check_Field_Test_Columns() {
    const Soil_Property_Profiles& s = soil_property_profiles;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    const char* const tests[] = {"", "SPT (N60)", "CPT (qc)", "DMT", "PMT"};
    for (int k = 1; k <= layers; ++k) {
        const int code = soil_layers.i_SoilLayer_py_Type(k);
        // A criterion whose line names a field test, whatever it is called.
        const Criterion_Descriptor* criterion = Find_Criterion(code);
        if (criterion == nullptr || Criterion_Field(*criterion, Soil_Value::Field_Test) == nullptr) continue;
        for (const int p : {2 * k - 1, 2 * k}) {
            const double columns[] = {0.0, s.SoilNSPT(p), s.SoilQc(p), s.SoilEDMT(p), s.SoilEPMT(p)};
            const int type = s.i_FieldTestType(p);
            if (type < 1 || type > 4 || columns[type] != 0.0) continue;
            int given = 0;
            for (int t = 1; t <= 4 && given == 0; ++t)
                if (t != type && columns[t] != 0.0) given = t;
            if (given == 0) continue;
            Warn_Of_Input_Lines(Msg::field_test_in_another_column,
                                {{"layer", Format_I0(k)},
                                 {"test", Format_I0(type)},
                                 {"test_name", tests[type]},
                                 {"given", Format_I0(given)},
                                 {"given_name", tests[given]}},
                                Lines_As_Read({input_line_positions.i_SoilPointLine(p)}));
            break;
        }
    }
}

// An option that asks for data the file does not give. Whether the file
// gives them is this run's reading, not the depths held: the depths of an
// earlier run in the process stay (a file inherits what it leaves out), and
// would otherwise silence the warning in every run after the first.
void Check_Options_Without_Data() {
    if (!option_flags.PrintPYCurves) return;
    const bool given = input_line_positions.i_PYOutputDepthCountLine > 0;
    const int held = std::clamp(py_output_depths.i_NumPYOutputDepths, 0, kMaxPYOutputDepths);
    if (given && held > 0) return;
    std::string_view value;
    const int line = Option_Keyword_Line("PrintPYCurves", value);
    if (line < 1) return;
    if (given || held == 0)
        Warn_Of_Input_Lines(Msg::option_without_data, {}, {Line_As_Read(line)});
    else
        Warn_Of_Input_Lines(Msg::option_without_data_held,
                            {{"count", Format_I0(held)}, {"depths", held == 1 ? "depth" : "depths"}},
                            {Line_As_Read(line)});
}

}  // namespace

void Check_Input_Cross_References() {
    Check_LRFD_Factors();
    Check_Stiffness_Series();
    Check_Load_Depths();
    Check_LRFD_Depth_Units();
    Check_Criterion_Codes();
    Check_Field_Test_Columns();
    Check_Options_Without_Data();
    Check_Input_Ratios();
}

}  // namespace korva
