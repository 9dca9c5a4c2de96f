// The axial thrust sections and the thrust list built after "END": units
// (pounds to kips), ascending order, exact duplicates removed, and the input
// mode that decides whether thrusts are kept as given.
#include <gtest/gtest.h>

#include <vector>

#include "records/pile_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "reader_harness.h"
#include "records/section_records.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// The caller ends each option line with its own line break, as nothing is put between the lines
// and END OPTIONS.
std::string Options(const std::string& lines) { return "OPTIONS\n" + lines + "END OPTIONS\n"; }

// A run with one pile section, as the list is built only when there is one.
void Reset_With_One_Section() {
    // The section count is set after the reset because the reset brings it back to none, and a
    // read would then build no thrust list.
    Reset_Input_Records();
    section_node_map.i_Number_of_Sections = 1;
}

// Copies only the entries the count covers, numbered from 1, so a stale value beyond the count
// does not show here. A count of zero gives an empty list.
std::vector<double> Thrust_List() {
    std::vector<double> list;
    for (int i = 1; i <= nonlinear_ei_tables.i_MEI_Num_Thrusts; ++i) list.push_back(nonlinear_ei_tables.MEI_Thrust(i));
    return list;
}

// The thrust is the fifth value of a line: 100000, 0, 50000 and 100000. They are out of order and
// one occurs twice, so a correct list has three entries and shows both the sorting and the
// merging.
const std::string kFourCases = "LOADING\n4\n1 1 0 0 100000 1\n2 1 0 0 0 1\n3 1 0 0 50000 1\n4 1 0 0 100000 1\n";

TEST(Input_Axial_Thrust, UsLoadCasesGiveKipsSortedWithoutDuplicates) {
    Reset_With_One_Section();
    const auto r = Read_Input_Text(Options("Units USCS\nComputeEIOnly NO\n") + kFourCases + "END\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // 100000 lb / 1000 lb per kip = 100 kips; 50000 lb = 50 kips.
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0.0, 50.0, 100.0}));
    // The fourth thrust was the duplicate, so the place it would have taken must hold zero and not
    // a leftover 100.
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Thrust(4), 0.0);
}

TEST(Input_Axial_Thrust, SiLoadCasesAreKeptInKilonewtons) {
    Reset_With_One_Section();
    const auto r = Read_Input_Text(Options("Units SI\nComputeEIOnly NO\n") + kFourCases + "END\n");
    ASSERT_EQ(r.error, 0) << r.report;
    // The same lines as in the US test, but without the division by 1000: only the order and the
    // duplicate change.
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0.0, 50000.0, 100000.0}));
}

TEST(Input_Axial_Thrust, LrfdGroupsGiveTheList) {
    Reset_With_One_Section();
    // The first two lines share the 1 in their second field and both carry a thrust of 1. The list
    // takes that thrust once, where a sum of the two would give 2.
    const auto r = Read_Input_Text(Options("Units SI\nComputeEIOnly NO\nUseLRFD YES\n") +
                                   "LRFD LOADS\n4\n1 1 0 0 1 0\n2 1 0 0 1 0\n3 2 0 0 2 0\n4 3 0 0 3 0\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST(Input_Axial_Thrust, UsLrfdGroupsAlwaysInKips) {
    Reset_With_One_Section();
    // Even in a bending-only run the thrust of an LRFD line is divided: 2500 / 1000 = 2.5. This
    // differs from AXIAL THRUST LOADING in mode 1, which keeps US values as given.
    const auto r = Read_Input_Text(Options("Units USCS\nComputeEIOnly YES\nUseLRFD YES\n") +
                                   "LRFD LOADS\n1\n1 1 0 0 2500 0\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{2.5}));
}

TEST(Input_Axial_Thrust, CountZeroSetsOneThrustAndKeepsTheFirst) {
    Reset_With_One_Section();
    // Stored before the read to show what a count of zero does: no thrust line is read, the case
    // count becomes 1, and the list is built from the thrust that case 1 already holds.
    load_cases.AxialLoad(1) = 42.0;
    const auto r = Read_Input_Text(Options("Units SI\nComputeEIOnly YES\n") + "AXIAL THRUST LOADS\n0\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(load_cases.i_Number_of_Load_Cases, 1);
    EXPECT_DOUBLE_EQ(load_cases.AxialLoad(1), 42.0);
    EXPECT_EQ(Thrust_List(), (std::vector<double>{42.0}));
    EXPECT_EQ(r.runtime.find("Reading axial thrust force data"), std::string::npos);
}

TEST(Input_Axial_Thrust, ModesZeroAndTwoTakeThreeMoreLines) {
    for (int mode : {0, 1, 2, 3}) {
        Reset_With_One_Section();
        // In these modes three value lines stand between the count and the thrust lines. A reader
        // that did not take them would read 0.1 as the first thrust line.
        const bool extra = mode == 0 || mode == 2;
        const auto r = Read_Input_Text(Options("Units SI\nComputeEIOnly YES\n") + "AXIAL THRUST LOADING\n" +
                                       std::to_string(mode) + "\n2\n" + (extra ? "0.1\n0.2\n0.3\n" : "") +
                                       "1 30\n2 10\nEND\n");
        ASSERT_EQ(r.error, 0) << "mode " << mode << r.report;
        EXPECT_EQ(run_options.i_ThrustInputMode, mode);
        EXPECT_DOUBLE_EQ(load_cases.AxialLoad(1), 10.0);  // sorted as read
        EXPECT_EQ(Thrust_List(), (std::vector<double>{10.0, 30.0}));
        EXPECT_NE(r.runtime.find("Reading axial thrust force data for EI-only computations\n"), std::string::npos);
    }
}

TEST(Input_Axial_Thrust, UsBendingOnlyThrustsKeptAsRatiosInModeOne) {
    Reset_With_One_Section();
    // In mode 1 the US values 400 and 200 are sorted but not divided by 1000.
    auto r = Read_Input_Text(Options("Units USCS\nComputeEIOnly YES\n") +
                             "AXIAL THRUST LOADING\n1\n2\n1 400\n2 200\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{200.0, 400.0}));

    // Mode 3 divides the same thrusts: 400 / 1000 = 0.4 and 200 / 1000 = 0.2. There is no reset in
    // between, so this also shows that a second read replaces the list and does not add to it.
    r = Read_Input_Text(Options("Units USCS\nComputeEIOnly YES\n") + "AXIAL THRUST LOADING\n3\n2\n1 400\n2 200\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0.2, 0.4}));
}

// AXIAL THRUST LOADS names no mode: a mode left by an earlier section or run
// must not decide how its thrusts are scaled.
TEST(Input_Axial_Thrust, ThrustLoadsDoNotInheritAnEarlierMode) {
    Reset_With_One_Section();
    // Leaves mode 3 in the records for the next read; 5000 / 1000 = 5 shows that its scaling was
    // in force.
    auto r = Read_Input_Text(Options("Units USCS\nComputeEIOnly YES\n") + "AXIAL THRUST LOADING\n3\n1\n1 5000\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{5.0}));

    const std::string thrust_loads = Options("Units USCS\nComputeEIOnly YES\n") +
                                     "AXIAL THRUST LOADS\n2\n1 0.5\n2 0.25\nEND\n";
    // If mode 3 still applied, 0.5 and 0.25 would come out as 0.0005 and 0.00025.
    r = Read_Input_Text(thrust_loads);  // second run of the process, mode 3 left over
    ASSERT_EQ(r.error, 0) << r.report;
    const std::vector<double> after_earlier_run = Thrust_List();

    Reset_With_One_Section();  // the same file in a fresh process
    r = Read_Input_Text(thrust_loads);
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), after_earlier_run);
    // The comparison above would also hold if both runs scaled the thrusts alike, so the values
    // themselves are checked too.
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0.25, 0.5}));
}

TEST(Input_Axial_Thrust, SingleCaseAndNoList) {
    Reset_With_One_Section();
    auto r = Read_Input_Text(Options("Units SI\nComputeEIOnly NO\n") + "LOADING\n1\n1 1 0 0 7 1\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(Thrust_List(), (std::vector<double>{7.0}));

    // With "ComputeInteraction YES", or without sections, the list is not built
    // (the option is accepted only where no section needs the list: here an
    // elastic one).
    pile_section(1).i_Section_Type = 11;
    // A marker: the single load case below would set the count to 1 if the list were built, so a 9
    // after the read shows that it was left alone.
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 9;
    r = Read_Input_Text(Options("ComputeInteraction YES\nAASHTO\n") + "LOADING\n1\n1 1 0 0 8 1\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Thrusts, 9);
    // The plain reset leaves no pile section, which is the second reason for not building the
    // list. The marker is set again after it, so that the reset cannot disturb it.
    Reset_Input_Records();
    nonlinear_ei_tables.i_MEI_Num_Thrusts = 9;
    r = Read_Input_Text("LOADING\n1\n1 1 0 0 8 1\nEND\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Thrusts, 9);
}

TEST(Input_Axial_Thrust, MoreThrustsThanTheListHoldsAreRefused) {
    // 101 is one more than the list holds. No thrust lines follow the count, so the refusal has to
    // come from the count itself, before any thrust is stored.
    for (const std::string section : {"AXIAL THRUST LOADS\n101\n", "AXIAL THRUST LOADING\n1\n101\n"}) {
        Reset_With_One_Section();
        const auto r = Read_Input_Text(Options("ComputeEIOnly YES\n") + section + "END\n");
        EXPECT_EQ(r.error, 199) << section;
        EXPECT_NE(r.report.find("Problem:  The number of axial thrust loads is 101, more than the maximum of 100."),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace korva
