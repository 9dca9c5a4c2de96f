// Golden files of the input data report, one per input file, compared line
// by line. Only the date and time and the file paths are masked; the soil
// layering part is left out (it is the soil profile's and is tested there).
//
// Every number in the golden files was checked by hand; the checks are
// noted with each case below.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input_report_run.h"
#include "test_name.h"

namespace korva_test {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";

struct Golden_Case {
    std::string name;
    fs::path input;
    int error;  // error word expected after the input data report
};

void PrintTo(const Golden_Case& c, std::ostream* os) { *os << c.name; }

class Input_Report_Golden : public ::testing::TestWithParam<Golden_Case> {};

TEST_P(Input_Report_Golden, MatchesLineByLine) {
    const Golden_Case& c = GetParam();
    ASSERT_TRUE(fs::exists(c.input)) << c.input;
    const Input_Report r = Run_Input_Report(c.input);
    EXPECT_EQ(r.error, c.error);
    Expect_Matches_Golden(Input_Report_Part(r.report), kGolden / (c.name + ".txt"));
}

// report_us_pipe_conventional (US customary, input units ft, in, lbs):
// - pile 40 ft of one steel pipe, D = 24 in; property points (0, 40) ft with
//   diameter 24.0000 in; shear capacity 250 lbs printed as 250.000000.
// - tolerance 1.0E-05 in, deflection limit 100.0000 in, 100 increments,
//   printing increment 5.
// - batter 5 degrees = 5 * pi / 180 = 0.0872665 rad, printed 5.000 / 0.087;
//   slope 0.
// - load case 1: V = 10000 lbs, M = 50000 in-lbs, P = 80000 lbs, length study
//   (flag 0); case 2 type 4: y = 0.5 in, M = 0, P = 0, " N.A.".
// - distributed load of case 1: points (0 in, 10 lb/in) and (120 in, 0): the
//   reader turns 10 ft into 120 in; case 2 has 0 points.
// - output depths 5, 20, 39.5 ft sorted by the reader; tip depth
//   cos(5 deg) * 40 = 0.9961947 * 40 = 39.848 ft, so all three are kept;
//   ground surface at 0, depths below ground equal the depths.
// report_si_lrfd_elastic (SI, values as stored: cross-section lengths in m):
// - section 1 elastic circular: 5 m, D 600 mm = 0.6 m; A = pi/4 * 0.6^2 =
//   0.2827433 m2 (0.282743 printed); I = pi/64 * 0.6^4 = 0.0063617 m4;
//   E = 2.0E8 kPa printed 200000000.
// - section 2 elastic-plastic strong H: 10 m, bf 0.37 m, d 0.35 m,
//   tf = tw = 0.02 m; A = 2 * 0.37 * 0.02 + 0.02 * 0.31 = 0.021 m2;
//   I = 0.37 * 0.35^3 / 12 - 0.35 * 0.31^3 / 12 = 4.53075E-4 m4 (0.0004531);
//   Mp = 800 kN-m; E * I = 2.0E8 * 4.53075E-4 = 90615 kN-m2 at top and bottom;
//   shear 500 and 450 kN.
// - property points (0, 5, 5, 15) m with diameters 600.00 mm and 370.00 mm
//   (the flange width of a strong-axis H).
// - no tolerance given: 0 shown, replaced by 2.54E-8 m without a note.
// - cyclic, 100 cycles; p-multipliers at 0 and 20 m (0.8 and 0.9, y 1.0).
// - soil movement 25 mm stored as 0.025 m (0.02500), at 0 and 5 m.
// - LRFD totals: DL (50, 100, 1000), LL (30, 60, 400), W (20, 0, 0).
//   Combination 1 (1.25 DL + 1.75 LL): H = 62.5 + 52.5 = 115, M = 125 + 105 =
//   230, V = 1250 + 700 = 1950. Combination 2 (0.9 DL + 1.0 W): H = 45 + 20
//   = 65, M = 90, V = 900. Thrusts V / 0.9: 1000.000 and 2166.667 kN.
// report_us_user_curves_ei_only (US, section properties only, narrow):
// - curve of section 1 (moment, EI): (1.0E6, 2.0E10) and (3.0E6, 1.5E10):
//   curvatures 1.0E6 / 2.0E10 = 5.0E-5 and 3.0E6 / 1.5E10 = 2.0E-4 rad/in.
// - curve of section 2 (moment, curvature): (0, 0), (1.0E6, 1.0E-4),
//   (2.0E6, 4.0E-4): EI 1.0E10, 5.0E9, and point 1 takes point 2's 1.0E10.
// - thrusts 0 and 100000 lbs; widths 30 in at points (0, 20, 20, 50) ft.
// The examples (US customary):
// - steel_pipe_pile: sections 20 + 50 = 70 ft, D = 24 in at (0, 20, 20, 70);
//   cases V = 30000 lbs with M = 0, S = 0, and y = 0.5 in, P = 150000 lbs,
//   study flag 1 = "No"; 140 increments, 200 iterations, printing increment 10.
// - drilled_shaft_with_casing: 15 ft cased (casing 48 in) + 45 ft shaft
//   (42 in) = 60 ft; diameters 48, 48, 42, 42 at (0, 15, 15, 60);
//   V = 50000 lbs, P = 300000 lbs.
// - prestressed_square_pile: 70 ft, width 18 in, chamfer 0.75 in;
//   V = 15000 lbs, M = 0 and 300000 in-lbs, P = 100000 lbs.
// - soft_clay_pile: elastic pipe 60 ft, 24 in, wall 0.5 in;
//   A = pi/4 * (24^2 - 23^2) = 36.9137 sq. in, I = pi/64 * (24^4 - 23^4) =
//   2549.35 in^4 (input 2549.3, printed 2549.), E = 29000000 psi; no printing
//   increment given, so 0; V = 10000, 20000, 40000 lbs with P = 0.
// - nonlinear_shaft_us: shaft 50 ft, 36 in; V = 80000 and 60000 lbs,
//   P = 200000 and 100000 lbs.
// - nonlinear_shaft_si: shaft 15 m, 900 mm stored as 0.9 m (0.900000 m,
//   900.00 mm in the table); tolerance 2.5E-07 m; V = 350 and 250 kN,
//   P = 900 and 450 kN (F14.9 in the 15-column field).
// - section_properties_only: shaft 30 ft of 36 in over a pipe 30 ft of 24 in,
//   60 ft in all; options, units and output lines only.
// - rock_socketed_shaft: shaft 40 ft, 48 in at (0, 40) ft, 80 increments;
//   V = 100000 (free head) and 80000 lbs (S = 0), P = 200000 lbs in both.
// - layered_clay_sand_profile: elastic pipe 80 ft, 30 in, wall 0.75 in at
//   both ends, diameters 30 at (0, 80) ft; A = pi/4 * (30^2 - 28.5^2) =
//   pi/4 * 87.75 = 68.9187 sq. in (printed 68.918700), I = pi/64 * (30^4 -
//   28.5^4) = pi/64 * 150249.94 = 7375.38 in^4 (printed 7375.), E = 29000000
//   psi; 200 iterations, tolerance 1.0E-05 in, limit 100.0000 in, 120
//   increments, printing increment 10; layering correction on; slope and
//   batter 0; three free-head cases V = 20000, 40000, 80000 lbs with M = 0,
//   P = 0, study flag 1 = "No".
// - special_analyses: elastic pipe 60 ft, 24 in, wall 0.5 in: A = 36.9137,
//   I = 2549.3 (printed 2549.), as soft_clay_pile; 200 iterations, tolerance
//   1.0E-05 in, limit 100.0000 in, 120 increments, printing increment 10;
//   stiffness matrix by method 0 (loads of case 1), 5 points, distribution 0
//   = logarithmic; case 1 V = 20000 lbs, M = 500000 in-lbs, P = 0, study flag
//   0 = "Yes"; case 2 type 2 V = 30000 lbs, S = 0, flag 1 = "No"; p-y curves
//   at 5, 15 and 40 ft, all above the tip at 60 ft and below the ground
//   surface at 0, so the depths below ground equal the depths.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, Input_Report_Golden,
    ::testing::Values(
        Golden_Case{"report_us_pipe_conventional", fs::path(KORVA_TEST_DATA) / "report_us_pipe_conventional.txt", 0},
        Golden_Case{"report_si_lrfd_elastic", fs::path(KORVA_TEST_DATA) / "report_si_lrfd_elastic.txt", 0},
        Golden_Case{"report_us_user_curves_ei_only", fs::path(KORVA_TEST_DATA) / "report_us_user_curves_ei_only.txt",
                    0}),
    [](const auto& info) { return info.param.name; });

// One golden file per example input, "example_" and the example's name. An
// example without its golden file fails until the file has been written and
// checked.
std::vector<Golden_Case> Example_Cases() {
    std::vector<Golden_Case> cases;
    std::error_code ignored;
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(KORVA_EXAMPLES), ignored))
        if (e.path().extension() == ".txt") inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        cases.push_back(Golden_Case{korva_test::Test_Name("example_" + input.stem().string()), input, 0});
    }
    return cases;
}

class Example_Report_Golden : public ::testing::TestWithParam<Golden_Case> {};

TEST_P(Example_Report_Golden, MatchesLineByLine) {
    const Golden_Case& c = GetParam();
    const Input_Report r = Run_Input_Report(c.input);
    EXPECT_EQ(r.error, c.error);
    Expect_Matches_Golden(Input_Report_Part(r.report), kGolden / (c.name + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Report_Golden, ::testing::ValuesIn(Example_Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

// With the host's decimal comma every real of the input data report carries
// a comma; integers and texts are unchanged.
TEST(Input_Report_Decimal_Comma, RealsUseTheComma) {
    const Input_Report r = Run_Input_Report(std::filesystem::path(KORVA_TEST_DATA) / "report_us_pipe_conventional.txt",
                                            2);
    ASSERT_EQ(r.error, 0);
    const std::vector<std::string> part = Input_Report_Part(r.report);
    EXPECT_NE(Find_Line(part, " - Output files use decimal commas to denote decimal symbols."), -1);
    EXPECT_NE(Find_Line(part, Label_Line("Total length of pile", "      40,000 ft")), -1);
    EXPECT_NE(Find_Line(part, Label_Line(" - Deflection tolerance for convergence", "  1,0000E-05 in")), -1);
    EXPECT_NE(Find_Line(part, Label_Line(" - Number of pile increments", "         100")), -1);
    EXPECT_NE(Find_Line(part, "  3                39,500                     39,500"), -1);
    EXPECT_NE(Find_Line(part, "Depth of ground surface below top of pile = 0,0000 ft"), -1);
    for (const std::string& line : part)
        if (line.find("0.0") != std::string::npos && line.find("Version") == std::string::npos)
            ADD_FAILURE() << "decimal point left in: " << line;
}

}  // namespace
}  // namespace korva_test
