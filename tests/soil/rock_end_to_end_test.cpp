// Whole runs of a pile in soft clay over each kind of rock: each run ends
// normally, and the soil reactions it reports hold the head shear in
// equilibrium (H + integral of p dx = 0 along the pile, statics).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "node_rows.h"
#include "support/run_fixture.h"

namespace {

using namespace korva_test;

class RockEndToEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(RockEndToEnd, RunEndsNormallyAndSoilHoldsTheHeadShear) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + GetParam());
    ASSERT_EQ(run.Run(), 0) << run.Messages();
    EXPECT_EQ(run.Report().find("Error No."), std::string::npos);
    const std::vector<Node_Row> rows = Node_Rows(run.Plot());
    ASSERT_EQ(rows.size(), 81u);
    const double H = 20000.0;
    double resistance = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        resistance += 0.5 * (rows[i].p + rows[i - 1].p) * (rows[i].x - rows[i - 1].x);
    EXPECT_NEAR(resistance, -H, 0.02 * H);
    // The rock holds the pile: the deflection has died out well above the tip.
    EXPECT_GT(rows.front().y, 0.0);
    EXPECT_LT(std::fabs(rows.back().y), 0.05 * rows.front().y);
    for (const Node_Row& r : rows) EXPECT_FALSE(std::isnan(r.p)) << r.x;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RockEndToEnd,
                         ::testing::Values("valid_soil_weak_rock_us.txt", "valid_soil_vuggy_limestone_us.txt",
                                           "valid_soil_massive_rock_us.txt"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// The bundled rock-socketed shaft: a reinforced concrete shaft with
// nonlinear bending through soft clay into weak rock, two load cases.
TEST(RockEndToEnd, BundledRockSocketedShaftExampleRunsToANormalEnd) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_EXAMPLES) + "/rock_socketed_shaft.txt");
    ASSERT_EQ(run.Run(), 0) << run.Messages();
    EXPECT_NE(run.Report().find("weak rock, p-y criteria by Reese, 1997"), std::string::npos);
    const std::vector<Node_Row> rows = Node_Rows(run.Plot());
    ASSERT_EQ(rows.size(), 2u * 81u);
    // Case 1, free head: the soil and rock hold the 100 kip shear.
    double resistance = 0.0;
    for (std::size_t i = 1; i < 81; ++i) resistance += 0.5 * (rows[i].p + rows[i - 1].p) * (rows[i].x - rows[i - 1].x);
    EXPECT_NEAR(resistance, -100000.0, 2000.0);
}

// The Hoek-Brown mi of massive rock comes from the layer's rock type: code
// 10 (sandstones) has mi = 17, as has the user-defined code 56 (56 - 39);
// code 43 gives mi = 4, a weaker rock that lets the pile move more.
TEST(RockEndToEnd, MassiveRockTakesMiFromTheRockType) {
    const std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_soil_massive_rock_us.txt");
    auto run_with_type = [&](const std::string& type, std::string& plot) {
        std::string text = input;
        for (const char* line : {"140 5000 10 0.25", "140 6000 10 0.25"}) {
            const std::size_t at = text.find(line);
            EXPECT_NE(at, std::string::npos);
            text.replace(at + 9, 2, type);
        }
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(text);
        const int code = run.Run();
        plot = run.Plot();
        return code;
    };
    std::string sandstone, user17, user4;
    ASSERT_EQ(run_with_type("10", sandstone), 0);
    ASSERT_EQ(run_with_type("56", user17), 0);
    ASSERT_EQ(run_with_type("43", user4), 0);
    const std::vector<Node_Row> a = Node_Rows(sandstone), b = Node_Rows(user17), c = Node_Rows(user4);
    ASSERT_EQ(a.size(), 81u);
    ASSERT_EQ(b.size(), a.size());
    ASSERT_EQ(c.size(), a.size());
    EXPECT_EQ(b.front().y, a.front().y);
    EXPECT_GT(c.front().y, a.front().y);
}

// The weak rock pile in US and in SI units: every node must move the same
// physical distance and carry the same moment (qu and Eir are psi in one
// run and kPa in the other, with no conversion inside the criterion).
TEST(RockEndToEnd, WeakRockPileGivesTheSameAnswerInUSAndSIUnits) {
    Scratch_Run us_run;
    us_run.Write_Names();
    us_run.Copy_Input(std::string(KORVA_TEST_DATA) + "/valid_soil_weak_rock_us.txt");
    ASSERT_EQ(us_run.Run(), 0) << us_run.Messages();
    const std::vector<Node_Row> us = Node_Rows(us_run.Plot());
    Scratch_Run si_run;
    si_run.Write_Names();
    si_run.Copy_Input(std::string(KORVA_TEST_DATA) + "/valid_soil_weak_rock_si.txt");
    ASSERT_EQ(si_run.Run(), 0) << si_run.Messages();
    const std::vector<Node_Row> si = Node_Rows(si_run.Plot());
    ASSERT_EQ(us.size(), 81u);
    ASSERT_EQ(si.size(), us.size());
    double moment_max = 0.0;
    for (const Node_Row& r : us) moment_max = std::max(moment_max, std::fabs(r.M));
    const double in_lb_to_kN_m = 4.4482216152605e-3 * 0.0254;
    const double y_head = us.front().y * 0.0254;
    for (std::size_t i = 0; i < us.size(); ++i) {
        EXPECT_NEAR(si[i].y, us[i].y * 0.0254, 1e-3 * y_head) << "node " << i + 1;
        EXPECT_NEAR(si[i].M, us[i].M * in_lb_to_kN_m, 1e-3 * moment_max * in_lb_to_kN_m) << "node " << i + 1;
    }
}

}  // namespace
