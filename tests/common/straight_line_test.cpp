#include <gtest/gtest.h>

#include <cmath>

#include "common/straight_line.h"

namespace korva {
namespace {

struct Line_Case {
    const char* name;
    double x1, x2, y1, y2;
    double slope, intercept;
};

// Every profile of the input is interpolated by this line, so whatever the
// two points, the line must be finite.
TEST(Straight_Line, ThroughTwoPointsOrFlatWhereNoLineIsDefined) {
    const Line_Case cases[] = {
        {"rising", 0.0, 10.0, 1.0, 21.0, 2.0, 1.0},
        {"falling_below_the_head", 10.0, 20.0, 5.0, 3.0, -0.2, 7.0},
        {"flat", 0.0, 10.0, 3.0, 3.0, 0.0, 3.0},
        {"two_values_at_one_depth_take_the_lower", 5.0, 5.0, 1.0, 2.0, 0.0, 2.0},
        {"points_a_hair_apart_take_the_lower", 0.0, 1e-310, 1.0, 2.0, 0.0, 2.0},
        {"rise_beyond_the_range_takes_the_lower", 0.0, 10.0, -1.5e308, 1.5e308, 0.0, 1.5e308},
    };
    for (const Line_Case& c : cases) {
        SCOPED_TRACE(c.name);
        double slope = -7.0, intercept = -7.0;
        Line_Through_Two_Points(c.x1, c.x2, c.y1, c.y2, slope, intercept);
        EXPECT_DOUBLE_EQ(slope, c.slope);
        EXPECT_DOUBLE_EQ(intercept, c.intercept);
    }
}

}  // namespace
}  // namespace korva
