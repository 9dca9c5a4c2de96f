// A case's values are its own: a load case (or LRFD combination) with no
// load, solved after loaded ones, gives what it gives solved alone (each in a
// fresh process of the command). Every
// example with load cases runs twice: with a zero-load case appended after
// its own, and with that zero-load case as its only one. The case's report
// block (head conditions, table, verification, output summary with the
// maxima and their depths), its plot records (Line 9a to Line 11) and its row
// of the summary of pile-head responses (Line 13) must agree, but for the
// case number. The special analyses of an example are made from load case 1,
// which the appended case leaves alone; what they print after the cases is
// not compared (the run alone feeds them the zero-load case). An example that
// prints the summary only prints the case blocks here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using namespace korva_test;

const std::string kRule(80, '-');

struct Cases_Section {
    std::string keyword;     // "LOADING" or "LRFD FACTORS AND CASES"
    std::string zero_line;   // the zero-load case, its number written as {}
    int lines_per_case = 1;  // a combination has its name on the next line
};

const Cases_Section kSections[] = {
    {"LOADING", "{} 1 0 0 0 1", 1},
    // All factors 0 is refused: the one factor is on a kind of load the
    // example does not give.
    {"LRFD FACTORS AND CASES", "{} 0 0 0 0 0 0 0 0 0 0 0 0 1.0 0.9 0.9\nNo load", 2},
};

std::string Numbered(std::string line, int n) { return line.replace(line.find("{}"), 2, std::to_string(n)); }

// The input with the cases section rewritten: the zero-load case appended
// (alone = false) or standing alone, and the case blocks printed. Empty when
// the input has no such section.
std::string With_Zero_Case(std::string text, bool alone, int& zero_case) {
    const std::size_t summary_only = text.find("\nPrintSummaryOnly YES\n");
    if (summary_only != std::string::npos) text.replace(summary_only + 18, 3, "NO\n10");  // and the printing increment
    for (const Cases_Section& s : kSections) {
        const std::size_t head = text.find("\n" + s.keyword + "\n");
        if (head == std::string::npos) continue;
        const std::size_t count_at = head + s.keyword.size() + 2;
        const std::size_t count_end = text.find('\n', count_at);
        const int count = std::stoi(text.substr(count_at, count_end - count_at));
        std::size_t end = count_end;
        for (int k = 0; k < count * s.lines_per_case; ++k) end = text.find('\n', end + 1);
        zero_case = alone ? 1 : count + 1;
        const std::string cases = alone ? "" : text.substr(count_end + 1, end - count_end);
        return text.substr(0, count_at) + std::to_string(zero_case) + "\n" + cases + Numbered(s.zero_line, zero_case) +
               text.substr(end);
    }
    return "";
}

std::string Without_Case_Number(std::string line, int c) {
    for (const std::string word : {"Number ", "No. ", "load case "}) {
        const std::size_t at = line.rfind(word + std::to_string(c));
        if (at != std::string::npos) line.replace(at + word.size(), std::to_string(c).size(), "#");
    }
    return line;
}

// The report block of case c: from its heading to the rule that opens the
// next heading.
std::vector<std::string> Report_Block(const std::string& report, int c) {
    const std::vector<std::string> lines = Split_Lines(report);
    std::vector<std::string> block;
    const std::string heading = "Load Case Number " + std::to_string(c);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
    for (++i; i < lines.size() && lines[i] != kRule; ++i) {
    }
    for (++i; i < lines.size() && lines[i] != kRule; ++i) block.push_back(Without_Case_Number(lines[i], c));
    return block;
}

// Plot records of case c: from its Line 9a to its Line 11, and its Line 13.
std::vector<std::string> Plot_Records(const std::string& plot, int c) {
    const std::vector<std::string> lines = Split_Lines(plot);
    std::vector<std::string> records;
    const std::string number = std::to_string(c);
    const std::string case_field = std::string(5 - number.size(), ' ') + number;  // I5
    bool in_case = false;
    for (const std::string& line : lines) {
        if (line.find("Line 9a:") != std::string::npos) in_case = line.compare(0, 5, case_field) == 0;
        if (in_case) records.push_back(Without_Case_Number(line.substr(5), c));
        if (line.find("Line 11:") != std::string::npos) in_case = false;
    }
    int row = 0;
    for (const std::string& line : lines)
        if (line.find("Line 13:") != std::string::npos && ++row == c) records.push_back(line);
    return records;
}

// Each run in a process of its own, the command's: in one process the
// second run could inherit the very value at fault from the first.
Run_Texts Fresh_Process_Run(const std::string& input) {
    Scratch_Run run;
    run.Write_Input(input);
    const std::string command =
        std::string(KORVA_CLI) +
        " input.txt --report report.txt --plot plot.txt --messages messages.txt > host.txt 2>&1";
    Run_Texts out;
    out.code = std::system(command.c_str());
    out.report = run.Report();
    out.plot = run.Plot();
    out.messages = run.Messages();
    return out;
}

class Zero_Load_Case : public testing::TestWithParam<std::string> {};

TEST_P(Zero_Load_Case, AfterLoadedCasesGivesWhatItGivesAlone) {
    const std::string text = Read_File(std::filesystem::path(KORVA_EXAMPLES) / GetParam());
    int after = 0, alone = 0;
    const std::string appended_input = With_Zero_Case(text, false, after);
    const std::string alone_input = With_Zero_Case(text, true, alone);
    ASSERT_FALSE(appended_input.empty());
    const Run_Texts appended = Fresh_Process_Run(appended_input);
    const Run_Texts single = Fresh_Process_Run(alone_input);

    const std::vector<std::string> block = Report_Block(appended.report, after);
    ASSERT_GT(block.size(), 10u) << appended.messages;
    EXPECT_EQ(block, Report_Block(single.report, alone));
    const std::vector<std::string> records = Plot_Records(appended.plot, after);
    ASSERT_GT(records.size(), 3u);
    EXPECT_EQ(records, Plot_Records(single.plot, alone));
}

std::vector<std::string> Examples_With_Cases() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_EXAMPLES)) {
        if (entry.path().extension() != ".txt") continue;
        int unused = 0;
        if (!With_Zero_Case(Read_File(entry.path()), true, unused).empty())
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string Test_Name(const testing::TestParamInfo<std::string>& info) {
    return info.param.substr(0, info.param.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Examples, Zero_Load_Case, testing::ValuesIn(Examples_With_Cases()), Test_Name);

}  // namespace
