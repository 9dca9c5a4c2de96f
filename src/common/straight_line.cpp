#include "common/straight_line.h"

#include <cmath>

namespace korva {

void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 != y2 && x1 != x2) {
        slope = (y2 - y1) / (x2 - x1);
        intercept = y2 - slope * x2;
        // Points a hair apart give a slope beyond the double range; like
        // points at one depth, they define no line.
        if (std::isfinite(slope) && std::isfinite(intercept)) return;
        slope = 0.0;
        intercept = y2;
    } else if (y1 != y2) {
        // Two values at one depth define no line; the lower value holds there.
        slope = 0.0;
        intercept = y2;
    } else {
        slope = 0.0;
        intercept = y1;
    }
}

}  // namespace korva
