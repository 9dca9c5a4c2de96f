// The guides in docs/ promise that every complete input they show runs as it
// stands, and the tutorial quotes its own run. These tests hold them to it:
// each input block runs through the whole engine with a normal end, gives
// the same results whatever ran before it in the process, and the tutorial's
// input file, quoted report lines and numbers agree with a fresh run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Run_Texts;
using korva_test::Split_Lines;

namespace fs = std::filesystem;

fs::path Docs_Dir() { return fs::path(KORVA_EXAMPLES).parent_path() / "docs"; }

struct Fenced_Block {
    std::string file;  // the markdown file's name
    int line = 0;      // line of the opening fence
    std::string text;  // the lines between the fences, each ended by '\n'
};

// The blocks fenced with ``` and the given info string.
std::vector<Fenced_Block> Fenced_Blocks(const fs::path& markdown, const std::string& info) {
    std::vector<Fenced_Block> blocks;
    const std::vector<std::string> lines = Split_Lines(Read_File(markdown));
    bool inside = false;
    bool wanted = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("```", 0) == 0) {
            if (!inside) {
                inside = true;
                wanted = line.substr(3) == info;
                if (wanted) blocks.push_back({markdown.filename().string(), static_cast<int>(i + 1), ""});
            } else if (line == "```") {
                inside = false;
            }
            continue;
        }
        if (inside && wanted) blocks.back().text += line + "\n";
    }
    return blocks;
}

std::vector<fs::path> Markdown_Files() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(Docs_Dir()))
        if (entry.path().extension() == ".md") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Fenced_Block> All_Input_Blocks() {
    std::vector<Fenced_Block> blocks;
    for (const fs::path& file : Markdown_Files())
        for (Fenced_Block& block : Fenced_Blocks(file, "korva")) blocks.push_back(std::move(block));
    return blocks;
}

std::string Where(const Fenced_Block& block) { return block.file + ", block at line " + std::to_string(block.line); }

std::string Right_Trimmed(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::vector<std::string> Trimmed_Lines(const std::string& text) {
    std::vector<std::string> lines = Split_Lines(text);
    for (std::string& line : lines) line = Right_Trimmed(line);
    return lines;
}

TEST(DocsExamples, TheGuidesHoldTheirCompleteInputs) {
    std::vector<std::string> names;
    for (const fs::path& file : Markdown_Files()) names.push_back(file.filename().string());
    for (const char* guide : {"input-format.md", "tutorial.md", "outputs.md"})
        EXPECT_NE(std::find(names.begin(), names.end(), guide), names.end()) << guide;

    // A fence with a typing error would silently drop an example from the
    // runs below; the reference has one beside each section.
    int reference_blocks = 0;
    for (const Fenced_Block& block : All_Input_Blocks()) {
        if (block.file == "input-format.md") ++reference_blocks;
        const std::vector<std::string> lines = Trimmed_Lines(block.text);
        ASSERT_FALSE(lines.empty()) << Where(block);
        EXPECT_EQ(lines.front().rfind("KORVAP10", 0), 0u) << Where(block);
        EXPECT_EQ(lines.back(), "END") << Where(block);
    }
    EXPECT_GE(reference_blocks, 15);
    EXPECT_EQ(Fenced_Blocks(Docs_Dir() / "tutorial.md", "korva").size(), 1u);
}

TEST(DocsExamples, EveryCompleteInputRunsToANormalEnd) {
    const std::vector<Fenced_Block> blocks = All_Input_Blocks();
    ASSERT_FALSE(blocks.empty());
    for (const Fenced_Block& block : blocks) {
        const Run_Texts out = Run_Input_Text(block.text);
        EXPECT_EQ(out.code, 0) << Where(block) << "\n" << out.report.substr(0, 3000);
        EXPECT_NE(out.report.find("The analysis ended normally."), std::string::npos) << Where(block);
    }
}

// Each example states every option, so a reader's copy gives what the guide
// shows whether it runs alone or after other inputs in one process.
TEST(DocsExamples, ResultsDoNotDependOnWhatRanBefore) {
    const std::vector<Fenced_Block> blocks = All_Input_Blocks();
    std::vector<std::string> forward;
    for (const Fenced_Block& block : blocks) forward.push_back(Run_Input_Text(block.text).plot);
    for (std::size_t i = blocks.size(); i-- > 0;) {
        const std::string backward = Run_Input_Text(blocks[i].text).plot;
        EXPECT_FALSE(backward.empty()) << Where(blocks[i]);
        EXPECT_TRUE(backward == forward[i]) << Where(blocks[i]) << ": the plot-data file differs when run after the "
                                            << "examples that follow it";
    }
}

fs::path Tutorial_Input() { return Docs_Dir() / "tutorial" / "drilled_shaft.txt"; }

TEST(DocsTutorial, InputFileIsTheInputOfTheGuide) {
    const std::vector<Fenced_Block> blocks = Fenced_Blocks(Docs_Dir() / "tutorial.md", "korva");
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_TRUE(fs::exists(Tutorial_Input()));
    EXPECT_EQ(Read_File(Tutorial_Input()), blocks.front().text);
    EXPECT_EQ(Run_Input_Text(Read_File(Tutorial_Input())).code, 0);
}

// Every excerpt the tutorial quotes stands, line for line, in the report of
// its input (trailing blanks aside, which editors strip).
TEST(DocsTutorial, QuotedReportLinesAreThoseOfTheRun) {
    const Run_Texts out = Run_Input_Text(Read_File(Tutorial_Input()));
    ASSERT_EQ(out.code, 0);
    const std::vector<std::string> report = Trimmed_Lines(out.report);
    const std::vector<Fenced_Block> excerpts = Fenced_Blocks(Docs_Dir() / "tutorial.md", "report");
    EXPECT_GE(excerpts.size(), 8u);
    for (const Fenced_Block& excerpt : excerpts) {
        const std::vector<std::string> lines = Trimmed_Lines(excerpt.text);
        ASSERT_FALSE(lines.empty()) << Where(excerpt);
        bool found = false;
        for (std::size_t i = 0; !found && i + lines.size() <= report.size(); ++i)
            found = std::equal(lines.begin(), lines.end(), report.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_TRUE(found) << Where(excerpt) << " is not in the report:\n" << excerpt.text;
    }
}

// The value after the "=" of the first report line that starts with `label`
// at or after `from`.
double Summary_Value(const std::vector<std::string>& report, std::size_t from, const std::string& label) {
    for (std::size_t i = from; i < report.size(); ++i) {
        if (report[i].rfind(label, 0) != 0) continue;
        const std::size_t eq = report[i].find('=');
        if (eq == std::string::npos) break;
        return std::stod(report[i].substr(eq + 1));
    }
    ADD_FAILURE() << "no line " << label;
    return std::nan("");
}

std::size_t Line_Index(const std::vector<std::string>& report, const std::string& text) {
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i] == text) return i;
    ADD_FAILURE() << "no line " << text;
    return report.size();
}

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The prose rounds the run's answers: head deflection, largest moment and
// its depth for the free and the fixed head. A change of the engine that
// moves them leaves the tutorial wrong, and this test says where.
TEST(DocsTutorial, NumbersInTheTextAreThoseOfTheRun) {
    const Run_Texts out = Run_Input_Text(Read_File(Tutorial_Input()));
    ASSERT_EQ(out.code, 0);
    const std::vector<std::string> report = Trimmed_Lines(out.report);
    const std::string guide = Read_File(Docs_Dir() / "tutorial.md");
    auto mentions = [&](const std::string& text) {
        EXPECT_NE(guide.find(text), std::string::npos) << "the tutorial does not say \"" << text << "\"";
    };

    const std::size_t free_head = Line_Index(report, "Output Summary for Load Case No. 1:");
    const std::size_t fixed_head = Line_Index(report, "Output Summary for Load Case No. 2:");
    ASSERT_LT(free_head, fixed_head);
    ASSERT_LT(fixed_head, report.size());

    const double y1 = Summary_Value(report, free_head, "Pile-head deflection");
    const double m1 = Summary_Value(report, free_head, "Maximum bending moment");
    const double x1 = Summary_Value(report, free_head, "Depth of maximum bending moment");
    const double y2 = Summary_Value(report, fixed_head, "Pile-head deflection");
    const double m2 = Summary_Value(report, fixed_head, "Maximum bending moment");
    const double x2 = Summary_Value(report, fixed_head, "Depth of maximum bending moment");

    mentions("deflects " + Fixed(y1, 2) + " in");
    mentions(Fixed(std::fabs(m1) / 1000.0, 0) + " kip-in (" + Fixed(std::fabs(m1) / 12000.0, 0) + " kip-ft)");
    mentions("is at " + Fixed(x1, 1) + " ft");
    mentions("falls to " + Fixed(y2, 2) + " in");
    mentions(Fixed(std::fabs(m2) / 1000.0, 0) + " kip-in, is");
    EXPECT_EQ(x2, 0.0);  // the text says the fixed head's largest moment is at the head
    EXPECT_LT(m2, 0.0);  // and that it is negative

    // The capacity it compares them with, and the ratio it states.
    const std::size_t capacity = Line_Index(report,
                                            " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    ASSERT_LT(capacity + 3, report.size());
    const double mn = std::stod(report[capacity + 3].substr(26));
    mentions(Fixed(mn, 0) + " in-kip at 300 kips");
    const double ratio = std::max(std::fabs(m1), std::fabs(m2)) / 1000.0 / mn;
    EXPECT_NEAR(ratio, 0.40, 0.03);
}

}  // namespace
