// The SOIL LAYERS section: the property lines of each criterion, the per-layer
// modulus slots, user p-y blocks, and the codes and counts that are refused.
#include <gtest/gtest.h>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

TEST(Input_Soil_Layers, LiquefiedSandTakesOneUnitWeightPerLine) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("SOIL LAYERS\n2\n8 0 10\n110\n112\n1 10 20\n100 500 0.02\n101 600 0.01\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Soil_Property_Profiles& s = soil_property_profiles;
    EXPECT_DOUBLE_EQ(s.SoilGamma(1), 110.0);
    EXPECT_DOUBLE_EQ(s.SoilGamma(2), 112.0);
    EXPECT_DOUBLE_EQ(s.SoilGamma(3), 100.0);
    EXPECT_DOUBLE_EQ(s.SoilCu(4), 600.0);
    EXPECT_DOUBLE_EQ(s.SoilEpsilon50(4), 0.01);
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 2);
    EXPECT_EQ(s.i_NumStrengthPoints, 4);
    EXPECT_EQ(s.i_NumGammaPoints, 4);
    EXPECT_NE(r.runtime.find("Reading soil layering data\n"), std::string::npos);
}

TEST(Input_Soil_Layers, UserCurvesTakeTheirBlocksAndDepths) {
    Reset_Input_Records();
    // 3 points at the top, 4 at the bottom: 1 + 3 + 1 + 4 lines, then layer 2.
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n2\n17 0 10\n"
        "110 3\n0 0\n0.1 50\n1.0 100\n"
        "112 4\n0 0\n0.1 60\n0.5 110\n2.0 120\n"
        "16 10 20\n120 2000\n121 3000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const User_PY_Curves& u = user_py_curves;
    EXPECT_EQ(u.i_NumUserPYPoints(1), 3);
    EXPECT_EQ(u.i_NumUserPYPoints(2), 4);
    EXPECT_DOUBLE_EQ(u.UserPY_P(1, 0), 0.0);   // depth of the top curve
    EXPECT_DOUBLE_EQ(u.UserPY_P(2, 0), 10.0);  // depth of the bottom curve
    EXPECT_DOUBLE_EQ(u.UserPY_Y(1, 3), 1.0);   // y first, p second
    EXPECT_DOUBLE_EQ(u.UserPY_P(1, 3), 100.0);
    EXPECT_DOUBLE_EQ(u.UserPY_Y(2, 4), 2.0);
    EXPECT_DOUBLE_EQ(u.UserPY_P(2, 4), 120.0);
    EXPECT_DOUBLE_EQ(soil_property_profiles.SoilGamma(2), 112.0);
    EXPECT_EQ(soil_layers.i_SoilLayer_py_Type(2), 16);
    EXPECT_DOUBLE_EQ(soil_property_profiles.SoilEs(4), 3000.0);
}

TEST(Input_Soil_Layers, MassiveRockKeepsTopRockTypeAndGsi) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n1\n13 0 10\n150 5000 5 0.25 50 1.0e6 5.0e5\n"
        "151 6000 7 0.3 60 2.0e6 6.0e5\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Soil_Property_Profiles& s = soil_property_profiles;
    EXPECT_EQ(s.i_RockType(1), 5);
    EXPECT_EQ(s.i_RockType(2), 5);
    EXPECT_DOUBLE_EQ(s.RockGSI(2), 50.0);
    EXPECT_DOUBLE_EQ(s.RockQu(2), 6000.0);
    EXPECT_DOUBLE_EQ(s.RockNu(2), 0.3);
    EXPECT_DOUBLE_EQ(s.RockEi(2), 2.0e6);
    EXPECT_DOUBLE_EQ(s.RockEm(2), 6.0e5);
}

TEST(Input_Soil_Layers, ModulusIsStoredPerLayerOtherValuesPerPoint) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n2\n3 0 10\n120 1000 0.005 500\n121 1100 0.006 600\n"
        "3 10 20\n122 1200 0.007 700\n123 1300 0.008 800\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Soil_Property_Profiles& s = soil_property_profiles;
    EXPECT_DOUBLE_EQ(s.SoilKTop(1), 500.0);
    EXPECT_DOUBLE_EQ(s.SoilKBottom(1), 600.0);
    EXPECT_DOUBLE_EQ(s.SoilKTop(2), 700.0);
    EXPECT_DOUBLE_EQ(s.SoilKBottom(2), 800.0);
    EXPECT_DOUBLE_EQ(s.SoilCu(3), 1200.0);
    EXPECT_DOUBLE_EQ(s.SoilEpsilon50(4), 0.008);
    EXPECT_DOUBLE_EQ(s.XStrengthPoint(3), 10.0);
    EXPECT_DOUBLE_EQ(s.XGammaPoint(4), 20.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.XGroundSurface, 0.0);
}

// Items of each criterion's property lines, top line then bottom line.
TEST(Input_Soil_Layers, CriterionItemsGoToTheirFields) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n6\n"
        "2 2 4\n101 11 0.021 0.5\n102 12 0.022 0.25\n"              // SoftClyJ: c, E50, J
        "9 4 6\n103 8 200 0.03\n104 9 210 0.04\n"                   // HyLiqSnd: N, Sr, E50
        "10 6 8\n105 900 5000 70 0.0005\n106 950 6000 80 0.0001\n"  // WeakRock: qu, Eir, RQD, krm
        "12 8 10\n107 1 15 0 0 0\n108 2 0 40 0 0\n"                 // Piedmont: test type, N, qc, DMT, PMT
        "15 10 12\n109 300 30 0.01 250\n110 310 31 0.011 260\n"     // Cem Silt: c, phi, E50, k
        "14 12 14\n111 55\n112 65\nEND\n");                         // KS Loess: qc
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(r.runtime.find("Error"), std::string::npos);
    const Soil_Property_Profiles& s = soil_property_profiles;
    EXPECT_DOUBLE_EQ(s.SoilJ(1), 0.5);
    EXPECT_DOUBLE_EQ(s.SoilJ(2), 0.25);
    EXPECT_DOUBLE_EQ(s.SoilNSPT(4), 9.0);
    EXPECT_DOUBLE_EQ(s.SoilResidualStrength(3), 200.0);
    EXPECT_DOUBLE_EQ(s.SoilEpsilon50(4), 0.04);
    EXPECT_DOUBLE_EQ(s.SoilCu(5), 900.0);
    EXPECT_DOUBLE_EQ(s.SoilKTop(3), 5000.0);
    EXPECT_DOUBLE_EQ(s.SoilKBottom(3), 6000.0);
    EXPECT_DOUBLE_EQ(s.SoilRQD(6), 80.0);
    EXPECT_DOUBLE_EQ(s.RockKrm(6), 0.0001);
    EXPECT_EQ(s.i_FieldTestType(7), 1);
    EXPECT_EQ(s.i_FieldTestType(8), 2);
    EXPECT_DOUBLE_EQ(s.SoilQc(8), 40.0);
    EXPECT_DOUBLE_EQ(s.SoilPhi(10), 31.0);
    EXPECT_DOUBLE_EQ(s.SoilKBottom(5), 260.0);
    EXPECT_DOUBLE_EQ(s.SoilQc(12), 65.0);
    EXPECT_DOUBLE_EQ(s.SoilGamma(12), 112.0);
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 6);
    EXPECT_DOUBLE_EQ(pile_case_scalars.XGroundSurface, 2.0);
}

TEST(Input_Soil_Layers, CountOfZeroLeavesNoLayers) {
    Reset_Input_Records();
    soil_layers.i_Number_of_Layers = 3;
    const auto r = Read_Input_Text("SOIL LAYERS\n0\nEND\n");
    ASSERT_EQ(r.error, 0);
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 0);
    EXPECT_EQ(soil_property_profiles.i_NumStrengthPoints, 0);
    EXPECT_EQ(soil_property_profiles.i_NumGammaPoints, 0);
}

struct Refused_Code {
    const char* name;
    int code;
};

void PrintTo(const Refused_Code& c, std::ostream* os) { *os << c.name; }

class Refused_Criterion_Codes : public ::testing::TestWithParam<Refused_Code> {};

// Codes 18 ("Frz Soil", no curve behind it), 19 and 20 ("Undefined") and
// codes outside the name table would leave a layer that no generator serves.
TEST_P(Refused_Criterion_Codes, AreAnInputErrorNamingTheLayer) {
    Reset_Input_Records();
    const std::string code = std::to_string(GetParam().code);
    const auto r = Read_Input_Text("SOIL LAYERS\n2\n1 0 10\n110 500 0.02\n110 600 0.02\n" + code +
                                   " 10 20\n110 500 0.02\n110 600 0.02\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  Soil layer 2 has the p-y criterion code " + code +
                            ", which names no p-y criterion that can be computed.\n"
                            "Solution: Give every soil layer a p-y criterion code from 1 to 17.\n"),
              std::string::npos)
        << r.report;
    // The layer read before stays whole; the refused one is not counted.
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 1);
    EXPECT_EQ(soil_property_profiles.i_NumStrengthPoints, 2);
}

INSTANTIATE_TEST_SUITE_P(Codes, Refused_Criterion_Codes,
                         ::testing::Values(Refused_Code{"frozen_soil_18", 18}, Refused_Code{"undefined_19", 19},
                                           Refused_Code{"undefined_20", 20}, Refused_Code{"zero", 0},
                                           Refused_Code{"negative", -3}, Refused_Code{"beyond_table", 21},
                                           Refused_Code{"huge", 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input_Soil_Layers, MoreLayersThanTheTableHoldsAreRefused) {
    Reset_Input_Records();
    soil_layers.i_Number_of_Layers = 2;
    const auto r = Read_Input_Text("SOIL LAYERS\n41\n1 0 10\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  The number of soil layers is 41, more than the maximum of 40."),
              std::string::npos)
        << r.report;
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 2);
}

TEST(Input_Soil_Layers, FortyLayersFitTheTable) {
    Reset_Input_Records();
    std::string text = "SOIL LAYERS\n40\n";
    for (int k = 1; k <= 40; ++k)
        text += "16 " + std::to_string(k - 1) + " " + std::to_string(k) + "\n100 1000\n100 1000\n";
    const auto r = Read_Input_Text(text + "END\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 40);
    EXPECT_DOUBLE_EQ(soil_property_profiles.XStrengthPoint(80), 40.0);
}

struct User_Count_Case {
    const char* name;
    int count;
    bool refused;
};

void PrintTo(const User_Count_Case& c, std::ostream* os) { *os << c.name; }

class User_Curve_Counts : public ::testing::TestWithParam<User_Count_Case> {};

// A curve of 51 points does not fit its 50 slots; one of fewer than two has
// no initial slope for the generator.
TEST_P(User_Curve_Counts, AreCheckedBeforeAnyPointIsStored) {
    Reset_Input_Records();
    const int n = GetParam().count;
    std::string points;
    for (int j = 1; j <= std::max(n, 0); ++j) points += std::to_string(j) + " " + std::to_string(10 * j) + "\n";
    const auto r = Read_Input_Text("SOIL LAYERS\n1\n17 0 10\n110 " + std::to_string(n) + "\n" + points +
                                   "110 2\n0 0\n1 1\nEND\n");
    if (GetParam().refused) {
        EXPECT_EQ(r.error, 199);
        EXPECT_NE(r.report.find("Problem:  The user-input p-y curve at the top of soil layer 1 has " +
                                std::to_string(n) + " points."),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(soil_layers.i_Number_of_Layers, 0);
    } else {
        EXPECT_EQ(r.error, 0) << r.report;
        EXPECT_EQ(user_py_curves.i_NumUserPYPoints(1), n);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, User_Curve_Counts,
                         ::testing::Values(User_Count_Case{"two", 2, false}, User_Count_Case{"fifty", 50, false},
                                           User_Count_Case{"fifty_one", 51, true}, User_Count_Case{"one", 1, true},
                                           User_Count_Case{"negative", -4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Short_Line_Case {
    const char* name;
    std::string layers;  // the section's lines after the count line "1"
    std::string shown;   // the short line
    std::string holds;   // what the Solution says the line holds
};

// CTest and failures name the case in words.
void PrintTo(const Short_Line_Case& c, std::ostream* os) { *os << c.name; }

class Short_Soil_Lines : public ::testing::TestWithParam<Short_Line_Case> {};

// The values of a soil-layer line are held to that line: a value left out
// is reported on its own line, with what the line holds, instead of being
// taken from the next line (which shifted every later layer: the next
// layer's code became a unit weight, "layer 2 has code 55").
TEST_P(Short_Soil_Lines, AreReportedAsShortWithTheirValues) {
    const Short_Line_Case& c = GetParam();
    Reset_Input_Records();
    const auto r = Read_Input_Text("SOIL LAYERS\n1\n" + c.layers + "END\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(soil_layers.i_Number_of_Layers, 0);
    const std::string block =
        "Problem:  The line shown below holds fewer values than it must.\nSolution: This line must "
        "hold " +
        c.holds + ".\n\nLine ";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    // The lines the error names as its likely cause may come between the
    // short line and the end of the run.
    const std::size_t shown = r.report.find(" of the input data file:\n" + c.shown + "\n\n");
    EXPECT_NE(shown, std::string::npos) << r.report;
    EXPECT_NE(r.report.find("\n\n\nKorva ended prematurely", shown), std::string::npos) << r.report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Short_Soil_Lines,
    ::testing::Values(
        Short_Line_Case{"layer_line", "1 0\n15\n50 300 0.02\n50 500 0.02\n", "1 0",
                        "the p-y criterion code (1 to 17), top depth and bottom depth of soil layer 1"},
        Short_Line_Case{"soft_clay_top", "1 0 15\n50 300\n0.02\n50 500 0.02\n", "50 300",
                        "the 3 values of the top property line of soil layer 1 (SoftClay): effective unit weight, "
                        "undrained shear strength c, strain E50"},
        Short_Line_Case{"sand_bottom", "6 0 15\n110 32 90\n110 34\n90\n", "110 34",
                        "the 3 values of the bottom property line of soil layer 1 (Sand): effective unit weight, "
                        "friction angle, k"},
        Short_Line_Case{"massive_rock", "13 0 15\n150 5000 5 0.25 60 1.0E6\n", "150 5000 5 0.25 60 1.0E6",
                        "the 7 values of the top property line of soil layer 1 (MassRock): effective unit weight, "
                        "uniaxial compressive strength qu, rock type, Poisson's ratio, GSI, intact modulus Ei, "
                        "rock mass modulus Em"},
        Short_Line_Case{"elastic_subgrade", "16 0 15\n120\n2000\n120 3000\n", "120",
                        "the 2 values of the top property line of soil layer 1 (Elast SG): effective unit weight, "
                        "subgrade modulus Es"},
        Short_Line_Case{"user_curve_point", "17 0 15\n110 2\n0 0\n0.5\n50\n", "0.5",
                        "y and p of point 2 of the user-input p-y curve at the top of soil layer 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blank lines before a soil-layer line are passed over as before; a slash
// still ends a line early and keeps the values it leaves out.
TEST(Input_Soil_Layers, BlankLinesBeforeALineAndASlashStillServe) {
    Reset_Input_Records();
    soil_property_profiles.SoilEpsilon50(2) = 0.007;
    const auto r = Read_Input_Text("SOIL LAYERS\n1\n\n1 0 15\n\n\n50 300 0.02\n50 500 /\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(soil_property_profiles.SoilCu(2), 500.0);
    EXPECT_DOUBLE_EQ(soil_property_profiles.SoilEpsilon50(2), 0.0);  // cleared for the layer, then left out
}

// A gap between layers is closed by the run (each top taken at the bottom
// of the layer above); the reader tells it, naming both layers and depths,
// once the unit system is known, and registers the gap warning once per gap.
TEST(Input_Soil_Layers, GapBetweenLayersIsToldByAWarning) {
    Reset_Input_Records();
    warning_registry.i_WarningCount.fill(0);
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n3\n1 0 3.0\n18 300 0.02\n18 300 0.02\n16 4.0 10\n19 20000\n19 20000\n"
        "16 10 12.5\n20 30000\n20 30000\nOPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const std::string block =
        "\n**** Warning - Possible Input Data Error ****\n\n"
        "The top of soil layer 2, at 4.000 m, lies below the bottom of soil layer 1, at 3.000 m.\n"
        "Soil layers follow one another without gaps: soil layer 2 is taken to begin at 3.000 m.\n\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(block), std::string::npos) << r.runtime;
    EXPECT_EQ(r.report.find("soil layer 3"), std::string::npos) << "layers 2 and 3 meet";
    EXPECT_EQ(warning_registry.i_WarningCount(-kSoilLayerGapWarning), 1);
    // What the run does with it is left as it was: the reader keeps the top
    // as given, the run moves it.
    EXPECT_DOUBLE_EQ(soil_layers.XLayerTop(2), 4.0);
}

// Layers that meet draw no warning.
TEST(Input_Soil_Layers, LayersThatMeetDrawNoWarning) {
    Reset_Input_Records();
    warning_registry.i_WarningCount.fill(0);
    const auto r = Read_Input_Text("SOIL LAYERS\n2\n16 0 3.0\n18 2000\n18 2000\n16 3.0 10\n19 2000\n19 2000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(r.report, "");
    EXPECT_EQ(warning_registry.i_WarningCount(-kSoilLayerGapWarning), 0);
    EXPECT_EQ(warning_registry.i_WarningCount(-kSoilLayerOverlapWarning), 0);
}

// An overlap is closed like a gap, the layer below losing its top; it is
// told the same way, naming both layers and depths, under a code of its own
// whose first place names the line of the layer below.
TEST(Input_Soil_Layers, OverlappingLayersAreToldByAWarning) {
    Reset_Input_Records();
    warning_registry.i_WarningCount.fill(0);
    const auto r = Read_Input_Text(
        "SOIL LAYERS\n2\n16 0 4.0\n18 2000\n18 2000\n16 3.0 10\n19 2000\n19 2000\n"
        "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const std::string block =
        "\n**** Warning - Possible Input Data Error ****\n\n"
        "The top of soil layer 2, at 3.000 m, lies above the bottom of soil layer 1, at 4.000 m.\n"
        "Soil layers follow one another without overlapping: soil layer 2 is taken to begin at "
        "4.000 m.\n\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(block), std::string::npos) << r.runtime;
    EXPECT_EQ(warning_registry.i_WarningCount(-kSoilLayerGapWarning), 0);
    EXPECT_EQ(warning_registry.i_WarningCount(-kSoilLayerOverlapWarning), 1);
    EXPECT_EQ(warning_registry.FirstPlace(-kSoilLayerOverlapWarning).i_Layer, 2);
    EXPECT_EQ(warning_registry.FirstPlace(-kSoilLayerOverlapWarning).i_Line, 7);
    EXPECT_DOUBLE_EQ(soil_layers.XLayerTop(2), 3.0);
}

struct Left_Out_Case {
    const char* name;
    std::string layers;  // the section's lines after "SOIL LAYERS"
    int named;           // the line named as the likely cause (of the file, signature line 1); 0: none
    std::string says;    // what the sentence says of it
};

void PrintTo(const Left_Out_Case& c, std::ostream* os) { *os << c.name; }

class Left_Out_Property_Lines : public ::testing::TestWithParam<Left_Out_Case> {};

// A property line left out makes the reader take the next layer's line in
// its place, or the section keyword after the last layer; the error comes
// on that line or later, and names the layer's one property line as its
// likely cause, whatever the criterion's count of values. Where the lines
// do not show it (a gap below the layer, a layer line or both property
// lines left out, a count one too large), no cause is named.
TEST_P(Left_Out_Property_Lines, NameTheLayersOnePropertyLineOnlyWhereTheLinesShowIt) {
    const Left_Out_Case& c = GetParam();
    Reset_Input_Records();
    const auto r = Read_Input_Text("SOIL LAYERS\n" + c.layers + "END\n");
    EXPECT_EQ(r.error, 199) << r.report;
    const std::size_t at = r.report.find("Likely cause (line left out)");
    if (c.named == 0) {
        EXPECT_EQ(at, std::string::npos) << r.report;
        return;
    }
    // The line of the file: the signature is line 1, "SOIL LAYERS" line 2.
    std::string text;
    int line = 3;
    for (std::size_t from = 0, to = 0; (to = c.layers.find('\n', from)) != std::string::npos; from = to + 1, ++line)
        if (line == c.named) text = c.layers.substr(from, to - from);
    const std::string named = "Line " + std::to_string(c.named) + " of the input data file:\n" + text +
                              "\nLikely cause (line left out): this line is the only property line of soil layer ";
    EXPECT_NE(r.report.find(named), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(named), std::string::npos) << r.runtime;
    // The sentence, wrapped on the report, as one line.
    std::string sentence = r.report.substr(at, r.report.find("\n\n", at) - at);
    for (char& ch : sentence) ch = ch == '\n' ? ' ' : ch;
    EXPECT_NE(sentence.find(c.says), std::string::npos) << sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Left_Out_Property_Lines,
    ::testing::Values(
        // The next layer's line read whole as the bottom line of one value,
        // its depths ignored: the error comes on the next line.
        Left_Out_Case{"liquefied_sand_one_value", "2\n8 0 10\n110\n1 10 20\n100 500 0.02\n101 600 0.01\n", 5,
                      "line 6, read as its bottom property line, has the shape of the line of soil layer 2 "
                      "(criterion code 1, its top at the bottom of soil layer 1). Each property line of soil layer "
                      "1 holds 1 value (Liq Sand): effective unit weight."},
        Left_Out_Case{"elastic_subgrade_two_values", "2\n16 0 10\n120 2000\n1 10 20\n100 500 0.02\n101 600 0.01\n", 5,
                      "holds 2 values (Elast SG): effective unit weight, subgrade modulus Es."},
        // Three values: the next layer's top line is read as its layer line.
        Left_Out_Case{"soft_clay_three_values", "2\n1 0 10\n50 300 0.02\n6 10 20\n110 32 90\n110 34 90\n", 5,
                      "(criterion code 6, its top at the bottom"},
        // Four values: the next layer's line is short.
        Left_Out_Case{"stiff_clay_four_values",
                      "2\n3 0 10\n120 1000 0.005 500\n3 10 20\n122 1200 0.007 700\n"
                      "123 1300 0.008 800\n",
                      5, "holds 4 values (StfClyBW)"},
        Left_Out_Case{"before_a_user_curve_layer",
                      "2\n1 0 10\n50 300 0.02\n17 10 20\n110 2\n0 0\n1 10\n110 2\n0 0\n"
                      "1 10\n",
                      5, "(criterion code 17, its top at the bottom"},
        Left_Out_Case{"in_the_second_of_three_layers",
                      "3\n16 0 5\n120 2000\n120 2000\n1 5 10\n50 300 0.02\n"
                      "1 10 20\n50 500 0.02\n50 600 0.02\n",
                      8, "only property line of soil layer 2: the one at its"},
        Left_Out_Case{"after_the_last_layer", "2\n1 0 10\n50 300 0.02\n50 400 0.02\n1 10 20\n50 500 0.02\n", 8,
                      "is the section keyword \"END\""},
        Left_Out_Case{"gap_below_the_layer", "2\n1 0 10\n50 300 0.02\n1 12 20\n50 500 0.02\n50 600 0.02\n", 0, ""},
        Left_Out_Case{"layer_line_left_out", "2\n1 0 10\n50 300 0.02\n50 400 0.02\n50 500 0.02\n50 600 0.02\n", 0, ""},
        Left_Out_Case{"both_property_lines_left_out", "2\n1 0 10\n1 10 20\n50 500 0.02\n50 600 0.02\n", 0, ""},
        Left_Out_Case{"count_one_too_large",
                      "3\n1 0 10\n50 300 0.02\n50 400 0.02\n1 10 20\n50 500 0.02\n"
                      "50 600 0.02\n",
                      0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva
