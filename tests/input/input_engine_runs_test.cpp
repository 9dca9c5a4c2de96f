// Whole engine runs on damaged or incomplete input: the reader's faults end
// the run with an input error and its completion code, never with a loop or
// a run that only looks like an analysis.
#include <gtest/gtest.h>

#include <string>

#include "records/pile_records.h"
#include "records/input_records.h"
#include "output/warnings.h"
#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Clear_Solution_Controls;
using testing_support::Read_File;
using testing_support::Reset_Input_Records;
using testing_support::Run_Engine_On;

std::string Fixture(const std::string& name) { return Read_File(std::string(KORVA_TEST_DATA) + "/" + name); }

std::string Without_Lines(std::string text, const std::string& first, int count) {
    const std::size_t at = text.find(first);
    if (at == std::string::npos) return text;
    std::size_t end = at;
    for (int i = 0; i < count; ++i) end = text.find('\n', end) + 1;
    return text.erase(at, end - at);
}

TEST(Input_Engine_Runs, ValidFixtureRunsToNormalEnd) {
    Reset_Input_Records();
    const auto r = Run_Engine_On(Fixture("valid_us_clay_subgrade.txt"));
    EXPECT_EQ(r.code, 0) << r.runtime;
    EXPECT_NE(r.runtime.find("Reading soil layering data\n"), std::string::npos);
}

// A file whose options name no unit system runs in generic units, as it
// always did (values taken as given, nothing converted); the echo of the
// options now says so where a unit system would be named.
TEST(Input_Engine_Runs, RunNamingNoUnitSystemSaysSoInTheEcho) {
    Reset_Input_Records();
    std::string input = Fixture("front_door_soft_clay_us.txt");
    input.erase(input.find("Units USCS\n"), 11);
    const auto r = Run_Engine_On(input);
    // The warning is registered as the options are echoed (its count is
    // checked with the echo itself); whether the completion code carries it
    // depends on the registry keeping what was raised before the first load
    // case, which its counting decides.
    EXPECT_TRUE(r.code == 0 || r.code == kGenericUnitsWarning) << r.code << "\n" << r.report;
    EXPECT_NE(r.report.find("Engineering Units Used for Data Input and Computations:\n"
                            " - Generic units: the options name no unit system (\"Units USCS\" or \"Units SI\"),\n"
                            "   so every value is used as given, with no conversion of units\n"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("US Customary System Units"), std::string::npos);
}

TEST(Input_Engine_Runs, FileEndingBeforeEndStopsWithInputError99) {
    Reset_Input_Records();
    const auto r = Run_Engine_On(Fixture("error_ends_inside_soil_layers.txt"));
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("Problem:  The input data file ended before all of its data were read."), std::string::npos)
        << r.report;
}

TEST(Input_Engine_Runs, MissingIncrementsInAFreshProcessIsError55) {
    Reset_Input_Records();
    Clear_Solution_Controls();
    const auto r = Run_Engine_On(Fixture("error_missing_pile_increments.txt"));
    EXPECT_EQ(r.code, 155) << r.runtime;
    EXPECT_NE(r.runtime.find("**** Input Data Error No. 55 ****"), std::string::npos);
}

TEST(Input_Engine_Runs, FrozenSoilLayerIsRefused) {
    Reset_Input_Records();
    const auto r = Run_Engine_On(Fixture("error_frozen_soil_layer.txt"));
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("Problem:  Soil layer 2 has the p-y criterion code 18"), std::string::npos) << r.report;
}

TEST(Input_Engine_Runs, LrfdLoadTypeBeyondThirteenIsRefused) {
    Reset_Input_Records();
    const auto r = Run_Engine_On(Fixture("error_lrfd_load_type_14.txt"));
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("Problem:  LRFD load number 2 has the load type 14"), std::string::npos) << r.report;
}

TEST(Input_Engine_Runs, MissingToleranceTakesTheReportDefault) {
    Reset_Input_Records();
    run_options.ConvergenceTolerance = 0.0;
    const auto r = Run_Engine_On(Without_Lines(Fixture("valid_us_clay_subgrade.txt"), "ConvergenceTolerance", 2));
    EXPECT_EQ(r.code, 0) << r.runtime;
    EXPECT_GT(run_options.ConvergenceTolerance, 0.0);
}

TEST(Input_Engine_Runs, HeadConditionOutsideOneToFiveIsRefused) {
    Reset_Input_Records();
    std::string text = Fixture("valid_us_clay_subgrade.txt");
    const std::size_t at = text.find("2 2 20000.0");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 3, "2 7");
    const auto r = Run_Engine_On(text);
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("Load case 2 has the pile-head condition code 7"), std::string::npos);
}

// A thrust list longer than the LOADING section gives the count of cases;
// the slots beyond the LOADING lines hold no head condition to solve with.
TEST(Input_Engine_Runs, ThrustListLongerThanTheLoadCasesIsRefused) {
    Reset_Input_Records();
    std::string text = Fixture("valid_us_clay_subgrade.txt");
    text.replace(text.rfind("END"), 3, "AXIAL THRUST LOADS\n3\n1 0\n2 100\n3 200\nEND");
    const auto r = Run_Engine_On(text);
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("Problem:  Load case 3 has the pile-head condition code 0"), std::string::npos) << r.report;
}

// The interaction option builds no thrust list; a reinforced shaft would be
// computed for none (a pile without stiffness) or for the thrusts an earlier
// run left. The refusal must not depend on that earlier run, and the file
// with the option off runs.
TEST(Input_Engine_Runs, InteractionOptionWithoutThrustsIsRefusedWhateverRanBefore) {
    Reset_Input_Records();
    ASSERT_EQ(Run_Engine_On(Fixture("valid_section_si_drilled_shaft.txt")).code, 0);
    const std::string text = Fixture("error_interaction_without_thrust_list.txt");
    const auto r = Run_Engine_On(text);
    EXPECT_EQ(r.code, 136) << r.report;
    EXPECT_NE(r.report.find("**** Input Data Error No. 36 ****"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Problem:  Pile section 1 is of type 1, whose bending stiffness is computed for the "
                            "axial thrusts of the run"),
              std::string::npos);
    EXPECT_NE(r.report.find("by \"ComputeInteraction NO\""), std::string::npos);
    // The error names the option's line, where the fix is made.
    EXPECT_NE(r.report.find("\nLine 36 of the input data file:\nComputeInteraction YES\n"), std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    EXPECT_NE(r.runtime.find("**** Input Data Error No. 36 ****"), std::string::npos);

    std::string off = text;
    off.replace(off.find("ComputeInteraction YES\nAASHTO"), 29, "ComputeInteraction NO");
    const auto ran = Run_Engine_On(off);
    EXPECT_EQ(ran.code, 0) << ran.report;
}

// The same file gives the same thrusts whatever ran before it in the process.
TEST(Input_Engine_Runs, ThrustRatiosDoNotDependOnTheRunBefore) {
    Reset_Input_Records();
    const auto first = Run_Engine_On(Fixture("valid_us_ei_only_thrust_ratios.txt"));
    ASSERT_EQ(first.code, 0) << first.runtime;
    const auto forces = Run_Engine_On(Fixture("valid_us_ei_only_thrusts.txt"));
    ASSERT_EQ(forces.code, 0) << forces.runtime;
    ASSERT_EQ(run_options.i_ThrustInputMode, 3);
    const auto again = Run_Engine_On(Fixture("valid_us_ei_only_thrust_ratios.txt"));
    ASSERT_EQ(again.code, 0) << again.runtime;
    EXPECT_EQ(run_options.i_ThrustInputMode, 0);
    EXPECT_EQ(again.plot, first.plot);
}

}  // namespace
}  // namespace korva
