#include "section/pile_properties_at_depth.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "common/maths.h"
#include "common/straight_line.h"
#include "records/pile_section_records.h"
#include "records/pile_records.h"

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
    const Pile_Section& section = std::as_const(pile_section)(s);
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
                    const double g = line.At(korva::cbrt(12.0 * v.I[1] / width), korva::cbrt(12.0 * v.I[2] / width));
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
                            Nearly(v.I[k], kPi / 64.0 * korva::pow(v.w[k], 4));
                if (solid) {
                    const double D = pc.WidthAtDepth;
                    pc.AreaAtDepth = kPi / 4.0 * D * D;
                    pc.InertiaAtDepth = kPi / 64.0 * korva::pow(D, 4);
                } else {
                    const double Da = line.At(std::sqrt(4.0 * v.A[1] / kPi), std::sqrt(4.0 * v.A[2] / kPi));
                    const double Di = line.At(korva::pow(64.0 * v.I[1] / kPi, 0.25),
                                              korva::pow(64.0 * v.I[2] / kPi, 0.25));
                    pc.AreaAtDepth = kPi / 4.0 * Da * Da;
                    pc.InertiaAtDepth = kPi / 64.0 * korva::pow(Di, 4);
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
                    solid = solid && Nearly(v.A[k], kPi / 4.0 * (v.w[k] * v.w[k] - inner * inner)) &&
                            Nearly(v.I[k], kPi / 64.0 * (korva::pow(v.w[k], 4) - korva::pow(inner, 4)));
                }
                if (solid) {
                    const double D = pc.WidthAtDepth;
                    const double Dn = D - 2.0 * line.At(v.d[1], v.d[2]);
                    pc.AreaAtDepth = kPi / 4.0 * (D * D - Dn * Dn);
                    pc.InertiaAtDepth = kPi / 64.0 * (korva::pow(D, 4) - korva::pow(Dn, 4));
                } else {
                    double r[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
                    for (int k = 1; k <= 2; ++k) {
                        r[k] = v.w[k] > 0.0 ? v.d[k] / v.w[k] : 0.0;
                        q[k] = 1.0 - 2.0 * r[k];
                    }
                    const double rx = line.At(r[1], r[2]);
                    const double Da = line.At(std::sqrt(4.0 * v.A[1] / kPi / (1.0 - q[1] * q[1])),
                                              std::sqrt(4.0 * v.A[2] / kPi / (1.0 - q[2] * q[2])));
                    const double Di = line.At(korva::pow(64.0 * v.I[1] / kPi / (1.0 - korva::pow(q[1], 4)), 0.25),
                                              korva::pow(64.0 * v.I[2] / kPi / (1.0 - korva::pow(q[2], 4)), 0.25));
                    const double Dan = Da - 2.0 * rx * Da;
                    const double Din = Di - 2.0 * rx * Di;
                    pc.AreaAtDepth = kPi / 4.0 * (Da * Da - Dan * Dan);
                    pc.InertiaAtDepth = kPi / 64.0 * (korva::pow(Di, 4) - korva::pow(Din, 4));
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
        default: break;
    }
}

struct Pile_Properties {
    double width, dim2, area, inertia, ei;
};

Pile_Properties Current_Properties() {
    const Pile_Case_Scalars& pc = pile_case_scalars;
    return {pc.WidthAtDepth, pc.Dim2AtDepth, pc.AreaAtDepth, pc.InertiaAtDepth, pc.EIAtDepth};
}

// A value that a shape rule found between two property points, bounded by
// their values; not a number (a wall ratio that leaves nothing to divide by)
// gives the straight line between them.
double Between(double value, double top, double bottom, double straight) {
    if (std::isnan(value)) return straight;
    const double low = std::min(top, bottom);
    const double high = std::max(top, bottom);
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// The shape rules interpolate through equivalent diameters, which follows a
// taper whose ends agree with the shape. Ends that do not (a wall thickness
// given with the moment of inertia of another wall) send those diameters far
// from both ends: the pile inside a section would be stiffer, or softer, than
// at either end. No property leaves the interval of its values at the two
// points, so a value given alike at both ends holds along the whole section.
void Keep_Between_Points(int p, const Pile_Properties& straight) {
    const Pile_Property_Points& pp = pile_property_points;
    Pile_Case_Scalars& pc = pile_case_scalars;
    pc.WidthAtDepth = Between(pc.WidthAtDepth, pp.WidthPropPoint(p - 1), pp.WidthPropPoint(p), straight.width);
    pc.Dim2AtDepth = Between(pc.Dim2AtDepth, pp.Dim2PropPoint(p - 1), pp.Dim2PropPoint(p), straight.dim2);
    pc.AreaAtDepth = Between(pc.AreaAtDepth, pp.AreaPropPoint(p - 1), pp.AreaPropPoint(p), straight.area);
    pc.InertiaAtDepth = Between(pc.InertiaAtDepth, pp.InertiaPropPoint(p - 1), pp.InertiaPropPoint(p),
                                straight.inertia);
    pc.EIAtDepth = Between(pc.EIAtDepth, pp.EModPropPoint(p - 1) * pp.InertiaPropPoint(p - 1),
                           pp.EModPropPoint(p) * pp.InertiaPropPoint(p), straight.ei);
}

}  // namespace

void Compute_Pile_Properties_at_Depth_X(double x) {
    const Pile_Property_Points& pp = pile_property_points;
    const int n = std::min(pile_case_scalars.i_NumPropPoints, kMaxPropPoints);
    // Without a property point there is nothing to give: the values of the
    // last lookup stay.
    if (n < 1) return;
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
    auto interpolate = [&](const Array1<double, kMaxPropPoints>& v) { return v(p - 1) + (v(p) - v(p - 1)) * t / L; };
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
        if (type == 11 || type == 12) {
            const Pile_Properties straight = Current_Properties();
            Apply_Elastic_Shape(p, s, x);
            Keep_Between_Points(p, straight);
        }
    }
}

}  // namespace korva
