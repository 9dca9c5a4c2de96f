// The entry, the names file, the four files and the input signature.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/run_records.h"
#include "run/signature.h"
#include "run_fixture.h"

using korva_test::Read_File;
using korva_test::Scratch_Run;
using korva_test::Write_File;

// Runs the korva entry in scratch directories and checks its return code, the files it leaves and
// the text on standard error, in the messages and in the report. Input Error N comes back as 100 +
// N and Runtime Error N as 200 + N, so 125 goes with No. 25 and 217 with No. 17. The names and
// input records live in process-wide state that outlasts a call, so several tests make two runs in
// a row, or plant old names first, to show that nothing stale is used. The signature reader is
// also called directly, without a run.
TEST(RunEntry, WrongInterfaceVersionReturns99AndCreatesNoFile) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input("KORVAP10\n");
    EXPECT_EQ(korva::Run_LGO(10003, 2), 99);
    EXPECT_FALSE(std::filesystem::exists(run.dir / "report.txt"));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "plot.txt"));
    EXPECT_FALSE(std::filesystem::exists(run.dir / "messages.txt"));
    // The decimal mode is stored before the version is looked at.
    EXPECT_EQ(korva::names_file_data.DecimalMode, "COMMA");
    // The second call changes only the mode argument, so the switch from COMMA to POINT shows that
    // this call stored it and that it is not a leftover or a default.
    EXPECT_EQ(korva::Run_LGO(10003, 1), 99);
    EXPECT_EQ(korva::names_file_data.DecimalMode, "POINT");
}

// A literal with embedded NUL bytes, taken whole.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
    // N counts the closing NUL that the compiler adds, hence N - 1. The usual constructor from a
    // pointer would stop at the first NUL: "in\0put.txt" would arrive as "in" and the case would
    // no longer hold an unreadable byte.
    return std::string(text, N - 1);
}

// One broken NAMES.DAT and the failure it must give. With write_names false the file is absent,
// which is not the same as an empty one: the first ends with 202, the second with 217.
struct Names_Case {
    const char* what;
    bool write_names;
    // A std::string and not a char pointer, because some cases carry NUL bytes inside the text.
    std::string names_text;
    int expected_code;
    const char* expected_stderr;
};
// Names the case in test listings.
void PrintTo(const Names_Case& c, std::ostream* os) { *os << c.what; }


class NamesFileFailure : public ::testing::TestWithParam<Names_Case> {};

TEST_P(NamesFileFailure, EndsWithItsRuntimeErrorOnStandardError) {
    const Names_Case& c = GetParam();
    Scratch_Run run;
    // Whatever names an earlier call read, in this process or another, a
    // call starts without them.
    korva::names_file_data.InputFileName = "input.txt";
    korva::names_file_data.ReportFileName = "report.txt";
    korva::names_file_data.PlotFileName = "plot.txt";
    // In the three-line case this old name would stand in for the absent fourth line if the call
    // did not clear it, and the expected 217 would not come.
    korva::names_file_data.RuntimeFileName = "messages.txt";
    if (c.write_names) Write_File(run.dir / "NAMES.DAT", c.names_text);
    run.Write_Input("KORVAP10\n");
    // Capture starts just before the run and has to be ended by GetCapturedStderr, since
    // googletest allows one capture of the stream at a time.
    testing::internal::CaptureStderr();
    const int code = run.Run();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, c.expected_code) << c.what;
    EXPECT_NE(err.find(c.expected_stderr), std::string::npos) << c.what << "\n" << err;
    // The names are checked before any output is opened, so even a case whose report name is good
    // leaves no report.txt.
    EXPECT_FALSE(std::filesystem::exists(run.dir / "report.txt")) << c.what;
}

// A control byte in a name gives a code of its own for that line (203, 204, 206), while a blank or
// absent name gives 217 with a text saying which one. The empty file lacks all four names and is
// reported for the input name, the first in order.
INSTANTIATE_TEST_SUITE_P(
    Cases, NamesFileFailure,
    ::testing::Values(Names_Case{"missing NAMES.DAT", false, "", 202,
                                 "**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted."},
                      Names_Case{"unreadable first line", true, Bytes("in\0put.txt\nr\np\nm\n"), 203,
                                 "**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted."},
                      Names_Case{"unreadable second line", true, Bytes("input.txt\nrep\0ort\np\nm\n"), 204,
                                 "**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted."},
                      Names_Case{"unreadable fourth line", true, Bytes("input.txt\nr\np\n\x01m\n"), 206,
                                 "**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted"},
                      Names_Case{"blank input name", true, "   \nr\np\nm\n", 217,
                                 "**** Runtime Error No. 17 ****\n\nInput data filename information corrupted. "
                                 "No analysis was performed."},
                      Names_Case{"blank plot name", true, "input.txt\nr\n\nm\n", 217,
                                 "Plot output filename information is corrupted. No analysis was performed."},
                      Names_Case{"three-line names file", true, "input.txt\nreport.txt\nplot.txt\n", 217,
                                 "**** Runtime Error No. 17 ****\n\nRun message filename information is corrupted. "
                                 "No analysis performed."},
                      Names_Case{"empty names file", true, "", 217, "Input data filename information corrupted."}));

TEST(RunEntry, NamesWrittenOnWindowsKeepNoCarriageReturn) {
    Scratch_Run run;
    // The first line has two blanks before its carriage return, so both kinds of trailing
    // character must go for the name to equal "input.txt".
    Write_File(run.dir / "NAMES.DAT", "input.txt  \r\nreport.txt\r\nplot.txt\r\nmessages.txt\r\n");
    run.Write_Input("");
    // Code 125 means that the input was found and its size read. A carriage return left on the
    // name would make it a missing file, which ends with 207.
    EXPECT_EQ(run.Run(), 125);
    EXPECT_EQ(korva::names_file_data.InputFileName, "input.txt");
    EXPECT_EQ(korva::names_file_data.RuntimeFileName, "messages.txt");
    EXPECT_TRUE(std::filesystem::exists(run.dir / "report.txt"));
    EXPECT_TRUE(std::filesystem::exists(run.dir / "messages.txt"));
}

TEST(RunEntry, ZeroSizeInputIsInputError25) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input("");
    EXPECT_EQ(run.Run(), 125);
    EXPECT_NE(run.Messages().find("\n\n**** Input Data Error No. 25 ****\n\n"
                                  "Size of the input data file is 0 bytes. No analysis could be performed.\n\n"),
              std::string::npos);
    // The report words the error differently from the messages file ("Length of input file"
    // against "Size of the input data file"), so each text is looked for separately.
    const std::string report = run.Report();
    EXPECT_NE(report.find("\n\nKorva ended prematurely due to input error number INP00025\n"
                          "\n**** Input Data Error No. 25 ****\n\n"
                          "Length of input file is 0 bytes. No analysis can be performed.\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("The analysis ended due to input error No. 25."), std::string::npos);
}

// One set of four file names that can be read but not used. The names text gives input, report,
// plot and messages, in that order.
struct File_Case {
    const char* what;
    const char* names;
    // When true, input.txt is made as a directory: the name exists, yet it must fail with the same
    // 207 as a missing file.
    bool input_is_directory;
    int expected_code;
};
// Names the case in test listings.
void PrintTo(const File_Case& c, std::ostream* os) { *os << c.what; }


class RunFileFailure : public ::testing::TestWithParam<File_Case> {};

TEST_P(RunFileFailure, EndsWithAClearErrorAndNoClaimOfSuccess) {
    const File_Case& c = GetParam();
    Scratch_Run run;
    Write_File(run.dir / "NAMES.DAT", c.names);
    if (c.input_is_directory)
        std::filesystem::create_directory(run.dir / "input.txt");
    else
        run.Write_Input("KORVAP10\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run.Run(), c.expected_code) << c.what;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("No analysis was performed."), std::string::npos) << err;
    // Matters most where the report is given the input's own name: opening that file for writing
    // would empty it, so the clash has to be found before the report is opened.
    if (!c.input_is_directory && std::filesystem::exists(run.dir / "input.txt")) {
        EXPECT_EQ(Read_File(run.dir / "input.txt"), "KORVAP10\n") << "the input must survive";
    }
    EXPECT_EQ(Read_File(run.dir / "messages.txt").find("ended normally"), std::string::npos);
}

// An input that cannot be used gives 207, an output that clashes or cannot be created gives 208.
// "plot.txt" and "./plot.txt" differ as text but are one file, so comparing the names as strings
// would not catch the last case.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunFileFailure,
    ::testing::Values(File_Case{"missing input", "absent.txt\nreport.txt\nplot.txt\nmessages.txt\n", false, 207},
                      File_Case{"directory as input", "input.txt\nreport.txt\nplot.txt\nmessages.txt\n", true, 207},
                      File_Case{"report over the input", "input.txt\ninput.txt\nplot.txt\nmessages.txt\n", false, 208},
                      File_Case{"report in a missing folder", "input.txt\nno/such/dir/r.txt\nplot.txt\nmessages.txt\n",
                                false, 208},
                      // Two outputs in one file would overwrite each other's lines.
                      File_Case{"report and plot alike", "input.txt\nout.txt\nout.txt\nmessages.txt\n", false, 208},
                      File_Case{"plot and messages one file by two names",
                                "input.txt\nreport.txt\nplot.txt\n./plot.txt\n", false, 208}));

// A first line and whether the item read from it equals the signature. A line that yields no item
// and one that yields a different item both count as no match.
struct Signature_Case {
    const char* line;
    bool matches;
};
// Names the case in test listings.
void PrintTo(const Signature_Case& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.line)); }


class Signature : public ::testing::TestWithParam<Signature_Case> {};

TEST_P(Signature, FirstFreeFormatItemCutToEightCharacters) {
    std::string item;
    const bool found = korva::First_Item_As_Signature(GetParam().line, item);
    // The item is compared only when the reader reports one, so its content after a failed read
    // does not matter.
    EXPECT_EQ(found && item == korva::kInputSignature, GetParam().matches) << GetParam().line;
}

// The cut to eight characters turns "KORVAP10X" into a match, while "KORVAP1" has only seven and
// fails. Leading blanks, a tab and quotes are passed over and letter case counts. A leading comma
// makes the first item empty, a leading slash ends the reading before any item, and the blank in
// "KORVA P10" ends the item at "KORVA".
INSTANTIATE_TEST_SUITE_P(Cases, Signature,
                         ::testing::Values(Signature_Case{"KORVAP10", true}, Signature_Case{"   KORVAP10, title", true},
                                           Signature_Case{"\tKORVAP10/", true}, Signature_Case{"KORVAP10X", true},
                                           Signature_Case{"'KORVAP10'", true}, Signature_Case{"korvap10", false},
                                           Signature_Case{"KORVAP1", false}, Signature_Case{", KORVAP10", false},
                                           Signature_Case{"/KORVAP10", false}, Signature_Case{"", false},
                                           Signature_Case{"KORVA P10", false}));

namespace {

// A complete input that runs to code 0. Its title, "Fixture of the input front door", is what a
// later test looks for in the report.
std::string Front_Door_Input() { return Read_File(std::string(KORVA_TEST_DATA) + "/front_door_soft_clay_us.txt"); }

// The report without its date and time line, which differs between runs.
std::string Without_Clock(const std::string& report) {
    std::string out;
    // A line is dropped only when it holds both "Date:" and "Time:"; a line with just one of them
    // is kept and still compared.
    for (const std::string& line : korva_test::Split_Lines(report))
        if (line.find("Date:") == std::string::npos || line.find("Time:") == std::string::npos) out += line + "\n";
    return out;
}

}  // namespace

// Editors on some systems put a UTF-8 byte-order mark before the first line;
// it is no part of the signature, with either line end.
TEST(RunEntry, ByteOrderMarkBeforeTheSignatureIsSkipped) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(Front_Door_Input());
    ASSERT_EQ(run.Run(), 0);
    // The report of the unmarked input is the yardstick for both marked ones, so the run before it
    // is asserted: without a good report there is nothing to compare with.
    const std::string plain = Without_Clock(run.Report());
    run.Write_Input("\xEF\xBB\xBF" + Front_Door_Input());
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(Without_Clock(run.Report()), plain);
    std::string crlf;
    // Puts a carriage return before each line feed, so "a\nb" becomes "a\r\nb"; the three mark
    // bytes pass through unchanged.
    for (char c : "\xEF\xBB\xBF" + Front_Door_Input()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    run.Write_Input(crlf);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(Without_Clock(run.Report()), plain);
}

// An input whose first line is not the signature. The problem text is expected in the report, the
// where text in both the report and the messages file.
struct Missing_Signature_Case {
    const char* what;
    std::string input;
    std::string problem;
    std::string where;
};
void PrintTo(const Missing_Signature_Case& c, std::ostream* os) { *os << c.what; }

// Shared by the cases whose first line is blank, whether or not a signature follows further down.
constexpr const char* kBlankFirstLine =
    "Problem:  The first line of the input data file is blank; the signature must stand on the first line, with "
    "no line above it.";

class MissingSignature : public ::testing::TestWithParam<Missing_Signature_Case> {};

// Without its signature a file was read no further and the run went on with
// the records as they stood, to stop at Input Error 17 about pile property
// points; it now stops at once and says what the first line must be.
TEST_P(MissingSignature, IsAnInputErrorSayingTheFirstLineMustBeTheSignature) {
    const Missing_Signature_Case& c = GetParam();
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(c.input);
    EXPECT_EQ(run.Run(), 199);
    // Searched for as one piece, so the order of problem, solution, place and closing line counts,
    // and so do the blank lines between them.
    const std::string block = "\n\n***** Input Error No. 99 *****\n\n" + c.problem +
                              "\nSolution: The first line of the input data file must be the signature "
                              "\"KORVAP10\".\n\n" +
                              c.where +
                              "\n\n\nKorva ended prematurely due to input error "
                              "number INP00099\n";
    EXPECT_NE(run.Report().find(block), std::string::npos) << run.Report();
    EXPECT_NE(run.Messages().find(c.where), std::string::npos) << run.Messages();
    // The run must stop at the signature: going on to the later checks would add this second error
    // to the report.
    EXPECT_EQ(run.Report().find("Input Data Error No. 17"), std::string::npos);
}

// A first line with text is quoted back as it stands, a blank one is only called blank. In "after
// blank lines" the later "KORVAP1" is wrong as well, but the blank first line is what gets
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingSignature,
    ::testing::Values(Missing_Signature_Case{"lower case", "korvap10\nEND\n",
                                             "Problem:  The input data file does not begin with its signature line.",
                                             "Line 1 of the input data file:\nkorvap10"},
                      Missing_Signature_Case{"signature left out", "TITLE\nPier 7\n\n\n\n\nEND\n",
                                             "Problem:  The input data file does not begin with its signature line.",
                                             "Line 1 of the input data file:\nTITLE"},
                      Missing_Signature_Case{"after blank lines", "\n  \nKORVAP1\nEND\n", kBlankFirstLine,
                                             "Line 1 of the input data file is blank."},
                      // The signature must stand on the first line, as the input reference
                      // says: a blank line above it is refused, not passed over.
                      Missing_Signature_Case{"blank line above the signature", "\nKORVAP10\nEND\n", kBlankFirstLine,
                                             "Line 1 of the input data file is blank."},
                      Missing_Signature_Case{"blank lines only", "\n\n   \n", kBlankFirstLine,
                                             "Line 1 of the input data file is blank."}));

// In a host process the report of a file without its signature showed the
// title of the previous run's input: that run's records stood in for the
// ones never read. The report of such a run holds the error alone.
TEST(RunEntry, ReportOfAFileWithoutSignatureShowsNoEarlierTitle) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(Front_Door_Input());
    ASSERT_EQ(run.Run(), 0);
    // Shows that the title does reach a report in this process; without that, its absence from the
    // second report would prove nothing.
    ASSERT_NE(run.Report().find("Fixture of the input front door"), std::string::npos);
    // The last character is the letter O, not a zero, so the item has the full eight characters
    // and still fails. The new title below it is never read.
    run.Write_Input("KORVAP1O\nTITLE\nA new title\n\n\n\n\nEND\n");
    EXPECT_EQ(run.Run(), 199);
    const std::string report = run.Report();
    EXPECT_EQ(report.find("Fixture of the input front door"), std::string::npos) << report;
    // The options section must be missing too, as its values could only come from the earlier
    // run's records.
    EXPECT_EQ(report.find("Program Options and Settings"), std::string::npos) << report;
}
