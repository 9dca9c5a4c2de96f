// libkorva_host: the results writer of the korva command for hosts that run
// the engine in their own process. It reads the files a run left, as the
// command does after LGO, so both give the same JSON for the same run. It
// also answers for single p-y curves, from the engine's own criteria, and
// holds an engine of its own that a host can bring back to a fresh process's
// state before every run (korva_reset_engine, korva_lgo).
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <vector>

#include "folder_paths.h"
#include "host.h"
#include "korva/korva_host.h"
#include "owned_folders.h"
#include "py_curve_request.h"
#include "results/results.h"
#include "run/engine_reset.h"
#include "run/run.h"

namespace {

constexpr int kResultsNotWritten = 6;

std::string Text_Or_Empty(const char* text) { return text ? std::string(text) : std::string(); }

// Whether any entry of this library may have written the engine's state
// since it was loaded or last reset. A fresh process's engine is in the state
// a reset brings it to; resetting it would only give memory of its own to
// every page of the large tables the run is not going to touch, which costs
// a worker's first run more than the run itself.
bool engine_touched = false;

// The results of the run whose files these are, read as the command reads
// them after LGO. Files a korva command was killed putting in place are one
// run's again before they are read: each folder once, as the three files of
// a run usually share one and settling it scans it.
korva_results::Run_Results Read_Settled_Run(const char* input, const char* report, const char* plot,
                                            const char* messages, int code, int decimal_mode) {
    std::vector<std::string> folders;
    for (const char* name : {report, plot, messages}) {
        if (name == nullptr || !*name) continue;
        std::string folder = Folder_Of(name);
        if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
        Remove_Leftovers_Of_Killed_Runs(folder, false);
        folders.push_back(std::move(folder));
    }
    return korva_results::Read_Run_Results({Text_Or_Empty(input), Text_Or_Empty(report), Text_Or_Empty(plot),
                                            Text_Or_Empty(messages)},
                                           {code, Explain_Completion_Code(code), Exit_Status(code)},
                                           decimal_mode == 2 ? ',' : '.');
}

// A text answered into the caller's buffer, cut to fit and always ended;
// the text's whole length is returned, so that a caller whose buffer was too
// small asks again with one large enough.
int Copy_Answer(const std::string& text, char* answer, int capacity) {
    if (answer != nullptr && capacity > 0) {
        const std::size_t n = std::min(text.size(), static_cast<std::size_t>(capacity) - 1);
        std::memcpy(answer, text.data(), n);
        answer[n] = '\0';
    }
    return static_cast<int>(text.size());
}

}  // namespace

extern "C" KORVA_EXPORT int KORVA_CALL korva_write_results(const char* input, const char* report, const char* plot,
                                                           const char* messages, int code, int decimal_mode,
                                                           const char* json_path) {
    engine_touched = true;
    std::string problem;
    if (!json_path || !*json_path) {
        std::fputs("korva: no file name for the results JSON\n", stderr);
        return kResultsNotWritten;
    }
    // Nothing may leave a C entry point by unwinding: a fault of the reader
    // or writer (memory exhausted) is a file not written.
    try {
        if (korva_results::Write_Results_Json(Read_Settled_Run(input, report, plot, messages, code, decimal_mode),
                                              json_path, problem))
            return 0;
    } catch (const std::exception& e) {
        problem = std::string("the results could not be read or written: ") + e.what();
    }
    std::fprintf(stderr, "korva: %s\n", problem.c_str());
    return kResultsNotWritten;
}

extern "C" KORVA_EXPORT int KORVA_CALL korva_results_json(const char* input, const char* report, const char* plot,
                                                          const char* messages, int code, int decimal_mode,
                                                          char* answer, int capacity) {
    engine_touched = true;
    std::string text;
    try {
        text = korva_results::Results_Json(Read_Settled_Run(input, report, plot, messages, code, decimal_mode));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva: the results could not be read: %s\n", e.what());
        return -1;
    }
    // A length an int cannot hold cannot be asked for with a larger buffer.
    if (text.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        std::fputs("korva: the results JSON is too large to be returned\n", stderr);
        return -1;
    }
    return Copy_Answer(text, answer, capacity);
}

extern "C" KORVA_EXPORT void KORVA_CALL korva_settle_outputs(const char* folder) {
    engine_touched = true;
    try {
        if (folder != nullptr && *folder) Remove_Leftovers_Of_Killed_Runs(folder, false);
    } catch (const std::exception&) {
        // Memory exhausted: what is left is settled by the next run or read.
    }
}

extern "C" KORVA_EXPORT int KORVA_CALL korva_exit_status(int code) { return Exit_Status(code); }

extern "C" KORVA_EXPORT int KORVA_CALL korva_py_curve_json(const char* request_json, char* answer, int capacity) {
    engine_touched = true;
    std::string text;
    try {
        text = Answer_PY_Curve_Request(request_json ? request_json : "");
    } catch (const std::exception&) {
        text =
            "{\"criterion\": \"\", \"available\": false, \"error\": \"out of memory\", \"warnings\": [], "
            "\"y\": [], \"p\": []}";
    }
    return Copy_Answer(text, answer, capacity);
}

extern "C" KORVA_EXPORT void KORVA_CALL korva_reset_engine(void) {
    if (!engine_touched) return;
    korva::Reset_Engine_State();
    engine_touched = false;
}

extern "C" KORVA_EXPORT int KORVA_CALL korva_lgo(int version, int decimal_mode) {
    engine_touched = true;
    return korva::Run_LGO(version, decimal_mode);
}
