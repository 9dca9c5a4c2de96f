// A rotational stiffness given under head condition 2 (shear and slope), the
// code typed 2 for 3: the slope is one no pile head takes, the read warns of
// the code on the case's line (-384), and the case that then passes the
// deflection limit names that code as the likely slip, not the load's units.
#include <gtest/gtest.h>

#include <string>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;

TEST(Head_Code_Slip, AStiffnessUnderConditionTwoNamesTheHeadConditionCode) {
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt");
    const std::string meant = "1 3 10000 5.0E9 0 1\n";
    input.replace(input.find("1 1 10000 0 0 1\n"), 16, "1 2 10000 5.0E9 0 1\n");
    const korva_test::Run_Texts run = Run_Input_Text(input);
    EXPECT_EQ(run.code, -500) << run.report;
    EXPECT_NE(run.report.find(
                  "Load case 1 has pile-head condition 2 (shear and slope) with a slope of 5.0000E+09 rad,\n"
                  "beyond any slope a pile head takes (0.1 rad): the head condition code on this line is "
                  "the likely slip.\n"),
              std::string::npos)
        << run.report;
    EXPECT_NE(run.report.find("Likely slip: the pile-head condition code on line 66, 2, takes the second head value, "
                              "5.0000E+09, as a slope in radians;"),
              std::string::npos)
        << run.report;
    EXPECT_EQ(run.report.find("in the wrong units"), std::string::npos) << run.report;
    // The same line with the code meant is a fixed-restraint case without either word.
    std::string fixed = Read_File(std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt");
    fixed.replace(fixed.find("1 1 10000 0 0 1\n"), 16, meant);
    const korva_test::Run_Texts right = Run_Input_Text(fixed);
    EXPECT_EQ(right.report.find("pile-head condition code"), std::string::npos);
    EXPECT_EQ(right.report.find("beyond any slope a pile head takes"), std::string::npos);
}

}  // namespace
