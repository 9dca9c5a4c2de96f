// The frame of the input file: keyword lines, the TITLE section, unrecognised
// lines and a file that ends before "END".
#include <gtest/gtest.h>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "reader_harness.h"
#include "records/section_records.h"

namespace korva {
namespace {

using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;

// The parameterised test below joins this heading to the offending line padded to 256 characters,
// so the wording and blank lines are held in one place.
const std::string kUnrecognizedHeading =
    "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n";

// The records are filled before the read to show that an input with no sections leaves them alone,
// while the flag still goes from false to true. The text after END would itself be an unrecognised
// line, so error 0 also shows that reading stops at END.
TEST(Input_Frame, EndAloneLeavesRecordsAndSetsOppositeDirectionFlag) {
    Reset_Input_Records();
    load_cases.i_Number_of_Load_Cases = 7;
    for (int c = 1; c <= 7; ++c) load_cases.i_LoadType(c) = 1;
    option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement = false;
    const auto r = Read_Input_Text("END\nthis line is never read\n");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(load_cases.i_Number_of_Load_Cases, 7);
    EXPECT_TRUE(option_flags.UseOpppositeDirectionLoadforBatterandSoilMovement);
    EXPECT_EQ(r.runtime, "Input of data begun\n");
}

// Trailing blanks are put on the opening keyword, on END OPTIONS and on END, since the three are
// matched at different points of the read. IUNITS becomes 2 for SI.
TEST(Input_Frame, KeywordWithTrailingBlanksOpensSection) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("OPTIONS   \nUnits SI\nEND OPTIONS  \nEND   \n");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(run_options.IUNITS, 2);
}

// A keyword line is kept to its first 256 characters: text beyond them is
// never seen, text within them makes the line unrecognised.
TEST(Input_Frame, KeywordLineIsCutAt256Characters) {
    Reset_Input_Records();
    // OPTIONS has 7 characters, and 7 + 249 blanks = 256, so the extra words start at character
    // 257 and are cut off.
    auto r = Read_Input_Text("OPTIONS" + std::string(249, ' ') + "beyond the line\nUnits SI\nEND OPTIONS\nEND\n");
    EXPECT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(run_options.IUNITS, 2);
    // With one blank fewer, 7 + 248 = 255, the x is character 256 and still belongs to the keyword
    // line.
    r = Read_Input_Text("OPTIONS" + std::string(248, ' ') + "x\nEND\n");
    EXPECT_EQ(r.error, 199);
}

// The name becomes the test's suffix and the line is the text under test, without its newline.
struct Unrecognized_Case {
    const char* name;
    std::string line;
};

// GoogleTest finds this overload by argument lookup and prints the case name on failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Unrecognized_Case& c, std::ostream* os) { *os << c.name; }

class Unrecognized_Lines : public ::testing::TestWithParam<Unrecognized_Case> {};

// The block shows the line, then lists the keywords that were expected in
// its place, and the error names the line's number.
TEST_P(Unrecognized_Lines, AreInputError99NamingTheLine) {
    // The code returned is 100 plus the error number shown to the user, so error 99 arrives here
    // as 199.
    Reset_Input_Records();
    const std::string& line = GetParam().line;
    const auto r = Read_Input_Text(line + "\nEND\n");
    EXPECT_EQ(r.error, 199);
    // The echoed line is padded to 256 characters, so even the blank case leaves a full-width row
    // between heading and solution.
    const std::string block = "\n\n" + kUnrecognizedHeading + Fixed_Text(line, 256) +
                              "\n\nSolution: A line between sections must be a section keyword, written exactly "
                              "as one of:\n          \"TITLE\", \"OPTIONS\", \"SECTIONS\",";
    EXPECT_NE(r.report.find(block), std::string::npos) << r.report;
    EXPECT_NE(r.runtime.find(block), std::string::npos) << r.runtime;
    const std::string where = Trim_Right(line).find_first_not_of(" \t") == std::string::npos
                                  ? "\nLine 2 of the input data file is blank.\n"
                                  : "\nLine 2 of the input data file:\n" + line + "\n";
    EXPECT_NE(r.report.find(where + "\n\nKorva ended prematurely due to input error number INP00099\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.runtime.find(where), std::string::npos) << r.runtime;
}

// Matching is exact apart from trailing blanks: case, a leading blank, a trailing tab or extra
// words make a line unrecognised, and END OPTIONS has meaning only inside its section. The lambda
// turns the names into test suffixes, which must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, Unrecognized_Lines,
                         ::testing::Values(Unrecognized_Case{"lower_case", "options"},
                                           Unrecognized_Case{"leading_blank", " OPTIONS"},
                                           Unrecognized_Case{"blank_line", ""},
                                           Unrecognized_Case{"trailing_tab", "OPTIONS\t"},
                                           Unrecognized_Case{"further_text", "SOIL LAYERS 2"},
                                           Unrecognized_Case{"end_options_outside", "END OPTIONS"}),
                         [](const auto& info) { return std::string(info.param.name); });

// TITLE takes the next five lines whatever they hold, so the first END and OPTIONS are stored as
// text and only the sixth line ends the input. A title with fewer lines would swallow the keywords
// after it.
TEST(Input_Frame, TitleKeepsBlankAndKeywordLookingLines) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("TITLE\n  Pier 7, north abutment\n\nEND\nOPTIONS\nlast\nEND\n");
    EXPECT_EQ(r.error, 0);
    EXPECT_EQ(problem_title.TitleLine(1), Fixed_Text("  Pier 7, north abutment", 256));
    EXPECT_EQ(problem_title.TitleLine(2), Fixed_Text("", 256));
    EXPECT_EQ(problem_title.TitleLine(3), Fixed_Text("END", 256));
    EXPECT_EQ(problem_title.TitleLine(4), Fixed_Text("OPTIONS", 256));
    EXPECT_EQ(problem_title.TitleLine(5), Fixed_Text("last", 256));
    EXPECT_NE(r.runtime.find("Reading title data\n"), std::string::npos);
}

// The records are reset inside the loop, so the second keyword cannot pass on values the first one
// stored. The multipliers are the third and fourth values of the point's line, 0.5 and 2.0.
TEST(Input_Frame, GroupEffectSectionHasTwoNames) {
    for (const char* keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
        Reset_Input_Records();
        const auto r = Read_Input_Text(std::string("OPTIONS\nUsePYModifiers YES\nEND OPTIONS\n") + keyword +
                                       "\n1\n1 10.0 0.5 2.0\nEND\n");
        EXPECT_EQ(r.error, 0) << keyword;
        EXPECT_EQ(py_modification_factors.i_NumPYModifierPoints, 1);
        EXPECT_DOUBLE_EQ(py_modification_factors.PMultiplier(1), 0.5);
        EXPECT_DOUBLE_EQ(py_modification_factors.YMultiplier(1), 2.0);
    }
}

// The end is met in two places: between sections, where a keyword is due, and inside a section
// that promised two layers and gave one.
TEST(Input_Frame, FileEndingBeforeEndIsAnInputError) {
    Reset_Input_Records();
    const auto between = Read_Input_Text("OPTIONS\nUnits SI\nEND OPTIONS\n");
    EXPECT_EQ(between.error, 199);
    EXPECT_NE(between.report.find("Problem:  The input data file ended before all of its data were read."),
              std::string::npos);
    const auto inside = Read_Input_Text("SOIL LAYERS\n2\n1 0 10\n");
    EXPECT_EQ(inside.error, 199);
}

TEST(Input_Frame, UnreadableValueNamesItsLine) {
    Reset_Input_Records();
    const auto r = Read_Input_Text("LOADING\n1\n1 1 abc 0 0 1\nEND\n");
    EXPECT_EQ(r.error, 199);
    EXPECT_NE(r.report.find("Problem:  A value on the line shown below cannot be read as the number or text "
                            "expected.\nSolution: This line must hold the six values of load case 1: case number, "
                            "pile-head condition (1 to 5), its two head values, axial load and length-study "
                            "code.\n\nLine 4 of the input data file:\n1 1 abc 0 0 1\n"),
              std::string::npos)
        << r.report;
}

}  // namespace
}  // namespace korva
