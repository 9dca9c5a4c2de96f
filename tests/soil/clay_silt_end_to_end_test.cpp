// Whole runs of a pile in each clay and cemented-silt criterion: every run
// must converge, end normally and pass the equilibrium check by statics.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "node_rows.h"
#include "support/run_fixture.h"

namespace {

using namespace korva_test;

class ClaySiltPile : public ::testing::TestWithParam<const char*> {};

TEST_P(ClaySiltPile, ConvergesAndBalances) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + GetParam());
    ASSERT_EQ(run.Run(), 0) << run.Messages();
    const std::string report = run.Report();
    EXPECT_NE(report.find("Output Verification: Computed forces and moments are within specified convergence limits."),
              std::string::npos);
    const std::vector<Node_Row> rows = Node_Rows(run.Plot());
    ASSERT_EQ(rows.size(), 121u);
    // The head moves with the 20000 lb shear, the soil pushes back on it, and
    // the soil reactions along the pile carry the whole shear: the integral
    // of p over the pile equals the head shear (free head, no tip shear).
    EXPECT_GT(rows.front().y, 0.0);
    double resistance = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        resistance += 0.5 * (rows[i].p + rows[i - 1].p) * (rows[i].x - rows[i - 1].x);
    EXPECT_NEAR(-resistance, 20000.0, 0.02 * 20000.0);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ClaySiltPile,
                         ::testing::Values("valid_soil_soft_clay_j_us.txt", "valid_soil_stiff_clay_free_water_us.txt",
                                           "valid_soil_stiff_clay_no_free_water_us.txt",
                                           "valid_soil_stiff_clay_no_free_water_k_us.txt",
                                           "valid_soil_cemented_silt_us.txt"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name = name.substr(11, name.find('.') - 14);
                             return name;
                         });

}  // namespace
