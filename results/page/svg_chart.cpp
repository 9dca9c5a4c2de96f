/*
 * Turns a chart description into inline SVG text appended to a string. Append_Svg_Chart first
 * works out a Frame, which fixes the plot area and both axis scales, and the axes, series and
 * reference lines then place themselves through that one Frame, so they agree on where a value
 * lies. Data come in the run's unit and are multiplied by the axis factor before they reach the
 * Frame, whose scales are in the shown unit. What is appended later is painted over what came
 * before, so the order of the calls is also the stacking order. Between series the text made so
 * far can be passed on to an output stream, so that a large chart need not pile up in memory.
 */
#include "results/page/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "results/page/chart_scale.h"
#include "results/page/html_text.h"
#include "results/text/number_text.h"

namespace korva_results {

namespace {

// Writes v to a tenth, without a trailing ".0", at `at`; returns the end.
char* Write_Tenths(char* at, double v) {
    // Rounding to whole tenths comes first, so that the sign, the integer part and the decimal all
    // come from the same rounded number: -12.34 becomes -123, written as "-12.3".
    long long tenths = Nearest_Integer(v * 10.0);
    // The sign is tested after rounding: -0.04 has become 0 by now and is written "0", not "-0".
    if (tenths < 0) {
        *at++ = '-';
        tenths = -tenths;
    }
    // The caller's buffer must have at least 24 characters free after a sign, as this limit is not
    // checked against its real end.
    at = std::to_chars(at, at + 24, tenths / 10).ptr;
    if (const long long rest = tenths % 10; rest != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + rest);
    }
    return at;
}

}  // namespace

void Append_Svg_Number(std::string& out, double v) {
    char text[32];
    // Write_Tenths puts no terminating zero, so the length has to come from the returned end.
    out.append(text, static_cast<std::size_t>(Write_Tenths(text, v) - text));
}

void Append_Svg_Attribute(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    Append_Svg_Number(out, v);
    out += '"';
}

namespace {

constexpr double kCharWidth = 6.3;  // of an 11 px tick label, roughly

// Maps values in the shown unit to SVG coordinates: multiply a run value by xf or yf before
// calling X or Y. Both divide by the scale's span, so high must differ from low. SVG's y grows
// downwards, hence the two forms of Y: with top 14, bottom 286 and a scale of 0 to 10, the value
// 2.5 lies at 218 on an ordinary chart and at 82 on a downward one.
struct Frame {
    double left = 0, right = 0, top = 0, bottom = 0;  // the plot area
    Axis_Scale xs, ys;
    bool downward = false;
    double xf = 1.0, yf = 1.0;  // run unit to shown unit
    double X(double v) const { return left + (v - xs.low) / (xs.high - xs.low) * (right - left); }
    double Y(double v) const {
        const double f = (v - ys.low) / (ys.high - ys.low);
        return downward ? top + f * (bottom - top) : bottom - f * (bottom - top);
    }
};


void Attribute(std::string& out, const char* name, double v) { Append_Svg_Attribute(out, name, v); }

// Escapes `text` alone. The class, the anchor and `extra` go in as they are, so `extra` must be
// ready-made attributes that begin with a space.
void Text(std::string& out, const char* css_class, double x, double y, const std::string& text,
          const char* anchor = "middle", const std::string& extra = "") {
    out += "<text class=\"";
    out += css_class;
    out += '"';
    Attribute(out, "x", x);
    Attribute(out, "y", y);
    out += " text-anchor=\"";
    out += anchor;
    out += '"';
    out += extra;
    out += '>';
    Append_Html_Escaped(out, text);
    out += "</text>";
}

void Line(std::string& out, const char* css_class, double x1, double y1, double x2, double y2) {
    out += "<line class=\"";
    out += css_class;
    out += '"';
    Attribute(out, "x1", x1);
    Attribute(out, "y1", y1);
    Attribute(out, "x2", x2);
    Attribute(out, "y2", y2);
    out += "/>";
}

// "Moment (in-lb)", or "Moment (10⁶ in-lb)" when the labels are in millions.
std::string Axis_Title(const Chart_Axis& axis, int exponent, bool run = false) {
    std::string unit = Unit_Text(run ? axis.run_unit : axis.unit);
    // Tick_Text writes run-unit labels at their full value, so a power of ten in their title would
    // scale them twice.
    if (run) exponent = 0;
    // A quantity without a unit still shows its power of ten, alone in the brackets.
    if (exponent != 0) unit = Power_Of_Ten_Text(exponent) + (unit.empty() ? "" : " " + unit);
    return unit.empty() ? axis.title : axis.title + " (" + unit + ")";
}

// A tick in the run's unit: rarely a round number, so to four digits, a
// true minus sign as on the other labels.
std::string Tick_Text(double v) {
    std::string text;
    char buffer[32];
    // Replacing tiny values by 0.0 also turns a negative zero into a plain one, which would
    // otherwise print as "-0". A tick of 10 with factor 0.0254 is 393.7008 in the run's unit and
    // prints as "393.7".
    std::snprintf(buffer, sizeof buffer, "%.4g", std::fabs(v) < 1e-300 ? 0.0 : v);
    text = buffer;
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\xE2\x88\x92");
    return text;
}

// Gives the range in the shown unit. When there is no finite value and no set limit, both ends
// stay kNone, and Scale_For receives them so.
void Data_Range(const Chart& c, bool along_x, double& low, double& high) {
    low = kNone;
    high = kNone;
    const double factor = (along_x ? c.x : c.y).factor;
    auto take = [&](double run_value) {
        const double v = run_value * factor;
        // Missing values are passed over, so one empty cell does not spoil the range.
        if (!std::isfinite(v)) return;
        low = std::isfinite(low) ? std::min(low, v) : v;
        high = std::isfinite(high) ? std::max(high, v) : v;
    };
    for (const Chart_Series& s : c.series)
        for (double v : along_x ? Series_X(s) : Series_Y(s)) take(v);
    for (const Reference_Line& r : c.references)
        if (r.horizontal != along_x) take(r.at);
    const Chart_Axis& axis = along_x ? c.x : c.y;
    // Set limits replace what the data gave, even where they cut data off. They are in the shown
    // unit already, so the factor is not applied.
    if (std::isfinite(axis.low)) low = axis.low;
    if (std::isfinite(axis.high)) high = axis.high;
}

// In characters: the minus sign is three bytes of UTF-8.
std::size_t Widest_Label(const Axis_Scale& s) {
    // Starts at one, so that a scale without labels still gets the width of a character.
    std::size_t widest = 1;
    for (const std::string& l : s.labels) {
        std::size_t characters = 0;
        for (char c : l) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        widest = std::max(widest, characters);
    }
    return widest;
}

// The order matters: the left margin depends on the width of the y labels, so the y scale must
// exist before `left` is set. The x scale is chosen earlier, against an estimated plot width.
Frame Frame_Of(const Chart& c) {
    Frame f;
    f.downward = c.y.downward;
    f.xf = c.x.factor;
    f.yf = c.y.factor;
    double low = 0, high = 0;
    Data_Range(c, true, low, high);
    // As many ticks as their labels have room for across the plot.
    const double across = c.width - 100;
    // Tries fewer ticks until the widest label, with 8 units of spacing, fits its share. At width
    // 520 it starts with 6 ticks; if the scale has 6, each has 420 / 6 = 70 units, enough for 9
    // characters (64.7) but not 10 (71). If nothing fits, the scale for 2 ticks stays.
    for (int x_ticks = std::max(3, static_cast<int>(c.width / 80)); x_ticks >= 2; --x_ticks) {
        f.xs = Scale_For(low, high, x_ticks, c.x.include_zero, c.x.downward);
        // The share is taken from the ticks the scale really has, which need not be the number
        // asked for; at least 1 avoids a division by zero.
        const double room = across / static_cast<double>(std::max<std::size_t>(f.xs.ticks.size(), 1));
        if (kCharWidth * static_cast<double>(Widest_Label(f.xs)) + 8 <= room) break;
    }
    Data_Range(c, false, low, high);
    f.ys = Scale_For(low, high, std::max(3, static_cast<int>(c.height / 60)), c.y.include_zero, c.y.downward);
    // Four-character labels give 30 + 25.2 = 55.2; the fixed 30 leaves room for the rotated title
    // at x = 14.
    f.left = 30 + kCharWidth * static_cast<double>(Widest_Label(f.ys));
    f.right = c.width - 16;
    if (f.downward) {
        // The x labels and title stand above the plot here, at 47 and 17, so the top margin is the
        // deep one and the bottom can be small.
        f.top = kDepthChartTop;
        f.bottom = c.height - kDepthChartBottomMargin;
    } else {
        f.top = 14;
        f.bottom = c.height - 44;
    }
    return f;
}

// Paints from back to front: background, bands, grid, frame outline, then the labels. Moving the
// bands after the grid would cover the grid lines with their fill.
void Append_Axes(std::string& out, const Chart& c, const Frame& f) {
    out += "<rect class=\"plot\"";
    Attribute(out, "x", f.left);
    Attribute(out, "y", f.top);
    Attribute(out, "width", f.right - f.left);
    Attribute(out, "height", f.bottom - f.top);
    out += "/>";
    for (const Chart_Band& b : c.bands) {
        // Cuts the band to the axis range: on an axis from 0 to 20 a band from 10 to 30 is drawn
        // from 10 to 20. One wholly outside ends up with `to` not above `from` and is skipped, as
        // is one with a missing end.
        const double from = std::max(b.from * f.yf, f.ys.low), to = std::min(b.to * f.yf, f.ys.high);
        if (!(to > from)) continue;
        // Which end is higher on the page depends on the direction of the axis; sorting them keeps
        // the rectangle's height positive.
        const double y1 = std::min(f.Y(from), f.Y(to)), y2 = std::max(f.Y(from), f.Y(to));
        out += "<rect class=\"band\" fill=\"" + b.fill + "\"";
        Attribute(out, "x", f.left);
        Attribute(out, "y", y1);
        Attribute(out, "width", f.right - f.left);
        Attribute(out, "height", y2 - y1);
        out += "><title>";
        Append_Html_Escaped(out, b.label);
        out += "</title></rect>";
        // A band that starts at or before the low end of the axis gets no edge line, as the frame
        // is drawn there.
        if (from > f.ys.low) Line(out, "band-edge", f.left, f.Y(from), f.right, f.Y(from));
    }
    for (double t : f.xs.ticks) Line(out, t == 0.0 ? "zero" : "grid", f.X(t), f.top, f.X(t), f.bottom);
    for (double t : f.ys.ticks) Line(out, t == 0.0 && !f.downward ? "zero" : "grid", f.left, f.Y(t), f.right, f.Y(t));
    out += "<rect class=\"frame\"";
    Attribute(out, "x", f.left);
    Attribute(out, "y", f.top);
    Attribute(out, "width", f.right - f.left);
    Attribute(out, "height", f.bottom - f.top);
    out += "/>";
    // Depth charts carry the x axis at the top, where a reader of a pile looks first.
    const double x_labels = f.downward ? f.top - 7 : f.bottom + 16;
    const double x_title = f.downward ? 17 : c.height - 9;
    const double y_middle = (f.top + f.bottom) / 2;
    // The centre of rotation must be the point at which the y title is placed below, (14,
    // y_middle), or the title swings away from its place.
    std::string rotate = " transform=\"rotate(-90 14 ";
    Append_Svg_Number(rotate, y_middle);
    rotate += ")\"";
    // With a unit switch, the labels in the run's own unit beside them,
    // at the same ticks.
    for (bool run : {false, true}) {
        const bool x_switch = c.x.factor != 1.0, y_switch = c.y.factor != 1.0;
        // With both factors at 1 the first pass has written all the labels, and no group is opened
        // around them.
        if (run && !x_switch && !y_switch) break;
        const std::string group = run ? "as-run" : (x_switch || y_switch) ? "eng" : "";
        if (!group.empty()) out += "<g class=\"" + group + "\">";
        if (!run || x_switch) {
            for (std::size_t i = 0; i < f.xs.ticks.size(); ++i) {
                // Dividing by the factor undoes the step to the shown unit, so both sets of labels
                // sit at the same position and name the same value.
                const std::string label = run ? Tick_Text(f.xs.ticks[i] / c.x.factor) : f.xs.labels[i];
                Text(out, x_switch && !run ? "tick" : "tick", f.X(f.xs.ticks[i]), x_labels, label);
            }
            Text(out, "axis-title x", (f.left + f.right) / 2, x_title, Axis_Title(c.x, f.xs.exponent, run));
        }
        if (!run || y_switch) {
            for (std::size_t i = 0; i < f.ys.ticks.size(); ++i) {
                const std::string label = run ? Tick_Text(f.ys.ticks[i] / c.y.factor) : f.ys.labels[i];
                // SVG's y is the text's baseline, so the label is moved down a little to centre it
                // on its tick.
                Text(out, "tick", f.left - 6, f.Y(f.ys.ticks[i]) + 3.8, label, "end");
            }
            Text(out, "axis-title y", 14, y_middle, Axis_Title(c.y, f.ys.exponent, run), "middle", rotate);
        }
        if (!group.empty()) out += "</g>";
    }
}

// Works outside the clipped data group, so the stretches of the lines are cut to the frame here by
// hand. Positions are in the run's unit and are scaled on the way into the Frame.
void Append_References(std::string& out, const Chart& c, const Frame& f) {
    int labels_down = 0;  // vertical lines' labels, each a line below the one before
    for (const Reference_Line& r : c.references) {
        if (!std::isfinite(r.at)) continue;
        if (r.horizontal) {
            const double y = f.Y(r.at * f.yf);
            // Without a finite `from` or `to` the line runs to that side of the frame.
            const double x1 = std::isfinite(r.from) ? std::max(f.left, f.X(r.from * f.xf)) : f.left;
            const double x2 = std::isfinite(r.to) ? std::min(f.right, f.X(r.to * f.xf)) : f.right;
            Line(out, "ref", x1, y, x2, y);
            Text(out, "ref-label", x2 - 4, y - 5, r.label, "end");
        } else {
            const double x = f.X(r.at * f.xf);
            double y1 = std::isfinite(r.from) ? f.Y(r.from * f.yf) : f.top;
            double y2 = std::isfinite(r.to) ? f.Y(r.to * f.yf) : f.bottom;
            // On an ordinary chart the larger value is higher on the page, so `from` and `to`
            // arrive in reverse; the cuts below need y1 to be the upper end.
            if (y1 > y2) std::swap(y1, y2);
            y1 = std::max(y1, f.top);
            y2 = std::min(y2, f.bottom);
            // Nothing of the line is left inside the frame. Leaving before the label is counted
            // keeps a gap out of the stacked labels.
            if (!(y2 > y1)) continue;
            Line(out, "ref", x, y1, x, y2);
            // A label at the left of a line in the right half, so that it stays inside.
            const bool right_half = x > (f.left + f.right) / 2;
            if (r.label.empty()) continue;
            // The count goes up only when a label is written: lines that start at y = 14 get
            // labels at 26, 38, 50 and so on, so close neighbours do not overprint.
            Text(out, "ref-label", right_half ? x - 4 : x + 4, y1 + 12 + 12 * labels_down++, r.label,
                 right_half ? "end" : "start");
        }
    }
}

// `first_point` is the index of the element's first point in the series. Added to the link's first
// row it gives the table row to start from: a piece that begins at point 4 of a series starting in
// row 10 gets data-r 14. A series without a table id gets no link.
void Series_Attributes(std::string& out, const Chart_Series& s, std::size_t first_point) {
    out += " data-name=\"";
    Append_Html_Escaped(out, s.name);
    out += '"';
    if (!s.link.table_id.empty()) {
        out += " data-t=\"" + s.link.table_id + "\" data-x=\"" + std::to_string(s.link.x_column) + "\" data-y=\"" +
               std::to_string(s.link.y_column) + "\" data-r=\"" + std::to_string(s.link.first_row + first_point) + "\"";
    }
    // Appended as it stands, so it must bring its own leading space and be escaped already.
    out += s.attributes;
}

void Append_Title(std::string& out, const std::string& name) {
    out += "<title>";
    Append_Html_Escaped(out, name);
    out += "</title>";
}

// A series as one polyline per run of points that have both values: a point
// without a value breaks the line rather than being made up.
void Append_Series(std::string& out, const Chart_Series& s, const Frame& f) {
    const std::vector<double>& xs = Series_X(s);
    const std::vector<double>& ys = Series_Y(s);
    // Columns of unequal length are read to the shorter one, so neither is overrun.
    const std::size_t n = std::min(xs.size(), ys.size());
    auto finite = [&](std::size_t i) { return std::isfinite(xs[i]) && std::isfinite(ys[i]); };
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) any = any || finite(i);
    if (!any) return;  // nothing to draw: the data table shows the empty cells
    const std::string kind = s.guide ? "guide" : "series";
    if (s.line || s.guide) {
        // The loop has no step of its own: a missing point or the inner loop moves `i` on. With
        // point 3 missing out of 0 to 5, it writes one polyline for 0 to 2 and another for 4 and
        // 5.
        for (std::size_t i = 0; i < n;) {
            if (!finite(i)) {
                ++i;
                continue;
            }
            const std::size_t first = i;
            out += "<polyline class=\"" + kind + "\" stroke=\"" + s.colour + "\"";
            // Attributes are repeated on each piece with its own first row, so that points after a
            // gap still match their table rows.
            if (!s.guide) Series_Attributes(out, s, first);
            out += " points=\"";
            // A point at a time into a buffer: the depth charts of a large
            // run hold a hundred thousand points.
            for (; i < n && finite(i); ++i) {
                // Must hold a space, two numbers and a comma; each number takes at most 21
                // characters, a sign and the decimal included.
                char pair[64];
                char* end = pair;
                if (i > first) *end++ = ' ';
                end = Write_Tenths(end, f.X(xs[i] * f.xf));
                *end++ = ',';
                end = Write_Tenths(end, f.Y(ys[i] * f.yf));
                out.append(pair, static_cast<std::size_t>(end - pair));
            }
            out += "\">";
            if (!s.guide) Append_Title(out, s.name);
            out += "</polyline>";
        }
    }
    if (!s.markers || s.guide) return;
    // Markers of a line are only drawn; those of a series of points are it.
    out += "<g class=\"" + std::string(s.line ? "marks" : "series points") + "\" fill=\"" + s.colour + "\"";
    // Cannot run past the end, since a series without a finite point has returned above.
    std::size_t first = 0;
    while (first < n && !finite(first)) ++first;
    // The polylines of a line series carry the row link already, so its markers need none.
    if (!s.line) {
        // Each marker keeps its row: points without a value leave no gap in the rows.
        out += " data-rows=\"";
        // Starting at the first finite point means no leading space is written. With first row 5
        // and point 1 missing out of three, the list is "5 7".
        for (std::size_t i = first; i < n; ++i) {
            if (!finite(i)) continue;
            if (i > first) out += ' ';
            out += std::to_string(s.link.first_row + i);
        }
        out += '"';
        Series_Attributes(out, s, first);
    }
    out += '>';
    if (!s.line) Append_Title(out, s.name);
    for (std::size_t i = 0; i < n; ++i) {
        if (!finite(i)) continue;
        out += "<circle";
        Attribute(out, "cx", f.X(xs[i] * f.xf));
        Attribute(out, "cy", f.Y(ys[i] * f.yf));
        out += " r=\"3.2\"/>";
    }
    out += "</g>";
}

}  // namespace

void Append_Svg_Chart(std::string& out, const Chart& c, Output_Stream* file) {
    const Frame f = Frame_Of(c);
    // The id also names the clip path below, so two charts on a page must not share one. Id and
    // kind are not escaped.
    out += "<svg class=\"chart\" id=\"" + c.id + "\" data-kind=\"" + c.kind + "\" viewBox=\"0 0 ";
    Append_Svg_Number(out, c.width);
    out += ' ';
    Append_Svg_Number(out, c.height);
    out += "\" role=\"img\" data-x-label=\"";
    Append_Html_Escaped(out, c.x.title);
    out += "\" data-x-unit=\"";
    Append_Html_Escaped(out, Unit_Text(c.x.unit));
    out += "\" data-y-label=\"";
    Append_Html_Escaped(out, c.y.title);
    out += "\" data-y-unit=\"";
    Append_Html_Escaped(out, Unit_Text(c.y.unit));
    out += '"';
    for (const auto& [name, axis] : {std::pair{" data-x-run-unit=\"", &c.x}, std::pair{" data-y-run-unit=\"", &c.y}}) {
        // The run's unit is named just for an axis whose factor differs from 1, the same test by
        // which Append_Axes adds the second set of labels.
        if (axis->factor == 1.0) continue;
        out += name;
        Append_Html_Escaped(out, Unit_Text(axis->run_unit));
        out += '"';
    }
    out += " aria-label=\"";
    Append_Html_Escaped(out, c.y.title + " against " + c.x.title);
    out += "\">";
    Append_Axes(out, c, f);
    // Lines that run past a range set for the axes stop at the frame (and
    // a marker on it shows whole).
    out += "<clipPath id=\"" + c.id + "-clip\"><rect";
    // The clip area is 4 units wider than the plot on each side, which leaves room for a marker of
    // radius 3.2 centred on the frame.
    Attribute(out, "x", f.left - 4);
    Attribute(out, "y", f.top - 4);
    Attribute(out, "width", f.right - f.left + 8);
    Attribute(out, "height", f.bottom - f.top + 8);
    out += "/></clipPath><g class=\"data\" clip-path=\"url(#" + c.id + "-clip)\">";
    // Guides go first so that they lie beneath the series whose points they join.
    for (const Chart_Series& s : c.series)
        if (s.guide) Append_Series(out, s, f);
    for (const Chart_Series& s : c.series) {
        if (s.guide) continue;
        Append_Series(out, s, f);
        // Text may leave `out` here, so later code must only append and not go back to change what
        // it wrote.
        Pass_On(file, out);
    }
    out += "</g>";
    // Comes after the clipped group is closed, so labels near the frame are not cut off and the
    // lines lie over the data.
    Append_References(out, c, f);
    out += "</svg>";
}

}  // namespace korva_results
