// LOADING, SOIL MOVEMENTS, LRFD LOADS and LRFD FACTORS AND CASES: what each
// stores, the unit rules applied while reading, and every error block.
#include <gtest/gtest.h>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// Wraps option lines in their section. Each line passed in must bring its own newline, or END
// OPTIONS would be joined to the last one.
std::string Options(const std::string& lines) { return "OPTIONS\n" + lines + "END OPTIONS\n"; }

// The six values of a case go to separate arrays indexed from 1. The last one is stored inverted:
// code 1 gives false, and both 0 and 2 give true.
TEST(Input_Loading, CasesAndLengthStudyFlag) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("LOADING\n3\n1 1 100 200 3000 1\n2 5 0.5 0.01 0 0\n3 3 7 8 9 2\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Load_Cases& c = load_cases;
    EXPECT_EQ(c.i_Number_of_Load_Cases, 3);
    EXPECT_EQ(c.i_LoadType(2), 5);
    EXPECT_DOUBLE_EQ(c.Load1(2), 0.5);
    EXPECT_DOUBLE_EQ(c.Load2(2), 0.01);
    EXPECT_DOUBLE_EQ(c.AxialLoad(1), 3000.0);
    EXPECT_FALSE(c.b_LengthStudy(1));  // 1: no study
    EXPECT_TRUE(c.b_LengthStudy(2));   // 0: a study
    EXPECT_TRUE(c.b_LengthStudy(3));   // any other value: a study
    EXPECT_NE(r.runtime.find("Reading pile head loading data\n"), std::string::npos);
}

// The parameter is the condition code put into the second of two cases.
class Head_Conditions : public ::testing::TestWithParam<int> {};

// The condition picks the head equations by index: only 1 to 5 get through.
TEST_P(Head_Conditions, OutsideOneToFiveAreRefused) {
    Reset_Input_Records();
    const int type = GetParam();
    // Case 1 is valid, so the message has to name the case in error, not just the first one.
    const auto r = Read_Input_Text("LOADING\n2\n1 1 1 1 0 1\n2 " + std::to_string(type) + " 1 1 0 1\nEND\n");
    // Accepted codes leave here, so the message below is checked for refused codes only.
    if (type >= 1 && type <= 5) {
        EXPECT_EQ(r.error, 0) << r.report;
        return;
    }
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  Load case 2 has the pile-head condition code " + std::to_string(type) +
                            ", which is not one of 1 to 5.\nSolution: Give every load case a pile-head condition "
                            "code from 1 to 5.\n"),
              std::string::npos)
        << r.report;
}

// A later run of the process that gives no LOADING must not meet the refused
// code: only the cases read whole stay counted, and the slot keeps its value.
TEST(Input_Loading, RefusedCaseLeavesOnlyWholeCasesCounted) {
    // Slot 2 holds a valid 4 before the read. Code 9 is refused before it is stored, so the slot
    // still holds 4 and the count is 1 although the section announced 3.
    Reset_Input_Records();
    load_cases.i_LoadType(2) = 4;
    const auto r = Read_Input_Text("LOADING\n3\n1 1 1 1 0 1\n2 9 1 1 0 1\n3 1 1 1 0 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(load_cases.i_Number_of_Load_Cases, 1);
    EXPECT_EQ(load_cases.i_LoadType(2), 4);
}

// As in Fortran list-directed input, a slash ends the read and the values not reached keep what
// they held. Here 2, 5 and 6 are read, and the axial load stays at the 77 set beforehand.
TEST(Input_Loading, SlashLeavesTheRestOfTheCaseAsItWas) {
    Reset_Input_Records();
    load_cases.AxialLoad(1) = 77.0;
    const auto r = Read_Input_Text("LOADING\n1\n1 2 5 6 /\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(load_cases.i_LoadType(1), 2);
    EXPECT_DOUBLE_EQ(load_cases.Load2(1), 6.0);
    EXPECT_DOUBLE_EQ(load_cases.AxialLoad(1), 77.0);
}

// The values 1 and 5 are the edges that pass and 0 and 6 their refused neighbours; -1 and 100 lie
// further out.
INSTANTIATE_TEST_SUITE_P(Types, Head_Conditions, ::testing::Values(-1, 0, 1, 3, 5, 6, 100));

// The announced count is checked before it replaces the stored one, so the earlier 4 survives the
// refusal of 101.
TEST(Input_Loading, MoreCasesThanTheTableHoldsAreRefused) {
    Reset_Input_Records();
    load_cases.i_Number_of_Load_Cases = 4;
    const auto r = Read_Input_Text("LOADING\n101\n1 1 1 1 0 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  The number of load cases is 101, more than the maximum of 100."),
              std::string::npos);
    EXPECT_EQ(load_cases.i_Number_of_Load_Cases, 4);
}

// With ONE, a single profile follows the load cases and is stored in column 0. Only its depths are
// converted, from feet to inches.
TEST(Input_Loading, OneDistributedProfileUsDepthsInInches) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(Options("Units USCS\nUseDistributedLoading ONE\n") +
                                   "LOADING\n1\n1 1 0 0 0 1\n2\n1 0 5.0\n2 10 2.5\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const Distributed_Load_Profiles& d = distributed_load_profiles;
    EXPECT_EQ(d.i_NumDistLoadPoints(0), 2);
    EXPECT_DOUBLE_EQ(d.XDistLoad(2, 0), 120.0);  // 10 ft x 12 in/ft
    EXPECT_DOUBLE_EQ(d.DistLoad(2, 0), 2.5);     // loads stay as given
}

// The values are planted in columns 42 and 100, far from the shared column 0, to show that a zero
// count wipes the whole table and not just the profile being read.
TEST(Input_Loading, OneProfileWithCountZeroClearsEveryProfile) {
    Reset_Input_Records();
    distributed_load_profiles.XDistLoad(7, 42) = 3.0;
    distributed_load_profiles.DistLoad(1, 100) = 4.0;
    const auto r = Read_Input_Text(Options("UseDistributedLoading ONE\n") + "LOADING\n1\n1 1 0 0 0 1\n0\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(distributed_load_profiles.XDistLoad(7, 42), 0.0);
    EXPECT_DOUBLE_EQ(distributed_load_profiles.DistLoad(1, 100), 0.0);
}

// With ALL, each case has its own count and points. The 0 belongs to case 1 and clears its points
// 1 and 2, while point 3 keeps 9; the 2 then opens the profile of case 2.
TEST(Input_Loading, PerCaseProfileWithCountZeroClearsItsFirstTwoPoints) {
    Reset_Input_Records();
    Distributed_Load_Profiles& d = distributed_load_profiles;
    for (int j = 1; j <= 3; ++j) d.DistLoad(j, 1) = 9.0;
    const auto r = Read_Input_Text(Options("Units SI\nUseDistributedLoading ALL\n") +
                                   "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n0\n2\n1 0 1\n2 3 1\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(d.DistLoad(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(d.DistLoad(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(d.DistLoad(3, 1), 9.0);
    EXPECT_DOUBLE_EQ(d.XDistLoad(2, 2), 3.0);  // SI depths are not scaled
}

// No points follow the 51, so the refusal must come from the count itself, before a point is read.
TEST(Input_Loading, DistributedProfileBeyondItsFiftyPointsIsRefused) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(Options("UseDistributedLoading ONE\n") + "LOADING\n1\n1 1 0 0 0 1\n51\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("The number of distributed load points is 51, more than the maximum of 50."),
              std::string::npos);
}

// SI movements are given in millimetres and divided by 1000 as they are read, whereas US depths
// and movements are kept as given at this stage.
TEST(Input_Soil_Movements, SiMovementsInMetresUsDepthsLeftInFeet) {
    Reset_Input_Records();
    auto r = Read_Input_Text(Options("Units SI\nUseSoilMovement ONE\n") + "SOIL MOVEMENTS\n2\n1 0 25\n2 4 12\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(1, 0), 0.025);  // 25 mm / 1000
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(2, 0), 0.012);
    EXPECT_NE(r.runtime.find("Reading soil movement data\n"), std::string::npos);

    // The records are not reset between the two reads and these options have no UseSoilMovement
    // line, so the ONE given in the first read matters here.
    r = Read_Input_Text(Options("Units USCS\n") + "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0.25\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(soil_movement_data.XSoilMovement(2, 0), 10.0);  // converted after the report
    EXPECT_DOUBLE_EQ(soil_movement_data.SoilMovement(1, 0), 0.5);
}

// The error is the code expected from the reader, with 0 for a count that is accepted.
struct Movement_Count {
    const char* name;
    int count;
    int error;
};

void PrintTo(const Movement_Count& c, std::ostream* os) { *os << c.name; }

class Soil_Movement_Counts : public ::testing::TestWithParam<Movement_Count> {};

TEST_P(Soil_Movement_Counts, OutsideTwoToHundredIsError53) {
    Reset_Input_Records();
    const int n = GetParam().count;
    std::string points;
    // Writes one line per point with rising numbers and depths. A negative count writes none, so
    // that input goes straight from the count to END.
    for (int j = 1; j <= n; ++j) points += std::to_string(j) + " " + std::to_string(j) + " 0.1\n";
    const auto r = Read_Input_Text(Options("UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n" + std::to_string(n) + "\n" +
                                   points + "END\n");
    EXPECT_EQ(r.error, GetParam().error);
    if (GetParam().error == 0) return;
    // The message repeats the count as it was given, so -5 appears with its sign, and the block
    // must be in both the report and the runtime log.
    const std::string block =
        "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil movement "
        "data = " +
        std::to_string(n) + "\nThe number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(block), std::string::npos);
}

// The limits 2 and 100 are tried along with their neighbours 1 and 101. Code 153 is error 53 plus
// 100.
INSTANTIATE_TEST_SUITE_P(Counts, Soil_Movement_Counts,
                         ::testing::Values(Movement_Count{"two", 2, 0}, Movement_Count{"hundred", 100, 0},
                                           Movement_Count{"one", 1, 153}, Movement_Count{"hundred_one", 101, 153},
                                           Movement_Count{"negative", -5, 153}),
                         [](const auto& info) { return std::string(info.param.name); });

// Case 1 has two valid points and case 2 only one. The message must show the 1 of case 2, while
// the count already stored for case 1 stays 2.
TEST(Input_Soil_Movements, PerCaseErrorNamesTheCountOfTheCaseInError) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(Options("UseSoilMovement ALL\n") +
                                   "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\nSOIL MOVEMENTS\n2\n1 0 1\n2 5 0\n1\n1 0 1\n"
                                   "END\n");
    EXPECT_EQ(r.error, 153);
    EXPECT_NE(r.report.find("Number of lines specified for soil movement data = 1\n"), std::string::npos);
    EXPECT_EQ(soil_movement_data.i_NumSoilMovementPoints(1), 2);
    EXPECT_NE(r.runtime.find("Reading multiple soil movement profile data\n"), std::string::npos);
}

TEST(Input_Soil_Movements, WithoutAFlagTheDataLinesAreUnrecognized) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(Options("UseSoilMovement NO\n") + "SOIL MOVEMENTS\n2\n1 0 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("The following line is unrecognized or is out-of-order\n\n" + Fixed_Text("2", 256)),
              std::string::npos);
}

// The points of a group follow its own line directly, before the next group. The last value of
// that line is their number: 0 for group 1, and 2 for group 2. Points are indexed by point first,
// then by group.
TEST(Input_LRFD, GroupsAndTheirDistributedLoads) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("LRFD LOADS\n2\n1 1 100 200 300 0\n2 13 1 2 3 2\n1 0 5\n2 10 6\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const LRFD_Input& l = lrfd_input;
    EXPECT_EQ(l.i_NumLRFDLoads, 2);
    EXPECT_EQ(l.i_LRFDLoadType(2), 13);
    EXPECT_DOUBLE_EQ(l.LRFDAxialForce(1), 300.0);
    EXPECT_EQ(l.i_NumLRFDDistPoints(2), 2);
    EXPECT_DOUBLE_EQ(l.XLRFDDist(2, 2), 10.0);  // stored as given in every unit system
    EXPECT_DOUBLE_EQ(l.LRFDDist(2, 2), 6.0);
    EXPECT_NE(r.runtime.find("Reading LRFD unfactored load data\n"), std::string::npos);
}

// The section text comes without the final END, which the test adds, and the block is the part of
// the report that must be found.
struct LRFD_Error_Case {
    const char* name;
    std::string section;
    int error;
    std::string block;
};

void PrintTo(const LRFD_Error_Case& c, std::ostream* os) { *os << c.name; }

class LRFD_Errors : public ::testing::TestWithParam<LRFD_Error_Case> {};

TEST_P(LRFD_Errors, WriteTheirBlocks) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(GetParam().section + "END\n");
    EXPECT_EQ(r.error, GetParam().error);
    EXPECT_NE(r.report.find(GetParam().block), std::string::npos) << r.report;
}

// Codes are 100 plus the error number in the block. Blocks ending in "Line " also require the
// input line to be named next. When group 2 comes first with load type 99, error 97 is expected,
// so the order of groups is checked before the load type. A single distributed point is refused
// although 0 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, LRFD_Errors,
    ::testing::Values(
        LRFD_Error_Case{"group_count_zero", "LRFD LOADS\n0\n", 198,
                        "\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\nThis is "
                        "outside of the valid range to 1 to 100\n\nLine "},
        LRFD_Error_Case{"group_count_101", "LRFD LOADS\n101\n", 198, "Number of LRFD loads specified is 101\n"},
        LRFD_Error_Case{"group_out_of_order", "LRFD LOADS\n2\n1 1 0 0 0 0\n3 1 0 0 0 0\n", 197,
                        "\n\n***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD "
                        "loading\n\nInput load number is 3 and the expected load number is 2\n\nLine "},
        LRFD_Error_Case{"point_out_of_order", "LRFD LOADS\n1\n1 1 0 0 0 2\n1 0 1\n3 1 1\n", 196,
                        "\n\n***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD "
                        "distributed load 1\n\nInput distributed load point is 3 and the expected point number is "
                        "2\n\nLine "},
        LRFD_Error_Case{"one_point", "LRFD LOADS\n1\n1 1 0 0 0 1\n", 195,
                        "\n\n***** Input Data Error No. 95 *****\n\nNumber of distributed load points for LRFD load "
                        "number 1 is outside of the valid range of 0 or 2 to 100.\n\nThe input number of distributed "
                        "load points is 1\n\nLine "},
        LRFD_Error_Case{"hundred_one_points", "LRFD LOADS\n1\n1 1 0 0 0 101\n", 195,
                        "The input number of distributed load points is 101\n"},
        LRFD_Error_Case{"load_type_zero", "LRFD LOADS\n1\n1 0 0 0 0 0\n", 199,
                        "Problem:  LRFD load number 1 has the load type 0, which is not one of 1 to 13.\n"
                        "Solution: Give every LRFD load a load type from 1 to 13.\n"},
        LRFD_Error_Case{"load_type_14", "LRFD LOADS\n2\n1 1 0 0 0 0\n2 14 0 0 0 0\n", 199,
                        "Problem:  LRFD load number 2 has the load type 14, which is not one of 1 to 13.\n"},
        LRFD_Error_Case{"load_type_read_before_group_order", "LRFD LOADS\n1\n2 99 0 0 0 0\n", 197,
                        "Input load number is 2 and the expected load number is 1\n"},
        LRFD_Error_Case{"combination_count_zero", "LRFD FACTORS AND CASES\n0\n", 194,
                        "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations outside of the "
                        "valid range of 1 to 100.\n\nNumber of LRFD load combinations input is 0\n\nLine "},
        LRFD_Error_Case{"combination_count_101", "LRFD FACTORS AND CASES\n101\n", 194,
                        "Number of LRFD load combinations input is 101\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Group 2 is refused for type 14, so group 3 is not reached. The count drops from the announced 3
// to the one whole group, and the refused type is not left in slot 2.
TEST(Input_LRFD, RefusedGroupLeavesOnlyWholeGroupsCounted) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("LRFD LOADS\n3\n1 1 0 0 5 0\n2 14 0 0 6 0\n3 1 0 0 7 0\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_EQ(lrfd_input.i_NumLRFDLoads, 1);
    EXPECT_EQ(lrfd_input.i_LRFDLoadType(2), 0);
}

// The upper limit that passes, next to the 101 refused above. Reading back point 100 shows that
// the last slot is really filled.
TEST(Input_LRFD, HundredPointsFitTheGroup) {
    Reset_Input_Records();
    std::string points;
    for (int j = 1; j <= 100; ++j) points += std::to_string(j) + " " + std::to_string(j) + " 1\n";
    const auto r = Read_Input_Text("LRFD LOADS\n1\n1 1 0 0 0 100\n" + points + "END\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_DOUBLE_EQ(lrfd_input.XLRFDDist(100, 1), 100.0);
}

// A combination takes two lines: its number, 13 load factors and the moment and shear resistance
// factors, then its name. Combination 2 has a single nonzero factor, the thirteenth, which keeps
// it clear of error 72.
TEST(Input_LRFD, CombinationsWithNamesAndResistanceFactors) {
    Reset_Input_Records();
    const auto r = Read_Input_Text(
        "LRFD FACTORS AND CASES\n2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0.85\n  Strength I, with blanks  \n"
        "2 0 0 0 0 0 0 0 0 0 0 0 0 1 -1 0\nService\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    const LRFD_Input& l = lrfd_input;
    EXPECT_EQ(l.i_NumLRFDCombinations, 2);
    EXPECT_DOUBLE_EQ(l.LRFDLoadFactor(2, 1), 1.75);
    EXPECT_DOUBLE_EQ(l.LRFDLoadFactor(13, 1), 0.5);
    EXPECT_DOUBLE_EQ(l.PhiMoment(1), 0.9);
    EXPECT_DOUBLE_EQ(l.PhiShear(1), 0.85);
    // The leading blanks belong to the name; trailing ones cannot be told from the padding to 256
    // characters.
    EXPECT_EQ(l.LRFDCombinationName(1).Text(), Fixed_Text("  Strength I, with blanks", 256));
    EXPECT_DOUBLE_EQ(l.PhiMoment(2), 0.75);  // -1 replaced
    EXPECT_DOUBLE_EQ(l.PhiShear(2), 0.75);   // 0 replaced
    EXPECT_NE(r.runtime.find("Reading LRFD load and resistance factor data \n"), std::string::npos);
}

// Here 13*0 is the Fortran repeat form for thirteen zeros. Combinations 1 and 3 have no factor and
// are both reported, while 2 has a 1 and is not. The error does not stop the section at once.
TEST(Input_LRFD, EveryCombinationWithoutFactorsReportsError72) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("LRFD FACTORS AND CASES\n3\n1 13*0 1 1\nA\n2 1 12*0 1 1\nB\n3 13*0 1 1\nC\nEND\n");
    EXPECT_EQ(r.error, 172);
    const std::string block =
        "\n\n***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis "
        "are zero.\n\nThe number of the LRFD load combination in error is ";
    EXPECT_NE(r.report.find(block + "1\n\nLine 4 of the input data file:\n"), std::string::npos) << r.report;
    EXPECT_EQ(r.report.find(block + "2\n"), std::string::npos);
    EXPECT_NE(r.report.find(block + "3\n\nLine "), std::string::npos);
    // The name after the last faulty combination is stored too, which shows that reading went on
    // to the end of the section.
    EXPECT_EQ(lrfd_input.LRFDCombinationName(3).Text(), Fixed_Text("C", 256));
}

}  // namespace
}  // namespace korva
