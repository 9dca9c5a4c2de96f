// The sand curve builders from plain values, with no record of a run set,
// against points worked by hand from the published equations:
//   Reese et al. (1974): wedge Pst, flow Psd, Ps = min; A and B from Reese's
//     tables at H/b; Ym = b/60, Pm = B Ps; Yu = 3b/80, Pu = A Ps; the parabola
//     C y^(1/n) and the initial line k z y.
//   API: C1 = tan b (Kp tan a + K0 (tan phi sin b (1/cos a + 1) - tan a)),
//     C2 = Kp - Ka, C3 = Kp^2 (Kp + K0 tan phi) - Ka; pu = min((C1 z + C2 b)
//     g z, C3 b g z); A = max(0.9, 3 - 0.8 z/b) static; p = A pu tanh(k z y /
//     (A pu)).
//   Rollins et al. (2005): u = 1 + zn, A = 3e-7 u^6.05, B = 2.8 u^0.11,
//     C = 2.85 u^-0.41; Pd = 3.81 ln b + 5.6 above 0.3 m; p = Pd A (B y)^C
//     (y in mm) capped at Pd min(A (150 B)^C, 15).
//   Franke and Rollins (2013): the lower of that and 0.5 pu (y/y50)^(1/3) with
//     pu = min(9 S b, g z b + 3 S b + 0.5 S z), y50 = 2.5 b eps50.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/api_sand_curve.h"
#include "soil/hybrid_liquefied_sand_curve.h"
#include "soil/liquefied_sand_curve.h"
#include "soil/sand_reese_curve.h"
#include "soil/sand_resistance.h"

namespace {

void Expect_Close(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected) + 1e-12) << what;
}

// phi = 35 deg, gamma' = 0.03 pci, b = 24 in, k = 150 pci, level ground,
// H = z (the first layer).
korva::Reese_Sand_Input US_Sand(double z, bool cyclic) {
    korva::Reese_Sand_Input in;
    in.phi_deg = 35.0;
    in.gamma = 0.03;
    in.b = 24.0;
    in.k = 150.0;
    in.H = in.z = z;
    in.cyclic = cyclic;
    return in;
}

struct Reese_Case {
    double z;
    bool cyclic;
    double Pst, Psd, A, B, Yk;
    double y[4], p[4];
};

const Reese_Case kReese[] = {
    {24.0,
     false,
     110.4128029,
     929.5508733,
     2.11,
     1.54,
     0.0192281,
     {0.001, 0.2, 0.5, 1.0},
     {3.6, 138.48540359439966, 182.62277595256026, 232.97101406281868}},
    {60.0,
     false,
     468.5170063,
     2323.8771832,
     1.23,
     0.86,
     0.0141851,
     {0.001, 0.2, 0.5, 1.0},
     {9.0, 317.4047975444763, 437.59488392410697, 576.2759178015542}},
    {180.0,
     false,
     3330.4010106,
     6971.6315496,
     0.88,
     0.50,
     0.0033942,
     {0.001, 0.2, 0.5, 1.0},
     {27.0, 1092.5474221103639, 1918.3109821177566, 2930.752889346573}},
    {24.0,
     true,
     110.4128029,
     929.5508733,
     1.07,
     0.83,
     0.0111120,
     {0.001, 0.2, 0.5, 1.0},
     {3.6, 78.065954246464, 96.94244092282219, 118.14169907450996}},
};

TEST(SandCurveBuilders, ReeseSandMatchesTheHandWorkedCurve) {
    for (const Reese_Case& c : kReese) {
        const korva::Reese_Sand_Curve k = korva::Build_Reese_Sand_Curve(US_Sand(c.z, c.cyclic));
        EXPECT_NEAR(k.r.shallow, c.Pst, 1e-6);
        EXPECT_NEAR(k.r.deep, c.Psd, 1e-6);
        EXPECT_NEAR(k.A, c.A, 1e-12);
        EXPECT_NEAR(k.B, c.B, 1e-12);
        EXPECT_NEAR(k.Yk, c.Yk, 1e-7);
        EXPECT_EQ(k.shape, korva::Reese_Sand_Shape::Normal);
        EXPECT_FALSE(k.slope_too_steep);
        for (int j = 0; j < 4; ++j) {
            bool limited = false;
            Expect_Close(korva::Reese_Sand_p(k, c.y[j], limited), c.p[j], "Reese p");
        }
    }
}

TEST(SandCurveBuilders, ReeseSandPrintedPointsFollowTheNormalShape) {
    const korva::Reese_Sand_Curve k = korva::Build_Reese_Sand_Curve(US_Sand(24.0, false));
    // 0, Yk, ten steps to Ym = 0.4, 13 b / 480, Yu = 0.9, 1.2 Yu, 1.4 Yu.
    const double expected_y[] = {0.0, 0.0192281, 0.4, 0.65, 0.9, 1.08, 1.26};
    const int at[] = {1, 2, 13, 14, 15, 16, 17};
    for (int i = 0; i < 7; ++i) {
        double y = 0.0, p = 0.0;
        korva::Reese_Sand_Point(k, 24.0, at[i], y, p);
        EXPECT_NEAR(y, expected_y[i], 1e-7) << "point " << at[i];
    }
    double y = 0.0, p = 0.0;
    korva::Reese_Sand_Point(k, 24.0, 17, y, p);
    Expect_Close(p, 232.97101406281868, "Pu beyond Yu");
}

TEST(SandCurveBuilders, ReeseSandSlopeAtTheFrictionAngleLeavesNoCurve) {
    korva::Reese_Sand_Input in = US_Sand(24.0, false);
    in.slope = 35.0 * 3.141592653589793 / 180.0;
    EXPECT_TRUE(korva::Build_Reese_Sand_Curve(in).slope_too_steep);
    in.slope = -in.slope;
    EXPECT_TRUE(korva::Build_Reese_Sand_Curve(in).slope_too_steep);
    in.slope = 0.1;
    EXPECT_FALSE(korva::Build_Reese_Sand_Curve(in).slope_too_steep);
}

// The direction rule of the two sand criteria differs at a zero deflection.
TEST(SandCurveBuilders, ZeroDeflectionMovesAPISandPositiveAndReeseSandNegative) {
    EXPECT_TRUE(korva::API_Sand_Moves_Positive(0.0));
    EXPECT_FALSE(korva::Reese_Sand_Moves_Positive(0.1, 0.0));
    EXPECT_TRUE(korva::Reese_Sand_Moves_Positive(0.1, 1e-13));
    // Level ground has no direction.
    EXPECT_FALSE(korva::Reese_Sand_Moves_Positive(0.0, 1.0));
}

struct Check_Case {
    double phi, b, gamma, k;
    bool defaulted;
    korva::Reese_Sand_Fault fault;
    bool warn_phi, warn_k;
};

TEST(SandCurveBuilders, ReeseSandChecksComeInTheRunsOrder) {
    using F = korva::Reese_Sand_Fault;
    const Check_Case cases[] = {
        {0.0, 0.0, -1.0, -1.0, false, F::Zero_Friction_Angle, false, false},
        {50.0, 0.0, 0.03, 100.0, true, F::Pile_Width, true, true},
        {35.0, 24.0, -0.01, 100.0, false, F::Unit_Weight, false, false},
        {95.0, 24.0, 0.03, -1.0, false, F::Friction_Angle, true, false},
        {35.0, 24.0, 0.03, -1.0, false, F::Negative_k, false, false},
        {25.0, 24.0, 0.03, 0.0, true, F::None, false, true},
        {30.0, 24.0, 0.03, 0.0, true, F::None, false, false},
    };
    for (const Check_Case& c : cases) {
        const korva::Reese_Sand_Check r = korva::Check_Reese_Sand(c.phi, c.b, c.gamma, c.k, c.defaulted);
        EXPECT_EQ(r.fault, c.fault) << "phi " << c.phi;
        EXPECT_EQ(r.warn_friction_angle, c.warn_phi) << "phi " << c.phi;
        EXPECT_EQ(r.warn_default_k, c.warn_k) << "phi " << c.phi;
    }
}

struct API_Case {
    double z, A, Pus, Pud;
    double y[3], p[3];
};

const API_Case kAPI[] = {
    {24.0,
     2.2,
     110.4128029,
     929.5508733,
     {0.01, 0.2, 1.0},
     {35.73872163115776, 241.61769884421716, 242.90816632135733}},
    {60.0,
     1.0,
     468.5170063,
     2323.8771832,
     {0.01, 0.2, 1.0},
     {88.90907923753522, 468.08596867359324, 468.51700634272726}},
    {180.0,
     0.9,
     3330.4010106,
     6971.6315496,
     {0.01, 0.2, 1.0},
     {269.27207823781725, 2838.4105342057956, 2997.3608196950595}},
};

TEST(SandCurveBuilders, APISandMatchesTheHandWorkedCurve) {
    for (const API_Case& c : kAPI) {
        korva::API_Sand_Input in;
        in.phi_deg = 35.0;
        in.gamma = 0.03;
        in.b = 24.0;
        in.k = 150.0;
        in.H = in.z = c.z;
        const korva::API_Sand_Curve k = korva::Build_API_Sand_Curve(in);
        EXPECT_NEAR(k.C1, 2.9704475, 1e-7);
        EXPECT_NEAR(k.C2, 3.4191823, 1e-7);
        EXPECT_NEAR(k.C3, 53.7934533, 1e-7);
        EXPECT_NEAR(k.A, c.A, 1e-12);
        EXPECT_NEAR(k.r.shallow, c.Pus, 1e-6);
        EXPECT_NEAR(k.r.deep, c.Pud, 1e-6);
        for (int j = 0; j < 3; ++j) Expect_Close(korva::API_Sand_p(k, c.y[j]), c.p[j], "API p");
        // The last printed point sits at k z y / (A pu) = 2 pi.
        double y = 0.0, p = 0.0;
        korva::API_Sand_Point(k, true, 17, y, p);
        EXPECT_NEAR(150.0 * c.z * y / (c.A * std::min(c.Pus, c.Pud)), 2.0 * 3.141592653589793, 1e-7);
    }
}

TEST(SandCurveBuilders, DefaultKFollowsTheAPITable) {
    const double kDegrees = 3.141592653589793 / 180.0;
    struct Case {
        double phi, gamma, k;
    };
    const Case cases[] = {{30.0, 0.03, 34.54497},
                          {30.0, 0.05, 47.694},
                          {20.0, 0.03, 7.384931928589834},
                          {50.0, 0.05, 394.71299999999997},
                          {30.0, 0.045, 34.54497}};
    for (const Case& c : cases) {
        EXPECT_NEAR(korva::Default_k_Sand(c.phi * kDegrees, c.gamma, true, false), c.k, 1e-9) << c.phi;
        EXPECT_NEAR(korva::Default_k_Sand(c.phi * kDegrees, c.gamma * 271.4471378, false, true), c.k * 271.4471378,
                    1e-6)
            << c.phi;
    }
    EXPECT_EQ(korva::Default_k_Sand(30.0 * kDegrees, 0.03, false, false), 0.0);
}

struct Liquefied_Case {
    double zn, Yu_mm;
    bool capped;
    double y_mm[4], p[4];
};

// SI, b = 0.6 m (Pd = 3.81 ln 0.6 + 5.6), the first layer (zn = z).
const Liquefied_Case kLiquefied[] = {
    {0.0,
     150.0,
     false,
     {10.0, 50.0, 100.0, 200.0},
     {0.014596912081972667, 1.4332617294201457, 10.33382237345844, 32.81867782722188}},
    {2.0,
     141.1511087931071,
     true,
     {10.0, 50.0, 100.0, 200.0},
     {0.4471759186214538, 8.320078719859552, 29.304580482088028, 54.80631560177362}},
    {5.0,
     45.205224158791076,
     true,
     {10.0, 50.0, 100.0, 200.0},
     {6.968141270947372, 54.80631560177362, 54.80631560177362, 54.80631560177362}},
};

TEST(SandCurveBuilders, LiquefiedSandMatchesTheLawOfRollins) {
    for (const Liquefied_Case& c : kLiquefied) {
        korva::Liquefied_Sand_Input in;
        in.z = c.zn;
        in.gamma = 8.0;
        in.b = 0.6;
        const korva::Liquefied_Sand_Curve k = korva::Build_Liquefied_Sand_Curve(in);
        EXPECT_NEAR(k.law.Pd, 3.6537543734515747, 1e-12);
        EXPECT_EQ(k.law.capped, c.capped);
        EXPECT_NEAR(k.Yu, c.Yu_mm / 1000.0, 1e-12);
        for (int j = 0; j < 4; ++j) Expect_Close(korva::Liquefied_Sand_p(k, c.y_mm[j] / 1000.0), c.p[j], "p");
    }
}

TEST(SandCurveBuilders, LiquefiedSandInUSUnitsIsTheMetricCurveConverted) {
    korva::Liquefied_Sand_Input in;
    in.z = 2.0 / 0.0254;
    in.gamma = 0.03;
    in.b = 24.0;
    in.us = true;
    const korva::Liquefied_Sand_Curve k = korva::Build_Liquefied_Sand_Curve(in);
    EXPECT_NEAR(k.Yu, 5.557130267445162, 1e-9);
    EXPECT_NEAR(k.law.Pd, 3.71423183373704, 1e-12);
    Expect_Close(korva::Liquefied_Sand_p(k, 2.0), 49.70802637295075, "p at 2 in");
    // Below the first layer the depth is normalised to 10 kN/m3.
    in.below_first_layer = true;
    in.gamma = 5.0 / 271.4471312;
    EXPECT_NEAR(korva::Build_Liquefied_Sand_Curve(in).zn, 1.0, 1e-9);
}

TEST(SandCurveBuilders, HybridLiquefiedSandIsTheLowerOfTheTwoCurves) {
    // SI, b = 0.6 m, z = 2 m in the first layer, gamma' = 8 kN/m3, (N1)60-cs
    // = 10 with no input strengths: S = 247.8057 psf = 11.86506 kPa,
    // eps50 = 0.1537 e^-2.29 = 0.0155647; pu = min(64.0713, 42.82217) kN/m.
    korva::Hybrid_Liquefied_Sand_Input in;
    in.z = 2.0;
    in.gamma = 8.0;
    in.b = 0.6;
    in.residual.N = 10.0;
    in.residual.S = 11.865059816176023;
    in.residual.from_blow_count = true;
    const korva::Hybrid_Liquefied_Sand_Curve c = korva::Build_Hybrid_Liquefied_Sand_Curve(in);
    EXPECT_FALSE(c.eps50_input);
    EXPECT_NEAR(c.eps50, 0.015564655186941879, 1e-15);
    EXPECT_NEAR(c.pu_r, 42.822167485292866, 1e-9);
    EXPECT_NEAR(c.y50, 0.02334698278041282, 1e-12);
    EXPECT_NEAR(c.Yd, 0.1411511087931071, 1e-12);
    EXPECT_NEAR(c.Pcap, 54.80631560177362, 1e-9);
    const double y[] = {0.005, 0.02, 0.05, 0.2};
    const double p[] = {0.12696100006721225, 1.5750214797385051, 8.320078719859556, 42.822167485292866};
    for (int j = 0; j < 4; ++j) Expect_Close(korva::Hybrid_Liquefied_Sand_p_kN(c, y[j]), p[j], "hybrid p");
    // The residual plateau lies below the cap and the dilative curve reaches
    // it before Yr: one crossing, on the residual curve's parabola.
    EXPECT_EQ(c.shape_case, 2);
    EXPECT_NEAR(korva::Hybrid_Liquefied_Sand_p_kN(c, c.yi), c.pi, 1e-9 * c.pi);
}

}  // namespace
