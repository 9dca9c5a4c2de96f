#pragma once
// The weak rock curve of Reese (1997) from plain numbers: what the generator
// looks up goes in, the curve, its printed deflections and the verdict of its
// checks come out. Nothing here reads a record or writes a line.

namespace korva {

// The rock at the depth of the curve, as looked up.
struct Weak_Rock_Parameters {
    double qu = 0.0;     // uniaxial compressive strength
    double RQD = 0.0;    // rock quality designation, percent
    double Eir = 0.0;    // initial modulus of the rock
    double krm = 0.0;    // strain factor k_rm
    double gamma = 0.0;  // average effective unit weight down to the curve
    double xr = 0.0;     // depth below the top of the rock
};

struct Weak_Rock_Curve {
    double alpha_r = 0.0;  // strength reduction for rock quality
    double kir = 0.0;      // dimensionless initial modulus
    double pur = 0.0;      // ultimate resistance
    double Kir = 0.0;      // initial slope kir Eir
    double yrm = 0.0;      // krm b
    double yA = 0.0;       // where the initial line meets the curved part
};

// The curve for a pile of width b. The exponent of yA is 1.333 as published,
// not 4/3.
Weak_Rock_Curve Weak_Rock_Curve_For(const Weak_Rock_Parameters& r, double b);

// p at the deflection y >= 0: Kir y below yA, then (pur/2)(y/yrm)^0.25 up to
// pur, which it reaches at 16 yrm.
double Weak_Rock_p(const Weak_Rock_Curve& k, double y);

// The j-th printed deflection, j = 1 to 17: 0, yA, thirteen steps towards
// 16 yrm, 16 yrm and 20 yrm.
double Weak_Rock_Printed_Deflection(const Weak_Rock_Curve& k, int j);

// The secant modulus at the deflection y on the curve (the pile's deflection
// divided by ym), with both multipliers. The initial line carries them as the
// rest of the curve does, so the solver follows the printed curve; a rock
// without strength (yA = 0) gives no resistance at zero deflection.
double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& k, double y, double pm, double ym);

// Why a weak rock curve cannot be built, in the order of the checks.
enum class Weak_Rock_Fault {
    None,
    Strength_Not_Positive,    // Input Data Error 62
    Strength_Zero_Below_Top,  // Input Data Error 16
    Krm_Out_Of_Range,         // Input Data Error 63
    Modulus_Not_Positive,     // Input Data Error 45 on Eir
    Yrm_Not_Positive,         // Runtime Error 22
};

// The warnings a curve raises, in the order they are registered.
struct Weak_Rock_Warnings {
    int count = 0;
    int code[2] = {0, 0};
};

// The strength as soon as it is looked up: its typical range in US or SI
// units (warnings -3071 to -3074) and a value of zero or less. On a layer
// interface (at_interface) neither applies, but a negative or undefined
// strength is refused everywhere.
Weak_Rock_Fault Check_Weak_Rock_Strength(double qu, bool at_interface, bool us, bool si,
                                         Weak_Rock_Warnings& warnings);
// A strength below 1e-10 at any point of the layer but its first.
Weak_Rock_Fault Check_Weak_Rock_Strength_Below_Top(double qu, bool first_point);
// k_rm within (0, 0.01], with warnings -316 below 5e-5 and -317 above 5e-4,
// then the initial modulus, which has no default.
Weak_Rock_Fault Check_Weak_Rock_Krm_And_Modulus(double krm, double Eir, Weak_Rock_Warnings& warnings);
// After the curve is built: yrm, which only a pile width of zero or less
// leaves without a positive value.
Weak_Rock_Fault Check_Weak_Rock_Curve(const Weak_Rock_Curve& k);

}  // namespace korva
