/*
 * Turns layout numbers into bar centre coordinates, for bundles on a circle or on a rectangular
 * grid. Both routines refuse impossible dimensions, check counts and cover, check the table
 * capacity, then clear the arrays and fill them through Place. A refusal sets status false and
 * leaves X and Y as they were. The other errors only set the error word, so status can be true
 * with an error raised.
 */
#include "input/rebar_layout.h"

#include <cmath>
#include <string>

#include "common/maths.h"
#include "output/messages.h"
#include "records/run_records.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

// The layout errors go to the report only and set the error word directly.
void Write_Layout_Error(Msg id, Message_Fields fields = {}) {
    Write_Message(id, fields, Message_Files::Report);
    // A later error overwrites the word, so after several in one layout it holds the last.
    run_state.i_ErrorNumber = Message_Error_Word(id);
}

void Report_Error_39(const char* dimension) {
    Write_Layout_Error(Msg::rebar_wider_than_pile, {{"dimension", dimension}});
}

void Report_Error_40(const char* dimension) {
    Write_Layout_Error(Msg::pile_dimension_negative, {{"dimension", dimension}});
}

// Checks 41 to 43 and the bar-diameter cap shared by both layouts.
void Check_Counts_And_Cover(const double& cover, double& bar_diameter, const int& num_bundles,
                            const int& bars_per_bundle) {
    if (cover <= 0.0) Write_Layout_Error(Msg::rebar_cover_negative);
    if (num_bundles < 1 || num_bundles > kMaxBars) Write_Layout_Error(Msg::bar_bundle_count);
    if (bars_per_bundle < 1 || bars_per_bundle > 3) Write_Layout_Error(Msg::bars_per_bundle_count);
    // Both layouts read the diameter for placing only after this call. The test against the
    // section size comes earlier: 120 in a width of 80 is refused, in 150 it becomes 0.
    if (std::fabs(bar_diameter) > 100.0) bar_diameter = 0.0;
}

// Bars beyond the 300 table entries cannot be kept: the layout is refused
// whole rather than cut short.
bool Bars_Fit_Tables(long long num_bars) {
    if (num_bars <= kMaxBars) return true;
    Write_Layout_Error(Msg::layout_bars_beyond_capacity);
    return false;
}

// k counts the bars placed so far and becomes the new bar's 1-based index.
void Place(Bar_Coordinates& X, Bar_Coordinates& Y, int& k, double x, double y) {
    if (k >= kMaxBars) return;
    ++k;
    X(k) = x;
    Y(k) = y;
}

}  // namespace

void Compute_Circular_Rebar_Layout(Bar_Coordinates& X, Bar_Coordinates& Y, const double& pile_diameter,
                                   const double& cover, double& bar_diameter, const int& num_bundles,
                                   const int& bars_per_bundle, bool& status) {
    const double D = pile_diameter;
    if (bar_diameter > D) {
        Report_Error_39("diameter");
        status = false;
        return;
    }
    if (D <= 0.0) {
        Report_Error_40("diameter");
        status = false;
        return;
    }
    Check_Counts_And_Cover(cover, bar_diameter, num_bundles, bars_per_bundle);
    const int nb = num_bundles;
    const int m = bars_per_bundle;
    // Multiplied in 64 bits, as a huge bundle count times 3 would overflow an int. 100 bundles of
    // 3 just fit, 101 are refused.
    if (nb >= 1 && m >= 1 && m <= 3 && !Bars_Fit_Tables(static_cast<long long>(nb) * m)) {
        status = false;
        return;
    }
    const double db = bar_diameter;
    // Cover runs to the bar's outer face, so half a bar comes off too: D 36, db 1, cover 3 give
    // 17.5 - 3 = 14.5.
    const double R = (D - db) / 2.0 - cover;
    if (R <= 0.0) Write_Layout_Error(Msg::rebar_circle_not_positive);
    X.fill(0.0);
    Y.fill(0.0);
    status = true;
    if (nb < 1) return;  // nothing to place, and no angle step to form

    const double step = 2.0 * kPi / nb;
    // Angle between the paired bars, as arc length db over R: db 1 on R 10 gives 0.1 radian. The
    // test avoids dividing by zero.
    const double phi = R > 0.0 ? db / R : 0.0;
    // The third bar lies inward by the height of an equilateral triangle of side db.
    const double R3 = R - db * std::sqrt(3.0) / 2.0;
    int k = 0;
    // A lone bar goes to the centre; the loop would put it at x = R.
    if (nb == 1 && m == 1) {
        Place(X, Y, k, 0.0, 0.0);
        return;
    }
    if (nb == 1 && m == 2) {
        Place(X, Y, k, -db / 2.0, 0.0);
        Place(X, Y, k, db / 2.0, 0.0);
        return;
    }
    for (int i = 1; i <= nb; ++i) {
        const double theta = (i - 1) * step;
        if (m == 1) {
            Place(X, Y, k, R * korva::cos(theta), R * korva::sin(theta));
        } else if (m == 2 || m == 3) {
            Place(X, Y, k, R * korva::cos(theta - phi / 2.0), R * korva::sin(theta - phi / 2.0));
            Place(X, Y, k, R * korva::cos(theta + phi / 2.0), R * korva::sin(theta + phi / 2.0));
            if (m == 3) Place(X, Y, k, R3 * korva::cos(theta), R3 * korva::sin(theta));
        }
    }
}

int fn_Rectangular_Layout_Positions(const int& bundles_along_width, const int& bundles_along_depth) {
    const int nx = bundles_along_width;
    const int ny = bundles_along_depth;
    if (nx < 1 || ny < 1) return 0;
    // Two full rows plus both ends of each row between: 5 by 4 gives 10 + 4 = 14.
    if (nx > 2 && ny > 2) return 2 * nx + 2 * (ny - 2);
    // Keeps nx * ny from overflowing; a count above capacity is enough for the layout to be
    // refused.
    if (static_cast<long long>(nx) * ny > 2LL * kMaxBars) return 2 * kMaxBars + 1;
    return nx * ny;
}

void Compute_Rectangular_Rebar_Layout(Bar_Coordinates& X, Bar_Coordinates& Y, const double& width, const double& depth,
                                      const double& cover, double& bar_diameter, const int& num_bundles,
                                      const int& bundles_along_width, const int& bundles_along_depth,
                                      const int& bars_per_bundle, bool& status) {
    if (bar_diameter > width) {
        Report_Error_39("width");
        status = false;
        return;
    }
    if (bar_diameter > depth) {
        Report_Error_39("depth");
        status = false;
        return;
    }
    if (width <= 0.0) {
        Report_Error_40("width");
        status = false;
        return;
    }
    if (depth <= 0.0) {
        Report_Error_40("depth");
        status = false;
        return;
    }
    Check_Counts_And_Cover(cover, bar_diameter, num_bundles, bars_per_bundle);
    const int nx = bundles_along_width;
    const int ny = bundles_along_depth;
    const int m = bars_per_bundle;
    const long long positions = fn_Rectangular_Layout_Positions(nx, ny);
    if (m >= 1 && m <= 3 && !Bars_Fit_Tables(positions * m)) {
        status = false;
        return;
    }
    const double db = bar_diameter;
    const double a = (width - db) / 2.0 - cover;
    const double b = (depth - db) / 2.0 - cover;
    if (a <= 0.0) Write_Layout_Error(Msg::rebar_layout_width_not_positive);
    if (b <= 0.0) Write_Layout_Error(Msg::rebar_layout_depth_not_positive);
    X.fill(0.0);
    Y.fill(0.0);
    status = true;
    if (positions == 0 || m < 1 || m > 3) return;

    // Height of a triple's top bar above its centroid; the low pair lies half that below.
    const double h = db * std::sqrt(3.0) / 3.0;
    const double half_x = m == 1 ? a : a - db;
    const double half_y = m == 3 ? b - 2.0 * h : b;
    // A single column stays on the axis, without dividing by zero. Four columns with half_x 9 step
    // by 6: -9, -3, 3, 9.
    const double step_x = nx > 1 ? 2.0 * half_x / (nx - 1) : 0.0;
    const double step_y = ny > 1 ? 2.0 * half_y / (ny - 1) : 0.0;
    const double start_x = nx > 1 ? -half_x : 0.0;
    const double start_y = ny > 1 ? -half_y : 0.0;
    const bool perimeter_only = nx > 2 && ny > 2;
    int k = 0;
    for (int j = 1; j <= ny; ++j) {
        const double y = start_y + (j - 1) * step_y;
        // Must match fn_Rectangular_Layout_Positions, or the capacity check counts other bars than
        // are placed: 5 by 4 fills rows of 5, 2, 2, 5.
        const bool inner_row = perimeter_only && j != 1 && j != ny;
        for (int i = 1; i <= nx; ++i) {
            if (inner_row && i != 1 && i != nx) continue;
            const double x = start_x + (i - 1) * step_x;
            if (m == 1) {
                Place(X, Y, k, x, y);
            } else if (m == 2) {
                Place(X, Y, k, x - db / 2.0, y);
                Place(X, Y, k, x + db / 2.0, y);
            } else {
                const double low = y - db * std::sqrt(3.0) / 6.0;
                Place(X, Y, k, x - db / 2.0, low);
                Place(X, Y, k, x + db / 2.0, low);
                Place(X, Y, k, x, y + h);
            }
        }
    }
}

}  // namespace korva
