// The pieces every part of the results page is made of: colours, legends,
// figures, tables and sections.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/number_text.h"

namespace korva_results {

namespace {

// Builds the HTML for colours, case names, tables, figures, legends and sections, each piece
// appended to one growing string or returned as text. Charts and tables are tied together:
// Series_From_Table records the table id, first row and columns behind its points, and
// Append_Html_Table writes that id and keeps a cell for every value so the page script can find
// them. Units come from Shown_Unit_Of in both, so an axis and a column of the same name and unit
// agree. A case takes its colour from its place in the run, which keeps it the same in every chart
// and legend.
struct Rgb {
    double r, g, b;
};

// The buffer holds exactly the hash sign, six digits and the closing null. Each channel is clamped
// to 0..255 before rounding, because a larger or negative number would print more than two hex
// digits and be cut off.
std::string Hex(const Rgb& c) {
    char text[8];
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

}  // namespace

// Up to ten series take fixed colours that are easy to tell apart. More than that take evenly
// spaced points on a ramp, so neighbours look alike but their order can be read. On the ramp the
// index must be below count.
std::string Series_Colour(std::size_t index, std::size_t count) {
    // Ten colours told apart on screen and paper, the first the strongest.
    static const char* const kPalette[] = {"#1f5fa8", "#d1495b", "#2a9d6f", "#e08a1e", "#7b4fa8",
                                           "#8c5a3c", "#c2549d", "#5c6770", "#9aa22a", "#1e9bb0"};
    // The modulo keeps any index inside the palette. Returning here for small counts also means
    // count - 1 below is at least 10, so the division can't be by zero.
    if (count <= 10) return kPalette[index % 10];
    // Navy through teal and gold to brick red.
    static const Rgb kRamp[] = {{31, 58, 120}, {33, 118, 172}, {42, 157, 111}, {200, 160, 30}, {196, 72, 46}};
    // Spreads the indexes over 0 to 4, the four spans between the five ramp colours. With 11
    // series, index 3 gives 1.2 and index 10 gives 4.
    const double t = static_cast<double>(index) / static_cast<double>(count - 1) * 4.0;
    // The last series lands on exactly 4, which would make k + 1 read past the end of the ramp.
    // Held at span 3 its fraction becomes 1, which is the final colour itself.
    const int k = std::min(3, static_cast<int>(t));
    const double f = t - k;
    const Rgb& a = kRamp[k];
    const Rgb& b = kRamp[k + 1];
    // Each channel moves the fraction f from one colour to the next. For index 3 of 11, k is 1 and
    // f is 0.2, so red is 33 + 0.2 * 9 = 34.8, green 125.8 and blue 159.8, which Hex rounds to
    // #237ea0.
    return Hex({a.r + f * (b.r - a.r), a.g + f * (b.g - a.g), a.b + f * (b.b - a.b)});
}

// The colour follows the position in r.cases and the full number of cases, not the case number or
// how many are drawn. A chart that leaves some cases out therefore keeps the colours of the rest.
std::string Case_Colour(const Run_Results& r, int case_number) {
    for (std::size_t i = 0; i < r.cases.size(); ++i)
        if (r.cases[i].number == case_number) return Series_Colour(i, r.cases.size());
    // A number that matches no case gets a plain grey instead of failing.
    return "#5c6770";
}

// This is plain text, with the combination unescaped. Whoever puts it in the page must escape it,
// as Legend_Html does.
std::string Case_Name(const Load_Case& c) {
    std::string name = "Case " + std::to_string(c.number);
    if (!c.combination.empty()) name += ", " + c.combination;
    return name;
}

// Names the two loads from the wording of the case's condition, then lists the values that are
// present. A condition without " and " keeps the neutral names "load 1" and "load 2".
std::string Case_Loads(const Run_Results& r, const Load_Case& c) {
    std::string first = "load 1", second = "load 2";
    if (const std::size_t at = c.condition.find(" and "); at != std::string::npos) {
        first = c.condition.substr(0, at);
        // The 5 skips the length of " and ". Only the first such joint splits the text, so any
        // later one stays in the second name.
        second = c.condition.substr(at + 5);
        // A leading "factored " applies to both loads but is written once, so it is carried over
        // to the second. "factored shear and moment" becomes "factored shear" and "factored
        // moment". The 9 is the length of the word with its space.
        if (first.rfind("factored ", 0) == 0) {
            first.erase(0, 9);
            second = "factored " + second;
            first = "factored " + first;
        }
    }
    std::string out;
    // A value that is not finite is skipped with its name, and the comma depends on what has been
    // written so far. A missing first load therefore leaves no stray separator, and no values at
    // all give an empty string.
    auto add = [&](const std::string& name, const Quantity& q) {
        if (!std::isfinite(q.value)) return;
        if (!out.empty()) out += ", ";
        out += name + " " + Quantity_Words(r, q.value, q.unit, name);
    };
    add(first, c.load_1);
    add(second, c.load_2);
    add("axial load", c.axial_load);
    return out;
}

// Has to be called while a start tag is still open, since it writes an attribute. A factor of
// exactly 1 writes nothing, so the script's search for data-f finds only converted columns, whose
// page values it divides by this factor to get the run's own.
void Append_Factor_Attribute(std::string& out, double factor) {
    if (factor == 1.0) return;
    out += " data-f=\"";
    Append_Shortest(out, factor);
    out += '"';
}

// Works in two passes: the first settles the unit and largest value of each chosen column, the
// second writes the cells. An empty o.columns means every column in table order; otherwise the
// given indexes set both choice and order, and each must be valid in t.columns.
void Append_Html_Table(std::string& out, const Run_Results& r, const Table& t, const Html_Table_Options& o) {
    std::vector<std::size_t> columns = o.columns;
    if (columns.empty())
        for (std::size_t i = 0; i < t.columns.size(); ++i) columns.push_back(i);
    // Each column in the page's unit, and the largest of it, under which a
    // value is taken for round-off.
    std::vector<Shown_Unit> units;
    // units, largest and later last run parallel to columns. They are indexed by the place k in
    // the written table, not by the column's index in t.
    std::vector<double> largest;
    for (std::size_t i : columns) {
        const Column& c = t.columns[i];
        // Text columns get a factor of 1 so the arrays stay in step and their headings carry no
        // data-f, which keeps the unit switch away from their cells.
        units.push_back(c.text ? Shown_Unit{c.unit, 1.0} : Shown_Unit_Of(r, c.name, c.unit));
        double most = 0.0;
        if (!c.text)
            for (double v : c.numbers)
                if (std::isfinite(v)) most = std::max(most, std::fabs(v));
        // Scaled by the factor because the cells are compared with it after their own conversion.
        largest.push_back(most * units.back().factor);
    }
    out += "<table class=\"data\"";
    // The id is what the script uses to find the table behind a chart. It is written unescaped, so
    // it must be fit for an attribute.
    if (!o.id.empty()) out += " id=\"" + o.id + "\"";
    out += "><thead><tr>";
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const Column& c = t.columns[columns[k]];
        out += c.text ? "<th class=\"t\"" : "<th";
        Append_Factor_Attribute(out, units[k].factor);
        out += '>';
        Append_Unit_Heading(out, r, Heading_Of(c.name), c.name, c.unit);
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
    // The text of each column's last value: a column often repeats one
    // (the bending stiffness of an elastic pile at every node), whose text
    // is then made once.
    struct Last_Shown {
        double value = kNone;
        std::string text;
    };
    std::vector<Last_Shown> last(columns.size());
    const std::size_t rows = Row_Count(t);
    for (std::size_t row = 0; row < rows; ++row) {
        out += "<tr>";
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const Column& c = t.columns[columns[k]];
            if (!c.text) {
                out += "<td>";
                // A column may be shorter than the row count, and a value may not be finite; both
                // give an empty cell. The cell itself must still be written, as the script finds
                // values by their position in the row.
                if (row < c.numbers.size() && std::isfinite(c.numbers[row])) {
                    double v = c.numbers[row] * units[k].factor;
                    // Conversion comes first, so value and limit are in the same unit. Residue
                    // that is tiny beside the column's largest value is shown as a plain zero.
                    if (Is_Round_Off(v, largest[k])) v = 0.0;
                    Last_Shown& l = last[k];
                    // Comparing bits reuses the text only for the identical double; == would also
                    // take 0.0 and -0.0 for the same. A column of 500 equal values is formatted
                    // once and copied 499 times.
                    if (Bits_Of(v) != Bits_Of(l.value)) {
                        l.value = v;
                        l.text.clear();
                        Append_Shown(l.text, v);
                    }
                    out += l.text;
                }
                out += "</td>";
                continue;
            }
            // The conditional makes a temporary string in both cases, and binding it to the
            // reference keeps it alive to the end of this pass of the loop.
            const std::string& text = row < c.texts.size() ? c.texts[row] : std::string();
            // The match is exact, capitals included, and counts only when the caller asked for
            // verdicts. Other tables can hold the same words in a text column without being
            // coloured.
            if (o.verdicts && text == "Pass")
                out += "<td class=\"t pass\">";
            else if (o.verdicts && text == "FAIL")
                out += "<td class=\"t fail\">";
            else
                out += "<td class=\"t\">";
            Append_Html_Escaped(out, text);
            out += "</td>";
        }
        out += "</tr>";
    }
    out += "</tbody></table>";
}

// The caption and note are plain text and are escaped here, but the legend is taken as finished
// HTML, such as Legend_Html returns.
void Append_Figure(std::string& out, const std::string& caption, const Chart& chart, const std::string& legend,
                   const std::string& note) {
    out += "<figure class=\"figure\"><figcaption>";
    Append_Html_Escaped(out, caption);
    out += "</figcaption>";
    out += legend;
    Append_Svg_Chart(out, chart);
    bool drawn = false;
    // A point counts only if both its coordinates are finite, and the shorter list sets the end
    // when lengths differ. Two full columns that never have a value in the same row still leave
    // nothing to draw.
    for (const Chart_Series& s : chart.series)
        for (std::size_t i = 0; i < std::min(Series_X(s).size(), Series_Y(s).size()); ++i)
            drawn = drawn || (std::isfinite(Series_X(s)[i]) && std::isfinite(Series_Y(s)[i]));
    // The chart has been appended already, so this sentence stands below it and explains the empty
    // frame.
    if (!drawn) Append_Paragraph(out, "quiet", "Nothing to draw: the outputs hold none of these values.");
    if (!note.empty()) Append_Paragraph(out, "note", note);
    out += "</figure>";
}

// Whether this is a legend of cases is decided by the first entry alone, so the entries of one
// legend should be all cases or all plain curves. Names are escaped here.
std::string Legend_Html(const std::vector<Legend_Entry>& entries) {
    std::string out = "<ul class=\"legend\">";
    // A long legend of curves (many thrusts, many depths) names the first
    // and the last few; their colours run in order between. Cases are all
    // named, as each can be brought forward.
    const bool cases = !entries.empty() && entries.front().case_number > 0;
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Legend_Entry& e = entries[i];
        // Skips from the seventh entry up to the last six, and the count is written once at the
        // first one skipped. With 20 entries, 0 to 5 and 14 to 19 are named and the line says 8
        // more. With 15 it says 3, the smallest gap that can occur.
        if (!cases && n > 14 && i >= 6 && i + 6 < n) {
            if (i == 6) out += "<li class=\"more\">\xE2\x80\xA6 " + std::to_string(n - 12) + " more \xE2\x80\xA6</li>";
            continue;
        }
        out += "<li";
        // The script makes items with data-case clickable and matches the number against the marks
        // in the same section's charts. The tabindex lets the keyboard reach them, which the Enter
        // and space handling relies on.
        if (e.case_number > 0) out += " data-case=\"" + std::to_string(e.case_number) + "\" tabindex=\"0\"";
        out += "><span class=\"key\" style=\"background:" + e.colour + "\"></span>";
        Append_Html_Escaped(out, e.name);
        out += "</li>";
    }
    out += "</ul>";
    return out;
}

// With solved set, the legend names the cases that converged; otherwise it names those with any
// node rows, converged or not. The choice should match the cases drawn in the chart beside it.
std::string Case_Legend(const Run_Results& r, bool solved) {
    std::vector<Legend_Entry> entries;
    for (const Load_Case& c : r.cases) {
        if (solved ? !c.converged : Row_Count(c.nodes) == 0) continue;
        entries.push_back({Case_Name(c), Case_Colour(r, c.number), c.number});
    }
    return Legend_Html(entries);
}

// The table starts folded but is fully in the page, so the script can read its cells for a chart's
// readout. The class data on the details element is also what the print style and the print choice
// act on.
void Append_Data_Table(std::string& out, const Run_Results& r, const std::string& summary, const Table& t,
                       const Html_Table_Options& o) {
    out += "<details class=\"data\"><summary>";
    Append_Html_Escaped(out, summary);
    out += "</summary><div class=\"scroll\">";
    Append_Html_Table(out, r, t, o);
    out += "</div></details>";
}

// Takes count rows from first on, such as one of the runs from Runs_Of. If either column is absent
// the series comes back empty and without a link, which Append_Figure counts as nothing drawn.
Chart_Series Series_From_Table(const Table& t, const std::string& table_id, const std::string& x_column,
                               const std::string& y_column, std::size_t first, std::size_t count) {
    Chart_Series s;
    const Column* x = Find_Column(t, x_column);
    const Column* y = Find_Column(t, y_column);
    if (!x || !y) return s;
    for (std::size_t i = first; i < first + count; ++i) {
        // Rows past the end of a column are filled with kNone instead of being dropped. Both lists
        // keep the length count, and point i still belongs to table row first + i.
        s.x.push_back(i < x->numbers.size() ? x->numbers[i] : kNone);
        s.y.push_back(i < y->numbers.size() ? y->numbers[i] : kNone);
    }
    s.link.table_id = table_id;
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        // These are positions in t.columns. They match the cells of the written table when it
        // shows all columns in their own order, so a table that charts link to should not be given
        // a selection that shifts them.
        if (t.columns[i].name == x_column) s.link.x_column = static_cast<int>(i);
        if (t.columns[i].name == y_column) s.link.y_column = static_cast<int>(i);
    }
    s.link.first_row = first;
    return s;
}

// Each pair is a first row and a length, and together they cover every row once, in order. Values
// 5, 5, 5, 10, 10 give {0, 3} and {3, 2}. Only neighbours are joined, so 5, 10, 5 gives three
// runs.
std::vector<std::pair<std::size_t, std::size_t>> Runs_Of(const Table& t, const std::string& column) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    const Column* c = Find_Column(t, column);
    const std::size_t rows = Row_Count(t);
    // Without the column there is nothing to split by, so the whole table is one run. An empty
    // table gives no runs, and callers never get one of length 0.
    if (!c) {
        if (rows > 0) runs.push_back({0, rows});
        return runs;
    }
    // Values must be exactly equal, with no tolerance. A row past the end of the column equals
    // nothing, and neither does a NaN, so each such row becomes a run of its own.
    auto same = [&](std::size_t a, std::size_t b) {
        if (c->text) return a < c->texts.size() && b < c->texts.size() && c->texts[a] == c->texts[b];
        return a < c->numbers.size() && b < c->numbers.size() && c->numbers[a] == c->numbers[b];
    };
    for (std::size_t i = 0; i < rows; ++i) {
        // Compares with the first row of the open run, and either lengthens that run or starts a
        // new one of length 1. The check for an empty list must come first, as back() needs an
        // element.
        if (!runs.empty() && same(runs.back().first, i))
            ++runs.back().second;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// Leaves the section open, so each call needs its Append_Section_End. The script limits a chosen
// case to the nearest section around the legend, so charts that should respond together belong in
// one section. The id goes in unescaped.
void Append_Section_Start(std::string& out, const std::string& id, const std::string& heading) {
    out += "<section id=\"" + id + "\"><h2>";
    Append_Html_Escaped(out, heading);
    out += "</h2>";
}

void Append_Section_End(std::string& out) { out += "</section>"; }

// The text is escaped, so markup in it would show as typed. An empty class writes a bare p instead
// of an empty attribute.
void Append_Paragraph(std::string& out, const std::string& css_class, const std::string& text) {
    out += css_class.empty() ? "<p>" : "<p class=\"" + css_class + "\">";
    Append_Html_Escaped(out, text);
    out += "</p>";
}

// Fills in the axis for both settings of the unit switch: unit for the page's, run_unit for the
// run's own, and factor for getting from the second to the first. It converts no values itself.
Chart_Axis Unit_Axis(const Run_Results& r, const std::string& title, std::string_view column, const std::string& unit,
                     bool include_zero) {
    Chart_Axis a;
    a.title = title;
    const Shown_Unit shown = Shown_Unit_Of(r, column, unit);
    a.unit = Page_Unit(r, shown.unit);
    a.factor = shown.factor;
    a.run_unit = Page_Unit(r, unit);
    a.include_zero = include_zero;
    return a;
}

// Supplies words where a unit is blank. With code 1 or 2 a blank is kept, since the units are
// known and the value simply has none. Otherwise a negative code gives "unit unknown" and any
// other gives "input units". A unit that is not blank passes through unchanged.
std::string Page_Unit(const Run_Results& r, const std::string& unit) {
    if (!unit.empty() || r.units.code == 1 || r.units.code == 2) return unit;
    return r.units.code < 0 ? "unit unknown" : "input units";
}

}  // namespace korva_results
