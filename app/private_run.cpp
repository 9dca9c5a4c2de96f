// The run of the command-line host in a directory of its own: the names
// made absolute, NAMES.DAT written there, the working directory moved
// there around LGO and back, and the directory removed on every path out,
// an interruption too (a killed run's is removed by a later one). Only the
// command calls LGO this way; the host library beside libkorva holds none
// of it.
#include "host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

#include "interruptions.h"
#include "korva/lgo.h"
#include "owned_folders.h"

namespace {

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

std::string Make_Run_Identity() {
    static unsigned long long runs = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const unsigned long long nanoseconds = static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    char text[64];
    std::snprintf(text, sizeof text, "%llx-%lx-%llu", nanoseconds, static_cast<long>(getpid()), ++runs);
    return text;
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
    std::string root = Temporary_Root();
    if (root[0] != '/') {
        std::string cwd;
        if (!Working_Directory(cwd)) {
            problem = "cannot tell the working directory, against which $TMPDIR is read";
            return false;
        }
        root = Absolute_Name(cwd, root);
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
    Remove_Leftovers_Of_Killed_Runs(root, true);

    // An interruption from here on removes what the run made (the caller
    // has armed the removal): until each is noted, the signals wait.
    Hold_Interruptions();
    bool ran = false, returned = true;
    int lock = -1;
    const std::string directory = Make_Owned_Folder(root, "korva-", lock);
    if (directory.empty()) {
        problem = "cannot make a directory for the names file under " + root + ": " + std::strerror(errno);
        Release_Interruptions();
    } else {
        Remove_On_Interruption(directory, true);
        const std::string names_file = directory + "/" + kNamesFile;
        Remove_On_Interruption(names_file, false);
        if (request.input_text != nullptr) {
            absolute.input = directory + "/" + request.input_text_name;
            Remove_On_Interruption(absolute.input, false);
        }
        Release_Interruptions();
        bool input_written = true;
        if (request.input_text != nullptr) {
            std::FILE* in = std::fopen(absolute.input.c_str(), "wb");
            input_written = in != nullptr && std::fwrite(request.input_text->data(), 1, request.input_text->size(),
                                                         in) == request.input_text->size();
            if (in != nullptr && std::fclose(in) != 0) input_written = false;
            if (!input_written) problem = "cannot keep the standard input in " + absolute.input;
        }
        if (input_written && Write_Names_File_In(directory, absolute, request.identity, problem)) {
            if (chdir(directory.c_str()) == 0) {
                code = LGO(10004, request.decimal_mode);
                ran = true;
                returned = fchdir(back) == 0;
            } else {
                problem = "cannot enter " + directory + ": " + std::strerror(errno);
            }
        }
        Hold_Interruptions();
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
        for (const std::string& path : {names_file, absolute.input, directory}) Forget_On_Interruption(path);
        if (lock >= 0) close(lock);
        Release_Interruptions();
    }
    close(back);
    if (ran && !returned) {
        problem = "the run ended with code " + std::to_string(code) +
                  ", but the working directory could not be entered again";
        return false;
    }
    return ran;
}
