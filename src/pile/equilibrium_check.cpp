/*
 * Checks by statics that a solved pile balances, one segment per call, from the head down. A call
 * for node i weighs the shears and moments at nodes i - 2 and i - 1 against the load between them,
 * taking the upper node's values from what the previous call left in iteration_state. The calls
 * must therefore run 3, 4, ... N, N + 1 without gaps. The largest imbalances are kept, and the
 * closing call judges them.
 */
#include "pile/equilibrium_check.h"

#include <cmath>
#include <string>

#include "output/messages.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"

namespace korva {

namespace {

// Node 1 is the head; the two fictitious nodes 0 and -1 above it live outside the node array.
double Deflection(int k) {
    if (k == 0) return iteration_state.YAboveHead1;
    if (k == -1) return iteration_state.YAboveHead2;
    return pile_node_arrays.YAtNode(k);
}

double Net_Lateral_Load(int k) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    return nodes.EquivLoadAtNode(k) - nodes.EsAtNode(k) * nodes.YAtNode(k);
}

std::string Moment_Unit() {
    return Trim_Right(unit_labels.UnitLength) + unit_labels.UnitHyphen + Trim_Right(unit_labels.UnitForce);
}

// The imbalances and where they are largest, as each file has always put them.
void Write_Imbalance_Lines(bool report, bool blank_after) {
    const Iteration_State& it = iteration_state;
    if (!report) {
        Write_Runtime_Line_Of(
            {"Maximum internal moment imbalance for pile solution         = ", Runtime_ES(it.MaxMomentImbalance, 12, 5),
             " ", Moment_Unit(), " at node ", Format_I0(run_state.i_NodeOfMaxMomentImbalance)});
        Write_Runtime_Line_Of(
            {"Maximum internal lateral force imbalance for pile  solution = ", Runtime_ES(it.MaxForceImbalance, 12, 5),
             " ", Trim_Right(unit_labels.UnitForce), " at node ", Format_I0(run_state.i_NodeOfMaxForceImbalance)});
        return;
    }
    Write_Report_Text("Maximum internal moment imbalance for pile        = ");
    Write_Real(it.MaxMomentImbalance, 12);
    Write_Report_Line_Of({" ", Moment_Unit()});
    if (blank_after) End_Report_Line();
    Write_Report_Text("Maximum internal lateral force imbalance for pile = ");
    Write_Real(it.MaxForceImbalance, 12);
    Write_Report_Line_Of({" ", Trim_Right(unit_labels.UnitForce)});
    if (blank_after) End_Report_Line();
}

void Write_Verdict(int report_flag) {
    const Iteration_State& it = iteration_state;
    const int units = run_options.IUNITS;
    const double imbalance = std::fabs(it.MaxMomentImbalance);
    // Both limits are the same moment, as 1 in-lb is about 0.000113 kN-m. The force imbalance is
    // printed but does not decide the verdict.
    const double limit = units == 1 ? 1.0 : 0.00011298;
    if (units != 1 && units != 2) return;

    if (!option_flags.PrintSummaryOnly && !option_flags.ComputeKmatrix && imbalance <= limit) {
        Write_Report_Lines(
            {"", "Output Verification: Computed forces and moments are within specified convergence limits.", ""});
    }
    // A not-a-number imbalance is no verification either.
    const bool beyond = imbalance > limit || std::isnan(imbalance);
    if (report_flag != 1 || !beyond) return;
    const bool us = units == 1;
    Write_Message_With(us ? Msg::solution_imbalance_us_units : Msg::solution_imbalance, {},
                       [us](int, bool report) { Write_Imbalance_Lines(report, !us); });
    // Printed, the warning is counted: a run that warns of its own results
    // does not end as a normal run.
    Warning_Place place;
    place.i_Case = run_state.i_CurrentCase;
    place.i_Node = run_state.i_NodeOfMaxMomentImbalance;
    const int c = place.i_Case;
    // In an LRFD run the current case is a combination, which has no load case line, so the place
    // keeps its default line.
    if (!option_flags.UseLRFD && c >= 1 && c <= kMaxLoadCases) place.i_Line = input_line_positions.i_LoadCaseLine(c);
    Register_Warning(kWarningOutOfBalance, place);
}

}  // namespace

void Check_Equilibrium_at_Node(int node, int report_flag) {
    Iteration_State& it = iteration_state;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const int N = pc.i_NumNodes;
    const int i = node;
    if (i < 3 || i > N + 1 || N < 3 || N > kMaxNodeSlots - 1) return;
    const double h = pc.IncrementLength;
    const double P = pc.CurrentAxialLoad;
    const double node_moment = node_result_scalars.NodeMoment;

    // Start the chain with the values of node 1. The gradient is EI times a third difference: for
    // y = x^3 and h = 1 the bracket is 8 - 2 - 2 + 8 = 12, halved to 6, the third derivative.
    // EqMomentPrev1 is not set here and must already hold the moment at node 2.
    if (i == 3) {
        it.EqMomentPrev2 = pc.BCMoment;
        it.EqMomentGradPrev2 = pile_node_arrays.EIAtNode(1) *
                               (Deflection(3) - 2.0 * Deflection(2) + 2.0 * Deflection(0) - Deflection(-1)) /
                               (2.0 * h * h * h);
        it.EqSlopePrev2 = (Deflection(2) - Deflection(0)) / (2.0 * h);
    }

    double S1, G1, M1;
    if (i <= N) {
        S1 = (Deflection(i) - Deflection(i - 2)) / (2.0 * h);
        G1 = (node_moment - it.EqMomentPrev2) / (2.0 * h);
        M1 = it.EqMomentPrev1;
    } else {
        // No node lies below the tip, so the slope is one-sided. With G1 = -P * S1, V1 becomes
        // zero; the tip shear is taken off F below.
        S1 = (Deflection(N) - Deflection(N - 1)) / h;
        G1 = -P * S1;
        M1 = 0.0;
    }

    const double V2 = it.EqMomentGradPrev2 + P * it.EqSlopePrev2;
    const double V1 = G1 + P * S1;
    const double q2 = Net_Lateral_Load(i - 2);
    const double q1 = Net_Lateral_Load(i - 1);
    double F = V2 - V1 + h * (q2 + q1) / 2.0;
    if (i == N + 1) F -= it.PileTipShear;
    // Moments about the lower node: the upper half of the load acts with arm h, the lower half
    // with none.
    const double Mb = (V2 + h * q2 / 2.0) * h + P * (Deflection(i - 2) - Deflection(i - 1)) + (it.EqMomentPrev2 - M1);

    // Compared by size, stored with its sign. The maxima are not cleared here, so those of an
    // earlier solution carry over unless reset before node 3.
    if (std::fabs(Mb) > std::fabs(it.MaxMomentImbalance)) {
        it.MaxMomentImbalance = Mb;
        run_state.i_NodeOfMaxMomentImbalance = i;
    }
    if (std::fabs(F) > std::fabs(it.MaxForceImbalance)) {
        it.MaxForceImbalance = F;
        run_state.i_NodeOfMaxForceImbalance = i;
    }

    if (i > N) Write_Verdict(report_flag);

    // Move down one node: the values at i - 1 become the upper end of the next segment.
    it.EqMomentPrev2 = M1;
    it.EqMomentPrev1 = node_moment;
    it.EqMomentGradPrev2 = G1;
    it.EqSlopePrev2 = S1;
}

}  // namespace korva
