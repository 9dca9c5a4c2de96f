#include "pile/load_case_iteration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/fortran_format.h"
#include "pile/case_results_report.h"
#include "pile/load_case_internal.h"
#include "pile/node_results.h"
#include "pile/nonlinear_ei.h"
#include "records/pile_records.h"
#include "pile/pile_solver.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

enum class Case_Outcome { Converged, Failed, Failed_Keep_Error, Run_Ended };

bool Nonlinear_EI_In_Use() { return run_options.i_Analysis_Type >= run_options.i_CodeConventional; }

void Write_Trace(int k) {
    const Iteration_State& it = iteration_state;
    const double y1 = pile_node_arrays.YAtNode(1);
    // Kept from pass to pass: once grown, a trace line takes nothing from the
    // heap, and each piece is short enough to need no allocation of its own.
    static Line_Buffer line;
    Clear(line);
    Append(line, "Iteration ");
    Append(line, Format_I0(k));
    Append(line, ",");
    Tab_To(line, 17);
    for (const std::string& piece : {std::string("Y(top) ="), Runtime_ES(y1, 12, 4), std::string(", dYmax ="),
                                     Runtime_ES(it.dYmax, 12, 4), std::string(" at node "), Format_I0(it.i_NodeOfdYmax),
                                     std::string(", Delta dYmax ="), Runtime_ES(it.DeltadYmax, 12, 4)})
        Append(line, piece);
    Write_Runtime_Line(line.text);

    // The report shows the last five passes within the limit; a continued
    // iteration traces on the runtime-message file only.
    const int L = run_options.IterationsLimit;
    if (k <= L - 5 || k > L) return;
    if (k == L - 4) {
        End_Report_Line();
        End_Report_Line();
        Write_Report_Line_Of({"Analysis Case ", Format_I0(run_state.i_CurrentCase), " has failed to converge within ",
                              Format_I0(L), " iterations."});
        Write_Report_Lines({"", "The following lines are a few of the results from the last five iterations.", ""});
    }
    Write_Report_Text("Iteration ");
    Write_Report_Text(Format_I0(k));
    Write_Report_Text(",");
    Tab_Report_To(17);
    Write_Report_Line_Of({" Y(top) =", Report_ES(y1, 12, 4), ", dYmax =", Report_ES(it.dYmax, 12, 4), " at node ",
                          Format_I0(it.i_NodeOfdYmax), ", Delta dYmax =", Report_ES(it.DeltadYmax, 12, 4)});
}

enum class Pass_End { Run_Ended, Not_A_Number, Converged, Beyond_Deflection_Limit, Go_On };

// Solution pass k and its tests; the caller reports what ends the case.
Pass_End Solve_Pass(int k) {
    Iteration_State& it = iteration_state;
    Clear_Pass_Maxima();
    Solve_Pile_Deflections(k);
    if (run_state.i_ErrorNumber > 0) return Pass_End::Run_Ended;

    if (std::isnan(pile_node_arrays.YAtNode(1)) || std::isnan(it.dYmax)) return Pass_End::Not_A_Number;
    Write_Trace(k);
    it.dYmaxMin = (k == 1) ? it.dYmax : std::min(it.dYmaxMin, it.dYmax);

    const bool within = std::fabs(it.dYmax) <= run_options.ConvergenceTolerance;
    const bool beyond_limit = std::fabs(pile_node_arrays.YAtNode(1)) >= run_options.MaxDeflectionLimit;
    if (within && k > 5) {
        // Beyond the limit, no more a solution than a diverging one.
        if (!Converged_Beyond_Deflection_Limit(pile_node_arrays.YAtNode(1))) return Pass_End::Converged;
        return Pass_End::Beyond_Deflection_Limit;
    }
    if (!within && k > 10 && beyond_limit) return Pass_End::Beyond_Deflection_Limit;
    return Pass_End::Go_On;
}

// The moduli and stiffness for the pass after pass k; false when an error
// ends the run.
bool Update_After_Pass(int k, bool from_moments, double weight = 1.0) {
    // Pass 1 of the dispatch is the case's first p-y pass, so the
    // regeneration after solution pass k is dispatch pass k + 1.
    Compute_PY_All_Layers(k + 1);
    if (run_state.i_ErrorNumber > 0) return false;
    if (Nonlinear_EI_In_Use()) {
        if (from_moments)
            Update_Nonlinear_EI_From_Moments(weight);
        else
            Update_Nonlinear_EI_For_Current_Thrust();
        if (run_state.i_ErrorNumber > 0) return false;
    }
    return true;
}

// The last changes of deflection within the limit, newest last.
struct Recent_Changes {
    std::array<double, 5> dY{};
    int count = 0;
};

void Note_Change(Recent_Changes& recent, double dY) {
    std::copy(recent.dY.begin() + 1, recent.dY.end(), recent.dY.begin());
    recent.dY.back() = dY;
    recent.count = std::min(recent.count + 1, static_cast<int>(recent.dY.size()));
}

// A trace that creeps rather than diverges: the last change is small beside
// the deflections of the pile, and not more than a tenth above the smallest
// of the four passes before it (a trace that grows, or swings between two
// states, is left to fail as it is).
bool Trace_Creeps(const Recent_Changes& recent) {
    if (!Nonlinear_EI_In_Use() || recent.count < static_cast<int>(recent.dY.size())) return false;
    const double last = recent.dY.back();
    const double before = *std::min_element(recent.dY.begin(), recent.dY.end() - 1);
    double largest = 0.0;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i)
        largest = std::max(largest, std::fabs(pile_node_arrays.YAtNode(i)));
    return std::isfinite(last) && last <= 1.1 * before && last <= 0.01 * largest;
}

void Keep_Case_At_Limit() {
    Continued_Iteration& kept = continued_iteration;
    kept.nodes = pile_node_arrays;
    kept.iteration = iteration_state;
    kept.results = node_result_scalars;
    kept.scalars = pile_case_scalars;
}

void Restore_Case_At_Limit() {
    const Continued_Iteration& kept = continued_iteration;
    pile_node_arrays = kept.nodes;
    iteration_state = kept.iteration;
    node_result_scalars = kept.results;
    pile_case_scalars = kept.scalars;
}

enum class Continued_End { Converged, Not_Converged, Run_Ended };

// Continues case c from the iterations limit. Every other update takes each
// node's stiffness from the moment it carries (which crosses a flat stretch
// of its moment-curvature curve at once); the updates in between are those
// of the ordinary iteration, and only a pass after one of those may meet the
// tolerance, so a converged case meets the ordinary criterion. At most
// `IterationsLimit` more passes. `k` leaves the counter of the last pass.
Continued_End Continue_Case(int c, int& k) {
    const int limit = run_options.IterationsLimit;
    const int extra = limit;
    Keep_Case_At_Limit();
    Write_Runtime_Line("");
    Write_Runtime_Line_Of({"Load case ", Format_I0(c), " has not converged within ", Format_I0(limit),
                           " iterations, but its change in deflection creeps."});
    Write_Runtime_Line_Of({"Continuing with stiffness updates taken from the moments, for at most ", Format_I0(extra),
                           " more iterations."});
    Write_Runtime_Line("");
    // The update before pass limit + 1 was an ordinary one.
    bool after_ordinary = true;
    // The share of each step from the moments: halved whenever a step turns
    // back against the one before (a node that would swing between the ends
    // of a flat stretch whose moment it carries).
    double weight = 1.0;
    bool stepped = false;
    const int N = pile_case_scalars.i_NumNodes;
    Continued_Iteration& kept = continued_iteration;
    for (; k <= limit + extra; ++k) {
        if (!after_ordinary)
            for (int i = 1; i <= N; ++i) kept.YBeforeStep(i) = pile_node_arrays.YAtNode(i);
        const Pass_End end = Solve_Pass(k);
        if (end == Pass_End::Run_Ended) return Continued_End::Run_Ended;
        if (end == Pass_End::Not_A_Number || end == Pass_End::Beyond_Deflection_Limit) break;
        if (end == Pass_End::Converged && after_ordinary) {
            Write_Runtime_Line("");
            Write_Runtime_Line_Of({"Load case ", Format_I0(c), " has converged on the continued iteration after ",
                                   Format_I0(k - limit), " more iterations (", Format_I0(k), " in all)."});
            return Continued_End::Converged;
        }
        if (!after_ordinary) {
            double along = 0.0;
            for (int i = 1; i <= N; ++i) {
                const double step = pile_node_arrays.YAtNode(i) - kept.YBeforeStep(i);
                along += step * kept.LastStep(i);
                kept.LastStep(i) = step;
            }
            if (stepped && along < 0.0) weight *= 0.5;
            stepped = true;
        }
        after_ordinary = !after_ordinary;
        if (!Update_After_Pass(k, !after_ordinary, weight)) return Continued_End::Run_Ended;
    }
    Restore_Case_At_Limit();
    k = limit + 1;
    Write_Runtime_Line("");
    Write_Runtime_Line_Of({"Load case ", Format_I0(c), " has not converged on the continued iteration either."});
    return Continued_End::Not_Converged;
}

// Iterates case c from its first p-y pass; `k` leaves the iteration counter.
Case_Outcome Iterate_Case(int c, int& k) {
    const int limit = run_options.IterationsLimit;
    Recent_Changes recent;
    k = 1;
    while (true) {
        const Pass_End end = Solve_Pass(k);
        if (k == 1) iteration_state.YHeadFirstPass = pile_node_arrays.YAtNode(1);
        switch (end) {
            case Pass_End::Run_Ended: return Case_Outcome::Run_Ended;
            case Pass_End::Not_A_Number: Report_Not_A_Number(c, k); return Case_Outcome::Failed;
            case Pass_End::Converged: return Case_Outcome::Converged;
            case Pass_End::Beyond_Deflection_Limit: Report_Deflection_Limit(c); return Case_Outcome::Failed;
            case Pass_End::Go_On: break;
        }
        Note_Change(recent, iteration_state.dYmax);
        if (!Update_After_Pass(k, false)) return Case_Outcome::Run_Ended;

        ++k;
        if (k > limit) {
            if (Trace_Creeps(recent)) {
                switch (Continue_Case(c, k)) {
                    case Continued_End::Run_Ended: return Case_Outcome::Run_Ended;
                    case Continued_End::Converged: return Case_Outcome::Converged;
                    case Continued_End::Not_Converged: break;
                }
            }
            Report_No_Convergence(c);
            return pile_case_scalars.i_Type_BC == 4 ? Case_Outcome::Failed_Keep_Error : Case_Outcome::Failed;
        }
    }
}

// Returns false when an error ends the run.
bool Finish_Converged_Case(int c, int k, const Load_Case_Hooks& hooks) {
    ++run_state.i_NumConvergedCases;
    Write_Runtime_Line("");
    Write_Runtime_Line_Of({"The convergence criteria have been met for load case ", Format_I0(c)});
    Clear_Case_Section_Maxima(c);
    Print_Load_Case_Results(c, k, true);

    if (hooks.after_converged_case != nullptr && !hooks.after_converged_case(c)) return false;
    Write_Runtime_Line("");
    Write_Runtime_Line_Of({"Completed Analysis for Load Case ", Format_I0(c)});
    Write_Runtime_Line("");
    return true;
}

void Finish_Failed_Case(int c, int k) {
    const std::string number = Format_I0(run_state.i_ErrorNumber - 200);
    Write_Runtime_Line("");
    Write_Runtime_Line_Of({"The analysis ended due to runtime error No. ", number, "."});
    Write_Runtime_Line("");
    End_Report_Line();
    Write_Report_Line_Of({"The analysis ended due to runtime error No. ", number, "."});
    End_Report_Line();
    run_state.i_ErrorNumber = 0;
    Print_Load_Case_Results(c, k, false);
}

}  // namespace

bool Converged_Beyond_Deflection_Limit(double head_deflection) {
    const double limit = run_options.MaxDeflectionLimit;
    return limit > 0.0 && std::fabs(head_deflection) >= limit;
}

void Run_Load_Cases(const Load_Case_Hooks& hooks) {
    run_state.i_NumConvergedCases = 0;
    const double pile_length = pile_geometry.PileLength;
    const int nodes = pile_case_scalars.i_NumNodes;
    // The grid needs three nodes and the slot below the tip.
    if (nodes < 3 || nodes > kMaxNodeSlots - 1 || pile_geometry.i_NumPileIncrements < 1) return;
    const int cases = std::min(run_state.i_NumCases, kMaxCases);

    for (int c = 1; c <= cases; ++c) {
        run_state.i_CurrentCase = c;
        pile_case_scalars.i_NumNodes = nodes;
        Set_Up_Load_Case(c, pile_length, hooks);
        if (run_state.i_ErrorNumber > 0) return;

        if (Nonlinear_EI_In_Use()) {
            Update_Nonlinear_EI_For_Current_Thrust();
            if (run_state.i_ErrorNumber > 0) return;
        }
        Compute_PY_All_Layers(1);
        if (run_state.i_ErrorNumber > 0) return;

        int k = 1;
        switch (Iterate_Case(c, k)) {
            case Case_Outcome::Run_Ended:
                if (run_state.i_ErrorNumber == 211) Write_Small_Pivot_Causes(c);
                return;
            case Case_Outcome::Converged:
                if (!Finish_Converged_Case(c, k, hooks)) return;
                break;
            case Case_Outcome::Failed: Finish_Failed_Case(c, k); break;
            case Case_Outcome::Failed_Keep_Error:
                // Its results are not written, but the case has no solution:
                // the flag left by an earlier run must not put it in the summary.
                case_head_results.b_CaseCompleted(c) = false;
                break;
        }
    }
}

}  // namespace korva
