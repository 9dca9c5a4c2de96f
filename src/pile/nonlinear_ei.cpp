#include "pile/nonlinear_ei.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/maths.h"
#include "pile/node_results.h"
#include "records/pile_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

// The tables hold kips and kip-inches in US customary runs.
double Table_Factor() { return run_options.IUNITS == 1 ? 1000.0 : 1.0; }

double Curvature_At_Node(int i) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const int N = pile_case_scalars.i_NumNodes;
    const double h = pile_case_scalars.IncrementLength;
    if (i >= N) return 0.0;
    const double above = (i == 1) ? iteration_state.YAboveHead1 : nodes.YAtNode(i - 1);
    return std::fabs((nodes.YAtNode(i + 1) - 2.0 * nodes.YAtNode(i) + above) / (h * h));
}

bool Valid_Curve(int s, int t) {
    return s >= 1 && s <= 20 && t >= 1 && t <= kMaxThrusts && nonlinear_ei_tables.i_MEI_Num_Points(s, t) >= 1;
}

int Section_Type_Of_Node(int i) {
    const int s = section_node_map.i_SectionOfNode(i);
    // Read through a const view, which leaves the table's mark alone.
    return (s >= 1 && s <= kMaxSections) ? std::as_const(pile_section)(s).i_Section_Type : 0;
}

// The table section of node i: the first whose bottom property point lies at
// or below the node; when none, the one of the node above.
int Table_Section_Of_Node(int i, int k, int props) {
    const Pile_Property_Points& pp = pile_property_points;
    for (int kk = 1; 2 * kk - 1 <= props && 2 * kk <= kMaxPropPoints; ++kk)
        if (pp.XPropPoint(2 * kk) >= pile_node_arrays.XAtNode(i)) return kk;
    return k;
}

// The thrust index of the case's thrust (in table units, P).
bool Current_Thrust_Index(int& t, double& P) {
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int n = std::min(tab.i_MEI_Num_Thrusts, kMaxThrusts);
    if (n < 1) return false;
    P = pile_case_scalars.CurrentAxialLoad;
    if (run_options.IUNITS == 1) P /= 1000.0;
    t = n;
    if (P <= tab.MEI_Thrust(1)) {
        t = 1;
    } else {
        for (int j = 1; j < n; ++j)
            if (tab.MEI_Thrust(j) <= P && P < tab.MEI_Thrust(j + 1)) {
                t = j;
                break;
            }
    }
    return true;
}

// The curves of one section at the two thrusts around the case's, and the
// weight of the lower one: the moment the interpolated stiffness gives at a
// curvature is the same blend of the two curves' moments.
struct Thrust_Curves {
    int s = 0;
    int t1 = 0;
    int t2 = 0;
    double w1 = 1.0;
};

// Moment of one curve at curvature c: straight to the first point, between
// points straight, beyond the last held.
double Curve_Moment(int s, int t, double c) {
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int n = std::min(tab.i_MEI_Num_Points(s, t), kMaxCurvePoints);
    if (c <= tab.MEI_Curvature(s, t, 1)) return tab.MEI_EI(s, t, 1) * c;
    for (int p = 1; p <= n - 1; ++p) {
        const double c1 = tab.MEI_Curvature(s, t, p), c2 = tab.MEI_Curvature(s, t, p + 1);
        if (c1 < c && c <= c2) {
            const double m1 = tab.MEI_Moment(s, t, p), m2 = tab.MEI_Moment(s, t, p + 1);
            return m1 == m2 ? m1 : m1 + (m2 - m1) * (c - c1) / (c2 - c1);
        }
    }
    return tab.MEI_Moment(s, t, n);
}

double Curves_Moment(const Thrust_Curves& k, double c) {
    if (k.t1 == k.t2) return Curve_Moment(k.s, k.t1, c);
    return k.w1 * Curve_Moment(k.s, k.t1, c) + (1.0 - k.w1) * Curve_Moment(k.s, k.t2, c);
}

double First_Curvature(const Thrust_Curves& k) {
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    return std::min(tab.MEI_Curvature(k.s, k.t1, 1), tab.MEI_Curvature(k.s, k.t2, 1));
}

// The next curvature point of either curve beyond c, upward or downward; 0
// below the first points, infinity beyond the last.
double Next_Point(const Thrust_Curves& k, double c, bool up) {
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    double best = up ? std::numeric_limits<double>::infinity() : 0.0;
    for (const int t : {k.t1, k.t2}) {
        const int n = std::min(tab.i_MEI_Num_Points(k.s, t), kMaxCurvePoints);
        for (int p = 1; p <= n; ++p) {
            const double cp = tab.MEI_Curvature(k.s, t, p);
            if (up && cp > c) {
                best = std::min(best, cp);
                break;
            }
            if (!up && cp < c) best = std::max(best, cp);
        }
    }
    return best;
}

// The curvature at which the curves carry `moment`, found from the node's
// present curvature c along the curves in the direction the moment asks:
// upward to the first crossing when the curves carry less than the moment at
// c, else downward. False when the curves never carry the moment beyond c.
bool Curvature_For_Moment(const Thrust_Curves& k, double moment, double c, double& target) {
    double a = c;
    double ma = Curves_Moment(k, a);
    if (ma == moment) {
        target = a;
        return true;
    }
    const bool up = ma < moment;
    while (true) {
        const double b = Next_Point(k, a, up);
        if (!std::isfinite(b)) return false;
        const double mb = Curves_Moment(k, b);
        if (up ? mb >= moment : mb <= moment) {
            target = (mb == ma) ? b : a + (moment - ma) * (b - a) / (mb - ma);
            return true;
        }
        a = b;
        ma = mb;
    }
}

}  // namespace

double fn_Nonlinear_EI_at_Node(int i, int s, int t) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    if (!Valid_Curve(s, t)) return nodes.EIAtNode(i);
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int n = std::min(tab.i_MEI_Num_Points(s, t), kMaxCurvePoints);
    const double f = Table_Factor();
    auto C = [&](int p) { return tab.MEI_Curvature(s, t, p); };
    auto M = [&](int p) { return tab.MEI_Moment(s, t, p); };

    const double initial = f * tab.MEI_EI(s, t, 1);
    nodes.EIInitialAtNode(i) = initial;
    if (std::fabs(nodes.MomentAtNode(i)) <= M(1)) return initial;
    const double c = Curvature_At_Node(i);
    if (c <= C(1)) return initial;
    if (c < C(n)) {
        int j = n - 1;
        for (int p = 1; p <= n - 1; ++p)
            if (C(p) < c && c <= C(p + 1)) {
                j = p;
                break;
            }
        const double m = (M(j) == M(j + 1)) ? M(j) : M(j) + (M(j + 1) - M(j)) * (c - C(j)) / (C(j + 1) - C(j));
        return f * m / c;
    }
    return f * M(n) / c;
}

void Update_Nonlinear_EI(int t, double P) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int N = pile_case_scalars.i_NumNodes;
    const int props = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    const bool us = run_options.IUNITS == 1;
    const double f = Table_Factor();
    if (t < 1 || t > kMaxThrusts) return;

    int k = 1;
    for (int i = 1; i <= N; ++i) {
        const int type = Section_Type_Of_Node(i);
        if (type == 11) continue;

        k = Table_Section_Of_Node(i, k, props);

        Compute_Node_Results(i);
        if (us) nodes.MomentAtNode(i) = nodes.MomentAtNode(i) / 1000.0;
        const double moment = std::fabs(nodes.MomentAtNode(i));
        const double first_moment = (k >= 1 && k <= 20) ? tab.MEI_Moment(k, t, 1) : 0.0;
        const double m_test = std::max(moment, first_moment);

        if (type == 12) {
            const double Mn = nodes.MnAtNode(i) / f;
            const double c = Curvature_At_Node(i);
            if (Mn <= m_test && c != 0.0) {
                nodes.EIAtNode(i) = std::fabs(Mn / c) * f;
            } else {
                nodes.EIAtNode(i) = pile_case_scalars.EIAtDepth;
                nodes.EIInitialAtNode(i) = pile_case_scalars.EIAtDepth;
            }
            continue;
        }

        const double E1 = fn_Nonlinear_EI_at_Node(i, k, t);
        const int n_thrusts = tab.i_MEI_Num_Thrusts;
        if (t < n_thrusts && tab.MEI_Thrust(1) < P) {
            const double E2 = fn_Nonlinear_EI_at_Node(i, k, t + 1);
            const double T1 = tab.MEI_Thrust(t), T2 = tab.MEI_Thrust(t + 1);
            nodes.EIAtNode(i) = E2 - (E2 - E1) * (T2 - P) / (T2 - T1);
        } else {
            nodes.EIAtNode(i) = E1;
        }
    }
}

void Update_Nonlinear_EI_For_Current_Thrust() {
    int t = 0;
    double P = 0.0;
    // Without a thrust list there is no curve to read; the stiffness stays.
    if (Current_Thrust_Index(t, P)) Update_Nonlinear_EI(t, P);
}

void Update_Nonlinear_EI_From_Moments(double weight) {
    int t = 0;
    double P = 0.0;
    if (!Current_Thrust_Index(t, P)) return;
    Update_Nonlinear_EI(t, P);

    Pile_Node_Arrays& nodes = pile_node_arrays;
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int N = pile_case_scalars.i_NumNodes;
    const int props = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    const double f = Table_Factor();
    const bool between = t < tab.i_MEI_Num_Thrusts && tab.MEI_Thrust(1) < P;
    // Weight of curve t in the stiffness interpolated between two thrusts.
    const double w = between ? (tab.MEI_Thrust(t + 1) - P) / (tab.MEI_Thrust(t + 1) - tab.MEI_Thrust(t)) : 1.0;

    int k = 1;
    for (int i = 1; i <= N; ++i) {
        const int type = Section_Type_Of_Node(i);
        if (type == 11) continue;
        k = Table_Section_Of_Node(i, k, props);
        // Elastic-plastic sections already hold their moment at the capacity.
        if (type == 12 || !Valid_Curve(k, t) || (between && !Valid_Curve(k, t + 1))) continue;
        const Thrust_Curves curves{k, t, between ? t + 1 : t, w};
        const double moment = std::fabs(nodes.MomentAtNode(i));
        const double c = Curvature_At_Node(i);
        // At and below the first point the curve is straight; the plain update
        // is exact there.
        if (moment <= Curves_Moment(curves, First_Curvature(curves)) || c <= 0.0) continue;
        double target = 0.0;
        if (!Curvature_For_Moment(curves, moment, c, target) || !(target > 0.0)) continue;
        // A share of the step in the logarithm of the stiffness: the whole step
        // with weight 1, none with 0.
        const double plain = nodes.EIAtNode(i);
        const double from_moment = f * moment / target;
        nodes.EIAtNode(i) = weight == 1.0 ? from_moment : plain * korva::pow(from_moment / plain, weight);
    }
}

}  // namespace korva
