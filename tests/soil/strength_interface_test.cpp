// The strength at a depth on a layer interface. Layer 1 spans 0..100 with
// strength column 50 (top) and 100 (bottom); layer 2 spans 100..300 with 300
// and 400; massive-rock strengths 1000/2000 and 3000/4000. Each layer's own
// value at the interface is thus 100 above and 300 below (2000 and 3000 for
// massive rock).
#include <gtest/gtest.h>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

void Set_Interface(int code_above, int code_below) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 300.0);
    Layer_Values a;
    a.code = code_above;
    a.top = 0.0;
    a.bottom = 100.0;
    a.c_top = 50.0;
    a.c_bottom = 100.0;
    a.qu_top = 1000.0;
    a.qu_bottom = 2000.0;
    Set_Layer(1, a);
    Layer_Values b;
    b.code = code_below;
    b.top = 100.0;
    b.bottom = 300.0;
    b.c_top = 300.0;
    b.c_bottom = 400.0;
    b.qu_top = 3000.0;
    b.qu_bottom = 4000.0;
    Set_Layer(2, b);
}

struct Interface_Case {
    const char* name;
    int above, below;
    int asking;  // layer that asks, 0 for none
    bool rock_column;
    double expected;
    int error;
};
void PrintTo(const Interface_Case& c, std::ostream* os) { *os << c.name; }

class StrengthAtInterface : public ::testing::TestWithParam<Interface_Case> {};

TEST_P(StrengthAtInterface, FollowsTheRuleOfTheTwoClasses) {
    const Interface_Case& c = GetParam();
    Set_Interface(c.above, c.below);
    double value = -1.0;
    Capture([&] {
        value = c.rock_column ? korva::fn_HB_qu_at_Depth_X(100.0, c.asking) : korva::fn_Cu_at_Depth_X(100.0, c.asking);
    });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, c.error) << c.name;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.name;
    EXPECT_TRUE(korva::strength_lookup_state.b_AtNode) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthAtInterface,
                         ::testing::Values(
                             // Two cohesive layers: the mean of the two cohesions.
                             Interface_Case{"clay_over_clay_mean", 1, 1, 0, false, 200.0, 0},
                             Interface_Case{"soft_over_stiff_clay_mean", 1, 4, 0, false, 200.0, 0},
                             // Sand has no strength of its own in the column.
                             Interface_Case{"sand_over_sand_zero", 6, 6, 0, false, 0.0, 0},
                             Interface_Case{"clay_over_sand_upper", 1, 6, 0, false, 100.0, 0},
                             Interface_Case{"sand_over_clay_lower", 6, 1, 0, false, 300.0, 0},
                             Interface_Case{"subgrade_over_clay_lower", 16, 1, 0, false, 300.0, 0},
                             // Two rocks that keep qu in the column: the mean of the two qu.
                             Interface_Case{"weak_rock_over_vuggy_mean", 10, 11, 0, false, 200.0, 0},
                             // Clay c and rock qu are different properties: no mean; the layer that
                             // asks gets its own value, and without one the layer below (which
                             // owns a node on the interface).
                             Interface_Case{"clay_over_rock_nobody_asks", 1, 10, 0, false, 300.0, 0},
                             Interface_Case{"clay_over_rock_clay_asks", 1, 10, 1, false, 100.0, 0},
                             Interface_Case{"clay_over_rock_rock_asks", 1, 10, 2, false, 300.0, 0},
                             Interface_Case{"rock_over_clay_nobody_asks", 10, 1, 0, false, 300.0, 0},
                             Interface_Case{"rock_over_clay_rock_asks", 10, 1, 1, false, 100.0, 0},
                             // Massive rock keeps its qu in its own column.
                             Interface_Case{"clay_over_massive_rock", 1, 13, 0, false, 3000.0, 0},
                             Interface_Case{"clay_over_massive_rock_clay_asks", 1, 13, 1, false, 100.0, 0},
                             // Cemented silt is cohesive on a side where its strength is positive.
                             Interface_Case{"cemented_silt_over_sand", 15, 6, 0, false, 100.0, 0},
                             // No rule: Runtime Error 30.
                             Interface_Case{"subgrade_over_sand_error", 16, 6, 0, false, 0.0, 230},
                             Interface_Case{"user_curves_over_sand_error", 17, 6, 0, false, 0.0, 230},
                             Interface_Case{"clay_over_frozen_soil_error", 1, 18, 0, false, 0.0, 230},
                             // The massive-rock column.
                             Interface_Case{"massive_over_massive_mean", 13, 13, 0, true, 2500.0, 0},
                             Interface_Case{"weak_rock_over_massive", 10, 13, 0, true, 3000.0, 0},
                             Interface_Case{"weak_rock_over_massive_weak_asks", 10, 13, 1, true, 100.0, 0},
                             Interface_Case{"clay_over_massive_clay_asks_as_qu", 1, 13, 1, true, 200.0, 0},
                             Interface_Case{"massive_over_sand_upper", 13, 6, 0, true, 2000.0, 0},
                             Interface_Case{"sand_over_massive_lower", 6, 13, 0, true, 3000.0, 0}),
                         [](const ::testing::TestParamInfo<Interface_Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(StrengthAtDepth, CementedSiltWithoutStrengthOnItsSideCountsAsCohesionless) {
    Set_Interface(15, 6);
    korva::soil_property_profiles.SoilCu(2) = 0.0;
    double value = -1.0;
    Capture([&] { value = korva::fn_Cu_at_Depth_X(100.0); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(value, 0.0);  // cohesionless over cohesionless
}

TEST(StrengthAtDepth, InterfaceAtThePileTipTakesTheUpperValue) {
    Set_Interface(10, 1);
    korva::pile_geometry.PileLength = 100.0;
    double value = -1.0;
    Capture([&] { value = korva::fn_Cu_at_Depth_X(100.0); });
    EXPECT_EQ(value, 100.0);
}

TEST(StrengthAtDepth, WithinAMillionthOfAnInterfaceIsOnIt) {
    Set_Interface(1, 1);
    double on = 0.0, off = 0.0;
    Capture([&] {
        on = korva::fn_Cu_at_Depth_X(100.0 - 0.5e-6);
        off = korva::fn_Cu_at_Depth_X(100.0 - 2e-6);
    });
    EXPECT_DOUBLE_EQ(on, 200.0);
    // Interpolated in layer 1: 50 + (100 - 2e-6) / 100 x 50.
    EXPECT_NEAR(off, 100.0 - 1e-6, 1e-9);
    EXPECT_FALSE(korva::strength_lookup_state.b_AtNode);
}

TEST(StrengthAtDepth, TheLastPointIsReturnedWithoutInterfaceRule) {
    Set_Interface(1, 1);
    double value = 0.0;
    Capture([&] { value = korva::fn_Cu_at_Depth_X(300.0); });
    EXPECT_EQ(value, 400.0);
}

TEST(StrengthAtDepth, BelowTheDataIsInputError5) {
    Set_Interface(1, 1);
    double value = -1.0;
    const Captured out = Capture([&] { value = korva::fn_Cu_at_Depth_X(300.0 + 2e-6); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 105);
    EXPECT_EQ(value, 0.0);
    EXPECT_NE(Find_Line(out.report, "**** Input Data Error No. 5 ****"), -1);
}

}  // namespace
