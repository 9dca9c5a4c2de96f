// korva: runs one analysis of the engine from the command line.
#include <sys/mman.h>
#include <sys/stat.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host.h"
#include "interruptions.h"
#include "korva/lgo.h"
#include "output_paths.h"
#include "output_set.h"
#include "results/model/run_messages.h"
#include "results/reading/range_warning_lines.h"
#include "results/results.h"
#include "verification/runner/verify.h"

namespace {

const char* const kUsage =
    "Usage: korva INPUT [options]\n"
    "       korva - [--name NAME] [options]\n"
    "       korva --verify [--json FILE] [--html FILE] [--text FILE] [--engine LIBRARY]\n"
    "\n"
    "Runs the lateral pile analysis of the input file INPUT (with -, of the input\n"
    "read from the standard input) and writes the report,\n"
    "plot-data and runtime-message files. Prints how the run ended; when it did not\n"
    "end normally, also each error with its problem, its fix and the input line\n"
    "it names, and a line counting the warnings (on the standard error stream).\n"
    "Any number of korva processes may run side by side in one folder.\n"
    "\n"
    "Options:\n"
    "  --report FILE     report file (default: INPUT without extension + .report.txt)\n"
    "  --plot FILE       plot-data file (default: ... + .plot.txt)\n"
    "  --messages FILE   runtime-message file (default: ... + .messages.txt)\n"
    "  --name NAME       with input -: the outputs' names begin with NAME (default\n"
    "                    stdin), in the working folder: NAME.report.txt, ...\n"
    "  --decimal-comma   write reals with a decimal comma in the report and\n"
    "                    runtime-message files (the plot-data file keeps points)\n"
    "  --json FILE       write the results as JSON, every quantity with its unit\n"
    "  --csv DIR         write the results as CSV files, one per table, in DIR\n"
    "  --html FILE       write the results as one self-contained page with charts\n"
    "  --quiet           print only the line saying how the run ended\n"
    "  --wait SECONDS    how long to wait for another korva run that writes the\n"
    "                    same outputs (default 60; 0 refuses at once)\n"
    "  --version         print the version of korva and stop\n"
    "  --verify          run the verification suite against the engine library\n"
    "                    (--engine LIBRARY, else the one beside the command) and\n"
    "                    say how many cases agree; --json, --html and --text\n"
    "                    write its report; exit status 0 all agree, 1 any does not, 2 the\n"
    "                    suite could not run (docs/verification.md)\n"
    "  --help            show this text\n"
    "\n"
    "Outputs are written only to regular files (or /dev/null), never onto the input\n"
    "or onto each other; all of them are staged beside their names and put in\n"
    "place as one set once every one is whole, so a full disk or an interrupted\n"
    "run leaves the earlier files whole. Results files of an earlier run that\n"
    "this run does not write are removed once the set is in place.\n"
    "\n"
    "Exit status: 0 normal end, 1 warnings, 2 a load case without solution,\n"
    "3 input error, 4 runtime error, 5 other engine failure or a run that could not\n"
    "be started or its outputs not put in place, 6 a --json, --csv or --html output\n"
    "could not be written after a run that ended with 0, 1 or 2 (after an error the\n"
    "error's status stands), 64 bad arguments (also an output that is the input,\n"
    "another output or no regular file, and a file name longer than the engine\n"
    "reads: 256 characters from the root).\n";

constexpr int kUsageError = 64;
constexpr int kResultsNotWritten = 6;
constexpr int kHostFailure = 5;

int Usage_Error(const std::string& message) {
    std::fprintf(stderr, "korva: %s\nTry 'korva --help'.\n", message.c_str());
    return kUsageError;
}

korva_results::Run_Results Read_Results(const Run_Names& names, int code, int decimal_mode,
                                        const std::string& identity) {
    return korva_results::Read_Run_Results({names.input, names.report, names.plot, names.messages},
                                           {code, Explain_Completion_Code(code), Exit_Status(code)},
                                           decimal_mode == 2 ? ',' : '.', identity);
}

// Room on the heap for the model of the run's results, before it is read:
// a large run's model is megabytes of tables of a page or so each, and on a
// virtual machine a page touched for the first time costs more to fault in
// than to fill. The heap is grown once by about the size of the plot-data
// file the model is read from and that room marked for large pages, so that
// it faults in a few at a time; the reader's allocations then fall in it.
// The room stays with the heap (it is not trimmed when freed) and the
// writers' chunk buffers come from it too rather than from maps of their own.
// Nothing of this changes what is written; where large pages are not to be
// had the room faults in page by page, as it would have anyway. Returns what
// fills the heap up to the room's first large page (so that the model starts
// there), to be freed once the results are written.
void* Make_Room_For_Results(const std::string& plot_file) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kLarge = std::size_t{2} << 20;
    // The heap takes blocks up to 32 MiB (larger ones are always maps).
    constexpr std::size_t kMost = std::size_t{24} << 20;
    struct stat st {};
    if (stat(plot_file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    if (size < kLarge || size > kMost) return nullptr;
    const std::size_t room = (size + kLarge - 1) / kLarge * kLarge;
    // From the heap, not a map of its own, and kept there when freed.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(room + 2 * kLarge));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(room + 4 * kLarge));
    char* const block = static_cast<char*>(std::malloc(room + kLarge));
    if (block == nullptr) return nullptr;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
    const std::size_t head = (at + kLarge - 1) / kLarge * kLarge - at;
    madvise(block + head, room, MADV_HUGEPAGE);
    std::free(block);
    // Up to the first large page: a block never touched but for its header.
    constexpr std::size_t kHeaders = 4 * sizeof(std::size_t);
    return head > kHeaders ? std::malloc(head - kHeaders) : nullptr;
#else
    static_cast<void>(plot_file);
    return nullptr;
#endif
}

// The most serious of the run's status and a results file not written: an
// error that stopped the run outranks it.
int Status_With_Results_Unwritten(int run_status) { return run_status >= 3 ? run_status : kResultsNotWritten; }

// What `missing` says of the files of another run.
std::string Other_Run_Files(const korva_results::Run_Results& results) {
    std::string text;
    for (const std::string& m : results.missing)
        if (m.find("not written by this run") != std::string::npos) text += (text.empty() ? "" : "; ") + m;
    return text;
}

// The input read whole from the standard input.
bool Read_Standard_Input(std::string& text) {
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) text.append(buffer, got);
    return std::ferror(stdin) == 0;
}

std::string Absolute_Path(const std::string& path) {
    std::error_code error;
    const std::filesystem::path made = std::filesystem::absolute(path, error);
    return error ? path : made.lexically_normal().string();
}

void Replace_All(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The run and its outputs as one set: staged, read and written there, and
// put in place together, or not at all. The earlier files under the names
// stay whole when any staged file is not, whatever the reason.
int Run_As_One_Set(Output_Set& set, Run_Names names, const std::string* input_text, const std::string& stdin_name,
                   const std::vector<Output_Path>& outputs, int decimal_mode, bool quiet, double wait_seconds) {
    std::string problem;
    const bool from_stdin = input_text != nullptr;
    if (!Lock_Output_Names(set, from_stdin ? "- (standard input)" : Absolute_Path(names.input), wait_seconds, quiet,
                           problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kHostFailure;
    }
    bool usage = false;
    if (!Stage_Output_Set(set, usage, problem)) {
        if (usage) return Usage_Error(problem);
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kHostFailure;
    }
    // What the engine writes and the reader reads: the staged names.
    Run_Names staged = names;
    std::string* const staged_names[3] = {&staged.report, &staged.plot, &staged.messages};
    for (int k = 0; k < 3; ++k)
        if (!set.members[static_cast<std::size_t>(k)].staged.empty())
            *staged_names[k] = set.members[static_cast<std::size_t>(k)].staged;
    auto as_named = [&](std::string text) {
        const std::string* const given[3] = {&names.report, &names.plot, &names.messages};
        for (int k = 0; k < 3; ++k) Replace_All(text, *staged_names[k], *given[k]);
        for (std::size_t k = 3; k < set.members.size(); ++k)
            if (!set.members[k].staged.empty()) Replace_All(text, set.members[k].staged, outputs[k].path);
        return text;
    };

    int code = 0;
    Run_Request request;
    request.decimal_mode = decimal_mode;
    request.identity = Make_Run_Identity();
    if (from_stdin) {
        request.input_text = input_text;
        request.input_text_name = stdin_name + ".txt";
        // Its copy is gone after the run; a file of that name in the working
        // folder is another, which the reader must not take for the input.
        names.input = staged.input = "-";
    }
    if (!Run_Staged(staged, request, code, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kHostFailure;
    }
    std::printf("%s (code %d)\n", Explain_Completion_Code(code).c_str(), code);
    // Cut by a full disk or a file-size limit (the engine's output error), or
    // not written at all: the earlier files stay.
    std::string unwhole = code == 255 ? "the engine could not write its outputs in full" : "";
    for (int k = 0; k < 3 && unwhole.empty(); ++k) {
        const Set_Member& m = set.members[static_cast<std::size_t>(k)];
        if (!m.staged.empty() && !std::filesystem::exists(m.staged)) unwhole = "the engine wrote no " + m.target;
    }
    const bool tell = !quiet && code != 0;
    const bool write = outputs.size() > 3;
    korva_results::Run_Results results;
    struct Free_Block {
        void operator()(void* block) const { std::free(block); }
    };
    std::unique_ptr<void, Free_Block> room_filler;
    if (tell || write) {
        if (write) room_filler.reset(Make_Room_For_Results(staged.plot));
        results = Read_Results(staged, code, decimal_mode, request.identity);
        results.report_file = names.report;
        results.plot_file = names.plot;
        results.messages_file = names.messages;
        for (std::string& m : results.missing) m = as_named(m);
    }
    if (tell) {
        // The line above goes out first, whichever stream is buffered.
        std::fflush(stdout);
        std::fputs(as_named(korva_results::Range_Warning_Lines(staged.report, names.input)).c_str(), stderr);
        std::fputs(korva_results::Terminal_Messages(results, names.input).c_str(), stderr);
    }
    const int run_status = Exit_Status(code);
    if (!unwhole.empty()) {
        std::fprintf(stderr,
                     "korva: nothing was put in place: %s; the earlier files under these names are as they were\n",
                     unwhole.c_str());
        return run_status >= 3 ? run_status : kHostFailure;
    }
    // The results files are written, placed and their staging removed with
    // the interruptions held: each is whole or absent.
    Hold_Interruptions();
    int status = run_status;
    // Numbers of an earlier run's file must not pass for this run's: then no
    // results file is written at all (and the earlier run's go).
    if (write && results.other_run_files) {
        std::fprintf(stderr, "korva: no --json, --csv or --html written: %s\n", Other_Run_Files(results).c_str());
        status = Status_With_Results_Unwritten(run_status);
    } else if (write) {
        bool staged_cut = false;
        for (std::size_t k = 3; k < set.members.size(); ++k) {
            Set_Member& m = set.members[k];
            const std::string path = m.staged.empty() ? outputs[k].path : m.staged;
            std::string cause;
            m.written = outputs[k].what == "--json"   ? korva_results::Write_Results_Json(results, path, cause)
                        : outputs[k].what == "--html" ? korva_results::Write_Results_Html(results, path, cause)
                                                      : korva_results::Write_Results_Csv(results, path, cause);
            if (m.written) continue;
            std::fprintf(stderr, "korva: %s\n", as_named(cause).c_str());
            status = Status_With_Results_Unwritten(run_status);
            staged_cut = staged_cut || !m.staged.empty();
        }
        if (staged_cut) {
            std::fprintf(stderr,
                         "korva: nothing was put in place: a results file could not be written in full; "
                         "the earlier files under these names are as they were\n");
            Release_Interruptions();
            return status;
        }
    }
    if (!Place_Output_Set(set, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        status = kHostFailure;
    }
    Finish_Output_Set(set);
    Release_Interruptions();
    return status;
}

// korva --verify [--json FILE] [--html FILE] [--text FILE] [--engine LIBRARY] [--suite DIR]
int Verify_Command(int argc, char** argv) {
    korva_verify::Verify_Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* target = arg == "--json"     ? &options.json
                              : arg == "--html"   ? &options.html
                              : arg == "--text"   ? &options.text
                              : arg == "--engine" ? &options.engine
                              : arg == "--suite"  ? &options.suite
                                                  : nullptr;
        if (arg == "--verify") continue;
        if (!target) return Usage_Error("option " + arg + " is not one of --verify's");
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return Usage_Error("option " + arg + " needs a name");
        *target = argv[++i];
    }
    return korva_verify::Run_Verify(options, argv[0]);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--verify") return Verify_Command(argc, argv);
    std::string input, report, plot, messages, json, csv, html, stdin_name;
    int decimal_mode = 1;
    bool quiet = false;
    double wait_seconds = 60;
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
        } else if (arg == "--wait") {
            std::string seconds;
            char* end = nullptr;
            if (value(seconds)) wait_seconds = std::strtod(seconds.c_str(), &end);
            if (end == nullptr || *end != '\0' || !(wait_seconds >= 0 && wait_seconds <= 1e6))
                return Usage_Error("option --wait needs a number of seconds");
        } else if (arg == "--name") {
            if (!value(stdin_name)) return Usage_Error("option --name needs a name");
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage_Error("unknown option " + arg);
        } else if (input.empty()) {
            input = arg;
        } else {
            return Usage_Error("only one input file may be given");
        }
    }
    if (input.empty()) return Usage_Error("no input file given");
    const bool from_stdin = input == "-";
    if (!stdin_name.empty() && !from_stdin) return Usage_Error("option --name is for an input read with -");
    if (from_stdin && stdin_name.empty()) stdin_name = "stdin";
    if (from_stdin && (stdin_name.find('/') != std::string::npos || stdin_name == "." || stdin_name == ".."))
        return Usage_Error("--name " + stdin_name + " is not a file name; the outputs go to the working folder");

    Run_Names names = Derive_Run_Names(from_stdin ? stdin_name + ".txt" : input);
    if (!report.empty()) names.report = report;
    if (!plot.empty()) names.plot = plot;
    if (!messages.empty()) names.messages = messages;
    std::string problem;
    Run_Names absolute;
    if (!Absolute_Run_Names(names, absolute, problem)) return Usage_Error(problem);
    struct stat input_status {};
    if (!from_stdin && stat(input.c_str(), &input_status) == 0 && !S_ISREG(input_status.st_mode))
        return Usage_Error("the input " + input + " is not a regular file; to read the standard input, give -");
    std::vector<Output_Path> outputs = {{report.empty() ? "the report" : "--report", names.report},
                                        {plot.empty() ? "the plot-data file" : "--plot", names.plot},
                                        {messages.empty() ? "the runtime-message file" : "--messages", names.messages}};
    if (!json.empty()) outputs.push_back({"--json", json});
    if (!html.empty()) outputs.push_back({"--html", html});
    if (!csv.empty()) outputs.push_back({"--csv", csv, true});
    if (!Check_Output_Paths(from_stdin ? "" : input, outputs, problem))
        return Usage_Error(problem + "; nothing was run or written");
    std::string input_text;
    if (from_stdin && !Read_Standard_Input(input_text)) {
        std::fprintf(stderr, "korva: cannot read the input from the standard input\n");
        return kHostFailure;
    }
    // Past a file-size limit (ulimit -f) the default action of SIGXFSZ kills
    // the process with its files cut and no word. Ignored, the write fails
    // instead, and the engine ends the run with its output error (255) and
    // says which file was not written in full.
    std::signal(SIGXFSZ, SIG_IGN);
    Output_Set set;
    const std::string* const engine_names[3] = {&absolute.report, &absolute.plot, &absolute.messages};
    for (int k = 0; k < 3; ++k) set.members.push_back({outputs[k].what, *engine_names[k], "", false, true});
    for (std::size_t k = 3; k < outputs.size(); ++k) {
        std::string target = Absolute_Path(outputs[k].path);
        // "out/" is the folder "out".
        while (target.size() > 1 && target.back() == '/') target.pop_back();
        set.members.push_back({outputs[k].what, target, "", outputs[k].csv_directory});
    }
    Arm_Interruption_Cleanup();
    const int status = Run_As_One_Set(set, names, from_stdin ? &input_text : nullptr, stdin_name, outputs, decimal_mode,
                                      quiet, wait_seconds);
    Finish_Output_Set(set);
    Disarm_Interruption_Cleanup();
    return status;
}
