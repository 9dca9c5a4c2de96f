// "Pile Structural Properties and Geometry": opening, diameter table, the
// block of every section type, user moment-EI curves and Input Data Error 27.
//
// Value fields follow the 12-column real writer: 0 -> "      0.0000", 10 ->
// "   10.000000" (F11.6 after a blank, 0.001 < a <= 1000), 1500 -> "       1500."
// (F11.0 above 1000), 2.9e7 -> "   29000000.", above 999999999 ES11.4.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/run_records.h"
#include "input_report/report.h"
#include "input_report/report_capture.h"
#include "run/run_steps.h"

// The run completes the user curves before the report prints them.
static void Settle_And_Print_Properties() {
    // Fills in the column that the input form leaves open, EI or curvature, and stores it in the
    // section record. Printed first, the curves would show whatever the reader had left there.
    korva::Complete_User_Moment_EI_Curves();
    korva::Print_Pile_Structural_Properties();
}

namespace korva_test {
namespace {

using korva::pile_property_points;
using korva::pile_section;

// The parentheses matter: with braces the string would hold two characters, the one with code 80
// and a dash.
const std::string kDashes(80, '-');

// Gives the codes 1 and 2, the same numbers the tests pass to Reset_Report_Inputs for US and SI
// output; 3 matches neither and prints as generic units. Each test calls this after its reset and
// before printing.
void Set_Codes() {
    korva::run_options.i_CodeUSCS = 1;
    korva::run_options.i_CodeSI = 2;
}

// One section of the given type, 10 long, on points (0, 10) with width 24.
korva::Pile_Section& One_Section(int type) {
    // Prepares the least the report needs for a single section and returns a reference into the
    // shared record, so what a test sets through it is what the report reads. Diameters, shapes
    // and capacities are left to the caller.
    korva::section_node_map.i_Number_of_Sections = 1;
    korva::pile_case_scalars.i_NumPropPoints = 2;
    korva::pile_geometry.PileLength = 10.0;
    pile_property_points.XPropPoint(1) = 0.0;
    pile_property_points.XPropPoint(2) = 10.0;
    pile_property_points.WidthPropPoint(1) = 24.0;
    pile_property_points.WidthPropPoint(2) = 24.0;
    korva::Pile_Section& p = pile_section(1);
    p.i_Section_Type = type;
    p.Section_Length = 10.0;
    return p;
}

// The lines of section block 1 after "Pile Section No. 1:" and its empty line,
// up to the three closing empty lines of the whole section.
std::vector<std::string> Block_Lines(const std::vector<std::string>& report) {
    // Relies on section 1 being the last one, as One_Section sets it up: the cut runs to the end
    // of the report, so later sections would be taken in too. A missing heading gives an empty
    // result.
    const int at = Find_Line(report, "Pile Section No. 1:");
    if (at < 0) return {};
    return std::vector<std::string>(report.begin() + at + 2, report.end() - 3);
}

// Compares the whole report line by line, which fixes the order of the parts and the number of
// empty lines between them.
TEST(Pile_Structural_Properties, OpeningAndDiameterTableUS) {
    Reset_Report_Inputs(1);
    Set_Codes();
    korva::section_node_map.i_Number_of_Sections = 2;
    korva::pile_case_scalars.i_NumPropPoints = 4;
    korva::pile_geometry.PileLength = 50.0;
    korva::pile_case_scalars.XGroundSurface = 2.5;
    // A marker value, checked at the end to show that printing leaves the current section alone.
    korva::run_state.i_Current_Section = 7;
    // Depth 20 appears twice, with widths 24 and 18.25: a sudden change of diameter. Both points
    // must be listed, in input order.
    const double x[4] = {0.0, 20.0, 20.0, 50.0};
    const double w[4] = {24.0, 24.0, 18.25, 18.25};
    for (int k = 1; k <= 4; ++k) {
        pile_property_points.XPropPoint(k) = x[k - 1];
        pile_property_points.WidthPropPoint(k) = w[k - 1];
    }
    // The codes -1 and 19 lie just outside either end of the range. Each section then prints only
    // its heading, so the expected text stays short.
    pile_section(1).i_Section_Type = -1;  // a code outside 0..18 writes no block
    pile_section(2).i_Section_Type = 19;
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    const std::vector<std::string> expected = {
        "", kDashes, std::string(21, ' ') + "Pile Structural Properties and Geometry",  // 39 characters: column 22
        kDashes, "", Label_Line("Number of pile sections defined", "           2"),
        Label_Line("Total length of pile", "      50.000 ft"),
        Label_Line("Depth of ground surface below top of pile", "      2.5000 ft"), "",
        "Pile diameters used for p-y curve computations are defined using 4 points.", "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.", "",
        "            Depth Below           Pile    ", "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ", "-----      -------------     -------------",
        // I3, 8X, F10.3, 5X, F13.4
        "  1             0.000           24.0000", "  2            20.000           24.0000",
        "  3            20.000           18.2500", "  4            50.000           18.2500", "", "",
        "Input Structural Properties for Pile Sections:", std::string(46, '-'), "", "Pile Section No. 1:", "", "",
        "Pile Section No. 2:", "", "", "", ""};
    EXPECT_EQ(out.report, expected);
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::run_state.i_Current_Section, 7) << "the report writes no state a computation reads";
}

// Runs the same table in SI and in generic units. The section type -1 writes no block, leaving
// just the diameter table of interest.
TEST(Pile_Structural_Properties, SIDiametersInMillimetresGenericWithoutColumn) {
    Reset_Report_Inputs(2);
    Set_Codes();
    One_Section(-1);
    pile_property_points.WidthPropPoint(1) = 0.6;
    pile_property_points.WidthPropPoint(2) = 0.6;
    std::vector<std::string> got = Capture([] { Settle_And_Print_Properties(); }).report;
    int at = Find_Line(got, "-----      -------------     -------------");
    // The line above the dashes is read next, so the index must be at least 1.
    ASSERT_GE(at, 1);
    EXPECT_EQ(got[at - 1], "               meters         millimeters ");
    EXPECT_EQ(got[at + 1], "  1             0.000            600.00");  // 0.6 m shown as 600.00 mm
    EXPECT_EQ(got[at + 2], "  2            10.000            600.00");

    Reset_Report_Inputs(3);
    Set_Codes();
    One_Section(-1);
    got = Capture([] { Settle_And_Print_Properties(); }).report;
    at = Find_Line(got, "-----      -------------     -------------");
    ASSERT_GE(at, 1);
    // With no units line, the column titles sit directly above the dashes.
    EXPECT_EQ(got[at - 1], "Point        Pile Head          Diameter  ");  // no units line
    EXPECT_EQ(got[at + 1], "  1             0.000");                       // ends after the depth
}

// Empty input still gives every heading, with a count of 0, and raises no error. The diameter
// table has no rows.
TEST(Pile_Structural_Properties, NoSectionsAndNoPoints) {
    Reset_Report_Inputs(1);
    Set_Codes();
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    EXPECT_NE(Find_Line(out.report, Label_Line("Number of pile sections defined", "           0")), -1);
    const int at = Find_Line(out.report, "-----      -------------     -------------");
    ASSERT_GE(at, 0);
    EXPECT_EQ(out.report[at + 1], "");
    EXPECT_EQ(out.report[at + 3], "Input Structural Properties for Pile Sections:");
    // Counted from the dashes of the table at index at: two empty lines, the heading, its
    // underline at + 4 and three empty lines up to at + 7 make a size of at + 8.
    EXPECT_EQ(static_cast<int>(out.report.size()), at + 8);  // dashes, then three empty lines
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

// The last line of a steel pipe block with no shear capacity, used below to show that the section
// was echoed to its end before the error appears.
std::string kShear0_Line() { return Label_Line("   Shear capacity of section", "      0.0000 lbs"); }

// Two bad diameters, one negative and one zero, must give a single error block, both in the report
// and in the runtime output, after the section has been echoed in full.
TEST(Pile_Structural_Properties, NonPositiveDiameterRaisesError27Once) {
    Reset_Report_Inputs(1);
    Set_Codes();
    // Type 4 prints a real block, so there is an echo whose place before the error can be checked.
    One_Section(4);
    pile_property_points.WidthPropPoint(1) = -2.0;
    pile_property_points.WidthPropPoint(2) = 0.0;
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    const std::vector<std::string> block = {"",
                                            "**** Input Data Error No. 27 ****",
                                            "",
                                            "Problem:  Zero values for one of the following values were entered for ",
                                            "          one or more values of pile diameter.",
                                            "",
                                            "Solution: NONE of these values may be zero. Correct the pile property ",
                                            "          data in your input data.",
                                            ""};
    // The whole echo first, then the block, without the closing empty lines
    // (what follows is the error reporter's own).
    const int at = Find_Line(out.report, "**** Input Data Error No. 27 ****") - 1;
    // One was taken off to include the empty line that opens the block. If the heading is not
    // found, the index is -2 and the test stops here.
    ASSERT_GE(at, 0);
    ASSERT_GE(out.report.size(), at + block.size());
    EXPECT_EQ(std::vector<std::string>(out.report.begin() + at, out.report.begin() + at + 9), block);
    EXPECT_EQ(out.report[at - 1], kShear0_Line());
    // The heading stands at at + 1, so the search for a second one starts on the line after it.
    EXPECT_EQ(Find_Line(out.report, "**** Input Data Error No. 27 ****", at + 2), -1);
    ASSERT_GE(out.runtime.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(out.runtime.begin(), out.runtime.begin() + 9), block);
    // The stored number is the printed one plus 100: error 27 is kept as 127.
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 127);
    EXPECT_NE(Find_Line(out.report, "   Section 1 is a steel pipe pile"), -1);
}

// Ordered comparisons with a value that is not a number are false, so a check of the form width <=
// 0 lets it pass. Turning the check round to "not greater than 0" would raise error 27 here and
// break this test.
TEST(Pile_Structural_Properties, NotANumberDiameterIsNoError) {
    Reset_Report_Inputs(1);
    Set_Codes();
    One_Section(4);
    pile_property_points.WidthPropPoint(2) = std::nan("");
    Capture([] { Settle_And_Print_Properties(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
}

// One row of the table test: a suffix for the test name, the section type code, a function that
// fills the fields of that type, and the full block expected in the report. Names must be unique
// and may hold only letters, digits and underscores.
struct Block_Case {
    const char* name;
    int type;
    void (*setup)(korva::Pile_Section&);
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Block_Case. It
// shows the case name in messages in place of raw bytes.
void PrintTo(const Block_Case& c, std::ostream* os) { *os << c.name; }

// These shared lines match the values One_Section and the setup functions store, in US units. A
// change to the length there must be made here as well.
const std::string kLength = Label_Line("   Length of section", "   10.000000 ft");
const std::string kShear0 = Label_Line("   Shear capacity of section", "      0.0000 lbs");
std::string Dim(const char* label) { return Label_Line(label, "   24.000000 in"); }
// Type and name texts are printed in fields of 256 characters. The text must not be longer,
// because the subtraction is unsigned.
std::string Text256(const char* label, const std::string& text) {
    return Label_Line(label, text + std::string(256 - text.size(), ' '));
}

// For a type whose block needs nothing beyond what One_Section stores.
void No_Setup(korva::Pile_Section&) {}
void Diameter_24(korva::Pile_Section& p) {
    p.Section_Diameter = 24.0;
    // The expected line shows zero capacity, so a case using this setup also checks that a
    // negative value is not echoed. The micropile block has no shear line at all.
    p.Section_Shear_Capacity(1) = -5.0;  // printed as 0
}
// Void and chamfer are both filled for types 6, 7, 8 and 10, so the expected lines show which type
// prints which: 6 and 10 the void, 7 the chamfer, 8 both.
void Prestressed_With_Void(korva::Pile_Section& p) {
    p.Section_Diameter = 24.0;
    p.Void_Diameter = 11.0;
    p.Corner_Chamfer = 0.75;
    p.Section_Shear_Capacity(1) = 1500.0;
}
void Core_AISC(korva::Pile_Section& p) {
    Diameter_24(p);
    // Core type 4 brings the two extra lines with the section type and name of the core, after the
    // shear capacity.
    p.i_Core_Type = 4;
    p.AISC_Section_Type = "W";
    p.AISC_Section_Name = "W14X90";
}
void Core_Unknown(korva::Pile_Section& p) {
    Diameter_24(p);
    // A core type the report has no title for: the block starts at the length, with no line naming
    // the section.
    p.i_Core_Type = 7;
}
// Width and depth differ, so the printed pile width tells the axes apart: 14.885 for strong and
// 14.21 for weak.
void H_Shape(korva::Pile_Section& p) {
    p.Section_Width = 14.885;
    p.Section_Depth = 14.21;
}
void AISC_Pipe(korva::Pile_Section& p) {
    Diameter_24(p);
    // With shape code 12 the block calls the section a pipe and prints its diameter. With code 1,
    // as in AISC_Flanged, it names the bending axis and prints a width.
    p.i_AISC_Shape_Code = 12;
    p.AISC_Section_Type = "PIPE";
    p.AISC_Section_Name = "Pipe24STD";
}
void AISC_Flanged(korva::Pile_Section& p) {
    H_Shape(p);
    p.i_AISC_Shape_Code = 1;
    p.AISC_Section_Type = "HP";
    p.AISC_Section_Name = "HP14X117";
}

// Holds no state; it only ties the tests to the parameter type.
class Section_Type_Block : public ::testing::TestWithParam<Block_Case> {};

TEST_P(Section_Type_Block, EchoesItsInputLines) {
    const Block_Case& c = GetParam();
    Reset_Report_Inputs(1);
    Set_Codes();
    // One_Section runs first, as the argument, so the setup function changes a section that is
    // already prepared.
    c.setup(One_Section(c.type));
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    // The whole block is compared, so an extra line fails just as a missing one does.
    EXPECT_EQ(Block_Lines(out.report), c.lines);
}

// Covers types 0 to 10 and 14 to 18, with type 3 once for a known core and once for an unknown
// one. Types 11, 12 and 13 need more input and have their own tests below. The function at the end
// takes the test suffix from the case name.
INSTANTIATE_TEST_SUITE_P(
    Types, Section_Type_Block,
    ::testing::Values(
        Block_Case{
            "rectangular_concrete", 0, No_Setup, {"   Section 1 is a rectangular concrete pile", kLength, kShear0}},
        Block_Case{"drilled_shaft",
                   1,
                   Diameter_24,
                   {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", kLength,
                    Dim("   Shaft Diameter"), kShear0}},
        Block_Case{"cased_shaft",
                   2,
                   Diameter_24,
                   {"   Section 1 is a drilled shaft with permanent casing", kLength, Dim("   Casing outside diameter"),
                    kShear0}},
        Block_Case{"cased_shaft_aisc_core",
                   3,
                   Core_AISC,
                   {"   Section 1 is a drilled shaft with casing and AISC section core/insert", kLength,
                    Dim("   Section Diameter"), kShear0, Text256("   Core/Insert AISC Section Type", "W"),
                    Text256("   Core/Insert AISC Section Name", "W14X90")}},
        Block_Case{"cased_shaft_unknown_core", 3, Core_Unknown, {kLength, Dim("   Section Diameter"), kShear0}},
        Block_Case{"steel_pipe",
                   4,
                   Diameter_24,
                   {"   Section 1 is a steel pipe pile", kLength, Dim("   Pile diameter"), kShear0}},
        Block_Case{"round_prestressed",
                   5,
                   Diameter_24,
                   {"   Section 1 is a round prestressed concrete pile", kLength, Dim("   Pile Diameter"), kShear0}},
        Block_Case{"round_prestressed_void",
                   6,
                   Prestressed_With_Void,
                   {"   Section 1 is a circular prestressed concrete pile with void", kLength, Dim("   Pile Diameter"),
                    Label_Line("   Void Diameter", "   11.000000 in"),
                    Label_Line("   Shear capacity of section", "       1500. lbs")}},
        Block_Case{"square_prestressed",
                   7,
                   Prestressed_With_Void,
                   {"   Section 1 is a square prestressed concrete pile", kLength, Dim("   Pile Width"),
                    Label_Line("   Corner Chamfer", "    0.750000 in"),
                    Label_Line("   Shear capacity of section", "       1500. lbs")}},
        Block_Case{"square_prestressed_void",
                   8,
                   Prestressed_With_Void,
                   {"   Section 1 is a square prestressed concrete pile with void", kLength, Dim("   Pile Width"),
                    Label_Line("   Void Diameter", "   11.000000 in"),
                    Label_Line("   Corner Chamfer", "    0.750000 in"),
                    Label_Line("   Shear capacity of section", "       1500. lbs")}},
        Block_Case{"octagonal_prestressed",
                   9,
                   Diameter_24,
                   {"   Section 1 is an octagonal prestressed concrete pile", kLength, Dim("   Pile Width"), kShear0}},
        Block_Case{"octagonal_prestressed_void",
                   10,
                   Prestressed_With_Void,
                   {"   Section 1 is an octagonal prestressed concrete pile with void", kLength, Dim("   Pile Width"),
                    Label_Line("   Void Diameter", "   11.000000 in"),
                    Label_Line("   Shear capacity of section", "       1500. lbs")}},
        Block_Case{"micropile",
                   14,
                   Diameter_24,
                   {Label_Line("   Section type", "Micropile"), kLength, Dim("   Section Width")}},
        // Strong axis: the flange width; weak axis: the section depth.
        Block_Case{"h_strong",
                   15,
                   H_Shape,
                   {"   Section 1 is a H strong axis steel pile", kLength,
                    Label_Line("   Pile width", "   14.885000 in"), kShear0}},
        Block_Case{"h_weak",
                   16,
                   H_Shape,
                   {"   Section 1 is a H weak axis steel pile", kLength, Label_Line("   Pile width", "   14.210000 in"),
                    kShear0}},
        Block_Case{"aisc_pipe_strong",
                   17,
                   AISC_Pipe,
                   {"   Section 1 is a AISC pipe steel pile", kLength, Text256("   AISC Section Type", "PIPE"),
                    Text256("   AISC Section Name", "Pipe24STD"), Dim("   Pile diameter"), kShear0}},
        Block_Case{"aisc_flanged_weak",
                   18,
                   AISC_Flanged,
                   {"   Section 1 is a AISC weak axis steel pile", kLength, Text256("   AISC Section Type", "HP"),
                    Text256("   AISC Section Name", "HP14X117"), Label_Line("   Pile width", "   14.210000 in"),
                    kShear0}}),
    [](const auto& info) { return std::string(info.param.name); });

// H-pile HP14x117 as an elastic-plastic section: E = 29,000,000 psi,
// I = 1220 in^4, so E*I = 3.538E+10 lb-in^2 at the top; bottom I = 1000 gives 2.9E+10.
void Elastic_H(korva::Pile_Section& p, int shape) {
    // The shape number selects the title and the dimension lines. Index 1 is the top of the
    // section and 2 the bottom.
    p.i_Elastic_Shape = shape;
    korva::Elastic_Properties_Top_Bottom& e = p.Elastic_Properties;
    e.Width(1) = 14.885;
    e.Dimension1(1) = 14.21;
    e.FlangeThickness(1) = 0.805;
    e.WebThickness(1) = 0.805;
    e.Area(1) = 34.4;
    e.Inertia(1) = 1220.0;
    e.Inertia(2) = 1000.0;
    // Only the top modulus is set, yet the expected bottom stiffness is 2.9e7 * 1000 = 2.9E+10, so
    // the one modulus serves both ends.
    e.Modulus(1) = 2.9e7;
    p.Section_Plastic_Moment(1) = 5.7e6;
    p.Section_Shear_Capacity(1) = 0.0;
    p.Section_Shear_Capacity(2) = 250000.0;  // ignored: the top value is not above 0
}

// Type 12 adds the plastic moment, the stiffness at both ends and two shear lines to the elastic
// block. Both shear lines read zero: the bottom capacity of 250000 counts only when the top one is
// above 0.
TEST(Pile_Structural_Properties, ElasticPlasticHPile) {
    Reset_Report_Inputs(1);
    Set_Codes();
    Elastic_H(One_Section(12), 4);
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    const std::vector<std::string> expected = {"   Section 1 is an elastic pile with a specified moment capacity",
                                               "   Cross-sectional Shape" + std::string(31, ' ') + "=   Strong H-Pile",
                                               kLength,
                                               Label_Line("   Flange Width", "   14.885000 in"),
                                               Label_Line("   Section Depth", "   14.210000 in"),
                                               Label_Line("   Flange Thickness", "    0.805000 in"),
                                               Label_Line("   Web Thickness", "    0.805000 in"),
                                               Label_Line("   Section Area", "   34.400000 sq. in"),
                                               Label_Line("   Moment of Inertia", "       1220. in^4"),
                                               Label_Line("   Elastic Modulus", "   29000000. psi"),
                                               Label_Line("   Plastic Moment Capacity", "    5700000. in-lb"),
                                               Label_Line("   Top Elastic Bending Stiffness", "  3.5380E+10 lbs-in^2"),
                                               Label_Line("   Bot Elastic Bending Stiffness", "  2.9000E+10 lbs-in^2"),
                                               Label_Line("   Shear Capacity at top of section", "      0.0000 lbs"),
                                               Label_Line("   Shear Capacity at bottom of section",
                                                          "      0.0000 lbs")};
    EXPECT_EQ(Block_Lines(out.report), expected);
}

// Prints one type 11 section three times with different shapes. Moment and shear capacity are
// stored but must not appear.
TEST(Pile_Structural_Properties, ElasticShapeLinesAndPlainElasticHasNoShear) {
    Reset_Report_Inputs(1);
    Set_Codes();
    korva::Pile_Section& p = One_Section(11);
    Elastic_H(p, 1);
    // Bottom values unlike those at the top, so a mix-up of the two ends would show in the lines
    // checked below.
    p.Elastic_Properties.Width(2) = 18.0;
    p.Elastic_Properties.Dimension1(2) = 12.0;
    p.Elastic_Properties.Area(2) = 216.0;
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    const std::vector<std::string> got = Block_Lines(out.report);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[0], "   Section 1 is an elastic pile");
    EXPECT_EQ(got[1], "   Cross-sectional shape" + std::string(31, ' ') + "=     rectangular");
    EXPECT_EQ(got[3], Label_Line("   Width of top of section", "   14.885000 in"));
    EXPECT_EQ(got[4], Label_Line("   Width of bottom of section", "   18.000000 in"));
    EXPECT_EQ(got[6], Label_Line("   Bottom Section Depth", "   12.000000 in"));
    // Index 11 is the last of the 12 lines, so nothing follows the modulus: no plastic moment and
    // no shear capacity.
    EXPECT_EQ(got[11], Label_Line("   Elastic Modulus", "   29000000. psi"));

    // An embedded pole of type 11 gives its modulus in force per area.
    p.i_Elastic_Shape = 6;
    // No reset in between: p still refers to the shared section, and just the shape has changed
    // since the first print.
    const std::vector<std::string> pole = Block_Lines(Capture([] { Settle_And_Print_Properties(); }).report);
    EXPECT_NE(Find_Line(pole, Label_Line("   Elastic modulus of pole", "   29000000. lbs/in^2")), -1);
    EXPECT_NE(Find_Line(pole, Label_Line("   Computed EI at top of section", "  3.5380E+10 lbs-in^2")), -1);

    // A shape outside 1..8 writes only the type line.
    p.i_Elastic_Shape = 9;
    // 9 is the first number past the known shapes. Even the length is left out.
    EXPECT_EQ(Block_Lines(Capture([] { Settle_And_Print_Properties(); }).report),
              std::vector<std::string>{"   Section 1 is an elastic pile"});
}

// In this form the input gives moment and curvature, and EI is their quotient. The zero curvatures
// sit at the first and last points because the two places follow different rules.
TEST(User_Curves, MomentCurvatureFormDerivesEIWithZeroRules) {
    Reset_Report_Inputs(1);
    Set_Codes();
    korva::Pile_Section& p = One_Section(13);
    p.Section_Diameter = 24.0;
    korva::User_M_EI_Curves& c = p.User_Curves;
    c.b_Curves_Moment_Curvature = true;
    c.i_User_Curves = 1;
    c.User_Curve_Thrust(1) = 1500.0;
    c.i_User_Curve_Points(1) = 3;
    // (M, phi): (0, 0), (1e6, 1e-4), (2e6, 0).
    const double m[3] = {0.0, 1.0e6, 2.0e6};
    const double phi[3] = {0.0, 1.0e-4, 0.0};
    // The curve arrays are indexed by point first and curve second.
    for (int k = 1; k <= 3; ++k) {
        c.User_Curve_Moment(k, 1) = m[k - 1];
        c.User_Curve_Curvature(k, 1) = phi[k - 1];
        // A marker that must be gone from all three points afterwards, also where the division
        // cannot be done.
        c.User_Curve_EI(k, 1) = 12345.0;  // whatever the reader left
    }
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    // Read from the shared record, not from the text: later users of the curve must find the
    // completed EI there.
    const korva::User_M_EI_Curves& r = pile_section(1).User_Curves;
    EXPECT_EQ(r.User_Curve_EI(2, 1), 1.0e10);  // 1e6 / 1e-4
    // A plain division would give 0 / 0, not a number, at point 1, and 2e6 / 0, infinity, at point
    // 3.
    EXPECT_EQ(r.User_Curve_EI(1, 1), 1.0e10);  // zero at point 1 takes point 2's
    EXPECT_EQ(r.User_Curve_EI(3, 1), 0.0);     // a later zero curvature keeps 0
    const std::vector<std::string> expected = {
        "   Section 1 is a pile with user-defined nonlinear bending properties", kLength, Dim("   Section diameter"),
        kShear0, Label_Line("   Number of axial thrust force values", "           1"), "",
        Label_Line("   Axial Thrust Force No. (1)", "       1500. lbs"),
        Label_Line("   Number of Moment-vs.-Curvature Points on Curve 1", "              3"), "",
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.              in-lbs                   lb-in2                 radians/inch   ",
        "   -----      --------------------     --------------------     --------------------",
        // 3X, I4, 7X, then three 20-column reals with 5X between: 0 as F19.12,
        // 1e6 and 1e10 as F19.0, 1e-4 as F19.14.
        "      1             0.000000000000             10000000000.           0.000000000000",
        "      2                   1000000.             10000000000.         0.00010000000000",
        "      3                   2000000.           0.000000000000           0.000000000000", "", ""};
    // The two empty lines at the end belong to the curve; Block_Lines has already cut the three
    // that close the whole section.
    EXPECT_EQ(Block_Lines(out.report), expected);
}

// The other input form: EI is given and the curvature is moment over EI.
TEST(User_Curves, MomentEIFormWithZeroEIStoresZeroCurvature) {
    Reset_Report_Inputs(2);
    Set_Codes();
    korva::Pile_Section& p = One_Section(13);
    korva::User_M_EI_Curves& c = p.User_Curves;
    c.b_Curves_Moment_EI = true;
    c.i_User_Curves = 1;
    c.i_User_Curve_Points(1) = 2;
    c.User_Curve_Moment(1, 1) = 100.0;
    // A moment of 100 over an EI of 0 would be infinite; the stored curvature has to be 0.
    c.User_Curve_EI(1, 1) = 0.0;
    c.User_Curve_Moment(2, 1) = 200.0;
    c.User_Curve_EI(2, 1) = 50000.0;
    // Shows that a curvature already in the record is replaced by 200 / 50000 = 0.004 and not
    // kept.
    c.User_Curve_Curvature(2, 1) = 99.0;  // overwritten
    const Captured out = Capture([] { Settle_And_Print_Properties(); });
    const korva::User_M_EI_Curves& r = pile_section(1).User_Curves;
    EXPECT_EQ(r.User_Curve_Curvature(1, 1), 0.0);
    EXPECT_EQ(r.User_Curve_Curvature(2, 1), 0.004);  // 200 / 50000
    EXPECT_NE(Find_Line(out.report,
                        "    No.            kN-meters                 kN-m2                  radians/meter   "),
              -1);
    // Searches the entire report, so the zero EI may not surface as this text in any column.
    for (const std::string& line : out.report) EXPECT_EQ(line.find("Not-a-Number"), std::string::npos) << line;
}

// With no curves the table is skipped without an error.
TEST(User_Curves, NoCurvesGivesCountAndTwoEmptyLines) {
    Reset_Report_Inputs(1);
    Set_Codes();
    One_Section(13).Section_Diameter = 24.0;
    const std::vector<std::string> got = Block_Lines(Capture([] { Settle_And_Print_Properties(); }).report);
    // Type, length, diameter, shear capacity, the count and two empty lines make seven.
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[4], Label_Line("   Number of axial thrust force values", "           0"));
    EXPECT_EQ(got[5], "");
    EXPECT_EQ(got[6], "");
}

}  // namespace
}  // namespace korva_test
