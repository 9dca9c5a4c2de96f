// Stiff clay without free water (Welch and Reese, 1972) and its variant with
// an initial k, against values worked by hand from the published equations:
//   pu = min(3 c b + 0.5 c z + gamma' b z, 9 c b),   y50 = 2.5 eps50 b,
//   static:  p = 0.5 pu (y / y50)^(1/4) up to 16 y50, then pu;
//   cyclic:  every deflection stretched by 1 + 0.6 log10 N;
//   with k:  every branch capped by the initial line k z y.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

constexpr double kPsiToKPa = 6.894757293168361;
constexpr double kPciToKNm3 = 271.4471375263677;

// Layer 1 from the pile head to 1200 in: b = 24 in, c = 10 psi, gamma' =
// 0.03 pci, eps50 = 0.005 (y50 = 0.3 in); code 4, or 5 with k; SI the same.
void Set_Stiff_Clay(int units, int code, double k = 0.0) {
    Reset_Soil_Records(units);
    const bool si = units == 2;
    const double L = si ? 0.0254 : 1.0;
    Set_Plain_Pile(24.0 * L, 1200.0 * L);
    Layer_Values v;
    v.code = code;
    v.bottom = 1200.0 * L;
    v.c_top = v.c_bottom = si ? 10.0 * kPsiToKPa : 10.0;
    v.gamma_top = v.gamma_bottom = si ? 0.03 * kPciToKNm3 : 0.03;
    v.eps50_top = v.eps50_bottom = 0.005;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = si ? k * kPciToKNm3 : k;
}

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

void Run_Criterion(int code) {
    Capture([code] {
        if (code == 4)
            korva::Compute_PY_Soil_Layer(1);
        else
            korva::Compute_PY_Soil_Layer(1);
    });
}

struct Point_Case {
    const char* name;
    int code;
    double k;  // pci, code 5 only
    bool cyclic;
    double cycles;
    double z, y, Es;  // US units
};
void PrintTo(const Point_Case& c, std::ostream* os) { *os << c.name; }

// z = 48:  pct = 3x10x24 + 0.5x10x48 + 0.03x24x48 = 720 + 240 + 34.56 = 994.56
//          < 9 c b = 2160: pu = 994.56
//   y = 0.3 (y50):    p = 497.28                       Es = 1657.6
//   y = 1.2 (4 y50):  p = 497.28 x 4^0.25 = 703.26012   Es = 586.05010
//   y = 4.8 (16 y50): p = pu                           Es = 207.2
// z = 240: pct = 720 + 1200 + 172.8 = 2092.8 < 2160; y = 0.3: Es = 1046.4 / 0.3 = 3488
// z = 360: pct = 720 + 1800 + 259.2 = 2779.2 > 2160: pu = 2160; y = 0.3: Es = 3600
// Cyclic, N = 100: stretch 1 + 0.6 x 2 = 2.2
//   y = 1.2: p = 497.28 (1.2 / 0.66)^0.25 = 577.44459  Es = 481.20383
//   y = 12 (beyond 35.2 y50 = 10.56): p = pu           Es = 82.88
// With k = 200 pci, z = 48: k z = 9600
//   y = 0.01: 0.5 pu (0.01/0.3)^0.25 = 212.48 > 9600 x 0.01 = 96: Es = 9600
//   y = 0.3: 497.28 < 2880                             Es = 1657.6
const Point_Case kPoints[] = {
    {"static_y50", 4, 0.0, false, 0.0, 48.0, 0.3, 1657.6},
    {"static_4y50", 4, 0.0, false, 0.0, 48.0, 1.2, 586.0501002474106},
    {"static_16y50_reaches_pu", 4, 0.0, false, 0.0, 48.0, 4.8, 207.2},
    {"static_z240_shallow", 4, 0.0, false, 0.0, 240.0, 0.3, 3488.0},
    {"static_z360_deep_limit", 4, 0.0, false, 0.0, 360.0, 0.3, 3600.0},
    {"cyclic_100_stretched", 4, 0.0, true, 100.0, 48.0, 1.2, 481.20382893982804},
    {"cyclic_100_beyond_pu", 4, 0.0, true, 100.0, 48.0, 12.0, 82.88},
    {"with_k_initial_line_caps", 5, 200.0, false, 0.0, 48.0, 0.01, 9600.0},
    {"with_k_curve_below_line", 5, 200.0, false, 0.0, 48.0, 0.3, 1657.6},
    {"with_k_cyclic_stretched", 5, 200.0, true, 100.0, 48.0, 1.2, 481.20382893982804},
};

class StiffClayNoFreeWaterPoints : public ::testing::TestWithParam<Point_Case> {};

TEST_P(StiffClayNoFreeWaterPoints, SecantModulusMatchesHandWorkedCurveInUSAndSI) {
    const Point_Case& p = GetParam();
    for (int units : {1, 2}) {
        const double L = units == 2 ? 0.0254 : 1.0;
        Set_Stiff_Clay(units, p.code, p.k);
        korva::option_flags.b_Cyclic = p.cyclic;
        korva::pile_case_scalars.CyclesOfLoading = p.cycles;
        Set_Nodes({p.z * L}, {p.y * L});
        Run_Criterion(p.code);
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0) << units;
        const double expected = units == 2 ? p.Es * kPsiToKPa : p.Es;
        EXPECT_NEAR(Es(1), expected, 1e-8 * expected) << units;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayNoFreeWaterPoints, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<Point_Case>& info) { return info.param.name; });

// First pass at z = 48: without k, the secant of the static curve at
// y = 2e-5 b = 4.8e-4 in: 0.5 pu (y50 / 4.8e-4)^0.75 / y50 = 497.28 x 625^0.75
// / 0.3 = 207200; with k, k z = 9600; 0 at the ground surface.
TEST(StiffClayNoFreeWater, FirstPassModuli) {
    Set_Stiff_Clay(1, 4);
    Set_Nodes({48.0}, {0.0});
    Run_Criterion(4);
    EXPECT_NEAR(Es(1), 207200.0, 1e-8 * 207200.0);
    Set_Stiff_Clay(1, 5, 200.0);
    Set_Nodes({0.0, 48.0}, {0.0, 0.0});
    Run_Criterion(5);
    EXPECT_EQ(Es(1), 0.0);
    EXPECT_DOUBLE_EQ(Es(2), 9600.0);
}

struct Cycles_Case {
    int code;
    double given;
};
void PrintTo(const Cycles_Case& c, std::ostream* os) { *os << c.code << "_" << c.given; }

class StiffClayNoFreeWaterCycles : public ::testing::TestWithParam<Cycles_Case> {};

// Fewer than one cycle (none, a fraction, a negative count) is one cycle for
// both criteria: the stretch 1 + 0.6 log10 N would otherwise be not a number
// or negative. The cyclic curve then equals the static one: Es(4 y50) = 586.05.
TEST_P(StiffClayNoFreeWaterCycles, FewerThanOneCycleIsOneCycle) {
    const Cycles_Case& c = GetParam();
    Set_Stiff_Clay(1, c.code, 200.0);
    korva::option_flags.b_Cyclic = true;
    korva::pile_case_scalars.CyclesOfLoading = c.given;
    Set_Nodes({48.0}, {1.2});
    Run_Criterion(c.code);
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::pile_case_scalars.CyclesOfLoading, 1.0);
    EXPECT_NEAR(Es(1), 586.0501002474106, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayNoFreeWaterCycles,
                         ::testing::Values(Cycles_Case{4, 0.0}, Cycles_Case{4, -5.0}, Cycles_Case{4, 1e-30},
                                           Cycles_Case{5, 0.0}, Cycles_Case{5, -5.0}, Cycles_Case{5, 0.5}));

// c = 3000 psf = 20.8333 psi lies in the class 2000 to 4000 psf: with k
// given as 0 at the top the default 1000 pci replaces the whole layer's k,
// whatever the bottom value says.
TEST(StiffClayNoFreeWater, DefaultInitialModulusReplacesTheLayerValues) {
    Set_Stiff_Clay(1, 5);
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 3000.0 / 144.0;
    korva::soil_property_profiles.SoilKBottom(1) = 800.0;
    Set_Nodes({48.0}, {0.0});
    Run_Criterion(5);
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(Es(1), 48000.0);
}

TEST(StiffClayNoFreeWater, NegativeInitialModulusIsAnInputError) {
    Set_Stiff_Clay(1, 5, -200.0);
    Set_Nodes({48.0}, {0.0});
    Run_Criterion(5);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

// Printed deflections y_k = ((k - 1)/15)^4 x 16 y50 end at 16 y50 and 20 y50
// (one cycle). Row 9: y = (8/15)^4 x 4.8 = 0.388361 in, where
// p = 0.5 pu (y / y50)^(1/4) = 0.5 x 994.56 x (8/15) x 16^(1/4) = 530.432.
TEST(StiffClayNoFreeWater, PrintedStaticCurve) {
    Set_Stiff_Clay(1, 4);
    Set_Nodes({48.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 48.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 48.0;
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Pu", "     994.560 lb/in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    EXPECT_EQ(out.report[heading + 10], "       0.38836         530.43200");
    EXPECT_EQ(out.report[heading + 17], "       4.80000         994.56000");
    EXPECT_EQ(out.report[heading + 18], "       6.00000         994.56000");
}

TEST(StiffClayNoFreeWater, ZeroCohesionBelowTheLayerTopIsInputError13) {
    for (int code : {4, 5}) {
        Set_Stiff_Clay(1, code, 200.0);
        korva::soil_property_profiles.SoilCu(2) = 0.0;
        Set_Nodes({0.0, 1200.0}, {0.0, 0.0});
        const Captured out = Capture([code] {
            if (code == 4)
                korva::Compute_PY_Soil_Layer(1);
            else
                korva::Compute_PY_Soil_Layer(1);
        });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 113) << code;
        EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 13 ****"), -1) << code;
    }
}

// c = 9000 psf registers the too-strong warning of each criterion.
TEST(StiffClayNoFreeWater, StrengthWarningsOfEachCriterion) {
    Set_Stiff_Clay(1, 4);
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 62.5;
    Set_Nodes({48.0}, {0.0});
    Run_Criterion(4);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3062), 1);
    Set_Stiff_Clay(1, 5, 200.0);
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 62.5;
    Set_Nodes({48.0}, {0.0});
    Run_Criterion(5);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3262), 1);
}

TEST(StiffClayNoFreeWater, MissingStrainInGenericUnitsIsAnInputError) {
    Set_Stiff_Clay(3, 4);
    korva::soil_property_profiles.SoilEpsilon50(1) = korva::soil_property_profiles.SoilEpsilon50(2) = 0.0;
    Set_Nodes({48.0}, {0.3});
    Run_Criterion(4);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace

namespace {

struct Default_Case {
    const char* name;
    int units;
    bool cyclic;
    double c;      // psi or kPa
    double eps50;  // the default strain
    double k;      // the default initial k, pci or kN/m3
};
void PrintTo(const Default_Case& c, std::ostream* os) { *os << c.name; }

class StiffClayNoFreeWaterDefaults : public ::testing::TestWithParam<Default_Case> {};

// Default strain and initial k by strength class; the SI bounds are this
// criterion's own (47.88025694, 95.76051388, 191.5210278 kPa).
TEST_P(StiffClayNoFreeWaterDefaults, ByStrengthClass) {
    const Default_Case& d = GetParam();
    Set_Stiff_Clay(d.units, 5, 0.0);
    korva::option_flags.b_Cyclic = d.cyclic;
    korva::pile_case_scalars.CyclesOfLoading = 1.0;
    for (int p = 1; p <= 2; ++p) {
        korva::soil_property_profiles.SoilCu(p) = d.c;
        korva::soil_property_profiles.SoilEpsilon50(p) = 0.0;
    }
    Set_Nodes({1.0}, {0.0});
    Run_Criterion(5);
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(Es(1), d.k);
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 1.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 1.0;
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    const std::string label = d.cyclic ? "Epsilon-50" : "Epsilon_50";
    EXPECT_NE(Find_Line(out.report, Label_Line(label, korva::Format_F(d.eps50, 12, 5))), -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayNoFreeWaterDefaults,
                         ::testing::Values(Default_Case{"us_999psf", 1, false, 999.0 / 144.0, 0.011, 250.0},
                                           Default_Case{"us_1000psf", 1, false, 6.944444444444445, 0.007, 500.0},
                                           Default_Case{"us_cyclic_2000psf", 1, true, 13.88888888888889, 0.005, 400.0},
                                           Default_Case{"si_on_47_88025694", 2, false, 47.88025694, 0.007, 135723.6},
                                           Default_Case{"si_cyclic_above_191_52", 2, true, 191.5210278, 0.004,
                                                        217157.7}),
                         [](const ::testing::TestParamInfo<Default_Case>& info) { return info.param.name; });

}  // namespace
