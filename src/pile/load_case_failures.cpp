#include <climits>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "pile/load_case_internal.h"
#include "pile/pile_records.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "input/input_records.h"

namespace korva {

namespace {

std::string Length_Unit() { return Fixed_Text(unit_labels.UnitLength, 3); }

void Write_Lines(std::initializer_list<const char*> lines) {
    for (const char* line : lines) Write_Text_Line(line);
}

// The note on raising the tolerance, in the run's unit system.
void Write_Tolerance_Note(bool us, double d, bool estimate_failed) {
    Write_Text_Line("The current value for convergence tolerance is less than the recommended upper limit of ");
    Write_Text_Line(us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                       : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    Write_Text_Line("greater than " + Report_ES(d, 12, 4) + " " + Length_Unit() + ".");
    End_Report_Line();
    if (us)
        Write_Text_Line("It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (estimate_failed)
        Write_Text_Line("It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    else
        Write_Text_Line("It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
    End_Report_Line();
}

void Write_Convergence_Advice() {
    const Iteration_State& it = iteration_state;
    const int L = run_options.IterationsLimit;
    const double tol = run_options.ConvergenceTolerance;
    const double d = it.dYmax;
    const int units = run_options.IUNITS;
    const double E = std::fabs(L + (d - tol) / it.DeltadYmax);

    Write_Text_Line(std::string(77, '-'));
    Write_Text_Line("         Analysis of Convergence Performance and Recommendations for         ");
    Write_Text_Line("         Modification of Iterations Limit and Convergence Tolerance          ");
    Write_Text_Line(std::string(77, '-'));
    End_Report_Line();
    Write_Text_Line("The following recommendations are made on the basis of an analysis of ");
    Write_Text_Line("convergence performance for the last analysis. ");
    End_Report_Line();

    // An estimate that is not finite (no change at all between the last two
    // passes) cannot be turned into a number of iterations either.
    if (!std::isfinite(E)) {
        Write_Text_Line("The estimated number of iterations needed to obtain a solution cannot be computed.");
        Write_Text_Line("for the current convergence limit values.");
        End_Report_Line();
        if (units == 1 && tol < 0.0001 && L <= 1000 && d < 0.0001) Write_Tolerance_Note(true, d, true);
        if (units == 2 && tol < 2.54e-6 && d < 2.54e-6) Write_Tolerance_Note(false, d, true);
        return;
    }

    // A finite estimate beyond any count is shown as the largest count.
    const long long n = E < 9.2e18 ? static_cast<long long>(E) : LLONG_MAX;
    Write_Text_Line("The estimated number of iterations needed to obtain a solution for the current convergence ");
    Write_Text_Line("tolerance value is " + Format_I0(n) + " iterations.");
    End_Report_Line();
    if (units != 1 && units != 2) return;
    const bool us = units == 1;
    const double limit = us ? 0.0001 : 2.54e-6;

    if (tol < limit && (!us || L <= 1000)) {
        if (n < 1000) {
            Write_Text_Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (n > 1000) {
            Write_Text_Line(us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                               : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
            Write_Text_Line("solution can only be obtained if the convergence tolerance is increased in value.");
            End_Report_Line();
        }
        if (d < limit) Write_Tolerance_Note(us, d, false);
    }
    if (d >= limit) {
        if (n < 1000 && L < 1000) {
            Write_Lines({"The analysis of convergence performance found that it is not likely that a ",
                         "solution can be obtained by changing the solution criteria for this problem. ",
                         "However, the maximum number of iterations is less than 1000, so a solution ",
                         "may be obtained by raising the maximum number of iterations to 1000."});
            End_Report_Line();
        } else if (!(n == 1000 && L < 1000)) {
            Write_Lines({"The analysis of convergence performance found that it is not possible to obtain a ",
                         "solution by changing the solution criteria for this problem. This indicates that  ",
                         "the pile is loaded above its structural and/or geotechnical capacity."});
        }
    }
}

void Write_Value_Line(const std::string& label, double value) {
    Write_Text_Line(label + Report_ES(value, 12, 4) + " " + Length_Unit());
    End_Report_Line();
}

}  // namespace

void Write_Failed_Case_Header(int c) {
    End_Report_Line();
    End_Report_Line();
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line(Blanks(19) + "Lateral Loading Analysis for Load Case Number " + Format_I0(c));
    Write_Text_Line(std::string(80, '-'));
    End_Report_Line();
}

void Report_Not_A_Number(int c, int k) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    Write_Failed_Case_Header(c);
    Write_Text_Line("**** Runtime Error No. 28 ****");
    End_Report_Line();
    if (std::isnan(nodes.YAtNode(1))) {
        Write_Text_Line("An error has occured when computing pile-top deflection.");
        Write_Text_Line("Top deflection is Not-A-Number after iteration " + Format_I0(k));
    } else {
        Write_Text_Line("An error has occured when computing maximum change in deflections.");
        Write_Text_Line("Maximum change in deflection is Not-A-Number after iteration " + Format_I0(k));
    }
    const std::string prefix = "Iteration " + Format_I0(k);
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        if (std::isnan(nodes.YAtNode(i)))
            Write_Runtime_Line(prefix + ", computed deflection Y is not-a-number at node " + Format_I0(i));
        if (std::isnan(nodes.EsAtNode(i)))
            Write_Runtime_Line(prefix + ", computed soil modulus Es is not-a-number at node " + Format_I0(i));
        if (std::isnan(nodes.EIAtNode(i)))
            Write_Runtime_Line(prefix + ", computed EI is not-a-number at node " + Format_I0(i));
    }
    run_state.i_ErrorNumber = 228;
}

void Report_Deflection_Limit(int c) {
    const std::string head_line = "          The computed deflection of the pile head is " +
                                  Report_ES(pile_node_arrays.YAtNode(1), 12, 4) + " " + Length_Unit();
    const std::string limit_line = "          The specified deflection iteration limit is    " +
                                   Report_ES(run_options.MaxDeflectionLimit, 12, 4) + " " + Length_Unit();
    Write_Failed_Case_Header(c);
    Write_Lines({"", "", "**** Runtime Error No. 9 ****", "",
                 "An error in the analysis was detected by the program. ", "",
                 "Problem:  The computed deflection is larger than the specified deflection iteration limit.", ""});
    Write_Text_Line(head_line);
    Write_Text_Line(limit_line);
    Write_Lines({"          This error may be due to overloading the pile or bad input data.", "",
                 "Solution: Please check input values for pile loading and soil properties for accuracy ",
                 "          and/or increase the diameter and/or length of the pile if necessary.", ""});

    const std::string rt_head = "          The computed deflection of the pile head is " +
                                Runtime_ES(pile_node_arrays.YAtNode(1), 12, 4) + " " + Length_Unit();
    const std::string rt_limit = "          The specified deflection iteration limit is    " +
                                 Runtime_ES(run_options.MaxDeflectionLimit, 12, 4) + " " + Length_Unit();
    for (const std::string& line :
         {std::string(""), std::string(""), std::string("**** Runtime Error No. 9 ****"), std::string(""),
          std::string("An error in the analysis was detected by the program. "), std::string(""),
          std::string("Problem:  The computed deflection is larger than the specified deflection iteration limit."),
          std::string(""), rt_head, rt_limit,
          std::string("          This error may be due to overloading the pile or bad input data."), std::string(""),
          std::string("Solution: Please check input values for pile loading and soil properties for accuracy "),
          std::string(""), std::string("          and/or increase the diameter and/or length of the pile if necessary."),
          std::string("")})
        Write_Runtime_Line(line);
    Report_Error(Error_Code("RUN", 9), 209);
}

void Report_No_Convergence(int c) {
    const Iteration_State& it = iteration_state;
    Write_Failed_Case_Header(c);
    End_Report_Line();
    End_Report_Line();
    Write_Text_Line(std::string(36, '-'));
    Write_Text_Line("  ****  Runtime Error No. 10  ****  ");
    Write_Text_Line(std::string(36, '-'));
    End_Report_Line();
    Write_Text_Line("The analysis failed to converge within the limit of " + Format_I0(run_options.IterationsLimit) +
                    " iterations.");
    End_Report_Line();
    Write_Value_Line("Maximum change in nodal deflections                      = ", it.dYmax);
    Write_Value_Line("Maximum change in nodal deflections from prior iteration = ", it.DeltadYmax);
    Write_Value_Line("Minimum change in nodal deflections in all interations   = ", it.dYmaxMin);
    Write_Value_Line("Specified convergence tolerance on nodal deflections     = ", run_options.ConvergenceTolerance);
    End_Report_Line();
    Write_Convergence_Advice();
    Report_Error(Error_Code("RUN", 10), 210);
}

}  // namespace korva
