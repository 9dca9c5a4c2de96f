#include <cmath>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "pile/load_case_internal.h"
#include "pile/load_case_iteration.h"
#include "pile/pile_model.h"
#include "section/distributed_load_at_node.h"
#include "section/pile_properties_at_depth.h"
#include "records/pile_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

void Build_Node_Values(int N, bool input_profiles) {
    Pile_Node_Arrays& nodes = pile_node_arrays;
    Pile_Case_Scalars& pc = pile_case_scalars;
    const double cos_batter = korva::cos(pile_geometry.PileBatter);
    for (int i = 1; i <= N; ++i) {
        nodes.XAtNode(i) = (i - 1) * pc.IncrementLength;
        nodes.XVerticalAtNode(i) = cos_batter * nodes.XAtNode(i);
        if (input_profiles) {
            const double load = fn_Dist_Load_at_Node(nodes.XAtNode(i), run_state.i_DistLoadProfile);
            nodes.EquivLoadAtNode(i) = load;
            nodes.DistLoadAtNode(i) = load;
        }
        Compute_Pile_Properties_at_Depth_X(nodes.XAtNode(i));
        nodes.EIAtNode(i) = pc.EIAtDepth;
        nodes.EIInitialAtNode(i) = pc.EIAtDepth;
    }
    if (nodes.XAtNode(N) != pile_geometry.PileLength) nodes.XAtNode(N) = pile_geometry.PileLength;
}

void Set_Head_Condition(int c) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    if (option_flags.UseLRFD) {
        pc.i_Type_BC = 1;
        pc.CurrentAxialLoad = lrfd_factored_loads.FactoredAxial(c);
        pc.BCShear = lrfd_factored_loads.FactoredShear(c);
        pc.BCMoment = lrfd_factored_loads.FactoredMoment(c);
    } else {
        pc.i_Type_BC = load_cases.i_LoadType(c);
        pc.CurrentAxialLoad = load_cases.AxialLoad(c);
        const double first = load_cases.Load1(c), second = load_cases.Load2(c);
        switch (pc.i_Type_BC) {
            case 1:
                pc.BCShear = first;
                pc.BCMoment = second;
                break;
            case 2:
                pc.BCShear = first;
                pc.BCSlope = second;
                break;
            case 3:
                pc.BCShear = first;
                pc.BCRotStiffness = second;
                break;
            case 4:
                pc.BCDeflection = first;
                pc.BCMoment = second;
                break;
            case 5:
                pc.BCDeflection = first;
                pc.BCSlope = second;
                break;
            default: break;
        }
    }
    iteration_state.PileTipShear = 0.0;
}

}  // namespace

void Set_Up_Load_Case(int c, double pile_length, const Load_Case_Hooks& hooks) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const int N = pc.i_NumNodes;

    pile_geometry.PileLength = pile_length;
    run_state.i_ErrorNumber = 0;
    pc.IncrementLength = pile_length / pile_geometry.i_NumPileIncrements;
    run_state.i_DistLoadProfile = option_flags.b_DistLoadAll ? c : 0;

    Build_Node_Values(N, hooks.lay_distributed_loads == nullptr);
    int n = N;
    Assign_Nodes_To_Sections(n);
    Assign_Nodes_To_Layers(n);
    // The loads are laid on the nodes as they lie now; what follows until the
    // first pass moves no node and leaves the loads alone.
    if (hooks.lay_distributed_loads != nullptr) hooks.lay_distributed_loads(c);
    if (run_state.i_ErrorNumber > 0) return;

    // The p-y curves measure deflection from the soil movement at the nodes
    // whether or not movement is in use, so a case without a movement profile
    // of its own starts from still soil, not from an earlier case's movement.
    soil_movement_data.SoilMovementAtNode.fill(0.0);
    const Soil_Movement_Data& sm = soil_movement_data;
    if (option_flags.b_SoilMovementOne && sm.i_NumSoilMovementPoints(0) > 1) Compute_Soil_Movement_at_Nodes(n, 0);
    if (option_flags.b_SoilMovementAll && c <= 100 && sm.i_NumSoilMovementPoints(c) > 1)
        Compute_Soil_Movement_at_Nodes(n, c);

    Write_Runtime_Line_Of({"Computing lateral response of pile for load number ", Format_I0(c)});
    Clear_Load_Case_Warnings();
    nodes.YAtNode.fill(0.0);
    // The imaginary nodes above the head belong to the deflected shape too:
    // left from the previous case (or run), they would bend the head node
    // before the first pass and give it a cracked stiffness.
    iteration_state.YAboveHead1 = 0.0;
    iteration_state.YAboveHead2 = 0.0;

    Run_Rock_Pre_Pass();
    if (run_state.i_ErrorNumber > 0) return;
    Set_Head_Condition(c);
}

}  // namespace korva
