#pragma once
// The two loess factors the p-y generator and the layering integral share.

namespace korva {

// Reduction of the cone resistance near the pile head, at the depth x along
// the pile from the head, for a pile of width b: 0.5 at the head, rising
// linearly and never above 1.
double Loess_Near_Top_Factor(double x, double b);

// Number of load cycles N used by the loess curve: a stored count below one
// in magnitude (a static run stores 0) counts as one load application.
double Loess_Cycles(double stored_count);

}  // namespace korva
