// What the model needs of the report and the plot-data file lacks: the title,
// the soil layers, the pile sections, the pile-head loads of every case, the
// report's own columns of the node tables, the LRFD check, warnings and
// errors. The per-case parts are in read_report_cases.cpp, the messages in
// read_report_messages.cpp.
#include <cctype>
#include <cmath>
#include <string>

#include "results/reading/read_report_parts.h"
#include "results/reading/results_reading.h"

namespace korva_results {

namespace {

void Read_Title(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "Problem Title")) {
        for (std::size_t i = s->begin; i < s->end; ++i) {
            const std::string_view line = Trim_Right(report.text.lines[i]);
            if (!line.empty()) r.title.emplace_back(line);
        }
    }
}

// "Layer 2 is soft clay, p-y criteria by Matlock, 1970" and the depths of
// its top and bottom.
void Read_Soil_Layers(const Report_Text& report, Run_Results& r) {
    const auto found = Sections_Titled(report, "Soil and Rock Layering Information");
    if (found.empty()) return;
    Table& t = r.soil_layers;
    const std::size_t number = Column_Index(t, "layer", "");
    const std::size_t name = Column_Index(t, "name", "", true);
    const std::size_t top = Column_Index(t, "top", r.units.depth);
    const std::size_t bottom = Column_Index(t, "bottom", r.units.depth);
    constexpr std::string_view kLayerCount = "The soil profile is modelled using ";
    int announced = kNoCount;
    for (std::size_t i = found[0]->begin; i < found[0]->end; ++i) {
        const std::string_view line = report.text.lines[i];
        if (Starts_With(line, kLayerCount)) {
            const std::string_view rest = line.substr(kLayerCount.size());
            announced = Parse_Integer(rest.substr(0, rest.find(' ')), kNoCount);
        } else if (Starts_With(line, "Layer ") && Contains(line, " is ")) {
            const std::size_t is = line.find(" is ");
            const int k = Parse_Integer(line.substr(6, is - 6), kNoCount);
            if (k == kNoCount) continue;
            Even_Rows(t);
            t.columns[number].numbers.push_back(k);
            t.columns[name].texts.emplace_back(Trim(line.substr(is + 4)));
        } else if (!t.columns[number].numbers.empty()) {
            std::size_t which = top;
            if (Contains(line, "Distance from top of pile to bottom of layer"))
                which = bottom;
            else if (!Contains(line, "Distance from top of pile to top of layer"))
                continue;
            double v = kNone;
            Value_After_Equals(line, report.decimal, v);
            std::vector<double>& column = t.columns[which].numbers;
            column.resize(t.columns[number].numbers.size(), kNone);
            column.back() = v;
        }
    }
    Even_Rows(t);
    if (announced == kNoCount || static_cast<std::size_t>(announced) != Row_Count(t))
        r.missing.push_back("soil layers: " + std::to_string(Row_Count(t)) + " read from the report, which " +
                            (announced == kNoCount ? std::string("does not say how many it describes")
                                                   : "describes " + std::to_string(announced)));
    // The layers are numbered from 1 in order, each with its top and bottom:
    // a layer whose lines cannot be read leaves a gap or an empty cell.
    for (std::size_t i = 0; i < Row_Count(t); ++i) {
        if (t.columns[number].numbers[i] == static_cast<double>(i + 1) && std::isfinite(t.columns[top].numbers[i]) &&
            std::isfinite(t.columns[bottom].numbers[i]))
            continue;
        r.missing.push_back("soil layers: the report's description of layer " + std::to_string(i + 1) +
                            " cannot be read whole");
        break;
    }
}

std::string Without_Article(std::string_view text) {
    for (std::string_view article : {"a ", "an "})
        if (Starts_With(text, article)) return std::string(text.substr(article.size()));
    return std::string(text);
}

bool Starts_With_Ignoring_Case(std::string_view text, std::string_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

// The plastic moment in the moment unit of the pile's results: the section
// mechanics state it in kip-inches ("Fy Z"), the input echo in inch-pounds.
void Name_Moment_Unit(Quantity& q) {
    if (q.unit == "in-kip" || q.unit == "in-kips") {
        q.value *= 1000.0;
        q.unit = "in-lb";
    } else if (q.unit == "in-lbs") {
        q.unit = "in-lb";
    }
}

// The description and length of every pile section, and its plastic moment
// where the report states one; the top and bottom follow from the lengths
// in order from the pile head.
void Read_Pile_Sections(const Report_Text& report, Run_Results& r) {
    // The section computations run on through the summaries of each
    // section's capacities, so the current section carries over.
    int current = 0;
    auto read_block = [&](const Report_Section& s, bool properties_echo) {
        for (std::size_t i = s.begin; i < s.end; ++i) {
            const std::string_view line = Trim(report.text.lines[i]);
            if (Starts_With(line, "Pile Section No. ")) {
                current = Parse_Integer(line.substr(17, line.find(':') - 17), 0);
                continue;
            }
            if (current <= 0) continue;
            Pile_Section& ps = Section_Numbered(r, current);
            const std::string prefix = "Section " + std::to_string(current) + " is ";
            if (properties_echo && Starts_With(line, prefix) && ps.description.empty()) {
                ps.description = Without_Article(line.substr(prefix.size()));
            } else if (properties_echo && Starts_With_Ignoring_Case(line, "Length of section") &&
                       ps.length.value != ps.length.value) {
                Value_After_Equals(line, report.decimal, ps.length.value);
                ps.length.unit = r.units.depth;
            } else if (Starts_With_Ignoring_Case(line, "Plastic moment capacity") &&
                       ps.plastic_moment.value != ps.plastic_moment.value) {
                Value_After_Equals(line, report.decimal, ps.plastic_moment.value, &ps.plastic_moment.unit);
            }
        }
    };
    for (const Report_Section* s : Sections_Titled(report, "Pile Structural Properties and Geometry")) {
        current = 0;
        read_block(*s, true);
    }
    current = 0;
    for (const Report_Section& s : report.sections) {
        if (Starts_With(s.title, "Computations of Nominal Moment Capacity")) current = 0;
        if (Starts_With(s.title, "Computations of Nominal Moment Capacity") ||
            Starts_With(s.title, "Summary of Results for Nominal"))
            read_block(s, false);
    }
    for (Pile_Section& ps : r.sections) Name_Moment_Unit(ps.plastic_moment);
    double top = 0.0;
    for (Pile_Section& ps : r.sections) {
        if (ps.length.value != ps.length.value) break;
        ps.top = {top, r.units.depth};
        top += ps.length.value;
        ps.bottom = {top, r.units.depth};
    }
}

}  // namespace

int Report_Unit_Code(std::string_view report_text) {
    if (Contains(report_text, " - US Customary System Units")) return 1;
    if (Contains(report_text, " - International System Units")) return 2;
    return -1;
}

void Read_Report(std::string_view report_text, char decimal, Run_Results& r) {
    const Report_Text report = Index_Report(report_text, decimal);
    Read_Title(report, r);
    Read_Soil_Layers(report, r);
    Read_Pile_Sections(report, r);
    Read_Head_Loads(report, r);
    Read_Case_Blocks(report, r);
    Read_LRFD_Summary(report, r);
    Read_LRFD_Check(report, r);
    Read_PY_Curve_Layers(report, r);
    Read_Warnings(report, r);
    r.errors = Read_Error_Blocks(report_text);
    for (const std::string& d : report.damaged_headings) r.missing.push_back(d);
    if (!report.text.last_line_complete) r.missing.push_back("report: its last line is cut short");
    if (!Contains(report_text, "The analysis ended"))
        r.missing.push_back("report: it ends before the line that tells how the analysis ended");
}

}  // namespace korva_results
