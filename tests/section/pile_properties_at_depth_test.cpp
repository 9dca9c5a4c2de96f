// The pile's properties at a depth along it, from the property points of its
// sections.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "common/straight_line.h"
#include "pile/solver_harness.h"
#include "section/pile_properties_at_depth.h"

namespace {

using namespace korva;
using namespace korva_test;

constexpr double kPi = 3.14159265358979323846;

// The second dimension at a depth exactly on a property point and at the tip
// is that point's, not the value an earlier lookup left.
TEST(Pile_Properties_at_Depth, SecondDimensionIsNeverStale) {
    Build_Two_Section_Pile();
    Compute_Pile_Properties_at_Depth_X(25.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 1.5);
    Compute_Pile_Properties_at_Depth_X(50.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 2.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.WidthAtDepth, 20.0);  // bottom point of the upper section
    Compute_Pile_Properties_at_Depth_X(75.0);
    Compute_Pile_Properties_at_Depth_X(100.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 4.0);
    Compute_Pile_Properties_at_Depth_X(120.0);  // below the tip
    EXPECT_DOUBLE_EQ(pile_case_scalars.Dim2AtDepth, 4.0);
    Compute_Pile_Properties_at_Depth_X(0.0);
    EXPECT_DOUBLE_EQ(pile_case_scalars.WidthAtDepth, 10.0);
}

TEST(Pile_Properties_at_Depth, ZeroLengthSectionGivesFiniteProperties) {
    Build_Two_Section_Pile();
    // Section 1 of no length at the head.
    pile_property_points.XPropPoint(2) = 0.0;
    pile_property_points.XPropPoint(3) = 0.0;
    Compute_Pile_Properties_at_Depth_X(-1.0);
    EXPECT_TRUE(std::isfinite(pile_case_scalars.WidthAtDepth));
    EXPECT_TRUE(std::isfinite(pile_case_scalars.EIAtDepth));
    double slope = 1.0, intercept = 0.0;
    Line_Through_Two_Points(5.0, 5.0, 1.0, 2.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_TRUE(std::isfinite(intercept));
    Line_Through_Two_Points(0.0, 10.0, 3.0, 3.0, slope, intercept);
    EXPECT_EQ(slope, 0.0);
    EXPECT_EQ(intercept, 3.0);
}

// A tapered solid circular elastic section from diameter 24 to 12: halfway
// down, the circle of diameter 18 (not the mean of the two areas).
TEST(Pile_Properties_at_Depth, TaperedCircleUsesTheMeanDiameter) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(100.0, 10, 1.0e9);
    Pile_Section& s = pile_section(1);
    s.i_Section_Type = 11;
    s.i_Elastic_Shape = 2;
    Elastic_Properties_Top_Bottom& e = s.Elastic_Properties;
    const double D[3] = {0, 24.0, 12.0};
    for (int k = 1; k <= 2; ++k) {
        e.Modulus(k) = 3.0e6;
        e.Width(k) = D[k];
        e.Area(k) = kPi / 4.0 * D[k] * D[k];
        e.Inertia(k) = kPi / 64.0 * std::pow(D[k], 4);
        pile_property_points.WidthPropPoint(k) = D[k];
        pile_property_points.AreaPropPoint(k) = e.Area(k);
        pile_property_points.InertiaPropPoint(k) = e.Inertia(k);
        pile_property_points.EModPropPoint(k) = 3.0e6;
    }
    Compute_Pile_Properties_at_Depth_X(50.0);
    EXPECT_NEAR(pile_case_scalars.WidthAtDepth, 18.0, 1e-12);
    EXPECT_NEAR(pile_case_scalars.AreaAtDepth, kPi / 4.0 * 18.0 * 18.0, 1e-9);
    EXPECT_NEAR(pile_case_scalars.InertiaAtDepth, kPi / 64.0 * std::pow(18.0, 4), 1e-6);
    EXPECT_NEAR(pile_case_scalars.EIAtDepth, 3.0e6 * kPi / 64.0 * std::pow(18.0, 4), 1.0);
}

}  // namespace

// ---- Properties inside an elastic section stay between its end values ----

// Values at the top (index 0) and bottom (index 1) of one elastic section,
// 0 to 720 in, as the reader stores them.
struct Ends_Case {
    const char* name;
    int shape;
    double w[2];
    double d[2];
    double A[2];
    double I[2];
};

void PrintTo(const Ends_Case& c, std::ostream* os) { *os << c.name; }

constexpr double kModulus = 29.0e6;
constexpr double kLength = 720.0;

void Elastic_Section(const Ends_Case& c) {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(kLength, 120, 1.0);
    Pile_Section& s = pile_section(1);
    s.i_Section_Type = 11;
    s.i_Elastic_Shape = c.shape;
    Elastic_Properties_Top_Bottom& e = s.Elastic_Properties;
    Pile_Property_Points& pp = pile_property_points;
    for (int k = 1; k <= 2; ++k) {
        e.Modulus(k) = kModulus;
        e.Width(k) = c.w[k - 1];
        e.Dimension1(k) = c.d[k - 1];
        e.Area(k) = c.A[k - 1];
        e.Inertia(k) = c.I[k - 1];
        pp.WidthPropPoint(k) = c.w[k - 1];
        pp.Dim2PropPoint(k) = 0.0;
        pp.AreaPropPoint(k) = c.A[k - 1];
        pp.InertiaPropPoint(k) = c.I[k - 1];
        pp.EModPropPoint(k) = kModulus;
    }
}

// Pipe areas and moments of inertia of outside diameter D and wall t.
double Pipe_Area(double D, double t) { return kPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
double Pipe_Inertia(double D, double t) { return kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); }

class Elastic_Section_Ends : public ::testing::TestWithParam<Ends_Case> {};

// At 721 depths from the head to the tip every property lies between its
// values at the two ends, and equals them where they are equal.
TEST_P(Elastic_Section_Ends, EveryPropertyLiesBetweenItsEndValues) {
    const Ends_Case& c = GetParam();
    Elastic_Section(c);
    struct Bound {
        const char* what;
        double top, bottom;
        const double* value;
    };
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const Bound bounds[] = {{"width", c.w[0], c.w[1], &pc.WidthAtDepth},
                            {"area", c.A[0], c.A[1], &pc.AreaAtDepth},
                            {"inertia", c.I[0], c.I[1], &pc.InertiaAtDepth},
                            {"EI", kModulus * c.I[0], kModulus * c.I[1], &pc.EIAtDepth}};
    for (int step = 0; step <= 720; ++step) {
        const double x = kLength * step / 720.0;
        Compute_Pile_Properties_at_Depth_X(x);
        for (const Bound& b : bounds) {
            const double value = *b.value;
            if (b.top == b.bottom) {
                ASSERT_EQ(value, b.top) << b.what << " at " << x;
            } else {
                ASSERT_GE(value, std::min(b.top, b.bottom)) << b.what << " at " << x;
                ASSERT_LE(value, std::max(b.top, b.bottom)) << b.what << " at " << x;
            }
        }
    }
}

// The soft-clay example's pipe, 24 in by 0.5 in (A 36.9137, I 2549.3 in^4),
// with walls at the top that do not give that area and inertia, and ends
// that disagree with every shape.
INSTANTIATE_TEST_SUITE_P(
    Cases, Elastic_Section_Ends,
    ::testing::Values(
        Ends_Case{
            "PipeTopWallTenfoldThinnerSameInertia", 3, {24, 24}, {0.05, 0.5}, {36.9137, 36.9137}, {2549.3, 2549.3}},
        Ends_Case{"PipeTopWallVanishingSameInertia", 3, {24, 24}, {5e-10, 0.5}, {36.9137, 36.9137}, {2549.3, 2549.3}},
        Ends_Case{"PipeTopWallZeroSameInertia", 3, {24, 24}, {0.0, 0.5}, {36.9137, 36.9137}, {2549.3, 2549.3}},
        Ends_Case{"PipeThinTopWallSmallerInertia", 3, {24, 24}, {0.05, 0.5}, {20.0, 36.9137}, {1000.0, 2549.3}},
        Ends_Case{"PipeTaperedWithItsOwnValues",
                  3,
                  {24, 18},
                  {0.5, 0.375},
                  {Pipe_Area(24, 0.5), Pipe_Area(18, 0.375)},
                  {Pipe_Inertia(24, 0.5), Pipe_Inertia(18, 0.375)}},
        Ends_Case{"CircleEndsNotSolid", 2, {24, 24}, {0, 0}, {100.0, 452.0}, {5000.0, 16286.0}},
        Ends_Case{"CircleSameInertiaNarrowerTop", 2, {12, 24}, {0, 0}, {452.389, 452.389}, {16286.0, 16286.0}},
        Ends_Case{"RectangleEndsNotSolid", 1, {12, 12}, {24, 12}, {100.0, 144.0}, {20000.0, 1728.0}},
        Ends_Case{"RectangleSameInertiaDeeperTop", 1, {12, 12}, {48, 24}, {288.0, 288.0}, {13824.0, 13824.0}}));

// A tapered pipe whose ends agree with their shape keeps the interpolation by
// diameter and wall: halfway down, the pipe of the mean diameter and wall.
TEST(Pile_Properties_at_Depth, TaperedPipeUsesTheMeanDiameterAndWall) {
    const Ends_Case c{"",
                      3,
                      {24, 18},
                      {0.5, 0.375},
                      {Pipe_Area(24, 0.5), Pipe_Area(18, 0.375)},
                      {Pipe_Inertia(24, 0.5), Pipe_Inertia(18, 0.375)}};
    Elastic_Section(c);
    Compute_Pile_Properties_at_Depth_X(kLength / 2.0);
    EXPECT_NEAR(pile_case_scalars.WidthAtDepth, 21.0, 1e-12);
    EXPECT_NEAR(pile_case_scalars.AreaAtDepth, Pipe_Area(21.0, 0.4375), 1e-9);
    EXPECT_NEAR(pile_case_scalars.InertiaAtDepth, Pipe_Inertia(21.0, 0.4375), 1e-8);
    EXPECT_NEAR(pile_case_scalars.EIAtDepth, kModulus * Pipe_Inertia(21.0, 0.4375), 1.0);
}

// A uniform pipe is the uniform pipe everywhere, bit for bit.
TEST(Pile_Properties_at_Depth, UniformPipeKeepsItsValues) {
    const Ends_Case c{"", 3, {24, 24}, {0.5, 0.5}, {36.9137, 36.9137}, {2549.3, 2549.3}};
    Elastic_Section(c);
    for (double x : {0.0, 1.0, 60.0, 359.5, 700.0, 720.0}) {
        Compute_Pile_Properties_at_Depth_X(x);
        EXPECT_EQ(pile_case_scalars.WidthAtDepth, 24.0) << x;
        EXPECT_EQ(pile_case_scalars.AreaAtDepth, 36.9137) << x;
        EXPECT_EQ(pile_case_scalars.InertiaAtDepth, 2549.3) << x;
        EXPECT_EQ(pile_case_scalars.EIAtDepth, kModulus * 2549.3) << x;
    }
}

// The whole run: the soft-clay example whose pipe is given a 0.05 in wall at
// the top, with the area and moment of inertia of the 0.5 in wall at both
// ends, is the example's pile, and gives its pile-head deflections.
TEST(Pile_Properties_at_Depth, PipeGivenOneInertiaAtBothEndsBendsAsTheUniformPipe) {
    const std::string example = Read_File(std::string(KORVA_EXAMPLES) + "/soft_clay_pile.txt");
    const std::string wall = "\n0.5\n0.5\n";
    const std::size_t at = example.find(wall);
    ASSERT_NE(at, std::string::npos);
    std::string thin = example;
    thin.replace(at, wall.size(), "\n0.05\n0.5\n");
    auto head_deflections = [](const std::string& input) {
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(input);
        EXPECT_EQ(run.Run(), 0);
        std::vector<std::string> found;
        for (const std::string& line : Split_Lines(run.Report()))
            if (line.rfind("Pile-head deflection", 0) == 0) found.push_back(line);
        return found;
    };
    const std::vector<std::string> uniform = head_deflections(example);
    ASSERT_EQ(uniform.size(), 3u);
    EXPECT_EQ(head_deflections(thin), uniform);
}
