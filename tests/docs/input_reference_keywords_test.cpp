// The input reference (docs/input-format.md) names every section keyword and
// every accepted option line that the reader takes, taken from the reader's
// own tables: a keyword or option added to the reader and not to the
// reference fails here.
//
// A spelling counts as shown when the reference holds it exactly as it is
// written in an input file, either as an inline code span (`UseLRFD YES`) or
// as a line of its own inside a fenced code block (an example input).
// KORVA_INPUT_REFERENCE, when set, names another file to check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "input/input_keywords.h"

namespace {

std::string Reference_Path() {
    if (const char* other = std::getenv("KORVA_INPUT_REFERENCE")) return other;
    return std::string(KORVA_SOURCE_DIR) + "/docs/input-format.md";
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Every text the reference shows as code: inline spans, and the lines of its
// fenced blocks.
std::set<std::string> Shown_As_Code(std::istream& in) {
    std::set<std::string> shown;
    bool fenced = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string trimmed = Trimmed(line);
        if (trimmed.rfind("```", 0) == 0 || trimmed.rfind("~~~", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced) {
            shown.insert(trimmed);
            continue;
        }
        // Inline spans opened and closed by the same run of backticks.
        std::size_t at = 0;
        while ((at = line.find('`', at)) != std::string::npos) {
            std::size_t run = at;
            while (run < line.size() && line[run] == '`') ++run;
            const std::string ticks = line.substr(at, run - at);
            const std::size_t close = line.find(ticks, run);
            if (close == std::string::npos) break;
            shown.insert(Trimmed(line.substr(run, close - run)));
            at = close + ticks.size();
        }
    }
    return shown;
}

class Input_Reference : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(Reference_Path());
        ASSERT_TRUE(in) << "The input reference " << Reference_Path()
                        << " cannot be read; it must document every section keyword and option.";
        shown_ = Shown_As_Code(in);
    }
    std::set<std::string> shown_;
};

TEST_F(Input_Reference, ShowsEverySectionKeyword) {
    std::string missing;
    for (const korva::Section_Keyword& section : korva::Input_Section_Keywords())
        if (!shown_.count(std::string(section.keyword))) missing += "\n  " + std::string(section.keyword);
    EXPECT_EQ(missing, "") << "section keywords not shown as code in " << Reference_Path() << ":" << missing;
}

TEST_F(Input_Reference, ShowsEveryAcceptedOptionLine) {
    std::string missing;
    for (const korva::Option_Line& option : korva::Option_Lines()) {
        const std::string text = korva::Option_Line_Text(option);
        if (!shown_.count(text)) missing += "\n  " + text;
    }
    EXPECT_EQ(missing, "") << "option lines not shown as code in " << Reference_Path() << ":" << missing;
}

// The check itself: spans and fenced lines are found, prose is not.
TEST(Input_Reference_Check, FindsSpansAndFencedLinesOnly) {
    std::istringstream text(
        "Write `UseLRFD YES` or ``Units SI`` here.\nUnits USCS in prose\n```\nSOIL LAYERS  \n"
        "  END\n```\nOPTIONS outside\n");
    const std::set<std::string> shown = Shown_As_Code(text);
    EXPECT_TRUE(shown.count("UseLRFD YES") && shown.count("Units SI") && shown.count("SOIL LAYERS") &&
                shown.count("END"));
    EXPECT_FALSE(shown.count("Units USCS") || shown.count("OPTIONS"));
}

}  // namespace
