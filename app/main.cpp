// korva: runs one analysis of the engine from the command line.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "host.h"
#include "korva/lgo.h"
#include "results/range_warning_lines.h"
#include "results/results.h"
#include "results/run_messages.h"

namespace {

const char* const kUsage =
    "Usage: korva INPUT [options]\n"
    "\n"
    "Runs the lateral pile analysis of the input file INPUT and writes the report,\n"
    "plot-data and runtime-message files. Prints how the run ended; when it did not\n"
    "end normally, also each error with its problem, its fix and the input line\n"
    "it names, and a line counting the warnings (on the standard error stream).\n"
    "Any number of korva processes may run side by side in one folder.\n"
    "\n"
    "Options:\n"
    "  --report FILE     report file (default: INPUT without extension + .report.txt)\n"
    "  --plot FILE       plot-data file (default: ... + .plot.txt)\n"
    "  --messages FILE   runtime-message file (default: ... + .messages.txt)\n"
    "  --decimal-comma   write reals with a decimal comma in the report and\n"
    "                    runtime-message files (the plot-data file keeps points)\n"
    "  --json FILE       write the results as JSON, every quantity with its unit\n"
    "  --csv DIR         write the results as CSV files, one per table, in DIR\n"
    "  --html FILE       write the results as one self-contained page with charts\n"
    "  --quiet           print only the line saying how the run ended\n"
    "  --version         print the version of korva and stop\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 normal end, 1 warnings, 2 a load case without solution,\n"
    "3 input error, 4 runtime error, 5 other engine failure or a run that could not\n"
    "be started, 6 a --json, --csv or --html output could not be written, 64 bad\n"
    "arguments (also a file name longer than the engine reads: 256 characters\n"
    "from the root).\n";

constexpr int kUsageError = 64;
constexpr int kResultsNotWritten = 6;
constexpr int kHostFailure = 5;

int Usage_Error(const std::string& message) {
    std::fprintf(stderr, "korva: %s\nTry 'korva --help'.\n", message.c_str());
    return kUsageError;
}

korva_results::Run_Results Read_Results(const Run_Names& names, int code, int decimal_mode) {
    return korva_results::Read_Run_Results({names.input, names.report, names.plot, names.messages},
                                           {code, Explain_Completion_Code(code), Exit_Status(code)},
                                           decimal_mode == 2 ? ',' : '.');
}

// Writes the files the options ask for; false, having said why, when one is
// not written.
bool Write_Results(const korva_results::Run_Results& results, const std::string& json, const std::string& csv,
                   const std::string& html) {
    std::string problem;
    bool written = true;
    if (!json.empty() && !korva_results::Write_Results_Json(results, json, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        written = false;
    }
    if (!csv.empty() && !korva_results::Write_Results_Csv(results, csv, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        written = false;
    }
    if (!html.empty() && !korva_results::Write_Results_Html(results, html, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        written = false;
    }
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, report, plot, messages, json, csv, html;
    int decimal_mode = 1;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
            target = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("korva %s\n", KORVA_VERSION);
            return 0;
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (arg == "--decimal-comma") {
            decimal_mode = 2;
        } else if (arg == "--report" || arg == "--plot" || arg == "--messages") {
            std::string& target = arg == "--report" ? report : arg == "--plot" ? plot : messages;
            if (!value(target)) return Usage_Error("option " + arg + " needs a file name");
        } else if (arg == "--json" || arg == "--csv" || arg == "--html") {
            if (!value(arg == "--json" ? json : arg == "--csv" ? csv : html))
                return Usage_Error("option " + arg + (arg == "--csv" ? " needs a directory" : " needs a file name"));
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage_Error("unknown option " + arg);
        } else if (input.empty()) {
            input = arg;
        } else {
            return Usage_Error("only one input file may be given");
        }
    }
    if (input.empty()) return Usage_Error("no input file given");

    Run_Names names = Derive_Run_Names(input);
    if (!report.empty()) names.report = report;
    if (!plot.empty()) names.plot = plot;
    if (!messages.empty()) names.messages = messages;
    std::string problem;
    Run_Names absolute;
    if (!Absolute_Run_Names(names, absolute, problem)) return Usage_Error(problem);

    // Past a file-size limit (ulimit -f) the default action of SIGXFSZ kills
    // the process with its files cut and no word. Ignored, the write fails
    // instead, and the engine ends the run with its output error (255) and
    // says which file was not written in full.
    std::signal(SIGXFSZ, SIG_IGN);
    int code = 0;
    if (!Run_In_Private_Directory(names, decimal_mode, code, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kHostFailure;
    }
    std::printf("%s (code %d)\n", Explain_Completion_Code(code).c_str(), code);
    const bool tell = !quiet && code != 0;
    const bool write = !json.empty() || !csv.empty() || !html.empty();
    if (!tell && !write) return Exit_Status(code);
    const korva_results::Run_Results results = Read_Results(names, code, decimal_mode);
    if (tell) {
        // The line above goes out first, whichever stream is buffered.
        std::fflush(stdout);
        std::fputs(korva_results::Range_Warning_Lines(names.report, names.input).c_str(), stderr);
        std::fputs(korva_results::Terminal_Messages(results, names.input).c_str(), stderr);
    }
    if (write && !Write_Results(results, json, csv, html)) return kResultsNotWritten;
    return Exit_Status(code);
}
