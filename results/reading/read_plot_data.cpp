// The plot-data file into the model: section curves, p-y curves, the nodes
// and summary of every load case, the length study, stiffness matrix,
// pushover and buckling. Records are taken in the order the engine writes
// them, each group by its own reader (read_plot_curves.cpp,
// read_plot_cases.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "results/reading/plot_reading.h"
#include "results/reading/results_reading.h"
#include "results/text/number_text.h"
#include "results/text/text_fields.h"

namespace korva_results {

using F = Field;

void Note_Short(Plot_State& s, const Announced& a, const std::string& what) {
    if (a.expected == kNoCount || a.expected == a.found) return;
    s.r.missing.push_back(what + ": " + std::to_string(a.found) +
                          (a.found < a.expected ? " of " : " where the plot-data file announces ") +
                          std::to_string(a.expected) + (a.found < a.expected ? " in the plot-data file" : ""));
}

void Note_Orphan(Plot_State& s, const Plot_Record& rec) {
    const std::string tag(rec.tag);
    if (std::find(s.orphans.begin(), s.orphans.end(), tag) == s.orphans.end()) s.orphans.push_back(tag);
}

// Depths in the report's unit: inches to feet in US customary runs, kept to
// twelve significant digits so that 151.2 in reads 12.6 ft and not
// 12.599999999999998 ft (the file's values have eight).
double Report_Depth(const Plot_State& s, double depth) {
    if (s.depth_scale == 1.0) return depth;
    return Nearest_Twelve_Digit_Decimal(depth * s.depth_scale);
}

int Count_Field(Plot_State& s, double v, const std::string& what) {
    const int n = As_Count(v);
    if (n == kNoCount) s.r.missing.push_back(what + ": not a count in the plot-data file");
    return n;
}

void Add_Row(Table& t, std::initializer_list<double> values) {
    std::size_t i = 0;
    for (double v : values) t.columns[i++].numbers.push_back(v);
}

namespace {

// The "Line 13" records, one per converged case in case order, given to
// their cases only where that order is sure: every case record in its place,
// and as many summaries as converged cases (or fewer, from a file cut short
// before the records that follow them).
void Give_Summaries(Plot_State& s) {
    Run_Results& r = s.r;
    const Unit_Names& u = r.units;
    std::size_t converged = 0;
    for (const Load_Case& c : r.cases) converged += c.converged ? 1 : 0;
    const std::size_t found = s.summary_records.size();
    if (found != converged)
        r.missing.push_back("summary of pile-head responses: " + std::to_string(found) +
                            (found < converged ? " of " : " records for ") + std::to_string(converged) +
                            " converged cases in the plot-data file");
    if (!s.cases_in_order || (found > converged) || (found < converged && s.special_records_seen)) {
        if (found > 0 && converged > 0)
            r.missing.push_back(
                "summary of pile-head responses: not given to any case, as the plot-data file does "
                "not tell which case each belongs to");
        return;
    }
    std::size_t k = 0;
    for (Load_Case& c : r.cases) {
        if (!c.converged) continue;
        if (k == found) break;
        const Case_Summary& v = s.summary_records[k++];
        c.summary.head_shear = {v.head_shear.value, u.shear};
        c.summary.head_deflection = {v.head_deflection.value, u.deflection};
        c.summary.max_moment = {v.max_moment.value, u.moment};
        c.summary.max_shear = {v.max_shear.value, u.shear};
        c.summary.head_rotation = {v.head_rotation.value, u.slope};
    }
}

void Note_What_Is_Missing(Plot_State& s) {
    Close_Section(s);
    Close_PY_Curve(s);
    Close_Case(s);
    Run_Results& r = s.r;
    if (r.analysis_type == 2 || r.analysis_type == 3 || s.section > 0) {
        Announced sections{s.sections_announced, s.section};
        Note_Short(s, sections, "pile sections with bending properties");
    }
    Note_Short(s, s.py_curves, "p-y curves at the specified depths");
    if (s.cases.found > 0 && s.cases.expected == kNoCount && s.nodes_per_case == kNoCount)
        r.missing.push_back("number of load cases and nodes (record Line 9): not in the plot-data file");
    if (s.cases.expected > s.cases.found && s.cases_in_order)
        r.missing.push_back("results of load cases " + std::to_string(s.cases.found + 1) + " to " +
                            std::to_string(s.cases.expected) + ": not in the plot-data file");
    else if (s.cases.expected != kNoCount && s.cases.expected != s.cases.found)
        Note_Short(s, s.cases, "load case records");
    Give_Summaries(s);
    if (s.cases.expected != kNoCount && !s.special_records_seen)
        r.missing.push_back("records of the stiffness matrix, pushover and buckling: not in the plot-data file");
    Note_Short(s, s.stiffness_rows, "rows of the pile-head stiffness matrix");
    Note_Short(s, s.pushover_rows, "pushover steps");
    Note_Short(s, s.buckling_rows, "buckling points");
    for (const std::string& tag : s.orphans)
        r.missing.push_back("records Line " + tag +
                            ": not read, as the plot-data file lacks the record that opens their block");
}

// Every item before a record's label is a number the engine wrote. One that
// does not read as a finite number ("****" of a field too narrow, "NaN", a
// damaged digit) becomes no value in the model, and is named here with its
// line, so that an empty cell is never taken for a clean run's.
constexpr int kUnreadableNamed = 20;

// A plain decimal with at most a two-digit exponent ("-9.6865604E-05",
// "10000.", "1.0000000+10"): a finite number to the reader for certain, found
// without converting it. The records hold some hundred thousand items, each
// converted again where its record is read; anything else takes the reader's
// own test.
bool Surely_A_Finite_Number(std::string_view item) {
    std::size_t i = 0;
    const std::size_t n = item.size();
    if (n > 60) return false;
    if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && item[i] >= '0' && item[i] <= '9') ++i, ++digits;
    if (i < n && item[i] == '.') {
        ++i;
        while (i < n && item[i] >= '0' && item[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i == n) return true;
    if (item[i] == 'E' || item[i] == 'e') {
        ++i;
        if (i < n && (item[i] == '+' || item[i] == '-')) ++i;
    } else if (item[i] == '+' || item[i] == '-') {
        ++i;
    } else {
        return false;
    }
    const std::size_t exponent = i;
    while (i < n && item[i] >= '0' && item[i] <= '9') ++i;
    return i == n && i > exponent && i - exponent <= 2;
}

void Note_Unreadable_Items(Plot_State& s, const Plot_Record& rec, std::size_t line_number, int& unreadable) {
    const std::string_view fields = rec.fields;
    // Most records (the nodes') are fields of one form, told at a glance.
    if (Plain_ES_Fields(fields)) return;
    std::size_t at = 0;
    while (at < fields.size()) {
        at = fields.find_first_not_of(' ', at);
        if (at == std::string_view::npos) break;
        std::size_t end = fields.find(' ', at);
        if (end == std::string_view::npos) end = fields.size();
        const std::string_view item = fields.substr(at, end - at);
        double v = kNone;
        if (!Surely_A_Finite_Number(item) && (!Parse_Real(item, '.', v) || !std::isfinite(v))) {
            if (++unreadable <= kUnreadableNamed)
                s.r.missing.push_back("plot-data file, line " + std::to_string(line_number) + " (record Line " +
                                      std::string(rec.tag) + "): \"" + std::string(item) + "\" is not a number");
        }
        at = end;
    }
}

}  // namespace

Table Empty_Node_Table(const Unit_Names& u) {
    Table t;
    Column_Index(t, "node", "");
    Column_Index(t, "depth", u.depth);
    Column_Index(t, "deflection", u.deflection);
    Column_Index(t, "slope", u.slope);
    Column_Index(t, "moment", u.moment);
    Column_Index(t, "shear", u.shear);
    Column_Index(t, "soil_reaction", u.soil_reaction);
    Column_Index(t, "soil_spring", u.soil_spring);
    Column_Index(t, "bending_stiffness", u.bending_stiffness);
    Column_Index(t, "total_stress", u.stress);
    Column_Index(t, "distributed_load", u.distributed_load);
    return t;
}

int Plot_Unit_Code(std::string_view plot_text) {
    // Record "Line 1" comes first; "Line 9" when a run lost it.
    std::size_t start = 0;
    while (start < plot_text.size()) {
        std::size_t end = plot_text.find('\n', start);
        if (end == std::string_view::npos) end = plot_text.size();
        Plot_Record rec;
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        if (Split_Plot_Record(plot_text.substr(start, end - start), rec)) {
            if (rec.tag == "1" && Read_Plot_Fields(rec.fields, layout, 3, v) >= 2 && As_Count(v[1]) != kNoCount)
                return As_Count(v[1]);
            if (rec.tag == "9" && Read_Plot_Fields(rec.fields, layout, 3, v) == 3 && As_Count(v[2]) != kNoCount)
                return As_Count(v[2]);
        }
        start = end + 1;
    }
    return -1;
}

void Read_Plot_Data(std::string_view plot_text, Run_Results& r) {
    Plot_State s{r};
    s.depth_scale = r.units.code == 1 ? 1.0 / 12.0 : 1.0;
    int unreadable = 0;
    // Line by line as the text lies (a list of the lines of a large run
    // would take as much memory again as its numbers); a last line without
    // its line break was cut short, and is not read.
    std::size_t complete = 0;
    bool last_line_complete = true;
    for (std::size_t start = 0; start < plot_text.size();) {
        const std::size_t end = plot_text.find('\n', start);
        if (end == std::string_view::npos) {
            last_line_complete = false;
            break;
        }
        std::string_view line = plot_text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++complete;
        Plot_Record rec;
        if (!Split_Plot_Record(line, rec)) continue;
        Note_Unreadable_Items(s, rec, complete, unreadable);
        const std::string_view tag = rec.tag;
        if (tag == "10") {
            Case_Record(s, rec);  // by far the most records
        } else if (tag == "1") {
            const F layout[] = {F::I5, F::I5, F::I5};
            double v[3];
            Read_Plot_Fields(rec.fields, layout, 3, v);
            r.analysis_type = Count_Field(s, v[0], "analysis type (record Line 1)");
            Count_Field(s, v[1], "unit code (record Line 1)");
            r.section_properties_only = r.analysis_type == 2;
        } else if (tag == "2") {
            const F layout[] = {F::I5};
            double v[1];
            Read_Plot_Fields(rec.fields, layout, 1, v);
            s.sections_announced = Count_Field(s, v[0], "number of pile sections (record Line 2)");
        } else if (tag[0] == '3' || tag[0] == '4' || tag[0] == '5') {
            Section_Record(s, rec);
        } else if (tag == "6" || tag == "7" || tag == "8") {
            Close_Section(s);
            PY_Record(s, rec);
        } else if (tag == "9" || tag == "9a" || tag == "10" || tag == "11" || tag == "11a" || tag == "11b" ||
                   tag == "12" || tag == "13") {
            Close_Section(s);
            Close_PY_Curve(s);
            s.py_index = -1;
            Case_Record(s, rec);
        } else if (tag == "14" || tag == "15" || tag == "16" || tag == "17" || tag == "17a" || tag == "17b" ||
                   tag == "18") {
            Special_Record(s, rec);
        }
    }
    if (unreadable > kUnreadableNamed)
        r.missing.push_back("plot-data file: " + std::to_string(unreadable - kUnreadableNamed) +
                            " more items that are not numbers");
    if (!last_line_complete) r.missing.push_back("plot-data file: its last line is cut short");
    if (r.analysis_type == kNoCount && complete > 0)
        r.missing.push_back("analysis type (record Line 1): not in the plot-data file");
    Note_What_Is_Missing(s);
}

}  // namespace korva_results
