// Elastic and elastic-plastic sections: straight and bilinear moment-EI
// curves, the same for every thrust, and the node capacities of an
// elastic-plastic section.
#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;
// Moments smaller than this are stored as zero; the test comes before the unit scale is applied.
constexpr double kTinyMoment = 9.9999e-99;

// An LRFD run counts its factored thrusts instead of the ones in the curve tables. The clamp keeps
// the loops over thrusts inside the tables, and a count of zero or less gives no curves.
int Thrust_Count() {
    const int n = option_flags.UseLRFD ? lrfd_factored_loads.i_NumLRFDThrusts : nonlinear_ei_tables.i_MEI_Num_Thrusts;
    return std::clamp(n, 0, kMaxThrusts);
}

// A property given at the top and bottom of the section, at depth x.
double Along_Section(const Array1<double, 2>& v, double x, const Pile_Section& ps) {
    // Equal ends return the value untouched by rounding, and a section of zero length takes its
    // top value instead of dividing by zero.
    if (v(1) == v(2) || ps.Section_Length == 0.0) return v(1);
    // Measured up from the bottom: with 10 at the top, 6 at the bottom and depths 0 to 20, x = 5
    // gives 6 + (-15)(-4)/20 = 9. Depths outside the section are extrapolated, not clamped.
    return v(2) + (x - ps.Section_Bottom_Depth) * (v(2) - v(1)) / ps.Section_Length;
}

// Only EI and moment are divided by the scale, which is 1000 in US units; curvature is stored as
// given.
void Store_Point(int s, int t, int p, double curvature, double ei, double moment, double scale) {
    auto& nl = nonlinear_ei_tables;
    nl.MEI_Curvature(s, t, p) = curvature;
    nl.MEI_EI(s, t, p) = ei / scale;
    nl.MEI_Moment(s, t, p) = moment / scale;
}

// Besides writing the plot records this changes the stored capacities, so it must run once per
// section, after the curves and capacities are stored.
void Write_Curve_Records(int s, int n, char variant, const std::string& line4_label, const std::string& line5_label,
                         const std::string& point_word) {
    auto& nl = nonlinear_ei_tables;
    const bool us = Section_Units_US();
    const std::string tag = std::string("Line 3") + variant;
    Write_Plot_Record(Plot_I5(nl.i_MEI_Num_Thrusts),
                      tag + (variant == 'e' ? " : Number of axial thrusts for elastic section"
                                            : " : Number of axial thrusts for elastic-plastic section"));
    for (int t = 1; t <= n; ++t) {
        // Leaves the US capacity 1000 times larger in the table than the curve moments beside it.
        // The next line divides a copy again, so the plot file shows the capacity in the same unit
        // as the moments.
        if (us) nl.MEI_Mn(s, t) *= 1000.0;
        const double mn = us ? nl.MEI_Mn(s, t) / 1000.0 : nl.MEI_Mn(s, t);
        Write_Plot_Record(Plot_I5(nl.i_MEI_Num_Points(s, t)) + Blanks(10) + Plot_ES(nl.MEI_Thrust(t)) + Plot_ES(mn),
                          line4_label);
        // The point count comes from thrust 1 for every thrust. That holds because both callers
        // give all thrusts the same number of points.
        for (int p = 1; p <= nl.i_MEI_Num_Points(s, 1); ++p)
            Write_Plot_Record(Plot_ES(nl.MEI_Moment(s, t, p)) + Plot_ES(nl.MEI_EI(s, t, p)) +
                                  Plot_ES(nl.MEI_Curvature(s, t, p)),
                              line5_label + Format_I0(s) + ", AxLd#=" + Format_I0(t) + point_word + Format_I0(p));
    }
}

}  // namespace

// The curve uses the modulus and inertia at the top of the section alone; values at the bottom do
// not enter it.
void Compute_Elastic_Section_EI(int section) {
    const auto& ps = pile_section(section);
    auto& nl = nonlinear_ei_tables;
    const double ei = ps.Elastic_Properties.Modulus(1) * ps.Elastic_Properties.Inertia(1);
    const double scale = Section_Units_US() ? 1000.0 : 1.0;
    const int n = Thrust_Count();
    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= kMaxCurvePoints; ++p) {
            // The curvatures do not depend on the section, because with a constant EI any spacing
            // describes the same straight line.
            const double curvature = 10.0 * p;
            double moment = curvature * ei;
            if (std::abs(moment) < kTinyMoment) moment = 0.0;
            Store_Point(section, t, p, curvature, ei, moment, scale);
        }
        // The capacity is just the moment at the last curvature, not a strength: the line has no
        // yield point.
        nl.MEI_Mn(section, t) = nl.MEI_Moment(section, t, kMaxCurvePoints);
        nl.i_MEI_Num_Points(section, t) = kMaxCurvePoints;
    }
    const bool us = Section_Units_US();
    Write_Curve_Records(section, n, 'e',
                        us ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                             "(in-kips) for linear EI pile at top of section"
                           : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
                             "(kN-m) for linear EI pile at top of section",
                        us ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
                        ", CurvPnt#=");
    Write_Report_Line("Moment-curvature properties were derived from elastic section properties");
    Report_Blank_Lines(2);
}

// Fills the moment and shear capacity of the section's nodes in pile_node_arrays. Where the
// dimensions vary, the moment comes from a stress fixed at the top times the section modulus at
// each depth; otherwise it is the top value or, for other shapes, a straight line between the
// ends. With report set, each node handled is also written as a runtime line.
void Set_Elastic_Plastic_Node_Capacities(int section, bool report) {
    const auto& ps = pile_section(section);
    const auto& ep = ps.Elastic_Properties;
    auto& nodes = pile_node_arrays;
    const int shape = ps.i_Elastic_Shape;
    const double mp_top = ps.Section_Plastic_Moment(1);
    const double i_top = ep.Inertia(1);
    auto c_at = [&](double x) {
        return shape == 1 ? Along_Section(ep.Dimension1, x, ps) / 2 : Along_Section(ep.Width, x, ps) / 2;
    };
    const double c_top = (shape == 1) ? ep.Dimension1(1) / 2 : ep.Width(1) / 2;
    // The stress at which the top section's elastic modulus gives the plastic moment entered. A 12
    // by 12 rectangle has I = 1728 and c = 6, so a moment of 14400 gives 50.
    const double fy = mp_top * c_top / i_top;
    // Inertia over c from the dimensions at depth x. Where the 12 by 12 rectangle has narrowed to
    // a depth of 10, this is 12 * 1000 / 12 / 5 = 200, and the capacity becomes 50 * 200 = 10000.
    auto section_modulus = [&](double x) {
        if (shape == 1) {
            const double h = Along_Section(ep.Dimension1, x, ps);
            return Along_Section(ep.Width, x, ps) * h * h * h / 12.0 / c_at(x);
        }
        const double d = Along_Section(ep.Width, x, ps);
        if (shape == 2 || shape == 6) return kPi / 64.0 * korva::pow(d, 4) / c_at(x);
        const double t = Along_Section(ep.Dimension1, x, ps);
        return kPi / 64.0 * (korva::pow(d, 4) - korva::pow(d - 2 * t, 4)) / c_at(x);
    };
    // Looks only at the dimensions each shape's modulus uses. A uniform section then takes the
    // entered moment exactly, without a round trip through the stress.
    const bool varies = (shape == 1 && (ep.Dimension1(1) != ep.Dimension1(2) || ep.Width(1) != ep.Width(2))) ||
                        ((shape == 2 || shape == 6) && ep.Width(1) != ep.Width(2)) ||
                        (shape == 3 && (ep.Width(1) != ep.Width(2) || ep.Dimension1(1) != ep.Dimension1(2)));
    const double ei_top = ep.Modulus(1) * ep.Inertia(1);
    const double ei_bottom = ep.Modulus(2) * ep.Inertia(2);
    const Array1<double, 2> ei_ends{{ei_top, ei_bottom}};

    // A section-properties-only run has no node grid; a map left by an
    // earlier run in the process must not be taken for one.
    const bool has_nodes = run_options.i_Analysis_Type != run_options.i_CodeEIOnly;
    const int first = std::max(section_node_map.i_FirstNodeOfSection(section), 1);
    // A last node of zero leaves the loop below empty.
    const int last = has_nodes ? std::min(section_node_map.i_LastNodeOfSection(section), kMaxNodeSlots) : 0;
    for (int i = first; i <= last; ++i) {
        double shown_ei;
        // Node 1 takes the top values without the depth test, which is strict at the top and would
        // pass over a node lying exactly there.
        if (i == 1) {
            nodes.MnAtNode(1) = mp_top;
            nodes.VnAtNode(1) = ps.Section_Shear_Capacity(1);
            shown_ei = ei_top;
        } else {
            const double x = nodes.XAtNode(i);
            // A node on the boundary of two sections belongs to the upper one: at depth 20 it
            // passes for a section ending at 20 and fails for one starting there.
            if (!(x > ps.Section_Top_Depth && x <= ps.Section_Bottom_Depth)) continue;
            nodes.VnAtNode(i) = ps.b_Section_Tapered ? Along_Section(ps.Section_Shear_Capacity, x, ps)
                                                     : ps.Section_Shear_Capacity(1);
            if (shape == 1 || shape == 2 || shape == 3 || shape == 6)
                nodes.MnAtNode(i) = varies ? fy * section_modulus(x) : mp_top;
            else if (shape == 4 || shape == 5)
                nodes.MnAtNode(i) = mp_top;
            else
                nodes.MnAtNode(i) = Along_Section(ps.Section_Plastic_Moment, x, ps);
            // Used for the runtime line only. EI is interpolated straight between its end values,
            // not rebuilt from the dimensions at x.
            shown_ei = Along_Section(ei_ends, x, ps);
        }
        if (report)
            Write_Runtime_Line("Node " + Format_I(i, 3) + "   Mom. Cap. = " + Runtime_F(nodes.MnAtNode(i), 15, 1) +
                               "   EI = " + Runtime_ES(shown_ei, 15, 6));
    }
}

// Builds one bilinear curve from the top properties and repeats it for each thrust. The plastic
// moment and EI at the top must be above zero, as the yield curvature is their quotient and later
// a divisor.
void Compute_Elastic_Plastic_Section_EI(int section) {
    const auto& ps = pile_section(section);
    const auto& ep = ps.Elastic_Properties;
    auto& nl = nonlinear_ei_tables;
    Write_Runtime_Line("Start of computing elastic-plastic stiffness and moment capacity of Section " +
                       Format_I0(section));

    // The node capacities follow the section's taper, but the curves below do not use them.
    Set_Elastic_Plastic_Node_Capacities(section, true);

    const double mp_top = ps.Section_Plastic_Moment(1);
    const double ei_top = ep.Modulus(1) * ep.Inertia(1);
    const double ei0 = ei_top;
    const double phi_y = mp_top / ei0;
    // Point 100 falls on yield. A plastic moment of 1000 and an EI of 1e6 give a yield curvature
    // of 0.001 and a step of 0.00001.
    const double step = phi_y / 100.0;
    const double scale = Section_Units_US() ? 1000.0 : 1.0;
    const int n = Thrust_Count();
    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= 100; ++p) {
            const double curvature = p * step;
            double moment = curvature * ei0;
            if (std::abs(moment) < kTinyMoment) moment = 0.0;
            Store_Point(section, t, p, curvature, ei0, moment, scale);
        }
        for (int p = 101; p <= kMaxCurvePoints; ++p) {
            const int k = p - 100;
            // Past yield the points lie 20 steps apart: in that example point 101 is at 0.0012,
            // where moment over curvature gives an EI near 833333.
            const double curvature = phi_y + 20.0 * k * step;
            // The tiny rise of 2e-8 per point keeps the plateau strictly increasing, so no two of
            // its points are meant to share a moment.
            const double moment = (1.0 + 2e-8 * k) * mp_top;
            Store_Point(section, t, p, curvature, moment / curvature, moment, scale);
        }
        // Taken from the last plateau point, so it exceeds the entered plastic moment by that tiny
        // rise. It must be set before Write_Curve_Records, which rescales it in US units.
        nl.MEI_Mn(section, t) = nl.MEI_Moment(section, t, kMaxCurvePoints);
        nl.i_MEI_Num_Points(section, t) = kMaxCurvePoints;
    }
    const bool us = Section_Units_US();
    Write_Curve_Records(section, n, 'f',
                        us ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
                             "at top of section"
                           : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
                             "top of section",
                        us ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                           : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=",
                        ", Pnt#=");
    Write_Report_Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Report_Blank_Lines(2);
    Write_Runtime_Line("Completed computing elastic-plastic stiffness of Section " + Format_I0(section));
}

}  // namespace korva
