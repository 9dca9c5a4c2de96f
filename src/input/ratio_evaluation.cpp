// The ratio checks weighed on the input as read (feet or metres along the
// pile, inches or metres across it, lb or kN, psi or kPa), once it is all
// read: the magnitudes the values are weighed against (a width, a bending
// stiffness, a squash load) are worked out here from the section's lines in
// closed form, rough enough for a range that spans a factor of a hundred and
// more. Generic units have no constants to weigh against and are left alone.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "input/criterion_descriptors.h"
#include "input/cause_lines.h"
#include "input/field_reader.h"
#include "input/input_messages.h"
#include "input/plausible_ranges.h"
#include "input/ratio_checks.h"
#include "output/errors.h"
#include "output/messages.h"
#include "input/read_sections.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"
#include "records/run_records.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool US() { return run_options.IUNITS == run_options.i_CodeUSCS; }
bool Named_Units() { return US() || run_options.IUNITS == run_options.i_CodeSI; }

// Read through a const view, which leaves the table's mark alone.
const Pile_Section& Section(int s) { return std::as_const(pile_section)(s); }

int Section_Count() { return std::clamp(section_node_map.i_Number_of_Sections, 0, kMaxSections); }

// The width of a section against the soil (in or m).
double Section_Width(const Pile_Section& p) {
    switch (p.i_Section_Type) {
        case 0: return p.Section_Width;
        case 11:
        case 12:
            switch (p.i_Elastic_Shape) {
                case 5: return p.Elastic_Depth_Top;
                case 6: return p.Section_Diameter;
                case 8: return p.i_AISC_Shape_Code == 12 ? p.Elastic_Width_Top : p.Elastic_Depth_Top;
                default: return p.Elastic_Width_Top;
            }
        case 15:
        case 16: return p.Section_Width;
        case 17:
        case 18: return p.b_Core_Is_Pipe ? p.Section_Diameter : p.Section_Width;
        default: return p.Section_Diameter;
    }
}

// The width of the pile at a depth below its head (ft or m).
double Width_At_Depth(double depth) {
    const int n = Section_Count();
    double top = 0.0;
    for (int s = 1; s <= n; ++s) {
        const Pile_Section& p = Section(s);
        top += p.Section_Length;
        if (depth <= top || s == n) return Section_Width(p);
    }
    return 0.0;
}

// The modulus of uncracked concrete of strength f'c (psi or kPa), as the
// building codes give it for normal-weight concrete.
double Concrete_Modulus(double fc) {
    if (!(fc > 0.0)) return 0.0;
    return US() ? 57000.0 * std::sqrt(fc) : 4700.0 * std::sqrt(fc / 1000.0) * 1000.0;
}

double Pipe_Inertia(double d, double t) {
    const double inner = std::max(d - 2.0 * t, 0.0);
    return kPi / 64.0 * (d * d * d * d - inner * inner * inner * inner);
}

// The bending stiffness of a section (lb-in2 or kN-m2), uncracked; 0 when
// its lines do not give one.
double Section_EI(int s) {
    const Pile_Section& p = Section(s);
    const double d = p.Section_Diameter;
    const double ec = Concrete_Modulus(p.Concrete_Strength);
    switch (p.i_Section_Type) {
        case 0: return ec * p.Section_Width * p.Section_Depth * p.Section_Depth * p.Section_Depth / 12.0;
        case 1:
        case 5:
        case 6: return ec * kPi / 64.0 * d * d * d * d;
        case 2:
        case 3: return ec * kPi / 64.0 * d * d * d * d + p.Steel_Modulus * Pipe_Inertia(d, p.Steel_Wall_Thickness);
        case 4: return p.Steel_Modulus * Pipe_Inertia(d, p.Steel_Wall_Thickness);
        case 7:
        case 8: return ec * d * d * d * d / 12.0;
        case 9:
        case 10: return ec * 0.0547 * d * d * d * d;
        case 11:
        case 12: return p.Elastic_Modulus * p.Elastic_Inertia_Top;
        case 13: return input_line_positions.LargestUserEI(s);
        case 15: {
            const double bf = p.Section_Width, h = p.Section_Depth, tf = p.Flange_Thickness, tw = p.Web_Thickness;
            const double web = std::max(h - 2.0 * tf, 0.0);
            return p.Steel_Modulus * (bf * h * h * h - (bf - tw) * web * web * web) / 12.0;
        }
        case 16: {
            const double bf = p.Section_Width, h = p.Section_Depth, tf = p.Flange_Thickness, tw = p.Web_Thickness;
            const double web = std::max(h - 2.0 * tf, 0.0);
            return p.Steel_Modulus * (2.0 * tf * bf * bf * bf + web * tw * tw * tw) / 12.0;
        }
        case 17:
        case 18: return p.Steel_Modulus * p.Elastic_Inertia_Top;
        default: return 0.0;
    }
}

// The plastic modulus of an elastic steel shape (in3 or m3) from its
// lines: an H of two flanges and a web, about either axis, or a pipe (of
// the elastic shapes or the AISC ones), at its top; 0 for the other shapes.
double Plastic_Modulus(const Pile_Section& p) {
    const double bf = p.Elastic_Width_Top, d = p.Elastic_Depth_Top, tf = p.Flange_Thickness, tw = p.Web_Thickness;
    const int shape = p.i_Elastic_Shape;
    if (shape == 3 || ((shape == 7 || shape == 8) && p.i_AISC_Shape_Code == 12)) {
        const double inner = std::max(bf - 2.0 * d, 0.0);  // a pipe's lines: diameter, then wall
        return (bf * bf * bf - inner * inner * inner) / 6.0;
    }
    const double web = std::max(d - 2.0 * tf, 0.0);
    if (shape == 4 || shape == 7) return bf * tf * (d - tf) + tw * web * web / 4.0;
    if (shape == 5 || shape == 8) return tf * bf * bf / 2.0 + web * tw * tw / 4.0;
    return 0.0;
}

// The yield stress of the structural steel a plastic moment of a shape is
// weighed with (psi or kPa).
double Reference_Yield_Stress() { return Reference_Magnitude("yield_stress", US()); }

// Mp / (Z fy) of an elastic-plastic steel shape whose dimensions give its
// plastic modulus; NaN for any other section.
double Shape_Plastic_Moment_Ratio(const Pile_Section& p) {
    if (p.i_Section_Type != 12 || !p.b_Plastic_Moment_Given) return NAN;
    const double z = Plastic_Modulus(p);
    return z > 0.0 ? p.Plastic_Moment_Top / (z * Reference_Yield_Stress()) : NAN;
}

bool Within(std::string_view key, double ratio);

// The yield stress that the plastic moment of an elastic-plastic steel
// shape implies, Mp / Z (psi or kPa), when it is one of structural steel;
// 0 otherwise (no plastic moment, a moment meant to keep the section
// elastic, or one in another unit, which its own check tells).
double Implied_Yield_Stress(const Pile_Section& p) {
    const double ratio = Shape_Plastic_Moment_Ratio(p);
    return Within("plastic_moment_shape", ratio) ? ratio * Reference_Yield_Stress() : 0.0;
}

// The squash load of a concrete section given by moment-EI curves (lb or
// kN), which says no more of itself than its width and its stiffness: a
// rectangle of that width whose depth gives the curves' largest EI with the
// modulus of the reference concrete, crushed at 0.85 f'c of a strong
// concrete, 10 ksi (69 MPa). Generous: a solid circle comes out 7 % larger,
// a steel pipe several times, so that only a thrust no section of that
// width and stiffness carries is refused.
double Moment_EI_Squash_Load(double width, double ei) {
    if (!(width > 0.0) || !(ei > 0.0)) return 0.0;
    const double ec = Reference_Magnitude("concrete_modulus", US());
    const double crushing = Reference_Magnitude("crushing_stress", US());
    return crushing * width * korva::cbrt(12.0 * ei / (ec * width));
}

// The squash load of a section (lb or kN): fy A of steel (an
// elastic-plastic steel shape's fy from its plastic moment), 0.004 E A of
// another elastic section (a strain beyond every pile material's at its
// strength), that of a concrete section of the width and stiffness of
// moment-EI curves; 0 for the sections whose computations check their
// capacity (runtime errors 24 to 27, with their own cause lines): concrete
// always, steel when the run computes its moment-curvature (ComputeEIOnly NO).
double Squash_Load(int s) {
    const Pile_Section& p = Section(s);
    const bool computed = run_options.i_Analysis_Type == run_options.i_CodeConventional;
    const int type = p.i_Section_Type;
    if (computed && type != 11 && type != 12 && type != 13) return 0.0;
    switch (type) {
        case 13: return Moment_EI_Squash_Load(p.Section_Diameter, input_line_positions.LargestUserEI(s));
        case 4:
            return p.Steel_Yield_Stress * kPi * (p.Section_Diameter - p.Steel_Wall_Thickness) * p.Steel_Wall_Thickness;
        case 15:
        case 16:
            return p.Steel_Yield_Stress * (2.0 * p.Section_Width * p.Flange_Thickness +
                                           std::max(p.Section_Depth - 2.0 * p.Flange_Thickness, 0.0) * p.Web_Thickness);
        case 17:
        case 18: return p.Steel_Yield_Stress * p.Elastic_Area_Top;
        case 11:
        case 12: {
            const double area = std::min(p.Elastic_Area_Top, p.Elastic_Area_Bottom);
            const double fy = Implied_Yield_Stress(p);
            return fy > 0.0 ? fy * area : Reference_Magnitude("squash_strain", US()) * p.Elastic_Modulus * area;
        }
        default: return 0.0;
    }
}

// The depth of an elastic section or AISC shape in the direction of the
// load (in or m), which its area and moment of inertia are weighed with.
double Bending_Depth(const Pile_Section& p) {
    if (p.i_Section_Type == 17 || p.i_Section_Type == 18) {
        if (p.b_Core_Is_Pipe) return p.Section_Diameter;
        return p.i_Section_Type == 17 ? p.Section_Depth : p.Section_Width;
    }
    switch (p.i_Elastic_Shape) {
        case 1:
        case 4: return p.Elastic_Depth_Top;
        case 7: return p.i_AISC_Shape_Code == 12 ? p.Elastic_Width_Top : p.Elastic_Depth_Top;
        default: return p.Elastic_Width_Top;  // diameters; the flange width about the weak axis
    }
}

std::string Short_Number(double x) {
    const double a = x < 0.0 ? -x : x;
    if (a == 0.0) return "0";
    if (a < 1.0e-3 || a >= 1.0e6) return Trim(Format_ES(x, 20, 2));
    std::string text = Trim(Format_F(x, 30, 6));
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool Inside(const Ratio_Check& row, double ratio) { return ratio >= row.low && ratio <= row.high; }

// The slip of unit that brings the ratio back into its range, the one that
// lands nearest the row's usual ratio when several do; null when none.
const Ratio_Slip* Unit_Slip(const Ratio_Check& row, double ratio) {
    const double middle = row.typical;
    const Ratio_Slip* best = nullptr;
    double best_distance = 0.0;
    for (const Ratio_Slip& slip : row.slips) {
        if ((US() ? slip.us : slip.si).empty() || slip.above != (ratio > row.high)) continue;
        const double corrected = slip.above ? ratio / slip.factor : ratio * slip.factor;
        if (!Inside(row, corrected)) continue;
        const double distance = std::fabs(korva::log(corrected / middle));
        if (best == nullptr || distance < best_distance) {
            best = &slip;
            best_distance = distance;
        }
    }
    return best;
}

// The two sentences the engine, the Python package and the page share: the
// ratio against its range with what it means, then the likely slip.
std::vector<std::string> Ratio_Sentences(const Ratio_Check& row, double ratio, bool swapped) {
    std::string quantity(row.quantity);
    quantity[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(quantity[0])));
    const std::string_view meaning = ratio > row.high ? row.above : row.below;
    std::string first = Message_Text(meaning.empty() ? Msg::ratio_outside_practice_plain : Msg::ratio_outside_practice,
                                     {{"quantity", quantity},
                                      {"ratio", Trim(Format_ES(ratio, 12, 2))},
                                      {"reference", row.reference},
                                      {"low", Short_Number(row.low)},
                                      {"high", Short_Number(row.high)},
                                      {"meaning", meaning}});
    std::string second = Message_Text(Msg::check_value_and_unit, {});
    if (swapped) {
        second = Message_Text(Msg::ratio_swapped, {{"swapped", row.swapped}});
    } else if (const Ratio_Slip* slip = Unit_Slip(row, ratio)) {
        second = Message_Text(Msg::ratio_unit_slip, {{"slip", US() ? slip->us : slip->si}});
    }
    return {first, second};
}

Warned_Line Line_As_Read(int line) {
    Warned_Line w;
    w.number = line;
    Input_File_Line_Text(line, w.text);
    return w;
}

void Warn_Ratio(std::string_view key, double ratio, const std::string& where, std::initializer_list<int> lines,
                bool swapped = false) {
    const Ratio_Check* row = Find_Ratio_Check(key);
    if (row == nullptr) return;
    std::vector<Warned_Line> named;
    for (const int line : lines)
        if (line > 0) named.push_back(Line_As_Read(line));
    if (named.empty()) return;
    const std::vector<std::string> sentences = Ratio_Sentences(*row, ratio, swapped);
    Warn_Of_Input_Lines(Msg::ratio_out_of_proportion,
                        {{"where", where}, {"proportion", sentences[0]}, {"cause", sentences[1]}}, named);
}

// Whether the ratio is told: outside the range, and above it only with a
// slip of unit that explains it where the row asks for one.
bool Outside(std::string_view key, double ratio) {
    const Ratio_Check* row = Find_Ratio_Check(key);
    if (row == nullptr || !std::isfinite(ratio) || Inside(*row, ratio)) return false;
    return !(row->above_only_with_slip && ratio > row->high) || Unit_Slip(*row, ratio) != nullptr;
}

bool Within(std::string_view key, double ratio) {
    const Ratio_Check* row = Find_Ratio_Check(key);
    return row != nullptr && std::isfinite(ratio) && Inside(*row, ratio);
}

// The line of point j of the user p-y curve at soil point p.
int User_PY_Point_Line(int p, int j, int n) {
    const int first = input_line_positions.i_UserPYFirstPointLine(p);
    const int last = input_line_positions.i_UserPYLastPointLine(p);
    return first > 0 && last - first == n - 1 ? first + j - 1 : first;
}

void Check_User_PY_Curves() {
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    const double ground = pile_case_scalars.XGroundSurface;
    for (int k = 1; k <= layers; ++k) {
        const int code = soil_layers.i_SoilLayer_py_Type(k);
        const Criterion_Descriptor* criterion = Find_Criterion(code);
        if (criterion == nullptr || criterion->reading != Criterion_Reading::Curves) continue;
        for (const int p : {2 * k - 1, 2 * k}) {
            const User_PY_Curves& u = user_py_curves;
            const int n = std::clamp(u.i_NumUserPYPoints(p), 0, kMaxUserPYPoints);
            const double depth = u.UserPY_P(p, 0);
            const double b = Width_At_Depth(depth);
            if (n < 2 || !(b > 0.0)) continue;
            int j_p = 1, j_y = 1;
            for (int j = 2; j <= n; ++j) {
                if (u.UserPY_P(p, j) > u.UserPY_P(p, j_p)) j_p = j;
                if (u.UserPY_Y(p, j) > u.UserPY_Y(p, j_y)) j_y = j;
            }
            const double p_max = u.UserPY_P(p, j_p);
            const double y_max = u.UserPY_Y(p, j_y);
            // The overburden one width below the curve's depth, times the width.
            const double gamma = US() ? soil_property_profiles.SoilGamma(p) / 1728.0
                                      : soil_property_profiles.SoilGamma(p);
            const double below = std::max(depth - ground, 0.0) * (US() ? 12.0 : 1.0);
            const double reference = gamma * (below + b) * b;
            const double r_p = reference > 0.0 && p_max > 0.0 ? p_max / reference : NAN;
            const double r_y = y_max > 0.0 ? y_max / b : NAN;
            const std::string where = Message_Text(Msg::ratio_at_user_curve,
                                                   {{"layer", Format_I0(k)},
                                                    {"end", p == 2 * k - 1 ? "top" : "bottom"},
                                                    {"depth", Short_Number(depth)},
                                                    {"unit", US() ? "ft" : "m"}});
            const bool swapped = reference > 0.0 &&
                                 (Outside("user_py_deflection", r_y) || Outside("user_py_resistance", r_p)) &&
                                 Within("user_py_deflection", p_max / b) &&
                                 Within("user_py_resistance", y_max / reference);
            if (Outside("user_py_deflection", r_y) || swapped)
                Warn_Ratio("user_py_deflection", r_y, where, {User_PY_Point_Line(p, j_y, n)}, swapped);
            if (!swapped && Outside("user_py_resistance", r_p))
                Warn_Ratio("user_py_resistance", r_p, where, {User_PY_Point_Line(p, j_p, n)});
        }
    }
}

// The area of an H shape against that of its two flanges and web: one
// dimension in another unit (millimetres where inches are read) puts them
// far apart. Named on the dimension whose correction by a factor of unit
// brings them together, or on the area and the four dimensions.
void Check_Shape_Area(int s, const std::string& where) {
    const Pile_Section& p = Section(s);
    const double a = p.Elastic_Area_Top;
    auto plates = [](double bf, double d, double tf, double tw) {
        return 2.0 * bf * tf + std::max(d - 2.0 * tf, 0.0) * tw;
    };
    double dims[4] = {p.Elastic_Width_Top, p.Elastic_Depth_Top, p.Flange_Thickness, p.Web_Thickness};
    const double reference = plates(dims[0], dims[1], dims[2], dims[3]);
    const double ratio = reference > 0.0 ? a / reference : NAN;
    if (!Outside("shape_area_plates", ratio)) return;
    const int area_line = input_line_positions.i_ElasticAreaLine(s);
    if (area_line < 5) return;
    // The four dimension lines stand right above the area line.
    const int first = area_line - 4;
    const double factors[] = {25.4, 1.0 / 25.4, 10.0, 0.1, 12.0, 1.0 / 12.0, 1000.0, 0.001};
    int line = 0;
    double best = 0.0;
    for (int k = 0; k < 4; ++k) {
        for (const double f : factors) {
            double fixed[4] = {dims[0], dims[1], dims[2], dims[3]};
            fixed[k] /= f;
            const double r = a / plates(fixed[0], fixed[1], fixed[2], fixed[3]);
            const double distance = std::fabs(korva::log(r));
            if (Within("shape_area_plates", r) && (line == 0 || distance < best)) {
                line = first + k;
                best = distance;
            }
        }
    }
    if (line > 0) {
        Warn_Ratio("shape_area_plates", ratio, where, {line});
    } else {
        Warn_Ratio("shape_area_plates", ratio, where, {area_line, first, first + 1, first + 2, first + 3});
    }
}

// The largest thrust of the moment-EI curves against the largest thrust of
// the load cases: a thrust in another unit on either side.
void Check_User_Curve_Thrusts(double largest_case, int case_line) {
    if (!(largest_case > 0.0) || case_line < 1) return;
    const Input_Line_Positions& at = input_line_positions;
    for (int s = 1; s <= Section_Count(); ++s) {
        const Pile_Section& p = Section(s);
        if (p.i_Section_Type != 13 && p.i_Section_Type != -13) continue;
        const int n = std::clamp(p.User_Curves.i_User_Curves, 0, kMaxUserCurves);
        if (n < 1) continue;
        const double thrust = std::as_const(p.User_Curves.User_Curve_Thrust)(n);
        if (!(thrust > 0.0)) continue;
        const double ratio = thrust / largest_case;
        if (Outside("user_curve_thrust", ratio))
            Warn_Ratio("user_curve_thrust", ratio, Message_Text(Msg::ratio_at_section, {{"section", Format_I0(s)}}),
                       {at.i_UserCurveThrustLine(n, s), case_line});
    }
}

void Check_Sections() {
    const Input_Line_Positions& at = input_line_positions;
    const double steel = Reference_Magnitude("steel_modulus", US());
    const double concrete = Reference_Magnitude("concrete_modulus", US());
    for (int s = 1; s <= Section_Count(); ++s) {
        const Pile_Section& p = Section(s);
        const std::string where = Message_Text(Msg::ratio_at_section, {{"section", Format_I0(s)}});
        const int type = p.i_Section_Type;
        if (type == 13 && at.i_LargestUserEILine(s) > 0) {
            const double d = p.Section_Diameter;
            const double reference = concrete * kPi / 64.0 * d * d * d * d;
            const double ratio = reference > 0.0 ? at.LargestUserEI(s) / reference : NAN;
            if (Outside("user_moment_ei", ratio))
                Warn_Ratio("user_moment_ei", ratio, where, {at.i_LargestUserEILine(s)});
        }
        const bool elastic = type == 11 || type == 12;
        const int shape = p.i_Elastic_Shape;
        const bool steel_shape = elastic && (shape == 4 || shape == 5 || shape == 7 || shape == 8);
        // One slip, one warning: the modulus of a steel pipe, casing, H-pile
        // or AISC section is held to the typical range of steel itself
        // (plausible_ranges.h), which names its slips; an elastic shape's
        // modulus line serves any material, and its wide range names the
        // slips of unit, so that the ratio to steel's of an elastic steel
        // shape tells only a modulus inside that range (2.9E6 psi).
        if (steel_shape && !Outside_Typical_Range("elastic_modulus", p.Elastic_Modulus, US())) {
            const double ratio = p.Elastic_Modulus / steel;
            if (Outside("steel_shape_modulus", ratio))
                Warn_Ratio("steel_shape_modulus", ratio, where, {at.i_ElasticModulusLine(s)});
        }
        if (steel_shape && !((shape == 7 || shape == 8) && p.i_AISC_Shape_Code == 12)) Check_Shape_Area(s, where);
        if (elastic || type == 17 || type == 18) {
            const double d = Bending_Depth(p);
            const double a = p.Elastic_Area_Top;
            const double ratio = a > 0.0 && d > 0.0 ? p.Elastic_Inertia_Top / (a * d * d) : NAN;
            const double swapped_ratio = p.Elastic_Inertia_Top > 0.0 && d > 0.0 ? a / (p.Elastic_Inertia_Top * d * d)
                                                                                : NAN;
            if (Outside("section_inertia_shape", ratio))
                Warn_Ratio("section_inertia_shape", ratio, where, {at.i_ElasticInertiaLine(s), at.i_ElasticAreaLine(s)},
                           Within("section_inertia_shape", swapped_ratio));
        }
        const double shape_ratio = Shape_Plastic_Moment_Ratio(p);
        if (std::isfinite(shape_ratio)) {
            if (Outside("plastic_moment_shape", shape_ratio))
                Warn_Ratio("plastic_moment_shape", shape_ratio, where, {at.i_PlasticMomentLine(s)});
        } else if (type == 12 && p.b_Plastic_Moment_Given) {
            const double ei = p.Elastic_Modulus * p.Elastic_Inertia_Top;
            const double c = Bending_Depth(p) / 2.0;
            const double ratio = ei > 0.0 ? p.Plastic_Moment_Top * c / ei : NAN;
            if (Outside("plastic_moment", ratio))
                Warn_Ratio("plastic_moment", ratio, where, {at.i_PlasticMomentLine(s)});
        }
    }
}

void Check_Head_Restraints() {
    const int cases = std::min(load_cases.i_Number_of_Load_Cases, kMaxLoadCases);
    const double ei = Section_Count() > 0 ? Section_EI(1) : 0.0;
    if (!(ei > 0.0)) return;
    const double soil = Reference_Magnitude("soil_modulus", US());
    const double length = korva::pow(ei / soil, 0.25);
    const double reference = ei / length;
    for (int c = 1; c <= cases; ++c) {
        if (load_cases.i_LoadType(c) != 3 || !(load_cases.Load2(c) > 0.0)) continue;
        const double ratio = load_cases.Load2(c) / reference;
        if (Outside("head_rotational_stiffness", ratio))
            Warn_Ratio("head_rotational_stiffness", ratio,
                       Message_Text(Msg::ratio_at_load_case, {{"case", Format_I0(c)}}),
                       {input_line_positions.i_LoadCaseLine(c)});
    }
}

void Check_Soil_Movement_Depths() {
    const Input_Line_Positions& at = input_line_positions;
    const double length = pile_geometry.PileLength;
    if (!(option_flags.b_SoilMovementOne || option_flags.b_SoilMovementAll) || at.i_DeepestSoilMovementLine < 1 ||
        !(length > 0.0))
        return;
    const double ratio = at.DeepestSoilMovement / length;
    if (Outside("soil_movement_depth", ratio))
        Warn_Ratio("soil_movement_depth", ratio, "SOIL MOVEMENTS", {at.i_DeepestSoilMovementLine});
}

// The largest axial thrust of the load cases, with the case that has it.
double Largest_Case_Thrust(int* which = nullptr) {
    const int cases = std::min(load_cases.i_Number_of_Load_Cases, kMaxLoadCases);
    double largest = 0.0;
    for (int c = 1; c <= cases; ++c) {
        if (!(std::fabs(load_cases.AxialLoad(c)) > largest)) continue;
        largest = std::fabs(load_cases.AxialLoad(c));
        if (which != nullptr) *which = c;
    }
    return largest;
}

// The section of least squash load (0: none has one from its lines).
int Weakest_Section() {
    int weakest = 0;
    for (int s = 1; s <= Section_Count(); ++s) {
        const double squash = Squash_Load(s);
        if (squash > 0.0 && (weakest == 0 || squash < Squash_Load(weakest))) weakest = s;
    }
    return weakest;
}

void Check_Buckling_Thrust() {
    const Input_Line_Positions& at = input_line_positions;
    if (!option_flags.ComputePileBuckling || option_flags.UseLRFD || at.i_BucklingMaxLoadLine < 1) return;
    const double largest = Largest_Case_Thrust();
    if (!(largest > 0.0)) return;
    const double ratio = special_analysis_controls.BucklingMaxLoad / largest;
    if (Outside("buckling_thrust", ratio))
        Warn_Ratio("buckling_thrust", ratio, "PILE BUCKLING ANALYSIS DATA", {at.i_BucklingMaxLoadLine});
}

// A thrust beyond the squash load crushes the section before it bends: the
// run has no meaning with it. Refused on the thrust's line, with the
// section's lines as the other cause.
bool Refuse_Thrust(double thrust, int line, const std::string& what, int further = 0) {
    const Ratio_Check* row = Find_Ratio_Check("axial_thrust_squash");
    const int s = Weakest_Section();
    if (row == nullptr || s == 0 || line < 1) return false;
    const double squash = Squash_Load(s);
    const double ratio = std::fabs(thrust) / squash;
    if (!(ratio > row->high)) return false;
    const std::vector<std::string> sentences = Ratio_Sentences(*row, ratio, false);
    const std::string_view unit = US() ? "lb" : "kN";
    const std::string section = Format_I0(s), squash_text = Short_Number(squash);
    Name_Input_Record_Line(line);
    if (further > 0) Name_Further_Input_Line(further);
    const Input_Line_Positions& at = input_line_positions;
    const int section_line = at.i_SteelYieldLine(s) > 0       ? at.i_SteelYieldLine(s)
                             : at.i_ElasticModulusLine(s) > 0 ? at.i_ElasticModulusLine(s)
                                                              : at.i_LargestUserEILine(s);
    Name_Cause(row->cause, section_line,
               Message_Text(Msg::squash_load_cause, {{"section", section}, {"squash", squash_text}, {"unit", unit}}));
    Raise_Input_Error(Msg::thrust_beyond_squash,
                      {{"problem", Message_Text(Msg::thrust_beyond_squash_problem, {{"what", what},
                                                                                    {"thrust", Short_Number(thrust)},
                                                                                    {"unit", unit},
                                                                                    {"section", section},
                                                                                    {"squash", squash_text},
                                                                                    {"proportion", sentences[0]}})},
                       {"solution", Message_Text(Msg::thrust_beyond_squash_solution, {{"cause", sentences[1]}})}});
    return true;
}

// The factored thrust of each LRFD combination, the sum of its factors
// times the thrusts of the load groups (the batter's turn of the forces
// left out: a few per cent at most), named on the line of the group that
// gives the most of it, with the combination's factor line.
bool Refuse_LRFD_Thrusts() {
    const LRFD_Input& l = lrfd_input;
    const Input_Line_Positions& at = input_line_positions;
    const int groups = std::clamp(l.i_NumLRFDLoads, 0, kMaxLRFDLoads);
    const int combinations = std::clamp(l.i_NumLRFDCombinations, 0, kMaxLRFDCombinations);
    for (int c = 1; c <= combinations; ++c) {
        double thrust = 0.0, most = 0.0;
        int largest = 0;
        for (int g = 1; g <= groups; ++g) {
            const int t = l.i_LRFDLoadType(g);
            if (t < 1 || t > kLRFDLoadTypes) continue;
            const double part = l.LRFDLoadFactor(t, c) * l.LRFDAxialForce(g);
            thrust += part;
            if (largest == 0 || std::fabs(part) > most) {
                largest = g;
                most = std::fabs(part);
            }
        }
        if (largest == 0) continue;
        if (Refuse_Thrust(thrust, at.i_LRFDGroupLine(largest),
                          Message_Text(Msg::thrust_of_lrfd_combination,
                                       {{"combination", Format_I0(c)}, {"group", Format_I0(largest)}}),
                          at.i_LRFDCombinationLine(c)))
            return true;
    }
    return false;
}

void Check_Thrusts() {
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) return;
    const Input_Line_Positions& at = input_line_positions;
    if (option_flags.UseLRFD) {
        if (Refuse_LRFD_Thrusts()) return;
    } else {
        const int cases = std::min(load_cases.i_Number_of_Load_Cases, kMaxLoadCases);
        for (int c = 1; c <= cases; ++c)
            if (Refuse_Thrust(load_cases.AxialLoad(c), at.i_LoadCaseLine(c),
                              Message_Text(Msg::thrust_of_load_case, {{"case", Format_I0(c)}})))
                return;
    }
    if (option_flags.ComputePushover &&
        Refuse_Thrust(special_analysis_controls.PushoverAxialLoad, at.i_PushoverThrustLine,
                      Message_Text(Msg::thrust_of_pushover, {})))
        return;
    if (option_flags.ComputePileBuckling)
        Refuse_Thrust(special_analysis_controls.BucklingMaxLoad, at.i_BucklingMaxLoadLine,
                      Message_Text(Msg::thrust_of_buckling_study, {}));
}

}  // namespace

void Check_Input_Ratios() {
    if (!Named_Units()) return;
    Check_Thrusts();
    if (run_state.i_ErrorNumber > 0) return;
    Check_Sections();
    Check_User_PY_Curves();
    Check_Head_Restraints();
    Check_Soil_Movement_Depths();
    Check_Buckling_Thrust();
    if (!option_flags.UseLRFD) {
        int c = 0;
        const double largest = Largest_Case_Thrust(&c);
        if (c > 0) Check_User_Curve_Thrusts(largest, input_line_positions.i_LoadCaseLine(c));
    }
}

}  // namespace korva
