// A whole run from an input file against the closed form: an elastic pile
// (EI = 29e6 x 2000 = 5.8e10 lb-in^2) in an elastic subgrade of 100 pci on a
// width of 24 in (k = 2400 lb/in^2), 100 ft long in 500 increments (h = 2.4 in).
// beta = (k / 4EI)^(1/4) = 0.0100851 per inch, beta L = 12.1, beta h = 0.0242.
// Under V = 10000 lb (see the closed-form solver test for the formulas):
//   free head:  y = 2 beta V / k = 0.0840425 in, slope = -2 beta^2 V / k
//               = -8.4758e-4, largest moment 0.322397 V / beta = 319676 in-lb;
//   fixed head: y = beta V / k = 0.0420213 in, head moment -V / (2 beta)
//               = -495780 in-lb.
// Relative tolerance (beta h)^2 = 5.9e-4 (measured errors 1.5e-4 to 3.4e-4).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "run_fixture.h"
#include "solver_harness.h"

namespace {

using namespace korva_test;

struct Line13 {
    double top_v, top_y, max_moment, max_shear, rotation;
};

Line13 Parse_Line13(const std::string& record) {
    auto field = [&](int k) { return std::strtod(record.substr(15 * k, 15).c_str(), nullptr); };
    return {field(0), field(1), field(2), field(3), field(4)};
}

TEST(Solver_Whole_Run, ElasticPileInElasticSubgradeMatchesClosedForm) {
    Reset_Solver_Records(0);
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/solver_elastic_subgrade_us.txt");
    ASSERT_EQ(run.Run(), 0);
    std::vector<std::string> records;
    for (const std::string& line : Split_Lines(run.Plot()))
        if (line.size() > 104 && line.compare(104, 8, "Line 13:") == 0) records.push_back(line);
    ASSERT_EQ(records.size(), 2u);

    const double k = 2400.0, EI = 5.8e10, V = 10000.0;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const double tol = std::pow(beta * 2.4, 2);
    const Line13 free_head = Parse_Line13(records[0]);
    EXPECT_NEAR(free_head.top_y, 2.0 * beta * V / k, tol * 2.0 * beta * V / k);
    EXPECT_NEAR(free_head.rotation, -2.0 * beta * beta * V / k, tol * 2.0 * beta * beta * V / k);
    EXPECT_NEAR(free_head.max_moment, 0.322397 * V / beta, tol * 0.322397 * V / beta);
    EXPECT_DOUBLE_EQ(free_head.max_shear, V);
    const Line13 fixed_head = Parse_Line13(records[1]);
    EXPECT_NEAR(fixed_head.top_y, beta * V / k, tol * beta * V / k);
    EXPECT_NEAR(fixed_head.max_moment, -V / (2.0 * beta), tol * V / (2.0 * beta));
    EXPECT_NEAR(fixed_head.rotation, 0.0, 1e-12);

    const auto report = Split_Lines(run.Report());
    EXPECT_EQ(Count_Starting(report, "Output Verification: Computed forces and moments are within specified"), 2);
    EXPECT_EQ(Count_Starting(report, "Number of iterations             =              6"), 2);
}

}  // namespace
