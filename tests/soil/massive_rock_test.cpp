// Massive rock p-y curves (Liang, Yang and Nusairat, 2009) against values
// worked by hand from the published equations:
//   Hoek-Brown: mb = mi e^((GSI-100)/28), s = e^((GSI-100)/9),
//               a = max(0.5, 0.65 - GSI/200) (0.5 from GSI 30 up);
//   at a confining stress s3: s1 = s3 + sci (mb s3/sci + s)^a, D = s1 - s3,
//     sn = s3 + D^2 / (2D + 0.5 sci mb), tau = (sn - s3) sqrt(1 + sci mb / 2D),
//     phi = pi/2 - asin(2 tau / D), c' = tau - sn tan(phi);
//   shallow wedge p_us (socket length H, s3 at H/3), deep
//   p_ud = (pi/4 s1d - P_active + 2 tau_max / 3) b with s3d = z gamma' and
//   tau_max = 0.45 sqrt(sci in MPa) (5.4194 sqrt(psi), 14.23025 sqrt(kPa));
//   pu = min(p_us, p_ud); Em = Ei / 100 e^(GSI/21.7) when none is given;
//   Ki = (b / 1 ft) Em e^(-2 nu) (EI / (Em b^4))^0.284;  p = y / (1/Ki + y/pu).
//
// The rock (US units): b = 48 in, EI = 2.9e11 lb-in2, sci = 5000 psi,
// GSI = 50, mi = 10, nu = 0.25, Ei = 1.5e6 psi (no Em given),
// gamma' = 0.05 pci, one layer from the ground at the pile head to 600 in.
//   mb = 1.6767725, s = 0.0038659, a = 0.5, Em = 15000 e^(2.3041) = 150234.54 psi,
//   Ki = 4 x 150234.54 x e^-0.5 x (2.9e11 / (150234.54 x 48^4))^0.284 = 273470.76 psi.
//   | x (in) | s3 shallow | p_us (lb/in) | s1d (psi) | p_ud (lb/in) | pu        |
//   | 0      | 0          | 14922.366    | 310.88    | 23982.701    | p_us      |
//   | 3      | 0.05       | 20983.548    | 313.05    | 24064.360    | p_us      |
//   | 480    | 8.0        | 1143635.7    | 569.77    | 33742.381    | p_ud      |
// The secant modulus at deflection y is Es = 1 / (1/Ki + y/pu).
#include <gtest/gtest.h>

#include <cmath>

#include "records/section_records.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

double Secant(double Ki, double pu, double y) { return 1.0 / (1.0 / Ki + y / pu); }

void Set_Massive_Rock_Layer(int k, double top, double bottom, double qu, double gamma, double Ei, double Em,
                            double GSI = 50.0, double mi = 10.0, double nu = 0.25) {
    Layer_Values v;
    v.code = 13;
    v.top = top;
    v.bottom = bottom;
    v.qu_top = v.qu_bottom = qu;
    v.gamma_top = v.gamma_bottom = gamma;
    Set_Layer(k, v);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    for (int p : {2 * k - 1, 2 * k}) {
        P.RockEi(p) = Ei;
        P.RockEm(p) = Em;
        P.RockGSI(p) = GSI;
        P.RockMi(p) = mi;
        P.RockNu(p) = nu;
    }
}

void Set_US_Massive_Rock(double GSI = 50.0) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(48.0, 600.0);  // EI = 29e6 x 1e4 = 2.9e11 lb-in2
    Set_Massive_Rock_Layer(1, 0.0, 600.0, 5000.0, 0.05, 1.5e6, 0.0, GSI);
}

void Set_Solver_Nodes(std::initializer_list<double> depths, std::initializer_list<double> deflections,
                      double EI = 2.9e11) {
    Set_Nodes(depths, deflections);
    for (int i = 1; i <= korva::pile_case_scalars.i_NumNodes; ++i) korva::pile_node_arrays.EIInitialAtNode(i) = EI;
}

constexpr double kKi = 273470.7646034024;

TEST(MassiveRock, ShallowAndDeepResistanceMatchHandWorkedValues) {
    Set_US_Massive_Rock();
    Set_Solver_Nodes({0.0, 3.0, 480.0, 480.0, 3.0}, {0.05, 0.05, 0.1, 0.0, 0.0});
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), Secant(kKi, 14922.365765307914, 0.05), 1e-6);
    EXPECT_NEAR(Es(2), Secant(kKi, 20983.547846048692, 0.05), 1e-6);
    EXPECT_NEAR(Es(3), Secant(kKi, 33742.38057842279, 0.1), 1e-6);
    // No deflection: the initial modulus Ki (over ym).
    EXPECT_NEAR(Es(4), kKi, 1e-6);
    EXPECT_NEAR(Es(5), kKi, 1e-6);
}

// GSI 20: a = 0.65 - 0.1 = 0.55 (below GSI 30 the exponent grows), mb =
// 10 e^(-80/28), s = e^(-80/9), Em = 15000 e^(20/21.7) = 37656.3 psi;
// at 480 in pu = p_ud = 20738.97 lb/in and Ki = 101629.41 psi.
TEST(MassiveRock, LowGeologicalStrengthIndexRaisesTheExponent) {
    Set_US_Massive_Rock(20.0);
    Set_Solver_Nodes({480.0, 480.0}, {0.0, 0.1});
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 101629.4109804208, 1e-6);
    EXPECT_NEAR(Es(2), Secant(101629.4109804208, 20738.970307678832, 0.1), 1e-6);
}

// Rock under 120 in of clay (gamma' 0.03 pci), given Em = 750000 psi:
// at x = 240 in, H = 120, sigma_v = 3.6 psi, s3 = 160 x 0.035 = 5.6 psi,
// gamma' = 0.04 pci; p_ud = 28491.107 lb/in controls, Ki = 864744.09 psi.
TEST(MassiveRock, RockUnderClayUsesTheOverburdenAndTheGivenModulus) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(48.0, 720.0);
    Layer_Values clay;
    clay.code = 1;
    clay.top = 0.0;
    clay.bottom = 120.0;
    clay.c_top = clay.c_bottom = 5.0;
    clay.gamma_top = clay.gamma_bottom = 0.03;
    Set_Layer(1, clay);
    Set_Massive_Rock_Layer(2, 120.0, 720.0, 5000.0, 0.05, 0.0, 750000.0);
    Set_Solver_Nodes({240.0, 240.0}, {0.0, 0.2});
    Capture([] { korva::Compute_PY_Massive_Rock(2); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 864744.0863195157, 1e-6);
    EXPECT_NEAR(Es(2), Secant(864744.0863195157, 28491.10738741809, 0.2), 1e-6);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(330), 0);
}

// The same rock and pile in SI units: b / 0.3048 m in Ki and 14.23025 in
// tau_max give the same physical curve (1 psi = 6.894757 kPa, 1 lb/in =
// 0.1751268 kN/m; tau_max's constants agree to 5 digits).
TEST(MassiveRock, CurveAgreesAcrossUnitSystems) {
    const double kPa = 6.894757293168361, kN_per_m = 4.4482216152605e-3 / 0.0254;
    Reset_Soil_Records(2);
    Set_Plain_Pile(1.2192, 15.24);
    const double gamma = 0.05 * 271.4471375263677;
    Set_Massive_Rock_Layer(1, 0.0, 15.24, 5000.0 * kPa, gamma, 1.5e6 * kPa, 0.0);
    const double EI = 2.9e11 * 4.4482216152605e-3 * 0.0254 * 0.0254;
    Set_Solver_Nodes({12.192, 12.192}, {0.0, 0.00254}, EI);
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), kKi * kPa, 1e-9 * Es(1));
    EXPECT_NEAR(Es(2), Secant(kKi, 33742.38057842279, 0.1) * kPa, 1e-5 * Es(2));
    const double pu_si = 1.0 / (1.0 / Es(2) - 1.0 / Es(1)) * 0.00254;
    EXPECT_NEAR(pu_si, 33742.38057842279 * kN_per_m, 1e-5 * pu_si);
}

// Generic units take the US reference length (b / 12) and the other
// tau_max constant: Ki is the US one, and p_ud grows by
// 2/3 x (14.23025 - 5.4194) x sqrt(5000) x 48 = 19936.68 lb/in to 53679.06.
TEST(MassiveRock, GenericUnitsUseTheUSLengthAndTheOtherShearConstant) {
    Reset_Soil_Records(3);
    Set_Plain_Pile(48.0, 600.0);
    Set_Massive_Rock_Layer(1, 0.0, 600.0, 5000.0, 0.05, 1.5e6, 0.0);
    Set_Solver_Nodes({480.0, 480.0}, {0.0, 0.1});
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), kKi, 1e-6);
    const double pu = 33742.38057842279 + 2.0 / 3.0 * (14.23025 - 5.4194) * std::sqrt(5000.0) * 48.0;
    EXPECT_NEAR(Es(2), Secant(kKi, pu, 0.1), 1e-6);
}

struct Ratio_Case {
    double Ei, Em;
    int warning;
};

TEST(MassiveRock, ModulusRatiosOutsideTheUsualRangeWarn) {
    // Em 5 sci (below 10) warns -330; Ei 400 sci with no Em warns -331;
    // Em 10 sci and Ei 75 sci are inside.
    const Ratio_Case cases[] = {{1.5e6, 25000.0, 330}, {2.0e6, 0.0, 331}, {1.5e6, 50000.0, 0}, {375000.0, 0.0, 0}};
    for (const Ratio_Case& c : cases) {
        Reset_Soil_Records(1);
        Set_Plain_Pile(48.0, 600.0);
        Set_Massive_Rock_Layer(1, 0.0, 600.0, 5000.0, 0.05, c.Ei, c.Em);
        Set_Solver_Nodes({480.0}, {0.0});
        Capture([] { korva::Compute_PY_Massive_Rock(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_EQ(korva::warning_registry.i_WarningCount(330), c.warning == 330 ? 1 : 0) << c.Ei << " " << c.Em;
        EXPECT_EQ(korva::warning_registry.i_WarningCount(331), c.warning == 331 ? 1 : 0) << c.Ei << " " << c.Em;
    }
}

struct Refusal {
    const char* what;
    void (*spoil)();
    int error;
    const char* title;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class MassiveRockRefuses : public ::testing::TestWithParam<Refusal> {};

TEST_P(MassiveRockRefuses, BadRockInputWithItsInputError) {
    Set_US_Massive_Rock();
    GetParam().spoil();
    Set_Solver_Nodes({480.0}, {0.1});
    korva::pile_node_arrays.EsAtNode(1) = -1.0;
    const Captured out = Capture([] { korva::Compute_PY_Massive_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, GetParam().error);
    EXPECT_NE(Find_Line(out.report, GetParam().title), -1);
    EXPECT_NE(Find_Line(out.runtime, GetParam().title), -1);
    EXPECT_EQ(Es(1), -1.0);  // nothing written
}

void Set_Nu(double nu) { korva::soil_property_profiles.RockNu(1) = korva::soil_property_profiles.RockNu(2) = nu; }

INSTANTIATE_TEST_SUITE_P(
    Cases, MassiveRockRefuses,
    ::testing::Values(
        Refusal{"PoissonHalf", [] { Set_Nu(0.5); }, 186, "***** Input Error No. 86 *****"},
        Refusal{"PoissonZero", [] { Set_Nu(0.0); }, 185, "***** Input Error No. 85 *****"},
        Refusal{"NegativeMassModulus",
                [] { korva::soil_property_profiles.RockEm(1) = korva::soil_property_profiles.RockEm(2) = -1.0; }, 189,
                "***** Input Error No. 89 *****"},
        Refusal{"NoModulusAtAll",
                [] { korva::soil_property_profiles.RockEi(1) = korva::soil_property_profiles.RockEi(2) = 0.0; }, 182,
                "**** Input Data Error No. 82 ****"},
        Refusal{"NegativeIntactModulusBesideAGivenMassModulus",
                [] {
                    korva::soil_property_profiles.RockEi(1) = korva::soil_property_profiles.RockEi(2) = -1.5e6;
                    korva::soil_property_profiles.RockEm(1) = korva::soil_property_profiles.RockEm(2) = 750000.0;
                },
                145, "**** Input Data Error No. 45 ****"},
        Refusal{"ZeroIntactStrength",
                [] { korva::soil_property_profiles.RockQu(1) = korva::soil_property_profiles.RockQu(2) = 0.0; }, 145,
                "**** Input Data Error No. 45 ****"},
        Refusal{"LayerWithoutThickness",
                [] {
                    korva::soil_property_profiles.XStrengthPoint(1) = 480.0;
                    korva::soil_property_profiles.XStrengthPoint(2) = 480.0;
                },
                184, "***** Input Error No. 84 *****"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

TEST(MassiveRock, PoissonJustBelowHalfPasses) {
    Set_US_Massive_Rock();
    Set_Nu(0.49);
    Set_Solver_Nodes({480.0}, {0.0});
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

TEST(MassiveRock, NoModulusAtAllWarnsBeforeItsError) {
    Set_US_Massive_Rock();
    korva::soil_property_profiles.RockEi(1) = korva::soil_property_profiles.RockEi(2) = 0.0;
    Set_Solver_Nodes({480.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Massive_Rock(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 182);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(331), 1);
    EXPECT_NE(Find_Line(out.runtime, "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "), -1);
    EXPECT_NE(Find_Line(out.report, "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "), -1);
}

void Set_Print_Point(double depth) {
    Set_Nodes({depth}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = depth;
    korva::py_output_depths.PYOutputPoint(1).XDepth = depth;
}

// The printed curve comes before any load case has given the nodes their
// stiffness (here the node arrays hold nothing): its EI must be the pile's,
// from the section, so that it is the curve the solver then uses.
TEST(MassiveRock, PrintedCurveTakesTheStiffnessOfTheSection) {
    Set_US_Massive_Rock();
    Set_Print_Point(480.0);
    korva::pile_node_arrays.EIInitialAtNode.fill(0.0);
    const Captured out = Capture([] { korva::Compute_PY_Massive_Rock(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"),
              -1);
    const int ei_line = Find_Line_Starting(out.report, "Bending Stiffness of pile (Initial)");
    ASSERT_GE(ei_line, 0);
    EXPECT_EQ(out.report[ei_line], Label_Line("Bending Stiffness of pile (Initial)", "  2.9000E+11 lb-in^2"));
    EXPECT_NE(Find_Line(out.report, Label_Line("K_i", "  273470.765 psi")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("p_u (deep conditions control)", "   33742.381 lb/in")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Hoek-Brown Material Index, mi", "        10")), -1);
    EXPECT_NE(Find_Line(out.report, "Computation Option 1: Rock mass modulus value computed internally."), -1);
    // Row 6: f = 0.5, y = pu / Ki = 0.12338615 in, p = pu / 2.
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    EXPECT_EQ(out.report[heading + 2], "       0.00000           0.00000");
    EXPECT_EQ(out.report[heading + 7], "       0.12339       16871.19029");
    // Row 17: 1.2 x 24 yr = 3.553508 in, p = 28.8 / 29.8 pu = 32610.086.
    EXPECT_EQ(out.report[heading + 18], "       3.55351       32610.08593");
}

TEST(MassiveRock, PrintedCurveWithNonlinearBendingStartsFromTheMomentCurvatureCurve) {
    Set_US_Massive_Rock();
    Set_Print_Point(480.0);
    korva::run_options.i_Analysis_Type = korva::run_options.i_CodeConventional;
    korva::pile_section(1).i_Section_Type = 1;
    korva::nonlinear_ei_tables.i_MEI_Num_Points(1, 1) = 2;
    korva::nonlinear_ei_tables.MEI_EI(1, 1, 1) = 2.0e8;  // kip-in2
    const Captured out = Capture([] { korva::Compute_PY_Massive_Rock(1); });
    korva::nonlinear_ei_tables.i_MEI_Num_Points(1, 1) = 0;
    korva::nonlinear_ei_tables.MEI_EI(1, 1, 1) = 0.0;
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const int ei_line = Find_Line_Starting(out.report, "Bending Stiffness of pile (Initial)");
    ASSERT_GE(ei_line, 0);
    EXPECT_EQ(out.report[ei_line], Label_Line("Bending Stiffness of pile (Initial)", "  2.0000E+11 lb-in^2"));
}

TEST(MassiveRock, DeflectionIsMeasuredFromTheSoilMovement) {
    Set_US_Massive_Rock();
    Set_Solver_Nodes({480.0}, {0.15});
    korva::soil_movement_data.SoilMovementAtNode(1) = 0.05;
    korva::pile_node_arrays.EquivLoadAtNode(1) = 7.0;
    Capture([] { korva::Compute_PY_Massive_Rock(1); });
    EXPECT_NEAR(Es(1), Secant(kKi, 33742.38057842279, 0.1), 1e-6);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(1), 7.0);
}

}  // namespace
