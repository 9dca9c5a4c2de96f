#pragma once
// The straight line through two points, the interpolation every property
// profile of the input uses between the top and bottom of a layer or section.

namespace korva {

// The line through (x1, y1) and (x2, y2); a flat line when y1 equals y2.
void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept);

}  // namespace korva
