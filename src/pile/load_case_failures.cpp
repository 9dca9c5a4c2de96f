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
    Write_Report_Lines(
        {"The current value for convergence tolerance is less than the recommended upper limit of ",
         us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
            : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "});
    Write_Report_Line_Of({"greater than ", Report_ES(d, 12, 4), " ", Length_Unit(), "."});
    End_Report_Line();
    Write_Report_Lines({us ? "It is recommended that the convergence tolerance not be raised above 0.0001 inches."
                        : estimate_failed
                            ? "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."
                            : "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.",
                        ""});
}

void Write_Convergence_Advice() {
    const Iteration_State& it = iteration_state;
    const int L = run_options.IterationsLimit;
    const double tol = run_options.ConvergenceTolerance;
    const double d = it.dYmax;
    const int units = run_options.IUNITS;
    const double E = std::fabs(L + (d - tol) / it.DeltadYmax);

    Write_Dash_Line(77);
    Write_Report_Lines({"         Analysis of Convergence Performance and Recommendations for         ",
                        "         Modification of Iterations Limit and Convergence Tolerance          "});
    Write_Dash_Line(77);
    Write_Report_Lines({"", "The following recommendations are made on the basis of an analysis of ",
                        "convergence performance for the last analysis. ", ""});

    // An estimate that is not finite (no change at all between the last two
    // passes) cannot be turned into a number of iterations either.
    if (!std::isfinite(E)) {
        Write_Report_Lines({"The estimated number of iterations needed to obtain a solution cannot be computed.",
                            "for the current convergence limit values.", ""});
        if (units == 1 && tol < 0.0001 && L <= 1000 && d < 0.0001) Write_Tolerance_Note(true, d, true);
        if (units == 2 && tol < 2.54e-6 && d < 2.54e-6) Write_Tolerance_Note(false, d, true);
        return;
    }

    // A finite estimate beyond any count is shown as the largest count.
    const long long n = E < 9.2e18 ? static_cast<long long>(E) : LLONG_MAX;
    Write_Report_Lines({"The estimated number of iterations needed to obtain a solution for the current convergence "});
    Write_Report_Line_Of({"tolerance value is ", Format_I0(n), " iterations."});
    End_Report_Line();
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const double limit = us ? 0.0001 : 2.54e-6;

    if (tol < limit && (!us || L <= 1000)) {
        if (n < 1000) {
            Write_Report_Lines(
                {"A solution may be possible by increasing the maximum number of iterations to above this value."});
        } else if (n > 1000) {
            Write_Report_Lines(
                {us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                    : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
                 "solution can only be obtained if the convergence tolerance is increased in value.", ""});
        }
        if (d < limit) Write_Tolerance_Note(us, d, false);
    }
    if (d >= limit) {
        if (n < 1000 && L < 1000) {
            Write_Report_Lines({"The analysis of convergence performance found that it is not likely that a ",
                                "solution can be obtained by changing the solution criteria for this problem. ",
                                "However, the maximum number of iterations is less than 1000, so a solution ",
                                "may be obtained by raising the maximum number of iterations to 1000.", ""});
        } else if (!(n == 1000 && L < 1000)) {
            Write_Report_Lines({"The analysis of convergence performance found that it is not possible to obtain a ",
                                "solution by changing the solution criteria for this problem. This indicates that  ",
                                "the pile is loaded above its structural and/or geotechnical capacity."});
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

void Report_Not_A_Number(int c, int k) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    Write_Failed_Case_Header(c);
    const std::string iteration = Format_I0(k);
    Write_Message(std::isnan(nodes.YAtNode(1)) ? Msg::case_top_deflection_not_a_number
                                               : Msg::case_deflection_change_not_a_number,
                  {{"iteration", iteration}}, Message_Files::Report);
    Write_Failed_Case_Line(c);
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
