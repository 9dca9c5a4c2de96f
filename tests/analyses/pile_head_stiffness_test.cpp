// The pile-head stiffness matrix in whole runs: a long elastic pile in an
// elastic subgrade against the head stiffnesses of a semi-infinite beam on an
// elastic foundation, for every way of choosing the loads; the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "test_name.h"
#include "text_run.h"

namespace {

using korva_test::Fixture;
using korva_test::Run_Output;
using korva_test::Run_Text;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The eight values of every "Line 15" record: V, M, K22, K23, K32, K33, y, theta.
std::vector<std::vector<double>> Line15(const std::vector<std::string>& plot) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : plot) {
        if (line.find("Line 15:") == std::string::npos) continue;
        std::vector<double> v;
        for (int f = 0; f < 8; ++f) v.push_back(std::strtod(line.substr(15 * f, 15).c_str(), nullptr));
        rows.push_back(v);
    }
    return rows;
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

// Semi-infinite beam on an elastic foundation of modulus Es (Hetenyi), with
// beta = (Es / 4EI)^(1/4):
//   head held against rotation:   V = 4 EI beta^3 y,  M = 2 EI beta^2 y
//   head held against deflection: V = 2 EI beta^2 t,  M = 2 EI beta t
// EI = 29e6 x 16286.016 = 4.7229e11 lb-in2, Es = 100 pci x 24 in = 2400 psi:
// beta = 5.970e-3 /in, K22 = 4.020e5 lb/in, K23 = K32 = 3.366e7 lb,
// K33 = 5.639e9 in-lb/rad.
constexpr double kEI = 29.0e6 * 16286.016;
const double kBeta = std::pow(2400.0 / (4.0 * kEI), 0.25);
const double kK22 = 4.0 * kEI * std::pow(kBeta, 3);
const double kK23 = 2.0 * kEI * kBeta * kBeta;
const double kK33 = 2.0 * kEI * kBeta;

// The method code of the stiffness-matrix input and what it takes as the
// largest head deflection and rotation.
struct Method_Case {
    const char* name;
    int method;
};

void PrintTo(const Method_Case& c, std::ostream* os) { *os << c.name; }

class Stiffness_Matrix_Methods : public ::testing::TestWithParam<Method_Case> {};

TEST_P(Stiffness_Matrix_Methods, LongElasticPileGivesTheBeamOnElasticFoundationStiffnesses) {
    const int method = GetParam().method;
    std::string input = Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt");
    if (method != 2)
        input = Replace(input, "STIFFNESS\n2\n3\n0\n0.5\n0.005\n", "STIFFNESS\n" + std::to_string(method) + "\n3\n0\n");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, 0);
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows) {
        EXPECT_NEAR(r[2], kK22, 0.01 * kK22);
        EXPECT_NEAR(r[3], kK23, 0.01 * kK23);
        EXPECT_NEAR(r[4], kK23, 0.01 * kK23);
        EXPECT_NEAR(r[5], kK33, 0.01 * kK33);
    }
    // The last point of each series is the series maximum.
    if (method == 0) {
        EXPECT_NEAR(rows[2][0], 10000.0, 1e-6 * 10000.0);
        EXPECT_NEAR(rows[2][1], 1.0e6, 1e-6 * 1.0e6);
    } else if (method == 2) {
        EXPECT_NEAR(rows[2][6], 0.5, 1e-7);
        EXPECT_NEAR(rows[2][7], 0.005, 1e-9);
        // Logarithmic spacing: X/3, X/3 + (X - X/3) log 2 / log 3, X.
        // (ES15.7 keeps eight digits.)
        EXPECT_NEAR(rows[0][6], 0.5 / 3.0, 1e-7);
        EXPECT_NEAR(rows[1][6], 0.5 / 3.0 + (0.5 - 0.5 / 3.0) * std::log10(2.0) / std::log10(3.0), 1e-7);
    }
    EXPECT_EQ(Count(out.report, "Computed Pile-head Stiffness Matrix Values"), 1);
    EXPECT_EQ(Count(out.plot, "Line 14: Number of stiffness matrix K-values computed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Methods, Stiffness_Matrix_Methods,
                         ::testing::Values(Method_Case{"HeadLoadsOfCaseOne", 0},
                                           Method_Case{"HeadResponseOfCaseOne", 1},
                                           Method_Case{"GivenDeflectionAndRotation", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Method 1 takes the head deflection and rotation of load case 1: its last
// points reproduce them.
TEST(Stiffness_Matrix, MethodOneRunsUpToTheHeadResponseOfLoadCaseOne) {
    std::string input = Replace(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt"),
                                "STIFFNESS\n2\n3\n0\n0.5\n0.005\n", "STIFFNESS\n1\n3\n1\n");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, 0);
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 3u);
    // Free head, H = 10000 lb and M = 1e6 in-lb on the semi-infinite beam:
    // y0 = 2 beta (H + beta M) / Es = 0.0795 in, theta0 = -2 beta^2 (H + 2 beta M) / Es.
    const double y0 = 2.0 * kBeta * (10000.0 + kBeta * 1.0e6) / 2400.0;
    const double t0 = 2.0 * kBeta * kBeta * (10000.0 + 2.0 * kBeta * 1.0e6) / 2400.0;
    EXPECT_NEAR(rows[2][6], y0, 0.01 * y0);
    EXPECT_NEAR(rows[2][7], t0, 0.01 * t0);
    // Arithmetic spacing: j X / n.
    EXPECT_NEAR(rows[0][6], rows[2][6] / 3.0, 1e-6 * y0);
    EXPECT_NEAR(rows[1][6], 2.0 * rows[2][6] / 3.0, 1e-6 * y0);
}

}  // namespace

namespace {

// The soft-clay pile of the soil tests with the stiffness matrix asked by
// imposed head deflections: the load case itself stays well within limits.
std::string Soft_Clay_Stiffness(const std::string& limit, const std::string& iterations, const std::string& series) {
    std::string s = Fixture("valid_soil_soft_clay_us.txt");
    s = Replace(s, "PrintPYCurves NO\n", "PrintPYCurves NO\nPrintSummaryOnly YES\nComputeKmatrix YES\n");
    s = Replace(s, "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n" + limit);
    s = Replace(s, "IterationsLimit\n200", "IterationsLimit\n" + iterations);
    return Replace(s, "1 1 20000 0 0 1\nEND", "1 1 20000 0 0 1\nFOUNDATION STIFFNESS\n2\n" + series + "\nEND");
}

// Deflections 2, 5, 6.7, 8 in against a limit of 5 in: point 2 has not
// converged after five solves and stops the series; the matrix is still
// printed, the unsolved points showing zeros rather than load-case results.
// The run goes on, but with the warning of an incomplete matrix.
TEST(Stiffness_Matrix, DeflectionLimitStopsTheSeriesButNotTheRun) {
    const Run_Output out = Run_Text(Soft_Clay_Stiffness("5", "200", "4\n0\n8\n0.05"));
    EXPECT_EQ(out.code, -5502);
    EXPECT_EQ(Count(out.report, "**** Warning - Pile-Head Stiffness Matrix Incomplete ****"), 1);
    EXPECT_EQ(Count(out.report, "A computational error occurred when computing the pile-head stiffness matrix"), 1);
    EXPECT_EQ(Count(out.report, "Loading step = 2"), 1);
    EXPECT_EQ(Count(out.report, "Iteration Count = 6"), 1);
    EXPECT_EQ(Count(out.report, "Computed Pile-head Stiffness Matrix Values"), 1);
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows[0][6], 2.0, 1e-6);
    EXPECT_GT(rows[0][2], 0.0);
    for (int r = 1; r < 4; ++r) EXPECT_EQ(rows[r][6], 0.0);
}

// A point that reaches the iteration limit stops the run with runtime error
// 45, and a matrix of unsolved points is not printed.
TEST(Stiffness_Matrix, IterationLimitStopsTheRunWithoutTheMatrix) {
    const Run_Output out = Run_Text(Soft_Clay_Stiffness("100", "30", "2\n0\n60\n0.05"));
    EXPECT_EQ(out.code, 245);
    EXPECT_EQ(Count(out.report, "Loading step = 1"), 1);
    EXPECT_EQ(Count(out.report, "Iteration Count = 31"), 1);
    EXPECT_EQ(Count(out.report,
                    "The analysis has reached the iterations limit. Please increase the maximum "
                    "iterations allowed and repeat the analysis."),
              1);
    EXPECT_EQ(Count(out.report, "Computed Pile-head Stiffness Matrix Values"), 0);
    EXPECT_EQ(Count(out.plot, "Line 14"), 0);
}

// Deflections of 0.167, 0.333 and 0.5 in imposed on the elastic pile, which
// converges at once: against a limit of 0.4 in the third point converges
// beyond it and stops the series as a diverging point does (load case 1,
// at 0.08 in, is within it).
TEST(Stiffness_Matrix, PointConvergedBeyondTheDeflectionLimitStopsTheSeries) {
    const std::string input = Replace(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt"),
                                      "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n0.4");
    const Run_Output out = Run_Text(input);
    EXPECT_EQ(out.code, -5502);
    EXPECT_EQ(Count(out.report, "A computational error occurred when computing the pile-head stiffness matrix"), 1);
    EXPECT_EQ(Count(out.report, "Loading step = 3"), 1);
    EXPECT_EQ(Count(out.report, "Iteration Count = 6"), 1);
}

// More points than the case slots hold: the reader's message, then the
// series of the most points the tables hold, and the run goes on, with the
// message counted as a warning.
TEST(Stiffness_Matrix, MorePointsThanTheTablesHoldAreCutToTheTable) {
    const std::string input = Replace(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt"), "STIFFNESS\n2\n3\n0\n",
                                      "STIFFNESS\n2\n150\n1\n");
    const Run_Output out = Run_Text(input);
    EXPECT_EQ(out.code, -5503);
    EXPECT_EQ(Count(out.report, "**** Warning - Input Beyond the Tables ****"), 1);
    EXPECT_EQ(Count(out.report, "The number of point for K matrix  = 150 and exceeds the maximum of 101"), 1);
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_NEAR(rows[100][6], 0.5, 1e-7);
    EXPECT_NEAR(rows[100][2], kK22, 0.01 * kK22);
}

}  // namespace

namespace {

// An LRFD run has no load case 1: its first combination takes the place.
// valid_us_lrfd.txt, combination 1 = 1.25 group 1 + 1.75 group 2:
//   shear 1.25 x 5000 + 1.75 x 10000 = 23750 lb, moment 1.75 x 20000 =
//   35000 in-lb. An earlier run leaves its own load case 1 behind, which
//   must not be taken for it.
TEST(Stiffness_Matrix, LrfdRunTakesTheLoadsOfTheFirstCombination) {
    ASSERT_EQ(Run_Text(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt")).code, 0);
    std::string input = Fixture("valid_us_lrfd.txt");
    input = Replace(input, "PrintSummaryOnly YES\n", "PrintSummaryOnly YES\nComputeKmatrix YES\n");
    input = Replace(input, "Strength dead load only\nEND",
                    "Strength dead load only\nFOUNDATION STIFFNESS\n0\n2\n1\nEND");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, 0);
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[1][0], 23750.0, 1e-3);
    EXPECT_NEAR(rows[1][1], 35000.0, 1e-3);
    EXPECT_NEAR(rows[0][0], 23750.0 / 2.0, 1e-3);
    // Inputs that leave the option out inherit it: leave LRFD off again.
    EXPECT_EQ(Run_Text(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt")).code, 0);
}

}  // namespace

namespace {

// A method or spacing code without a meaning computes no point: the case
// slots would otherwise be solved with whatever loads they happen to hold.
TEST(Stiffness_Matrix, UnknownMethodOrSpacingComputesNoPoint) {
    for (const std::string series : {"STIFFNESS\n5\n3\n0\n", "STIFFNESS\n2\n3\n7\n0.5\n0.005\n"}) {
        std::string input = Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt");
        input = Replace(input, "STIFFNESS\n2\n3\n0\n0.5\n0.005\n", series);
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(input);
        ASSERT_EQ(run.Run(), 0);
        const auto plot = Split_Lines(run.Plot());
        EXPECT_TRUE(Line15(plot).empty());
        EXPECT_EQ(Count(plot, "    0" + std::string(99, ' ') + "Line 14: Number of stiffness matrix K-values computed"),
                  1);
        EXPECT_EQ(Count(Split_Lines(run.Messages()), "pile-head stiffness matrix case"), 0);
        EXPECT_EQ(Count(Split_Lines(run.Report()), "Computed Pile-head Stiffness Matrix Values"), 1);
    }
}

}  // namespace

namespace {

// Methods 0 and 1 take their largest head values from load case 1; a case
// that cannot give them (a fixed head for either, any head condition but
// shear and moment for method 0) is refused on the method line, where the
// fix is made. Method 2 on a fixed head, and method 1 on a head turned to a
// given slope, run and give the stiffnesses of the beam on an elastic
// foundation.
struct Basis_Case {
    const char* words;
    const char* load_case;  // load case 1 of the fixture
    int method;
    int code;
};

void PrintTo(const Basis_Case& c, std::ostream* os) { *os << c.words; }

class Stiffness_Matrix_Basis : public ::testing::TestWithParam<Basis_Case> {};

TEST_P(Stiffness_Matrix_Basis, IsRefusedOnTheMethodLineWhereLoadCaseOneCannotGiveIt) {
    const Basis_Case& c = GetParam();
    std::string input = Replace(Fixture("valid_us_stiffness_matrix_elastic_subgrade.txt"), "1 1 10000 1000000 0 1",
                                c.load_case);
    if (c.method != 2)
        input = Replace(input, "STIFFNESS\n2\n3\n0\n0.5\n0.005\n",
                        "STIFFNESS\n" + std::to_string(c.method) + "\n3\n0\n");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, c.code);
    if (c.code != 0) {
        EXPECT_EQ(Count(out.report, "**** Input Data Error No. 43 ****"), 1);
        EXPECT_EQ(Count(out.report, "Line 62 of the input data file:"), 1);
        EXPECT_EQ(Line15(out.plot).size(), 0u);
        return;
    }
    const auto rows = Line15(out.plot);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& r : rows) {
        EXPECT_NEAR(r[2], kK22, 0.01 * kK22);
        EXPECT_NEAR(r[5], kK33, 0.01 * kK33);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HeadConditions, Stiffness_Matrix_Basis,
    ::testing::Values(Basis_Case{"method 0 on a fixed head", "1 2 10000 0 0 1", 0, 143},
                      Basis_Case{"method 1 on a fixed head", "1 2 10000 0 0 1", 1, 143},
                      Basis_Case{"method 1 on a head held at a deflection and no slope", "1 5 0.1 0 0 1", 1, 143},
                      Basis_Case{"method 0 on a deflection and moment", "1 4 0.1 1000000 0 1", 0, 143},
                      Basis_Case{"method 0 on a shear and rotational stiffness", "1 3 10000 1e9 0 1", 0, 143},
                      Basis_Case{"method 2 on a fixed head", "1 2 10000 0 0 1", 2, 0},
                      Basis_Case{"method 1 on a head turned to a slope", "1 2 10000 -0.001 0 1", 1, 0},
                      Basis_Case{"method 1 on a deflection and moment", "1 4 0.1 1000000 0 1", 1, 0}),
    [](const auto& info) { return korva_test::Test_Name(info.param.words); });

}  // namespace
