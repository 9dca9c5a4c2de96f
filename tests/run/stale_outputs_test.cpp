// A run refused at its files leaves no output of an earlier run looking like
// its own: each output it names that it may write is begun afresh and told
// why the run stopped, whichever of the four files was refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "run_fixture.h"
#include "test_name.h"

namespace {

namespace fs = std::filesystem;
using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Write_File;

// Serves twice: copied in as the run's input, and read again at the end as the reference the input
// file must still equal.
const fs::path kFixture = fs::path(KORVA_TEST_DATA) / "valid_soil_soft_clay_us.txt";

// One way to have a file refused. Either the refuse step changes the folder, or it does nothing
// and the names alone cause the clash, as when the messages are sent to input.txt.
struct Refused_File_Case {
    const char* what;
    // Done in the run's folder after a normal run with the usual names.
    void (*refuse)(const fs::path& dir);
    const char* names;  // NAMES.DAT of the refused run
    // 207 where the input is refused, 208 where one of the outputs is; the texts show the code
    // less 200.
    int expected_code;
};
// Found by GoogleTest through argument-dependent lookup, so a failure shows the case's description
// and not the bytes of the struct.
void PrintTo(const Refused_File_Case& c, std::ostream* os) { *os << c.what; }

// The file has to go first, since a directory cannot be created under a name that a regular file
// holds.
void Replace_By_Folder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

const char* const kUsualNames = "input.txt\nreport.txt\nplot.txt\nmessages.txt\n";

class Refused_File : public testing::TestWithParam<Refused_File_Case> {};

TEST_P(Refused_File, LeavesNoOutputOfTheRunBefore) {
    const Refused_File_Case& c = GetParam();
    Scratch_Run run;
    run.Copy_Input(kFixture);
    run.Write_Names();
    ASSERT_EQ(run.Run(), 0);
    // Makes sure the old text is really there; without it, finding no "ended normally" after the
    // refused run would prove nothing.
    ASSERT_NE(run.Messages().find("The analysis ended normally."), std::string::npos);

    // Must come after the normal run, whose outputs are the stale ones looked for below.
    c.refuse(run.dir);
    Write_File(run.dir / "NAMES.DAT", c.names);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run.Run(), c.expected_code);
    const std::string err = testing::internal::GetCapturedStderr();
    // Code 207 gives "Runtime Error No. 7", code 208 gives "No. 8".
    const std::string title = "**** Runtime Error No. " + std::to_string(c.expected_code - 200) + " ****";
    const std::string ended = "The analysis ended due to runtime error No. " + std::to_string(c.expected_code - 200) +
                              ".";
    // Standard error is checked in each case, as the messages file may itself be the one refused.
    EXPECT_NE(err.find(title), std::string::npos) << err;

    const std::string report_name = korva_test::Split_Lines(c.names)[1];
    const std::string plot_name = korva_test::Split_Lines(c.names)[2];
    const std::string messages_name = korva_test::Split_Lines(c.names)[3];
    for (const std::string& name : {report_name, messages_name}) {
        const fs::path path = run.dir / name;
        // A folder has no text to read, and the input and names files are not outputs to be begun
        // afresh, so a name that points at one of them is passed over.
        if (!fs::is_regular_file(path) || name == "input.txt" || name == "NAMES.DAT") continue;
        const std::string text = Read_File(path);
        EXPECT_EQ(text.find("ended normally"), std::string::npos) << name << ":\n" << text;
        EXPECT_NE(text.find(title), std::string::npos) << name << ":\n" << text;
        EXPECT_NE(text.find(ended), std::string::npos) << name << ":\n" << text;
    }
    const fs::path plot = run.dir / plot_name;
    // A plot that is the same file as the report, by name or by hard link, holds the error text
    // and would fail the one-line check. The name comparisons come first, so equivalent() is asked
    // only about differing names.
    if (fs::is_regular_file(plot) && plot_name != "input.txt" && plot_name != report_name &&
        plot_name != messages_name && !fs::equivalent(plot, run.dir / report_name)) {
        // Begun afresh: nothing but the line that closes it with the run
        // identity.
        const std::string text = Read_File(plot);
        const std::string start = std::string(104, ' ') + "Run identity: ";
        // rfind from position 0 tests the prefix alone; the first newline being the last character
        // means exactly one line. An empty file fails too.
        EXPECT_TRUE(text.rfind(start, 0) == 0 && text.find('\n') == text.size() - 1)
            << "the plot-data file of the run before survived:\n"
            << text;
    }
    // The input is never written.
    if (fs::is_regular_file(run.dir / "input.txt")) {
        // Skipped where the case removed the input or put a folder in its place. It matters most
        // where the messages are named input.txt.
        EXPECT_EQ(Read_File(run.dir / "input.txt"), Read_File(kFixture));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused_File,
    testing::Values(
        Refused_File_Case{"input missing", [](const fs::path& d) { fs::remove(d / "input.txt"); }, kUsualNames, 207},
        Refused_File_Case{"input a folder", [](const fs::path& d) { Replace_By_Folder(d / "input.txt"); }, kUsualNames,
                          207},
        Refused_File_Case{"report a folder", [](const fs::path& d) { Replace_By_Folder(d / "report.txt"); },
                          kUsualNames, 208},
        Refused_File_Case{"plot a folder", [](const fs::path& d) { Replace_By_Folder(d / "plot.txt"); }, kUsualNames,
                          208},
        Refused_File_Case{"messages a folder", [](const fs::path& d) { Replace_By_Folder(d / "messages.txt"); },
                          kUsualNames, 208},
        Refused_File_Case{"plot a second name of the report",
                          [](const fs::path& d) {
                              // A hard link cannot be made over an existing name, so the old plot
                              // is removed first; afterwards both names lead to the report's
                              // contents.
                              fs::remove(d / "plot.txt");
                              fs::create_hard_link(d / "report.txt", d / "plot.txt");
                          },
                          kUsualNames, 208},
        Refused_File_Case{"messages over the input", [](const fs::path&) {},
                          "input.txt\nreport.txt\nplot.txt\ninput.txt\n", 208},
        Refused_File_Case{"report over the names file", [](const fs::path&) {},
                          "input.txt\nNAMES.DAT\nplot.txt\nmessages.txt\n", 208}),
    [](const testing::TestParamInfo<Refused_File_Case>& info) { return korva_test::Test_Name(info.param.what); });

}  // namespace
