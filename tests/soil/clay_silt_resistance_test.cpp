// The layering correction and the p-y curves rest on one ultimate resistance
// per criterion: the resistance integral over a layer equals Simpson's rule
// over the p that the generator gives at deflections far beyond its
// ultimate, at the integral's own points.
#include <gtest/gtest.h>

#include "soil/layering_correction.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

struct Criterion_Case {
    const char* name;
    int code;
    bool cyclic;
    int layer;  // the layer integrated: 2 below an equivalent depth, or 1
};
void PrintTo(const Criterion_Case& c, std::ostream* os) { *os << c.name; }

// Two layers of the same soil, 0..120 and 120..360 in; b = 24 in, c = 10 psi,
// gamma' = 0.03 pci, eps50 = 0.005, J = 0.25, phi = 35 deg, k = 300 pci. Layer
// 2 is given an equivalent top depth of 60 in.
void Set_Profile(int code) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    for (int k = 1; k <= 2; ++k) {
        Layer_Values v;
        v.code = code;
        v.top = k == 1 ? 0.0 : 120.0;
        v.bottom = k == 1 ? 120.0 : 360.0;
        v.c_top = v.c_bottom = 10.0;
        v.gamma_top = v.gamma_bottom = 0.03;
        v.eps50_top = v.eps50_bottom = 0.005;
        v.phi_top = v.phi_bottom = 35.0;
        Set_Layer(k, v);
        korva::soil_property_profiles.SoilKTop(k) = korva::soil_property_profiles.SoilKBottom(k) = 300.0;
        korva::soil_property_profiles.SoilJ(2 * k - 1) = korva::soil_property_profiles.SoilJ(2 * k) = 0.25;
    }
    korva::layering_correction_data.XEquivalentDepth(2) = 60.0;
}

class UltimateResistance : public ::testing::TestWithParam<Criterion_Case> {};

TEST_P(UltimateResistance, IntegralMatchesTheGeneratorsUltimate) {
    const Criterion_Case& c = GetParam();
    Set_Profile(c.code);
    korva::option_flags.b_Cyclic = c.cyclic;
    if (c.layer == 1)
        korva::Compute_F0(1);
    else
        korva::Compute_F1(2);
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    const double F = korva::layering_correction_data.F1_Integral(c.layer);

    const double top = korva::soil_layers.XLayerTop(c.layer);
    const double delta = (korva::soil_layers.XLayerBottom(c.layer) - top) / 100.0;
    constexpr double y_far = 100.0;
    for (int i = 1; i <= 101; ++i) {
        korva::pile_node_arrays.XAtNode(i) = korva::pile_node_arrays.XVerticalAtNode(i) = top + (i - 1) * delta;
        korva::pile_node_arrays.YAtNode(i) = y_far;
    }
    korva::pile_case_scalars.i_NumNodes = 101;
    korva::pile_case_scalars.i_PYFirstNode = 1;
    korva::pile_case_scalars.i_PYLastNode = 101;
    korva::py_curve_work.i_NumPYSides = 1;
    korva::py_output_depths.i_PYPrintMode = 0;
    const int layer = c.layer;
    Capture([layer] { korva::Compute_PY_Soil_Layer(layer); });
    ASSERT_EQ(korva::run_state.i_ErrorNumber, 0);
    double ends = 0.0, odd = 0.0, even = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double p = korva::pile_node_arrays.EsAtNode(i + 1) * y_far;
        if (i == 0 || i == 100)
            ends += p;
        else if (i % 2 == 1)
            odd += p;
        else
            even += p;
    }
    const double simpson = delta / 3.0 * (ends + 4.0 * odd + 2.0 * even);
    EXPECT_GT(F, 0.0);
    EXPECT_NEAR(simpson, F, 1e-10 * F);
}

// Cemented silt only in the first layer: below it the criterion puts the
// physical depth in front of the wedge, where the integral puts the
// equivalent one.
INSTANTIATE_TEST_SUITE_P(Criteria, UltimateResistance,
                         ::testing::Values(Criterion_Case{"soft_clay_j_static", 2, false, 2},
                                           Criterion_Case{"stiff_clay_free_water_static", 3, false, 2},
                                           Criterion_Case{"stiff_clay_free_water_cyclic", 3, true, 2},
                                           Criterion_Case{"stiff_clay_no_free_water_static", 4, false, 2},
                                           Criterion_Case{"stiff_clay_no_free_water_cyclic", 4, true, 2},
                                           Criterion_Case{"stiff_clay_no_free_water_k_static", 5, false, 2},
                                           Criterion_Case{"cemented_silt_static", 15, false, 1},
                                           Criterion_Case{"cemented_silt_cyclic", 15, true, 1}),
                         [](const ::testing::TestParamInfo<Criterion_Case>& info) { return info.param.name; });

}  // namespace
