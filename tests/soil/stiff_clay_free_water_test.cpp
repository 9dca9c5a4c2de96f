// Stiff clay with free water (Reese, Cox and Koop, 1975) against values
// worked by hand from the published equations:
//   pct = 2 ca b + gamma' b z + 2.83 ca z,  pcd = 11 c b,  pc = min(pct, pcd),
//   y50 = eps50 b (no factor 2.5), As and Ac from the fits at z / b,
//   static:  0.5 pc (y/y50)^0.5 to As y50; minus 0.055 pc (y/(As y50) - 1)^1.25
//            to 6 As y50; a straight fall of slope 0.0625 pc / y50 to 18 As y50;
//            then 0.5 pc sqrt(6 As) - 0.75 As pc - 0.411 pc;
//   cyclic:  yp = 4.1 As y50; Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5) to
//            0.6 yp; a fall of slope 0.085 pc / y50 to 1.8 yp; then
//            0.936 Ac pc - 0.102 pc yp / y50;
//   every branch capped by the initial line k z y.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

constexpr double kPsiToKPa = 6.894757293168361;
constexpr double kPciToKNm3 = 271.4471375263677;

// Layer 1 of code 3 from the pile head to 1200 in: b = 24 in, c = 10 psi
// (1440 psf), gamma' = 0.03 pci, eps50 = 0.005, k = 500 pci; SI the same.
void Set_Stiff_Clay(int units, double k = 500.0) {
    Reset_Soil_Records(units);
    const bool si = units == 2;
    const double L = si ? 0.0254 : 1.0;
    Set_Plain_Pile(24.0 * L, 1200.0 * L);
    Layer_Values v;
    v.code = 3;
    v.bottom = 1200.0 * L;
    v.c_top = v.c_bottom = si ? 10.0 * kPsiToKPa : 10.0;
    v.gamma_top = v.gamma_bottom = si ? 0.03 * kPciToKNm3 : 0.03;
    v.eps50_top = v.eps50_bottom = 0.005;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = si ? k * kPciToKNm3 : k;
}

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

struct Point_Case {
    const char* name;
    bool cyclic;
    double z, y, Es;  // US units
};
void PrintTo(const Point_Case& c, std::ostream* os) { *os << c.name; }

// z = 48 (z/b = 2): As = 0.0068981x8 - 0.0786111x4 + 0.2958796x2 + 0.2345
// = 0.5669996, Ac = 0.3 (z/b > 1.5); y50 = 0.005 x 24 = 0.12 in;
// pct = 2x10x24 + 0.03x24x48 + 2.83x10x48 = 480 + 34.56 + 1358.4 = 1872.96,
// pcd = 11x10x24 = 2640, pc = 1872.96; k z = 500 x 48 = 24000 lb/in2.
//   y = 0.001: 0.5 pc sqrt(y/y50) = 85.49 > k z y = 24: capped, Es = 24000
//   y = 0.5 As y50 = 0.034020: p = 936.48 sqrt(0.2835) = 498.62596, Es = 14656.858
//   y = 3 As y50 = 0.204120: p = 936.48 sqrt(1.7010) - 0.055 pc 2^1.25 = 976.37206,
//                            Es = 4783.3272
//   y = 12 As y50 = 0.816479: p = pc (0.5 sqrt(6 As) - 0.411 - 0.375 As)
//                            = 559.26659, Es = 684.97329
//   y = 20 As y50 = 1.360799: p = pc (0.5 sqrt(6 As) - 0.75 As - 0.411)
//                            = 161.02875, Es = 118.33397
// z = 120 (z/b = 5): As = 0.6; pct = 480 + 86.4 + 3396 = 3962.4 > pcd: pc = 2640
//   y = 0.06 (< As y50 = 0.072): p = 1320 sqrt(0.5) = 933.38095, Es = 15556.349
// Cyclic z = 48: yp = 4.1 As y50 = 0.2789638
//   y = 0.45 yp: p = Ac pc = 561.888, Es = 4475.9929
//   y = yp: p = 0.936 Ac pc - 0.085 pc (0.4 yp) / y50 = 377.88889, Es = 1354.6162
//   y = 2 yp: p = 0.936 Ac pc - 0.102 pc yp / y50 = 81.81233, Es = 146.63610
const Point_Case kPoints[] = {
    {"static_initial_line_caps", false, 48.0, 0.001, 24000.0},
    {"static_half_As_y50", false, 48.0, 0.03401997599999999, 14656.858067527026},
    {"static_3As_y50", false, 48.0, 0.20411985599999996, 4783.327224961022},
    {"static_12As_y50_falling", false, 48.0, 0.8164794239999998, 684.9732850891917},
    {"static_20As_y50_residual", false, 48.0, 1.3607990399999998, 118.33397105351494},
    {"static_z120_deep_limit", false, 120.0, 0.06, 15556.349186104047},
    {"cyclic_peak_at_045yp", true, 48.0, 0.12553371143999997, 4475.992891109252},
    {"cyclic_yp_falling", true, 48.0, 0.27896380319999997, 1354.6162057352167},
    {"cyclic_2yp_residual", true, 48.0, 0.5579276063999999, 146.6361028676083},
};

class StiffClayFreeWaterPoints : public ::testing::TestWithParam<Point_Case> {};

TEST_P(StiffClayFreeWaterPoints, SecantModulusMatchesHandWorkedCurveInUSAndSI) {
    const Point_Case& p = GetParam();
    Set_Stiff_Clay(1);
    korva::option_flags.b_Cyclic = p.cyclic;
    Set_Nodes({p.z}, {p.y});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), p.Es, 1e-8 * p.Es);

    Set_Stiff_Clay(2);
    korva::option_flags.b_Cyclic = p.cyclic;
    Set_Nodes({p.z * 0.0254}, {p.y * 0.0254});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), p.Es * kPsiToKPa, 1e-6 * p.Es * kPsiToKPa);
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayFreeWaterPoints, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<Point_Case>& info) { return info.param.name; });

// First pass: k times the physical depth, 0 at the ground surface.
TEST(StiffClayFreeWater, FirstPassGivesTheInitialSlope) {
    Set_Stiff_Clay(1);
    Set_Nodes({0.0, 48.0}, {0.0, 0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(Es(1), 0.0);
    EXPECT_DOUBLE_EQ(Es(2), 24000.0);
}

// c = 1440 psf lies in the class 1000 to 2000 psf: default k 500 pci static,
// 200 pci cyclic; at z = 48 the first-pass moduli are 24000 and 9600.
TEST(StiffClayFreeWater, DefaultSubgradeModulusByStrengthAndLoading) {
    Set_Stiff_Clay(1, 0.0);
    Set_Nodes({48.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_DOUBLE_EQ(Es(1), 24000.0);
    Set_Stiff_Clay(1, 0.0);
    korva::option_flags.b_Cyclic = true;
    Set_Nodes({48.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_DOUBLE_EQ(Es(1), 9600.0);
}

// A bottom k of 0 stands for the top value throughout the layer; the curve
// reads it so and leaves the profile as the input gave it.
TEST(StiffClayFreeWater, MissingBottomModulusTakesTheTopValue) {
    Set_Stiff_Clay(1);
    korva::soil_property_profiles.SoilKTop(1) = 300.0;
    korva::soil_property_profiles.SoilKBottom(1) = 0.0;
    Set_Nodes({48.0, 960.0}, {0.0, 0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::soil_property_profiles.SoilKBottom(1), 0.0);
    EXPECT_DOUBLE_EQ(Es(2), 300.0 * 960.0);
}

// Below the first layer the average strength is the mean of two successive
// curve strengths: c = 10 5/6 psi at 1300 in and 20 psi at 2400 in give
// 15 5/12 psi, printed as 2220 psf in the second curve's heading.
TEST(StiffClayFreeWater, AverageStrengthBelowTheFirstLayer) {
    Set_Stiff_Clay(1);
    Set_Plain_Pile(24.0, 2400.0);
    Layer_Values v;
    v.code = 3;
    v.top = 1200.0;
    v.bottom = 2400.0;
    v.c_top = 10.0;
    v.c_bottom = 20.0;
    v.gamma_top = v.gamma_bottom = 0.03;
    v.eps50_top = v.eps50_bottom = 0.005;
    Set_Layer(2, v);
    korva::soil_property_profiles.SoilKTop(2) = korva::soil_property_profiles.SoilKBottom(2) = 500.0;
    Set_Nodes({1300.0, 2400.0}, {0.0, 0.0});
    korva::soil_property_profiles.SoilCu(3) = 10.0;
    korva::py_output_depths.i_PYPrintMode = 1;
    for (int i = 1; i <= 2; ++i) {
        korva::py_output_depths.XPYOutputDepth(i) = korva::pile_node_arrays.XAtNode(i);
        korva::py_output_depths.PYOutputPoint(i).XDepth = korva::pile_node_arrays.XAtNode(i);
    }
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(2); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const std::string label = "Average cohesion between ground surface and depth";
    const int first = Find_Line_Starting(out.report, label);
    ASSERT_GE(first, 0);
    EXPECT_NE(out.report[first].find("  1560.00000 "), std::string::npos) << out.report[first];
    const int second = Find_Line_Starting(out.report, label, first + 1);
    ASSERT_GE(second, 0);
    EXPECT_NE(out.report[second].find("  2220.00000 "), std::string::npos) << out.report[second];
}

TEST(StiffClayFreeWater, PrintedStaticCurveRow) {
    Set_Stiff_Clay(1);
    Set_Nodes({48.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 48.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 48.0;
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("pc", "    1872.960 lb/in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    // Row 2: y = 0.5 As y50 = 0.034020 in, p = 498.62596 lb/in.
    EXPECT_EQ(out.report[heading + 3], "       0.03402         498.62596");
}

TEST(StiffClayFreeWater, ZeroCohesionBelowTheLayerTopIsInputError14) {
    Set_Stiff_Clay(1);
    korva::soil_property_profiles.SoilCu(2) = 0.0;
    Set_Nodes({0.0, 1200.0}, {0.0, 0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 114);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 14 ****"), -1);
}

// Generic units have no default strain or k: the curve cannot be built.
TEST(StiffClayFreeWater, MissingStrainInGenericUnitsIsAnInputError) {
    Set_Stiff_Clay(3);
    korva::soil_property_profiles.SoilEpsilon50(1) = korva::soil_property_profiles.SoilEpsilon50(2) = 0.0;
    Set_Nodes({48.0}, {0.1});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

// A y-multiplier of zero makes the modulus not a number: a runtime error,
// never a value handed on to the solver.
TEST(StiffClayFreeWater, NotANumberModulusStopsTheRun) {
    Set_Stiff_Clay(1);
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    korva::py_modification_factors.XPYModifier(2) = 1200.0;
    korva::py_modification_factors.PMultiplier(1) = korva::py_modification_factors.PMultiplier(2) = 1.0;
    Set_Nodes({48.0}, {0.1});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 254);
    EXPECT_NE(Find_Line(out.report, "**** Runtime Error No. 54 ****"), -1);
}

// A negative p-multiplier would give soil that pulls the pile along.
TEST(StiffClayFreeWater, NegativeModulusStopsTheRun) {
    Set_Stiff_Clay(1);
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    korva::py_modification_factors.XPYModifier(2) = 1200.0;
    for (int k = 1; k <= 2; ++k) {
        korva::py_modification_factors.PMultiplier(k) = -1.0;
        korva::py_modification_factors.YMultiplier(k) = 1.0;
    }
    Set_Nodes({48.0}, {0.1});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 254);
}

}  // namespace

namespace {

struct Default_Case {
    const char* name;
    int units;
    bool cyclic;
    double c;  // psi or kPa
    double k;  // the default, pci or kN/m3
};
void PrintTo(const Default_Case& c, std::ostream* os) { *os << c.name; }

class StiffClayFreeWaterDefaultK : public ::testing::TestWithParam<Default_Case> {};

// The default k of this criterion's own table by strength class (bounds
// 1000, 2000, 4000 psf; a value on a bound falls in the upper class); the
// first pass at a depth of 1 in (or 1 m) gives k itself.
TEST_P(StiffClayFreeWaterDefaultK, ByStrengthClassAndLoading) {
    const Default_Case& d = GetParam();
    Set_Stiff_Clay(d.units, 0.0);
    korva::option_flags.b_Cyclic = d.cyclic;
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = d.c;
    Set_Nodes({1.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(Es(1), d.k);
}

INSTANTIATE_TEST_SUITE_P(Cases, StiffClayFreeWaterDefaultK,
                         ::testing::Values(Default_Case{"us_static_999psf", 1, false, 999.0 / 144.0, 250.0},
                                           Default_Case{"us_static_1000psf", 1, false, 6.944444444444445, 500.0},
                                           Default_Case{"us_cyclic_4000psf", 1, true, 27.77777777777778, 800.0},
                                           Default_Case{"si_static_below_47_88", 2, false, 47.88, 67861.775},
                                           Default_Case{"si_static_on_95_76", 2, false, 95.76051796066668, 271447.1},
                                           Default_Case{"si_cyclic_200kPa", 2, true, 200.0, 217157.68}),
                         [](const ::testing::TestParamInfo<Default_Case>& info) { return info.param.name; });

// c = 400 psf, not on an interface: the too-weak warning.
TEST(StiffClayFreeWater, WeakStrengthWarning) {
    Set_Stiff_Clay(1);
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 400.0 / 144.0;
    Set_Nodes({48.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3051), 1);
}

}  // namespace
