// A small run after a large one in the same process gives the files it gives
// in a fresh process. The large records are cleared at a run's start only as
// far as earlier runs wrote them; whatever a large run wrote beyond what the
// small one uses (more sections, curves, nodes, cases, combinations,
// thrusts, profiles) must not reach the small run's files.
//
// Both runs of each pair are made in one fresh process (a death-test child
// in the "threadsafe" style is this program started anew): the small input
// first, as the process's first run, then the large one, then the small one
// again. The child writes the two results of the small input side by side
// and the parent compares them byte for byte; only the run times in the
// runtime-message file may differ.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "records/report_records.h"
#include "run_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Pair {
    const char* large;
    const char* small;
};

// Names the pair in test listings.
void PrintTo(const Pair& p, std::ostream* os) { *os << p.large << " then " << p.small; }

std::string Input(const std::string& name) {
    const std::string source = std::string(KORVA_TEST_DATA) + "/../..";
    return korva_test::Read_File(source + "/" + name);
}

// The child finds the directory the parent named in the environment.
constexpr const char* kDirectoryVariable = "KORVA_SMALL_AFTER_LARGE_DIR";

// Runs the input in a scratch directory and keeps its three files as
// `tag`.report, `tag`.plot and `tag`.messages in `keep`.
int Run_And_Keep(const std::string& input, const fs::path& keep, const std::string& tag) {
    const korva_test::Run_Texts run = korva_test::Run_Input_Text(input);
    korva_test::Write_File(keep / (tag + ".report"), run.report);
    korva_test::Write_File(keep / (tag + ".plot"), run.plot);
    korva_test::Write_File(keep / (tag + ".messages"), run.messages);
    return run.code;
}

[[noreturn]] void Run_Pair_In_Fresh_Process(const Pair& p, const fs::path& keep) {
    // The report's date and time come from the clock otherwise.
    korva::analysis_date_time.b_FixedDateTime = true;
    const int fresh = Run_And_Keep(Input(p.small), keep, "fresh");
    Run_And_Keep(Input(p.large), keep, "large");
    const int after = Run_And_Keep(Input(p.small), keep, "after");
    korva_test::Write_File(keep / "codes", std::to_string(fresh) + " " + std::to_string(after));
    std::_Exit(0);
}

std::string Without_Run_Times(const std::string& text) {
    std::string kept, line;
    std::istringstream in(text);
    while (std::getline(in, line))
        if (line.find(" seconds") == std::string::npos) kept += line + "\n";
    return kept;
}

class Small_After_Large_Run : public ::testing::TestWithParam<Pair> {};

TEST_P(Small_After_Large_Run, GivesTheFilesOfAFreshProcess) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::path keep;
    if (const char* given = std::getenv(kDirectoryVariable)) {
        keep = given;
    } else {
        std::string pattern = (fs::temp_directory_path() / "korva-pair-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        keep = pattern;
        setenv(kDirectoryVariable, keep.c_str(), 1);
    }
    ASSERT_FALSE(Input(GetParam().large).empty());
    ASSERT_FALSE(Input(GetParam().small).empty());

    EXPECT_EXIT(Run_Pair_In_Fresh_Process(GetParam(), keep), ::testing::ExitedWithCode(0), "");
    unsetenv(kDirectoryVariable);

    using korva_test::Read_File;
    EXPECT_EQ(Read_File(keep / "codes"), "0 0");
    EXPECT_GT(Read_File(keep / "fresh.report").size(), 1000u);
    EXPECT_TRUE(Read_File(keep / "after.report") == Read_File(keep / "fresh.report")) << "report";
    EXPECT_TRUE(Read_File(keep / "after.plot") == Read_File(keep / "fresh.plot")) << "plot-data file";
    EXPECT_EQ(Without_Run_Times(Read_File(keep / "after.messages")),
              Without_Run_Times(Read_File(keep / "fresh.messages")));
    std::error_code ignored;
    fs::remove_all(keep, ignored);
}

// Each large run leaves behind something the small one does not use.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Small_After_Large_Run,
    ::testing::Values(
        // 500 increments and 50 load cases of six layers, then 100 and one.
        Pair{"bench/data/pipe_six_layers_500.txt", "bench/data/pipe_soft_clay_100.txt"},
        // LRFD combinations, factored distributed loads and the capacity check.
        Pair{"examples/lrfd_pile.txt", "examples/steel_pipe_pile.txt"},
        Pair{"bench/data/pipe_six_layers_500.txt", "tests/data/valid_us_lrfd.txt"},
        // Moment-EI curves given by the user, then a section with fewer.
        Pair{"tests/data/valid_section_user_curves.txt", "tests/data/report_us_user_curves_ei_only.txt"},
        // 300 bars and 100 thrusts, then a shaft of fewer of both.
        Pair{"bench/data/shaft_300_bars_100_thrusts.txt", "examples/nonlinear_shaft_us.txt"},
        // Stiffness matrix, length study, printed p-y curves; pushover and
        // buckling.
        Pair{"examples/special_analyses.txt", "examples/soft_clay_pile.txt"},
        Pair{"bench/data/shaft_pushover_50_length_study.txt", "examples/section_properties_only.txt"},
        // Distributed loads and soil movement per case.
        Pair{"tests/data/valid_si_per_case_profiles.txt", "tests/data/valid_us_clay_subgrade.txt"},
        Pair{"tests/data/valid_si_auxiliary_sections.txt", "bench/data/pipe_soft_clay_100.txt"}),
    [](const auto& info) {
        auto stem = [](const std::string& path) { return fs::path(path).stem().string(); };
        return stem(info.param.large) + "_then_" + stem(info.param.small);
    });

}  // namespace
