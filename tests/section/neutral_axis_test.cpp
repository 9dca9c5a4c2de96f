// Neutral-axis search where Newton's method has nothing to go on: a section
// whose axial force is flat in the depth, with and without a depth that
// carries the thrust.
#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

// Plain concrete rectangle 10 x 10 in, no bars: 100 slices of 1.0 sq. in.,
// 0.1 in thick, mid-heights at 0.05, 0.15, ... At a curvature of 1 rad/in
// every compressed slice is far beyond 0.0038 and carries the crushed
// residual 0.001 ksi, i.e. 0.001 kip; the tension side is cracked (the
// bottom fibre is far below the cracking strain) and carries nothing. So
// the axial force is 0.001 kip times the number of slices whose mid-height
// lies above the neutral axis: flat between mid-heights, with no slope for
// Newton's step.
class Neutral_Axis : public Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        Make_Rectangle(pile_section(1), 10.0, 10.0, {});
        Compute_Section_Properties();  // set-up only, no thrusts
        ASSERT_EQ(run_state.i_ErrorNumber, 0);
        auto& r = section_results_state;
        r.i_curve = 1;
        r.i_Thrust = 1;
        r.NA_Estimate = 5.0;
        moment_curvature_tables.MC_Curvature(1, 1) = 1.0;
    }
};

TEST_F(Neutral_Axis, FlatAxialForceFallsBackToBisection) {
    // 0.03 kip needs 30 compressed slices: a depth in (2.95, 3.05]. At the
    // start, 5.0, fifty slices give 0.05 kip; a search that took the tiny
    // fallback step for convergence would stop at 5.0 with 0.02 kip unbalanced.
    moment_curvature_tables.MC_Thrust(1) = 0.03;
    Find_Neutral_Axis(1);
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double c = moment_curvature_tables.MC_NA_Depth(1, 1);
    EXPECT_GT(c, 2.95);
    EXPECT_LE(c, 3.05 + 1e-6);
    EXPECT_NEAR(section_results_state.Total_Axial_Force, 0.03, 1e-9);
}

TEST_F(Neutral_Axis, ThrustBeyondWhatTheSectionCarriesIsRuntimeError16) {
    // All 100 slices crushed carry 0.1 kip at most; 0.2 kip has no depth.
    moment_curvature_tables.MC_Thrust(1) = 0.2;
    moment_curvature_tables.MC_NA_Depth(1, 1) = -999.0;
    Find_Neutral_Axis(1);
    EXPECT_EQ(run_state.i_ErrorNumber, 216);
    EXPECT_DOUBLE_EQ(moment_curvature_tables.MC_NA_Depth(1, 1), -999.0);  // not written
    const auto lines = Report();
    EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 16 ****"));
    EXPECT_TRUE(Contains_Line(lines, "Convergence for location of neutral axis is not possible."));
}

TEST_F(Neutral_Axis, EstimateBeyondTheDepthRestartsAtMidDepth) {
    // A thrust of exactly 0.05 kip balances at the start D/2 = 5.0 (fifty
    // slices), so a reset estimate ends there at once.
    moment_curvature_tables.MC_Thrust(1) = 0.05;
    section_results_state.NA_Estimate = 25.0;
    Find_Neutral_Axis(1);
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(moment_curvature_tables.MC_NA_Depth(1, 1), 5.0, 1e-6);
}

}  // namespace
}  // namespace korva_test
