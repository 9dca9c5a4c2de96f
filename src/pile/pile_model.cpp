#include "pile/pile_model.h"
#include "common/straight_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "pile/pile_records.h"
#include "input/input_records.h"
#include "input/section_records.h"
#include "soil/depth_value_memo.h"

namespace korva {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Values of an elastic section at its top (index 1) and bottom (index 2).
struct Elastic_Ends {
    double E = 0.0;
    double w[3] = {0.0, 0.0, 0.0};
    double d[3] = {0.0, 0.0, 0.0};
    double A[3] = {0.0, 0.0, 0.0};
    double I[3] = {0.0, 0.0, 0.0};
};

Elastic_Ends Read_Elastic_Ends(const Pile_Section& section) {
    const Elastic_Properties_Top_Bottom& e = section.Elastic_Properties;
    Elastic_Ends ends;
    ends.E = e.Modulus(1);
    for (int k = 1; k <= 2; ++k) {
        ends.w[k] = e.Width(k);
        ends.d[k] = e.Dimension1(k);
        ends.A[k] = e.Area(k);
        ends.I[k] = e.Inertia(k);
    }
    return ends;
}

// A value linear in depth through its top and bottom values, at depth x.
struct Depth_Line {
    double x_top;
    double x_bottom;
    double x;
    double At(double top, double bottom, double* slope_out = nullptr) const {
        // Equal values: the line is flat through them (the same expression
        // as below, without building it).
        if (top == bottom) {
            if (slope_out) *slope_out = 0.0;
            return 0.0 * x + top;
        }
        double slope = 0.0, intercept = 0.0;
        Line_Through_Two_Points(x_top, x_bottom, top, bottom, slope, intercept);
        if (slope_out) *slope_out = slope;
        return slope * x + intercept;
    }
    bool Flat(double top, double bottom) const {
        double slope = 0.0;
        At(top, bottom, &slope);
        return slope == 0.0;
    }
};

bool Nearly(double a, double b) {
    // Input values are rounded to a few digits; a relative tolerance keeps the
    // test meaningful in inch and in metre units alike.
    return std::fabs(a - b) <= 1e-6 * std::max({1e-30, std::fabs(a), std::fabs(b)});
}

// The values of property point p. The second dimension is taken too, so that
// a depth exactly on a point never keeps the value of an earlier lookup.
void Take_Point_Values(int p) {
    const Pile_Property_Points& pp = pile_property_points;
    pile_case_scalars.WidthAtDepth = pp.WidthPropPoint(p);
    pile_case_scalars.Dim2AtDepth = pp.Dim2PropPoint(p);
    pile_case_scalars.InertiaAtDepth = pp.InertiaPropPoint(p);
    pile_case_scalars.AreaAtDepth = pp.AreaPropPoint(p);
    pile_case_scalars.EIAtDepth = pp.EModPropPoint(p) * pp.InertiaPropPoint(p);
}

void Apply_Elastic_Shape(int p, int s, double x) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    const Pile_Property_Points& pp = pile_property_points;
    const Pile_Section& section = pile_section(s);
    const Elastic_Ends v = Read_Elastic_Ends(section);
    const Depth_Line line{pp.XPropPoint(p - 1), pp.XPropPoint(p), x};
    const double E = v.E;
    const double I_top = pp.InertiaPropPoint(p - 1);

    auto uniform = [&]() {
        pc.InertiaAtDepth = I_top;
        pc.AreaAtDepth = pp.AreaPropPoint(p - 1);
    };
    const bool ei_flat = line.Flat(E * v.I[1], E * v.I[2]);

    switch (section.i_Elastic_Shape) {
        case 1: {
            if (ei_flat && line.Flat(v.d[1], v.d[2]) && line.Flat(v.w[1], v.w[2])) {
                pc.WidthAtDepth = pp.WidthPropPoint(p - 1);
                uniform();
            } else {
                bool solid = true;
                for (int k = 1; k <= 2; ++k)
                    solid = solid && Nearly(v.A[k], v.w[k] * v.d[k]) &&
                            Nearly(v.I[k], v.w[k] * v.d[k] * v.d[k] * v.d[k] / 12.0);
                const double width = line.At(v.w[1], v.w[2]);
                pc.WidthAtDepth = width;
                if (solid) {
                    const double depth = line.At(v.d[1], v.d[2]);
                    pc.AreaAtDepth = width * depth;
                    pc.InertiaAtDepth = width * depth * depth * depth / 12.0;
                } else if (width > 0.0) {
                    pc.AreaAtDepth = width * line.At(v.A[1] / width, v.A[2] / width);
                    const double g = line.At(std::cbrt(12.0 * v.I[1] / width),
                                             std::cbrt(12.0 * v.I[2] / width));
                    pc.InertiaAtDepth = width * g * g * g / 12.0;
                } else {
                    pc.AreaAtDepth = 0.0;
                    pc.InertiaAtDepth = 0.0;
                }
            }
            pc.EIAtDepth = E * pc.InertiaAtDepth;
            break;
        }
        case 2: {
            pc.WidthAtDepth = line.At(v.w[1], v.w[2]);
            if (ei_flat && line.Flat(v.w[1], v.w[2])) {
                uniform();
            } else {
                bool solid = true;
                for (int k = 1; k <= 2; ++k)
                    solid = solid && Nearly(v.A[k], kPi / 4.0 * v.w[k] * v.w[k]) &&
                            Nearly(v.I[k], kPi / 64.0 * std::pow(v.w[k], 4));
                if (solid) {
                    const double D = pc.WidthAtDepth;
                    pc.AreaAtDepth = kPi / 4.0 * D * D;
                    pc.InertiaAtDepth = kPi / 64.0 * std::pow(D, 4);
                } else {
                    const double Da = line.At(std::sqrt(4.0 * v.A[1] / kPi),
                                              std::sqrt(4.0 * v.A[2] / kPi));
                    const double Di = line.At(std::pow(64.0 * v.I[1] / kPi, 0.25),
                                              std::pow(64.0 * v.I[2] / kPi, 0.25));
                    pc.AreaAtDepth = kPi / 4.0 * Da * Da;
                    pc.InertiaAtDepth = kPi / 64.0 * std::pow(Di, 4);
                }
            }
            pc.EIAtDepth = E * pc.InertiaAtDepth;
            break;
        }
        case 3: {
            pc.WidthAtDepth = line.At(v.w[1], v.w[2]);
            if (ei_flat && line.Flat(v.w[1], v.w[2]) && line.Flat(v.d[1], v.d[2])) {
                uniform();
            } else {
                bool solid = true;
                for (int k = 1; k <= 2; ++k) {
                    const double inner = v.w[k] - 2.0 * v.d[k];
                    solid = solid &&
                            Nearly(v.A[k], kPi / 4.0 * (v.w[k] * v.w[k] - inner * inner)) &&
                            Nearly(v.I[k], kPi / 64.0 * (std::pow(v.w[k], 4) - std::pow(inner, 4)));
                }
                if (solid) {
                    const double D = pc.WidthAtDepth;
                    const double Dn = D - 2.0 * line.At(v.d[1], v.d[2]);
                    pc.AreaAtDepth = kPi / 4.0 * (D * D - Dn * Dn);
                    pc.InertiaAtDepth = kPi / 64.0 * (std::pow(D, 4) - std::pow(Dn, 4));
                } else {
                    double r[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
                    for (int k = 1; k <= 2; ++k) {
                        r[k] = v.w[k] > 0.0 ? v.d[k] / v.w[k] : 0.0;
                        q[k] = 1.0 - 2.0 * r[k];
                    }
                    const double rx = line.At(r[1], r[2]);
                    const double Da =
                        line.At(std::sqrt(4.0 * v.A[1] / kPi / (1.0 - q[1] * q[1])),
                                std::sqrt(4.0 * v.A[2] / kPi / (1.0 - q[2] * q[2])));
                    const double Di = line.At(
                        std::pow(64.0 * v.I[1] / kPi / (1.0 - std::pow(q[1], 4)), 0.25),
                        std::pow(64.0 * v.I[2] / kPi / (1.0 - std::pow(q[2], 4)), 0.25));
                    const double Dan = Da - 2.0 * rx * Da;
                    const double Din = Di - 2.0 * rx * Di;
                    pc.AreaAtDepth = kPi / 4.0 * (Da * Da - Dan * Dan);
                    pc.InertiaAtDepth = kPi / 64.0 * (std::pow(Di, 4) - std::pow(Din, 4));
                }
            }
            pc.EIAtDepth = E * pc.InertiaAtDepth;
            break;
        }
        case 4:
        case 5:
            pc.WidthAtDepth = section.i_Elastic_Shape == 4 ? v.w[1] : v.d[1];
            pc.InertiaAtDepth = v.I[1];
            pc.AreaAtDepth = v.A[1];
            pc.EIAtDepth = E * v.I[1];
            break;
        case 6:
            pc.Dim2AtDepth = v.w[1];
            pc.WidthAtDepth = section.Section_Diameter;
            if (ei_flat && line.Flat(v.w[1], v.w[2])) uniform();
            pc.EIAtDepth = E * pc.InertiaAtDepth;
            break;
        default:
            break;
    }
}

}  // namespace

void Assign_Nodes_To_Sections(int nNodes) {
    Section_Node_Map& map = section_node_map;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const Pile_Property_Points& pp = pile_property_points;
    const int N = std::clamp(nNodes, 1, kMaxNodeSlots);
    const int sections = std::min(map.i_Number_of_Sections, kMaxPileSections);

    if (sections <= 1) {
        map.i_SectionOfNode.fill(1);
        map.i_FirstNodeOfSection(1) = 1;
        map.i_LastNodeOfSection(1) = N;
        return;
    }

    map.i_SectionOfNode(1) = 1;
    for (int i = 2; i <= N; ++i) {
        const double x = nodes.XAtNode(i);
        for (int s = 1; s <= sections; ++s)
            if (pp.XPropPoint(2 * s - 1) < x && x <= pp.XPropPoint(2 * s)) map.i_SectionOfNode(i) = s;
    }
    // A section that holds no node of this grid (thinner than an increment,
    // or below the tip of a shortened pile) gets no range rather than the
    // range of an earlier grid; one that holds the tip ends at the tip.
    for (int s = 2; s <= sections; ++s) map.i_FirstNodeOfSection(s) = 0;
    for (int s = 1; s <= sections - 1; ++s) map.i_LastNodeOfSection(s) = 0;
    map.i_FirstNodeOfSection(1) = 1;
    map.i_LastNodeOfSection(sections) = N;
    for (int s = 2; s <= sections; ++s)
        for (int i = 1; i <= N; ++i)
            if (map.i_SectionOfNode(i) == s) {
                map.i_FirstNodeOfSection(s) = i;
                break;
            }
    for (int s = 1; s <= sections - 1; ++s) {
        for (int j = 2; j <= N - 1; ++j)
            if (map.i_SectionOfNode(j) == s && map.i_SectionOfNode(j + 1) != s) {
                map.i_LastNodeOfSection(s) = j;
                break;
            }
        if (map.i_LastNodeOfSection(s) == 0 && map.i_SectionOfNode(N) == s) map.i_LastNodeOfSection(s) = N;
        if (s == 1 && map.i_LastNodeOfSection(1) == 0) map.i_LastNodeOfSection(1) = 1;
    }
}

namespace {

void Interpolate_Pile_Properties(double x) {
    const Pile_Property_Points& pp = pile_property_points;
    const int n = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    if (n == 1) {
        Take_Point_Values(1);
        return;
    }

    int p = 0;
    for (int k = 2; k <= n; ++k)
        if (x <= pp.XPropPoint(k)) {
            p = k;
            break;
        }
    if (p == 0 || x == pp.XPropPoint(n)) {
        Take_Point_Values(n);
        return;
    }
    // A section of no length (or points out of order) has nothing to
    // interpolate over: the point below the depth holds.
    if (x == pp.XPropPoint(p) || !(pp.XPropPoint(p) > pp.XPropPoint(p - 1))) {
        Take_Point_Values(p);
        return;
    }

    Pile_Case_Scalars& pc = pile_case_scalars;
    const double L = pp.XPropPoint(p) - pp.XPropPoint(p - 1);
    const double t = x - pp.XPropPoint(p - 1);
    auto interpolate = [&](const Array1<double, kMaxPropPoints>& v) {
        return v(p - 1) + (v(p) - v(p - 1)) * t / L;
    };
    pc.WidthAtDepth = interpolate(pp.WidthPropPoint);
    pc.Dim2AtDepth = interpolate(pp.Dim2PropPoint);
    pc.AreaAtDepth = interpolate(pp.AreaPropPoint);
    pc.InertiaAtDepth = interpolate(pp.InertiaPropPoint);
    const double ei_top = pp.EModPropPoint(p - 1) * pp.InertiaPropPoint(p - 1);
    const double ei_bottom = pp.EModPropPoint(p) * pp.InertiaPropPoint(p);
    pc.EIAtDepth = ei_top + (ei_bottom - ei_top) * t / L;

    const int s = p / 2;
    if (s >= 1 && s <= kMaxSections) {
        const int type = std::as_const(pile_section)(s).i_Section_Type;
        if (type == 11 || type == 12) Apply_Elastic_Shape(p, s, x);
    }
}

}  // namespace

void Compute_Pile_Properties_at_Depth_X(double x) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    if (std::min(pc.i_NumPropPoints, kMaxPropPoints) < 1) return;
    // With a property point every path sets all five values: the five are
    // the whole answer, recalled within a p-y pass.
    const Depth_Values* recalled = Recall_Depth_Values(Depth_Lookup::Pile_Properties, 0, x);
    if (recalled == nullptr) {
        Interpolate_Pile_Properties(x);
        Keep_Depth_Values(Depth_Lookup::Pile_Properties, 0, x,
                          {pc.WidthAtDepth, pc.Dim2AtDepth, pc.AreaAtDepth, pc.InertiaAtDepth, pc.EIAtDepth});
        return;
    }
    const Depth_Values& v = *recalled;
    pc.WidthAtDepth = v[0];
    pc.Dim2AtDepth = v[1];
    pc.AreaAtDepth = v[2];
    pc.InertiaAtDepth = v[3];
    pc.EIAtDepth = v[4];
}

double fn_Dist_Load_at_Node(double x, int profile) {
    const Distributed_Load_Profiles& dl = distributed_load_profiles;
    // The profiles are never cleared: one read by an earlier run in the same
    // process must not load the pile when this run has no distributed loads.
    if (!option_flags.b_DistLoadOne && !option_flags.b_DistLoadAll) return 0.0;
    if (profile < 0 || profile > 100) return 0.0;
    const int n = std::min(dl.i_NumDistLoadPoints(profile), 50);
    if (n <= 0) return 0.0;
    const double h = pile_case_scalars.IncrementLength;
    const double L = pile_geometry.PileLength;
    if (!(h > 0.0)) return 0.0;

    const double a = std::max(0.0, x - h / 2.0);
    const double b = std::min(L, x + h / 2.0);
    if (b <= dl.XDistLoad(1, profile) || a > dl.XDistLoad(n, profile)) return 0.0;

    double integral = 0.0;
    for (int j = 1; j < n; ++j) {
        const double x1 = dl.XDistLoad(j, profile), x2 = dl.XDistLoad(j + 1, profile);
        if (!(x2 > x1)) continue;  // a step adds nothing of its own
        const double lo = std::max(a, x1), hi = std::min(b, x2);
        if (!(hi > lo)) continue;
        const double q1 = dl.DistLoad(j, profile), q2 = dl.DistLoad(j + 1, profile);
        const double qlo = q1 + (q2 - q1) * (lo - x1) / (x2 - x1);
        const double qhi = q1 + (q2 - q1) * (hi - x1) / (x2 - x1);
        integral += 0.5 * (qlo + qhi) * (hi - lo);
    }
    const bool half_share = (x == 0.0 || x == L);
    return integral / (half_share ? h / 2.0 : h);
}

}  // namespace korva
