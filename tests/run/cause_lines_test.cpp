// The cause lines: each row of the table of which input lines can cause
// which findings (src/input/cause_lines.h) gets a slip made on its cause
// line in a valid fixture, and the message must name that line in the
// report's form ("Line n of the input data file:" and the line as read)
// and say what on it is the likely cause. The values no engineer means
// (refused or warned of from the table of typical ranges) and the warning
// of a node on a layer boundary have slips of their own, held the same way.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "input/cause_lines.h"
#include "run/engine_reset.h"
#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Split_Lines;

const char* const kDoor = "front_door_soft_clay_us.txt";
const char* const kLRFD = "valid_us_lrfd.txt";
const char* const kSpecial = "valid_us_special_analyses.txt";

struct Line_Edit {
    int line;          // 1-based line of the base
    const char* text;  // its new text, or the lines put in after it ('\n' between them); null: left out
    bool insert = false;
};

const char* const kSIShaft = "valid_section_si_drilled_shaft.txt";

struct Edited_Base {
    const char* base;
    std::vector<Line_Edit> edits;
};

// The section of moment-EI curves (thrusts of 0 and 200 lbs) under a steel
// pipe computed for the thrust of the load case, 100 kips.
const Edited_Base kUserCurvesBelowPipe = {
    "valid_section_user_curves.txt",
    {{27, "2"}, {27, "1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0", true}, {28, "2"}, {30, "30.0"}}};

// The confined rectangle without its confinement, under a thrust of 0.88
// times its capacity: the concrete crushes before the curve ends.
const Edited_Base kNearSquashLoad = {"valid_section_confined_rectangle.txt",
                                     {{51, "Unconfined Section"},
                                      {52, nullptr},
                                      {53, nullptr},
                                      {54, nullptr},
                                      {55, nullptr},
                                      {56, nullptr},
                                      {57, nullptr},
                                      {58, nullptr},
                                      {59, nullptr},
                                      {60, nullptr},
                                      {61, nullptr},
                                      {72, "1 1 8000.0 0.0 1600000 1"}}};

struct Cause_Slip {
    const char* what;
    const char* key;   // the row of the cause table; "" for a finding of the range table
    const char* base;  // a fixture of tests/data
    std::vector<Line_Edit> edits;
    int code;          // the run's completion code
    int finding;       // the finding of the row the slip shows (a code the row lists)
    int cause_line;    // the line of the edited input the message must name
    const char* says;  // what the message says of it
};

std::string Edited(const Cause_Slip& c) {
    std::vector<std::string> lines = Split_Lines(Read_File(std::string(KORVA_TEST_DATA) + "/" + c.base));
    // Edits from the bottom up keep the numbers of the lines above them.
    std::vector<Line_Edit> edits = c.edits;
    for (std::size_t i = edits.size(); i-- > 0;) {
        const Line_Edit& e = edits[i];
        if (e.line < 1 || static_cast<std::size_t>(e.line) > lines.size()) return "";
        if (e.text == nullptr) {
            lines.erase(lines.begin() + (e.line - 1));
            continue;
        }
        if (!e.insert) {
            lines[static_cast<std::size_t>(e.line) - 1] = e.text;
            continue;
        }
        const std::vector<std::string> added = Split_Lines(e.text);
        lines.insert(lines.begin() + e.line, added.begin(), added.end());
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void PrintTo(const Cause_Slip& c, std::ostream* os) { *os << c.what; }

const std::vector<Cause_Slip>& Slips() {
    static const std::vector<Cause_Slip> slips = {
        // ---- the rows of the cause table
        {"a layer count one short", "count_line", kDoor, {{54, "1"}}, 199, 199, 54, "Likely cause (count)"},
        {"distributed load after UseDistributedLoading NO",
         "data_option",
         kDoor,
         {{68, "2\n1 0 10\n2 60 10", true}},
         199,
         199,
         15,
         "Likely cause (option)"},
        {"one distributed load after UseDistributedLoading ALL",
         "data_option",
         kDoor,
         {{15, "UseDistributedLoading ALL"}, {68, "2\n1 0 10\n2 60 10", true}},
         199,
         199,
         15,
         "One load for every case is"},
        {"PrintPYCurves YES without its depths",
         "data_option",
         kDoor,
         {{17, "PrintPYCurves YES"}},
         -387,
         -387,
         17,
         "Likely cause (option)"},
        {"Units SI left in a US file", "units_line", kDoor, {{9, "Units SI"}}, -500, -386, 9, "Likely cause (units)"},
        {"a thrust beyond the capacity after Units SI in a US file",
         "units_line",
         kSpecial,
         {{9, "Units SI"}},
         224,
         224,
         9,
         "Likely cause (units): most input values"},
        {"a deflection beyond the limit after Units SI in a US file",
         "units_line",
         "valid_us_length_study_elastic_subgrade.txt",
         {{9, "Units SI"}},
         -500,
         209,
         9,
         "Likely cause (units): most input values"},
        {"a sand code on a clay layer",
         "criterion_code",
         kDoor,
         {{58, "6 15 80"}},
         145,
         -389,
         58,
         "Likely cause (code)"},
        // Found by the descriptor's field test, not by the criterion's name.
        {"a Piedmont layer's test type naming an empty column",
         "criterion_code",
         "valid_soil_piedmont_us.txt",
         {{45, "115 1 0 80 0 0"}},
         -389,
         -389,
         45,
         "names test type 1, SPT (N60), whose value on this line is 0"},
        {"a text line of a section in other letter case",
         "section_text_line",
         "valid_section_confined_rectangle.txt",
         {{51, "Confined section"}},
         195,
         195,
         51,
         "\"Confined Section\" in other letter case"},
        // The section computations: a thrust beyond the capacity, a neutral
        // axis not found, a prestressed section without strands, user curves
        // for other thrusts than the sections above.
        {"a steel yield stress in ksi where psi is read",
         "section_axial_capacity",
         kSpecial,
         {{32, "36.0"}},
         224,
         224,
         32,
         "Likely cause (quantity): the yield stress of the steel of pile section 1"},
        {"the pipe's diameter beside a yield stress in ksi",
         "section_axial_capacity",
         kSpecial,
         {{32, "36.0"}},
         224,
         224,
         30,
         "Likely cause (quantity): the outer dimension of pile section 1"},
        {"a thrust in newtons where kilonewtons are read",
         "section_axial_capacity",
         kSIShaft,
         {{74, "1 1 150.0 0.0 1000000.0 1"}},
         224,
         224,
         74,
         "Likely cause (quantity): the axial thrust of load case 1, 1.0000E+06 kN"},
        {"the concrete strength beside a thrust in newtons",
         "section_axial_capacity",
         kSIShaft,
         {{74, "1 1 150.0 0.0 1000000.0 1"}},
         224,
         224,
         33,
         "Likely cause (quantity): the concrete strength of pile section 1"},
        // Just above the capacity no slip of unit is told.
        {"a thrust a tenth above the capacity of a rectangle",
         "section_axial_capacity",
         "valid_section_confined_rectangle.txt",
         {{72, "1 1 8000.0 0.0 2000000.0 1"}},
         224,
         224,
         34,
         "compression with the area of its concrete.\n"},
        {"an LRFD thrust beside a yield stress in ksi",
         "section_axial_capacity",
         kLRFD,
         {{30, "36.0"}},
         226,
         226,
         47,
         "Likely cause (quantity): the axial thrust of LRFD load combination 2, 9.6000E+01 kips"},
        {"a tension beyond what the pipe carries",
         "section_axial_capacity",
         kSpecial,
         {{41, "1 1 10000.0 0.0 -5.0E6 1"}},
         225,
         225,
         41,
         "Likely cause (quantity): the axial thrust of load case 1, -5.0000E+03 kips"},
        {"a thrust near the squash load of an unconfined rectangle", "section_neutral_axis", kNearSquashLoad.base,
         kNearSquashLoad.edits, 216, 216, 62, "Likely cause (quantity): the axial thrust of load case 1, 1.6000E+03"},
        {"the concrete strength of a rectangle near its squash load", "section_neutral_axis", kNearSquashLoad.base,
         kNearSquashLoad.edits, 216, 216, 34, "Likely cause (quantity): the concrete strength of pile section 1"},
        {"a prestressed pile with no strand",
         "section_strand_count",
         "valid_section_prestressed_octagonal.txt",
         {{57, "0"},
          {60, nullptr},
          {61, nullptr},
          {62, nullptr},
          {63, nullptr},
          {64, nullptr},
          {65, nullptr},
          {66, nullptr},
          {67, nullptr}},
         215,
         215,
         57,
         "Likely cause (quantity): the count of strands of pile section 2 is 0"},
        {"user curves for other thrusts than the section above", "user_curve_thrusts", kUserCurvesBelowPipe.base,
         kUserCurvesBelowPipe.edits, 253, 253, 41,
         "Likely cause (quantity): pile section 2 gives 2 moment-EI curves; the sections above it were"},
        {"the first user curve's thrust against the section above", "user_curve_thrusts", kUserCurvesBelowPipe.base,
         kUserCurvesBelowPipe.edits, 253, 253, 42, "curve 1 of pile section 2 is given for an axial thrust of"},
        {"a pushover deflection in other units",
         "pushover_deflections",
         kSpecial,
         {{54, "1000.0"}},
         248,
         248,
         54,
         "Likely cause (quantity)"},
        {"the bar layout line left out after Same As Section Above",
         "left_out_line",
         "valid_section_cased_core.txt",
         {{71, nullptr}},
         195,
         195,
         70,
         "Likely cause (line left out): the bar layout line"},
        {"the bar layout line left out after Not Same As Section Above",
         "left_out_line",
         "valid_section_cased_core.txt",
         {{47, nullptr}},
         195,
         195,
         46,
         "was expected after this line, on line 47"},
        {"an LRFD combination's name line left out",
         "left_out_line",
         kLRFD,
         {{46, nullptr}},
         199,
         199,
         46,
         "the name of LRFD load combination 1 was expected on this line"},
        // A soil layer's property line: the next layer's line (a code, and a
        // top at this layer's bottom) or, after the last layer, the next
        // section's keyword is read in its place; the layer's one property
        // line is named, top or bottom alike.
        // A point line left out of a user p-y curve, or two: the reader takes
        // the next record's lines as points and fails on a later one; the
        // count of the curve where it lost step is named (of the bottom
        // curve, the layer line read as its last point).
        {"a point line of a user p-y curve left out",
         "count_line",
         "valid_si_cased_shaft_h_core_rock_socket.txt",
         {{85, nullptr}},
         199,
         199,
         82,
         "the reader lost step with the records here: the curve at the top of soil layer"},
        {"two point lines of a user p-y curve left out",
         "count_line",
         "valid_si_cased_shaft_h_core_rock_socket.txt",
         {{85, nullptr}, {86, nullptr}},
         199,
         199,
         82,
         "the reader lost step with the records here: the curve at the top of soil layer"},
        {"a point line of the bottom user p-y curve left out",
         "count_line",
         "valid_si_cased_shaft_h_core_rock_socket.txt",
         {{90, nullptr}},
         199,
         199,
         93,
         "the reader lost step with the records here: line 93 holds 3 values where 2 are"},
        {"a soil layer's top property line left out",
         "left_out_line",
         kDoor,
         {{56, nullptr}},
         199,
         199,
         56,
         "Likely cause (line left out): this line is the only property line of soil layer 1:"},
        {"the last soil layer's bottom property line left out",
         "left_out_line",
         kDoor,
         {{60, nullptr}},
         199,
         199,
         59,
         "is the section keyword \"PILE BATTER AND SLOPE\""},
        {"a stiff clay layer's bottom property line left out",
         "left_out_line",
         "valid_soil_stiff_clay_free_water_us.txt",
         {{47, nullptr}},
         199,
         199,
         46,
         "has the shape of the line of soil layer 2 (criterion code 3"},
        {"LRFD load depths typed in feet",
         "lrfd_load_depths",
         kLRFD,
         {{42, "2 10.0 10.0"}},
         -389,
         -389,
         41,
         "Likely cause (units): depths in feet where inches are read"},
        {"a stiffness series that reaches the iterations limit",
         "stiffness_iterations",
         kSpecial,
         {{14, "30"}, {46, "20.0"}},
         245,
         245,
         14,
         "Likely cause (quantity): the limit of 30 iterations"},
        {"the largest deflection of a stiffness series that reaches the iterations limit",
         "stiffness_iterations",
         kSpecial,
         {{14, "30"}, {46, "20.0"}},
         245,
         245,
         46,
         "Likely cause (quantity): the largest head deflection of the stiffness series"},
        {"a buckling shear that no pile carries",
         "buckling_loads",
         kSpecial,
         {{59, "1.0E9"}},
         211,
         211,
         59,
         "Likely cause (quantity): the shear at the head of the buckling trials"},
        {"a soil layer thinner than the pile increment",
         "layer_without_node",
         kDoor,
         {{54, "3"}, {55, "1 0 15.1"}, {57, "1 15.1 15.3\n50 500 0.02\n50 500 0.02", true}, {58, "1 15.3 80"}},
         229,
         229,
         58,
         "Likely cause (quantity): soil layer 2 (SoftClay) is 2.400 in thick"},
        {"the increments that leave a thin soil layer without a node",
         "layer_without_node",
         kDoor,
         {{54, "3"}, {55, "1 0 15.1"}, {57, "1 15.1 15.3\n50 500 0.02\n50 500 0.02", true}, {58, "1 15.3 80"}},
         229,
         229,
         19,
         "Likely cause (quantity): the 120 pile increments set the nodes 6.000 in apart"},
        {"a cemented silt without cohesion at its top below an elastic subgrade",
         "interface_strength",
         "valid_us_py_curve_below_elastic_subgrade.txt",
         {{60, "15 25 80"}, {61, "115 0 36 0 150"}, {62, "115 700 36 0 150"}},
         230,
         230,
         61,
         "Likely cause (code): the cohesion of the cemented silt of soil layer 3 is 0 on this line"},
        {"the elastic subgrade above a cemented silt without cohesion",
         "interface_strength",
         "valid_us_py_curve_below_elastic_subgrade.txt",
         {{60, "15 25 80"}, {61, "115 0 36 0 150"}, {62, "115 700 36 0 150"}},
         230,
         230,
         57,
         "Likely cause (code): soil layer 2 (Elast SG, an elastic subgrade)"},
        {"a ground slope steeper than a cemented silt's friction angle",
         "cemented_silt_slope",
         "valid_soil_cemented_silt_us.txt",
         {{51, "40"}},
         223,
         223,
         51,
         "Likely cause (quantity): the ground slope on this line makes an effective slope of 40.00 degrees"},
        {"the friction angle of a cemented silt below the ground slope",
         "cemented_silt_slope",
         "valid_soil_cemented_silt_us.txt",
         {{51, "40"}},
         223,
         223,
         45,
         "Likely cause (quantity): the friction angle of soil layer 1 (Cem Silt) on this line gives 33.00"},
        {"a p-multiplier below zero",
         "negative_modulus",
         "valid_soil_stiff_clay_free_water_us.txt",
         {{15, "UsePYModifiers YES"}, {53, "GROUP EFFECT FACTORS\n2\n1 0 -1.0 1.0\n2 80 -1.0 1.0", true}},
         254,
         254,
         56,
         "Likely cause (quantity): the p-y modifiers on this line have a multiplier below zero"},
        {"a weak rock layer of no thickness",
         "weak_rock_thickness",
         kDoor,
         {{54, "1"},
          {55, "10 60 60"},
          {56, "130 300 50000 30 0.0005"},
          {57, "130 400 80000 50 0.0003"},
          {58, nullptr},
          {59, nullptr},
          {60, nullptr}},
         220,
         220,
         55,
         "Likely cause (quantity): soil layer 1 (WeakRock) has its top and its bottom both at 720.000 in"},
        {"a head shear that no pile carries",
         "case_head_loads",
         kDoor,
         {{66, "1 1 1.0E9 0 0 1"}},
         211,
         211,
         66,
         "Likely cause (quantity): the head loads of load case 1 on this line give a head shear of 1.0000E+09"},
        // ---- values no engineer means
        {"a negative rotational stiffness of the head",
         "",
         kDoor,
         {{68, "3 3 40000 -1.0E9 0 1"}},
         199,
         199,
         68,
         "a negative stiffness turns the head against the load"},
        {"a resistance factor of 90",
         "",
         kLRFD,
         {{45, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 90 0.9"}},
         199,
         199,
         45,
         "above 1"},
        {"a load factor of 125",
         "",
         kLRFD,
         {{45, "1 125 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}},
         226,
         -380,
         45,
         "load factors are ratios (1.25, not 125)"},
        {"a load factor one column late",
         "",
         kLRFD,
         {{45, "1 1.25 0 1.75 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}},
         -389,
         -389,
         45,
         "which no load group of LRFD LOADS has"},
        {"the largest rotation of the stiffness series in degrees",
         "",
         kSpecial,
         {{47, "5.0"}},
         245,
         -380,
         47,
         "rotations are in radians"},
        {"a distributed load below the tip",
         "",
         kDoor,
         {{15, "UseDistributedLoading ONE"}, {68, "2\n1 0 10\n2 6000 10", true}},
         -389,
         -389,
         71,
         "below the pile's tip"},
        {"residual-soil test data in the other test's column",
         "",
         "valid_soil_piedmont_us.txt",
         {{48, "120 2 500 0 0 0"}},
         -300,
         -389,
         48,
         "the curves take no resistance from it"},
        // ---- a node on a boundary of layers that differ markedly
        {"a node on the boundary of a clay crust and liquefied sand",
         "",
         kDoor,
         {{58, "8 15 80"}, {59, "55"}, {60, "55"}},
         -300,
         -388,
         58,
         "lies exactly on the boundary"},
    };
    return slips;
}

class Cause_Lines : public testing::TestWithParam<Cause_Slip> {};

TEST_P(Cause_Lines, TheMessageNamesTheCauseLine) {
    const Cause_Slip& c = GetParam();
    const std::string input = Edited(c);
    ASSERT_FALSE(input.empty()) << "the base has no line to edit";
    // A file inherits what it leaves out from the run before it: a fresh
    // engine (the depths of printed curves that another test of the process
    // gave stay with it otherwise), then a run that states every option.
    korva::Reset_Engine_State();
    Run_Input_Text(Read_File(std::string(KORVA_TEST_DATA) + "/" + kDoor));
    const korva_test::Run_Texts r = Run_Input_Text(input);
    EXPECT_EQ(r.code, c.code) << r.report;
    const std::vector<std::string> in = Split_Lines(input);
    ASSERT_LE(static_cast<std::size_t>(c.cause_line), in.size());
    const std::string named = "Line " + std::to_string(c.cause_line) + " of the input data file:\n" +
                              in[static_cast<std::size_t>(c.cause_line) - 1] + "\n";
    EXPECT_NE(r.report.find(named), std::string::npos) << "the report does not name line " << c.cause_line << "\n"
                                                       << r.report;
    EXPECT_NE(r.messages.find(named), std::string::npos) << "the runtime messages do not name line " << c.cause_line;
    EXPECT_NE(r.report.find(c.says), std::string::npos) << "the report does not say \"" << c.says << "\"";
}

INSTANTIATE_TEST_SUITE_P(Slips, Cause_Lines, testing::ValuesIn(Slips()),
                         [](const testing::TestParamInfo<Cause_Slip>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// LRFD load depths in US units that seem typed in feet: warned of only
// where the depths as read are no load an engineer means (the group
// 0 to 120 in of the fixture, on a 50 ft pile in the ground from the head).
struct Depth_Case {
    const char* what;
    std::vector<Line_Edit> edits;
    bool warned;
};

void PrintTo(const Depth_Case& c, std::ostream* os) { *os << c.what; }

class LRFD_Load_Depths : public testing::TestWithParam<Depth_Case> {};

TEST_P(LRFD_Load_Depths, AreWarnedOfOnlyWhereFeetAreTheLikelierReading) {
    const Depth_Case& c = GetParam();
    const std::string input = Edited({c.what, "", kLRFD, c.edits, 0, 0, 0, ""});
    ASSERT_FALSE(input.empty());
    Run_Input_Text(Read_File(std::string(KORVA_TEST_DATA) + "/" + kLRFD));
    const korva_test::Run_Texts r = Run_Input_Text(input);
    const bool warned = r.report.find("lays its distributed load at depths of") != std::string::npos;
    EXPECT_EQ(warned, c.warned) << r.report;
    if (!c.warned) return;
    EXPECT_NE(r.report.find("LRFD load group 2 lays its distributed load at depths of 0 to 10 in, all within the "
                            "top 0.83 ft of the 50 ft pile."),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("read in feet, the load would span 0 to 10 ft, 0 to 120 in."), std::string::npos);
    EXPECT_NE(r.report.find("Line 41 of the input data file:\n1 0.0 10.0\n\nLine 42 of the input data file:\n"
                            "2 10.0 10.0\n"),
              std::string::npos);
    EXPECT_NE(r.messages.find("Line 42 of the input data file:\n2 10.0 10.0\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LRFD_Load_Depths,
    testing::Values(Depth_Case{"feet for inches: 0 to 10 on a 50 ft pile", {{42, "2 10.0 10.0"}}, true},
                    Depth_Case{"inches as meant: 0 to 60 in, below the top twentieth", {{42, "2 60.0 10.0"}}, false},
                    Depth_Case{"a load on the free-standing length above the ground at 2 ft",
                               {{34, "1 2.0 50.0"}, {42, "2 10.0 10.0"}},
                               false},
                    Depth_Case{"a group without a load", {{41, "1 0.0 0.0"}, {42, "2 10.0 0.0"}}, false},
                    Depth_Case{"as given: 0 to 120 in", {}, false}),
    [](const testing::TestParamInfo<Depth_Case>& info) { return "case_" + std::to_string(info.index); });

// PrintPYCurves YES without the depths section warns in every run whose file
// leaves it out, also after a run in the same process that gave depths:
// those depths stay for the next run, and the warning says they are asked
// for again.
TEST(Options_Without_Data, ARunWithoutTheDepthsSectionWarnsAfterARunWithItInOneProcess) {
    const std::string with = Edited(
        {"",
         "",
         kDoor,
         {{17, "PrintPYCurves YES"}, {68, "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0", true}},
         0,
         0,
         0,
         ""});
    const std::string without = Edited({"", "", kDoor, {{17, "PrintPYCurves YES"}}, 0, 0, 0, ""});
    ASSERT_FALSE(with.empty());
    const std::string warned = "DEPTHS OF PRINTED P-Y CURVES, which the file leaves out";
    const std::string earlier = "that an earlier run in this process read,\nnot at depths of this file.";
    const std::string named = "Line 17 of the input data file:\nPrintPYCurves YES\n";
    korva::Reset_Engine_State();
    const korva_test::Run_Texts first = Run_Input_Text(with);
    EXPECT_EQ(first.report.find(warned), std::string::npos) << first.report;
    const korva_test::Run_Texts again = Run_Input_Text(without);
    EXPECT_NE(again.code, 0);
    EXPECT_NE(again.report.find(warned), std::string::npos) << again.report;
    EXPECT_NE(again.report.find(earlier), std::string::npos) << again.report;
    EXPECT_NE(again.report.find(named), std::string::npos);
    EXPECT_NE(again.messages.find(named), std::string::npos);
    // Given again, the section silences it.
    EXPECT_EQ(Run_Input_Text(with).report.find(warned), std::string::npos);
    // In a fresh process no depths are held: no curve is printed.
    korva::Reset_Engine_State();
    const korva_test::Run_Texts fresh = Run_Input_Text(without);
    EXPECT_NE(fresh.report.find(warned), std::string::npos) << fresh.report;
    EXPECT_NE(fresh.report.find("no curve is printed. Likely cause (option)"), std::string::npos) << fresh.report;
    EXPECT_EQ(fresh.report.find(earlier), std::string::npos);
    // The other tests of the process start from a fresh engine too.
    korva::Reset_Engine_State();
}

// The errors of a default that generic units cannot give come only in a
// fresh engine from a file without a units line (a file inherits the units
// of the run before it): a slip of each, run so.
struct Generic_Units_Slip {
    const char* what;
    const char* key;
    std::vector<Line_Edit> edits;  // on the door fixture, whose line 9 is its units line
    int code;
    int cause_line;
    const char* says;
};

void PrintTo(const Generic_Units_Slip& c, std::ostream* os) { *os << c.what; }

const std::vector<Generic_Units_Slip>& Generic_Units_Slips() {
    static const std::vector<Generic_Units_Slip> slips = {
        {"a sand without k",
         "default_k_layer",
         {{9, ""}, {55, "6 0 15"}, {56, "60 32 0"}, {57, "60 32 0"}},
         213,
         56,
         "Likely cause (quantity): the modulus k of soil layer 1 (Sand) is 0 on this line"},
        {"a soft clay without its strain at 50 %",
         "default_epsilon50_layer",
         {{9, ""}, {56, "50 300 0"}, {57, "50 500 0"}},
         237,
         56,
         "Likely cause (quantity): the strain at 50 % of strength of soil layer 1 (SoftClay)"},
        {"a soft clay with J without its strain at 50 %",
         "default_epsilon50_layer",
         {{9, ""}, {55, "2 0 15"}, {56, "50 300 0 0.5"}, {57, "50 500 0 0.5"}},
         238,
         55,
         "Likely cause (quantity): soil layer 1 has the criterion SoftClyJ."},
    };
    return slips;
}

class Cause_Lines_In_Generic_Units : public testing::TestWithParam<Generic_Units_Slip> {};

TEST_P(Cause_Lines_In_Generic_Units, TheMessageNamesTheCauseLine) {
    const Generic_Units_Slip& c = GetParam();
    const std::string input = Edited({c.what, c.key, kDoor, c.edits, 0, 0, 0, ""});
    ASSERT_FALSE(input.empty());
    korva::Reset_Engine_State();
    const korva_test::Run_Texts r = Run_Input_Text(input);
    korva::Reset_Engine_State();
    EXPECT_EQ(r.code, c.code) << r.report;
    const std::vector<std::string> in = Split_Lines(input);
    ASSERT_LE(static_cast<std::size_t>(c.cause_line), in.size());
    const std::string named = "Line " + std::to_string(c.cause_line) + " of the input data file:\n" +
                              in[static_cast<std::size_t>(c.cause_line) - 1] + "\n";
    EXPECT_NE(r.report.find(named), std::string::npos) << r.report;
    EXPECT_NE(r.messages.find(named), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(c.says), std::string::npos) << r.report;
}

INSTANTIATE_TEST_SUITE_P(Slips, Cause_Lines_In_Generic_Units, testing::ValuesIn(Generic_Units_Slips()),
                         [](const testing::TestParamInfo<Generic_Units_Slip>& info) {
                             return "case_" + std::to_string(info.index);
                         });

// The test is of the table: every row has a slip, and every slip of a row
// ends with one of the findings the row lists.
TEST(Cause_Table, EveryRowHasASlipThatEndsInOneOfItsFindings) {
    std::set<std::string> covered;
    for (const Cause_Slip& s : Slips()) {
        if (std::string(s.key).empty()) continue;
        const korva::Cause_Line_Row* row = korva::Find_Cause_Line_Row(s.key);
        ASSERT_NE(row, nullptr) << s.key;
        bool listed = false;
        for (const int code : row->codes) listed = listed || code == s.finding;
        EXPECT_TRUE(listed) << s.what << " shows the finding " << s.finding << ", which row " << s.key
                            << " does not list";
        covered.insert(s.key);
    }
    // Generic units, which runtime errors 13, 37 and 38 need, come only with
    // a run in a fresh process: those rows have their slips apart.
    for (const Generic_Units_Slip& s : Generic_Units_Slips()) {
        const korva::Cause_Line_Row* row = korva::Find_Cause_Line_Row(s.key);
        ASSERT_NE(row, nullptr) << s.key;
        bool listed = false;
        for (const int code : row->codes) listed = listed || code == s.code;
        EXPECT_TRUE(listed) << s.what << " ends in " << s.code << ", which row " << s.key << " does not list";
        covered.insert(s.key);
    }
    for (const korva::Cause_Line_Row& row : korva::Cause_Line_Rows())
        EXPECT_TRUE(covered.count(std::string(row.key)) == 1) << "no slip of row " << row.key;
}

}  // namespace
