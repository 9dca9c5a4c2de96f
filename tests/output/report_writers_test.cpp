// Shared report, runtime-message and plot-data writers, checked on real files
// read back. Every expected field was counted by hand from the field rules:
// e.g. Write_Real(0.0005, 12) is one blank, then F11.7 = "0.0005000" (9
// characters) right-aligned in 11, so three blanks in all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "output/report_writers.h"
#include "records/run_records.h"

namespace {

using namespace korva;

// Returns the lines without their newlines and keeps blank ones, so indices match positions in the
// file. A file that cannot be opened gives an empty vector, which the size checks in the tests
// then catch.
std::vector<std::string> Read_Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Opens the report, plot-data and runtime-message files in a fresh temporary
// directory; restores the decimal mode and closes the files afterwards.
class Report_Writers : public ::testing::Test {
protected:
    std::string dir;
    // The decimal mode lives in a global record that outlasts the fixture, so its value is held
    // here for TearDown to put back.
    std::string saved_mode;

    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/korva_fmt_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        saved_mode = names_file_data.DecimalMode;
        names_file_data.DecimalMode = "POINT";
        // The open report line is global too; a piece left in it would be put in front of the
        // first line this test writes.
        Clear(report_line_state.line);
        ASSERT_TRUE(Open_For_Writing(run_files.Report_File, dir + "/report.txt"));
        ASSERT_TRUE(Open_For_Writing(run_files.Plot_File, dir + "/plot.txt"));
        ASSERT_TRUE(Open_For_Writing(run_files.Runtime_File, dir + "/runtime.txt"));
    }
    // The files are closed before the directory is removed. A test may have closed one already
    // through Report, Plot or Runtime, so Close has to accept a file that is not open.
    void TearDown() override {
        Close(run_files.Report_File);
        Close(run_files.Plot_File);
        Close(run_files.Runtime_File);
        Clear(report_line_state.line);
        names_file_data.DecimalMode = saved_mode;
        std::string command = "rm -rf '" + dir + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }
    // Closing first gets buffered text onto disk before the file is read. Since the file stays
    // closed, call this once, after the last write; Plot and Runtime work the same way.
    std::vector<std::string> Report() {
        Close(run_files.Report_File);
        return Read_Lines(dir + "/report.txt");
    }
    std::vector<std::string> Plot() {
        Close(run_files.Plot_File);
        return Read_Lines(dir + "/plot.txt");
    }
    std::vector<std::string> Runtime() {
        Close(run_files.Runtime_File);
        return Read_Lines(dir + "/runtime.txt");
    }
};

// One call of Write_Real and the exact text it must give. The expected text is as long as the
// width, leading blanks included.
struct Real_Case {
    double value;
    int width;
    const char* expected;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Rows of the form table at and around each boundary, for several widths.
// Width 12: 0 F11.4 | >999999999 ES11.4 | >1000 F11.0 | >0.001 F11.6 |
// 0.00001..0.001 F11.7 | below ES11.4.
const Real_Case kRealCases[] = {
    // width 12
    {1e-13, 12, "      0.0000"},
    {-1e-13, 12, "      0.0000"},
    {-0.0, 12, "      0.0000"},
    {1e-12, 12, "  1.0000E-12"},  // not below 1e-12: kept
    {1000.0, 12, " 1000.000000"},
    {1000.0000001, 12, "       1000."},
    {1000.5, 12, "       1001."},
    {1234.4, 12, "       1234."},
    {-1234.4, 12, "      -1234."},
    {999999999.0, 12, "  999999999."},
    {999999999.4, 12, "  1.0000E+09"},  // above 10^9 - 1
    {1.0e9, 12, "  1.0000E+09"},
    {-1000.0, 12, " ***********"},
    {2.5, 12, "    2.500000"},
    {0.0011, 12, "    0.001100"},
    {0.0010000001, 12, "    0.001000"},
    {0.001, 12, "   0.0010000"},  // 10^-3 itself takes the seven-decimal row
    {0.0005, 12, "   0.0005000"},
    {0.00001, 12, "   0.0000100"},  // 10^-5 itself still fixed
    {0.0000099999, 12, "  9.9999E-06"},
    {0.000009, 12, "  9.0000E-06"},
    {-0.000009, 12, " -9.0000E-06"},
    {1.5e150, 12, "  1.5000+150"},
    {-2.5e200, 12, " -2.5000+200"},
    {kInf, 12, " ***********"},
    {-kInf, 12, " ***********"},
    {kNaN, 12, "  Not-a-Numb"},
    {kNaN, 14, "  Not-a-Number"},
    {kNaN, 16, "    Not-a-Number"},
    {kNaN, 10, "  Not-a-Nu"},
    // width 10: 0 F9.2 | >9999999 ES9.2 | >1000 F9.0 | >0.1 F9.4 | 0.001..0.1 F9.5
    {0.0, 10, "      0.00"},
    {9999999.0, 10, "  9999999."},
    {10000000.0, 10, "  1.00E+07"},
    {1000.0, 10, " 1000.0000"},
    {-1000.0, 10, " *********"},
    {0.15, 10, "    0.1500"},
    {0.1, 10, "   0.10000"},
    {0.001, 10, "   0.00100"},
    {0.000999, 10, "  9.99E-04"},
    // width 11: 0 F10.3 | >99999999 ES10.3 | >1000 F10.0 | >0.01 F10.5 | 1e-4..0.01 F10.6
    {99999999.0, 11, "  99999999."},
    {99999999.5, 11, "  1.000E+08"},
    {0.01, 11, "   0.010000"},
    // width 13: 0 F12.5 | >1e10-1 ES12.5 | ... | 1e-6..1e-4 F12.8
    {0.0001, 13, "   0.00010000"},
    {1e10, 13, "  1.00000E+10"},
    // width 16: 0 F15.8 | >1e13-1 ES15.8 | >1000 F15.0 | >1e-7 F15.10 | 1e-9..1e-7 F15.11
    {0.0, 16, "      0.00000000"},
    {9999999999999.0, 16, "  9999999999999."},
    {1e13, 16, "  1.00000000E+13"},
    {123.456, 16, "  123.4560000000"},
    {1e-7, 16, "   0.00000010000"},
    {1e-9, 16, "   0.00000000100"},
    {9e-10, 16, "  9.00000000E-10"},
    // widths 14, 15, 17, 18, 19: one row each
    {0.0, 14, "      0.000000"},
    {1e11, 14, "  1.000000E+11"},
    {1000.0, 15, " 1000.000000000"},
    {0.5, 17, "    0.50000000000"},
    {1e-8, 18, "    0.000000010000"},
    {1234.4, 19, "              1234."},
    // width 20: 10^17 - 1 is lost in double arithmetic; 10^17 still goes ES
    {1e17, 20, "  1.000000000000E+17"},
    {99999999999999984.0, 20, "  99999999999999984."},
    {1e-12, 20, "   0.000000000001000"},
};

TEST_F(Report_Writers, WriteRealChoosesFormByMagnitudeAndWidth) {
    for (const auto& c : kRealCases) {
        Write_Real(c.value, c.width);
        // One line per case keeps line i of the file matched with kRealCases[i].
        End_Report_Line();
    }
    auto lines = Report();
    // The count must agree before the loop below indexes the table by line number; a lost or extra
    // line stops the test here.
    ASSERT_EQ(lines.size(), std::size(kRealCases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], kRealCases[i].expected)
            << "Write_Real(" << kRealCases[i].value << ", " << kRealCases[i].width << ")";
}

// Shows that the decimal mode reaches the report and runtime formatters while the plot formatter
// keeps its point.
TEST_F(Report_Writers, DecimalCommaInReportAndRuntimeButNotInPlot) {
    names_file_data.DecimalMode = "COMMA";
    Write_Real(2.5, 12);
    Write_Real(1e9, 12);
    Write_Real(1234.4, 12);
    Write_Real(0.0, 12);
    End_Report_Line();
    // The three fields are 6, 10 and 10 columns wide and join without separators. The same 0.5
    // shows the difference between the exponent forms: ES puts a nonzero digit before the decimal
    // sign, 5,000E-01, and E puts a zero there, 0,500E+00.
    Write_Report_Line(Report_F(2.5, 6, 2) + Report_ES(0.5, 10, 3) + Report_E(0.5, 10, 3));
    Write_Runtime_Line(Runtime_F(2.5, 6, 2) + Runtime_ES(0.5, 10, 3));
    Write_Plot_Line(Plot_ES(1.0));
    // The first line is four fields of 12 columns, and the choice of form by magnitude is the same
    // as with a point: 1234.4 has no decimals left but keeps its closing comma.
    EXPECT_EQ(Report(), (std::vector<std::string>{"    2,500000  1,0000E+09       1234,      0,0000",
                                                  "  2,50 5,000E-01 0,500E+00"}));
    EXPECT_EQ(Runtime(), std::vector<std::string>{"  2,50 5,000E-01"});
    EXPECT_EQ(Plot(), std::vector<std::string>{"  1.0000000E+00"});
}

TEST_F(Report_Writers, DecimalModeOtherThanCommaUsesPoint) {
    names_file_data.DecimalMode = "POINT";
    EXPECT_EQ(Report_Decimal(), '.');
    names_file_data.DecimalMode = "COMMA";
    EXPECT_EQ(Report_Decimal(), ',');
    names_file_data.DecimalMode = "";
    EXPECT_EQ(Report_Decimal(), '.');
}

// Write_Integer takes the width by reference and changes it to 10 when it lies outside 1 to 16, so
// the caller sees the repair. A valid width stays as it is even when the number does not fit:
// 123456 in 3 columns gives three asterisks, and -5 in 1 column gives one.
TEST_F(Report_Writers, WriteIntegerRepairsWidthOutsideOneToSixteen) {
    struct Case {
        int value;
        int width;
        int width_after;
        const char* expected;
    } cases[] = {
        {42, 5, 5, "   42"},
        {42, 0, 10, "        42"},
        {42, -1, 10, "        42"},
        {42, 17, 10, "        42"},
        {-7, 16, 16, "              -7"},
        {123456, 3, 3, "***"},
        {-5, 1, 1, "*"},
    };
    for (auto& c : cases) {
        // A copy is passed because the call may change it; the table keeps the original width for
        // the failure message.
        int width = c.width;
        Write_Integer(c.value, width);
        End_Report_Line();
        EXPECT_EQ(width, c.width_after) << "width " << c.width;
    }
    auto lines = Report();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].expected);
}

// Pieces collect in the open line until something ends it. Write_Text_Line and Write_Units_Label
// end it themselves, while Write_Report_Text, Write_Text10 and Write_Blanks leave it open.
TEST_F(Report_Writers, TextPiecesAndLineEnds) {
    End_Report_Line();         // an empty line
    Write_Text_Line("abc  ");  // trailing blanks kept
    Write_Report_Text("X");
    // This call also ends the line, so the ten-column text that follows starts a new one.
    Write_Units_Label("lbs  ");  // one blank, text without its trailing blanks
    // Twelve characters are cut to the first ten, with no blank added before or after.
    Write_Text10("ABCDEFGHIJKL");
    Write_Blanks(2);
    Write_Text10("Sand");  // a short text fills out its 10 columns
    // The bar makes the six blanks that fill out "Sand" visible in the expected line.
    Write_Report_Text("|");
    End_Report_Line();
    EXPECT_EQ(Report(), (std::vector<std::string>{"", "abc  ", "X lbs", "ABCDEFGHIJ  Sand      |"}));
}

TEST_F(Report_Writers, LabelLineTabsToColumn56) {
    Write_Report_Text("Shear force at pile head");
    // Moves the open line on so that the next piece starts in column 56, whatever the length of
    // the label.
    Tab_Report_To(56);
    Write_Report_Text("= ");
    Write_Report_Text(Report_F(1234.56, 12, 1));
    // Ends the line as well, which is why no End_Report_Line follows.
    Write_Units_Label("lbs");
    auto lines = Report();
    ASSERT_EQ(lines.size(), 1u);
    // 24-character label, 31 blanks to column 55, "= " at 56, value from 58.
    EXPECT_EQ(lines[0], "Shear force at pile head" + std::string(31, ' ') + "=       1234.6 lbs");
    // find counts from zero, so column 56 is index 55.
    EXPECT_EQ(lines[0].find('='), 55u);
}

// The label counts as ten characters, its trailing blanks included, and it is that block which is
// centred, not the visible word. An odd spare blank goes to the left: width 13 leaves three, two
// before and one after. Width 20 puts five on each side.
TEST_F(Report_Writers, CentredLabelsInWidthsTenToTwenty) {
    const std::string label = "Depth     ";
    Write_Centred_Label(label, 13);
    Write_Report_Text("|");
    Write_Centred_Label(label, 10);
    Write_Report_Text("|");
    Write_Centred_Label(label, 11);
    Write_Report_Text("|");
    Write_Centred_Label(label, 20);
    Write_Report_Text("|");
    // Widths below 10 or above 20 write nothing, not even blanks, so the two bars end up side by
    // side.
    Write_Centred_Label(label, 9);   // nothing
    Write_Centred_Label(label, 21);  // nothing
    Write_Report_Text("|");
    End_Report_Line();
    // A longer label is cut to its first ten characters, "Bending Mo", which width 12 frames with
    // one blank on each side.
    Write_Centred_Label("Bending Moment at the Head of the Pile        ", 12);
    End_Report_Line();
    EXPECT_EQ(Report(), (std::vector<std::string>{"  Depth      |Depth     | Depth     |     Depth          ||",
                                                  " Bending Mo "}));
}

// The title starts in column 41 less half its length, with the half rounded down. For 100
// characters that would be 41 - 50 = -9, so the title starts in column 1 and runs past the dashes
// uncut.
TEST_F(Report_Writers, SectionHeadingCentresTitleBetweenDashLines) {
    const std::string dashes(80, '-');
    const std::string title71(71, 'T');
    const std::string title100(100, 'L');
    Print_Section_Heading("Problem Title");   // column 41 - 6 = 35
    Print_Section_Heading(title71);           // column 41 - 35 = 6
    Print_Section_Heading("Even Length 14");  // column 41 - 7 = 34
    Print_Section_Heading(title100);          // no room: from column 1
    auto lines = Report();
    // Each heading takes five lines: blank, dashes, title, dashes, blank. Four headings make 20,
    // and their titles are at indices 2, 7, 12 and 17.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], dashes);
    EXPECT_EQ(lines[2], std::string(34, ' ') + "Problem Title");
    EXPECT_EQ(lines[3], dashes);
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[7], std::string(5, ' ') + title71);
    EXPECT_EQ(lines[12], std::string(33, ' ') + "Even Length 14");
    EXPECT_EQ(lines[17], title100);
}

// A heading first ends whatever line is open, so "open piece" gets a line of its own instead of
// running into the heading. That line, five heading lines and "tail" make seven.
TEST_F(Report_Writers, PendingLineIsKeptWholeBeforeHeadingAndOnFlush) {
    Write_Report_Text("open piece");
    Print_Section_Heading("Problem Title");
    Write_Report_Text("tail");
    Flush_Report_Line();
    Flush_Report_Line();  // nothing pending: writes nothing
    auto lines = Report();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "open piece");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[6], "tail");
}

// The trailing blanks in the expected labels matter: each label keeps one length across the unit
// codes, such as three characters for UnitForce and five for UnitMoment, so columns built from
// them do not shift when the units change.
TEST_F(Report_Writers, UnitLabelsByCode) {
    // A marker value set before the first call; it must still be there after codes 1, 2 and 3 have
    // run.
    unit_labels.UnitEI = "kip-in^2";
    Set_Unit_Labels(1);
    EXPECT_EQ(unit_labels.UnitLongLength, "ft");
    EXPECT_EQ(unit_labels.UnitShortLength, "in");
    EXPECT_EQ(unit_labels.UnitLength, "in ");
    EXPECT_EQ(unit_labels.UnitForce, "lbs");
    EXPECT_EQ(unit_labels.UnitStress, "psi ");
    EXPECT_EQ(unit_labels.UnitSoilStress, "psf ");
    EXPECT_EQ(unit_labels.UnitForcePerLength, "lb/in");
    EXPECT_EQ(unit_labels.UnitUnitWeight, "pcf  ");
    EXPECT_EQ(unit_labels.UnitSubgradeModulus, "pci  ");
    EXPECT_EQ(unit_labels.UnitMoment, "in-lb");
    EXPECT_EQ(unit_labels.UnitMoment8, "in-lb   ");
    EXPECT_EQ(unit_labels.UnitSlash, "/");
    EXPECT_EQ(unit_labels.UnitHyphen, "-");

    // The stress and soil stress labels are the same here, unlike code 1, where one is psi and the
    // other psf.
    Set_Unit_Labels(2);
    EXPECT_EQ(unit_labels.UnitLongLength, "m ");
    EXPECT_EQ(unit_labels.UnitShortLength, "mm");
    EXPECT_EQ(unit_labels.UnitLength, "m  ");
    EXPECT_EQ(unit_labels.UnitForce, "kN ");
    EXPECT_EQ(unit_labels.UnitStress, "kPa ");
    EXPECT_EQ(unit_labels.UnitSoilStress, "kPa ");
    EXPECT_EQ(unit_labels.UnitForcePerLength, "kN/m ");
    EXPECT_EQ(unit_labels.UnitUnitWeight, "kN/m3");
    EXPECT_EQ(unit_labels.UnitSubgradeModulus, "kN/m3");
    EXPECT_EQ(unit_labels.UnitMoment, "kN-m ");
    EXPECT_EQ(unit_labels.UnitMoment8, "kN-m    ");

    Set_Unit_Labels(3);
    EXPECT_EQ(unit_labels.UnitLongLength, "L ");
    EXPECT_EQ(unit_labels.UnitShortLength, "L ");
    EXPECT_EQ(unit_labels.UnitLength, "L  ");
    EXPECT_EQ(unit_labels.UnitForce, "F  ");
    EXPECT_EQ(unit_labels.UnitStress, "F/L2");
    EXPECT_EQ(unit_labels.UnitSoilStress, "F/L2");
    EXPECT_EQ(unit_labels.UnitForcePerLength, "F/L  ");
    EXPECT_EQ(unit_labels.UnitUnitWeight, "F/L3 ");
    EXPECT_EQ(unit_labels.UnitSubgradeModulus, "F/L3 ");
    EXPECT_EQ(unit_labels.UnitMoment, "F-L  ");
    EXPECT_EQ(unit_labels.UnitMoment8, "F-L     ");
    EXPECT_EQ(unit_labels.UnitEI, "kip-in^2");  // never touched

    // Code 0 sets only the two composition pieces; the rest stays as it was.
    Set_Unit_Labels(1);
    // Code 1 has just set the slash and hyphen to the values expected below. Replacing them with
    // question marks proves that the call with code 0 writes them again.
    unit_labels.UnitSlash = "?";
    unit_labels.UnitHyphen = "?";
    Set_Unit_Labels(0);
    EXPECT_EQ(unit_labels.UnitSlash, "/");
    EXPECT_EQ(unit_labels.UnitHyphen, "-");
    EXPECT_EQ(unit_labels.UnitLongLength, "ft");
    EXPECT_EQ(unit_labels.UnitMoment8, "in-lb   ");
}

// A record is padded to 104 columns and its label starts in column 105, index 104. Three integers
// of 5 columns make 15, leaving 89 blanks; one integer and two reals of 15 columns make 35,
// leaving 69.
TEST_F(Report_Writers, PlotRecordFrame) {
    names_file_data.DecimalMode = "COMMA";  // the plot-data file ignores it
    const std::string label1 = "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F";
    Write_Plot_Record(Plot_I5(3) + Plot_I5(1) + Plot_I5(1), label1);
    const std::string label18 = "Line 18: Number of buckling points computed, Vtop, Mtop";
    Write_Plot_Record(Plot_I5(0) + Plot_ES(0.0) + Plot_ES(-1234.5), label18);
    Write_Plot_Record(std::string(110, 'x'), "L");  // the label overwrites at 105
    // Six digits do not fit five columns and become asterisks; the record is still padded to 104
    // columns.
    Write_Plot_Record(Plot_I5(123456), "");
    auto lines = Plot();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "    3    1    1" + std::string(89, ' ') + label1);
    EXPECT_EQ(lines[0].find("Line 1"), 104u);
    EXPECT_EQ(lines[1], "    0  0.0000000E+00 -1.2345000E+03" + std::string(69, ' ') + label18);
    EXPECT_EQ(lines[2], std::string(104, 'x') + "L" + std::string(5, 'x'));
    EXPECT_EQ(lines[3], "*****" + std::string(99, ' '));
}

// With the report file closed, the writers must neither fail nor let text pile up: End_Report_Line
// empties the open line even though nothing can be written, so the piece cannot turn up in a
// report opened later.
TEST_F(Report_Writers, ReportWithoutOpenFileIsQuiet) {
    Close(run_files.Report_File);
    Write_Real(1.0, 12);
    End_Report_Line();
    Print_Section_Heading("Problem Title");
    EXPECT_EQ(report_line_state.line.text, "");
}

}  // namespace
