// p-y curves given by the user at the top and the bottom of a layer; a curve
// between them is interpolated in depth at each deflection.
#include "soil/py_user_input.h"

#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_rock_common.h"

namespace korva {

double User_PY_Value(const User_PY_Points& c, double y) {
    const int n = c.count;
    if (n < 1) return 0.0;
    // An exact match is needed here because the search below leaves the first deflection out of
    // its first segment.
    if (y == c.Y(1)) return c.P(1);
    if (y > c.Y(n)) return c.P(n);
    if (n < 2) return c.P(1);
    int m = n;
    for (int j = 2; j <= n; ++j) {
        // Each segment is open on the left and closed on the right, so two points at one
        // deflection span nothing and are passed over. With p of 10 then 20 both at y = 1, y = 1
        // gives 10 and larger deflections start from 20.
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

double User_PY_p(const PY_Parameters& p, double xv, double y) {
    double value = 0.0;
    bool in_range = false;
    // Both curves are read at the same y before the depth is considered. The flag can be dropped,
    // since value is already 0 outside the range.
    fn_Interpolate_In_Range(xv, p.curve_top_depth, p.curve_bottom_depth, User_PY_Value(p.user_top, y),
                            User_PY_Value(p.user_bottom, y), value, in_range);
    return value;
}

double User_PY_Printed_Deflection(double b, int j) {
    static const double kFractions[17] = {0,    0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                          0.01, 0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};
    return kFractions[j - 1] * b;
}

double User_PY_Secant_Modulus(const PY_Parameters& p, double xv, double y, double pm, double ym) {
    // For a curve through the origin the secant would be 0/0 here.
    if (std::fabs(y) < 1e-14) {
        double Ei = 0.0;
        bool in_range = false;
        fn_Interpolate_In_Range(xv, p.curve_top_depth, p.curve_bottom_depth, User_PY_Initial_Slope(p.user_top),
                                User_PY_Initial_Slope(p.user_bottom), Ei, in_range);
        return Ei;
    }
    // y is the deflection before ym is applied: p = 30 at y = 0.1 with pm = 0.5 and ym = 2 gives
    // 0.5 * 30 / 0.2 = 75.
    return pm * User_PY_p(p, xv, y) / (ym * y);
}

void fn_Interpolate_In_Range(double x, double x_lo, double x_hi, double value_lo, double value_hi, double& value,
                             bool& in_range) {
    // Both ends count as inside; a not-a-number x fails the comparison and gives 0.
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

void Add_User_PY_Heading(PY_Heading& h, const PY_Site& site) {
    h.title = "p-y Curve Computed by Interpolation Between User-input Curves";
    Add_PY_Depth_Lines(h, site, 12);
    Add_PY_Pile_Diameter(h, site);
    // The multipliers with three decimals, where other criteria show five.
    Add_PY_Multipliers(h, site, 3);
    Set_PY_Plot_Labels(h, site, "User-input", "user-input p-y curve");
}

}  // namespace

void PY_User_Input(const PY_Site& site, const PY_Parameters& p, PY_Kept_Curve& /*kept*/, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    // Dividing by ym brings the deflection back to the scale of the user's points, and its sign is
    // dropped before the curve is read.
    if (Give_PY_Modulus(site, curve, [&] {
            return User_PY_Secant_Modulus(p, site.xv, std::fabs(site.y) / site.ym, site.pm, site.ym);
        }))
        return;
    // p comes from the same User_PY_p as the secant modulus, so the two cannot drift apart.
    Set_PY_Points(
        curve, site.pm, site.ym, [&site](int j) { return User_PY_Printed_Deflection(site.b, j); },
        [&p, &site](double y) { return User_PY_p(p, site.xv, y); });
    if (site.want == PY_Want::Block) Add_User_PY_Heading(curve.heading, site);
}

}  // namespace korva
