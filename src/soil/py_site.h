#pragma once
// One p-y curve's place (a node or an output depth, one side) and what a
// criterion gives back for it. A criterion is a pure function of a site and
// its layer's parameters: it reads no engine-wide record, prints nothing and
// reports nothing. The dispatch (py_dispatch.cpp) builds the site, looks the
// parameters up, calls the criterion, then applies its status, prints its
// block through the one p-y block writer or stores its modulus at the node.
#include <string>

#include "common/array.h"

namespace korva {

// What the caller wants of the curve at the site.
enum class PY_Want {
    Modulus,  // the secant modulus at the site's deflection (solver passes)
    Points,   // the printed points only (the curve preview of the host library)
    Block,    // the printed points and the heading of the report block
};

// The equivalent depth of a layer top that the layering correction has not
// computed.
inline constexpr double kNoEquivalentDepth = -10000.0;

// Everything about the place of the curve that does not belong to the layer's
// soil: depths, pile, multipliers, slope, loading. Lengths are in the run's
// computing units (inches or metres), angles in radians.
struct PY_Site {
    int layer = 0;
    int point = 0;        // node in the solver passes, output point in print mode
    int first_point = 0;  // the layer's first node or output point
    int last_point = 0;   // the layer's last node or output point
    double x = 0.0;       // depth along the pile (pile properties)
    double xv = 0.0;      // vertical depth below the pile head (soil lookups, multipliers)
    double z0 = 0.0;      // depth below the ground surface, xv - ground_surface
    double ground_surface = 0.0;
    double output_depth = 0.0;  // the output depth as the user gave it (print mode, Line 7)
    // The layering correction: the pieces each criterion forms its
    // equivalent depth from (the rules differ slightly between criteria).
    double layer_top = 0.0;      // this layer's top below the pile head
    double layer1_top = 0.0;     // the first layer's top
    double layer1_bottom = 0.0;  // bottoms of the first two layers (negative: above the pile head)
    double layer2_bottom = 0.0;
    double equivalent_top = kNoEquivalentDepth;  // XEquivalentDepth(layer)
    int stop_layers_above = 0;                   // rock or elastic-subgrade layers above this one in this pass
    // The pile and the soil above the depth, as looked up for this criterion.
    double b = 0.0;      // pile width at x
    double gamma = 0.0;  // average effective unit weight from the ground surface to xv
    double pm = 1.0;     // p-multiplier
    double ym = 1.0;     // y-multiplier
    // Slope of the ground and of the pile.
    double ground_slope = 0.0;
    double pile_batter = 0.0;
    double net_slope = 0.0;  // the effective slope angle
    int side = 1;            // 1 movement in the positive direction, 2 in the negative
    int num_sides = 1;       // 2 only for printed curves on sloping ground
    // Loading.
    bool cyclic = false;
    double cycles = 0.0;
    int units = 1;  // the run's IUNITS: 1 US customary (lb, in), 2 SI (kN, m)
    PY_Want want = PY_Want::Modulus;
    // The signed deflection that picks a direction-dependent factor (+1 or -1
    // for the two sides of a printed curve).
    double direction = 0.0;
    // The deflection of the pile relative to the soil, YAtNode - SoilMovementAtNode
    // (signed; the criterion takes its size and divides by ym). Not meaningful
    // in print mode.
    double y = 0.0;
    double y_pile = 0.0;         // YAtNode alone, for the criteria that ignore soil movement
    bool soil_movement = false;  // soil movement is in use (the weak rock curve then measures from it)
};

inline bool PY_US_Units(const PY_Site& s) { return s.units == 1; }
inline bool PY_SI_Units(const PY_Site& s) { return s.units == 2; }

// The points (y_j, p_j), j = 1 to count, of a curve given by the user,
// stride values apart where they are kept.
struct User_PY_Points {
    const double* y = nullptr;
    const double* p = nullptr;
    int count = 0;
    int stride = 1;
    double Y(int j) const { return y[(j - 1) * stride]; }
    double P(int j) const { return p[(j - 1) * stride]; }
};

// The layer's soil at the site, as the criterion's lookup step found it.
// Each criterion reads the fields its lookup step fills; one field a line.
struct PY_Parameters {
    double c = 0.0;               // undrained shear strength at xv
    bool c_at_interface = false;  // the strength lookup landed on a layer interface
    double eps50 = 0.0;           // strain at half the strength (0 or less: the default by strength)
    double J = 0.5;               // Matlock's J
    double c_average = 0.0;       // average strength down to xv (stiff clay with free water)
    double k =
        0.0;  // subgrade modulus of the layer at xv: as input (clays, cemented silt); 0 until a default replaces it (sands)
    double k_top =
        0.0;  // the layer's k at its top, as input (clays: 0 or less, a default by strength; elastic subgrade: at its top point)
    double slope_factor_before = 1.0;       // sloping-ground factor of the previous curve of the pass (stiff clays)
    double phi = 0.0;                       // friction angle at xv in degrees (cemented silt, sands)
    double qc = 0.0;                        // cone resistance at xv (loess)
    int field_test = 0;                     // field test of the layer, 1 SPT, 2 CPT, 3 DMT, 4 PMT (Piedmont)
    double field_value = 0.0;               // its value at xv (Piedmont)
    bool k_defaulted = false;               // the layer's top k is 0 or less: the default k over the whole layer
    double residual_strength = 0.0;         // residual strength of liquefied sand at xv (psi or kPa)
    double blow_count = 0.0;                // corrected blow count (N1)60-cs at xv
    bool residual_from_blow_count = false;  // the residual strength comes from the blow count
    double RQD = 0.0;                       // rock quality designation, percent (weak rock)
    double Eir = 0.0;                       // initial modulus of the rock (weak rock)
    double krm = 0.0;                       // strain factor k_rm (weak rock)
    double rock_depth = 0.0;                // depth below the top of the rock (weak rock)
    double EI = 0.0;                        // bending stiffness of the pile (massive rock)
    double sigci = 0.0;                     // uniaxial compressive strength of the intact rock (massive rock)
    double top_point_depth = 0.0;           // depth of the layer's top property point
    double bottom_point_depth = 0.0;        // depth of the layer's bottom property point
    double nu_top = 0.0;                    // Poisson's ratio at the top and bottom points (massive rock)
    double nu_bottom = 0.0;
    double mi = 0.0;      // Hoek-Brown material index (massive rock)
    double GSI = 0.0;     // geological strength index (massive rock)
    double Ei = 0.0;      // intact rock modulus (massive rock)
    double Em_top = 0.0;  // rock mass modulus given at the top and bottom points, 0: computed
    double Em_bottom = 0.0;
    double socket_stress = 0.0;    // confining stress at a third of the rock socket (massive rock)
    double rock_top_stress = 0.0;  // effective overburden stress at the rock surface (massive rock)
    double k_bottom = 0.0;
    double curve_top_depth = 0.0;  // depths of the user's top and bottom curves
    double curve_bottom_depth = 0.0;
    User_PY_Points user_top;  // the user's curves at the layer's top and bottom
    User_PY_Points user_bottom;
};

// What went wrong with a curve. The dispatch reports each through output/
// with the texts and error numbers the run has always written
// (Report_PY_Error in py_messages.cpp); one entry a line.
enum class PY_Error {
    None,
    Pile_Width,                                // the width is not positive (Input Data Error 45)
    Unit_Weight,                               // the average unit weight is negative (Input Data Error 45)
    J_Factor,                                  // J is negative (Input Data Error 45)
    Soft_Clay_Cohesion,                        // Input Data Error 12
    Soft_Clay_J_Cohesion,                      // Input Data Error 71
    Soft_Clay_No_Epsilon50,                    // no default strain for the strength (237)
    Soft_Clay_J_No_Epsilon50,                  // the same with J (238)
    Soft_Clay_Modulus_NaN,                     // Runtime Error 33 (limiting) or 34
    Soft_Clay_J_Modulus_NaN,                   // Runtime Error 35 (limiting) or 36
    Stiff_Clay_Free_Water_Cohesion,            // Input Data Error 14
    Stiff_Clay_No_Free_Water_Cohesion,         // Input Data Error 13
    Stiff_Clay_k_Cohesion,                     // Input Data Error 13, the wording of the variant with k
    Clay_Subgrade_Modulus,                     // k not positive after its default (Input Data Error 45)
    Clay_Epsilon50,                            // strain not positive after its default (Input Data Error 45)
    Cemented_Silt_Cohesion,                    // Input Data Error 48
    Cemented_Silt_Friction_Angle,              // Input Data Error 10
    Cemented_Silt_Slope_Above_Friction_Angle,  // Runtime Error 23
    Cemented_Silt_Slope_At_Friction_Angle,     // Input Data Error 11
    Cemented_Silt_No_Shape,                    // Runtime Error 46, with the heading in the status
    Friction_Angle,                            // negative, or 90 degrees or more (Input Data Error 45)
    Subgrade_Modulus,                          // k falls below zero inside the layer (Input Data Error 45)
    Sand_No_Default_k,                         // a default k in generic units (Runtime Error 13)
    Reese_Sand_Zero_Friction_Angle,            // Input Data Error 8
    Reese_Sand_Slope,                          // the net slope reaches the friction angle (Input Data Error 9)
    Reese_Sand_Modulus_NaN,                    // Runtime Error 31, or 32 (limiting: the initial modulus)
    API_Sand_Zero_Friction_Angle,              // Input Data Error 1
    API_Sand_Slope,                            // the net slope reaches the friction angle (Input Data Error 2)
    Y_Multiplier,                              // the y-multiplier is not positive (Input Data Error 45)
    Weak_Rock_Strength,                        // Input Data Error 62
    Weak_Rock_Strength_Below_Top,              // Input Data Error 16
    Weak_Rock_Krm,                             // Input Data Error 63
    Weak_Rock_Modulus,                         // Eir not positive (Input Data Error 45)
    Weak_Rock_Yrm,                             // Runtime Error 22
    Vuggy_Limestone_Strength,                  // Input Data Error 45
    Massive_Rock_Strength,                     // Input Data Error 45
    Massive_Rock_Poisson_Depth,                // Input Error 83
    Massive_Rock_Poisson_Range,                // Input Error 84
    Massive_Rock_Poisson_Low,                  // Input Error 85
    Massive_Rock_Poisson_High,                 // Input Error 86
    Massive_Rock_Modulus_Depth,                // Input Error 87
    Massive_Rock_Modulus_Range,                // Input Error 88
    Massive_Rock_Modulus_Negative,             // Input Error 89
    Massive_Rock_No_Modulus,                   // Input Data Error 82
    Massive_Rock_Intact_Modulus,               // Input Data Error 45
    Elastic_Subgrade_Modulus,                  // Input Data Error 45
};

struct PY_Heading;

inline constexpr int kMaxPYWarnings = 4;

// A criterion's messages: at most one error, which ends the curve, and the
// warnings raised before it, in order. The dispatch registers the warnings at
// the site (layer, depth, node), then reports the error.
struct PY_Status {
    PY_Error error = PY_Error::None;
    double value = 0.0;                   // the value at fault, for the messages that name one
    bool limiting = false;                // the modulus at fault was the small-deflection one
    const char* text = nullptr;           // a name the message needs
    const PY_Heading* heading = nullptr;  // heading lines the message shows
    int num_warnings = 0;
    Array1<int, kMaxPYWarnings> warnings{};  // warning codes (Register_Warning)
};

inline void Add_PY_Warning(PY_Status& s, int code) {
    if (s.num_warnings < kMaxPYWarnings) s.warnings(++s.num_warnings) = code;
}

// Ends the curve with `error` about the value at fault: false, for the
// checks that return whether the curve can go on, or the error itself.
inline bool Fail_PY_Check(PY_Status& status, PY_Error error, double value = 0.0) {
    status.error = error;
    status.value = value;
    return false;
}
inline PY_Error Fail_PY_Curve(PY_Status& status, PY_Error error, double value) {
    Fail_PY_Check(status, error, value);
    return error;
}

// The curves divide by the pile width: a pile without width (zero, negative
// or not a number) has no curve.
inline bool PY_Width_Fits(const PY_Site& site, PY_Status& status) {
    return site.b > 0.0 || Fail_PY_Check(status, PY_Error::Pile_Width, site.b);
}

// A unit of a heading value, resolved by the writer from the run's labels.
enum class PY_Unit {
    None,
    Text,                         // the item's own unit text
    Long_Length,                  // ft or m
    Length,                       // in or m
    Short_Length,                 // in or mm
    Force_Per_Length,             // lbs/in or kN/m
    Stress,                       // lbs/in**2 or kN/m**2
    Soil_Stress,                  // lbs/ft**2 or kN/m**2
    Unit_Weight,                  // pcf or kN/m**3
    Subgrade_Modulus,             // pci or kN/m**3
    Stress_Per_Length,            // the stress label, "/" and the length label, each trimmed
    Force_Per_Length_Per_Length,  // lb/in/in or kN/m/m: a modulus of the curve
};

// How a heading value is written in its field.
enum class PY_Form {
    F,           // Report_F(value, width, decimals)
    ES,          // Report_ES(value, width, decimals)
    I,           // Format_I(whole value, width)
    I_Or_Stars,  // the same, a field of asterisks from 1e11 on
    Text,        // the line's field text as it stands
    Real,        // the report's general real field of the width; a unit follows with a blank even when empty
};

enum class PY_Line_Kind {
    Value,      // label, "= " at column 56, the field, a blank and the unit when there is one
    Text,       // a whole report line
    Direction,  // "Direction of movement" and the site's side, when the curve has two sides
    Table,      // the table of points goes here (otherwise after the last line)
};

struct PY_Heading_Line {
    PY_Line_Kind kind = PY_Line_Kind::Value;
    std::string label;  // the label, or the whole line of a Text line
    double value = 0.0;
    PY_Form form = PY_Form::F;
    int width = 12;
    int decimals = 3;
    PY_Unit unit = PY_Unit::None;
    bool unit_untrimmed = false;  // the unit label at its full width, trailing blanks too
    std::string unit_text;        // PY_Unit::Text
    std::string field;            // PY_Form::Text
};

inline constexpr int kMaxPYHeadingLines = 80;

// The report block of one printed curve, apart from the table rows: the
// title, the heading lines, and the texts of the plot records Line 7 (the
// one-side label; the writer puts "(+) " or "(-) " in for two sides) and
// Line 8 (the tail after "Line 8(j): ").
struct PY_Heading {
    std::string title;
    std::string title2;      // a second title line, when there is one
    bool real_rows = false;  // table rows in the report's general real field
    int num_lines = 0;
    Array1<PY_Heading_Line, kMaxPYHeadingLines> lines;
    std::string line7;
    std::string line8_tail;
};

inline constexpr int kMaxPYPoints = 100;

// A criterion's answer at a site. Only what the site's `want` asks for is
// filled; the caller keeps one and hands it back each time.
struct PY_Curve {
    PY_Status status;
    bool has_modulus = false;  // Es was computed (and goes to the node, even when it is at fault)
    double Es = 0.0;           // secant modulus at the site's deflection, multipliers applied
    int num_points = 0;
    Array1<double, kMaxPYPoints> y{};  // printed points, ym y and pm p
    Array1<double, kMaxPYPoints> p{};
    PY_Heading heading;  // PY_Want::Block only
};

// Where only the secant modulus is wanted: sets it from `Es_of()` and
// returns true, and the criterion is done; else false, and it goes on to
// its points.
template <class Modulus>
bool Give_PY_Modulus(const PY_Site& s, PY_Curve& curve, Modulus Es_of) {
    if (s.want != PY_Want::Modulus) return false;
    curve.Es = Es_of();
    curve.has_modulus = true;
    return true;
}

// The seventeen printed points (ym y_j, pm p(y_j)), j = 1 to 17, of the
// deflections y_of(j) and resistances p_of(y).
template <class Deflection, class Resistance>
void Set_PY_Points(PY_Curve& curve, double pm, double ym, Deflection y_of, Resistance p_of) {
    curve.num_points = 17;
    for (int j = 1; j <= 17; ++j) {
        const double y = y_of(j);
        curve.y(j) = ym * y;
        curve.p(j) = pm * p_of(y);
    }
}

// What a criterion keeps of the last curve it built at one node and side
// (py_kept_curve.h).
struct PY_Kept_Curve;

// The criterion: the curve at the site from the layer's parameters.
using PY_Criterion_Function = void (*)(const PY_Site& site, const PY_Parameters& parameters, PY_Kept_Curve& kept,
                                       PY_Curve& curve);

// The lookup step of a criterion (dispatch layer, py_look_ups.h): fills the
// site's b, gamma, pm and ym and the criterion's parameters, in the order the
// criterion has always looked them up (the first failing lookup decides the
// error of the run). False once a lookup has set the run's error word.
using PY_Look_Up_Function = bool (*)(PY_Site& site, PY_Parameters& parameters);
// A check of the whole layer before its first curve; false once it has
// reported an error.
using PY_Layer_Check = bool (*)(int layer);

// A row of the dispatch table (py_dispatch.cpp): how the curves of the
// criterion of a code are built. What the criterion is, its names, lines
// and the texts of its messages, is its descriptor's
// (input/criterion_descriptors.h).
// Where a solution's first pass takes the moduli of a layer's nodes from: a
// fixed starting modulus, or the criterion's own curves at rest (in the load
// cases and the special analyses, or in the load cases only).
enum class PY_Start { Fixed, Curves_At_Rest, Curves_At_Rest_In_Load_Cases };

struct PY_Criterion_Row {
    int code;                             // the criterion's code, the row's place in the table
    PY_Criterion_Function curve;          // the pure criterion; nullptr for a code without curves
    PY_Look_Up_Function look_up;          // its lookup step
    PY_Layer_Check layer_check;           // nullptr: none
    bool movement_load;                   // sets the equivalent load under soil movement
    bool stop_layer;                      // equivalent depths are not used below it
    bool one_side = false;                // one curve per point, also where a print draws two sides on sloping ground
    bool load_at_vertical_depth = false;  // the movement load takes the distributed load at xv, not x
    bool looked_up_by_depth = false;      // the lookup step depends on the layer and the depths alone
    bool below_own_stop = false;          // its own layer counts as lying below a stop layer
    PY_Start start = PY_Start::Fixed;     // the moduli a solution starts from on its layer
};

// Reset what a criterion writes before it is called again (the status's value,
// limiting and text mean something only with its error).
inline void Begin_PY_Curve(PY_Curve& curve) {
    curve.status.error = PY_Error::None;
    curve.status.num_warnings = 0;
    curve.has_modulus = false;
    curve.num_points = 0;
    curve.heading.num_lines = 0;
    curve.heading.title2.clear();
    curve.heading.real_rows = false;
}

// Append a heading line; lines beyond the capacity are dropped.
inline PY_Heading_Line& Add_PY_Heading_Line(PY_Heading& h) {
    static PY_Heading_Line spare;
    if (h.num_lines >= kMaxPYHeadingLines) return spare = PY_Heading_Line{};
    return h.lines(++h.num_lines) = PY_Heading_Line{};
}

}  // namespace korva
