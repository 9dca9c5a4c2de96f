#pragma once
// What a criterion's lookup step found at each node, kept for the later
// passes of the same solution. The lookups of most criteria depend on the
// node's layer and depths alone, and nothing they read changes while a load
// case iterates (as the depth memo under them relies on); every pass but the
// first of a solution then takes the step's outcome back instead of asking
// each lookup again. Taken back, it leaves the engine's records as the step
// left them: the pile properties at the depth, the strength's interface
// flag, and the depth memo's place in its answers.
#include "common/array.h"
#include "common/same_bits.h"
#include "records/pile_records.h"
#include "records/soil_records.h"
#include "soil/depth_value_memo.h"
#include "soil/py_site.h"

namespace korva {

struct PY_Looked_Up_Site {
    long long solution = 0;  // the depth memo's solution it was kept in
    const PY_Criterion_Row* criterion = nullptr;
    int layer = 0;
    double x = 0.0, xv = 0.0;
    double b = 0.0, gamma = 0.0, pm = 1.0, ym = 1.0;
    PY_Parameters parameters;
    int depth_answers = 0;  // answers of the depth memo the step wrote down
    Depth_Values pile_properties{};
    bool at_interface = false;
};

// One a node: only printed curves, which never use the memo, have two sides.
extern Array1<PY_Looked_Up_Site, kMaxNodeSlots> py_looked_up_sites;

// Every curve kept per node and side back to none, as in a fresh process
// (for a host that resets the engine between runs; a run never needs it).
void Forget_Kept_PY_Curves();

// The parameters kept for this site by this criterion in this solution, with
// the site's looked-up values and the records set back as the step left
// them; nullptr when there are none, or outside a pass that reads the depth
// memo back.
inline const PY_Parameters* Recall_Looked_Up_Site(const PY_Criterion_Row* criterion, PY_Site& site) {
    if (!Depth_Values_Read() || site.point < 1 || site.point > kMaxNodeSlots) return nullptr;
    const PY_Looked_Up_Site& k = py_looked_up_sites(site.point);
    if (k.solution != depth_value_memo.i_Solution || k.criterion != criterion || k.layer != site.layer ||
        !Same_Bits(k.x, site.x) || !Same_Bits(k.xv, site.xv))
        return nullptr;
    site.b = k.b;
    site.gamma = k.gamma;
    site.pm = k.pm;
    site.ym = k.ym;
    Pile_Case_Scalars& pc = pile_case_scalars;
    pc.WidthAtDepth = k.pile_properties[0];
    pc.Dim2AtDepth = k.pile_properties[1];
    pc.AreaAtDepth = k.pile_properties[2];
    pc.InertiaAtDepth = k.pile_properties[3];
    pc.EIAtDepth = k.pile_properties[4];
    strength_lookup_state.b_AtNode = k.at_interface;
    Skip_Depth_Answers(k.depth_answers);
    return &k.parameters;
}

// Keeps what the step just found at the site, in the pass that writes the
// depth memo's answers down; `answers_before` is its count of answers before
// the step.
inline void Keep_Looked_Up_Site(const PY_Criterion_Row* criterion, const PY_Site& site, const PY_Parameters& parameters,
                                int answers_before) {
    if (!Depth_Values_Written() || site.point < 1 || site.point > kMaxNodeSlots) return;
    PY_Looked_Up_Site& k = py_looked_up_sites(site.point);
    const Pile_Case_Scalars& pc = pile_case_scalars;
    k.solution = depth_value_memo.i_Solution;
    k.criterion = criterion;
    k.layer = site.layer;
    k.x = site.x;
    k.xv = site.xv;
    k.b = site.b;
    k.gamma = site.gamma;
    k.pm = site.pm;
    k.ym = site.ym;
    k.parameters = parameters;
    k.depth_answers = depth_value_memo.i_NumAnswers - answers_before;
    k.pile_properties = {pc.WidthAtDepth, pc.Dim2AtDepth, pc.AreaAtDepth, pc.InertiaAtDepth, pc.EIAtDepth};
    k.at_interface = strength_lookup_state.b_AtNode;
}

}  // namespace korva
