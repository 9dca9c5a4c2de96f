// What the input report prints but the rest of the run relies on, settled
// before the report: the default convergence tolerance, the depths of
// printed p-y curves, the other half of each user moment-EI curve, the LRFD
// factored loads and the thrust list.
#include <cmath>

#include "analyses/analyses.h"
#include "common/maths.h"
#include "input_report/report_pieces.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"
#include "records/report_records.h"
#include "run/run_steps.h"

namespace korva {

namespace {

constexpr int kUserCurvesSectionType = 13;

// EI of zero leaves the curvature undefined; zero is stored there, as the
// moment-curvature form stores an EI of zero where the curvature is zero.
void Curvatures_From_EI(User_M_EI_Curves& c, int t, int points) {
    for (int p = 1; p <= points; ++p) {
        const double ei = c.User_Curve_EI(p, t);
        c.User_Curve_Curvature(p, t) = ei != 0.0 ? c.User_Curve_Moment(p, t) / ei : 0.0;
    }
}

// The first point, at zero curvature, takes the EI of the second.
void EI_From_Curvatures(User_M_EI_Curves& c, int t, int points) {
    for (int p = 1; p <= points; ++p) {
        const double curvature = c.User_Curve_Curvature(p, t);
        c.User_Curve_EI(p, t) = curvature != 0.0 ? c.User_Curve_Moment(p, t) / curvature : 0.0;
    }
    if (points >= 2 && c.User_Curve_EI(1, t) == 0.0) c.User_Curve_EI(1, t) = c.User_Curve_EI(2, t);
}

}  // namespace

void Apply_Default_Convergence_Tolerance() {
    Replaced_Input_Values& replaced = replaced_input_values;
    replaced.b_ToleranceReplaced = false;
    if (run_options.ConvergenceTolerance > 0.0) return;
    replaced.b_ToleranceReplaced = true;
    replaced.GivenTolerance = run_options.ConvergenceTolerance;
    run_options.ConvergenceTolerance = run_options.IUNITS == run_options.i_CodeUSCS ? 1.0e-6 : 2.54e-8;
}

void Complete_User_Moment_EI_Curves() {
    const int sections = Bounded_Count(section_node_map.i_Number_of_Sections, kMaxSections);
    for (int s = 1; s <= sections; ++s) {
        Pile_Section& section = pile_section(s);
        if (section.i_Section_Type != kUserCurvesSectionType) continue;
        User_M_EI_Curves& c = section.User_Curves;
        const int curves = Bounded_Count(c.i_User_Curves, kMaxUserCurves);
        for (int t = 1; t <= curves; ++t) {
            const int points = Bounded_Count(c.i_User_Curve_Points(t), kMaxUserCurvePoints);
            if (c.b_Curves_Moment_EI) Curvatures_From_EI(c, t, points);
            if (c.b_Curves_Moment_Curvature) EI_From_Curvatures(c, t, points);
        }
    }
}

void Keep_PY_Output_Depths() {
    PY_Output_Depths& d = py_output_depths;
    PY_Output_Depth_Check& check = py_output_depth_check;
    check.i_GivenPrintMode = d.i_PYPrintMode;
    check.i_RefusedDepth = 0;
    check.b_RefusedBelowTip = false;
    if (run_options.i_Analysis_Type == run_options.i_CodeEIOnly || d.i_PYPrintMode != 1) return;
    const double ground = pile_case_scalars.XGroundSurface;
    const double tip = korva::cos(pile_geometry.PileBatter) * pile_geometry.PileLength;
    const int n = Bounded_Count(d.i_NumPYOutputDepths, kMaxPYOutputDepths);
    d.i_NumPYOutputDepths = 0;
    d.i_PYPrintMode = 0;
    for (int j = 1; j <= n; ++j) {
        const double x = d.PYOutputPoint(j).XDepth;
        if (x >= ground && x >= 0.0 && x <= tip) {
            d.i_NumPYOutputDepths += 1;
            d.PYOutputPoint(d.i_NumPYOutputDepths).XDepth = x;
            Array1<int, kMaxPYOutputDepths>& lines = input_line_positions.i_PYOutputDepthLine;
            lines(d.i_NumPYOutputDepths) = lines(j);
            d.i_PYPrintMode = 1;
            continue;
        }
        // The first depth refused ends the list; the report names it.
        check.i_RefusedDepth = j;
        check.b_RefusedBelowTip = x > tip;
        check.RefusedX = x;
        check.TipDepth = tip;
        return;
    }
}

void Settle_Input_Before_Report() {
    Apply_Default_Convergence_Tolerance();
    Keep_PY_Output_Depths();
    Complete_User_Moment_EI_Curves();
    Compute_LRFD_Factored_Loads();
}

}  // namespace korva
