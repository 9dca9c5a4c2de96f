// The analyses beyond the load cases, where the run computed them: the
// pile-head stiffness matrix, pushover, the pile-length study and buckling;
// and the LRFD check table with its verdicts marked.
#include <cmath>

#include "results/page/html_page.h"
#include "results/page/html_text.h"

namespace korva_results {

namespace {

// The id is "chart-" plus the kind, so "stiffness-k22" becomes "chart-stiffness-k22". Ids must be
// unique within an HTML page, so give each new chart a kind that no other chart uses.
Chart Chart_Of(const std::string& kind, const Chart_Axis& x, const Chart_Axis& y) {
    Chart c;
    c.id = "chart-" + kind;
    c.kind = kind;
    c.x = x;
    c.y = y;
    return c;
}

// Returns a reference, either into the table or, for a column the table lacks, to the static empty
// string. The static outlives the call, which a local string would not. The table must live as
// long as the reference is used.
const std::string& Unit_Of(const Table& t, const std::string& column) {
    static const std::string none;
    const Column* c = Find_Column(t, column);
    return c ? c->unit : none;
}

// A chart of two columns of a table, one series per run of rows that share
// `group` (or one series of all rows).
Chart Table_Chart(const Run_Results& r, const Table& t, const std::string& table_id, const std::string& kind,
                  const std::string& x_column, const std::string& x_title, const std::string& y_column,
                  const std::string& y_title, const std::string& group, std::vector<Legend_Entry>* legend) {
    Chart chart = Chart_Of(kind, Unit_Axis(r, x_title, x_column, Unit_Of(t, x_column)),
                           Unit_Axis(r, y_title, y_column, Unit_Of(t, y_column)));
    // Rows of a run share the group's value, so one row, the one at runs[k].first, is enough to
    // name the series. With an empty group the series takes the title of the y axis instead.
    const auto runs = Runs_Of(t, group);
    const Column* key = Find_Column(t, group);
    for (std::size_t k = 0; k < runs.size(); ++k) {
        Chart_Series s = Series_From_Table(t, table_id, x_column, y_column, runs[k].first, runs[k].second);
        s.markers = runs[k].second <= 60;
        s.colour = Series_Colour(k, runs.size());
        if (key && key->text) {
            s.name = key->texts[runs[k].first] + " head";
        } else if (key && group == "case") {
            // The table holds case numbers as doubles. "Case 3" is the fallback name and stays if
            // no load case of the run has that number; otherwise the loop below replaces it with
            // the full case name.
            const int number = static_cast<int>(key->numbers[runs[k].first]);
            s.name = "Case " + std::to_string(number);
            // Replaces the colour chosen by position with the case's own, the one the summary
            // table's key uses, so a case keeps its colour across the page even where the study
            // covers only some of the cases.
            s.colour = Case_Colour(r, number);
            s.attributes = " data-case=\"" + std::to_string(number) + "\"";
            for (const Load_Case& c : r.cases)
                if (c.number == number) s.name = Case_Name(c);
        } else {
            s.name = y_title;
        }
        // Adds an entry only for a series beyond those the legend already holds: with two entries
        // present and three runs, just the third goes in. This must come before the push_back
        // below, which moves the name out of s.
        if (legend && k >= legend->size()) legend->push_back({s.name, s.colour, 0});
        chart.series.push_back(std::move(s));
    }
    return chart;
}

// The stiffness matrix comes from two series of head problems: the head
// pushed sideways with its rotation held at zero (K22, K32), and the head
// turned with its deflection held at zero (K23, K33). A row of the outputs
// pairs a point of one with a point of the other; the page shows each
// series as the load states it is. The reactions the outputs leave out
// follow from the stiffnesses: M = K32 y and V = K23 theta.
Table Stiffness_State(const Run_Results& r, bool deflected) {
    // The same code builds both load states, and the flag picks which columns play each part.
    // Deflected gives head_deflection, head_shear, head_moment, k22, k32; rotated gives
    // head_rotation, head_moment, head_shear, k33, k23. The charts find these columns by name, so
    // a renamed column must be renamed in Append_Stiffness too.
    Table t;
    const Table& k = r.stiffness;
    auto column = [&](const char* name) -> const Column* { return Find_Column(k, name); };
    const Column* y = column("head_deflection");
    const Column* theta = column("head_rotation");
    const Column* shear = column("head_shear");
    const Column* moment = column("head_moment");
    const Column* k22 = column("k22");
    const Column* k23 = column("k23");
    const Column* k32 = column("k32");
    const Column* k33 = column("k33");
    // All eight columns are needed, even though each state uses only some of their values. If one
    // is absent, the result is a table without columns.
    if (!y || !theta || !shear || !moment || !k22 || !k23 || !k32 || !k33) return t;
    const std::size_t rows = Row_Count(k);
    // A column may be shorter than the row count; its absent values become kNone instead of a read
    // past its end.
    auto at = [](const Column* c, std::size_t i) { return i < c->numbers.size() ? c->numbers[i] : kNone; };
    const Unit_Names& u = r.units;
    // Deflected: the deflection with the shear it takes, the moment that holds
    // the head from turning (K32 y), K22 and K32. Rotated: the rotation with
    // its moment, the shear that holds the head in place (K23 theta), K33 and K23.
    const Column* motion = deflected ? y : theta;
    const Column* load = deflected ? shear : moment;
    const Column* held = deflected ? moment : shear;
    const Column* direct = deflected ? k22 : k33;
    const Column* cross = deflected ? k32 : k23;
    // The held column supplies only its unit here, since its values are computed below. If it
    // states none, the run's unit for a moment or a shear stands in.
    const std::string& held_unit = held->unit.empty() ? (deflected ? u.moment : u.shear) : held->unit;
    // Columns are kept as positions, not as pointers or references, because t.columns grows with
    // each of these five calls and may move its elements. The order of the calls is the order of
    // the columns in the printed table.
    const std::size_t a = Column_Index(t, deflected ? "head_deflection" : "head_rotation", motion->unit);
    const std::size_t b = Column_Index(t, deflected ? "head_shear" : "head_moment", load->unit);
    const std::size_t c = Column_Index(t, deflected ? "head_moment" : "head_shear", held_unit);
    const std::size_t d = Column_Index(t, deflected ? "k22" : "k33", direct->unit);
    const std::size_t e = Column_Index(t, deflected ? "k32" : "k23", cross->unit);
    for (std::size_t i = 0; i < rows; ++i) {
        t.columns[a].numbers.push_back(at(motion, i));
        t.columns[b].numbers.push_back(at(load, i));
        // The reaction is stiffness times imposed motion, row by row: K32 = -2000 with y = 0.5
        // gives a moment of -1000. The sign follows from the two factors, so a negative stiffness
        // gives a reaction against a positive motion.
        t.columns[c].numbers.push_back(at(cross, i) * at(motion, i));
        t.columns[d].numbers.push_back(at(direct, i));
        t.columns[e].numbers.push_back(at(cross, i));
    }
    return t;
}

// Says nothing at all if the run did not ask for the matrix, but writes a note if it did and no
// rows came back, so that a reader can tell the two apart. Pushover does the same.
void Append_Stiffness(std::string& out, const Run_Results& r) {
    if (!r.stiffness_computed) return;
    out += "<h3>Pile-head stiffness matrix</h3>";
    if (Row_Count(r.stiffness) == 0) {
        Append_Paragraph(out, "quiet", "The run asked for the stiffness matrix but the outputs hold none of its rows.");
        return;
    }
    const Table deflected = Stiffness_State(r, true);
    const Table turned = Stiffness_State(r, false);
    Append_Paragraph(out, "lead",
                     "Two series of head problems: the head deflected with its rotation held at zero gives K22 and "
                     "K32; the head rotated with its deflection held at zero gives K33 and K23. Each row below is "
                     "one such load state. The moment of the first and the shear of the second are the stiffness "
                     "times the imposed deflection or rotation (the outputs state them only as stiffnesses).");
    out += "<h4>Head deflected, rotation held at zero</h4><div class=\"chart-grid\">";
    // Each stiffness chart has a single series, named after its y title, so it passes an empty
    // group and no legend.
    Append_Figure(out, "K22, shear over deflection",
                  Table_Chart(r, deflected, "stiffness-deflected", "stiffness-k22", "head_deflection",
                              "Head deflection", "k22", "K22", "", nullptr));
    Append_Figure(out, "K32, moment over deflection",
                  Table_Chart(r, deflected, "stiffness-deflected", "stiffness-k32", "head_deflection",
                              "Head deflection", "k32", "K32", "", nullptr));
    out += "</div>";
    // The id must stay the one given to the two charts above, which pass it on to their series as
    // the source table. The rotated pair below has its own id.
    Append_Html_Table(out, r, deflected, {"stiffness-deflected", {}, false});
    out += "<h4>Head rotated, deflection held at zero</h4><div class=\"chart-grid\">";
    Append_Figure(out, "K33, moment over rotation",
                  Table_Chart(r, turned, "stiffness-rotated", "stiffness-k33", "head_rotation", "Head rotation", "k33",
                              "K33", "", nullptr));
    Append_Figure(out, "K23, shear over rotation",
                  Table_Chart(r, turned, "stiffness-rotated", "stiffness-k23", "head_rotation", "Head rotation", "k23",
                              "K23", "", nullptr));
    out += "</div>";
    Append_Html_Table(out, r, turned, {"stiffness-rotated", {}, false});
}

void Append_Pushover(std::string& out, const Run_Results& r) {
    if (!r.pushover.computed) return;
    out += "<h3>Pushover</h3>";
    const Table& t = r.pushover.points;
    if (Row_Count(t) == 0) {
        Append_Paragraph(out, "quiet", "The run asked for a pushover analysis but the outputs hold none of its steps.");
        return;
    }
    // Only the first chart fills the legend. The second groups the same table by the same column,
    // so its series have the same names and colours and one legend serves both. Legend_Html must
    // run after the first chart is built, or the legend would be empty.
    std::vector<Legend_Entry> legend;
    const Chart moment = Table_Chart(r, t, "pushover-table", "pushover-moment", "head_deflection", "Head deflection",
                                     "max_moment", "Largest moment", "head", &legend);
    const Chart shear = Table_Chart(r, t, "pushover-table", "pushover-shear", "head_deflection", "Head deflection",
                                    "max_shear", "Largest shear", "head", nullptr);
    out += Legend_Html(legend);
    out += "<div class=\"chart-grid\">";
    Append_Figure(out, "Largest moment against head deflection", moment);
    Append_Figure(out, "Largest shear against head deflection", shear);
    out += "</div>";
    Append_Data_Table(out, r, "Pushover steps", t, {"pushover-table", {}, false});
}

void Append_Length_Study(std::string& out, const Run_Results& r) {
    if (r.length_study.empty()) return;
    out += "<h3>Pile length</h3>";
    // The length study has no table of its own in the results, so one is built here and used for
    // both charts and the printed table. Each load case becomes one series against pile length.
    const Table t = Length_Study_Table(r);
    std::vector<Legend_Entry> legend;
    const Chart deflection = Table_Chart(r, t, "length-table", "length-deflection", "pile_length", "Pile length",
                                         "head_deflection", "Head deflection", "case", &legend);
    const Chart moment = Table_Chart(r, t, "length-table", "length-moment", "pile_length", "Pile length", "max_moment",
                                     "Largest moment", "case", nullptr);
    out += Legend_Html(legend);
    out += "<div class=\"chart-grid\">";
    Append_Figure(out, "Head deflection against pile length", deflection);
    Append_Figure(out, "Largest moment against pile length", moment);
    out += "</div>";
    Append_Data_Table(out, r, "Pile-length study", t, {"length-table", {}, false});
}

void Append_Buckling(std::string& out, const Run_Results& r) {
    if (!r.buckling.computed) return;
    out += "<h3>Buckling</h3>";
    const Table& t = r.buckling.points;
    Chart chart = Table_Chart(r, t, "buckling-table", "buckling", "head_deflection", "Head deflection", "axial_thrust",
                              "Axial thrust", "", nullptr);
    std::string capacity = "The run's outputs state no buckling capacity.";
    // The capacity can be absent although buckling was computed, in which case its value is not
    // finite. Then the default sentence stays and no reference line is added, since there is no
    // value to draw it at.
    if (std::isfinite(r.buckling.capacity.value)) {
        capacity = "Buckling capacity from the hyperbolic fit: " +
                   Quantity_Words(r, r.buckling.capacity.value, r.buckling.capacity.unit, "axial_thrust");
        // The line's value goes in as the run states it, like the table values of the series,
        // while the sentence above goes through Quantity_Words and may show another unit, such as
        // kip for lb.
        chart.references.push_back({true, r.buckling.capacity.value, "buckling capacity"});
    }
    out += "<div class=\"chart-grid\">";
    if (Row_Count(t) > 0) Append_Figure(out, "Axial thrust against head deflection", chart, "", capacity + ".");
    out += "</div>";
    if (Row_Count(t) == 0) Append_Paragraph(out, "quiet", capacity + " The outputs hold none of its points.");
    Append_Html_Table(out, r, t, {"buckling-table", {}, false});
}

}  // namespace

void Append_Special_Analyses(std::string& out, const Run_Results& r) {
    // Repeats the four functions' own conditions so that no empty section is opened. An analysis
    // added below needs its condition here as well, or a run with that analysis alone would show
    // nothing.
    if (!(r.stiffness_computed || r.pushover.computed || r.buckling.computed || !r.length_study.empty())) return;
    Append_Section_Start(out, "special", "Special analyses");
    Append_Stiffness(out, r);
    Append_Pushover(out, r);
    Append_Length_Study(out, r);
    Append_Buckling(out, r);
    Append_Section_End(out);
}

void Append_LRFD_Check(std::string& out, const Run_Results& r) {
    const std::size_t rows = Row_Count(r.lrfd_check);
    if (rows == 0) return;
    Append_Section_Start(out, "lrfd", "LRFD check");
    int fails = 0, passes = 0;
    // Counts verdict cells, not rows: a row with three verdict columns can add three. Numeric
    // columns are passed over, and the match is exact and case-sensitive, so only "FAIL" and
    // "Pass" count; other text adds to neither number.
    for (const Column& c : r.lrfd_check.columns) {
        if (!c.text) continue;
        for (const std::string& v : c.texts) {
            fails += v == "FAIL" ? 1 : 0;
            passes += v == "Pass" ? 1 : 0;
        }
    }
    out += "<p class=\"lead\">";
    if (fails > 0)
        out += "<span class=\"badge bad\">" + std::to_string(fails) + (fails == 1 ? " check fails" : " checks fail") +
               "</span> ";
    else
        out += "<span class=\"badge ok\">No check fails</span> ";
    out += std::to_string(passes) + " pass. Each combination and pile section, with factored capacities.</p>";
    out += "<div class=\"scroll\">";
    Append_Html_Table(out, r, r.lrfd_check, {"lrfd-table", {}, true});
    out += "</div>";
    Append_Section_End(out);
}

}  // namespace korva_results
