// Liquefied sand p-y curves after Rollins et al. (2005): the dilative power
// law p = Pd A (B y)^C of fully liquefied sand, capped, computed in metres,
// millimetres and kN and converted to the run's units at the end.
#include <algorithm>
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/sand_resistance.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

const double kDeflectionsSI[17] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03,  0.045, 0.06,
                                   0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15,  0.1575};
const double kDeflectionsUS[17] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                   3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511811023622, 6.200787401574804};

// The curve in the run's units: y in inches (US) or metres, p in lb/in or kN/m.
struct Liquefied_Curve {
    Liquefied_Sand_Law law;
    double mm_per_length = 1000.0;
    double force_factor = 1.0;
    double Yu = 0.0;
    double Pcap = 0.0;
};

Liquefied_Curve Curve_At(double zn, double b_m) {
    Liquefied_Curve c;
    c.law = Liquefied_Sand_Law_At(zn, b_m);
    const bool us = Is_US_Units();
    c.mm_per_length = us ? 25.4 : 1000.0;
    c.force_factor = us ? kLiquefiedLbPerInPerKNPerM : 1.0;
    c.Yu = c.law.Yu_mm / c.mm_per_length;
    c.Pcap = Liquefied_Sand_Ultimate_kN(c.law) * c.force_factor;
    return c;
}

double Curve_p(const Liquefied_Curve& c, double y) {
    return Liquefied_Sand_p_kN(c.law, y * c.mm_per_length) * c.force_factor;
}

std::string F12(double v, int d) { return Report_F(v, 12, d); }

void Print_Curve(int layer, int point, double z, double zn, double b, double b_m, double gamma,
                 const Liquefied_Curve& c, double pm, double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    Write_Text_Line("");
    Write_Text_Line("");
    Write_Text_Line("p-y Curve Computed Using Liquefied Sand Criteria");
    Write_Text_Line("");
    Write_Text_Line("");
    const double scale = us ? 1.0 / 12.0 : 1.0;
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head",
                        F12(soil_layers.XLayerTop(layer) * scale, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head", F12((pile_case_scalars.XGroundSurface + z) * scale, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", F12(z * scale, 3),
                        us ? u.UnitLongLength : u.UnitLength);
    if (layer != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", F12(zn, 3), "m");
    if (us) Write_PY_Value_Line("Pile diameter", F12(b, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter", F12(b * 1000.0, 3), u.UnitShortLength);
    Write_PY_Value_Line("Pile diameter in meters", F12(b_m, 3), "m");
    if (us) Write_PY_Value_Line("Average effective unit weight", F12(gamma * 1728.0, 3), u.UnitUnitWeight);
    else Write_PY_Value_Line("Average effective unit weight", F12(gamma, 5), u.UnitSubgradeModulus);
    Write_PY_Value_Line("A", F12(c.law.A, 5), "");
    Write_PY_Value_Line("B", F12(c.law.B, 5), "");
    Write_PY_Value_Line("C", F12(c.law.C, 5), "");
    Write_PY_Value_Line("Pd", F12(c.law.Pd, 5), "");
    Write_PY_Value_Line("Upper limit on P", F12(c.Pcap, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Yu", F12(c.Yu, 5), u.UnitLength);
    Write_PY_Value_Line("p-multiplier", F12(pm, 5), "");
    Write_PY_Value_Line("y-multiplier", F12(ym, 5), "");
    Write_Text_Line("");
    if (layer != 1) {
        Write_Text_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Write_Text_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    if (zn > 6.0) {
        Write_Text_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Write_Text_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }
    Print_PY_Table_Heading(run_options.IUNITS);
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth,
                   "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", point, 1, 1);
    const std::string tail = us ? "y(in), p(lb/in), for liquefied sand" : "y(m),  p(kN/m),  for liquefied sand";
    for (int j = 1; j <= 17; ++j) {
        double y;
        if (c.law.capped) y = j <= 16 ? (j - 1) * c.Yu / 15.0 : 1.05 * c.Yu;
        else y = us ? kDeflectionsUS[j - 1] : kDeflectionsSI[j - 1];
        const double p = Curve_p(c, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
    End_Report_Line();
}

}  // namespace

void Compute_PY_Liquefied_Sand(int layer) {
    Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    PY_Curve_Work& W = py_curve_work;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    if (S.CyclesOfLoading <= 0.0) S.CyclesOfLoading = 1.0;

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double z = xv - S.XGroundSurface;
        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        const double gamma = fn_Gamma_Avg_at_Depth_X(xv);
        if (run_state.i_ErrorNumber > 0) return;
        W.GammaAvgAtCurve = gamma;
        if (!(b > 0.0)) {
            Report_Meaningless_Soil_Property(layer, "Liq Sand", "pile width", b, xv);
            return;
        }
        if (gamma < 0.0) {
            Name_Unit_Weight_Line(layer);
            Report_Meaningless_Soil_Property(layer, "Liq Sand", "effective unit weight", gamma, xv);
            return;
        }

        const double b_m = Length_In_Metres(b);
        const double zn = Liquefied_Normalised_Depth_m(z, gamma, layer != 1);
        const Liquefied_Curve c = Curve_At(zn, b_m);

        if (print) {
            Print_Curve(layer, i, z, zn, b, b_m, gamma, c, pm, ym);
            continue;
        }

        const double yr = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i));
        const double y = yr / ym;
        // The law starts with no stiffness at all, so a pile wholly in
        // liquefied sand would have no soil on the first pass of a case: at
        // no deflection the modulus is the secant to where the curve reaches
        // its cap.
        if (y == 0.0) N.EsAtNode(i) = c.Yu > 0.0 ? pm * c.Pcap / (ym * c.Yu) : 0.0;
        else N.EsAtNode(i) = pm * Curve_p(c, y) / (ym * y);
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
