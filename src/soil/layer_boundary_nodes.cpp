// A node exactly on the boundary between two soil layers takes the lower
// layer. Where the layers' resistance differs markedly and the pile moves
// there (a tenth of its largest deflection or more), the result may depend on
// where the nodes fall (a node that lands a hair above the boundary gives the
// upper layer's resistance over that increment). Whether it does is known
// only from the problem solved again with the node in the upper layer, which
// the folders above the soil's make: they pass in what that changed, and the
// run says so once, naming the boundary, the node, how much the node's layer
// changes and the number of increments that moves the nodes off it.
#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "output/errors.h"
#include "output/messages.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "records/run_records.h"
#include "soil/layer_boundary_nodes.h"
#include "soil/soil.h"

namespace korva {

namespace {

// The moduli of the nodes on either side of the boundary differ by more than
// this factor: a marked difference, not the change from node to node within
// one layer.
constexpr double kMarkedRatio = 5.0;

// The numbers of pile increments the option takes.
constexpr int kFewestIncrements = 40;
constexpr int kMostIncrements = 500;

bool Differs_Markedly(double above, double below) {
    above = std::fabs(above);
    below = std::fabs(below);
    if (above == 0.0 && below == 0.0) return false;
    if (above == 0.0 || below == 0.0) return true;
    return above > kMarkedRatio * below || below > kMarkedRatio * above;
}

std::string Depth_Words(double depth) {
    const bool us = run_options.IUNITS == 1;
    std::string text = Trim(Report_F(us ? depth / 12.0 : depth, 16, 3));
    if (run_options.IUNITS == 1 || run_options.IUNITS == 2) text += " " + Trim(unit_labels.UnitLongLength);
    return text;
}

std::string Modulus_Words(double es) {
    std::string text = Trim(Report_ES(std::fabs(es), 12, 4));
    if (run_options.IUNITS == 1 || run_options.IUNITS == 2) text += " " + Trim(unit_labels.UnitStress);
    return text;
}

std::string Percent_Words(double share) { return Trim(Report_F(100.0 * std::fabs(share), 12, 1)) + " %"; }

// What moving the node to layer `upper` changed, ending a sentence.
std::string Effect_Words(const Boundary_Node_Effect& e) {
    if (!e.b_Converged) return Message_Text(Msg::boundary_node_unsolved, {});
    return Message_Text(Msg::boundary_node_changes, {{"deflection", Percent_Words(e.HeadDeflectionChange)},
                                                     {"moment", Percent_Words(e.MomentChange)}});
}

// The soil there carries load: the node deflects by at least a tenth of the
// largest deflection of the pile. Deeper down, where the pile hardly moves,
// which layer a node takes changes nothing that the report shows.
constexpr double kActiveShare = 0.1;

bool In_Active_Zone(int node, int nNodes) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    double largest = 0.0;
    for (int i = 1; i <= nNodes; ++i) largest = std::max(largest, std::fabs(nodes.YAtNode(i)));
    return largest > 0.0 && std::fabs(nodes.YAtNode(node)) >= kActiveShare * largest;
}

void Warn_Of_Boundary(int upper, int node, const Boundary_Node_Effect& effect) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const int lower = upper + 1;
    const int increments = pile_geometry.i_NumPileIncrements;
    const Input_Line_Positions& at = input_line_positions;
    const int layer_line = lower <= kMaxLayers ? at.i_LayerLine(lower) : 0;
    const int upper_line = upper <= kMaxLayers ? at.i_LayerLine(upper) : 0;
    Write_Message_With(
        Msg::node_on_layer_boundary,
        {{"node", Format_I0(node)},
         {"upper", Format_I0(upper)},
         {"lower", Format_I0(lower)},
         {"depth", Depth_Words(nodes.XVerticalAtNode(node))},
         {"modulus_above", Modulus_Words(effect.ModulusAbove)},
         {"node_above", Format_I0(node - 1)},
         {"modulus_below", Modulus_Words(effect.ModulusBelow)},
         {"effect", Effect_Words(effect)},
         {"fewer", Format_I0(increments - 1)},
         {"more", Format_I0(increments + 1)},
         {"increments", Format_I0(increments)}},
        [&](int, bool report) {
            Write_Input_Lines({layer_line, upper_line, at.i_IncrementsLine}, report, !report);
        },
        Message_Files::Both);
    Warning_Place place;
    place.i_Layer = lower;
    place.i_Node = node;
    place.b_HasDepth = true;
    place.Depth = nodes.XVerticalAtNode(node);
    place.i_Line = layer_line;
    Register_Warning(kNodeOnLayerBoundaryWarning, place);
}

// A node within a millionth of the increment of a boundary is on it: the
// node depths are products of the increment and carry its rounding.
int Marked_Boundary_Node(int upper, int nNodes) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    if (nNodes < 3) return 0;
    const double increment = std::fabs(nodes.XVerticalAtNode(2) - nodes.XVerticalAtNode(1));
    const double tolerance = 1.0e-6 * increment;
    const double boundary = soil_layers.XLayerBottom(upper);
    for (int j = 2; j < nNodes; ++j) {
        if (std::fabs(nodes.XVerticalAtNode(j) - boundary) > tolerance) continue;
        return Differs_Markedly(nodes.EsAtNode(j - 1), nodes.EsAtNode(j)) && In_Active_Zone(j, nNodes) ? j : 0;
    }
    return 0;
}

// Whether a grid of `increments` over `length` puts an inner node on the
// boundary at vertical depth `depth`, by the test the warning makes.
bool Grid_Has_Node_On(double length, int increments, double depth) {
    const double step = std::fabs(length / increments * korva::cos(pile_geometry.PileBatter));
    if (!(step > 0.0)) return false;
    const double j = std::nearbyint(depth / step);
    return j >= 1.0 && j <= increments - 1 && std::fabs(j * step - depth) <= 1.0e-6 * step;
}

struct Increments_To_Try {
    int n[2] = {0, 0};
    int count = 0;
};

// Up to two numbers of increments near the run's, within the range the
// option takes, that put no node on a boundary the study met, at any of its
// lengths.
Increments_To_Try Increments_Off_The_Boundaries(std::span<const Study_Boundary_Node> hits,
                                                std::span<const double> lengths, int increments) {
    Increments_To_Try out;
    for (int step = 1; step <= 20 && out.count < 2; ++step) {
        for (const int n : {increments - step, increments + step}) {
            if (n < kFewestIncrements || n > kMostIncrements || out.count == 2) continue;
            bool clear = true;
            for (const double length : lengths)
                for (const Study_Boundary_Node& h : hits) clear = clear && !Grid_Has_Node_On(length, n, h.depth);
            if (clear) out.n[out.count++] = n;
        }
    }
    return out;
}

}  // namespace

int Marked_Layer_Boundary_Node(int upper, int nNodes) {
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    return upper >= 1 && upper < layers ? Marked_Boundary_Node(upper, nNodes) : 0;
}

namespace {

// A hair: far below any change of the soil a node's depth can show, and well
// above the tolerance within which the lookups take a depth to lie on a
// layer's boundary.
double Hair(int nNodes) {
    const double increment = std::fabs(pile_node_arrays.XVerticalAtNode(2) - pile_node_arrays.XVerticalAtNode(1));
    return std::max(1.0e-4 * increment, 1.0e-5) * (nNodes >= 2 ? 1.0 : 0.0);
}

}  // namespace

bool Lift_Node_Into_Upper_Layer(int upper, int node, int nNodes) {
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    if (upper < 1 || upper >= kMaxLayers || node < 2 || node >= nNodes) return false;
    Soil_Layers& L = soil_layers;
    Array1<double, kMaxNodeSlots>& depth = pile_node_arrays.XVerticalAtNode;
    depth(node) = L.XLayerBottom(upper) - Hair(nNodes);
    Assign_Nodes_To_Layers(nNodes);
    if (L.i_BottomNodeInLayer(upper) == node && depth(node) > depth(node - 1)) return true;
    Put_Node_Back_On_Boundary(upper, node, nNodes);
    return false;
}

void Put_Node_Back_On_Boundary(int upper, int node, int nNodes) {
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    if (upper < 1 || upper >= kMaxLayers || node < 1 || node > nNodes) return;
    pile_node_arrays.XVerticalAtNode(node) = soil_layers.XLayerBottom(upper);
    Assign_Nodes_To_Layers(nNodes);
}

bool Boundary_Node_Matters(const Boundary_Node_Effect& effect) {
    if (!effect.b_Converged) return true;
    return std::fabs(effect.HeadDeflectionChange) >= kBoundaryNodeEffectShare ||
           std::fabs(effect.MomentChange) >= kBoundaryNodeEffectShare;
}

void Warn_Of_Node_On_Layer_Boundary(int upper, int node, const Boundary_Node_Effect& effect) {
    Warn_Of_Boundary(upper, node, effect);
    warning_registry.b_BoundaryNodeWarned = true;
}

int Node_On_Marked_Layer_Boundary(int nNodes, int& node) {
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    const int layers = std::min(soil_layers.i_Number_of_Layers, kMaxLayers);
    for (int k = 1; k < layers; ++k) {
        node = Marked_Boundary_Node(k, nNodes);
        if (node != 0) return k;
    }
    node = 0;
    return 0;
}

void Warn_Of_Study_Nodes_On_Layer_Boundaries(int load_case, std::span<const Study_Boundary_Node> hits,
                                             std::span<const double> lengths) {
    if (hits.empty() || warning_registry.b_StudyBoundaryNodeWarned) return;
    warning_registry.b_StudyBoundaryNodeWarned = true;
    const int increments = pile_geometry.i_NumPileIncrements;
    const Increments_To_Try tried = Increments_Off_The_Boundaries(hits, lengths, increments);
    const Input_Line_Positions& at = input_line_positions;
    const int first = hits.front().upper;
    int other = 0;
    for (const Study_Boundary_Node& h : hits)
        if (h.upper != first && other == 0) other = h.upper;
    const auto line_of = [&](int layer) { return layer >= 1 && layer <= kMaxLayers ? at.i_LayerLine(layer) : 0; };
    const int lower_line = line_of(first + 1);
    const Message_Files file[] = {Message_Files::Runtime, Message_Files::Report};
    const auto lines = [&](int slot, bool report) {
        const Message_Files to = file[report ? 1 : 0];
        if (slot == 1) {
            for (const Study_Boundary_Node& h : hits)
                Write_Message(Msg::study_boundary_node,
                              {{"length", Depth_Words(h.length)},
                               {"node", Format_I0(h.node)},
                               {"upper", Format_I0(h.upper)},
                               {"lower", Format_I0(h.upper + 1)},
                               {"depth", Depth_Words(h.depth)},
                               {"effect", Effect_Words(h.effect)}},
                              to);
        } else if (slot == 2 && tried.count == 0) {
            Write_Message(Msg::study_no_increments_off_boundaries, {{"increments", Format_I0(increments)}}, to);
        } else if (slot == 2) {
            const std::string numbers = tried.count > 1
                                            ? Message_Text(Msg::increments_either, {{"first", Format_I0(tried.n[0])},
                                                                                    {"second", Format_I0(tried.n[1])}})
                                            : Format_I0(tried.n[0]);
            Write_Message(Msg::study_increments_off_boundaries,
                          {{"numbers", numbers}, {"increments", Format_I0(increments)}}, to);
        } else {
            Write_Input_Lines({lower_line, line_of(first), other == 0 ? 0 : line_of(other + 1), at.i_IncrementsLine},
                              report, !report);
        }
    };
    Write_Message_With(Msg::study_nodes_on_layer_boundaries, {{"case", Format_I0(load_case)}}, lines);
    Warning_Place place;
    place.i_Case = load_case;
    place.i_Layer = first + 1;
    place.i_Node = hits.front().node;
    place.b_HasDepth = true;
    place.Depth = hits.front().depth;
    place.i_Line = lower_line;
    Register_Warning(kNodeOnLayerBoundaryWarning, place);
}

}  // namespace korva
