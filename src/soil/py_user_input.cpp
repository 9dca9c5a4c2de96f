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

double User_PY_Value(const User_PY_Points& c, double y) {
    const int n = c.count;
    if (n < 1) return 0.0;
    if (y == c.Y(1)) return c.P(1);
    if (y > c.Y(n)) return c.P(n);
    if (n < 2) return c.P(1);
    int m = n;
    for (int j = 2; j <= n; ++j) {
        if (c.Y(j - 1) < y && y <= c.Y(j)) {
            m = j;
            break;
        }
    }
    const double dy = c.Y(m) - c.Y(m - 1);
    if (dy == 0.0) return c.P(m - 1);
    return c.P(m - 1) + (y - c.Y(m - 1)) * (c.P(m) - c.P(m - 1)) / dy;
}

double User_PY_Initial_Slope(const User_PY_Points& c) {
    if (c.count < 2 || c.Y(2) == 0.0) return 0.0;
    return c.P(2) / c.Y(2);
}

double User_PY_p(const User_PY_Curve& c, double y) {
    double p = 0.0;
    bool in_range = false;
    fn_Interpolate_In_Range(c.xv, c.D1, c.D2, User_PY_Value(c.top, y), User_PY_Value(c.bottom, y), p, in_range);
    return p;
}

double User_PY_Printed_Deflection(double b, int j) {
    static const double kFractions[17] = {0,       0.0002,  0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                          0.01,    0.01125, 0.0125,  0.01375, 0.015,  0.04,  0.075,   0.1};
    return kFractions[j - 1] * b;
}

double User_PY_Secant_Modulus(const User_PY_Curve& c, double y, double pm, double ym) {
    if (std::fabs(y) < 1e-14) {
        double Ei = 0.0;
        bool in_range = false;
        fn_Interpolate_In_Range(c.xv, c.D1, c.D2, User_PY_Initial_Slope(c.top), User_PY_Initial_Slope(c.bottom), Ei,
                                in_range);
        return Ei;
    }
    return pm * User_PY_p(c, y) / (ym * y);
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

namespace {

// The points of the user curve at property point `curve` where the reader
// keeps them.
User_PY_Points User_Curve_Points(int curve) {
    const User_PY_Curves& U = user_py_curves;
    User_PY_Points c;
    if (curve < 1 || curve > kMaxSoilPoints) return c;
    const int n = U.i_NumUserPYPoints(curve);
    c.count = n > kMaxUserPYPoints ? kMaxUserPYPoints : n;
    if (c.count < 1) {
        c.count = 0;
        return c;
    }
    c.y = &U.UserPY_Y(curve, 1);
    c.p = &U.UserPY_P(curve, 1);
    c.stride = kMaxSoilPoints;
    return c;
}

void Print_User_Curve(int layer, int point, double xv, double b, const User_PY_Curve& c, double pm, double ym) {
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
        const double y = User_PY_Printed_Deflection(b, j);
        const double p = User_PY_p(c, y);
        Write_PY_Table_Row(ym * y, pm * p);
        Write_PY_Line8(ym * y, pm * p, j, tail);
    }
}

}  // namespace

double fn_User_py_Value(double y, int curve) { return User_PY_Value(User_Curve_Points(curve), y); }

void Compute_PY_User_Input(int layer) {
    const Pile_Case_Scalars& S = pile_case_scalars;
    Pile_Node_Arrays& N = pile_node_arrays;
    const User_PY_Curves& U = user_py_curves;
    const bool print = py_output_depths.i_PYPrintMode == 1;
    const int first = S.i_PYFirstNode;
    const int last = S.i_PYLastNode;
    if (!PY_Node_Range_Usable(layer, first, last)) return;
    User_PY_Curve c;
    c.D1 = U.UserPY_P(2 * layer - 1, 0);
    c.D2 = U.UserPY_P(2 * layer, 0);
    c.top = User_Curve_Points(2 * layer - 1);
    c.bottom = User_Curve_Points(2 * layer);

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
        N.EsAtNode(i) = User_PY_Secant_Modulus(c, y, pm, ym);
        Apply_Soil_Movement_Load(i, x);
    }
}

}  // namespace korva
