// Deflection, moment, shear and soil reaction against depth, every case in
// its colour, over the soil layers, which are named in a column beside the
// depth axis; then the numbers of every node, case by case.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "results/model/moment_demand.h"
#include "results/page/chart_scale.h"
#include "results/page/html_page.h"
#include "results/page/html_text.h"
#include "results/text/message_forms.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

constexpr double kDepthChartWidth = 250;
// The soil column and the quantity charts share this height, so that one depth sits level across
// the row.
constexpr double kDepthChartHeight = 470;
constexpr double kSoilColumnWidth = 180;

struct Layer {
    int number = 0;
    std::string name;
    // The code treats kNone as a non-finite value: std::isfinite tells a depth that was read from
    // one that was not.
    double top = kNone, bottom = kNone;
};

// The top and bottom columns are required; number and name are optional and have fallbacks. Layers
// come back in table order, and those returned have finite depths with bottom below top.
std::vector<Layer> Layers_Of(const Run_Results& r) {
    std::vector<Layer> layers;
    const Column* number = Find_Column(r.soil_layers, "layer");
    const Column* name = Find_Column(r.soil_layers, "name");
    const Column* top = Find_Column(r.soil_layers, "top");
    const Column* bottom = Find_Column(r.soil_layers, "bottom");
    if (!top || !bottom) return layers;
    for (std::size_t i = 0; i < Row_Count(r.soil_layers); ++i) {
        Layer l;
        // The finite test comes before the cast because converting a non-finite double to int is
        // undefined. A row without a usable number takes its position counted from one, so the
        // third row becomes layer 3.
        l.number = number && i < number->numbers.size() && std::isfinite(number->numbers[i])
                       ? static_cast<int>(number->numbers[i])
                       : static_cast<int>(i + 1);
        l.name = name && i < name->texts.size() ? name->texts[i] : "";
        // A column may hold fewer values than the table has rows. A missing depth becomes kNone,
        // and the test below then drops the row.
        l.top = i < top->numbers.size() ? top->numbers[i] : kNone;
        l.bottom = i < bottom->numbers.size() ? bottom->numbers[i] : kNone;
        // Layers of zero or negative thickness are dropped here, so neither the soil column nor
        // the chart bands receive one.
        if (std::isfinite(l.top) && std::isfinite(l.bottom) && l.bottom > l.top) layers.push_back(l);
    }
    return layers;
}

// A quiet tint for the kind of soil a layer's criterion names.
std::string Soil_Fill(const std::string& name) {
    // The match is case-sensitive, finds the word anywhere in the name, and the first hit below
    // wins. The order therefore matters: "liquefied sand" takes the liquefied tint, and "sandy
    // clay" takes clay although it also contains "sand".
    auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("liquefied")) return "#e7c98f";
    if (has("clay")) return "#b9906a";
    if (has("sand")) return "#e3c16f";
    if (has("silt") || has("loess")) return "#c8b27c";
    if (has("rock") || has("limestone")) return "#8f9bb0";
    if (has("elastic subgrade")) return "#9dbfd6";
    if (has("Piedmont") || has("residual")) return "#c49a7a";
    if (has("user") || has("input")) return "#b7a9d6";
    return "#c5ced6";
}

struct Depth_Range {
    double low = kNone, high = kNone;
};

// One range is taken over the nodes of all cases, so that cases of different depth can share an
// axis. Both ends stay kNone when no finite depth is found.
Depth_Range Node_Depths(const Run_Results& r) {
    Depth_Range d;
    for (const Load_Case& c : r.cases) {
        const Column* depth = Find_Column(c.nodes, "depth");
        if (!depth) continue;
        for (double z : depth->numbers) {
            if (!std::isfinite(z)) continue;
            // The first finite depth replaces kNone; later ones only widen the range.
            d.low = std::isfinite(d.low) ? std::min(d.low, z) : z;
            d.high = std::isfinite(d.high) ? std::max(d.high, z) : z;
        }
    }
    // The range is stretched to include depth zero: nodes from 0.5 to 12 give 0 to 12, while nodes
    // starting at -1 keep -1.
    if (std::isfinite(d.low)) d.low = std::min(d.low, 0.0);
    return d;
}

// Words wrapped to lines of at most `width` characters.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Repeated spaces give empty words, which are dropped, so the two spaces a caller puts
        // after a layer number come out as one.
        if (word.empty()) continue;
        // The extra 1 is the joining space. At width 22, "3 stiff clay without" has 20 characters,
        // and adding "free" would make 25, so "free" starts a new line. A single word longer than
        // the width is kept whole on its own line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The soil column: the layers at the depths of the charts beside it, each
// with its number and name.
void Append_Soil_Column(std::string& out, const Run_Results& r, const std::vector<Layer>& layers,
                        const Depth_Range& range) {
    // Positions below follow ys.low and ys.high rather than the range itself. The column lines up
    // with the charts only while both work from the same range and arrive at the same limits.
    const Axis_Scale ys = Scale_For(range.low, range.high, static_cast<int>(kDepthChartHeight / 60), false, true);
    const double top = kDepthChartTop, bottom = kDepthChartHeight - kDepthChartBottomMargin;
    const double left = 44, right = kSoilColumnWidth - 4;
    // Linear map from depth to SVG height, where y grows downward: ys.low lands on top and ys.high
    // on bottom. On a scale from 0 to 20, depth 5 falls a quarter of the way down.
    auto Y = [&](double z) { return top + (z - ys.low) / (ys.high - ys.low) * (bottom - top); };
    out += "<svg class=\"soil-column\" viewBox=\"0 0 " + std::to_string(static_cast<int>(kSoilColumnWidth)) + " " +
           std::to_string(static_cast<int>(kDepthChartHeight)) + "\" role=\"img\" aria-label=\"Soil layers\">";
    out += "<text class=\"axis-title x\" x=\"" + std::to_string(static_cast<int>((left + right) / 2)) +
           "\" y=\"17\" text-anchor=\"middle\">Soil layers</text>";
    for (const Layer& l : layers) {
        // The layer is cut to the axis: one from 8 to 30 on an axis ending at 20 is drawn from 8
        // to 20. A layer wholly outside leaves nothing between the two ends and is skipped.
        const double from = std::max(l.top, ys.low), to = std::min(l.bottom, ys.high);
        if (!(to > from)) continue;
        const double y1 = Y(from), y2 = Y(to);
        out += "<rect class=\"layer\" fill=\"" + Soil_Fill(l.name) + "\"";
        Append_Svg_Attribute(out, "x", left);
        Append_Svg_Attribute(out, "y", y1);
        Append_Svg_Attribute(out, "width", right - left);
        Append_Svg_Attribute(out, "height", y2 - y1);
        // The title holds the full name, so it can still be read where the visible label is cut
        // short.
        out += "><title>";
        Append_Html_Escaped(out, "Layer " + std::to_string(l.number) + ": " + l.name);
        out += "</title></rect>";
        // As many lines of the name as the layer has room for.
        const std::vector<std::string> lines = Wrapped(std::to_string(l.number) + "  " + l.name, 22);
        // Each line takes 13 units, the dy step used below, after 6 of padding: a layer 50 units
        // high has room for 3 lines. The clamp at zero matters because converting a negative
        // double to an unsigned type is undefined.
        const std::size_t room = static_cast<std::size_t>(std::max(0.0, (y2 - y1 - 6) / 13));
        out += "<text class=\"layer-name\"";
        Append_Svg_Attribute(out, "x", left + 6);
        Append_Svg_Attribute(out, "y", y1 + 14);
        out += ">";
        // At least one line is drawn even without room. Reading lines[0] is valid because the
        // wrapped text starts with the layer number and so is not empty.
        const std::size_t shown = std::max<std::size_t>(1, std::min(room, lines.size()));
        for (std::size_t k = 0; k < shown; ++k) {
            out += "<tspan";
            Append_Svg_Attribute(out, "x", left + 6);
            out += k == 0 ? " dy=\"0\">" : " dy=\"13\">";
            // A layer too thin for one line shows its bare number instead of the start of its
            // name.
            std::string line = k == 0 && room == 0 ? std::to_string(l.number) : lines[k];
            // The last line drawn is marked when further lines were left out; a bare number gets
            // no mark.
            if (k + 1 == shown && shown < lines.size() && room > 0) line += "\xE2\x80\xA6";
            Append_Html_Escaped(out, line);
            out += "</tspan>";
        }
        out += "</text>";
    }
    // SVG paints in document order, so the frame goes in after the layers to keep its edges on top
    // of their fills.
    out += "<rect class=\"frame\"";
    Append_Svg_Attribute(out, "x", left);
    Append_Svg_Attribute(out, "y", top);
    Append_Svg_Attribute(out, "width", right - left);
    Append_Svg_Attribute(out, "height", bottom - top);
    out += "/>";
    for (std::size_t i = 0; i < ys.ticks.size(); ++i) {
        out += "<text class=\"tick\" text-anchor=\"end\"";
        Append_Svg_Attribute(out, "x", left - 6);
        // An SVG text's y is its baseline, so the small shift down brings the label about level
        // with its tick.
        Append_Svg_Attribute(out, "y", Y(ys.ticks[i]) + 3.8);
        out += ">";
        Append_Html_Escaped(out, ys.labels[i]);
        out += "</text>";
    }
    const double middle = (top + bottom) / 2;
    out += "<text class=\"axis-title y\" text-anchor=\"middle\" x=\"14\"";
    Append_Svg_Attribute(out, "y", middle);
    // The rotation centre repeats the text's own anchor, x 14 and the middle height. Moving the
    // title means changing both, or it swings away from the axis.
    out += " transform=\"rotate(-90 14 " + std::to_string(static_cast<int>(middle)) + ")\">";
    Append_Html_Escaped(out, Label_With_Unit("Depth", Page_Unit(r, r.units.depth)));
    if (ys.exponent != 0) Append_Html_Escaped(out, " " + Power_Of_Ten_Text(ys.exponent));
    out += "</text>";
    // The list is also empty when the table has rows but none with usable depths.
    if (layers.empty()) {
        out += "<text class=\"layer-name\" x=\"" + std::to_string(static_cast<int>(left + 6)) + "\" y=\"" +
               std::to_string(static_cast<int>(top + 16)) + "\">No soil layers in the outputs</text>";
    }
    out += "</svg>";
}

// The column name selects the node values to plot and their place in the node table; kind also
// forms the chart's id.
struct Quantity_Chart {
    const char* column;
    const char* kind;
    const char* title;
    std::string unit;
};

// The columns of the node tables on the page: depth, then what the charts
// show. The JSON and CSV results hold every column; the page keeps to what
// it draws, which keeps the page of a large run small.
const char* const kNodeColumns[] = {"depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"};

// Looping over the wanted names first gives the order of kNodeColumns, whatever the table's own
// order. Absent names are skipped, so a column's place can differ between tables.
std::vector<std::size_t> Node_Columns(const Table& nodes) {
    std::vector<std::size_t> columns;
    for (const char* name : kNodeColumns)
        for (std::size_t i = 0; i < nodes.columns.size(); ++i)
            if (nodes.columns[i].name == name) columns.push_back(i);
    return columns;
}

// The result is a place within the chosen columns, not an index into the table: with columns {0,
// 4, 2}, a name found at table column 4 gives 1. A name not among them gives -1.
int Position_Of(const Table& t, const std::vector<std::size_t>& columns, const char* name) {
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (t.columns[columns[k]].name == name) return static_cast<int>(k);
    return -1;
}

// Each section's moment capacity, as the demand flags use it, as lines
// along the section's depths, on the side of each sign the moments reach.
void Add_Capacity_Lines(const Run_Results& r, Chart& chart) {
    // The series must already be in the chart. Both extremes start at zero, so moments from -40 to
    // 120 get a line on each side, 10 to 120 only the positive one, and -40 to -5 only the
    // negative one. With no nonzero moment the positive line is drawn.
    double most = 0.0, least = 0.0;
    for (const Chart_Series& s : chart.series)
        for (double v : Series_X(s))
            if (std::isfinite(v)) {
                most = std::max(most, v);
                least = std::min(least, v);
            }
    // Several demands can carry the same capacity for one section, which is drawn once. A
    // different capacity for that section still gets its own line.
    std::vector<std::pair<int, double>> drawn;
    for (const Moment_Demand& d : r.demands) {
        const double capacity = d.capacity.value;
        if (!std::isfinite(capacity) || !(capacity > 0.0)) continue;
        bool seen = false;
        for (const auto& [section, value] : drawn) seen = seen || (section == d.section_number && value == capacity);
        if (seen) continue;
        drawn.push_back({d.section_number, capacity});
        const Pile_Section* section = nullptr;
        for (const Pile_Section& s : r.sections)
            if (s.number == d.section_number) section = &s;
        // The line's extent comes from the section's top and bottom, so a demand whose section is
        // not found draws nothing.
        if (!section) continue;
        const std::string name = section->kind == "elastic_plastic" ? "Mp" : "Mn";
        const std::string label = name + " " + Quantity_Words(r, capacity, r.units.moment, "moment");
        if (most > 0.0 || least == 0.0)
            chart.references.push_back({false, capacity, label, section->top.value, section->bottom.value});
        // With lines on both sides only the positive one is labelled; the negative line has a
        // label when it stands alone.
        if (least < 0.0)
            chart.references.push_back({false, -capacity, most > 0.0 ? "" : "\xE2\x88\x92" + label, section->top.value,
                                        section->bottom.value});
    }
}

// A node on a boundary between layers that differ markedly: the curves
// against depth depend on where the nodes fall, so the page says so beside
// them, in the words of the warning where the run raised it.
void Append_Layer_Boundary_Warning(std::string& out, const Run_Results& r) {
    for (const Warning_Block& w : r.warnings) {
        bool boundary = false;
        // Its summary in the report, the table's row of warning -388.
        for (const std::string& line : w.lines) boundary = boundary || Is_Message(korva::Msg::summary_388, line, 3);
        if (!boundary) continue;
        std::string text;
        // The text of the first raising is preferred, and the block's own lines serve when there
        // is none. Trimmed lines are joined by single spaces and blank ones dropped.
        for (const std::string& line : w.raised_text.empty() ? w.lines : w.raised_text) {
            const std::string_view words = Trim(line);
            if (words.empty()) continue;
            if (!text.empty()) text += ' ';
            text.append(words);
        }
        Append_Paragraph(out, "warn", "Warning: " + text);
    }
}

}  // namespace

void Append_Depth_Results(std::string& out, const Run_Results& r, Output_Stream* file) {
    bool any = false;
    for (const Load_Case& c : r.cases) any = any || Row_Count(c.nodes) > 0;
    if (!any) {
        // The note appears only when the run has load cases and was not for section properties
        // alone; otherwise the section is left out entirely.
        if (!r.section_properties_only && !r.cases.empty()) {
            Append_Section_Start(out, "depth", "Results against depth");
            Append_Paragraph(out, "quiet", "No load case has node results in the outputs.");
            Append_Section_End(out);
        }
        return;
    }
    const Unit_Names& u = r.units;
    const std::vector<Layer> layers = Layers_Of(r);
    const Depth_Range range = Node_Depths(r);
    Append_Section_Start(out, "depth", "Results against depth");
    Append_Paragraph(out, "lead", "Depth below the pile head.");
    Append_Paragraph(out, "screen-hint",
                     "Point at a line to read its values; click a case in the legend to bring it forward, and again "
                     "to show all.");
    out +=
        "<p class=\"screen-hint\"><label class=\"print-choice\"><input type=\"checkbox\" id=\"print-nodes\"> "
        "Print the node tables with the page</label></p>";
    Append_Sign_Conventions(out);
    Append_Layer_Boundary_Warning(out, r);
    out += Case_Legend(r, false);
    out += "<div class=\"depth-scroll\"><div class=\"depth-row\"><figure class=\"depth-chart\">";
    Append_Soil_Column(out, r, layers, range);
    out += "</figure>";
    const Quantity_Chart charts[] = {{"deflection", "depth-deflection", "Deflection", u.deflection},
                                     {"moment", "depth-moment", "Bending moment", u.moment},
                                     {"shear", "depth-shear", "Shear force", u.shear},
                                     {"soil_reaction", "depth-soil-reaction", "Soil reaction", u.soil_reaction},
                                     {"bending_stiffness", "depth-bending-stiffness", "Bending stiffness EI",
                                      u.bending_stiffness}};
    for (const Quantity_Chart& q : charts) {
        Chart chart;
        chart.id = std::string("chart-") + q.kind;
        chart.kind = q.kind;
        chart.width = kDepthChartWidth;
        chart.height = kDepthChartHeight;
        chart.x = Unit_Axis(r, q.title, q.column, q.unit);
        chart.y = Unit_Axis(r, "Depth", "depth", u.depth, false);
        // Fixed limits from the common range, rather than from each chart's own series, keep a
        // given depth at one height in all the charts.
        chart.y.downward = true;
        chart.y.low = range.low;
        chart.y.high = range.high;
        for (const Layer& l : layers)
            chart.bands.push_back(
                {l.top, l.bottom, Soil_Fill(l.name), "Layer " + std::to_string(l.number) + ": " + l.name});
        for (const Load_Case& c : r.cases) {
            if (Row_Count(c.nodes) == 0) continue;
            const std::vector<std::size_t> columns = Node_Columns(c.nodes);
            const Column* depth = Find_Column(c.nodes, "depth");
            const Column* value = Find_Column(c.nodes, q.column);
            // A case lacking either column adds no curve, but the chart is still drawn, so the row
            // keeps its five charts.
            if (!depth || !value) continue;
            Chart_Series s;
            s.name = Case_Name(c);
            s.colour = Case_Colour(r, c.number);
            // The series points at the numbers held in r instead of copying them, so r must stay
            // unchanged while the chart is in use.
            s.x_column = &value->numbers;
            s.y_column = &depth->numbers;
            s.attributes = " data-case=\"" + std::to_string(c.number) + "\"";
            // The link names the node table written further down and the places of the value and
            // depth columns in it. With every column present, moment gives 2 and depth 0. The id
            // and column list must match those passed to that table.
            s.link = {"nodes-case-" + std::to_string(c.number), Position_Of(c.nodes, columns, q.column),
                      Position_Of(c.nodes, columns, "depth"), 0};
            chart.series.push_back(std::move(s));
        }
        // This comes after the loop over cases because the capacity lines are placed by the
        // moments already in the series.
        if (std::string_view(q.column) == "moment") Add_Capacity_Lines(r, chart);
        // The axis title at the top names the chart: no caption, so that
        // the charts and the soil column put a depth at the same height.
        out += "<figure class=\"depth-chart\">";
        Append_Svg_Chart(out, chart, file);
        out += "</figure>";
    }
    out += "</div></div>";
    // The test is on the table's rows, not on the layers drawn, so rows left out of the soil
    // column are still listed here.
    if (Row_Count(r.soil_layers) > 0)
        Append_Data_Table(out, r, "Soil layers", r.soil_layers, {"soil-layers", {}, false});
    for (const Load_Case& c : r.cases) {
        if (Row_Count(c.nodes) == 0) continue;
        // The columns are found again per case in the same way as for the chart links, which count
        // positions in this list.
        const std::vector<std::size_t> columns = Node_Columns(c.nodes);
        Append_Data_Table(out, r,
                          "Nodes of " + Case_Name(c) + " (" + std::to_string(Row_Count(c.nodes)) +
                              "): " + Case_Loads(r, c),
                          c.nodes, {"nodes-case-" + std::to_string(c.number), columns, false});
        Pass_On(file, out);
    }
    Append_Section_End(out);
}

}  // namespace korva_results
