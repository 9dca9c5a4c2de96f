// The model as CSV files in one directory, one per table, each with a header
// row that names the unit of every column ("depth (ft)"). Plain commas,
// quotes only where a text needs them, a point as decimal separator and an
// empty cell where there is no value: a spreadsheet opens them as they are.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "results/text/number_text.h"
#include "results/files/output_file.h"
#include "results/writers/write_results_csv.h"
#include "results/text/utf8_text.h"

namespace korva_results {

namespace {

void Append_Text_Cell(std::string& out, std::string_view raw) {
    // Texts come from the input as typed, in any encoding; a CSV file that is
    // not UTF-8 is refused by readers that expect it (pandas among them).
    const std::string clean = Valid_Utf8(raw);
    const std::string_view text = clean;
    if (text.find_first_of(",\"\n\r") == std::string_view::npos &&
        (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
        out.append(text);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void Csv_Text(const Table& t, std::string& out, std::vector<Kept_Number_Texts>& kept) {
    out.clear();
    if (kept.size() < t.columns.size()) kept.resize(t.columns.size());
    std::vector<char> repeated(t.columns.size());
    for (std::size_t i = 0; i < t.columns.size(); ++i) repeated[i] = Repeated_By_Cases(t.columns[i]);
    out.reserve(256 + 12 * Row_Count(t) * t.columns.size());
    for (std::size_t i = 0; i < t.columns.size(); ++i) {
        if (i > 0) out += ',';
        const Column& c = t.columns[i];
        Append_Text_Cell(out, c.unit.empty() ? c.name : c.name + " (" + c.unit + ")");
    }
    out += '\n';
    const std::size_t rows = Row_Count(t);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            if (i > 0) out += ',';
            const Column& c = t.columns[i];
            if (c.text) {
                if (r < c.texts.size()) Append_Text_Cell(out, c.texts[r]);
            } else if (r < c.numbers.size() && std::isfinite(c.numbers[r])) {
                if (repeated[i])
                    Append_Shortest_Kept(out, c.numbers[r], r, kept[i]);
                else
                    Append_Shortest(out, c.numbers[r]);
            }
        }
        out += '\n';
    }
}

struct Csv_Files {
    std::filesystem::path directory;
    std::string problem;
    std::vector<std::string> names;       // the files this run wrote
    std::vector<std::string> checksums;   // of each, for run.csv to list
    std::string text;                     // of one file at a time, its memory used again for the next
    std::vector<Kept_Number_Texts> kept;  // by column, from one file to the next
    bool Write(const std::string& name, const Table& t) {
        if (!problem.empty()) return false;
        const std::filesystem::path path = directory / name;
        Csv_Text(t, text, kept);
        if (!Write_Whole_File(path.string(), text)) problem = "cannot write the CSV file " + path.string();
        if (problem.empty()) {
            names.push_back(name);
            checksums.push_back(Csv_Checksum(text));
        }
        return problem.empty();
    }
};

// Name, value pairs of the run as a whole; with the run identity and the
// checksum of every other file of the set, so that a file put in place by
// another run (one killed among the renames) is told from this run's.
Table Run_Table(const Run_Results& r, const Csv_Files& files) {
    Table t;
    Column_Index(t, "item", "", true);
    Column_Index(t, "value", "", true);
    auto add = [&](const std::string& item, const std::string& value) {
        t.columns[0].texts.push_back(item);
        t.columns[1].texts.push_back(value);
    };
    add("format_version", std::to_string(r.format_version));
    add("run_identity", r.run_identity);
    for (std::size_t i = 0; i < r.title.size(); ++i) add("title_" + std::to_string(i + 1), r.title[i]);
    add("input_file", r.input_file);
    add("report_file", r.report_file);
    add("plot_file", r.plot_file);
    add("messages_file", r.messages_file);
    add("analysis_type", r.analysis_type == kNoCount ? "" : std::to_string(r.analysis_type));
    add("units", r.units.system);
    add("completion_code", std::to_string(r.completion.code));
    add("completion", r.completion.words);
    add("exit_status", std::to_string(r.completion.exit_status));
    if (r.buckling.computed && std::isfinite(r.buckling.capacity.value)) {
        std::string value;
        Append_Shortest(value, r.buckling.capacity.value);
        add(r.buckling.capacity.unit.empty() ? "buckling_capacity"
                                             : "buckling_capacity (" + r.buckling.capacity.unit + ")",
            value);
    }
    for (std::size_t i = 0; i < r.missing.size(); ++i) add("missing_" + std::to_string(i + 1), r.missing[i]);
    for (std::size_t i = 0; i < files.names.size(); ++i) add("checksum_" + files.names[i], files.checksums[i]);
    return t;
}

std::string Joined_Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

Table Messages_Table(const Run_Results& r) {
    Table t;
    for (const char* name : {"kind", "number", "count", "title", "problem", "solution", "text"})
        Column_Index(t, name, "", true);
    auto add = [&](std::initializer_list<std::string> cells) {
        std::size_t i = 0;
        for (const std::string& cell : cells) t.columns[i++].texts.push_back(cell);
    };
    auto count = [](int n) { return n == kNoCount ? std::string() : std::to_string(n); };
    for (const Warning_Block& w : r.warnings)
        add({"warning", w.code == 0 ? "" : std::to_string(w.code), count(w.count), w.title, "", "",
             Joined_Lines(w.lines)});
    for (const Error_Block& e : r.errors)
        add({e.kind + " error", count(e.number), "", e.title, e.problem, e.solution, Joined_Lines(e.lines)});
    return t;
}

}  // namespace

namespace {

// Removes the files of an earlier run that this one did not write (the
// nodes of case 50 after a run of three cases), so that none is taken for
// this run's. Only regular files of this writer's own names go: anything
// else in the directory stays.
void Remove_Earlier_Files(const Csv_Files& files) {
    std::error_code error;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(files.directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!Is_Csv_File_Name(name) || std::find(files.names.begin(), files.names.end(), name) != files.names.end())
            continue;
        std::error_code status_error;
        if (std::filesystem::symlink_status(it->path(), status_error).type() == std::filesystem::file_type::regular)
            stale.push_back(it->path());
    }
    for (const std::filesystem::path& path : stale) std::filesystem::remove(path, error);
}

// Each case's largest moment in each pile section against its capacity.
void Write_Demand_File(Csv_Files& files, const Run_Results& r) {
    files.Write("moment_demand.csv", Moment_Demand_Table(r));
}

std::string Case_File_Name(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "nodes_case_%03d.csv", number);
    return name;
}

}  // namespace

bool Write_Results_Csv(const Run_Results& r, const std::string& directory, std::string& problem) {
    Csv_Files files;
    files.directory = directory;
    std::error_code error;
    std::filesystem::create_directories(files.directory, error);
    if (error || !std::filesystem::is_directory(files.directory)) {
        problem = "cannot make the CSV directory " + directory;
        return false;
    }
    files.Write("messages.csv", Messages_Table(r));
    files.Write("soil_layers.csv", r.soil_layers);
    files.Write("sections.csv", Sections_Table(r));
    files.Write("moment_curvature.csv", Moment_Curvature_Table(r));
    files.Write("cases.csv", Cases_Table(r));
    files.Write("summary.csv", Summary_Table(r));
    Write_Demand_File(files, r);
    for (const Load_Case& c : r.cases)
        if (Row_Count(c.nodes) > 0) files.Write(Case_File_Name(c.number), c.nodes);
    files.Write("py_curves.csv", PY_Curves_Table(r));
    if (!r.length_study.empty()) files.Write("length_study.csv", Length_Study_Table(r));
    if (r.stiffness_computed) files.Write("stiffness.csv", r.stiffness);
    if (r.pushover.computed) files.Write("pushover.csv", r.pushover.points);
    if (r.buckling.computed) files.Write("buckling.csv", r.buckling.points);
    if (Row_Count(r.lrfd_check) > 0) files.Write("lrfd_check.csv", r.lrfd_check);
    // Last: it lists the others.
    files.Write("run.csv", Run_Table(r, files));
    Remove_Earlier_Files(files);
    problem = files.problem;
    return problem.empty();
}

}  // namespace korva_results
