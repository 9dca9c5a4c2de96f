// The plot-data file into the model: section curves, p-y curves, the nodes
// and summary of every load case, the length study, stiffness matrix,
// pushover and buckling. Records are taken in the order the engine writes
// them, each group by its own reader (read_plot_curves.cpp,
// read_plot_cases.cpp).
#include <cmath>
#include <string>

#include "results/number_text.h"
#include "results/plot_reading.h"
#include "results/results_reading.h"
#include "results/text_fields.h"

namespace korva_results {

using F = Field;

// Turns the text of the plot-data file into Run_Results and lists what the file lacks.
// Read_Plot_Data passes each complete record to the reader of its group, with one Plot_State
// holding the open section, curve and case and the counts announced. At the end,
// Note_What_Is_Missing closes what is still open and compares those counts with what was found.
// Note_Short adds a message when fewer came than announced, such as 5 of 8; equal or larger
// numbers pass without one. Plot_Unit_Code scans the text separately, and Read_Plot_Data relies on
// the unit code already being set.
void Note_Short(Plot_State& s, const Announced& a, const std::string& what) {
    if (a.expected > a.found)
        s.r.missing.push_back(what + ": " + std::to_string(a.found) + " of " + std::to_string(a.expected) +
                              " in the plot-data file");
}

// Depths in the report's unit: inches to feet in US customary runs, kept to
// twelve significant digits so that 151.2 in reads 12.6 ft and not
// 12.599999999999998 ft (the file's values have eight).
double Report_Depth(const Plot_State& s, double depth) {
    // The scale is exactly 1.0 when no conversion applies, so the comparison is exact and the
    // depth passes through without rounding.
    if (s.depth_scale == 1.0) return depth;
    return Nearest_Twelve_Digit_Decimal(depth * s.depth_scale);
}

// Drops any fraction, so 3.7 becomes 3. NaN is caught first, because converting it to int is
// undefined.
int As_Count(double v) { return std::isfinite(v) ? static_cast<int>(v) : kNoCount; }

void Add_Row(Table& t, std::initializer_list<double> values) {
    // The table needs a numeric column for each value, in the same order; nothing checks this
    // here.
    std::size_t i = 0;
    for (double v : values) t.columns[i++].numbers.push_back(v);
}

namespace {

// The closing calls come first, since a file that stops in the middle of a group has had no later
// record to close it.
void Note_What_Is_Missing(Plot_State& s) {
    Close_Section(s);
    Close_PY_Curve(s);
    Close_Case(s);
    Run_Results& r = s.r;
    if (r.analysis_type == 2 || r.analysis_type == 3) {
        // Sections are not counted one by one: the number of the last section read stands for how
        // many were found.
        Announced sections{s.sections_announced, s.section};
        Note_Short(s, sections, "pile sections with bending properties");
    }
    Note_Short(s, s.py_curves, "p-y curves at the specified depths");
    // Names the cases instead of counting them. With 5 announced and 3 found, the message speaks
    // of load cases 4 to 5.
    if (s.cases.expected > s.cases.found)
        r.missing.push_back("results of load cases " + std::to_string(s.cases.found + 1) + " to " +
                            std::to_string(s.cases.expected) + ": not in the plot-data file");
    int converged = 0;
    // Summaries are expected for converged cases alone, so a case without a solution does not
    // count as a gap.
    for (const Load_Case& c : r.cases) converged += c.converged ? 1 : 0;
    if (converged > s.summaries)
        r.missing.push_back("summary of pile-head responses: " + std::to_string(s.summaries) + " of " +
                            std::to_string(converged) + " converged cases in the plot-data file");
    // Applies when record 9 announced load cases; a run without them is not faulted for having no
    // records after them.
    if (s.cases.expected != kNoCount && !s.special_records_seen)
        r.missing.push_back("records of the stiffness matrix, pushover and buckling: not in the plot-data file");
    Note_Short(s, s.stiffness_rows, "rows of the pile-head stiffness matrix");
    Note_Short(s, s.pushover_rows, "pushover steps");
    Note_Short(s, s.buckling_rows, "buckling points");
}

}  // namespace

Table Empty_Node_Table(const Unit_Names& u) {
    // The order of these eleven columns is a contract with Case_Record, which fills each node row
    // by position.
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
        // A last line without a line break is still examined.
        if (end == std::string_view::npos) end = plot_text.size();
        Plot_Record rec;
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        if (Split_Plot_Record(plot_text.substr(start, end - start), rec)) {
            // The unit code is the second field of record 1 but the third of record 9, hence two
            // readable fields suffice here and all three are needed there.
            if (rec.tag == "1" && Read_Plot_Fields(rec.fields, layout, 3, v) >= 2) return As_Count(v[1]);
            if (rec.tag == "9" && Read_Plot_Fields(rec.fields, layout, 3, v) == 3) return As_Count(v[2]);
        }
        start = end + 1;
    }
    return -1;
}

void Read_Plot_Data(std::string_view plot_text, Run_Results& r) {
    Plot_State s{r};
    // Unit code 1 means depths in inches, so 240 in the file becomes 20 in the report.
    s.depth_scale = r.units.code == 1 ? 1.0 / 12.0 : 1.0;
    const Text_Lines text = Split_Lines(plot_text);
    // A last line that was cut off could yield a wrong number, so it is not parsed: of 500 lines
    // with the last one incomplete, 499 are read.
    const std::size_t complete = text.lines.size() - (text.last_line_complete ? 0 : 1);
    for (std::size_t i = 0; i < complete; ++i) {
        Plot_Record rec;
        if (!Split_Plot_Record(text.lines[i], rec)) continue;
        const std::string_view tag = rec.tag;
        // Node records skip the closing calls further down, as the 9a before them has already made
        // those.
        if (tag == "10") {
            Case_Record(s, rec);  // by far the most records
        } else if (tag == "1") {
            const F layout[] = {F::I5, F::I5, F::I5};
            double v[3];
            Read_Plot_Fields(rec.fields, layout, 3, v);
            r.analysis_type = As_Count(v[0]);
            // Append_Summary leaves out its section when this is set.
            r.section_properties_only = r.analysis_type == 2;
        } else if (tag == "2") {
            const F layout[] = {F::I5};
            double v[1];
            Read_Plot_Fields(rec.fields, layout, 1, v);
            s.sections_announced = As_Count(v[0]);
        } else if (tag[0] == '3' || tag[0] == '4' || tag[0] == '5') {
            Section_Record(s, rec);
        } else if (tag == "6" || tag == "7" || tag == "8") {
            // The first p-y record shows that the section properties are over, so the open section
            // is checked before going on.
            Close_Section(s);
            PY_Record(s, rec);
        } else if (tag == "9" || tag == "9a" || tag == "10" || tag == "11" || tag == "11a" || tag == "11b" ||
                   tag == "12" || tag == "13") {
            Close_Section(s);
            Close_PY_Curve(s);
            // No p-y curve is open any more once the load cases have begun.
            s.py_index = -1;
            Case_Record(s, rec);
        } else if (tag == "14" || tag == "15" || tag == "16" || tag == "17" || tag == "17a" || tag == "17b" ||
                   tag == "18") {
            Special_Record(s, rec);
        }
    }
    if (!text.last_line_complete) r.missing.push_back("plot-data file: its last line is cut short");
    // Has to wait until every line is read, since the counts are final only then.
    Note_What_Is_Missing(s);
}

}  // namespace korva_results
