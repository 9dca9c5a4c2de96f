#pragma once
// The scale of a chart axis: the range the data span, widened to round
// numbers, and the ticks and their labels.
#include <string>
#include <vector>

namespace korva_results {

struct Axis_Scale {
    double low = 0.0, high = 1.0;  // the range the axis shows
    std::vector<double> ticks;
    std::vector<std::string> labels;
    // Labels are in units of 10^exponent (0: as they are); the axis title says so.
    int exponent = 0;
};

// The scale for data from `low` to `high` (NaN when there are none) with
// about `tick_count` ticks. Unless `exact`, the range is widened to whole
// ticks; `include_zero` takes zero into it.
Axis_Scale Scale_For(double low, double high, int tick_count, bool include_zero, bool exact);

// "10⁶", "10⁻³": the factor of the labels, for the axis title.
std::string Power_Of_Ten_Text(int exponent);

}  // namespace korva_results
