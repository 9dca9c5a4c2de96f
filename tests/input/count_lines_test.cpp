// Count lines hold their count alone. Values after a count mean that the
// count line itself is missing and the count was read from the first line it
// counts: the rest of that line would be dropped and every later line read
// one place off. Every count line of the format is refused so, naming its line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reader_harness.h"
#include "sections_test_support.h"

namespace korva {
namespace {

using sections_test::Concrete;
using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// The bodies have no closing END line, unlike the accepted input of the last test, so a case
// passes only if the report names the count line and not the early end of the file.
struct Count_Case {
    const char* name;
    std::string body;   // the file after its signature line
    // Must repeat a line of `body` character for character: it is searched for there as a whole
    // line to get the line number, and it is matched again as the line the report prints.
    std::string shown;  // the count line, which the error shows
    // Continues the sentence "This line must hold ". A text ending in " alone" gets its reason and
    // full stop from the test; another text has to bring its own full stop.
    std::string what;   // what it counts, as the Solution names it
};

// CTest and failures name the case in words.
void PrintTo(const Count_Case& c, std::ostream* os) { *os << c.name; }

// Line number of `line` in the file whose body is `body` (the signature is line 1).
int Line_Number(const std::string& body, const std::string& line) {
    const std::string text = "KORVAP10\n" + body;
    // The newlines on both sides make this a match of a whole line, so "2 1" is not found inside
    // "12 1" or "2 1 1". The signature supplies the leading newline even for the first line of the
    // body. The first match counts, so the same line must not stand earlier in the body.
    const std::size_t at = text.find("\n" + line + "\n");
    // `at` is the newline that ends the line before, and the loop stops short of it, hence the
    // start at 2. For "TIP SHEAR\n2 1 0 0\n" the match is at index 18, one newline lies before it,
    // and the result is 3.
    int number = 2;
    for (std::size_t i = 0; i < at; ++i) number += text[i] == '\n' ? 1 : 0;
    return number;
}

// Holds no state and only carries the parameter. Its tests are registered under the suite name
// Cases/Count_Lines, so the plain TEST at the end can use the name Count_Lines without mixing two
// fixture classes in one suite, which GoogleTest rejects.
class Count_Lines : public ::testing::TestWithParam<Count_Case> {};

TEST_P(Count_Lines, HoldingMoreThanTheirCountAreInputErrors) {
    const Count_Case& c = GetParam();
    // What the reader stores outlives a single read, so each case starts from a reset rather than
    // from the values of the case before.
    Reset_Input_Records();
    const auto r = Read_Input_Text(c.body);
    EXPECT_EQ(r.error, 199) << r.report;
    // The length is tested first because `size() - 6` would wrap around on a shorter text and make
    // `substr` throw. The user p-y curve line properly holds two values, so its text does not end
    // in " alone" and gets no remark about a missing count line.
    const bool count_alone = c.what.size() > 6 && c.what.substr(c.what.size() - 6) == " alone";
    const std::string why = count_alone ? " (values after it mean that the count line is missing and the count was "
                                          "taken from the first line it counts)."
                                        : "";
    // Problem, solution, line number and the line itself are matched as one piece, so a change in
    // their order or in the blank line between them fails too.
    const std::string block =
        "Problem:  The count line shown below holds more values than its count.\n"
        "Solution: This line must hold " +
        c.what + why + "\n\nLine " + std::to_string(Line_Number(c.body, c.shown)) + " of the input data file:\n" +
        c.shown + "\n";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
}

std::string Options(const std::string& lines) { return "OPTIONS\nUnits USCS\n" + lines + "END OPTIONS\n"; }

// Stops just before the line with the number of moment-EI curves, so a case appends its own count
// line or goes on to the points of a curve.
const std::string kMoment_EI_Section = "SECTIONS\n1\n1\n13\n50\n0\n30\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Count_Lines,
    ::testing::Values(
        Count_Case{"sections", "SECTIONS\n1 1\n1\n11\n", "1 1", "the number of pile sections alone"},
        Count_Case{"soil_layers", "SOIL LAYERS\n2 1 0 15\n50 300 0.02\n", "2 1 0 15",
                   "the number of soil layers alone"},
        Count_Case{"user_py_points", "SOIL LAYERS\n1\n17 0 10\n50 2 9\n0 0\n1 100\n", "50 2 9",
                   "the effective unit weight and the number of points of the user-input p-y curve at the top of "
                   "soil layer 1, and nothing after them."},
        Count_Case{"load_cases", "LOADING\n2 1 1 10 0 0 1\n", "2 1 1 10 0 0 1", "the number of load cases alone"},
        Count_Case{"distributed_load_one", Options("UseDistributedLoading ONE\n") + "LOADING\n1\n1 1 10 0 0 1\n2 1\n",
                   "2 1", "the number of points of the distributed load profile alone"},
        Count_Case{"distributed_load_all", Options("UseDistributedLoading ALL\n") + "LOADING\n1\n1 1 10 0 0 1\n2 0\n",
                   "2 0", "the number of points of the distributed load profile alone"},
        Count_Case{"soil_movement", Options("UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n2 1 0 0.5\n", "2 1 0 0.5",
                   "the number of points of the soil movement profile alone"},
        Count_Case{"lrfd_loads", "LRFD LOADS\n1 1 1 100 0 0 0\n", "1 1 1 100 0 0 0", "the number of LRFD loads alone"},
        Count_Case{"lrfd_combinations", "LRFD FACTORS AND CASES\n1 1\n", "1 1",
                   "the number of LRFD load combinations alone"},
        Count_Case{"tip_shear", "TIP SHEAR\n2 1 0 0\n", "2 1 0 0", "the number of tip shear points alone"},
        Count_Case{"p_y_multipliers", Options("UsePYModifiers YES\n") + "GROUPEFF\n1 1 0 1 1\n", "1 1 0 1 1",
                   "the number of p-y multiplier points alone"},
        Count_Case{"printed_curve_depths", Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n1 1 5\n",
                   "1 1 5", "the number of depths of printed p-y curves alone"},
        Count_Case{"axial_thrust_loads", "AXIAL THRUST LOADS\n1 1 100\n", "1 1 100",
                   "the number of axial thrust loads alone"},
        Count_Case{"axial_thrust_loading", "AXIAL THRUST LOADING\n1\n1 1 100\n", "1 1 100",
                   "the number of axial thrust loads alone"},
        Count_Case{"stiffness_matrix_points", "FOUNDATION STIFFNESS\n0\n10 1\n", "10 1",
                   "the number of points of the pile-head stiffness matrix alone"},
        Count_Case{"pushover_points", Options("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10 1\n",
                   "10 1", "the number of pushover points alone"},
        Count_Case{"buckling_loads", Options("ComputePileBuckling YES\n") + "PILE BUCKLING ANALYSIS DATA\n0\n10 1\n",
                   "10 1", "the number of axial loads of the buckling analysis alone"},
        Count_Case{"concrete_curve_points",
                   Options("ComputeEIOnly NO\n") +
                       "SECTIONS\n1\n1\n1\n20\n0\n30\n4000\n0.75\n"
                       "Use default concrete tensile strength\nInput stress-strain curve for concrete\n2 1 0 0\n",
                   "2 1 0 0", "the number of points of the concrete stress-strain curve alone"},
        Count_Case{"manual_bars",
                   Options("ComputeEIOnly NO\n") + "SECTIONS\n1\n1\n1\n20\n0\n30\n" + Concrete() +
                       "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29.0E6\n"
                       "2 1 9 1.128 1.0 10.0 0.0\n",
                   "2 1 9 1.128 1.0 10.0 0.0", "the number of bars alone"},
        Count_Case{"manual_strands",
                   Options("ComputeEIOnly NO\n") + "SECTIONS\n1\n1\n6\n30\n0\n24\n10\n" + Concrete(6000) +
                       "Manually-positioned strands\n0\n3 1 5 8.0 0.0\n",
                   "3 1 5 8.0 0.0", "the number of strands alone"},
        Count_Case{"autopositioned_strands",
                   Options("ComputeEIOnly NO\n") + "SECTIONS\n1\n1\n5\n40\n0\n24\n" + Concrete(6000) +
                       "Autoposition strands\n1\n3\n12 372000\n",
                   "12 372000", "the number of strands alone"},
        Count_Case{"user_curves", Options("ComputeEIOnly NO\n") + kMoment_EI_Section + "2 0\n", "2 0",
                   "the number of user moment-EI curves alone"},
        Count_Case{"user_curve_points", Options("ComputeEIOnly NO\n") + kMoment_EI_Section + "1\n0\n3 0\n", "3 0",
                   "the number of points of the user moment-EI curve alone"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks, a tab or a comma after the count, and blank lines before it, are
// no further values.
TEST(Count_Lines, MayEndInBlanksOrAComma) {
    for (const char* count : {"1   ", "1\t", "1,", "\n\n1"}) {
        // Without this, the count of 1 left by one spelling could satisfy the check for the next.
        Reset_Input_Records();
        // The one point announced and the END line follow, so the input is complete and the
        // spelling of the count is the only thing that varies.
        const auto r = Read_Input_Text(std::string("TIP SHEAR\n") + count + "\n1 0.0 0.0\nEND\n");
        EXPECT_EQ(r.error, 0) << count << "\n" << r.report;
        // Shows that the count was really taken as 1; the absence of an error alone would not tell
        // that.
        EXPECT_EQ(tip_shear_curve.i_NumTipShearPoints, 1);
    }
}

}  // namespace
}  // namespace korva
