// The dimensions-and-properties block of one section of each family, against
// golden files. Every number in the golden files was checked by hand; the
// checks are written next to each case. US customary runs: lengths in in,
// the module's stresses in ksi (printed in psi for concrete sections), Write_Real
// prints 0.001 < |v| <= 1000 with 6 decimals and larger values as whole
// numbers followed by the point.
#include <filesystem>
#include <functional>
#include <fstream>

#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;
namespace fs = std::filesystem;

const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";

struct Dimensions_Case {
    std::string name;
    std::function<void(Pile_Section&)> build;
    std::string title;
};

void PrintTo(const Dimensions_Case& c, std::ostream* os) { *os << c.name; }

// The block from its opening empty line up to the block that follows it.
std::vector<std::string> Block_Of(const std::vector<std::string>& report, const std::string& title) {
    std::vector<std::string> block;
    std::size_t i = 0;
    while (i < report.size() && report[i] != title) ++i;
    if (i == report.size() || i == 0) return block;
    for (std::size_t k = i - 1; k < report.size(); ++k) {
        const std::string& l = report[k];
        if (l == "Axial Structural Capacities:" || l == "Prestressing Strand Details:") break;
        block.push_back(l);
    }
    // The opening empty line of the next block is not this block's.
    if (!block.empty() && block.back().empty()) block.pop_back();
    return block;
}

class Dimensions_Report : public Section_Test, public ::testing::WithParamInterface<Dimensions_Case> {};

TEST_P(Dimensions_Report, MatchesTheGoldenFile) {
    const Dimensions_Case& c = GetParam();
    c.build(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto block = Block_Of(Report(), c.title);
    ASSERT_FALSE(block.empty()) << c.title;
    const fs::path golden = kGolden / ("dimensions_" + c.name + ".txt");
    if (!fs::exists(golden)) {
        // A new case writes its block for checking by hand; it fails until then.
        std::ofstream out(golden.string() + ".new");
        for (const auto& l : block) out << l << "\n";
        FAIL() << "no golden file " << golden;
    }
    const auto expected = Split_Lines(Read_File(golden));
    ASSERT_EQ(block.size(), expected.size());
    for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(block[k], expected[k]) << "line " << k + 1;
}

// pipe: D = 24, t = 0.5, Di = 23, L = 480 in = 40 ft, fy 36 ksi, E 29000 ksi.
//   A = (24^2 - 23^2) pi/4 = 47 x 0.7853982 = 36.913714
//   I = (24^4 - 23^4) pi/64 = (331776 - 279841) x 0.04908739 = 51935 x
//       0.04908739 = 2549.35 -> "2549."
//   EI = 29000 x 2549.35 = 73931247 (kip-in^2)
//   Z = (24^3 - 23^3)/6 = (13824 - 12167)/6 = 276.166667 in^3
//   Fy Z = 36 x 276.166667 = 9942.0 -> "9942." in-kip
void Pipe(Pile_Section& ps) { Make_Steel_Pipe(ps, 24.0, 0.5, 36000.0, 29000000.0); }

// H strong axis: d = 14, bf = 14.5, tf = tw = 0.5, L = 40 ft, fy 50 ksi.
//   A = 2 x 14.5 x 0.5 + 0.5 x (14 - 1) = 14.5 + 6.5 = 21.0
//   I = 14.5 x 14^3/12 - (14.5 - 0.5) x 13^3/12 = 3315.6667 - 2563.1667
//     = 752.5
//   EI = 29000 x 752.5 = 21822500
//   Z = (14 - 0.5) x 0.5 x (2 x 14.5 x 0.5) + 13^2 x (2 x 0.5) x 0.125
//     = 13.5 x 7.25 + 21.125 = 119.0; Fy Z = 50 x 119 = 5950 in-kip
void H_Strong(Pile_Section& ps) {
    Steel_H(ps, 15);
    ps.Section_Length = 480.0;
}

// Drilled shaft: D = 36, 12 bars of d 1.128, A 1.0 on a circle, cover 3.
//   Ag = 36 x (pi x 0.25 x 36) = 1017.876 -> "1018."; As = 12.0
//   ratio = 100 x 12 / 1017.876 = 1.1789 -> 1.18 percent
//   circle radius R = (36 - 1.128)/2 - 3 = 14.436; bars 30 degrees apart:
//   centre distance 2 R sin 15 = 28.872 x 0.2588190 = 7.472623, clear
//   spacing 7.472623 - 1.128 = 6.344623; / 0.75 = 8.459 -> 8.46
//   fy 60000 psi, E 29000000 psi (module ksi x 1000); offset 0 prints as
//   0.0000 (Write_Real's zero).
void Round_Shaft(Pile_Section& ps) { Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0); }

// Rectangle 24 deep, 18 wide, 8 bars of 0.79 sq. in.
//   Ag = 24 x 18 = 432.0; As = 8 x 0.79 = 6.32;
//   ratio = 6.32 / (0.01 x 432) = 1.462963 percent
//   f'c 4000 psi; modulus of rupture -7.5 sqrt(4000) = -474.341649 psi
void Rectangle(Pile_Section& ps) {
    std::vector<std::array<double, 4>> bars;
    for (double x : {-6.0, 6.0})
        for (double y : {-9.0, -3.0, 3.0, 9.0}) bars.push_back({1.0, 0.79, x, y});
    Make_Rectangle(ps, 24.0, 18.0, bars);
}

// The same rectangle confined by hoops (code 2) of one bar 0.5 in, 0.2 sq.
// in., fy 60 ksi, at 4 in, two legs each way, cover 2:
//   bc = 18 - 4 + 0.5 = 14.5, dc = 24 - 4 + 0.5 = 20.5, s2 = (4 - 0.5)/2 = 1.75
//   rho_s = 0.2 x (2/14.5 + 2/20.5) / 4 = 0.2 x 0.235492 / 4 = 0.011775
//   ke = (1 - 8/24)(1 - 1.75/14.5)(1 - 1.75/20.5) / (1 - 6.32/297.25)
//      = 0.666667 x 0.879310 x 0.914634 / 0.978738 = 0.547812
//   f'l = 0.5 x 60 x 0.011775 x 0.547812 = 0.193508 ksi = 193.508 psi
//   x = 0.193508/4 = 0.048377; f'cc = 4 (2.254 sqrt(1.384113) - 0.096754 -
//       1.254) = 4 x 1.301041 = 5.204 ksi -> "5204." psi
//   eps_cc = 0.002 (1 + 5 x 0.301041) = 0.005010
//   eps_cu = 0.004 + 1.4 x 0.011775 x 60 x 0.09 / 5.20416 = 0.021105
//   r = 3604.997 / (3604.997 - 5.20416/0.0050104) = 3604.997 / 2566.33 =
//       1.404731
//   Total area of confinement steel 1 x 0.2.
void Confined_Rectangle(Pile_Section& ps) {
    Rectangle(ps);
    Confine(ps);
    ps.b_Spiral = 2;
}

// Casing D = 36, t = 0.5 (Di = 35) with a filled pipe core Do = 12, tc = 0.5,
// 10 bars of d 1.0, A 0.79 on a circle with cover 2 inside the casing.
//   Ag = 1017.876 -> "1018."
//   Icas = (36^4 - 35^4) pi/64 = (1679616 - 1500625) x 0.04908739 = 178991 x
//          0.04908739 = 8786.2 -> "8786."
//   Icore = (12^4 - 11^4) pi/64 = (20736 - 14641) x 0.04908739 = 299.187607
//   Acas = (36^2 - 35^2) pi/4 = 71 x 0.7853982 = 55.763270
//   Acore = (12^2 - 11^2) pi/4 = 23 x 0.7853982 = 18.064158
//   As = 10 x 0.79 = 7.9; filled: Aconc = 1017.876 - 7.9 - 55.763 - 18.064
//        = 936.149 -> "936.148..."
//   Asteel = 55.7632695 + 7.9 + 18.0641578 = 81.727427; ratio 8.029 -> 8.03
//   R = (35 - 1)/2 - 2 = 15; bars 36 degrees apart: 30 sin 18 = 9.270510,
//   clear 8.270510, / 0.75 = 11.027 -> 11.03
//   casing fy 36000 psi, core fy 50000 psi, moduli 29000000 psi.
void Cased_Core(Pile_Section& ps) { Cased_Pipe_Core(ps); }

// Circular prestressed pile D = 24, L = 40 ft: only the length and diameter.
void Prestressed_Round(Pile_Section& ps) { Strands(ps, 5, 24.0); }

// Octagonal prestressed pile W = 24: length 40 ft in width 10 ("40.0000"),
// width in F10.3.
void Octagonal(Pile_Section& ps) { Strands(ps, 9, 24.0); }

INSTANTIATE_TEST_SUITE_P(
    Families, Dimensions_Report,
    ::testing::Values(
        Dimensions_Case{"pipe", Pipe, "Dimensions and Properties of Steel Pipe Pile:"},
        Dimensions_Case{"h_strong", H_Strong, "Dimensions and Properties of Steel H Strong Axis:"},
        Dimensions_Case{"round_shaft", Round_Shaft, "Dimensions and Properties of Drilled Shaft (Bored Pile):"},
        Dimensions_Case{"rectangle", Rectangle, "Dimensions and Properties of Rectangular Concrete Pile:"},
        Dimensions_Case{"rectangle_confined", Confined_Rectangle,
                        "Dimensions and Properties of Rectangular Concrete Pile:"},
        Dimensions_Case{"cased_pipe_core", Cased_Core,
                        "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:"},
        Dimensions_Case{"prestressed_round", Prestressed_Round,
                        "Dimensions and Properties of Circular Prestressed Pile:"},
        Dimensions_Case{"octagonal", Octagonal, "Dimensions and Properties of Octagonal Prestressed Pile:"}),
    [](const ::testing::TestParamInfo<Dimensions_Case>& info) { return info.param.name; });

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

using Dimensions_Lines = Section_Test;

TEST_F(Dimensions_Lines, OneBarIsABarAndAManualLayoutHasNoSpacingLines) {
    // A shaft of one bar placed by hand: " bar    ", no cover line and no
    // spacing, aggregate and ratio lines; the cage offset line stays.
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 1, 1.0, 0.79, 3.0);
    ps.b_Rebar_Circle = false;
    ps.Bar_Layout.diameter(1) = 1.0;
    ps.Bar_Layout.area(1) = 0.79;
    ps.Bar_Layout.x(1) = 10.0;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto report = Report();
    EXPECT_TRUE(Contains_Line(report, "Number of Reinforcing Bars                             =            1 bar    "));
    EXPECT_FALSE(Contains_Text(report, "Concrete Cover Thickness"));
    EXPECT_FALSE(Contains_Text(report, "Edge-to-Edge Bar Spacing"));
    EXPECT_FALSE(Contains_Text(report, "Maximum Concrete Aggregate Size"));
    EXPECT_TRUE(Contains_Text(report, "Offset of Center of Rebar Cage from Center of Pile"));
}

TEST_F(Dimensions_Lines, NoAggregateSizeLeavesOutOnlyTheRatio) {
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
    ps.Max_Aggregate_Size = 0.0;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    const auto report = Report();
    EXPECT_TRUE(Contains_Text(report, "Edge-to-Edge Bar Spacing"));
    EXPECT_TRUE(Contains_Text(report, "Maximum Concrete Aggregate Size"));
    EXPECT_FALSE(Contains_Text(report, "Ratio of Bar Spacing to Aggregate Size"));
}

TEST_F(Dimensions_Lines, CoreWithoutBarsPrintsOnlyTheBarCount) {
    auto& ps = pile_section(1);
    Cased_Pipe_Core(ps);
    ps.i_Num_Bars = 0;
    ps.b_Rebar_Circle = false;
    ps.b_Core_Filled = false;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    const auto report = Report();
    EXPECT_TRUE(Contains_Line(report, "Number of Reinforcing Bars                             =            0 bars   "));
    EXPECT_FALSE(Contains_Text(report, "Area of Single Reinforcing Bar"));
    EXPECT_FALSE(Contains_Text(report, "Yield Stress of Reinforcing Bars"));
    // Void core: Aconc = Ag - Acas - pi 12^2/4 = 1017.8760 - 55.7633 -
    // 113.0973 = 849.0154.
    EXPECT_TRUE(Contains_Line(report, "Area of Concrete                                       =   849.015415 sq. in."));
    EXPECT_TRUE(Contains_Line(report, "Note that the core is assumed to be void of concrete."));
}

TEST_F(Dimensions_Lines, GenericUnitsTakeTheStoredValuesAndMetres) {
    // Generic units in a fresh process: nothing is scaled, the length is
    // followed by " m" and the stresses by the (empty) section label.
    Reset_Records(3);
    auto& ps = pile_section(1);
    Make_Steel_Pipe(ps, 24.0, 0.5, 36.0, 29000.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    const auto report = Report();
    EXPECT_TRUE(Contains_Line(report, "Length of Section                                      =   480.000000 m"));
    EXPECT_TRUE(Contains_Line(report, "Yield Stress of Pipe                                   =    36.000000 "));
}

// The reader's confinement code and the line the report gives for it.
struct Confinement_Case {
    const char* name;
    int code;
    const char* line;
};

void PrintTo(const Confinement_Case& c, std::ostream* os) { *os << c.name; }

class Confinement_Type : public Section_Test, public ::testing::WithParamInterface<Confinement_Case> {};

// The reader's odd codes (1, -1, 3) are spirals and get the squared spacing
// factor; even codes are hoops. ke of a shaft D = 36, cover 3, spiral bar
// 0.5 at 4: ds = 36 - 6 + 0.5 = 30.5, s2 = (4 - 0.5)/2 = 1.75, 1 - s2/ds =
// 0.942623; As = 12: 1 - 12 / (0.785398 x 930.25) = 1 - 12 / 730.617 =
// 0.983576; spiral ke = 0.888538 / 0.983576 = 0.903376, hoop 0.942623 /
// 0.983576 = 0.958364.
TEST_P(Confinement_Type, ReportStatesWhatTheComputationUsed) {
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
    Confine(ps);
    ps.b_Spiral = GetParam().code;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto report = Report();
    const bool spiral = std::string(GetParam().line) == "Type: Spiral";
    EXPECT_TRUE(Contains_Line(report, GetParam().line));
    EXPECT_TRUE(Contains_Line(report, spiral
                                          ? "ke                                                     =     0.903376"
                                          : "ke                                                     =     0.958364"));
    EXPECT_TRUE(Contains_Line(report, "Confined Section"));
    EXPECT_TRUE(Contains_Line(report, "Number of Confinement Bars                             =            1"));
    EXPECT_TRUE(Contains_Line(report, "Spacing of Confinement Bars                            =     4.000000 in"));
    EXPECT_TRUE(Contains_Line(report, "Yield Stress of Confinement Bars                       =       60000. psi"));
    EXPECT_TRUE(Contains_Line(report, "Total Area of Confinement Steel                        =     0.200000 sq. in."));
}

INSTANTIATE_TEST_SUITE_P(Codes, Confinement_Type,
                         ::testing::Values(Confinement_Case{"SpiralCodeOne", 1, "Type: Spiral"},
                                           Confinement_Case{"SpiralCodeMinusOne", -1, "Type: Spiral"},
                                           Confinement_Case{"HoopCodeZero", 0, "Type: Hoop"},
                                           Confinement_Case{"HoopCodeTwo", 2, "Type: Hoop"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva_test
