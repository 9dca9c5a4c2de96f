#pragma once
// The pile's bending properties at any depth along it, from the property
// points at the top and bottom of each of its sections; tapered elastic
// sections are recomputed from their shape.

namespace korva {

// Leaves WidthAtDepth, InertiaAtDepth, AreaAtDepth, EIAtDepth and Dim2AtDepth
// of pile_case_scalars for the depth x along the pile.
void Compute_Pile_Properties_at_Depth_X(double x);

}  // namespace korva
