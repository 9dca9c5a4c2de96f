// Whole runs of a pile in each sand criterion: the run ends normally and the
// equilibrium check of the converged case verifies the forces and moments.
// The liquefied-sand profiles reach 20 to 60 ft, deeper than the 6 m those
// criteria were made for: the layering report warns of it, so those runs end
// with the warning's code.
#include <gtest/gtest.h>

#include <string>

#include "support/run_fixture.h"

namespace {

using namespace korva_test;

class SandRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SandRun, ConvergesAndPassesTheEquilibriumCheck) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + GetParam());
    const bool liquefied = std::string(GetParam()).find("liquefied") != std::string::npos;
    EXPECT_EQ(run.Run(), liquefied ? -354 : 0) << run.Messages();
    EXPECT_NE(run.Report().find(
                  "Output Verification: Computed forces and moments are within specified convergence limits."),
              std::string::npos);
    EXPECT_EQ(run.Report().find("Not-a-Number"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Criteria, SandRun,
                         ::testing::Values("valid_soil_sand_us.txt", "valid_soil_api_sand_us.txt",
                                           "valid_soil_liquefied_sand_us.txt",
                                           "valid_soil_hybrid_liquefied_sand_us.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(11, name.find('.') - 11);
                         });

}  // namespace
