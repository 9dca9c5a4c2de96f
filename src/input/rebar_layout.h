#pragma once
// Positions of bars (or strands) of a cross-section from a few layout
// numbers, relative to the section centre: x along the width, y along the
// depth. Bad layout numbers are reported as Runtime Errors 39 to 44 on the
// report and through the run's error word.
#include "common/array.h"
#include "records/pile_section_records.h"

namespace korva {

using Bar_Coordinates = Array1<double, kMaxBars>;

// Bundles of 1 to 3 bars at equal angles on the circle through the bar
// centres. A bar diameter above 100 in magnitude is taken as 0, also in the
// caller's variable. Status false when the layout was refused.
void Compute_Circular_Rebar_Layout(Bar_Coordinates& X, Bar_Coordinates& Y, const double& pile_diameter,
                                   const double& cover, double& bar_diameter, const int& num_bundles,
                                   const int& bars_per_bundle, bool& status);

// Bundles on the perimeter of a grid of nx by ny positions.
void Compute_Rectangular_Rebar_Layout(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& depth,
                                      const double& cover, double& bar_diameter, const int& num_bundles,
                                      const int& bundles_along_width, const int& bundles_along_depth,
                                      const int& bars_per_bundle, bool& status);

// Number of grid positions the rectangular layout fills: the perimeter when
// both counts exceed 2, else the whole grid; 0 when a count is below 1.
int fn_Rectangular_Layout_Positions(const int& bundles_along_width, const int& bundles_along_depth);

}  // namespace korva
