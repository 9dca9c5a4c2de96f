// The run of the command-line host in a directory of its own: the names
// made absolute, NAMES.DAT written there, the working directory moved
// there around LGO and back, and the directory removed on every path out,
// an interruption too. Only the command calls LGO this way; the host
// library beside libkorva holds none of it.
#include "host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "korva/lgo.h"

namespace {

// Where an interrupted run's private directory is, for the signal handler:
// set before the handlers are armed, cleared after they are disarmed.
std::string g_private_names_file;
std::string g_private_directory;
volatile std::sig_atomic_t g_private_directory_armed = 0;

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void Remove_Private_Directory_And_Die(int signal_number) {
    if (g_private_directory_armed) {
        unlink(g_private_names_file.c_str());
        rmdir(g_private_directory.c_str());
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

}  // namespace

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

bool Run_In_Private_Directory(const Run_Names& names, int decimal_mode, int& code, std::string& problem) {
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

    // An interruption from here on removes the directory: until the
    // handlers stand, the signals wait.
    sigset_t cleaned, previous_mask;
    sigemptyset(&cleaned);
    for (int signal_number : kCleanedSignals) sigaddset(&cleaned, signal_number);
    sigprocmask(SIG_BLOCK, &cleaned, &previous_mask);
    Saved_Handlers saved;
    bool ran = false, returned = true;
    if (mkdtemp(pattern.data()) == nullptr) {
        problem = "cannot make a directory for the names file under " + Temporary_Root() + ": " + std::strerror(errno);
    } else {
        g_private_directory = pattern;
        g_private_names_file = pattern + "/" + kNamesFile;
        Arm_Cleanup(saved);
        sigprocmask(SIG_SETMASK, &previous_mask, nullptr);
        if (Write_Names_File_In(pattern, absolute, problem)) {
            if (chdir(pattern.c_str()) == 0) {
                code = LGO(10004, decimal_mode);
                ran = true;
                returned = fchdir(back) == 0;
            } else {
                problem = "cannot enter " + pattern + ": " + std::strerror(errno);
            }
        }
        sigprocmask(SIG_BLOCK, &cleaned, nullptr);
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
    return ran;
}

