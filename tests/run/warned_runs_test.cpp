// Runs whose report warns of its input or results, or whose solution is not
// one, do not end as a normal run. Each case is a one-line edit of a bundled
// example: the completion code, the blocks of the report and the lines of the
// runtime-message file must tell the same story.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;

struct Edit_Case {
    const char* what;
    const char* example;
    const char* line;         // a whole line of the example ...
    const char* replacement;  // ... and what it becomes
    int expected_code;
    std::vector<std::string> report_has;
    std::vector<std::string> messages_has;
};
void PrintTo(const Edit_Case& c, std::ostream* os) { *os << c.what; }

int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

class Edited_Example : public testing::TestWithParam<Edit_Case> {};

TEST_P(Edited_Example, EndsWithTheCodeItsReportAndMessagesTell) {
    const Edit_Case& c = GetParam();
    std::string input = Read_File(std::string(KORVA_EXAMPLES) + "/" + c.example);
    const std::string line = "\n" + std::string(c.line) + "\n";
    const auto at = input.find(line);
    ASSERT_NE(at, std::string::npos) << c.example << " has no line " << c.line;
    ASSERT_EQ(input.find(line, at + 1), std::string::npos) << "the line is not unique";
    input.replace(at, line.size(), "\n" + std::string(c.replacement) + "\n");

    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(input);
    EXPECT_EQ(run.Run(), c.expected_code);
    const std::string report = run.Report();
    const std::string messages = run.Messages();
    for (const std::string& piece : c.report_has) EXPECT_NE(report.find(piece), std::string::npos) << piece;
    for (const std::string& piece : c.messages_has) EXPECT_NE(messages.find(piece), std::string::npos) << piece;
    // A run with warnings has solved everything it was asked and says so
    // beside the warning; a run with an error or a case without solution not.
    const bool solved = c.expected_code < 0 && c.expected_code != -500;
    for (const std::string* text : {&report, &messages}) {
        if (!solved) {
            EXPECT_EQ(text->find("ended normally"), std::string::npos);
        }
        EXPECT_EQ(text->find("No error or warning messages were generated"), std::string::npos);
        // A field too narrow for its value is no result either.
        EXPECT_EQ(text->find("************"), std::string::npos);
    }
    // A warning's number is the same in both files and in the code.
    if (solved) {
        EXPECT_NE(report.find("Summary of Warning Messages"), std::string::npos);
        EXPECT_NE(messages.find("The analysis ended with one or more warning messages."), std::string::npos);
    }
    if (c.expected_code == -5501) {
        EXPECT_EQ(Count(messages, "Solution ERROR 5501 ****"), Count(report, "Solution ERROR 5501 ****"));
        EXPECT_EQ(messages.find("ERROR 550 "), std::string::npos);
    }
}

const std::string kNoSolution = "The analysis ended with one or more load cases with no solution. ";

INSTANTIATE_TEST_SUITE_P(
    Reproducers, Edited_Example,
    testing::Values(
        // Case 2 converges at a head deflection of 159 in against the limit of 100 in.
        Edit_Case{"converged beyond the deflection limit",
                  "special_analyses.txt",
                  "2 2 30000.0 0.0 0.0 1",
                  "2 2 30000.0 -1 0.0 1",
                  -500,
                  {"**** Runtime Error No. 9 ****",
                   "          The computed deflection of the pile head is   1.5942E+02 in ",
                   "          The specified deflection iteration limit is      1.0000E+02 in ", kNoSolution},
                  {"The analysis ended due to runtime error No. 9.", kNoSolution}},
        // A shear a million times larger converged at a head deflection of
        // 1.2 million inches, with asterisks in the summary.
        Edit_Case{"converged a million inches away",
                  "special_analyses.txt",
                  "2 2 30000.0 0.0 0.0 1",
                  "2 2 3.0E10 0.0 0.0 1",
                  -500,
                  {"**** Runtime Error No. 9 ****", kNoSolution},
                  {"The analysis ended due to runtime error No. 9.", kNoSolution}},
        Edit_Case{
            "soil unit weight of -50 pcf",
            "soft_clay_pile.txt",
            "50 500 0.02",
            "-50 500 0.02",
            -3101,
            {"**** Warning - Possible Input Data Error ****",
             "The minimum input value, in layer   1, for effective unit weight = -50.00 pcf",
             "The following warning was reported 1 times\nFirst raised in soil layer 1, line 57 of the input data "
             "file.\n"},
            {"**** Warning - Possible Input Data Error ****",
             "Values entered for effective unit weights of soil were outside the limits of "}},
        // Where the curve itself cannot be made of the weight, the run stops.
        Edit_Case{"soil unit weight of -50 pcf at the ground",
                  "soft_clay_pile.txt",
                  "50 300 0.02",
                  "-50 300 0.02",
                  145,
                  {"**** Warning - Possible Input Data Error ****", "**** Input Data Error No. 45 ****"},
                  {"The analysis ended due to input error No. 45."}},
        Edit_Case{"rock unit weight of 7.5 pcf",
                  "rock_socketed_shaft.txt",
                  "75.0 400.0 150000.0 40.0 0.0002",
                  "7.5 400.0 150000.0 40.0 0.0002",
                  -3102,
                  {"Values entered for effective unit weight of rock were outside the limits of ",
                   "The minimum input value, in layer   2, for effective unit weight = 7.50 pcf",
                   "First raised in soil layer 2, line 67 of the input data file."},
                  {"Values entered for effective unit weight of rock were outside the limits of "}},
        // The strength of layer 2 (15 to 80 ft) rises from 600 to 2000 psf, so
        // it passes 1250 psf at 15 + 65 (1250 - 600) / 1400 = 45.18 ft; with
        // nodes every 0.5 ft from the head the first node beyond is node 92
        // at 45.5 ft, where the warning is first raised.
        Edit_Case{"soft-clay strength beyond its range",
                  "soft_clay_pile.txt",
                  "55 1100 0.01",
                  "55 2000 0.01",
                  -3041,
                  {"First raised in soil layer 2 at node 92 (depth 45.500 ft), line 59 of the input data file.\n",
                   "defined using the soft clay criteria. The input value is greater than 1250 psf. "},
                  {"The analysis ended with one or more warning messages."}},
        // Both load cases of the cased shaft, with a casing of 480 in, are out
        // of balance: two blocks, counted under one number.
        Edit_Case{"equilibrium warning in two cases",
                  "drilled_shaft_with_casing.txt",
                  "48.0",
                  "480.0",
                  -5501,
                  {"**** Warning - POSSIBLE Solution ERROR 5501 ****",
                   "The following warning was reported 2 times\nFirst raised in load case 1 at node 3, line 108 of the "
                   "input data file.\n"},
                  {"**** Warning - POSSIBLE Solution ERROR 5501 ****"}}),
    [](const testing::TestParamInfo<Edit_Case>& info) { return korva_test::Test_Name(info.param.what); });

}  // namespace
