// Moment-EI curves given by the user (section type 13), refined and stored in
// the run-wide moment-EI tables in the form the other section types use.
#include <algorithm>
#include <cmath>
#include <string>

#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "section/section.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

double Curvature_Of(double moment, double ei) { return ei != 0.0 ? moment / ei : 0.0; }

void Store(int s, int t, int p, double moment, double ei) {
    auto& nl = nonlinear_ei_tables;
    nl.MEI_Moment(s, t, p) = moment;
    nl.MEI_EI(s, t, p) = ei;
    nl.MEI_Curvature(s, t, p) = Curvature_Of(moment, ei);
}

// The curves replace the run's thrust list. A section computed before this
// one in a run with load cases has its curves indexed by the list it was
// given; with other thrusts here its stiffness would be looked up on the
// curve of another thrust.
bool User_Thrusts_Fit_Earlier_Sections(int s, int n, double scale) {
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly) return true;
    bool earlier = false;
    for (int k = 1; k < s; ++k) {
        const int type = pile_section(k).i_Section_Type;
        if (type != 11 && type != 14) earlier = true;
    }
    if (!earlier) return true;
    const auto& nl = nonlinear_ei_tables;
    const auto& uc = pile_section(s).User_Curves;
    if (nl.i_MEI_Num_Thrusts != n) return false;
    for (int t = 1; t <= n; ++t) {
        const double mine = uc.User_Curve_Thrust(t) / scale, run = nl.MEI_Thrust(t);
        if (std::abs(mine - run) > 1e-9 * std::max(1.0, std::abs(run))) return false;
    }
    return true;
}

// The thrusts of the run, as the input gives them ("0, 1.0000E+05 lbs").
std::string Run_Thrusts_Text(double scale) {
    const auto& nl = nonlinear_ei_tables;
    const int m = std::clamp(nl.i_MEI_Num_Thrusts, 0, kMaxThrusts);
    std::string text;
    for (int t = 1; t <= std::min(m, 6); ++t) {
        if (t > 1) text += ", ";
        text += Trim(Report_ES(nl.MEI_Thrust(t) * scale, 12, 4));
    }
    if (m > 6) text += ", ...";
    return text + " " + Trim(unit_labels.UnitForce);
}

// The curves' count when it differs from the run's, and the first curve
// whose thrust differs from the run's thrust of its place.
void Name_Thrust_List_Causes(int s, int n, double scale) {
    const auto& nl = nonlinear_ei_tables;
    const auto& uc = pile_section(s).User_Curves;
    const Input_Line_Positions& at = input_line_positions;
    const int m = std::clamp(nl.i_MEI_Num_Thrusts, 0, kMaxThrusts);
    const std::string section = "pile section " + Format_I0(s);
    const std::string force = " " + Trim(unit_labels.UnitForce);
    const std::string run = "the sections above it were computed for " + Format_I0(m) + " axial thrust" +
                            (m == 1 ? "" : "s") + ", " + Run_Thrusts_Text(scale) + ".";
    if (n != m)
        Name_Cause("user_curve_thrusts", at.i_UserCurveCountLine(s),
                   section + " gives " + Format_I0(n) + " moment-EI curve" + (n == 1 ? "" : "s") + "; " + run);
    for (int t = 1; t <= n && t <= kMaxUserCurves; ++t) {
        const double mine = uc.User_Curve_Thrust(t);
        const bool differs = t > m || std::abs(mine / scale - nl.MEI_Thrust(t)) >
                                          1e-9 * std::max(1.0, std::abs(nl.MEI_Thrust(t)));
        if (!differs) continue;
        std::string detail = "curve " + Format_I0(t) + " of " + section + " is given for an axial thrust of " +
                             Trim(Report_ES(mine, 12, 4)) + force;
        detail += t > m ? "; " + run
                        : ", where the sections above it were computed for " +
                              Trim(Report_ES(nl.MEI_Thrust(t) * scale, 12, 4)) + force + " as thrust " + Format_I0(t) +
                              ".";
        Name_Cause("user_curve_thrusts", at.i_UserCurveThrustLine(t, s), detail);
        break;
    }
}

void Report_Thrust_List_Conflict(int s, int n, double scale) {
    constexpr Msg id = Msg::thrust_list_conflict;
    Write_Message(id, {{"section", Format_I0(s)}}, Message_Files::Report);
    Name_Thrust_List_Causes(s, n, scale);
    Report_Message_Error(id);
}

}  // namespace

void Convert_User_M_EI_Curves() {
    const int s = run_state.i_Current_Section;
    const auto& uc = pile_section(s).User_Curves;
    auto& nl = nonlinear_ei_tables;
    const bool us = Run_Units_US();
    const double scale = us ? 1000.0 : 1.0;
    const int n = std::clamp(uc.i_User_Curves, 0, kMaxThrusts);
    if (!User_Thrusts_Fit_Earlier_Sections(s, n, scale)) {
        Report_Thrust_List_Conflict(s, n, scale);
        return;
    }

    Write_Plot_Record(Plot_I5(n), "Line 3b : Number of axial thrusts for input M-EI section");
    nl.i_MEI_Num_Thrusts = n;
    for (int t = 1; t <= n; ++t) {
        nl.MEI_Thrust(t) = uc.User_Curve_Thrust(t) / scale;
        const int w = std::clamp(uc.i_User_Curve_Points(t), 0, kMaxCurvePoints);
        // Working curve: the input points, led by a point at zero moment when
        // the input does not start there.
        Array1<double, kMaxCurvePoints + 1> wm, we;
        int v = 0;
        if (w >= 1 && uc.User_Curve_Moment(1, t) != 0.0) {
            v = 1;
            wm(1) = 0.0;
            we(1) = uc.User_Curve_EI(1, t) / scale;
        }
        for (int k = 1; k <= w; ++k) {
            wm(v + k) = uc.User_Curve_Moment(k, t) / scale;
            we(v + k) = uc.User_Curve_EI(k, t) / scale;
        }
        const int m = v + w - 1;
        // A curve without an interval (one point, or none) is stored as given.
        const int r = (m >= 1) ? (kMaxCurvePoints - w) / m : 0;
        int stored = 0;
        if (r == 0) {
            for (int p = 1; p <= w; ++p) Store(s, t, ++stored, wm(v + p), we(v + p));
        } else {
            for (int j = 1; j <= m; ++j) {
                Store(s, t, ++stored, wm(j), we(j));
                for (int q = 1; q <= r - 1; ++q)
                    Store(s, t, ++stored, wm(j) + q * (wm(j + 1) - wm(j)) / r, we(j) + q * (we(j + 1) - we(j)) / r);
            }
            Store(s, t, ++stored, wm(m + 1), we(m + 1));
        }
        nl.i_MEI_Num_Points(s, t) = stored;
        double largest = stored >= 1 ? nl.MEI_Moment(s, t, 1) : 0.0;
        for (int p = 2; p <= stored; ++p) largest = std::max(largest, nl.MEI_Moment(s, t, p));
        nl.MEI_Mn(s, t) = largest * scale;
        if (t == 1) {
            Write_Report_Line("Moment-Curvature properties for Section " + Format_I0(s) +
                              " were determined from input nonlinear ");
            Write_Report_Line("M-EI properties. Bending stiffness values for computations will be determined by ");
            Write_Report_Line("interpolation along and in between curves using curvature and axial thrust values. ");
            Report_Blank_Lines(1);
        }
    }
    for (int t = 1; t <= n; ++t) {
        const int points = nl.i_MEI_Num_Points(s, t);
        Write_Plot_Record(Plot_I5(points) + Blanks(10) + Plot_ES(nl.MEI_Thrust(t)) + Plot_ES(nl.MEI_Mn(s, t) / scale),
                          (us ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                "(in-kips), Section "
                              : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                                "(kN-m), Section ") +
                              Format_I0(s));
        // The stored values are kip-based in US customary runs, and the label
        // says so.
        const std::string label =
            us ? "Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), Curvature (rad/in) for Sect#="
               : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=";
        for (int p = 1; p <= points; ++p)
            Write_Plot_Record(Plot_ES(nl.MEI_Moment(s, t, p)) + Plot_ES(nl.MEI_EI(s, t, p)) +
                                  Plot_ES(nl.MEI_Curvature(s, t, p)),
                              label + Format_I0(s) + ", AxLd#=" + Format_I0(t) + ", CurvPnt#=" + Format_I0(p));
    }
}

}  // namespace korva
