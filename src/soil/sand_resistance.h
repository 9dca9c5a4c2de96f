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
// (radians) and the effective unit weight; Runtime Error 13 and 0 in generic
// units.
double fn_Default_k_API_Sand(double phi, double gamma, int units);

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
double Length_In_Metres(double length);
double Unit_Weight_In_kN_m3(double gamma);
// Depth of the law: below the first layer the depth at which a 10 kN/m3 soil
// would give the same vertical effective stress. z below the ground and
// gamma in the run's units.
double Liquefied_Normalised_Depth_m(double z, double gamma, bool below_first_layer);

// Residual strength of a hybrid liquefied-sand layer at the depth xv below
// the pile head, in the run's stress unit (psi, or kPa in SI and generic
// runs), from the input or from the corrected blow count N.
struct Residual_Strength {
    double S = 0.0;
    double N = 0.0;
    bool from_blow_count = false;
};
double Hybrid_Blow_Count(int layer, double xv);
Residual_Strength Hybrid_Residual_Strength(int layer, double xv);
// Ultimate value of the residual-strength (soft-clay shaped) curve in kN/m:
// S, b, the depth z below the ground and gamma in the run's units.
double Hybrid_Residual_Ultimate_kN(double S, double b, double z, double gamma);
// The hybrid curve never rises above the lower of its two ultimate values.
double Hybrid_Liquefied_Sand_Ultimate_kN(const Liquefied_Sand_Law& law, double pu_residual_kN);

// Force per length: kN/m to lb/in, each liquefied criterion with its own factor.
inline constexpr double kLiquefiedLbPerInPerKNPerM = 5.710147152;
inline constexpr double kHybridLbPerInPerKNPerM = 5.710146660845636;

}  // namespace korva
