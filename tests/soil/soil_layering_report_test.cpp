// The soil layering report and the soil-data preparation it performs.
#include <gtest/gtest.h>

#include "soil_setup.h"

namespace {

using namespace korva_test;

// Input units as the report sees them (feet and pcf in US runs).
Layer_Values Soft_Clay(double top, double bottom) {
    Layer_Values v;
    v.code = 1;
    v.top = top;
    v.bottom = bottom;
    v.c_top = 300.0;
    v.c_bottom = 500.0;
    v.gamma_top = v.gamma_bottom = 60.0;
    // A top strain of zero beside a bottom strain of 0.01 gives one layer both cases: the zero
    // triggers the default-value note and prints as "default", while 0.01 prints as a number.
    v.eps50_top = 0.0;
    v.eps50_bottom = 0.01;
    return v;
}

// Besides returning the layer values, this writes the rock type straight into the shared profile,
// because Layer_Values has no field for it. Call it after the reset.
Layer_Values Massive_Rock(double top, double bottom, int rock_type) {
    Layer_Values v;
    v.code = 13;
    v.top = top;
    v.bottom = bottom;
    v.gamma_top = v.gamma_bottom = 100.0;
    v.qu_top = v.qu_bottom = 5000.0;
    // The index is fixed at 2 x 2 - 1 = 3, the top point of layer 2, whatever depths are passed. A
    // rock in another layer needs its own i_RockType entry set by the test.
    korva::soil_property_profiles.i_RockType(2 * 2 - 1) = rock_type;
    return v;
}

// Runs the report on whatever the shared records hold, so the reset, layers, pile length and flags
// must be set first. The result carries the printed report and the runtime messages as separate
// sets of lines.
Captured Report_Soil_Layers() {
    return Capture([] { korva::Print_Soil_Layers(); });
}

TEST(SoilLayeringReport, MassiveRockTakesMiFromItsRockType) {
    struct Case {
        int code;
        int mi;
        const char* line;
    };
    // The last two rows are the user-defined range, where the expected constant is the code less
    // 39: 43 gives 4 and 71 gives 32.
    const Case cases[] = {
        {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
        {39, 25, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25"},
        {43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
        {71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
    };
    for (const Case& c : cases) {
        // Set_Layer only ever raises the layer count and leaves rock types alone, so each case
        // starts from reset records.
        Reset_Soil_Records(1);
        Set_Layer(1, Soft_Clay(0.0, 10.0));
        Set_Layer(2, Massive_Rock(10.0, 50.0, c.code));
        korva::pile_geometry.PileLength = 40.0;
        const Captured out = Report_Soil_Layers();
        EXPECT_NE(Find_Line(out.report, c.line), -1) << c.code;
        // Layer 2 owns property points 3 (top) and 4 (bottom). The rock type was stored at point 3
        // alone, yet both points must receive the constant.
        EXPECT_EQ(korva::soil_property_profiles.RockMi(3), c.mi);
        EXPECT_EQ(korva::soil_property_profiles.RockMi(4), c.mi);
    }
}

TEST(SoilLayeringReport, RockTypeOutsideTheTableKeepsTheEarlierMi) {
    // These codes lie just outside the two ends of the table, since 71 is still accepted above.
    for (int code : {0, 72}) {
        Reset_Soil_Records(1);
        Set_Layer(1, Massive_Rock(0.0, 50.0, code));
        // Massive_Rock stored the code at point 3, but this rock is layer 1, whose top point is 2
        // x 1 - 1 = 1.
        korva::soil_property_profiles.i_RockType(1) = code;
        korva::soil_property_profiles.RockMi(1) = 17.0;
        korva::pile_geometry.PileLength = 40.0;
        const Captured out = Report_Soil_Layers();
        EXPECT_EQ(Find_Line_Starting(out.report, "   The rock type is"), -1);
        // Only point 1 was given 17, so finding it at point 2 shows that the bottom still copies
        // the top when the rock type is not recognised.
        EXPECT_EQ(korva::soil_property_profiles.RockMi(2), 17.0);
    }
}

TEST(SoilLayeringReport, ChainsLayerTopsAndReportsDepthBelowTip) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 10.0));
    Set_Layer(2, Soft_Clay(12.0, 35.0));  // gap closed by the chain
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    EXPECT_EQ(korva::soil_layers.XLayerTop(2), 10.0);
    // Index 3 is one past the last layer: the chain also writes the bottom of layer 2, 35 ft, as
    // the top of a layer that does not exist.
    EXPECT_EQ(korva::soil_layers.XLayerTop(3), 35.0);
    // The top values of layer 2 move with its top: the strength and unit
    // weight profiles meet the layer interface again.
    EXPECT_EQ(korva::soil_property_profiles.XStrengthPoint(3), 10.0);
    EXPECT_EQ(korva::soil_property_profiles.XGammaPoint(3), 10.0);
    // The figure is the profile bottom less the pile length, 35 - 40 = -5 ft; a negative value
    // means the soil data stop above the tip.
    EXPECT_NE(Find_Line(out.report, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"), -1);
    EXPECT_NE(Find_Line(out.report, "Layer 1 is soft clay, p-y criteria by Matlock, 1970"), -1);
    EXPECT_NE(Find_Line(out.report, "   NOTE: Default values for Epsilon-50 will be computed for this layer."), -1);
}

TEST(SoilLayeringReport, SummaryShowsDefaultEpsilon50AndTheInputValue) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 40.0));
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    const int rule = Find_Line_Starting(out.report,
                                        "-----   -------------------   ----------   ----------   ----------");
    // A missing table would give -1, and the row lookups below would then read the wrong lines, so
    // the test stops here.
    ASSERT_GE(rule, 0);
    // k in 3, 5 blanks, the 19-character label, 3 blanks, then depth, unit
    // weight, cohesion and E50, each 10 characters and 3 blanks.
    EXPECT_EQ(out.report.at(rule + 1), "  1" + std::string(5, ' ') + "       Soft        " + "   " + "      0.00   " +
                                           "   60.0000   " + "  300.0000   " + "  default    ");
    // The layer's second row holds its bottom point, with the layer number left blank and the
    // second word of the soil name in the label column.
    EXPECT_EQ(out.report.at(rule + 2), std::string(8, ' ') + "       Clay        " + "   " + "   40.0000   " +
                                           "   60.0000   " + "  500.0000   " + "   0.01000   ");
}

TEST(SoilLayeringReport, NarrowReportEndsAfterTheChecks) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 40.0));
    korva::pile_geometry.PileLength = 40.0;
    korva::option_flags.PrintNarrowReport = true;
    const Captured out = Report_Soil_Layers();
    EXPECT_EQ(Find_Line_Starting(out.report, std::string(24, ' ') + "Summary of Input Soil Properties"), -1);
}

TEST(SoilLayeringReport, GenericUnitsWriteRowsWithoutHeading) {
    Reset_Soil_Records(3);
    korva::run_options.IUNITS = 3;
    Set_Layer(1, Soft_Clay(0.0, 40.0));
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    EXPECT_EQ(Find_Line_Starting(out.report, "Layer         Soil Type"), -1);
    EXPECT_NE(Find_Line_Starting(out.report, "  1            Soft    "), -1);
    // Generic units give no scale for limits stated in pcf, so the report prints this notice in
    // place of the range check.
    EXPECT_NE(Find_Line(out.report, "Values of effective unit weight cannot be checked because "), -1);
}

TEST(SoilLayeringReport, SoilUnitWeightAtTheLowerLimitWarns) {
    Reset_Soil_Records(1);
    Layer_Values a = Soft_Clay(0.0, 10.0);
    // 20 pcf lies exactly on the limit, so the check has to count the limit itself as out of
    // range.
    a.gamma_bottom = 20.0;
    Set_Layer(1, a);
    Layer_Values b = Soft_Clay(10.0, 40.0);
    b.gamma_top = 20.0;  // the same minimum again: the upper layer is named
    Set_Layer(2, b);
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    EXPECT_NE(Find_Line(out.report, "20 pcf to 140 pcf."), -1);
    EXPECT_NE(Find_Line(out.report, "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf"),
              -1);
    // The heaviest value is 60 pcf, well under 140, so only the minimum is reported.
    EXPECT_EQ(Find_Line_Starting(out.report, "The maximum input value"), -1);
    EXPECT_NE(Find_Line(out.runtime, "20 pcf or 140 pcf."), -1);
}

TEST(SoilLayeringReport, SoilAndRockAreCheckedEachAgainstTheirOwnLimits) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 10.0));          // 60 pcf: a fair soil
    Set_Layer(2, Massive_Rock(10.0, 30.0, 35));  // 100 pcf: a fair rock
    Layer_Values deep = Soft_Clay(30.0, 40.0);
    // 145 pcf exceeds the soil maximum of 140. The rock between the two clays must not disturb the
    // layer number reported, which is 3.
    deep.gamma_top = deep.gamma_bottom = 145.0;  // too heavy for soil
    Set_Layer(3, deep);
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    EXPECT_NE(Find_Line(out.report, "The maximum input value, in layer   3, for effective unit weight = 145.00 pcf"),
              -1);
    EXPECT_EQ(Find_Line(out.report, "Values entered for effective unit weight of rock were outside the limits of "),
              -1);
}

TEST(SoilLayeringReport, LiquefiedSandDeeperThanSixMetresWarnsOnce) {
    // The pair brackets the limit: exactly 6 m is still accepted and 1 mm more is not.
    for (double bottom : {6.0, 6.001}) {
        // The reset also clears the warning counts, so the count checked below belongs to this
        // pass alone.
        Reset_Soil_Records(2);
        Layer_Values v;
        v.code = 8;
        v.top = 0.0;
        v.bottom = bottom;
        v.gamma_top = v.gamma_bottom = 9.0;
        Set_Layer(1, v);
        korva::pile_geometry.PileLength = 6.0;
        const Captured out = Report_Soil_Layers();
        const bool deeper = bottom > 6.0;
        EXPECT_EQ(korva::warning_registry.i_WarningCount(354), deeper ? 1 : 0) << bottom;
        EXPECT_EQ(Find_Line(out.report, "   Warning : The depth of this layer is deeper than the recommended depth ") !=
                      -1,
                  deeper);
    }
}

TEST(SoilLayeringReport, FrozenSoilLayerIsRefusedAfterItsSummaryRows) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 10.0));
    // Only the code and depths are set; the unit weight stays at zero, which is why the summary
    // row below shows 0.00.
    Layer_Values frozen;
    frozen.code = 18;
    frozen.top = 10.0;
    frozen.bottom = 40.0;
    Set_Layer(2, frozen);
    korva::pile_geometry.PileLength = 40.0;
    const Captured out = Report_Soil_Layers();
    // Input errors are stored as 100 plus the printed number, so 145 here is the "No. 45" in the
    // report.
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
    EXPECT_EQ(Find_Line_Starting(out.report, "Layer 2 is"), -1);
    // A blank label, then "    --    " in the cohesion and E50 columns.
    EXPECT_NE(Find_Line(out.report, "  2" + std::string(27, ' ') + "   10.0000   " + "      0.00   " + "    --       " +
                                        "    --       "),
              -1);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 45 ****"), -1);
}

TEST(SoilLayeringReport, SteepSlopeRefusedOnlyForClayCriteria) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 40.0));
    korva::pile_geometry.PileLength = 40.0;
    // The slope is stored in radians. At 50 degrees it is past the 45 degrees where the clay slope
    // factor becomes infinite, and the negative sign must not hide that.
    korva::pile_geometry.NetSlopeAngle = -50.0 * 3.141592653589793 / 180.0;
    Report_Soil_Layers();
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);

    // The first half left error 145 in the run state; without this reset the zero expected at the
    // end could not be told from a stale error.
    Reset_Soil_Records(1);
    Layer_Values subgrade;
    subgrade.code = 16;
    subgrade.top = 0.0;
    subgrade.bottom = 40.0;
    subgrade.gamma_top = subgrade.gamma_bottom = 60.0;
    subgrade.es_top = subgrade.es_bottom = 100.0;
    Set_Layer(1, subgrade);
    korva::pile_geometry.PileLength = 40.0;
    korva::pile_geometry.NetSlopeAngle = -50.0 * 3.141592653589793 / 180.0;
    Report_Soil_Layers();
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

TEST(SoilLayeringReport, ZeroOrNegativeYMultiplierIsRefused) {
    Reset_Soil_Records(1);
    Set_Layer(1, Soft_Clay(0.0, 40.0));
    korva::pile_geometry.PileLength = 40.0;
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    korva::py_modification_factors.YMultiplier(1) = 1.0;
    // The first point is valid and the second is not, so a check that looked only at the first
    // multiplier would let this input through.
    korva::py_modification_factors.YMultiplier(2) = -0.5;
    Report_Soil_Layers();
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace
