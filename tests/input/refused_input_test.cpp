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

// What an error adds when a read passed over a blank line of the section:
// a value may be missing there.
std::string Blank_Line_Passed_Over(int line) {
    return "\nLine " + std::to_string(line) +
           " of this section is blank and was passed over: if a value is missing there, the values after it were "
           "read one line early.";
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
    // The line named first; lines whose values clash with it may follow
    // before the closing line.
    const std::size_t named = r.report.find(where);
    EXPECT_NE(named, std::string::npos) << r.report;
    const std::size_t closed = r.report.find("\n\n" + closing, named);
    EXPECT_NE(closed, std::string::npos) << r.report;
    if (named != std::string::npos && closed != std::string::npos) {
        EXPECT_EQ(r.report.find("Problem:", named), r.report.find("Problem:", closed)) << r.report;
    }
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
        Refused_Case{"one_cycle", "Loading STATIC\n", "Loading CYCLIC\n1\n", 128, 12, "1",
                     "Number of cycles of loading = 1"},
        Refused_Case{"pile_increments_39", "NumberPileIncrements\n120\n", "NumberPileIncrements\n39\n", 155, 19, "39",
                     "Solution: Increase the number of pile increments to more than 40"},
        Refused_Case{"print_increment_zero", "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n0\n", 199, 36, "0",
                     "Problem:  The printing increment of the node results is 0; it must be 1 or more."},
        Refused_Case{"print_increment_negative", "PrintSummaryOnly NO\n10\n", "PrintSummaryOnly NO\n-1\n", 199, 36,
                     "-1", "Problem:  The printing increment of the node results is -1; it must be 1 or more."},
        Refused_Case{"layer_count_line_left_blank", "SOIL LAYERS\n2\n", "SOIL LAYERS\n\n", 199, 55,
                     "1 0 15" + Blank_Line_Passed_Over(54),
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
        Refused_Case{"load_count_line_left_blank", "LOADING\n3\n", "LOADING\n\n", 199, 66,
                     "1 1 10000 0 0 1" + Blank_Line_Passed_Over(65),
                     "Solution: This line must hold the number of load cases alone"},
        Refused_Case{"head_condition_7", "3 1 40000 0 0 1\n", "3 7 40000 0 0 1\n", 199, 68, "3 7 40000 0 0 1",
                     "Solution: Give every load case a pile-head condition code from 1 to 5."},
        // Found after reading, on the record: the error names the line where
        // the lowest layer was read.
        Refused_Case{"profile_ends_above_tip", "1 15 80\n", "1 15 50\n", 118, 58, "1 15 50",
                     "Solution: Increase the depth of the soil profile or shorten the pile length."},
        // A load case line one value short was read on from the next line,
        // and the error named the last case and the line "END".
        Refused_Case{"load_line_short", "1 1 10000 0 0 1\n", "1 1 10000 0 0\n", 199, 66, "1 1 10000 0 0",
                     "Solution: This line must hold the six values of load case 1"},
        // Read as the two values 0 and 02, it gave another number without a word.
        Refused_Case{"decimal_comma", "50 300 0.02\n", "50 300 0,02\n", 199, 56, "50 300 0,02",
                     "Problem:  The line shown below holds \"0,02\", a comma between two digits."},
        // An editor shows two lines where a carriage return stands alone.
        Refused_Case{"carriage_return_inside_a_title_line", "Each test of refused input changes one line of it\n",
                     "Each test of refused input\rchanges one line of it\n", 199, 4,
                     "Each test of refused input\rchanges one line of it",
                     "Problem:  The line shown below holds a carriage return (CR) that is not its line end."},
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
        // A width below zero, refused as it is read: its own line.
        Record_Case{"section_geometry", "front_door_soft_clay_us.txt", "29000000\n24\n", "29000000\n-24\n", 133, 45,
                    "-24"},
        // The depths are sorted as read; the error names the line of the
        // depth below the tip, now the third.
        Record_Case{"printed_curve_below_tip", "valid_us_py_curves_at_depths.txt", "2 3\n", "2 90\n", 130, 69, "2 90"},
        Record_Case{"tip_shear_point", "valid_si_auxiliary_sections.txt", "2 0.01 50.0\n", "2 0.0 50.0\n", 150, 50,
                    "2 0.0 50.0"},
        // The factors, not the name line read after them.
        Record_Case{"lrfd_factors_all_zero", "valid_us_lrfd.txt", "2 0.9 0 0 0 0 0 0 0 0 0 0 0 0 -1 0\n",
                    "2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0\n", 172, 47, "2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0"},
        // Found by the sand criterion in the first load case: the property
        // line that holds the zero.
        Record_Case{"sand_friction_angle_zero", "valid_soil_sand_us.txt", "60 32 90\n", "60 0 90\n", 108, 45,
                    "60 0 90"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Changed_Line_Case {
    const char* name;
    std::string file;  // a bundled example or a test fixture
    int line;          // the line changed, which the error must name
    std::string text;  // its new text
    int code;
};

// CTest and failures name the case in words.
void PrintTo(const Changed_Line_Case& c, std::ostream* os) { *os << c.name; }

std::string With_Line(const std::string& text, int line, const std::string& replacement) {
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) {
        start = text.find('\n', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) return "";
    return text.substr(0, start) + replacement + text.substr(end);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Lines "Line n of the input data file...".
std::size_t Location_Count(const std::string& report) {
    std::size_t n = 0;
    for (std::size_t at = report.find("\nLine "); at != std::string::npos; at = report.find("\nLine ", at + 1)) {
        std::size_t i = at + 6;
        while (i < report.size() && report[i] >= '0' && report[i] <= '9') ++i;
        if (i > at + 6 && report.compare(i, 23, " of the input data file") == 0) ++n;
    }
    return n;
}

class Errors_After_Reading : public ::testing::TestWithParam<Changed_Line_Case> {};

// Errors found after the input was read (in the input report, the layering
// correction, the p-y curves of a load case) name the line where the fix is
// made: that of the layer, of its property values, of the slope. An error
// that the design raises at every depth of a layer's integral names it in
// every block.
TEST_P(Errors_After_Reading, NameTheChangedLineInEveryBlock) {
    const Changed_Line_Case& c = GetParam();
    const std::string original = Read_File(c.file);
    const std::string input = With_Line(original, c.line, c.text);
    ASSERT_FALSE(input.empty()) << c.file << " has no line " << c.line;
    ASSERT_NE(input, original);
    Reset_Input_Records();
    const auto r = Run_Engine_On(input);
    ASSERT_EQ(r.code, c.code) << r.report;
    const std::string number = std::to_string(c.code - 100);
    const std::size_t blocks = Count(r.report, "Input Data Error No. " + number + " *") +
                               Count(r.report, "Input Error No. " + number + " *");
    const std::string location = "\nLine " + std::to_string(c.line) + " of the input data file:\n" + c.text + "\n";
    EXPECT_GE(blocks, 1u) << r.report;
    // Every block names it (and a warning of the same value may too).
    EXPECT_GE(Count(r.report, location), blocks) << r.report;
    // No other line is named.
    EXPECT_EQ(Location_Count(r.report), Count(r.report, location)) << r.report;
    EXPECT_NE(r.runtime.find(location), std::string::npos) << r.runtime;
}

const std::string kExamples = KORVA_EXAMPLES;
const std::string kData = KORVA_TEST_DATA;

INSTANTIATE_TEST_SUITE_P(
    Cases, Errors_After_Reading,
    ::testing::Values(
        // The effective slope of the clay criteria: the line of the larger of
        // the two angles, here the batter.
        Changed_Line_Case{"slope_beyond_clay_criteria", kExamples + "/steel_pipe_pile.txt", 66, "1e9", 145},
        // The layering correction integrates the layer from its top far below
        // the strength data; it goes on past the error at every depth.
        // A top below the layer's own bottom is refused as that, on its line,
        // before any lookup meets a depth beyond the data.
        Changed_Line_Case{"layer_top_below_strength_data", kExamples + "/steel_pipe_pile.txt", 58, "1 1e9 25.0", 199},
        Changed_Line_Case{"layer_top_below_friction_angles", kData + "/valid_soil_api_sand_us.txt", 45, "7 1e9 20",
                          199},
        // Massive rock: the property line that holds the value.
        Changed_Line_Case{"rock_without_modulus", kData + "/valid_soil_massive_rock_us.txt", 49,
                          "140 6000 10 0.25 50 0 0", 182},
        Changed_Line_Case{"rock_poisson_ratio_zero", kData + "/valid_soil_massive_rock_us.txt", 48,
                          "140 5000 10 0 50 1500000 0", 185},
        Changed_Line_Case{"rock_poisson_ratio_beyond_half", kData + "/valid_soil_massive_rock_us.txt", 48,
                          "140 5000 10 1e9 50 1500000 0", 186},
        Changed_Line_Case{"rock_mass_modulus_negative", kData + "/valid_soil_massive_rock_us.txt", 48,
                          "140 5000 10 0.25 50 1500000 -1", 189},
        // The equivalent depth of layer 2 finds no resistance in a column
        // whose average unit weight the value of layer 1 makes negative.
        Changed_Line_Case{"unit_weight_negative_above_layer", kExamples + "/soft_clay_pile.txt", 56, "-1e9 300 0.02",
                          145},
        Changed_Line_Case{"clay_strength_negative_at_bottom", kData + "/valid_soil_soft_clay_us.txt", 49,
                          "55 -1100 0.01", 112},
        Changed_Line_Case{"rock_RQD_beyond_100", kData + "/valid_soil_weak_rock_us.txt", 49, "130 400 80000 150 0.0003",
                          149},
        Changed_Line_Case{"rock_krm_beyond_range", kData + "/valid_soil_weak_rock_us.txt", 48, "130 300 50000 30 0.5",
                          163},
        // Checked in the input report: the point of the curve, the
        // multiplier's line.
        Changed_Line_Case{"user_curve_deflection_falls", kData + "/valid_soil_user_input_us.txt", 55, "0.05 4000", 145},
        Changed_Line_Case{"y_multiplier_zero", kData + "/valid_si_auxiliary_sections.txt", 56, "1 0.0 0.8 0", 145}),
    [](const auto& info) { return std::string(info.param.name); });

// A solution control that the file does not give, in a fresh process: the
// error names the options, where it is missing.
TEST(Errors_After_Reading_Options, MissingPileIncrementsNameTheOptions) {
    const std::string input = Edited(Read_File(kFixture), "NumberPileIncrements\n120\n", "");
    ASSERT_FALSE(input.empty());
    Reset_Input_Records();
    testing_support::Clear_Solution_Controls();
    const auto r = Run_Engine_On(input);
    Reset_Input_Records();
    EXPECT_EQ(r.code, 155) << r.report;
    EXPECT_NE(r.report.find("\nLine 8 of the input data file:\nOPTIONS\n\n\nKorva ended prematurely"),
              std::string::npos)
        << r.report;
}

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
