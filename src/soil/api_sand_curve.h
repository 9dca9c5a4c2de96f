#pragma once
// The sand p-y curve of the API recommendations at one depth and side,
// p = A pu tanh(k z y / (A pu)), from plain values: no record of the run is
// read here and nothing is written.
#include "soil/sand_resistance.h"

namespace korva {

// What one curve is made of, in the run's computing units.
struct API_Sand_Input {
    double phi_deg = 0.0;  // friction angle, degrees
    double gamma = 0.0;    // average effective unit weight down to the curve
    double b = 0.0;        // pile width
    double k = 0.0;        // subgrade modulus, the default already taken
    double H = 0.0;        // equivalent depth of the shallow resistance
    double z = 0.0;        // depth below the ground surface
    double slope = 0.0;    // net slope angle, radians, signed
    bool cyclic = false;
    bool positive_move = false;  // read only on sloping ground
};

struct API_Sand_Curve {
    Sand_Wedge w;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;  // C2 and C3 with the sloping ground's Ka
    Sand_Resistance r;                    // Pus, Pud and pu
    double A = 0.0;
    double kz = 0.0;
    double z = 0.0;
    // The net slope reaches the friction angle: no curve (Input Data Error 2).
    bool slope_too_steep = false;
};

// Whether a deflection d counts as a movement in the positive direction: a
// direction within 1e-14 of zero counts as positive, unlike Reese sand,
// whose wedge takes a zero deflection as negative.
inline bool API_Sand_Moves_Positive(double d) { return d >= -1e-14; }

// True when the ground slopes (more than 1e-10) as steeply as the friction
// angle or more, where no curve can be built.
bool API_Sand_Slope_Too_Steep(double phi_deg, double slope);

API_Sand_Curve Build_API_Sand_Curve(const API_Sand_Input& in);
double API_Sand_p(const API_Sand_Curve& c, double y);
// The j-th (1 to 17) printed point: sixteen steps to k z y / (A pu) = 2 pi;
// without an initial slope, steps of 0.05 in (US customary) or 0.00127 m.
void API_Sand_Point(const API_Sand_Curve& c, bool us, int j, double& y, double& p);

// The checks of the values before a curve is built, in the order the run
// makes them: the two warnings, a zero friction angle below the first point
// of the layer, then the first value the curve cannot use.
enum class API_Sand_Fault {
    None,
    Zero_Friction_Angle,  // Input Data Error 1
    Pile_Width,           // not positive
    Negative_k,           // k falls below zero inside the layer
    Friction_Angle,       // negative, or 90 degrees or more
    Unit_Weight,          // negative
};
struct API_Sand_Check {
    API_Sand_Fault fault = API_Sand_Fault::None;
    bool warn_friction_angle = false;  // -303: phi outside 20 to 48 degrees
    bool warn_default_k = false;       // -3030: default k with phi outside 29 to 41 degrees
};
API_Sand_Check Check_API_Sand(double phi_deg, double b, double gamma, double k, bool k_defaulted, bool first_point);

}  // namespace korva
