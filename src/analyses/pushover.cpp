// Pushover: a series of imposed pile-head deflections, each solved with the
// head pinned, fixed or both, recording the head shear and the largest moment
// and shear in the pile.
#include <algorithm>
#include <cmath>

#include "analyses/analyses.h"
#include "common/maths.h"
#include "records/pushover_buckling_records.h"
#include "analyses/pushover_report.h"
#include "analyses/special_case_solution.h"
#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "output/errors.h"
#include "output/messages.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "pile/node_results.h"
#include "records/pile_records.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

constexpr int kPinnedHead = 4;  // deflection and moment
constexpr int kFixedHead = 5;   // deflection and slope

// Steps per head condition. The reader has told the user about a count
// beyond what the tables hold; the analysis computes as many as they hold.
int Steps_Per_Condition() {
    return std::clamp(special_analysis_controls.i_NumPushoverPoints, 0, kMaxSpecialAnalysisSteps);
}

void Set_Head_Conditions(Pushover_Steps& steps, int n) {
    const int fixity = special_analysis_controls.i_PushoverFixity;
    for (int c = 1; c <= n; ++c) {
        steps.i_HeadType(c) = fixity == 1 ? kFixedHead : kPinnedHead;
        if (fixity == 2) steps.i_HeadType(n + c) = kFixedHead;
    }
}

void Set_Deflections(Pushover_Steps& steps, int n) {
    const Special_Analysis_Controls& k = special_analysis_controls;
    auto& y = steps.Deflection;
    const double D0 = k.PushoverMinDeflection, D1 = k.PushoverMaxDeflection;
    switch (k.i_PushoverDistribution) {
        case 0:
            if (n >= 1) y(1) = D0;
            for (int c = 2; c <= n; ++c) y(c) = D0 + (D1 - D0) * korva::log10(c) / korva::log10(n);
            break;
        case 1:
            // A single step is the smallest deflection, not 0/0.
            for (int c = 1; c <= n; ++c) y(c) = n == 1 ? D0 : D0 + (c - 1) * (D1 - D0) / (n - 1);
            break;
        case 2:
            for (int c = 1; c <= n; ++c) y(c) = k.PushoverDeflection(c);
            break;
        default: break;
    }
    if (k.i_PushoverFixity == 2)
        for (int c = 1; c <= n; ++c) y(n + c) = y(c);
}

void Record_Step(int c) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const Node_Result_Scalars& r = node_result_scalars;
    Pushover_Results& p = pushover_results;
    if (pile_case_scalars.i_Type_BC == kPinnedHead) ++iteration_state.i_NumPinnedPushoverSteps;
    if (pile_case_scalars.i_Type_BC == kFixedHead) ++iteration_state.i_NumFixedPushoverSteps;
    iteration_state.MaxForceImbalance = 0.0;
    iteration_state.MaxMomentImbalance = 0.0;
    p.PushoverMaxMoment(c) = 0.0;
    p.PushoverMaxShear(c) = 0.0;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        Compute_Node_Results(i);
        if (i == 1) {
            p.PushoverTopY(c) = nodes.YAtNode(1);
            p.PushoverTopV(c) = r.NodeShear;
            p.PushoverTopM(c) = r.NodeMoment;
        }
        // A node that ties the running maximum takes over its depth.
        p.PushoverMaxMoment(c) = std::max(std::fabs(r.NodeMoment), p.PushoverMaxMoment(c));
        if (p.PushoverMaxMoment(c) == std::fabs(r.NodeMoment)) p.PushoverXMaxMoment(c) = nodes.XAtNode(i);
        p.PushoverMaxShear(c) = std::max(std::fabs(r.NodeShear), p.PushoverMaxShear(c));
        if (p.PushoverMaxShear(c) == std::fabs(r.NodeShear)) p.PushoverXMaxShear(c) = nodes.XAtNode(i);
    }
}

void Report_Not_A_Number(int k, int c) {
    // The steps are made from load case 1.
    Write_Message_With(
        Msg::pushover_not_a_number, {{"iteration", Format_I0(k)}, {"step", Format_I0(c)}},
        [](int, bool) { Write_Input_Lines({input_line_positions.i_LoadCaseLine(1)}, true, false); },
        Message_Files::Report);
    run_state.i_ErrorNumber = Message_Error_Word(Msg::pushover_not_a_number);
}

// The deflection of the step that failed, against the pile's width: a push
// of many widths is most often a deflection in millimetres (or inches) for
// metres (or feet), and the line that gives it is the cause.
void Name_Pushover_Deflection_Cause(int c, double deflection) {
    const int line = input_line_positions.i_PushoverDeflectionLine;
    const double width = pile_property_points.WidthPropPoint(1);
    const std::string unit = Trim(unit_labels.UnitLength);
    std::string detail = "the pile-head deflection of pushover step " + Format_I0(c) + " is " +
                         Trim(Report_ES(std::fabs(deflection), 12, 4)) + " " + unit;
    if (width > 0.0)
        detail += ", " + Trim(Report_ES(std::fabs(deflection) / width, 12, 4)) + " times the pile's width of " +
                  Trim(Report_ES(width, 12, 4)) + " " + unit;
    detail += width > 0.0 && std::fabs(deflection) > width
                  ? ": a push of more than a pile width has no solution in most soils; a deflection in the wrong "
                    "unit (mm for m, inches for feet)?"
                  : ".";
    Name_Cause("pushover_deflections", line, detail);
}

void Report_No_Solution(int k, int c, double deflection) {
    Write_Message_With(
        k < 1000 ? Msg::pushover_iterations_limit : Msg::pushover_tolerance, {},
        [c, deflection](int, bool) {
            Write_Input_Lines({input_line_positions.i_IterationsLine, input_line_positions.i_LoadCaseLine(1)}, true,
                              false);
            Name_Pushover_Deflection_Cause(c, deflection);
            Write_Cause_Input_Lines();
        },
        Message_Files::Report);
    // The error's title has always said 248; the run's error word is the same.
    run_state.i_ErrorNumber = 248;
}

// Solves step c; false when the analysis ends (the error word is then set).
bool Solve_Step(const Pushover_Steps& steps, int c) {
    Write_Runtime_Line("Computing pile response for pushover case " + Format_I0(c));
    Special_Case_Problem problem;
    problem.analysis = Special_Analysis::Pushover;
    problem.i_Type_BC = steps.i_HeadType(c);
    problem.Load1 = steps.Deflection(c);
    problem.Load2 = 0.0;
    problem.AxialLoad = special_analysis_controls.PushoverAxialLoad;
    problem.i_SoilMovementProfile = 0;
    int k = 0;
    switch (Solve_Special_Case(problem, k)) {
        case Special_Case_Outcome::Accepted: Record_Step(c); return run_state.i_ErrorNumber <= 0;
        case Special_Case_Outcome::Not_A_Number: Report_Not_A_Number(k, c); return false;
        case Special_Case_Outcome::Deflection_Limit:
        case Special_Case_Outcome::Iteration_Limit: Report_No_Solution(k, c, steps.Deflection(c)); return false;
        case Special_Case_Outcome::Error: break;
    }
    return false;
}

}  // namespace

void Compute_Pushover_Analysis() {
    if (!option_flags.ComputePushover) return;
    option_flags.PrintSummaryOnly = true;
    const int fixity = special_analysis_controls.i_PushoverFixity;
    const int n = Steps_Per_Condition();
    // A fixity without a head condition has no step to solve.
    const int steps = fixity == 2 ? 2 * n : (fixity == 0 || fixity == 1) ? n : 0;
    // A few kilobytes on the stack, once per run.
    Pushover_Steps series;
    series.count = steps;
    Set_Head_Conditions(series, steps == 0 ? 0 : n);
    Set_Deflections(series, steps == 0 ? 0 : n);

    iteration_state.i_NumPinnedPushoverSteps = 0;
    iteration_state.i_NumFixedPushoverSteps = 0;
    for (int c = 1; c <= steps; ++c)
        if (!Solve_Step(series, c)) return;
    Print_Pushover_Results(series);
}

}  // namespace korva
