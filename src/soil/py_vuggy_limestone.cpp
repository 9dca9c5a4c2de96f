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
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

struct Vuggy_Curve {
    double su = 0.0;
    double b = 0.0;
    double gamma = 0.0;
    double z = 0.0;
    double yA = 0.0;
    double pA = 0.0;
    double yB = 0.0;
};

double Vuggy_p(const Vuggy_Curve& k, double y) {
    if (y < k.yA) return 2000.0 * k.su * y;
    if (y <= k.yB) return 100.0 * k.su * (y - k.yA) + k.pA;
    return 0.5 * k.gamma * k.b * k.z;
}

void Print_Vuggy_Curve(int layer, int point, double xv, const Vuggy_Curve& k, double pm, double ym) {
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
    // The printed curve stops at yB: beyond it the rock has broken.
    const double t = (k.yB - k.yA) / 15.0;
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (j == 1) y = 0.0;
        else if (j == 17) y = k.yB;
        else y = k.yA + (j - 2) * t;
        const double p = Vuggy_p(k, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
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
        Vuggy_Curve k;
        k.z = xv - S.XGroundSurface;

        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        k.b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        const double qu = fn_Cu_at_Depth_X(xv, layer);
        if (run_state.i_ErrorNumber > 0) return;
        k.su = qu / 2.0;
        W.CuAtCurve = k.su;
        k.gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = k.gamma;

        if (xv > soil_layers.XLayerTop(layer)) {
            const bool outside = (Is_US_Units() && (k.su < 500.0 || k.su > 2500.0)) ||
                                 (Is_SI_Units() && (k.su < 3447.38 || k.su > 17236.89));
            if (outside) Register_Warning(-308, PY_Warning_Place(layer, i, xv));
        }
        // Without strength the curve's corner yB is 0/0; without width or
        // with a negative weight it has no meaning either.
        if (!(qu > 0.0)) {
            Name_Property_Line(layer, soil_property_profiles.SoilCu, Is_Positive);
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "uniaxial compressive strength", qu, xv);
            return;
        }
        if (!(k.b > 0.0)) {
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "pile width", k.b, xv);
            return;
        }
        if (k.gamma < 0.0) {
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "Vuggy LS", "effective unit weight", k.gamma, xv);
            return;
        }

        k.yA = 0.0004 * k.b;
        k.pA = 0.8 * k.b * k.su;
        k.yB = (k.b * k.su - k.pA) / (100.0 * k.su) + k.yA;

        if (print) {
            Print_Vuggy_Curve(layer, i, xv, k, pm, ym);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i)) / ym;
        if (y < 1e-14) N.EsAtNode(i) = 2000.0 * k.su / ym;
        else N.EsAtNode(i) = Vuggy_p(k, y) / y * pm / ym;
    }
}

}  // namespace korva
