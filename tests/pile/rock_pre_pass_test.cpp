// The rock pass before a case's first p-y pass: the vuggy limestone and
// massive rock generators run once per node of the pile, each run adding to
// the count of stop layers without resetting it. The count must not reach the
// criteria that read it: the dispatch starts its own count afresh, so the
// first pass gives the same moduli with or without the rock pass before it.
#include <gtest/gtest.h>

#include "pile/load_case_internal.h"
#include "soil/soil_setup.h"

namespace {

using namespace korva_test;

// Soft clay 0-120 and 120-240 in over vuggy limestone 240-1200 in; 21 nodes
// 60 in apart. The second clay layer has an equivalent depth of 200 in (not
// its physical 120), so its moduli show whether it was generated as lying
// below a stop layer.
void Set_Clay_Over_Vuggy(double qu) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values clay;
    clay.code = 1;
    clay.top = 0.0;
    clay.bottom = 120.0;
    clay.c_top = clay.c_bottom = 3.0;
    clay.gamma_top = clay.gamma_bottom = 0.02;
    clay.eps50_top = clay.eps50_bottom = 0.01;
    Set_Layer(1, clay);
    clay.top = 120.0;
    clay.bottom = 240.0;
    Set_Layer(2, clay);
    Layer_Values rock;
    rock.code = 11;
    rock.top = 240.0;
    rock.bottom = 1200.0;
    rock.c_top = rock.c_bottom = qu;
    rock.gamma_top = rock.gamma_bottom = 0.04;
    Set_Layer(3, rock);
    korva::layering_correction_data.XEquivalentDepth(2) = 200.0;
    korva::layering_correction_data.XEquivalentDepth(3) = 240.0;
    korva::pile_case_scalars.i_NumNodes = 21;
    for (int i = 1; i <= 21; ++i) {
        korva::pile_node_arrays.XAtNode(i) = korva::pile_node_arrays.XVerticalAtNode(i) = 60.0 * (i - 1);
        korva::pile_node_arrays.YAtNode(i) = 0.0;
    }
    korva::Assign_Nodes_To_Layers(21);
}

TEST(RockPrePass, StopCountOfThePrePassDoesNotReachTheFirstPass) {
    Set_Clay_Over_Vuggy(2000.0);
    Capture([] { korva::Compute_PY_All_Layers(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const auto alone = korva::pile_node_arrays.EsAtNode;

    Set_Clay_Over_Vuggy(2000.0);
    korva::layering_correction_data.i_CorrectionStopCount = 7;  // left by an earlier pass
    Capture([] { korva::Run_Rock_Pre_Pass(); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    // 21 nodes, each running the one rock layer once.
    EXPECT_EQ(korva::layering_correction_data.i_CorrectionStopCount, 7 + 21);
    Capture([] { korva::Compute_PY_All_Layers(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::layering_correction_data.i_CorrectionStopCount, 1);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(korva::pile_node_arrays.EsAtNode(i), alone(i)) << "node " << i;
}

TEST(RockPrePass, RockWarningsAreCountedOnceForTheirLayer) {
    // qu = 999 psi: su below 500 psi at the 16 rock nodes under the layer
    // top, met once for each of the 21 nodes of the pile: one place, the
    // rock layer, so one warning, however many nodes and passes meet it.
    Set_Clay_Over_Vuggy(999.0);
    Capture([] { korva::Run_Rock_Pre_Pass(); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_EQ(korva::warning_registry.i_WarningCount(308), 1);
}

TEST(RockPrePass, RockErrorStopsThePass) {
    Set_Clay_Over_Vuggy(0.0);
    Capture([] { korva::Run_Rock_Pre_Pass(); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 145);
}

}  // namespace
