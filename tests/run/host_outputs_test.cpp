// What the command writes, and where it refuses to: an output never lands on
// the input, another output or a place that is no regular file; results are
// written only from files this run wrote; an interrupted run leaves no output
// half written; and the input may come from the standard input.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "run_fixture.h"
#include "test_name.h"

namespace {

namespace fs = std::filesystem;
using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Write_File;

const fs::path kExample = fs::path(KORVA_EXAMPLES) / "soft_clay_pile.txt";

struct Host_Output {
    int status = -1;
    std::string err;
};

// The command run in the working directory (a Scratch_Run's).
Host_Output Run_Host(const std::string& arguments) {
    const std::string command = std::string(KORVA_CLI) + " " + arguments + " > host.stdout 2> host.stderr";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read_File("host.stderr")};
}

// The identity that closes a file, or empty.
std::string Closing_Identity(const fs::path& file) {
    const std::string text = Read_File(file);
    const std::size_t at = text.rfind("Run identity: ");
    if (at == std::string::npos || text.find('\n', at) != text.size() - 1) return "";
    return text.substr(at + 14, text.size() - 1 - (at + 14));
}

struct Refused_Output_Case {
    const char* what;
    void (*prepare)();  // in the run's folder, which holds p.txt
    const char* arguments;
    const char* told;  // part of what korva says
};
void PrintTo(const Refused_Output_Case& c, std::ostream* os) { *os << c.what; }

class Refused_Output : public testing::TestWithParam<Refused_Output_Case> {};

// Refused before anything is written: the input as it was, no output made,
// exit status 64 and both paths named.
TEST_P(Refused_Output, BeforeAnythingIsWritten) {
    const Refused_Output_Case& c = GetParam();
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    Write_File(run.dir / "p.report.txt", "an earlier report\n");
    c.prepare();
    const Host_Output out = Run_Host(std::string("p.txt ") + c.arguments);
    EXPECT_EQ(out.status, 64) << out.err;
    EXPECT_NE(out.err.find(c.told), std::string::npos) << out.err;
    EXPECT_EQ(Read_File(run.dir / "p.txt"), Read_File(kExample));
    EXPECT_EQ(Read_File(run.dir / "p.report.txt"), "an earlier report\n");
    for (const char* name : {"p.plot.txt", "p.messages.txt", "p.json", "out.json"})
        EXPECT_FALSE(fs::exists(run.dir / name)) << name;
}

void Nothing() {}
void Link_To_Input() { fs::create_symlink("p.txt", "link.txt"); }
void Make_Folder() { fs::create_directory("folder"); }
void Make_Fifo() { ASSERT_EQ(mkfifo("fifo", 0600), 0); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused_Output,
    testing::Values(
        Refused_Output_Case{"json onto the input", Nothing, "--json p.txt", "--json p.txt is the input file p.txt"},
        Refused_Output_Case{"html onto the report", Nothing, "--html p.report.txt",
                            "the report p.report.txt and --html p.report.txt are one file"},
        Refused_Output_Case{"report onto the input", Nothing, "--report p.txt", "--report p.txt is the input file"},
        Refused_Output_Case{"json and html one new file", Nothing, "--json out.json --html ./out.json",
                            "--json out.json and --html ./out.json are one file"},
        Refused_Output_Case{"plot through a link to the input", Link_To_Input, "--plot link.txt",
                            "--plot link.txt is the input file p.txt"},
        Refused_Output_Case{"report among the csv files", Nothing, "--csv . --report summary.csv",
                            "--report summary.csv and --csv . are one file"},
        Refused_Output_Case{"json a folder", Make_Folder, "--json folder", "--json folder is not a regular file"},
        Refused_Output_Case{"json a fifo", Make_Fifo, "--json fifo", "--json fifo is not a regular file"},
        Refused_Output_Case{"json a device", Nothing, "--json /dev/full", "--json /dev/full is not a regular file"}),
    [](const testing::TestParamInfo<Refused_Output_Case>& info) { return korva_test::Test_Name(info.param.what); });

// A special file as the input: the outputs it would give lie in /dev, and
// nothing is written there.
TEST(Host_Outputs, DevStdinAsInputWritesNothingIntoDev) {
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    const Host_Output out = Run_Host("/dev/stdin < p.txt");
    EXPECT_EQ(out.status, 64) << out.err;
    EXPECT_NE(out.err.find("/dev/stdin.report.txt"), std::string::npos) << out.err;
    for (const char* name : {"/dev/stdin.report.txt", "/dev/stdin.plot.txt", "/dev/stdin.messages.txt"})
        EXPECT_FALSE(fs::exists(name)) << name;
}

// A filesystem mounted under /dev (/dev/shm, where TMPDIR may point) holds
// regular files like any other: outputs there are written, the private
// directory is made there, while /dev itself stays refused.
TEST(Host_Outputs, FilesystemMountedUnderDevTakesOutputs) {
    struct stat devices {
    }, shm{};
    if (stat("/dev", &devices) != 0 || stat("/dev/shm", &shm) != 0 || !S_ISDIR(shm.st_mode) ||
        shm.st_dev == devices.st_dev || access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "/dev/shm is no writable filesystem of its own here";
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    char pattern[] = "/dev/shm/korva-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string shm_dir = pattern;
    const Host_Output out = Run_Host("p.txt --report " + shm_dir + "/p.report.txt --json " + shm_dir +
                                     "/p.json --csv " + shm_dir + "/csv");
    EXPECT_EQ(out.status, 0) << out.err;
    for (const char* name : {"p.report.txt", "p.json", "csv/run.csv"})
        EXPECT_TRUE(fs::is_regular_file(shm_dir + "/" + name)) << name;
    const std::string tmpdir = "TMPDIR=" + shm_dir + " ";
    const std::string command = tmpdir + KORVA_CLI + " p.txt > host.stdout 2> host.stderr";
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << Read_File("host.stderr");
    std::error_code ignored;
    fs::remove_all(shm_dir, ignored);
    EXPECT_EQ(Run_Host("p.txt --json /dev/p.json").status, 64);
    EXPECT_FALSE(fs::exists("/dev/p.json"));
}

// "korva -" reads the input from the standard input and names its outputs
// from --name (or "stdin") in the working folder; the report names them so.
TEST(Host_Outputs, DashReadsTheStandardInputAndNamesTheOutputs) {
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    Host_Output out = Run_Host("- --name q --json q.json < p.txt");
    EXPECT_EQ(out.status, 0) << out.err;
    for (const char* name : {"q.report.txt", "q.plot.txt", "q.messages.txt", "q.json"})
        EXPECT_TRUE(fs::is_regular_file(run.dir / name)) << name;
    EXPECT_NE(Read_File(run.dir / "q.report.txt").find("\nq.txt\n"), std::string::npos);
    EXPECT_NE(Read_File(run.dir / "q.report.txt").find("\nq.report.txt\n"), std::string::npos);
    out = Run_Host("- < p.txt");
    EXPECT_EQ(out.status, 0) << out.err;
    EXPECT_TRUE(fs::is_regular_file(run.dir / "stdin.report.txt"));
    EXPECT_EQ(Run_Host("p.txt --name q").status, 64);
}

// A run refused at an output (runtime error 8) writes no results from the
// files of an earlier run: its JSON holds the error and no load case, the
// earlier run's results are gone, and the exit status is the run's.
TEST(Host_Outputs, RuntimeErrorEightLeavesNoStaleResults) {
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    ASSERT_EQ(Run_Host("p.txt --json p.json --csv csv").status, 0);
    ASSERT_TRUE(fs::exists(run.dir / "csv/nodes_case_001.csv"));
    const Host_Output out = Run_Host("p.txt --plot no_folder/p.plot.txt --json p.json --csv csv");
    EXPECT_EQ(out.status, 4) << out.err;
    const std::string json = Read_File(run.dir / "p.json");
    EXPECT_NE(json.find("\"cases\": []"), std::string::npos) << json;
    EXPECT_NE(json.find("\"kind\": \"runtime\",\n      \"number\": 8,"), std::string::npos) << json;
    EXPECT_FALSE(fs::exists(run.dir / "csv/nodes_case_001.csv"));
    EXPECT_NE(Read_File(run.dir / "p.report.txt").find("Runtime Error No. 8"), std::string::npos);
}

// The probe's own case: an old plot-data file that cannot be written. Root
// writes any file, so the engine would not refuse it there.
TEST(Host_Outputs, ReadOnlyOldPlotFileGivesNoStaleJson) {
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    ASSERT_EQ(Run_Host("p.txt --json p.json").status, 0);
    const std::string earlier = Read_File(run.dir / "p.json");
    // A plot-data file the engine cannot open, as every user meets it (root
    // too): its path runs through a file. The run stops with the engine's
    // runtime error, and a JSON written is this run's, telling that error,
    // never the earlier run's results.
    const Host_Output through = Run_Host("p.txt --json p.json --plot p.txt/p.plot.txt");
    EXPECT_EQ(through.status, 4) << through.err;
    if (fs::exists(run.dir / "p.json")) {
        const std::string json = Read_File(run.dir / "p.json");
        EXPECT_NE(json, earlier);
        EXPECT_NE(json.find("\"code\": 208"), std::string::npos) << json.substr(0, 400);
    }
    // An earlier plot-data file that cannot be rewritten: root may write a
    // read-only file, so this part holds only for other users.
    ASSERT_EQ(Run_Host("p.txt --json p.json").status, 0);
    if (geteuid() == 0) return;
    fs::permissions(run.dir / "p.plot.txt", fs::perms::owner_read);
    const Host_Output out = Run_Host("p.txt --json p.json");
    EXPECT_EQ(out.status, 4) << out.err;
    EXPECT_FALSE(fs::exists(run.dir / "p.json"));
}

// Each output closes with the identity of the run that wrote it, the same in
// all three, and another in the next run.
TEST(Host_Outputs, OutputsOfOneRunShareAnIdentityOfTheirOwn) {
    Scratch_Run run;
    fs::copy_file(kExample, run.dir / "p.txt");
    ASSERT_EQ(Run_Host("p.txt").status, 0);
    const std::string first = Closing_Identity(run.dir / "p.report.txt");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Closing_Identity(run.dir / "p.plot.txt"), first);
    EXPECT_EQ(Closing_Identity(run.dir / "p.messages.txt"), first);
    ASSERT_EQ(Run_Host("p.txt").status, 0);
    EXPECT_NE(Closing_Identity(run.dir / "p.report.txt"), first);
}

// SIGTERM at moments through a run that takes about a second: whatever
// moment it comes, no staged folder or results file is left, and each of the
// outputs there is whole (it closes with the identity its fellows close with).
TEST(Host_Outputs, InterruptLeavesNoPartialOutputs) {
    Scratch_Run run;
    fs::copy_file(fs::path(KORVA_SOURCE_DIR) / "bench/data/pipe_six_layers_500.txt", run.dir / "p.txt");
    for (int delay_ms : {2, 20, 60, 150, 400, 800}) {
        for (const auto& entry : fs::directory_iterator(run.dir))
            if (entry.path().filename() != "p.txt") fs::remove_all(entry.path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execl(KORVA_CLI, KORVA_CLI, "p.txt", "--json", "p.json", "--csv", "csv", static_cast<char*>(nullptr));
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        std::string identity;
        int outputs = 0;
        for (const auto& entry : fs::directory_iterator(run.dir)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.rfind(".korva-", 0), std::string::npos) << "after " << delay_ms << " ms: " << name;
            if (name == "p.json") {
                // Written whole, after the outputs, or not at all.
                const std::string json = Read_File(entry.path());
                EXPECT_TRUE(json.size() > 2 && json.find_last_not_of("\n") == json.rfind('}')) << "after " << delay_ms;
                continue;
            }
            if (name == "csv") continue;
            if (name == "p.txt") continue;
            ++outputs;
            const std::string closing = Closing_Identity(entry.path());
            EXPECT_FALSE(closing.empty()) << "after " << delay_ms << " ms, " << name << " is not whole";
            if (identity.empty()) identity = closing;
            EXPECT_EQ(closing, identity) << "after " << delay_ms << " ms: " << name;
        }
        EXPECT_TRUE(outputs == 0 || outputs == 3) << "after " << delay_ms << " ms: " << outputs << " outputs";
    }
}

}  // namespace
