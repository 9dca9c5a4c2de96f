#include "soil/py_curve_common.h"

#include "input/input_records.h"
#include "pile/pile_records.h"

namespace korva {

bool PY_Node_Range_Usable(int layer, int first, int last) {
    if (last < first || layer < 1 || layer > kMaxLayers) return false;
    return first >= 1 && last <= kMaxNodeSlots;
}

}  // namespace korva
