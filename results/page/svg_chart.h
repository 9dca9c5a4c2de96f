#pragma once
// A small chart writer of our own: line and point charts as inline SVG, with
// axes, ticks and axis titles that carry units. Charts need no script to be
// seen or printed; the page's script only reads values off them, from the
// data table each series names.
#include <string>
#include <vector>

#include "results/files/output_stream.h"
#include "results/model/results_model.h"

namespace korva_results {

struct Chart_Axis {
    std::string title;  // "Deflection"
    std::string unit;   // "in"; empty for none
    bool include_zero = false;
    // Depth: drawn downwards from the top of the chart, the range taken as
    // it is (from `low` to `high` when both are given) rather than widened.
    bool downward = false;
    double low = kNone, high = kNone;
    // The data are in the run's unit, `run_unit`; the axis shows them times
    // `factor`, in `unit`. `low` and `high` are in the shown unit.
    double factor = 1.0;
    std::string run_unit;
};

// Where the numbers of a series are in a data table of the page: row
// `first_row` holds the series' first point, and the rows follow one per point.
struct Table_Link {
    std::string table_id;
    int x_column = -1, y_column = -1;
    std::size_t first_row = 0;
};

struct Chart_Series {
    std::string name;
    std::string colour;
    std::vector<double> x, y;
    // Points that are the columns of a table of the model already (a case's
    // nodes): read there rather than copied into `x` and `y`, which then
    // stay empty. Series_X and Series_Y give either.
    const std::vector<double>* x_column = nullptr;
    const std::vector<double>* y_column = nullptr;
    bool line = true;
    bool markers = false;
    bool guide = false;      // a thin line that joins points of other series; not read off
    std::string attributes;  // more attributes of the series element, e.g. ` data-case="2"`
    Table_Link link;
};

inline const std::vector<double>& Series_X(const Chart_Series& s) { return s.x_column ? *s.x_column : s.x; }
inline const std::vector<double>& Series_Y(const Chart_Series& s) { return s.y_column ? *s.y_column : s.y; }

// A band across the chart at depths `from` to `to` (a soil layer).
struct Chart_Band {
    double from = 0.0, to = 0.0;
    std::string fill;
    std::string label;
};

// A line at a value of one axis (in the run's unit), across the chart or,
// when `from` and `to` are given, along that stretch of the other axis.
struct Reference_Line {
    bool horizontal = true;
    double at = 0.0;
    std::string label;
    double from = kNone, to = kNone;
};

struct Chart {
    std::string id;
    std::string kind;  // a name for the page and its tests: "depth-deflection", "py-curves", ...
    double width = 520, height = 330;
    Chart_Axis x, y;
    std::vector<Chart_Band> bands;
    std::vector<Reference_Line> references;
    std::vector<Chart_Series> series;
};

// The plot area of a depth chart and of the soil column beside it, so that
// both put a depth at the same height.
constexpr double kDepthChartTop = 54;
constexpr double kDepthChartBottomMargin = 14;

// Passed on to `file` (when given) series by series.
void Append_Svg_Chart(std::string& out, const Chart& chart, Output_Stream* file = nullptr);

// A coordinate to a tenth of a unit, without a trailing ".0".
void Append_Svg_Number(std::string& out, double v);
// ` name="v"`, v as a coordinate.
void Append_Svg_Attribute(std::string& out, const char* name, double v);

}  // namespace korva_results
