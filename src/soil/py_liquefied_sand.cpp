// Liquefied sand p-y curves after Rollins et al. (2005) in the engine: the
// lookups of a curve's values, its printed block and the moduli at the
// nodes. The curve itself is built in liquefied_sand_curve.cpp.
#include <cmath>

#include "common/fortran_format.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/pile_records.h"
#include "soil/liquefied_sand_curve.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

std::string F12(double v, int d) { return Report_F(v, 12, d); }

void Print_Curve(int layer, int point, double z, double b, double gamma, const Liquefied_Sand_Curve& c, double pm,
                 double ym) {
    const double zn = c.zn;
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
    Write_PY_Value_Line("Pile diameter in meters", F12(c.b_m, 3), "m");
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
        double y = 0.0, p = 0.0;
        Liquefied_Sand_Point(c, j, y, p);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
    End_Report_Line();
}

}  // namespace

void Compute_PY_Liquefied_Sand(int layer) {
    Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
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
        switch (Check_Liquefied_Sand(b, gamma)) {
            case Liquefied_Sand_Fault::None:
                break;
            case Liquefied_Sand_Fault::Pile_Width:
                Report_Meaningless_Soil_Property(layer, "Liq Sand", "pile width", b, xv);
                return;
            case Liquefied_Sand_Fault::Unit_Weight:
                Name_Unit_Weight_Line(layer);
                Report_Meaningless_Soil_Property(layer, "Liq Sand", "effective unit weight", gamma, xv);
                return;
        }

        Liquefied_Sand_Input in;
        in.z = z;
        in.gamma = gamma;
        in.b = b;
        in.below_first_layer = layer != 1;
        in.us = Is_US_Units();
        const Liquefied_Sand_Curve c = Build_Liquefied_Sand_Curve(in);

        if (print) {
            Print_Curve(layer, i, z, b, gamma, c, pm, ym);
            continue;
        }

        const double yr = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i));
        N.EsAtNode(i) = Liquefied_Sand_Modulus(c, yr, pm, ym);
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
