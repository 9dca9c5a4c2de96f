// Vuggy limestone p-y curves (Reese and Nyman, 1978) against values worked by
// hand from the published equations, with su = qu / 2:
//   y < yA = 0.0004 b:        p = 2000 su y
//   yA <= y <= yB = 0.0024 b: p = 0.8 b su + 100 su (y - yA), reaching b su
//   y > yB:                   p = 0.5 gamma' b z (brittle residual)
//
// The rock (US units): b = 36 in, qu = 2000 psi (su = 1000 psi),
// gamma' = 0.04 pci, one layer from the pile head to 600 in, curve at z = 120 in.
//   yA = 0.0144 in, pA = 28800 lb/in, yB = 0.0864 in, p(yB) = 36000 lb/in.
//   | y (in) | p (lb/in)                             | Es = p / y  |
//   | 0      | initial slope                         | 2.0e6       |
//   | 0.01   | 2000 x 1000 x 0.01 = 20000            | 2.0e6       |
//   | 0.05   | 28800 + 1e5 x (0.05 - 0.0144) = 32360 | 647200      |
//   | 0.0863 | 28800 + 1e5 x 0.0719 = 35990          | 417033.604  |
//   | 0.1    | 0.5 x 0.04 x 36 x 120 = 86.4          | 864         |
#include <gtest/gtest.h>

#include <cmath>

#include "soil_setup.h"

namespace {

using namespace korva_test;

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

void Set_Vuggy_Layer(double b, double bottom, double qu, double gamma) {
    Set_Plain_Pile(b, bottom);
    Layer_Values v;
    v.code = 11;
    v.top = 0.0;
    v.bottom = bottom;
    v.c_top = v.c_bottom = qu;
    v.gamma_top = v.gamma_bottom = gamma;
    Set_Layer(1, v);
}

void Set_US_Vuggy(double qu = 2000.0) {
    Reset_Soil_Records(1);
    Set_Vuggy_Layer(36.0, 600.0, qu, 0.04);
}

TEST(VuggyLimestone, SecantModuliMatchHandWorkedCurve) {
    Set_US_Vuggy();
    Set_Nodes({120.0, 120.0, 120.0, 120.0, 120.0}, {0.0, 0.01, -0.05, 0.0863, 0.1});
    Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 2.0e6, 1e-6);
    EXPECT_NEAR(Es(2), 2.0e6, 1e-6);
    EXPECT_NEAR(Es(3), 647200.0, 1e-6);
    EXPECT_NEAR(Es(4), 35990.0 / 0.0863, 1e-6);
    EXPECT_NEAR(Es(5), 864.0, 1e-9);
}

// The same rock in SI units: the curve has no unit constant, so the modulus
// is the same physical one (1 psi = 6.894757 kPa).
TEST(VuggyLimestone, ModulusAgreesAcrossUnitSystems) {
    const double kPa_per_psi = 6.894757293168361;
    Reset_Soil_Records(2);
    Set_Vuggy_Layer(0.9144, 15.24, 2000.0 * kPa_per_psi, 0.04 * 271.4471375263677);
    Set_Nodes({3.048, 3.048, 3.048}, {0.0, 0.00127, 0.00254});
    Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 2.0e6 * kPa_per_psi, 1e-9 * Es(1));
    EXPECT_NEAR(Es(2), 647200.0 * kPa_per_psi, 1e-9 * Es(2));
    EXPECT_NEAR(Es(3), 864.0 * kPa_per_psi, 1e-6 * Es(3));
}

// Strength range of the field tests behind the criterion: su of 500 to 2500
// psi, so qu of 1000 to 5000 psi; nothing is said at the layer top.
struct Strength_Case {
    double qu;
    double depth;
    int warnings;
};

TEST(VuggyLimestone, StrengthOutsideTheTestedRangeWarns) {
    const Strength_Case cases[] = {{999.0, 120.0, 1},  {1000.0, 120.0, 0}, {5000.0, 120.0, 0},
                                   {5001.0, 120.0, 1}, {999.0, 0.0, 0},    {6000.0, 0.0, 0}};
    for (const Strength_Case& c : cases) {
        Set_US_Vuggy(c.qu);
        Set_Nodes({c.depth}, {0.0});
        Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_EQ(korva::warning_registry.i_WarningCount(308), c.warnings) << c.qu << " at " << c.depth;
    }
}

// In SI units su runs from 3447.38 to 17236.89 kPa (qu 6894.76 to 34473.78).
TEST(VuggyLimestone, StrengthRangeInSIUnits) {
    const Strength_Case cases[] = {{6894.0, 3.048, 1}, {6895.0, 3.048, 0}, {34473.0, 3.048, 0}, {34474.0, 3.048, 1}};
    for (const Strength_Case& c : cases) {
        Reset_Soil_Records(2);
        Set_Vuggy_Layer(0.9144, 15.24, c.qu, 10.858);
        Set_Nodes({c.depth}, {0.0});
        Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_EQ(korva::warning_registry.i_WarningCount(308), c.warnings) << c.qu;
    }
}

TEST(VuggyLimestone, ZeroOrNegativeStrengthIsAnInputErrorNotANaN) {
    for (double qu : {0.0, -2000.0}) {
        Set_US_Vuggy(qu);
        Set_Nodes({120.0}, {0.05});
        const Captured out = Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 145) << qu;
        EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 45 ****"), -1);
        EXPECT_FALSE(std::isnan(Es(1)));
    }
}

TEST(VuggyLimestone, DeflectionIsThePilesOwnEvenWithSoilMovement) {
    Set_US_Vuggy();
    Set_Nodes({120.0}, {0.05});
    korva::option_flags.b_SoilMovementOne = true;
    korva::soil_movement_data.SoilMovementAtNode(1) = 0.04;
    korva::pile_node_arrays.EquivLoadAtNode(1) = 7.0;
    Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
    EXPECT_NEAR(Es(1), 647200.0, 1e-6);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(1), 7.0);
}

TEST(VuggyLimestone, PrintedCurveEndsAtYB) {
    Set_US_Vuggy();
    Set_Nodes({120.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 120.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 120.0;
    const Captured out = Capture([] { korva::Compute_PY_Vuggy_Limestone(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Uniaxial compressive strength", "    2000.000 psi")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    EXPECT_EQ(out.report[heading + 2], "       0.00000           0.00000");
    EXPECT_EQ(out.report[heading + 3], "       0.01440       28800.00000");
    // t = (0.0864 - 0.0144) / 15 = 0.0048: point 4 at 0.0192, p = 29280.
    EXPECT_EQ(out.report[heading + 4], "       0.01920       29280.00000");
    EXPECT_EQ(out.report[heading + 18], "       0.08640       36000.00000");
}

}  // namespace
