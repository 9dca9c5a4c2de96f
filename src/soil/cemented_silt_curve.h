#pragma once
// The cemented silt curve as pure functions of its values: the default k,
// the resistances at a depth and side, the curve through the initial line
// k H y, (b/60, Pm) and (3b/80, Pu) in one of three shapes, p(y) and the 17
// printed deflections.
#include "soil/clay_silt_resistance.h"

namespace korva {

// Default k = kc (by the strength, as the stiff clays) + kphi (by the
// friction angle and the unit weight), in pci or kN/m3; false in generic
// units, which have no default.
bool Cemented_Silt_Default_k(double c, double gamma, double phi_degrees, bool cyclic, int units, double& k);

struct Cemented_Silt_Curve {
    int type = 0;  // 1 parabola, 2 tri-linear, 3 bi-linear; 0 none
    double kz = 0.0, Pu = 0.0, Pm = 0.0, y_m = 0.0, y_u = 0.0;
    double m = 0.0, n = 0.0, S = 0.0, yk = 0.0, Ymu = 0.0, Pmu = 0.0, Yur = 0.0;
};

// The curve through the initial slope kz, Pm at b/60 and Pu at 3b/80.
Cemented_Silt_Curve Cemented_Silt_Shape(double kz, double Pu, double Pm, double b);
double Cemented_Silt_p(const Cemented_Silt_Curve& k, double y);
double Cemented_Silt_Deflection(const Cemented_Silt_Curve& k, int j);

// What stops a cemented silt curve, in the order the criterion tests it.
enum class Cemented_Silt_Fault {
    None,
    Slope_Above_Friction_Angle,     // Runtime Error 23
    Slope_Equal_To_Friction_Angle,  // Input Data Error 11, no cohesion to stand for the wedge
    No_Shape,                       // Runtime Error 46
};

// Everything of one curve: the resistances (frictional from the wedge,
// cohesive Pu,c), the active coefficient of the slope and the curve.
struct Cemented_Silt_Values {
    Cemented_Silt_Resistance r;
    double Ka_slope = 0.0;
    double Pu_c = 0.0;
    Cemented_Silt_Curve curve;
    Cemented_Silt_Fault fault = Cemented_Silt_Fault::None;
};

// phi_degrees the friction angle (positive), c the strength, z the depth
// below the ground, H the equivalent depth, k the subgrade modulus, slope the
// net slope angle (radians), d the direction value that picks the side of
// the slope, J Matlock's J of the cohesive part.
Cemented_Silt_Values Build_Cemented_Silt_Curve(double phi_degrees, double c, double gamma, double b, double z, double H,
                                               double k, double slope, double d, double J, bool cyclic);

}  // namespace korva
