// A node exactly on the boundary between two soil layers takes the lower
// layer. Where the layers' resistance differs markedly and the pile moves
// there (a tenth of its largest deflection or more), the result then
// depends on where the nodes fall (a node that lands a hair above the
// boundary gives the upper layer's resistance over that increment): the run
// says so once, naming the boundary, the node and the number of increments
// that moves the nodes off it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "output/errors.h"
#include "output/report_writers.h"
#include "output/warnings.h"
#include "records/input_records.h"
#include "records/pile_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

// The moduli of the nodes on either side of the boundary differ by more than
// this factor: a marked difference, not the change from node to node within
// one layer.
constexpr double kMarkedRatio = 5.0;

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

void Warn_Of_Boundary(int upper, int node) {
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const int lower = upper + 1;
    const int increments = pile_geometry.i_NumPileIncrements;
    const std::string depth = Depth_Words(nodes.XVerticalAtNode(node));
    const std::vector<std::string> text = {
        "",
        "**** Warning - Possible Modelling Error ****",
        "",
        "Node " + Format_I0(node) + " lies exactly on the boundary between soil layers " + Format_I0(upper) +
            " and " + Format_I0(lower) + ", at a depth of " + depth + ",",
        "and takes soil layer " + Format_I0(lower) + " (a node on a boundary belongs to the lower layer).",
        "The soil modulus differs markedly across the boundary: " + Modulus_Words(nodes.EsAtNode(node - 1)) +
            " at node " + Format_I0(node - 1) + " (layer " + Format_I0(upper) + "),",
        Modulus_Words(nodes.EsAtNode(node)) + " at node " + Format_I0(node) + " (layer " + Format_I0(lower) +
            "), in the first load case that shows it.",
        "The results depend on where the nodes fall. To move the nodes off the boundary, give a",
        "number of pile increments that puts none on it (such as " + Format_I0(increments - 1) + " or " +
            Format_I0(increments + 1) + " for " + Format_I0(increments) + ") and compare the results.",
    };
    const Input_Line_Positions& at = input_line_positions;
    const int layer_line = lower <= kMaxLayers ? at.i_LayerLine(lower) : 0;
    const int upper_line = upper <= kMaxLayers ? at.i_LayerLine(upper) : 0;
    for (const bool report : {false, true}) {
        for (const std::string& line : text) report ? Write_Text_Line(line) : Write_Runtime_Line(line);
        Write_Input_Lines({layer_line, upper_line, at.i_IncrementsLine}, report, !report);
        report ? Write_Text_Line("") : Write_Runtime_Line("");
    }
    Warning_Place place;
    place.i_Layer = lower;
    place.i_Node = node;
    place.b_HasDepth = true;
    place.Depth = nodes.XVerticalAtNode(node);
    place.i_Line = layer_line;
    Register_Warning(kNodeOnLayerBoundaryWarning, place);
}

}  // namespace

void Warn_Of_Nodes_On_Layer_Boundaries(int nNodes) {
    // Once a run: the first case that shows it names every such boundary.
    if (warning_registry.i_WarningCount(-kNodeOnLayerBoundaryWarning) != 0) return;
    const Soil_Layers& L = soil_layers;
    const Pile_Node_Arrays& nodes = pile_node_arrays;
    const int layers = std::min(L.i_Number_of_Layers, kMaxLayers);
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    if (nNodes < 3) return;
    // A node within a millionth of the increment of a boundary is on it:
    // the node depths are products of the increment and carry its rounding.
    const double increment = std::fabs(nodes.XVerticalAtNode(2) - nodes.XVerticalAtNode(1));
    const double tolerance = 1.0e-6 * increment;
    for (int k = 1; k < layers; ++k) {
        const double boundary = L.XLayerBottom(k);
        for (int j = 2; j < nNodes; ++j) {
            if (std::fabs(nodes.XVerticalAtNode(j) - boundary) > tolerance) continue;
            if (Differs_Markedly(nodes.EsAtNode(j - 1), nodes.EsAtNode(j)) && In_Active_Zone(j, nNodes))
                Warn_Of_Boundary(k, j);
            break;
        }
    }
}

}  // namespace korva
