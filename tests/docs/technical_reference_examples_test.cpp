// The worked examples of docs/technical-reference.md ("Checking a result by
// hand") quote report lines next to values computed by hand. Each example's
// input is run as written in the manual, and every quoted line must appear
// in the report, in the order quoted, so that the manual's numbers stay the
// numbers Korva prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;

const std::string kManual = std::string(KORVA_TEST_DATA) + "/../../docs/technical-reference.md";

// The examples the manual must carry: the five criteria, the finite-difference
// model and the layering correction.
const char* const kExamples[] = {"soft-clay",         "sand",    "api-sand", "stiff-clay", "weak-rock",
                                 "finite-difference", "layering"};

struct Worked_Example {
    std::string input;
    std::vector<std::string> report_lines;
    bool has_input = false;
    bool has_report = false;
};

std::string Trim_Right(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// The fenced block that follows line `from`: its lines, without the fences.
std::vector<std::string> Fenced_Block_After(const std::vector<std::string>& lines, std::size_t from) {
    std::vector<std::string> block;
    std::size_t i = from + 1;
    while (i < lines.size() && lines[i].rfind("```", 0) != 0) ++i;
    for (++i; i < lines.size() && lines[i].rfind("```", 0) != 0; ++i) block.push_back(lines[i]);
    return block;
}

// Examples by name, from the markers "<!-- worked-example: NAME input -->"
// and "<!-- worked-example: NAME report -->" that precede their blocks.
std::map<std::string, Worked_Example> Examples_Of_Manual() {
    const std::vector<std::string> lines = Split_Lines(Read_File(kManual));
    const std::string open = "<!-- worked-example: ";
    std::map<std::string, Worked_Example> examples;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim_Right(lines[i]);
        if (line.rfind(open, 0) != 0) continue;
        std::istringstream words(line.substr(open.size()));
        std::string name, kind;
        words >> name >> kind;
        Worked_Example& example = examples[name];
        const std::vector<std::string> block = Fenced_Block_After(lines, i);
        if (kind == "input") {
            example.has_input = true;
            for (const std::string& l : block) example.input += l + "\n";
        } else if (kind == "report") {
            example.has_report = true;
            for (const std::string& l : block) example.report_lines.push_back(Trim_Right(l));
        }
    }
    return examples;
}

TEST(TechnicalReference, CarriesEveryWorkedExampleWithItsInputAndReportLines) {
    const std::map<std::string, Worked_Example> examples = Examples_Of_Manual();
    std::set<std::string> expected(std::begin(kExamples), std::end(kExamples));
    std::set<std::string> found;
    for (const auto& [name, example] : examples) {
        found.insert(name);
        EXPECT_TRUE(example.has_input) << name;
        EXPECT_TRUE(example.has_report) << name;
        EXPECT_GE(example.report_lines.size(), 5u) << name;
    }
    // An example added to the manual is checked only when it is listed here.
    EXPECT_EQ(found, expected);
}

class Worked_Example_Run : public testing::TestWithParam<const char*> {};

TEST_P(Worked_Example_Run, PrintsTheValuesTheManualQuotes) {
    const std::map<std::string, Worked_Example> examples = Examples_Of_Manual();
    const auto it = examples.find(GetParam());
    ASSERT_NE(it, examples.end()) << "no example " << GetParam() << " in " << kManual;
    const Worked_Example& example = it->second;
    ASSERT_FALSE(example.input.empty());

    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(example.input);
    ASSERT_EQ(run.Run(), 0) << "the example's input must run to a normal end";
    std::vector<std::string> report = Split_Lines(run.Report());
    std::transform(report.begin(), report.end(), report.begin(), Trim_Right);

    std::size_t at = 0;
    for (const std::string& quoted : example.report_lines) {
        const auto found = std::find(report.begin() + static_cast<std::ptrdiff_t>(at), report.end(), quoted);
        ASSERT_NE(found, report.end()) << "line quoted in the manual not printed (in this order): \"" << quoted << "\"";
        at = static_cast<std::size_t>(found - report.begin()) + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(TechnicalReference, Worked_Example_Run, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
