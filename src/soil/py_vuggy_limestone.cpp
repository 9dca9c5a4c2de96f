// Vuggy limestone (strong rock) p-y curves after Reese and Nyman (1978): a
// stiff straight line of slope 2000 su up to 0.8 b su, a flatter one of slope
// 100 su up to b su, then the brittle residual 0.5 gamma' b z. The shear
// strength su is half the uniaxial compressive strength. The curve ignores
// soil movement: the deflection is always the pile's own.
#include <cmath>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

Vuggy_Limestone_Curve Vuggy_Limestone_Curve_For(double qu, double b, double gamma, double z) {
    Vuggy_Limestone_Curve k;
    k.su = qu / 2.0;
    k.b = b;
    k.gamma = gamma;
    k.z = z;
    k.yA = 0.0004 * b;
    k.pA = 0.8 * b * k.su;
    k.yB = (b * k.su - k.pA) / (100.0 * k.su) + k.yA;
    return k;
}

double Vuggy_Limestone_p(const Vuggy_Limestone_Curve& k, double y) {
    if (y < k.yA) return 2000.0 * k.su * y;
    if (y <= k.yB) return 100.0 * k.su * (y - k.yA) + k.pA;
    return 0.5 * k.gamma * k.b * k.z;
}

double Vuggy_Limestone_Printed_Deflection(const Vuggy_Limestone_Curve& k, int j) {
    if (j <= 1) return 0.0;
    if (j >= 17) return k.yB;
    const double t = (k.yB - k.yA) / 15.0;
    return k.yA + (j - 2) * t;
}

double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return 2000.0 * k.su / ym;
    return Vuggy_Limestone_p(k, y) / y * pm / ym;
}

bool Vuggy_Limestone_Strength_Unusual(double su, bool below_layer_top, bool us, bool si) {
    if (!below_layer_top) return false;
    return (us && (su < 500.0 || su > 2500.0)) || (si && (su < 3447.38 || su > 17236.89));
}

Vuggy_Limestone_Fault Check_Vuggy_Limestone(double qu, double b, double gamma) {
    if (!(qu > 0.0)) return Vuggy_Limestone_Fault::Strength_Not_Positive;
    if (!(b > 0.0)) return Vuggy_Limestone_Fault::Width_Not_Positive;
    if (gamma < 0.0) return Vuggy_Limestone_Fault::Unit_Weight_Negative;
    return Vuggy_Limestone_Fault::None;
}

namespace {

void Print_Vuggy_Curve(int layer, int point, double xv, const Vuggy_Limestone_Curve& k, double pm, double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    Write_PY_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Write_PY_Value_Line("Soil Layer Number           ", Format_I(layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head  ",
                        Report_F(soil_layers.XLayerTop(layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", Report_F(xv * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", Report_F(k.z * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    if (us) Write_PY_Value_Line("Pile diameter                ", Report_F(k.b, 12, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter                ", Report_F(k.b * 1000.0, 12, 3), u.UnitShortLength);
    Write_PY_Value_Line("Uniaxial compressive strength", Report_F(2.0 * k.su, 12, 3), u.UnitStress);
    Write_PY_Value_Line("p-multiplier                 ", Report_F(pm, 12, 5), "");
    Write_PY_Value_Line("y-multiplier                 ", Report_F(ym, 12, 5), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. "
                                 : "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail =
        us ? "y(in), p(lb/in), for vuggy limestone rock" : "y(m),  p(kN/m),  for vuggy limestone rock";
    for (int j = 1; j <= 17; ++j) {
        const double y = Vuggy_Limestone_Printed_Deflection(k, j);
        const double p = Vuggy_Limestone_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

void Report_Vuggy_Limestone_Fault(Vuggy_Limestone_Fault fault, int layer, double qu, double b, double gamma,
                                  double xv) {
    switch (fault) {
        case Vuggy_Limestone_Fault::None:
            return;
        case Vuggy_Limestone_Fault::Strength_Not_Positive:
            Name_Property_Line(layer, soil_property_profiles.SoilCu, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "uniaxial compressive strength", qu, xv);
            return;
        case Vuggy_Limestone_Fault::Width_Not_Positive:
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "pile width", b, xv);
            return;
        case Vuggy_Limestone_Fault::Unit_Weight_Negative:
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "effective unit weight", gamma, xv);
            return;
    }
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z = xv - S.XGroundSurface;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        const double qu = fn_Cu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        W.CuAtCurve = qu / 2.0;
        const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = gamma;

        if (Vuggy_Limestone_Strength_Unusual(qu / 2.0, xv > soil_layers.XLayerTop(layer), Is_US_Units(),
                                             Is_SI_Units()))
            Register_Warning(-308, PY_Warning_Place(layer, i, xv));
        const Vuggy_Limestone_Fault fault = Check_Vuggy_Limestone(qu, b, gamma);
        if (fault != Vuggy_Limestone_Fault::None) {
            Report_Vuggy_Limestone_Fault(fault, layer, qu, b, gamma, xv);
            return;
        }
        const Vuggy_Limestone_Curve k = Vuggy_Limestone_Curve_For(qu, b, gamma, z);

        if (print) {
            Print_Vuggy_Curve(layer, i, xv, k, pm, ym);
            continue;
        }
        N.EsAtNode(i) = Vuggy_Limestone_Secant_Modulus(k, std::fabs(N.YAtNode(i)) / ym, pm, ym);
    }
}

}  // namespace korva
