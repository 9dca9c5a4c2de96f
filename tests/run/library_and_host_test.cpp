// The shared library's exported symbols and the command-line host.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "run_fixture.h"

namespace {

std::string Capture(const std::string& command, int* status = nullptr) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe)) out += chunk;
    const int raw = pclose(pipe);
    if (status) *status = WEXITSTATUS(raw);
    return out;
}

}  // namespace

TEST(SharedLibrary, ExportsOnlyLGO) {
    const std::string symbols = Capture(std::string("nm -D --defined-only ") + KORVA_SHARED_LIB +
                                        " | awk '$2 ~ /^[TtWDBRVi]$/ {print $3}'");
    EXPECT_EQ(symbols, "LGO\n");
}

TEST(Host, HelpExplainsTheOptions) {
    int status = -1;
    const std::string out = Capture(std::string(KORVA_CLI) + " --help", &status);
    EXPECT_EQ(status, 0);
    EXPECT_NE(out.find("--decimal-comma"), std::string::npos);
    EXPECT_NE(out.find("--report FILE"), std::string::npos);
}

// The line of a configured build file that starts with `key`, without it.
std::string Value_After(const std::string& file, const std::string& key) {
    const std::string text = korva_test::Read_File(file);
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size();
    return text.substr(start, text.find('\n', start) - start);
}

// One version for the command, the CMake package and the pkg-config file.
TEST(Host, VersionIsTheOneOfThePackageAndThePkgConfigFile) {
    int status = -1;
    const std::string out = Capture(std::string(KORVA_CLI) + " --version", &status);
    EXPECT_EQ(status, 0);
    const std::string pc_version = Value_After(std::string(KORVA_BUILD_DIR) + "/korva.pc", "Version: ");
    const std::string package_version = Value_After(std::string(KORVA_BUILD_DIR) + "/korvaConfigVersion.cmake",
                                                    "set(PACKAGE_VERSION \"");
    ASSERT_FALSE(pc_version.empty());
    EXPECT_EQ(package_version, pc_version + "\")");
    EXPECT_EQ(out, "korva " + pc_version + "\n");
    EXPECT_NE(Capture(std::string(KORVA_CLI) + " --help").find("--version"), std::string::npos);
}

struct Bad_Arguments {
    const char* args;
    const char* message;
};
// Names the case in test listings.
void PrintTo(const Bad_Arguments& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.args)); }


class HostArguments : public ::testing::TestWithParam<Bad_Arguments> {};

TEST_P(HostArguments, AreRefusedWithAClearMessage) {
    korva_test::Scratch_Run scratch;
    int status = -1;
    const std::string out = Capture(std::string(KORVA_CLI) + " " + GetParam().args, &status);
    EXPECT_EQ(status, 64) << out;
    EXPECT_NE(out.find(GetParam().message), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostArguments,
                         ::testing::Values(Bad_Arguments{"", "no input file given"},
                                           Bad_Arguments{"--frobnicate in.txt", "unknown option --frobnicate"},
                                           Bad_Arguments{"in.txt --report", "option --report needs a file name"},
                                           Bad_Arguments{"a.txt b.txt", "only one input file"},
                                           Bad_Arguments{"x$(printf '%0300d' 0).txt", "file name too long"}));

// The host's names file stands in a directory of its own, never in the
// user's folder; the engine gets the names from the root.
TEST(Host, LeavesNoNamesFileAndExplainsTheCode) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / "pile.txt", "");
    int status = -1;
    const std::string out = Capture(std::string(KORVA_CLI) + " pile.txt --decimal-comma", &status);
    EXPECT_FALSE(std::filesystem::exists(scratch.dir / "NAMES.DAT"));
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / "pile.report.txt"));
    EXPECT_NE(out.find("Input error 25"), std::string::npos) << out;
    EXPECT_NE(out.find("(code 125)"), std::string::npos) << out;
    EXPECT_EQ(status, 3);
}

// Given names are read from the working directory, also into a folder below
// it, and the report names the folder of the input from the root.
TEST(Host, OutputNamesCanBeGiven) {
    korva_test::Scratch_Run scratch;
    std::filesystem::create_directory(scratch.dir / "out");
    korva_test::Write_File(scratch.dir / "in.dat",
                           korva_test::Read_File(std::string(KORVA_EXAMPLES) + "/steel_pipe_pile.txt"));
    int status = -1;
    const std::string out = Capture(std::string(KORVA_CLI) +
                                        " ./in.dat --report out/r.out --plot p.out --messages m.out",
                                    &status);
    EXPECT_EQ(status, 0) << out;
    const std::string report = korva_test::Read_File(scratch.dir / "out" / "r.out");
    EXPECT_NE(report.find("\n" + std::filesystem::current_path().string() + "/\n"), std::string::npos);
    EXPECT_NE(report.find("\nr.out\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / "p.out"));
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / "m.out"));
    EXPECT_FALSE(std::filesystem::exists(scratch.dir / "NAMES.DAT"));
}

// A name that begins with a dot (a hidden file) has no extension to drop:
// its outputs keep the whole name, in the working folder or in another.
TEST(Host, HiddenInputKeepsItsWholeName) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / ".pile", "");
    Capture(std::string(KORVA_CLI) + " .pile");
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / ".pile.report.txt"));
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / ".pile.plot.txt"));
    EXPECT_TRUE(std::filesystem::exists(scratch.dir / ".pile.messages.txt"));
}

// Under a file-size limit (ulimit -f) the host must not be killed by SIGXFSZ
// with its files cut and no word: it ends with the engine's output error and
// says so. The child starts with the signal's default action, as a shell
// gives it, so it is the host itself that ignores it.
TEST(Host, FileSizeLimitEndsWithTheOutputErrorNotASignal) {
    korva_test::Scratch_Run scratch;
    korva_test::Write_File(scratch.dir / "pile.txt",
                           korva_test::Read_File(std::string(KORVA_TEST_DATA) + "/valid_soil_soft_clay_us.txt"));
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{8192, 8192};
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(90);
        execl(KORVA_CLI, KORVA_CLI, "pile.txt", static_cast<char*>(nullptr));
        _exit(91);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);  // a runtime error
    const std::string out = korva_test::Read_File(scratch.dir / "stdout.txt");
    EXPECT_NE(out.find("Runtime error 55"), std::string::npos) << out;
    EXPECT_NE(out.find("(code 255)"), std::string::npos) << out;
    const std::string err = korva_test::Read_File(scratch.dir / "stderr.txt");
    EXPECT_NE(err.find("pile.report.txt could not be written in full"), std::string::npos) << err;
}
