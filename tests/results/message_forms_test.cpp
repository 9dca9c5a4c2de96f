// The engine's messages and the results reader agree by one table: every
// line the engine writes from a row of the table of messages reads back as
// that row's line, with the fields the engine filled in.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/messages.h"
#include "results/reading/results_reading.h"
#include "results/text/input_line_forms.h"
#include "results/text/message_forms.h"
#include "results/text/text_fields.h"

namespace {

using korva::Msg;
using korva_results::Match_Message;
using korva_results::Message_Match;

// The names of a line's fields, {name} and {#name}, in their order.
std::vector<std::pair<std::string, bool>> Fields_Of(std::string_view line) {
    std::vector<std::pair<std::string, bool>> fields;
    for (std::size_t open = line.find('{'); open != std::string_view::npos; open = line.find('{', open + 1)) {
        const std::size_t close = line.find('}', open);
        std::string_view name = line.substr(open + 1, close - open - 1);
        if (name == "+" || name == "title" || name.front() == '@') continue;
        const bool number = name.front() == '#';
        if (number) name.remove_prefix(1);
        fields.emplace_back(std::string(name), number);
    }
    return fields;
}

// Every line of every row, filled in by the engine's writer with values that
// look like what the engine puts there, is read back by the results reader as
// that line, and gives back each field.
TEST(Message_Table, EveryLineWrittenReadsBackWithItsFields) {
    for (const korva::Message_Row& row : korva::kMessageRows) {
        SCOPED_TRACE(std::string(row.key));
        std::vector<std::string> names;
        std::vector<std::string> values;
        std::string_view text = row.text;
        std::vector<std::string_view> raw;
        for (std::size_t end = text.find('\n');; end = text.find('\n')) {
            raw.push_back(text.substr(0, end));
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        for (const std::string_view line : raw)
            for (const auto& [name, number] : Fields_Of(line)) {
                if (std::find(names.begin(), names.end(), name) != names.end()) continue;
                names.push_back(name);
                values.push_back(number ? "-1.2500E+03" : "text of " + name);
            }
        std::vector<korva::Message_Field> fields;
        for (std::size_t i = 0; i < names.size(); ++i) fields.push_back({names[i], values[i]});
        const std::span<const korva::Message_Field> given(fields);
        for (const bool report : {true, false}) {
            const std::vector<std::string> written = korva::Message_Lines_Of(row.id, given, report);
            std::size_t k = 0;
            for (std::size_t i = 0; i < raw.size(); ++i) {
                const std::string_view line = raw[i];
                if (line == "{+}" || line.starts_with(report ? "runtime|" : "report|")) continue;
                ASSERT_LT(k, written.size());
                Message_Match m;
                EXPECT_TRUE(Match_Message(row.id, written[k], m, static_cast<int>(i))) << written[k];
                for (const auto& [name, number] : Fields_Of(line)) {
                    const auto at = std::find(names.begin(), names.end(), name) - names.begin();
                    EXPECT_EQ(m.Field_Text(name), values[static_cast<std::size_t>(at)]) << written[k];
                }
                ++k;
            }
            EXPECT_EQ(k, written.size());
        }
    }
}

// The forms in which a message names a line of the input, as the engine
// writes them, and what the reader takes from each.
TEST(Message_Table, InputLineFormsAreReadByTheirRows) {
    struct Case {
        std::string line;
        korva_results::Location location;
        int number;
    };
    const Case cases[] = {
        {korva::Message_Text(Msg::input_line, {{"line", "44"}}), korva_results::Location::echoed, 44},
        {korva::Message_Text(Msg::input_line_blank, {{"line", "7"}}), korva_results::Location::blank, 7},
        {korva::Message_Text(Msg::input_line_unread, {{"line", "30"}}), korva_results::Location::number_only, 30},
        {korva::Message_Text(Msg::input_ends, {{"line", "12"}}), korva_results::Location::number_only, 12},
        {"Line 44 of the input data file: 12", korva_results::Location::none, 0},
        {"Line x of the input data file:", korva_results::Location::none, 0},
        {"Line 4.5 of the input data file:", korva_results::Location::none, 0},
    };
    for (const Case& c : cases) {
        int number = 0;
        EXPECT_EQ(korva_results::Location_Of(c.line, number), c.location) << c.line;
        if (c.location != korva_results::Location::none) {
            EXPECT_EQ(number, c.number) << c.line;
        }
    }
    EXPECT_EQ(cases[0].line, "Line 44 of the input data file:");
    EXPECT_TRUE(korva_results::Is_File_End(cases[3].line));
    EXPECT_FALSE(korva_results::Is_File_End(cases[0].line));
}

// A raiser's lines stand where its row puts them in each file, and a line
// meant for one file is in that file alone.
TEST(Message_Table, LinesOfOneFileStayInIt) {
    const std::vector<std::string> report = korva::Message_Lines(Msg::small_pivot, {}, true);
    const std::vector<std::string> runtime = korva::Message_Lines(Msg::small_pivot, {}, false);
    ASSERT_EQ(report.size(), runtime.size());
    EXPECT_EQ(report[4], "Problem:  Solution failed due to small pivot value in Gauss solver.");
    EXPECT_EQ(runtime[4], "Problem:  Solution failed due to small pivot value.");
    EXPECT_EQ(report[2], "**** Runtime Error No. 11 ****");
    const std::vector<std::string> deflection = korva::Message_Lines(Msg::deflection_limit, {}, false);
    EXPECT_EQ(deflection.size(), korva::Message_Lines(Msg::deflection_limit, {}, true).size() + 1);
    EXPECT_EQ(korva::Likely_Cause_Opening("units"), "Likely cause (units):");
    EXPECT_EQ(korva::Message_Error_Code(Msg::deflection_limit), "RUN00009");
    EXPECT_EQ(korva::Message_Error_Word(Msg::unrecognized_line), 199);
}

}  // namespace

namespace {

struct Heading_Case {
    const char* line;
    bool heading;
    korva::Message_Kind kind;
    int number;
};

}  // namespace

// A heading is read by the titles of the table: every title of the table is
// the heading of its row's kind and number; an error the table does not hold
// is worded as one it does, with its own number, however wide its frame of
// stars and blanks; a warning opens with the word of the warnings' titles.
TEST(Message_Table, HeadingsAreReadByTheTitlesOfTheRows) {
    using K = korva::Message_Kind;
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.title.empty()) continue;
        korva_results::Message_Heading h;
        ASSERT_TRUE(korva_results::Read_Message_Heading(row.title, h)) << row.key;
        EXPECT_EQ(h.kind, row.kind) << row.key;
        if (row.kind == K::Warning) continue;
        // Pushover's tolerance prints its number with the 2 of runtime errors.
        EXPECT_EQ(h.number % 100, row.number) << row.key;
    }
    const Heading_Case cases[] = {
        {"**** Input Data Error No. 33 ****", true, K::Input_Error, 33},
        {"  ****  Runtime Error No. 10  ****  ", true, K::Runtime_Error, 10},
        {" ***** Runtime Error No. 30 *****", true, K::Runtime_Error, 30},
        {"***** Input Error No. 99 *****", true, K::Input_Error, 99},
        {"**** Warning - Possible Modelling Error ****", true, K::Warning, -1},
        {"**** Warning ****", true, K::Warning, -1},
        {"**** Runtime Error No. 9 and more ****", false, K::Note, -1},
        {"The analysis ended due to runtime error No. 11.", false, K::Note, -1},
        {"Runtime Error No. 45", false, K::Note, -1},
        {"WARNING:  The maximum compression loading", false, K::Note, -1},
        {"*****", false, K::Note, -1},
    };
    for (const Heading_Case& c : cases) {
        korva_results::Message_Heading h;
        EXPECT_EQ(korva_results::Read_Message_Heading(c.line, h), c.heading) << c.line;
        if (!c.heading) continue;
        EXPECT_EQ(h.kind, c.kind) << c.line;
        EXPECT_EQ(h.number, c.number) << c.line;
    }
    EXPECT_EQ(korva_results::Error_Heading_Words(K::Runtime_Error, 45), "Runtime Error No. 45");
    EXPECT_EQ(korva_results::Warning_Kind_Words("Warning - Possible Input Data Error"), "Possible Input Data Error");
    EXPECT_EQ(korva_results::Warning_Kind_Words("Warning"), "Warning");
}

// The labels of an error block's parts are the table's own, as its error
// texts open their lines with them.
TEST(Message_Table, PartsOfAnErrorBlockAreLabelledAsTheTableLabelsThem) {
    const korva_results::Error_Part_Labels labels = korva_results::Part_Labels();
    EXPECT_EQ(labels.problem, "Problem:");
    EXPECT_EQ(labels.solution, "Solution:");
}

namespace {

using korva_results::Error_Block;
using korva_results::Run_Results;

// Each line of row `id` as the engine writes it on the report, its fields
// filled with words of their own.
std::vector<std::string> Written_Lines(const korva::Message_Row& row) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (std::size_t open = row.text.find('{'); open != std::string_view::npos; open = row.text.find('{', open + 1)) {
        std::string_view name = row.text.substr(open + 1, row.text.find('}', open) - open - 1);
        if (name == "+" || name == "title" || name.front() == '@') continue;
        const bool number = name.front() == '#';
        if (number) name.remove_prefix(1);
        names.emplace_back(name);
        values.push_back(number ? "-1.2500E+03" : name == "solution" ? "" : "text of " + std::string(name));
    }
    std::vector<korva::Message_Field> fields;
    for (std::size_t i = 0; i < names.size(); ++i) fields.push_back({names[i], values[i]});
    return korva::Message_Lines_Of(row.id, fields, true);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

// The input errors that print no heading of their own open alike, and that
// opening stands for their heading: the block is an input error, its problem
// the rest of the line. Reports of earlier versions opened the same way.
TEST(Message_Table, InputErrorsWithoutAHeadingAreReadByTheOpeningTheyShare) {
    EXPECT_EQ(korva_results::Untitled_Input_Error_Opening(), "INPUT ERROR - ");
    int rows = 0;
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Input_Error || !row.title.empty()) continue;
        ++rows;
        const std::vector<std::string> lines = Written_Lines(row);
        const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
        ASSERT_NE(first, lines.end()) << row.key;
        const std::vector<Error_Block> blocks = korva_results::Read_Error_Blocks(Joined(lines));
        ASSERT_FALSE(blocks.empty()) << row.key;
        EXPECT_EQ(blocks[0].kind, "input") << row.key;
        EXPECT_EQ(blocks[0].problem, korva_results::Trim(std::string_view(*first).substr(14))) << row.key;
    }
    EXPECT_GE(rows, 6);
    const std::vector<Error_Block> earlier = korva_results::Read_Error_Blocks(
        "\nINPUT ERROR - Unrecognized command for interaction code option\n\n\n"
        "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
        "ComputeInteraction YES\n\n");
    ASSERT_EQ(earlier.size(), 2u);
    EXPECT_EQ(earlier[0].kind, "input");
    EXPECT_EQ(earlier[0].problem, "Unrecognized command for interaction code option");
    EXPECT_EQ(earlier[1].number, 99);
}

// Every warning the summary prints is titled by its heading, or, for a row
// without one, by its first line, whatever lines before it say where it
// arose; the title leaves the warning's text.
TEST(Message_Table, WarningsOfTheSummaryAreTitledByTheirRows) {
    const std::string rule(80, '-');
    for (const korva::Message_Row& row : korva::kMessageRows) {
        if (row.kind != korva::Message_Kind::Warning) continue;
        if (!row.title.empty() && row.text.find("{title}") == std::string_view::npos) continue;
        SCOPED_TRACE(std::string(row.key));
        const std::vector<std::string> lines = Written_Lines(row);
        const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
        ASSERT_NE(first, lines.end());
        const std::string report = rule + "\n                           Summary of Warning Messages\n" + rule +
                                   "\n\nThe following warning was reported 2 times\n"
                                   "First raised at line 57 of the input data file.\n\n" +
                                   Joined(lines) + "\nThe analysis ended normally. \n";
        Run_Results r;
        r.completion.code = row.number;
        korva_results::Read_Report(report, '.', r);
        ASSERT_EQ(r.warnings.size(), 1u);
        const std::string title(korva_results::Trim(row.title.empty() ? std::string_view(*first) : row.title));
        EXPECT_EQ(r.warnings[0].title, title);
        ASSERT_FALSE(r.warnings[0].lines.empty());
        EXPECT_EQ(r.warnings[0].lines[0], "First raised at line 57 of the input data file.");
        EXPECT_EQ(std::count(r.warnings[0].lines.begin(), r.warnings[0].lines.end(), *first), 0);
    }
}

// A block's text is a row's when its lines end with that row's lines,
// whatever precedes them: two warnings of one heading are told apart.
TEST(Message_Table, ABlockIsARowsWhenItEndsWithItsLines) {
    const auto text_of = [](Msg id) {
        std::vector<std::string> lines = {"First raised in load case 1."};
        for (const std::string& line : Written_Lines(korva::Message_Row_Of(id)))
            if (!line.empty() && line != korva::Message_Row_Of(id).title) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> boundary = text_of(Msg::summary_388);
    EXPECT_TRUE(korva_results::Ends_With_Message_Lines(Msg::summary_388, boundary));
    EXPECT_FALSE(korva_results::Ends_With_Message_Lines(Msg::summary_354, boundary));
    EXPECT_FALSE(korva_results::Ends_With_Message_Lines(Msg::summary_388, text_of(Msg::summary_354)));
    std::vector<std::string> changed = boundary;
    changed[3] += " and more";
    EXPECT_FALSE(korva_results::Ends_With_Message_Lines(Msg::summary_388, changed));
    EXPECT_FALSE(korva_results::Ends_With_Message_Lines(Msg::summary_388, {}));
}
