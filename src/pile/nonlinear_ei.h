#pragma once
// Bending stiffness of every node from its moment and curvature on the
// moment-curvature curves of its section.

namespace korva {

// t: thrust index into MEI_Thrust; P: the case's thrust in table units.
void Update_Nonlinear_EI(int t, double P);

// Stiffness of node i on the curve of section s at thrust index t; also sets
// EIInitialAtNode(i).
double fn_Nonlinear_EI_at_Node(int i, int s, int t);

// The thrust index for the case's thrust, then Update_Nonlinear_EI; what the
// load-case iteration does before its first p-y pass and after each
// regeneration when nonlinear EI is in use.
void Update_Nonlinear_EI_For_Current_Thrust();

// The update above, then every node of a moment-curvature section put on its
// curve at the moment it carries now: the stiffness that carries that moment
// at the curvature where the curve reaches it. Where the moment hardly depends
// on the stiffness (a free head), this jumps across a flat stretch of the
// curve (the cracking plateau) that the secant update crosses only in many
// small steps. `weight` (0 to 1) takes that share of the step from the
// ordinary stiffness to the one from the moment, in its logarithm. Used only
// by the continued iteration of a case that creeps.
void Update_Nonlinear_EI_From_Moments(double weight);

}  // namespace korva
