#pragma once
// The sand p-y curve of Reese, Cox and Koop (1974) at one depth and side,
// from plain values: no record of the run is read here and nothing is
// written, so the engine's curves and a preview of one are the same curve.
#include "soil/sand_resistance.h"

namespace korva {

// What one curve is made of, in the run's computing units.
struct Reese_Sand_Input {
    double phi_deg = 0.0;  // friction angle, degrees
    double gamma = 0.0;    // average effective unit weight down to the curve
    double b = 0.0;        // pile width
    double k = 0.0;        // subgrade modulus, the default already taken
    double H = 0.0;        // equivalent depth of the wedge and of A, B
    double z = 0.0;        // depth below the ground surface
    double slope = 0.0;    // net slope angle (ground slope minus batter), radians, signed
    bool cyclic = false;
    bool positive_move = false;  // the pile moves in the positive direction; read only on sloping ground
};

enum class Reese_Sand_Shape { Normal, Tri_Linear, Bi_Linear, None };

struct Reese_Sand_Curve {
    // Zero until the curve is built, so that a table of kept curves is
    // zero-filled storage.
    Sand_Wedge w{.K0 = 0.0};
    Sand_Resistance r;  // Pst (after the slope), Psd and Ps
    double A = 0.0, B = 0.0;
    double kz = 0.0;  // the initial slope k z, "Maximum Es value"
    double Ym = 0.0, Yu = 0.0, Pm = 0.0, Pu = 0.0;
    double m = 0.0, n = 0.0, C = 0.0, Yk = 0.0, Pk = 0.0;
    Reese_Sand_Shape shape = Reese_Sand_Shape::None;
    // The net slope reaches the friction angle: no curve (Input Data Error 9).
    bool slope_too_steep = false;
};

// Whether a deflection d moves the pile in the positive direction, as the
// curve asks it: d above 1e-14, and only on ground that slopes at all.
bool Reese_Sand_Moves_Positive(double slope, double d);

Reese_Sand_Curve Build_Reese_Sand_Curve(const Reese_Sand_Input& in);

// The last curve built at one node and side, with the values it was built
// from: the same values give the same curve, so the passes of a load case
// build each node's curve once.
struct Kept_Reese_Sand_Curve {
    Reese_Sand_Input input;
    bool kept = false;
    Reese_Sand_Curve curve;
};
// The curve of `in`, rebuilt only when a value differs (bit for bit) from
// those of the kept curve. A slope steeper than the friction angle leaves no
// curve and is not kept.
const Reese_Sand_Curve& Reese_Sand_Curve_Of(Kept_Reese_Sand_Curve& kept, const Reese_Sand_Input& in);

// p at the deflection y >= 0; `limited` tells whether the initial line k z y
// cut the value of the curve's other pieces.
double Reese_Sand_p(const Reese_Sand_Curve& c, double y, bool& limited);

// The j-th (1 to 17) printed point of the curve: the deflections of its
// shape, with the last two moved to the end of the initial line and beyond
// where the initial line cut the curve.
void Reese_Sand_Point(const Reese_Sand_Curve& c, double b, int j, double& y, double& p);

// The checks of the values before a curve is built, in the order the run
// reports them: a zero friction angle first, then the two warnings, then
// the first value the curve cannot use.
enum class Reese_Sand_Fault {
    None,
    Zero_Friction_Angle,  // Input Data Error 8
    Pile_Width,           // not positive
    Unit_Weight,          // negative
    Friction_Angle,       // 90 degrees or more
    Negative_k,           // k falls below zero inside the layer
};
struct Reese_Sand_Check {
    Reese_Sand_Fault fault = Reese_Sand_Fault::None;
    bool warn_friction_angle = false;  // -302: phi outside 20 to 48 degrees
    bool warn_default_k = false;       // -3020: default k with phi outside 29 to 41 degrees
};
Reese_Sand_Check Check_Reese_Sand(double phi_deg, double b, double gamma, double k, bool k_defaulted);

}  // namespace korva
