// Pile-head deflection against embedded length: one load case solved again on
// up to twenty shorter piles, from the full length down to a twentieth of it.
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "analyses/analyses.h"
#include "analyses/layer_boundary_effect.h"
#include "analyses/pile_length_study.h"
#include "analyses/special_case_solution.h"
#include "records/stiffness_length_records.h"
#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "pile/node_results.h"
#include "records/pile_records.h"
#include "records/soil_records.h"
#include "soil/layer_boundary_nodes.h"
#include "soil/soil.h"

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

// The trial grids on which a node lies on a boundary between layers that
// differ markedly and matters, and every length the study may try, for its
// warning. The first trial is the load case's own grid, which the case has
// judged.
struct Study_Grids {
    std::array<Study_Boundary_Node, kNumStudyTrials> hits{};
    int i_NumHits = 0;
    std::array<double, kNumStudyTrials> lengths{};
    int i_NumLengths = 0;
};

// After trial k is solved and its row written: a node on such a boundary is
// judged by the trial solved again with the node in the upper layer, unless
// the run has warned of the study's grids already. Returns false when an
// error ends the run.
bool Note_Boundary_Node(Study_Grids& grids, const Special_Case_Problem& problem, int k, double length) {
    if (k == 1 || grids.i_NumHits >= kNumStudyTrials || warning_registry.b_StudyBoundaryNodeWarned) return true;
    int node = 0;
    const int upper = Node_On_Marked_Layer_Boundary(pile_case_scalars.i_NumNodes, node);
    if (upper == 0) return true;
    Study_Boundary_Node hit{length, soil_layers.XLayerBottom(upper), upper, node, {}};
    hit.effect.ModulusAbove = pile_node_arrays.EsAtNode(node - 1);
    hit.effect.ModulusBelow = pile_node_arrays.EsAtNode(node);
    const Solution_Key_Results before = Key_Results_Of_Solution();
    bool measured = false;
    if (!Measure_Boundary_Node_Effect(problem, upper, node, before, hit.effect, measured)) return false;
    if (measured && Boundary_Node_Matters(hit.effect)) grids.hits[grids.i_NumHits++] = hit;
    return true;
}

// Returns false when an error of a called routine ends the run.
bool Run_Trials(int c, double L0, Study_Grids& grids) {
    // The case as the study solves it, copied once from the user's case.
    Special_Case_Problem problem;
    problem.analysis = Special_Analysis::Length_Study;
    problem.i_Type_BC = load_cases.i_LoadType(c);
    problem.Load1 = load_cases.Load1(c);
    problem.Load2 = load_cases.Load2(c);
    problem.AxialLoad = load_cases.AxialLoad(c);
    // The movement the load case itself was solved with.
    problem.i_SoilMovementProfile = option_flags.b_SoilMovementAll ? c : 0;
    problem.i_LRFDCombination = c;
    problem.i_LoadCase = c;
    const int increments = pile_geometry.i_NumPileIncrements;
    // Twentieths of the length, so that the last trial is exactly L0 / 20 and
    // is not lost to rounding against the shortest length allowed.
    const double shortest = pile_case_scalars.XGroundSurface + L0 / 20.0;
    // Every length the study may try, for increments that keep them all off
    // a boundary its warning names.
    for (int k = 1; k <= kNumStudyTrials; ++k)
        if (const double Lk = L0 * (kNumStudyTrials + 1 - k) / 20.0; Lk >= shortest)
            grids.lengths[grids.i_NumLengths++] = Lk;
    for (int k = 1; k <= kNumStudyTrials; ++k) {
        node_result_scalars.MaxMoment = 0.0;
        node_result_scalars.MaxStress = 0.0;
        node_result_scalars.MaxShear = 0.0;
        iteration_state.PileTipShear = 0.0;
        const double Lk = L0 * (kNumStudyTrials + 1 - k) / 20.0;
        if (Lk < shortest) return true;
        pile_geometry.PileLength = Lk;
        pile_case_scalars.IncrementLength = Lk / increments;

        problem.i_Trial = k;
        int iteration = 0;
        const Special_Case_Outcome outcome = Solve_Special_Case(problem, iteration);
        if (outcome == Special_Case_Outcome::Error) return false;
        if (outcome != Special_Case_Outcome::Accepted) return true;
        if (std::fabs(pile_node_arrays.YAtNode(1)) <= run_options.MaxDeflectionLimit &&
            std::fabs(iteration_state.dYmax) < run_options.ConvergenceTolerance)
            Record_Row(c);
        if (!Note_Boundary_Node(grids, problem, k, Lk)) return false;
    }
    return true;
}

}  // namespace

void Compute_Ytop_vs_Pile_Length(int c) {
    if (c < 1 || c > kMaxLoadCases || pile_geometry.i_NumPileIncrements < 1) return;
    const double L0 = pile_geometry.PileLength;
    option_flags.PrintSummaryOnly = false;
    length_study_results.i_NumStudyRows(c) = 0;

    // The trials move the node capacities of elastic-plastic sections with
    // their nodes; the load cases that follow use those of the run's grid.
    const Array1<double, kMaxNodeSlots> moment_capacity = pile_node_arrays.MnAtNode;
    const Array1<double, kMaxNodeSlots> shear_capacity = pile_node_arrays.VnAtNode;
    Study_Grids grids;
    if (!Run_Trials(c, L0, grids)) return;
    pile_node_arrays.MnAtNode = moment_capacity;
    pile_node_arrays.VnAtNode = shear_capacity;
    Print_Pile_Length_Study(c);
    if (grids.i_NumHits > 0)
        Warn_Of_Study_Nodes_On_Layer_Boundaries(
            c, std::span<const Study_Boundary_Node>(grids.hits.data(), static_cast<std::size_t>(grids.i_NumHits)),
            std::span<const double>(grids.lengths.data(), static_cast<std::size_t>(grids.i_NumLengths)));

    pile_geometry.PileLength = L0;
    pile_case_scalars.IncrementLength = L0 / pile_geometry.i_NumPileIncrements;
    option_flags.PrintSummaryOnly = false;
}

bool Study_Pile_Length_After_Case(int c) {
    if (!option_flags.UseLRFD && c >= 1 && c <= kMaxLoadCases && load_cases.b_LengthStudy(c)) {
        Write_Runtime_Line("");
        Write_Runtime_Line_Of({"Computing top deflection vs. pile embedment length for load case ", Format_I0(c), "."});
        Compute_Ytop_vs_Pile_Length(c);
        return run_state.i_ErrorNumber <= 0;
    }
    // The label is joined in a kept text: a case costs no allocation.
    static std::string label;
    label.assign(option_flags.UseLRFD ? "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                                      : "Line 11: Num. points on Ytop vs. Length curve for load case ");
    label += Format_I0(c);
    Write_Plot_Record(Plot_I5(0), label);
    return true;
}

}  // namespace korva
