// The plot-data file into the model: section curves, p-y curves, the nodes
// and summary of every load case, the length study, stiffness matrix,
// pushover and buckling. Records are taken in the order the engine writes
// them; counts that a record announces are checked against the records that
// follow, so that a file cut short says what it lacks.
#include <cmath>
#include <string>

#include "results/number_text.h"
#include "results/plot_records.h"
#include "results/results_reading.h"
#include "results/text_fields.h"

namespace korva_results {

namespace {

using F = Field;

struct Announced {
    int expected = kNoCount;
    int found = 0;
};

struct Plot_State {
    explicit Plot_State(Run_Results& results) : r(results) {}
    Run_Results& r;
    double depth_scale = 1.0;  // the plot-data file's inches to the report's feet
    int sections_announced = kNoCount;
    int section = 0;           // number of the section being read, 0 before any
    Announced thrusts, points; // of the section and curve being read
    Announced py_curves, py_points;
    int py_index = -1;
    Announced cases;
    int nodes_per_case = kNoCount;
    int case_number = 0;
    std::size_t case_index = 0;  // of case_number in r.cases, while no case is added
    int converged_seen = 0;
    int summaries = 0;
    int study_index = -1;
    Announced study_rows;
    Announced stiffness_rows, pushover_rows, buckling_rows;
    bool special_records_seen = false;
};

std::string Count_Text(const Announced& a) { return std::to_string(a.found) + " of " + std::to_string(a.expected); }

void Note_Short(Plot_State& s, const Announced& a, const std::string& what) {
    if (a.expected > a.found) s.r.missing.push_back(what + ": " + Count_Text(a) + " in the plot-data file");
}

// Depths in the report's unit: inches to feet in US customary runs, kept to
// twelve significant digits so that 151.2 in reads 12.6 ft and not
// 12.599999999999998 ft (the file's values have eight).
double Report_Depth(const Plot_State& s, double depth) {
    if (s.depth_scale == 1.0) return depth;
    return Nearest_Twelve_Digit_Decimal(depth * s.depth_scale);
}

int As_Count(double v) { return std::isfinite(v) ? static_cast<int>(v) : kNoCount; }

void Add_Row(Table& t, std::initializer_list<double> values) {
    std::size_t i = 0;
    for (double v : values) t.columns[i++].numbers.push_back(v);
}

// --- sections -------------------------------------------------------------

const char* Section_Kind(char letter) {
    switch (letter) {
        case 'a':
        case 'c':
        case 'd': return "nonlinear";
        case 'b': return "user_curves";
        case 'e': return "elastic";
        case 'f': return "elastic_plastic";
        default: return "";
    }
}

void Close_Section_Curve(Plot_State& s) {
    if (s.section == 0 || s.points.expected == kNoCount) return;
    Pile_Section& ps = Section_Numbered(s.r, s.section);
    Note_Short(s, s.points,
               "moment-curvature points of section " + std::to_string(s.section) + ", thrust " +
                   std::to_string(ps.curves.size()));
    s.points = {};
}

void Close_Section(Plot_State& s) {
    Close_Section_Curve(s);
    if (s.section > 0) Note_Short(s, s.thrusts, "thrusts of section " + std::to_string(s.section));
    s.thrusts = {};
}

void Section_Record(Plot_State& s, const Plot_Record& rec) {
    const char kind = rec.tag[0];
    const char letter = rec.tag.size() > 1 ? rec.tag[1] : ' ';
    const Unit_Names& u = s.r.units;
    if (kind == '3') {
        Close_Section(s);
        ++s.section;
        Pile_Section& ps = Section_Numbered(s.r, s.section);
        ps.kind = Section_Kind(letter);
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.thrusts.expected = As_Count(v[0]);
    } else if (kind == '4' && s.section > 0) {
        Close_Section_Curve(s);
        const F layout[] = {F::I5, F::X10, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Section_Curve c;
        c.thrust = {v[2], u.thrust};
        c.nominal_moment = {v[3], u.section_moment};
        Column_Index(c.points, "curvature", u.curvature);
        Column_Index(c.points, "moment", u.section_moment);
        Column_Index(c.points, "bending_stiffness", u.section_stiffness);
        Section_Numbered(s.r, s.section).curves.push_back(std::move(c));
        ++s.thrusts.found;
        s.points.expected = As_Count(v[0]);
    } else if (kind == '5' && s.section > 0 && !Section_Numbered(s.r, s.section).curves.empty()) {
        const F layout[] = {F::E15, F::E15, F::E15};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        Add_Row(Section_Numbered(s.r, s.section).curves.back().points, {v[2], v[0], v[1]});
        ++s.points.found;
    }
}

// --- p-y curves -----------------------------------------------------------

// The criterion as the record's label names it: "Line 7:  Soft clay p-y
// curve depth (in), ..." gives "Soft clay".
std::string Criterion_From_Label(std::string_view label) {
    std::string_view text = Trim(label.substr(label.find(':') + 1));
    if (Starts_With(text, "(+) ") || Starts_With(text, "(-) ")) text.remove_prefix(4);
    constexpr std::string_view kDepth = "p-y curve depth";
    const std::size_t at = text.find(kDepth);
    if (at == std::string_view::npos) return std::string(Trim(text));
    if (at > 0) return std::string(Trim(text.substr(0, at)));
    std::string_view rest = text.substr(kDepth.size());
    rest = rest.substr(0, rest.find(','));
    rest = Trim(rest);
    for (std::string_view lead : {"in ", "for "})
        if (Starts_With(rest, lead)) rest.remove_prefix(lead.size());
    return std::string(rest);
}

void Close_PY_Curve(Plot_State& s) {
    if (s.py_index < 0) return;
    Note_Short(s, s.py_points, "points of p-y curve " + std::to_string(s.py_index + 1));
    s.py_points = {};
}

void PY_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    if (rec.tag == "6") {
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.py_curves.expected = As_Count(v[0]);
    } else if (rec.tag == "7") {
        Close_PY_Curve(s);
        const F layout[] = {F::E15, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        // A depth above the ground surface gets a record without points.
        if (As_Count(v[1]) <= 0) return;
        PY_Curve c;
        c.number = static_cast<int>(s.r.py_curves.size()) + 1;
        c.depth = {Report_Depth(s, v[0]), u.depth};
        c.criterion = Criterion_From_Label(rec.label);
        c.side = As_Count(v[2]) == 1 ? 1 : As_Count(v[2]) == 2 ? -1 : 0;
        Column_Index(c.points, "y", u.deflection);
        Column_Index(c.points, "p", u.soil_reaction);
        s.r.py_curves.push_back(std::move(c));
        s.py_index = static_cast<int>(s.r.py_curves.size()) - 1;
        ++s.py_curves.found;
        s.py_points.expected = As_Count(v[1]);
    } else if (rec.tag == "8" && s.py_index >= 0) {
        const F layout[] = {F::E15, F::E15};
        double v[2];
        Read_Plot_Fields(rec.fields, layout, 2, v);
        Add_Row(s.r.py_curves[static_cast<std::size_t>(s.py_index)].points, {v[0], v[1]});
        ++s.py_points.found;
    }
}

// --- load cases -----------------------------------------------------------

void Close_Case(Plot_State& s) {
    if (s.case_number == 0) return;
    const Load_Case& c = Case_Numbered(s.r, s.case_number);
    if (c.converged && s.nodes_per_case != kNoCount) {
        Announced nodes{s.nodes_per_case, static_cast<int>(Row_Count(c.nodes))};
        Note_Short(s, nodes, "nodes of load case " + std::to_string(c.number));
    }
    if (s.study_index >= 0)
        Note_Short(s, s.study_rows, "pile-length study rows of load case " + std::to_string(c.number));
    s.study_index = -1;
    s.study_rows = {};
}

void Case_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    if (rec.tag == "9") {
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        s.cases.expected = As_Count(v[0]);
        s.nodes_per_case = As_Count(v[1]);
    } else if (rec.tag == "9a") {
        Close_Case(s);
        const F layout[] = {F::I5, F::I5};
        double v[2];
        Read_Plot_Fields(rec.fields, layout, 2, v);
        s.case_number = As_Count(v[0]);
        if (s.case_number <= 0) {
            s.case_number = 0;
            return;
        }
        Load_Case& c = Case_Numbered(s.r, s.case_number);
        s.case_index = static_cast<std::size_t>(&c - s.r.cases.data());
        c.reached = true;
        c.converged = As_Count(v[1]) == 1;
        c.nodes = Empty_Node_Table(u);
        ++s.cases.found;
    } else if (rec.tag == "10" && s.case_number > 0) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[6];
        Read_Plot_Fields(rec.fields, layout, 6, v);
        Table& t = s.r.cases[s.case_index].nodes;
        const double node = static_cast<double>(Row_Count(t) + 1);
        // node, depth, deflection, slope, moment, shear, soil_reaction,
        // soil_spring, bending_stiffness, total_stress, distributed_load
        Add_Row(t, {node, Report_Depth(s, v[0]), v[1], kNone, v[2], v[3], v[4], kNone, v[5], kNone, kNone});
    } else if (rec.tag == "11a" || rec.tag == "11b") {
        if (s.case_number == 0) return;
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        Length_Study study;
        study.case_number = s.case_number;
        Column_Index(study.rows, "pile_length", u.depth);
        Column_Index(study.rows, "head_deflection", u.deflection);
        Column_Index(study.rows, "max_moment", u.moment);
        Column_Index(study.rows, "max_shear", u.shear);
        s.r.length_study.push_back(std::move(study));
        s.study_index = static_cast<int>(s.r.length_study.size()) - 1;
        s.study_rows = {As_Count(v[0]), 0};
    } else if (rec.tag == "12" && s.study_index >= 0) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.length_study[static_cast<std::size_t>(s.study_index)].rows, {Report_Depth(s, v[0]), v[1], v[2], v[3]});
        ++s.study_rows.found;
    } else if (rec.tag == "13") {
        Close_Case(s);
        s.case_number = 0;
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[5];
        Read_Plot_Fields(rec.fields, layout, 5, v);
        // One record per converged case, in case order.
        int seen = 0;
        for (Load_Case& c : s.r.cases) {
            if (!c.converged || seen++ != s.summaries) continue;
            c.summary.head_shear = {v[0], u.shear};
            c.summary.head_deflection = {v[1], u.deflection};
            c.summary.max_moment = {v[2], u.moment};
            c.summary.max_shear = {v[3], u.shear};
            c.summary.head_rotation = {v[4], u.slope};
            break;
        }
        ++s.summaries;
    }
}

// --- stiffness matrix, pushover, buckling ---------------------------------

void Special_Record(Plot_State& s, const Plot_Record& rec) {
    const Unit_Names& u = s.r.units;
    Close_Case(s);
    s.case_number = 0;
    s.special_records_seen = true;
    if (rec.tag == "14") {
        const F layout[] = {F::I5};
        double v[1];
        Read_Plot_Fields(rec.fields, layout, 1, v);
        s.r.stiffness_computed = true;
        s.stiffness_rows.expected = As_Count(v[0]);
        Table& t = s.r.stiffness;
        Column_Index(t, "head_shear", u.shear);
        Column_Index(t, "head_moment", u.moment);
        const std::string per_length = u.code == 1 || u.code == 2 ? u.force + "/" + u.deflection : "";
        const std::string per_radian = u.code == 1 || u.code == 2 ? u.force + "/rad" : "";
        const std::string moment_per_length = u.code == 1 || u.code == 2 ? u.moment + "/" + u.deflection : "";
        Column_Index(t, "k22", per_length);
        Column_Index(t, "k23", per_radian);
        Column_Index(t, "k32", moment_per_length);
        Column_Index(t, "k33", u.rotational_stiffness);
        Column_Index(t, "head_deflection", u.deflection);
        Column_Index(t, "head_rotation", u.slope);
    } else if (rec.tag == "15" && s.r.stiffness_computed) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[8];
        Read_Plot_Fields(rec.fields, layout, 8, v);
        Add_Row(s.r.stiffness, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
        ++s.stiffness_rows.found;
    } else if (rec.tag == "16") {
        // The record of a pushover that did not run holds zeros only.
        if (!Contains(rec.label, "pinned")) return;
        const F layout[] = {F::I5, F::I5, F::I5};
        double v[3];
        Read_Plot_Fields(rec.fields, layout, 3, v);
        Pushover& p = s.r.pushover;
        p.computed = true;
        p.pinned_steps = As_Count(v[0]);
        p.fixed_steps = As_Count(v[1]);
        const int fixity = As_Count(v[2]);
        s.pushover_rows.expected = fixity == 0 ? p.pinned_steps : fixity == 1 ? p.fixed_steps
                                                                               : p.pinned_steps + p.fixed_steps;
        Column_Index(p.points, "step", "");
        Column_Index(p.points, "head", "", true);
        Column_Index(p.points, "head_deflection", u.deflection);
        Column_Index(p.points, "head_moment", u.moment);
        Column_Index(p.points, "max_moment", u.moment);
        Column_Index(p.points, "max_shear", u.shear);
        Column_Index(p.points, "max_moment_depth", u.depth);
        Column_Index(p.points, "max_shear_depth", u.depth);
    } else if (rec.tag == "17" && s.r.pushover.computed) {
        const F layout[] = {F::I5, F::I5, F::E15, F::E15, F::E15, F::E15, F::E15, F::E15};
        double v[8];
        Read_Plot_Fields(rec.fields, layout, 8, v);
        Table& t = s.r.pushover.points;
        t.columns[0].numbers.push_back(v[0]);
        const int head = As_Count(v[1]);
        t.columns[1].texts.push_back(head == 4 ? "pinned" : head == 5 ? "fixed" : "");
        for (std::size_t i = 2; i < 8; ++i) t.columns[i].numbers.push_back(v[i]);
        ++s.pushover_rows.found;
    } else if (rec.tag == "17a") {
        const F layout[] = {F::I5, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Buckling& b = s.r.buckling;
        b.computed = true;
        b.capacity = {v[1], u.force};
        b.fit_a = v[2];
        b.fit_b = v[3];
        s.buckling_rows.expected = As_Count(v[0]);
        Column_Index(b.points, "axial_thrust", u.force);
        Column_Index(b.points, "head_deflection", u.deflection);
        Column_Index(b.points, "max_moment", u.moment);
        Column_Index(b.points, "max_shear", u.shear);
    } else if (rec.tag == "18" && s.r.buckling.computed && !Contains(rec.label, "Number of buckling")) {
        const F layout[] = {F::E15, F::E15, F::E15, F::E15};
        double v[4];
        Read_Plot_Fields(rec.fields, layout, 4, v);
        Add_Row(s.r.buckling.points, {v[0], v[1], v[2], v[3]});
        ++s.buckling_rows.found;
    }
}

void Note_What_Is_Missing(Plot_State& s) {
    Close_Section(s);
    Close_PY_Curve(s);
    Close_Case(s);
    Run_Results& r = s.r;
    if (r.analysis_type == 2 || r.analysis_type == 3) {
        Announced sections{s.sections_announced, s.section};
        Note_Short(s, sections, "pile sections with bending properties");
    }
    Note_Short(s, s.py_curves, "p-y curves at the specified depths");
    if (s.cases.expected > s.cases.found)
        r.missing.push_back("results of load cases " + std::to_string(s.cases.found + 1) + " to " +
                            std::to_string(s.cases.expected) + ": not in the plot-data file");
    int converged = 0;
    for (const Load_Case& c : r.cases) converged += c.converged ? 1 : 0;
    if (converged > s.summaries)
        r.missing.push_back("summary of pile-head responses: " + std::to_string(s.summaries) + " of " +
                            std::to_string(converged) + " converged cases in the plot-data file");
    if (s.cases.expected != kNoCount && !s.special_records_seen)
        r.missing.push_back("records of the stiffness matrix, pushover and buckling: not in the plot-data file");
    Note_Short(s, s.stiffness_rows, "rows of the pile-head stiffness matrix");
    Note_Short(s, s.pushover_rows, "pushover steps");
    Note_Short(s, s.buckling_rows, "buckling points");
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
            if (rec.tag == "1" && Read_Plot_Fields(rec.fields, layout, 3, v) >= 2) return As_Count(v[1]);
            if (rec.tag == "9" && Read_Plot_Fields(rec.fields, layout, 3, v) == 3) return As_Count(v[2]);
        }
        start = end + 1;
    }
    return -1;
}

void Read_Plot_Data(std::string_view plot_text, Run_Results& r) {
    Plot_State s{r};
    s.depth_scale = r.units.code == 1 ? 1.0 / 12.0 : 1.0;
    const Text_Lines text = Split_Lines(plot_text);
    const std::size_t complete = text.lines.size() - (text.last_line_complete ? 0 : 1);
    for (std::size_t i = 0; i < complete; ++i) {
        Plot_Record rec;
        if (!Split_Plot_Record(text.lines[i], rec)) continue;
        const std::string_view tag = rec.tag;
        if (tag == "10") {
            Case_Record(s, rec);  // by far the most records
        } else if (tag == "1") {
            const F layout[] = {F::I5, F::I5, F::I5};
            double v[3];
            Read_Plot_Fields(rec.fields, layout, 3, v);
            r.analysis_type = As_Count(v[0]);
            r.section_properties_only = r.analysis_type == 2;
        } else if (tag == "2") {
            const F layout[] = {F::I5};
            double v[1];
            Read_Plot_Fields(rec.fields, layout, 1, v);
            s.sections_announced = As_Count(v[0]);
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
        } else {
            Special_Record(s, rec);
        }
    }
    if (!text.last_line_complete) r.missing.push_back("plot-data file: its last line is cut short");
    Note_What_Is_Missing(s);
}

}  // namespace korva_results
