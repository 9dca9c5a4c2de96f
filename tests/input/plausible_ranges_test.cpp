// Typical ranges of the input values: the slips engineers make (a unit one
// step off, a percent for a fraction) each end a run with a warning or an
// error that names the line of the slip; the inputs we ship warn of nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "input/plausible_ranges.h"
#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::With_Line;

std::string Example(const std::string& name) { return Read_File(std::string(KORVA_EXAMPLES) + "/" + name); }

// The number of the first line of `text` that is `line` (0 when none is).
int Line_Number(const std::string& text, const std::string& line) {
    const std::size_t at = ("\n" + text).find("\n" + line + "\n");
    if (at == std::string::npos) return 0;
    int n = 1;
    for (std::size_t i = 0; i < at; ++i) n += text[i] == '\n' ? 1 : 0;
    return n;
}

struct Slip {
    const char* words;
    const char* example;
    const char* line;         // the line as the example has it
    const char* replacement;  // the line with the slip
    int code;                 // the completion code, or 0 for any that is not 0
};

void PrintTo(const Slip& s, std::ostream* os) { *os << s.words; }

class Slips : public ::testing::TestWithParam<Slip> {};

// The run never ends as a clean one, and the runtime-message file (what the
// terminal shows) and the report both name the line of the slip.
TEST_P(Slips, EndTheRunNamingTheLine) {
    const Slip& s = GetParam();
    const std::string input = Example(s.example);
    const int line = Line_Number(input, s.line);
    ASSERT_GT(line, 0) << s.line;
    const korva_test::Run_Texts run = Run_Input_Text(With_Line(input, s.line, s.replacement));
    if (s.code != 0)
        EXPECT_EQ(run.code, s.code);
    else
        EXPECT_NE(run.code, 0);
    // A warning names "Input line n", an error "Line n of the input data file".
    for (const std::string& text : {run.messages, run.report}) {
        const bool named = text.find("Input line " + std::to_string(line) + " (") != std::string::npos ||
                           text.find("Line " + std::to_string(line) + " of the input data file") != std::string::npos;
        EXPECT_TRUE(named) << text;
    }
}

constexpr int kWarning = -380;
constexpr int kImpossibleSection = 133;

INSTANTIATE_TEST_SUITE_P(
    Typical, Slips,
    ::testing::Values(
        Slip{"E50 as a percent", "soft_clay_pile.txt", "50 300 0.02", "50 300 2", kWarning},
        Slip{"Su in psi instead of psf", "soft_clay_pile.txt", "55 600 0.01", "55 4.17 0.01", kWarning},
        Slip{"E in ksi instead of psi", "soft_clay_pile.txt", "29000000", "29000", 0},
        Slip{"pile width in feet", "soft_clay_pile.txt", "24", "2", 0},
        Slip{"negative section length", "soft_clay_pile.txt", "60", "-60", kImpossibleSection},
        Slip{"cover in m instead of mm", "nonlinear_shaft_si.txt", "75.0", "0.075", kWarning},
        Slip{"fy in MPa instead of kPa", "nonlinear_shaft_si.txt", "420000.0", "420.0", 0},
        Slip{"fc in MPa instead of kPa", "nonlinear_shaft_si.txt", "28000.0", "28.0", 0},
        Slip{"diameter in m instead of mm", "nonlinear_shaft_si.txt", "900.0", "0.9", 0},
        Slip{"layer depths in mm instead of m", "nonlinear_shaft_si.txt", "16 6.0 15.0", "16 6000.0 15000.0", 0},
        Slip{"negative diameter", "nonlinear_shaft_us.txt", "36.0", "-36.0", kImpossibleSection},
        Slip{"diameter in ft instead of in", "nonlinear_shaft_us.txt", "36.0", "3.0", 0},
        Slip{"cover in ft instead of in", "nonlinear_shaft_us.txt", "3.0", "0.25", kWarning},
        Slip{"friction angle in radians", "layered_clay_sand_profile.txt", "60 34 60", "60 0.59 60", 0},
        Slip{"k in pcf instead of pci", "layered_clay_sand_profile.txt", "60 34 60", "60 34 103680", kWarning}),
    [](const auto& info) { return korva_test::Test_Name(info.param.words); });

// SI value of one US unit, from the definitions of the units (an inch is
// 25.4 mm, a pound-force 4.4482216 N), not from the engine's conversions.
double SI_Per_US(const std::string& us, const std::string& si) {
    const double inch = 0.0254, foot = 0.3048, lbf = 4.4482216152605e-3;  // m, m, kN
    if (us == si) return 1.0;
    if (us == "ft" && si == "m") return foot;
    if (us == "in" && si == "mm") return 1000.0 * inch;
    if (us == "in" && si == "m") return inch;
    if (us == "in2" && si == "mm2") return 1.0e6 * inch * inch;
    if (us == "psi" && si == "kPa") return lbf / (inch * inch);
    if (us == "psf" && si == "kPa") return lbf / (foot * foot);
    if (us == "pcf" && si == "kN/m3") return lbf / (foot * foot * foot);
    if (us == "pci" && si == "kN/m3") return lbf / (inch * inch * inch);
    if (us == "blows/ft" && si == "blows/0.3 m") return 1.0;
    ADD_FAILURE() << "no conversion from " << us << " to " << si;
    return 1.0;
}

// The two columns of the table describe one range of the same quantity: a
// power of ten slipped into either shows as a ratio far from 1.
TEST(Plausible_Ranges, UsAndSiColumnsDescribeTheSameRange) {
    std::set<std::string> keys;
    for (const korva::Plausible_Range& r : korva::Plausible_Ranges()) {
        const std::string key(r.key);
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_LT(r.us_low, r.us_high) << key;
        EXPECT_LT(r.si_low, r.si_high) << key;
        const double factor = SI_Per_US(std::string(r.us_unit), std::string(r.si_unit));
        for (const auto& [us, si] : {std::pair{r.us_low, r.si_low}, std::pair{r.us_high, r.si_high}}) {
            if (us == 0.0 || si == 0.0) {
                EXPECT_EQ(us, si) << key;
                continue;
            }
            const double ratio = si / (us * factor);
            EXPECT_GT(ratio, 0.5) << key;
            EXPECT_LT(ratio, 2.0) << key;
        }
        // A value the analysis cannot use is never typical.
        if (r.floor == korva::Value_Floor::Positive) {
            EXPECT_GT(r.us_low, 0.0) << key;
            EXPECT_GT(r.si_low, 0.0) << key;
        }
        EXPECT_EQ(korva::Find_Plausible_Range(r.key), &r);
    }
}

// Every input we ship, and every complete test input, gives its values in
// their typical ranges: none warns of one or is refused for one.
TEST(Plausible_Ranges, ShippedInputsWarnOfNoValue) {
    std::vector<std::filesystem::path> inputs;
    for (const char* dir : {KORVA_EXAMPLES, KORVA_TEST_DATA})
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".txt") continue;
            if (std::string(dir) == KORVA_TEST_DATA && name.rfind("valid_", 0) != 0) continue;
            inputs.push_back(entry.path());
        }
    ASSERT_GT(inputs.size(), 30u);
    for (const auto& path : inputs) {
        const korva_test::Run_Texts run = Run_Input_Text(Read_File(path));
        EXPECT_EQ(run.report.find("Outside Its Typical Range"), std::string::npos) << path;
        EXPECT_NE(run.code, -380) << path;
    }
}

}  // namespace
