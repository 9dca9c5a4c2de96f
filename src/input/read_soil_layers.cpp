#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "input/cause_lines.h"
#include "input/criterion_descriptors.h"
#include "input/data_lines.h"
#include "input/field_reader.h"
#include "input/input_keywords.h"
#include "input/soil_value_slots.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// The most values a property line holds (massive rock's seven).
constexpr std::size_t kMostPropertyValues = 8;

// The descriptor of a layer's code, null for a code the reader does not know.
const Criterion_Descriptor* Criterion_Of_Layer(int k) { return Find_Criterion(soil_layers.i_SoilLayer_py_Type(k)); }

// The count and names of the values of a property line of layer k, after
// the criterion's name: "3 values (SoftClay): effective unit weight, ...".
std::string Property_Values_Text(int k) {
    const Criterion_Descriptor* criterion = Criterion_Of_Layer(k);
    const std::string items(criterion != nullptr ? criterion->value_words : std::string_view());
    int count = 1;
    for (char c : items) count += c == ',' ? 1 : 0;
    if (!items.empty()) ++count;
    const std::string name = Trim_Right(std::string(criterion != nullptr ? criterion->name : std::string_view()));
    return Format_I0(count) + (count == 1 ? " value" : " values") + " (" + name + "): effective unit weight" +
           (items.empty() ? "" : ", " + items);
}

// What a property line of layer k holds: its values are held to the line,
// so that one left out is reported on its own line instead of being taken
// from the next line and shifting every layer after it.
std::string Property_Line_Text(int k, bool top) {
    std::string values = Property_Values_Text(k);
    const std::size_t name = values.find(" (");
    return "the " + values.substr(0, name) + " of the " + (top ? "top" : "bottom") + " property line of soil layer " +
           Format_I0(k) + values.substr(name);
}

// A property line left out of a layer makes the reader take the next line
// in its place: the next layer's line, or the next section's keyword after
// the last layer. Where the line read as the layer's bottom property line
// shows that, the layer's one property line is named as the likely cause of
// the error that follows, whenever it comes while the layers are read.
struct Left_Out_Sign {
    int layer = 0;      // the layer with one property line; 0 while none is seen
    int line = 0;       // the line read in place of its bottom property line
    std::string found;  // what that line is, in words
};

// Whether `line` reads as the line of the layer below layer k: a code of a
// criterion and two depths, the first where layer k ends. A property line
// may hold three numbers, the first a whole number among the codes, but its
// second is then no depth where the layer ends (and the reader takes the
// sign only when an error comes of it).
bool Reads_As_Next_Layer_Line(const std::string& line, int k, int& code) {
    std::array<std::string, 3> words;
    int n = 0;
    for (std::size_t at = line.find_first_not_of(" \t"); at != std::string::npos;
         at = line.find_first_not_of(" \t", at)) {
        const std::size_t end = line.find_first_of(" \t", at);
        if (n == 3) return false;
        words[static_cast<std::size_t>(n++)] = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end;
    }
    double top = 0.0;
    double bottom = 0.0;
    if (n != 3 || !Parse_Integer_Item(words[0], code) || !Parse_Real_Item(words[1], top) ||
        !Parse_Real_Item(words[2], bottom))
        return false;
    return Criterion_Has_Curves(code) && top == soil_layers.XLayerBottom(k) && bottom >= top;
}

// The sign that the line just read as the bottom property line of layer k
// (of n) stands in place of one left out: the line of layer k + 1, or after
// the last layer a section keyword. Empty `found` when it is neither.
Left_Out_Sign Sign_Of_Left_Out_Line(int k, int n) {
    Left_Out_Sign sign;
    const std::string& line = input_line_positions.CurrentLine;
    int code = 0;
    if (k < n && Reads_As_Next_Layer_Line(line, k, code)) {
        sign.found = "has the shape of the line of soil layer " + Format_I0(k + 1) + " (criterion code " +
                     Format_I0(code) + ", its top at the bottom of soil layer " + Format_I0(k) + ")";
    } else if (k == n) {
        const std::string_view text = Keyword_Line_Text(line);
        for (const Section_Keyword& section : Input_Section_Keywords())
            if (text == section.keyword) sign.found = "is the section keyword \"" + std::string(text) + "\"";
    }
    if (sign.found.empty()) return sign;
    sign.layer = k;
    sign.line = Current_Input_Line();
    return sign;
}

void Name_Left_Out_Line(const Left_Out_Sign& sign) {
    const int k = sign.layer;
    Name_Cause("left_out_line", input_line_positions.i_SoilPointLine(2 * k - 1),
               "this line is the only property line of soil layer " + Format_I0(k) +
                   ": the one at its top (before this line) or at its bottom (after it) seems left out, as line " +
                   Format_I0(sign.line) + ", read as its bottom property line, " + sign.found +
                   ". Each property line of soil layer " + Format_I0(k) + " holds " + Property_Values_Text(k) + ".");
}

// One property line of layer k at point p (2k-1 on the top line, 2k on the
// bottom line), its values as the criterion's line in the data-line table
// names them; the modulus k goes to the layer's top or bottom slot.
std::string Depth_Text(double depth, bool report) {
    const std::string unit = run_options.IUNITS == 1 ? " ft" : run_options.IUNITS == 2 ? " m" : "";
    return Trim(report ? Report_F(depth, 40, 3) : Runtime_F(depth, 40, 3)) + unit;
}

// A bottom property line that cannot be read names the layer's other line
// as the likely cause when the line read in its place stands for one left
// out (`layers` in the section; `named` when a cause is named already).
bool Read_Property_Line(const Criterion_Descriptor& criterion, int k, int layers, int p, bool top, bool named) {
    if (criterion.lines.empty()) return true;
    const std::span<const Data_Field> fields = criterion.lines.front().fields;
    std::array<Field_Target, kMostPropertyValues> targets{};
    std::size_t n = 0;
    for (const Data_Field& f : fields)
        if (n < targets.size()) targets[n++] = Soil_Value_Target(f.soil, k, p, top);
    const Field_Status status = Read_Input_Statement(std::span<const Field_Target>(targets.data(), n),
                                                     Statement_Rule::One_Line);
    if (status == Field_Status::Ok) {
        input_line_positions.i_SoilPointLine(p) = Current_Input_Line();
        return true;
    }
    if (!top && !named)
        if (const Left_Out_Sign sign = Sign_Of_Left_Out_Line(k, layers); sign.layer > 0) Name_Left_Out_Line(sign);
    Report_Unreadable_Input(status, Property_Line_Text(k, top));
    return false;
}

// The count line of the user p-y curve at soil point p of layer k, once
// read, named as the likely cause of an error on a line after it.
void Name_Curve_Count_Cause(int k, int p) {
    const int line = input_line_positions.i_SoilPointLine(p);
    if (line < 1) return;
    Name_Cause("count_line", line,
               Message_Text(Msg::user_curve_count_lost_step,
                            {{"end", p % 2 ? "top" : "bottom"},
                             {"layer", Format_I0(k)},
                             {"count", Format_I0(user_py_curves.i_NumUserPYPoints(p))}}));
}

// The curve at point p of a User p-y layer: its depth, then a line of unit
// weight and point count, then one (y, p) line per point.
bool Read_User_PY_Curve(int k, int p, double depth) {
    User_PY_Curves& u = user_py_curves;
    u.UserPY_P(p, 0) = depth;
    int n = 0;
    const std::string where = " of the user-input p-y curve at the " + std::string(p % 2 ? "top" : "bottom") +
                              " of soil layer " + Format_I0(k);
    Input_Line_Positions& at = input_line_positions;
    // A point line left out of the curve at the top, or added to it, makes
    // the reader take the head of this curve from a point line (or a point
    // from the head): the reader lost step at the top curve's count.
    if (p % 2 == 0) Name_Curve_Count_Cause(k, p - 1);
    if (!Read_Input_Values({Real_Target(soil_property_profiles.SoilGamma(p)), Int_Target(n)},
                           "the effective unit weight and the number of points" + where + ", and nothing after them",
                           Statement_Rule::Alone))
        return false;
    Forget_Cause_Input_Lines();
    at.i_SoilPointLine(p) = Current_Input_Line();
    // The generator reads the second point for the initial slope and the last
    // one beyond the curve's end, so a curve needs two points and fits 50.
    if (n < 2 || n > kMaxUserPYPoints) {
        Raise_Input_Error(Msg::soil_curve_point_count, {{"end", p % 2 ? "top" : "bottom"},
                                                        {"layer", Format_I0(k)},
                                                        {"count", Format_I0(n)},
                                                        {"most", Format_I0(kMaxUserPYPoints)}});
        return false;
    }
    u.i_NumUserPYPoints(p) = n;
    for (int j = 1; j <= n; ++j) {
        // A point line left out takes the next record's line as this
        // curve's last point: the count is where the reader lost step.
        Name_Curve_Count_Cause(k, p);
        if (!Read_Input_Values({Real_Target(u.UserPY_Y(p, j)), Real_Target(u.UserPY_P(p, j))},
                               "y and p of point " + Format_I0(j) + where, Statement_Rule::One_Line))
            return false;
        Forget_Cause_Input_Lines();
        if (j == 1) at.i_UserPYFirstPointLine(p) = Current_Input_Line();
    }
    at.i_UserPYLastPointLine(p) = Current_Input_Line();
    return true;
}

// A layer's lines give only the properties of its criterion. The others are
// read as zero at the layer's points, as in a fresh process: the lookups at
// an interface average the two layers' values unless one of them is zero, so
// a friction angle left by an earlier run under a clay layer would shift the
// sand below it.
void Clear_Layer_Properties(int k, int top, int bottom) {
    Soil_Property_Profiles& s = soil_property_profiles;
    for (int p : {top, bottom}) {
        for (Array1<double, kMaxSoilPoints>* column :
             {&s.SoilCu, &s.SoilPhi, &s.SoilEpsilon50, &s.SoilJ, &s.SoilRQD, &s.SoilNSPT, &s.SoilQc, &s.SoilEDMT,
              &s.SoilEPMT, &s.SoilEs, &s.RockQu, &s.RockMi, &s.RockGSI, &s.RockNu, &s.RockEm, &s.RockEi, &s.RockKrm,
              &s.SoilGamma, &s.SoilResidualStrength})
            (*column)(p) = 0.0;
        s.i_RockType(p) = 0;
        s.i_FieldTestType(p) = 0;
    }
    s.SoilKTop(k) = 0.0;
    s.SoilKBottom(k) = 0.0;
}

// Whether layer k, of a criterion with property lines, has a top property
// line that reads as the head of a user p-y curve (a unit weight and a whole
// count of points): then named as the likely cause of an error on the next
// layer line, which is reached among the curve's points.
bool User_Curve_Head_Under_Other_Code(int k) {
    const int line = input_line_positions.i_SoilPointLine(2 * k - 1);
    std::string text;
    if (soil_layers.i_SoilLayer_py_Type(k) == 17 || line < 1 || !Input_File_Line_Text(line, text)) return false;
    std::vector<std::string> words;
    for (std::size_t at = text.find_first_not_of(" ,\t"); at != std::string::npos;
         at = text.find_first_not_of(" ,\t", at)) {
        const std::size_t end = std::min(text.find_first_of(" ,\t", at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    if (words.size() != 2 || words[1].size() > 2 || words[1].find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int count = words[1].size() == 1 ? words[1][0] - '0' : (words[1][0] - '0') * 10 + (words[1][1] - '0');
    if (count < 2 || count > kMaxUserPYPoints) return false;
    Name_Cause("criterion_code", input_line_positions.i_LayerLine(k),
               "layer " + Format_I0(k) + " is coded " + Format_I0(soil_layers.i_SoilLayer_py_Type(k)) +
                   ", whose two property lines took line " + Format_I0(line) + " (\"" + Trim(text) +
                   "\", a unit weight and a count of points?) and the line after it: the head and first point of "
                   "a user p-y curve, code 17 meant?");
    return true;
}

// Layer k of n. `sign`: a property line seemingly left out of a layer above
// (taken from this layer's lines when its bottom line shows one), named as
// the cause of any error while the layer is read.
bool Read_Layer(int k, int n, Left_Out_Sign& sign) {
    const bool named = sign.layer > 0;
    if (named) Name_Left_Out_Line(sign);
    Soil_Layers& layers = soil_layers;
    Soil_Property_Profiles& s = soil_property_profiles;
    const bool user_curve_head = !named && k > 1 && User_Curve_Head_Under_Other_Code(k - 1);
    if (!Read_Input_Values({Int_Target(layers.i_SoilLayer_py_Type(k)), Real_Target(layers.XLayerTop(k)),
                            Real_Target(layers.XLayerBottom(k))},
                           "the p-y criterion code (1 to " + Format_I0(kMostCriterionCodeWithCurves) +
                               "), top depth and bottom depth of soil layer " + Format_I0(k),
                           Statement_Rule::One_Line))
        return false;
    if (user_curve_head) Forget_Cause_Input_Lines();
    input_line_positions.i_LayerLine(k) = Current_Input_Line();
    const int code = layers.i_SoilLayer_py_Type(k);
    // A code kept for a soil without curves is refused with the codes that
    // name no criterion (criterion_descriptors.cpp).
    if (!Criterion_Has_Curves(code)) {
        Raise_Input_Error(Msg::criterion_code_without_curves, {{"layer", Format_I0(k)},
                                                               {"code", Format_I0(code)},
                                                               {"most", Format_I0(kMostCriterionCodeWithCurves)}});
        return false;
    }
    const Criterion_Descriptor& criterion = *Find_Criterion(code);
    // A top below the bottom is a slip on this line (the two depths
    // swapped, or a sign): told here, before the layers are chained, as
    // that would turn it into a gap or overlap elsewhere or a profile that
    // ends above the pile tip.
    if (layers.XLayerTop(k) > layers.XLayerBottom(k)) {
        Raise_Input_Error(Msg::layer_top_below_bottom, {{"layer", Format_I0(k)},
                                                        {"top", Depth_Text(layers.XLayerTop(k), true)},
                                                        {"bottom", Depth_Text(layers.XLayerBottom(k), true)}});
        return false;
    }
    const int top = 2 * k - 1;
    const int bottom = 2 * k;
    Clear_Layer_Properties(k, top, bottom);
    if (criterion.reading == Criterion_Reading::Curves) {
        if (!Read_User_PY_Curve(k, top, layers.XLayerTop(k))) return false;
        if (!Read_User_PY_Curve(k, bottom, layers.XLayerBottom(k))) return false;
    } else {
        if (!Read_Property_Line(criterion, k, n, top, true, named)) return false;
        if (!Read_Property_Line(criterion, k, n, bottom, false, named)) return false;
        if (!named && k < n) sign = Sign_Of_Left_Out_Line(k, n);
    }
    // The sign waits for the error of a later layer; named for this one's,
    // it goes now that the layer is read.
    if (named) Forget_Cause_Input_Lines();
    // Values given for the whole layer (the rock type and GSI of massive
    // rock) are taken from the top line.
    if (criterion.reading == Criterion_Reading::Property_Lines && !criterion.lines.empty()) {
        for (const Data_Field& f : criterion.lines.front().fields) {
            if (!f.layer_constant) continue;
            const Field_Target from = Soil_Value_Target(f.soil, k, top, true);
            const Field_Target to = Soil_Value_Target(f.soil, k, bottom, false);
            if (from.integer && to.integer) *to.integer = *from.integer;
            if (from.real && to.real) *to.real = *from.real;
        }
    }
    s.XStrengthPoint(top) = layers.XLayerTop(k);
    s.XGammaPoint(top) = layers.XLayerTop(k);
    s.XStrengthPoint(bottom) = layers.XLayerBottom(k);
    s.XGammaPoint(bottom) = layers.XLayerBottom(k);
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Write_Runtime_Line("Reading soil layering data");
    int n = 0;
    if (!Read_Input_Count(n, "soil layers")) return;
    if (n > kMaxLayers) {
        Report_Count_Beyond_Capacity("soil layers", n, kMaxLayers);
        return;
    }
    soil_layers.i_Number_of_Layers = n;
    int points = 0;
    Left_Out_Sign sign;
    for (int k = 1; k <= n; ++k) {
        // A layer that fails leaves out of the counts, so that a later run of
        // the process never meets a layer read only in part.
        if (!Read_Layer(k, n, sign)) break;
        points += 2;
    }
    soil_property_profiles.i_NumStrengthPoints = points;
    soil_property_profiles.i_NumGammaPoints = points;
    soil_layers.i_Number_of_Layers = points / 2;
    pile_case_scalars.XGroundSurface = soil_layers.XLayerTop(1);
}

// The layers are made to follow one another before the report (each top
// moved to the bottom of the layer above); a gap that this closes is told,
// as the layer below then reaches up into it, and so is an overlap, as the
// layer below then loses its top.
void Check_Soil_Layer_Gaps() {
    const Soil_Layers& L = soil_layers;
    const int n = std::min(L.i_Number_of_Layers, kMaxLayers);
    for (int k = 1; k < n; ++k) {
        const double bottom = L.XLayerBottom(k);
        const double top = L.XLayerTop(k + 1);
        if (top == bottom || top != top || bottom != bottom) continue;
        const bool gap = top > bottom;
        const Input_Line_Positions& at = input_line_positions;
        for (const bool report : {false, true}) {
            // The layer below first: its top is what the run moved.
            Write_Message_With(
                gap ? Msg::soil_layer_gap : Msg::soil_layer_overlap,
                {{"layer", Format_I0(k + 1)},
                 {"top", Depth_Text(top, report)},
                 {"above", Format_I0(k)},
                 {"bottom", Depth_Text(bottom, report)}},
                [&](int, bool) {
                    Write_Input_Lines({at.i_LayerLine(k + 1), at.i_LayerLine(k)}, report, !report);
                },
                report ? Message_Files::Report : Message_Files::Runtime);
        }
        Warning_Place place;
        place.i_Layer = k + 1;
        place.i_Line = input_line_positions.i_LayerLine(k + 1);
        Register_Warning(Message_Row_Of(gap ? Msg::soil_layer_gap : Msg::soil_layer_overlap).number, place);
    }
}

}  // namespace korva
