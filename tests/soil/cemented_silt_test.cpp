// Cemented silt (c-phi soil) against values worked by hand from the published
// equations:
//   Pu,phi = min(Pst, Psd), Reese's sand wedge and flow-around values,
//   Pu,c = min(c b (3 + gamma' z / c + J H / b), 9 c b) with J = 0.5,
//   Pu = A Pu,phi (A from the sand table at H / b), Pm = 1.5 Pu,phi + Pu,c,
//   ym = b / 60, yu = 3 b / 80, initial line k H y; m the slope from (ym, Pm)
//   to (yu, Pu), a parabola S y^(1/n) through (ym, Pm) with n = Pm / (|m| ym).
//   Type 1: line, parabola, straight line, Pu; type 2: line, straight line
//   from where the line meets it, Pu; type 3: line up to Pu.
// phi = 35 deg: alpha = 17.5, beta = 62.5 deg, K0 = 0.4, Ka = tan^2(27.5) =
// 0.270990, Kp = tan^2(62.5) = 3.690172.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

constexpr double kPsiToKPa = 6.894757293168361;
constexpr double kPciToKNm3 = 271.4471375263677;

// Layer 1 of code 15 from the pile head to 1200 in: b = 24 in, c = 2 psi,
// phi = 35 deg, gamma' = 0.035 pci, k as given (pci); SI the same soil.
void Set_Silt(int units, double k) {
    Reset_Soil_Records(units);
    const bool si = units == 2;
    const double L = si ? 0.0254 : 1.0;
    Set_Plain_Pile(24.0 * L, 1200.0 * L);
    Layer_Values v;
    v.code = 15;
    v.bottom = 1200.0 * L;
    v.c_top = v.c_bottom = si ? 2.0 * kPsiToKPa : 2.0;
    v.phi_top = v.phi_bottom = 35.0;
    v.gamma_top = v.gamma_bottom = si ? 0.035 * kPciToKNm3 : 0.035;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = si ? k * kPciToKNm3 : k;
}

double Es(int node) { return korva::pile_node_arrays.EsAtNode(node); }

struct Point_Case {
    const char* name;
    double k;
    bool cyclic;
    double z, y, Es;  // US units
};
void PrintTo(const Point_Case& c, std::ostream* os) { *os << c.name; }

// z = H = 24, k = 60 (kz = 1440), static:
//   Pst = gamma' z [K0 H tanphi sinbeta / (tan(beta - phi) cos alpha)
//         + Kp (b + H tanbeta tanalpha) + K0 H tanbeta (tanphi sinbeta - tanalpha)
//         - Ka b] = 128.81494;  Psd = b gamma' z [K0 tanphi Kp^2 + Ka (Kp^4 - 1)]
//         = 1084.4760;  Pu,phi = 128.81494; A(1.0) = 2.11: Pu = 271.79952
//   Pu,c = 2 x 24 (3 + 0.035 x 24 / 2 + 0.5) = 188.16; Pm = 381.38241
//   m = (271.79952 - 381.38241) / 0.5 = -219.16578, n = 4.3503873,
//   S = Pm / 0.4^(1/n) = 470.79622, yk = (S / kz)^(n / (n - 1)) = 0.2341818:
//   type 1.
//   y = 0.1 < yk: p = kz y                        Es = 1440
//   y = 0.3: p = S 0.3^(1/n) = 356.97817           Es = 1189.9272
//   y = 0.6: p = Pm + m (0.6 - 0.4) = 337.54925    Es = 562.58208
//   y = 1.2 > yu: p = Pu                          Es = 226.49960
// Cyclic, A(1.0) = 1.07: Pu = 137.83198, m = -487.10085, n = 1.9574099,
//   S = 609.05979, yk = 0.1721753: type 1.
//   y = 0.3: p = S 0.3^(1/n) = 329.25475           Es = 1097.5158
//   y = 1.2: p = Pu                               Es = 114.85999
// z = H = 120 (kz = 7200), static: Pst = 1841.7591 < Psd = 5422.3801,
//   A(5.0) = 0.88: Pu = 1620.7480; Pu,c = 48 (3 + 2.1 + 2.5) = 364.8,
//   Pm = 3127.4387, m = -3013.3813; the line meets the straight line at
//   Ymu = (Pm - m ym) / (kz - m) = 0.4242269, between ym and yu, and
//   Yur = Pu / kz = 0.2251 < yu: type 2, Pmu = kz Ymu = 3054.4338.
//   y = 0.2 < Ymu: Es = kz = 7200
//   y = 0.6: p = Pmu + m (0.6 - Ymu) = 2524.7624   Es = 4207.9374
//   y = 1.0 >= yu: p = Pu                         Es = 1620.7480
// z = 24, k = 5 (kz = 120): Yur = 271.79952 / 120 = 2.265 >= yu: type 3.
//   y = 1.0: p = kz y                             Es = 120
//   y = 3.0: p = Pu                               Es = 90.599839
const Point_Case kPoints[] = {
    {"type1_initial_line", 60.0, false, 24.0, 0.1, 1440.0},
    {"type1_parabola", 60.0, false, 24.0, 0.3, 1189.9272403182283},
    {"type1_straight_line", 60.0, false, 24.0, 0.6, 562.5820826328188},
    {"type1_ultimate", 60.0, false, 24.0, 1.2, 226.49959700551824},
    {"cyclic_type1_parabola", 60.0, true, 24.0, 0.3, 1097.5158388731445},
    {"cyclic_type1_ultimate", 60.0, true, 24.0, 1.2, 114.85998521132916},
    {"type2_initial_line", 60.0, false, 120.0, 0.2, 7200.0},
    {"type2_straight_line", 60.0, false, 120.0, 0.6, 4207.937369245032},
    {"type2_ultimate", 60.0, false, 120.0, 1.0, 1620.7480279244228},
    {"type3_initial_line", 5.0, false, 24.0, 1.0, 120.0},
    {"type3_ultimate", 5.0, false, 24.0, 3.0, 90.59983880220729},
};

class CementedSiltPoints : public ::testing::TestWithParam<Point_Case> {};

TEST_P(CementedSiltPoints, SecantModulusMatchesHandWorkedCurveInUSAndSI) {
    const Point_Case& p = GetParam();
    for (int units : {1, 2}) {
        const double L = units == 2 ? 0.0254 : 1.0;
        Set_Silt(units, p.k);
        korva::option_flags.b_Cyclic = p.cyclic;
        Set_Nodes({p.z * L}, {p.y * L});
        Capture([] { korva::Compute_PY_Soil_Layer(1); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0) << units;
        const double expected = units == 2 ? p.Es * kPsiToKPa : p.Es;
        EXPECT_NEAR(Es(1), expected, 1e-8 * expected) << units;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CementedSiltPoints, ::testing::ValuesIn(kPoints),
                         [](const ::testing::TestParamInfo<Point_Case>& info) { return info.param.name; });

// Below the first layer the wedge brackets, A, the J term and kz use the
// equivalent depth H, while the factor gamma' z in front of the wedge, Psd
// and gamma' z / c use the physical depth z. Layer 2 from 120 in with an
// equivalent top depth of 60 in; node at 144 in: z = 144, H = 84.
//   Pst = 1671.1529 (gamma' 144 [.. H = 84 ..]), Psd = 6506.8561, A(3.5) = 0.98:
//   Pu = 1637.7299; Pu,c = 48 (3 + 0.035 x 144 / 2 + 0.5 x 84 / 24) = 348.96,
//   Pm = 2855.6894, kz = 60 x 84 = 5040: type 2; y = 1.2 >= yu: Es = Pu / 1.2
//   = 1364.7749. First pass: Es = kz = 5040.
TEST(CementedSilt, EquivalentDepthEntersWhereTheCriterionSays) {
    Set_Silt(1, 60.0);
    Layer_Values top;
    top.code = 15;
    top.bottom = 120.0;
    top.c_top = top.c_bottom = 2.0;
    top.phi_top = top.phi_bottom = 35.0;
    top.gamma_top = top.gamma_bottom = 0.035;
    Set_Layer(1, top);
    Layer_Values v = top;
    v.top = 120.0;
    v.bottom = 1200.0;
    Set_Layer(2, v);
    korva::soil_property_profiles.SoilKTop(2) = korva::soil_property_profiles.SoilKBottom(2) = 60.0;
    korva::layering_correction_data.XEquivalentDepth(2) = 60.0;
    Set_Nodes({144.0, 144.0}, {1.2, 0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(2); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 1364.7749087776465, 1e-8 * 1364.77);
    EXPECT_DOUBLE_EQ(Es(2), 5040.0);
}

struct Default_k_Case {
    const char* name;
    int units;
    bool cyclic;
    double c, gamma, phi, k;
};
void PrintTo(const Default_k_Case& c, std::ostream* os) { *os << c.name; }

class CementedSiltDefaultK : public ::testing::TestWithParam<Default_k_Case> {};

// k = kc (by cohesion and loading) + kphi (by friction angle and unit
// weight); the first pass at z = 24 (or 1 m) gives k H.
TEST_P(CementedSiltDefaultK, DefaultModulusIsTheSumOfBothTables) {
    const Default_k_Case& d = GetParam();
    Set_Silt(d.units, 0.0);
    korva::option_flags.b_Cyclic = d.cyclic;
    for (int p = 1; p <= 2; ++p) {
        korva::soil_property_profiles.SoilCu(p) = d.c;
        korva::soil_property_profiles.SoilGamma(p) = d.gamma;
        korva::soil_property_profiles.SoilPhi(p) = d.phi;
    }
    const double z = d.units == 2 ? 1.0 : 24.0;
    Set_Nodes({z}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), d.k * z, 1e-9 * d.k * z);
}

INSTANTIATE_TEST_SUITE_P(Cases, CementedSiltDefaultK,
                         ::testing::Values(Default_k_Case{"us_static_500_plus_90", 1, false, 10.0, 0.06, 33.0, 590.0},
                                           Default_k_Case{"us_cyclic_200_plus_90", 1, true, 10.0, 0.06, 33.0, 290.0},
                                           Default_k_Case{"us_class_bounds", 1, false, 6.944444444444445,
                                                          0.04507112268518519, 36.0, 500.0 + 60.0},
                                           Default_k_Case{"si_static", 2, false, 100.0, 10.0, 40.0,
                                                          271447.2 + 33930.9}),
                         [](const ::testing::TestParamInfo<Default_k_Case>& info) { return info.param.name; });

TEST(CementedSilt, PrintedTypeOneCurve) {
    Set_Silt(1, 60.0);
    Set_Nodes({24.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 24.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 24.0;
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using the Static Criteria for Cemented Silt"), -1);
    EXPECT_NE(Find_Line(out.report, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", "     381.382 lb/in")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Pu = A Pu,phi", "     271.800 lb/in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    ASSERT_GE(static_cast<int>(out.report.size()), heading + 19);
    // Point 2 at yk: kz yk = 337.22172; point 15 at ym: Pm; 16 at yu and 17
    // at 1.05 yu: Pu.
    EXPECT_EQ(out.report[heading + 3], "       0.23418         337.22172");
    EXPECT_EQ(out.report[heading + 16], "       0.40000         381.38241");
    EXPECT_EQ(out.report[heading + 17], "       0.90000         271.79952");
    EXPECT_EQ(out.report[heading + 18], "       0.94500         271.79952");
}

TEST(CementedSilt, ZeroCohesionAtTheTopPassesAndBelowIsInputError48) {
    Set_Silt(1, 60.0);
    korva::soil_property_profiles.SoilCu(1) = 0.0;
    Set_Nodes({0.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(Es(1), 0.0);
    korva::soil_property_profiles.SoilCu(2) = 0.0;
    Set_Nodes({0.0, 1200.0}, {0.0, 0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 148);
    EXPECT_NE(Find_Line(out.runtime, "**** Input Data Error No. 48 ****"), -1);
    EXPECT_NE(Find_Line(out.report, "          Layer = 1, Depth = 1200.000 in , c = 0.0000 psi "), -1);
}

// At the ground surface of a layer without cohesion there is no resistance
// at all: the curve lies on zero and a deflected node gets a zero modulus,
// not a not-a-number one.
TEST(CementedSilt, NoResistanceAtTheSurfaceGivesZeroNotNaN) {
    Set_Silt(1, 60.0);
    korva::soil_property_profiles.SoilCu(1) = 0.0;
    Set_Nodes({0.0}, {0.5});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(Es(1), 0.0);
}

TEST(CementedSilt, ZeroFrictionAngleIsInputError10) {
    Set_Silt(1, 60.0);
    korva::soil_property_profiles.SoilPhi(1) = korva::soil_property_profiles.SoilPhi(2) = 0.0;
    Set_Nodes({24.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 110);
}

TEST(CementedSilt, SlopeSteeperThanTheFrictionAngleIsRuntimeError23) {
    Set_Silt(1, 60.0);
    korva::pile_geometry.NetSlopeAngle = 40.0 * 3.141592653589793 / 180.0;
    Set_Nodes({24.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 223);
    EXPECT_NE(Find_Line(out.report, "**** Runtime Error No. 23 ****"), -1);
}

// A net slope of 10 deg, z = 24, y = 1.2 (beyond yu, so p = Pu = A Pst):
//   t = tan 10 tan 62.5 = 0.3387210; D = cos^2 10 - cos^2 35 = 0.298838,
//   Ka' = cos 10 (cos 10 - sqrt D) / (cos 10 + sqrt D) = 0.2817509.
//   Moving the way the ground falls (d and slope both positive):
//     F = 1 + t = 1.3387210, r = t / F = 0.2530184, h = 4r^3 - 3r^2 + 1
//     = 0.8727363, g = 1 / F: Pst = 87.971322, Pu = 2.11 Pst = 185.61949,
//     Es = 154.68291;
//   the other way: F = 1 - t = 0.6612790, r = 0.5122210, h = 0.7504554,
//     g = 1.5122210: Pst = 220.98722, Pu = 466.28303, Es = 388.56919.
//   Level ground gives Es = 226.49960 between the two.
TEST(CementedSilt, SlopingGroundLowersTheDownhillSideAndRaisesTheOther) {
    Set_Silt(1, 60.0);
    korva::pile_geometry.NetSlopeAngle = 10.0 * 3.141592653589793 / 180.0;
    Set_Nodes({24.0, 24.0}, {1.2, -1.2});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(Es(1), 154.6829082288547, 1e-8 * 154.68);
    EXPECT_NEAR(Es(2), 388.56919316277384, 1e-8 * 388.57);
}

// A net slope equal to the friction angle at the top of a layer without
// cohesion there: the wedge has no active coefficient (D = 0).
TEST(CementedSilt, SlopeEqualToTheFrictionAngleWithoutCohesionIsInputError11) {
    Set_Silt(1, 60.0);
    korva::soil_property_profiles.SoilCu(1) = 0.0;
    korva::pile_geometry.NetSlopeAngle = 35.0 * (3.141592653589793 / 180.0);
    Set_Nodes({0.0}, {0.0});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 111);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 11 ****"), -1);
}

TEST(CementedSilt, NegativeModulusStopsTheRun) {
    Set_Silt(1, 60.0);
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    korva::py_modification_factors.XPYModifier(2) = 1200.0;
    for (int k = 1; k <= 2; ++k) {
        korva::py_modification_factors.PMultiplier(k) = -1.0;
        korva::py_modification_factors.YMultiplier(k) = 1.0;
    }
    Set_Nodes({24.0}, {0.3});
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 254);
    EXPECT_NE(Find_Line(out.runtime, "**** Runtime Error No. 54 ****"), -1);
}

TEST(CementedSilt, NoDefaultModulusInGenericUnitsIsAnInputError) {
    Set_Silt(3, 0.0);
    Set_Nodes({24.0}, {0.0});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace
