// Loess p-y curves from the cone tip resistance (Kansas loess model): an
// ultimate resistance of 0.409 qc b, reduced near the pile head and with the
// number of load cycles, on a hyperbolic curve scaled by a fixed reference
// deflection.
#include "soil/py_loess.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "soil/py_curve_common.h"
#include "soil/py_print_block.h"
#include "soil/soil.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

namespace {

constexpr double kUltimateFactor = 0.409;
constexpr double kCycleFactor = 0.24;
// The reference deflection 0.117 in, in the run's length unit.
constexpr double kReferenceUS = 0.117;
constexpr double kReferenceSI = 0.0029718;
constexpr double kPrintedRatios[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

void Report_Cycles_Out_Of_Range(int layer, double N) {
    Write_Report_Lines({"", "", "**** Input Data Error No. 70 ****", "",
                  "Problem: Soil layer " + Format_I0(layer) +
                      " is a loess and the input value for the number of cycles of loading = " + Report_F(N, 12, 1),
                  "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
                  "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
                  ""});
    Report_Error("INP00070", 170);
}

struct Loess_Heading {
    int layer = 0;
    double xv = 0.0, z0 = 0.0, b = 0.0;
    double qc = 0.0, pu0 = 0.0, pu = 0.0;
    bool near_top = false;
    double pm = 1.0, ym = 1.0;
};

void Print_Loess_Curve(const Loess_Heading& h, const Loess_Curve& k, int point) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const std::string& depth_unit = us ? u.UnitLongLength : u.UnitLength;
    Write_PY_Title("p-y Curve for Loess");
    Write_PY_Value_Line("Soil Layer Number               ", Format_I(h.layer, 10), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(h.layer) + " below pile head  ",
                        Report_F(soil_layers.XLayerTop(h.layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", Report_F(h.xv * scale, 12, 3), depth_unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", Report_F(h.z0 * scale, 12, 3), depth_unit);
    if (us) Write_PY_Value_Line("Pile diameter                  ", Report_F(h.b, 12, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter                  ", Report_F(h.b * 1000.0, 12, 3), u.UnitShortLength);
    Write_PY_Value_Line(h.near_top ? "Depth Adj. Cone tip resistance  " : "Cone tip resistance             ",
                        Report_F(h.qc, 12, 3), u.UnitStress);
    Write_PY_Value_Line("Initial Modulus, Ei             ", Report_F(k.Ei, 12, 3), u.UnitStress);
    Write_PY_Value_Line("p_u0                            ", Report_F(h.pu0, 12, 3), u.UnitStress);
    Write_PY_Value_Line("p_u                             ", Report_F(h.pu, 12, 3), u.UnitForcePerLength);
    Write_PY_Value_Line("Number of Cycles of Loading     ",
                        Report_F(std::trunc(pile_case_scalars.CyclesOfLoading), 12, 0), "cycles");
    Write_PY_Value_Line("p-multiplier                    ", Report_F(h.pm, 12, 5), "");
    Write_PY_Value_Line("y-multiplier                    ", Report_F(h.ym, 12, 5), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. "
                                 : "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail = us ? "y(in), p(lb/in), for Loess" : "y(m),  p(kN/m),  for Loess";
    for (int j = 1; j <= 17; ++j) {
        const double y = Loess_Deflection(k, j);
        const double p = Loess_p(k, y);
        Write_PY_Table_Row(h.ym * y, h.pm * p);
        Write_PY_Line8(h.ym * y, h.pm * p, j, tail);
    }
}

}  // namespace

double Loess_Near_Top_Factor(double x, double b) {
    if (!(2.0 * b > x)) return 1.0;
    // x / (2b) + 0.5 alone would climb to 1.5 just above 2b and then fall
    // back to 1 there: a resistance raised, not reduced, near the head.
    return std::min(1.0, x / (2.0 * b) + 0.5);
}

double Loess_Cycles(double stored_count) { return std::max(std::fabs(stored_count), 1.0); }

bool Loess_Cycles_Out_Of_Range(double stored_count) { return std::fabs(stored_count) > 10.1; }

Loess_Values Build_Loess_Curve(double qc, double x, double b, double stored_cycles, int units) {
    Loess_Values v;
    // The reduction near the top goes by the depth along the pile from its
    // head, not by the depth below the ground.
    v.near_top = 2.0 * b > x;
    v.qc = v.near_top ? qc * Loess_Near_Top_Factor(x, b) : qc;
    v.pu0 = kUltimateFactor * v.qc;
    const double cycle_divisor = 1.0 + kCycleFactor * std::log(Loess_Cycles(stored_cycles));
    v.pu = v.pu0 * b / cycle_divisor;
    v.curve.C = units == 1 ? kReferenceUS : kReferenceSI;
    v.curve.Ei = v.pu / v.curve.C;
    return v;
}

double Loess_p(const Loess_Curve& k, double y) {
    const double r = y / k.C;
    return k.Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

double Loess_Secant(const Loess_Curve& k, double y) {
    const double r = y / k.C;
    return k.Ei / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

double Loess_Deflection(const Loess_Curve& k, int j) { return kPrintedRatios[j - 1] * k.C; }

void Compute_PY_Loess(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;

    const double stored = S.CyclesOfLoading;
    if (Loess_Cycles_Out_Of_Range(stored)) {
        Name_Input_Record_Line(input_line_positions.i_CyclesLine);
        Report_Cycles_Out_Of_Range(layer, stored);
        return;
    }

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        const double b = PY_Pile_Width_at_Depth(x);
        if (run_state.i_ErrorNumber > 0) return;
        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;

        const Loess_Values v = Build_Loess_Curve(fn_Field_Test_at_Depth_X(layer, 0, xv), x, b, stored, run_options.IUNITS);

        if (print) {
            Loess_Heading h;
            h.layer = layer;
            h.xv = xv;
            h.z0 = xv - S.XGroundSurface;
            h.b = b;
            h.qc = v.qc;
            h.pu0 = v.pu0;
            h.pu = v.pu;
            h.near_top = v.near_top;
            h.pm = pm;
            h.ym = ym;
            Print_Loess_Curve(h, v.curve, i);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
        N.EsAtNode(i) = (pm / ym) * Loess_Secant(v.curve, y);
    }
}

}  // namespace korva
