#pragma once
// The Matlock soft clay curve, shared by the soft clay criterion and its twin
// with a layer's own J.

namespace korva {

struct Soft_Clay_Curve {
    double pu = 0.0;
    double y50 = 0.0;
    double pc = 0.0;   // cyclic peak, 0.72 pu
    double p15 = 0.0;  // cyclic value beyond 15 y50 above the transition depth
    double Eslim = 0.0;
    double z = 0.0;
    double Xr = 0.0;
    bool cyclic = false;
};

// p at deflection y >= 0: a straight line of slope Eslim below 1e-5 y50, the
// cube-root law to 3 y50, then the static or cyclic continuation.
double Soft_Clay_p(const Soft_Clay_Curve& k, double y);

// Default strain at half the strength, by the strength class (bounds in psf
// converted to the computing units). False when no class applies (generic
// units, or a strength that is not a number).
bool Soft_Clay_Default_Epsilon50(double c, double& eps50);

}  // namespace korva
