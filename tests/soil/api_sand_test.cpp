// API sand p-y curves against points worked from the API recommendations:
//   C1 = tan(beta) (Kp tan(alpha) + K0 (tan(phi) sin(beta) (1/cos(alpha) + 1) - tan(alpha))),
//   C2 = Kp - Ka, C3 = Kp^2 (Kp + K0 tan(phi)) - Ka,
//   pu = min((C1 H + C2 b) g H, C3 b g z),
//   A = 0.9 cyclic, max(0.9, 3 - 0.8 H/b) static (z when the deep value governs),
//   p = A pu tanh(k z y / (A pu)).
#include <gtest/gtest.h>

#include <cmath>

#include "soil/sand_resistance.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// One API sand layer 0..1200 (inches in US runs), b = 24, gamma' = 0.03,
// phi = 35 deg, no k given, ground at the pile head, in the run's units.
void Set_API_Sand(int units) {
    Reset_Soil_Records(units);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values v;
    v.code = 7;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.gamma_top = v.gamma_bottom = 0.03;
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
}

// The same in US units with k = 100 pci.
void Set_US_API_Sand() {
    Set_API_Sand(1);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 100.0;
}

void Set_SI_API_Sand() {
    Reset_Soil_Records(2);
    Set_Plain_Pile(0.6096, 30.48);
    Layer_Values v;
    v.code = 7;
    v.top = 0.0;
    v.bottom = 30.48;
    v.gamma_top = v.gamma_bottom = 0.03 * 271.4471375263677;
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 100.0 *
                                                                                               271.4471375263677;
}

struct Point {
    double z, y, Es;
};

double Es_At(double z, double y) {
    Set_Nodes({z}, {y});
    Capture([] { korva::Compute_PY_API_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    return korva::pile_node_arrays.EsAtNode(1);
}

// phi = 35: C1 = 2.970448, C2 = 3.419182, C3 = 53.79345.
// z = 24: pus = (2.970448 x 24 + 3.419182 x 24) 0.03 x 24 = 110.4128 < pud =
//   929.5509; A = 3 - 0.8 = 2.2; A pu = 242.9082; k z = 2400.
//   y = 0.01: p = 242.9082 tanh(24 / 242.9082) = 23.92221.
// z = 60: pus = 468.5170; A = max(0.9, 1.0) = 1.0; k z = 6000.
// z = 180: pus = 3330.401 < pud = 6971.632; A = 0.9 (3 - 6 < 0.9).
const Point kStatic[] = {
    {24.0, 0.01, 2392.22078474},  {24.0, 0.1, 1837.64905276},  {24.0, 0.5, 485.766612766},
    {60.0, 0.01, 5967.41315773},  {60.0, 0.1, 4013.57164258},  {60.0, 0.5, 937.028871653},
    {180.0, 0.05, 17477.8704004}, {180.0, 0.5, 5965.23225743}, {180.0, 2.0, 1498.68045467},
};
// Cyclic: A = 0.9 at every depth; z = 24: A pu = 99.37152.
const Point kCyclic[] = {{24.0, 0.1, 977.97392035}, {24.0, 0.5, 198.743045159}, {180.0, 0.5, 5965.23225743}};

TEST(APISand, StaticSecantModuliMatchHandWorkedCurve) {
    for (const Point& p : kStatic) {
        Set_US_API_Sand();
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

TEST(APISand, CyclicSecantModuliMatchHandWorkedCurve) {
    for (const Point& p : kCyclic) {
        Set_US_API_Sand();
        korva::option_flags.b_Cyclic = true;
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

// SI, b = 0.6096 m: z = 0.6096 m gives A pu = 42.53974 kN/m, k z = 16547.4;
// z = 4.572 m gives pus = 583.2426 < pud = 1220.920, A = 0.9.
TEST(APISand, SIUnitsMatchHandWorkedCurve) {
    const Point points[] = {{0.6096, 0.00254, 12670.1442088},
                            {0.6096, 0.0127, 3349.24289615},
                            {4.572, 0.0127, 41128.8286124}};
    for (const Point& p : points) {
        Set_SI_API_Sand();
        EXPECT_NEAR(Es_At(p.z, p.y), p.Es, 1e-7 * p.Es) << "z " << p.z << " y " << p.y;
    }
}

TEST(APISand, NoDeflectionGivesKTimesDepth) {
    Set_US_API_Sand();
    EXPECT_DOUBLE_EQ(Es_At(60.0, 0.0), 6000.0);
}

// The default k of the API recommendations, with its two unit-weight classes.
TEST(APISand, DefaultKFollowsTheTable) {
    const double d = 3.141592653589793 / 180.0;
    auto us = [](double phi, double gamma) { return korva::Default_k_Sand(phi, gamma, true, false); };
    auto si = [](double phi, double gamma) { return korva::Default_k_Sand(phi, gamma, false, true); };
    EXPECT_NEAR(us(30.0 * d, 0.045), 34.54497, 1e-5);
    EXPECT_NEAR(us(30.0 * d, 0.05), 47.694, 1e-9);
    EXPECT_NEAR(us(20.0 * d, 0.03), 7.38493, 1e-5);
    EXPECT_NEAR(us(20.0 * d, 0.05), 7.38490, 1e-5);
    EXPECT_DOUBLE_EQ(us(50.0 * d, 0.03), 228.76571999999987);
    EXPECT_DOUBLE_EQ(us(50.0 * d, 0.05), 394.71299999999997);
    EXPECT_NEAR(si(50.0 * d, 12.0), 62097.79992075618, 1e-6);
    EXPECT_NEAR(si(50.0 * d, 13.0), 107143.7141024514, 1e-6);
}

// Generic units have no default k: Runtime Error 13, whatever code the run
// kept (0 in a fresh process as well as 3), from either sand criterion.
TEST(APISand, DefaultKInGenericUnitsIsRuntimeError13) {
    for (int units : {0, 3}) {
        for (void (*criterion)(int) : {korva::Compute_PY_API_Sand, korva::Compute_PY_Sand_Reese}) {
            Set_API_Sand(units);
            Set_Nodes({60.0}, {0.0});
            const Captured out = Capture([&] { criterion(1); });
            EXPECT_EQ(korva::run_state.i_ErrorNumber, 213) << units;
            EXPECT_NE(Find_Line(out.report, "**** Runtime Error No. 13 ****"), -1);
        }
    }
}

// A zero friction angle is refused below the first point of the layer only.
TEST(APISand, ZeroFrictionAngleBelowTheFirstPointIsInputError1) {
    Set_US_API_Sand();
    korva::soil_property_profiles.SoilPhi(1) = korva::soil_property_profiles.SoilPhi(2) = 0.0;
    Set_Nodes({0.0}, {0.0});
    Capture([] { korva::Compute_PY_API_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    Set_Nodes({0.0, 60.0}, {0.0, 0.0});
    const Captured out = Capture([] { korva::Compute_PY_API_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 101);
    EXPECT_NE(Find_Line(out.report, "Problem:  A zero was input for the friction angle for sand."), -1);
}

TEST(APISand, SlopeSteeperThanTheFrictionAngleIsInputError2) {
    Set_US_API_Sand();
    korva::pile_geometry.NetSlopeAngle = 40.0 * 3.141592653589793 / 180.0;
    Set_Nodes({60.0}, {0.0});
    Capture([] { korva::Compute_PY_API_Sand(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 102);
    korva::pile_geometry.NetSlopeAngle = 0.0;
}

// Printed points: sixteen equal steps to k z y / (A pu) = 2 pi; at z = 60
// the step is (pi/8) 468.5170 / 6000 = 0.0306644 in and point 9 (pi) has
// p = 468.5170 tanh(pi) = 466.7704.
TEST(APISand, PrintedCurveStepsToTwoPi) {
    Set_US_API_Sand();
    Set_Nodes({60.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 60.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 60.0;
    const Captured out = Capture([] { korva::Compute_PY_API_Sand(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    EXPECT_EQ(out.report.at(heading + 10), "       0.24531         466.77041");
}

}  // namespace

namespace {

using namespace korva_test;

// k from 100 at the top to -100 at the bottom passes zero inside the layer:
// below that a negative k would give a negative reaction. It is refused, in
// both sand criteria, rather than returned as a negative modulus.
TEST(APISand, NegativeSubgradeModulusInsideTheLayerIsAnInputError) {
    for (int code : {6, 7}) {
        Set_US_API_Sand();
        korva::soil_layers.i_SoilLayer_py_Type(1) = code;
        korva::soil_property_profiles.SoilKBottom(1) = -100.0;
        Set_Nodes({1000.0}, {0.5});
        Capture([&] { code == 6 ? korva::Compute_PY_Sand_Reese(1) : korva::Compute_PY_API_Sand(1); });
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 145) << code;
    }
}

}  // namespace

namespace {

using namespace korva_test;

// phi = 25 with a default k: -3030 only; phi = 50: -303 (and -3030, k being
// defaulted); phi = 25 with its own k: nothing.
TEST(APISand, FrictionAngleWarnings) {
    struct Case {
        double phi, k;
        int w303, w3030;
    };
    for (const Case& c : {Case{25.0, 0.0, 0, 1}, Case{50.0, 0.0, 1, 1}, Case{25.0, 100.0, 0, 0}}) {
        Set_US_API_Sand();
        korva::soil_property_profiles.SoilPhi(1) = korva::soil_property_profiles.SoilPhi(2) = c.phi;
        korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = c.k;
        Es_At(60.0, 0.1);
        EXPECT_EQ(korva::warning_registry.i_WarningCount(303), c.w303) << c.phi << " " << c.k;
        EXPECT_EQ(korva::warning_registry.i_WarningCount(3030), c.w3030) << c.phi << " " << c.k;
    }
}

}  // namespace
