// Neutral-axis depth of one curve point by Newton's method on the section's
// axial force, and the section moment at that depth.
#include <algorithm>
#include <cmath>

#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "section/section.h"
#include "section/section_causes.h"
#include "section/section_codes.h"
#include "section/section_report_lines.h"

namespace korva {

namespace {

constexpr int kMaxNewtonSteps = 1000;

// Residual at a depth; NA_Depth stays at the central depth so the laws that
// read it see the depth being tried.
double Residual_At(double depth, double thrust) {
    double c = depth;
    Compute_Axial_Thrust_Force(c);
    return section_results_state.Total_Axial_Force - thrust;
}

// Near the section's capacity the concrete crushes (or the steel yields)
// before the curve ends, and no depth carries the thrust: the thrust and
// the values that set the capacity are the likely causes.
void Report_Search_Failure(int i_Thrust, double thrust) {
    Write_Message(Msg::neutral_axis_not_found, {}, Message_Files::Report);
    const auto& r = section_results_state;
    const bool compression = thrust >= 0.0;
    Name_Thrust_And_Capacity_Causes(
        "section_neutral_axis", i_Thrust, thrust, compression ? r.Axial_Compression_Capacity : r.Axial_Tension_Capacity,
        compression,
        "at point " + Format_I0(r.i_curve) +
            " of its moment-curvature curve no depth of the neutral axis carries "
            "the thrust; a thrust this near the capacity, or a strength or a dimension too small for it?");
    Report_Message_Error(Msg::neutral_axis_not_found);
}

// Forces below this are rounding: a millionth of the largest force the
// section can take or is given.
double Force_Tolerance(double thrust) {
    const auto& r = section_results_state;
    const double scale = std::max(
        {std::abs(thrust), std::abs(r.Axial_Compression_Capacity), std::abs(r.Axial_Tension_Capacity), 1e-9});
    return 1e-6 * scale;
}

// Bisection on the axial force: a bracket is sought first by steps that
// double from one slice thickness away from the start, in the direction the
// residual points (the force grows with the depth of the neutral axis while
// no concrete is crushed), then, since crushing and the descending branch
// make the force rise and fall, by a scan of 400 steps per section depth over
// four depths on either side. False when no change of sign is found: no depth
// carries the thrust at this curvature. The section state is left as the
// evaluation at the returned depth made it.
bool Bisect_Neutral_Axis(double start, double thrust, double depth, double tolerance, double force_tolerance,
                         double& root) {
    auto& r = section_results_state;
    auto residual = [&](double c) {
        r.NA_Depth = c;
        return Residual_At(c, thrust);
    };
    const double f_start = residual(start);
    if (std::abs(f_start) <= force_tolerance) {
        root = start;
        return true;
    }
    const double d = std::max(std::abs(depth), tolerance);
    const double slice = std::max(d / section_model_codes.NSLICE_Real, tolerance);
    double a = start, fa = f_start, b = start, fb = f_start;
    bool bracketed = false;
    const double direction = f_start > 0 ? -1.0 : 1.0;
    for (int n = 0; n < 64 && !bracketed; ++n) {
        b = start + direction * slice * std::ldexp(1.0, n);
        fb = residual(b);
        bracketed = (fb > 0) != (fa > 0);
        if (!bracketed) {
            a = b;
            fa = fb;
        }
    }
    if (!bracketed) {
        const double step = d / 400.0;
        a = start - 4 * d;
        fa = residual(a);
        for (int n = 1; n <= 3200 && !bracketed; ++n) {
            b = start - 4 * d + n * step;
            fb = residual(b);
            bracketed = (fb > 0) != (fa > 0);
            if (!bracketed) {
                a = b;
                fa = fb;
            }
        }
    }
    if (!bracketed) return false;
    for (int n = 0; n < 200 && std::abs(b - a) > tolerance; ++n) {
        const double mid = 0.5 * (a + b);
        const double f_mid = residual(mid);
        if (std::abs(f_mid) <= force_tolerance) {
            a = b = mid;
            break;
        }
        if ((f_mid > 0) == (fa > 0)) {
            a = mid;
            fa = f_mid;
        } else {
            b = mid;
        }
    }
    root = 0.5 * (a + b);
    residual(root);
    return true;
}

}  // namespace

void Find_Neutral_Axis(int i_Thrust) {
    auto& r = section_results_state;
    auto& mc = moment_curvature_tables;
    const double d = current_section_properties.rd_Depth;
    const double thrust = mc.MC_Thrust(i_Thrust);

    r.NA_Depth = d / 2;
    Residual_At(r.NA_Depth, thrust);

    const bool us = Section_Units_US();
    const double h = us ? 1e-7 : 2.54e-9;
    const double tolerance = us ? 1e-6 : 2.54e-8;
    const double force_tolerance = Force_Tolerance(thrust);

    if (std::abs(r.NA_Estimate) > d) r.NA_Estimate = d / 2;
    int k = 0;
    double c_best = 0.0, f_best = 0.0;
    for (;;) {
        const double c = r.NA_Estimate;
        r.NA_Depth = c;
        ++k;
        const double f0 = Residual_At(c, thrust);
        const double fm = Residual_At(c - h, thrust);
        const double fp = Residual_At(c + h, thrust);
        if (k == 1 || std::abs(f0) < std::abs(f_best)) {
            f_best = f0;
            c_best = c;
        }
        const double slope = (fp - fm) / (2 * h);
        const double dc = (slope == 0.0) ? 1e-8 : -f0 / slope;
        r.NA_Depth = c + dc;
        r.NA_Estimate = c + dc;
        // A force that is not a number (non-finite material parameters) has
        // no root to find; every test below would pass it for convergence.
        if (k >= kMaxNewtonSteps || !std::isfinite(f0) || !std::isfinite(dc)) {
            Report_Search_Failure(i_Thrust, thrust);
            return;
        }
        if (std::abs(dc) > tolerance) continue;
        if (std::abs(f0) > std::abs(f_best)) {
            r.NA_Estimate = c_best;
            continue;
        }
        // A flat axial force gives no Newton step at all: the small fallback
        // step would pass for convergence with the force still off. Only a
        // residual within the force tolerance counts; otherwise the root is
        // bracketed and bisected.
        if (slope == 0.0 && std::abs(f0) > force_tolerance) {
            double root = c;
            if (!Bisect_Neutral_Axis(c_best, thrust, d, tolerance, force_tolerance, root)) {
                Report_Search_Failure(i_Thrust, thrust);
                return;
            }
            r.NA_Depth = root;
            r.NA_Estimate = root;
        }
        break;
    }
    mc.MC_NA_Depth(r.i_curve, i_Thrust) = r.NA_Depth;
}

void Compute_Section_Moment(int& i_Thrust) {
    auto& r = section_results_state;
    auto& mc = moment_curvature_tables;
    const int i = r.i_curve;
    r.Concrete_Moment = r.Rebar_Moment = r.Casing_Moment = 0.0;
    r.Core_Moment = r.Core_Concrete_Moment = r.HPile_Moment = 0.0;

    double m = 0.0;
    bool running_maximum = true;
    if (Config_Is(kCfgSquarePile) || Config_Is(kCfgRoundShaft) || Config_Is(kCfgNoncircular) ||
        Config_Is(kCfgComposite)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment;
    } else if (Config_Is(kCfgSquareWithCore)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Core_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.Core_Moment;
    } else if (Config_Is(kCfgShaftHInsert)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_HPile_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.HPile_Moment;
    } else if (Config_Is(kCfgShaftPipeInsert)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Core_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.Core_Moment + r.Core_Concrete_Moment;
    } else if (Config_Is(kCfgShaftCasing)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment;
    } else if (Config_Is(kCfgShaftCasingCore)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        Compute_Core_Moment();
        Compute_Concrete_Core_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment + r.Core_Moment + r.Core_Concrete_Moment;
    } else if (Config_Is(kCfgShaftCasingH)) {
        Compute_Concrete_Moment();
        Compute_HPile_Moment();
        Compute_Casing_Moment();
        m = r.Concrete_Moment + r.HPile_Moment + r.Casing_Moment;
    } else if (Config_Is(kCfgSteelPipe)) {
        Compute_Steel_Pipe_Moment();
        m = r.Casing_Moment;
        running_maximum = false;
    } else if (Is_Confined_Config()) {
        Compute_Confined_Concrete_Moment();
        Compute_Rebar_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment;
    } else if (Config_Is(kCfgCasingHStrong) || Config_Is(kCfgCasingHWeak)) {
        Compute_Concrete_Moment();
        Compute_Rebar_Moment();
        Compute_Casing_Moment();
        Compute_HPile_Moment();
        m = r.Concrete_Moment + r.Rebar_Moment + r.Casing_Moment + r.HPile_Moment;
    } else if (Config_Is(kCfgSteelHStrong) || Config_Is(kCfgSteelHWeak)) {
        Compute_HPile_Moment();
        m = r.HPile_Moment;
        running_maximum = false;
    }
    if (running_maximum && i > 1) m = std::max(m, mc.MC_Moment(i - 1, i_Thrust));

    const double phi = mc.MC_Curvature(i, i_Thrust);
    const double c = mc.MC_NA_Depth(i, i_Thrust);
    mc.MC_Moment(i, i_Thrust) = m;
    mc.MC_EI(i, i_Thrust) = (phi != 0.0) ? m / phi : 0.0;
    // The top-fibre strain is the whole strain of the concrete, prestress
    // included (see the material laws).
    mc.MC_Max_Comp_Strain(i, i_Thrust) = phi * c;
    mc.MC_Bottom_Strain(i, i_Thrust) = phi * (c - current_section_properties.rd_Depth);
}

}  // namespace korva
