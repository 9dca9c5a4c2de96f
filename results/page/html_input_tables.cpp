// The input on the results page as tables in the page's engineering units.
// The report states what the run read as fixed-column text in the units of
// the computation ("Cover = 0.075000 m", "420000. kPa"); an engineer checking
// a calculation record wants each quantity on a row of its own, in the unit
// they think in (75 mm, 420 MPa), a layer's values at its top beside those at
// its bottom, and the report's own tables as tables.
#include "results/page/html_input_tables.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/number_text.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

bool Contains_Any(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return Contains(text, p); });
}

// A length in metres that is a dimension of a cross-section, not a depth
// along the pile: shown in millimetres.
bool Is_Section_Dimension(std::string_view label) {
    if (Contains_Any(label, {"Depth", "depth", "Length", "length", "Distance", "distance", "Elevation", "Height",
                             "below", "Increment"}))
        return false;
    // The columns of bar positions are headed "X" and "Y".
    if (Starts_With(label, "X ") || Starts_With(label, "Y ")) return true;
    return Contains_Any(label, {"Diam", "diam", "Thickness", "thickness", "Cover", "cover", "Width", "width", "Spacing",
                                "spacing", "Radius", "radius", "Wall", "Side", "Dimension", "Size"});
}

// Stresses and moduli of the pile's materials, in kPa in an SI report: shown
// in MPa. Soil strengths of some tens of kPa stay in kPa.
bool Is_Material_Stress(std::string_view label, double value) {
    return std::fabs(value) >= 1e5 ||
           Contains_Any(label, {"Concrete", "concrete", "Yield", "yield", "Modulus of Elasticity", "Elastic Modulus",
                                "elastic modulus", "Steel", "steel", "Strand", "strand", "Prestress", "prestress",
                                "Tensile", "tensile"});
}

}  // namespace

Shown_Unit Echo_Shown_Unit(int units_code, std::string_view label, std::string_view unit, double value) {
    const std::string u(Trim(unit));
    if (units_code == 2) {
        if ((u == "m" || u == "meters") && Is_Section_Dimension(label)) return {"mm", 1000.0};
        if (u == "kPa" && Is_Material_Stress(label, value)) return {"MPa", 1e-3};
        return {u, 1.0};
    }
    if (units_code != 1) return {u, 1.0};
    if (u == "lbs" || u == "lb" || u == "pounds") return {"kips", 1e-3};
    if (u == "in-lbs" || u == "inch-lbs" || u == "in-lb") return {"kip-ft", 1.0 / 12000.0};
    if (u == "in-lb/rad" || u == "in-lbs/rad") return {"kip-ft/rad", 1.0 / 12000.0};
    if (u == "lbs/in" || u == "lb/in") return {"kips/in", 1e-3};
    if (u == "psi") return {"ksi", 1e-3};
    return {u, 1.0};
}

namespace {

struct Value_Row {
    std::string label, unit;
    double value = kNone;
    double bottom = kNone;  // a layer's value at its bottom, beside that at its top
};

// "Label = value unit", with or without the report's leading "- "; false for
// any other line, and for the continuation lines that restate the value
// above in another unit (no label).
bool Read_Value_Line(std::string_view line, Value_Row& row) {
    std::string_view t = Trim(line);
    if (Starts_With(t, "- ")) t = Trim(t.substr(2));
    double value = kNone;
    std::string unit;
    // A report written with a decimal comma states its values so.
    if (!Value_After_Equals(t, '.', value, &unit) && !Value_After_Equals(t, ',', value, &unit)) return false;
    // A line of several "x = v" pairs is a table row, not one quantity; a
    // formula before the value ("Capacity = 0.85 Fc Ac + Fy As = 4139.978")
    // stays with the label.
    if (unit.find('=') != std::string::npos) return false;
    const std::size_t equals = t.rfind('=');
    if (equals == 0) return false;
    row.label = std::string(Trim(t.substr(0, equals)));
    row.unit = std::string(Trim(unit));
    row.value = value;
    return !row.label.empty();
}

// "... at top of layer" and "... at bottom of layer" (or "to top"/"to
// bottom") are one quantity of a layer: the label with "top" for both.
bool Is_Bottom_Of(const Value_Row& top, const Value_Row& next) {
    const std::size_t at = top.label.rfind("top");
    if (at == std::string::npos || top.unit != next.unit) return false;
    std::string bottom = top.label;
    bottom.replace(at, 3, "bottom");
    return bottom == next.label;
}

std::string Pair_Label(const std::string& top_label) {
    std::string label = top_label;
    for (std::string_view tail : {" at top of layer", " at top"}) {
        if (label.size() > tail.size() && label.compare(label.size() - tail.size(), tail.size(), tail) == 0) {
            label.erase(label.size() - tail.size());
            return label;
        }
    }
    const std::size_t at = label.rfind("top");
    label.replace(at, 3, "top/bottom");
    return label;
}

void Append_Unit_Span(std::string& out, const Shown_Unit& shown, std::string_view run_unit) {
    if (shown.factor == 1.0) {
        Append_Html_Escaped(out, run_unit);
        return;
    }
    out += "<span data-run-unit=\"";
    Append_Html_Escaped(out, run_unit);
    out += "\">";
    Append_Html_Escaped(out, shown.unit);
    out += "</span>";
}

void Append_Number_In(std::string& out, const char* tag, double value, const Shown_Unit& shown) {
    out += '<';
    out += tag;
    if (shown.factor != 1.0) {
        out += " data-f=\"";
        Append_Shortest(out, shown.factor);
        out += '"';
    }
    out += '>';
    Append_Shown(out, value * shown.factor);
    out += "</";
    out += tag;
    out += '>';
}

void Append_Value_Cell(std::string& out, double value, const Shown_Unit& shown) {
    if (!std::isfinite(value)) {
        out += "<td></td>";
        return;
    }
    Append_Number_In(out, "td", value, shown);
}

void Append_Values_Table(std::string& out, const Run_Results& r, const std::vector<Value_Row>& rows) {
    const bool pairs = std::any_of(rows.begin(), rows.end(),
                                   [](const Value_Row& v) { return std::isfinite(v.bottom); });
    out += "<table class=\"echo-values\">";
    if (pairs)
        out +=
            "<thead><tr><th class=\"t\">Quantity</th><th>At top</th><th>At bottom</th><th class=\"t\">Unit</th></tr></thead>";
    out += "<tbody>";
    for (const Value_Row& v : rows) {
        const Shown_Unit shown = Echo_Shown_Unit(r.units.code, v.label, v.unit, v.value);
        out += "<tr><th scope=\"row\" class=\"t\">";
        Append_Html_Escaped(out, v.label);
        out += "</th>";
        Append_Value_Cell(out, v.value, shown);
        if (pairs) Append_Value_Cell(out, v.bottom, shown);
        out += "<td class=\"t unit\">";
        Append_Unit_Span(out, shown, v.unit);
        out += "</td></tr>";
    }
    out += "</tbody></table>";
}

bool Is_Blank(std::string_view line) { return Trim(line).empty(); }

// The dash runs of a table's rule line ("-----   ------  ------"), as the
// columns of the table; none for a line of one run or of anything else.
std::vector<std::pair<std::size_t, std::size_t>> Rule_Columns(std::string_view line) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line[i] != '-') return {};
        const std::size_t begin = i;
        while (i < line.size() && line[i] == '-') ++i;
        runs.emplace_back(begin, i);
    }
    if (runs.size() < 2) return {};
    return runs;
}

// Cuts a line of a fixed-column table at the middles of the gaps between the
// rule's dash runs.
std::vector<std::string> Cells(std::string_view line, const std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const std::size_t from = k == 0 ? 0 : (runs[k - 1].second + runs[k].first) / 2;
        const std::size_t to = k + 1 == runs.size() ? line.size() : (runs[k].second + runs[k + 1].first) / 2;
        cells.emplace_back(from < line.size() ? Trim(line.substr(from, std::min(to, line.size()) - from)) : "");
    }
    return cells;
}

// A line that is not a row of the table whose rule gave `runs`: a heading
// that follows the last row without a blank line between ("Reinforcing Bar
// Dimensions ...:"), or any line whose words the cuts between the columns
// would split.
bool Is_Not_A_Row(std::string_view line, const std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    const std::string_view t = Trim(line);
    if (!t.empty() && t.back() == ':') return true;
    for (std::size_t k = 1; k < runs.size(); ++k) {
        const std::size_t cut = (runs[k - 1].second + runs[k].first) / 2;
        if (cut == 0 || cut >= line.size()) continue;
        if (line[cut - 1] != ' ' && line[cut] != ' ') return true;
    }
    return false;
}

// A cell that states a quantity ("V = 80000. lbs"), in the page's unit.
bool Append_Quantity_Cell(std::string& out, const Run_Results& r, const std::string& cell) {
    Value_Row v;
    if (!Read_Value_Line(cell, v) || v.unit.empty()) return false;
    const Shown_Unit shown = Echo_Shown_Unit(r.units.code, v.label, v.unit, v.value);
    out += "<td>";
    Append_Html_Escaped(out, v.label);
    out += " = ";
    Append_Number_In(out, "span", v.value, shown);
    out += ' ';
    // In the run's own units too the number is the page's and the unit its
    // engineering name ("kN-m", not the report's "m-kN").
    if (shown.factor == 1.0)
        Append_Html_Escaped(out, shown.unit == "m-kN" ? std::string_view("kN-m") : std::string_view(shown.unit));
    else
        Append_Unit_Span(out, shown, v.unit);
    out += "</td>";
    return true;
}

// The unit a heading ends in ("Axial Thrust Force, lbs"), and how the page
// shows the column.
Shown_Unit Heading_Unit(const Run_Results& r, const std::string& title, std::string& run_unit) {
    const std::size_t at = title.find_last_of(" ,");
    run_unit = at == std::string::npos ? std::string() : title.substr(at + 1);
    if (run_unit.empty()) return {"", 1.0};
    return Echo_Shown_Unit(r.units.code, title, run_unit, 0.0);
}

void Append_Fixed_Table(std::string& out, const Run_Results& r, const std::vector<std::string>& head,
                        const std::vector<std::string>& body,
                        const std::vector<std::pair<std::size_t, std::size_t>>& runs) {
    out += "<table class=\"echo-table\"><thead><tr>";
    std::vector<std::string> titles(runs.size());
    for (const std::string& line : head) {
        const std::vector<std::string> cells = Cells(line, runs);
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (!cells[k].empty()) titles[k] += (titles[k].empty() ? "" : " ") + cells[k];
    }
    std::vector<Shown_Unit> shown(titles.size());
    for (std::size_t k = 0; k < titles.size(); ++k) {
        std::string run_unit;
        shown[k] = Heading_Unit(r, titles[k], run_unit);
        out += "<th>";
        if (shown[k].factor == 1.0) {
            Append_Html_Escaped(out, titles[k]);
        } else {
            Append_Html_Escaped(out, std::string_view(titles[k]).substr(0, titles[k].size() - run_unit.size()));
            Append_Unit_Span(out, shown[k], run_unit);
        }
        out += "</th>";
    }
    out += "</tr></thead><tbody>";
    for (const std::string& line : body) {
        out += "<tr>";
        const std::vector<std::string> cells = Cells(line, runs);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            double value = kNone;
            // A column with a unit holds numbers: the page's, in any unit system.
            if ((shown[k].factor != 1.0 || !shown[k].unit.empty()) && Parse_Real(cells[k], '.', value)) {
                Append_Number_In(out, "td", value, shown[k]);
                continue;
            }
            if (Append_Quantity_Cell(out, r, cells[k])) continue;
            out += "<td>";
            Append_Html_Escaped(out, cells[k]);
            out += "</td>";
        }
        out += "</tr>";
    }
    out += "</tbody></table>";
}

// What is neither a quantity nor a table: headings (a line ending in a
// colon), lists (the report's "- " items, with their indented continuation
// lines) and paragraphs.
void Append_Text(std::string& out, const std::vector<std::string>& lines) {
    enum class Open { nothing, paragraph, item };
    Open open = Open::nothing;
    bool in_list = false;
    std::string words;
    auto flush = [&]() {
        if (open == Open::nothing) return;
        out += open == Open::item ? "<li>" : "<p class=\"echo-text\">";
        Append_Html_Escaped(out, words);
        out += open == Open::item ? "</li>" : "</p>";
        words.clear();
        open = Open::nothing;
    };
    auto close_list = [&]() {
        if (in_list) out += "</ul>";
        in_list = false;
    };
    for (const std::string& line : lines) {
        const std::string_view t = Trim(line);
        if (t.empty() || Starts_With(t, "---")) {
            flush();
            close_list();
            continue;
        }
        if (Starts_With(t, "- ")) {
            flush();
            if (!in_list) out += "<ul class=\"echo-list\">";
            in_list = true;
            open = Open::item;
            words = std::string(Trim(t.substr(2)));
            continue;
        }
        const bool indented = line.size() > 2 && line[0] == ' ' && line[1] == ' ';
        if (open == Open::item && indented) {
            words += ' ';
            words += t;
            continue;
        }
        if (t.back() == ':') {
            flush();
            close_list();
            out += "<p class=\"echo-head\">";
            Append_Html_Escaped(out, t);
            out += "</p>";
            continue;
        }
        if (open == Open::item) {
            flush();
            close_list();
        }
        if (open == Open::nothing) open = Open::paragraph;
        words += words.empty() ? "" : " ";
        words += t;
    }
    flush();
    close_list();
}

}  // namespace

void Append_Echo_As_Tables(std::string& out, const Run_Results& r, const std::vector<std::string>& lines) {
    std::vector<std::string> text;
    std::size_t i = 0;
    while (i < lines.size()) {
        // A run of "label = value unit" lines: one table, pairs of a layer's
        // top and bottom side by side.
        Value_Row row;
        if (Read_Value_Line(lines[i], row)) {
            Append_Text(out, text);
            text.clear();
            std::vector<Value_Row> rows;
            while (i < lines.size()) {
                Value_Row next;
                if (Read_Value_Line(lines[i], next)) {
                    if (!rows.empty() && !std::isfinite(rows.back().bottom) && Is_Bottom_Of(rows.back(), next) &&
                        Contains(rows.back().label, "top")) {
                        rows.back().bottom = next.value;
                        rows.back().label = Pair_Label(rows.back().label);
                    } else {
                        rows.push_back(std::move(next));
                    }
                    ++i;
                    continue;
                }
                // A line that restates the value above in another unit.
                if (!Is_Blank(lines[i]) && Starts_With(Trim(lines[i]), "=")) {
                    ++i;
                    continue;
                }
                break;
            }
            Append_Values_Table(out, r, rows);
            continue;
        }
        // A fixed-column table: the heading lines since the last blank line,
        // the rule, and the rows up to the next blank line.
        if (const auto runs = Rule_Columns(lines[i]); !runs.empty()) {
            std::size_t head_begin = text.size();
            while (head_begin > 0 && !Is_Blank(text[head_begin - 1])) --head_begin;
            const std::vector<std::string> head(text.begin() + static_cast<std::ptrdiff_t>(head_begin), text.end());
            text.resize(head_begin);
            Append_Text(out, text);
            text.clear();
            std::vector<std::string> body;
            ++i;
            while (i < lines.size() && !Is_Blank(lines[i]) && !Is_Not_A_Row(lines[i], runs)) body.push_back(lines[i++]);
            Append_Fixed_Table(out, r, head, body, runs);
            continue;
        }
        text.push_back(lines[i]);
        ++i;
    }
    Append_Text(out, text);
}

}  // namespace korva_results
