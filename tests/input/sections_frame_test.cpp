// The SECTIONS frame: section count and order, unknown type codes, the table
// capacities, impossible cross-sections and the input errors of the blocks.
#include <gtest/gtest.h>

#include "common/fortran_format.h"
#include "sections_test_support.h"

namespace korva {
namespace {

using namespace sections_test;

// After the type code come the length, the shear capacity, the diameter, the wall thickness and
// two steel values, the last of them the modulus. The section count and the section number are
// left out, so a test can put its own number in front and repeat the same pipe in several
// sections.
const std::string kPipe = "4\n30\n0\n24\n0.5\n36000\n29.0E6\n";  // type line onwards
// The first line answers the rebar question, the second the confinement question that follows it.
// Strings at namespace scope are initialised in the order they are defined within a file, so this
// one must stay above the longer inputs that are built from it.
const std::string kNoRebar = "No rebar\nUnconfined Section\n";

// Zero is a valid count, not an error, and no section number or type has to follow it. The checks
// show that such a pile is left with no property points and no length.
TEST(Sections_Frame, CountZeroReadsNothingMore) {
    const auto r = Read_Sections_Input("0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_EQ(section_node_map.i_Number_of_Sections, 0);
    EXPECT_EQ(pile_case_scalars.i_NumPropPoints, 0);
    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 0.0);
}

TEST(Sections_Frame, OutOfOrderSectionNumberStopsWithInputError99) {
    // The numbers jump from 1 to 3, so section 1 is read completely before the wrong number is
    // met. The returned code is 100 above the number printed in the message, hence 199 for No. 99.
    const auto r = Read_Sections_Input("2\n1\n" + kPipe + "3\n" + kPipe);
    EXPECT_EQ(r.error, 199);
    // The offending 3 is the tenth line of the text above: the count, the number 1, seven pipe
    // lines, then the 3. The message says 16 because lines ahead of the sections are counted too,
    // so a change to what Read_Sections_Input puts in front of them also changes this number.
    const std::string block =
        "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\nLine 16 of the input data file:\n";
    // The section message and the general block are searched for as one string, which also fixes
    // their order and the blank lines between them.
    EXPECT_NE(r.report.find(
                  "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n" + block),
              std::string::npos)
        << r.report;
    // The second output gets the general block as well; the section numbers are looked for on the
    // report alone.
    EXPECT_NE(r.runtime.find(block), std::string::npos);
    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 30.0);  // section 1 stays
}

TEST(Sections_Frame, TwentySectionsAreReadTwentyOneRefused) {
    std::string twenty = "20\n";
    // Sections must be numbered upwards from 1 without a gap, otherwise the order check would stop
    // the run before the capacity is reached.
    for (int s = 1; s <= 20; ++s) twenty += Format_I0(s) + "\n" + kPipe;
    auto r = Read_Sections_Input(twenty);
    ASSERT_EQ(r.error, 0) << r.report;
    // A section has two property points, its top and its bottom, so section s uses points 2s - 1
    // and 2s. With 20 sections of length 30, point 40 is the pile tip at 20 * 30 = 600 and point
    // 39 is the top of the last section at 19 * 30 = 570.
    EXPECT_DOUBLE_EQ(Points().XPropPoint(40), 600.0);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(39), 570.0);

    // Only the first of the 21 sections is supplied. Getting the capacity error rather than one
    // about the input after section 1 shows that the count is refused without the remaining
    // sections being read.
    r = Read_Sections_Input("21\n1\n" + kPipe);
    EXPECT_EQ(r.error, 132);
    EXPECT_NE(r.report.find("**** Input Data Error No. 32 ****"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("more than the maximum of 20"), std::string::npos);
}

// A type code that no cross-section follows: the error is raised before any
// property point of the section is written.
class Unknown_Type_Codes : public ::testing::TestWithParam<int> {};

TEST_P(Unknown_Type_Codes, LeaveThePropertyPointsUntouched) {
    // The reset has to come before the marks are set, and the text then goes straight to
    // Read_Input_Text, so that nothing in this test clears the marks between setting them and
    // reading.
    testing_support::Reset_Input_Records();
    for (int point = 1; point <= 4; ++point) {
        // A width or an inertia of -7 cannot come from a real section, so finding it after the
        // read proves that the point was not written. Points 1 and 2 belong to the valid pipe of
        // section 1 and may be overwritten; points 3 and 4 belong to section 2 and carry the test.
        pile_property_points.WidthPropPoint(point) = -7.0;
        pile_property_points.InertiaPropPoint(point) = -7.0;
    }
    const std::string type = Format_I0(GetParam());
    // Section 2 has the unknown code; a micropile (14) still has its two lines.
    const auto r = testing_support::Read_Input_Text("OPTIONS\nComputeEIOnly NO\nEND OPTIONS\nSECTIONS\n2\n1\n" + kPipe +
                                                    "2\n" + type + "\n30\n0\n" + "END\n");
    // The same code is expected for each type in the list, and the message must name both the type
    // and the section. This separates a refused type code from a failure on one of the lines after
    // it.
    EXPECT_EQ(r.error, 134) << r.report;
    EXPECT_NE(r.report.find("Section type " + type + " of pile section 2"), std::string::npos) << r.report;
    EXPECT_DOUBLE_EQ(pile_property_points.WidthPropPoint(3), -7.0);
    EXPECT_DOUBLE_EQ(pile_property_points.WidthPropPoint(4), -7.0);
    EXPECT_DOUBLE_EQ(pile_property_points.InertiaPropPoint(4), -7.0);
    // Only the 30 of section 1 counts. If the length of the refused section had been added before
    // its type was checked, this would be 60.
    EXPECT_DOUBLE_EQ(pile_geometry.PileLength, 30.0);
}

// Negative codes are not wrong as such, since -13 is a valid type, so -1 checks that the sign
// alone does not let a code through. Without a name function the tests are numbered by position,
// which avoids a minus sign in a test name, where it is not allowed.
INSTANTIATE_TEST_SUITE_P(Codes, Unknown_Type_Codes, ::testing::Values(14, 19, -1, 99));

TEST(Sections_Frame, NonlinearSectionsNeedTheNonlinearAnalysis) {
    // No "ComputeEIOnly" line: the run would take EI from the property points,
    // which a drilled shaft does not have.
    const std::string shaft = "1\n1\n1\n30\n0\n36\n" + Concrete() + kNoRebar;
    // The second argument holds the option lines of the run. It is given here so that the text has
    // no "ComputeEIOnly" line at all, which is the condition under test.
    auto r = Read_Sections_Input(shaft, "Units USCS\n");
    EXPECT_EQ(r.error, 135);
    EXPECT_NE(r.report.find("**** Input Data Error No. 35 ****"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("Pile section 1 is of type 1"), std::string::npos);
    // The options may also come after the sections.
    testing_support::Reset_Input_Records();
    // With the options last, the reader cannot know the analysis type while it reads the shaft.
    // The check must therefore wait until both blocks are in; made inside the section reader, it
    // would refuse this valid input.
    r = testing_support::Read_Input_Text("SECTIONS\n" + shaft + "OPTIONS\nComputeEIOnly NO\nEND OPTIONS\nEND\n");
    EXPECT_EQ(r.error, 0) << r.report;
    // YES is accepted just as NO is above. What gets the shaft refused is the absence of the line,
    // not its value.
    EXPECT_EQ(Read_Sections_Input(shaft, "ComputeEIOnly YES\n").error, 0);
    // A type 13 section, whose stiffness comes from user curves, is refused on the same grounds.
    // Its lines after the type are length 50, shear 0, dimension 30, one curve, thrust 0, one
    // point, then moment 100 and stiffness 1.0E5.
    EXPECT_EQ(Read_Sections_Input("1\n1\n13\n50\n0\n30\n1\n0\n1\n100\n1.0E5\n", "").error, 135);
}

// "ComputeInteraction YES" leaves the thrust list unbuilt: refused for a
// section computed by moment-curvature unless LRFD supplies the thrusts;
// elastic, elastic-plastic and user-curve sections need no list.
struct Interaction_Case {
    // Also used as the last part of the test name, so it must be unique within the list and hold
    // only letters, digits and underscores.
    const char* name;
    // Added after the units line, so a case gives just the options it is about.
    std::string options;
    std::string sections;
    // Zero means that the input must be accepted; any other value is the full returned code, here
    // 136 for No. 36.
    int error;
};

// CTest and failures name the case in words.
void PrintTo(const Interaction_Case& c, std::ostream* os) { *os << c.name; }

class Interaction_Thrusts : public ::testing::TestWithParam<Interaction_Case> {};

TEST_P(Interaction_Thrusts, AreRefusedOnlyWhereASectionNeedsThem) {
    const Interaction_Case& c = GetParam();
    const auto r = Read_Sections_Input(c.sections, "Units USCS\n" + c.options);
    EXPECT_EQ(r.error, c.error) << r.report;
    // An accepted input has no message to look for, and the comparison above has already checked
    // its code.
    if (c.error == 0) return;
    EXPECT_NE(r.report.find("**** Input Data Error No. 36 ****"), std::string::npos) << r.report;
    // The two outputs carry different parts: the numbered heading is looked for on the report and
    // the advice to the user on the runtime output.
    EXPECT_NE(r.runtime.find("Solution: Replace \"ComputeInteraction YES\""), std::string::npos) << r.runtime;
}

// One type 1 section, 30 long with a diameter of 36, plain concrete and no bars. It is the
// smallest input here that needs moment-curvature, so the cases built on it differ only in their
// options.
const std::string kShaft = "1\n1\n1\n30\n0\n36\n" + Concrete() + kNoRebar;
// A type 11 section has no shear line: the shape code follows the length directly. Then come the
// modulus and three pairs for top and bottom: width, area and inertia. The numbers are those of a
// solid circle of 24: pi/4 * 24^2 = 452.4 and pi/64 * 24^4 = 16286.
const std::string kElastic = "1\n1\n11\n30\n2\n4.0E6\n24\n24\n452.4\n452.4\n16286\n16286\n";
// The ACI318 line belongs to the YES line and has to follow it directly. Cases therefore put their
// other options in front of this string, not inside it.
const std::string kInteraction = "ComputeInteraction YES\nACI318\n";

// The shaft appears with the option on, off, and on with LRFD, so each half of the condition is
// tried separately. In the pipe case the elastic section comes first and the pipe second, which
// shows that the check does not stop at section 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Interaction_Thrusts,
    ::testing::Values(Interaction_Case{"shaft_pile_analysis", "ComputeEIOnly NO\n" + kInteraction, kShaft, 136},
                      Interaction_Case{"shaft_bending_properties_only", "ComputeEIOnly YES\n" + kInteraction, kShaft,
                                       136},
                      Interaction_Case{"pipe_second_section", "ComputeEIOnly NO\n" + kInteraction,
                                       "2\n1\n11\n30\n2\n4.0E6\n24\n24\n452.4\n452.4\n16286\n16286\n2\n" + kPipe, 136},
                      Interaction_Case{"shaft_option_off", "ComputeEIOnly NO\nComputeInteraction NO\n", kShaft, 0},
                      Interaction_Case{"shaft_lrfd", "ComputeEIOnly NO\nUseLRFD YES\n" + kInteraction, kShaft, 0},
                      Interaction_Case{"elastic_section", "ComputeEIOnly NO\n" + kInteraction, kElastic, 0},
                      Interaction_Case{"user_curves", "ComputeEIOnly NO\n" + kInteraction,
                                       "1\n1\n13\n50\n0\n30\n1\n0\n1\n100\n1.0E5\n", 0}),
    [](const ::testing::TestParamInfo<Interaction_Case>& info) { return std::string(info.param.name); });

// Each read in this test fills the same record of section 1, so whatever one run leaves behind is
// visible to the next. The order matters: a run that sets a flag comes before the run that must
// find it cleared.
TEST(Sections_Frame, EachRunStartsTheSectionFromACleanRecord) {
    // An automatic strand block sets the layout flag; a manual block in a
    // later run must not inherit it, nor a type-11 section the shear flag.
    auto r = Read_Sections_Input("1\n1\n5\n40\n150\n24\n" + Concrete() +
                                 "Autoposition strands\n1\n3\n12\n372000\n0.2\n3.0\n0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    ASSERT_TRUE(Section(1).b_Strands_Autopositioned);
    // A manual block has no cover line, so nothing in this input writes Strand_Cover. The expected
    // 0.0 can only come from clearing the 3.0 of the run before.
    r = Read_Sections_Input("1\n1\n5\n40\n0\n24\n" + Concrete() +
                            "Manually-positioned strands\n1\n1\n2e5\n0.2\n1 3 0 0\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_FALSE(Section(1).b_Strands_Autopositioned);
    EXPECT_DOUBLE_EQ(Section(1).Strand_Cover, 0.0);
    // The third value after the section number is the shear capacity. Here it is 150 where the
    // other pipes have 0, and a value above zero sets the flag.
    r = Read_Sections_Input("1\n1\n4\n40\n150\n24\n0.5\n36000\n29.0E6\n");
    ASSERT_TRUE(Section(1).b_Shear_Capacity_Given);
    // With no shear line in a type 11 section, the reader has nothing from which to set or clear
    // the flag, so only a fresh record makes it false.
    r = Read_Sections_Input("1\n1\n11\n30\n2\n4.0E6\n24\n24\n452.4\n452.4\n16286\n16286\n");
    ASSERT_EQ(r.error, 0) << r.report;
    EXPECT_FALSE(Section(1).b_Shear_Capacity_Given);
}

struct Bad_Section {
    const char* name;
    // The text from the section count onwards. It may end at the faulty line, because the reader
    // is expected to stop there.
    std::string sections;
    // The full returned code. In these cases 195 and 199 go with lines that cannot be accepted as
    // written, 132 with counts out of range, 133 with impossible values or geometry, 134 with
    // unknown codes, and 241 and 244 with errors raised by the layout routines themselves.
    int error;
    std::string message;  // on the report
};

void PrintTo(const Bad_Section& c, std::ostream* out) { *out << c.name; }

class Bad_Sections : public ::testing::TestWithParam<Bad_Section> {};

// The message is checked as well as the code because many cases share one code: with 133 alone, a
// case could pass on a different fault from the one it was written for. The message is matched as
// a part of the report, so it must be specific enough to identify its fault.
TEST_P(Bad_Sections, AreRefusedWithTheirInputError) {
    const auto r = Read_Sections_Input(GetParam().sections);
    EXPECT_EQ(r.error, GetParam().error) << r.report;
    EXPECT_NE(r.report.find(GetParam().message), std::string::npos) << r.report;
}

// The lines up to the diameter are fixed: one section, type 1, length 30, no shear capacity. The
// diameter is text so that a case can pass "0" or "24" in the same place, and the first argument
// must begin with the concrete lines.
std::string Shaft(const std::string& concrete_and_rest, const std::string& diameter = "36") {
    return "1\n1\n1\n30\n0\n" + diameter + "\n" + concrete_and_rest;
}


// The radius of the bar circle is (D - db)/2 - cover. With D = 36, db = 1 and a cover of 18 it is
// 17.5 - 18 = -0.5, which gives error 244. With D = 24, db = 1.41 and a cover of 3 it is 8.295, so
// 60 bars are about 0.87 apart, less than their diameter, and overlap.
std::string Circle(const std::string& bundles, const std::string& per_bundle, const std::string& db,
                   const std::string& cover) {
    // The text stops after the rebar lines. A case whose fault shows only once the whole section
    // has been read must add its own confinement line, as the overlapping bars do; a fault in a
    // count is raised before that line is needed.
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29.0E6\n" + bundles + "\n" +
           per_bundle + "\n8\n" + db + "\n0.79\n" + cover + "\n0\n";
}

// The first argument runs from the type code to the last dimension and must end in a newline,
// because the concrete lines are joined directly to it. Type 5 has one dimension; types 6 and 7
// have a second, the void diameter or the corner chamfer.
std::string Prestressed(const std::string& type_and_dims, const std::string& strands) {
    return "1\n1\n" + type_and_dims + Concrete(6000) + strands;
}

const std::string kGeometry = "**** Input Data Error No. 33 ****";

// Bars beside the web of an H core and a strand just inside a chamfered
// corner are where they may be: (3 - 0.25) - 0.5 > 0 clear of the web, and
// (5.3 + 5.3)/sqrt(2) + 0.25 = 7.745 < (14 - 3)/sqrt(2) = 7.778.
TEST(Sections_Frame, BarsBesideAnHCoreAndStrandsInsideAChamferAreAccepted) {
    // The counterpart in the table below moves the bar to x = 0.6. Its near edge is then at 0.1,
    // inside the half web of 0.25, and the bar is refused. Together the two cases hold the check
    // from both sides, so it can become neither too strict nor too loose unnoticed.
    auto r = Read_Sections_Input(
        "1\n1\n3\n30\n0\n36\n0.5\n36000\n29e6\nSteel H Strong Axis Section Core\n14\n14\n0.5\n0.5\n"
        "50000\n29e6\n" +
        Concrete() +
        "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29e6\n2\n"
        "1 8 1 0.79 3 0\n2 8 1 0.79 -3 0\n");
    EXPECT_EQ(r.error, 0) << r.report;
    // The refused strand in the table sits at 5.6, 5.6 in the same pile: (5.6 + 5.6)/sqrt(2) +
    // 0.25 = 8.17, beyond the 7.778 of the chamfer face. Its coordinates are well within the half
    // width of 7, so a check against the flat sides alone would accept it.
    r = Read_Sections_Input(
        Prestressed("7\n40\n0\n14\n3\n", "Manually-positioned strands\n1\n1\n3e5\n0.2\n1 3 5.3 5.3\n"));
    EXPECT_EQ(r.error, 0) << r.report;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bad_Sections,
    ::testing::Values(
        // ---- format errors of the blocks
        Bad_Section{"tensile_option", Shaft("4000\n0.75\nUse Default Concrete Tensile Strength\n"), 199,
                    "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n\n\n"
                    "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
                    "Use Default Concrete Tensile Strength "},
        Bad_Section{"stress_strain_option",
                    Shaft("4000\n0.75\nUse default concrete tensile strength\nInternal curve\n"), 199,
                    "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n"},
        Bad_Section{"curve_sequence",
                    Shaft("4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
                          "3\n1 0 0\n3 0.001 3000\n"),
                    199,
                    "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
                    "Expecting line no. 2 but line no. 3 was read\n\n\n\n\n***** Input Error No. 99 *****\n\n"
                    "The following line is unrecognized or is out-of-order\n\nInput stress-strain curve for concrete "},
        Bad_Section{"continuation_option", Shaft(Concrete() + "Rebar arrangement not same as section above\n"), 195,
                    "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"},
        Bad_Section{"layout_option",
                    Shaft(Concrete() + "Rebar Arrangement Not Same As Section Above\nRebar in a circle\n60000\n"), 195,
                    "\nINPUT ERROR - Unrecognized command for rebar layout option\n"},
        Bad_Section{"confinement_option", Shaft(Concrete() + "No rebar\nConfined\n"), 195,
                    "\nINPUT ERROR - Unrecognized command for confined option\n"},
        Bad_Section{"strain_hardening_line",
                    Shaft(Concrete() + "No rebar\nConfined Section\n1\n0\n1\n60000\n0.5\n0.2\n3\n"
                                       "strain hardening for longitudinal reinforcement\n1.5\n0.008\n0.09\n"),
                    195, "\nINPUT ERROR - Unrecognized command for strain hardening option\n"},
        Bad_Section{"strand_option", Prestressed("5\n40\n0\n24\n", "autoposition strands\n"), 195,
                    "INPUT ERROR - Unrecognized input for strand no. 1\n\n"},
        Bad_Section{"strand_pattern", Prestressed("5\n40\n0\n24\n", "Autoposition strands\n1\n3\n12\n3e5\n0.2\n3\n3\n"),
                    195, "INPUT ERROR - Unrecognized pattern for autopositioned strands\n"},
        // ---- strand codes outside the table
        Bad_Section{"strand_type", Prestressed("5\n40\n0\n24\n", "Autoposition strands\n6\n3\n12\n3e5\n0.2\n3\n0\n"),
                    134, "has strand type 6 and size code 3"},
        Bad_Section{"strand_size",
                    Prestressed("5\n40\n0\n24\n",
                                "Manually-positioned strands\n0\n2\n3e5\n0.2\n"
                                "1 5 8 0\n2 7 -8 0\n"),
                    134, "Strand no. 2 of section 1 has strand type 0 and size code 7"},
        Bad_Section{"elastic_shape", "1\n1\n11\n30\n9\n", 134, "Shape code 9 of elastic section 1"},
        // ---- capacities, checked before anything is stored
        Bad_Section{"bundles_times_bars", Shaft(Concrete() + Circle("150", "3", "1.0", "3")), 132,
                    "Section 1 has 150 bundles of 3 bars, more than 300 bars."},
        Bad_Section{"manual_bars",
                    Shaft(Concrete() + "Rebar Arrangement Not Same As Section Above\n"
                                       "Rebar in manual layout\n60000\n29e6\n301\n"),
                    132, "The number of bars of section 1 is 301, outside the range of 0 to 300."},
        Bad_Section{"strands", Prestressed("5\n40\n0\n24\n", "Manually-positioned strands\n0\n151\n3e5\n0.2\n"), 132,
                    "The number of strands of section 1 is 151, outside the range of 0 to 150."},
        Bad_Section{"curve_points",
                    Shaft("4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
                          "101\n"),
                    132, "has 101 points, more than the maximum of 100."},
        Bad_Section{"user_curves", "1\n1\n13\n30\n0\n30\n101\n", 132, "gives 101 user curves"},
        Bad_Section{"user_curve_points", "1\n1\n13\n30\n0\n30\n1\n0\n151\n", 132, "has 151 points"},
        Bad_Section{"no_user_curve", "1\n1\n13\n30\n0\n30\n0\n", 132, "gives 0 user curves"},
        // ---- impossible geometry with the layout routines' own errors
        Bad_Section{"cover_beyond_radius", Shaft(Concrete() + Circle("8", "1", "1.0", "18")), 244,
                    "**** RUNTIME ERROR NO. 44 ****\n\nProblem:  Computed diameter of rebar circle is less than or "
                    "equal to zero.\n"},
        // Refused on the diameter's own line, before the bars are placed in it.
        Bad_Section{"zero_diameter_with_bars", Shaft(Concrete() + Circle("8", "1", "1.0", "3"), "0"), 133,
                    "**** Input Data Error No. 33 ****"},
        Bad_Section{"zero_cover", Shaft(Concrete() + Circle("8", "1", "1.0", "0")), 241,
                    "Problem:  Clear cover over rebar is less than zero."},
        // Counts of a uniform layout are refused on their own line, not by
        // the layout once the section is worked out.
        Bad_Section{"four_bars_per_bundle", Shaft(Concrete() + Circle("8", "4", "1.0", "3")), 132,
                    "The number of bars per bundle of section 1 is 4, outside the range of 1 to 3."},
        Bad_Section{"no_bars_per_bundle", Shaft(Concrete() + Circle("8", "0", "1.0", "3")), 132,
                    "The number of bars per bundle of section 1 is 0, outside the range of 1 to 3."},
        Bad_Section{"no_bundles", Shaft(Concrete() + Circle("0", "1", "1.0", "3")), 132,
                    "The number of bar bundles of section 1 is 0, outside the range of 1 to 300."},
        // ---- impossible geometry without an error of its own
        Bad_Section{"bars_overlap", Shaft(Concrete() + Circle("60", "1", "1.41", "3") + "Unconfined Section\n", "24"),
                    133, "the layout of 60 bars does not fit: neighbouring bars overlap"},
        Bad_Section{"rectangle_count",
                    "1\n1\n0\n40\n0\n24\n18\n" + Concrete() +
                        "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n"
                        "60000\n29e6\n10\n1\n3\n3\n8\n1.0\n0.79\n2\n0\nUnconfined Section\n",
                    133, "has 10 bar bundles, but 3 along the width and 3 along the depth place 8."},
        Bad_Section{"manual_bar_outside",
                    Shaft(Concrete() + "Rebar Arrangement Not Same As Section Above\n"
                                       "Rebar in manual layout\n60000\n29e6\n1\n1 8 1 0.79 18 0\n"
                                       "Unconfined Section\n"),
                    133, "bar no. 1 must lie inside the concrete of the section"},
        Bad_Section{"bar_through_h_core_web",
                    "1\n1\n3\n30\n0\n36\n0.5\n36000\n29e6\nSteel H Strong Axis Section Core\n14\n14\n0.5\n0.5\n"
                    "50000\n29e6\n" +
                        Concrete() +
                        "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29e6\n1\n"
                        "1 8 1 0.79 0.6 3\n",
                    133, "bar no. 1 must lie inside the concrete of the section"},
        Bad_Section{"bar_through_weak_h_core_flange",
                    "1\n1\n3\n30\n0\n36\n0.5\n36000\n29e6\nSteel H Weak Axis Section Core\n14\n14\n0.5\n0.5\n"
                    "50000\n29e6\n" +
                        Concrete() +
                        "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29e6\n1\n"
                        "1 8 1 0.79 7.2 5\n",
                    133, "bar no. 1 must lie inside the concrete of the section"},
        Bad_Section{"strand_in_chamfered_corner",
                    Prestressed("7\n40\n0\n14\n3\n", "Manually-positioned strands\n1\n1\n3e5\n0.2\n1 3 5.6 5.6\n"), 133,
                    "strand no. 1 must lie inside the concrete of the section"},
        Bad_Section{"confined_rectangle_without_legs",
                    "1\n1\n0\n40\n0\n24\n18\n" + Concrete() +
                        "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n60000\n29e6\n1\n"
                        "1 8 1 0.79 0 0\nConfined Section\n1\n0\n1\n60000\n0.5\n0.2\n4\n\n",
                    133, "a confined rectangle needs at least one confining bar leg across its width"},
        Bad_Section{"manual_bar_zero_area",
                    Shaft(Concrete() + "Rebar Arrangement Not Same As Section Above\n"
                                       "Rebar in manual layout\n60000\n29e6\n1\n1 8 1 0 0 0\n"
                                       "Unconfined Section\n"),
                    133, "the area of bar no. 1 must be above zero"},
        Bad_Section{"zero_length", "1\n1\n" + std::string("4\n0\n0\n24\n0.5\n36000\n29e6\n"), 133,
                    "the section length must be above zero"},
        // Refused as it is read, with the words of every section dimension.
        Bad_Section{"negative_diameter", "1\n1\n4\n30\n0\n-24\n0.5\n36000\n29e6\n", 133,
                    "the cross-section dimension must be above zero"},
        Bad_Section{"pipe_wall_beyond_radius", "1\n1\n4\n30\n0\n24\n12.5\n36000\n29e6\n", 133,
                    "the pipe wall must be above zero and at most the radius"},
        Bad_Section{"zero_modulus", "1\n1\n4\n30\n0\n24\n0.5\n36000\n0\n", 133, "the steel modulus must be above zero"},
        Bad_Section{"casing_wall", "1\n1\n2\n30\n0\n36\n18\n36000\n29e6\n" + Concrete() + "No rebar\n", 133,
                    "the casing wall must be above zero and less than the radius"},
        Bad_Section{"pipe_core_too_big",
                    "1\n1\n3\n30\n0\n36\n0.5\n36000\n29e6\nSteel Pipe Section Core\n36\n0.5\n"
                    "50000\n29e6\nCore filled with concrete\n" +
                        Concrete() + "No rebar\n",
                    133, "the core diameter must be above zero and fit inside the casing"},
        Bad_Section{"h_core_too_big",
                    "1\n1\n3\n30\n0\n20\n0.5\n36000\n29e6\nSteel H Strong Axis Section Core\n14.6\n"
                    "13.6\n0.505\n0.505\n50000\n29e6\n" +
                        Concrete() + "No rebar\n",
                    133, "the diagonal of the steel core must fit inside the casing"},
        Bad_Section{"h_flanges_thicker_than_depth", "1\n1\n15\n30\n0\n12\n12\n6\n0.5\n50000\n29e6\n", 133,
                    "two flange thicknesses must be less than the section depth"},
        Bad_Section{"zero_concrete_strength", Shaft(Concrete(0.0) + kNoRebar), 133,
                    "the compressive strength of the concrete must be above zero"},
        Bad_Section{"zero_confinement_spacing",
                    Shaft(Concrete() + "No rebar\nConfined Section\n1\n0\n1\n60000\n0.5\n0.2\n0\n\n"), 133,
                    "the spacing of the confinement bars must be above zero"},
        Bad_Section{"void_beyond_width", Prestressed("6\n40\n0\n24\n24\n", "Manually-positioned strands\n1\n0\n0\n0\n"),
                    133, "the void diameter must be at least zero and less than the pile width"},
        Bad_Section{"chamfer_beyond_half_width",
                    Prestressed("7\n40\n0\n14\n7\n", "Manually-positioned strands\n1\n0\n0\n0\n"), 133,
                    "the corner chamfer must be at least zero and less than half the pile width"},
        Bad_Section{"strands_in_void",
                    Prestressed("6\n40\n0\n24\n18\n", "Autoposition strands\n1\n3\n12\n3e5\n0.2\n3\n0\n"), 133,
                    "strand no. 1 must lie inside the concrete of the section"},
        Bad_Section{"square_strands_beyond_cover",
                    Prestressed("7\n40\n0\n14\n0.75\n", "Autoposition strands\n1\n3\n8\n3e5\n0.2\n7\n1\n"), 133,
                    "do not fit: the cover and strand diameter leave no square to place them on"},
        Bad_Section{"loss_as_percent", Prestressed("5\n40\n0\n24\n", "Autoposition strands\n1\n3\n12\n3e5\n20\n3\n0\n"),
                    133, "the fraction of prestress lost must be from 0 to 1"},
        Bad_Section{"elastic_zero_inertia", "1\n1\n11\n30\n2\n4e6\n24\n24\n452\n452\n0\n16286\n", 133,
                    "the moment of inertia at the top must be above zero"},
        Bad_Section{"user_curve_zero_ei", "1\n1\n13\n30\n0\n30\n1\n0\n2\n0\n0\n100\n1e5\n", 133,
                    "Point 1 of user curve 1 of section 1 has a bending stiffness of zero."},
        Bad_Section{"user_curvature_zero_with_moment", "1\n1\n-13\n30\n0\n30\n1\n0\n2\n50\n0\n100\n0.001\n", 133,
                    "Point 1 of user curve 1 of section 1 has a moment at zero curvature."},
        Bad_Section{"user_thrusts_not_increasing", "1\n1\n13\n30\n0\n30\n2\n100\n1\n1e6\n1e10\n100\n1\n1e6\n1e10\n",
                    133, "The axial thrust of user curve 2 of section 1 is not above that of the curve before it."},
        Bad_Section{
            "user_curvature_decreasing", "1\n1\n13\n30\n0\n30\n1\n0\n2\n2e6\n1e10\n3e6\n3e10\n", 133,
            "Point 2 of user curve 1 of section 1 has a curvature that is not above that of the point before it."},
        Bad_Section{"user_moment_decreasing", "1\n1\n13\n30\n0\n30\n1\n0\n2\n2e6\n1e10\n1e6\n1e9\n", 133,
                    "Point 2 of user curve 1 of section 1 has a moment below that of the point before it."},
        Bad_Section{"user_curvature_never_bends", "1\n1\n-13\n30\n0\n30\n1\n0\n1\n0\n0\n", 133,
                    "has zero curvature and no later point that bends"},
        // ---- dimensions that are each possible but whose section properties
        // leave the range of numbers: D^4 of a 1e100 in pipe overflows and
        // the difference of two infinities is not a number; the walls of a
        // 1e-100 in pipe give D^4 - (D - 2t)^4 below the smallest number, so
        // the stiffness would be zero.
        // Sizes beyond any pile are refused as they are read, before a
        // property computed from them could overflow.
        Bad_Section{"pipe_properties_overflow", "1\n1\n4\n30\n0\n1e100\n0.5\n36000\n29e6\n", 199,
                    "larger in magnitude than any quantity of"},
        Bad_Section{"pipe_properties_underflow", "1\n1\n4\n30\n0\n1e-100\n1e-101\n36000\n29e6\n", 133,
                    "Pile section 1: the moment of inertia at the top must be a finite number above zero"},
        Bad_Section{"h_pile_properties_overflow", "1\n1\n15\n30\n0\n1e120\n1e120\n1\n1\n50000\n29e6\n", 199,
                    "larger in magnitude than any quantity of"},
        // M / EI = 1e30 / 1e-300 is beyond the largest number: an infinite
        // curvature would enter the stiffness tables.
        Bad_Section{"user_curvature_overflow", "1\n1\n13\n30\n0\n30\n1\n0\n1\n1e30\n1e-300\n", 133,
                    "Point 1 of user curve 1 of section 1 has a curvature or bending stiffness that is not a finite "
                    "number."},
        Bad_Section{"user_stiffness_overflow", "1\n1\n-13\n30\n0\n30\n1\n0\n1\n1e30\n1e-300\n", 133,
                    "Point 1 of user curve 1 of section 1 has a curvature or bending stiffness that is not a finite "
                    "number."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korva
