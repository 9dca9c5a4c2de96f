// Slips of a hand in an input that reads well: each changes a few lines of
// a complete input and must be told, on the line where it is made, with a
// warning (the run goes on; its code is not 0) or an input error (the run
// stops before it computes). None of them may pass without a word.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_File;
using testing_support::Reset_Input_Records;
using testing_support::Run_Engine_On;

const std::string kSoftClay = std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt";
const std::string kSoftClaySI = std::string(KORVA_TEST_DATA) + "/valid_soil_soft_clay_si.txt";
const std::string kPrestressed = std::string(KORVA_TEST_DATA) + "/valid_section_prestressed_octagonal.txt";
const std::string kShaft = std::string(KORVA_EXAMPLES) + "/drilled_shaft_with_casing.txt";

// A run that ends with the code of a warning (negative).
constexpr int kWarned = 1;

using Edits = std::vector<std::pair<std::string, std::string>>;

struct Slip_Case {
    const char* name;
    std::string fixture;
    Edits edits;                                     // whole lines with their line ends, each replaced once
    int code;                                        // the run's code: kWarned (a warning's code), or the input error's
    std::string title;                               // the block that tells it
    std::vector<std::pair<int, std::string>> lines;  // the lines it names, as read
    std::string words;                               // part of what it says
};

void PrintTo(const Slip_Case& c, std::ostream* os) { *os << c.name; }

std::string Edited(std::string text, const Edits& edits) {
    for (const auto& [from, to] : edits) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) return "";
        text.replace(at, from.size(), to);
    }
    return text;
}

// The line as every block names it: "Line n of the input data file:" and
// the line as read.
bool Names_Line(const std::string& report, int line, const std::string& shown) {
    return report.find("Line " + std::to_string(line) + " of the input data file:\n" + shown + "\n") !=
           std::string::npos;
}

class Input_Slips : public ::testing::TestWithParam<Slip_Case> {};

TEST_P(Input_Slips, AreToldOnTheirLine) {
    const Slip_Case& c = GetParam();
    const std::string input = Edited(Read_File(c.fixture), c.edits);
    ASSERT_FALSE(input.empty()) << "the fixture no longer holds the lines edited";
    Reset_Input_Records();
    const auto r = Run_Engine_On(input);
    if (c.code == kWarned)
        EXPECT_LT(r.code, 0) << r.report;
    else
        EXPECT_EQ(r.code, c.code) << r.report;
    const std::size_t block = r.report.find(c.title);
    ASSERT_NE(block, std::string::npos) << r.report;
    for (const auto& [line, shown] : c.lines) EXPECT_TRUE(Names_Line(r.report, line, shown)) << line << r.report;
    EXPECT_NE(r.report.find(c.words), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(c.words), std::string::npos) << r.runtime;
}

const std::string kIgnored = "**** Warning - Input Values Ignored ****";
const std::string kSkipped = "**** Warning - Input Line Ignored ****";
const std::string kRange = "**** Warning - Input Value Outside Its Typical Range ****";
const std::string kPossible = "**** Warning - Possible Input Data Error ****";
const std::string kRefused = "***** Input Error No. 99 *****";
const std::string kSectionError = "**** Input Data Error No. 32 ****";

// The group effect factors switched on, with one point of the given
// multipliers.
Edits Multipliers(const std::string& point) {
    return {{"UsePYModifiers NO\n", "UsePYModifiers YES\n"},
            {"LOADING\n", "GROUP EFFECT FACTORS\n1\n" + point + "\nLOADING\n"}};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Input_Slips,
    ::testing::Values(
        // A soft clay layer that was a stiff clay with k: its k left on the
        // line used to be ignored without a word.
        Slip_Case{"value_of_another_criterion_left_on_the_line",
                  kSoftClay,
                  {{"50 300 0.02\n", "50 300 0.02 500\n"}},
                  1,
                  kIgnored,
                  {{56, "50 300 0.02 500"}},
                  "\"500\" was ignored."},
        // The number of cycles after "Loading STATIC" (cyclic meant) used
        // to be skipped without a word.
        Slip_Case{"cycles_after_static_loading",
                  kSoftClay,
                  {{"Loading STATIC\n", "Loading STATIC\n10\n"}},
                  1,
                  kSkipped,
                  {{12, "10"}},
                  "A value line where the option before it, \"Loading STATIC\", takes none?"},
        Slip_Case{"a_note_in_the_options",
                  kSoftClay,
                  {{"UseLRFD NO\n", "UseLRFD NO\nsoft clay, see report 12\n"}},
                  1,
                  kSkipped,
                  {{27, "soft clay, see report 12"}},
                  "is no option and was skipped"},
        // An em space for the blank: the byte distance took it for no
        // option, the line was skipped and the option left as it was.
        Slip_Case{"em_space_in_an_option",
                  kSoftClay,
                  {{"ComputeKmatrix NO\n", "ComputeKmatrix\u2003NO\n"}},
                  199,
                  kRefused,
                  {{29, "ComputeKmatrix\u2003NO"}},
                  "U+2003 (a space of typesetting) at column 15"},
        Slip_Case{"no_break_space_in_a_keyword",
                  kSoftClay,
                  {{"LOADING\n", "LOADING\u00a0\n"}},
                  199,
                  kRefused,
                  {{64, "LOADING\u00a0"}},
                  "U+00A0 (a no-break space) at column 8"},
        Slip_Case{"digit_of_another_script",
                  kSoftClay,
                  {{"1 15 80\n", "1 15 \u0668\u0660\n"}},
                  199,
                  kRefused,
                  {{58, "1 15 \u0668\u0660"}},
                  "U+0668 (a digit of another script) at column 6"},
        Slip_Case{"p_multiplier_ten",
                  kSoftClay,
                  Multipliers("1 0 10 1"),
                  1,
                  kRange,
                  {{66, "1 0 10 1"}},
                  "a p-multiplier is 1 or less"},
        Slip_Case{"y_multiplier_below_one",
                  kSoftClay,
                  Multipliers("1 0 1 0.5"),
                  1,
                  kRange,
                  {{66, "1 0 1 0.5"}},
                  "a y-multiplier is 1 or more"},
        Slip_Case{"rotational_stiffness_zero",
                  kSoftClay,
                  {{"1 1 10000 0 0 1\n", "1 3 10000 0 0 1\n"}},
                  1,
                  kPossible,
                  {{66, "1 3 10000 0 0 1"}},
                  "A fixed head meant (condition 2 with a slope of 0)"},
        Slip_Case{"load_case_repeated",
                  kSoftClay,
                  {{"2 1 20000 0 0 1\n", "2 1 10000 0 0 1\n"}},
                  1,
                  kPossible,
                  {{67, "2 1 10000 0 0 1"}, {66, "1 1 10000 0 0 1"}},
                  "Load case 2 repeats load case 1"},
        // k of sand in kN/m3 in a US file, and of clay in pci in an SI file.
        Slip_Case{"sand_k_in_kN_per_m3",
                  kSoftClay,
                  {{"1 15 80\n55 600 0.01\n55 1100 0.01\n", "6 15 80\n55 35 24400\n55 35 24400\n"}},
                  1,
                  kRange,
                  {{59, "55 35 24400"}},
                  "kN/m3 or pcf? US k is in pci"},
        Slip_Case{"clay_k_in_pci",
                  kSoftClaySI,
                  {{"1 4.572 24.384\n8.63981053705 28.72815538820151 0.01\n8.63981053705 52.668284878369434 0.01\n",
                    "5 4.572 24.384\n8.6 28.7 0.01 500\n8.6 52.7 0.01 500\n"}},
                  1,
                  kRange,
                  {{48, "8.6 28.7 0.01 500"}},
                  "pci or MN/m3? SI k is in kN/m3"},
        Slip_Case{"rqd_as_a_fraction",
                  kSoftClay,
                  {{"1 15 80\n55 600 0.01\n55 1100 0.01\n",
                    "10 15 80\n70 1000 50000 0.5 0.0005\n"
                    "70 1000 50000 0.5 0.0005\n"}},
                  1,
                  kRange,
                  {{59, "70 1000 50000 0.5 0.0005"}},
                  "fraction? RQD is a percent"},
        // The force of one strand for that of twelve: 64 psi.
        Slip_Case{"prestress_of_one_strand",
                  kPrestressed,
                  {{"400000.0\n", "28900.0\n"}},
                  1,
                  kRange,
                  {{41, "28900.0"}},
                  "force of one strand, or in kips?"},
        Slip_Case{"no_bar_bundles",
                  kShaft,
                  {{"29000000.0\n16\n1\n11\n", "29000000.0\n0\n1\n11\n"}},
                  132,
                  kSectionError,
                  {{56, "0"}},
                  "The number of bar bundles of section 1 is 0"},
        Slip_Case{"four_bars_per_bundle",
                  kShaft,
                  {{"29000000.0\n16\n1\n11\n", "29000000.0\n16\n4\n11\n"}},
                  132,
                  kSectionError,
                  {{57, "4"}},
                  "The number of bars per bundle of section 1 is 4"}),
    [](const ::testing::TestParamInfo<Slip_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva
