#include "analyses/special_case_solution.h"

#include <algorithm>
#include <cmath>

#include "analyses/analyses.h"
#include "common/fortran_format.h"
#include "common/maths.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "pile/load_case_iteration.h"
#include "pile/nonlinear_ei.h"
#include "pile/pile_model.h"
#include "section/distributed_load_at_node.h"
#include "section/pile_properties_at_depth.h"
#include "records/pile_records.h"
#include "pile/pile_solver.h"
#include "section/section.h"
#include "soil/soil.h"
#include "records/soil_records.h"
#include "soil/depth_value_memo.h"

namespace korva {

namespace {

bool Error_Set() { return run_state.i_ErrorNumber > 0; }

bool Sets_Distributed_Loads(Special_Analysis a) {
    return a == Special_Analysis::Buckling || a == Special_Analysis::Length_Study;
}

void Clear_Maxima() {
    node_result_scalars.MaxMoment = 0.0;
    node_result_scalars.MaxStress = 0.0;
    node_result_scalars.MaxShear = 0.0;
}

void Build_Node_Grid(const Special_Case_Problem& p) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    const int N = pc.i_NumNodes;
    const bool own_loads = Sets_Distributed_Loads(p.analysis);
    if (own_loads) {
        nodes.EquivLoadAtNode.fill(0.0);
        nodes.YAtNode.fill(0.0);
    }
    const double cos_batter = korva::cos(pile_geometry.PileBatter);
    for (int i = 1; i <= N; ++i) {
        nodes.XAtNode(i) = (i - 1) * pc.IncrementLength;
        nodes.XVerticalAtNode(i) = nodes.XAtNode(i) * cos_batter;
        Compute_Pile_Properties_at_Depth_X(nodes.XAtNode(i));
        nodes.EIAtNode(i) = pc.EIAtDepth;
        nodes.EIInitialAtNode(i) = pc.EIAtDepth;
        if (own_loads && !option_flags.UseLRFD) {
            const double load = fn_Dist_Load_at_Node(nodes.XAtNode(i), run_state.i_DistLoadProfile);
            nodes.EquivLoadAtNode(i) = load;
            nodes.DistLoadAtNode(i) = load;
        }
    }
    if (nodes.XAtNode(N) != pile_geometry.PileLength) nodes.XAtNode(N) = pile_geometry.PileLength;
    Assign_Nodes_To_Sections(N);
    Assign_Nodes_To_Layers(N);
    // A trial length moves the nodes along the sections: the node capacities
    // of an elastic-plastic section must follow them, or a node that moved
    // into it would keep the capacity of a node of another section.
    if (p.analysis == Special_Analysis::Length_Study) {
        const int sections = std::min(section_node_map.i_Number_of_Sections, kMaxPileSections);
        for (int s = 1; s <= sections; ++s)
            if (pile_section(s).i_Section_Type == 12) Set_Elastic_Plastic_Node_Capacities(s, false);
    }
}

// The factored loads are computed for the new grid; a problem that carries
// distributed loads carries them, as a combination case does.
void Apply_LRFD_Distributed_Loads(const Special_Case_Problem& p) {
    Compute_LRFD_Distributed_Loads();
    Print_LRFD_Distributed_Loads();
    if (Error_Set() || !Sets_Distributed_Loads(p.analysis)) return;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    nodes.EquivLoadAtNode.fill(0.0);
    nodes.DistLoadAtNode.fill(0.0);
    const int c = p.i_LRFDCombination;
    if (c < 1 || c > std::min(lrfd_input.i_NumLRFDCombinations, kMaxLRFDCombinations)) return;
    for (int i = 1; i <= pile_case_scalars.i_NumNodes; ++i) {
        const double load = fn_Factored_Dist_Load_at_Node(i, c);
        nodes.EquivLoadAtNode(i) = load;
        nodes.DistLoadAtNode(i) = load;
    }
}

// The p-y curves measure deflection from the soil movement at the nodes, so
// a problem without movement starts from still soil, not from the movement
// an earlier case left at other node positions.
void Set_Soil_Movement(const Special_Case_Problem& p) {
    soil_movement_data.SoilMovementAtNode.fill(0.0);
    const int profile = p.i_SoilMovementProfile;
    if (profile < 0 || profile > kMaxLoadCases) return;
    const bool in_use = profile == 0 ? option_flags.b_SoilMovementOne : option_flags.b_SoilMovementAll;
    if (in_use && soil_movement_data.i_NumSoilMovementPoints(profile) > 1)
        Compute_Soil_Movement_at_Nodes(pile_case_scalars.i_NumNodes, profile);
}

// Starting moduli, then the layers whose criterion gives them (vuggy
// limestone) once each at zero deflection. Calling the generator once per
// node (and counting every call) would only repeat the same curves and mark
// every such layer as lying below rock.
void Set_Starting_Moduli() {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    Pile_Case_Scalars& pc = pile_case_scalars;
    nodes.YAtNode.fill(0.0);
    iteration_state.YAboveHead1 = 0.0;
    iteration_state.YAboveHead2 = 0.0;
    for (int i = 1; i <= pc.i_NumNodes; ++i)
        nodes.EsAtNode(i) = nodes.XVerticalAtNode(i) >= pc.XGroundSurface ? 50000.0 : 0.0;

    Layering_Correction_Data& C = layering_correction_data;
    C.i_CorrectionStopCount = 0;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    for (int j = 1; j <= layers; ++j) {
        if (soil_layers.i_TopNodeInLayer(j) == 0 || Layer_PY_Start(j) != PY_Start::Curves_At_Rest) continue;
        pc.i_PYFirstNode = soil_layers.i_TopNodeInLayer(j);
        pc.i_PYLastNode = soil_layers.i_BottomNodeInLayer(j);
        py_curve_work.i_NumPYSides = 1;
        Compute_PY_Soil_Layer(j);
        if (Error_Set()) return;
        if (C.i_CorrectionStopCount > 0) C.b_BelowCorrectionStop(j) = true;
        ++C.i_CorrectionStopCount;
    }
}

void Set_Head_Condition(const Special_Case_Problem& p) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    iteration_state.PileTipShear = 0.0;
    pc.i_Type_BC = p.i_Type_BC;
    pc.CurrentAxialLoad = p.AxialLoad;
    switch (p.i_Type_BC) {
        case 1:
            pc.BCShear = p.Load1;
            pc.BCMoment = p.Load2;
            break;
        case 2:
            pc.BCShear = p.Load1;
            pc.BCSlope = p.Load2;
            break;
        case 3:
            pc.BCShear = p.Load1;
            pc.BCRotStiffness = p.Load2;
            break;
        case 4:
            pc.BCDeflection = p.Load1;
            pc.BCMoment = p.Load2;
            break;
        case 5:
            pc.BCDeflection = p.Load1;
            pc.BCSlope = p.Load2;
            break;
        default: break;
    }
}

bool Nonlinear_EI_In_Use() { return run_options.i_Analysis_Type >= run_options.i_CodeConventional; }

// The thrust index of the load cases: the bracket of the thrust in the
// table, never below the first curve and never beyond the last.
bool Update_EI() {
    if (!Nonlinear_EI_In_Use()) return true;
    Update_Nonlinear_EI_For_Current_Thrust();
    return !Error_Set();
}

Special_Case_Outcome Iterate(const Special_Case_Problem& p, int& k) {
    const Special_Analysis a = p.analysis;
    const bool stiffness = a == Special_Analysis::Stiffness_Matrix;
    const bool nan_test = stiffness || a == Special_Analysis::Pushover || a == Special_Analysis::Boundary_Node;
    const bool clear_first = a == Special_Analysis::Pushover || a == Special_Analysis::Buckling;
    const int limit_after = stiffness ? 5 : 10;
    const bool limit_holds_converged = stiffness || a == Special_Analysis::Pushover;
    const int limit = run_options.IterationsLimit;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const Iteration_State& it = iteration_state;

    for (k = 1; k <= limit; ++k) {
        if (stiffness || (clear_first && k == 1)) Clear_Maxima();
        Solve_Pile_Deflections(k);
        if (Error_Set()) return Special_Case_Outcome::Error;
        if (nan_test && (std::isnan(nodes.YAtNode(1)) || std::isnan(it.dYmax)))
            return Special_Case_Outcome::Not_A_Number;

        const bool within = it.dYmax <= run_options.ConvergenceTolerance;
        const bool beyond_limit = std::fabs(nodes.YAtNode(1)) >= run_options.MaxDeflectionLimit;
        if (within && k > 5) {
            // A converged head deflection beyond the limit is no solution of
            // a stiffness point or pushover step either. Buckling and
            // length-study trials are accepted: they give such a trial no row
            // themselves.
            const bool held = limit_holds_converged && Converged_Beyond_Deflection_Limit(nodes.YAtNode(1));
            return held ? Special_Case_Outcome::Deflection_Limit : Special_Case_Outcome::Accepted;
        }
        if (!within && k > limit_after && beyond_limit) return Special_Case_Outcome::Deflection_Limit;

        // The regeneration pass of the load cases (pass 1 is a first pass).
        Compute_PY_All_Layers(k + 1);
        if (Error_Set()) return Special_Case_Outcome::Error;
        if (!Update_EI()) return Special_Case_Outcome::Error;
    }
    k = std::max(limit, 0) + 1;
    return Special_Case_Outcome::Iteration_Limit;
}

}  // namespace

Special_Case_Outcome Solve_Special_Case(const Special_Case_Problem& p, int& iteration) {
    iteration = 0;
    // A trial grid, length or head condition of its own: nothing looked up
    // for an earlier solution holds.
    Forget_Depth_Values();
    const int N = pile_case_scalars.i_NumNodes;
    // The grid of the run needs three nodes and the slot below the tip; the
    // reader keeps the increments within that, so anything else is a fault.
    if (N < 3 || N > kMaxNodeSlots - 1) {
        run_state.i_ErrorNumber = 999;
        return Special_Case_Outcome::Error;
    }

    Build_Node_Grid(p);
    if (Error_Set()) return Special_Case_Outcome::Error;
    if (option_flags.UseLRFD) {
        Apply_LRFD_Distributed_Loads(p);
        if (Error_Set()) return Special_Case_Outcome::Error;
    }
    Set_Soil_Movement(p);
    if (p.analysis == Special_Analysis::Length_Study)
        Write_Runtime_Line_Of({"Computing lateral response of pile for load case number ", Format_I0(p.i_LoadCase),
                               ", trial length ", Format_I0(p.i_Trial)});

    Set_Starting_Moduli();
    if (Error_Set()) return Special_Case_Outcome::Error;
    if (Sets_Distributed_Loads(p.analysis)) {
        Compute_PY_All_Layers(1);
        if (Error_Set()) return Special_Case_Outcome::Error;
    }

    Set_Head_Condition(p);
    if (!Update_EI()) return Special_Case_Outcome::Error;

    return Iterate(p, iteration);
}

Special_Case_Outcome Solve_Special_Case_Again(const Special_Case_Problem& p, int& iteration) {
    iteration = 0;
    const int N = pile_case_scalars.i_NumNodes;
    if (N < 3 || N > kMaxNodeSlots - 1) {
        run_state.i_ErrorNumber = 999;
        return Special_Case_Outcome::Error;
    }
    // The nodes' layers changed: what was looked up for them does not hold.
    Forget_Depth_Values();
    Compute_PY_All_Layers(2);
    if (Error_Set()) return Special_Case_Outcome::Error;
    if (!Update_EI()) return Special_Case_Outcome::Error;
    return Iterate(p, iteration);
}

}  // namespace korva
