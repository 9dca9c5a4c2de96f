// korva --verify: the suite's files read from its folder, every input run
// through an engine library loaded for the purpose, the cases judged by the
// verification the page shares (verify_suite.cpp), and the report written.
#include "verification/runner/verify.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/host.h"
#include "korva/lgo.h"
#include "results/files/output_file.h"
#include "results/results.h"

namespace korva_verify {
namespace {

constexpr int kAllAgree = 0;
constexpr int kSomeDisagree = 1;
// Also the result when a report file that was asked for cannot be written, whatever the verdicts
// are.
constexpr int kCannotRun = 2;

// "/usr/bin/korva" gives "/usr/bin" and a bare "korva" gives ".". "/korva" gives an empty string,
// to which Default_Suite's "/../share" still adds up to a path from the root.
std::string Folder_Of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool Is_Directory(const std::string& path) {
    struct stat s {};
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// An unreadable file and an empty one both give an empty string; Copy_File and Run_Input take that
// as failure.
std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}


// The folder the suite is installed in: beside the command's share folder,
// or the source tree's when the command runs from its build folder.
std::string Default_Suite(const std::string& exe_folder) {
    // A folder named by the environment is taken without looking for cases in it; a variable set
    // to nothing counts as unset.
    if (const char* env = std::getenv("KORVA_VERIFICATION_SUITE"); env && *env) return env;
    const std::string installed = exe_folder + "/../share/korva/verification";
    if (Is_Directory(installed + "/cases")) return installed;
#ifdef KORVA_SOURCE_VERIFICATION
    if (Is_Directory(std::string(KORVA_SOURCE_VERIFICATION) + "/cases")) return KORVA_SOURCE_VERIFICATION;
#endif
    // Returned although it has no cases folder, so that the reason Run_Verify prints can name the
    // place where the suite was expected.
    return installed;
}

// The engine this command itself is linked with.
std::string Default_Engine() {
    Dl_info info{};
    // The loader is asked which file holds the address of LGO, so the answer is the library in use
    // rather than a guess from the folder layout.
    if (dladdr(reinterpret_cast<void*>(&LGO), &info) != 0 && info.dli_fname) {
        char resolved[4096];
        if (realpath(info.dli_fname, resolved)) return resolved;
        return info.dli_fname;
    }
    return "";
}

bool Copy_File(const std::string& from, const std::string& to) {
    const std::string text = Read_Text(from);
    if (text.empty()) return false;
    return korva_results::Write_Whole_File(to, text);
}

using Lgo_Function = int (*)(int, int);

// A fresh instance of the engine for each input: a private copy of the
// library, loaded and unloaded again, so that no input inherits what another
// left in the records.
struct Engine_Instance {
    // Source is the library under test and is only read; the copies, and the folders of the runs,
    // are made in scratch.
    std::string source, scratch;
    int copies = 0;
    // Path of the copy loaded last; empty before the first load.
    std::string copy;
};

// On success the caller owns handle and must close it; on failure nothing is left for it to close.
// A copy that was unloaded is used again, since loading it anew starts from fresh data. One that
// stayed in memory would keep its old data, so the next input gets a file of another name:
// engine-2.so after engine-1.so.
bool Load_Instance(Engine_Instance& e, void*& handle, Lgo_Function& lgo, std::string& problem) {
    if (e.copy.empty() || dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        if (!e.copy.empty()) {
            // Still loaded (the library could not be unloaded): a new copy.
            void* still = dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
            if (still) dlclose(still);
        }
        e.copy = e.scratch + "/engine-" + std::to_string(++e.copies) + ".so";
        if (!Copy_File(e.source, e.copy)) {
            problem = "cannot copy the engine library " + e.source;
            return false;
        }
    }
    // RTLD_NOW makes a missing symbol fail here, with a reason, rather than in the middle of a
    // run. RTLD_LOCAL keeps the copy's symbols from serving libraries loaded later.
    handle = dlopen(e.copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        problem = "cannot load the engine library " + e.source + ": " + (why ? why : "unknown reason");
        return false;
    }
    // Looked up by its plain name, so the library must export LGO with C linkage.
    lgo = reinterpret_cast<Lgo_Function>(dlsym(handle, "LGO"));
    if (!lgo) {
        dlclose(handle);
        problem = "the library " + e.source + " has no LGO";
        return false;
    }
    return true;
}


// Runs one input in a folder of its own, run-1, run-2 and so on, so the files read afterwards
// cannot be those of another input. On a failure here, problem says why and ran keeps its false.
Run_Outcome Run_Input(Engine_Instance& engine, const std::string& input, const std::string& text, int index) {
    Run_Outcome out;
    const std::string dir = engine.scratch + "/run-" + std::to_string(index);
    if (mkdir(dir.c_str(), 0700) != 0) {
        out.problem = "cannot make the scratch folder " + dir;
        return out;
    }
    // Run_Verify passes an empty text for an input the suite does not hold, so an empty input file
    // is reported in the same way.
    if (text.empty()) {
        out.problem = "the suite has no input " + input;
        return out;
    }
    Run_Names names;
    names.input = dir + "/" + input;
    names.report = dir + "/run.report.txt";
    names.plot = dir + "/run.plot.txt";
    names.messages = dir + "/run.messages.txt";
    std::string problem;
    // The same identity goes into the names file and to Outcome_Of_Run, which ties the results
    // that are read to this run.
    const std::string identity = Make_Run_Identity();
    if (!korva_results::Write_Whole_File(names.input, text) || !Write_Names_File_In(dir, names, identity, problem)) {
        out.problem = problem.empty() ? "cannot write the input in " + dir : problem;
        return out;
    }
    void* handle = nullptr;
    Lgo_Function lgo = nullptr;
    if (!Load_Instance(engine, handle, lgo, out.problem)) return out;
    // LGO is passed no path, and the names file was written in dir, so the process has to be in
    // dir before the call. The old folder is noted first for the way back.
    char here[4096];
    if (!getcwd(here, sizeof here) || chdir(dir.c_str()) != 0) {
        dlclose(handle);
        out.problem = "cannot enter the scratch folder " + dir;
        return out;
    }
    const int code = lgo(10004, 1);
    // The working folder belongs to the whole process: the report paths in the options may be
    // relative and are opened after the last run.
    const bool back = chdir(here) == 0;
    dlclose(handle);
    if (!back) {
        out.problem = "cannot return to the working folder";
        return out;
    }
    return Outcome_Of_Run(names, code, identity);
}

// Reads like "node (Linux 6.1.0, x86_64)"; empty when uname fails.
std::string Machine() {
    utsname u{};
    std::string text;
    if (uname(&u) == 0) text = std::string(u.nodename) + " (" + u.sysname + " " + u.release + ", " + u.machine + ")";
    return text;
}


bool Make_Scratch(std::string& folder) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/korva-verify-XXXXXX";
    // Mkdtemp writes the folder's real name over the X's, so it needs a writable, terminated copy
    // of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return false;
    folder = buffer.data();
    return true;
}

// The contents go first, because rmdir removes only an empty folder. Failures are not reported.
void Remove_Tree(const std::string& path) {
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            const std::string full = path + "/" + name;
            if (Is_Directory(full))
                Remove_Tree(full);
            else
                unlink(full.c_str());
        }
        closedir(d);
    }
    rmdir(path.c_str());
}


// Every file of the suite below `folder`, by its name from the suite's own
// folder, with its bytes; compiled Python that running the reference code
// leaves is not part of the suite, nor is the code that runs it (runner/,
// built into the command and stamped as the command), so that a suite run
// from the source tree and an installed one carry the same files.
void Read_Suite_Files(const std::string& suite, const std::string& relative, std::vector<Suite_File>& out) {
    const std::string folder = relative.empty() ? suite : suite + "/" + relative;
    // The names are gathered and the folder closed before going deeper, so a deep tree does not
    // hold one open folder per level.
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            // The test for a leading dot also drops "." and "..", without which the recursion
            // would not end.
            if (name.empty() || name[0] == '.' || name == "__pycache__") continue;
            // Skipped at the top level only; a folder called runner further down is still read.
            if (relative.empty() && name == "runner") continue;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".pyc") == 0) continue;
            names.push_back(name);
        }
        closedir(d);
    }
    for (const std::string& name : names) {
        const std::string inner = relative.empty() ? name : relative + "/" + name;
        if (Is_Directory(suite + "/" + inner))
            Read_Suite_Files(suite, inner, out);
        else
            out.push_back({inner, Read_Text(suite + "/" + inner)});
    }
}

}  // namespace

int Run_Verify(const Verify_Options& options, const char* argv0) {
    char exe[4096];
    const ssize_t got = readlink("/proc/self/exe", exe, sizeof exe - 1);
    // Readlink does not terminate what it writes, so the string is cut to the length returned. If
    // the link cannot be read, argv0 stands in.
    const std::string exe_path = got > 0 ? std::string(exe, static_cast<std::size_t>(got)) : argv0;
    std::string suite = options.suite.empty() ? Default_Suite(Folder_Of(exe_path)) : options.suite;
    // A path that cannot be resolved stays as it was given, and the message about it shows what
    // the user typed.
    if (char resolved[4096]; realpath(suite.c_str(), resolved)) suite = resolved;
    std::string engine_path = options.engine.empty() ? Default_Engine() : options.engine;
    if (!engine_path.empty()) {
        char resolved[4096];
        if (realpath(engine_path.c_str(), resolved)) engine_path = resolved;
    }
    std::vector<Suite_File> files;
    Read_Suite_Files(suite, "", files);
    std::vector<Verify_Case> cases;
    std::string problem;
    if (!Read_Suite(files, suite, cases, problem)) {
        std::fprintf(stderr, "korva: %s\n", problem.c_str());
        return kCannotRun;
    }
    struct stat engine_status {};
    if (engine_path.empty() || stat(engine_path.c_str(), &engine_status) != 0 || !S_ISREG(engine_status.st_mode)) {
        std::fprintf(stderr, "korva: no engine library %s\n",
                     engine_path.empty() ? "found beside the command" : engine_path.c_str());
        return kCannotRun;
    }
    Engine_Instance engine;
    engine.source = engine_path;
    // Made after the checks of suite and engine, so the returns above leave no folder behind.
    if (!Make_Scratch(engine.scratch)) {
        std::fprintf(stderr, "korva: cannot make a scratch folder for the suite\n");
        return kCannotRun;
    }
    Verify_Stamp stamp;
    stamp.version = KORVA_VERSION;
    stamp.engine_path = engine_path;
    stamp.engine_sha256 = File_Sha256(engine_path);
    stamp.command_path = exe_path;
    stamp.command_sha256 = File_Sha256(exe_path);
    stamp.machine = Machine();
    stamp.date = Utc_Now();
    stamp.suite_path = suite;
    // Comes last because the checksum of the whole manifest takes in the engine's and the
    // command's, which must already be in the stamp.
    Stamp_Suite(files, cases, stamp);

    // Points into files, which must stay unchanged while the inputs run; it saves copying the
    // texts.
    std::map<std::string, const std::string*> texts;
    for (const Suite_File& f : files) texts[f.name] = &f.bytes;
    const std::string nothing;
    std::string fatal;
    int index = 0;
    for (const std::string& input : Inputs_Of(cases)) {
        const auto text = texts.find("inputs/" + input);
        const Run_Outcome run = Run_Input(engine, input, text == texts.end() ? nothing : *text->second, ++index);
        // A library that cannot be copied or loaded would fail the later inputs alike, so the
        // suite stops. The test goes by the words of Load_Instance's messages, which must keep
        // "engine library". Other failures are left to Judge_Input and count against the cases of
        // that input.
        if (!run.ran && run.problem.find("engine library") != std::string::npos) {
            fatal = run.problem;
            break;
        }
        Judge_Input(cases, input, run);
    }
    // Done before looking at fatal, so the scratch folder goes away on both paths.
    Remove_Tree(engine.scratch);
    if (!fatal.empty()) {
        std::fprintf(stderr, "korva: %s\n", fatal.c_str());
        return kCannotRun;
    }

    std::printf("Korva %s verification against %s\n", KORVA_VERSION, engine_path.c_str());
    std::printf("SHA-256 of the engine:    %s\n", stamp.engine_sha256.c_str());
    std::printf("Command:                  %s\n", stamp.command_path.c_str());
    std::printf("SHA-256 of the command:   %s\n", stamp.command_sha256.c_str());
    std::printf("Suite:                    %s (%zu files)\n", suite.c_str(), stamp.suite_files.size());
    std::printf("SHA-256 of the suite:     %s\n", stamp.suite_sha256.c_str());
    std::printf("SHA-256 of all of them:   %s\n", stamp.all_sha256.c_str());
    std::fputs(Group_Lines(cases).c_str(), stdout);
    bool written = true;
    // A report that cannot be written does not stop the others; it is remembered and decides the
    // exit code after the tally.
    if (!options.json.empty() && !korva_results::Write_Whole_File(options.json, Verify_Json(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.json.c_str());
        written = false;
    }
    if (!options.html.empty() && !korva_results::Write_Whole_File(options.html, Verify_Html(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.html.c_str());
        written = false;
    }
    if (!options.text.empty() && !korva_results::Write_Whole_File(options.text, Verify_Text(cases, stamp))) {
        std::fprintf(stderr, "korva: cannot write %s\n", options.text.c_str());
        written = false;
    }
    std::fputs(Tally_Line(cases).c_str(), stdout);
    if (!written) return kCannotRun;
    // All_of is true for an empty list, but Read_Suite has already refused a suite without cases.
    const bool all_agree = std::all_of(cases.begin(), cases.end(), [](const Verify_Case& vc) { return vc.agrees; });
    return all_agree ? kAllAgree : kSomeDisagree;
}

}  // namespace korva_verify
