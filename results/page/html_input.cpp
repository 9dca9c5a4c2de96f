// The input on the results page, as the engine read it: the report's echo
// of the options, the pile, the soil layers with every parameter, the loads
// and each computed section's dimensions, materials and bars, as tables in
// the page's units, with a drawing of a round section and its bars. The page then stands alone as a record
// of the calculation.
#include <algorithm>
#include <cmath>

#include "results/page/html_input_tables.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

struct Bar {
    double x = kNone, y = kNone, diameter = kNone;
};

struct Round_Section {
    double diameter = kNone, wall = kNone;
    std::string unit;
    std::vector<Bar> bars;
};

// The outer diameter, the wall of a pipe and the bars, from the section's
// value lines and its table of bar positions; NaN diameter when the block
// states none (a section that is not round).
Round_Section Section_Shape(const Input_Echo& block) {
    Round_Section s;
    bool in_bars = false, past_rule = false;
    for (const std::string& line : block.lines) {
        const std::string_view t = Trim(line);
        if (Starts_With(t, "Reinforcing Bar Dimensions and Positions")) {
            in_bars = true;
            past_rule = false;
            continue;
        }
        if (in_bars) {
            if (!past_rule) {
                past_rule = Starts_With(t, "---");
                continue;
            }
            double v[5];
            std::size_t at = 0, n = 0;
            while (n < 5 && at < t.size()) {
                const std::size_t begin = t.find_first_not_of(' ', at);
                if (begin == std::string_view::npos) break;
                const std::size_t end = std::min(t.find(' ', begin), t.size());
                if (!Parse_Real(t.substr(begin, end - begin), '.', v[n])) break;
                ++n;
                at = end;
            }
            if (n < 5) {
                in_bars = false;
                continue;
            }
            s.bars.push_back({v[3], v[4], v[1]});
            continue;
        }
        const std::size_t equals = t.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view label = t.substr(0, equals);
        double value = kNone;
        std::string unit;
        if (!Value_After_Equals(t, '.', value, &unit)) continue;
        if (!std::isfinite(s.diameter) && Contains(label, "Diameter") && !Contains(label, "Bar") &&
            !Contains(label, "Aggregate") && !Contains(label, "Core")) {
            s.diameter = value;
            s.unit = std::string(Trim(unit));
        } else if (Contains(label, "Wall Thickness")) {
            s.wall = value;
        }
    }
    return s;
}

// The section to scale in a square of 200 units, bars where the report puts them.
void Append_Section_Drawing(std::string& out, const Run_Results& r, const Round_Section& s, int number) {
    const double radius = s.diameter / 2;
    const double scale = 90.0 / radius;
    out +=
        "<figure class=\"cross-section\"><svg viewBox=\"0 0 200 200\" role=\"img\" aria-label=\"Cross-section of "
        "section " +
        std::to_string(number) + "\">";
    out += "<circle class=\"outline\" cx=\"100\" cy=\"100\" r=\"90\"";
    out += std::isfinite(s.wall) && s.wall > 0.0 ? " fill=\"#8f9bb0\"/>" : " fill=\"#d9dde2\"/>";
    if (std::isfinite(s.wall) && s.wall > 0.0 && s.wall < radius) {
        out += "<circle cx=\"100\" cy=\"100\" fill=\"#fff\"";
        Append_Svg_Attribute(out, "r", (radius - s.wall) * scale);
        out += "/>";
    }
    for (const Bar& b : s.bars) {
        if (!std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        out += "<circle class=\"bar\" fill=\"#1f2933\"";
        Append_Svg_Attribute(out, "cx", 100 + b.x * scale);
        Append_Svg_Attribute(out, "cy", 100 - b.y * scale);
        Append_Svg_Attribute(out, "r", std::max(1.5, std::isfinite(b.diameter) ? b.diameter / 2 * scale : 1.5));
        out += "/>";
    }
    out += "</svg><figcaption>";
    const Shown_Unit shown = Echo_Shown_Unit(r.units.code, "Diameter", s.unit, s.diameter);
    const std::string unit = shown.unit.empty() ? "" : " " + shown.unit;
    std::string caption = "Diameter " + Shown_Text(s.diameter * shown.factor) + unit;
    if (std::isfinite(s.wall)) caption += ", wall " + Shown_Text(s.wall * shown.factor) + unit;
    if (!s.bars.empty()) caption += ", " + std::to_string(s.bars.size()) + (s.bars.size() == 1 ? " bar" : " bars");
    Append_Html_Escaped(out, caption);
    out += "</figcaption></figure>";
}

}  // namespace

void Append_Input(std::string& out, const Run_Results& r) {
    if (r.input_echo.empty()) return;
    Append_Section_Start(out, "input", "Input as the engine read it");
    Append_Paragraph(out, "lead",
                     "What the run read, as the report states it, in the page's units: options, pile, soil "
                     "layers with every parameter, loads, and the dimensions, materials and bars of each computed "
                     "section.");
    for (const Input_Echo& block : r.input_echo) {
        out += "<div class=\"echo-block\"><h3>";
        Append_Html_Escaped(out, block.title);
        out += "</h3>";
        if (block.section > 0) {
            const Round_Section shape = Section_Shape(block);
            if (std::isfinite(shape.diameter) && shape.diameter > 0.0) {
                out += "<div class=\"section-echo\">";
                Append_Section_Drawing(out, r, shape, block.section);
                out += "<div class=\"echo\">";
                Append_Echo_As_Tables(out, r, block.lines);
                out += "</div></div></div>";
                continue;
            }
        }
        Append_Echo_As_Tables(out, r, block.lines);
        out += "</div>";
    }
    Append_Section_End(out);
}

}  // namespace korva_results
