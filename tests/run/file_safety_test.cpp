// The file layer at its edges: special files named as inputs or outputs,
// outputs that cannot be written in full, and names too long to keep. Runs
// that could hang or that change process limits happen in a child process
// under an alarm.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Write_File;

const std::filesystem::path kFixture = std::filesystem::path(KORVA_TEST_DATA) / "valid_soil_soft_clay_us.txt";

// The completion code of a run in a child process, or a text that says why
// there is none. `limit_bytes` > 0 caps the size of any file the child writes,
// as a full disk would.
struct Child_Run {
    bool finished = false;
    int code = 0;
    std::string how;
};

Child_Run Run_In_Child(const std::filesystem::path& dir, long limit_bytes = 0) {
    int channel[2];
    Child_Run result;
    if (pipe(channel) != 0) return {false, 0, "no pipe"};
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        alarm(20);
        std::filesystem::current_path(dir);
        // Standard error is kept for the test to read.
        if (!std::freopen((dir / "stderr.txt").c_str(), "w", stderr)) _exit(4);
        if (limit_bytes > 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(limit_bytes), static_cast<rlim_t>(limit_bytes)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(5);
        }
        const int code = korva::Run_LGO(10004, 1);
        std::fflush(stderr);
        _exit(write(channel[1], &code, sizeof code) == static_cast<ssize_t>(sizeof code) ? 0 : 3);
    }
    close(channel[1]);
    int code = 0;
    const ssize_t got = read(channel[0], &code, sizeof code);
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        result.how = WTERMSIG(status) == SIGALRM ? "the run blocked" : "the run crashed";
        return result;
    }
    if (got != static_cast<ssize_t>(sizeof code) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.how = "the child ended abnormally";
        return result;
    }
    result.finished = true;
    result.code = code;
    return result;
}

struct Special_File_Case {
    const char* what;
    const char* names;  // NAMES.DAT
    const char* fifo;   // made as a FIFO in the run's folder, or empty
    int expected_code;
};
void PrintTo(const Special_File_Case& c, std::ostream* os) { *os << c.what; }

class Special_Files : public testing::TestWithParam<Special_File_Case> {};

// A FIFO would block the run for ever, a device would feed it without end or
// swallow its results: none of them is a file of a run.
TEST_P(Special_Files, AreRefusedWithoutBlocking) {
    const Special_File_Case& c = GetParam();
    Scratch_Run run;
    run.Copy_Input(kFixture);
    Write_File(run.dir / "NAMES.DAT", c.names);
    if (*c.fifo) {
        ASSERT_EQ(mkfifo((run.dir / c.fifo).c_str(), 0600), 0);
    }
    const Child_Run r = Run_In_Child(run.dir);
    ASSERT_TRUE(r.finished) << c.what << ": " << r.how;
    EXPECT_EQ(r.code, c.expected_code) << c.what;
    EXPECT_NE(Read_File(run.dir / "stderr.txt").find("No analysis was performed."), std::string::npos) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Special_Files,
    testing::Values(
        Special_File_Case{"input is a FIFO", "in.fifo\nreport.txt\nplot.txt\nmessages.txt\n", "in.fifo", 207},
        Special_File_Case{"report is a FIFO", "input.txt\nreport.fifo\nplot.txt\nmessages.txt\n", "report.fifo", 208},
        Special_File_Case{"messages to a FIFO", "input.txt\nreport.txt\nplot.txt\nm.fifo\n", "m.fifo", 208},
        Special_File_Case{"input is /dev/zero", "/dev/zero\nreport.txt\nplot.txt\nmessages.txt\n", "", 207},
        Special_File_Case{"report to /dev/zero", "input.txt\n/dev/zero\nplot.txt\nmessages.txt\n", "", 208},
        Special_File_Case{"report to /dev/urandom", "input.txt\n/dev/urandom\nplot.txt\nmessages.txt\n", "", 208},
        Special_File_Case{"messages to /dev/full", "input.txt\nreport.txt\nplot.txt\n/dev/full\n", "", 208},
        Special_File_Case{"report over the names file", "input.txt\nNAMES.DAT\nplot.txt\nmessages.txt\n", "", 208},
        Special_File_Case{"report over the names file by another name", "input.txt\n./NAMES.DAT\nplot.txt\nm.txt\n", "",
                          208}),
    [](const testing::TestParamInfo<Special_File_Case>& info) { return korva_test::Test_Name(info.param.what); });

TEST(File_Safety, NamesFileThatIsAFifoIsRefusedWithoutBlocking) {
    Scratch_Run run;
    ASSERT_EQ(mkfifo((run.dir / "NAMES.DAT").c_str(), 0600), 0);
    const Child_Run r = Run_In_Child(run.dir);
    ASSERT_TRUE(r.finished) << r.how;
    EXPECT_EQ(r.code, 202);
}

// Output thrown away on purpose is no failure, even for all three files.
TEST(File_Safety, NullDeviceTakesEveryOutput) {
    Scratch_Run run;
    run.Copy_Input(kFixture);
    Write_File(run.dir / "NAMES.DAT", "input.txt\n/dev/null\n/dev/null\n/dev/null\n");
    const Child_Run r = Run_In_Child(run.dir);
    ASSERT_TRUE(r.finished) << r.how;
    EXPECT_EQ(r.code, 0);
}

// A disk that fills during the run (here a cap on the size of any file the
// process writes) cuts the outputs short: the run must not end as normal, and
// the error must reach the caller even when no output takes it.
TEST(File_Safety, OutputCutShortEndsWithAnErrorOnStandardError) {
    for (long limit : {0L, 4096L, 10000L}) {
        SCOPED_TRACE("file size limit " + std::to_string(limit));
        Scratch_Run run;
        run.Copy_Input(kFixture);
        run.Write_Names();
        const Child_Run r = Run_In_Child(run.dir, limit);
        ASSERT_TRUE(r.finished) << r.how;
        if (limit == 0) {
            // The fixture's files are larger than either cap.
            EXPECT_EQ(r.code, 0);
            EXPECT_GT(std::filesystem::file_size(run.dir / "report.txt"), 10000u);
            continue;
        }
        EXPECT_EQ(r.code, 255);
        const std::string err = Read_File(run.dir / "stderr.txt");
        EXPECT_NE(err.find("**** Runtime Error No. 55 ****"), std::string::npos) << err;
        EXPECT_NE(err.find("report.txt could not be written in full"), std::string::npos) << err;
        // The runtime-message file, small enough to be whole, says it too.
        if (limit == 10000) {
            EXPECT_NE(Read_File(run.dir / "messages.txt").find("**** Runtime Error No. 55 ****"), std::string::npos);
        }
    }
}

struct Long_Name_Case {
    const char* what;
    std::string report_name;
    int expected_code;
};
void PrintTo(const Long_Name_Case& c, std::ostream* os) { *os << c.what; }

class Long_Names : public testing::TestWithParam<Long_Name_Case> {};

// A name is kept whole or refused: a name cut to its first 256 characters is
// another file, which the run would overwrite.
TEST_P(Long_Names, AreKeptWholeOrRefused) {
    const Long_Name_Case& c = GetParam();
    Scratch_Run run;
    run.Copy_Input(kFixture);
    Write_File(run.dir / "NAMES.DAT", "input.txt\n" + c.report_name + "\nplot.txt\nmessages.txt\n");
    testing::internal::CaptureStderr();
    const int code = run.Run();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.expected_code) << c.what;
    if (c.expected_code == 204) {
        EXPECT_NE(err.find("The name of the output report file is corrupted."), std::string::npos) << err;
        EXPECT_FALSE(std::filesystem::exists(run.dir / "report.txt"));
    } else {
        EXPECT_TRUE(std::filesystem::exists(run.dir / "report.txt"));
    }
}

std::string Dotted_Name(std::size_t length) {
    // "./././.../report.txt": a long name of a file that is there.
    std::string name = "report.txt";
    while (name.size() + 2 <= length) name.insert(0, "./");
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Long_Names,
    testing::Values(Long_Name_Case{"256 characters", Dotted_Name(256), 0},
                    Long_Name_Case{"257 characters", Dotted_Name(256) + "x", 204},
                    Long_Name_Case{"blanks to the limit then more", "report.txt" + std::string(246, ' ') + "x", 204},
                    Long_Name_Case{"trailing blanks beyond the limit", "report.txt" + std::string(300, ' '), 0}),
    [](const testing::TestParamInfo<Long_Name_Case>& info) { return korva_test::Test_Name(info.param.what); });

// The caller of a run refused before its files are open sees the block on
// standard error alone: it must be whole, byte for byte as it always was.
TEST(File_Safety, RefusedRunsTellStandardErrorTheWholeBlock) {
    const struct {
        const char* names;
        const char* error;
    } cases[] = {
        {"input.txt\nNAMES.DAT\nplot.txt\nmessages.txt\n",
         "\n\n**** Runtime Error No. 8 ****\n\nThe output file NAMES.DAT has the name of the names file. No analysis "
         "was performed.\n"},
        {"missing.txt\nreport.txt\nplot.txt\nmessages.txt\n",
         "\n\n**** Runtime Error No. 7 ****\n\nThe input data file missing.txt cannot be opened. No analysis was "
         "performed.\n"},
        {"input.txt\n\nplot.txt\nmessages.txt\n",
         "**** Runtime Error No. 17 ****\n\nOutput filename information is corrupted. No analysis was performed.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        Scratch_Run run;
        run.Copy_Input(kFixture);
        Write_File(run.dir / "NAMES.DAT", c.names);
        const Child_Run r = Run_In_Child(run.dir);
        ASSERT_TRUE(r.finished) << r.how;
        EXPECT_EQ(Read_File(run.dir / "stderr.txt"), c.error);
    }
}

}  // namespace
