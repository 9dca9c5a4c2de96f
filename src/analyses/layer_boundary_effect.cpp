// A node on the boundary between layers whose moduli differ markedly takes
// the lower layer; a node a hair above would take the upper one. The run
// warns only where that choice changes a result the engineer reads: the
// problem is solved once more, from its own solution, with the node in the
// upper layer, and the pile-head deflection and the largest bending moment
// are compared. A fine grid over a boundary of moduli several times apart
// often changes them by less than another number of increments would; a
// warning there would teach the engineer to pass warnings by.
#include "analyses/layer_boundary_effect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pile/node_results.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/run_records.h"
#include "soil/depth_value_memo.h"
#include "soil/soil.h"

namespace korva {

namespace {

double Relative_Change(double before, double after) {
    return before == 0.0 ? 0.0 : (after - before) / std::fabs(before);
}

// The problem the load case solved, as the node arrays and the case's scalars
// hold it: only the head condition is read, to iterate it alike.
Special_Case_Problem Problem_Of_Case(int load_case) {
    Special_Case_Problem p;
    p.analysis = Special_Analysis::Boundary_Node;
    p.i_Type_BC = pile_case_scalars.i_Type_BC;
    p.AxialLoad = pile_case_scalars.CurrentAxialLoad;
    p.i_LoadCase = load_case;
    return p;
}

}  // namespace

Solution_Key_Results Key_Results_Of_Solution() {
    Solution_Key_Results k;
    const int N = pile_case_scalars.i_NumNodes;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Results(i);
        k.largest_moment = std::max(k.largest_moment, std::fabs(node_result_scalars.NodeMoment));
    }
    k.head_deflection = pile_node_arrays.YAtNode(1);
    return k;
}

bool Measure_Boundary_Node_Effect(const Special_Case_Problem& problem, int upper, int node,
                                  const Solution_Key_Results& before, Boundary_Node_Effect& effect, bool& measured) {
    effect.b_Converged = false;
    effect.HeadDeflectionChange = 0.0;
    effect.MomentChange = 0.0;
    measured = false;
    const int N = pile_case_scalars.i_NumNodes;
    // The node's depth as the grid gives it, put back after.
    const double depth = pile_node_arrays.XVerticalAtNode(node);
    if (!Lift_Node_Into_Upper_Layer(upper, node, N)) return true;
    measured = true;
    Special_Case_Problem moved = problem;
    moved.analysis = Special_Analysis::Boundary_Node;
    int iteration = 0;
    const Special_Case_Outcome outcome = Solve_Special_Case_Again(moved, iteration);
    // The grid and its layers as they were, for whatever the run solves next.
    Put_Node_Back_On_Boundary(upper, node, N);
    pile_node_arrays.XVerticalAtNode(node) = depth;
    Forget_Depth_Values();
    if (outcome == Special_Case_Outcome::Error) return false;
    if (outcome != Special_Case_Outcome::Accepted) return true;
    const Solution_Key_Results after = Key_Results_Of_Solution();
    effect.b_Converged = true;
    effect.HeadDeflectionChange = Relative_Change(before.head_deflection, after.head_deflection);
    effect.MomentChange = Relative_Change(before.largest_moment, after.largest_moment);
    return true;
}

bool Warn_Of_Boundary_Nodes_That_Matter(int load_case) {
    if (warning_registry.b_BoundaryNodeWarned) return true;
    const int N = pile_case_scalars.i_NumNodes;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    // Every such node, its moduli and the key results of the case's own
    // solution first: each measurement leaves its moved solution in the node
    // arrays.
    std::array<int, kMaxLayers + 1> node_below{};
    std::array<Boundary_Node_Effect, kMaxLayers + 1> effects{};
    bool any = false;
    for (int k = 1; k < layers; ++k) {
        const int node = Marked_Layer_Boundary_Node(k, N);
        node_below[k] = node;
        if (node == 0) continue;
        any = true;
        effects[k].ModulusAbove = pile_node_arrays.EsAtNode(node - 1);
        effects[k].ModulusBelow = pile_node_arrays.EsAtNode(node);
    }
    if (!any) return true;
    const Solution_Key_Results before = Key_Results_Of_Solution();
    const Special_Case_Problem problem = Problem_Of_Case(load_case);
    for (int k = 1; k < layers; ++k) {
        const int node = node_below[k];
        if (node == 0) continue;
        bool measured = false;
        if (!Measure_Boundary_Node_Effect(problem, k, node, before, effects[k], measured)) return false;
        if (measured && Boundary_Node_Matters(effects[k])) Warn_Of_Node_On_Layer_Boundary(k, node, effects[k]);
    }
    return true;
}

}  // namespace korva
