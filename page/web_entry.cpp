// The page's entry to the engine: one run of an input held in memory. The
// files live in the module's in-memory file system; the page reads the
// report, plot-data and runtime-message files back from there itself.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "korva/lgo.h"
#include "results/model/run_messages.h"
#include "results/reading/range_warning_lines.h"
#include "results/results.h"
#include "verification/runner/verify.h"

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

// The page's Verify: the suite's files, its cases as this module's code
// judges them, and the stamp of the report. Each input runs in a fresh
// instance of the module, as the command loads a fresh copy of the engine
// for each; this instance only reads and judges what those runs wrote.
struct Web_Verification {
    std::vector<korva_verify::Suite_File> files;
    std::vector<korva_verify::Verify_Case> cases;
    korva_verify::Verify_Stamp stamp;
    std::string problem;  // why the suite cannot run
    std::string text;     // the last text handed to the page
};

Web_Verification& Verification() {
    static Web_Verification v;
    return v;
}

std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    Last_Results() = korva_results::Read_Run_Results({names.input, names.report, names.plot, names.messages},
                                                     {code, Words(), Exit_Status(code)}, decimal_mode == 2 ? ',' : '.');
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

// A file of the suite, written by the page at `path`, by its name from the
// suite's folder ("cases/....ref").
__attribute__((used)) void korva_web_verify_file(const char* path, const char* name) {
    Verification().files.push_back({name, Read_Text(path)});
}

// Reads the cases from the files handed over and stamps the report: the
// suite as `where`, the engine and the code that judges (both this module)
// as `engine` with the checksum of the file `engine_file`, the machine as
// `machine`. The inputs to run, one a line in the order the cases first
// name them; empty when the suite cannot run, with the reason in
// korva_web_verify_report("problem"). The files handed over are let go: the
// next file begins another verification.
__attribute__((used)) const char* korva_web_verify_begin(const char* where, const char* engine, const char* engine_file,
                                                         const char* machine) {
    Web_Verification& v = Verification();
    std::vector<korva_verify::Suite_File> files;
    files.swap(v.files);
    v = Web_Verification{};
    if (!korva_verify::Read_Suite(files, where, v.cases, v.problem)) {
        v.cases.clear();
        return v.text.c_str();
    }
    v.stamp.version = KORVA_VERSION;
    v.stamp.engine_path = v.stamp.command_path = engine;
    v.stamp.engine_sha256 = v.stamp.command_sha256 = korva_verify::File_Sha256(engine_file);
    v.stamp.machine = machine;
    v.stamp.date = korva_verify::Utc_Now();
    v.stamp.suite_path = where;
    korva_verify::Stamp_Suite(files, v.cases, v.stamp);
    for (const std::string& input : korva_verify::Inputs_Of(v.cases)) v.text += input + '\n';
    return v.text.c_str();
}

// Judges the cases of `input` by the run that ended with `code`, whose files
// the page wrote into `folder` as the command names them: the input under
// its own name, run.report.txt, run.plot.txt and run.messages.txt. When the
// input could not run, `problem` says why and the folder is not read.
__attribute__((used)) void korva_web_verify_judge(const char* input, const char* folder, int code,
                                                  const char* problem) {
    korva_verify::Run_Outcome run;
    if (problem[0] != '\0') {
        run.problem = problem;
    } else {
        const std::string at = std::string(folder) + "/";
        run = korva_verify::Outcome_Of_Run({at + input, at + "run.report.txt", at + "run.plot.txt",
                                            at + "run.messages.txt"},
                                           code, "");
    }
    korva_verify::Judge_Input(Verification().cases, input, run);
}

// The verification's report once every input is judged, as `korva --verify`
// gives it: "json", "html" and "text" as its files, "lines" as its terminal
// lines, "tally" its last line; "problem" why the suite could not run.
__attribute__((used)) const char* korva_web_verify_report(const char* kind) {
    Web_Verification& v = Verification();
    const std::string k = kind;
    if (k == "json")
        v.text = korva_verify::Verify_Json(v.cases, v.stamp);
    else if (k == "html")
        v.text = korva_verify::Verify_Html(v.cases, v.stamp);
    else if (k == "text")
        v.text = korva_verify::Verify_Text(v.cases, v.stamp);
    else if (k == "lines")
        v.text = korva_verify::Group_Lines(v.cases) + korva_verify::Tally_Line(v.cases);
    else if (k == "tally")
        v.text = korva_verify::Tally_Line(v.cases);
    else if (k == "problem")
        v.text = v.problem;
    else
        v.text.clear();
    return v.text.c_str();
}
}
