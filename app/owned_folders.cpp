// Folders owned by a run's process, and what killed runs left of them.
#include "owned_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

#include "folder_paths.h"
#include "placement_journal.h"

namespace {

// The process that wrote its name in a folder of this kind ("PREFIX1234-abcdef"),
// or 0 when the name is not of that kind.
long Owner_In_Name(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    std::size_t at = prefix.size();
    long pid = 0;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 100000000)
        pid = pid * 10 + (name[at++] - '0');
    if (pid <= 0 || at == prefix.size() || name.size() != at + 7 || name[at] != '-') return 0;
    for (std::size_t k = at + 1; k < name.size(); ++k)
        if (!std::isalnum(static_cast<unsigned char>(name[k]))) return 0;
    return pid;
}

bool Process_Lives(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

}  // namespace

std::string Make_Owned_Folder(const std::string& parent, const char* prefix, int& lock) {
    std::string pattern = In(parent, prefix + std::to_string(getpid()) + "-XXXXXX");
    lock = -1;
    if (mkdtemp(pattern.data()) == nullptr) return "";
    // Held until the process ends: a later run that gets it knows the owner gone.
    lock = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) flock(lock, LOCK_EX | LOCK_NB);
    return pattern;
}

void Remove_Leftovers_Of_Killed_Runs(const std::string& folder, bool private_directories) {
    const std::string prefix = private_directories ? "korva-" : ".korva-";
    std::vector<std::string> gone;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* e = readdir(d)) {
            const long pid = Owner_In_Name(e->d_name, prefix);
            if (pid != 0 && pid != static_cast<long>(getpid()) && !Process_Lives(pid)) gone.push_back(e->d_name);
        }
        closedir(d);
    }
    for (const std::string& name : gone) {
        const std::string path = In(folder, name);
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        // A process of another namespace may hold it yet, or another run
        // be settling the placement it left, which takes milliseconds and is
        // waited for; a placement left half done is settled before its files
        // go, and a folder whose placement cannot be settled yet stays for a
        // later run.
        const bool locked = flock(fd, LOCK_EX | LOCK_NB) == 0 ||
                            (!private_directories && Holds_Placement_Journal(path) && Lock_Briefly(fd));
        if (locked && (private_directories || Settle_Left_Placement(path))) {
            std::vector<std::string> files;
            if (DIR* d = fdopendir(dup(fd))) {
                while (const dirent* e = readdir(d))
                    if (Is_Regular_Not_Link(In(path, e->d_name))) files.push_back(e->d_name);
                closedir(d);
            }
            for (const std::string& file : files) unlink(In(path, file).c_str());
            rmdir(path.c_str());
        }
        close(fd);
    }
}
