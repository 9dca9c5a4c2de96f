// Whole runs of the bundled examples repeated in one process, as a host's
// design loop does: a run must give the same files whatever ran before it
// (runs refused while reading included), whatever the line ends of the input
// or a byte-order mark before it, and with the decimal comma only where the
// host asked for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Split_Lines;
using korva_test::With_Line;

std::string Example(const std::string& name) { return Read_File(std::string(KORVA_EXAMPLES) + "/" + name); }

struct Run_Output {
    int code = 0;
    std::vector<std::string> report;
    std::vector<std::string> plot;
    std::vector<std::string> messages;
};

// The report's date and time line is the only line that may differ between
// two runs of one input.
std::vector<std::string> Without_Clock(std::vector<std::string> lines) {
    for (auto& line : lines)
        if (line.find("Date:") != std::string::npos && line.find("Time:") != std::string::npos) line = "<clock>";
    return lines;
}

// The run identity that closes each output differs from run to run too.
std::vector<std::string> Without_Run_Identity(std::vector<std::string> lines) {
    for (auto& line : lines)
        if (line.find("Run identity: ") != std::string::npos) line = "<identity>";
    return lines;
}

// The run times are the only lines of the runtime-message file that may.
std::vector<std::string> Without_Run_Times(std::vector<std::string> lines) {
    for (auto& line : lines)
        if (line.rfind("Runtime in moment-curvature", 0) == 0 || line.rfind("Total runtime", 0) == 0) line = "<time>";
    return lines;
}

Run_Output Run_Text(const std::string& input, int decimal_mode = 1) {
    const korva_test::Run_Texts run = korva_test::Run_Input_Text(input, decimal_mode);
    return {run.code, Without_Clock(Split_Lines(run.report)), Split_Lines(run.plot),
            Without_Run_Times(Split_Lines(run.messages))};
}

// Runs that end otherwise than normally and leave the most behind them: a run
// with warnings printed in its report (unit weights, two equilibrium
// warnings), a case beyond the deflection limit, a run whose plot-data file is
// refused and one whose names file is empty.
void Run_Unusual_Runs() {
    ASSERT_EQ(Run_Text(With_Line(Example("soft_clay_pile.txt"), "50 500 0.02", "10 500 0.02")).code, -3101);
    // Slips: a value outside its typical range, overlapping layers, and a
    // value that leaves the analysis without meaning, refused as it is read.
    ASSERT_EQ(Run_Text(With_Line(Example("soft_clay_pile.txt"), "50 300 0.02", "50 300 2")).code, -380);
    ASSERT_EQ(Run_Text(With_Line(Example("soft_clay_pile.txt"), "1 15 80", "1 12 80")).code, -381);
    ASSERT_EQ(Run_Text(With_Line(Example("nonlinear_shaft_us.txt"), "36.0", "-36.0")).code, 133);
    ASSERT_EQ(Run_Text(With_Line(Example("drilled_shaft_with_casing.txt"), "48.0", "480.0")).code, -5501);
    ASSERT_EQ(
        Run_Text(With_Line(Example("special_analyses.txt"), "2 2 30000.0 0.0 0.0 1", "2 2 30000.0 -1 0.0 1")).code,
        -500);
    {
        Scratch_Run run;
        run.Write_Names();
        run.Write_Input(Example("soft_clay_pile.txt"));
        std::filesystem::create_directory(run.dir / "plot.txt");
        testing::internal::CaptureStderr();
        EXPECT_EQ(run.Run(), 208);
        testing::internal::GetCapturedStderr();
    }
    {
        Scratch_Run run;
        korva_test::Write_File(run.dir / "NAMES.DAT", "");
        testing::internal::CaptureStderr();
        EXPECT_EQ(run.Run(), 217);
        testing::internal::GetCapturedStderr();
    }
}

// The first line where two files part, for a readable failure.
std::string First_Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return "line " + std::to_string(i + 1) + ":\n  " + a[i] + "\n  " + b[i];
    if (a.size() != b.size()) return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    return "";
}


std::string With_CRLF(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

class Repeated_Runs : public ::testing::TestWithParam<std::string> {};

TEST_P(Repeated_Runs, GiveTheSameFilesAfterOtherRunsAndWithWindowsLineEnds) {
    const std::string input = Example(GetParam());
    const Run_Output first = Run_Text(input);
    ASSERT_EQ(first.code, 0);
    ASSERT_GT(first.report.size(), 50u);

    // Every other example and whole-run fixture, and a run stopped by an
    // input error, in between.
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_EXAMPLES)) Run_Text(Read_File(entry.path()));
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_TEST_DATA))
        if (entry.path().filename().string().rfind("valid_", 0) == 0) Run_Text(Read_File(entry.path()));
    EXPECT_GT(Run_Text(input.substr(0, input.size() / 2)).code, 0);
    // Runs refused as they read: no signature, a misspelt option, a count
    // line left blank (the count then read from the line it counts).
    EXPECT_EQ(Run_Text("korvap10" + input.substr(input.find('\n'))).code, 199);
    std::string misspelt = input;
    misspelt.replace(misspelt.find("\nOPTIONS\n"), 9, "\nOPTIONS\nUnits si\n");
    EXPECT_EQ(Run_Text(misspelt).code, 199);
    if (const std::size_t layers = input.find("\nSOIL LAYERS\n"); layers != std::string::npos) {
        std::string blank_count = input;
        blank_count.erase(layers + 13, input.find('\n', layers + 13) - (layers + 13));
        EXPECT_EQ(Run_Text(blank_count).code, 199);
    }
    Run_Unusual_Runs();

    const Run_Output again = Run_Text(input);
    EXPECT_EQ(again.code, first.code);
    EXPECT_EQ(First_Difference(again.report, first.report), "") << "report after other runs";
    EXPECT_EQ(First_Difference(again.plot, first.plot), "") << "plot after other runs";
    EXPECT_EQ(First_Difference(again.messages, first.messages), "") << "messages after other runs";

    const Run_Output windows = Run_Text(With_CRLF(input));
    EXPECT_EQ(windows.code, first.code);
    EXPECT_EQ(First_Difference(windows.report, first.report), "") << "report of CRLF input";
    EXPECT_EQ(First_Difference(windows.plot, first.plot), "") << "plot of CRLF input";

    const Run_Output marked = Run_Text("\xEF\xBB\xBF" + input);
    EXPECT_EQ(marked.code, first.code);
    EXPECT_EQ(First_Difference(marked.report, first.report), "") << "report of input with a byte-order mark";
    EXPECT_EQ(First_Difference(marked.plot, first.plot), "") << "plot of input with a byte-order mark";
}

TEST_P(Repeated_Runs, DecimalCommaChangesTheReportOnlyInItsNumbers) {
    const std::string input = Example(GetParam());
    const Run_Output point = Run_Text(input, 1);
    const Run_Output comma = Run_Text(input, 2);
    ASSERT_EQ(comma.code, point.code);
    EXPECT_EQ(First_Difference(comma.plot, point.plot), "") << "the plot-data file always uses a point";
    ASSERT_EQ(comma.report.size(), point.report.size());
    bool any_comma = false;
    for (std::size_t i = 0; i < point.report.size(); ++i) {
        if (comma.report[i] == point.report[i]) continue;
        if (point.report[i] == " - Output files use decimal points to denote decimal symbols.") {
            EXPECT_EQ(comma.report[i], " - Output files use decimal commas to denote decimal symbols.");
            continue;
        }
        // Lines that differ hold numbers whose decimal point became a comma.
        std::string restored = comma.report[i];
        std::replace(restored.begin(), restored.end(), ',', '.');
        std::string original = point.report[i];
        std::replace(original.begin(), original.end(), ',', '.');
        EXPECT_EQ(restored, original) << "report line " << i + 1;
        any_comma = true;
    }
    EXPECT_TRUE(any_comma);
}

// Every bundled example, so a new one is covered the day it is added.
std::vector<std::string> Example_Names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_EXAMPLES))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Examples, Repeated_Runs, ::testing::ValuesIn(Example_Names()), [](const auto& info) {
    return korva_test::Test_Name(info.param.substr(0, info.param.find('.')));
});

}  // namespace

namespace {

// The ground surface comes from the soil layers alone; the example of section
// properties only states it, so a run with the ground below the pile head
// before it does not change its report.
TEST(Repeated_Runs_After, SectionPropertiesOnlyAfterARunWithTheGroundBelowTheHead) {
    const std::string soft_clay = Example("soft_clay_pile.txt");
    const std::string sections_only = Example("section_properties_only.txt");
    Run_Text(soft_clay);
    const Run_Output after_ground_at_head = Run_Text(sections_only);
    std::string lowered = soft_clay;
    const std::size_t first_layer = lowered.find("\n1 0 15\n");
    ASSERT_NE(first_layer, std::string::npos);
    lowered.replace(first_layer, 8, "\n1 5 15\n");
    ASSERT_EQ(Run_Text(lowered).code, 0);
    const Run_Output after_lowered_ground = Run_Text(sections_only);
    EXPECT_EQ(First_Difference(after_lowered_ground.report, after_ground_at_head.report), "");
}

// Soil movement and a nonlinear head section are the states a case leaves
// behind in the node arrays; the next run must not inherit them.
TEST(Repeated_Runs_After, SoilMovementOrACrackedHeadLeaveNothingBehind) {
    const std::string soft_clay = Example("soft_clay_pile.txt");
    const std::string steel_pipe = Example("steel_pipe_pile.txt");
    const Run_Output clay_before = Run_Text(soft_clay);
    const Run_Output pipe_before = Run_Text(steel_pipe);
    const Run_Output mover = Run_Text(Read_File(std::string(KORVA_TEST_DATA) + "/valid_si_auxiliary_sections.txt"));
    ASSERT_EQ(mover.code, 0);
    EXPECT_EQ(First_Difference(Run_Text(soft_clay).plot, clay_before.plot), "");
    EXPECT_EQ(First_Difference(Run_Text(steel_pipe).plot, pipe_before.plot), "");
}

}  // namespace

namespace {

// Any whole-run fixture, run twice in a row, gives the same files: what a run
// leaves behind must not change the same analysis done again. (A fixture
// that leaves out an option inherits it from the run before, identically in
// both runs, so only state the run itself leaves is seen here.)
TEST(Repeated_Runs_After, EveryFixtureTwiceInARowGivesTheSameFiles) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_TEST_DATA))
        if (entry.path().filename().string().rfind("valid_", 0) == 0) inputs.push_back(entry.path());
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_EXAMPLES)) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GT(inputs.size(), 10u);
    for (const auto& path : inputs) {
        const std::string input = Read_File(path);
        const Run_Output first = Run_Text(input);
        const Run_Output second = Run_Text(input);
        EXPECT_EQ(second.code, first.code) << path.filename();
        EXPECT_EQ(First_Difference(second.report, first.report), "") << path.filename();
        EXPECT_EQ(First_Difference(second.plot, first.plot), "") << path.filename();
    }
}

}  // namespace

namespace {

// The curves printed at output depths are made before the first load case;
// they must not take which layers lie below a stop layer from the runs
// before. The fixture's own load cases mark its sand as lying below its
// elastic subgrade, so it is run after itself and compared with the same
// input run by the host in a process of its own.
TEST(Repeated_Runs_After, PrintedCurvesBelowAStopLayerAsInAFreshProcess) {
    const std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_us_py_curve_below_elastic_subgrade.txt");
    Run_Output fresh;
    {
        Scratch_Run run;
        run.Write_Input(input);
        const std::string host = std::string(KORVA_CLI) +
                                 " input.txt --report report.txt --plot plot.txt --messages messages.txt"
                                 " > host.txt 2>&1";
        fresh.code = std::system(host.c_str());
        fresh.report = Without_Clock(Split_Lines(run.Report()));
        // The host names its files from the root, so that its names file
        // can stand in a directory of its own; the run here names them from
        // the working directory.
        for (std::string& line : fresh.report)
            if (line == std::filesystem::current_path().string() + "/") line.clear();
        fresh.plot = Split_Lines(run.Plot());
    }
    ASSERT_EQ(fresh.code, 0);
    ASSERT_GT(fresh.report.size(), 50u);

    ASSERT_EQ(Run_Text(input).code, 0);
    const Run_Output again = Run_Text(input);
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(First_Difference(Without_Run_Identity(again.report), Without_Run_Identity(fresh.report)), "")
        << "report after the same run";
    EXPECT_EQ(First_Difference(Without_Run_Identity(again.plot), Without_Run_Identity(fresh.plot)), "")
        << "plot after the same run";
}

// Each unusual ending followed at once by a clean run: the clean run's files
// are those of a run in a fresh state, with no trace of the run before (no
// warning summary or no-warning line, no error, nothing of the earlier names).
TEST(Repeated_Runs_After, EachUnusualEndingThenACleanRunGivesTheCleanFiles) {
    const std::string clean = Example("steel_pipe_pile.txt");
    const Run_Output reference = Run_Text(clean);
    ASSERT_EQ(reference.code, 0);
    for (const auto& line : reference.report) ASSERT_EQ(line.find("arning"), std::string::npos) << line;

    const std::vector<std::pair<std::string, std::string>> warned = {
        {"with unit-weight warning", With_Line(Example("soft_clay_pile.txt"), "50 500 0.02", "-50 500 0.02")},
        {"with equilibrium warnings", With_Line(Example("drilled_shaft_with_casing.txt"), "48.0", "480.0")},
        {"beyond the deflection limit",
         With_Line(Example("special_analyses.txt"), "2 2 30000.0 0.0 0.0 1", "2 2 30000.0 -1 0.0 1")},
    };
    for (const auto& [what, input] : warned) {
        ASSERT_NE(Run_Text(input).code, 0) << what;
        const Run_Output after = Run_Text(clean);
        EXPECT_EQ(after.code, 0) << what;
        EXPECT_EQ(First_Difference(after.report, reference.report), "") << "report after a run " << what;
        EXPECT_EQ(First_Difference(after.plot, reference.plot), "") << "plot after a run " << what;
        EXPECT_EQ(First_Difference(after.messages, reference.messages), "") << "messages after a run " << what;
    }
    Run_Unusual_Runs();
    const Run_Output after = Run_Text(clean);
    EXPECT_EQ(after.code, 0);
    EXPECT_EQ(First_Difference(after.report, reference.report), "") << "report after refused files";
    EXPECT_EQ(First_Difference(after.messages, reference.messages), "") << "messages after refused files";
}

}  // namespace
