#pragma once
// A node exactly on the boundary between two soil layers whose moduli differ
// markedly: the geometry of it and the warning (-388). Whether such a node
// matters needs the case solved again with the node in the upper layer,
// which the solver's folders above decide and pass in.
#include <span>

namespace korva {

// The node of the grid on the boundary below layer `upper` where the moduli
// of the nodes either side differ markedly and the pile moves (a tenth of its
// largest deflection or more), or 0.
int Marked_Layer_Boundary_Node(int upper, int nNodes);

// The upper layer of the first boundary of the grid with such a node (0:
// none), and `node`.
int Node_On_Marked_Layer_Boundary(int nNodes, int& node);

// Lifts `node`, which lies on the boundary below layer `upper` and belongs to
// the layer below it, a hair above the boundary, where it takes layer
// `upper` and that layer's soil, as a node of another grid would; the nodes'
// layers are assigned again. False when the node then still lies outside
// layer `upper`, and nothing is changed. Put_Node_Back_On_Boundary undoes it.
bool Lift_Node_Into_Upper_Layer(int upper, int node, int nNodes);
void Put_Node_Back_On_Boundary(int upper, int node, int nNodes);

// What moving the node to the upper layer changes: the relative changes of
// the pile-head deflection and of the largest bending moment (fractions),
// when the moved problem converged; and the soil moduli of the nodes either
// side of the boundary in the problem as solved, before the node was moved.
struct Boundary_Node_Effect {
    bool b_Converged = false;
    double HeadDeflectionChange = 0.0;
    double MomentChange = 0.0;
    double ModulusAbove = 0.0;
    double ModulusBelow = 0.0;
};

// A node matters when moving it changes either key result by this share or
// more, or when the moved problem has no converged solution.
inline constexpr double kBoundaryNodeEffectShare = 0.02;
bool Boundary_Node_Matters(const Boundary_Node_Effect& effect);

// The warning (-388) of a node on the load cases' grid that matters, naming
// the boundary, the node, what moving it changes and the increments that move
// the nodes off it.
void Warn_Of_Node_On_Layer_Boundary(int upper, int node, const Boundary_Node_Effect& effect);

// A node on such a boundary at pile length `length` of a pile-length study.
struct Study_Boundary_Node {
    double length = 0.0;  // the trial's pile length (inches or metres)
    double depth = 0.0;   // the boundary's depth
    int upper = 0;        // the layer above the boundary
    int node = 0;
    Boundary_Node_Effect effect;
};
// Once a run, after the first study that shows it: the lengths, boundaries,
// nodes and what moving each changes, and numbers of increments that keep
// every length of the study (`lengths`) off those boundaries.
void Warn_Of_Study_Nodes_On_Layer_Boundaries(int load_case, std::span<const Study_Boundary_Node> hits,
                                             std::span<const double> lengths);

}  // namespace korva
