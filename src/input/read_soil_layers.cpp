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
#include "input/data_lines.h"
#include "input/field_reader.h"
#include "input/soil_value_slots.h"
#include "input/input_messages.h"
#include "records/input_records.h"
#include "input/input_sections.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// The most values a property line holds (massive rock's seven).
constexpr std::size_t kMostPropertyValues = 8;

// The criteria whose names the layer lines follow, in compare order.
enum class Layer_Lines {
    SoftClay, SoftClyJ, StfClyBW, StfClyAW, StfClyAK, Sand, APISand, LiqSand, HyLiqSnd,
    WeakRock, VuggyLS, Piedmont, MassRock, KSLoess, CemSilt, ElastSG, UserPY, FrzSoil, None
};

Layer_Lines Lines_Of_Criterion(int code) {
    static const struct {
        const char* name;
        Layer_Lines lines;
    } table[] = {
        {"SoftClay", Layer_Lines::SoftClay}, {"SoftClyJ", Layer_Lines::SoftClyJ},
        {"StfClyBW", Layer_Lines::StfClyBW}, {"StfClyAW", Layer_Lines::StfClyAW},
        {"StfClyAK", Layer_Lines::StfClyAK}, {"Sand    ", Layer_Lines::Sand},
        {"API Sand", Layer_Lines::APISand},  {"Liq Sand", Layer_Lines::LiqSand},
        {"HyLiqSnd", Layer_Lines::HyLiqSnd}, {"WeakRock", Layer_Lines::WeakRock},
        {"Vuggy LS", Layer_Lines::VuggyLS},  {"Piedmont", Layer_Lines::Piedmont},
        {"MassRock", Layer_Lines::MassRock}, {"KS Loess", Layer_Lines::KSLoess},
        {"Cem Silt", Layer_Lines::CemSilt},  {"Elast SG", Layer_Lines::ElastSG},
        {"User p-y", Layer_Lines::UserPY},   {"Frz Soil", Layer_Lines::FrzSoil},
    };
    if (code < 1 || code > kNumPYTypeNames) return Layer_Lines::None;
    const std::string name = Fixed_Text(py_curve_work.py_Type_Name(code), 8);
    for (const auto& entry : table)
        if (name == entry.name) return entry.lines;
    return Layer_Lines::None;
}

// The values of a property line of each criterion, after the unit weight,
// in words for the Solution of an error on such a line.
const char* Items_Of(Layer_Lines lines) {
    switch (lines) {
        case Layer_Lines::SoftClay:
        case Layer_Lines::StfClyAW: return "undrained shear strength c, strain E50";
        case Layer_Lines::SoftClyJ: return "undrained shear strength c, strain E50, J";
        case Layer_Lines::StfClyBW:
        case Layer_Lines::StfClyAK: return "undrained shear strength c, strain E50, k";
        case Layer_Lines::Sand:
        case Layer_Lines::APISand: return "friction angle, k";
        case Layer_Lines::LiqSand: return "";
        case Layer_Lines::HyLiqSnd: return "SPT blow count N, residual strength Sr, strain E50";
        case Layer_Lines::WeakRock: return "uniaxial compressive strength qu, initial modulus Eir, RQD, krm";
        case Layer_Lines::VuggyLS: return "uniaxial compressive strength qu";
        case Layer_Lines::Piedmont:
            return "field test type (1 SPT, 2 CPT, 3 DMT, 4 PMT), N, qc, dilatometer modulus, pressuremeter modulus";
        case Layer_Lines::MassRock:
            return "uniaxial compressive strength qu, rock type, Poisson's ratio, GSI, intact modulus Ei, rock "
                   "mass modulus Em";
        case Layer_Lines::KSLoess: return "cone tip resistance qc";
        case Layer_Lines::CemSilt: return "cohesion c, friction angle, strain E50, k";
        case Layer_Lines::ElastSG: return "subgrade modulus Es";
        case Layer_Lines::UserPY:
        case Layer_Lines::FrzSoil:
        case Layer_Lines::None: break;
    }
    return "";
}

// What a property line of layer k holds: its values are held to the line,
// so that one left out is reported on its own line instead of being taken
// from the next line and shifting every layer after it.
std::string Property_Line_Text(Layer_Lines lines, int k, bool top) {
    std::string items = Items_Of(lines);
    int count = 1;
    for (char c : items) count += c == ',' ? 1 : 0;
    if (!items.empty()) ++count;
    const std::string name = Trim_Right(py_curve_work.py_Type_Name(soil_layers.i_SoilLayer_py_Type(k)));
    return "the " + Format_I0(count) + (count == 1 ? " value" : " values") + " of the " +
           (top ? "top" : "bottom") + " property line of soil layer " + Format_I0(k) + " (" + name +
           "): effective unit weight" + (items.empty() ? "" : ", " + items);
}

// One property line of layer k at point p (2k-1 on the top line, 2k on the
// bottom line), its values as the criterion's line in the data-line table
// names them; the modulus k goes to the layer's top or bottom slot.
std::string Depth_Text(double depth, bool report) {
    const std::string unit = run_options.IUNITS == 1 ? " ft" : run_options.IUNITS == 2 ? " m" : "";
    return Trim(report ? Report_F(depth, 40, 3) : Runtime_F(depth, 40, 3)) + unit;
}

bool Read_Property_Line(Layer_Lines lines, int k, int p, bool top) {
    const Code_Entry* criterion = Find_PY_Criterion_Lines(py_curve_work.py_Type_Name(soil_layers.i_SoilLayer_py_Type(k)));
    if (criterion == nullptr || criterion->lines.empty()) return true;
    const std::span<const Data_Field> fields = criterion->lines.front().fields;
    std::array<Field_Target, kMostPropertyValues> targets{};
    std::size_t n = 0;
    for (const Data_Field& f : fields)
        if (n < targets.size()) targets[n++] = Soil_Value_Target(f.soil, k, p, top);
    const Field_Status status =
        Read_Input_Statement(std::span<const Field_Target>(targets.data(), n), Statement_Rule::One_Line);
    if (status == Field_Status::Ok) {
        input_line_positions.i_SoilPointLine(p) = Current_Input_Line();
        return true;
    }
    Report_Unreadable_Input(status, Property_Line_Text(lines, k, top));
    return false;
}

// The curve at point p of a User p-y layer: its depth, then a line of unit
// weight and point count, then one (y, p) line per point.
bool Read_User_PY_Curve(int k, int p, double depth) {
    User_PY_Curves& u = user_py_curves;
    u.UserPY_P(p, 0) = depth;
    int n = 0;
    const std::string where = " of the user-input p-y curve at the " + std::string(p % 2 ? "top" : "bottom") +
                              " of soil layer " + Format_I0(k);
    if (!Read_Input_Values({Real_Target(soil_property_profiles.SoilGamma(p)), Int_Target(n)},
                           "the effective unit weight and the number of points" + where + ", and nothing after them",
                           Statement_Rule::Alone))
        return false;
    Input_Line_Positions& at = input_line_positions;
    at.i_SoilPointLine(p) = Current_Input_Line();
    // The generator reads the second point for the initial slope and the last
    // one beyond the curve's end, so a curve needs two points and fits 50.
    if (n < 2 || n > kMaxUserPYPoints) {
        Report_Unacceptable_Input("Problem:  The user-input p-y curve at the " + std::string(p % 2 ? "top" : "bottom") +
                                      " of soil layer " + Format_I0(k) + " has " + Format_I0(n) + " points.",
                                  "Solution: Give every user-input p-y curve 2 to " + Format_I0(kMaxUserPYPoints) +
                                      " points.");
        return false;
    }
    u.i_NumUserPYPoints(p) = n;
    for (int j = 1; j <= n; ++j) {
        if (!Read_Input_Values({Real_Target(u.UserPY_Y(p, j)), Real_Target(u.UserPY_P(p, j))},
                               "y and p of point " + Format_I0(j) + where, Statement_Rule::One_Line))
            return false;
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
              &s.SoilEPMT, &s.SoilEs, &s.RockQu, &s.RockMi, &s.RockGSI, &s.RockNu, &s.RockEm, &s.RockEi,
              &s.RockKrm, &s.SoilGamma, &s.SoilResidualStrength})
            (*column)(p) = 0.0;
        s.i_RockType(p) = 0;
        s.i_FieldTestType(p) = 0;
    }
    s.SoilKTop(k) = 0.0;
    s.SoilKBottom(k) = 0.0;
}

bool Read_Layer(int k) {
    Soil_Layers& layers = soil_layers;
    Soil_Property_Profiles& s = soil_property_profiles;
    if (!Read_Input_Values({Int_Target(layers.i_SoilLayer_py_Type(k)), Real_Target(layers.XLayerTop(k)),
                            Real_Target(layers.XLayerBottom(k))},
                           "the p-y criterion code (1 to 17), top depth and bottom depth of soil layer " + Format_I0(k),
                           Statement_Rule::One_Line))
        return false;
    input_line_positions.i_LayerLine(k) = Current_Input_Line();
    const int code = layers.i_SoilLayer_py_Type(k);
    const Layer_Lines lines = Lines_Of_Criterion(code);
    // "Frz Soil" has a name but no p-y curve behind it: a layer of it would
    // keep the initial soil modulus through every iteration, a result that
    // only looks like an analysis. Codes without a criterion are refused too.
    if (lines == Layer_Lines::None || lines == Layer_Lines::FrzSoil) {
        Report_Unacceptable_Input("Problem:  Soil layer " + Format_I0(k) + " has the p-y criterion code " +
                                      Format_I0(code) + ", which names no p-y criterion that can be computed.",
                                  "Solution: Give every soil layer a p-y criterion code from 1 to 17.");
        return false;
    }
    // A top below the bottom is a slip on this line (the two depths
    // swapped, or a sign): told here, before the layers are chained, as
    // that would turn it into a gap or overlap elsewhere or a profile that
    // ends above the pile tip.
    if (layers.XLayerTop(k) > layers.XLayerBottom(k)) {
        Report_Unacceptable_Input("Problem:  The top of soil layer " + Format_I0(k) + " is at " +
                                      Depth_Text(layers.XLayerTop(k), true) + ", below its bottom at " +
                                      Depth_Text(layers.XLayerBottom(k), true) + ".",
                                  "Solution: Give the top depth of the layer first and its bottom depth second.");
        return false;
    }
    const int top = 2 * k - 1;
    const int bottom = 2 * k;
    Clear_Layer_Properties(k, top, bottom);
    if (lines == Layer_Lines::UserPY) {
        if (!Read_User_PY_Curve(k, top, layers.XLayerTop(k))) return false;
        if (!Read_User_PY_Curve(k, bottom, layers.XLayerBottom(k))) return false;
    } else {
        if (!Read_Property_Line(lines, k, top, true)) return false;
        if (!Read_Property_Line(lines, k, bottom, false)) return false;
    }
    // Values given for the whole layer (the rock type and GSI of massive
    // rock) are taken from the top line.
    if (const Code_Entry* criterion = Find_PY_Criterion_Lines(py_curve_work.py_Type_Name(code));
        criterion != nullptr && !criterion->lines.empty()) {
        for (const Data_Field& f : criterion->lines.front().fields) {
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
    for (int k = 1; k <= n; ++k) {
        // A layer that fails leaves out of the counts, so that a later run of
        // the process never meets a layer read only in part.
        if (!Read_Layer(k)) break;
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
        for (const bool report : {false, true}) {
            const std::string above = "soil layer " + Format_I0(k) + ", at " + Depth_Text(bottom, report);
            const std::vector<std::string> block = {
                "",
                "**** Warning - Possible Input Data Error ****",
                "",
                "The top of soil layer " + Format_I0(k + 1) + ", at " + Depth_Text(top, report) +
                    (gap ? ", lies below the bottom of " : ", lies above the bottom of ") + above + ".",
                std::string(gap ? "Soil layers follow one another without gaps: soil layer "
                                : "Soil layers follow one another without overlapping: soil layer ") +
                    Format_I0(k + 1) + " is taken to begin at " + Depth_Text(bottom, report) + "."};
            for (const std::string& line : block) report ? Write_Text_Line(line) : Write_Runtime_Line(line);
            // The layer below first: its top is what the run moved.
            const Input_Line_Positions& at = input_line_positions;
            Write_Input_Lines({at.i_LayerLine(k + 1), at.i_LayerLine(k)}, report, !report);
            report ? Write_Text_Line("") : Write_Runtime_Line("");
        }
        Warning_Place place;
        place.i_Layer = k + 1;
        place.i_Line = input_line_positions.i_LayerLine(k + 1);
        Register_Warning(gap ? kSoilLayerGapWarning : kSoilLayerOverlapWarning, place);
    }
}

}  // namespace korva
