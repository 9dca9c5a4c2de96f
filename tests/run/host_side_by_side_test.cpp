// The command-line host as a user meets it: runs side by side in one folder,
// what it says on the terminal, and names it cannot hand to the engine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::With_Line;
using korva_test::Write_File;

std::string Example(const std::string& name) { return Read_File(std::string(KORVA_EXAMPLES) + "/" + name); }

struct Host_Output {
    int status = -1;
    std::string out, err;
};

// The host run in the working directory, its streams kept apart.
Host_Output Run_Host(const std::string& arguments) {
    const std::string command = std::string(KORVA_CLI) + " " + arguments + " > host.stdout 2> host.stderr";
    const int raw = std::system(command.c_str());
    return {WEXITSTATUS(raw), Read_File("host.stdout"), Read_File("host.stderr")};
}

bool Empty_Directory(const std::filesystem::path& dir) { return std::filesystem::is_empty(dir); }

}  // namespace

// Sixteen processes at once, 25 runs each, in one folder, each with an input
// of its own (its title and its first load): every report is the one of its
// own input, every run ends normally, and no names file is left behind,
// neither in the folder nor under $TMPDIR.
TEST(Host_Side_By_Side, SixteenProcessesInOneFolderEachWriteTheirOwnReport) {
    Scratch_Run scratch;
    std::filesystem::create_directory(scratch.dir / "tmp");
    const std::string example = Example("steel_pipe_pile.txt");
    constexpr int kProcesses = 16, kRuns = 25;
    for (int p = 1; p <= kProcesses; ++p) {
        for (int k = 1; k <= kRuns; ++k) {
            const std::string id = std::to_string(p) + "_" + std::to_string(k);
            const std::string load = std::to_string(20000 + 100 * (kRuns * p + k)) + ".0";
            std::string input = With_Line(example, "Steel pipe pile, 24 in outside diameter, 70 ft long", "Run " + id);
            input = With_Line(input, "1 1 30000.0 0.0 150000.0 1", "1 1 " + load + " 0.0 150000.0 1");
            Write_File(scratch.dir / ("in_" + id + ".txt"), input);
        }
    }
    const std::string script = "for p in $(seq " + std::to_string(kProcesses) + "); do ( for k in $(seq " +
                               std::to_string(kRuns) + "); do TMPDIR=\"$PWD/tmp\" " + KORVA_CLI +
                               " in_${p}_${k}.txt > out_${p}_${k}.txt 2>&1; echo $? >> status_${p}_${k}.txt; done ) & "
                               "done; wait";
    ASSERT_EQ(std::system(("sh -c '" + script + "'").c_str()), 0);

    int own = 0;
    for (int p = 1; p <= kProcesses; ++p) {
        for (int k = 1; k <= kRuns; ++k) {
            const std::string id = std::to_string(p) + "_" + std::to_string(k);
            const std::string report = Read_File(scratch.dir / ("in_" + id + ".report.txt"));
            const bool own_title = report.find("\nRun " + id + " ") != std::string::npos;
            const bool own_name = report.find("\nin_" + id + ".txt\n") != std::string::npos;
            const bool normal = Read_File(scratch.dir / ("out_" + id + ".txt")).rfind("Normal end", 0) == 0;
            const bool status = Read_File(scratch.dir / ("status_" + id + ".txt")) == "0\n";
            EXPECT_TRUE(own_title && own_name && normal && status)
                << "run " << id << ": title " << own_title << ", input name " << own_name << ", normal end " << normal
                << ", exit status " << status;
            own += own_title && own_name && normal && status ? 1 : 0;
        }
    }
    EXPECT_EQ(own, kProcesses * kRuns);
    EXPECT_FALSE(std::filesystem::exists(scratch.dir / "NAMES.DAT"));
    EXPECT_TRUE(Empty_Directory(scratch.dir / "tmp"));
}

// The engine reads at most 256 characters of a name. A short name in a deep
// folder is long from the root: refused with a word, nothing written.
TEST(Host_Side_By_Side, NameTooLongFromTheRootIsRefusedWithAClearMessage) {
    Scratch_Run scratch;
    std::filesystem::path deep = scratch.dir;
    for (int i = 0; i < 3; ++i) deep /= std::string(90, static_cast<char>('a' + i));
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);
    Write_File(deep / "pile.txt", Example("steel_pipe_pile.txt"));
    const Host_Output host = Run_Host("pile.txt");
    EXPECT_EQ(host.status, 64);
    EXPECT_NE(host.err.find("file name too long for the engine: pile.txt is "), std::string::npos) << host.err;
    EXPECT_NE(host.err.find("at most 256"), std::string::npos) << host.err;
    EXPECT_FALSE(std::filesystem::exists(deep / "pile.report.txt"));
    EXPECT_FALSE(std::filesystem::exists(deep / "NAMES.DAT"));
}

// An interrupted run takes its names file and directory with it.
TEST(Host_Side_By_Side, InterruptedRunLeavesNoDirectoryBehind) {
    Scratch_Run scratch;
    const std::filesystem::path tmp = scratch.dir / "tmp";
    std::filesystem::create_directory(tmp);
    // A hundred load cases: long enough to be caught running.
    const std::string three_cases =
        "LOADING\n3\n1 1 30000.0 0.0 150000.0 1\n2 2 30000.0 0.0 150000.0 1\n3 4 0.5 0.0 150000.0 1\n";
    std::string cases = "LOADING\n100\n";
    for (int c = 1; c <= 100; ++c)
        cases += std::to_string(c) + " 1 " + std::to_string(20000 + 100 * c) + ".0 0.0 150000.0 1\n";
    std::string input = Example("steel_pipe_pile.txt");
    const std::size_t at = input.find(three_cases);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, three_cases.size(), cases);
    Write_File(scratch.dir / "pile.txt", input);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TMPDIR", tmp.c_str(), 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(KORVA_CLI, KORVA_CLI, "pile.txt", static_cast<char*>(nullptr));
        _exit(91);
    }
    ASSERT_GT(pid, 0);
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
        seen = !Empty_Directory(tmp);
        if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "the run ended before it was interrupted";
    EXPECT_TRUE(Empty_Directory(tmp));
}

struct Terminal_Case {
    const char* name;
    const char* input;     // example
    const char* original;  // its line
    const char* replaced;  // as changed
    int status;
    const char* expected;  // on the standard error stream
};
void PrintTo(const Terminal_Case& c, std::ostream* os) { *os << c.name; }

class Host_Terminal : public ::testing::TestWithParam<Terminal_Case> {};

// What stops or warns is on the terminal with the line the fix is made on;
// with --quiet only the line of the completion code.
// The first two cases are the examples of docs/outputs.md, word for word.
TEST_P(Host_Terminal, NamesTheProblemTheFixAndTheLine) {
    const Terminal_Case& c = GetParam();
    Scratch_Run scratch;
    Write_File(scratch.dir / "pile.txt", With_Line(Example(c.input), c.original, c.replaced));
    const Host_Output host = Run_Host("pile.txt");
    EXPECT_EQ(host.status, c.status) << host.out;
    EXPECT_EQ(host.out.find('\n'), host.out.size() - 1) << host.out;
    EXPECT_NE(host.err.find(c.expected), std::string::npos) << host.err;

    const Host_Output quiet = Run_Host("pile.txt --quiet");
    EXPECT_EQ(quiet.status, c.status);
    EXPECT_EQ(quiet.out, host.out);
    EXPECT_EQ(quiet.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Host_Terminal,
    ::testing::Values(
        Terminal_Case{"ACriterionCodeOutOfRange", "soft_clay_pile.txt", "1 0 15", "99 0 15", 3,
                      "pile.txt:55: Input Error No. 99\n"
                      "  Problem:  Soil layer 1 has the p-y criterion code 99, which names no p-y criterion that can "
                      "be computed.\n"
                      "  Solution: Give every soil layer a p-y criterion code from 1 to 17.\n"
                      "  Line 55: 99 0 15\n"},
        Terminal_Case{"ANegativeUnitWeight", "soft_clay_pile.txt", "50 500 0.02", "-50 500 0.02", 1,
                      "pile.txt: Warnings: 1 in 1 kind: -3101 \"Possible Input Data Error\" 1 time, first raised in "
                      "soil layer 1, line 57 of the input data file; see the warning summary of the report.\n"},
        Terminal_Case{"AStrainGivenAsAPercent", "soft_clay_pile.txt", "50 300 0.02", "50 300 2", 1,
                      "pile.txt:56: E50 = 2 lies above its typical range, 0.001 to 0.05. A percent? E50 is a "
                      "fraction.\n"
                      "pile.txt: Warnings: 1 in 1 kind: -380 \"Input Value Outside Its Typical Range\" 1 time, "
                      "first raised in soil layer 1, line 56 of the input data file; see the warning summary of "
                      "the report.\n"}),
    [](const auto& info) { return korva_test::Test_Name(info.param.name); });
