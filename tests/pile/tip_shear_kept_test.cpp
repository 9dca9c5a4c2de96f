// A tip shear curve of a single point gives no value below that point's
// displacement: the shear of the previous pass is kept as it was. Turning it
// round again on every pass while the tip stays on the negative side would
// swap its sign from pass to pass.
#include <gtest/gtest.h>

#include "solver_harness.h"

namespace {

using namespace korva;
using namespace korva_test;

void Set_Up_Single_Point_Curve() {
    Reset_Solver_Records(1);
    Build_Uniform_Pile(400.0, 40, 1.0e10);
    Set_Moduli([](double) { return 1000.0; });
    pile_case_scalars.i_Type_BC = 1;
    pile_case_scalars.BCShear = 1000.0;
    option_flags.UseTipShear = true;
    tip_shear_curve.i_NumTipShearPoints = 1;
    tip_shear_curve.TipShearDisp(1) = 0.5;
    tip_shear_curve.TipShearForce(1) = 100.0;
}

struct Kept_Case {
    const char* name;
    double previous_shear;
    double tip_y;
};

void PrintTo(const Kept_Case& c, std::ostream* os) { *os << c.name; }

class Tip_Shear_Kept : public ::testing::TestWithParam<Kept_Case> {};

// Points: (0.5, 100). The tip within 0.5 of the axis keeps the previous
// pass's shear, whatever its sign and the side of the tip.
TEST_P(Tip_Shear_Kept, BelowTheOnePointThePreviousShearStays) {
    const Kept_Case& c = GetParam();
    Set_Up_Single_Point_Curve();
    iteration_state.PileTipShear = c.previous_shear;
    pile_node_arrays.YAtNode(41) = c.tip_y;
    Capture_Files([] { Solve_Pile_Deflections(2); });
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(iteration_state.PileTipShear, c.previous_shear);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tip_Shear_Kept,
                         ::testing::Values(Kept_Case{"NegativeTipNegativeShear", -100.0, -0.2},
                                           Kept_Case{"PositiveTipPositiveShear", 100.0, 0.2},
                                           Kept_Case{"NegativeTipNoShearYet", 0.0, -0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Beyond the point the curve's force applies with the sign of the tip
// deflection: 100 at 0.8, -100 at -0.8.
TEST(Tip_Shear_Kept, BeyondTheOnePointTheForceFollowsTheTip) {
    for (double tip_y : {0.8, -0.8}) {
        Set_Up_Single_Point_Curve();
        iteration_state.PileTipShear = 0.0;
        pile_node_arrays.YAtNode(41) = tip_y;
        Capture_Files([] { Solve_Pile_Deflections(2); });
        EXPECT_EQ(run_state.i_ErrorNumber, 0);
        EXPECT_DOUBLE_EQ(iteration_state.PileTipShear, tip_y > 0.0 ? 100.0 : -100.0) << tip_y;
    }
}

}  // namespace
