#pragma once
// The massive rock curve of Liang, Yang and Nusairat (2009) from plain
// numbers: the Hoek-Brown constants, the shallow and deep resistances, the
// initial modulus, the curve, its printed deflections and the verdict of its
// checks. Nothing here reads a record or writes a line.

namespace korva {

// The rock at the depth of the curve, as looked up.
struct Massive_Rock_Parameters {
    double EI = 0.0;      // bending stiffness of the pile
    double gamma = 0.0;   // average effective unit weight down to the curve
    double sigci = 0.0;   // uniaxial compressive strength of the intact rock
    double nu = 0.0;      // Poisson's ratio
    double mi = 0.0;      // Hoek-Brown material index
    double GSI = 0.0;     // geological strength index
    double Ei = 0.0;      // intact rock modulus
    double Em_in = 0.0;   // rock mass modulus given; 0: computed from Ei and GSI
    double H = 0.0;       // socket length: depth along the pile below the top of the rock
    double sigma3 = 0.0;  // confining stress of the shallow wedge, at a third of the socket
    double sigv = 0.0;    // effective overburden stress at the rock surface
};

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope at the
// confining stress sigma3.
struct Mohr_Coulomb {
    double sigma3 = 0.0;
    double sigma1 = 0.0;
    double sigman = 0.0;
    double tau = 0.0;
    double phi = 0.0;
    double c = 0.0;
};

Mohr_Coulomb Equivalent_Mohr_Coulomb(double sigma3, double sigci, double mb, double s, double a);

struct Massive_Rock_Curve {
    double mb = 0.0, s = 0.0, a = 0.0;  // Hoek-Brown constants
    bool option2 = false;               // the rock mass modulus was given
    double Em = 0.0;
    Mohr_Coulomb shallow, deep;
    double theta = 0.0, beta = 0.0, Ka = 0.0, K0 = 0.0, Zo = 0.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
    double Kad = 0.0, P_active = 0.0, tau_max = 0.0;
    double betad = 0.0;  // pi/4 + phi/2 of the deep resistance
    double p_us = 0.0, p_ud = 0.0, pu = 0.0, Ki = 0.0;
};

// The curve for a pile of width b at the depth z below the ground. The
// interface shear 5.4194 sqrt(sigci) (psi) in US units, 14.23025 sqrt(sigci)
// (kPa) in any other; the reference length of Ki is 0.3048 m in SI units and
// 12 in any other.
Massive_Rock_Curve Massive_Rock_Curve_For(const Massive_Rock_Parameters& r, double b, double z, bool us, bool si);

// p at the deflection y: the hyperbola y / (1/Ki + y/pu), 0 for y <= 0.
double Massive_Rock_p(const Massive_Rock_Curve& k, double y);

// The j-th printed deflection, j = 1 to 17: where p reaches the fractions 0,
// 0.1, ..., 0.96 of pu (y = yr f / (1 - f), yr = pu / Ki), then 1.2 times the
// sixteenth.
double Massive_Rock_Printed_Deflection(const Massive_Rock_Curve& k, int j);

// The secant modulus at the deflection y on the curve: Ki / ym, without the
// p-multiplier, at no deflection.
double Massive_Rock_Secant_Modulus(const Massive_Rock_Curve& k, double y, double pm, double ym);

// A value of the layer's top and bottom property points (x1, v1), (x2, v2)
// at the depth xv.
double Massive_Rock_Interpolated(double xv, double x1, double v1, double x2, double v2);

// Why a massive rock curve cannot be built, in the order of the checks.
enum class Massive_Rock_Fault {
    None,
    Strength_Not_Positive,     // Input Data Error 45: Hoek-Brown divides by sigci
    Width_Not_Positive,        // Input Data Error 45
    Unit_Weight_Negative,      // Input Data Error 45
    Poisson_Depth_Outside,     // Input Error 83
    Poisson_Range_Empty,       // Input Error 84
    Poisson_Not_Positive,      // Input Error 85
    Poisson_Too_Large,         // Input Error 86
    Mass_Modulus_Depth_Outside,  // Input Error 87
    Mass_Modulus_Range_Empty,    // Input Error 88
    Mass_Modulus_Negative,       // Input Error 89
    No_Modulus,                // Input Data Error 82
    Intact_Modulus_Negative,   // Input Data Error 45
};

Massive_Rock_Fault Check_Massive_Rock_Strength_Width_Weight(double sigci, double b, double gamma);
// The depth xv within the layer's property points x1 to x2, which must span
// some depth; then Poisson's ratio strictly between 0 and 0.5.
Massive_Rock_Fault Check_Massive_Rock_Poisson(double xv, double x1, double x2, double nu_top, double nu_bottom,
                                              double& nu);
// The same interval for the rock mass modulus given, which must not be
// negative.
Massive_Rock_Fault Check_Massive_Rock_Mass_Modulus(double xv, double x1, double x2, double Em_top,
                                                   double Em_bottom, double& Em_in);
// The modulus the curve will use against sigci (warning -330 for a given
// rock mass modulus outside 10 to 350 sigci, -331 for an intact modulus
// outside 75 to 350 sigci, else 0), then a rock with neither modulus and a
// negative intact modulus: a given rock mass modulus makes the intact one
// unused, but a negative modulus is wrong input all the same.
Massive_Rock_Fault Check_Massive_Rock_Moduli(double Ei, double Em_in, double sigci, int& warning);

}  // namespace korva
