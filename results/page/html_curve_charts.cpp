// Charts of curves: head load against head deflection and largest moment
// over the cases, the p-y curves at depths, and moment-curvature and bending
// stiffness against moment of every pile section and thrust.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "results/model/moment_demand.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"

namespace korva_results {

namespace {

// An axis titled in words; the title tells the kind of quantity.
Chart_Axis Axis(const Run_Results& r, const std::string& title, const std::string& unit, bool zero = true) {
    // The quantity is the title in lower case, so "Head shear" is passed on as "head shear".
    // Rewording a title therefore also changes the kind that Unit_Axis receives.
    std::string kind = title;
    for (char& c : kind) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return Unit_Axis(r, title, kind, unit, zero);
}

// The cases that have a solution, one row each, with the magnitude of the
// largest moment beside its signed value, as the chart shows it.
Table Head_Load_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    const std::size_t number = Column_Index(t, "case", "");
    const std::size_t shear = Column_Index(t, "head_shear", u.shear);
    const std::size_t deflection = Column_Index(t, "head_deflection", u.deflection);
    const std::size_t moment = Column_Index(t, "max_moment", u.moment);
    const std::size_t magnitude = Column_Index(t, "max_moment_magnitude", u.moment);
    for (const Load_Case& c : r.cases) {
        // Head_Load_Chart counts its rows with this same test to find a case in the table, so the
        // two must be changed together.
        if (!c.converged) continue;
        t.columns[number].numbers.push_back(c.number);
        t.columns[shear].numbers.push_back(c.summary.head_shear.value);
        t.columns[deflection].numbers.push_back(c.summary.head_deflection.value);
        t.columns[moment].numbers.push_back(c.summary.max_moment.value);
        t.columns[magnitude].numbers.push_back(std::fabs(c.summary.max_moment.value));
    }
    return t;
}

// One point per case in its colour; cases of the same head condition and
// axial load joined in order of load, so that a series of growing loads
// reads as a curve.
Chart Head_Load_Chart(const Run_Results& r, const Table& t, const std::string& x_column, const std::string& kind,
                      const Chart_Axis& x) {
    Chart chart;
    chart.id = "chart-" + kind;
    chart.kind = kind;
    chart.x = x;
    chart.y = Axis(r, "Head shear", r.units.shear);
    // The rows of each group of cases, keyed by load type and axial load. The load is compared
    // exactly, so cases join only when their values are equal to the last digit.
    std::map<std::pair<int, double>, std::vector<std::size_t>> groups;
    std::size_t row = 0;
    for (const Load_Case& c : r.cases) {
        if (!c.converged) continue;
        // Each case is a series of a single row, starting at `row`, so that it can have its own
        // name, colour and case attribute. The table id must be the one under which
        // Append_Head_Load_Charts writes the data table.
        Chart_Series s = Series_From_Table(t, "head-load-table", x_column, "head_shear", row, 1);
        s.name = Case_Name(c);
        s.colour = Case_Colour(r, c.number);
        s.line = false;
        s.markers = true;
        s.attributes = " data-case=\"" + std::to_string(c.number) + "\"";
        chart.series.push_back(std::move(s));
        // An axial load that is not a number has no place in the order that std::map needs for its
        // keys, so such a case is kept out of the groups. It still has its marker.
        if (std::isfinite(c.axial_load.value)) groups[{c.load_type, c.axial_load.value}].push_back(row);
        ++row;
    }
    const Column* xs = Find_Column(t, x_column);
    const Column* ys = Find_Column(t, "head_shear");
    for (auto& [key, rows] : groups) {
        // A line needs two points, so a case alone in its group gets no guide.
        if (rows.size() < 2) continue;
        // Ordered by the size of the load and not its sign, so that pushes of -50, -100 and -150
        // are joined outwards from the smallest.
        std::sort(rows.begin(), rows.end(),
                  [&](std::size_t a, std::size_t b) { return std::fabs(ys->numbers[a]) < std::fabs(ys->numbers[b]); });
        Chart_Series guide;
        // The guide carries its own copy of the points in sorted order, because the rows of a
        // group need not stand together in the table. It is added after all the markers.
        guide.guide = true;
        guide.colour = "#9aa5b1";
        for (std::size_t k : rows) {
            guide.x.push_back(xs->numbers[k]);
            guide.y.push_back(ys->numbers[k]);
        }
        chart.series.push_back(std::move(guide));
    }
    return chart;
}

std::string Depth_Text(const Run_Results& r, double depth) { return Quantity_Words(r, depth, r.units.depth, "depth"); }

// The capacity of each thrust as a line across the moment-curvature
// chart: the nominal moment, or the plastic moment of an elastic-plastic
// section (stated in the pile's moment unit).
void Add_Capacity_Lines(const Run_Results& r, const Pile_Section& s, Chart& chart) {
    // Nonlinear sections get one line for each thrust whose nominal moment is known,
    // elastic-plastic ones a single line for the whole section. Sections of other kinds have no
    // capacity to draw.
    if (s.kind == "nonlinear") {
        for (const Section_Curve& c : s.curves)
            if (std::isfinite(c.nominal_moment.value))
                chart.references.push_back({true, c.nominal_moment.value,
                                            "Mn at " + Quantity_Words(r, c.thrust.value, r.units.thrust, "thrust")});
    } else if (s.kind == "elastic_plastic" && std::isfinite(s.plastic_moment.value)) {
        // The factor takes a section moment to the pile's unit, so dividing by it goes the other
        // way: with a factor of 0.5, a plastic moment of 100 is drawn at 200. Without a finite
        // factor the line is left out rather than drawn at a wrong height.
        const double factor = Section_To_Pile_Factor(r.units);
        if (std::isfinite(factor)) chart.references.push_back({true, s.plastic_moment.value / factor, "Mp"});
    }
}

// An elastic section's straight line runs on to curvatures no pile
// reaches: its axes stop a quarter beyond the largest moment of the load
// cases in the section.
void Limit_Elastic_Range(const Run_Results& r, const Pile_Section& s, Chart& moment_chart, Chart& stiffness_chart) {
    // Works in three steps: the largest moment of the cases, the curvature at that moment, then
    // the limits of the axes. Whenever a step finds nothing it returns before any axis is touched,
    // so the charts keep the range of their data.
    if (s.kind != "elastic") return;
    const double factor = Section_To_Pile_Factor(r.units);
    double largest = 0.0;
    for (const Moment_Demand& d : r.demands)
        if (d.section_number == s.number && std::isfinite(d.moment.value))
            largest = std::max(largest, std::fabs(d.moment.value));
    // Written as a negated comparison so that a section with no demand, or with zero moments
    // alone, stops here; an axis from 0 to 0 would show nothing.
    if (!std::isfinite(factor) || !(largest > 0.0)) return;
    // A largest moment of 200 with a factor of 1 gives a limit of 250.
    const double moment = 1.25 * largest / factor;  // in the section's unit
    // The curvature at that moment, along the first curve.
    double curvature = kNone;
    if (!s.curves.empty()) {
        const Column* m = Find_Column(s.curves.front().points, "moment");
        const Column* k = Find_Column(s.curves.front().points, "curvature");
        // Looks for the first step of the curve that rises across the limit and interpolates in
        // it: with 200 at a curvature of 0.002 and 300 at 0.003, a limit of 250 gives 0.0025.
        // Asking for m1 above m0 also keeps the division from being by zero.
        if (m && k)
            for (std::size_t i = 1; i < std::min(m->numbers.size(), k->numbers.size()); ++i) {
                const double m0 = m->numbers[i - 1], m1 = m->numbers[i];
                if (std::isfinite(m0) && std::isfinite(m1) && m0 <= moment && moment <= m1 && m1 > m0) {
                    curvature = k->numbers[i - 1] + (moment - m0) / (m1 - m0) * (k->numbers[i] - k->numbers[i - 1]);
                    break;
                }
            }
    }
    // Still kNone when the curve ends below the limit or has no such step; the whole curve is then
    // shown.
    if (!std::isfinite(curvature)) return;
    // The limits are scaled by the factor of the axis they are set on. Moment is the upright axis
    // of one chart and the level axis of the other, so both end at the same moment; the stiffness
    // axis is left to follow its data.
    moment_chart.x.low = 0.0;
    moment_chart.x.high = curvature * moment_chart.x.factor;
    moment_chart.y.low = 0.0;
    moment_chart.y.high = moment * moment_chart.y.factor;
    stiffness_chart.x.low = 0.0;
    stiffness_chart.x.high = moment * stiffness_chart.x.factor;
}

}  // namespace

// Writes the whole section or nothing: without a converged case there is no point to plot and no
// heading either.
void Append_Head_Load_Charts(std::string& out, const Run_Results& r) {
    bool any = false;
    for (const Load_Case& c : r.cases) any = any || c.converged;
    if (!any) return;
    // One table feeds both charts and is printed below them, so the numbers a reader sees are
    // those that are drawn.
    const Table t = Head_Load_Table(r);
    Append_Section_Start(out, "head", "Head load over the load cases");
    out += Case_Legend(r, true);
    out += "<div class=\"chart-grid\">";
    Append_Figure(out, "Head shear against head deflection",
                  Head_Load_Chart(r, t, "head_deflection", "head-load-deflection",
                                  Axis(r, "Head deflection", r.units.deflection)));
    Append_Figure(out, "Head shear against the largest moment",
                  Head_Load_Chart(r, t, "max_moment_magnitude", "head-load-moment",
                                  Axis(r, "Largest moment, magnitude", r.units.moment)),
                  "", "Grey lines join cases of the same head condition and axial load, in order of load.");
    out += "</div>";
    // The id given here is the one the series of both charts name as their source.
    Append_Data_Table(out, r, "Head load, deflection and largest moment of each case", t,
                      {"head-load-table", {}, false});
    Append_Section_End(out);
}

// One small chart per depth, each on its own axes: a soft clay that gives
// 80 kN/m out to a metre and a sand that gives 1,600 kN/m by 60 mm are both
// curves only on axes of their own.
void Append_PY_Curves(std::string& out, const Run_Results& r) {
    if (r.py_curves.empty()) return;
    const Table t = PY_Curves_Table(r);
    Append_Section_Start(out, "py", "p-y curves at depths");
    Append_Paragraph(out, "lead",
                     "Soil reaction against deflection at the depths asked for, each curve on axes of its own.");
    out += "<div class=\"py-grid\">";
    // The row of the table at which the current curve starts. Curves of 17 and 20 points start at
    // 0 and 17, and the next at 37; this holds because PY_Curves_Table writes Row_Count rows for
    // each curve in the same order.
    std::size_t row = 0;
    for (std::size_t i = 0; i < r.py_curves.size(); ++i) {
        const PY_Curve& c = r.py_curves[i];
        const std::size_t rows = Row_Count(c.points);
        Chart chart;
        chart.id = "chart-py-" + std::to_string(c.number);
        chart.kind = "py-curve";
        chart.width = 300;
        chart.height = 220;
        chart.x = Axis(r, "Deflection y", r.units.deflection);
        chart.y = Axis(r, "Soil reaction p", r.units.soil_reaction);
        Chart_Series s = Series_From_Table(t, "py-table", "y", "p", row, rows);
        row += rows;
        s.name = "Depth " + Depth_Text(r, c.depth.value);
        // The sign tells the side of the pile; 0 means that none was given, and the name then has
        // the depth alone.
        if (c.side != 0) s.name += c.side > 0 ? ", + side" : ", \xE2\x88\x92 side";
        s.colour = Series_Colour(0, 1);
        // Beyond 40 points the markers are left off and the line stands by itself.
        s.markers = rows <= 40;
        s.attributes = " data-curve=\"" + std::to_string(c.number) + "\"";
        // Copied now because `s` is moved into the chart before the caption is used.
        std::string caption = s.name;
        if (!c.criterion.empty()) caption += ": " + c.criterion;
        if (c.layer > 0) caption += " (layer " + std::to_string(c.layer) + ")";
        chart.series.push_back(std::move(s));
        Append_Figure(out, caption, chart);
    }
    out += "</div>";
    Append_Data_Table(out, r, "Points of the p-y curves", t, {"py-table", {}, false});
    Append_Section_End(out);
}

// Starts with a table of all sections, then gives each section that has curves its two charts, its
// capacities and its points. The points of all thrusts of a section are gathered in one table, and
// a series is a range of rows in it.
void Append_Section_Curves(std::string& out, const Run_Results& r) {
    if (r.sections.empty()) return;
    const Unit_Names& u = r.units;
    Append_Section_Start(out, "sections", "Pile sections");
    Append_Html_Table(out, r, Sections_Table(r), {"sections-table", {}, false});
    for (const Pile_Section& s : r.sections) {
        // A section without curves is still listed in the table above, but gets no heading or
        // charts of its own.
        if (s.curves.empty()) continue;
        const std::string id = "section-" + std::to_string(s.number);
        out += "<h3>Section " + std::to_string(s.number);
        if (!s.description.empty()) {
            out += ": ";
            Append_Html_Escaped(out, s.description);
        }
        out += "</h3>";
        // The points of every thrust, one table for both charts.
        Table points;
        // Only the thrust and the point number are declared here; the other columns are added as
        // the curves bring them. Both charts look them up by the names curvature, moment and
        // bending_stiffness.
        const std::size_t thrust = Column_Index(points, "thrust", u.thrust);
        const std::size_t point = Column_Index(points, "point", "");
        Table capacities;
        const std::size_t capacity_thrust = Column_Index(capacities, "thrust", u.thrust);
        const std::size_t nominal = Column_Index(capacities, "nominal_moment", u.section_moment);
        Chart moment_chart, stiffness_chart;
        moment_chart.id = "chart-" + id + "-moment-curvature";
        moment_chart.kind = "moment-curvature";
        moment_chart.x = Axis(r, "Curvature", u.curvature);
        moment_chart.y = Axis(r, "Moment", u.section_moment);
        stiffness_chart.id = "chart-" + id + "-stiffness";
        stiffness_chart.kind = "stiffness-moment";
        stiffness_chart.x = Axis(r, "Moment", u.section_moment);
        stiffness_chart.y = Axis(r, "Bending stiffness EI", u.section_stiffness);
        std::vector<Legend_Entry> legend;
        for (std::size_t k = 0; k < s.curves.size(); ++k) {
            const Section_Curve& c = s.curves[k];
            capacities.columns[capacity_thrust].numbers.push_back(c.thrust.value);
            capacities.columns[nominal].numbers.push_back(c.nominal_moment.value);
            // Must be taken before this thrust's points are added, as it is the row at which its
            // series begin.
            const std::size_t first = Row_Count(points);
            const std::size_t rows = Row_Count(c.points);
            for (std::size_t i = 0; i < rows; ++i) {
                points.columns[thrust].numbers.push_back(c.thrust.value);
                points.columns[point].numbers.push_back(static_cast<double>(i + 1));
                for (const Column& column : c.points.columns)
                    points.columns[Column_Index(points, column.name, column.unit)].numbers.push_back(
                        i < column.numbers.size() ? column.numbers[i] : kNone);
            }
            // Thrusts need not carry the same columns, so the table is evened out after each one,
            // before the series are read from it and before the next thrust takes its first row.
            Even_Rows(points);
            const std::string name = "Thrust " + Quantity_Words(r, c.thrust.value, u.thrust, "thrust");
            const std::string colour = Series_Colour(k, s.curves.size());
            legend.push_back({name, colour, 0});
            // The same rows are plotted twice with different columns. Name and colour are shared,
            // so one legend serves both charts. The list holds pointers because its entries are
            // copies, and a series added to a copied chart would be lost.
            for (auto [chart, x, y] : {std::tuple{&moment_chart, "curvature", "moment"},
                                       std::tuple{&stiffness_chart, "moment", "bending_stiffness"}}) {
                Chart_Series series = Series_From_Table(points, id + "-points", x, y, first, rows);
                series.name = name;
                series.colour = colour;
                chart->series.push_back(std::move(series));
            }
        }
        Add_Capacity_Lines(r, s, moment_chart);
        Limit_Elastic_Range(r, s, moment_chart, stiffness_chart);
        out += Legend_Html(legend);
        out += "<div class=\"chart-grid\">";
        Append_Figure(out, "Moment against curvature", moment_chart);
        Append_Figure(out, "Bending stiffness against moment", stiffness_chart);
        out += "</div>";
        // The nominal moment column is shown for each kind of section, but it is a capacity for
        // these two alone. For the others the heading and the note say that it is merely where the
        // curve ends.
        const bool capacity = s.kind == "nonlinear" || s.kind == "elastic_plastic";
        out += "<div class=\"capacities\"><h4>";
        out += capacity ? "Nominal moment capacity by thrust" : "Moment at the last point by thrust (not a capacity)";
        out += "</h4>";
        Append_Html_Table(out, r, capacities, {id + "-capacities", {}, false});
        if (!capacity)
            Append_Paragraph(out, "note",
                             s.kind == "elastic"
                                 ? "An elastic section has no moment capacity: this is only the moment at the end of "
                                   "its straight line."
                                 : "Moment-EI curves given in the input state no moment capacity: this is the moment "
                                   "at the end of the curve.");
        // Printed in the unit it was stated in, so it is shown also where Sections_Table leaves it
        // out because the unit is not the pile's.
        if (std::isfinite(s.plastic_moment.value)) {
            Append_Paragraph(out, "note",
                             "Plastic moment stated in the report: " +
                                 Quantity_Words(r, s.plastic_moment.value, s.plastic_moment.unit, "moment") + ".");
        }
        out += "</div>";
        // The id repeats the one given to the series above; the section number in it keeps the
        // tables of different sections apart.
        Append_Data_Table(out, r, "Moment-curvature points of section " + std::to_string(s.number), points,
                          {id + "-points", {}, false});
    }
    Append_Section_End(out);
}

}  // namespace korva_results
