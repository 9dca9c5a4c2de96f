// The input lines that errors and warnings name, read from the report in
// every form the engine writes them, and told on the terminal, in the JSON
// and on the page.
#include <gtest/gtest.h>

#include <algorithm>

#include "results/results.h"
#include "results/page/html_page.h"
#include "results/reading/results_reading.h"
#include "results/model/run_messages.h"
#include "results_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

struct Named {
    int number;
    const char* text;  // nullptr: the report gives the number alone
};

struct Error_Case {
    const char* name;
    const char* block;  // after the problem and the fix
    std::vector<Named> lines;
};
void PrintTo(const Error_Case& c, std::ostream* os) { *os << c.name; }

class ErrorBlockLines : public ::testing::TestWithParam<Error_Case> {};

// The engine leaves two blank lines between the fix and the lines it names;
// the block reads on past them, and neither the lines nor the lines as read
// become part of the fix.
TEST_P(ErrorBlockLines, AreReadWithTheLineAsRead) {
    const Error_Case& c = GetParam();
    const std::string report = std::string(
                                   "**** Input Data Error No. 33 ****\n\n"
                                   "Problem:  The cross-section dimension of pile section 1 is -24 in.\n"
                                   "Solution: Correct this line: the cross-section dimension must be above zero.\n"
                                   "\n\n") +
                               c.block + "\n\nKorva ended prematurely due to input error number INP00033\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    const Error_Block& b = blocks[0];
    EXPECT_EQ(b.problem, "The cross-section dimension of pile section 1 is -24 in.");
    EXPECT_EQ(b.solution, "Correct this line: the cross-section dimension must be above zero.");
    ASSERT_EQ(b.input_lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(b.input_lines[i].number, c.lines[i].number) << i;
        EXPECT_EQ(b.input_lines[i].text_known, c.lines[i].text != nullptr) << i;
        if (c.lines[i].text) {
            EXPECT_EQ(b.input_lines[i].text, c.lines[i].text) << i;
        }
    }
    EXPECT_EQ(First_Input_Line(b.input_lines), c.lines.empty() ? 0 : c.lines[0].number);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ErrorBlockLines,
    ::testing::Values(
        Error_Case{"OneLine", "Line 44 of the input data file:\n-24.0\n", {{44, "-24.0"}}},
        Error_Case{"LinesThatClash",
                   "Line 61 of the input data file:\n16 27.0 70.0\nLine 58 of the input data file:\n1 0.0 25.0\n",
                   {{61, "16 27.0 70.0"}, {58, "1 0.0 25.0"}}},
        Error_Case{"ABlankLine", "Line 12 of the input data file is blank.\n", {{12, ""}}},
        Error_Case{"ALineNotReadAgain", "Line 12 of the input data file.\n", {{12, nullptr}}},
        Error_Case{"TheEndOfTheFile", "The input data file ends after line 30.\n", {{30, nullptr}}},
        // The line as read is taken whole, whatever it looks like.
        Error_Case{"ALineThatLooksLikeALocation",
                   "Line 7 of the input data file:\nLine 8 of the input data file:\n",
                   {{7, "Line 8 of the input data file:"}}},
        Error_Case{"ALineOfDashes",
                   "Line 7 of the input data file:\n------------------------------\n",
                   {{7, "------------------------------"}}},
        Error_Case{"ALineWithItsBlanks", "Line 7 of the input data file:\n   3  4.5   \n", {{7, "   3  4.5   "}}},
        Error_Case{"ABlankLinePassedOver",
                   "Line 45 of the input data file:\n0.75\nLine 44 of this section is blank and was passed over: if a "
                   "value is missing there, the values after it were read one line early.\n",
                   {{45, "0.75"}}},
        Error_Case{"NoLine", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A runtime error of a load case names the case's line after its own texts.
TEST(ErrorBlockLines, OfARuntimeErrorNameTheLoadCase) {
    const std::string report =
        "  ****  Runtime Error No. 9  ****  \n\n"
        "Problem:  The deflection of the pile head exceeds the limit.\n"
        "Solution: Reduce the load or check the pile's stiffness.\n"
        "Load case 2 exceeded the limit of 100 in by 35 in.\n\n\n"
        "Line 70 of the input data file:\n2 2 30000.0 0.0 150000.0 1\n\n\n"
        "Korva ended prematurely due to runtime error number RUN00009\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].kind, "runtime");
    ASSERT_EQ(blocks[0].input_lines.size(), 1u);
    EXPECT_EQ(blocks[0].input_lines[0].number, 70);
    EXPECT_EQ(blocks[0].input_lines[0].text, "2 2 30000.0 0.0 150000.0 1");
}

// Runtime error 11 prints the Gauss solver's matrix and vectors after its
// texts; the input lines it names come after them and are its own.
TEST(ErrorBlockLines, OfASolverFailureFollowItsMatrixDump) {
    const std::string report =
        "**** Runtime Error No. 11 ****\n\n"
        "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
        "          Node number = 50\n\n"
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n\n\n"
        "[A] matrix \n\nA[1,1] =   0.0000E+00     A[1,2] =   0.0000E+00     \n\n"
        "{b} vector \n\nb{1} =   0.0000E+00\n\n{x} vector \n\nx{1} =   0.0000E+00\n\n\n"
        "Line 59 of the input data file:\n1.0E9\n"
        "Likely cause (quantity): the shear at the head of the buckling trials, 1.0000E+09 lbs.\n\n"
        "Line 63 of the input data file:\n500000.0\n\n"
        "The analysis ended due to runtime error No. 11.\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].input_lines.size(), 2u);
    EXPECT_EQ(blocks[0].input_lines[0].number, 59);
    EXPECT_EQ(blocks[0].input_lines[0].text, "1.0E9");
    EXPECT_EQ(blocks[0].input_lines[1].number, 63);
}

// Runtime error 45: a step of the stiffness series at the iterations limit
// prints a block without a title of its own, the lines it names and the run's
// end; a step that fails short of the limit prints the same first line, and
// the run goes on with a warning: no error.
const std::string kStiffnessStep =
    "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
    "Loading step = 2\nIteration Count = 31\n\n";

TEST(ErrorBlockLines, OfAStiffnessStepAtTheIterationsLimitAreRead) {
    const std::string report =
        kStiffnessStep +
        "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and "
        "repeat the analysis.\n\n"
        "Line 43 of the input data file:\n2\n\n"
        "Line 14 of the input data file:\n30\n"
        "Likely cause (quantity): the limit of 30 iterations, which loading step 2 of the stiffness series\n"
        "reached.\n\n"
        "Line 46 of the input data file:\n20.0\n"
        "Likely cause (quantity): the largest head deflection of the stiffness series, 2.0000E+01 in, from\n"
        "which its loading steps are made.\n\n"
        "The analysis ended due to runtime error No. 45.\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    const Error_Block& b = blocks[0];
    EXPECT_EQ(b.kind, "runtime");
    EXPECT_EQ(b.number, 45);
    EXPECT_EQ(b.title, "A computational error occurred when computing the pile-head stiffness matrix");
    EXPECT_EQ(b.problem, "Loading step = 2. Iteration Count = 31. The analysis has reached the iterations limit.");
    EXPECT_EQ(b.solution, "Please increase the maximum iterations allowed and repeat the analysis.");
    ASSERT_EQ(b.input_lines.size(), 3u);
    EXPECT_EQ(b.input_lines[0].number, 43);
    EXPECT_EQ(b.input_lines[1].number, 14);
    EXPECT_EQ(b.input_lines[1].text, "30");
    EXPECT_EQ(b.input_lines[2].number, 46);
    EXPECT_EQ(b.input_lines[2].text, "20.0");
    EXPECT_NE(std::find(b.lines.begin(), b.lines.end(), "which its loading steps are made."), b.lines.end());

    Run_Results r;
    r.errors = blocks;
    const std::string told = Terminal_Messages(r, "pile.txt");
    EXPECT_EQ(told.rfind("pile.txt:43: Runtime Error No. 45: A computational error occurred when computing the "
                         "pile-head stiffness matrix\n",
                         0),
              0u)
        << told;
    EXPECT_NE(told.find("  Line 14: 30\n"), std::string::npos) << told;
}

TEST(ErrorBlockLines, OfAStiffnessStepShortOfTheLimitAreNoError) {
    const std::string report =
        kStiffnessStep + "Shear Force =       12000.00\nMoment      =           0.00\n\n\n" +
        "  ****  Runtime Error No. 48  ****  \n\nThe limit of 1000 iterations has been reached.\n\n"
        "The analysis ended due to runtime error No. 48.\n";
    const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].number, 48);
}

// Input error 99 prints the line it cannot place padded with spaces: a blank
// line comes out as spaces alone, which are no gap between the block's parts,
// and the fix and the line named after it stay the block's.
TEST(ErrorBlockLines, OfABlankLineThatCannotBePlacedAreRead) {
    for (const std::string& echo : {std::string(256, ' '), std::string()}) {
        const std::string report =
            "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n" + echo +
            "\n\nSolution: A line between sections must be a section keyword, written exactly as one of:\n"
            "          \"TITLE\", \"OPTIONS\", \"END\".\n\n"
            "Line 22 of the input data file is blank.\n\n"
            "Line 8 of the input data file:\nOPTIONS\n"
            "Likely cause (count): the section holds more lines than it reads.\n\n\n"
            "Korva ended prematurely due to input error number INP00099\n";
        const std::vector<Error_Block> blocks = Read_Error_Blocks(report);
        ASSERT_EQ(blocks.size(), 1u) << echo.size();
        const Error_Block& b = blocks[0];
        EXPECT_EQ(b.solution.rfind("A line between sections must be a section keyword", 0), 0u) << b.solution;
        ASSERT_EQ(b.input_lines.size(), 2u) << echo.size();
        EXPECT_EQ(b.input_lines[0].number, 22);
        EXPECT_TRUE(b.input_lines[0].text_known);
        EXPECT_EQ(b.input_lines[0].text, "");
        EXPECT_EQ(b.input_lines[1].number, 8);
        EXPECT_EQ(b.input_lines[1].text, "OPTIONS");
    }
}

const std::string kRule(80, '-');

// A gap between two layers as the engine tells it: the block where it
// arises names both layers' lines, the summary the first.
const std::string kGapReport =
    "\n\n**** Warning - Possible Input Data Error ****\n\n"
    "The top of soil layer 2, at 27.000 ft, lies below the bottom of soil layer 1, at 25.000 ft.\n"
    "Soil layers follow one another without gaps: soil layer 2 is taken to begin at 25.000 ft.\n\n\n"
    "Line 61 of the input data file:\n16 27.0 70.0\nLine 58 of the input data file:\n1 0.0 25.0\n\n\n" +
    kRule + "\n                           Summary of Warning Messages\n" + kRule +
    "\n\nThe following warning was reported 1 times\n"
    "First raised in soil layer 2, line 61 of the input data file.\n\n"
    "**** Warning - Possible Input Data Error ****\n\n"
    "The top of a soil layer lies below the bottom of the layer above it. Soil layers\n"
    "follow one another without gaps: each layer was taken to begin at the bottom of\n"
    "the layer above it. Check the depths of the soil layers.\n\n"
    "The analysis ended normally. \n";

Run_Results Read_Snippet(const std::string& report, int code) {
    Run_Results r;
    r.completion.code = code;
    Read_Report(report, '.', r);
    return r;
}

TEST(WarningLines, NameTheLinesOfTheBlockWhereTheWarningArose) {
    const Run_Results r = Read_Snippet(kGapReport, -370);
    ASSERT_EQ(r.warnings.size(), 1u);
    const Warning_Block& w = r.warnings[0];
    ASSERT_EQ(w.input_lines.size(), 2u);
    EXPECT_EQ(w.input_lines[0].number, 61);
    EXPECT_EQ(w.input_lines[0].text, "16 27.0 70.0");
    EXPECT_EQ(w.input_lines[1].number, 58);
    EXPECT_EQ(w.input_lines[1].text, "1 0.0 25.0");
    ASSERT_EQ(w.raised_text.size(), 2u);
    EXPECT_EQ(w.raised_text[0].rfind("The top of soil layer 2, at 27.000 ft", 0), 0u);

    const std::string json = Results_Json(r);
    EXPECT_NE(json.find("\"line\": 61,\n"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"line\": 61, \"text\": \"16 27.0 70.0\"}"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"line\": 58, \"text\": \"1 0.0 25.0\"}"), std::string::npos) << json;
}

// The terminal output of docs/outputs.md, word for word.
TEST(WarningLines, AreToldOnTheTerminalWithTheTextWhereTheWarningArose) {
    const Run_Results r = Read_Snippet(kGapReport, -370);
    EXPECT_EQ(Terminal_Messages(r, "pile.txt"),
              "pile.txt:61: Warning - Possible Input Data Error\n"
              "  The top of soil layer 2, at 27.000 ft, lies below the bottom of soil layer 1, at 25.000 ft.\n"
              "  Soil layers follow one another without gaps: soil layer 2 is taken to begin at 25.000 ft.\n"
              "  Line 61: 16 27.0 70.0\n"
              "  Line 58: 1 0.0 25.0\n"
              "pile.txt: Warnings: 1 in 1 kind: -370 \"Possible Input Data Error\" 1 time, first raised in soil "
              "layer 2, line 61 of the input data file; see the warning summary of the report.\n");
}

TEST(WarningLines, AreShownOnThePage) {
    const Run_Results r = Read_Snippet(kGapReport, -370);
    std::string page;
    Append_Warning_Blocks(page, r);
    EXPECT_NE(page.find("Possible Input Data Error **** <span class=\"count\">input line 61</span>"), std::string::npos)
        << page;
    EXPECT_NE(page.find(
                  "<p class=\"where\">Line 58 of the input data file:</p><pre class=\"input-line\">1 0.0 25.0</pre>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("soil layer 2 is taken to begin at 25.000 ft."), std::string::npos);
}

// The place lines of the summary: with a place and a line, with the line
// alone, in the earlier form, and without a line. A line that no block of
// its title names keeps its number alone, unless the report echoes it
// elsewhere: a block of another title lends the line as read, not its text.
TEST(WarningLines, FromThePlaceLineOfEachSummaryEntry) {
    const std::string report =
        "**** Warning ****\n\nA value of the layer.\n\n\nLine 57 of the input data file:\n-50 500 0.02\n\n\n" + kRule +
        "\n                           Summary of Warning Messages\n" + kRule +
        "\n\nThe following warning was reported 2 times\nFirst raised at line 57 of the input data file.\n\n"
        "**** Warning - Possible Input Data Error ****\n\nUnit weights outside their limits.\n\n"
        "The following warning was reported 1 times\nFirst raised in soil layer 1, on line 59 of the input data file.\n\n"
        "**** Warning - Input Value Outside Its Typical Range ****\n\nA value outside its range.\n\n"
        "The following warning was reported 3 times\nFirst raised in load case 2 at node 14 (depth 6.500 ft).\n\n"
        "**** Warning ****\n\nNo line here.\n\n"
        "The analysis ended normally. \n";
    const Run_Results r = Read_Snippet(report, -300);
    ASSERT_EQ(r.warnings.size(), 3u);
    ASSERT_EQ(r.warnings[0].input_lines.size(), 1u);
    EXPECT_EQ(r.warnings[0].input_lines[0].number, 57);
    EXPECT_TRUE(r.warnings[0].input_lines[0].text_known);
    EXPECT_EQ(r.warnings[0].input_lines[0].text, "-50 500 0.02");
    EXPECT_TRUE(r.warnings[0].raised_text.empty());
    ASSERT_EQ(r.warnings[1].input_lines.size(), 1u);
    EXPECT_EQ(r.warnings[1].input_lines[0].number, 59);
    EXPECT_FALSE(r.warnings[1].input_lines[0].text_known);
    EXPECT_TRUE(r.warnings[2].input_lines.empty());

    const std::string json = Results_Json(r);
    EXPECT_NE(json.find("{\"line\": 59, \"text\": null}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"line\": null,\n"), std::string::npos) << json;

    // On the terminal: the summary's text where the body has no block of
    // that kind; values out of their range are told one by one elsewhere.
    const std::string told = Terminal_Messages(r, "pile.txt");
    EXPECT_NE(told.find("pile.txt:57: Warning - Possible Input Data Error\n  Unit weights outside their limits.\n"
                        "  Line 57: -50 500 0.02\n"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("pile.txt:59:"), std::string::npos) << told;
    EXPECT_EQ(told.find("No line here."), std::string::npos) << told;
}

// A real run: a negative pipe diameter stops it on the line that gives it,
// which the JSON, the terminal and the page name with the line as read.
TEST(InputErrorLines, OfARealRunReachEveryConsumer) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / "given.txt",
                           korva_test::With_Line(korva_test::Read_File(fs::path(KORVA_EXAMPLES) /
                                                                       "steel_pipe_pile.txt"),
                                                 "24.0\n0.75", "-24.0\n0.75"));
    const auto out = korva_results_test::Run_Korva(scratch, scratch.dir / "given.txt", "--json r.json --html r.html");
    EXPECT_EQ(out.status, 3) << out.output;
    EXPECT_NE(out.output.find("pile.txt:44: Input Data Error No. 33\n"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("  Solution: Correct this line: the cross-section dimension must be above zero.\n"
                              "  Line 44: -24.0\n"),
              std::string::npos)
        << out.output;
    const std::string json = korva_test::Read_File(scratch.dir / "r.json");
    EXPECT_NE(json.find("\"line\": 44,\n"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"line\": 44, \"text\": \"-24.0\"}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"solution\": \"Correct this line: the cross-section dimension must be above zero.\""),
              std::string::npos);
    const std::string page = korva_test::Read_File(scratch.dir / "r.html");
    EXPECT_NE(page.find("<p class=\"where\">Line 44 of the input data file:</p><pre class=\"input-line\">-24.0</pre>"),
              std::string::npos);
}

// A real run: a keyword line left blank is a line input error 99 cannot
// place; the JSON, the terminal and the page name it blank, with the count
// line that likely caused it.
TEST(InputErrorLines, OfABlankLineReachEveryConsumer) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / "given.txt",
                           korva_test::With_Line(korva_test::Read_File(fs::path(KORVA_EXAMPLES) /
                                                                       "steel_pipe_pile.txt"),
                                                 "PILE BATTER AND SLOPE", ""));
    const auto out = korva_results_test::Run_Korva(scratch, scratch.dir / "given.txt", "--json r.json --html r.html");
    EXPECT_EQ(out.status, 3) << out.output;
    EXPECT_NE(out.output.find("pile.txt:64: Input Error No. 99\n"), std::string::npos) << out.output;
    EXPECT_NE(out.output.find("  Line 64 is blank.\n  Line 57: 2\n"), std::string::npos) << out.output;
    const std::string json = korva_test::Read_File(scratch.dir / "r.json");
    EXPECT_NE(json.find("\"line\": 64,\n"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"line\": 64, \"text\": \"\"}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"solution\": \"A line between sections must be a section keyword"), std::string::npos)
        << json;
    const std::string page = korva_test::Read_File(scratch.dir / "r.html");
    EXPECT_NE(page.find("<p class=\"where\">Line 64 of the input data file is blank.</p>"), std::string::npos);
}

}  // namespace
