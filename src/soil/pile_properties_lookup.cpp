// The pile's properties at a depth as the p-y generators ask for them: every
// pass of a solution asks at the same depths, so the answers of its first pass
// are read back by the later ones.
#include "records/pile_records.h"
#include "section/pile_properties_at_depth.h"
#include "soil/depth_value_memo.h"
#include "soil/soil_lookups.h"

namespace korva {

void Look_Up_Pile_Properties_at_Depth_X(double x) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    if (pc.i_NumPropPoints < 1) return;
    // With a property point every path sets all five values: the five are
    // the whole answer.
    const Depth_Values* recalled = Recall_Depth_Values(Depth_Lookup::Pile_Properties, 0, x);
    if (recalled == nullptr) {
        Compute_Pile_Properties_at_Depth_X(x);
        Keep_Depth_Values(Depth_Lookup::Pile_Properties, 0, x,
                          {pc.WidthAtDepth, pc.Dim2AtDepth, pc.AreaAtDepth, pc.InertiaAtDepth, pc.EIAtDepth});
        return;
    }
    const Depth_Values& v = *recalled;
    pc.WidthAtDepth = v[0];
    pc.Dim2AtDepth = v[1];
    pc.AreaAtDepth = v[2];
    pc.InertiaAtDepth = v[3];
    pc.EIAtDepth = v[4];
}

}  // namespace korva
