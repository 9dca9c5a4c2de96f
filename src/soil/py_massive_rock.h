#pragma once
// The massive rock curve of Liang, Yang and Nusairat (2009) from plain
// numbers: the Hoek-Brown constants, the shallow and deep resistances, the
// initial modulus, the curve, its printed deflections and the verdict of its
// checks. Nothing here reads a record or writes a line.

#include "soil/py_site.h"

namespace korva {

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
    double p_us = 0.0, p_ud = 0.0, pu = 0.0, Ki = 0.0;
};

// The rock at the curve, as its checks leave it: Poisson's ratio and the
// rock mass modulus given (0: computed from Ei and GSI) interpolated in depth.
struct Massive_Rock_Rock {
    double nu = 0.0;
    double Em_in = 0.0;
};

// The curve at the site: the socket length H = x - the top of the rock, the
// shallow wedge, the deep flow, Ki. The interface shear is 5.4194 sqrt(sigci)
// (psi) in US units and 14.23025 sqrt(sigci) (kPa) in any other; the reference
// length of Ki is 0.3048 m in SI units and 12 in any other.
Massive_Rock_Curve Massive_Rock_Curve_For(const PY_Site& site, const PY_Parameters& p, const Massive_Rock_Rock& r);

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

// The checks made before the intact rock modulus is looked up, in their
// order: the strength (the Hoek-Brown strength divides by it), the width and
// the unit weight; then the depth within the layer's property points, which
// must span some depth, and Poisson's ratio strictly between 0 and 0.5.
PY_Error Check_Massive_Rock_Before_Modulus(const PY_Site& site, const PY_Parameters& p, Massive_Rock_Rock& r,
                                           PY_Status& status);
// The checks after it: the same interval for the rock mass modulus given,
// which must not be negative; the modulus the curve will use against sigci
// (warning -330 for a given rock mass modulus outside 10 to 350 sigci, -331
// for an intact modulus outside 75 to 350 sigci); a rock with neither
// modulus; a negative intact modulus (a given rock mass modulus makes the
// intact one unused, but a negative modulus is wrong input all the same).
PY_Error Check_Massive_Rock_Moduli(const PY_Site& site, const PY_Parameters& p, Massive_Rock_Rock& r,
                                   PY_Status& status);

}  // namespace korva
