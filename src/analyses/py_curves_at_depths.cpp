// p-y curves at the depths the user lists: the output depths take the place
// of the nodes while each layer's generator prints its curves, then the
// pile's node grid is rebuilt.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "common/fortran_format.h"
#include "common/maths.h"
#include "input/field_reader.h"
#include "records/input_records.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "pile/pile_model.h"
#include "records/pile_records.h"
#include "soil/soil.h"
#include "records/soil_records.h"

namespace korva {

namespace {

// Clamped so that loops over the depths stay inside the output tables, and a negative count means
// none.
int Output_Depth_Count() { return std::clamp(py_output_depths.i_NumPYOutputDepths, 0, kMaxPYOutputDepths); }

// With one side there is one curve per depth. With two, a layer may give several curves per depth,
// so the layers are summed: depths 3 to 5 at 2 curves per point add 6. The two-sided sum needs the
// depths already assigned to layers.
int Number_Of_Curves() {
    if (py_curve_work.i_NumPYSides != 2) return Output_Depth_Count();
    const Soil_Layers& L = soil_layers;
    int n = 0;
    const int layers = std::min(L.i_Number_of_Layers, kMaxLayers);
    for (int j = 1; j <= layers; ++j) {
        // A zero top index marks a layer that holds no output depth.
        if (L.i_TopNodeInLayer(j) == 0 || L.i_BottomNodeInLayer(j) < L.i_TopNodeInLayer(j)) continue;
        n += Layer_Curves_Per_Point(j) * (L.i_BottomNodeInLayer(j) - L.i_TopNodeInLayer(j) + 1);
    }
    return n;
}

// Sets the error number that callers test, and writes a depth record with a point count of zero in
// place of a curve.
void Report_Depth_Above_Ground(int i, double d) {
    const std::string unit = Trim(unit_labels.UnitLength);
    const double ground = pile_case_scalars.XGroundSurface;
    Write_Message(Msg::depth_above_ground, {{"number", Format_I0(i)},
                                            {"depth", Trim(Report_F(d, 40, 3))},
                                            {"ground", Trim(Report_F(ground, 40, 3))},
                                            {"unit", unit}});
    Name_Input_Record_Line(i <= kMaxPYOutputDepths ? input_line_positions.i_PYOutputDepthLine(i) : 0);
    Write_Input_Error_Location();
    run_state.i_ErrorNumber = 123;
    Write_Plot_Record(Plot_ES(d) + Plot_I5(0), "Line 7:  p-y curve depth, no. p-y points");
}

// Places the output depths where the generators expect nodes; false when a
// depth lies above the ground surface.
bool Place_Output_Depths() {
    // Stops at the first bad depth, when earlier ones have already overwritten node positions; the
    // caller must therefore rebuild the grid on failure too. A depth equal to the ground surface
    // is accepted.
    PY_Output_Depths& d = py_output_depths;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const double cos_batter = korva::cos(pile_geometry.PileBatter);
    const int n = Output_Depth_Count();
    for (int i = 1; i <= n; ++i) {
        const double depth = d.PYOutputPoint(i).XDepth;
        if (depth < pile_case_scalars.XGroundSurface) {
            Report_Depth_Above_Ground(i, depth);
            return false;
        }
        nodes.XVerticalAtNode(i) = depth;
        // Listed depths are vertical, while XAtNode runs along the battered pile: depth 8 with a
        // cosine of 0.8 lies 10 along it.
        nodes.XAtNode(i) = depth / cos_batter;
        d.XPYOutputDepth(i) = depth;
    }
    return true;
}

void Print_Layer_Curves() {
    const Soil_Layers& L = soil_layers;
    Layering_Correction_Data& C = layering_correction_data;
    const int layers = std::min(L.i_Number_of_Layers, kMaxLayers);
    for (int j = 1; j <= layers; ++j) {
        // Restores the stop state recorded for this layer instead of counting on from the previous
        // one.
        C.i_CorrectionStopCount = C.b_BelowCorrectionStop(j) ? 1 : 0;
        if (L.i_TopNodeInLayer(j) == 0) continue;
        // The generator takes its range from these shared fields; here they are indices of output
        // depths, not of pile nodes.
        pile_case_scalars.i_PYLastNode = L.i_BottomNodeInLayer(j);
        pile_case_scalars.i_PYFirstNode = L.i_TopNodeInLayer(j);
        Compute_PY_Soil_Layer(j);
        if (run_state.i_ErrorNumber > 0) return;
        for (int k = 0; k < 3; ++k) Write_Text_Line("");
    }
}

void Rebuild_Node_Grid() {
    Pile_Case_Scalars& pc = pile_case_scalars;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const int increments = pile_geometry.i_NumPileIncrements;
    // Rejects a count that would divide by zero or overrun the node slots, leaving the arrays as
    // they are.
    if (increments < 1 || increments + 1 > kMaxNodeSlots - 1) return;
    const double L = pile_geometry.PileLength;
    const double cos_batter = korva::cos(pile_geometry.PileBatter);
    pc.i_NumNodes = increments + 1;
    pc.IncrementLength = L / increments;
    for (int i = 1; i <= pc.i_NumNodes; ++i) {
        nodes.XAtNode(i) = (i - 1) * pc.IncrementLength;
        nodes.XVerticalAtNode(i) = nodes.XAtNode(i) * cos_batter;
    }
    // Sets the tip exactly, since the product of count and spacing can miss the length by
    // rounding.
    nodes.XAtNode(pc.i_NumNodes) = L;
    nodes.XVerticalAtNode(pc.i_NumNodes) = L * cos_batter;
    // The layer and section ranges still refer to output depths until both are assigned again from
    // the new positions.
    Assign_Nodes_To_Layers(pc.i_NumNodes);
    Assign_Nodes_To_Sections(pc.i_NumNodes);
}

}  // namespace

void Compute_PY_Curves_at_Output_Depths() {
    // A slope in either direction calls for curves on two sides. Set first because both the curve
    // count and the generators depend on it.
    py_curve_work.i_NumPYSides = std::fabs(pile_geometry.NetSlopeAngle) > 1e-14 ? 2 : 1;
    Write_Runtime_Line("");
    Write_Runtime_Line("Computing p-y curves for output at user-specified depths.");
    Print_Section_Heading("p-y Curves Reported for Specified Depths");

    if (!Place_Output_Depths()) {
        Rebuild_Node_Grid();
        return;
    }
    // Must come before the count and the printing, which both read the layer ranges it sets.
    Assign_PY_Output_Depths_To_Layers(Output_Depth_Count());
    Write_Plot_Record(Plot_I5(Number_Of_Curves()), "Line 6 : number of output p-y curves");
    Print_Layer_Curves();
    if (run_state.i_ErrorNumber > 0) return;
    Rebuild_Node_Grid();
}

}  // namespace korva
