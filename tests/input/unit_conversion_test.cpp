// Input units to computing units, checked against factors worked out by hand:
//   1 ft = 12 in                       (lengths and depths)
//   1 psf = 1/144 psi  (144 in2/ft2)   (c and residual strength)
//   1 pcf = 1/1728 pci (1728 in3/ft3)  (unit weights)
//   1 kip = 1000 lb                    (thrust list, see input_axial_thrust_test)
//   1 m = 1000 mm                      (SI soil movements, turned into metres as read)
// SI input (metres, kN, kPa, kN/m3) is already in computing units.
#include <gtest/gtest.h>

#include "records/pile_records.h"
#include "records/run_records.h"
#include "input/input.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// Puts the records in a fresh state for one unit system: 1 is US, 2 is SI, 0 and 3 are generic. SI
// input starts out marked as converted, while the other codes start unmarked, so a test that wants
// a conversion routine to set the mark for SI must clear it first.
void Prepare(int units) {
    Reset_Input_Records();
    run_options.IUNITS = units;
    run_state.b_UnitsConverted = units == 2;
}

// One layer 0..10 ft of soft clay, c 144 psf, unit weight 172.8 pcf.
void Set_Clay_Layer() {
    // The strengths and unit weights are multiples of the conversion divisors, so the expected
    // results come out round: 288 / 144 = 2 and 172.8 / 1728 = 0.1.
    soil_layers.i_Number_of_Layers = 1;
    soil_layers.i_SoilLayer_py_Type(1) = 1;
    soil_layers.XLayerTop(1) = 0.0;
    soil_layers.XLayerBottom(1) = 10.0;
    Soil_Property_Profiles& s = soil_property_profiles;
    s.XStrengthPoint(1) = 0.0;
    s.XStrengthPoint(2) = 10.0;
    s.XGammaPoint(2) = 10.0;
    s.SoilCu(1) = 144.0;
    s.SoilCu(2) = 288.0;
    s.SoilGamma(1) = 172.8;
    s.SoilGamma(2) = 172.8;
    s.SoilResidualStrength(2) = 72.0;
    // These three values are present to show that the conversion leaves them alone; a factor
    // applied to the whole profile would change them.
    s.SoilPhi(1) = 30.0;
    s.SoilEpsilon50(1) = 0.02;
    s.SoilKTop(1) = 100.0;
}

TEST(Unit_Conversion, UsSoilProfileInInchesPsiAndPci) {
    Prepare(1);
    Set_Clay_Layer();
    Convert_Input_Units_USCS();
    const Soil_Property_Profiles& s = soil_property_profiles;
    EXPECT_DOUBLE_EQ(soil_layers.XLayerBottom(1), 120.0);  // 10 ft x 12
    EXPECT_DOUBLE_EQ(s.XStrengthPoint(2), 120.0);
    EXPECT_DOUBLE_EQ(s.XGammaPoint(2), 120.0);
    EXPECT_DOUBLE_EQ(s.SoilCu(1), 1.0);                // 144 psf / 144
    EXPECT_DOUBLE_EQ(s.SoilCu(2), 2.0);                // 288 psf / 144
    EXPECT_DOUBLE_EQ(s.SoilGamma(1), 0.1);             // 172.8 pcf / 1728
    EXPECT_DOUBLE_EQ(s.SoilResidualStrength(2), 0.5);  // 72 psf / 144
    // Not converted: angle, strain, modulus.
    EXPECT_DOUBLE_EQ(s.SoilPhi(1), 30.0);
    EXPECT_DOUBLE_EQ(s.SoilEpsilon50(1), 0.02);
    EXPECT_DOUBLE_EQ(s.SoilKTop(1), 100.0);
    EXPECT_TRUE(run_state.b_UnitsConverted);
}

// For layer types 10 and 11 the strength is entered in psi, so the psf divisor must not reach it:
// 1000 has to stay 1000 and not become 6.94. Points 1 to 4 are the top and bottom of the two
// layers.
TEST(Unit_Conversion, WeakRockAndVuggyLimestoneKeepQuInPsi) {
    Prepare(1);
    soil_layers.i_Number_of_Layers = 2;
    soil_layers.i_SoilLayer_py_Type(1) = 10;
    soil_layers.i_SoilLayer_py_Type(2) = 11;
    Soil_Property_Profiles& s = soil_property_profiles;
    for (int p = 1; p <= 4; ++p) s.SoilCu(p) = 1000.0;
    s.SoilGamma(1) = 1728.0;
    Convert_Input_Units_USCS();
    // The tolerance of 1e-9 leaves room for round-off, whereas the exact comparison below suits
    // 1728 / 1728.
    for (int p = 1; p <= 4; ++p) EXPECT_NEAR(s.SoilCu(p), 1000.0, 1e-9) << p;
    // The exemption covers the strength only; the unit weight of the same rock layer is still
    // divided by 1728.
    EXPECT_DOUBLE_EQ(s.SoilGamma(1), 1.0);  // 1728 pcf / 1728
}

// Most entries sit at high indices, such as profile 100, curve 80 and section 20, while the counts
// are small or not set. The conversion must therefore run over these tables whole and not stop at
// the number in use.
TEST(Unit_Conversion, UsDepthTablesAndSectionLengthsInInches) {
    Prepare(1);
    pile_geometry.PileLength = 50.0;
    pile_case_scalars.XGroundSurface = 2.0;
    soil_movement_data.XSoilMovement(1, 0) = 5.0;
    soil_movement_data.SoilMovement(1, 0) = 0.5;
    soil_movement_data.XSoilMovement(100, 100) = 1.0;
    py_modification_factors.XPYModifier(80) = 3.0;
    py_modification_factors.PMultiplier(80) = 0.7;
    // Column 0 of a user p-y curve holds its depth and is scaled, 4 ft to 48 in. The later columns
    // hold curve values and must keep the 300 as entered.
    user_py_curves.UserPY_P(80, 0) = 4.0;
    user_py_curves.UserPY_P(80, 1) = 300.0;
    user_py_curves.UserPY_Y(80, 1) = 0.3;
    pile_property_points.XPropPoint(40) = 6.0;
    pile_section(20).Section_Length = 7.0;
    pile_section(20).Section_Top_Depth = 8.0;
    pile_section(20).Section_Bottom_Depth = 9.0;
    pile_section(20).Section_Diameter = 24.0;
    section_node_map.i_Number_of_Sections = 3;
    // Only the depths in use are converted.
    py_output_depths.i_NumPYOutputDepths = 2;
    py_output_depths.PYOutputPoint(1).XDepth = 1.0;
    py_output_depths.PYOutputPoint(2).XDepth = 2.0;
    py_output_depths.PYOutputPoint(3).XDepth = 3.0;
    load_cases.AxialLoad(1) = 1000.0;
    tip_shear_curve.TipShearDisp(1) = 0.5;

    Convert_Input_Units_USCS();

    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 600.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.XGroundSurface, 24.0);
    EXPECT_DOUBLE_EQ(soil_movement_data.XSoilMovement(1, 0), 60.0);  // 5 ft
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(1, 0), 0.5);    // inches already
    EXPECT_DOUBLE_EQ(soil_movement_data.XSoilMovement(100, 100), 12.0);
    EXPECT_DOUBLE_EQ(py_modification_factors.XPYModifier(80), 36.0);
    EXPECT_DOUBLE_EQ(py_modification_factors.PMultiplier(80), 0.7);
    EXPECT_DOUBLE_EQ(user_py_curves.UserPY_P(80, 0), 48.0);
    EXPECT_DOUBLE_EQ(user_py_curves.UserPY_P(80, 1), 300.0);
    EXPECT_DOUBLE_EQ(user_py_curves.UserPY_Y(80, 1), 0.3);
    EXPECT_DOUBLE_EQ(pile_property_points.XPropPoint(40), 72.0);
    EXPECT_DOUBLE_EQ(pile_section(20).Section_Length, 84.0);
    EXPECT_DOUBLE_EQ(pile_section(20).Section_Top_Depth, 96.0);
    EXPECT_DOUBLE_EQ(pile_section(20).Section_Bottom_Depth, 108.0);
    EXPECT_DOUBLE_EQ(pile_section(20).Section_Diameter, 24.0);  // inches already
    EXPECT_DOUBLE_EQ(py_output_depths.PYOutputPoint(2).XDepth, 24.0);
    // With a count of 2, the third depth lies past the end of the list and keeps its 3.0, in
    // contrast to the tables above.
    EXPECT_DOUBLE_EQ(py_output_depths.PYOutputPoint(3).XDepth, 3.0);
    EXPECT_DOUBLE_EQ(load_cases.AxialLoad(1), 1000.0);
    EXPECT_DOUBLE_EQ(tip_shear_curve.TipShearDisp(1), 0.5);
    // The conversion is also expected to leave the number of property points at two per section,
    // so 3 sections give 6; the test never enters this count itself.
    EXPECT_EQ(pile_case_scalars.i_NumPropPoints, 6);
    // Records that Reset_Input_Records does not cover, left as found.
    pile_section(20) = Pile_Section{};
    // Point 40 would otherwise carry its 72 in into whichever test runs next in the same process.
    pile_property_points = Pile_Property_Points{};
    pile_case_scalars.i_NumPropPoints = 0;
}

// The mark set by the first call has to turn the second into a no-op. Without it the length would
// be scaled twice, 10 to 120 to 1440.
TEST(Unit_Conversion, AppliedOnlyOnce) {
    Prepare(1);
    pile_geometry.PileLength = 10.0;
    Convert_Input_Units_USCS();
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 120.0);
}

TEST(Unit_Conversion, SiAndGenericUnitsStayAsGiven) {
    for (int units : {2, 0, 3}) {
        Prepare(units);
        // Prepare marks SI input as converted, so the flag is cleared here; otherwise the check
        // after the SI routine would hold for units 2 even if that routine did nothing.
        run_state.b_UnitsConverted = false;
        Set_Clay_Layer();
        pile_geometry.PileLength = 18.0;  // metres
        Convert_Input_Units_SI();
        EXPECT_TRUE(run_state.b_UnitsConverted);
        // And the US conversion, once marked, changes nothing either.
        Convert_Input_Units_USCS();
        EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 18.0) << units;
        EXPECT_DOUBLE_EQ(soil_property_profiles.SoilCu(1), 144.0) << units;     // kPa
        EXPECT_DOUBLE_EQ(soil_property_profiles.SoilGamma(1), 172.8) << units;  // kN/m3
    }
}

// The flag starts out false for units 0, so here it is the unit code and not the mark that keeps
// the 10.0 from becoming 120. The routine must still set the mark.
TEST(Unit_Conversion, GenericUnitsWithTheUsRoutineConvertNothing) {
    Prepare(0);
    Set_Clay_Layer();
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(soil_layers.XLayerBottom(1), 10.0);
    EXPECT_TRUE(run_state.b_UnitsConverted);
}

// The reader itself divides SI movements by 1000, so the later conversion step must not do it
// again: a second division would turn 0.012 into 0.000012. Depths are entered in metres and pass
// through both steps unchanged.
TEST(Unit_Conversion, SiSoilMovementInMetresFromReadingOn) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(
        "OPTIONS\nUnits SI\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n2\n1 0 12\n2 3 0\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(1, 0), 0.012);  // 12 mm / 1000
    run_state.b_UnitsConverted = true;
    Convert_Input_Units_SI();
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(1, 0), 0.012);
    EXPECT_DOUBLE_EQ(soil_movement_data.XSoilMovement(2, 0), 3.0);
}

}  // namespace
}  // namespace korva
