// The value an impossible cross-section is refused for is printed as the
// input gives it, with its unit: millimetres in SI, where the reader holds
// metres, inches in US customary units.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run_fixture.h"

namespace {

using korva_test::Read_File;
using korva_test::Run_Input_Text;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct Refused_Size {
    const char* name;
    const char* units;  // the units line
    const char* edit_from;
    const char* edit_to;
    const char* says;  // the sentence of the refusal
};
void PrintTo(const Refused_Size& c, std::ostream* os) { *os << c.name; }

// The cased shaft with an H core in place of its pipe core: width, depth,
// flange and web thickness.
std::string Cased_H_Core(const Refused_Size& c) {
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/valid_section_cased_core.txt");
    input = Replace(input, "Steel Pipe Section Core\n16.0\n0.5\n50000.0\n29000000.0\nCore filled with concrete\n",
                    "Steel H Strong Axis Section Core\n12.0\n12.0\n0.8\n0.5\n50000.0\n29000000.0\n");
    input = Replace(input, "Units USCS\n", std::string(c.units) + "\n");
    return Replace(input, c.edit_from, c.edit_to);
}

class SectionValueUnits : public ::testing::TestWithParam<Refused_Size> {};

TEST_P(SectionValueUnits, RefusalPrintsTheValueInTheInputsUnit) {
    const Refused_Size& c = GetParam();
    const korva_test::Run_Texts run = Run_Input_Text(Cased_H_Core(c));
    EXPECT_EQ(run.code, 133) << run.report;
    EXPECT_NE(run.report.find(c.says), std::string::npos) << run.report;
}

INSTANTIATE_TEST_SUITE_P(
    Slips, SectionValueUnits,
    ::testing::Values(
        // The flange thickness in tenths of an inch: 8 in, twice more than the 12 in depth.
        Refused_Size{"FlangeInchesUS", "Units USCS", "12.0\n12.0\n0.8\n", "12.0\n12.0\n8\n",
                     "two flange thicknesses must be less than the section depth (it is 8.00000E+00 in)."},
        // SI sizes in millimetres, the flange thickness typed in cm where the
        // depth is in mm is no slip the check sees; one in mm beyond half the
        // depth is, and is printed in mm as given, not in the metres held.
        Refused_Size{"FlangeMillimetresSI", "Units SI", "12.0\n12.0\n0.8\n", "305.0\n305.0\n204.0\n",
                     "two flange thicknesses must be less than the section depth (it is 2.04000E+02 mm)."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
