#include "pile/nonlinear_ei.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pile/node_results.h"
#include "pile/pile_records.h"
#include "input/input_records.h"
#include "input/section_records.h"
#include "section/section_records.h"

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
    return s >= 1 && s <= 20 && t >= 1 && t <= kMaxThrusts &&
           nonlinear_ei_tables.i_MEI_Num_Points(s, t) >= 1;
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
        const double m = (M(j) == M(j + 1)) ? M(j)
                                             : M(j) + (M(j + 1) - M(j)) * (c - C(j)) / (C(j + 1) - C(j));
        return f * m / c;
    }
    return f * M(n) / c;
}

void Update_Nonlinear_EI(int t, double P) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const Pile_Property_Points& pp = pile_property_points;
    const int N = pile_case_scalars.i_NumNodes;
    const int props = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    const bool us = run_options.IUNITS == 1;
    const double f = Table_Factor();
    if (t < 1 || t > kMaxThrusts) return;

    int k = 1;
    for (int i = 1; i <= N; ++i) {
        const int s = section_node_map.i_SectionOfNode(i);
        // Read through a const view, which leaves the table's mark alone.
        const int type = (s >= 1 && s <= kMaxSections) ? std::as_const(pile_section)(s).i_Section_Type : 0;
        if (type == 11) continue;

        for (int kk = 1; 2 * kk - 1 <= props && 2 * kk <= kMaxPropPoints; ++kk)
            if (pp.XPropPoint(2 * kk) >= nodes.XAtNode(i)) {
                k = kk;
                break;
            }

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
    const Nonlinear_EI_Tables& tab = nonlinear_ei_tables;
    const int n = std::min(tab.i_MEI_Num_Thrusts, kMaxThrusts);
    // Without a thrust list there is no curve to read; the stiffness stays.
    if (n < 1) return;
    double P = pile_case_scalars.CurrentAxialLoad;
    if (run_options.IUNITS == 1) P /= 1000.0;
    int t = n;
    if (P <= tab.MEI_Thrust(1)) {
        t = 1;
    } else {
        for (int j = 1; j < n; ++j)
            if (tab.MEI_Thrust(j) <= P && P < tab.MEI_Thrust(j + 1)) {
                t = j;
                break;
            }
    }
    Update_Nonlinear_EI(t, P);
}

}  // namespace korva
