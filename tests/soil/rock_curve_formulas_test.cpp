// The curves of the rock, elastic subgrade and user-input criteria as pure
// functions of plain numbers, against values worked by hand from the
// published equations. No engine record is set up or read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/py_elastic_subgrade.h"
#include "soil/py_massive_rock.h"
#include "soil/py_user_input.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "test_name.h"

namespace {

constexpr double kPi = 3.141592653589793;

template <class Case>
std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
    return korva_test::Test_Name(info.param.name);
}

// Weak rock (Reese, 1997), US units: b = 48 in, qu = 300 psi, Eir = 50000 psi,
// RQD = 30 %, krm = 0.0005, so alpha_r = 1 - 0.006666666667 x 30 = 0.8 (to
// 1e-11), yrm = 0.024 in, 16 yrm = 0.384 in.
//   xr = 72 in <= 3b:  kir = 100 + 400 x 72 / 144 = 300, Kir = 1.5e7,
//                      pur = 0.8 x 300 x 48 x (1 + 1.4 x 72 / 48) = 35712;
//   xr = 144 in = 3b:  kir = 500 from both branches, pur = 5.2 x 0.8 x 300 x 48 = 59904;
//   xr = 240 in > 3b:  kir = 500, Kir = 2.5e7, pur = 59904.
//   yA = (pur / (2 yrm^0.25 Kir))^1.333; p = Kir y below yA, else
//   min(pur/2 (y / yrm)^0.25, pur): p(0.01) = pur/2 (0.01/0.024)^0.25.
struct Weak_Rock_Case {
    const char* name;
    double xr;
    double kir, pur, yA;
    double p_0001, p_001, p_01;  // p at y = 0.0001 (initial line), 0.01 and 0.1 in
};

class WeakRockFormula : public ::testing::TestWithParam<Weak_Rock_Case> {};

TEST_P(WeakRockFormula, CurveMatchesPublishedEquations) {
    const Weak_Rock_Case& c = GetParam();
    korva::Weak_Rock_Parameters r;
    r.qu = 300.0;
    r.RQD = 30.0;
    r.Eir = 50000.0;
    r.krm = 0.0005;
    r.xr = c.xr;
    const korva::Weak_Rock_Curve k = korva::Weak_Rock_Curve_For(r, 48.0);
    EXPECT_NEAR(k.alpha_r, 0.8, 1e-10);
    EXPECT_NEAR(k.kir, c.kir, 1e-9);
    EXPECT_NEAR(k.pur, c.pur, 1e-5);
    EXPECT_NEAR(k.yrm, 0.024, 1e-15);
    EXPECT_NEAR(k.yA, c.yA, 1e-12);
    EXPECT_NEAR(korva::Weak_Rock_p(k, 0.0001), c.p_0001, 1e-6);
    EXPECT_NEAR(korva::Weak_Rock_p(k, 0.01), c.p_001, 1e-4);
    EXPECT_NEAR(korva::Weak_Rock_p(k, 0.1), c.p_01, 1e-4);
    // The curve reaches pur at 16 yrm and stays there.
    EXPECT_NEAR(korva::Weak_Rock_p(k, 0.384), c.pur, 1e-5);
    EXPECT_NEAR(korva::Weak_Rock_p(k, 5.0), c.pur, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, WeakRockFormula,
    ::testing::Values(Weak_Rock_Case{"Shallow", 72.0, 300.0, 35712.0, 4.3822107880e-4, 1500.0, 14346.0178485, 25511.2281560},
                      Weak_Rock_Case{"AtThreeWidths", 144.0, 500.0, 59904.0, 4.4199382260e-4, 2500.0, 24064.2880039,
                                     42793.0278746},
                      Weak_Rock_Case{"Deep", 240.0, 500.0, 59904.0, 4.4199382260e-4, 2500.0, 24064.2880039,
                                     42793.0278746}),
    Case_Name<Weak_Rock_Case>);

TEST(WeakRockFormula, PrintedDeflectionsRunFromYAToTwentyYrm) {
    korva::Weak_Rock_Curve k;
    k.yA = 0.001;
    k.yrm = 0.024;
    // 0, yA, yA + f (16 yrm - yA) for f = 0.02 ... 0.9, 16 yrm, 20 yrm.
    const double expected[17] = {0.0,    0.001,  0.00866, 0.01632, 0.02398, 0.03164, 0.0393,  0.0776,  0.1159,
                                 0.1542, 0.1925, 0.2308,  0.2691,  0.3074,  0.3457,  0.384,   0.48};
    for (int j = 1; j <= 17; ++j) EXPECT_NEAR(korva::Weak_Rock_Printed_Deflection(k, j), expected[j - 1], 1e-12) << j;
}

TEST(WeakRockFormula, SecantModulusCarriesBothMultipliers) {
    korva::Weak_Rock_Curve k;
    k.Kir = 1.5e7;
    k.pur = 35712.0;
    k.yrm = 0.024;
    k.yA = 4.3822107880e-4;
    // Below yA: pm Kir / ym; beyond 16 yrm: pm pur / y / ym.
    EXPECT_NEAR(korva::Weak_Rock_Secant_Modulus(k, 0.0, 2.0, 0.5), 6.0e7, 1e-6);
    EXPECT_NEAR(korva::Weak_Rock_Secant_Modulus(k, 0.5, 2.0, 0.5), 2.0 * 35712.0 / 0.5 / 0.5, 1e-6);
    // A rock without strength gives no resistance at zero deflection.
    korva::Weak_Rock_Curve none;
    EXPECT_EQ(korva::Weak_Rock_Secant_Modulus(none, 0.0, 1.0, 1.0), 0.0);
}

struct Weak_Rock_Check_Case {
    const char* name;
    double qu;
    bool at_interface;
    bool us, si;
    korva::Weak_Rock_Fault fault;
    int warning;  // 0: none
};

class WeakRockStrengthCheck : public ::testing::TestWithParam<Weak_Rock_Check_Case> {};

TEST_P(WeakRockStrengthCheck, WarnsOutsideTypicalRangeAndRefusesNoStrength) {
    const Weak_Rock_Check_Case& c = GetParam();
    korva::Weak_Rock_Warnings w;
    EXPECT_EQ(korva::Check_Weak_Rock_Strength(c.qu, c.at_interface, c.us, c.si, w), c.fault);
    ASSERT_EQ(w.count, c.warning == 0 ? 0 : 1);
    if (c.warning != 0) {
        EXPECT_EQ(w.code[0], c.warning);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Strengths, WeakRockStrengthCheck,
    ::testing::Values(
        Weak_Rock_Check_Case{"UsTypical", 300.0, false, true, false, korva::Weak_Rock_Fault::None, 0},
        Weak_Rock_Check_Case{"UsLow", 99.0, false, true, false, korva::Weak_Rock_Fault::None, -3071},
        Weak_Rock_Check_Case{"UsHigh", 501.0, false, true, false, korva::Weak_Rock_Fault::None, -3072},
        Weak_Rock_Check_Case{"SiLow", 600.0, false, false, true, korva::Weak_Rock_Fault::None, -3073},
        Weak_Rock_Check_Case{"SiHigh", 3500.0, false, false, true, korva::Weak_Rock_Fault::None, -3074},
        Weak_Rock_Check_Case{"GenericUnitsNoRange", 1.0, false, false, false, korva::Weak_Rock_Fault::None, 0},
        Weak_Rock_Check_Case{"Zero", 0.0, false, true, false, korva::Weak_Rock_Fault::Strength_Not_Positive, -3071},
        Weak_Rock_Check_Case{"ZeroOnInterface", 0.0, true, true, false, korva::Weak_Rock_Fault::None, 0},
        Weak_Rock_Check_Case{"NegativeOnInterface", -1.0, true, true, false,
                             korva::Weak_Rock_Fault::Strength_Not_Positive, 0}),
    Case_Name<Weak_Rock_Check_Case>);

TEST(WeakRockStrengthCheck, KrmWindowAndModulus) {
    korva::Weak_Rock_Warnings w;
    EXPECT_EQ(korva::Check_Weak_Rock_Krm_And_Modulus(0.01, 5e4, w), korva::Weak_Rock_Fault::None);
    EXPECT_EQ(w.count, 1);
    EXPECT_EQ(w.code[0], -317);
    w = {};
    EXPECT_EQ(korva::Check_Weak_Rock_Krm_And_Modulus(0.0100001, 5e4, w), korva::Weak_Rock_Fault::Krm_Out_Of_Range);
    EXPECT_EQ(korva::Check_Weak_Rock_Krm_And_Modulus(0.0, 5e4, w), korva::Weak_Rock_Fault::Krm_Out_Of_Range);
    EXPECT_EQ(korva::Check_Weak_Rock_Krm_And_Modulus(4e-5, 5e4, w), korva::Weak_Rock_Fault::None);
    EXPECT_EQ(w.code[0], -316);
    EXPECT_EQ(korva::Check_Weak_Rock_Krm_And_Modulus(5e-4, 0.0, w), korva::Weak_Rock_Fault::Modulus_Not_Positive);
    EXPECT_EQ(korva::Check_Weak_Rock_Strength_Below_Top(0.0, true), korva::Weak_Rock_Fault::None);
    EXPECT_EQ(korva::Check_Weak_Rock_Strength_Below_Top(0.0, false), korva::Weak_Rock_Fault::Strength_Zero_Below_Top);
}

// Vuggy limestone (Reese and Nyman, 1978): qu = 2000 psi, su = 1000 psi,
// b = 24 in, gamma' = 0.04 pci, z = 100 in.
//   yA = 0.0004 x 24 = 0.0096, pA = 0.8 x 24 x 1000 = 19200,
//   yB = (24000 - 19200) / 100000 + 0.0096 = 0.0576 = 0.0024 b,
//   p(0.005) = 2000 x 1000 x 0.005 = 10000,
//   p(0.03) = 100 x 1000 x (0.03 - 0.0096) + 19200 = 21240,
//   p(yB) = b su = 24000, beyond yB 0.5 x 0.04 x 24 x 100 = 48.
TEST(VuggyLimestoneFormula, CurveMatchesPublishedEquations) {
    const korva::Vuggy_Limestone_Curve k = korva::Vuggy_Limestone_Curve_For(2000.0, 24.0, 0.04, 100.0);
    EXPECT_DOUBLE_EQ(k.su, 1000.0);
    EXPECT_NEAR(k.yA, 0.0096, 1e-15);
    EXPECT_NEAR(k.pA, 19200.0, 1e-9);
    EXPECT_NEAR(k.yB, 0.0576, 1e-15);
    const double cases[][2] = {{0.0, 0.0}, {0.005, 10000.0}, {0.03, 21240.0}, {k.yB, 24000.0}, {0.1, 48.0}};
    for (const auto& c : cases) EXPECT_NEAR(korva::Vuggy_Limestone_p(k, c[0]), c[1], 1e-8) << c[0];
    // Printed: 0, then yA to yB in fifteen steps of 0.0032.
    EXPECT_EQ(korva::Vuggy_Limestone_Printed_Deflection(k, 1), 0.0);
    for (int j = 2; j <= 17; ++j)
        EXPECT_NEAR(korva::Vuggy_Limestone_Printed_Deflection(k, j), 0.0096 + (j - 2) * 0.0032, 1e-15) << j;
    // At no deflection the initial slope 2000 su / ym, without pm.
    EXPECT_NEAR(korva::Vuggy_Limestone_Secant_Modulus(k, 0.0, 3.0, 0.5), 4.0e6, 1e-6);
    EXPECT_NEAR(korva::Vuggy_Limestone_Secant_Modulus(k, 0.03, 3.0, 0.5), 21240.0 / 0.03 * 3.0 / 0.5, 1e-6);
}

TEST(VuggyLimestoneFormula, StrengthRangeAndFaults) {
    EXPECT_FALSE(korva::Vuggy_Limestone_Strength_Unusual(1000.0, true, true, false));
    EXPECT_TRUE(korva::Vuggy_Limestone_Strength_Unusual(499.0, true, true, false));
    EXPECT_TRUE(korva::Vuggy_Limestone_Strength_Unusual(2501.0, true, true, false));
    EXPECT_FALSE(korva::Vuggy_Limestone_Strength_Unusual(2501.0, false, true, false));  // on the layer top
    EXPECT_TRUE(korva::Vuggy_Limestone_Strength_Unusual(3000.0, true, false, true));
    EXPECT_FALSE(korva::Vuggy_Limestone_Strength_Unusual(5000.0, true, false, true));
    EXPECT_EQ(korva::Check_Vuggy_Limestone(0.0, 24.0, 0.04), korva::Vuggy_Limestone_Fault::Strength_Not_Positive);
    EXPECT_EQ(korva::Check_Vuggy_Limestone(100.0, 0.0, 0.04), korva::Vuggy_Limestone_Fault::Width_Not_Positive);
    EXPECT_EQ(korva::Check_Vuggy_Limestone(100.0, 24.0, -0.01), korva::Vuggy_Limestone_Fault::Unit_Weight_Negative);
    EXPECT_EQ(korva::Check_Vuggy_Limestone(100.0, 24.0, 0.0), korva::Vuggy_Limestone_Fault::None);
}

// Massive rock (Liang, Yang and Nusairat, 2009) with GSI = 100 and mi = 10:
// m_b = 10, s = 1, a = 0.5. At sigma3 = 0 the Hoek-Brown envelope gives
// sigma1 = sigci, sigma_n = sigci / (2 + 5) = sigci / 7,
// tau = (sigci / 7) sqrt(1 + 5) = sqrt(6) sigci / 7, cos phi = 2 tau / sigci =
// 2 sqrt(6) / 7, tan phi = 5 / (2 sqrt(6)) and c' = tau - sigma_n tan phi =
// sigci / (2 sqrt(6)).
TEST(MassiveRockFormula, HoekBrownAtNoConfinement) {
    const double sigci = 1000.0;
    const korva::Mohr_Coulomb mc = korva::Equivalent_Mohr_Coulomb(0.0, sigci, 10.0, 1.0, 0.5);
    EXPECT_NEAR(mc.sigma1, sigci, 1e-9);
    EXPECT_NEAR(mc.sigman, sigci / 7.0, 1e-9);
    EXPECT_NEAR(mc.tau, std::sqrt(6.0) * sigci / 7.0, 1e-9);
    EXPECT_NEAR(std::cos(mc.phi), 2.0 * std::sqrt(6.0) / 7.0, 1e-12);
    EXPECT_NEAR(mc.c, sigci / (2.0 * std::sqrt(6.0)), 1e-9);
}

// The curve at the top of the rock (H = 0, no overburden, z = 0), US units,
// b = 36 in, sigci = 1000 psi, gamma' = 0.04 pci:
// - the wedge of no depth resists the unconfined strength of the equivalent
//   Mohr-Coulomb rock over the width: p_us = 2 c' tan(beta) b = sigci b = 36000;
// - deep: P_active = 0 (no confinement, c' > 0), tau_max = 5.4194 sqrt(1000) =
//   171.3765, p_ud = (pi/4 x 1000 + 2 x 171.3765 / 3) x 36 = 32387.369;
// - pu = min = p_ud (deep conditions control);
// - Option 1, Ei = 500000 psi: Em = (Ei / 100) exp(100 / 21.7) = 501564.816;
//   nu = 0.25, EI = 1e10 lb-in2:
//   Ki = (36 / 12) Em exp(-0.5) (EI / (Em 36^4))^0.284 = 259088.747.
TEST(MassiveRockFormula, CurveAtTheTopOfTheRock) {
    korva::Massive_Rock_Parameters r;
    r.EI = 1e10;
    r.gamma = 0.04;
    r.sigci = 1000.0;
    r.nu = 0.25;
    r.mi = 10.0;
    r.GSI = 100.0;
    r.Ei = 500000.0;
    const korva::Massive_Rock_Curve k = korva::Massive_Rock_Curve_For(r, 36.0, 0.0, true, false);
    EXPECT_DOUBLE_EQ(k.mb, 10.0);
    EXPECT_DOUBLE_EQ(k.s, 1.0);
    EXPECT_DOUBLE_EQ(k.a, 0.5);
    EXPECT_FALSE(k.option2);
    EXPECT_NEAR(k.p_us, 36000.0, 1e-6);
    EXPECT_NEAR(k.tau_max, 171.37647551516517, 1e-9);
    EXPECT_NEAR(k.P_active, 0.0, 0.0);
    EXPECT_NEAR(k.p_ud, 32387.3692946721, 1e-6);
    EXPECT_DOUBLE_EQ(k.pu, k.p_ud);
    EXPECT_NEAR(k.betad, kPi / 4.0 + k.deep.phi / 2.0, 0.0);
    EXPECT_NEAR(k.Em, 501564.8159958917, 1e-6);
    EXPECT_NEAR(k.Ki, 259088.74693435582, 1e-6);
    // The hyperbola: p = pu / 2 at y = pu / Ki; printed points at p = f pu.
    const double yr = k.pu / k.Ki;
    EXPECT_NEAR(korva::Massive_Rock_p(k, yr), k.pu / 2.0, 1e-8);
    EXPECT_EQ(korva::Massive_Rock_p(k, 0.0), 0.0);
    const double f[16] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    for (int j = 1; j <= 16; ++j) {
        const double y = korva::Massive_Rock_Printed_Deflection(k, j);
        EXPECT_NEAR(y, yr * f[j - 1] / (1.0 - f[j - 1]), 1e-12 * yr) << j;
        EXPECT_NEAR(korva::Massive_Rock_p(k, y), f[j - 1] * k.pu, 1e-8) << j;
    }
    EXPECT_NEAR(korva::Massive_Rock_Printed_Deflection(k, 17), 28.8 * yr, 1e-12 * yr);
    EXPECT_NEAR(korva::Massive_Rock_Secant_Modulus(k, 0.0, 2.0, 0.5), k.Ki / 0.5, 1e-9);
    // SI units: the reference length of Ki is 0.3048 m and tau_max 14.23025 sqrt(sigci).
    const korva::Massive_Rock_Curve si = korva::Massive_Rock_Curve_For(r, 36.0, 0.0, false, true);
    EXPECT_NEAR(si.Ki, k.Ki * 12.0 / 0.3048, 1e-9 * si.Ki);
    EXPECT_NEAR(si.tau_max, 14.23025 * std::sqrt(1000.0), 1e-9);
}

TEST(MassiveRockFormula, PropertyChecksInTheirOrder) {
    double nu = 0.0, Em = 0.0;
    int warning = 0;
    using F = korva::Massive_Rock_Fault;
    EXPECT_EQ(korva::Check_Massive_Rock_Poisson(50.0, 0.0, 100.0, 0.2, 0.3, nu), F::None);
    EXPECT_DOUBLE_EQ(nu, 0.25);
    EXPECT_EQ(korva::Check_Massive_Rock_Poisson(150.0, 0.0, 100.0, 0.2, 0.3, nu), F::Poisson_Depth_Outside);
    EXPECT_EQ(korva::Check_Massive_Rock_Poisson(0.0, 0.0, 0.0, 0.2, 0.3, nu), F::Poisson_Range_Empty);
    EXPECT_EQ(korva::Check_Massive_Rock_Poisson(50.0, 0.0, 100.0, 0.0, 0.0, nu), F::Poisson_Not_Positive);
    EXPECT_EQ(korva::Check_Massive_Rock_Poisson(50.0, 0.0, 100.0, 0.5, 0.5, nu), F::Poisson_Too_Large);
    EXPECT_EQ(korva::Check_Massive_Rock_Mass_Modulus(25.0, 0.0, 100.0, 0.0, 4000.0, Em), F::None);
    EXPECT_DOUBLE_EQ(Em, 1000.0);
    EXPECT_EQ(korva::Check_Massive_Rock_Mass_Modulus(50.0, 0.0, 100.0, -1.0, -1.0, Em), F::Mass_Modulus_Negative);
    // Option 2 (Em given) against 10 to 350 sigci, option 1 (Ei) against 75 to 350.
    EXPECT_EQ(korva::Check_Massive_Rock_Moduli(0.0, 5000.0, 1000.0, warning), F::None);
    EXPECT_EQ(warning, -330);
    EXPECT_EQ(korva::Check_Massive_Rock_Moduli(100000.0, 0.0, 1000.0, warning), F::None);
    EXPECT_EQ(warning, 0);
    EXPECT_EQ(korva::Check_Massive_Rock_Moduli(0.0, 0.0, 1000.0, warning), F::No_Modulus);
    EXPECT_EQ(warning, -331);
    EXPECT_EQ(korva::Check_Massive_Rock_Moduli(-1.0, 20000.0, 1000.0, warning), F::Intact_Modulus_Negative);
}

// Elastic subgrade: k from 100 pci at 0 to 300 pci at 200 in is 150 pci at
// 50 in and 400 pci at 300 in (the line goes on beyond the layer); with
// b = 24 in and pm = 0.5, K = 0.5 x 150 x 24 = 1800 lb/in2.
TEST(ElasticSubgradeFormula, LineThroughTheLayer) {
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Modulus_At(50.0, 0.0, 100.0, 200.0, 300.0), 150.0);
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Modulus_At(300.0, 0.0, 100.0, 200.0, 300.0), 400.0);
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Modulus_At(300.0, 100.0, 100.0, 100.0, 300.0), 100.0);
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Slope(150.0, 24.0, 0.5), 1800.0);
    for (int j = 1; j <= 17; ++j)
        EXPECT_NEAR(korva::Elastic_Subgrade_Printed_Deflection(24.0, j), (j - 1) * 0.3, 1e-12) << j;
    EXPECT_NEAR(korva::Elastic_Subgrade_Printed_Deflection(24.0, 17), 0.2 * 24.0, 1e-12);
    EXPECT_EQ(korva::Check_Elastic_Subgrade(-1.0, 1.0), korva::Elastic_Subgrade_Fault::Modulus_Negative);
    EXPECT_EQ(korva::Check_Elastic_Subgrade(std::nan(""), 1.0), korva::Elastic_Subgrade_Fault::Modulus_Negative);
    EXPECT_EQ(korva::Check_Elastic_Subgrade(0.0, 0.0), korva::Elastic_Subgrade_Fault::Y_Multiplier_Not_Positive);
    EXPECT_EQ(korva::Check_Elastic_Subgrade(0.0, 1.0), korva::Elastic_Subgrade_Fault::None);
}

// User-input curves: top curve (0, 0), (0.5, 100), (2, 200) at depth 0; bottom
// curve (0, 0), (1, 600), (3, 700) at depth 100. At depth 25, y = 0.25:
// top 50, bottom 150, p = 50 + 0.25 x 100 = 75. At y = 0 the modulus is the
// slopes to the second points, 200 and 600, interpolated: 300.
TEST(UserPYFormula, InterpolatesInDeflectionThenDepth) {
    const double top_y[] = {0.0, 0.5, 2.0}, top_p[] = {0.0, 100.0, 200.0};
    const double bot_y[] = {0.0, 1.0, 3.0}, bot_p[] = {0.0, 600.0, 700.0};
    korva::User_PY_Curve c;
    c.top = {top_y, top_p, 3, 1};
    c.bottom = {bot_y, bot_p, 3, 1};
    c.D1 = 0.0;
    c.D2 = 100.0;
    c.xv = 25.0;
    const double values[][2] = {{0.0, 0.0}, {0.25, 50.0}, {1.25, 150.0}, {2.0, 200.0}, {9.0, 200.0}};
    for (const auto& v : values) EXPECT_DOUBLE_EQ(korva::User_PY_Value(c.top, v[0]), v[1]) << v[0];
    EXPECT_DOUBLE_EQ(korva::User_PY_Value(c.bottom, 3.5), 700.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_p(c, 0.25), 75.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_Secant_Modulus(c, 0.0, 2.0, 2.0), 300.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_Secant_Modulus(c, 0.25, 2.0, 0.5), 2.0 * 75.0 / (0.5 * 0.25));
    c.xv = 101.0;  // below the bottom curve
    EXPECT_EQ(korva::User_PY_p(c, 0.25), 0.0);
    EXPECT_EQ(korva::User_PY_Secant_Modulus(c, 0.0, 1.0, 1.0), 0.0);
    EXPECT_NEAR(korva::User_PY_Printed_Deflection(36.0, 2), 0.0072, 1e-15);
    EXPECT_NEAR(korva::User_PY_Printed_Deflection(36.0, 17), 3.6, 1e-15);
    // Points stride apart, as the reader keeps them.
    const double strided_y[] = {0.0, -1.0, 0.5, -1.0, 2.0}, strided_p[] = {0.0, -1.0, 100.0, -1.0, 200.0};
    const korva::User_PY_Points strided{strided_y, strided_p, 3, 2};
    EXPECT_DOUBLE_EQ(korva::User_PY_Value(strided, 1.25), 150.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_Initial_Slope(strided), 200.0);
}

}  // namespace
