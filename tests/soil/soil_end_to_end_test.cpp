// Whole runs from input files: a long elastic pile in an elastic subgrade
// against the closed-form beam on an elastic foundation, the same soft clay
// pile in US and in SI units, and soil input the p-y curves cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "node_rows.h"
#include "support/run_fixture.h"

namespace {

using namespace korva_test;

int Run_Fixture(Scratch_Run& run, const char* name) {
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + name);
    return run.Run();
}

// Free-head pile, shear H at the ground line, infinitely long in a Winkler
// soil of modulus K = k b (Hetenyi):
//   beta = (K / 4 EI)^(1/4),
//   y(x) = (2 H beta / K) e^(-beta x) cos(beta x),
//   M(x) = (H / beta) e^(-beta x) sin(beta x).
// Here EI = 29e6 x 16286.016 = 4.72294e11 lb-in2, K = 100 x 24 = 2400 lb/in2,
// beta = 5.97014e-3 /in, beta L = 7.16: y(0) = 0.049751 in and
// Mmax = 0.32240 H / beta = 540016 in-lb at beta x = pi/4.
TEST(SoilEndToEnd, LongPileInElasticSubgradeMatchesBeamOnElasticFoundation) {
    Scratch_Run run;
    ASSERT_EQ(Run_Fixture(run, "valid_soil_elastic_subgrade_long_pile.txt"), 0) << run.Report();
    const std::vector<Node_Row> rows = Node_Rows(run.Plot());
    ASSERT_EQ(rows.size(), 201u);
    const double EI = 29.0e6 * 16286.016, K = 2400.0, H = 10000.0;
    const double beta = std::pow(K / (4.0 * EI), 0.25);
    const double y0 = 2.0 * H * beta / K;
    const double Mmax = H / beta * std::exp(-3.141592653589793 / 4.0) * std::sin(3.141592653589793 / 4.0);
    double largest_moment = 0.0;
    for (const Node_Row& r : rows) {
        const double bx = beta * r.x;
        const double y = y0 * std::exp(-bx) * std::cos(bx);
        const double M = H / beta * std::exp(-bx) * std::sin(bx);
        // Finite differences with 6 in steps (beta h = 0.036): well within 0.5 %.
        EXPECT_NEAR(r.y, y, 0.005 * y0) << "depth " << r.x;
        EXPECT_NEAR(std::fabs(r.M), std::fabs(M), 0.005 * Mmax) << "depth " << r.x;
        largest_moment = std::max(largest_moment, std::fabs(r.M));
    }
    EXPECT_NEAR(rows.front().y, y0, 0.002 * y0);
    EXPECT_NEAR(largest_moment, Mmax, 0.002 * Mmax);
    // Soil reaction p = -K y at the head.
    EXPECT_NEAR(rows.front().p, -K * rows.front().y, 1e-6 * K * y0);
}

// The same pile, soil and load in two unit systems: every node must move the
// same physical distance and carry the same moment.
TEST(SoilEndToEnd, SoftClayPileGivesTheSameAnswerInUSAndSIUnits) {
    Scratch_Run us_run;
    ASSERT_EQ(Run_Fixture(us_run, "valid_soil_soft_clay_us.txt"), 0) << us_run.Messages();
    const std::vector<Node_Row> us = Node_Rows(us_run.Plot());
    Scratch_Run si_run;
    ASSERT_EQ(Run_Fixture(si_run, "valid_soil_soft_clay_si.txt"), 0) << si_run.Messages();
    const std::vector<Node_Row> si = Node_Rows(si_run.Plot());
    ASSERT_EQ(us.size(), 121u);
    ASSERT_EQ(si.size(), us.size());
    const double y_head = us.front().y * 0.0254;
    double moment_max = 0.0;
    for (const Node_Row& r : us) moment_max = std::max(moment_max, std::fabs(r.M));
    const double in_lb_to_kN_m = 4.4482216152605e-3 * 0.0254;
    for (std::size_t i = 0; i < us.size(); ++i) {
        EXPECT_NEAR(si[i].x, us[i].x * 0.0254, 1e-9);
        EXPECT_NEAR(si[i].y, us[i].y * 0.0254, 1e-3 * y_head) << "node " << i + 1;
        EXPECT_NEAR(si[i].M, us[i].M * in_lb_to_kN_m, 1e-3 * moment_max * in_lb_to_kN_m) << "node " << i + 1;
    }
}

struct Refused_Case {
    const char* file;
    const char* what;
};
void PrintTo(const Refused_Case& c, std::ostream* os) { *os << c.file; }

class SoilInputRefused : public ::testing::TestWithParam<Refused_Case> {};

// Input that would give a meaningless modulus stops the run with an input
// error, and the completion code says so.
TEST_P(SoilInputRefused, RunEndsOnAnInputErrorNotSuccess) {
    Scratch_Run run;
    const int code = Run_Fixture(run, GetParam().file);
    EXPECT_GT(code, 100) << GetParam().what;
    EXPECT_LT(code, 200) << GetParam().what;
    EXPECT_NE(run.Report().find("Input"), std::string::npos);
    EXPECT_EQ(run.Messages().find("The analysis ended normally."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoilInputRefused,
    ::testing::Values(Refused_Case{"soil_frozen_layer.txt", "criterion code 18 has no p-y curves"},
                      Refused_Case{"soil_slope_45_degrees.txt", "clay slope factor infinite at 45 degrees"},
                      Refused_Case{"soil_y_multiplier_zero.txt", "y-multiplier of zero"},
                      Refused_Case{"soil_layering_no_equivalent_depth.txt", "layering correction error"}),
    [](const ::testing::TestParamInfo<Refused_Case>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        return name;
    });

TEST(SoilEndToEnd, LayeringCorrectionErrorIsTheCompletionCode) {
    Scratch_Run run;
    EXPECT_EQ(Run_Fixture(run, "soil_layering_no_equivalent_depth.txt"), 145);
}

TEST(SoilEndToEnd, BundledSoftClayExampleRunsToANormalEnd) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_EXAMPLES) + "/soft_clay_pile.txt");
    EXPECT_EQ(run.Run(), 0) << run.Messages();
    EXPECT_NE(run.Report().find("Soil and Rock Layering Information"), std::string::npos);
    EXPECT_NE(run.Report().find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
}

}  // namespace
