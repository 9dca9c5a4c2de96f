/*
 * Holds the steps that the curve generators share around each point: range checks, lookups of
 * width and multipliers, property checks, the load from soil movement and the origin of a warning.
 * They work on the global run records, so a failed lookup shows in the run's error number and not
 * in the return value.
 */
#include "soil/py_curve_common.h"

#include "records/input_records.h"
#include "records/run_records.h"
#include "section/distributed_load_at_node.h"
#include "records/pile_records.h"
#include "soil/soil_lookups.h"
#include "soil/soil_messages.h"
#include "records/soil_records.h"

namespace korva {

bool PY_Node_Range_Usable(int layer, int first, int last) {
    if (last < first || layer < 1 || layer > kMaxLayers) return false;
    return first >= 1 && last <= kMaxNodeSlots;
}

double PY_Pile_Width_at_Depth(double x) {
    Look_Up_Pile_Properties_at_Depth_X(x);
    if (run_state.i_ErrorNumber > 0) return pile_case_scalars.WidthAtDepth;
    return pile_case_scalars.WidthAtDepth;
}

PY_Multipliers PY_Multipliers_at_Depth(double xv) {
    PY_Multipliers m;
    // Both multipliers start at 1, so a failed first lookup leaves ym neutral.
    m.pm = fn_PMult_at_Depth_X(xv);
    if (run_state.i_ErrorNumber > 0) return m;
    m.ym = fn_y_Multiplier_at_Depth(xv);
    return m;
}

bool PY_Width_And_Unit_Weight_Usable(int layer, const char* criterion, double b, double gamma, double xv) {
    // The negated comparison also catches NaN. Zero width fails, whereas zero unit weight passes
    // the check below.
    if (!(b > 0.0)) {
        Report_Meaningless_Soil_Property(layer, criterion, "pile width", b, xv);
        return false;
    }
    if (!(gamma >= 0.0)) {
        Name_Unit_Weight_Line(layer);
        Report_Meaningless_Soil_Property(layer, criterion, "effective unit weight", gamma, xv);
        return false;
    }
    return true;
}

void Apply_Soil_Movement_Load(int i, double x) {
    if (!option_flags.b_SoilMovementOne && !option_flags.b_SoilMovementAll) return;
    Pile_Node_Arrays& N = pile_node_arrays;
    // Reads the modulus at the node, which must therefore be stored first. The load is
    // overwritten, not added to, so repeated passes do not accumulate it.
    N.EquivLoadAtNode(i) = soil_movement_data.SoilMovementAtNode(i) * N.EsAtNode(i) +
                           fn_Dist_Load_at_Node(x, run_state.i_DistLoadProfile);
}

Warning_Place PY_Warning_Place(int layer, int i, double xv) {
    Warning_Place place;
    place.i_Layer = layer;
    if (py_output_depths.i_PYPrintMode == 0) place.i_Node = i;
    place.b_HasDepth = true;
    place.Depth = xv;
    // The property line of the layer's end nearer the depth: the values
    // there weigh most in the curve that warned.
    if (layer >= 1 && layer <= kMaxLayers && 2 * layer <= kMaxSoilPoints) {
        // For a layer from 10 to 20, a depth of 16 is nearer the bottom (6 > 4); the midpoint 15
        // counts as top.
        const bool bottom = xv - soil_layers.XLayerTop(layer) > soil_layers.XLayerBottom(layer) - xv;
        place.i_Line = input_line_positions.i_SoilPointLine(bottom ? 2 * layer : 2 * layer - 1);
        if (place.i_Line <= 0) place.i_Line = input_line_positions.i_LayerLine(layer);
    }
    return place;
}

}  // namespace korva
