// Buckling study: the same pile-head loading under an axial thrust growing in
// equal steps from zero; the growth of the head deflection is fitted by a
// hyperbola whose asymptote estimates the buckling load.
#include "analyses/pile_buckling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "records/pushover_buckling_records.h"
#include "analyses/special_case_solution.h"
#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "pile/node_results.h"
#include "records/pile_records.h"

namespace korva {

namespace {

bool Section_1_Has_Capacity() { return pile_section(1).i_Section_Type < 11; }

void Cap_Largest_Thrust() {
    Special_Analysis_Controls& k = special_analysis_controls;
    const double capacity = pile_section(1).Section_Axial_Capacity;
    if (!Section_1_Has_Capacity() || !(capacity < k.BucklingMaxLoad)) return;
    // The line of the largest thrust, the value cut to the capacity.
    Warning_Place place;
    place.i_Line = input_line_positions.i_BucklingMaxLoadLine;
    constexpr Msg id = Msg::buckling_load_beyond_capacity;
    Write_Block_Naming_Line(Message_Lines(id, {}, true), place.i_Line, true);
    k.BucklingMaxLoad = capacity;
    Register_Warning(Message_Row_Of(id).number, place);
}

}  // namespace

double Buckling_Second_Head_Value() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    switch (k.i_BucklingFixity) {
        case 0: return k.BucklingMoment;
        case 1: return k.BucklingSlope;
        default: return k.BucklingRotStiffness;
    }
}

namespace {

// Thrust of trial k of n: a single trial is the first value, zero, and the
// last trial is the largest thrust exactly.
double Trial_Thrust(int k, int n) {
    const double Pmax = special_analysis_controls.BucklingMaxLoad;
    if (n <= 1 || k <= 1) return 0.0;
    if (k == n) return Pmax;
    return (k - 1) * Pmax / (n - 1);
}

void Record_Row(int r, double thrust) {
    Buckling_Results& b = buckling_results;
    Node_Result_Scalars& res = node_result_scalars;
    iteration_state.MaxForceImbalance = 0.0;
    iteration_state.MaxMomentImbalance = 0.0;
    res.MaxMoment = 0.0;
    res.MaxShear = 0.0;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        Compute_Node_Results(i);
        if (i == 1) b.BucklingTopV(r) = res.NodeShear;
        if (std::fabs(res.NodeMoment) > std::fabs(res.MaxMoment)) res.MaxMoment = res.NodeMoment;
        if (std::fabs(res.NodeShear) > std::fabs(res.MaxShear)) res.MaxShear = res.NodeShear;
    }
    b.BucklingThrust(r) = thrust;
    b.BucklingTopY(r) = pile_node_arrays.YAtNode(1);
    b.BucklingMaxMoment(r) = res.MaxMoment;
    b.BucklingMaxShear(r) = res.MaxShear;
}

// Runs the trials; returns the number of rows kept. The error word is set
// when a called routine failed.
int Run_Trials() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    // The reader has told the user about a count beyond what the table
    // holds; the study takes as many trials as it holds, up to the same
    // largest thrust. A fixity without a head condition has no trial.
    const int fixity = k.i_BucklingFixity;
    const int n = (fixity >= 0 && fixity <= 2) ? std::clamp(k.i_NumBucklingLoads, 0, kMaxBucklingRows) : 0;
    int rows = 0;
    for (int trial = 1; trial <= n; ++trial) {
        Special_Case_Problem problem;
        problem.analysis = Special_Analysis::Buckling;
        problem.i_Type_BC = fixity + 1;
        problem.Load1 = k.BucklingShear;
        problem.Load2 = Buckling_Second_Head_Value();
        problem.AxialLoad = Trial_Thrust(trial, n);
        problem.i_SoilMovementProfile = 0;
        // As the distributed loads of other runs are those of the last case
        // solved, those of an LRFD run are the last combination's.
        if (option_flags.UseLRFD) problem.i_LRFDCombination = run_state.i_CurrentCase;
        pile_case_scalars.IncrementLength = pile_geometry.PileLength / pile_geometry.i_NumPileIncrements;
        Write_Runtime_Line("Computing lateral response of pile buckling trial " + Format_I0(trial));
        int iteration = 0;
        Name_Buckling_Load_Causes(trial, problem.AxialLoad);
        const Special_Case_Outcome outcome = Solve_Special_Case(problem, iteration);
        if (outcome == Special_Case_Outcome::Error || run_state.i_ErrorNumber > 0) return rows;
        Forget_Cause_Input_Lines();
        if (outcome != Special_Case_Outcome::Accepted) break;
        const bool within = std::fabs(pile_node_arrays.YAtNode(1)) <= run_options.MaxDeflectionLimit &&
                            std::fabs(iteration_state.dYmax) < run_options.ConvergenceTolerance;
        if (!within) continue;
        ++rows;
        Record_Row(rows, problem.AxialLoad);
        if (run_state.i_ErrorNumber > 0) return rows;
    }
    return rows;
}

double Fitted_Or_Limited_Capacity(const Buckling_Fit& fit) {
    const Buckling_Results& b = buckling_results;
    const double Pmax = special_analysis_controls.BucklingMaxLoad;
    const double PR = b.BucklingThrust(fit.i_FitRows);
    // Without a usable fit the last thrust that had a solution is all the
    // analysis can vouch for.
    if (!fit.b_Fitted || PR < Pmax) return PR;
    return std::min(Pmax, fit.Fitted);
}

}  // namespace

// The head shear and the largest thrust of the study, named before a
// trial as the likely causes of a failure to solve it (forgotten when it is
// solved): a shear or a thrust that no pile carries, most often in another
// unit.
void Name_Buckling_Load_Causes(int trial, double thrust) {
    const Input_Line_Positions& at = input_line_positions;
    const Special_Analysis_Controls& k = special_analysis_controls;
    const std::string force = " " + Trim(unit_labels.UnitForce);
    Name_Cause("buckling_loads", at.i_BucklingShearLine,
               "the shear at the head of the buckling trials, " + Trim(Report_ES(k.BucklingShear, 12, 4)) + force +
                   ".");
    Name_Cause("buckling_loads", at.i_BucklingMaxLoadLine,
               "the largest thrust of the buckling trials, " + Trim(Report_ES(k.BucklingMaxLoad, 12, 4)) + force +
                   (trial > 0 ? "; trial " + Format_I0(trial) + " carried " + Trim(Report_ES(thrust, 12, 4)) + force
                              : std::string()) +
                   ".");
}

void Fit_Buckling_Capacity(Buckling_Fit& fit) {
    Buckling_Results& b = buckling_results;
    int R = fit.i_Rows;
    double a = 0.0, bb = 1.0, r2 = 0.0, capacity = 0.0;
    if (R >= 3) {
        for (int i = 2; i <= R; ++i)
            if (b.BucklingTopY(i) * b.BucklingTopY(1) <= 0.0) {
                R = i - 1;
                break;
            }
        const int m = R - 1;
        if (m >= 1) {
            double mx = 0.0, my = 0.0;
            for (int j = 2; j <= R; ++j) {
                const double X = b.BucklingTopY(j) - b.BucklingTopY(1);
                mx += X;
                my += X / b.BucklingThrust(j);
            }
            mx /= m;
            my /= m;
            double sxy = 0.0, sxx = 0.0, syy = 0.0;
            for (int j = 2; j <= R; ++j) {
                const double X = b.BucklingTopY(j) - b.BucklingTopY(1);
                const double Y = X / b.BucklingThrust(j);
                sxy += (Y - my) * (X - mx);
                sxx += (X - mx) * (X - mx);
                syy += (Y - my) * (Y - my);
            }
            a = sxy / sxx;
            bb = my - mx * a;
            if (std::isnan(a)) {
                a = 0.0;
            } else {
                capacity = 1.0 / a;
            }
            if (std::isnan(bb)) bb = 1.0;
            const double r = sxy / (m * std::sqrt(sxx / m) * std::sqrt(syy / m));
            r2 = std::isnan(r) ? 0.0 : r * r;
        } else {
            a = 0.0;
            bb = 1.0;
        }
    }
    fit.i_FitRows = R;
    fit.Fitted = capacity;
    fit.b_Fitted = fit.i_Rows >= 3 && std::isfinite(capacity) && capacity > 0.0;
    fit.RSquared = r2;
    b.BucklingFitA = a;
    b.BucklingFitB = bb;
    b.BucklingCapacity = Fitted_Or_Limited_Capacity(fit);
}

void Compute_Pile_Buckling_Analysis() {
    if (!option_flags.ComputePileBuckling) return;
    option_flags.PrintSummaryOnly = false;

    Cap_Largest_Thrust();
    Buckling_Fit fit;
    fit.i_Rows = Run_Trials();
    if (run_state.i_ErrorNumber > 0) return;

    Print_Buckling_Heading();
    if (fit.i_Rows == 0) {
        Print_Buckling_Failure();
        return;
    }
    fit.b_StructuralLimit = Section_1_Has_Capacity() &&
                            special_analysis_controls.BucklingMaxLoad == pile_section(1).Section_Axial_Capacity;
    Fit_Buckling_Capacity(fit);
    Print_Buckling_Results(fit);
    option_flags.PrintSummaryOnly = false;
}

}  // namespace korva
