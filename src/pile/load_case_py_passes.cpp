#include <algorithm>

#include "common/fortran_format.h"
#include "pile/load_case_internal.h"
#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "soil/soil.h"
#include "records/soil_records.h"

namespace korva {

void Run_Rock_Pre_Pass() {
    const int N = pile_case_scalars.i_NumNodes;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    Pile_Node_Arrays& nodes = pile_node_arrays;
    // Most profiles have no layer whose criterion gives the starting moduli:
    // then the pass only sets the fixed ones.
    const auto starts_from_curves = [](int m) { return Layer_PY_Start(m) != PY_Start::Fixed; };
    bool rock_layer = false;
    for (int m = 1; m <= layers; ++m) {
        if (soil_layers.i_TopNodeInLayer(m) == 0) continue;
        if (starts_from_curves(m)) rock_layer = true;
    }
    for (int i = 1; i <= N; ++i) {
        nodes.EsAtNode(i) = pile_case_scalars.XGroundSurface <= nodes.XVerticalAtNode(i) ? 50000.0 : 0.0;
        if (!rock_layer) continue;
        for (int m = 1; m <= layers; ++m) {
            if (soil_layers.i_TopNodeInLayer(m) == 0) continue;
            if (!starts_from_curves(m)) continue;
            pile_case_scalars.i_PYFirstNode = soil_layers.i_TopNodeInLayer(m);
            pile_case_scalars.i_PYLastNode = soil_layers.i_BottomNodeInLayer(m);
            py_curve_work.i_NumPYSides = 1;
            // Through the dispatch, so that an input error names the layer.
            Compute_PY_Soil_Layer(m);
            if (run_state.i_ErrorNumber > 0) return;
            ++layering_correction_data.i_CorrectionStopCount;
        }
    }
}

}  // namespace korva
