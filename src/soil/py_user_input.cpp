// p-y curves given by the user at the top and the bottom of a layer; a curve
// between them is interpolated in depth at each deflection.
#include "soil/py_user_input.h"

#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/run_records.h"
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

// Printed deflections as fractions of the pile width.
constexpr double kPrintedFractions[17] = {0,       0.0002,  0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                          0.01,    0.01125, 0.0125,  0.01375, 0.015,  0.04,  0.075,   0.1};

int Curve_Points(int curve) {
    const int n = user_py_curves.i_NumUserPYPoints(curve);
    return n > kMaxUserPYPoints ? kMaxUserPYPoints : n;
}

// Slope from the origin to the curve's second point.
double Initial_Slope(int curve) {
    const User_PY_Curves& U = user_py_curves;
    if (Curve_Points(curve) < 2 || U.UserPY_Y(curve, 2) == 0.0) return 0.0;
    return U.UserPY_P(curve, 2) / U.UserPY_Y(curve, 2);
}

// The curve depths are the layer's top and bottom, vertical depths as the
// layer's are; a point is placed between them by its vertical depth, the one
// that put it in the layer. By the depth along the pile, the lowest points
// of the layer on a battered pile would fall below the bottom curve and lose
// all resistance.
struct User_Curve_Point {
    double xv = 0.0;    // vertical depth
    double D1 = 0.0;    // depth of the top curve
    double D2 = 0.0;    // depth of the bottom curve
    int top = 0;
    int bottom = 0;
};

// p at deflection y, interpolated in depth between the two curves; 0 outside
// them.
double User_p(const User_Curve_Point& c, double y) {
    double p = 0.0;
    bool in_range = false;
    fn_Interpolate_In_Range(c.xv, c.D1, c.D2, fn_User_py_Value(y, c.top), fn_User_py_Value(y, c.bottom), p, in_range);
    return p;
}

void Print_User_Curve(int layer, int point, double xv, double b, const User_Curve_Point& c, double pm,
                      double ym) {
    const Unit_Labels& u = unit_labels;
    const bool us = Is_US_Units();
    const double scale = us ? 1.0 / 12.0 : 1.0;
    const std::string& depth_unit = us ? u.UnitLongLength : u.UnitLength;
    Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    Write_PY_Value_Line("Soil Layer Number           ", Format_I(layer, 12), "");
    Write_PY_Value_Line("Depth of top of Layer " + Format_I0(layer) + " below pile head  ",
                        Report_F(soil_layers.XLayerTop(layer) * scale, 12, 3), u.UnitLongLength);
    Write_PY_Value_Line("Depth of p-y curve below pile head       ", Report_F(xv * scale, 12, 3), depth_unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface  ",
                        Report_F((xv - pile_case_scalars.XGroundSurface) * scale, 12, 3), depth_unit);
    if (us) Write_PY_Value_Line("Pile diameter               ", Report_F(b, 12, 3), u.UnitLength);
    else Write_PY_Value_Line("Pile diameter               ", Report_F(b * 1000.0, 12, 3), u.UnitShortLength);
    Write_PY_Value_Line("p-multiplier                ", Report_F(pm, 12, 3), "");
    Write_PY_Value_Line("y-multiplier                ", Report_F(ym, 12, 3), "");
    Print_PY_Table_Heading(run_options.IUNITS);
    const std::string label = us ? "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. "
                                 : "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ";
    Write_PY_Line7(py_output_depths.PYOutputPoint(point).XDepth, label, point, 1, 1);
    const std::string tail =
        us ? "y(in), p(lb/in), for user-input p-y curve" : "y(m),  p(kN/m),  for user-input p-y curve";
    for (int j = 1; j <= 17; ++j) {
        const double y = kPrintedFractions[j - 1] * b;
        const double p = User_p(c, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

double fn_User_py_Value(double y, int curve) {
    const User_PY_Curves& U = user_py_curves;
    if (curve < 1 || curve > kMaxSoilPoints) return 0.0;
    const int n = Curve_Points(curve);
    if (n < 1) return 0.0;
    if (y == U.UserPY_Y(curve, 1)) return U.UserPY_P(curve, 1);
    if (y > U.UserPY_Y(curve, n)) return U.UserPY_P(curve, n);
    if (n < 2) return U.UserPY_P(curve, 1);
    int m = n;
    for (int j = 2; j <= n; ++j) {
        if (U.UserPY_Y(curve, j - 1) < y && y <= U.UserPY_Y(curve, j)) {
            m = j;
            break;
        }
    }
    const double dy = U.UserPY_Y(curve, m) - U.UserPY_Y(curve, m - 1);
    if (dy == 0.0) return U.UserPY_P(curve, m - 1);
    return U.UserPY_P(curve, m - 1) +
           (y - U.UserPY_Y(curve, m - 1)) * (U.UserPY_P(curve, m) - U.UserPY_P(curve, m - 1)) / dy;
}

void fn_Interpolate_In_Range(double x, double x_lo, double x_hi, double value_lo, double value_hi, double& value,
                             bool& in_range) {
    in_range = x_lo <= x && x <= x_hi;
    if (!in_range) {
        value = 0.0;
        return;
    }
    // Curves at one depth (a layer without thickness) give the top curve.
    if (x_hi == x_lo) {
        value = value_lo;
        return;
    }
    value = value_lo + (x - x_lo) * (value_hi - value_lo) / (x_hi - x_lo);
}

void Compute_PY_User_Input(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const User_PY_Curves& U = user_py_curves;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    User_Curve_Point c;
    c.top = 2 * layer - 1;
    c.bottom = 2 * layer;
    c.D1 = U.UserPY_P(c.top, 0);
    c.D2 = U.UserPY_P(c.bottom, 0);
    const double s_top = Initial_Slope(c.top);
    const double s_bottom = Initial_Slope(c.bottom);

    for (int i = first; i <= last; ++i) {
        const double x = N.XAtNode(i);
        const double xv = print ? py_output_depths.XPYOutputDepth(i) : N.XVerticalAtNode(i);
        c.xv = xv;
        Look_Up_Pile_Properties_at_Depth_X(x);
        const double b = S.WidthAtDepth;
        py_curve_work.PYWidth = b;
        const auto [pm, ym] = PY_Multipliers_at_Depth(xv);
        if (run_state.i_ErrorNumber > 0) return;

        if (print) {
            Print_User_Curve(layer, i, xv, b, c, pm, ym);
            continue;
        }
        const double y = std::fabs(N.YAtNode(i) - soil_movement_data.SoilMovementAtNode(i)) / ym;
        if (std::fabs(y) < 1e-14) {
            double Ei = 0.0;
            bool in_range = false;
            fn_Interpolate_In_Range(c.xv, c.D1, c.D2, s_top, s_bottom, Ei, in_range);
            N.EsAtNode(i) = Ei;
        } else {
            N.EsAtNode(i) = pm * User_p(c, y) / (ym * y);
        }
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
