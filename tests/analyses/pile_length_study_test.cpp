// The pile-length study in whole runs: a free-head elastic pile in an elastic
// subgrade at every trial length against the finite beam on an elastic
// foundation; the ground below the head; a study without a single row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "text_run.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Output;
using korva_test::Run_Text;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

std::string Study_Input() {
    return Read_File(std::string(KORVA_TEST_DATA) + "/valid_us_length_study_elastic_subgrade.txt");
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Length, head deflection, largest moment and shear of every "Line 12" record.
std::vector<std::vector<double>> Line12(const std::vector<std::string>& plot) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : plot) {
        if (line.find("Line 12:") == std::string::npos) continue;
        std::vector<double> v;
        for (int f = 0; f < 4; ++f) v.push_back(std::strtod(line.substr(15 * f, 15).c_str(), nullptr));
        rows.push_back(v);
    }
    return rows;
}

bool Has_Line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Free-free beam of length L on an elastic foundation of modulus Es with a
// shear P at one end (Hetenyi): with x = beta L,
//   y(0) = 2 P beta / Es * (sinh x cosh x - sin x cos x) / (sinh^2 x - sin^2 x),
// which tends to 2 P beta / Es for a long beam and to the rigid 4 P / (Es L)
// for a short one. EI = 4.7229e11 lb-in2, Es = 2400 psi, beta = 5.970e-3 /in,
// P = 10000 lb. Checked against a cubic beam-element model (80 elements):
//   L/L0   beta L   y(0) in
//   1.00   7.16     0.049751
//   0.50   3.58     0.049797
//   0.30   2.15     0.054530
//   0.20   1.43     0.072154
//   0.10   0.72     0.139237
//   0.05   0.36     0.277821
double Finite_Beam_Head_Deflection(double L) {
    const double EI = 29.0e6 * 16286.016, Es = 2400.0, P = 10000.0;
    const double beta = std::pow(Es / (4.0 * EI), 0.25);
    const double x = beta * L;
    const double s = std::sinh(x), c = std::cosh(x);
    return 2.0 * P * beta / Es * (s * c - std::sin(x) * std::cos(x)) / (s * s - std::sin(x) * std::sin(x));
}

TEST(Pile_Length_Study, EveryTrialLengthMatchesTheFiniteBeamOnElasticFoundation) {
    const Run_Output out = Run_Text(Study_Input());
    ASSERT_EQ(out.code, 0);
    EXPECT_TRUE(Has_Line(out.report, "Pile-head Deflection vs. Pile Length for Load Case 1"));
    // All twenty trials, the last exactly a twentieth of the length.
    EXPECT_TRUE(Has_Line(out.plot, "   20" + std::string(99, ' ') +
                                       "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"));
    const auto rows = Line12(out.plot);
    ASSERT_EQ(rows.size(), 20u);
    for (int r = 0; r < 20; ++r) {
        const double L = 1200.0 * (20 - r) / 20.0;
        EXPECT_NEAR(rows[r][0], L, 1e-6 * L) << "row " << r + 1;
        const double y = Finite_Beam_Head_Deflection(L);
        EXPECT_NEAR(rows[r][1], y, 0.01 * y) << "length " << L;
        // Free head: the head shear is the largest, the applied 10000 lb.
        EXPECT_NEAR(std::fabs(rows[r][3]), 10000.0, 1.0) << "length " << L;
    }
    // Constant beyond the critical length, steeply rising below it.
    EXPECT_NEAR(rows[10][1], rows[0][1], 0.005 * rows[0][1]);
    EXPECT_GT(rows[19][1], 5.0 * rows[0][1]);
    // The report shows the lengths in feet.
    EXPECT_TRUE(Has_Line(out.report, "------------  ------------  ------------  ------------"));
    EXPECT_TRUE(Has_Line(out.report, "   100.00000"));
}

// Ground 50 ft below the head of the 100 ft pile: trials down to 55 ft; the
// 50 ft trial would end at the ground surface and ends the study.
TEST(Pile_Length_Study, TrialsStopAboveTheGroundSurfacePlusATwentieth) {
    const Run_Output out = Run_Text(Replace(Study_Input(), "16 0 100\n", "16 50 100\n"));
    ASSERT_EQ(out.code, 0);
    const auto rows = Line12(out.plot);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_NEAR(rows[9][0], 660.0, 1e-6 * 660.0);
}

// The case converges with its head deflection beyond the limit: that is the
// deflection-limit failure of the case, which has no length study then.
TEST(Pile_Length_Study, CaseBeyondTheDeflectionLimitHasNoStudy) {
    const Run_Output out = Run_Text(Replace(Study_Input(), "MaxDeflectionLimit\n100\n", "MaxDeflectionLimit\n0.01\n"));
    ASSERT_EQ(out.code, -500);
    EXPECT_TRUE(Has_Line(out.report, "**** Runtime Error No. 9 ****"));
    EXPECT_FALSE(
        Has_Line(out.report, "No computations for top deflection vs. pile length were successful for this load case."));
    EXPECT_TRUE(Line12(out.plot).empty());
}

}  // namespace

namespace {

// The top 10 ft as an elastic-plastic section far from its capacity: the
// shorter trials move nodes of the run's grid from the elastic section into
// it, and those nodes must take its capacity (not the zero of an elastic
// section's node, which would give them no bending stiffness at all). The
// pile is then the same elastic pile, trial for trial.
TEST(Pile_Length_Study, NodesMovingIntoAnElasticPlasticSectionTakeItsCapacity) {
    const std::string one_section =
        "SECTIONS\n1\n1\n11\n100\n2\n29000000\n24\n24\n452.389\n452.389\n16286.016\n16286.016\n";
    const std::string two_sections =
        "SECTIONS\n2\n1\n12\n10\n0.0\n0.0\n2\n29000000\n1.0E12\n1.0E12\n24\n24\n452.389\n452.389\n16286.016\n"
        "16286.016\n2\n11\n90\n2\n29000000\n24\n24\n452.389\n452.389\n16286.016\n16286.016\n";
    const Run_Output elastic = Run_Text(Study_Input());
    const Run_Output capped = Run_Text(Replace(Study_Input(), one_section, two_sections));
    ASSERT_EQ(capped.code, 0);
    const auto a = Line12(elastic.plot);
    const auto b = Line12(capped.plot);
    ASSERT_EQ(a.size(), 20u);
    ASSERT_EQ(b.size(), 20u);
    for (std::size_t r = 0; r < a.size(); ++r) EXPECT_NEAR(b[r][1], a[r][1], 1e-6 * a[r][1]) << "row " << r + 1;
}

}  // namespace

namespace {

// The example's soft clay pile under 20000 lb and 500000 in-lb: the trials
// down to 12 ft converge; the 9 ft pile cannot carry the load, and that ends
// the study quietly with the rows of the longer trials.
TEST(Pile_Length_Study, ATrialThatFailsEndsTheStudyWithTheRowsSoFar) {
    const Run_Output out = Run_Text(Read_File(std::string(KORVA_EXAMPLES) + "/special_analyses.txt"));
    ASSERT_EQ(out.code, 0);
    const auto rows = Line12(out.plot);
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_NEAR(rows[16][0], 144.0, 1e-6 * 144.0);
    EXPECT_TRUE(Has_Line(out.plot, "   17" + std::string(99, ' ') +
                                       "Line 11a: Num. points on Ytop vs. pile length curve for load case 1"));
    // Deflection grows as the pile shortens.
    EXPECT_GT(rows[16][1], 10.0 * rows[0][1]);
}

}  // namespace

namespace {

std::vector<double> Record_Fields(const std::vector<std::string>& plot, const std::string& label, int count) {
    for (const std::string& line : plot)
        if (line.find(label) != std::string::npos) {
            std::vector<double> v;
            for (int f = 0; f < count; ++f) v.push_back(std::strtod(line.substr(15 * f, 15).c_str(), nullptr));
            return v;
        }
    return {};
}

// The first trial is the load case itself, with the soil movement and the
// distributed load the case was solved with (one profile for all cases):
// its head deflection and largest moment are the case's own.
TEST(Pile_Length_Study, FullLengthTrialIsTheLoadCaseWithItsSoilMovement) {
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_si_auxiliary_sections.txt");
    input = Replace(input, "1 1 100.0 0.0 500.0 1\n", "1 1 100.0 0.0 500.0 0\n");
    const Run_Output out = Run_Text(input);
    ASSERT_EQ(out.code, 0);
    const auto rows = Line12(out.plot);
    ASSERT_FALSE(rows.empty());
    const std::vector<double> c1 = Record_Fields(out.plot, "Line 13:", 5);  // V, y, M, V, rotation of case 1
    ASSERT_EQ(c1.size(), 5u);
    EXPECT_NEAR(rows[0][1], c1[1], 1e-6 * std::fabs(c1[1]));
    EXPECT_NEAR(rows[0][2], c1[2], 1e-6 * std::fabs(c1[2]));
}

}  // namespace

namespace {

// The front-door pile (60 ft) in soft clay to 15 ft over liquefied sand,
// whose moduli differ markedly at the boundary, with the study after case 1.
std::string Boundary_Input(int increments) {
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt");
    input = Replace(input, "NumberPileIncrements\n120\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
    input = Replace(input, "1 15 80\n55 600 0.01\n55 1100 0.01\n", "8 15 80\n55\n55\n");
    return Replace(input, "1 1 10000 0 0 1\n", "1 1 10000 0 0 0\n");
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Whether a grid of n increments over a study length of 3m ft (m = 1..20,
// the full length too) puts an inner node at 15 ft: node j at 3mj/n ft, so
// j = 5n/m.
bool Study_Grid_Hits_The_Boundary(int n) {
    for (int m = 1; m <= 20; ++m)
        if ((5 * n) % m == 0 && 5 * n / m >= 1 && 5 * n / m <= n - 1) return true;
    return false;
}

// 114 increments keep the load cases' nodes off 15 ft (a node every
// 60/114 ft), but the study's 18 ft pile has one there (node 96, 95
// increments of 18/114 ft), where the first case's moduli differ markedly:
// the study warns once, naming that length, the boundary and the layer
// taken, and the increments it gives keep every study length off the
// boundary.
TEST(Pile_Length_Study, WarnsOfANodeOnALayerBoundaryAtAStudyLength) {
    const Run_Output out = Run_Text(Boundary_Input(114));
    const std::string report = Joined(out.report);
    EXPECT_NE(out.code, 0);
    EXPECT_EQ(report.find("lies exactly on the boundary between soil layers"), std::string::npos) << report;
    const std::size_t at = report.find("In the pile-length study of load case 1, a node lies exactly on the boundary");
    ASSERT_NE(at, std::string::npos) << report;
    EXPECT_EQ(report.find("In the pile-length study", at + 1), std::string::npos) << "warned more than once";
    EXPECT_NE(
        report.find("  18.000 ft: node 96 on the boundary between soil layers 1 and 2 at 15.000 ft, takes layer 2", at),
        std::string::npos)
        << report;
    EXPECT_NE(report.find("Line 58 of the input data file:\n8 15 80\n", at), std::string::npos);
    EXPECT_NE(report.find("Line 19 of the input data file:\n114\n", at), std::string::npos);
    const std::string such = "of pile increments that puts none on them (such as ";
    const std::size_t s = report.find(such, at);
    ASSERT_NE(s, std::string::npos) << report;
    int first = 0, second = 0;
    ASSERT_EQ(std::sscanf(report.c_str() + s + such.size(), "%d or %d for 114", &first, &second), 2);
    ASSERT_TRUE(Study_Grid_Hits_The_Boundary(114));
    for (const int n : {first, second}) {
        EXPECT_FALSE(Study_Grid_Hits_The_Boundary(n)) << n;
        EXPECT_TRUE(n >= 40 && n <= 500) << n;
    }
    // The increments given move the study's nodes off it.
    const Run_Output moved = Run_Text(Boundary_Input(first));
    EXPECT_EQ(Joined(moved.report).find("In the pile-length study"), std::string::npos);
}

// With 120 increments the load cases' own grid has a node on the boundary
// (node 31, warned of after the second case, the first where the node's layer
// matters): both warnings, each once, the study's first. Of the study's
// lengths with a node there, only 18 ft is named: with the boundary raised a
// hundred-thousandth of a foot (the node in the clay), its head deflection
// goes from 1.54171 to 1.50671 in (2.3 %) and its largest moment from
// 458344 to 460992 in-lb (0.6 %); at 24 ft (node 76) from 0.700361 to
// 0.699153 in (0.2 %), which the study passes over. Case 2 goes from
// 1.05409 to 1.01637 in (3.6 %), from 1692610 to 1714592 in-lb (1.3 %).
TEST(Pile_Length_Study, WarnsOfTheStudyGridsBesideTheLoadCasesGrid) {
    const std::string report = Joined(Run_Text(Boundary_Input(120)).report);
    const std::size_t own = report.find("Node 31 lies exactly on the boundary between soil layers 1 and 2");
    EXPECT_NE(own, std::string::npos) << report;
    EXPECT_EQ(report.find("lies exactly on the boundary between soil layers", own + 20), std::string::npos);
    const std::size_t study = report.find("In the pile-length study of load case 1");
    EXPECT_NE(study, std::string::npos) << report;
    EXPECT_LT(study, own);
    EXPECT_EQ(report.find("In the pile-length study", study + 1), std::string::npos);
    EXPECT_NE(report.find("  18.000 ft: node 101 on the boundary between soil layers 1 and 2 at 15.000 ft, takes "
                          "layer 2\n    in layer 1 instead, the pile-head deflection changes by 2.3 % and the "
                          "largest bending moment by 0.6 %.\n",
                          study),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("  24.000 ft: node 76", study), std::string::npos);
    EXPECT_NE(report.find("with node 31 in soil layer 1 instead,\nthe pile-head deflection changes by 3.6 % and the "
                          "largest bending moment by 1.3 %.\n",
                          own),
              std::string::npos);
}

}  // namespace
