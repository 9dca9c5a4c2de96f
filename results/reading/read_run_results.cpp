// The whole model of a run: the plot-data file gives the numbers at full
// precision, the report what the plot-data file does not hold.
#include <cmath>

#include "results/model/moment_demand.h"
#include "results/reading/file_text.h"
#include "results/reading/input_echo.h"
#include "results/reading/read_run_results.h"
#include "results/reading/results_reading.h"
#include "results/reading/run_set_identity.h"
#include "results/text/text_fields.h"

namespace korva_results {

namespace {

// The depth of the node whose moment (or shear) is the case's largest: the
// plot-data file writes both from the same value, so they agree to the
// last digit. Used only where the report does not print the depth.
double Depth_Of_Value(const Table& nodes, std::size_t column, double value) {
    if (!std::isfinite(value) || nodes.columns.size() <= column) return kNone;
    const std::vector<double>& values = nodes.columns[column].numbers;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return nodes.columns[1].numbers[i];
    return kNone;
}

void Complete_Cases(Run_Results& r, bool have_report) {
    std::string unreached;
    for (Load_Case& c : r.cases) {
        // The report echoes the pile-head loads of every case it analyses.
        if (have_report && c.reached && c.load_type == 0)
            r.missing.push_back("pile-head loads of load case " + std::to_string(c.number) + ": not in the report");
        if (!c.reached) unreached += (unreached.empty() ? "" : ", ") + std::to_string(c.number);
        if (!c.converged) {
            if (c.reached) r.missing.push_back("load case " + std::to_string(c.number) + ": no solution");
            continue;
        }
        Case_Summary& s = c.summary;
        if (!std::isfinite(s.max_moment_depth.value))
            s.max_moment_depth = {Depth_Of_Value(c.nodes, 4, s.max_moment.value), r.units.depth};
        if (!std::isfinite(s.max_shear_depth.value))
            s.max_shear_depth = {Depth_Of_Value(c.nodes, 5, s.max_shear.value), r.units.depth};
    }
    // Cases the input names but the run did not reach (the plot-data reader
    // has said so already when the file announced them).
    bool told = false;
    for (const std::string& m : r.missing) told = told || Starts_With(m, "results of load cases");
    if (!unreached.empty() && !told)
        r.missing.push_back("results of load cases " + unreached + ": not written by the run");
}

// A file of another run is not read: its numbers would pass for this run's.
// A file that closes with no identity was cut short (or written by a Korva
// before the identity): it is read for what it holds and said to be so,
// unless the caller knows the run's identity, which every file it wrote ends
// with.
bool Of_Another_Run(const char* what, const std::string& name, std::string_view text, bool identity_known,
                    Run_Results& r) {
    if (text.empty() || r.run_identity.empty()) return false;
    const std::string identity = Run_Identity_Of(text);
    if (identity == r.run_identity) return false;
    if (identity.empty() && !identity_known) {
        r.missing.push_back(std::string(what) + " " + name +
                            ": it does not close with the run identity, so it may be cut short or of another run");
        return false;
    }
    r.missing.push_back(
        std::string(what) + " " + name + ": not written by this run (" +
        (identity.empty() ? std::string("it closes with no run identity") : "its run identity is " + identity) +
        ", this run's is " + r.run_identity + "); nothing of it is read");
    r.other_run_files = true;
    return true;
}

}  // namespace

namespace {

constexpr std::string_view kIdentityMark = "Run identity: ";

// Where the closing line of a file begins, blank lines after it aside.
std::size_t Last_Line_Start(std::string_view text, std::size_t& end) {
    end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    const std::size_t line_start = text.find_last_of('\n', end == 0 ? 0 : end - 1);
    return line_start == std::string_view::npos ? 0 : line_start + 1;
}

// A file's text without the run identity that closes it: the identity is
// no part of the last block it follows (a warning's text, say).
std::string_view Without_Run_Identity(std::string_view text) {
    std::size_t end = 0;
    const std::size_t start = Last_Line_Start(text, end);
    return Starts_With(Trim(text.substr(start, end - start)), kIdentityMark) ? text.substr(0, start) : text;
}

}  // namespace

std::string Run_Identity_Of(std::string_view text) {
    std::size_t end = 0;
    const std::size_t start = Last_Line_Start(text, end);
    const std::string_view line = Trim(text.substr(start, end - start));
    if (!Starts_With(line, kIdentityMark)) return "";
    return std::string(Trim(line.substr(kIdentityMark.size())));
}

Run_Results Read_Run_Results(const Run_Output_Files& files, const Completion& completion, char decimal,
                             const std::string& identity) {
    Run_Results r;
    r.input_file = files.input;
    r.report_file = files.report;
    r.plot_file = files.plot;
    r.messages_file = files.messages;
    r.completion = completion;

    File_Text report_file, plot_file;
    bool have_report = Read_File_Text(files.report, report_file);
    bool have_plot = Read_File_Text(files.plot, plot_file);
    const std::string_view report = report_file.text, plot = plot_file.text;
    if (!have_report) r.missing.push_back("report: no file " + files.report);
    if (!have_plot) r.missing.push_back("plot-data file: no file " + files.plot);
    r.run_identity = identity;
    if (r.run_identity.empty() && have_report) r.run_identity = Run_Identity_Of(report);
    if (r.run_identity.empty() && have_plot) r.run_identity = Run_Identity_Of(plot);
    const bool known = !identity.empty();
    if (!known) {
        const std::string mixed = Mixed_Run_Set(files, have_report ? report : "", have_plot ? plot : "");
        // Then each file of another run than the report's is left unread below.
        if (!mixed.empty()) {
            r.missing.push_back(mixed);
            r.other_run_files = true;
        }
    }
    if (have_report && Of_Another_Run("report", files.report, report, known, r)) have_report = false;
    if (have_plot && Of_Another_Run("plot-data file", files.plot, plot, known, r)) have_plot = false;

    int code = have_plot ? Plot_Unit_Code(plot) : -1;
    if (code < 0 && have_report) code = Report_Unit_Code(report);
    r.units = Units_For_Code(code);

    if (have_plot) Read_Plot_Data(plot, r);
    if (have_report) {
        const std::string_view body = Without_Run_Identity(report);
        Read_Report(body, decimal, r);
        Read_Input_Echo(body, r);
    }
    Complete_Cases(r, have_report);
    r.demands = Moment_Demands(r);

    // An error the report does not show (an internal fault, or one met before
    // the report was open) may be in the runtime-message file.
    if (r.errors.empty() && completion.code >= 100) {
        File_Text messages;
        if (Read_File_Text(files.messages, messages) &&
            !Of_Another_Run("runtime-message file", files.messages, messages.text, !identity.empty(), r))
            r.errors = Read_Error_Blocks(Without_Run_Identity(messages.text));
    }
    for (Error_Block& e : r.errors)
        if (e.number == kNoCount && completion.code >= 100 && completion.code <= 199) e.number = completion.code - 100;
    if (completion.code >= 99)
        r.missing.push_back("every result after the point where the run stopped: " + completion.words);
    if (completion.code >= 100 && completion.code <= 299 && r.errors.empty())
        r.missing.push_back("error block: neither the report nor the runtime-message file holds one");
    return r;
}

}  // namespace korva_results
