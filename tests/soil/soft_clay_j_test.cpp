// Soft clay p-y curves with the layer's own J, against values worked by hand
// from Matlock's published equations with J taken from the layer:
//   pu = min(3 + gamma' z / c + J z / b, 9) c b,   y50 = 2.5 eps50 b,
//   static:  p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu;
//   cyclic:  the same up to 3 y50; beyond, pc = 0.72 pu where z >= Xr, else a
//            straight fall from pc at 3 y50 to pc z / Xr at 15 y50, then flat;
//            Xr = max(2.5 b, 6 c b / (gamma' b + J c)).
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

constexpr double kPsiToKPa = 6.894757293168361;
constexpr double kPciToKNm3 = 271.4471375263677;

// One layer of code 2, b = 24 in, c = 3 psi, gamma' = 0.02 pci, eps50 = 0.01,
// J = 0.25; ground at the pile head. In SI the same soil converted.
void Set_Soft_Clay_J(int units, double J = 0.25) {
    Reset_Soil_Records(units);
    const double L = units == 2 ? 0.0254 : 1.0;  // inches to the run's length
    Set_Plain_Pile(24.0 * L, 1200.0 * L);
    Layer_Values v;
    v.code = 2;
    v.bottom = 1200.0 * L;
    v.c_top = v.c_bottom = units == 2 ? 3.0 * kPsiToKPa : 3.0;
    v.gamma_top = v.gamma_bottom = units == 2 ? 0.02 * kPciToKNm3 : 0.02;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilJ(1) = korva::soil_property_profiles.SoilJ(2) = J;
}

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

struct Point_Case {
    const char* name;
    bool cyclic;
    double z, y, Es;  // US units: in, in, lb/in2
};

void PrintTo(const Point_Case& c, std::ostream* os) { *os << c.name; }

// y50 = 2.5 x 0.01 x 24 = 0.6 in; Xr = 6 x 24 x 3 / (0.25 x 3 + 0.02 x 24)
// = 432 / 1.23 = 351.2195 in.
// z = 60:  Np = 3 + 0.02 x 60 / 3 + 0.25 x 60 / 24 = 4.025, pu = 4.025 x 72 = 289.8
//   y = 0.6 (y50):   p = 144.9                         Es = 241.5
//   y = 3 (5 y50):   p = 144.9 x 5^(1/3) = 247.77551     Es = 82.591838
// z = 240: Np = 3 + 1.6 + 2.5 = 7.1, pu = 511.2
//   y = 1.2 (2 y50): p = 255.6 x 2^(1/3) = 322.03582     Es = 268.363184
// z = 480: Np = 3 + 3.2 + 5 = 11.2 > 9, pu = 9 x 3 x 24 = 648
//   y = 6 (10 y50):  p = pu = 648                        Es = 108
// Cyclic, z = 60 < Xr: pc = 0.7211248 x 289.8 = 208.98196, p15 = pc x 60 / Xr = 35.701085
//   y = 5.4 (9 y50): p = pc + (p15 - pc)(5.4 - 1.8) / 7.2 = 122.341524   Es = 22.655838
//   y = 12 (beyond 15 y50): p = p15                      Es = 2.9750904
// Cyclic, z = 480 >= Xr: y = 6: p = pc = 0.7211248 x 648 = 467.28886     Es = 77.881477
// (The soft clay criterion with J = 0.5 gives 279.0 at z = 60, y = 0.6: the
// layer's J really is used.)
const Point_Case kPoints[] = {
    {"static_z60_y50", false, 60.0, 0.6, 241.5},
    {"static_z60_5y50", false, 60.0, 3.0, 82.59183822448446},
    {"static_z240_2y50", false, 240.0, 1.2, 268.36318362760795},
    {"static_z480_deep_limit", false, 480.0, 6.0, 108.0},
    {"cyclic_z60_falling", true, 60.0, 5.4, 22.655837781346342},
    {"cyclic_z60_beyond_15y50", true, 60.0, 12.0, 2.975090441749751},
    {"cyclic_z480_below_Xr", true, 480.0, 6.0, 77.88147679660004},
};

class SoftClayJPoints : public ::testing::TestWithParam<Point_Case> {};

TEST_P(SoftClayJPoints, SecantModulusMatchesHandWorkedCurveInUSAndSI) {
    const Point_Case& p = GetParam();
    Set_Soft_Clay_J(1);
    korva::option_flags.b_Cyclic = p.cyclic;
    Set_Nodes({p.z}, {p.y});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), p.Es, 1e-9 * p.Es);

    // The same soil in SI: the modulus is the same stress, 1 psi = 6.894757 kPa.
    Set_Soft_Clay_J(2);
    korva::option_flags.b_Cyclic = p.cyclic;
    Set_Nodes({p.z * 0.0254}, {p.y * 0.0254});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), p.Es * kPsiToKPa, 1e-6 * p.Es * kPsiToKPa);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoftClayJPoints, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<Point_Case>& info) { return info.param.name; });

// First pass (y = 0): the tangent of the cube-root law at 1e-5 y50,
// (1/6) pu / y50 x (1e-5)^(-2/3) = 173431.99 lb/in2 at z = 60, and the same
// stress in SI: no unit factor may shrink the SI value.
TEST(SoftClayJ, SmallDeflectionModulusIsTheSameStressInBothUnitSystems) {
    Set_Soft_Clay_J(1);
    Set_Nodes({60.0}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    const double tangent = (1.0 / 6.0) * std::pow(1e-5, -2.0 / 3.0) * 289.8 / 0.6;
    EXPECT_NEAR(Es(1), tangent, 1e-6 * tangent);
    Set_Soft_Clay_J(2);
    Set_Nodes({60.0 * 0.0254}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_NEAR(Es(1), tangent * kPsiToKPa, 1e-6 * tangent * kPsiToKPa);
}

// J = 0: Np = 3 + gamma' z / c; at z = 60, pu = 3.4 x 72 = 244.8, Es(y50) = 204.
TEST(SoftClayJ, ZeroJLeavesOnlyTheOverburdenTerm) {
    Set_Soft_Clay_J(1, 0.0);
    Set_Nodes({60.0}, {0.6});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 204.0, 1e-9);
}

// The cyclic print list has 9 y50 as its 15th deflection: at z = 60 the
// falling branch gives pc + (p15 - pc) x 6/12 = 122.34152 there.
TEST(SoftClayJ, PrintedCyclicCurveHasAPointAtNineY50) {
    Set_Soft_Clay_J(1);
    korva::option_flags.b_Cyclic = true;
    korva::pile_case_scalars.CyclesOfLoading = 100.0;
    Set_Nodes({60.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 60.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 60.0;
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("J parameter", "       0.250")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Number of cycles of loading", "         100")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    // Row 15: y = 9 x 0.6 = 5.4 in.
    EXPECT_EQ(out.report[heading + 16], "       5.40000         122.34152");
    // Row 17: y = 16 y50 = 9.6 in, p = p15 = 35.70109.
    EXPECT_EQ(out.report[heading + 18], "       9.60000          35.70109");
}

// The strength warning of this criterion is raised only where the lookup
// lands on a layer interface (the reverse of the soft clay criterion).
TEST(SoftClayJ, StrengthWarningOnlyAtALayerInterface) {
    Set_Soft_Clay_J(1);
    Layer_Values v;
    v.code = 2;
    v.top = 1200.0;
    v.bottom = 2400.0;
    v.c_top = v.c_bottom = 9.0;  // 1296 psf, above 1250 psf
    v.gamma_top = v.gamma_bottom = 0.02;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(2, v);
    Set_Plain_Pile(24.0, 2400.0);
    korva::soil_property_profiles.SoilJ(3) = korva::soil_property_profiles.SoilJ(4) = 0.25;
    korva::soil_property_profiles.SoilCu(1) = korva::soil_property_profiles.SoilCu(2) = 9.0;
    Set_Nodes({600.0}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3041), 0);
    Set_Nodes({1200.0}, {0.0});
    Capture([] { korva::Compute_PY_Soft_Clay_J(2); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(3041), 1);
}

TEST(SoftClayJ, ZeroCohesionBelowTheLayerTopIsInputError71) {
    Set_Soft_Clay_J(1);
    korva::soil_property_profiles.SoilCu(2) = 0.0;
    Set_Nodes({0.0, 1200.0}, {0.0, 0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 171);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 71 ****"), -1);
    EXPECT_NE(Find_Line(out.runtime,
                        "Problem:  A negative or zero value of cohesion was input for a soft clay with J."),
              -1);
}

TEST(SoftClayJ, DefaultStrainInGenericUnitsStopsWith238) {
    Set_Soft_Clay_J(3);
    korva::soil_property_profiles.SoilEpsilon50(1) = korva::soil_property_profiles.SoilEpsilon50(2) = 0.0;
    Set_Nodes({60.0}, {0.6});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 238);
}

// A negative J would turn the shallow resistance negative.
TEST(SoftClayJ, NegativeJIsAnInputErrorNotANegativeModulus) {
    Set_Soft_Clay_J(1, -2.0);
    Set_Nodes({600.0}, {0.6});
    Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

// A y-multiplier of zero makes the secant modulus not a number: Runtime
// Error 36, never a modulus passed on to the solver.
TEST(SoftClayJ, NotANumberModulusIsRuntimeError36) {
    Set_Soft_Clay_J(1);
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    korva::py_modification_factors.XPYModifier(1) = 0.0;
    korva::py_modification_factors.XPYModifier(2) = 1200.0;
    for (int k = 1; k <= 2; ++k) {
        korva::py_modification_factors.PMultiplier(k) = 1.0;
        korva::py_modification_factors.YMultiplier(k) = 0.0;
    }
    Set_Nodes({60.0}, {0.6});
    const Captured out = Capture([] { korva::Compute_PY_Soft_Clay_J(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 236);
    EXPECT_NE(Find_Line(out.report, "**** Runtime Error No 36. ****"), -1);
}

}  // namespace
