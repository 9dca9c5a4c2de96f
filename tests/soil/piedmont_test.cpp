// Piedmont residual soil p-y curves against the published equations worked
// by hand. Ei from the field test (table below), then
//   p = Ei b y                                   for y < 0.001 b,
//   p = Ei b y (1 - 0.21624703 ln(1000 y / b))   up to 0.0375 b,
//   p = 0.00811202840 Ei b^2                     beyond;
// Es = pm p / (ym y), and Ei b / ym at zero deflection.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_piedmont.h"
#include "special_soils_setup.h"

namespace {

using namespace korva_test;

struct Piedmont_Case {
    const char* name;
    int units;
    int test;            // 1 SPT, 2 CPT, 3 DMT, 4 PMT
    double top, bottom;  // test value at the top and bottom of the layer
    double Ei;           // by hand at mid-depth
    double Es[4];        // by hand at y = 0, 0.0005 b, 0.01 b, 0.05 b
};
void PrintTo(const Piedmont_Case& c, std::ostream* os) { *os << c.name; }

// Mid-depth value V = (top + bottom) / 2; b = 24 in (US) or 0.6 m (SI).
// Ei, US: SPT 22 N60, CPT 0.118 x 6.894757293168 qc = 0.81358136 qc,
//   DMT 0.076 Edmt, PMT 0.235 Epmt (psi/in).
// Ei, SI (kPa/m): SPT 22 x 6.894757293168 N60 / 0.0254,
//   CPT 0.81358136 qc / 0.0254, DMT (Edmt / 6.894757293168) x 0.076 x 6.89475729 / 0.0254,
//   PMT (Epmt / 6.894757293168) x 0.235 x 6.89475729 / 0.0254.
// Es at y = 0 and 0.0005 b: Ei b; at 0.01 b: Ei b (1 - 0.21624703 ln 10) = 0.50207281 Ei b;
// at 0.05 b: 0.0081120284 Ei b^2 / (0.05 b) = 0.16224057 Ei b.
//  US SPT N60 = 20: Ei = 440; Ei b = 10560; 5301.8889; 1713.2604.
//  US CPT qc = 400: Ei = 325.43254; 7810.3811; 3921.3800; 1267.1607.
//  US DMT 1500: Ei = 114; 2736; 1373.6712; 443.89019.
//  US PMT 1000: Ei = 235; 5640; 2831.6906; 915.03680.
//  SI SPT 20: Ei = 3033.6932 / 0.0254 = 119436.74; Ei b = 71662.044; 35979.564; 11626.491.
//  SI CPT 3000 kPa: Ei = 2440.7441 / 0.0254 = 96092.287; 57655.372; 28947.195; 9354.0403.
//  SI DMT 12000 kPa: Ei = 1740.4484 x 0.52400155 / 0.0254 = 35905.512; 21543.307; 10816.309; 3495.1984.
//  SI PMT 7000 kPa: Ei = 1015.2642 x 1.6202680 / 0.0254 = 64763.779; 38858.268; 19509.680; 6304.3874.
const Piedmont_Case kCases[] = {
    {"us_spt", 1, 1, 10.0, 30.0, 440.0, {10560.0, 10560.0, 5301.888858448188, 1713.260398400929}},
    {"us_cpt",
     1,
     2,
     300.0,
     500.0,
     325.4325442375296,
     {7810.381061700711, 7810.381061700711, 3921.3799556122854, 1267.1606599841318}},
    {"us_dmt", 1, 3, 1000.0, 2000.0, 114.0, {2736.0, 2736.0, 1373.6712042343033, 443.8901941311499}},
    {"us_pmt", 1, 4, 800.0, 1200.0, 235.0, {5640.0, 5640.0, 2831.690640307555, 915.0368036914053}},
    {"si_spt",
     2,
     1,
     10.0,
     30.0,
     119436.74051157165,
     {71662.04430694299, 71662.04430694299, 35979.563852708474, 11626.490774577478}},
    {"si_cpt",
     2,
     2,
     2000.0,
     4000.0,
     96092.28668430993,
     {57655.37201058596, 57655.37201058596, 28947.19455422455, 9354.040305000974}},
    {"si_dmt",
     2,
     3,
     8000.0,
     16000.0,
     35905.51179452577,
     {21543.307076715464, 21543.307076715464, 10816.30868978842, 3495.198377379459}},
    {"si_pmt",
     2,
     4,
     6000.0,
     8000.0,
     64763.77949780141,
     {38858.267698680844, 38858.267698680844, 19509.679599453888, 6304.387424110975}},
};

// Layer 0..240 in (US) or 0..6 m (SI); the node at mid-depth.
void Set_Piedmont(int units, int test, double top, double bottom) {
    Reset_Soil_Records(units);
    const bool us = units == 1;
    const double b = us ? 24.0 : 0.6;
    Set_Plain_Pile(b, us ? 480.0 : 12.0);
    Set_Special_Layer(12, 0.0, us ? 240.0 : 6.0);
    auto& P = korva::soil_property_profiles;
    P.i_FieldTestType(1) = test;
    P.i_FieldTestType(2) = test;
    // Every column filled, so a test that read the wrong one would show.
    P.SoilNSPT(1) = P.SoilQc(1) = P.SoilEDMT(1) = P.SoilEPMT(1) = 7.0;
    P.SoilNSPT(2) = P.SoilQc(2) = P.SoilEDMT(2) = P.SoilEPMT(2) = 9.0;
    auto& column = test == 1 ? P.SoilNSPT : test == 2 ? P.SoilQc : test == 3 ? P.SoilEDMT : P.SoilEPMT;
    column(1) = top;
    column(2) = bottom;
}

class PiedmontModulus : public ::testing::TestWithParam<Piedmont_Case> {};

TEST_P(PiedmontModulus, MatchesTheHandComputationForItsFieldTest) {
    const Piedmont_Case& c = GetParam();
    Set_Piedmont(c.units, c.test, c.top, c.bottom);
    const double b = c.units == 1 ? 24.0 : 0.6;
    const double x = c.units == 1 ? 120.0 : 3.0;
    EXPECT_NEAR(korva::fn_Piedmont_Ei_Field_Test(1, c.units, x), c.Ei, 1e-12 * c.Ei);
    const korva::Piedmont_Field_Test t = korva::Piedmont_Field_Test_at_Depth(1, x);
    EXPECT_DOUBLE_EQ(t.value, (c.top + c.bottom) / 2.0);
    EXPECT_EQ(t.test, c.test);
    Set_Nodes({x, x, x, x}, {0.0, 0.0005 * b, 0.01 * b, 0.05 * b});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(i), c.Es[i - 1], 1e-9 * c.Es[i - 1]) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, PiedmontModulus, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The zero-deflection modulus carries the y-multiplier only (Ei b / ym);
// the secant carries both: pm = 2, ym = 0.5, yr = 0.12 in gives y = 0.24 in
// = 0.01 b and Es = 2 x 5301.8889 / 0.5 = 21207.556.
TEST(Piedmont, MultipliersOnTheInitialAndTheSecantModulus) {
    Set_Piedmont(1, 1, 10.0, 30.0);
    Set_Uniform_Multipliers(2.0, 0.5, 480.0);
    Set_Nodes({120.0, 120.0}, {0.0, 0.12});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 10560.0 / 0.5);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(2), 4.0 * 5301.888858448188, 1e-9 * 21207.6);
}

// A layer without thickness and a generic-units run give finite moduli: the
// top test value, and no resistance at all.
TEST(Piedmont, ZeroThicknessLayerAndGenericUnitsStayFinite) {
    Set_Piedmont(1, 1, 10.0, 30.0);
    auto& P = korva::soil_property_profiles;
    P.XStrengthPoint(2) = 0.0;
    korva::soil_layers.XLayerBottom(1) = 0.0;
    Set_Nodes({0.0}, {0.1});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    // N60 = 10: Ei = 220; 0.1 in lies between 0.024 and 0.9:
    // Es = 220 x 24 x (1 - 0.21624703 ln(100/24)) = 3650.5409.
    const double Es = 220.0 * 24.0 * (1.0 - 0.21624703162973105 * std::log(100.0 / 24.0));
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(1), Es, 1e-9 * Es);

    Set_Piedmont(3, 1, 10.0, 30.0);
    Set_Nodes({120.0, 120.0}, {0.0, 0.5});
    Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_EQ(korva::pile_node_arrays.EsAtNode(1), 0.0);
    EXPECT_EQ(korva::pile_node_arrays.EsAtNode(2), 0.0);
}

// Printed SPT curve at 120 in: the test block and the table. Rows run from 0
// through 0.001 b = 0.024 to 0.0375 b = 0.9 and 1.05 x 0.9 = 0.945 on the
// plateau 0.0081120284 x 440 x 576 = 2055.9125.
TEST(Piedmont, PrintedCurveShowsItsTestAndEndsOnThePlateau) {
    Set_Piedmont(1, 1, 10.0, 30.0);
    Set_Print_Point(120.0);
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NE(Find_Line(out.report, "p-y Curve Computed Using the Piedmont Residual Soil Criteria"), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Type of Field Test", "Standard Penetration Test")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("SPT  N60-value", "      20.000  blows/ft")), -1);
    EXPECT_NE(Find_Line(out.report, Label_Line("Initial p-y Modulus from Field Tests", "     440.000 psi/in")), -1);
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    ASSERT_GE(heading, 0);
    // y1 = 0.024: p = 440 x 24 x 0.024 = 253.44.
    EXPECT_EQ(out.report.at(heading + 3), PY_Row("0.02400", "253.44000"));
    EXPECT_EQ(out.report.at(heading + 17), PY_Row("0.90000", "2055.91248"));
    EXPECT_EQ(out.report.at(heading + 18), PY_Row("0.94500", "2055.91248"));
}

// Generic units print the test type and nothing of its value.
TEST(Piedmont, GenericUnitsPrintOnlyTheTestType) {
    Set_Piedmont(3, 4, 800.0, 1200.0);
    Set_Print_Point(120.0);
    const Captured out = Capture([] { korva::Compute_PY_Soil_Layer(1); });
    EXPECT_NE(Find_Line(out.report, Label_Line("Type of Field Test              ", "Pressuremeter Test")), -1);
    EXPECT_EQ(Find_Line_Starting(out.report, "DMT Epmt"), -1);
}

}  // namespace
