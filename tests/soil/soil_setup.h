#pragma once
// Sets the shared records for a soil profile and a plain pile, so that a
// lookup, a p-y generator or the layering correction can be run on its own.
// Depths and properties are given in the run's computing units.
#include <string>

#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "input_report/report_capture.h"
#include "input/criterion_descriptors.h"
#include "soil/depth_value_memo.h"
#include "soil/soil.h"
#include "records/soil_records.h"

namespace korva_test {

// A fresh process: every record the soil subsystem reads at its defaults.
inline void Reset_Soil_Records(int units) {
    using namespace korva;
    Reset_Report_Inputs(units);
    user_py_curves = User_PY_Curves{};
    pile_node_arrays = Pile_Node_Arrays{};
    layering_correction_data = Layering_Correction_Data{};
    layering_correction_data.XEquivalentDepth(1) = 0.0;
    for (int k = 2; k <= 40; ++k) layering_correction_data.XEquivalentDepth(k) = kEquivalentDepthNotComputed;
    py_curve_work = PY_Curve_Work{};
    Set_PY_Type_Names();
    soft_clay_constants.J_SoftClay = 0.5;
    warning_registry = Warning_Registry{};
    run_state.i_ErrorNumber = 0;
    // The records change under the memo here, not through a new solution.
    Forget_Depth_Values();
}

// A prismatic pile of width b and length L (a plain section, no elastic
// shape of its own).
inline void Set_Plain_Pile(double b, double L) {
    using namespace korva;
    pile_geometry.PileLength = L;
    pile_case_scalars.i_NumPropPoints = 2;
    pile_case_scalars.IncrementLength = L / 100.0;
    pile_property_points.XPropPoint(1) = 0.0;
    pile_property_points.XPropPoint(2) = L;
    pile_property_points.WidthPropPoint(1) = b;
    pile_property_points.WidthPropPoint(2) = b;
    pile_property_points.EModPropPoint(1) = pile_property_points.EModPropPoint(2) = 29.0e6;
    pile_property_points.InertiaPropPoint(1) = pile_property_points.InertiaPropPoint(2) = 1.0e4;
    section_node_map.i_Number_of_Sections = 1;
    pile_section(1).i_Section_Type = 0;
}

struct Layer_Values {
    int code = 1;
    double top = 0.0;
    double bottom = 0.0;
    double c_top = 0.0, c_bottom = 0.0;          // SoilCu
    double gamma_top = 0.0, gamma_bottom = 0.0;  // SoilGamma
    double eps50_top = 0.0, eps50_bottom = 0.0;
    double phi_top = 0.0, phi_bottom = 0.0;
    double es_top = 0.0, es_bottom = 0.0;  // SoilEs
    double qu_top = 0.0, qu_bottom = 0.0;  // RockQu
};

// Layer k with its two property points; the counts follow k.
inline void Set_Layer(int k, const Layer_Values& v) {
    using namespace korva;
    Soil_Layers& L = soil_layers;
    Soil_Property_Profiles& P = soil_property_profiles;
    L.i_SoilLayer_py_Type(k) = v.code;
    L.XLayerTop(k) = v.top;
    L.XLayerBottom(k) = v.bottom;
    const int t = 2 * k - 1, b = 2 * k;
    P.XStrengthPoint(t) = P.XGammaPoint(t) = v.top;
    P.XStrengthPoint(b) = P.XGammaPoint(b) = v.bottom;
    P.SoilCu(t) = v.c_top;
    P.SoilCu(b) = v.c_bottom;
    P.SoilGamma(t) = v.gamma_top;
    P.SoilGamma(b) = v.gamma_bottom;
    P.SoilEpsilon50(t) = v.eps50_top;
    P.SoilEpsilon50(b) = v.eps50_bottom;
    P.SoilPhi(t) = v.phi_top;
    P.SoilPhi(b) = v.phi_bottom;
    P.SoilEs(t) = v.es_top;
    P.SoilEs(b) = v.es_bottom;
    P.RockQu(t) = v.qu_top;
    P.RockQu(b) = v.qu_bottom;
    if (k > L.i_Number_of_Layers) L.i_Number_of_Layers = k;
    P.i_NumStrengthPoints = P.i_NumGammaPoints = 2 * L.i_Number_of_Layers;
    if (k == 1) pile_case_scalars.XGroundSurface = v.top;
}

// One soft clay layer 0..1200 in (US units), b = 24 in, c = 3 psi,
// gamma' = 0.02 pci, eps50 = 0.01, J = 0.5, ground at the pile head.
inline void Set_US_Soft_Clay() {
    Reset_Soil_Records(1);
    Set_Plain_Pile(24.0, 1200.0);
    Layer_Values v;
    v.code = 1;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.c_top = v.c_bottom = 3.0;
    v.gamma_top = v.gamma_bottom = 0.02;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
}

// Nodes i = 1..n at the given depths (vertical and along the pile alike),
// each with deflection y, as one layer's point range.
inline void Set_Nodes(std::initializer_list<double> depths, std::initializer_list<double> deflections) {
    using namespace korva;
    int i = 0;
    for (double x : depths) {
        ++i;
        pile_node_arrays.XAtNode(i) = x;
        pile_node_arrays.XVerticalAtNode(i) = x;
    }
    pile_case_scalars.i_NumNodes = i;
    pile_case_scalars.i_PYFirstNode = 1;
    pile_case_scalars.i_PYLastNode = i;
    int j = 0;
    for (double y : deflections) pile_node_arrays.YAtNode(++j) = y;
    py_curve_work.i_NumPYSides = 1;
    py_output_depths.i_PYPrintMode = 0;
}

}  // namespace korva_test
