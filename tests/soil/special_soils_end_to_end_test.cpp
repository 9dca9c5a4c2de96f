// Whole runs of the user-input, loess and Piedmont criteria from input
// files: each ends normally, and the soil reaction the
// solver reports at a node equals the criterion's p at that node's
// deflection, computed here from the published equations. Input these
// criteria cannot use stops the run with an input error.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "node_rows.h"
#include "support/run_fixture.h"

namespace {

using namespace korva_test;

// Piecewise-linear curve, flat beyond its last point.
double Curve(const std::vector<std::pair<double, double>>& c, double y) {
    if (y >= c.back().first) return c.back().second;
    for (std::size_t j = 1; j < c.size(); ++j)
        if (y <= c[j].first)
            return c[j - 1].second +
                   (y - c[j - 1].first) * (c[j].second - c[j - 1].second) / (c[j].first - c[j - 1].first);
    return c.back().second;
}

struct Run_Case {
    const char* file;
    double x;                         // node depth checked, in
    std::function<double(double)> p;  // p(y) there by hand, lb/in
    // The completion code: 0, or the one warning the input raises (the
    // loess fixture has a node on the boundary of its layers, whose moduli
    // there differ more than fivefold: warning -388).
    int code = 0;
};
void PrintTo(const Run_Case& c, std::ostream* os) { *os << c.file; }

// User curves: at 36 in of a 0..840 in layer the bottom curve weighs 3/70.
double User_p(double y) {
    const std::vector<std::pair<double, double>> top = {{0, 0}, {0.1, 200}, {0.5, 600}, {2, 900}, {5, 1000}};
    const std::vector<std::pair<double, double>> bottom = {{0, 0}, {0.1, 1500}, {0.5, 4000}, {2, 6000}, {5, 6500}};
    return 67.0 / 70.0 * Curve(top, y) + 3.0 / 70.0 * Curve(bottom, y);
}

// Loess at 126 in (layer 120..840 in, qc 150 to 450 psi): qc = 150 + 6 x
// 300/720 = 152.5 psi; 5 cycles: pu = 0.409 x 152.5 x 24 / (1 + 0.24 ln 5);
// p = (pu/C) y / (1 + (y/C)(1 + 0.1 e^(-y/C))), C = 0.117 in.
double Loess_p(double y) {
    const double C = 0.117;
    const double pu = 0.409 * 152.5 * 24.0 / (1.0 + 0.24 * std::log(5.0));
    return pu / C * y / (1.0 + y / C * (1.0 + 0.1 * std::exp(-y / C)));
}

// Piedmont at 36 in (layer 0..240 in, SPT N60 8 to 15): N60 = 8 + 36 x
// 7/240 = 9.05, Ei = 22 x 9.05 = 199.1 psi/in, b = 24 in.
double Piedmont_p(double y) {
    const double Ei = 199.1, b = 24.0;
    if (y < 0.001 * b) return Ei * b * y;
    if (y < 0.0375 * b) return Ei * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
    return 0.00811202840151955 * Ei * b * b;
}

class SpecialSoilRuns : public ::testing::TestWithParam<Run_Case> {};

TEST_P(SpecialSoilRuns, EndNormallyWithTheCriterionsSoilReaction) {
    const Run_Case& c = GetParam();
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + c.file);
    ASSERT_EQ(run.Run(), c.code) << run.Messages() << run.Report();
    const std::vector<Node_Row> rows = Node_Rows(run.Plot());
    ASSERT_EQ(rows.size(), 121u);
    EXPECT_GT(rows.front().y, 0.0);
    bool found = false;
    for (const Node_Row& r : rows) {
        if (std::fabs(r.x - c.x) > 1e-6) continue;
        found = true;
        ASSERT_GT(r.y, 0.0);
        // The reaction is the modulus of the last iteration times the final
        // deflection; the iteration converged to 1e-5 in.
        const double expected = -c.p(r.y);
        EXPECT_NEAR(r.p, expected, 2e-3 * std::fabs(expected)) << "y = " << r.y;
    }
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Criteria, SpecialSoilRuns,
                         ::testing::Values(Run_Case{"valid_soil_user_input_us.txt", 36.0, User_p},
                                           Run_Case{"valid_soil_loess_us.txt", 126.0, Loess_p, -388},
                                           Run_Case{"valid_soil_piedmont_us.txt", 36.0, Piedmont_p}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

struct Refused_Run {
    const char* file;
    int code;
    const char* title;
};
void PrintTo(const Refused_Run& c, std::ostream* os) { *os << c.file; }

class SpecialSoilRefused : public ::testing::TestWithParam<Refused_Run> {};

TEST_P(SpecialSoilRefused, EndsOnItsInputError) {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/" + GetParam().file);
    EXPECT_EQ(run.Run(), GetParam().code);
    EXPECT_NE(run.Report().find(GetParam().title), std::string::npos) << run.Report();
    EXPECT_EQ(run.Messages().find("The analysis ended normally."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpecialSoilRefused,
    ::testing::Values(Refused_Run{"soil_user_curve_deflection_repeated.txt", 145, "**** Input Data Error No. 45 ****"},
                      Refused_Run{"soil_loess_cycles_12.txt", 170, "**** Input Data Error No. 70 ****"}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

}  // namespace
