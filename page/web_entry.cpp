// The page's entry to the engine: one run of an input held in memory. The
// files live in the module's in-memory file system; the page reads the
// report, plot-data and runtime-message files back from there itself.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/host.h"
#include "korva/lgo.h"
#include "results/model/run_messages.h"
#include "results/reading/range_warning_lines.h"
#include "results/results.h"

namespace {

std::string& Words() {
    static std::string words;
    return words;
}

std::string& Files() {
    static std::string files;
    return files;
}

std::string& Json() {
    static std::string json;
    return json;
}

std::string& Told() {
    static std::string told;
    return told;
}

std::string& Html() {
    static std::string html;
    return html;
}

// The model of the last run, kept so that the page and the CSV files are
// written only when the page asks for them: the live feedback of the editor
// wants the JSON alone.
korva_results::Run_Results& Last_Results() {
    static korva_results::Run_Results results;
    return results;
}

// The name from the root: the command gives the engine its names so, and the
// report names the folder of the run. The results keep the names as given.
std::string From_The_Root(const char* name) {
    if (name[0] == '/') return name;
    std::string folder(4096, '\0');
    if (getcwd(folder.data(), folder.size()) == nullptr) return name;
    folder.resize(std::strlen(folder.c_str()));
    return folder + (folder.back() == '/' ? "" : "/") + name;
}

}  // namespace

extern "C" {

// Runs the input file `input` (already written by the page) as the command
// `korva input --json` does; returns the completion code.
__attribute__((used)) int korva_web_run(const char* input, int decimal_mode) {
    const Run_Names names = Derive_Run_Names(input);
    Files() = names.report + '\n' + names.plot + '\n' + names.messages;
    Last_Results() = korva_results::Run_Results{};
    Html().clear();
    Told().clear();
    std::string problem;
    if (!Write_Names_File(Derive_Run_Names(From_The_Root(input)), problem)) {
        Words() = problem;
        Json().clear();
        return -1;
    }
    const int code = LGO(10004, decimal_mode);
    Words() = Explain_Completion_Code(code);
    Last_Results() = korva_results::Read_Run_Results(
        {names.input, names.report, names.plot, names.messages}, {code, Words(), Exit_Status(code)},
        decimal_mode == 2 ? ',' : '.');
    Json() = korva_results::Results_Json(Last_Results());
    // What the command tells on its terminal after a run that did not end
    // normally: the values out of their typical range and each error, every
    // one with the input line it names, as "INPUT:LINE: text".
    Told().clear();
    if (code != 0)
        Told() = korva_results::Range_Warning_Lines(names.report, names.input) +
                 korva_results::Terminal_Messages(Last_Results(), names.input);
    return code;
}

__attribute__((used)) const char* korva_web_words() { return Words().c_str(); }

// The report, plot-data and runtime-message files of the last run, one a line.
__attribute__((used)) const char* korva_web_files() { return Files().c_str(); }

__attribute__((used)) const char* korva_web_json() { return Json().c_str(); }

// The lines the command writes to its error stream after the last run.
__attribute__((used)) const char* korva_web_told() { return Told().c_str(); }

// The results page of the last run, as `korva input --html` writes it.
__attribute__((used)) const char* korva_web_html() {
    Html() = korva_results::Results_Html(Last_Results());
    return Html().c_str();
}

// The CSV files of the last run, as `korva input --csv directory` writes
// them, into `directory` of the in-memory file system; the text of the
// problem, empty when they were written.
__attribute__((used)) const char* korva_web_csv(const char* directory) {
    static std::string problem;
    problem.clear();
    korva_results::Write_Results_Csv(Last_Results(), directory, problem);
    return problem.c_str();
}
}
