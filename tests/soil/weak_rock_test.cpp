// Weak rock p-y curves (Reese, 1997) against values worked by hand from the
// published equations, with xr the depth below the top of the rock:
//   alpha_r = 1 - (2/3) RQD / 100,
//   xr <= 3b: kir = 100 + 400 xr / (3b),  pur = alpha_r qu b (1 + 1.4 xr / b),
//   xr >  3b: kir = 500,                  pur = 5.2 alpha_r qu b,
//   Kir = kir Eir,  yrm = krm b,  yA = (pur / (2 yrm^0.25 Kir))^1.333,
//   p = Kir y below yA, else min(pur/2 (y / yrm)^0.25, pur).
//
// The rock (US units): b = 48 in, qu = 300 psi, Eir = 50000 psi, RQD = 30 %,
// krm = 0.0005, gamma' = 0.04 pci; one layer from the pile head to 1200 in.
//   alpha_r = 1 - 0.2 = 0.8,  yrm = 0.024 in,  16 yrm = 0.384 in.
//   xr = 72 in (< 3b = 144): kir = 100 + 400 x 72 / 144 = 300, Kir = 1.5e7 psi,
//     pur = 0.8 x 300 x 48 x (1 + 1.4 x 1.5) = 11520 x 3.1 = 35712 lb/in,
//     yA = (35712 / (2 x 0.024^0.25 x 1.5e7))^1.333 = 0.0030245^1.333
//        = 4.3822e-4 in.
//   | y (in) | p (lb/in)                                  | Es = p / y   |
//   | 0.01   | 17856 (0.01 / 0.024)^0.25 = 14346.018      | 1434601.78   |
//   | 0.1    | 17856 (0.1 / 0.024)^0.25  = 25511.228      |  255112.28   |
//   | 0.5    | beyond 16 yrm: pur = 35712                 |   71424.00   |
//   xr = 240 in (> 3b): kir = 500, Kir = 2.5e7, pur = 5.2 x 0.8 x 300 x 48 = 59904,
//     yA = 4.4199e-4 in; y = 0.01: p = 29952 (0.01/0.024)^0.25 = 24064.288.
//   RQD 0: alpha_r = 1, pur(deep) = 74880; RQD 100: alpha_r = 1/3, pur = 24960.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

void Set_Weak_Rock_Layer(int k, double top, double bottom, double qu, double Eir, double RQD, double krm,
                         double gamma) {
    Layer_Values v;
    v.code = 10;
    v.top = top;
    v.bottom = bottom;
    v.c_top = v.c_bottom = qu;
    v.gamma_top = v.gamma_bottom = gamma;
    Set_Layer(k, v);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    P.SoilKTop(k) = P.SoilKBottom(k) = Eir;
    P.SoilRQD(2 * k - 1) = P.SoilRQD(2 * k) = RQD;
    P.RockKrm(2 * k - 1) = P.RockKrm(2 * k) = krm;
}

void Set_US_Weak_Rock(double RQD = 30.0) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(48.0, 1200.0);
    Set_Weak_Rock_Layer(1, 0.0, 1200.0, 300.0, 50000.0, RQD, 0.0005, 0.04);
}

TEST(WeakRock, SecantModuliMatchHandWorkedCurve) {
    Set_US_Weak_Rock();
    Set_Nodes({72.0, 72.0, 72.0, 72.0, 240.0, 240.0}, {0.0, 0.01, 0.1, 0.5, 0.0, 0.01});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 1.5e7, 1e-2);  // below yA: the initial line Kir
    EXPECT_NEAR(Es(2), 1434601.7849846133, 1e-6);
    EXPECT_NEAR(Es(3), 255112.28158432237, 1e-6);
    EXPECT_NEAR(Es(4), 71424.0, 1e-4);
    EXPECT_NEAR(Es(5), 2.5e7, 1e-6);
    EXPECT_NEAR(Es(6), 2406428.80039294, 1e-6);
}

// The initial modulus kir Eir and its switch to 500 Eir at three widths, and
// the strength reduction with RQD, read from the modulus beyond 16 yrm
// (Es = pur / y).
struct RQD_Case {
    double RQD;
    double pur_deep;  // 5.2 alpha_r qu b
};

TEST(WeakRock, UltimateResistanceFallsWithRockQuality) {
    const RQD_Case cases[] = {{0.0, 74880.0}, {30.0, 59904.0}, {100.0, 24960.0}};
    for (const RQD_Case& c : cases) {
        Set_US_Weak_Rock(c.RQD);
        Set_Nodes({240.0}, {2.0});  // 2 in > 16 yrm = 0.384 in
        Capture([] { korva::Compute_PY_Weak_Rock(1); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_NEAR(Es(1) * 2.0, c.pur_deep, 1e-5) << "RQD " << c.RQD;
    }
}

TEST(WeakRock, InitialModulusGrowsToFiveHundredEirAtThreeWidths) {
    // xr = 0 (just below the top): kir = 100; xr = 144 = 3b: kir = 500 from
    // both branches; deeper: 500. Kir = kir x 50000.
    Set_US_Weak_Rock();
    Set_Nodes({0.0, 144.0 - 1e-8, 600.0}, {0.0, 0.0, 0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 100.0 * 50000.0, 1e-2);
    EXPECT_NEAR(Es(2), 500.0 * 50000.0, 1e-2);
    EXPECT_NEAR(Es(3), 500.0 * 50000.0, 1e-2);
}

TEST(WeakRock, DepthBelowRockTopCountsTheRockLayersAbove) {
    // Soft clay 0-60, vuggy limestone 60-120, weak rock 120-1200. At 150 in
    // xr = 150 - 120 + 60 = 90: kir = 100 + 400 x 90 / 144 = 350.
    // Under the clay alone (weak rock from 60): xr = 90 as well, at 150 in.
    Reset_Soil_Records(1);
    Set_Plain_Pile(48.0, 1200.0);
    Layer_Values clay;
    clay.code = 1;
    clay.top = 0.0;
    clay.bottom = 60.0;
    clay.c_top = clay.c_bottom = 5.0;
    clay.gamma_top = clay.gamma_bottom = 0.04;
    Set_Layer(1, clay);
    Layer_Values vuggy = clay;
    vuggy.code = 11;
    vuggy.top = 60.0;
    vuggy.bottom = 120.0;
    vuggy.c_top = vuggy.c_bottom = 2000.0;
    Set_Layer(2, vuggy);
    Set_Weak_Rock_Layer(3, 120.0, 1200.0, 300.0, 50000.0, 30.0, 0.0005, 0.04);
    Set_Nodes({150.0}, {0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(3); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 350.0 * 50000.0, 1e-2);

    // The same rock straight under the clay measures from its own top.
    korva::soil_layers.i_SoilLayer_py_Type(2) = 1;
    Capture([] { korva::Compute_PY_Weak_Rock(3); });
    EXPECT_NEAR(Es(1), (100.0 + 400.0 * 30.0 / 144.0) * 50000.0, 1e-2);
}

// The printed curve carries the multipliers (ym y, pm p); the solver must
// follow it on the initial line too: Es = pm Kir / ym.
TEST(WeakRock, MultipliersApplyOverTheInitialLine) {
    Set_US_Weak_Rock();
    korva::option_flags.UsePYModifiers = true;
    korva::PY_Modification_Factors& F = korva::py_modification_factors;
    F.i_NumPYModifierPoints = 2;
    F.XPYModifier(1) = 0.0;
    F.XPYModifier(2) = 1200.0;
    F.PMultiplier(1) = F.PMultiplier(2) = 0.5;
    F.YMultiplier(1) = F.YMultiplier(2) = 2.0;
    // y = 0.0004 in: on the curve y / ym = 0.0002 < yA = 4.3822e-4.
    // y = 0.02 in: on the curve 0.01, p = 14346.018, Es = 0.5 x 14346.018 / 0.02.
    Set_Nodes({72.0, 72.0, 72.0}, {0.0, 0.0004, 0.02});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 0.5 * 1.5e7 / 2.0, 1e-3);
    EXPECT_NEAR(Es(2), 0.5 * 1.5e7 / 2.0, 1e-3);
    EXPECT_NEAR(Es(3), 0.5 * 14346.017849846134 / 0.02, 1e-5);
}

// The curve has no unit constant: the same rock in SI units gives the same
// physical modulus (1 psi = 6.894757 kPa).
TEST(WeakRock, ModulusAgreesAcrossUnitSystems) {
    Reset_Soil_Records(2);
    Set_Plain_Pile(1.2192, 30.48);
    const double kPa_per_psi = 6.894757293168361;
    Set_Weak_Rock_Layer(1, 0.0, 30.48, 300.0 * kPa_per_psi, 50000.0 * kPa_per_psi, 30.0, 0.0005, 10.858);
    Set_Nodes({1.8288, 1.8288, 6.096}, {0.0, 0.00254, 0.000254});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 1.5e7 * kPa_per_psi, 1e-6 * Es(1));
    EXPECT_NEAR(Es(2), 255112.28158432237 * kPa_per_psi, 1e-8 * Es(2));
    EXPECT_NEAR(Es(3), 2406428.80039294 * kPa_per_psi, 1e-8 * Es(3));
}

TEST(WeakRock, StrengthOutsideItsRangeWarnsButRuns) {
    Set_US_Weak_Rock();
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 99.0;
    Set_Nodes({72.0}, {0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3071), 1);
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 501.0;
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3072), 1);
}

// In SI units the same limits are 689.5 and 3447.5 kPa.
TEST(WeakRock, StrengthLimitsInSIUnits) {
    const struct {
        double qu;
        int code;
    } cases[] = {{689.0, 3073}, {690.0, 0}, {3447.0, 0}, {3448.0, 3074}};
    for (const auto& c : cases) {
        Reset_Soil_Records(2);
        Set_Plain_Pile(1.2192, 30.48);
        Set_Weak_Rock_Layer(1, 0.0, 30.48, c.qu, 344738.0, 30.0, 0.0005, 10.858);
        Set_Nodes({1.8288}, {0.0});
        Capture([] { korva::Compute_PY_Weak_Rock(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        for (int code : {3071, 3072, 3073, 3074})
            EXPECT_EQ(korva::warning_registry.i_WarningCount(code), code == c.code ? 1 : 0) << c.qu << " " << code;
    }
}

struct Refusal {
    const char* what;
    void (*spoil)();
    int error;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class WeakRockRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(WeakRockRefuses, BadRockInputWithItsInputError) {
    Set_US_Weak_Rock();
    GetParam().spoil();
    Set_Nodes({72.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, GetParam().error);
    EXPECT_FALSE(std::isnan(Es(1)));
    EXPECT_NE(Find_Line_Starting(out.report, "**** Input Data Error No. " + std::to_string(GetParam().error - 100)),
              -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeakRockRefuses,
    ::testing::Values(
        Refusal{"ZeroStrength",
                [] { korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 0.0; }, 162},
        Refusal{"NegativeStrength",
                [] { korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = -1.0; }, 162},
        Refusal{"RQDAbove100",
                [] { korva::soil_property_profiles.SoilRQD(1) = korva::soil_property_profiles.SoilRQD(2) = 100.5; },
                149},
        Refusal{"RQDBelowZero",
                [] { korva::soil_property_profiles.SoilRQD(1) = korva::soil_property_profiles.SoilRQD(2) = -1.0; },
                149},
        Refusal{"krmAbove001",
                [] { korva::soil_property_profiles.RockKrm(1) = korva::soil_property_profiles.RockKrm(2) = 0.0100001; },
                163},
        Refusal{"krmZero",
                [] { korva::soil_property_profiles.RockKrm(1) = korva::soil_property_profiles.RockKrm(2) = 0.0; }, 163},
        Refusal{"ZeroRockModulus",
                [] { korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 0.0; },
                145},
        Refusal{"NegativeRockModulus",
                [] {
                    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = -5.0e4;
                },
                145}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

TEST(WeakRock, krmOfExactlyOneHundredthPassesAndWarns) {
    Set_US_Weak_Rock();
    korva::soil_property_profiles.RockKrm(1) = korva::soil_property_profiles.RockKrm(2) = 0.01;
    Set_Nodes({72.0}, {0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(317), 1);
}

TEST(WeakRock, krmErrorListsEveryStrengthPoint) {
    Set_US_Weak_Rock();
    korva::soil_property_profiles.RockKrm(2) = 0.0300001;
    Set_Nodes({1200.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 163);
    const int table = Find_Line(out.report, "----------   ----------");
    ASSERT_GE(table, 0);
    EXPECT_EQ(out.report[table - 1], "   in");
    EXPECT_EQ(out.report[table + 1], "      0.00     5.00E-04");
    EXPECT_EQ(out.report[table + 2], "     1200.      0.03000");
}

// Zero strength at a layer's bottom interface (over clay, whose column holds
// c) escapes the first check, the depth being on an interface, and is caught
// by the second.
TEST(WeakRock, ZeroStrengthOnALowerInterfaceIsInputError16) {
    Set_US_Weak_Rock();
    korva::soil_layers.XLayerBottom(1) = 600.0;
    korva::soil_property_profiles.XStrengthPoint(2) = korva::soil_property_profiles.XGammaPoint(2) = 600.0;
    korva::soil_property_profiles.SoilCu(2) = 0.0;
    Layer_Values clay;
    clay.code = 1;
    clay.top = 600.0;
    clay.bottom = 1200.0;
    clay.c_top = clay.c_bottom = 5.0;
    clay.gamma_top = clay.gamma_bottom = 0.04;
    Set_Layer(2, clay);
    Set_Nodes({300.0, 600.0}, {0.0, 0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 116);
}

// A weathered surface of no strength at the top interface is accepted; it
// gives no resistance rather than a modulus that is not a number.
TEST(WeakRock, ZeroStrengthAtTheTopInterfaceGivesNoResistance) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(48.0, 1200.0);
    Layer_Values clay;
    clay.code = 1;
    clay.top = 0.0;
    clay.bottom = 120.0;
    clay.c_top = clay.c_bottom = 5.0;
    clay.gamma_top = clay.gamma_bottom = 0.04;
    Set_Layer(1, clay);
    Set_Weak_Rock_Layer(2, 120.0, 1200.0, 300.0, 50000.0, 30.0, 0.0005, 0.04);
    korva::soil_property_profiles.SoilCu(3) = 0.0;
    Set_Nodes({120.0}, {0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(2); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(Es(1), 0.0);
}

TEST(WeakRock, ZeroCyclesOfLoadingBecomeOne) {
    Set_US_Weak_Rock();
    korva::pile_case_scalars.CyclesOfLoading = 0.0;
    Set_Nodes({72.0}, {0.0});
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_EQ(korva::pile_case_scalars.CyclesOfLoading, 1.0);
}

TEST(WeakRock, SoilMovementCountsOnlyWhenInUse) {
    Set_US_Weak_Rock();
    Set_Nodes({72.0}, {0.11});
    korva::soil_movement_data.SoilMovementAtNode(1) = 0.01;  // left over, not in use
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    const double p = 17856.00000145679 * std::pow(0.11 / 0.024, 0.25);
    EXPECT_NEAR(Es(1), p / 0.11, 1e-6);
    korva::option_flags.b_SoilMovementOne = true;
    Capture([] { korva::Compute_PY_Weak_Rock(1); });
    EXPECT_NEAR(Es(1), 255112.28158432237, 1e-6);
    EXPECT_NEAR(korva::pile_node_arrays.EquivLoadAtNode(1), 0.01 * 255112.28158432237, 1e-6);
}

TEST(WeakRock, PrintedCurveRunsFromYAToTwentyYrm) {
    Set_US_Weak_Rock();
    Set_Nodes({72.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 72.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 72.0;
    const Captured out = Capture([] { korva::Compute_PY_Weak_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using Weak Rock Criteria"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Pu", "   35712.000 lb/in")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("kir", "        300.")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Alpha_r", "       0.800")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Y_A", " 4.38221E-04 in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 20);
    EXPECT_EQ(out.report[heading + 2], "       0.00000           0.00000");
    // yA = 0.00043822 starts the curved part: p = 17856 (yA / 0.024)^0.25
    // = 6563.790, a little below Kir yA = 6573.3, as the exponent 1.333 is
    // not quite 4/3.
    EXPECT_EQ(out.report[heading + 3], "    0.00043822        6563.79007");
    // 16 yrm = 0.384 and 20 yrm = 0.48, both at pur.
    EXPECT_EQ(out.report[heading + 17], "       0.38400       35712.00000");
    EXPECT_EQ(out.report[heading + 18], "       0.48000       35712.00000");
    EXPECT_EQ(out.report[heading + 19], "");
}

}  // namespace
