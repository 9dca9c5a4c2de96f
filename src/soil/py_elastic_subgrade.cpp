// Elastic subgrade: a straight p-y line, p = pm k b y, with k linear in depth
// through the layer.
#include <cmath>

#include "common/fortran_format.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

double Elastic_Subgrade_Modulus_At(double xv, double x_top, double k_top, double x_bottom, double k_bottom) {
    const double thickness = x_bottom - x_top;
    if (thickness == 0.0) return k_top;
    return k_top + (xv - x_top) * (k_bottom - k_top) / thickness;
}

double Elastic_Subgrade_Slope(double k, double b, double pm) { return pm * k * b; }

double Elastic_Subgrade_Printed_Deflection(double b, int j) { return (j - 1) * 0.0125 * b; }

Elastic_Subgrade_Fault Check_Elastic_Subgrade(double k, double ym) {
    if (k < 0.0 || std::isnan(k)) return Elastic_Subgrade_Fault::Modulus_Negative;
    if (!(ym > 0.0)) return Elastic_Subgrade_Fault::Y_Multiplier_Not_Positive;
    return Elastic_Subgrade_Fault::None;
}

namespace {

void Print_Elastic_Subgrade_Curve(int layer, int point, double xv, double z0, double b, double k, double K,
                                  double pm, double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    Write_PY_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Value_Line("Soil Layer Number            ", Format_I(layer, 10), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head",
                        Report_F(soil_layers.XLayerTop(layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", Report_F(xv * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", Report_F(z0 * scale, 12, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Pile diameter              ", Report_F(b, 12, 3), u.UnitLength);
    Write_PY_Value_Line("Elastic subgrade modulus   ", Report_F(k, 12, 3), u.UnitSubgradeModulus);
    Write_PY_Value_Line("p-multiplier               ", Report_F(pm, 12, 5), "");
    Write_PY_Value_Line("y-multiplier               ", Report_F(ym, 12, 5), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label =
        us ? "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. "
           : "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail =
        us ? "y(in), p(lb/in), for elastic subgrade" : "y(m),  p(kN/m),  for elastic subgrade";
    for (int j = 1; j <= 17; ++j) {
        const double y = Elastic_Subgrade_Printed_Deflection(b, j);
        Write_PY_Table_Row(ym * y, K * y);
        Write_PY_Line8(ym * y, K * y, j, tail);
    }
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const Soil_Property_Profiles& P = soil_property_profiles;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    const int top = 2 * layer - 1;
    const int bottom = 2 * layer;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z0 = xv - S.XGroundSurface;
        const double k = Elastic_Subgrade_Modulus_At(xv, P.XStrengthPoint(top), P.SoilEs(top),
                                                     P.XStrengthPoint(bottom), P.SoilEs(bottom));
        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        switch (Check_Elastic_Subgrade(k, ym)) {
            case Elastic_Subgrade_Fault::None:
                break;
            case Elastic_Subgrade_Fault::Modulus_Negative:
                Name_Property_Line(layer, P.SoilEs, Is_Not_Negative);
                Report_Meaningless_Soil_Property(layer, "Elast SG", "elastic subgrade modulus", k, xv);
                return;
            case Elastic_Subgrade_Fault::Y_Multiplier_Not_Positive:
                Report_Meaningless_Soil_Property(layer, "Elast SG", "y-multiplier", ym, xv);
                return;
        }
        const double K = Elastic_Subgrade_Slope(k, b, pm);
        if (print) {
            Print_Elastic_Subgrade_Curve(layer, i, xv, z0, b, k, K, pm, ym);
            continue;
        }
        N.EsAtNode(i) = K / ym;
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
