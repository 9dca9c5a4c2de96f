// A line left out of a counted series of records puts the reader out of
// step with the file: the error it meets further down names, as the likely
// cause, the record where the count stopped matching (the count's line),
// with what it says, besides the line where the reader failed. One edit of
// a valid fixture per slip.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Split_Lines;

struct Lost_Step {
    const char* name;
    const char* fixture;
    int left_out;      // the line of the fixture left out
    int code;          // the run's completion code: the error it always gave
    int named_line;    // the line of the edited input named as the likely cause
    const char* says;  // what the cause sentence says of it
};
void PrintTo(const Lost_Step& c, std::ostream* os) { *os << c.name; }

std::string Without_Line(const std::string& text, int line) {
    std::vector<std::string> lines = Split_Lines(text);
    lines.erase(lines.begin() + (line - 1));
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class LostStep : public ::testing::TestWithParam<Lost_Step> {};

TEST_P(LostStep, NamesTheCountWhereTheReaderLostStep) {
    const Lost_Step& c = GetParam();
    const std::string input = Without_Line(Read_File(std::string(KORVA_TEST_DATA) + "/" + c.fixture), c.left_out);
    const korva_test::Run_Texts run = Run_Input_Text(input);
    EXPECT_EQ(run.code, c.code) << run.report;
    const std::vector<std::string> lines = Split_Lines(input);
    const std::string named = "Line " + std::to_string(c.named_line) + " of the input data file:\n" +
                              lines[static_cast<std::size_t>(c.named_line) - 1] + "\nLikely cause (count): ";
    const std::size_t at = run.report.find(named);
    ASSERT_NE(at, std::string::npos) << run.report;
    // The sentence is wrapped before the hundredth column.
    std::string sentence = run.report.substr(at + named.size(), 600);
    for (char& ch : sentence)
        if (ch == '\n') ch = ' ';
    EXPECT_NE(sentence.find(c.says), std::string::npos) << sentence;
}

INSTANTIATE_TEST_SUITE_P(
    Slips, LostStep,
    ::testing::Values(
        // The curvature of point 3 of the first moment-curvature curve left
        // out: the next curve's thrust is read as point 4's curvature, which
        // is then below point 3's.
        Lost_Step{"UserCurvePointLeftOut", "valid_section_user_curves.txt", 41, 133, 35,
                  "the count on line 35 says 4 points of the user moment-EI curve, read from the lines after it"},
        // The last point of the concrete curve left out: the next block's
        // text line is read as its point.
        Lost_Step{"ConcreteCurvePointLeftOut", "valid_section_cased_core.txt", 69, 199, 66,
                  "the count on line 66 says 3 points of the concrete stress-strain curve, read from the lines after "
                  "it"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
