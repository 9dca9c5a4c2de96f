#include "pile/pile_model.h"

#include <algorithm>

#include "records/pile_records.h"
#include "records/pile_section_records.h"

namespace korva {

void Assign_Nodes_To_Sections(int nNodes) {
    Section_Node_Map& map = section_node_map;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const Pile_Property_Points& pp = pile_property_points;
    const int N = std::clamp(nNodes, 1, kMaxNodeSlots);
    const int sections = std::min(map.i_Number_of_Sections, kMaxPileSections);

    if (sections <= 1) {
        map.i_SectionOfNode.fill(1);
        map.i_FirstNodeOfSection(1) = 1;
        map.i_LastNodeOfSection(1) = N;
        return;
    }

    map.i_SectionOfNode(1) = 1;
    for (int i = 2; i <= N; ++i) {
        const double x = nodes.XAtNode(i);
        for (int s = 1; s <= sections; ++s)
            if (pp.XPropPoint(2 * s - 1) < x && x <= pp.XPropPoint(2 * s)) map.i_SectionOfNode(i) = s;
    }
    // A section that holds no node of this grid (thinner than an increment,
    // or below the tip of a shortened pile) gets no range rather than the
    // range of an earlier grid; one that holds the tip ends at the tip.
    for (int s = 2; s <= sections; ++s) map.i_FirstNodeOfSection(s) = 0;
    for (int s = 1; s <= sections - 1; ++s) map.i_LastNodeOfSection(s) = 0;
    map.i_FirstNodeOfSection(1) = 1;
    map.i_LastNodeOfSection(sections) = N;
    for (int s = 2; s <= sections; ++s)
        for (int i = 1; i <= N; ++i)
            if (map.i_SectionOfNode(i) == s) {
                map.i_FirstNodeOfSection(s) = i;
                break;
            }
    for (int s = 1; s <= sections - 1; ++s) {
        for (int j = 2; j <= N - 1; ++j)
            if (map.i_SectionOfNode(j) == s && map.i_SectionOfNode(j + 1) != s) {
                map.i_LastNodeOfSection(s) = j;
                break;
            }
        if (map.i_LastNodeOfSection(s) == 0 && map.i_SectionOfNode(N) == s) map.i_LastNodeOfSection(s) = N;
        if (s == 1 && map.i_LastNodeOfSection(1) == 0) map.i_LastNodeOfSection(1) = 1;
    }
}

}  // namespace korva
