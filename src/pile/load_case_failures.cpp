/*
 * Writes the report blocks for three ways a load case can fail: a result that is not a number, a
 * deflection beyond its limit, and no convergence within the iteration limit. Each block opens
 * with the same case header, adds the causes and the input line of the case, and ends by recording
 * the error. The functions read the state the solver left behind, so they must run before another
 * case overwrites it.
 */
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/messages.h"
#include "pile/load_case_internal.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"

namespace korva {

namespace {

std::string Length_Unit() { return Fixed_Text(unit_labels.UnitLength, 3); }

// The note on raising the tolerance, in the run's unit system.
void Write_Tolerance_Note(bool us, double d, bool estimate_failed) {
    Write_Message(Msg::convergence_tolerance_below_limit, {}, Message_Files::Report);
    Write_Message(us ? Msg::convergence_tolerance_raise_us : Msg::convergence_tolerance_raise_si,
                  {{"change", Report_ES(d, 12, 4)}, {"unit", Length_Unit()}}, Message_Files::Report);
    // A failed estimate changes the ceiling text in SI runs only; US runs use one text for both.
    Write_Message(us                ? Msg::convergence_tolerance_ceiling_us
                  : estimate_failed ? Msg::convergence_tolerance_ceiling_si_estimate_failed
                                    : Msg::convergence_tolerance_ceiling_si,
                  {}, Message_Files::Report);
}

// Estimates how many iterations would have been enough and chooses the advice from it, the
// tolerance and the last change.
void Write_Convergence_Advice() {
    const Iteration_State& it = iteration_state;
    const int L = run_options.IterationsLimit;
    const double tol = run_options.ConvergenceTolerance;
    const double d = it.dYmax;
    const int units = run_options.IUNITS;
    // Extends the last trend in a straight line: the excess over the tolerance divided by the
    // latest change of dYmax, added to the limit. With L = 100, d = 0.005, tol = 0.001 and
    // DeltadYmax = 0.0001 this gives 100 + 40 = 140.
    const double E = std::fabs(L + (d - tol) / it.DeltadYmax);

    Write_Message(Msg::convergence_advice, {}, Message_Files::Report);

    // An estimate that is not finite (no change at all between the last two
    // passes) cannot be turned into a number of iterations either.
    if (!std::isfinite(E)) {
        Write_Message(Msg::convergence_estimate_unknown, {}, Message_Files::Report);
        if (units == 1 && tol < 0.0001 && L <= 1000 && d < 0.0001) Write_Tolerance_Note(true, d, true);
        if (units == 2 && tol < 2.54e-6 && d < 2.54e-6) Write_Tolerance_Note(false, d, true);
        return;
    }

    // A finite estimate beyond any count is shown as the largest count.
    const long long n = E < 9.2e18 ? static_cast<long long>(E) : LLONG_MAX;
    Write_Message(Msg::convergence_estimate, {{"iterations", Format_I0(n)}}, Message_Files::Report);
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    // The same length in both systems: 0.0001 inches is 2.54e-6 meters.
    const double limit = us ? 0.0001 : 2.54e-6;

    // A tolerance this tight may itself be the obstacle. US runs must also have an iteration limit
    // of at most 1000; SI runs have no such condition. An estimate of exactly 1000 adds neither
    // message.
    if (tol < limit && (!us || L <= 1000)) {
        if (n < 1000) {
            Write_Message(Msg::convergence_more_iterations, {}, Message_Files::Report);
        } else if (n > 1000) {
            Write_Message(us ? Msg::convergence_tolerance_only_us : Msg::convergence_tolerance_only_si, {},
                          Message_Files::Report);
        }
        if (d < limit) Write_Tolerance_Note(us, d, false);
    }
    if (d >= limit) {
        // Here the last change is still large. With d = 0.01 inches and n = 140, a limit of 100
        // gives "not likely", while a limit of 1000 gives "not possible".
        if (n < 1000 && L < 1000) {
            Write_Message(Msg::convergence_not_likely, {}, Message_Files::Report);
        } else if (!(n == 1000 && L < 1000)) {
            Write_Message(Msg::convergence_not_possible, {}, Message_Files::Report);
        }
    }
}

}  // namespace

void Write_Failed_Case_Header(int c) {
    End_Report_Line();
    End_Report_Line();
    Write_Dash_Line(80);
    Write_Blanks(19);
    Write_Report_Line_Of({"Lateral Loading Analysis for Load Case Number ", Format_I0(c)});
    Write_Dash_Line(80);
    End_Report_Line();
}

// The report names the case and the iteration k; the runtime file then lists every node whose
// deflection, soil modulus or stiffness is not a number, up to three lines a node. Infinite values
// are not listed.
void Report_Not_A_Number(int c, int k) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    Write_Failed_Case_Header(c);
    const std::string iteration = Format_I0(k);
    Write_Message(std::isnan(nodes.YAtNode(1)) ? Msg::case_top_deflection_not_a_number
                                               : Msg::case_deflection_change_not_a_number,
                  {{"iteration", iteration}}, Message_Files::Report);
    Write_Failed_Case_Line(c);
    // The line number is 0 in an LRFD run or for a case out of range.
    Write_Input_Lines({Load_Case_Input_Line(c)}, true, false);
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        const std::string node = Format_I0(i);
        const Message_Fields fields = {{"iteration", iteration}, {"node", node}};
        if (std::isnan(nodes.YAtNode(i)))
            Write_Message(Msg::node_deflection_not_a_number, fields, Message_Files::Runtime);
        if (std::isnan(nodes.EsAtNode(i)))
            Write_Message(Msg::node_modulus_not_a_number, fields, Message_Files::Runtime);
        if (std::isnan(nodes.EIAtNode(i)))
            Write_Message(Msg::node_stiffness_not_a_number, fields, Message_Files::Runtime);
    }
    // The error word comes from the head-deflection message, whichever of the two messages was
    // written.
    run_state.i_ErrorNumber = Message_Error_Word(Msg::case_top_deflection_not_a_number);
}

void Report_Deflection_Limit(int c) {
    const std::string head = Report_ES(pile_node_arrays.YAtNode(1), 12, 4);
    const std::string limit = Report_ES(run_options.MaxDeflectionLimit, 12, 4);
    const std::string unit = Length_Unit();
    Write_Failed_Case_Header(c);
    // The causes worked out from the numbers, then the lines of the case.
    Write_Message_With(Msg::deflection_limit, {{"head", head}, {"limit", limit}, {"unit", unit}},
                       [c](int slot, bool report) {
                           // Slot 1 of the message takes the causes, any other slot the input
                           // line. The opposite flags send that line only to the file being
                           // written.
                           if (slot == 1)
                               Write_Deflection_Limit_Causes(c, report);
                           else
                               Write_Input_Lines({Load_Case_Input_Line(c)}, report, !report);
                       });
    Report_Message_Error(Msg::deflection_limit);
}

void Report_No_Convergence(int c) {
    const Iteration_State& it = iteration_state;
    const std::string unit = Length_Unit();
    Write_Failed_Case_Header(c);
    Write_Message_With(
        Msg::no_convergence,
        {{"limit", Format_I0(run_options.IterationsLimit)},
         {"change", Report_ES(it.dYmax, 12, 4)},
         {"prior_change", Report_ES(it.DeltadYmax, 12, 4)},
         {"least_change", Report_ES(it.dYmaxMin, 12, 4)},
         {"tolerance", Report_ES(run_options.ConvergenceTolerance, 12, 4)},
         {"unit", unit}},
        [c](int slot, bool) {
            // Slot 1 explains how far the case was from converging, and the other slot gives the
            // advice. This message goes to the report alone, so the file flag is ignored.
            if (slot == 1) {
                Write_No_Convergence_Causes(c);
                Write_Input_Lines({Load_Case_Input_Line(c)}, true, false);
            } else {
                Write_Convergence_Advice();
            }
        },
        Message_Files::Report);
    Report_Message_Error(Msg::no_convergence);
}

}  // namespace korva
