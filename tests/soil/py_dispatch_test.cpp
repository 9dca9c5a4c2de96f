// The dispatch of the criteria over the layers, the node ranges it works on,
// and the p- and y-multipliers it applies.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

Layer_Values Clay(double top, double bottom) {
    Layer_Values v;
    v.code = 1;
    v.top = top;
    v.bottom = bottom;
    v.c_top = v.c_bottom = 3.0;
    v.gamma_top = v.gamma_bottom = 0.02;
    v.eps50_top = v.eps50_bottom = 0.01;
    v.es_top = v.es_bottom = 100.0;
    return v;
}

// Soft clay 0..100, code `middle` 100..200, soft clay 200..400; one node in
// each layer (50, 150, 300), each at y50 = 0.6 in.
void Set_Three_Layers(int middle) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 400.0);
    Set_Layer(1, Clay(0.0, 100.0));
    Layer_Values m = Clay(100.0, 200.0);
    m.code = middle;
    Set_Layer(2, m);
    Set_Layer(3, Clay(200.0, 400.0));
    Set_Nodes({50.0, 150.0, 300.0}, {0.6, 0.6, 0.6});
    korva::Assign_Nodes_To_Layers(3);
    korva::layering_correction_data.XEquivalentDepth(2) = 100.0;
    korva::layering_correction_data.XEquivalentDepth(3) = 0.0;  // as if the layer began at the ground
}

// At z = 300 (physical): Np = 3 + 0.02x300/3 + 0.5x300/24 = 11.25 > 9, so
// pu = 9x3x24 = 648 and Es = 0.5 pu / y50 = 540.
// At the equivalent depth z = 300 + 0 - 200 = 100: Np = 3 + 0.667 + 2.083 =
// 5.75, pu = 414 and Es = 345.
TEST(PYDispatch, LayersBelowAnElasticSubgradeUsePhysicalDepths) {
    Set_Three_Layers(16);
    Capture([] { korva::Compute_PY_All_Layers(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(3), 540.0, 1e-9);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(2), 2400.0);  // k b = 100 x 24
}

TEST(PYDispatch, LayersBelowSoftClayUseEquivalentDepths) {
    Set_Three_Layers(1);
    Capture([] { korva::Compute_PY_All_Layers(1); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(korva::pile_node_arrays.EsAtNode(3), 345.0, 1e-9);
}

TEST(NodesToLayers, NodeOnAnInterfaceBelongsToTheLayerBelow) {
    Reset_Soil_Records(1);
    Set_Layer(1, Clay(0.0, 100.0));
    Set_Layer(2, Clay(100.0, 105.0));  // lies wholly between two nodes
    Set_Layer(3, Clay(105.0, 400.0));
    Set_Nodes({0.0, 50.0, 99.0, 110.0, 400.0}, {0, 0, 0, 0, 0});
    korva::Assign_Nodes_To_Layers(5);
    const korva::Soil_Layers& L = korva::soil_layers;
    EXPECT_EQ(L.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(L.i_BottomNodeInLayer(1), 3);
    EXPECT_EQ(L.i_TopNodeInLayer(2), 0);
    EXPECT_EQ(L.i_BottomNodeInLayer(2), 0);
    EXPECT_EQ(L.i_TopNodeInLayer(3), 4);
    EXPECT_EQ(L.i_BottomNodeInLayer(3), 5);

    // A node exactly at the top of layer 2 is its first node.
    Set_Nodes({0.0, 50.0, 100.0, 110.0, 400.0}, {0, 0, 0, 0, 0});
    korva::Assign_Nodes_To_Layers(5);
    EXPECT_EQ(L.i_BottomNodeInLayer(1), 2);
    EXPECT_EQ(L.i_TopNodeInLayer(2), 3);
    EXPECT_EQ(L.i_BottomNodeInLayer(2), 3);
}

// Points (0, 0.5), (5, 0.5), (5, 0.8), (10, 0.8): a step at 5.
void Set_Stepped_Multipliers() {
    Reset_Soil_Records(2);
    korva::option_flags.UsePYModifiers = true;
    korva::PY_Modification_Factors& F = korva::py_modification_factors;
    F.i_NumPYModifierPoints = 4;
    const double x[] = {0.0, 5.0, 5.0, 10.0}, m[] = {0.5, 0.5, 0.8, 0.8};
    for (int i = 1; i <= 4; ++i) {
        F.XPYModifier(i) = x[i - 1];
        F.PMultiplier(i) = m[i - 1];
        F.YMultiplier(i) = 2.0 * m[i - 1];
    }
}

TEST(PYMultipliers, StepTakesTheValueBelowIt) {
    Set_Stepped_Multipliers();
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(5.0), 0.8);
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(2.5), 0.5);
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(10.0), 0.8);
    EXPECT_DOUBLE_EQ(korva::fn_y_Multiplier_at_Depth(5.0), 1.6);
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(10.5), 1.0);
    korva::option_flags.UsePYModifiers = false;
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(2.5), 1.0);
}

// The last depth of a full table is answered without looking one past it
// (checked arrays stop the test if it does).
TEST(PYMultipliers, LastDepthOfAFullTableReadsNothingBeyondIt) {
    Reset_Soil_Records(2);
    korva::option_flags.UsePYModifiers = true;
    korva::PY_Modification_Factors& F = korva::py_modification_factors;
    F.i_NumPYModifierPoints = 80;
    for (int i = 1; i <= 80; ++i) {
        F.XPYModifier(i) = i;
        F.PMultiplier(i) = 0.01 * i;
        F.YMultiplier(i) = 1.0;
    }
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(80.0), 0.8);
    EXPECT_DOUBLE_EQ(korva::fn_PMult_at_Depth_X(79.5), 0.795);
}

}  // namespace
