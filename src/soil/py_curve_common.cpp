#include "soil/py_curve_common.h"

#include "input/input_records.h"
#include "output/run_records.h"
#include "pile/pile_model.h"
#include "pile/pile_records.h"

namespace korva {

bool PY_Node_Range_Usable(int layer, int first, int last) {
    if (last < first || layer < 1 || layer > kMaxLayers) return false;
    return first >= 1 && last <= kMaxNodeSlots;
}

void Apply_Soil_Movement_Load(int i, double x) {
    if (!option_flags.b_SoilMovementOne && !option_flags.b_SoilMovementAll) return;
    Pile_Node_Arrays& N = pile_node_arrays;
    N.EquivLoadAtNode(i) = soil_movement_data.SoilMovementAtNode(i) * N.EsAtNode(i) +
                           fn_Dist_Load_at_Node(x, run_state.i_DistLoadProfile);
}

}  // namespace korva
