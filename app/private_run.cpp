// The run of the command-line host in a directory of its own: the names
// made absolute, NAMES.DAT written there, the working directory moved
// there around LGO and back, and the directory removed on every path out,
// an interruption too. The three outputs are written in a folder of the run
// beside each and moved to their names when the engine has returned, so that
// an output is either whole or not there. Only the command calls LGO this
// way; the host library beside libkorva holds none of it.
#include "host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <vector>

#include <sys/stat.h>

#include "korva/lgo.h"

namespace {

// What an interrupted run leaves to remove, for the signal handler: files
// first, then the folders that held them. Set before the handlers are armed,
// left alone until they are disarmed.
std::vector<std::string> g_files_to_remove;
std::vector<std::string> g_folders_to_remove;
volatile std::sig_atomic_t g_private_directory_armed = 0;

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void Remove_Private_Directory_And_Die(int signal_number) {
    if (g_private_directory_armed) {
        for (const std::string& file : g_files_to_remove) unlink(file.c_str());
        for (const std::string& folder : g_folders_to_remove) rmdir(folder.c_str());
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

struct Saved_Handlers {
    struct sigaction previous[std::size(kCleanedSignals)] {};
    bool installed[std::size(kCleanedSignals)] {};
};

// A signal the caller ignores (nohup) stays ignored.
void Arm_Cleanup(Saved_Handlers& saved) {
    g_private_directory_armed = 1;
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
        struct sigaction current {};
        if (sigaction(kCleanedSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = Remove_Private_Directory_And_Die;
        sigemptyset(&cleanup.sa_mask);
        saved.installed[i] = sigaction(kCleanedSignals[i], &cleanup, &saved.previous[i]) == 0;
    }
}

void Disarm_Cleanup(const Saved_Handlers& saved) {
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i)
        if (saved.installed[i]) sigaction(kCleanedSignals[i], &saved.previous[i], nullptr);
    g_private_directory_armed = 0;
}

bool Working_Directory(std::string& directory) {
    std::error_code error;
    const std::filesystem::path cwd = std::filesystem::current_path(error);
    if (error) return false;
    directory = cwd.string();
    return true;
}

// `name` against `directory`, without the "." steps a user may type
// ("./pile.txt"); ".." stays, since the folder before it may be a link.
std::string Absolute_Name(const std::string& directory, const std::string& name) {
    std::filesystem::path joined = name.empty() || name[0] != '/' ? std::filesystem::path(directory) / name
                                                                   : std::filesystem::path(name);
    std::filesystem::path clean;
    for (const std::filesystem::path& part : joined)
        if (part != "." && !part.empty()) clean /= part;
    return clean.string();
}

std::string Temporary_Root() {
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && tmpdir[0] != '\0' ? tmpdir : "/tmp";
}

sigset_t Cleaned_Signals() {
    sigset_t cleaned;
    sigemptyset(&cleaned);
    for (int signal_number : kCleanedSignals) sigaddset(&cleaned, signal_number);
    return cleaned;
}

// One output written under its own name in a folder of the run beside it.
struct Staged_Output {
    std::string* engine_name;  // what the engine is told
    std::string target;
    std::string staged;  // empty when the engine writes the target itself
};

std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A folder of the run beside each output, where the engine writes it. An
// output that is the null device, that exists and cannot be written, or
// whose folder takes no new folder, goes to the engine as it is: the engine
// writes it in place or refuses it.
void Stage_Outputs(Run_Names& absolute, std::vector<Staged_Output>& staged, std::vector<std::string>& folders) {
    for (std::string* name : {&absolute.report, &absolute.plot, &absolute.messages}) {
        Staged_Output out{name, *name, ""};
        struct stat st {};
        const bool exists = stat(name->c_str(), &st) == 0;
        if (*name == "/dev/null" || (exists && (!S_ISREG(st.st_mode) || access(name->c_str(), W_OK) != 0))) {
            staged.push_back(out);
            continue;
        }
        const std::string folder = Folder_Of(*name);
        std::string made;
        for (std::size_t k = 0; k < staged.size(); ++k)
            if (!staged[k].staged.empty() && Folder_Of(staged[k].target) == folder) made = Folder_Of(staged[k].staged);
        if (made.empty()) {
            std::string pattern = (folder == "/" ? "" : folder) + "/.korva-XXXXXX";
            if (mkdtemp(pattern.data()) != nullptr) {
                made = pattern;
                folders.push_back(made);
            }
        }
        const std::string staged_name = made + name->substr(name->find_last_of('/'));
        if (!made.empty() && staged_name.size() <= kLongestEngineFileName) {
            out.staged = staged_name;
            *name = staged_name;
        }
        staged.push_back(out);
    }
}

// Moves each staged output that the engine wrote to its name.
bool Move_Staged_Outputs(const std::vector<Staged_Output>& staged, std::string& problem) {
    bool moved = true;
    for (const Staged_Output& out : staged) {
        if (out.staged.empty() || access(out.staged.c_str(), F_OK) != 0) continue;
        if (std::rename(out.staged.c_str(), out.target.c_str()) != 0) {
            if (moved) problem = "cannot put the output " + out.target + " in its place: " + std::strerror(errno);
            unlink(out.staged.c_str());
            moved = false;
        }
    }
    return moved;
}

}  // namespace

std::string Make_Run_Identity() {
    static unsigned long long runs = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const unsigned long long nanoseconds =
        static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    char text[64];
    std::snprintf(text, sizeof text, "%llx-%lx-%llu", nanoseconds, static_cast<long>(getpid()), ++runs);
    return text;
}

void Hold_Interruptions() {
    const sigset_t cleaned = Cleaned_Signals();
    sigprocmask(SIG_BLOCK, &cleaned, nullptr);
}

void Release_Interruptions() {
    const sigset_t cleaned = Cleaned_Signals();
    sigprocmask(SIG_UNBLOCK, &cleaned, nullptr);
}

bool Absolute_Run_Names(const Run_Names& names, Run_Names& absolute, std::string& problem) {
    std::string cwd;
    if (!Working_Directory(cwd)) {
        problem = "cannot tell the working directory, against which the file names are read";
        return false;
    }
    const std::string* const given[4] = {&names.input, &names.report, &names.plot, &names.messages};
    std::string* const made[4] = {&absolute.input, &absolute.report, &absolute.plot, &absolute.messages};
    for (int k = 0; k < 4; ++k) {
        *made[k] = Absolute_Name(cwd, *given[k]);
        if (made[k]->find('\n') != std::string::npos) {
            problem = "file name holding a line break: " + *given[k];
            return false;
        }
        // A cut name would be another file, which the run would overwrite.
        if (made[k]->size() > kLongestEngineFileName) {
            problem = "file name too long for the engine: " + *given[k] + " is " + std::to_string(made[k]->size()) +
                      " characters long from the root, and the engine reads at most " +
                      std::to_string(kLongestEngineFileName) +
                      "; give a shorter name or run korva from a folder nearer the root";
            return false;
        }
    }
    return true;
}

bool Run_Staged(const Run_Names& names, const Run_Request& request, int& code, std::string& problem) {
    Run_Names absolute;
    if (!Absolute_Run_Names(names, absolute, problem)) return false;
    std::string pattern = Temporary_Root() + "/korva-XXXXXX";
    if (pattern[0] != '/') {
        std::string cwd;
        if (!Working_Directory(cwd)) {
            problem = "cannot tell the working directory, against which $TMPDIR is read";
            return false;
        }
        pattern = Absolute_Name(cwd, pattern);
    }
#ifdef O_PATH
    const int back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
    const int back = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
    if (back < 0) {
        problem = std::string("cannot hold on to the working directory: ") + std::strerror(errno);
        return false;
    }

    // An interruption from here on removes what the run made: until the
    // handlers stand, the signals wait.
    const sigset_t cleaned = Cleaned_Signals();
    sigset_t previous_mask;
    sigprocmask(SIG_BLOCK, &cleaned, &previous_mask);
    Saved_Handlers saved;
    bool ran = false, returned = true, moved = true;
    std::vector<Staged_Output> staged;
    std::vector<std::string> output_folders;
    if (mkdtemp(pattern.data()) == nullptr) {
        problem = "cannot make a directory for the names file under " + Temporary_Root() + ": " + std::strerror(errno);
    } else {
        if (request.input_text != nullptr) absolute.input = pattern + "/" + request.input_text_name;
        Stage_Outputs(absolute, staged, output_folders);
        g_files_to_remove = {pattern + "/" + kNamesFile};
        if (request.input_text != nullptr) g_files_to_remove.push_back(absolute.input);
        for (const Staged_Output& out : staged)
            if (!out.staged.empty()) g_files_to_remove.push_back(out.staged);
        g_folders_to_remove = output_folders;
        g_folders_to_remove.push_back(pattern);
        Arm_Cleanup(saved);
        sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
        bool input_written = true;
        if (request.input_text != nullptr) {
            std::FILE* in = std::fopen(absolute.input.c_str(), "wb");
            input_written = in != nullptr &&
                            std::fwrite(request.input_text->data(), 1, request.input_text->size(), in) ==
                                request.input_text->size();
            if (in != nullptr && std::fclose(in) != 0) input_written = false;
            if (!input_written) problem = "cannot keep the standard input in " + absolute.input;
        }
        if (input_written && Write_Names_File_In(pattern, absolute, request.identity, problem)) {
            if (chdir(pattern.c_str()) == 0) {
                code = LGO(10004, request.decimal_mode);
                ran = true;
                returned = fchdir(back) == 0;
            } else {
                problem = "cannot enter " + pattern + ": " + std::strerror(errno);
            }
        }
        sigprocmask(SIG_BLOCK, &cleaned, nullptr);
        if (ran) moved = Move_Staged_Outputs(staged, problem);
        for (const Staged_Output& out : staged)
            if (!out.staged.empty()) unlink(out.staged.c_str());
        for (const std::string& folder : output_folders) rmdir(folder.c_str());
        std::error_code ignored;
        std::filesystem::remove_all(pattern, ignored);
        Disarm_Cleanup(saved);
    }
    sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
    close(back);
    if (ran && !returned) {
        problem = "the run ended with code " + std::to_string(code) +
                  ", but the working directory could not be entered again";
        return false;
    }
    if (ran && !moved) {
        problem = "the run ended with code " + std::to_string(code) + ", but " + problem;
        return false;
    }
    return ran;
}
