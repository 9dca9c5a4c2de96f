// Pile-head deflection against embedded length: one load case solved again on
// up to twenty shorter piles, from the full length down to a twentieth of it.
#include <cmath>

#include "analyses/analyses.h"
#include "analyses/pile_length_study.h"
#include "analyses/special_case_solution.h"
#include "records/stiffness_length_records.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "pile/node_results.h"
#include "records/pile_records.h"

namespace korva {

namespace {

void Record_Row(int c) {
    Length_Study_Results& s = length_study_results;
    const Node_Result_Scalars& r = node_result_scalars;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const int N = pile_case_scalars.i_NumNodes;
    iteration_state.MaxForceImbalance = 0.0;
    iteration_state.MaxMomentImbalance = 0.0;
    const int row = ++s.i_NumStudyRows(c);
    s.StudyMaxMoment(row) = 0.0;
    s.StudyMaxShear(row) = 0.0;
    double head_shear = 0.0;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Results(i);
        if (i == 1) head_shear = r.NodeShear;
        if (std::fabs(r.NodeMoment) > std::fabs(s.StudyMaxMoment(row))) s.StudyMaxMoment(row) = r.NodeMoment;
        if (std::fabs(r.NodeShear) > std::fabs(s.StudyMaxShear(row))) s.StudyMaxShear(row) = r.NodeShear;
    }
    s.StudyLength(row) = nodes.XAtNode(N);
    s.StudyTopY(row) = nodes.YAtNode(1);
    s.StudyTopV(row) = head_shear;
}

// Returns false when an error of a called routine ends the run.
bool Run_Trials(int c, double L0) {
    const Load_Cases& lc = load_cases;
    const int increments = pile_geometry.i_NumPileIncrements;
    // Twentieths of the length, so that the last trial is exactly L0 / 20 and
    // is not lost to rounding against the shortest length allowed.
    const double shortest = pile_case_scalars.XGroundSurface + L0 / 20.0;
    for (int k = 1; k <= kNumStudyTrials; ++k) {
        node_result_scalars.MaxMoment = 0.0;
        node_result_scalars.MaxStress = 0.0;
        node_result_scalars.MaxShear = 0.0;
        iteration_state.PileTipShear = 0.0;
        const double Lk = L0 * (kNumStudyTrials + 1 - k) / 20.0;
        if (Lk < shortest) return true;
        pile_geometry.PileLength = Lk;
        pile_case_scalars.IncrementLength = Lk / increments;

        Special_Case_Problem p;
        p.analysis = Special_Analysis::Length_Study;
        p.i_Type_BC = lc.i_LoadType(c);
        p.Load1 = lc.Load1(c);
        p.Load2 = lc.Load2(c);
        p.AxialLoad = lc.AxialLoad(c);
        // The movement the load case itself was solved with.
        p.i_SoilMovementProfile = option_flags.b_SoilMovementAll ? c : 0;
        p.i_LRFDCombination = c;
        p.i_LoadCase = c;
        p.i_Trial = k;
        int iteration = 0;
        const Special_Case_Outcome outcome = Solve_Special_Case(p, iteration);
        if (outcome == Special_Case_Outcome::Error) return false;
        if (outcome != Special_Case_Outcome::Accepted) return true;
        if (std::fabs(pile_node_arrays.YAtNode(1)) <= run_options.MaxDeflectionLimit &&
            std::fabs(iteration_state.dYmax) < run_options.ConvergenceTolerance)
            Record_Row(c);
    }
    return true;
}

}  // namespace

void Compute_Ytop_vs_Pile_Length(int c) {
    if (c < 1 || c > kMaxLoadCases || pile_geometry.i_NumPileIncrements < 1) return;
    Load_Cases& lc = load_cases;
    const double L0 = pile_geometry.PileLength;
    const int saved_count = lc.i_Number_of_Load_Cases;
    lc.i_Number_of_Load_Cases = kNumStudyTrials;
    option_flags.PrintSummaryOnly = false;
    length_study_results.i_NumStudyRows(c) = 0;

    // The trials move the node capacities of elastic-plastic sections with
    // their nodes; the load cases that follow use those of the run's grid.
    const Array1<double, kMaxNodeSlots> moment_capacity = pile_node_arrays.MnAtNode;
    const Array1<double, kMaxNodeSlots> shear_capacity = pile_node_arrays.VnAtNode;
    if (!Run_Trials(c, L0)) return;
    pile_node_arrays.MnAtNode = moment_capacity;
    pile_node_arrays.VnAtNode = shear_capacity;
    Print_Pile_Length_Study(c);

    pile_geometry.PileLength = L0;
    pile_case_scalars.IncrementLength = L0 / pile_geometry.i_NumPileIncrements;
    option_flags.PrintSummaryOnly = false;
    lc.i_Number_of_Load_Cases = saved_count;
}

}  // namespace korva
