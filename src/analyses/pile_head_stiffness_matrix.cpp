// The two series of head problems behind the pile-head stiffness matrix:
// deflections (or shears) with the head rotation held at zero, then rotations
// (or moments) with the head deflection held at zero.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "analyses/pile_head_stiffness.h"
#include "analyses/special_case_solution.h"
#include "common/maths.h"
#include "records/stiffness_length_records.h"
#include "common/fortran_format.h"
#include "input/cause_lines.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "pile/node_results.h"
#include "records/pile_records.h"

namespace korva {

namespace {

// The head loads the series are scaled from: those of load case 1, or in an
// LRFD run those of its first combination (what "load case 1" means there).
struct Series_Basis {
    double Load1 = 0.0;
    double Load2 = 0.0;
    double AxialLoad = 0.0;
};

Series_Basis Basis_Of_The_Series() {
    Series_Basis basis;
    if (option_flags.UseLRFD && lrfd_input.i_NumLRFDCombinations >= 1) {
        basis.Load1 = lrfd_factored_loads.FactoredShear(1);
        basis.Load2 = lrfd_factored_loads.FactoredMoment(1);
        basis.AxialLoad = lrfd_factored_loads.FactoredAxial(1);
    } else {
        basis.Load1 = load_cases.Load1(1);
        basis.Load2 = load_cases.Load2(1);
        basis.AxialLoad = load_cases.AxialLoad(1);
    }
    return basis;
}

// A series maximum of zero would give no stiffness at all; method 0 starts
// from a small load instead (none in generic units).
void Replace_Zero_Loads(Series_Basis& basis) {
    const int units = run_options.IUNITS;
    if (units != run_options.i_CodeUSCS && units != run_options.i_CodeSI) return;
    const bool us = units == run_options.i_CodeUSCS;
    if (std::fabs(basis.Load1) < 1e-7) basis.Load1 = us ? 10.0 : 0.0444822;
    if (std::fabs(basis.Load2) < 1e-7) basis.Load2 = us ? 1.0 : 0.0001129848;
}

// The j-th value of a series of n values up to X.
double Series_Value(int j, int n, double X, bool logarithmic) {
    const double x1 = X / n;
    if (j == 1) return x1;
    if (logarithmic) return x1 + (X - x1) * korva::log10(static_cast<double>(j)) / korva::log10(static_cast<double>(n));
    double x = x1;
    for (int i = 2; i <= j; ++i) x += X / n;
    return x;
}

// The head problems of the two series: the matrix's own, never the user's
// load cases.
struct Stiffness_Series {
    Array1<int, 2 * kMaxStiffnessPoints> i_LoadType;
    Array1<double, 2 * kMaxStiffnessPoints> Load1;
    Array1<double, 2 * kMaxStiffnessPoints> Load2;
    double AxialLoad = 0.0;
};

void Set_Up_Series(Stiffness_Series& series, int n) {
    const Special_Analysis_Controls& k = special_analysis_controls;
    Stiffness_Series& lc = series;
    const int method = k.i_KMatrixMethod;
    const int spacing = k.i_KMatrixDistribution;
    Series_Basis basis = Basis_Of_The_Series();
    if (method == 0) Replace_Zero_Loads(basis);

    double X1 = basis.Load1, X2 = basis.Load2;
    int type1 = 2, type2 = 4;
    if (method == 1) {
        X1 = case_head_results.CaseTopY(1);
        X2 = case_head_results.CaseRotation(1);
    } else if (method == 2) {
        X1 = k.KMatrixMaxDeflection;
        X2 = k.KMatrixMaxRotation;
    }
    if (method != 0) type1 = type2 = 5;
    for (int j = 1; j <= n; ++j) {
        const int c1 = j, c2 = n + j;
        lc.i_LoadType(c1) = type1;
        lc.Load1(c1) = Series_Value(j, n, X1, spacing == 0);
        lc.Load2(c1) = 0.0;
        lc.i_LoadType(c2) = type2;
        lc.Load1(c2) = 0.0;
        lc.Load2(c2) = Series_Value(j, n, X2, spacing == 0);
    }
    series.AxialLoad = basis.AxialLoad;
}

void Record_Point(int c) {
    const Node_Result_Scalars& r = node_result_scalars;
    Case_Head_Results& h = case_head_results;
    Compute_Node_Results(1);
    h.CaseHeadSlope(c) = r.HeadSlope;
    h.CaseHeadShear(c) = r.NodeShear;
    h.CaseHeadMoment(c) = r.NodeMoment;
    h.CaseHeadY(c) = pile_node_arrays.YAtNode(1);
    Write_Runtime_Line("   i_Type_BC             = " + Format_I(pile_case_scalars.i_Type_BC, 12));
    Write_Runtime_Line("   Pile-head deflection  = " + Runtime_ES(pile_node_arrays.YAtNode(1), 12, 3));
    Write_Runtime_Line("   Pile-head moment      = " + Runtime_ES(r.NodeMoment, 12, 3));
    Write_Runtime_Line("   Pile-head shear force = " + Runtime_ES(r.NodeShear, 12, 3));
    Write_Runtime_Line("   Pile-head rotation    = " + Runtime_ES(r.HeadSlope, 12, 3));
}

// The method line of FOUNDATION STIFFNESS, else load case 1, whose loads
// the series is made from.
void Write_Stiffness_Control_Line() {
    const Input_Line_Positions& at = input_line_positions;
    Write_Input_Lines({at.i_KMatrixMethodLine > 0 ? at.i_KMatrixMethodLine : at.i_LoadCaseLine(1)}, true, false);
}

// The limit the step reached, and the deflection that sets the series'
// loading: a deflection typed in another unit asks the pile for more than
// the iterations can reach.
void Name_Stiffness_Iteration_Causes(int c) {
    const Input_Line_Positions& at = input_line_positions;
    Name_Cause("stiffness_iterations", at.i_IterationsLine,
               "the limit of " + Format_I0(run_options.IterationsLimit) + " iterations, which loading step " +
                   Format_I0(c) + " of the stiffness series reached.");
    if (special_analysis_controls.i_KMatrixMethod == 2)
        Name_Cause("stiffness_iterations", at.i_KMatrixDeflectionLine,
                   "the largest head deflection of the stiffness series, " +
                       Trim(Report_ES(special_analysis_controls.KMatrixMaxDeflection, 12, 4)) + " " +
                       Trim(unit_labels.UnitLength) + ", from which its loading steps are made.");
}

void Report_Not_A_Number(int k) {
    Write_Message(Msg::stiffness_not_a_number, {{"iteration", Format_I0(k)}}, Message_Files::Report);
    Write_Stiffness_Control_Line();
    run_state.i_ErrorNumber = Message_Error_Word(Msg::stiffness_not_a_number);
}

// Returns true when the failure stops the run (the iteration limit).
bool Report_Point_Failure(const Stiffness_Series& series, int c, int k) {
    const std::string step = Format_I0(c);
    const std::string iteration = Format_I0(k);
    if (k >= run_options.IterationsLimit) {
        Write_Message(Msg::stiffness_iterations_limit, {{"step", step}, {"iteration", iteration}},
                      Message_Files::Report);
        Write_Stiffness_Control_Line();
        Name_Stiffness_Iteration_Causes(c);
        Report_Message_Error(Msg::stiffness_iterations_limit);
        return true;
    }
    Write_Message(Msg::stiffness_point_unsolved,
                  {{"step", step},
                   {"iteration", iteration},
                   {"shear", Report_F(series.Load1(c), 15, 2)},
                   {"moment", Report_F(series.Load2(c), 15, 2)}},
                  Message_Files::Report);
    // The run goes on without the rest of the matrix; it must not end as a
    // normal run.
    Warning_Place place;
    place.i_Line = input_line_positions.i_KMatrixMethodLine;
    Register_Warning(kWarningStiffnessUnsolved, place);
    return false;
}

}  // namespace

int Stiffness_Points_Per_Series() {
    const Special_Analysis_Controls& k = special_analysis_controls;
    // Solving whatever the case slots hold would print stiffnesses of loads
    // nobody chose.
    if (k.i_KMatrixMethod < 0 || k.i_KMatrixMethod > 2 || k.i_KMatrixDistribution < 0 || k.i_KMatrixDistribution > 1)
        return 0;
    return std::clamp(k.i_NumKMatrixPoints, 0, kMaxStiffnessPoints);
}

void Compute_Pile_Head_Stiffness_Matrix() {
    if (!option_flags.ComputeKmatrix) return;
    option_flags.PrintSummaryOnly = true;
    const int n = Stiffness_Points_Per_Series();
    // A few kilobytes on the stack, once per run.
    Stiffness_Series series;
    Set_Up_Series(series, n);
    if (2 * n < 1) {
        run_state.i_KMatrixCase = 1;
        return;
    }

    // Points left unsolved after a failure show zeros, not the head results
    // of the load cases that share their slots.
    Case_Head_Results& h = case_head_results;
    for (int c = 1; c <= 2 * n; ++c)
        h.CaseHeadY(c) = h.CaseHeadSlope(c) = h.CaseHeadMoment(c) = h.CaseHeadShear(c) = 0.0;

    const Stiffness_Series& lc = series;
    for (int c = 1; c <= 2 * n; ++c) {
        run_state.i_KMatrixCase = c;
        Write_Message(Msg::stiffness_matrix_case_started, {{"case", Format_I0(c)}}, Message_Files::Runtime);
        Special_Case_Problem p;
        p.analysis = Special_Analysis::Stiffness_Matrix;
        p.i_Type_BC = lc.i_LoadType(c);
        p.Load1 = lc.Load1(c);
        p.Load2 = lc.Load2(c);
        p.AxialLoad = lc.AxialLoad;
        p.i_SoilMovementProfile = 0;
        int k = 0;
        const Special_Case_Outcome outcome = Solve_Special_Case(p, k);
        if (outcome == Special_Case_Outcome::Accepted) {
            Record_Point(c);
            continue;
        }
        if (outcome == Special_Case_Outcome::Not_A_Number) Report_Not_A_Number(k);
        if (outcome == Special_Case_Outcome::Deflection_Limit || outcome == Special_Case_Outcome::Iteration_Limit)
            Report_Point_Failure(series, c, k);
        return;
    }
    run_state.i_KMatrixCase = 2 * n + 1;
}

}  // namespace korva
