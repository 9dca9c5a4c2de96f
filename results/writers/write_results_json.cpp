// The model as one JSON document (its shape: docs/results.schema.json).
#include <cmath>

#include "results/files/output_stream.h"
#include "results/text/number_text.h"
#include "results/writers/json_writer.h"
#include "results/writers/write_results_json.h"

namespace korva_results {

namespace {

// A quantity without a unit gets null, not an empty string, so a reader has one test for it.
void Unit(Json_Writer& w, const std::string& unit) {
    if (unit.empty())
        Json_Null(w);
    else
        Json_String(w, unit);
}

void Text_Or_Null(Json_Writer& w, const std::string& text) {
    if (text.empty())
        Json_Null(w);
    else
        Json_String(w, text);
}

// Only kNoCount means absent; a count of 0 is written as 0.
void Count(Json_Writer& w, int n) {
    if (n == kNoCount)
        Json_Null(w);
    else
        Json_Integer(w, n);
}

// Gives, for 12.5 with unit ft, "key": {"value": 12.5, "unit": "ft"} on one line. A value that is
// not finite becomes null, but the object and its unit remain, so the shape is the same for every
// quantity.
void Scalar(Json_Writer& w, std::string_view key, const Quantity& q) {
    Json_Key(w, key);
    Json_Begin_Object(w, true);
    Json_Key(w, "value");
    Json_Number(w, q.value);
    Json_Key(w, "unit");
    Unit(w, q.unit);
    Json_End_Object(w);
}

// Writes an object of "columns", with the name and unit of each, and "rows", an array of arrays
// whose cells stand in column order. It writes no key, so the caller must have written one or be
// in an array.
void Write_Table(Json_Writer& w, const Table& t) {
    Json_Begin_Object(w);
    Json_Key(w, "columns");
    Json_Begin_Array(w);
    for (const Column& c : t.columns) {
        Json_Begin_Object(w, true);
        Json_Key(w, "name");
        Json_String(w, c.name);
        Json_Key(w, "unit");
        Unit(w, c.unit);
        Json_End_Object(w);
    }
    Json_End_Array(w);
    Json_Key(w, "rows");
    Json_Begin_Array(w);
    const std::size_t rows = Row_Count(t);
    // Only grows: one writer serves tables of different widths, and the texts kept for a column
    // carry over from one table to the next.
    if (w.kept.size() < t.columns.size()) w.kept.resize(t.columns.size());
    std::vector<char> repeated(t.columns.size());
    // Worked out once per table, so that the loop over the cells only looks up a flag.
    for (std::size_t k = 0; k < t.columns.size(); ++k) repeated[k] = Repeated_By_Cases(t.columns[k]);
    for (std::size_t i = 0; i < rows; ++i) {
        // A row is written straight as text: tables hold most of a run's
        // numbers, and the cells of a row need no more than commas.
        Json_Begin_Array(w, true);
        std::string& out = w.out;
        for (std::size_t k = 0; k < t.columns.size(); ++k) {
            const Column& c = t.columns[k];
            // The cells bypass Before_Value, so the commas between them are set here.
            if (k > 0) out.append(", ", 2);
            // The column's kind picks the vector to read, and the index is checked against that
            // vector, since a column may hold fewer cells than the table has rows.
            if (c.text && i < c.texts.size()) {
                out += '"';
                Append_Json_Escaped(out, c.texts[i]);
                out += '"';
            } else if (!c.text && i < c.numbers.size() && std::isfinite(c.numbers[i])) {
                if (repeated[k])
                    Append_Shortest_Kept(out, c.numbers[i], i, w.kept[k]);
                else
                    Append_Shortest(out, c.numbers[i]);
            } else {
                // A short column, or a number that is not finite, still takes its place in the
                // row; leaving it out would shift the later cells under the wrong columns.
                out.append("null", 4);
            }
        }
        // The row's level still counts as empty, as its cells were written past it. That does no
        // harm on a one-line level, where closing adds only the bracket.
        Json_End_Array(w);
        // Offered after each complete row, so a long table need not be held whole. Commas and
        // indents depend on w.levels, not on the text in out, so text already passed on is not
        // needed again. The file is null when the text is kept whole.
        Pass_On(w.file, out);
    }
    Json_End_Array(w);
    Json_End_Object(w);
}

void Table_Field(Json_Writer& w, std::string_view key, const Table& t) {
    Json_Key(w, key);
    Write_Table(w, t);
}

// An empty list is written as [], not null, so a reader can loop over it without a test.
void Strings(Json_Writer& w, std::string_view key, const std::vector<std::string>& texts) {
    Json_Key(w, key);
    Json_Begin_Array(w);
    for (const std::string& t : texts) Json_String(w, t);
    Json_End_Array(w);
}

void Write_Units(Json_Writer& w, const Unit_Names& u) {
    Json_Key(w, "units");
    Json_Begin_Object(w);
    Json_Key(w, "system");
    Json_String(w, u.system);
    Json_Key(w, "code");
    // Any negative code is turned into kNoCount, so that Count writes it as null.
    Count(w, u.code < 0 ? kNoCount : u.code);
    // Pairs each JSON key with a pointer into u, so no text is copied; the order here is the order
    // in the document. A new unit needs a line here to appear in the output.
    const std::pair<const char*, const std::string*> named[] = {
        {"depth", &u.depth},
        {"deflection", &u.deflection},
        {"slope", &u.slope},
        {"moment", &u.moment},
        {"shear", &u.shear},
        {"force", &u.force},
        {"soil_reaction", &u.soil_reaction},
        {"bending_stiffness", &u.bending_stiffness},
        {"stress", &u.stress},
        {"soil_spring", &u.soil_spring},
        {"distributed_load", &u.distributed_load},
        {"rotational_stiffness", &u.rotational_stiffness},
        {"section_moment", &u.section_moment},
        {"section_stiffness", &u.section_stiffness},
        {"curvature", &u.curvature},
        {"thrust", &u.thrust},
    };
    for (const auto& [key, unit] : named) {
        Json_Key(w, key);
        Unit(w, *unit);
    }
    Json_End_Object(w);
}

// "line": the first line named, or null; "input_lines": every line named,
// each with the line as read (null where the report gives its number alone).
void Input_Lines(Json_Writer& w, const std::vector<Input_Line>& lines) {
    // Both keys go into the object the caller has open. Without lines the result is "line": null
    // and "input_lines": [], and First_Input_Line is asked only when there is a line to find.
    Json_Key(w, "line");
    if (lines.empty())
        Json_Null(w);
    else
        Json_Integer(w, First_Input_Line(lines));
    Json_Key(w, "input_lines");
    Json_Begin_Array(w);
    for (const Input_Line& l : lines) {
        Json_Begin_Object(w, true);
        Json_Key(w, "line");
        Json_Integer(w, l.number);
        Json_Key(w, "text");
        // The flag decides, not the text: a line known to be blank is written as "", one whose
        // text is unknown as null.
        if (l.text_known)
            Json_String(w, l.text);
        else
            Json_Null(w);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// Adds two keys to the open root object. Both arrays are written even when empty, so a run without
// messages gives "warnings": [] and "errors": [].
void Write_Messages(Json_Writer& w, const Run_Results& r) {
    Json_Key(w, "warnings");
    Json_Begin_Array(w);
    for (const Warning_Block& b : r.warnings) {
        Json_Begin_Object(w);
        Json_Key(w, "count");
        Count(w, b.count);
        Json_Key(w, "code");
        // For a warning code, 0 stands for none; counts use kNoCount instead, so the two tests are
        // not interchangeable.
        if (b.code == 0)
            Json_Null(w);
        else
            Json_Integer(w, b.code);
        Json_Key(w, "title");
        Json_String(w, b.title);
        Strings(w, "lines", b.lines);
        Input_Lines(w, b.input_lines);
        Json_End_Object(w);
    }
    Json_End_Array(w);
    Json_Key(w, "errors");
    Json_Begin_Array(w);
    for (const Error_Block& b : r.errors) {
        Json_Begin_Object(w);
        Json_Key(w, "kind");
        Json_String(w, b.kind);
        Json_Key(w, "number");
        Count(w, b.number);
        Json_Key(w, "title");
        Json_String(w, b.title);
        Json_Key(w, "problem");
        Text_Or_Null(w, b.problem);
        Json_Key(w, "solution");
        Text_Or_Null(w, b.solution);
        Strings(w, "lines", b.lines);
        Input_Lines(w, b.input_lines);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// Nests three deep: each section holds its curves, and each curve its thrust, its nominal moment
// and a table of points. A section without curves keeps an empty "curves" array.
void Write_Sections(Json_Writer& w, const Run_Results& r) {
    Json_Key(w, "sections");
    Json_Begin_Array(w);
    for (const Pile_Section& s : r.sections) {
        Json_Begin_Object(w);
        Json_Key(w, "number");
        Json_Integer(w, s.number);
        Json_Key(w, "description");
        Text_Or_Null(w, s.description);
        Json_Key(w, "kind");
        Text_Or_Null(w, s.kind);
        Scalar(w, "length", s.length);
        Scalar(w, "top", s.top);
        Scalar(w, "bottom", s.bottom);
        Scalar(w, "plastic_moment", s.plastic_moment);
        Json_Key(w, "curves");
        Json_Begin_Array(w);
        for (const Section_Curve& c : s.curves) {
            Json_Begin_Object(w);
            Scalar(w, "thrust", c.thrust);
            Scalar(w, "nominal_moment", c.nominal_moment);
            Table_Field(w, "points", c.points);
            Json_End_Object(w);
        }
        Json_End_Array(w);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// Every case is written, also one not reached or not converged; a reader has to look at those two
// flags before using the numbers. The nodes table is written even without rows, where the CSV
// writer leaves out the file.
void Write_Cases(Json_Writer& w, const Run_Results& r) {
    Json_Key(w, "cases");
    Json_Begin_Array(w);
    for (const Load_Case& c : r.cases) {
        Json_Begin_Object(w);
        Json_Key(w, "number");
        Json_Integer(w, c.number);
        Json_Key(w, "reached");
        Json_Bool(w, c.reached);
        Json_Key(w, "converged");
        Json_Bool(w, c.converged);
        Json_Key(w, "load_type");
        // Here 0 means that no load type is known, and it becomes null.
        if (c.load_type == 0)
            Json_Null(w);
        else
            Json_Integer(w, c.load_type);
        Json_Key(w, "condition");
        Text_Or_Null(w, c.condition);
        Scalar(w, "load_1", c.load_1);
        Scalar(w, "load_2", c.load_2);
        Scalar(w, "axial_load", c.axial_load);
        Json_Key(w, "combination");
        Text_Or_Null(w, c.combination);
        Json_Key(w, "iterations");
        Count(w, c.iterations);
        Json_Key(w, "zero_deflection_points");
        Count(w, c.zero_deflection_points);
        Json_Key(w, "summary");
        Json_Begin_Object(w);
        const Case_Summary& s = c.summary;
        Scalar(w, "head_shear", s.head_shear);
        Scalar(w, "head_deflection", s.head_deflection);
        Scalar(w, "head_rotation", s.head_rotation);
        Scalar(w, "max_moment", s.max_moment);
        Scalar(w, "max_moment_depth", s.max_moment_depth);
        Scalar(w, "max_shear", s.max_shear);
        Scalar(w, "max_shear_depth", s.max_shear_depth);
        Json_End_Object(w);
        Table_Field(w, "nodes", c.nodes);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

void Write_PY_Curves(Json_Writer& w, const Run_Results& r) {
    Json_Key(w, "py_curves");
    Json_Begin_Array(w);
    for (const PY_Curve& c : r.py_curves) {
        Json_Begin_Object(w);
        Json_Key(w, "number");
        Json_Integer(w, c.number);
        Scalar(w, "depth", c.depth);
        Json_Key(w, "criterion");
        Text_Or_Null(w, c.criterion);
        Json_Key(w, "side");
        // Only the sign counts: 1 gives "+", -1 gives "-", and 0, for no side, gives null.
        if (c.side == 0)
            Json_Null(w);
        else
            Json_String(w, c.side > 0 ? "+" : "-");
        Json_Key(w, "layer");
        if (c.layer == 0)
            Json_Null(w);
        else
            Json_Integer(w, c.layer);
        Table_Field(w, "points", c.points);
        Json_End_Object(w);
    }
    Json_End_Array(w);
}

// Each analysis keeps its key in every document. One that was not computed is null, except the
// length study, which is a list and is then empty.
void Write_Special_Analyses(Json_Writer& w, const Run_Results& r) {
    Json_Key(w, "stiffness");
    if (r.stiffness_computed)
        Write_Table(w, r.stiffness);
    else
        Json_Null(w);
    Json_Key(w, "pushover");
    if (r.pushover.computed) {
        Json_Begin_Object(w);
        Json_Key(w, "pinned_steps");
        Count(w, r.pushover.pinned_steps);
        Json_Key(w, "fixed_steps");
        Count(w, r.pushover.fixed_steps);
        Table_Field(w, "points", r.pushover.points);
        Json_End_Object(w);
    } else {
        Json_Null(w);
    }
    Json_Key(w, "buckling");
    if (r.buckling.computed) {
        Json_Begin_Object(w);
        Scalar(w, "capacity", r.buckling.capacity);
        Json_Key(w, "fit_a");
        // A fit value that is not finite comes out as null through Json_Number.
        Json_Number(w, r.buckling.fit_a);
        Json_Key(w, "fit_b");
        Json_Number(w, r.buckling.fit_b);
        Table_Field(w, "points", r.buckling.points);
        Json_End_Object(w);
    } else {
        Json_Null(w);
    }
    Json_Key(w, "length_study");
    Json_Begin_Array(w);
    for (const Length_Study& s : r.length_study) {
        Json_Begin_Object(w);
        Json_Key(w, "case");
        Json_Integer(w, s.case_number);
        Table_Field(w, "rows", s.rows);
        Json_End_Object(w);
    }
    Json_End_Array(w);
    Json_Key(w, "lrfd_check");
    // This check has no computed flag, so a table without rows counts as not done.
    if (Row_Count(r.lrfd_check) > 0)
        Write_Table(w, r.lrfd_check);
    else
        Json_Null(w);
}

}  // namespace

namespace {

// Writes the whole document in a fixed order, for the text in memory and for the file alike. The
// root object stays open throughout, and each helper called here adds its keys to it and closes
// every level it opened.
void Write_Json(Json_Writer& w, const Run_Results& r) {
    Json_Begin_Object(w);
    Json_Key(w, "format_version");
    Json_Integer(w, r.format_version);
    // Near the top, where a reader of a set of outputs finds it at once.
    Json_Key(w, "run_identity");
    Text_Or_Null(w, r.run_identity);
    Strings(w, "title", r.title);
    Json_Key(w, "files");
    Json_Begin_Object(w);
    // Pointers again, to avoid copying the names. A file without a name is written as "", not
    // null.
    for (const auto& [key, name] : {std::pair{"input", &r.input_file}, std::pair{"report", &r.report_file},
                                    std::pair{"plot", &r.plot_file}, std::pair{"messages", &r.messages_file}}) {
        Json_Key(w, key);
        Json_String(w, *name);
    }
    Json_End_Object(w);
    Json_Key(w, "analysis_type");
    Count(w, r.analysis_type);
    Json_Key(w, "section_properties_only");
    Json_Bool(w, r.section_properties_only);
    Write_Units(w, r.units);
    Json_Key(w, "completion");
    Json_Begin_Object(w);
    Json_Key(w, "code");
    Json_Integer(w, r.completion.code);
    Json_Key(w, "words");
    Json_String(w, r.completion.words);
    Json_Key(w, "exit_status");
    Json_Integer(w, r.completion.exit_status);
    Json_End_Object(w);
    Write_Messages(w, r);
    Table_Field(w, "soil_layers", r.soil_layers);
    Write_Sections(w, r);
    Write_Cases(w, r);
    // This table and the next are derived from r for the call and not stored in the model; the
    // temporaries live until Table_Field returns.
    Table_Field(w, "summary", Summary_Table(r));
    Table_Field(w, "moment_demand", Moment_Demand_Table(r));
    Write_PY_Curves(w, r);
    Write_Special_Analyses(w, r);
    Strings(w, "missing", r.missing);
    Json_End_Object(w);
    // All levels are closed by now, so the line break is added directly and ends the last line of
    // the text.
    w.out += '\n';
}

}  // namespace

// Leaves w.file null, so the document stays in w.out and is returned in one piece.
std::string Results_Json(const Run_Results& r) {
    Json_Writer w;
    // Room for the node tables, which hold most of the text, at about a
    // dozen characters a cell.
    std::size_t cells = 0;
    // Ten cases of 100 rows and 10 columns give 10000 cells, so 65536 + 120000 = 185536 bytes are
    // reserved. It is only an estimate: the string still grows if the text is longer.
    for (const Load_Case& c : r.cases) cells += Row_Count(c.nodes) * c.nodes.columns.size();
    w.out.reserve(65536 + 12 * cells);
    Write_Json(w, r);
    // w.out is a member, not a local variable of its own, so without std::move the return would
    // copy the whole text.
    return std::move(w.out);
}

// Sets problem only on failure and leaves it as it was on success.
bool Write_Results_Json(const Run_Results& r, const std::string& path, std::string& problem) {
    // Written as it is made, a piece at a time.
    Json_Writer w;
    Output_Stream file;
    // Must be set before Write_Json, whose tables hand their rows to this stream. The stream is a
    // local of this function and is used only while the writer exists.
    w.file = &file;
    bool written = Open_Output_Stream(file, path, w.out);
    if (written) {
        Write_Json(w, r);
        // Takes w.out too, for the text after the last row passed on. Write_Json returns no
        // result, so success is judged by what the close reports.
        written = Close_Output_Stream(file, w.out);
    }
    if (!written) {
        problem = "cannot write the JSON file " + path;
        return false;
    }
    return true;
}

}  // namespace korva_results
