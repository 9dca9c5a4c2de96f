/*
 * Turns the deflections of a solution pass into slope, moment, shear and stress, one node per
 * call, by finite differences. Deflections and stiffnesses come from the shared node arrays, and
 * the results go back there and into the scalars of the current node. Nodes must be taken from the
 * head downward, because an interior node's shear reads the moment already stored for the node
 * above. The pass maxima must be cleared first, since the largest stress is only ever raised here.
 */
#include "pile/node_results.h"

#include <cmath>
#include <utility>

#include "section/pile_properties_at_depth.h"
#include "records/pile_records.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"

namespace korva {

namespace {

// y(k) with the fictitious nodes above the head: y(0) and y(-1).
double Deflection(int k) {
    if (k == 0) return iteration_state.YAboveHead1;
    if (k == -1) return iteration_state.YAboveHead2;
    return pile_node_arrays.YAtNode(k);
}

// Moment at node k from the deflections and the node's stiffness.
double Moment_From_Deflections(int k, double h) {
    // Stiffness times the central second difference: deflections 0.50, 0.40, 0.32 with h = 10 and
    // a stiffness of 1e6 give 0.02 * 1e6 / 100 = 200.
    return (Deflection(k - 1) - 2.0 * Deflection(k) + Deflection(k + 1)) * pile_node_arrays.EIAtNode(k) / (h * h);
}

// Must run before Compute_Stress, which takes the moment from the scalars set here.
void Store(int node, double M, double V, double slope) {
    Node_Result_Scalars& r = node_result_scalars;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    r.NodeMoment = M;
    r.NodeShear = V;
    r.NodeSlope = slope;
    nodes.MomentAtNode(node) = M;
    nodes.ShearAtNode(node) = V;
    nodes.SlopeAtNode(node) = slope;
}

void Compute_Head_Results(double h, double P) {
    Pile_Case_Scalars& pc = pile_case_scalars;
    Node_Result_Scalars& r = node_result_scalars;
    const double EI1 = pile_node_arrays.EIAtNode(1);
    const double y0 = Deflection(0), ym1 = Deflection(-1);
    const double y1 = Deflection(1), y2 = Deflection(2), y3 = Deflection(3);

    r.HeadSlope = (y2 - y0) / (2.0 * h);
    const double M = (y0 - 2.0 * y1 + y2) * EI1 / (h * h);
    // The third difference equals the moment at node 2 less that at y(0), both with the head's
    // stiffness, over 2h; the axial load adds its share through the slope.
    double V = EI1 * (y3 - 2.0 * y2 + 2.0 * y0 - ym1) / (2.0 * h * h * h) + P * r.HeadSlope;

    if (pc.i_Type_BC == 5) {
        // The slope the head was solved for: the special analyses set the
        // condition themselves, so the input case's value may not be it.
        r.HeadSlope = pc.BCSlope;
        const double m2 = Moment_From_Deflections(2, h);
        const double m3 = Moment_From_Deflections(3, h);
        // One-sided difference from the head down, so the shear does not use y(-1): moments 100,
        // 80, 62 with h = 10 give (320 - 300 - 62) / 20 = -2.1.
        V = P * r.HeadSlope + (4.0 * m2 - 3.0 * M - m3) / (2.0 * h);
    }
    // Only the quantities the head condition does not prescribe are written back, as reactions;
    // type 1 keeps both of its given loads.
    if (pc.i_Type_BC == 4 || pc.i_Type_BC == 5) pc.BCShear = V;
    if (pc.i_Type_BC == 2 || pc.i_Type_BC == 3 || pc.i_Type_BC == 5) pc.BCMoment = M;
    Store(1, M, V, r.HeadSlope);
}

void Compute_Stress(int node, double P) {
    Node_Result_Scalars& r = node_result_scalars;
    const Pile_Case_Scalars& pc = pile_case_scalars;
    Compute_Pile_Properties_at_Depth_X(pile_node_arrays.XAtNode(node));
    if (pc.InertiaAtDepth == 0.0 || pc.AreaAtDepth == 0.0) {
        r.NodeStress = 0.0;
    } else {
        double c = pc.WidthAtDepth / 2.0;
        const int s = section_node_map.i_SectionOfNode(node);
        if (s >= 1 && s <= kMaxSections) {
            const Pile_Section& section = std::as_const(pile_section)(s);
            if ((section.i_Section_Type == 11 || section.i_Section_Type == 12) && section.i_Elastic_Shape == 6)
                c = pc.Dim2AtDepth / 2.0;
        }
        // Magnitudes are added, so the result is the larger fibre stress whatever the signs of
        // load and moment.
        r.NodeStress = std::fabs(P) / pc.AreaAtDepth + std::fabs(r.NodeMoment) * c / pc.InertiaAtDepth;
    }
    if (std::fabs(r.NodeStress) > std::fabs(r.MaxStress)) r.MaxStress = r.NodeStress;
}

}  // namespace

void Compute_Node_Results(int node) {
    const Pile_Case_Scalars& pc = pile_case_scalars;
    Pile_Node_Arrays& nodes = pile_node_arrays;
    const int N = pc.i_NumNodes;
    // Node N - 1 reads the deflection at N + 1, hence the spare slot.
    if (node < 1 || node > N || N < 3 || N > kMaxNodeSlots - 1) return;
    const double h = pc.IncrementLength;
    const double P = pc.CurrentAxialLoad;

    if (node <= 2) nodes.EIAtNode(2) = nodes.EIAtNode(1);

    if (node == 1) {
        Compute_Head_Results(h, P);
    } else if (node == N) {
        // The tip carries no moment, and its slope is a backward difference.
        Store(N, 0.0, iteration_state.PileTipShear, (Deflection(N) - Deflection(N - 1)) / h);
    } else {
        const double slope = (Deflection(node + 1) - Deflection(node - 1)) / (2.0 * h);
        const double M = Moment_From_Deflections(node, h);
        const double V = P * slope + (Moment_From_Deflections(node + 1, h) - nodes.MomentAtNode(node - 1)) / (2.0 * h);
        Store(node, M, V, slope);
    }
    Compute_Stress(node, P);
}

void Clear_Pass_Maxima() {
    Node_Result_Scalars& r = node_result_scalars;
    r.MaxMoment = 0.0;
    r.MaxStress = 0.0;
    r.MaxShear = 0.0;
    r.DepthOfMaxMoment = 0.0;
    r.DepthOfMaxShear = 0.0;
}

void Clear_Case_Section_Maxima(int c) {
    if (c < 1 || c > kMaxCases) return;
    Case_Node_Results& r = case_node_results;
    for (int s = 1; s <= kMaxPileSections; ++s) {
        r.SectionMaxMoment(s, c) = 0.0;
        r.SectionMaxShear(s, c) = 0.0;
        // Node 0 stands for no node found yet, as nodes count from 1.
        r.i_NodeOfSectionMaxMoment(s, c) = 0;
        r.i_NodeOfSectionMaxShear(s, c) = 0;
    }
}

}  // namespace korva
