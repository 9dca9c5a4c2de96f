// Tables built from the model for the writers: the summary of the load
// cases, and the nested curves (sections, p-y, length study) as one long
// table each, a row per point, as a spreadsheet or a data frame takes them.
#include "results/model/results_model.h"

namespace korva_results {

namespace {

// A table is stored by column, so a row exists only as values at the same position in each column.
// The callers therefore write one value to every declared column for each row, and a skipped write
// would shift later values up. Column_Index adds a column it does not find, which
// Length_Study_Table relies on. The table is held by reference and must outlive the writer.
struct Row_Writer {
    Table& t;
    void Number(const std::string& name, const std::string& unit, double v) {
        t.columns[Column_Index(t, name, unit)].numbers.push_back(v);
    }
    void Text(const std::string& name, const std::string& v) {
        t.columns[Column_Index(t, name, "", true)].texts.push_back(v);
    }
};

// A count of 0 is a real count and stays 0; kNoCount alone becomes kNone, so the marker does not
// reach a table as if it were a number.
double Count_Or_None(int n) { return n == kNoCount ? kNone : static_cast<double>(n); }

}  // namespace

// Gives one row for each converged case. The columns are declared before the rows, which fixes
// their order and keeps the headings in place when no case converged. Values are written under the
// run's unit names without looking at the unit each value carries.
Table Summary_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    bool lrfd = false;
    // One case with a combination is enough to give the whole table the column. The scan takes in
    // cases that did not converge, although they get no row.
    for (const Load_Case& c : r.cases) lrfd = lrfd || !c.combination.empty();
    Row_Writer w{t};
    for (const char* name : {"case", "load_type"}) Column_Index(t, name, "");
    if (lrfd) Column_Index(t, "combination", "", true);
    Column_Index(t, "head_shear", u.shear);
    Column_Index(t, "axial_load", u.force);
    Column_Index(t, "head_deflection", u.deflection);
    Column_Index(t, "head_rotation", u.slope);
    Column_Index(t, "max_moment", u.moment);
    Column_Index(t, "max_moment_depth", u.depth);
    Column_Index(t, "max_shear", u.shear);
    Column_Index(t, "max_shear_depth", u.depth);
    for (const Load_Case& c : r.cases) {
        // The test stands before the first write, so a case left out adds nothing to any column.
        // Row positions therefore do not follow case positions, and a row is identified by its
        // case number.
        if (!c.converged) continue;
        const Case_Summary& s = c.summary;
        w.Number("case", "", c.number);
        // Load type 0 stands for a type that is not known and is written as kNone; Cases_Table
        // does the same.
        w.Number("load_type", "", c.load_type == 0 ? kNone : c.load_type);
        // This has to follow the same flag as the declaration above, or the column would be added
        // here at the end of the table instead of third.
        if (lrfd) w.Text("combination", c.combination);
        w.Number("head_shear", u.shear, s.head_shear.value);
        w.Number("axial_load", u.force, c.axial_load.value);
        w.Number("head_deflection", u.deflection, s.head_deflection.value);
        w.Number("head_rotation", u.slope, s.head_rotation.value);
        w.Number("max_moment", u.moment, s.max_moment.value);
        w.Number("max_moment_depth", u.depth, s.max_moment_depth.value);
        w.Number("max_shear", u.shear, s.max_shear.value);
        w.Number("max_shear_depth", u.depth, s.max_shear_depth.value);
    }
    return t;
}

// Unlike Summary_Table this keeps every case, also those not reached or not converged, and tells
// their state in text columns. It holds what was asked of a case, while the summary holds what
// came out of it.
Table Cases_Table(const Run_Results& r) {
    Table t;
    Row_Writer w{t};
    for (const char* name :
         {"case", "reached", "converged", "load_type", "condition", "load_1", "load_1_unit", "load_2", "load_2_unit",
          "axial_load", "combination", "iterations", "zero_deflection_points"}) {
        const std::string n = name;
        // The names listed here must be the ones filled with Text below, and the rest those filled
        // with Number, because a column is declared as holding either texts or numbers.
        const bool text = n == "reached" || n == "converged" || n == "condition" || n == "load_1_unit" ||
                          n == "load_2_unit" || n == "combination";
        Column_Index(t, n, n == "axial_load" ? r.units.force : "", text);
    }
    for (const Load_Case& c : r.cases) {
        w.Number("case", "", c.number);
        w.Text("reached", c.reached ? "yes" : "no");
        w.Text("converged", c.converged ? "yes" : "no");
        w.Number("load_type", "", c.load_type == 0 ? kNone : c.load_type);
        w.Text("condition", c.condition);
        // The units of the two loads follow the head condition of each case.
        w.Number("load_1", "", c.load_1.value);
        w.Text("load_1_unit", c.load_1.unit);
        w.Number("load_2", "", c.load_2.value);
        w.Text("load_2_unit", c.load_2.unit);
        w.Number("axial_load", r.units.force, c.axial_load.value);
        w.Text("combination", c.combination);
        // Both counts can be missing for a case, and then show as kNone rather than as the marker
        // value.
        w.Number("iterations", "", Count_Or_None(c.iterations));
        w.Number("zero_deflection_points", "", Count_Or_None(c.zero_deflection_points));
    }
    return t;
}

// Each section gets a row even when it has no curves; its thrusts value is then 0.
Table Sections_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    Row_Writer w{t};
    Column_Index(t, "section", "");
    Column_Index(t, "description", "", true);
    Column_Index(t, "kind", "", true);
    for (const char* name : {"length", "top", "bottom"}) Column_Index(t, name, u.depth);
    Column_Index(t, "plastic_moment", u.moment);
    Column_Index(t, "thrusts", "");
    for (const Pile_Section& s : r.sections) {
        w.Number("section", "", s.number);
        w.Text("description", s.description);
        w.Text("kind", s.kind);
        w.Number("length", u.depth, s.length.value);
        w.Number("top", u.depth, s.top.value);
        w.Number("bottom", u.depth, s.bottom.value);
        // The column has a single unit in its heading, so a plastic moment stated in another unit
        // is left as kNone instead of standing under the wrong one. Append_Section_Curves still
        // prints such a value with its own unit.
        w.Number("plastic_moment", u.moment, s.plastic_moment.unit == u.moment ? s.plastic_moment.value : kNone);
        w.Number("thrusts", "", static_cast<double>(s.curves.size()));
    }
    return t;
}

// Flattens section, thrust and point into one row per point, in that nesting order. What belongs
// to the section or the thrust is repeated on each of its rows, so that a row can be filtered or
// sorted without its neighbours. A curve without points leaves no trace here.
Table Moment_Curvature_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    Row_Writer w{t};
    Column_Index(t, "section", "");
    Column_Index(t, "thrust_number", "");
    Column_Index(t, "thrust", u.thrust);
    Column_Index(t, "nominal_moment", u.section_moment);
    Column_Index(t, "point", "");
    Column_Index(t, "curvature", u.curvature);
    Column_Index(t, "moment", u.section_moment);
    Column_Index(t, "bending_stiffness", u.section_stiffness);
    for (const Pile_Section& s : r.sections) {
        for (std::size_t k = 0; k < s.curves.size(); ++k) {
            const Section_Curve& c = s.curves[k];
            const std::size_t rows = Row_Count(c.points);
            for (std::size_t i = 0; i < rows; ++i) {
                w.Number("section", "", s.number);
                // Thrusts are numbered from 1 within their section, as points are within their
                // curve: the first point of a section's second curve has thrust_number 2 and point
                // 1.
                w.Number("thrust_number", "", static_cast<double>(k + 1));
                w.Number("thrust", u.thrust, c.thrust.value);
                w.Number("nominal_moment", u.section_moment, c.nominal_moment.value);
                w.Number("point", "", static_cast<double>(i + 1));
                // The curve's own columns are copied under the names and units they carry. A
                // column that ends before row i gives kNone, so a short column does not pull the
                // next curve's values up into this one's rows.
                for (std::size_t col = 0; col < c.points.columns.size(); ++col)
                    w.Number(c.points.columns[col].name, c.points.columns[col].unit,
                             i < c.points.columns[col].numbers.size() ? c.points.columns[col].numbers[i] : kNone);
            }
        }
    }
    return t;
}

// Writes the points of all curves one below the other, in the order of r.py_curves.
// Append_PY_Curves finds each curve in this table by adding up row counts, so the order and the
// number of rows per curve must not change here alone.
Table PY_Curves_Table(const Run_Results& r) {
    Table t;
    const Unit_Names& u = r.units;
    Row_Writer w{t};
    Column_Index(t, "curve", "");
    Column_Index(t, "depth", u.depth);
    Column_Index(t, "side", "");
    Column_Index(t, "layer", "");
    Column_Index(t, "criterion", "", true);
    Column_Index(t, "point", "");
    Column_Index(t, "y", u.deflection);
    Column_Index(t, "p", u.soil_reaction);
    for (const PY_Curve& c : r.py_curves) {
        const std::size_t rows = Row_Count(c.points);
        for (std::size_t i = 0; i < rows; ++i) {
            w.Number("curve", "", c.number);
            w.Number("depth", u.depth, c.depth.value);
            // For side and layer, 0 means that none was given. The side is otherwise signed, above
            // zero for the + side and below it for the other.
            w.Number("side", "", c.side == 0 ? kNone : c.side);
            w.Number("layer", "", c.layer == 0 ? kNone : c.layer);
            w.Text("criterion", c.criterion);
            w.Number("point", "", static_cast<double>(i + 1));
            // Read by position and not by name: a curve with points must hold y in its first
            // column and p in its second, each with a number for every row.
            w.Number("y", u.deflection, c.points.columns[0].numbers[i]);
            w.Number("p", u.soil_reaction, c.points.columns[1].numbers[i]);
        }
    }
    return t;
}

// Only the case column is declared up front. The others come from the studies themselves, in the
// order in which they are first met, with kNone where a column is shorter than its study.
Table Length_Study_Table(const Run_Results& r) {
    Table t;
    Row_Writer w{t};
    Column_Index(t, "case", "");
    for (const Length_Study& s : r.length_study) {
        const std::size_t rows = Row_Count(s.rows);
        for (std::size_t i = 0; i < rows; ++i) {
            w.Number("case", "", s.case_number);
            for (const Column& c : s.rows.columns)
                w.Number(c.name, c.unit, i < c.numbers.size() ? c.numbers[i] : kNone);
        }
    }
    // A single column means that no study brought any rows of values. The usual columns are then
    // declared, so that an empty table still has its headings and units.
    if (t.columns.size() == 1) {
        for (const char* name : {"pile_length", "head_deflection", "max_moment", "max_shear"}) {
            const std::string unit = std::string(name) == "pile_length"       ? r.units.depth
                                     : std::string(name) == "head_deflection" ? r.units.deflection
                                     : std::string(name) == "max_moment"      ? r.units.moment
                                                                              : r.units.shear;
            Column_Index(t, name, unit);
        }
    }
    return t;
}


// Demand_Level::no_capacity falls to the default and reads "none", which matches the "none: " that
// Moment_Demand_Table puts before the reason.
const char* Demand_Level_Name(Demand_Level level) {
    switch (level) {
        case Demand_Level::reached: return "reached";
        case Demand_Level::near: return "near";
        case Demand_Level::below: return "below";
        default: return "none";
    }
}

// One row for each entry of r.demands, which pairs a case with a section, so a case can take
// several rows.
Table Moment_Demand_Table(const Run_Results& r) {
    Table t;
    Row_Writer w{t};
    const Unit_Names& u = r.units;
    for (const char* name : {"case", "section"}) Column_Index(t, name, "");
    Column_Index(t, "max_moment", u.moment);
    Column_Index(t, "max_moment_depth", u.depth);
    Column_Index(t, "capacity", u.moment);
    Column_Index(t, "ratio", "");
    Column_Index(t, "level", "", true);
    Column_Index(t, "capacity_basis", "", true);
    for (const Moment_Demand& d : r.demands) {
        w.Number("case", "", d.case_number);
        w.Number("section", "", d.section_number);
        w.Number("max_moment", u.moment, d.moment.value);
        w.Number("max_moment_depth", u.depth, d.depth.value);
        w.Number("capacity", u.moment, d.capacity.value);
        w.Number("ratio", "", d.ratio);
        w.Text("level", Demand_Level_Name(d.level));
        // One column serves two ends: where there is a capacity it tells what that rests on, and
        // where there is none it tells why, after "none: ".
        w.Text("capacity_basis",
               d.level == Demand_Level::no_capacity ? "none: " + d.no_capacity_reason : d.capacity_basis);
    }
    return t;
}

}  // namespace korva_results
