// The report's parts of every load case: its pile-head loads, the columns of
// its results table that the plot-data file does not hold, and its output
// summary.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "results/reading/read_report_parts.h"

namespace korva_results {

namespace {

constexpr int kUnreadableNamed = 20;

const char* const kConditionWords[5] = {"shear and moment", "shear and slope", "shear and rotational stiffness",
                                        "deflection and moment", "deflection and slope"};

void Set_Head_Loads(Load_Case& c, int type, double load_1, double load_2, double axial, const Unit_Names& u) {
    c.load_type = type;
    if (type >= 1 && type <= 5) c.condition = kConditionWords[type - 1];
    c.load_1 = {load_1, type <= 3 ? u.shear : u.deflection};
    c.load_2 = {load_2, type == 1 || type == 4 ? u.moment : type == 3 ? u.rotational_stiffness : u.slope};
    c.axial_load = {axial, u.force};
}

int Last_Integer(std::string_view text) {
    std::size_t end = text.find_last_of("0123456789");
    if (end == std::string_view::npos) return kNoCount;
    std::size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(text[begin - 1]))) --begin;
    return Parse_Integer(text.substr(begin, end - begin + 1), kNoCount);
}

// The column of a results-table heading that the plot-data file lacks, by
// the start of its heading text; npos for the others.
std::size_t Report_Only_Column(const std::string& heading) {
    struct Known {
        const char* start;
        std::size_t column;  // in the node table (Empty_Node_Table)
    };
    static const Known known[] = {{"Slope", 3}, {"Soil Spr", 7}, {"Total Stress", 9}, {"Distrib", 10}};
    for (const Known& k : known)
        if (Starts_With(heading, k.start)) return k.column;
    return std::string::npos;
}

// Rows of the report's table onto the nodes of the same depth: the report
// prints every few nodes, in its own precision.
void Merge_Report_Rows(Load_Case& c, const Text_Table& t, char decimal, Run_Results& r) {
    std::size_t depth_cell = std::string::npos;
    std::vector<std::pair<std::size_t, std::size_t>> cells;  // span, node-table column
    for (std::size_t i = 0; i < t.spans.size(); ++i) {
        const std::string heading = Heading_Text(t.heading, t.spans, i);
        if (Starts_With(heading, "Depth")) depth_cell = i;
        const std::size_t column = Report_Only_Column(heading);
        if (column != std::string::npos) cells.emplace_back(i, column);
    }
    if (depth_cell == std::string::npos || cells.empty() || c.nodes.columns.size() < 11) return;
    const std::vector<double>& depths = c.nodes.columns[1].numbers;
    const std::size_t n = depths.size();
    if (n < 2) {
        if (!t.rows.empty())
            r.missing.push_back("node results of load case " + std::to_string(c.number) +
                                ": the report has rows, the plot-data file has no nodes to join them to");
        return;
    }
    const double half_increment = 0.5 * std::fabs(depths[n - 1] - depths[0]) / static_cast<double>(n - 1);
    // A cell that holds something other than a finite number becomes no value
    // and is named, with the row's depth and the column's heading.
    int unreadable = 0;
    auto read_cell = [&](std::string_view row, std::size_t span, std::string_view where) {
        const std::string_view text = Trim(Cell(row, t.spans, span));
        const double v = Real_Or_None(text, decimal);
        if (!text.empty() && !std::isfinite(v) && ++unreadable <= kUnreadableNamed)
            r.missing.push_back("report, results of load case " + std::to_string(c.number) + ", " + std::string(where) +
                                ", column " + Heading_Text(t.heading, t.spans, span) + ": \"" + std::string(text) +
                                "\" is not a number");
        return v;
    };
    for (std::string_view row : t.rows) {
        const double depth = read_cell(row, depth_cell, "row \"" + std::string(Trim(row)) + "\"");
        if (!std::isfinite(depth)) continue;
        const auto at = std::lower_bound(depths.begin(), depths.end(), depth);
        std::size_t node = static_cast<std::size_t>(at - depths.begin());
        if (node == n || (node > 0 && depth - depths[node - 1] < depths[node] - depth)) --node;
        if (!(std::fabs(depths[node] - depth) <= half_increment)) continue;
        const std::string where = "depth " + std::string(Trim(Cell(row, t.spans, depth_cell)));
        for (const auto& [span, column] : cells) c.nodes.columns[column].numbers[node] = read_cell(row, span, where);
    }
    if (unreadable > kUnreadableNamed)
        r.missing.push_back("report, results of load case " + std::to_string(c.number) + ": " +
                            std::to_string(unreadable - kUnreadableNamed) + " more cells that are not numbers");
}

// A count the report prints after "=", or kNoCount, noted in `missing`,
// when what stands there is no count.
int Count_After_Equals(std::string_view line, char decimal, const std::string& what, Run_Results& r) {
    double v = kNone;
    const int n = Value_After_Equals(line, decimal, v) ? As_Count(v) : kNoCount;
    if (n == kNoCount) r.missing.push_back(what + ": not a count in the report");
    return n;
}

void Read_Output_Summary(Load_Case& c, const Report_Text& report, std::size_t begin, std::size_t end, Run_Results& r) {
    const Unit_Names& u = r.units;
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view line = report.text.lines[i];
        double v = kNone;
        if (Starts_With(line, "Depth of maximum bending moment")) {
            Value_After_Equals(line, report.decimal, v);
            c.summary.max_moment_depth = {v, u.depth};
        } else if (Starts_With(line, "Depth of maximum shear force")) {
            Value_After_Equals(line, report.decimal, v);
            c.summary.max_shear_depth = {v, u.depth};
        } else if (Starts_With(line, "Number of iterations")) {
            c.iterations = Count_After_Equals(line, report.decimal,
                                              "number of iterations of load case " + std::to_string(c.number), r);
        } else if (Starts_With(line, "Number of zero deflection points")) {
            c.zero_deflection_points = Count_After_Equals(
                line, report.decimal, "number of zero deflection points of load case " + std::to_string(c.number), r);
        }
    }
}

}  // namespace

void Read_Head_Loads(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "Pile-head Loading and Pile-head Fixity Conditions")) {
        Text_Table t;
        if (!Find_Table(report, s->begin, s->end, t) || t.spans.size() < 5) continue;
        for (std::string_view row : t.rows) {
            const int number = Parse_Integer(Cell(row, t.spans, 0), kNoCount);
            const int type = Parse_Integer(Cell(row, t.spans, 1), kNoCount);
            if (number <= 0 || type < 1 || type > 5) continue;
            double load_1 = kNone, load_2 = kNone;
            Value_After_Equals(Cell(row, t.spans, 2), report.decimal, load_1);
            Value_After_Equals(Cell(row, t.spans, 3), report.decimal, load_2);
            const double axial = Real_Or_None(Cell(row, t.spans, 4), report.decimal);
            Set_Head_Loads(Case_Numbered(r, number), type, load_1, load_2, axial, r.units);
        }
    }
}

void Read_Case_Blocks(const Report_Text& report, Run_Results& r) {
    std::vector<int> blocks;
    for (const Report_Section* s : Sections_Titled(report, "Computed Values of Pile Loading and Deflection")) {
        const int number = Last_Integer(s->title);
        if (number <= 0) continue;
        blocks.push_back(number);
        Load_Case& c = Case_Numbered(r, number);
        std::size_t summary = s->end;
        for (std::size_t i = s->begin; i < s->end; ++i) {
            const std::string_view line = report.text.lines[i];
            if (Starts_With(line, "Load Case No. ") && c.combination.empty()) {
                const std::size_t colon = line.find(':');
                if (colon != std::string_view::npos) c.combination = Trim(line.substr(colon + 1));
            }
            if (Starts_With(line, "Output Summary for Load Case No.")) {
                summary = i;
                break;
            }
        }
        Text_Table t;
        if (Find_Table(report, s->begin, summary, t)) Merge_Report_Rows(c, t, report.decimal, r);
        Read_Output_Summary(c, report, summary, s->end, r);
    }
    // A case whose output summary the report prints has its results heading
    // above it; without the heading, what only the report holds of the case
    // is lost, which must not pass for a table printed without those columns.
    std::vector<int> summaries;
    for (std::string_view line : report.text.lines)
        if (Starts_With(line, "Output Summary for Load Case No. "))
            summaries.push_back(Last_Integer(line.substr(0, line.find(':'))));
    for (const Load_Case& c : r.cases)
        if (std::find(summaries.begin(), summaries.end(), c.number) != summaries.end() &&
            std::find(blocks.begin(), blocks.end(), c.number) == blocks.end())
            r.missing.push_back("report: the heading of the results of load case " + std::to_string(c.number) +
                                " (\"Computed Values of Pile Loading and Deflection ... Load Case Number " +
                                std::to_string(c.number) +
                                "\") is not there; its slope, soil spring, stress, distributed load, iterations and "
                                "zero deflection points are not read");
}

void Read_LRFD_Summary(const Report_Text& report, Run_Results& r) {
    for (const Report_Section* s : Sections_Titled(report, "Summary of Pile Responses for LRFD Analyses")) {
        Text_Table t;
        if (!Find_Table(report, s->begin, s->end, t)) continue;
        // The full table: case, shear, moment, axial load, then the responses.
        if (t.spans.size() < 8) continue;
        for (std::string_view row : t.rows) {
            const int number = Parse_Integer(Cell(row, t.spans, 0), kNoCount);
            if (number <= 0) continue;
            Load_Case& c = Case_Numbered(r, number);
            Set_Head_Loads(c, 1, Real_Or_None(Cell(row, t.spans, 1), report.decimal),
                           Real_Or_None(Cell(row, t.spans, 2), report.decimal),
                           Real_Or_None(Cell(row, t.spans, 3), report.decimal), r.units);
            c.condition = "factored shear and moment";
        }
    }
}

}  // namespace korva_results
