#pragma once
// The Matlock soft clay curve, shared by the soft clay criterion and its twin
// with a layer's own J: the curve, its memo per node and side, and the steps
// both criteria take from a site to a modulus or printed points. Pure: no
// engine record.
#include "soil/py_site.h"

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

// Everything a curve is made of apart from the deflection. The same answers
// give the same curve, so each node keeps its last curve and the answers that
// made it, and the passes of a load case build each curve once.
struct Soft_Clay_Question {
    bool cyclic = false;
    double b = 0.0, c = 0.0, J = 0.0, gamma = 0.0, z = 0.0, F = 1.0, eps50 = 0.0;
};

struct Kept_Soft_Clay_Curve {
    // Zero until a curve is kept, so that the table of kept curves is
    // zero-filled storage.
    Soft_Clay_Question question{.F = 0.0};
    Soft_Clay_Curve curve;
    bool kept = false;
};

// The curve the question gives, from the kept one when the question is the
// same bit for bit.
const Soft_Clay_Curve& Soft_Clay_Curve_Of(Kept_Soft_Clay_Curve& kept, const Soft_Clay_Question& q);

// p at deflection y >= 0: a straight line of slope Eslim below 1e-5 y50, the
// cube-root law to 3 y50, then the static or cyclic continuation.
double Soft_Clay_p(const Soft_Clay_Curve& k, double y);

// Default strain at half the strength, by the strength class (bounds in psf
// converted to the computing units of `units`, the run's unit code). False
// when no class applies (generic units, or a strength that is not a number).
bool Soft_Clay_Default_Epsilon50(int units, double c, double& eps50);

// The strength above which the criteria warn (-3041 US, -3042 SI): the strength
// in the run's units is past the range of soft clay. 0 for generic units.
int Soft_Clay_Strength_Warning(const PY_Site& s, double c);

// The sloping-ground factors of the two directions and the one the curve
// takes from the direction of the deflection (1 on level ground).
struct Soft_Clay_Slope {
    double f_plus = 1.0;
    double f_minus = 1.0;
    double F = 1.0;
    bool sloping = false;
};
Soft_Clay_Slope Soft_Clay_Slope_Factors(const PY_Site& s);

// The depth the ultimate resistance is read at: the equivalent depth below
// the first layer while no stop layer lies above, the depth below the first
// layer's top when one of the first two layers lies above the pile head.
double Soft_Clay_Equivalent_Depth(const PY_Site& s);

// The rest of both criteria once the curve is built: the modulus at the
// site's deflection (a not-a-number one sets `nan_error`), or the 17 printed
// points. `cyclic_y50`: the cyclic deflections in units of y50, or nullptr
// for the soft clay list (3 y50 ((j-1)/14)^3 to j = 15, then 15 and 16 y50).
void Finish_Soft_Clay_Curve(const PY_Site& s, const Soft_Clay_Curve& k, const double* cyclic_y50, PY_Error nan_error,
                            PY_Curve& curve);

// The heading lines both criteria begin with: layer, depths, angles,
// direction of movement and pile diameter.
void Add_Soft_Clay_Heading_Top(PY_Heading& h, const PY_Site& s, double z);

}  // namespace korva
