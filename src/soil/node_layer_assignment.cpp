// Which nodes (or p-y output depths) lie in which soil layer, and the
// free-field soil movement at the nodes.
#include <cmath>

#include "records/pile_records.h"
#include "records/input_records.h"
#include "soil/soil.h"

namespace korva {

namespace {

// Layers are matched against the vertical depth, the depth at which the
// generators look up the soil of a point. On a battered pile the depth along
// the pile is the longer one: matching by it would give a point that still
// lies vertically in the layer above to the generator of the layer below,
// which would then read the upper layer's soil (a sand curve reading the
// clay's friction angle of 0).
// A point exactly on an interface belongs to the lower layer.
void Assign_Points_To_Layers(int n) {
    Soil_Layers& L = soil_layers;
    const Array1<double, kMaxNodeSlots>& X = pile_node_arrays.XVerticalAtNode;
    L.i_TopNodeInLayer.fill(0);
    L.i_BottomNodeInLayer.fill(0);
    if (n > kMaxNodeSlots) n = kMaxNodeSlots;
    if (n < 1) return;
    int nL = L.i_Number_of_Layers;
    if (nL > kMaxLayers) nL = kMaxLayers;

    int last_layer = 0;
    for (int k = 1; k <= nL; ++k) {
        int i = n;
        for (int j = 1; j <= n; ++j) {
            if (L.XLayerTop(k) <= X(j)) {
                i = j;
                break;
            }
        }
        if (L.XLayerBottom(k) >= X(i)) {
            L.i_TopNodeInLayer(k) = i;
            last_layer = k;
            if (L.XLayerBottom(k) >= X(n)) break;
        }
    }
    if (last_layer == 0) return;
    // The deepest layer holding a point takes every point below it.
    L.i_BottomNodeInLayer(last_layer) = n;
    int next_top = L.i_TopNodeInLayer(last_layer);
    for (int k = last_layer - 1; k >= 1; --k) {
        if (L.i_TopNodeInLayer(k) == 0) continue;
        L.i_BottomNodeInLayer(k) = next_top - 1;
        next_top = L.i_TopNodeInLayer(k);
    }
}

}  // namespace

void Assign_Nodes_To_Layers(int nNodes) { Assign_Points_To_Layers(nNodes); }

void Assign_PY_Output_Depths_To_Layers(int nDepths) { Assign_Points_To_Layers(nDepths); }

void Compute_Soil_Movement_at_Nodes(int nNodes, int profile) {
    const Soil_Movement_Data& S = soil_movement_data;
    Array1<double, 505>& moved = soil_movement_data.SoilMovementAtNode;
    if (profile < 0 || profile > 100) return;
    if (nNodes > kMaxNodeSlots) nNodes = kMaxNodeSlots;
    int P = S.i_NumSoilMovementPoints(profile);
    if (P > kMaxSoilMovementPoints) P = kMaxSoilMovementPoints;
    if (P < 2) return;
    int c = 2;
    for (int i = 1; i <= nNodes; ++i) {
        const double x = pile_node_arrays.XAtNode(i);
        if (x < S.XSoilMovement(1, profile) || x > S.XSoilMovement(P, profile)) {
            moved(i) = 0.0;
            continue;
        }
        while (c < P && x > S.XSoilMovement(c, profile)) ++c;
        const double x0 = S.XSoilMovement(c - 1, profile);
        const double x1 = S.XSoilMovement(c, profile);
        const double s0 = S.SoilMovement(c - 1, profile);
        const double s1 = S.SoilMovement(c, profile);
        if (std::fabs(x1 - x0) < 1e-5)
            moved(i) = (s1 + s0) / 2.0;
        else
            moved(i) = s0 + (x - x0) * (s1 - s0) / (x1 - x0);
    }
}

}  // namespace korva
