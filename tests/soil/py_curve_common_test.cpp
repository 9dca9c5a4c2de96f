// The steps the p-y generators share: which property is reported first when
// several are wrong, and the soil-movement load only under soil movement.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "soil/py_curve_common.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

struct Property_Case {
    const char* name;
    double b, gamma;
    const char* reported;  // nullptr: accepted
};
void PrintTo(const Property_Case& c, std::ostream* os) { *os << c.name; }

class WidthAndUnitWeight : public ::testing::TestWithParam<Property_Case> {};

TEST_P(WidthAndUnitWeight, FirstMeaninglessPropertyIsReported) {
    const Property_Case& c = GetParam();
    Reset_Soil_Records(1);
    bool usable = true;
    const Captured out = Capture(
        [&] { usable = korva::PY_Width_And_Unit_Weight_Usable(2, "StfClyBW", c.b, c.gamma, 60.0); });
    if (c.reported == nullptr) {
        EXPECT_TRUE(usable);
        EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
        EXPECT_TRUE(out.report.empty());
        return;
    }
    EXPECT_FALSE(usable);
    EXPECT_GT(korva::run_state.i_ErrorNumber, 0);
    EXPECT_TRUE(
        Has_Line_Starting(out.report, std::string("Problem:  The ") + c.reported + " of soil layer 2 (StfClyBW) is "));
}

INSTANTIATE_TEST_SUITE_P(PYCurveCommon, WidthAndUnitWeight,
                         ::testing::Values(Property_Case{"both_wrong_width_first", 0.0, -0.01, "pile width"},
                                           Property_Case{"width_not_a_number", kNaN, 0.02, "pile width"},
                                           Property_Case{"negative_unit_weight", 24.0, -0.01, "effective unit weight"},
                                           Property_Case{"unit_weight_not_a_number", 24.0, kNaN,
                                                         "effective unit weight"},
                                           Property_Case{"zero_unit_weight_accepted", 24.0, 0.0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Node 3 moves with the soil by 0.5 in under a secant modulus of 100 lb/in2:
// the equivalent load is 0.5 x 100 = 50 lb/in with no distributed load, and
// nothing is written without soil movement.
TEST(PYCurveCommon, SoilMovementLoadOnlyUnderSoilMovement) {
    Reset_Soil_Records(1);
    korva::soil_movement_data.SoilMovementAtNode(3) = 0.5;
    korva::pile_node_arrays.EsAtNode(3) = 100.0;
    korva::pile_node_arrays.EquivLoadAtNode(3) = 7.0;
    korva::Apply_Soil_Movement_Load(3, 60.0);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(3), 7.0);
    korva::option_flags.b_SoilMovementAll = true;
    korva::Apply_Soil_Movement_Load(3, 60.0);
    EXPECT_EQ(korva::pile_node_arrays.EquivLoadAtNode(3), 50.0);
    korva::option_flags.b_SoilMovementAll = false;
}

}  // namespace
