#pragma once
// The Piedmont residual soil curve as pure functions of its values, and the
// initial p-y modulus from the layer's field test.

namespace korva {

// The field test of a layer and its value at a depth.
struct Piedmont_Field_Test {
    int test = 0;  // 1 SPT N60, 2 CPT qc, 3 DMT modulus, 4 PMT modulus
    double value = 0.0;
};

// Lookups (py_look_up_field_tests.cpp): the field test of layer k and its
// value at depth X below the pile head, linear between the layer's two
// property points (no clamping; the top value alone in a layer without
// thickness; 0 for a test type other than 1 to 4); and Ei from it for unit
// code `units`, 0 for any other test or unit system.
Piedmont_Field_Test Piedmont_Field_Test_at_Depth(int layer, double X);
double fn_Piedmont_Ei_Field_Test(int layer, int units, double X);

// Ei from a field test and its value, for unit code `units` (1 US
// customary, psi and blows per foot; 2 SI, kPa); 0 for any other test or
// unit system.
double Piedmont_Ei(int test, double value, int units);

// Linear up to y1 = 0.001 b, a logarithmic decay of the secant up to
// y2 = 0.0375 b, flat beyond.
struct Piedmont_Curve {
    double Ei = 0.0;
    double b = 0.0;
    double y1 = 0.0;
    double y2 = 0.0;
};
Piedmont_Curve Build_Piedmont_Curve(double Ei, double b);
double Piedmont_p(const Piedmont_Curve& k, double y);
// Deflection of printed point j, 1 to 17: 0, y1, 13 even steps to y2, y2
// and 1.05 y2.
double Piedmont_Deflection(const Piedmont_Curve& k, int j);
// The secant modulus at the deflection y on the curve, with the multipliers;
// below 1e-14 the initial modulus Ei b, which carries the y-multiplier only.
double Piedmont_Modulus(const Piedmont_Curve& k, double y, double pm, double ym);

}  // namespace korva
