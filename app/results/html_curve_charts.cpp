// Charts of curves: head load against head deflection and largest moment
// over the cases, the p-y curves at depths, and moment-curvature and bending
// stiffness against moment of every pile section and thrust.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "results/html_page.h"
#include "results/html_text.h"

namespace korva_results {

namespace {

// Builds an axis with its unit worded for the page; zero is kept in the range unless the caller
// passes false.
Chart_Axis Axis(const Run_Results& r, const std::string& title, const std::string& unit, bool zero = true) {
    Chart_Axis a;
    a.title = title;
    a.unit = Page_Unit(r, unit);
    a.include_zero = zero;
    return a;
}

// The cases that have a solution, one row each, with the magnitude of the
// largest moment beside its signed value, as the chart shows it.
Table Head_Load_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    // The table starts empty, so these calls set up its columns. Positions are kept rather than
    // references, since they stay good while further columns are added.
    const std::size_t number = Column_Index(t, "case", "");
    const std::size_t shear = Column_Index(t, "head_shear", u.shear);
    const std::size_t deflection = Column_Index(t, "head_deflection", u.deflection);
    const std::size_t moment = Column_Index(t, "max_moment", u.moment);
    const std::size_t magnitude = Column_Index(t, "max_moment_magnitude", u.moment);
    for (const Load_Case& c : r.cases) {
        // Head_Load_Chart skips the same cases and counts rows as it goes, so both filters must
        // stay alike.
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
    // The kind goes into the id, which keeps the two charts drawn from this one table apart on the
    // page.
    chart.id = "chart-" + kind;
    chart.kind = kind;
    chart.x = x;
    chart.y = Axis(r, "Head shear", r.units.shear);
    // Keyed by head condition and axial load, holding row numbers of the table rather than values,
    // so the joined lines below can take x and y from the same rows.
    std::map<std::pair<int, double>, std::vector<std::size_t>> groups;
    std::size_t row = 0;
    for (const Load_Case& c : r.cases) {
        // row moves on only for solved cases, in step with Head_Load_Table. If cases 1 and 3 are
        // solved, case 3 is row 1; without this skip it would be drawn with another row's values.
        if (!c.converged) continue;
        // A series of one row: each case is a marker of its own, so that it can have its own name,
        // colour and data-case attribute.
        Chart_Series s = Series_From_Table(t, "head-load-table", x_column, "head_shear", row, 1);
        s.name = Case_Name(c);
        s.colour = Case_Colour(r, c.number);
        s.line = false;
        s.markers = true;
        s.attributes = " data-case=\"" + std::to_string(c.number) + "\"";
        chart.series.push_back(std::move(s));
        // An axial load that is not finite is left out of the groups: NaN has no order and would
        // upset the map's keys. The case still has its marker.
        if (std::isfinite(c.axial_load.value)) groups[{c.load_type, c.axial_load.value}].push_back(row);
        ++row;
    }
    const Column* xs = Find_Column(t, x_column);
    const Column* ys = Find_Column(t, "head_shear");
    for (auto& [key, rows] : groups) {
        // A single case has nothing to be joined to.
        if (rows.size() < 2) continue;
        // Sorted by magnitude, so that negative loads run outward from the smallest too: -30, -10,
        // -20 becomes -10, -20, -30. The rows are sorted, not the table, whose order the markers
        // depend on.
        std::sort(rows.begin(), rows.end(),
                  [&](std::size_t a, std::size_t b) { return std::fabs(ys->numbers[a]) < std::fabs(ys->numbers[b]); });
        Chart_Series guide;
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

// Leaves out the blank as well when the results name no unit.
std::string Depth_Text(const Run_Results& r, double depth) {
    std::string text = Number_Text(depth);
    if (!r.units.depth.empty()) text += " " + Unit_Text(r.units.depth);
    return text;
}

}  // namespace

// Writes nothing when no case was solved, which keeps an empty section off the page.
void Append_Head_Load_Charts(std::string& out, const Run_Results& r) {
    bool any = false;
    for (const Load_Case& c : r.cases) any = any || c.converged;
    if (!any) return;
    // One table feeds both charts and the data table at the end, so what is drawn and what is
    // listed cannot differ.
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
    // The id must be the one Head_Load_Chart gives to Series_From_Table, as the series refer to
    // the table by it.
    Append_Data_Table(out, "Head load, deflection and largest moment of each case", t, {"head-load-table", {}, false});
    Append_Section_End(out);
}

// All curves share one table, and each series is a run of rows in it. This relies on
// PY_Curves_Table placing the curves in the order of r.py_curves with all their points.
void Append_PY_Curves(std::string& out, const Run_Results& r) {
    if (r.py_curves.empty()) return;
    const Table t = PY_Curves_Table(r);
    Append_Section_Start(out, "py", "p-y curves at depths");
    Chart chart;
    chart.id = "chart-py-curves";
    chart.kind = "py-curves";
    chart.x = Axis(r, "Lateral deflection y", r.units.deflection);
    chart.y = Axis(r, "Soil reaction p", r.units.soil_reaction);
    std::vector<Legend_Entry> legend;
    std::size_t row = 0;
    for (std::size_t i = 0; i < r.py_curves.size(); ++i) {
        const PY_Curve& c = r.py_curves[i];
        const std::size_t rows = Row_Count(c.points);
        Chart_Series s = Series_From_Table(t, "py-table", "y", "p", row, rows);
        // Moves to the next curve's first row: with 17 points in each of the first two curves,
        // they start at rows 0 and 17 and the third at row 34.
        row += rows;
        s.name = "Depth " + Depth_Text(r, c.depth.value);
        // Criterion, layer and side are added only where they are known; a side of 0 adds nothing.
        if (!c.criterion.empty()) s.name += ", " + c.criterion;
        if (c.layer > 0) s.name += " (layer " + std::to_string(c.layer) + ")";
        if (c.side != 0) s.name += c.side > 0 ? ", + side" : ", \xE2\x88\x92 side";
        s.colour = Series_Colour(i, r.py_curves.size());
        // Markers are drawn for up to 40 points; with 41 or more they are left off.
        s.markers = rows <= 40;
        s.attributes = " data-curve=\"" + std::to_string(c.number) + "\"";
        // The legend copies the name and colour here because s is moved away on the next line.
        legend.push_back({s.name, s.colour, 0});
        chart.series.push_back(std::move(s));
    }
    out += "<div class=\"chart-grid\">";
    Append_Figure(out, "Soil reaction against deflection at the depths asked for", chart, Legend_Html(legend));
    out += "</div>";
    Append_Data_Table(out, "Points of the p-y curves", t, {"py-table", {}, false});
    Append_Section_End(out);
}

// Lists all sections in one table, then gives each section that has curves two charts, its moments
// by thrust and a table of points. A section without curves appears only in the first table.
void Append_Section_Curves(std::string& out, const Run_Results& r) {
    if (r.sections.empty()) return;
    const Unit_Names& u = r.units;
    Append_Section_Start(out, "sections", "Pile sections");
    Append_Html_Table(out, Sections_Table(r), {"sections-table", {}, false});
    for (const Pile_Section& s : r.sections) {
        if (s.curves.empty()) continue;
        const std::string id = "section-" + std::to_string(s.number);
        out += "<h3>Section " + std::to_string(s.number);
        if (!s.description.empty()) {
            out += ": ";
            // The description is free text, so a < or & in it must be escaped to show as written.
            Append_Html_Escaped(out, s.description);
        }
        out += "</h3>";
        // The points of every thrust, one table for both charts.
        Table points;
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
            // Taken before this thrust's rows are added, so it is the row they start on: after a
            // first curve of 50 points the second starts at 50.
            const std::size_t first = Row_Count(points);
            const std::size_t rows = Row_Count(c.points);
            for (std::size_t i = 0; i < rows; ++i) {
                points.columns[thrust].numbers.push_back(c.thrust.value);
                // Numbered from 1 again for each thrust.
                points.columns[point].numbers.push_back(static_cast<double>(i + 1));
                // Columns are matched by name and unit, so curves with different columns can share
                // the table. The column is looked up again for each value because a new one may
                // have to be added. Where a column is shorter than the curve, kNone holds the
                // place and the later values stay on their rows.
                for (const Column& column : c.points.columns)
                    points.columns[Column_Index(points, column.name, column.unit)].numbers.push_back(
                        i < column.numbers.size() ? column.numbers[i] : kNone);
            }
            // A column that this curve lacks but an earlier one had is now shorter than the rest.
            // It has to be evened out before the next curve is added, or that curve's values would
            // land on this one's rows.
            Even_Rows(points);
            std::string name = "Thrust " + Number_Text(c.thrust.value);
            if (!u.thrust.empty()) name += " " + Unit_Text(u.thrust);
            const std::string colour = Series_Colour(k, s.curves.size());
            legend.push_back({name, colour, 0});
            // Both charts draw the same rows with other columns. The charts are held by pointer
            // because the tuples are copied, and a chart copied along with them would lose the
            // series.
            for (auto [chart, x, y] : {std::tuple{&moment_chart, "curvature", "moment"},
                                       std::tuple{&stiffness_chart, "moment", "bending_stiffness"}}) {
                Chart_Series series = Series_From_Table(points, id + "-points", x, y, first, rows);
                series.name = name;
                series.colour = colour;
                chart->series.push_back(std::move(series));
            }
        }
        out += Legend_Html(legend);
        out += "<div class=\"chart-grid\">";
        Append_Figure(out, "Moment against curvature", moment_chart);
        Append_Figure(out, "Bending stiffness against moment", stiffness_chart);
        out += "</div>";
        // The table below has the same figures either way; the kind of section decides whether
        // they may be called a capacity, which sets the heading here and the note after the table.
        const bool capacity = s.kind == "nonlinear" || s.kind == "elastic_plastic";
        out += "<div class=\"capacities\"><h4>";
        out += capacity ? "Nominal moment capacity by thrust" : "Moment at the last point by thrust (not a capacity)";
        out += "</h4>";
        Append_Html_Table(out, capacities, {id + "-capacities", {}, false});
        if (!capacity)
            Append_Paragraph(out, "note",
                             s.kind == "elastic"
                                 ? "An elastic section has no moment capacity: this is only the moment at the end of "
                                   "its straight line."
                                 : "Moment-EI curves given in the input state no moment capacity: this is the moment "
                                   "at the end of the curve.");
        // A plastic moment that is not finite counts as not stated and gets no note. The note uses
        // the value's own unit, not the sections' common one.
        if (std::isfinite(s.plastic_moment.value)) {
            std::string text = "Plastic moment stated in the report: " + Number_Text(s.plastic_moment.value);
            if (!s.plastic_moment.unit.empty()) text += " " + Unit_Text(s.plastic_moment.unit);
            Append_Paragraph(out, "note", text + ".");
        }
        out += "</div>";
        // Comes after the loop over the thrusts, when the points are complete, and under the id
        // that the series of both charts refer to.
        Append_Data_Table(out, "Moment-curvature points of section " + std::to_string(s.number), points,
                          {id + "-points", {}, false});
    }
    Append_Section_End(out);
}

}  // namespace korva_results
