// Every message an input can raise points at its line: each row edits one
// line of a small valid input so that it raises one input error, warning or
// failed load case, and names the lines, any of which the message may name
// (the edited line first, or the lines whose values clash with it).
//
// An input error names the line in its block: after the block's text, one
// blank line, then "Line n of the input data file:" and the line as read, so
// that a reader of the block finds it there. A warning names it in the
// summary ("First raised ..., line n of the input data file." or "First
// raised at line n ..."). A failed load case names its case's line in the
// same form as an input error.
//
// Codes that no input raises, and so have no row:
//   22  cycles of cyclic loading below 2: the echo of the cyclic loading
//       refuses the same count first (28), and the check after the echo
//       then leaves it alone: one slip, one error.
//   19, 20  the first unit-weight point off the ground surface: the reader
//       sets both from the top of the first layer, so they cannot differ.
//   25  a file of no bytes has no line to name.
//   3, 4, 5, 15, 31  a depth below the deepest strength, friction angle,
//       unit weight or RQD: the echo stops a profile that ends above the tip
//       (18), and no depth looked up lies below the tip.
//   60  two strength points at one depth met off a node: a layer of no
//       thickness puts both at a depth that is taken as a node, and layers
//       that overlap are made to follow one another (-381).
//   16  a weak rock strength of zero below the layer's top: a zero off the
//       layer's interfaces is refused first as a strength below its floor
//       (62), and no zero met at an interface was found to reach it.
//   23  a printed p-y curve above the ground: the echo refuses the same
//       depth first (29).
//   27  a pile width of zero: every section reader refuses a width of zero
//       or below as it reads it (33).
//   -371, -3103, 35  generic units, or no analysis named: only a run in a
//       fresh process has them, as a file inherits the last run's (-371 and
//       -3103 name the OPTIONS line, 35 the section's line; tests/input
//       covers them).
//
// A warning that no row raises yet: -355 (a capacity reached at a strain
// below 0.003 under thrust) names the section's line by the path of -305.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "run_fixture.h"
#include "test_name.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Split_Lines;

const char* const kClay = "examples/soft_clay_pile.txt";
const char* const kDoor = "data/front_door_soft_clay_us.txt";

enum class Edit { Replace, Insert_After, Delete, None };

struct Message_Case {
    const char* what;
    int code;          // the completion code of the run
    const char* base;  // "data/..." (tests/data) or "examples/..."
    Edit edit;
    int line;                // the line edited
    const char* text;        // its new text, or the line put in after it
    std::vector<int> named;  // lines the message may name
    // For warnings: a line of the warning's text in the summary, which
    // finds its entry there; empty for errors and failed cases.
    const char* warning_text = "";
    // Further lines replaced, for a fault that needs values on several.
    std::vector<std::pair<int, const char*>> also = {};
};

std::string Base_Text(const std::string& base) {
    const std::string data = "data/", examples = "examples/";
    if (base.rfind(data, 0) == 0) return Read_File(std::string(KORVA_TEST_DATA) + "/" + base.substr(data.size()));
    return Read_File(std::string(KORVA_EXAMPLES) + "/" + base.substr(examples.size()));
}

std::string Edited(const Message_Case& c) {
    std::vector<std::string> lines = Split_Lines(Base_Text(c.base));
    for (const auto& [line, text] : c.also) {
        if (line < 1 || static_cast<std::size_t>(line) > lines.size()) return "";
        lines[static_cast<std::size_t>(line) - 1] = text;
    }
    const std::size_t at = static_cast<std::size_t>(c.line);
    if (c.edit != Edit::None && (at < 1 || at > lines.size())) return "";
    switch (c.edit) {
        case Edit::Replace: lines[at - 1] = c.text; break;
        case Edit::Insert_After: lines.insert(lines.begin() + static_cast<long>(at), c.text); break;
        case Edit::Delete: lines.erase(lines.begin() + static_cast<long>(at) - 1); break;
        case Edit::None: break;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The number of "Line n of the input data file:" at report line i, else 0.
int Named_Line(const std::string& line) {
    const std::string head = "Line ", tail = " of the input data file:";
    if (line.rfind(head, 0) != 0 || line.size() <= head.size() + tail.size()) return 0;
    if (line.compare(line.size() - tail.size(), tail.size(), tail) != 0) return 0;
    const std::string digits = line.substr(head.size(), line.size() - head.size() - tail.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(digits);
}

bool Is_Named(int n, const std::vector<int>& named) {
    for (int m : named)
        if (m == n) return true;
    return false;
}

// An input error or a failed case: one of the lines, in the block's form.
void Expect_Block_Names_A_Line(const std::vector<std::string>& report, const Message_Case& c,
                               const std::string& input) {
    const std::vector<std::string> in = Split_Lines(input);
    std::string found;
    for (std::size_t i = 2; i + 1 < report.size(); ++i) {
        const int n = Named_Line(report[i]);
        if (n == 0) continue;
        found += " " + std::to_string(n);
        if (!Is_Named(n, c.named)) continue;
        // One blank line after the block's text, and the line as read.
        EXPECT_TRUE(report[i - 1].empty() && !report[i - 2].empty())
            << "line " << n << " is not set off from its block by one blank line";
        ASSERT_GE(n, 1);
        ASSERT_LE(static_cast<std::size_t>(n), in.size());
        EXPECT_EQ(report[i + 1], in[static_cast<std::size_t>(n) - 1]);
        return;
    }
    ADD_FAILURE() << "no expected line named; the report names:" << found;
}

// A warning: its summary entry names one of the lines.
void Expect_Summary_Names_A_Line(const std::vector<std::string>& report, const Message_Case& c) {
    std::size_t summary = 0;
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i].find("Summary of Warning Messages") != std::string::npos) summary = i;
    ASSERT_GT(summary, 0u) << "no warning summary";
    std::size_t text = 0;
    for (std::size_t i = summary; i < report.size() && text == 0; ++i)
        if (report[i].find(c.warning_text) != std::string::npos) text = i;
    ASSERT_GT(text, 0u) << "the summary holds no \"" << c.warning_text << "\"";
    std::size_t count = text;
    while (count > summary && report[count].rfind("The following warning was reported", 0) != 0) --count;
    ASSERT_GT(count, summary);
    const std::string& place = report[count + 1];
    for (int n : c.named) {
        const std::string line = "line " + std::to_string(n) + " of the input data file.";
        if (place.size() >= line.size() && place.compare(place.size() - line.size(), line.size(), line) == 0) return;
    }
    ADD_FAILURE() << "the summary's place line names none of the lines: " << place;
}

void PrintTo(const Message_Case& c, std::ostream* os) { *os << c.what; }

class Message_Lines : public testing::TestWithParam<Message_Case> {};

TEST_P(Message_Lines, NameTheLineOfTheValuesInvolved) {
    const Message_Case& c = GetParam();
    const std::string input = Edited(c);
    ASSERT_FALSE(input.empty()) << "the base has no line " << c.line;
    // A file inherits what it leaves out from the run before it: a run that
    // states every option first.
    Run_Input_Text(Base_Text(kDoor));
    const korva_test::Run_Texts r = Run_Input_Text(input);
    EXPECT_EQ(r.code, c.code) << r.report;
    const std::vector<std::string> report = Split_Lines(r.report);
    if (std::string(c.warning_text).empty())
        Expect_Block_Names_A_Line(report, c, input);
    else
        Expect_Summary_Names_A_Line(report, c);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, Message_Lines,
    testing::Values(
        // ---- input errors found as the line is read
        Message_Case{"99 criterion code unknown", 199, kDoor, Edit::Replace, 58, "55 15 80", {58}},
        Message_Case{"99 layer top below its bottom", 199, kDoor, Edit::Replace, 58, "1 80 15", {58}},
        Message_Case{"99 first layer top below its bottom", 199, kDoor, Edit::Replace, 55, "1 15 0", {55}},
        Message_Case{"99 head condition 7", 199, kDoor, Edit::Replace, 68, "3 7 40000 0 0 1", {68}},
        Message_Case{"99 print increment 0", 199, kDoor, Edit::Replace, 36, "0", {36}},
        Message_Case{"33 section width below zero", 133, kDoor, Edit::Replace, 45, "-24", {45}},
        Message_Case{"55 pile increments 39", 155, kDoor, Edit::Replace, 19, "39", {19}},
        Message_Case{"56 pile increments 501", 156, kDoor, Edit::Replace, 19, "501", {19}},
        Message_Case{"81 iterations 29", 181, kDoor, Edit::Replace, 21, "29", {21}},
        Message_Case{"75 deflection limit 0", 175, kDoor, Edit::Replace, 23, "0.0", {23}},
        Message_Case{"65 tolerance too small", 165, kDoor, Edit::Replace, 25, "1.0E-21", {25}},
        Message_Case{"66 tolerance too large", 166, kDoor, Edit::Replace, 25, "0.11", {25}},
        Message_Case{"98 no LRFD load", 198, "data/valid_us_lrfd.txt", Edit::Replace, 38, "0", {38}},
        Message_Case{"94 no LRFD combination", 194, "data/valid_us_lrfd.txt", Edit::Replace, 44, "0", {44}},
        Message_Case{"97 LRFD load out of order",
                     197,
                     "data/valid_us_lrfd.txt",
                     Edit::Replace,
                     40,
                     "3 2 10000.0 20000.0 40000.0 2",
                     {40}},
        Message_Case{"95 LRFD load of one distributed point",
                     195,
                     "data/valid_us_lrfd.txt",
                     Edit::Replace,
                     40,
                     "2 2 10000.0 20000.0 40000.0 1",
                     {40}},
        Message_Case{"96 LRFD distributed point out of order",
                     196,
                     "data/valid_us_lrfd.txt",
                     Edit::Replace,
                     42,
                     "3 120.0 10.0",
                     {42}},
        Message_Case{
            "53 soil movement of one point", 153, "data/valid_si_auxiliary_sections.txt", Edit::Replace, 67, "1", {67}},
        // The type's line, not the last line read for the type.
        Message_Case{"34 section type of a micropile", 134, kDoor, Edit::Replace, 41, "14", {41}},
        Message_Case{"36 interaction without a list of thrusts",
                     136,
                     "data/error_interaction_without_thrust_list.txt",
                     Edit::None,
                     0,
                     "",
                     {36}},
        Message_Case{"32 no bar bundles", 132, "examples/drilled_shaft_with_casing.txt", Edit::Replace, 56, "0", {56}},
        Message_Case{"99 digits of another script", 199, kDoor, Edit::Replace, 58, "1 15 \u0668\u0660", {58}},
        // ---- input errors found after reading, on the lines of the values
        Message_Case{"17 no pile section", 117, "data/report_no_sections.txt", Edit::None, 0, "", {34}},
        Message_Case{"18 profile ends above the tip", 118, kDoor, Edit::Replace, 58, "1 15 50", {58, 42}},
        Message_Case{"28 cyclic loading of 0 cycles", 128, kDoor, Edit::Replace, 11, "Loading CYCLIC\n0", {12}},
        Message_Case{"30 printed curve below the tip",
                     130,
                     "data/valid_us_py_curves_at_depths.txt",
                     Edit::Replace,
                     69,
                     "2 90",
                     {69}},
        Message_Case{
            "50 tip shear point", 150, "data/valid_si_auxiliary_sections.txt", Edit::Replace, 50, "2 0.0 50.0", {50}},
        Message_Case{"72 LRFD factors all zero",
                     172,
                     "data/valid_us_lrfd.txt",
                     Edit::Replace,
                     47,
                     "2 0 0 0 0 0 0 0 0 0 0 0 0 0 -1 0",
                     {47}},
        Message_Case{
            "8 sand friction angle zero", 108, "data/valid_soil_sand_us.txt", Edit::Replace, 45, "60 0 90", {45}},
        Message_Case{
            "45 soil unit weight below zero at the ground", 145, kClay, Edit::Replace, 56, "-50 300 0.02", {56}},
        // The larger of the two angles that make the effective slope.
        Message_Case{
            "45 slope beyond the clay criteria", 145, "examples/steel_pipe_pile.txt", Edit::Replace, 66, "1e9", {66}},
        Message_Case{"45 user curve deflection falls",
                     145,
                     "data/valid_soil_user_input_us.txt",
                     Edit::Replace,
                     55,
                     "0.05 4000",
                     {55}},
        Message_Case{"45 y multiplier zero",
                     145,
                     "data/valid_si_auxiliary_sections.txt",
                     Edit::Replace,
                     56,
                     "1 0.0 0.8 0",
                     {56}},
        Message_Case{"12 clay strength below zero at the bottom",
                     112,
                     "data/valid_soil_soft_clay_us.txt",
                     Edit::Replace,
                     49,
                     "55 -1100 0.01",
                     {49}},
        Message_Case{"49 rock RQD beyond 100",
                     149,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     49,
                     "130 400 80000 150 0.0003",
                     {49}},
        Message_Case{"63 rock krm beyond its range",
                     163,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     48,
                     "130 300 50000 30 0.5",
                     {48}},
        Message_Case{"82 rock without modulus",
                     182,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     49,
                     "140 6000 10 0.25 50 0 0",
                     {49}},
        Message_Case{"85 rock Poisson ratio zero",
                     185,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     48,
                     "140 5000 10 0 50 1500000 0",
                     {48}},
        Message_Case{"86 rock Poisson ratio beyond a half",
                     186,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     48,
                     "140 5000 10 1e9 50 1500000 0",
                     {48}},
        Message_Case{"89 rock mass modulus below zero",
                     189,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     48,
                     "140 5000 10 0.25 50 1500000 -1",
                     {48}},
        // The first depth of the p-multipliers against the ground surface.
        Message_Case{"21 p-multipliers begin above the ground",
                     121,
                     "data/valid_si_auxiliary_sections.txt",
                     Edit::Replace,
                     41,
                     "1 0.5 6.0",
                     {56, 41}},
        Message_Case{
            "29 printed curve above the ground", 129, "data/report_depth_above_ground.txt", Edit::None, 0, "", {54}},
        // ---- input errors of the p-y criteria: the property or slope line
        Message_Case{"1 API sand friction angle falls to zero",
                     101,
                     "data/valid_soil_api_sand_us.txt",
                     Edit::Replace,
                     47,
                     "58 -30 60",
                     {47}},
        Message_Case{"2 API sand under a slope steeper than its friction angle",
                     102,
                     "data/valid_soil_api_sand_us.txt",
                     Edit::Replace,
                     52,
                     "40",
                     {52, 46}},
        Message_Case{"9 sand under a slope steeper than its friction angle",
                     109,
                     "data/valid_soil_sand_us.txt",
                     Edit::Replace,
                     51,
                     "40",
                     {51, 45}},
        Message_Case{"10 cemented silt friction angle below zero",
                     110,
                     "data/valid_soil_cemented_silt_us.txt",
                     Edit::Replace,
                     46,
                     "110 400 -33 0 0",
                     {46}},
        Message_Case{"13 stiff clay strength below zero",
                     113,
                     "data/valid_soil_stiff_clay_no_free_water_us.txt",
                     Edit::Replace,
                     46,
                     "120 -2000 0",
                     {46}},
        Message_Case{"48 cemented silt cohesion below zero",
                     148,
                     "data/valid_soil_cemented_silt_us.txt",
                     Edit::Replace,
                     46,
                     "110 -400 33 0 0",
                     {46}},
        Message_Case{"62 weak rock strength below zero",
                     162,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     49,
                     "130 -400 80000 50 0.0003",
                     {49}},
        Message_Case{"70 loess under more than ten cycles",
                     170,
                     "data/valid_soil_loess_us.txt",
                     Edit::Replace,
                     11,
                     "Loading CYCLIC\n20",
                     {12}},
        Message_Case{"71 soft clay with J strength below zero",
                     171,
                     "data/valid_soil_soft_clay_j_us.txt",
                     Edit::Replace,
                     46,
                     "50 -500 0.02 0.25",
                     {46}},
        Message_Case{"11 cemented silt of no strength under a slope at its friction angle",
                     111,
                     "data/valid_soil_cemented_silt_us.txt",
                     Edit::Replace,
                     51,
                     "33",
                     {51, 45, 46},
                     "",
                     {{45, "110 0 33 0 0"}, {46, "110 0 33 0 0"}}},
        Message_Case{"14 stiff clay in free water of no strength",
                     114,
                     "data/valid_soil_stiff_clay_free_water_us.txt",
                     Edit::Replace,
                     47,
                     "60 0 0.007 500",
                     {47, 46},
                     "",
                     {{46, "60 0 0.007 500"}}},
        // The method against the head condition of load case 1.
        Message_Case{"43 stiffness matrix of a fixed head by method 0",
                     143,
                     "examples/special_analyses.txt",
                     Edit::Replace,
                     66,
                     "1 2 20000.0 0.0 0.0 0",
                     {74, 66}},
        // ---- input errors of the SI options
        Message_Case{
            "67 SI tolerance too small", 167, "data/valid_soil_soft_clay_si.txt", Edit::Replace, 25, "1e-30", {25}},
        Message_Case{
            "68 SI tolerance too large", 168, "data/valid_soil_soft_clay_si.txt", Edit::Replace, 25, "0.01", {25}},
        // ---- failed load cases: the case's line
        Message_Case{
            "runtime 9 deflection limit", -500, "data/solver_deflection_limit_us.txt", Edit::None, 0, "", {47}},
        Message_Case{"runtime 10 no convergence", 210, "data/solver_no_convergence_us.txt", Edit::None, 0, "", {47}},
        // ---- warnings: the summary names the line
        Message_Case{"-370 gap between layers", -370, kDoor, Edit::Replace, 58, "1 20 80", {58, 55}, "gaps"},
        Message_Case{"-381 overlapping layers", -381, kDoor, Edit::Replace, 58, "1 10 80", {58, 55}, "overlap"},
        Message_Case{"-3101 soil unit weight below zero",
                     -3101,
                     kClay,
                     Edit::Replace,
                     57,
                     "-50 500 0.02",
                     {57},
                     "unit weights of soil"},
        Message_Case{"-3102 rock unit weight below its range",
                     -3102,
                     "examples/rock_socketed_shaft.txt",
                     Edit::Replace,
                     67,
                     "7.5 400.0 150000.0 40.0 0.0002",
                     {67},
                     "unit weight of rock"},
        Message_Case{"-380 strain given as a percent",
                     -380,
                     kClay,
                     Edit::Replace,
                     56,
                     "50 300 2",
                     {56},
                     "Input Value Outside Its Typical Range"},
        Message_Case{"-5501 out of balance",
                     -5501,
                     "examples/drilled_shaft_with_casing.txt",
                     Edit::Replace,
                     44,
                     "480.0",
                     {108},
                     "Solution Error 5501"},
        Message_Case{"-354 liquefied sand below 6 m",
                     -354,
                     "data/valid_soil_liquefied_sand_us.txt",
                     Edit::None,
                     0,
                     "",
                     {44},
                     "recommended depth"},
        // The warnings of the p-y criteria: the property line nearer the depth.
        Message_Case{"-302 sand friction angle beyond 48 degrees",
                     -302,
                     "data/valid_soil_sand_us.txt",
                     Edit::Replace,
                     45,
                     "60 50 90",
                     {45},
                     "either smaller than 20 degrees or higher than 48 degrees"},
        Message_Case{"-303 API sand friction angle beyond 48 degrees",
                     -303,
                     "data/valid_soil_api_sand_us.txt",
                     Edit::Replace,
                     46,
                     "58 50 60",
                     {46},
                     "defined using the API sand criteria. The input value"},
        Message_Case{"-316 weak rock krm below its range",
                     -316,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     48,
                     "130 300 50000 30 0.00001",
                     {48},
                     "k_rm used by the weak rock criteria is smaller than"},
        Message_Case{"-317 weak rock krm above its range",
                     -317,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     48,
                     "130 300 50000 30 0.001",
                     {48},
                     "k_rm used by the weak rock criteria is greater than"},
        // A run that raises one kind of warning has one entry in the
        // summary: "****" finds it. The edits to the SI soft clay make its
        // first layer the stiff clay of the code.
        Message_Case{"-308 vuggy limestone strength beyond its range",
                     -308,
                     "data/valid_soil_vuggy_limestone_us.txt",
                     Edit::Replace,
                     48,
                     "140 8000",
                     {48, 49},
                     "****"},
        Message_Case{"-330 massive rock mass modulus against its strength",
                     -330,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     48,
                     "140 5000 10 0.25 50 1500000 40000",
                     {48, 49},
                     "WARNING:"},
        Message_Case{"-331 massive rock intact modulus against its strength",
                     -331,
                     "data/valid_soil_massive_rock_us.txt",
                     Edit::Replace,
                     48,
                     "140 5000 10 0.25 50 3000000 0",
                     {48, 49},
                     "WARNING:"},
        Message_Case{"-3020 sand default k beyond its friction angles",
                     -3020,
                     "data/valid_soil_sand_us.txt",
                     Edit::Replace,
                     48,
                     "65 45 0",
                     {48, 49},
                     "****"},
        Message_Case{"-3030 API sand default k beyond its friction angles",
                     -3030,
                     "data/valid_soil_api_sand_us.txt",
                     Edit::Replace,
                     50,
                     "64 45 0",
                     {49, 50},
                     "****"},
        Message_Case{"-3042 SI soft clay strength beyond its range",
                     -3042,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     49,
                     "8.6 100 0.01",
                     {48, 49},
                     "****"},
        Message_Case{"-3051 stiff clay in free water strength below its range",
                     -3051,
                     "data/valid_soil_stiff_clay_free_water_us.txt",
                     Edit::Replace,
                     46,
                     "60 300 0.007 500",
                     {46},
                     "****"},
        Message_Case{"-3052 stiff clay in free water strength above its range",
                     -3052,
                     "data/valid_soil_stiff_clay_free_water_us.txt",
                     Edit::Replace,
                     47,
                     "60 9000 0.007 500",
                     {47, 46},
                     "****"},
        Message_Case{"-3053 SI stiff clay in free water strength below its range",
                     -3053,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 10 0.007 0",
                     {45, 46},
                     "****",
                     {{44, "3 0 4.572"}, {46, "7.85 10 0.007 0"}}},
        Message_Case{"-3054 SI stiff clay in free water strength above its range",
                     -3054,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 400 0.007 50000",
                     {45, 46},
                     "****",
                     {{44, "3 0 4.572"}, {46, "7.85 400 0.007 50000"}}},
        Message_Case{"-3061 stiff clay strength below its range",
                     -3061,
                     "data/valid_soil_stiff_clay_no_free_water_us.txt",
                     Edit::Replace,
                     45,
                     "120 300 0",
                     {45},
                     "****"},
        Message_Case{"-3062 stiff clay strength above its range",
                     -3062,
                     "data/valid_soil_stiff_clay_no_free_water_us.txt",
                     Edit::Replace,
                     46,
                     "120 9000 0",
                     {46, 45},
                     "****"},
        Message_Case{"-3063 SI stiff clay strength below its range",
                     -3063,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 10 0.007",
                     {45, 46},
                     "****",
                     {{44, "4 0 4.572"}, {46, "7.85 10 0.007"}}},
        Message_Case{"-3064 SI stiff clay strength above its range",
                     -3064,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 400 0.007",
                     {45, 46},
                     "****",
                     {{44, "4 0 4.572"}, {46, "7.85 400 0.007"}}},
        Message_Case{"-3261 stiff clay with k strength below its range",
                     -3261,
                     "data/valid_soil_stiff_clay_no_free_water_k_us.txt",
                     Edit::Replace,
                     46,
                     "120 300 0.007 0",
                     {46},
                     "****"},
        Message_Case{"-3262 stiff clay with k strength above its range",
                     -3262,
                     "data/valid_soil_stiff_clay_no_free_water_k_us.txt",
                     Edit::Replace,
                     47,
                     "120 9000 0.005 0",
                     {47, 46},
                     "****"},
        Message_Case{"-3263 SI stiff clay with k strength below its range",
                     -3263,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 10 0.007 0",
                     {45, 46},
                     "****",
                     {{44, "5 0 4.572"}, {46, "7.85 10 0.007 0"}}},
        Message_Case{"-3264 SI stiff clay with k strength above its range",
                     -3264,
                     "data/valid_soil_soft_clay_si.txt",
                     Edit::Replace,
                     45,
                     "7.85 400 0.007 0",
                     {45, 46},
                     "****",
                     {{44, "5 0 4.572"}, {46, "7.85 400 0.007 0"}}},
        Message_Case{"-3071 weak rock strength below its range",
                     -3071,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     48,
                     "130 50 50000 30 0.0005",
                     {48},
                     "****"},
        Message_Case{"-3072 weak rock strength above its range",
                     -3072,
                     "data/valid_soil_weak_rock_us.txt",
                     Edit::Replace,
                     48,
                     "130 600 50000 30 0.0005",
                     {48},
                     "****"},
        Message_Case{"-3073 SI weak rock strength below its range",
                     -3073,
                     "data/valid_soil_weak_rock_si.txt",
                     Edit::Replace,
                     48,
                     "20.4 500 344737 30 0.0005",
                     {48},
                     "****"},
        Message_Case{"-3074 SI weak rock strength above its range",
                     -3074,
                     "data/valid_soil_weak_rock_si.txt",
                     Edit::Replace,
                     48,
                     "20.4 4000 344737 30 0.0005",
                     {48},
                     "****"},
        // A shaft of four thin bars of low yield: the curve runs to its last
        // point. The moment-curvature names the section's line (its cases fail).
        Message_Case{"-305 moment-curvature of too many points",
                     -500,
                     "examples/nonlinear_shaft_us.txt",
                     Edit::Replace,
                     51,
                     "5000.0",
                     {40},
                     "Too many values were calculated",
                     {{53, "4"}, {56, "0.3"}}},
        // ---- warnings of the reader
        Message_Case{
            "-382 values left on a data line", -382, kDoor, Edit::Replace, 56, "50 300 0.02 500", {56}, "****"},
        Message_Case{"-383 a line of the options that is none",
                     -383,
                     kDoor,
                     Edit::Insert_After,
                     26,
                     "soft clay, see report 12",
                     {27},
                     "****"},
        Message_Case{
            "-384 rotational stiffness of zero", -384, kDoor, Edit::Replace, 66, "1 3 10000 0 0 1", {66}, "****"},
        Message_Case{"-385 load case repeated", -385, kDoor, Edit::Replace, 67, "2 1 10000 0 0 1", {67, 66}, "****"},
        // ---- warnings of the special analyses: their control lines
        Message_Case{"-5502 stiffness point beyond the deflection limit",
                     -5502,
                     "data/valid_us_stiffness_matrix_elastic_subgrade.txt",
                     Edit::Replace,
                     17,
                     "0.4",
                     {62, 17},
                     "****"},
        Message_Case{"-5503 stiffness points beyond the tables",
                     -5503,
                     "data/valid_us_stiffness_matrix_elastic_subgrade.txt",
                     Edit::Replace,
                     63,
                     "150",
                     {63},
                     "****"},
        // The largest thrust, cut to the axial capacity of the shaft.
        Message_Case{"-356 buckling thrust beyond the capacity",
                     -356,
                     "examples/pushover_and_buckling.txt",
                     Edit::Replace,
                     90,
                     "20000000.0",
                     {90},
                     "WARNING:"},
        // A plastic moment that Strength I exceeds: the combination's line.
        Message_Case{"-400 LRFD combination fails",
                     -300,
                     "examples/lrfd_pile.txt",
                     Edit::Replace,
                     46,
                     "1900000.0",
                     {39, 46, 47},
                     "****",
                     {{47, "1900000.0"}}},
        // A printed curve of the hybrid liquefied sand below 6 m: the line
        // that asked for it (the layers raise -354 too).
        Message_Case{"-3090 hybrid liquefied sand printed too deep",
                     -300,
                     "data/valid_soil_hybrid_liquefied_sand_us.txt",
                     Edit::Replace,
                     56,
                     "DEPTHS OF PRINTED P-Y CURVES\n1\n1 30\nEND",
                     {58},
                     "normalized depth of a printed p-y curve",
                     {{17, "PrintPYCurves YES"}}},
        Message_Case{"-3041 soft clay strength beyond its range",
                     -3041,
                     kClay,
                     Edit::Replace,
                     60,
                     "55 2000 0.01",
                     {59, 60, 58},
                     "greater than 1250 psf"}),
    [](const testing::TestParamInfo<Message_Case>& info) { return korva_test::Test_Name(info.param.what); });

}  // namespace

namespace {

// A load case beyond the deflection limit says by how much, and names a
// slip of units only where the numbers point to one: a head load a thousand
// times too large (lbs for kips) moves the head several pile widths even at
// the soil's initial stiffness; the fixture's own overload (200 kips on a
// 24 in pipe) does not.
TEST(Message_Lines, DeflectionLimitNamesALikelySlipOfUnitsOnlyWhenTheLoadIsFarBeyond) {
    const std::string base = Base_Text("data/solver_deflection_limit_us.txt");
    const korva_test::Run_Texts overload = Run_Input_Text(base);
    EXPECT_NE(overload.report.find("          In load case 1, line 47 of the input data file,\n"
                                   "          the pile-head deflection of "),
              std::string::npos)
        << overload.report;
    EXPECT_NE(overload.report.find(" times the deflection limit of 1.0000E+00 in.\n"), std::string::npos);
    EXPECT_EQ(overload.report.find("Likely slip"), std::string::npos);

    const std::string slip = korva_test::With_Line(base, "1 1 200000.0 0.0 0.0 0", "1 1 200000000.0 0.0 0.0 0");
    const korva_test::Run_Texts r = Run_Input_Text(slip);
    EXPECT_EQ(r.code, -500);
    EXPECT_NE(r.report.find("          Likely slip: the load is "), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("          in the wrong units (N for kN, lbs for kips).\n"), std::string::npos);
    // The runtime-message file carries the same lines.
    EXPECT_NE(r.messages.find("          Likely slip: the load is "), std::string::npos) << r.messages;
}

}  // namespace
