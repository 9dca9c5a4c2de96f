// Layouts of the loading and control sections that the golden files do not
// reach: every pile-head condition with its units, the narrow head table,
// soil movements per load case and the stiffness and buckling variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_report/report.h"
#include "input_report/report_capture.h"

namespace korva_test {
namespace {

using korva::load_cases;

// Fills one row of the shared load_cases, counted from 1. What v1 and v2 mean depends on the type:
// as the expected rows show, types 1 to 3 take a shear first, then a moment, slope or rotational
// stiffness, and types 4 and 5 take a deflection first, then a moment or slope. The number of load
// cases is not touched, so each test sets it itself.
void Load_Case(int c, int type, double v1, double v2, double p, bool study) {
    load_cases.i_LoadType(c) = type;
    load_cases.Load1(c) = v1;
    load_cases.Load2(c) = v2;
    load_cases.AxialLoad(c) = p;
    load_cases.b_LengthStudy(c) = study;
}

// Rows: I4, type text, value (12), unit in 7 columns, second text, value
// (12), unit in 10 columns, thrust (15), then 9 blanks and the study column.
// 100 -> "  100.000000", 0.01 -> "    0.010000", 5.0E8 -> "  500000000.",
// 2.5 -> "    2.500000", thrust 0 -> "      0.0000000" (F14.7 after a blank).
TEST(Pile_Head_Loads, EveryHeadConditionWithItsUnitsSI) {
    // The reset comes before any input is set, because load_cases is shared between tests. The 2
    // selects SI, which gives the kN and m labels expected below.
    Reset_Report_Inputs(2);
    // The count includes the unknown type of case 6, so the report states 6 loads although the
    // table holds five rows.
    load_cases.i_Number_of_Load_Cases = 6;
    Load_Case(1, 1, 100.0, 2.5, 0.0, true);
    Load_Case(2, 2, 100.0, 0.01, 0.0, false);
    Load_Case(3, 3, 100.0, 5.0e8, 0.0, true);
    Load_Case(4, 4, 0.01, 2.5, 0.0, true);
    // Cases 4 and 5 prescribe the deflection, and the study column reads N.A. for both, with the
    // flag true in one and false in the other. The flag shows as Yes or No only for types 1 to 3.
    Load_Case(5, 5, 0.01, 0.01, 0.0, false);
    Load_Case(6, 9, 1.0, 1.0, 1.0, true);  // an unknown type prints nothing
    const Captured out = Capture([] { korva::Print_Pile_Head_Loads(); });
    const std::string p0 = "      0.0000000";
    const std::vector<std::string> expected = {
        "Number of loads specified = 6",
        "",
        "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
        " No.    Type             1                       2                 Force, kN       vs. Pile Length",
        "-----   ----   --------------------   -----------------------   ----------------   ---------------",
        "   1     1     V =   100.000000 kN    M =     2.500000 m-kN     " + p0 + "          Yes",
        "   2     2     V =   100.000000 kN    S =     0.010000 m/m      " + p0 + "          No",
        "   3     3     V =   100.000000 kN    R =   500000000. m-kN     " + p0 + "          Yes",
        "   4     4     y =     0.010000 m     M =     2.500000 m-kN     " + p0 + "          N.A.",
        "   5     5     y =     0.010000 m     S =     0.010000 m/m      " + p0 + "          N.A.",
        ""};
    // Guards the iterator range of the next check, which would otherwise run past the end of a
    // short report. With 11 expected lines the report needs at least 16.
    ASSERT_GE(out.report.size(), 5 + expected.size());
    // Starts at index 5, past the section heading. The last expected line is the blank after row
    // 5, so a row or stray line for case 6 would fail here.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.begin() + 5 + expected.size()), expected);
    EXPECT_EQ(out.report.back(), "");
    // The closing note stands third from the end. The size check above keeps this subtraction from
    // wrapping below zero.
    EXPECT_EQ(out.report[out.report.size() - 3],
              "Thrust force is assumed to be acting axially for all pile batter angles.");
}

TEST(Pile_Head_Loads, NarrowReportHasNoLengthStudyColumn) {
    Reset_Report_Inputs(1);
    // Set after the reset, which would otherwise be free to clear it again.
    korva::option_flags.PrintNarrowReport = true;
    load_cases.i_Number_of_Load_Cases = 1;
    // The study flag is true, yet the expected row ends with the thrust, so a Yes left over from
    // the wide table would show up as a difference.
    Load_Case(1, 1, 10000.0, 50000.0, 80000.0, true);
    const Captured out = Capture([] { korva::Print_Pile_Head_Loads(); });
    const std::vector<std::string> expected = {
        "Load    Load         Condition               Condition            Axial Thrust  ",
        " No.    Type             1                       2                 Force, lbs   ",
        "-----   ----   --------------------   -----------------------   ----------------",
        "   1     1     V =       10000. lbs   M =       50000. in-lbs            80000."};
    // Index 7 is two lines further than in the SI test: the line with the number of loads and the
    // blank after it are skipped.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 7, out.report.begin() + 11), expected);
}

TEST(Soil_Movements, ProfilesOfAllCasesAndOfEachCase) {
    Reset_Report_Inputs(1);
    korva::option_flags.b_SoilMovementOne = true;
    korva::option_flags.b_SoilMovementAll = true;
    load_cases.i_Number_of_Load_Cases = 2;
    korva::Soil_Movement_Data& m = korva::soil_movement_data;
    // Profile 0 applies to all load cases, profiles 1 and 2 to the individual ones. The top
    // movement differs in each (1.5, 3.0 and 4.5), so a profile printed under the wrong load case
    // is noticed.
    for (int k = 0; k <= 2; ++k) {
        m.i_NumSoilMovementPoints(k) = 2;
        m.XSoilMovement(1, k) = 0.0;
        m.SoilMovement(1, k) = 1.5 * (k + 1);
        m.XSoilMovement(2, k) = 12.0;
        m.SoilMovement(2, k) = 0.0;
    }
    const Captured out = Capture([] { korva::Print_Soil_Movements(); });
    const std::vector<std::string> table = {"Point       Depth X     Soil Movement",
                                            " No.           ft             in ",  // the three-character length unit
                                            "-----     ----------    -------------"};
    // I3, 2X, 2F15.5.
    const std::vector<std::string> expected = {"Profile of soil movement with depth defined using 2 points",
                                               "",
                                               table[0],
                                               table[1],
                                               table[2],
                                               "  1          0.00000        1.50000",
                                               "  2         12.00000        0.00000",
                                               "",
                                               "",
                                               "",
                                               "",
                                               std::string(80, '-')};
    // The range runs on through the blank lines to the first dashes of the next heading, which
    // also pins the spacing between the two sections.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.begin() + 17), expected);
    const int second = Find_Line(out.report,
                                 "Profile of soil movement with depth for load case 2 defined using 2 points");
    ASSERT_GE(second, 0);
    // Five lines below the profile title, after a blank and three table heading lines, comes the
    // first point: 1.5 * (2 + 1) = 4.5 for load case 2.
    EXPECT_EQ(out.report[second + 5], "  1          0.00000        4.50000");
    EXPECT_EQ(out.report[second + 7], "");
    EXPECT_EQ(out.report[second + 8], "");
    // The report ends right after the two blanks, so no profile follows that of the last load
    // case.
    EXPECT_EQ(static_cast<int>(out.report.size()), second + 9);
}

TEST(Control_Sections, StiffnessMethodZeroArithmeticAndBucklingRotationalStiffness) {
    Reset_Report_Inputs(1);
    korva::Special_Analysis_Controls& k = korva::special_analysis_controls;
    k.i_KMatrixMethod = 0;
    k.i_NumKMatrixPoints = 7;
    k.i_KMatrixDistribution = 1;
    k.i_BucklingFixity = 2;
    k.i_NumBucklingLoads = 12;
    k.BucklingShear = 1000.0;
    k.BucklingRotStiffness = 2.0e9;
    k.BucklingMaxLoad = 500000.0;
    // Both writers share one capture, so the buckling part follows the stiffness part and is
    // located by its first line instead of a fixed index.
    const Captured out = Capture([] {
        korva::Print_Stiffness_Control();
        korva::Print_Buckling_Control();
    });
    const std::vector<std::string> stiffness = {"  Computation Method 0 - Use loads from Load Case 1",
                                                "",
                                                Label_Line("  Number of K-matrix points to generate", "           7"),
                                                Label_Line("  Point distribution method", "arithmetic distribution"),
                                                "",
                                                "",
                                                ""};
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.begin() + 12), stiffness);
    const int b = Find_Line(out.report,
                            "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness");
    ASSERT_GE(b, 0);
    const std::vector<std::string> buckling = {
        "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
        "Number of axial loads for buckling analysis            =           12",
        "Pile-head shear force for buckling analysis            =  1000.000000 lbs",
        "Pile-head rotational stiffness for buckling analysis   =   2.0000E+09 in-lb/radian",
        "Maximum compression load for buckling analysis         =      500000. lbs"};
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + b, out.report.begin() + b + 5), buckling);
}

TEST(Control_Sections, PushoverWithGeneratedPoints) {
    Reset_Report_Inputs(1);
    korva::Special_Analysis_Controls& k = korva::special_analysis_controls;
    k.i_PushoverFixity = 0;
    k.i_PushoverDistribution = 0;
    k.i_NumPushoverPoints = 20;
    k.PushoverMinDeflection = 0.01;
    k.PushoverMaxDeflection = 5.0;
    const Captured out = Capture([] { korva::Print_Pushover_Control(); });
    const std::vector<std::string> expected = {Label_Line("Pile-head fixity condition", "free head"),
                                               Label_Line("Number of pushover points to generate", "          20"),
                                               Label_Line("Pushover point distribution method", " logarithmic"),
                                               "",
                                               Label_Line("Minimum pushover pile-head deflection", "    0.010000 in "),
                                               Label_Line("Maximum pushover pile-head deflection", "    5.000000 in "),
                                               "",
                                               "",
                                               ""};
    // Compares up to the end of the report, so the three closing blanks are checked and any extra
    // line fails.
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + 5, out.report.end()), expected);
}

}  // namespace
}  // namespace korva_test
