// The lookups of the criteria whose curve the user gives: the elastic
// subgrade line and the user-input curves.
#include "records/input_records.h"
#include "records/pile_records.h"
#include "soil/py_look_ups.h"
#include "soil/py_user_input.h"
#include "soil/soil_lookups.h"
#include "soil/user_py_points.h"

namespace korva {

User_PY_Points User_PY_Curve_Points(int curve) {
    const User_PY_Curves& U = user_py_curves;
    User_PY_Points c;
    if (curve < 1 || curve > kMaxSoilPoints) return c;
    const int n = U.i_NumUserPYPoints(curve);
    if (n < 1) return c;
    c.count = n > kMaxUserPYPoints ? kMaxUserPYPoints : n;
    c.y = &U.UserPY_Y(curve, 1);
    c.p = &U.UserPY_P(curve, 1);
    c.stride = kMaxSoilPoints;
    return c;
}

double fn_User_py_Value(double y, int curve) { return User_PY_Value(User_PY_Curve_Points(curve), y); }

bool Look_Up_Elastic_Subgrade(PY_Site& site, PY_Parameters& p) {
    const Soil_Property_Profiles& P = soil_property_profiles;
    const int top = 2 * site.layer - 1, bottom = 2 * site.layer;
    p.top_point_depth = P.XStrengthPoint(top);
    p.bottom_point_depth = P.XStrengthPoint(bottom);
    p.k_top = P.SoilEs(top);
    p.k_bottom = P.SoilEs(bottom);
    return Look_Up_PY_Multipliers(site) && Look_Up_PY_Width(site);
}

bool Look_Up_User_Input(PY_Site& site, PY_Parameters& p) {
    const User_PY_Curves& U = user_py_curves;
    const int top = 2 * site.layer - 1, bottom = 2 * site.layer;
    p.curve_top_depth = U.UserPY_P(top, 0);
    p.curve_bottom_depth = U.UserPY_P(bottom, 0);
    p.user_top = User_PY_Curve_Points(top);
    p.user_bottom = User_PY_Curve_Points(bottom);
    // The width is taken as the pile properties leave it: their error, if
    // any, shows after the p-multiplier.
    Look_Up_Pile_Properties_at_Depth_X(site.x);
    site.b = pile_case_scalars.WidthAtDepth;
    return Look_Up_PY_Multipliers(site);
}

}  // namespace korva
