#pragma once
// Ultimate lateral resistance of the sand criteria, one function per
// criterion, shared by the p-y generators and the layering correction so that
// the two can never disagree about what a sand offers at a depth.

namespace korva {

// Angles and earth-pressure coefficients of a friction angle (given in
// degrees; stored in radians).
struct Sand_Wedge {
    double phi = 0.0;  // radians
    double alpha = 0.0;
    double beta = 0.0;
    double K0 = 0.4;
    double Ka = 0.0;
    double Kp = 0.0;
};
Sand_Wedge Sand_Wedge_From_Degrees(double phi_degrees);

// Factors of the passive wedge on sloping ground or beside a battered pile:
// the active coefficient of the slope, the wedge factor h and the width
// factors g1 (on b) and g2 (squared, on the wedge spread). `flow_only` marks
// a wedge that cannot form (the slope factor F is 1e-10 or less): the flow
// value then stands for it.
struct Sand_Wedge_Factors {
    double Ka = 0.0;
    double h = 1.0;
    double g1 = 1.0;
    double g2 = 1.0;
    bool flow_only = false;
};
Sand_Wedge_Factors Level_Ground_Factors(const Sand_Wedge& w);

// The active coefficient on ground sloping at T (radians, magnitude), and
// D = cos^2 T - cos^2 phi, which falls to zero where the slope reaches the
// friction angle and the slope could not stand. At T of 1e-10 or less the
// level-ground Ka.
struct Sloping_Ground_Ka {
    double D = 0.0;
    double Ka = 0.0;
};
Sloping_Ground_Ka Sloping_Ground_Active_Coefficient(const Sand_Wedge& w, double T);

// The wedge factors of Reese's sloping ground for a slope of magnitude T
// (t = tan T tan beta): F = 1 + t when the pile moves toward the rise of the
// slope's sign (`with_slope`), else 1 - t. Above 1 the wedge shrinks (h from
// r = t/F, g = 1/F); at or below 1 it grows (h = 1 + 3t/(F (1 + t)),
// g = (1 + t)/F). `g2_follows_g1`: Reese sand widens the wedge's spread by
// the same g as the width; API sand keeps the spread's factor 1 where the
// wedge grows. `flow_only` where F is 1e-10 or less on a slope steeper than
// 1e-10.
Sand_Wedge_Factors Sloping_Wedge_Factors(const Sand_Wedge& w, double Ka_slope, double T, bool with_slope,
                                         bool g2_follows_g1);

// Wedge resistance at the (equivalent) depth H.
double Sand_Wedge_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b, double H);
// The level-ground wedge and the flow around the pile at depth z.
double Reese_Sand_Shallow(const Sand_Wedge& w, double gamma, double b, double z);
double Reese_Sand_Deep(const Sand_Wedge& w, double gamma, double b, double z);
// C1, C2 and C3 of the API and cemented-silt expressions.
void API_Sand_Coefficients(const Sand_Wedge& w, double& C1, double& C2, double& C3);

// The shallow (wedge, at the equivalent depth H) and deep (flow, at the depth
// z below the ground) resistances and the smaller one, which governs.
struct Sand_Resistance {
    double shallow = 0.0;
    double deep = 0.0;
    double governing = 0.0;
};
// Reese et al.: the curve's ultimate value is A x governing, with A from the
// criterion's table in the generator and from the coefficient fit in the
// layering correction.
Sand_Resistance Reese_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, double gamma, double b,
                                      double H, double z);
// API: on level ground (C1 H + C2 b) gamma H against C3 b gamma z; on
// sloping ground the wedge with the given factors against the flow value.
Sand_Resistance API_Sand_Resistance(const Sand_Wedge& w, const Sand_Wedge_Factors& f, bool sloping, double gamma,
                                    double b, double H, double z);

// Default subgrade modulus of the sand criteria from the friction angle
// (radians) and the effective unit weight, in a US customary (`us`) or SI
// run; no default exists in generic units, where neither is set, and the
// value is 0.
double Default_k_Sand(double phi, double gamma, bool us, bool si);

// Liquefied sand after Rollins et al. (2005): p = Pd A (B y)^C with y in mm
// and p in kN/m, capped at 15 kN/m times Pd, at a normalised depth in metres.
struct Liquefied_Sand_Law {
    double A = 0.0;
    double B = 0.0;
    double C = 0.0;
    double pa = 0.0;      // the law at 150 mm for a 0.3 m pile
    double Plim = 0.0;    // min(pa, 15)
    double Yu_mm = 0.0;   // where the law reaches Plim
    double Pd = 0.0;      // diameter factor
    bool capped = false;  // pa reached 15
};
// Diameter factor of a pile b_m metres wide: linear below 0.3 m and joined
// continuously to the logarithmic branch above.
double Liquefied_Diameter_Factor(double b_m);
Liquefied_Sand_Law Liquefied_Sand_Law_At(double zn_m, double b_m);
double Liquefied_Sand_p_kN(const Liquefied_Sand_Law& law, double y_mm);
// The capped resistance Pd x Plim, kN/m.
double Liquefied_Sand_Ultimate_kN(const Liquefied_Sand_Law& law);
// Width and depth in metres from the run's length unit; unit weight in kN/m3.
// `us`: a US customary run (inches, lb/in3); every other run is taken as SI.
double Length_In_Metres(double length, bool us);
double Unit_Weight_In_kN_m3(double gamma, bool us);
// Depth of the law: below the first layer the depth at which a 10 kN/m3 soil
// would give the same vertical effective stress. z below the ground and
// gamma in the run's units.
double Liquefied_Normalised_Depth_m(double z, double gamma, bool below_first_layer, bool us);

// Residual strength of a hybrid liquefied-sand layer at a depth, in the
// run's stress unit (psi, or kPa in SI and generic runs), from the input or
// from the corrected blow count N.
struct Residual_Strength {
    double S = 0.0;
    double N = 0.0;
    bool from_blow_count = false;
};
// The residual strength (psi, or kPa when not `us`) that the corrected blow
// count N gives where a layer has none of its own: the cubic correlation in
// psf from a blow count of 5 (below it, none), constant above 16.
double Residual_Strength_From_Blow_Count(double N, bool us);
// Ultimate value of the residual-strength (soft-clay shaped) curve in kN/m:
// S, b, the depth z below the ground and gamma in the run's units.
double Hybrid_Residual_Ultimate_kN(double S, double b, double z, double gamma, bool us);
// The hybrid curve never rises above the lower of its two ultimate values.
double Hybrid_Liquefied_Sand_Ultimate_kN(const Liquefied_Sand_Law& law, double pu_residual_kN);

// Force per length: kN/m to lb/in, each liquefied criterion with its own factor.
inline constexpr double kLiquefiedLbPerInPerKNPerM = 5.710147152;
inline constexpr double kHybridLbPerInPerKNPerM = 5.710146660845636;

}  // namespace korva
