// Properties every p-y criterion must have, checked on a grid of depths and
// deflections: the secant modulus is a finite, non-negative number; the soil
// reaction p = Es y never exceeds the criterion's ultimate value; and a static
// curve never falls as the deflection grows. Adding a criterion is one row of
// kCriteria: its layer, its generator and its ultimate resistance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "soil/sand_resistance.h"
#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// US units; pile b = 24 in, 1200 in long; one layer 0..1200 in, ground at
// the pile head, static loading, no multipliers.
constexpr double kWidth = 24.0;
constexpr double kGamma = 0.03;  // pci, every layer

Layer_Values One_Layer(int code) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(kWidth, 1200.0);
    Layer_Values v;
    v.code = code;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.gamma_top = v.gamma_bottom = kGamma;
    return v;
}

// Soft clay, c = 3 psi, eps50 = 0.01.
void Soft_Clay_Layer() {
    Layer_Values v = One_Layer(1);
    v.c_top = v.c_bottom = 3.0;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
}
double Soft_Clay_Ultimate(double z) {
    const double c = 3.0;
    return std::min(3.0 + kGamma * z / c + 0.5 * z / kWidth, 9.0) * c * kWidth;
}

// Elastic subgrade, k from 50 to 500 pci: a straight line without limit.
void Elastic_Subgrade_Layer() {
    Layer_Values v = One_Layer(16);
    v.es_top = 50.0;
    v.es_bottom = 500.0;
    Set_Layer(1, v);
}
double No_Limit(double) { return std::numeric_limits<double>::infinity(); }

// Reese sand and API sand, phi = 35 deg, k = 0 (the default of phi).
void Sand_Layer(int code) {
    Layer_Values v = One_Layer(code);
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 0.0;
}
void Reese_Sand_Layer() { Sand_Layer(6); }
void API_Sand_Layer() { Sand_Layer(7); }
double Reese_Sand_Ultimate(double z) {
    const korva::Sand_Wedge w = korva::Sand_Wedge_From_Degrees(35.0);
    const double A = korva::fn_Table_10_Interpolate(z, kWidth, korva::kSandAStatic, korva::kTableDepthRatios);
    return A * korva::Reese_Sand_Resistance(w, korva::Level_Ground_Factors(w), kGamma, kWidth, z, z).governing;
}
double API_Sand_Ultimate(double z) {
    const korva::Sand_Wedge w = korva::Sand_Wedge_From_Degrees(35.0);
    const korva::Sand_Resistance r =
        korva::API_Sand_Resistance(w, korva::Level_Ground_Factors(w), false, kGamma, kWidth, z, z);
    return std::max(0.9, 3.0 - 0.8 * z / kWidth) * r.governing;
}

// Liquefied sand: only the unit weight.
void Liquefied_Sand_Layer() { Set_Layer(1, One_Layer(8)); }
double Liquefied_Sand_Ultimate(double z) {
    const korva::Liquefied_Sand_Law law = korva::Liquefied_Sand_Law_At(z * 0.0254, kWidth * 0.0254);
    return korva::Liquefied_Sand_Ultimate_kN(law) * korva::kLiquefiedLbPerInPerKNPerM;
}

// Hybrid liquefied sand, (N1)60-cs from 4 at the top to 20 at the bottom, so
// the residual strength runs through all its three ranges.
void Hybrid_Liquefied_Sand_Layer() {
    Set_Layer(1, One_Layer(9));
    korva::soil_property_profiles.SoilNSPT(1) = 4.0;
    korva::soil_property_profiles.SoilNSPT(2) = 20.0;
}
double Hybrid_Liquefied_Sand_Ultimate(double z) {
    const korva::Liquefied_Sand_Law law = korva::Liquefied_Sand_Law_At(z * 0.0254, kWidth * 0.0254);
    const double S = korva::Hybrid_Residual_Strength(1, z).S;
    const double pu_r = korva::Hybrid_Residual_Ultimate_kN(S, kWidth, z, kGamma);
    return std::min(korva::Liquefied_Sand_Ultimate_kN(law), pu_r) * korva::kHybridLbPerInPerKNPerM;
}

struct Criterion_Row {
    const char* name;
    void (*set_layer)();
    void (*generate)(int);
    double (*ultimate)(double z);  // the largest p of the static curve at depth z below ground
    bool rises;                    // the static curve never falls
};

const Criterion_Row kCriteria[] = {
    {"SoftClay", Soft_Clay_Layer, korva::Compute_PY_Soft_Clay, Soft_Clay_Ultimate, true},
    {"ElastSG", Elastic_Subgrade_Layer, korva::Compute_PY_Elastic_Subgrade, No_Limit, true},
    {"Sand", Reese_Sand_Layer, korva::Compute_PY_Sand_Reese, Reese_Sand_Ultimate, true},
    {"APISand", API_Sand_Layer, korva::Compute_PY_API_Sand, API_Sand_Ultimate, true},
    {"LiqSand", Liquefied_Sand_Layer, korva::Compute_PY_Liquefied_Sand, Liquefied_Sand_Ultimate, true},
    {"HyLiqSnd", Hybrid_Liquefied_Sand_Layer, korva::Compute_PY_Hybrid_Liquefied_Sand, Hybrid_Liquefied_Sand_Ultimate,
     true},
};

const double kDepths[] = {0.0, 3.0, 12.0, 24.0, 60.0, 120.0, 240.0, 480.0, 1000.0};

// Deflections from 1e-7 in to 40 in, six per decade.
std::vector<double> Deflections() {
    std::vector<double> y;
    for (int e = -42; e <= 10; ++e) y.push_back(std::pow(10.0, e / 6.0) * 4.0);
    return y;
}

// Rounding of the curves' own arithmetic: relative to the value, with a floor
// for values near zero.
double Tolerance(double p) { return 1e-9 * std::fabs(p) + 1e-9; }

class PYProperty : public ::testing::TestWithParam<Criterion_Row> {};

TEST_P(PYProperty, ModulusFiniteNonNegativeBoundedAndRising) {
    const Criterion_Row& row = GetParam();
    const std::vector<double> ys = Deflections();
    for (double z : kDepths) {
        row.set_layer();
        // Node 1 at zero deflection, then every deflection of the grid.
        std::vector<double> depths(ys.size() + 1, z);
        std::vector<double> deflections = {0.0};
        deflections.insert(deflections.end(), ys.begin(), ys.end());
        for (std::size_t i = 0; i < depths.size(); ++i) {
            korva::pile_node_arrays.XAtNode(i + 1) = korva::pile_node_arrays.XVerticalAtNode(i + 1) = depths[i];
            korva::pile_node_arrays.YAtNode(i + 1) = deflections[i];
        }
        korva::pile_case_scalars.i_NumNodes = static_cast<int>(depths.size());
        korva::pile_case_scalars.i_PYFirstNode = 1;
        korva::pile_case_scalars.i_PYLastNode = static_cast<int>(depths.size());
        korva::py_curve_work.i_PYSide = 0;
        korva::py_curve_work.i_NumPYSides = 1;
        korva::py_output_depths.i_PYPrintMode = 0;
        Capture([&] { row.generate(1); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0) << row.name << " z " << z;
        const double Es0 = korva::pile_node_arrays.EsAtNode(1);
        EXPECT_TRUE(std::isfinite(Es0) && Es0 >= 0.0) << row.name << " z " << z << " Es(0) " << Es0;
        const double pu = row.ultimate(z);
        double p_before = 0.0;
        for (std::size_t k = 0; k < ys.size(); ++k) {
            const double Es = korva::pile_node_arrays.EsAtNode(static_cast<int>(k) + 2);
            const double y = ys[k];
            ASSERT_TRUE(std::isfinite(Es) && Es >= 0.0) << row.name << " z " << z << " y " << y << " Es " << Es;
            const double p = Es * y;
            EXPECT_LE(p, pu + Tolerance(pu)) << row.name << " z " << z << " y " << y;
            if (row.rises) {
                EXPECT_GE(p, p_before - Tolerance(p_before)) << row.name << " z " << z << " y " << y;
            }
            p_before = p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Criteria, PYProperty, ::testing::ValuesIn(kCriteria),
                         [](const ::testing::TestParamInfo<Criterion_Row>& info) { return std::string(info.param.name); });

}  // namespace
