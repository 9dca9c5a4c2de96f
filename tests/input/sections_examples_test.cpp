// The example inputs and the whole-run section fixtures are read without an
// input error, and their section records hold what the files say.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "sections_test_support.h"

namespace korva {
namespace {

using testing_support::Read_File;
using testing_support::Read_Input_Text;
using testing_support::Reset_Input_Records;
using namespace sections_test;

// The file after its signature line, as the reader sees it.
testing_support::Reader_Result Read_Whole_File(const std::string& path) {
    const std::string text = Read_File(path);
    Reset_Input_Records();
    return Read_Input_Text(text.substr(text.find('\n') + 1));
}

// An input file of the examples (folder KORVA_EXAMPLES) or of the test data.
struct Whole_File {
    bool example;
    const char* name;  // without ".txt"
};

void PrintTo(const Whole_File& f, std::ostream* os) {
    *os << (f.example ? "examples/" : "tests/data/") << f.name << ".txt";
}

class Whole_Files : public ::testing::TestWithParam<Whole_File> {};

TEST_P(Whole_Files, AreReadWithoutInputError) {
    const std::string path = std::string(GetParam().example ? KORVA_EXAMPLES : KORVA_TEST_DATA) + "/" +
                             GetParam().name + ".txt";
    const std::string text = Read_File(path);
    ASSERT_EQ(text.rfind("KORVAP10", 0), 0u) << path;
    const auto r = Read_Whole_File(path);
    EXPECT_EQ(r.error, 0) << path << "\n" << r.report;
    EXPECT_GE(section_node_map.i_Number_of_Sections, 1);
    EXPECT_GT(pile_geometry.PileLength, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Whole_Files,
    ::testing::Values(Whole_File{true, "steel_pipe_pile"}, Whole_File{true, "drilled_shaft_with_casing"},
                      Whole_File{true, "prestressed_square_pile"}, Whole_File{false, "valid_section_elastic_tapered"},
                      Whole_File{false, "valid_section_si_drilled_shaft"},
                      Whole_File{false, "valid_section_prestressed_octagonal"},
                      Whole_File{false, "valid_section_cased_core"}, Whole_File{false, "valid_section_steel_shapes"},
                      Whole_File{false, "valid_section_user_curves"}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole engine run on each example gets past the input: no input error.
class Example_Runs : public ::testing::TestWithParam<const char*> {};

TEST_P(Example_Runs, EndWithoutInputError) {
    const auto r = testing_support::Run_Engine_On(Read_File(std::string(KORVA_EXAMPLES) + "/" + GetParam()));
    EXPECT_FALSE(r.code > 100 && r.code < 200) << r.code << "\n" << r.report;
    EXPECT_EQ(r.report.find("Input Data Error"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, Example_Runs,
                         ::testing::Values("steel_pipe_pile.txt", "drilled_shaft_with_casing.txt",
                                           "prestressed_square_pile.txt"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.size() - 4);
                         });

TEST(Sections_Examples, SteelPipePileHasTwoWallThicknesses) {
    ASSERT_EQ(Read_Whole_File(KORVA_EXAMPLES "/steel_pipe_pile.txt").error, 0);
    // 24 x 0.75 over 20 ft, 24 x 0.5 over 50 ft:
    //   A(0.75) = pi/4 (24^2 - 22.5^2) = pi/4 * 69.75 = 54.78152
    //   A(0.5)  = pi/4 * 47 = 36.9137
    EXPECT_NEAR(Points().AreaPropPoint(1), 54.78152, 1e-4);
    EXPECT_NEAR(Points().AreaPropPoint(3), 36.9137, 1e-4);
    EXPECT_DOUBLE_EQ(Points().XPropPoint(4), 70.0);
}

TEST(Sections_Examples, DrilledShaftKeepsOneCageThroughTheCasing) {
    ASSERT_EQ(Read_Whole_File(KORVA_EXAMPLES "/drilled_shaft_with_casing.txt").error, 0);
    // Cage radius in both sections: (48 - 1.41)/2 - 6 = 17.295 and (42 - 1.41)/2 - 3 = 17.295.
    EXPECT_NEAR(Section(1).Bar_Layout.x(1), 17.295, 1e-12);
    EXPECT_NEAR(Section(2).Bar_Layout.x(1), 17.295, 1e-12);
    EXPECT_EQ(Section(2).i_Num_Bars, 16);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(1), 48.0);
    EXPECT_DOUBLE_EQ(Points().WidthPropPoint(3), 42.0);
    EXPECT_TRUE(Section(2).b_Confined && Section(2).b_Strain_Hardening);
}

TEST(Sections_Examples, PrestressedSquarePileStrandsOnTheSquare) {
    ASSERT_EQ(Read_Whole_File(KORVA_EXAMPLES "/prestressed_square_pile.txt").error, 0);
    // Half side (18 - 0.5)/2 - 3 = 5.75.
    for (int k = 1; k <= 12; ++k)
        EXPECT_NEAR(std::fmax(std::fabs(Section(1).Bar_Layout.x(k)), std::fabs(Section(1).Bar_Layout.y(k))), 5.75,
                    1e-12);
}

}  // namespace
}  // namespace korva
