// The curves of the rock, elastic subgrade and user-input criteria as pure
// functions of a site and its layer's parameters, against values worked by
// hand from the published equations. No engine record is set up or read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/py_criteria.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_kept_curve.h"
#include "soil/py_massive_rock.h"
#include "soil/py_user_input.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "test_name.h"

namespace {

template <class Case>
std::string Case_Name(const ::testing::TestParamInfo<Case>& info) {
    return korva_test::Test_Name(info.param.name);
}

// A site in US units (inches, pounds) at the depth xv below a level ground at
// the pile head.
korva::PY_Site US_Site(double xv, double b, korva::PY_Want want) {
    korva::PY_Site s;
    s.layer = 1;
    s.point = s.first_point = 1;
    s.x = s.xv = s.z0 = xv;
    s.b = b;
    s.units = 1;
    s.want = want;
    return s;
}

korva::PY_Curve& Curve() {
    static korva::PY_Curve curve;
    return curve;
}

korva::PY_Kept_Curve& Kept() {
    static korva::PY_Kept_Curve kept;
    return kept;
}

// ---- Weak rock (Reese, 1997), US units: b = 48 in, qu = 300 psi,
// Eir = 50000 psi, RQD = 30 %, krm = 0.0005, so alpha_r = 1 - 0.006666666667 x
// 30 = 0.8 (to 1e-11), yrm = 0.024 in, 16 yrm = 0.384 in.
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
void PrintTo(const Weak_Rock_Case& c, std::ostream* os) { *os << c.name; }

class WeakRockFormula : public ::testing::TestWithParam<Weak_Rock_Case> {};

TEST_P(WeakRockFormula, CurveMatchesPublishedEquations) {
    const Weak_Rock_Case& c = GetParam();
    const korva::Weak_Rock_Curve k = korva::Weak_Rock_Curve_For(300.0, 30.0, 50000.0, 0.0005, c.xr, 48.0);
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

INSTANTIATE_TEST_SUITE_P(Depths, WeakRockFormula,
                         ::testing::Values(Weak_Rock_Case{"Shallow", 72.0, 300.0, 35712.0, 4.3822107880e-4, 1500.0,
                                                          14346.0178485, 25511.2281560},
                                           Weak_Rock_Case{"AtThreeWidths", 144.0, 500.0, 59904.0, 4.4199382260e-4,
                                                          2500.0, 24064.2880039, 42793.0278746},
                                           Weak_Rock_Case{"Deep", 240.0, 500.0, 59904.0, 4.4199382260e-4, 2500.0,
                                                          24064.2880039, 42793.0278746}),
                         Case_Name<Weak_Rock_Case>);

korva::PY_Parameters Weak_Rock_Parameters(double xr) {
    korva::PY_Parameters p;
    p.c = 300.0;
    p.RQD = 30.0;
    p.Eir = 50000.0;
    p.krm = 0.0005;
    p.rock_depth = xr;
    return p;
}

// The printed points of the criterion with pm = 2 and ym = 0.5: 0, yA, yA +
// f (16 yrm - yA) for f = 0.02 ... 0.9, 16 yrm, 20 yrm, each as (ym y, pm p).
TEST(WeakRockCriterion, PrintsSeventeenPointsWithTheMultipliers) {
    korva::PY_Site site = US_Site(72.0, 48.0, korva::PY_Want::Points);
    site.pm = 2.0;
    site.ym = 0.5;
    korva::PY_Curve& curve = Curve();
    korva::PY_Weak_Rock(site, Weak_Rock_Parameters(72.0), Kept(), curve);
    ASSERT_EQ(curve.status.error, korva::PY_Error::None);
    ASSERT_EQ(curve.num_points, 17);
    const double yA = 4.3822107880e-4, yu = 0.384;
    const double f[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    EXPECT_EQ(curve.y(1), 0.0);
    EXPECT_EQ(curve.p(1), 0.0);
    // From yA on the curved part: with the exponent 1.333 rather than 4/3 it
    // starts 0.14 % below the initial line's Kir yA.
    EXPECT_NEAR(curve.y(2), 0.5 * yA, 1e-13);
    EXPECT_NEAR(curve.p(2), 2.0 * 17856.0 * std::pow(yA / 0.024, 0.25), 1e-3);
    EXPECT_NEAR(curve.p(2) / (2.0 * 1.5e7 * yA), 0.99855, 1e-5);
    for (int j = 3; j <= 15; ++j) {
        const double y = yA + f[j - 3] * (yu - yA);
        EXPECT_NEAR(curve.y(j), 0.5 * y, 1e-12) << j;
        EXPECT_NEAR(curve.p(j), 2.0 * 17856.0 * std::pow(y / 0.024, 0.25), 1e-3) << j;
    }
    EXPECT_NEAR(curve.y(16), 0.5 * yu, 1e-12);
    EXPECT_NEAR(curve.p(16), 2.0 * 35712.0, 1e-3);
    EXPECT_NEAR(curve.y(17), 0.5 * 0.48, 1e-12);
    EXPECT_NEAR(curve.p(17), 2.0 * 35712.0, 1e-3);
}

// The secant modulus: below yA pm Kir / ym, beyond it pm p(y) / y / ym with
// y the deflection over ym; soil movement counts only when it is in use.
TEST(WeakRockCriterion, SecantModulusCarriesBothMultipliers) {
    korva::PY_Site site = US_Site(72.0, 48.0, korva::PY_Want::Modulus);
    site.pm = 2.0;
    site.ym = 0.5;
    korva::PY_Curve& curve = Curve();
    korva::PY_Weak_Rock(site, Weak_Rock_Parameters(72.0), Kept(), curve);
    ASSERT_TRUE(curve.has_modulus);
    EXPECT_NEAR(curve.Es, 6.0e7, 1e-6);
    site.y_pile = 0.25;  // y = 0.5 in, beyond 16 yrm
    site.y = 0.0;        // relative to soil movement, not in use
    korva::PY_Weak_Rock(site, Weak_Rock_Parameters(72.0), Kept(), curve);
    EXPECT_NEAR(curve.Es, 2.0 * 35712.0 / 0.5 / 0.5, 1e-4);
    site.soil_movement = true;
    site.y = 0.005;  // y = 0.01 in: p = 14346.0178485
    korva::PY_Weak_Rock(site, Weak_Rock_Parameters(72.0), Kept(), curve);
    EXPECT_NEAR(curve.Es, 2.0 * 14346.0178485 / 0.01 / 0.5, 1e-2);
}

struct Weak_Rock_Check_Case {
    const char* name;
    double qu;
    bool at_interface;
    int units;
    korva::PY_Error error;
    int warning;  // 0: none
};
void PrintTo(const Weak_Rock_Check_Case& c, std::ostream* os) { *os << c.name; }

class WeakRockStrengthCheck : public ::testing::TestWithParam<Weak_Rock_Check_Case> {};

TEST_P(WeakRockStrengthCheck, WarnsOutsideTypicalRangeAndRefusesNoStrength) {
    const Weak_Rock_Check_Case& c = GetParam();
    korva::PY_Site site = US_Site(72.0, 48.0, korva::PY_Want::Modulus);
    site.units = c.units;
    korva::PY_Parameters p = Weak_Rock_Parameters(72.0);
    p.c = c.qu;
    p.c_at_interface = c.at_interface;
    korva::PY_Curve& curve = Curve();
    korva::PY_Weak_Rock(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, c.error);
    ASSERT_EQ(curve.status.num_warnings, c.warning == 0 ? 0 : 1);
    if (c.warning != 0) {
        EXPECT_EQ(curve.status.warnings(1), c.warning);
    }
}

using E = korva::PY_Error;

INSTANTIATE_TEST_SUITE_P(Strengths, WeakRockStrengthCheck,
                         ::testing::Values(Weak_Rock_Check_Case{"UsTypical", 300.0, false, 1, E::None, 0},
                                           Weak_Rock_Check_Case{"UsLow", 99.0, false, 1, E::None, -3071},
                                           Weak_Rock_Check_Case{"UsHigh", 501.0, false, 1, E::None, -3072},
                                           Weak_Rock_Check_Case{"SiLow", 600.0, false, 2, E::None, -3073},
                                           Weak_Rock_Check_Case{"SiHigh", 3500.0, false, 2, E::None, -3074},
                                           Weak_Rock_Check_Case{"GenericUnitsNoRange", 1.0, false, 3, E::None, 0},
                                           Weak_Rock_Check_Case{"Zero", 0.0, false, 1, E::Weak_Rock_Strength, -3071},
                                           Weak_Rock_Check_Case{"ZeroOnInterface", 0.0, true, 1, E::None, 0},
                                           Weak_Rock_Check_Case{"NegativeOnInterface", -1.0, true, 1,
                                                                E::Weak_Rock_Strength, 0}),
                         Case_Name<Weak_Rock_Check_Case>);

TEST(WeakRockCriterion, KrmWindowModulusAndStrengthBelowTop) {
    korva::PY_Site site = US_Site(72.0, 48.0, korva::PY_Want::Modulus);
    korva::PY_Curve& curve = Curve();
    struct Case {
        double krm, Eir;
        E error;
        int warning;
    };
    const Case cases[] = {{0.01, 5e4, E::None, -317},
                          {0.0100001, 5e4, E::Weak_Rock_Krm, 0},
                          {0.0, 5e4, E::Weak_Rock_Krm, 0},
                          {4e-5, 5e4, E::None, -316},
                          {5e-4, 0.0, E::Weak_Rock_Modulus, 0}};
    for (const Case& c : cases) {
        korva::PY_Parameters p = Weak_Rock_Parameters(72.0);
        p.krm = c.krm;
        p.Eir = c.Eir;
        korva::PY_Weak_Rock(site, p, Kept(), curve);
        EXPECT_EQ(curve.status.error, c.error) << c.krm;
        EXPECT_EQ(curve.status.num_warnings, c.warning == 0 ? 0 : 1) << c.krm;
        if (c.warning != 0) {
            EXPECT_EQ(curve.status.warnings(1), c.warning);
        }
    }
    // A strength below 1e-10 on the interface passes at the layer's first
    // point and fails at any other.
    korva::PY_Parameters p = Weak_Rock_Parameters(72.0);
    p.c = 0.0;
    p.c_at_interface = true;
    korva::PY_Weak_Rock(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::None);
    site.point = 2;
    korva::PY_Weak_Rock(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Weak_Rock_Strength_Below_Top);
    // A pile without width leaves yrm = 0.
    site = US_Site(72.0, 0.0, korva::PY_Want::Modulus);
    korva::PY_Weak_Rock(site, Weak_Rock_Parameters(72.0), Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Weak_Rock_Yrm);
}

// ---- Vuggy limestone (Reese and Nyman, 1978): qu = 2000 psi, su = 1000 psi,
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
}

TEST(VuggyLimestoneCriterion, PointsModulusAndChecks) {
    korva::PY_Site site = US_Site(100.0, 24.0, korva::PY_Want::Points);
    site.gamma = 0.04;
    site.layer_top = 50.0;
    site.pm = 3.0;
    site.ym = 0.5;
    korva::PY_Parameters p;
    p.c = 2000.0;
    korva::PY_Curve& curve = Curve();
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    ASSERT_EQ(curve.status.error, E::None);
    ASSERT_EQ(curve.num_points, 17);
    // Printed: 0, then yA to yB in fifteen steps of 0.0032, each (ym y, pm p).
    EXPECT_EQ(curve.y(1), 0.0);
    for (int j = 2; j <= 17; ++j) {
        const double y = 0.0096 + (j - 2) * 0.0032;
        EXPECT_NEAR(curve.y(j), 0.5 * y, 1e-15) << j;
        EXPECT_NEAR(curve.p(j), 3.0 * (100000.0 * (y - 0.0096) + 19200.0), 1e-6) << j;
    }
    // At no deflection the initial slope 2000 su / ym, without pm; the
    // deflection is the pile's own, whatever the soil does.
    site.want = korva::PY_Want::Modulus;
    site.y = 1.0;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_NEAR(curve.Es, 4.0e6, 1e-6);
    site.y_pile = -0.015;  // y = 0.03 in
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_NEAR(curve.Es, 21240.0 / 0.03 * 3.0 / 0.5, 1e-6);
    // Warning -308 below the layer top for su outside 500 to 2500 psi.
    p.c = 6000.0;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.num_warnings, 1);
    EXPECT_EQ(curve.status.warnings(1), -308);
    site.xv = site.layer_top;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.num_warnings, 0);
    p.c = 0.0;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Vuggy_Limestone_Strength);
    p.c = 2000.0;
    site.gamma = -0.01;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Unit_Weight);
    site.b = 0.0;
    korva::PY_Vuggy_Limestone(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Pile_Width);
}

// ---- Massive rock (Liang, Yang and Nusairat, 2009) with GSI = 100 and
// mi = 10: m_b = 10, s = 1, a = 0.5. At sigma3 = 0 the Hoek-Brown envelope
// gives sigma1 = sigci, sigma_n = sigci / (2 + 5) = sigci / 7,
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

korva::PY_Parameters Massive_Rock_Parameters() {
    korva::PY_Parameters p;
    p.EI = 1e10;
    p.sigci = 1000.0;
    p.nu_top = p.nu_bottom = 0.25;
    p.mi = 10.0;
    p.GSI = 100.0;
    p.Ei = 500000.0;
    p.top_point_depth = 0.0;
    p.bottom_point_depth = 600.0;
    return p;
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
    korva::PY_Site site = US_Site(0.0, 36.0, korva::PY_Want::Points);
    site.gamma = 0.04;
    const korva::PY_Parameters p = Massive_Rock_Parameters();
    korva::Massive_Rock_Rock r;
    r.nu = 0.25;
    const korva::Massive_Rock_Curve k = korva::Massive_Rock_Curve_For(site, p, r);
    EXPECT_DOUBLE_EQ(k.mb, 10.0);
    EXPECT_DOUBLE_EQ(k.s, 1.0);
    EXPECT_DOUBLE_EQ(k.a, 0.5);
    EXPECT_FALSE(k.option2);
    EXPECT_NEAR(k.p_us, 36000.0, 1e-6);
    EXPECT_NEAR(k.tau_max, 171.37647551516517, 1e-9);
    EXPECT_EQ(k.P_active, 0.0);
    EXPECT_NEAR(k.p_ud, 32387.3692946721, 1e-6);
    EXPECT_DOUBLE_EQ(k.pu, k.p_ud);
    EXPECT_NEAR(k.Em, 501564.8159958917, 1e-6);
    EXPECT_NEAR(k.Ki, 259088.74693435582, 1e-6);
    // The hyperbola: p = pu / 2 at y = pu / Ki.
    const double yr = k.pu / k.Ki;
    EXPECT_NEAR(korva::Massive_Rock_p(k, yr), k.pu / 2.0, 1e-8);
    EXPECT_EQ(korva::Massive_Rock_p(k, 0.0), 0.0);
    // SI units: the reference length of Ki is 0.3048 m and tau_max 14.23025 sqrt(sigci).
    site.units = 2;
    const korva::Massive_Rock_Curve si = korva::Massive_Rock_Curve_For(site, p, r);
    EXPECT_NEAR(si.Ki, k.Ki * 12.0 / 0.3048, 1e-9 * si.Ki);
    EXPECT_NEAR(si.tau_max, 14.23025 * std::sqrt(1000.0), 1e-9);
}

// The printed points lie where p = f pu, at y = yr f / (1 - f), then at 1.2
// times the sixteenth; each is (ym y, pm p).
TEST(MassiveRockCriterion, PrintsWherePReachesFractionsOfPu) {
    korva::PY_Site site = US_Site(0.0, 36.0, korva::PY_Want::Points);
    site.gamma = 0.04;
    site.pm = 2.0;
    site.ym = 0.5;
    korva::PY_Curve& curve = Curve();
    korva::PY_Massive_Rock(site, Massive_Rock_Parameters(), Kept(), curve);
    ASSERT_EQ(curve.status.error, E::None);
    const double pu = 32387.3692946721, Ki = 259088.74693435582, yr = pu / Ki;
    const double f[16] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    for (int j = 1; j <= 16; ++j) {
        EXPECT_NEAR(curve.y(j), 0.5 * yr * f[j - 1] / (1.0 - f[j - 1]), 1e-12) << j;
        EXPECT_NEAR(curve.p(j), 2.0 * f[j - 1] * pu, 1e-6) << j;
    }
    EXPECT_NEAR(curve.y(17), 0.5 * 28.8 * yr, 1e-12);
    EXPECT_NEAR(curve.p(17), 2.0 * 28.8 / 29.8 * pu, 1e-6);
    site.want = korva::PY_Want::Modulus;
    korva::PY_Massive_Rock(site, Massive_Rock_Parameters(), Kept(), curve);
    EXPECT_NEAR(curve.Es, Ki / 0.5, 1e-6);  // at no deflection Ki / ym, without pm
}

TEST(MassiveRockCriterion, PropertyChecksInTheirOrder) {
    korva::PY_Site site = US_Site(50.0, 36.0, korva::PY_Want::Modulus);
    site.gamma = 0.04;
    korva::PY_Curve& curve = Curve();
    struct Case {
        const char* what;
        void (*change)(korva::PY_Parameters&);
        E error;
        int warning;
    };
    const Case cases[] = {
        {"valid", [](korva::PY_Parameters&) {}, E::None, 0},
        {"depth below the points", [](korva::PY_Parameters& p) { p.bottom_point_depth = 40.0; },
         E::Massive_Rock_Poisson_Depth, 0},
        {"no Poisson's ratio", [](korva::PY_Parameters& p) { p.nu_top = p.nu_bottom = 0.0; },
         E::Massive_Rock_Poisson_Low, 0},
        {"Poisson's ratio 0.5", [](korva::PY_Parameters& p) { p.nu_top = p.nu_bottom = 0.5; },
         E::Massive_Rock_Poisson_High, 0},
        {"negative mass modulus", [](korva::PY_Parameters& p) { p.Em_top = p.Em_bottom = -1.0; },
         E::Massive_Rock_Modulus_Negative, 0},
        // Option 2 (Em given) against 10 to 350 sigci, option 1 (Ei) against 75 to 350.
        {"mass modulus 5 sigci", [](korva::PY_Parameters& p) { p.Em_top = p.Em_bottom = 5000.0; }, E::None, -330},
        {"no modulus", [](korva::PY_Parameters& p) { p.Ei = 0.0; }, E::Massive_Rock_No_Modulus, -331},
        {"negative intact modulus",
         [](korva::PY_Parameters& p) {
             p.Ei = -1.0;
             p.Em_top = p.Em_bottom = 20000.0;
         },
         E::Massive_Rock_Intact_Modulus, 0},
        {"no strength", [](korva::PY_Parameters& p) { p.sigci = 0.0; }, E::Massive_Rock_Strength, 0},
    };
    for (const Case& c : cases) {
        korva::PY_Parameters p = Massive_Rock_Parameters();
        p.Ei = 200000.0;  // 200 sigci: no warning
        c.change(p);
        korva::PY_Massive_Rock(site, p, Kept(), curve);
        EXPECT_EQ(curve.status.error, c.error) << c.what;
        EXPECT_EQ(curve.status.num_warnings, c.warning == 0 ? 0 : 1) << c.what;
        if (c.warning != 0) {
            EXPECT_EQ(curve.status.warnings(1), c.warning) << c.what;
        }
    }
}

// ---- Elastic subgrade: k from 100 pci at 0 to 300 pci at 200 in is 150 pci
// at 50 in and 400 pci at 300 in (the line goes on beyond the layer); with
// b = 24 in and pm = 0.5, K = 0.5 x 150 x 24 = 1800 lb/in2, printed at
// y_j = (j - 1) 0.3 in as (ym y, K y).
TEST(ElasticSubgradeCriterion, LineThroughTheLayer) {
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Modulus_At(300.0, 0.0, 100.0, 200.0, 300.0), 400.0);
    EXPECT_DOUBLE_EQ(korva::Elastic_Subgrade_Modulus_At(300.0, 100.0, 100.0, 100.0, 300.0), 100.0);
    korva::PY_Site site = US_Site(50.0, 24.0, korva::PY_Want::Points);
    site.pm = 0.5;
    site.ym = 2.0;
    korva::PY_Parameters p;
    p.top_point_depth = 0.0;
    p.bottom_point_depth = 200.0;
    p.k_top = 100.0;
    p.k_bottom = 300.0;
    korva::PY_Curve& curve = Curve();
    korva::PY_Elastic_Subgrade(site, p, Kept(), curve);
    ASSERT_EQ(curve.num_points, 17);
    for (int j = 1; j <= 17; ++j) {
        EXPECT_NEAR(curve.y(j), 2.0 * (j - 1) * 0.3, 1e-12) << j;
        EXPECT_NEAR(curve.p(j), 1800.0 * (j - 1) * 0.3, 1e-9) << j;
    }
    site.want = korva::PY_Want::Modulus;
    korva::PY_Elastic_Subgrade(site, p, Kept(), curve);
    EXPECT_DOUBLE_EQ(curve.Es, 900.0);  // K / ym, whatever the deflection
    p.k_top = p.k_bottom = -1.0;
    korva::PY_Elastic_Subgrade(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Elastic_Subgrade_Modulus);
    p.k_top = p.k_bottom = 0.0;
    site.ym = 0.0;
    korva::PY_Elastic_Subgrade(site, p, Kept(), curve);
    EXPECT_EQ(curve.status.error, E::Y_Multiplier);
}

// ---- User-input curves: top curve (0, 0), (0.5, 100), (2, 200) at depth 0;
// bottom curve (0, 0), (1, 600), (3, 700) at depth 100. At depth 25, y = 0.25:
// top 50, bottom 150, p = 50 + 0.25 x 100 = 75. At y = 0 the modulus is the
// slopes to the second points, 200 and 600, interpolated: 300.
TEST(UserPYCriterion, InterpolatesInDeflectionThenDepth) {
    const double top_y[] = {0.0, 0.5, 2.0}, top_p[] = {0.0, 100.0, 200.0};
    const double bot_y[] = {0.0, 1.0, 3.0}, bot_p[] = {0.0, 600.0, 700.0};
    korva::PY_Parameters p;
    p.user_top = {top_y, top_p, 3, 1};
    p.user_bottom = {bot_y, bot_p, 3, 1};
    p.curve_top_depth = 0.0;
    p.curve_bottom_depth = 100.0;
    const double values[][2] = {{0.0, 0.0}, {0.25, 50.0}, {1.25, 150.0}, {2.0, 200.0}, {9.0, 200.0}};
    for (const auto& v : values) EXPECT_DOUBLE_EQ(korva::User_PY_Value(p.user_top, v[0]), v[1]) << v[0];
    EXPECT_DOUBLE_EQ(korva::User_PY_Value(p.user_bottom, 3.5), 700.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_p(p, 25.0, 0.25), 75.0);

    korva::PY_Site site = US_Site(25.0, 36.0, korva::PY_Want::Modulus);
    site.pm = 2.0;
    site.ym = 2.0;
    korva::PY_Curve& curve = Curve();
    korva::PY_User_Input(site, p, Kept(), curve);
    EXPECT_DOUBLE_EQ(curve.Es, 300.0);  // without the multipliers
    site.ym = 0.5;
    site.y = -0.125;  // y = 0.25 on the curve
    korva::PY_User_Input(site, p, Kept(), curve);
    EXPECT_DOUBLE_EQ(curve.Es, 2.0 * 75.0 / (0.5 * 0.25));
    site.xv = 101.0;  // below the bottom curve
    korva::PY_User_Input(site, p, Kept(), curve);
    EXPECT_EQ(curve.Es, 0.0);
    // Printed at fractions of the width: 0.0002 b = 0.0072 in, 0.1 b = 3.6 in.
    site.want = korva::PY_Want::Points;
    site.xv = 0.0;
    site.ym = 1.0;
    site.pm = 1.0;
    korva::PY_User_Input(site, p, Kept(), curve);
    EXPECT_NEAR(curve.y(2), 0.0072, 1e-15);
    EXPECT_NEAR(curve.p(2), 0.0072 * 200.0, 1e-12);
    EXPECT_NEAR(curve.y(17), 3.6, 1e-15);
    EXPECT_DOUBLE_EQ(curve.p(17), 200.0);
    // Points stride apart, as the reader keeps them.
    const double strided_y[] = {0.0, -1.0, 0.5, -1.0, 2.0}, strided_p[] = {0.0, -1.0, 100.0, -1.0, 200.0};
    const korva::User_PY_Points strided{strided_y, strided_p, 3, 2};
    EXPECT_DOUBLE_EQ(korva::User_PY_Value(strided, 1.25), 150.0);
    EXPECT_DOUBLE_EQ(korva::User_PY_Initial_Slope(strided), 200.0);
}

}  // namespace
