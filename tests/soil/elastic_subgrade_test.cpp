// Elastic subgrade: p = pm k b y with k linear through the layer.
#include <gtest/gtest.h>

#include <cmath>

#include "soil_setup.h"

namespace {

using namespace korva_test;

// Layer 10..20 (US computing units) with k = 100 at the top and 300 at the
// bottom, on a pile of width 24.
void Set_Subgrade(double top, double bottom) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 40.0);
    Layer_Values v;
    v.code = 16;
    v.top = top;
    v.bottom = bottom;
    v.gamma_top = v.gamma_bottom = 0.02;
    // The es slots hold k itself, per unit of pile width; the generator multiplies by the width of
    // 24, so the modulus runs from 2400 at the top to 7200 at the bottom.
    v.es_top = 100.0;
    v.es_bottom = 300.0;
    Set_Layer(1, v);
}

TEST(ElasticSubgrade, ModulusIsKTimesWidthWhateverTheDeflection) {
    Set_Subgrade(10.0, 20.0);
    // Depth 15 is halfway: k = 200, Es = 200 x 24 = 4800 at any deflection.
    Set_Nodes({15.0, 15.0, 10.0}, {0.0, 3.7, 0.2});
    // Node 1 has no deflection yet must still get the full modulus, and node 3 lies on the layer
    // top, where k = 100 gives 100 x 24 = 2400.
    Capture([] { korva::Compute_PY_Elastic_Subgrade(1); });
    EXPECT_EQ(korva::run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 4800.0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(2), 4800.0);
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(3), 2400.0);
}

TEST(ElasticSubgrade, YMultiplierOfTwoHalvesTheModulus) {
    Set_Subgrade(10.0, 20.0);
    korva::option_flags.UsePYModifiers = true;
    korva::py_modification_factors.i_NumPYModifierPoints = 2;
    // The two points span the whole 40 long pile with equal values, so the node at 15 gets exactly
    // pm = 1 and ym = 2: Es = (1 / 2) x 4800 = 2400.
    korva::py_modification_factors.XPYModifier(1) = 0.0;
    korva::py_modification_factors.XPYModifier(2) = 40.0;
    for (int i = 1; i <= 2; ++i) {
        korva::py_modification_factors.PMultiplier(i) = 1.0;
        korva::py_modification_factors.YMultiplier(i) = 2.0;
    }
    Set_Nodes({15.0}, {1.0});
    Capture([] { korva::Compute_PY_Elastic_Subgrade(1); });
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 2400.0);
}

TEST(ElasticSubgrade, LayerWithoutThicknessDoesNotDivideByZero) {
    // Top equals bottom, so a slope of k over the thickness would be 200 / 0; the expected 2400
    // means the top value, k = 100, is taken.
    Set_Subgrade(10.0, 10.0);
    Set_Nodes({10.0}, {0.5});
    Capture([] { korva::Compute_PY_Elastic_Subgrade(1); });
    EXPECT_TRUE(std::isfinite(korva::pile_node_arrays.EsAtNode(1)));
    EXPECT_DOUBLE_EQ(korva::pile_node_arrays.EsAtNode(1), 2400.0);
}

TEST(ElasticSubgrade, PrintedTableEndsAtATenthAndAFifthOfTheWidth) {
    Set_Subgrade(10.0, 20.0);
    Set_Nodes({15.0}, {0.0});
    korva::py_output_depths.i_PYPrintMode = 1;
    korva::py_output_depths.XPYOutputDepth(1) = 15.0;
    korva::py_output_depths.PYOutputPoint(1).XDepth = 15.0;
    const Captured out = Capture([] { korva::Compute_PY_Elastic_Subgrade(1); });
    const int heading = Find_Line(out.report, "   y, inches         p, lbs/in   ");
    // A missing heading gives -1, which must stop the test before the row offset below is counted
    // from it.
    ASSERT_GE(heading, 0);
    // Last row: y = 0.2 x 24 = 4.8, p = 4800 x 4.8 = 23040.
    EXPECT_EQ(out.report.at(heading + 18), "       4.80000       23040.00000");
    // The heading shows k at depth 15, before the width is applied, hence 200 and not 4800.
    EXPECT_NE(Find_Line(out.report, Label_Line("Elastic subgrade modulus   ", "     200.000 pci")), -1);
}

}  // namespace
