// The ratio checks (src/input/ratio_checks.h): each slip is one edit of a
// valid fixture that leaves every value plausible alone (a resistance in
// N/m, a deflection in millimetres, the columns of a curve swapped, a cap
// stiffness in MN-m/rad, a thrust with a zero too many, ...) and the run
// must warn of it (or refuse it) on the line of the value, with the slip of
// unit that brings it back. The clean fixtures and examples stay silent.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "input/ratio_checks.h"
#include "run/engine_reset.h"
#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;
using korva_test::Split_Lines;

// A run refused by input error 37, a thrust beyond a section's squash load.
constexpr int kThrustRefusedCode = 137;

struct Line_Edit {
    int line;          // 1-based line of the base
    const char* text;  // its new text ('\n' between lines), or null: left out
};

struct Ratio_Slip_Case {
    const char* what;
    const char* key;   // the row of the ratio table
    const char* base;  // a fixture of tests/data
    std::vector<Line_Edit> edits;
    int line;          // the line of the edited input the message names
    const char* says;  // the slip the message names
    bool refused = false;
};

std::string Edited(const Ratio_Slip_Case& c) {
    std::vector<std::string> lines = Split_Lines(Read_File(std::string(KORVA_TEST_DATA) + "/" + c.base));
    for (std::size_t i = c.edits.size(); i-- > 0;) {
        const Line_Edit& e = c.edits[i];
        if (e.line < 1 || static_cast<std::size_t>(e.line) > lines.size()) return "";
        if (e.text == nullptr)
            lines.erase(lines.begin() + (e.line - 1));
        else
            lines[static_cast<std::size_t>(e.line) - 1] = e.text;
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

void PrintTo(const Ratio_Slip_Case& c, std::ostream* os) { *os << c.what; }

const char* const kSI = "valid_si_per_case_profiles.txt";
// The layer of the SI fixture as user p-y curves, 100 kN/m at the top of
// the 508 mm pipe and 600 kN/m at 15 m; the curve lines are 37 to 46.
constexpr Line_Edit kUserLayer = {36, "17 0.0 15.0"};
constexpr const char* kTopCurve = "9.0 4\n0 0\n0.005 40\n0.02 80\n0.1 100";
constexpr const char* kBottomCurve = "9.0 4\n0 0\n0.005 300\n0.02 500\n0.1 600";

// The SI fixture's pipe as an elastic-plastic HP 360x132 of 345 MPa steel
// (lines 27 to 39 once edited), its plastic moment 728 kN-m on line 33.
constexpr const char* kSIElasticPlasticH =
    "12\n15.0\n1100.0\n1100.0\n4\n200000000.0\n728000.0\n378.0\n351.0\n15.6\n15.6\n16800.0\n3.77E8";

const std::vector<Ratio_Slip_Case>& Slips() {
    static const std::vector<Ratio_Slip_Case> slips = {
        {"user p-y resistances in N/m",
         "user_py_resistance",
         kSI,
         {kUserLayer, {37, "9.0 4\n0 0\n0.005 40000\n0.02 80000\n0.1 100000"}, {38, kBottomCurve}},
         41,
         "Likely cause (units): in N/m where kN/m are read?"},
        {"user p-y deflections in millimetres",
         "user_py_deflection",
         kSI,
         {kUserLayer, {37, "9.0 4\n0 0\n5 40\n20 80\n100 100"}, {38, kBottomCurve}},
         41,
         "Likely cause (units): in millimetres where metres are read?"},
        {"the columns of a user p-y curve swapped",
         "user_py_deflection",
         kSI,
         {kUserLayer, {37, kTopCurve}, {38, "9.0 4\n0 0\n300 0.005\n500 0.02\n600 0.1"}},
         46,
         "Likely cause (quantity): the two columns swapped"},
        {"user p-y resistances in kip/in",
         "user_py_resistance",
         "valid_soil_user_input_us.txt",
         {{53, "0.1 1.5"}, {54, "0.5 4.0"}, {55, "2.0 6.0"}, {56, "5.0 6.5"}},
         56,
         "Likely cause (units): in kip/in where lb/in are read?"},
        {"a cap rotational stiffness in MN-m/rad",
         "head_rotational_stiffness",
         kSI,
         {{42, "2 3 50.0 100.0 200.0 1"}},
         42,
         "the head is in effect free (head condition 1 with a moment of 0).\n"
         "Likely cause (units): in MN-m/rad where kN-m/rad are read?"},
        {"soil-movement depths in millimetres",
         "soil_movement_depth",
         kSI,
         {{61, "3 6000.0 0.0"}},
         61,
         "Likely cause (units): in millimetres where metres are read?"},
        {"user moment-EI in kip-in2",
         "user_moment_ei",
         "report_us_user_curves_ei_only.txt",
         {{25, "2.0E7"}, {27, "1.5E7"}},
         25,
         "Likely cause (units): in kip-in2 where lb-in2 are read?"},
        {"a plastic moment in kip-in",
         "plastic_moment_shape",
         "valid_section_elastic_tapered.txt",
         {{48, "3000.0"}},
         48,
         "Likely cause (units): in kip-in where in-lb are read?"},
        {"a steel modulus of 2.9E6 psi on an elastic H shape",
         "steel_shape_modulus",
         "valid_section_elastic_tapered.txt",
         {{47, "2.9E6"}},
         47,
         "Likely cause (units): an exponent one short (2.9E6 for 2.9E7)?"},
        {"area and moment of inertia swapped",
         "section_inertia_shape",
         "valid_section_steel_shapes.txt",
         {{84, "729.0"}, {85, "21.4"}},
         85,
         "Likely cause (quantity): the area and the moment of inertia swapped?"},
        {"a buckling largest thrust in kips",
         "buckling_thrust",
         "valid_us_special_analyses.txt",
         {{63, "500.0"}},
         63,
         "Likely cause (units): in kips where lb are read?"},
        {"a plastic moment in N-m on an elastic-plastic H shape",
         "plastic_moment_shape",
         kSI,
         {{27, kSIElasticPlasticH},
          {28, nullptr},
          {29, nullptr},
          {30, nullptr},
          {31, nullptr},
          {32, nullptr},
          {33, nullptr}},
         33,
         "Likely cause (units): in N-m where kN-m are read?"},
        {"a plastic moment in kip-ft on an elastic-plastic H shape",
         "plastic_moment_shape",
         "valid_us_battered_h_pile_sand_slope.txt",
         {{37, "566.7"}},
         37,
         "Likely cause (units): in kip-ft where in-lb are read?"},
        {"an axial thrust with a zero too many on an elastic pipe",
         "axial_thrust_squash",
         "valid_us_clay_subgrade.txt",
         {{10, nullptr}, {47, "1 1 20000.0 0.0 1500000.0 1"}},
         46,
         "Likely cause (units): a zero too many?",
         true},
        {"an LRFD load group's thrust with a zero too many on a steel pipe",
         "axial_thrust_squash",
         "valid_us_lrfd.txt",
         {{10, nullptr}, {39, "1 1 5000.0 0.0 1200000.0 0"}},
         38,
         "Likely cause (units): a zero too many?",
         true},
        {"a thrust in N on a barrette of moment-EI curves",
         "axial_thrust_squash",
         "valid_si_barrette_moment_ei_loess.txt",
         {{68, "1 1 400.0 0.0 1500000.0 1"}},
         68,
         "Likely cause (units): in N where kN are read?",
         true},
        {"a pushover thrust with a zero too many on a steel pipe",
         "axial_thrust_squash",
         "valid_us_special_analyses.txt",
         {{10, nullptr}, {55, "2000000.0"}},
         54,
         "Likely cause (units): a zero too many?",
         true},
    };
    return slips;
}

class Ratio_Slips : public testing::TestWithParam<Ratio_Slip_Case> {};

TEST_P(Ratio_Slips, AreToldOnTheValuesLineWithTheSlip) {
    const Ratio_Slip_Case& c = GetParam();
    ASSERT_NE(korva::Find_Ratio_Check(c.key), nullptr) << c.key;
    const std::string input = Edited(c);
    ASSERT_FALSE(input.empty()) << "the base has no line to edit";
    korva::Reset_Engine_State();
    const korva_test::Run_Texts r = Run_Input_Text(input);
    const std::vector<std::string> in = Split_Lines(input);
    ASSERT_LE(static_cast<std::size_t>(c.line), in.size());
    const std::string named = "Line " + std::to_string(c.line) + " of the input data file:\n" +
                              in[static_cast<std::size_t>(c.line) - 1] + "\n";
    if (c.refused) {
        EXPECT_EQ(r.code, kThrustRefusedCode) << r.report;
        EXPECT_NE(r.report.find("**** Input Data Error No. 37 ****"), std::string::npos) << r.report;
    } else {
        EXPECT_NE(r.report.find("**** Warning - Input Value Out of Proportion ****"), std::string::npos) << r.report;
        EXPECT_NE(r.code, kThrustRefusedCode);
    }
    EXPECT_NE(r.report.find(named), std::string::npos) << "the report does not name line " << c.line << "\n"
                                                       << r.report;
    EXPECT_NE(r.messages.find(named), std::string::npos) << "the runtime messages do not name line " << c.line;
    EXPECT_NE(r.report.find(c.says), std::string::npos) << "the report does not say \"" << c.says << "\"\n" << r.report;
}

INSTANTIATE_TEST_SUITE_P(Slips, Ratio_Slips, testing::ValuesIn(Slips()),
                         [](const testing::TestParamInfo<Ratio_Slip_Case>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name + "_" + std::to_string(info.index);
                         });

// One slip, one warning: a modulus of an elastic steel shape that its
// typical range already tells (in ksi or MPa) draws that warning alone,
// one inside the range but far from steel's (an exponent one short) the
// ratio's alone.
TEST(Ratio_Table, AModulusSlipDrawsOneWarning) {
    struct Modulus_Slip {
        const char* base;
        Line_Edit edit;
        bool ranged;  // told by the typical range, else by the ratio
    };
    const std::string si_h_in_mpa = [] {
        std::string text = kSIElasticPlasticH;
        text.replace(text.find("200000000.0"), 11, "200000.0");
        return text;
    }();
    const Modulus_Slip slips[] = {
        {"valid_us_battered_h_pile_sand_slope.txt", {36, "29000.0"}, true},
        {"valid_us_battered_h_pile_sand_slope.txt", {36, "2.9E6"}, false},
        {kSI, {27, si_h_in_mpa.c_str()}, true},
    };
    for (const Modulus_Slip& slip : slips) {
        Ratio_Slip_Case c{"modulus", "steel_shape_modulus", slip.base, {slip.edit}, 0, ""};
        if (std::string(slip.base) == kSI)
            for (int line = 28; line <= 33; ++line) c.edits.push_back({line, nullptr});
        korva::Reset_Engine_State();
        const korva_test::Run_Texts r = Run_Input_Text(Edited(c));
        const bool ranged = r.report.find("Input Value Outside Its Typical Range") != std::string::npos;
        const bool ratio = r.report.find("Input Value Out of Proportion") != std::string::npos;
        EXPECT_EQ(ranged, slip.ranged) << slip.edit.text << "\n" << r.report;
        EXPECT_EQ(ratio, !slip.ranged) << slip.edit.text << "\n" << r.report;
    }
}

// A plastic moment far above any steel's with no slip of unit to explain it
// keeps the shape elastic, a common choice, and is left alone.
TEST(Ratio_Table, AHugePlasticMomentKeepsTheShapeElastic) {
    std::string huge = kSIElasticPlasticH;
    huge.replace(huge.find("728000.0"), 8, "1.0E9");
    Ratio_Slip_Case c{"huge", "plastic_moment_shape", kSI, {{27, huge.c_str()}}, 0, ""};
    for (int line = 28; line <= 33; ++line) c.edits.push_back({line, nullptr});
    korva::Reset_Engine_State();
    const korva_test::Run_Texts r = Run_Input_Text(Edited(c));
    EXPECT_EQ(r.report.find("Out of Proportion"), std::string::npos) << r.report;
}

// Every row has a range, and every slip a factor of unit and words in one
// unit system at least; the keys are unique (the Python package finds the
// rows by them).
TEST(Ratio_Table, RowsAreWhole) {
    std::vector<std::string_view> keys;
    for (const korva::Ratio_Check& row : korva::Ratio_Checks()) {
        EXPECT_LT(row.low, row.high) << row.key;
        EXPECT_TRUE(row.low <= row.typical && row.typical <= row.high) << row.key;
        EXPECT_FALSE(row.quantity.empty() || row.reference.empty() || row.line.empty()) << row.key;
        for (const std::string_view key : keys) EXPECT_NE(key, row.key);
        keys.push_back(row.key);
        for (const korva::Ratio_Slip& slip : row.slips) {
            EXPECT_FALSE(slip.us.empty() && slip.si.empty()) << row.key;
            EXPECT_GT(slip.factor, 1.0) << row.key;
        }
    }
}

// The magnitudes the ratios weigh with are the same in both unit systems:
// a stress in kPa is the one in psi times 6.894757 (to the rounding of a
// value of practice), and a strain is a strain.
TEST(Ratio_Table, ReferencesAgreeAcrossUnitSystems) {
    constexpr double kKPaPerPsi = 6.894757;
    for (const korva::Ratio_Reference& r : korva::Ratio_References()) {
        const double factor = r.key == "squash_strain" ? 1.0 : kKPaPerPsi;
        EXPECT_NEAR(r.si / (r.us * factor), 1.0, 0.005) << r.key;
        EXPECT_EQ(korva::Reference_Magnitude(r.key, true), r.us) << r.key;
        EXPECT_EQ(korva::Reference_Magnitude(r.key, false), r.si) << r.key;
    }
    EXPECT_EQ(korva::Reference_Magnitude("no such magnitude", true), 0.0);
}

// No clean input warns of a ratio: the examples and the valid fixtures.
TEST(Ratio_Table, CleanInputsAreSilent) {
    std::vector<std::filesystem::path> inputs;
    for (const char* dir : {KORVA_EXAMPLES, KORVA_TEST_DATA})
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".txt" &&
                (std::string(dir) == KORVA_EXAMPLES || name.rfind("valid_", 0) == 0))
                inputs.push_back(entry.path());
        }
    ASSERT_GT(inputs.size(), 20u);
    for (const std::filesystem::path& path : inputs) {
        korva::Reset_Engine_State();
        const korva_test::Run_Texts r = Run_Input_Text(Read_File(path));
        EXPECT_EQ(r.report.find("Out of Proportion"), std::string::npos) << path;
        EXPECT_NE(r.code, kThrustRefusedCode) << path;
    }
}

}  // namespace
