// Report header, files-used block, wrapped text and the date and time line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/run_records.h"
#include "records/input_records.h"
#include "input_report/file_name_parts.h"
#include "input_report/report.h"
#include "input_report/report_capture.h"
#include "records/report_records.h"

namespace korva_test {
namespace {

using korva::names_file_data;
using korva::option_flags;

// Stores the four names in the global names_file_data. Reset_Report_Inputs does not clear them, so
// each header test sets all four or it would print those of an earlier test.
void Set_File_Names(const std::string& input, const std::string& report, const std::string& plot,
                    const std::string& runtime) {
    names_file_data.InputFileName = input;
    names_file_data.ReportFileName = report;
    names_file_data.PlotFileName = plot;
    names_file_data.RuntimeFileName = runtime;
}

// Rules span the full 80 columns of the report; titles between them are centred on column 41.
const std::string kDashes(80, '-');
const std::string kEquals(80, '=');

// Checks the complete header in both files. The title "Files Used for Analysis" has 23 characters,
// so it starts in column 41 - 11 = 30, after 29 blanks.
TEST(Report_Header, WideFormOnReportAndRuntimeFiles) {
    Reset_Report_Inputs(1);
    names_file_data.VersionText = "2018-10.004";  // 11 characters
    // The plot file sits in a different directory on purpose: the header prints one path, that of
    // the input file, and bare names for the rest, so "C:\Out\" appears nowhere in the expected
    // lines. The runtime name has neither directory nor extension and must come through unchanged.
    Set_File_Names("C:\\Jobs\\Pier 4\\pier4.lp12d", "C:\\Jobs\\Pier 4\\pier4.lp12o", "C:\\Out\\pier4.lp12p",
                   "messages");
    const Captured out = Capture([] { korva::Print_Report_Header(); });
    // Version line centred on column 41: 41 - (27 + 11) / 2 = 22, so 21 blanks.
    const std::vector<std::string> report = {kEquals,
                                             "",
                                             std::string(21, ' ') + "Korva for Windows, Version 2018-10.004",
                                             "",
                                             std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts",
                                             std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method",
                                             "",
                                             kEquals,
                                             "",
                                             "",
                                             kDashes,
                                             std::string(41 - 23 / 2 - 1, ' ') + "Files Used for Analysis",
                                             kDashes,
                                             "",
                                             "Path to file locations:",
                                             "\\Jobs\\Pier 4\\",
                                             "",
                                             "Name of input data file:      ",
                                             "pier4.lp12d",
                                             "",
                                             "Name of output report file:   ",
                                             "pier4.lp12o",
                                             "",
                                             "Name of plot output file:     ",
                                             "pier4.lp12p",
                                             "",
                                             "Name of runtime message file: ",
                                             "messages",
                                             "",
                                             ""};
    // Comparing whole vectors also fixes the number and place of blank lines, including the two
    // that close the block.
    EXPECT_EQ(out.report, report);
    // The runtime copy shows drive and directory, and its own label widths.
    const std::vector<std::string> runtime = {"File Path and Names Used for Analysis:",
                                              "",
                                              "Path to file locations:       ",
                                              "C:\\Jobs\\Pier 4\\",
                                              "",
                                              "Name of input data file:      ",
                                              "pier4.lp12d",
                                              "",
                                              "Name of output report file:  ",
                                              "pier4.lp12o",
                                              "",
                                              "Name of plot output file:     ",
                                              "pier4.lp12p",
                                              "",
                                              "Name of runtime message file: ",
                                              "messages",
                                              "",
                                              ""};
    EXPECT_EQ(out.runtime, runtime);
}

// The fixed part of the version line, with its closing blank, is 27 characters long, and that
// blank must survive in the file.
TEST(Report_Header, EmptyVersionStartsInColumn28) {
    Reset_Report_Inputs(1);
    names_file_data.VersionText = "";
    Set_File_Names("in.txt", "out.txt", "plot.txt", "run.txt");
    const Captured out = Capture([] { korva::Print_Report_Header(); });
    // Stops the test before out.report[2] is read from a report that is too short. Index 2 is the
    // version line, after the rule and one blank line.
    ASSERT_GE(out.report.size(), 3u);
    // 41 - 27 / 2 = 28.
    EXPECT_EQ(out.report[2], std::string(27, ' ') + "Korva for Windows, Version ");
}

// Names are cut into pieces of 80 columns. The 92-character directory gives 80 + 12, and the 12
// are filled with 68 blanks. The 249-character file name gives 80 + 80 + 80 + 9, and the fourth
// piece is written without fill. Short names still take a full first piece, such as 10 characters
// of "report.out" and 70 blanks.
TEST(Report_Header, NarrowFormWrapsLongNamesOnFourLines) {
    Reset_Report_Inputs(1);
    // Set after the reset, which puts option_flags back to its defaults and would otherwise select
    // the wide form again.
    option_flags.PrintNarrowReport = true;
    const std::string dir = "/" + std::string(90, 'd') + "/";  // 92 characters
    const std::string base(245, 'b');                          // 249 with ".txt"
    Set_File_Names(dir + base + ".txt", "report.out", "plot.out", "run.out");
    const Captured out = Capture([] { korva::Print_Report_Header(); });
    const int at = Find_Line(out.report, "Path to file locations on this computer:");
    // Find_Line gives -1 when the label is missing; without this stop, begin() + at would point
    // before the first line.
    ASSERT_GE(at, 0);
    const std::vector<std::string> expected = {
        "Path to file locations on this computer:",
        dir.substr(0, 80),
        dir.substr(80) + std::string(68, ' '),  // pieces 2 and 3 are 80 columns when written
        "",
        "Name of the input data file:      ",
        (base + ".txt").substr(0, 80),
        (base + ".txt").substr(80, 80),
        (base + ".txt").substr(160, 80),
        (base + ".txt").substr(240),  // 9 characters, the last piece trimmed: at most 16
        "",
        "Name of the output report file:   ",
        "report.out" + std::string(70, ' '),  // the first piece is always 80 columns
        "",
        "Name of the plot output file:     ",
        "plot.out" + std::string(72, ' '),
        "",
        "Name of the runtime message file: ",
        "run.out" + std::string(73, ' ')};
    // Takes everything from the path label to the end of the report, so the test leaves the title
    // lines above it unchecked but fails on any extra line after the last name.
    const std::vector<std::string> got(out.report.begin() + at, out.report.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(out.runtime.front(), "File Path and Names Used for Analysis:");
    // The runtime file pads its labels differently from the report: seven blanks follow this one,
    // where the report has none. Find_Line compares whole lines, so the blanks count.
    EXPECT_NE(Find_Line(out.runtime, "Path to file locations on this computer:       "), -1);
    EXPECT_NE(Find_Line(out.runtime, "Name of the output report file:  "), -1);
}

// The text passed in is 83 characters long, but its three trailing blanks do not count towards the
// limit: it stays on one line and the blanks are dropped.
TEST(Report_Header, WrappedTextOfAtMost80CharactersIsOneLine) {
    Reset_Report_Inputs(1);
    const Captured out = Capture([] { korva::Write_Wrapped_Text(std::string(80, 'x') + "   "); });
    EXPECT_EQ(out.report, std::vector<std::string>{std::string(80, 'x')});
}

// One path and the four parts expected from it. The name becomes the suffix of the generated test
// name, so it must be unique and hold only letters, digits and underscores.
struct Split_Case {
    const char* name;
    std::string path;
    std::string drive, directory, base, extension;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const Split_Case& c, std::ostream* os) { *os << c.name; }

class File_Name_Split : public ::testing::TestWithParam<Split_Case> {};

TEST_P(File_Name_Split, TakesNameApart) {
    const Split_Case& c = GetParam();
    const korva::File_Name_Parts p = korva::Split_File_Name(c.path);
    EXPECT_EQ(p.Drive, c.drive);
    EXPECT_EQ(p.Directory, c.directory);
    EXPECT_EQ(p.BaseName, c.base);
    EXPECT_EQ(p.Extension, c.extension);
}

// The rules behind the cases: trailing blanks of the path are dropped, the directory keeps its
// last separator, and the extension keeps its dot. ".lp12" is split off, but the seven characters
// of ".backup" are too long and stay in the base name. A dot that opens the name, as in ".korva",
// starts no extension. Both slash styles separate directories.
INSTANTIATE_TEST_SUITE_P(
    Cases, File_Name_Split,
    ::testing::Values(Split_Case{"windows", "D:\\a\\b\\pile.lp12  ", "D:", "\\a\\b\\", "pile", ".lp12"},
                      Split_Case{"posix_no_drive", "/home/u/run/pile.txt", "", "/home/u/run/", "pile", ".txt"},
                      Split_Case{"bare", "pile", "", "", "pile", ""},
                      Split_Case{"long_extension_stays_in_base", "x/pile.backup", "", "x/", "pile.backup", ""},
                      Split_Case{"hidden_file", "x/.korva", "", "x/", ".korva", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks centring, column positions and number forms: the hour is written without a leading zero,
// minutes and seconds with two digits, so 7, 4, 9 becomes 7:04:09. The 25-character title starts
// in column 41 - 12 = 29.
TEST(Date_And_Time, LineLayout) {
    Reset_Report_Inputs(1);
    // The leading true fixes the date and time to these values, so the expected line does not
    // depend on when the test runs.
    korva::analysis_date_time = korva::Analysis_Date_Time{true, 2026, 3, 5, 7, 4, 9};
    const Captured out = Capture([] { korva::Print_Date_And_Time(); });
    // Reset_Report_Inputs does not touch this flag, so it is cleared here, right after the
    // capture, to keep the fixed time from carrying over into later tests.
    korva::analysis_date_time.b_FixedDateTime = false;
    // "Date:  March 5, 2026" after 15 blanks is 35 columns; "Time:" from column 51.
    const std::vector<std::string> expected = {
        "",      kDashes, std::string(41 - 25 / 2 - 1, ' ') + "Date and Time of Analysis",
        kDashes, "",      std::string(15, ' ') + "Date:  March 5, 2026" + std::string(15, ' ') + "Time:   7:04:09",
        "",      ""};
    EXPECT_EQ(out.report, expected);
}

}  // namespace
}  // namespace korva_test
