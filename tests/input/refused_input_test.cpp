// Input that the engine refuses, in whole runs: each case changes one place
// of a small complete input and expects its input error, the number of the
// line it names, the line shown as written, and the fix its Solution gives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reader_harness.h"

namespace korva {
namespace {

using testing_support::Read_File;
using testing_support::Reset_Input_Records;
using testing_support::Run_Engine_On;

const std::string kFixture = std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt";

struct Refused_Case {
    const char* name;
    std::string from;  // text of the fixture, whole lines with their line ends
    std::string to;
    int code;
    int line;           // the line the error names
    std::string shown;  // that line as the report shows it
    std::string fix;    // part of the Solution
};

// CTest and failures name the case in words.
void PrintTo(const Refused_Case& c, std::ostream* os) { *os << c.name; }

std::string Edited(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return "";
    std::string edited = text;
    edited.replace(at, from.size(), to);
    return edited;
}

class Refused_Input : public ::testing::TestWithParam<Refused_Case> {};

TEST_P(Refused_Input, NamesTheLineAndTheFix) {
    const Refused_Case& c = GetParam();
    const std::string input = Edited(Read_File(kFixture), c.from, c.to);
    ASSERT_FALSE(input.empty()) << "the fixture no longer holds " << c.from;
    // A fixture inherits what it leaves out from the run before it.
    Reset_Input_Records();
    const auto r = Run_Engine_On(input);
    EXPECT_EQ(r.code, c.code) << r.report;
    const std::string closing = "Korva ended prematurely due to input error number INP" +
                                std::string(c.code - 100 < 10 ? "0000" : "000") + std::to_string(c.code - 100);
    const std::string where = c.shown.empty()
                                  ? "\nThe input data file ends after line " + std::to_string(c.line) + ".\n"
                                  : "\nLine " + std::to_string(c.line) + " of the input data file:\n" + c.shown + "\n";
    EXPECT_NE(r.report.find(where + "\n\n" + closing), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(where), std::string::npos) << r.runtime;
    EXPECT_NE(r.report.find(c.fix), std::string::npos) << r.report;
    EXPECT_EQ(r.runtime.find("The analysis ended normally."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused_Input,
    ::testing::Values(
        Refused_Case{"signature_lower_case", "KORVAP10\n", "korvap10\n", 199, 1, "korvap10",
                     "Solution: The first line of the input data file must be the signature \"KORVAP10\"."},
        // The title takes "OPTIONS" as its fifth line; the option after it
        // is then a line between sections.
        Refused_Case{"title_of_four_lines", "Units: feet, pounds, psf and pcf (US customary)\n", "", 199, 8,
                     "Units USCS", "Title line 5 is the keyword \"OPTIONS\""},
        Refused_Case{"units_in_lower_case", "Units USCS\n", "Units si\n", 199, 9, "Units si",
                     "Solution: Write the option as \"Units SI\", exactly as written here."},
        Refused_Case{"loading_in_mixed_case", "Loading STATIC\n", "Loading Cyclic\n", 199, 11, "Loading Cyclic",
                     "Solution: Write the option as \"Loading CYCLIC\""},
        Refused_Case{"cycles_missing", "Loading STATIC\n", "Loading CYCLIC\n", 199, 12, "UseLayeringCorrection YES",
                     "Solution: This line must hold the number of cycles of loading (2 to 5000), on the line "
                     "after \"Loading CYCLIC\"."},
        Refused_Case{"one_cycle", "Loading STATIC\n", "Loading CYCLIC\n1\n", 122, 12, "1",
                     "loading was specified as            1 (must range from 2 to 5000)."},
        Refused_Case{"pile_increments_39", "NumberPileIncrements\n120\n", "NumberPileIncrements\n39\n", 155, 19, "39",
                     "Solution: Increase the number of pile increments to more than 40"},
        Refused_Case{"print_increment_zero", "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n0\n", 199, 36, "0",
                     "Problem:  The printing increment of the node results is 0; it must be 1 or more."},
        Refused_Case{"print_increment_negative", "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n-1\n", 199, 36,
                     "-1", "Problem:  The printing increment of the node results is -1; it must be 1 or more."},
        Refused_Case{"layer_count_line_left_blank", "SOIL LAYERS\n2\n", "SOIL LAYERS\n\n", 199, 55, "1 0 15",
                     "Solution: This line must hold the number of soil layers alone"},
        // One value short: reported on its own line instead of shifting the
        // layers after it (the next layer would have had the code 55).
        Refused_Case{"soil_line_short", "50 300 0.02\n", "50 300\n", 199, 56, "50 300",
                     "Solution: This line must hold the 3 values of the top property line of soil layer 1 "
                     "(SoftClay): effective unit weight, undrained shear strength c, strain E50."},
        Refused_Case{"criterion_code_unknown", "1 15 80\n", "55 15 80\n", 199, 58, "55 15 80",
                     "Problem:  Soil layer 2 has the p-y criterion code 55"},
        Refused_Case{"keyword_misspelt", "PILE BATTER AND SLOPE\n", "PILE BATTER & SLOPE\n", 199, 61,
                     "PILE BATTER & SLOPE", "\"PILE BATTER AND SLOPE\""},
        Refused_Case{"load_count_line_left_blank", "LOADING\n3\n", "LOADING\n\n", 199, 66, "1 1 10000 0 0 1",
                     "Solution: This line must hold the number of load cases alone"},
        Refused_Case{"head_condition_7", "3 1 40000 0 0 1\n", "3 7 40000 0 0 1\n", 199, 68, "3 7 40000 0 0 1",
                     "Solution: Give every load case a pile-head condition code from 1 to 5."},
        // Found after reading, on the record: the error names the line where
        // the lowest layer was read.
        Refused_Case{"profile_ends_above_tip", "1 15 80\n", "1 15 50\n", 118, 58, "1 15 50",
                     "Solution: Increase the depth of the soil profile or shorten the pile length."},
        Refused_Case{"file_ends_early", "3 1 40000 0 0 1\nEND\n", "", 199, 67, "",
                     "Solution: The file ended where the six values of load case 3"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Record_Case {
    const char* name;
    const char* fixture;
    std::string from;
    std::string to;
    int code;
    int line;
    std::string shown;
};

// CTest and failures name the case in words.
void PrintTo(const Record_Case& c, std::ostream* os) { *os << c.name; }

class Refused_Records : public ::testing::TestWithParam<Record_Case> {};

// Checks of whole records, made after the line that held them was read
// (after the section, after "END", in the input report, in the p-y curves),
// name the line where the record was read.
TEST_P(Refused_Records, NameTheLineWhereTheRecordWasRead) {
    const Record_Case& c = GetParam();
    const std::string input = Edited(Read_File(std::string(KORVA_TEST_DATA) + "/" + c.fixture), c.from, c.to);
    ASSERT_FALSE(input.empty()) << "the fixture no longer holds " << c.from;
    // A fixture inherits what it leaves out from the run before it.
    Reset_Input_Records();
    const auto r = Run_Engine_On(input);
    EXPECT_EQ(r.code, c.code) << r.report;
    EXPECT_NE(r.report.find("\nLine " + std::to_string(c.line) + " of the input data file:\n" + c.shown + "\n\n\n"),
              std::string::npos)
        << r.report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused_Records,
    ::testing::Values(
        // The section as a whole, checked once its lines are read: its number line.
        Record_Case{"section_geometry", "front_door_soft_clay_us.txt", "29000000\n24\n", "29000000\n-24\n", 133, 40,
                    "1"},
        // The depths are sorted as read; the error names the line of the
        // depth below the tip, now the third.
        Record_Case{"printed_curve_below_tip", "valid_us_py_curves_at_depths.txt", "2 3\n", "2 90\n", 130, 69,
                    "2 90"},
        Record_Case{"tip_shear_point", "valid_si_auxiliary_sections.txt", "2 0.01 50.0\n", "2 0.0 50.0\n", 150, 50,
                    "2 0.0 50.0"},
        // The factors, not the name line read after them.
        Record_Case{"lrfd_factors_all_zero", "valid_us_lrfd.txt", "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 -1 0\n",
                    "2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0\n", 172, 47, "2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0"},
        // Found by the sand criterion in the first load case: the layer line.
        Record_Case{"sand_friction_angle_zero", "valid_soil_sand_us.txt", "60 32 90\n", "60 0 90\n", 108, 44,
                    "6 0 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The reproducer of a count line left blank in a bundled example: the count
// was read from the first case's line, the rest of that line dropped, and
// only the second case ran.
TEST(Refused_Input_Examples, LoadingCountLineLeftBlank) {
    const std::string example = Read_File(std::string(KORVA_EXAMPLES) + "/rock_socketed_shaft.txt");
    const std::size_t loading = example.find("\nLOADING\n");
    ASSERT_NE(loading, std::string::npos);
    const std::size_t count_start = loading + 9;
    const std::size_t count_end = example.find('\n', count_start);
    const std::size_t case_end = example.find('\n', count_end + 1);
    const std::string first_case = example.substr(count_end + 1, case_end - count_end - 1);
    std::string input = example;
    input.replace(count_start, count_end - count_start, "");
    int line = 1;
    for (std::size_t i = 0; i < count_start; ++i) line += example[i] == '\n' ? 1 : 0;
    const auto r = Run_Engine_On(input);
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("\nLine " + std::to_string(line + 1) + " of the input data file:\n" + first_case + "\n"),
              std::string::npos)
        << r.report;
}

}  // namespace
}  // namespace korva
