// Plane geometry of the slice model: point rotation, y-ranges, polygon areas
// below a level, circular segments and the slice that holds a level.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/maths.h"
#include "section/section.h"

namespace korva {

// Supplies the plane geometry from which slice areas are built, working on point lists numbered
// from 1. Points turn counterclockwise by the angle whose cosine and sine are in
// RotationCoefficients, which must be set beforehand; at 90 degrees (1, 0) becomes (0, 1). The
// targets are cleared before the sources are read, so a list cannot be rotated into itself. Strip
// areas are differences of two areas below a level.
void Rotate_Points(const Point_List& source_x, const Point_List& source_y, Point_List& target_x, Point_List& target_y,
                   int count) {
    const auto& r = current_section_properties.RotationCoefficients;
    const double cos_t = r(1);
    const double sin_t = r(2);
    target_x.fill(0.0);
    target_y.fill(0.0);
    const int n = std::clamp(count, 0, kMaxPointList);
    for (int i = 1; i <= n; ++i) {
        const double x = source_x(i);
        const double y = source_y(i);
        target_x(i) = x * cos_t - y * sin_t;
        target_y(i) = x * sin_t + y * cos_t;
    }
}

// The first point is read whatever the count, so an empty list returns y(1) for both limits.
void Find_Y_Range(const Point_List& /*x*/, const Point_List& y, int count, double& ymin, double& ymax) {
    ymin = y(1);
    ymax = y(1);
    const int n = std::min(count, kMaxPointList);
    for (int i = 2; i <= n; ++i) {
        ymin = std::min(ymin, y(i));
        ymax = std::max(ymax, y(i));
    }
}

// Clips the polygon at the level and applies the shoelace formula to what remains. For the square
// (0,0), (2,0), (2,2), (0,2) at level 1, the kept corners are (0,0), (2,0), (2,1) and (0,1), with
// area 2.
double Polygon_Area_Below(const Point_List& x, const Point_List& y, int count, double level) {
    const int n = std::min(count, kMaxPointList);
    if (n < 3) return 0.0;
    // Every edge adds at most two points to the clipped polygon.
    std::array<double, 2 * kMaxPointList + 2> cx{};
    std::array<double, 2 * kMaxPointList + 2> cy{};
    int m = 0;
    auto append = [&](double px, double py) {
        cx[static_cast<std::size_t>(m)] = px;
        cy[static_cast<std::size_t>(m)] = py;
        ++m;
    };
    auto crossing_x = [&](double xp, double yp, double xc, double yc) {
        if (xp == xc) return xp;
        // Called only for edges with one end above the level and one not, so yc - yp cannot be
        // zero.
        return xp + (level - yp) * (xc - xp) / (yc - yp);
    };
    for (int e = 1; e <= n; ++e) {
        const int ip = e;
        const int ic = (e == n) ? 1 : e + 1;
        const double xp = x(ip), yp = y(ip), xc = x(ic), yc = y(ic);
        const bool p_in = yp <= level;
        const bool c_in = yc <= level;
        if (p_in && c_in) {
            // Only the first point needs its start added; later edges begin where an earlier one
            // ended.
            if (m == 0) append(xp, yp);
            append(xc, yc);
        } else if (p_in && !c_in) {
            if (m == 0) append(xp, yp);
            append(crossing_x(xp, yp, xc, yc), level);
        } else if (!p_in && c_in) {
            append(crossing_x(xp, yp, xc, yc), level);
            append(xc, yc);
        }
    }
    if (m > 1 && cx[static_cast<std::size_t>(m - 1)] == cx[0] && cy[static_cast<std::size_t>(m - 1)] == cy[0]) --m;
    // Points that coincide with an earlier one within 1e-4 add nothing but
    // degenerate edges; they are dropped.
    int kept = 0;
    for (int i = 0; i < m; ++i) {
        bool duplicate = false;
        for (int j = 0; j < kept; ++j) {
            const double dx = cx[static_cast<std::size_t>(i)] - cx[static_cast<std::size_t>(j)];
            const double dy = cy[static_cast<std::size_t>(i)] - cy[static_cast<std::size_t>(j)];
            if (dx * dx + dy * dy < 1e-8) {
                duplicate = true;
                break;
            }
        }
        if (!duplicate) {
            cx[static_cast<std::size_t>(kept)] = cx[static_cast<std::size_t>(i)];
            cy[static_cast<std::size_t>(kept)] = cy[static_cast<std::size_t>(i)];
            ++kept;
        }
    }
    if (kept < 3 || kept > section_model_codes.NSLICE) return 0.0;
    double twice_area = 0.0;
    for (int i = 0; i < kept; ++i) {
        const int j = (i + 1 == kept) ? 0 : i + 1;
        twice_area += cx[static_cast<std::size_t>(i)] * cy[static_cast<std::size_t>(j)] -
                      cx[static_cast<std::size_t>(j)] * cy[static_cast<std::size_t>(i)];
    }
    // The sign follows the direction of the corners: counterclockwise is positive, clockwise
    // negative.
    return 0.5 * twice_area;
}

double Polygon_Strip_Area(const Point_List& x, const Point_List& y, int count, double lower, double upper) {
    return Polygon_Area_Below(x, y, count, upper) - Polygon_Area_Below(x, y, count, lower);
}

double Circular_Segment_Area(double diameter, double height) {
    // A circle of no size (an absent core) has no area at any height.
    if (!(diameter > 0.0)) return 0.0;
    // The height is measured from the edge of the circle. Diameter 2 and height 1 give c = 0 and
    // half the circle, 1.571. The limits below turn negative heights into zero area and heights
    // beyond the diameter into the full circle.
    double c = 1.0 - 2.0 * height / diameter;
    if (c < -1.0) c = -1.0;
    if (c > 1.0) c = 1.0;
    const double theta = korva::acos(c);
    return diameter * diameter / 8.0 * (2.0 * theta - korva::sin(2.0 * theta));
}

// SliceY falls as the index rises, and a level on a shared boundary belongs to the lower slice:
// with levels 10, 8 and 6, the value 8 gives slice 2. A level outside the model gives the last
// slice, even when it lies above the top.
int fn_FindSliceY(double Yreal) {
    const int nslice = section_model_codes.NSLICE;
    const auto& y = slice_model.SliceY;
    for (int k = 1; k <= nslice; ++k)
        if (y(k) < Yreal && Yreal <= y(k - 1)) return k;
    return nslice;
}

}  // namespace korva
