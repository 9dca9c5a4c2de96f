// List-directed reading of data lines: one table of file contents, target
// kinds and expected results, checked against the rules of free-format input.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "input/field_reader.h"

namespace korva {
namespace {

struct Read_Case {
    const char* name;
    std::string content;  // the file the statement reads from
    std::string kinds;    // one letter per target: I integer, R real, T text (length 6)
    Field_Status status;
    std::vector<std::string> expected;  // per target; "~" = left unchanged
    std::string next_line;              // the line the following statement starts on ("" = none checked)
};

void PrintTo(const Read_Case& c, std::ostream* os) { *os << c.name; }

// Targets start from values that no case expects, so "unchanged" is visible.
constexpr int kUnsetInt = -987;
constexpr double kUnsetReal = -987.5;
const std::string kUnsetText = "unset!";

std::vector<Read_Case> Cases() {
    using S = Field_Status;
    return {
        {"blanks", "1 2.5 abc\n", "IRT", S::Ok, {"1", "2.5", "abc   "}, ""},
        {"commas_and_blanks", "  1 , 2.5,abc\n", "IRT", S::Ok, {"1", "2.5", "abc   "}, ""},
        {"tab_separates", "4\t5\n", "II", S::Ok, {"4", "5"}, ""},
        {"crlf_line_end", "7 8\r\n9\r\n", "II", S::Ok, {"7", "8"}, "9"},
        {"repeat_count", "3*7\n", "III", S::Ok, {"7", "7", "7"}, ""},
        {"repeat_of_reals", "2*1.5 4\n", "RRR", S::Ok, {"1.5", "1.5", "4"}, ""},
        {"null_between_commas", "1,,3\n", "III", S::Ok, {"1", "~", "3"}, ""},
        {"leading_comma_is_null", ",2\n", "II", S::Ok, {"~", "2"}, ""},
        {"repeated_nulls", "2* 5\n", "III", S::Ok, {"~", "~", "5"}, ""},
        {"slash_ends_statement", "1 / 5\nnext\n", "III", S::Ok, {"1", "~", "~"}, "next"},
        {"continues_over_blank_lines", "1\n\n   \n2 3\n", "III", S::Ok, {"1", "2", "3"}, ""},
        {"rest_of_line_ignored", "1 2 3 junk\nnext\n", "II", S::Ok, {"1", "2"}, "next"},
        {"exponent_D", "1.5D2 -.5e-1 +3. 2E+3\n", "RRRR", S::Ok, {"150", "-0.05", "3", "2000"}, ""},
        {"integer_into_real", "12\n", "R", S::Ok, {"12"}, ""},
        {"underflow_is_zero", "1e-400\n", "R", S::Ok, {"0"}, ""},
        // Beyond 1e30 no input quantity is physical, and products of such
        // values overflow; the limit itself is still a value.
        {"largest_accepted_magnitude", "1e30 -1e30\n", "RR", S::Ok, {"1e+30", "-1e+30"}, ""},
        {"beyond_largest_magnitude", "1 1.0E308\n", "RR", S::Too_Large, {"1", "~"}, ""},
        {"negative_beyond_largest_magnitude", "-2e30\n", "R", S::Too_Large, {"~"}, ""},
        {"large_integer_into_real_is_a_real", "99999999999\n", "R", S::Ok, {"99999999999"}, ""},
        {"quoted_text_with_blank", "'a b',x\n", "TT", S::Ok, {"a b   ", "x     "}, ""},
        {"doubled_quote", "'it''s' \"q\"\n", "TT", S::Ok, {"it's  ", "q     "}, ""},
        {"text_cut_to_length", "Eurocode2 x\n", "T", S::Ok, {"Euroco"}, ""},
        {"text_ends_at_slash", "ab/cd\n", "TT", S::Ok, {"ab    ", "~"}, ""},
        {"end_of_file", "1\n", "II", S::End_Of_File, {"1", "~"}, ""},
        {"empty_file", "", "I", S::End_Of_File, {"~"}, ""},
        {"real_into_integer", "1.0\n", "I", S::Bad_Value, {"~"}, ""},
        {"integer_overflow", "99999999999\n", "I", S::Bad_Value, {"~"}, ""},
        {"trailing_letters", "12abc\n", "I", S::Bad_Value, {"~"}, ""},
        {"nan_refused", "1 nan\n", "RR", S::Bad_Value, {"1", "~"}, ""},
        {"inf_refused", "Inf\n", "R", S::Bad_Value, {"~"}, ""},
        {"overflow_refused", "1e400\n", "R", S::Bad_Value, {"~"}, ""},
        {"hex_refused", "0x10\n", "R", S::Bad_Value, {"~"}, ""},
        {"bare_sign_refused", "-\n", "R", S::Bad_Value, {"~"}, ""},
        {"exponent_without_digits", "1e\n", "R", S::Bad_Value, {"~"}, ""},
        {"quoted_number_refused", "'5'\n", "I", S::Bad_Value, {"~"}, ""},
        {"zero_repeat_is_not_a_count", "0*5\n", "I", S::Bad_Value, {"~"}, ""},
        // A byte outside ASCII in a number is refused as such, so that the
        // error can name its column.
        {"binary_bytes", std::string("1 \x01\xff\n", 5), "II", S::Non_ASCII, {"1", "~"}, ""},
        {"control_byte", std::string("1 \x01\n", 4), "II", S::Bad_Value, {"1", "~"}, ""},
        {"slash_right_after_value", "4/ 9\n", "II", S::Ok, {"4", "~"}, ""},
        {"repeat_of_quoted_text", "2*'a b'\n", "TT", S::Ok, {"a b   ", "a b   "}, ""},
        {"trailing_comma_continues", "1,\n2\n", "II", S::Ok, {"1", "2"}, ""},
        // The end of a line separates like a blank, so a comma that opens the
        // next line is the same separator, not a null value; after a trailing
        // comma it is a second comma and marks one.
        {"comma_opening_continuation_separates", "1\n,2\n", "II", S::Ok, {"1", "2"}, ""},
        {"comma_after_value_and_blanks_then_line_end", "1   \n  , 2 3\n", "III", S::Ok, {"1", "2", "3"}, ""},
        {"comma_after_trailing_comma_is_null", "1,\n,3\n", "III", S::Ok, {"1", "~", "3"}, ""},
        {"nul_byte_in_number", std::string("1\0002\n", 4), "I", S::Bad_Value, {"~"}, ""},
        {"lower_case_exponents", "2e1 3d-1\n", "RR", S::Ok, {"20", "0.3"}, ""},
    };
}

class Field_Reader_Table : public ::testing::TestWithParam<Read_Case> {};

TEST_P(Field_Reader_Table, ReadsStatement) {
    const Read_Case& c = GetParam();
    const auto path = std::filesystem::temp_directory_path() / ("korva_field_reader_" + std::string(c.name) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << c.content;
    }
    Text_File file;
    ASSERT_TRUE(Open_For_Reading(file, path.string()));

    std::vector<int> ints(c.kinds.size(), kUnsetInt);
    std::vector<double> reals(c.kinds.size(), kUnsetReal);
    std::vector<std::string> texts(c.kinds.size(), kUnsetText);
    std::vector<Field_Target> targets;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
        if (c.kinds[i] == 'I') targets.push_back(Int_Target(ints[i]));
        if (c.kinds[i] == 'R') targets.push_back(Real_Target(reals[i]));
        if (c.kinds[i] == 'T') targets.push_back(Text_Target(texts[i], 6));
    }
    std::string failed_line;
    Field_Status status = Field_Status::Ok;
    // The reader takes an initializer list; spell out the lengths used.
    switch (targets.size()) {
        case 1: status = Read_Free_Format(file, {targets[0]}, failed_line); break;
        case 2: status = Read_Free_Format(file, {targets[0], targets[1]}, failed_line); break;
        case 3: status = Read_Free_Format(file, {targets[0], targets[1], targets[2]}, failed_line); break;
        case 4: status = Read_Free_Format(file, {targets[0], targets[1], targets[2], targets[3]}, failed_line); break;
        default: FAIL() << "unsupported target count";
    }
    EXPECT_EQ(status, c.status);
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
        const std::string& want = c.expected[i];
        SCOPED_TRACE("target " + std::to_string(i + 1));
        if (c.kinds[i] == 'I') {
            EXPECT_EQ(ints[i], want == "~" ? kUnsetInt : std::stoi(want));
        } else if (c.kinds[i] == 'R') {
            EXPECT_DOUBLE_EQ(reals[i], want == "~" ? kUnsetReal : std::stod(want));
        } else {
            EXPECT_EQ(texts[i], want == "~" ? kUnsetText : want);
        }
    }
    if (c.status == Field_Status::Bad_Value) {
        EXPECT_FALSE(failed_line.empty());
    }
    if (!c.next_line.empty()) {
        std::string line;
        ASSERT_TRUE(Read_Line(file, line));
        EXPECT_EQ(line, c.next_line);
    }
    Close(file);
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Lines, Field_Reader_Table, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Read_Case>& info) { return std::string(info.param.name); });

TEST(Split_Free_Format_Items, HugeRepeatCountIsNotExpanded) {
    const auto items = Split_Free_Format_Items("123456789*2");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].repeat, 123456789);
    EXPECT_EQ(items[0].text, "2");
}

TEST(Split_Free_Format_Items, UnterminatedQuoteTakesRestOfLine) {
    const auto items = Split_Free_Format_Items("'abc def");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_TRUE(items[0].quoted);
    EXPECT_EQ(items[0].text, "abc def");
}

struct Rule_Case {
    const char* name;
    std::string content;
    Statement_Rule rule;
    Field_Status status;
    std::string line;  // the line the statement ended or stopped on
    long long lines_read;
};

// CTest and failures name the case in words.
void PrintTo(const Rule_Case& c, std::ostream* os) { *os << c.name; }

class Statement_Rules : public ::testing::TestWithParam<Rule_Case> {};

// Lines held to one statement: blank lines before it are passed over, a
// line that gives some values but not all is short, and a count line holds
// nothing after its values (a slash or a comma is no value).
TEST_P(Statement_Rules, HoldAStatementToItsLine) {
    const Rule_Case& c = GetParam();
    const auto path = std::filesystem::temp_directory_path() / ("korva_rules_" + std::string(c.name) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << c.content;
    }
    Text_File file;
    ASSERT_TRUE(Open_For_Reading(file, path.string()));
    int a = 0, b = 0;
    std::string line;
    EXPECT_EQ(Read_Free_Format(file, {Int_Target(a), Int_Target(b)}, line, c.rule), c.status);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(file.lines_read, c.lines_read);
    Close(file);
    std::filesystem::remove(path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Statement_Rules,
    ::testing::Values(
        Rule_Case{"free_goes_on", "1\n\n2 3\n", Statement_Rule::Free, Field_Status::Ok, "2 3", 3},
        Rule_Case{"one_line_short", "\n\n1\n2\n", Statement_Rule::One_Line, Field_Status::Short_Line, "1", 3},
        Rule_Case{"one_line_ignores_more", "1 2 3\n", Statement_Rule::One_Line, Field_Status::Ok, "1 2 3", 1},
        Rule_Case{"one_line_slash", "1 /\n", Statement_Rule::One_Line, Field_Status::Ok, "1 /", 1},
        Rule_Case{"alone_exact", " 1 2 \n", Statement_Rule::Alone, Field_Status::Ok, " 1 2 ", 1},
        Rule_Case{"alone_more", "1 2 3\n", Statement_Rule::Alone, Field_Status::Extra_Values, "1 2 3", 1},
        Rule_Case{"alone_repeat_more", "3*7\n", Statement_Rule::Alone, Field_Status::Extra_Values, "3*7", 1},
        Rule_Case{"alone_slash_comma", "1 2, /\n", Statement_Rule::Alone, Field_Status::Ok, "1 2, /", 1},
        Rule_Case{"end_of_file", "1\n", Statement_Rule::Free, Field_Status::End_Of_File, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva
