// The outputs of one run of the command as one set: locked by name, staged
// beside their targets, placed together, and what a killed run left behind
// removed by a later one.
#include "output_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <thread>

#include "host.h"
#include "output_paths.h"
#include "results/files/output_file.h"
#include "results/results.h"

namespace {

// What an interruption removes, for the signal handler. Changed only while
// the interruptions are held.
std::vector<std::string> g_files_to_remove;
std::vector<std::string> g_folders_to_remove;
volatile std::sig_atomic_t g_cleanup_armed = 0;

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[std::size(kCleanedSignals)] {};
bool g_installed[std::size(kCleanedSignals)] {};

extern "C" void Remove_And_Die(int signal_number) {
    if (g_cleanup_armed) {
        for (const std::string& file : g_files_to_remove) unlink(file.c_str());
        for (auto folder = g_folders_to_remove.rbegin(); folder != g_folders_to_remove.rend(); ++folder)
            rmdir(folder->c_str());
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Base_Of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string In(const std::string& folder, const std::string& name) {
    return (folder == "/" ? "" : folder) + "/" + name;
}

bool Is_Directory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Is_Regular_Not_Link(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The lock of an output's name, beside it.
std::string Lock_Path_Of(const std::string& target) {
    return In(Folder_Of(target), "." + Base_Of(target) + ".korva-lock");
}

// The process that wrote its name in a folder of this kind ("PREFIX1234-abcdef"),
// or 0 when the name is not of that kind.
long Owner_In_Name(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    std::size_t at = prefix.size();
    long pid = 0;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9' && pid < 100000000) pid = pid * 10 + (name[at++] - '0');
    if (pid <= 0 || at == prefix.size() || name.size() != at + 7 || name[at] != '-') return 0;
    for (std::size_t k = at + 1; k < name.size(); ++k)
        if (!std::isalnum(static_cast<unsigned char>(name[k]))) return 0;
    return pid;
}

bool Process_Lives(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// Flushed to the disk, so that a power loss after the rename finds it whole.
void Sync_Path(const std::string& path, bool folder) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Fewer files than this on one filesystem are flushed one by one.
constexpr std::size_t kFilesForOnePass = 8;

// syncfs of the filesystem `fd` lies in, on the local filesystems whose
// syncfs is known to reach the disk: a network or FUSE filesystem may write
// its files out without asking its server to keep them, which fsync of each
// file does ask. False where it was not done or failed.
bool Flushed_In_One_Pass(int fd) {
    struct statfs fs {};
    if (fstatfs(fd, &fs) != 0) return false;
    constexpr unsigned long kLocal[] = {0xEF53,       // ext2, ext3, ext4
                                        0x58465342,   // XFS
                                        0x9123683E,   // Btrfs
                                        0xF2F52010,   // F2FS
                                        0x794C7630,   // overlay (its syncfs flushes the upper filesystem)
                                        0x01021994};  // tmpfs
    const unsigned long type = static_cast<unsigned long>(fs.f_type);
    return std::find(std::begin(kLocal), std::end(kLocal), type) != std::end(kLocal) && syncfs(fd) == 0;
}

// Every file flushed to the disk, data and inode, before any is renamed: a
// power loss after a rename then finds the file whole under its new name,
// and one before the renames the earlier files under the names. fsync of
// each does that, but each new file costs its own writes of data and inode,
// waited for in turn; a set of many files (a table per load case) is
// flushed in one pass over its filesystem instead: syncfs writes every dirty
// file and inode of the filesystem and waits for them and for the disk's
// cache, which covers the staged files as fsync of each would (and reports a
// failed write of any of them since they were opened). It waits for other
// files of the filesystem as well, which is worth it only for more than a
// few files; where it is not done, each file is flushed in turn. The renames
// follow either way, and the folders they changed are flushed after them.
void Sync_Files(const std::vector<std::string>& files) {
    std::vector<std::pair<dev_t, const std::string*>> by_device;
    for (const std::string& file : files) {
        struct stat st {};
        by_device.push_back({stat(file.c_str(), &st) == 0 ? st.st_dev : dev_t{}, &file});
    }
    std::stable_sort(by_device.begin(), by_device.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t first = 0, end = 0; first < by_device.size(); first = end) {
        end = first;
        while (end < by_device.size() && by_device[end].first == by_device[first].first) ++end;
        bool done = false;
        if (end - first >= kFilesForOnePass) {
            const int fd = open(by_device[first].second->c_str(), O_RDONLY | O_CLOEXEC);
            if (fd >= 0) {
                done = Flushed_In_One_Pass(fd);
                close(fd);
            }
        }
        if (!done)
            for (std::size_t k = first; k < end; ++k) Sync_Path(*by_device[k].second, false);
    }
}

std::vector<std::string> Csv_Files_In(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = opendir(folder.c_str());
    if (d == nullptr) return names;
    // The entry's type where the folder tells it: no status call a file.
    while (const dirent* e = readdir(d))
        if (korva_results::Is_Csv_File_Name(e->d_name) &&
            (e->d_type == DT_REG || (e->d_type == DT_UNKNOWN && Is_Regular_Not_Link(In(folder, e->d_name)))))
            names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

// The test suite stops the command with SIGKILL before step N of the
// placement (KORVA_TEST_KILL_AT_PLACEMENT_STEP=N), as a power loss would.
void Placement_Step(long& step) {
    static const long kill_at = [] {
        const char* text = std::getenv("KORVA_TEST_KILL_AT_PLACEMENT_STEP");
        return text != nullptr ? std::atol(text) : 0L;
    }();
    if (++step == kill_at) std::raise(SIGKILL);
}

}  // namespace

void Remove_On_Interruption(const std::string& path, bool folder) {
    (folder ? g_folders_to_remove : g_files_to_remove).push_back(path);
}

void Forget_On_Interruption(const std::string& path) {
    for (std::vector<std::string>* list : {&g_files_to_remove, &g_folders_to_remove})
        list->erase(std::remove(list->begin(), list->end(), path), list->end());
}

void Arm_Interruption_Cleanup() {
    g_cleanup_armed = 1;
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i) {
        struct sigaction current {};
        if (sigaction(kCleanedSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction cleanup {};
        cleanup.sa_handler = Remove_And_Die;
        sigemptyset(&cleanup.sa_mask);
        g_installed[i] = sigaction(kCleanedSignals[i], &cleanup, &g_previous[i]) == 0;
    }
}

void Disarm_Interruption_Cleanup() {
    for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i)
        if (g_installed[i]) sigaction(kCleanedSignals[i], &g_previous[i], nullptr);
    g_cleanup_armed = 0;
}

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
        // A process of another namespace may hold it yet.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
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

bool Lock_Output_Names(Output_Set& set, const std::string& input, double wait_seconds, bool quiet,
                       std::string& problem) {
    std::vector<std::pair<std::string, std::string>> locks;  // lock path, output
    for (const Set_Member& m : set.members)
        if (!Is_Null_Device_Path(m.target) && m.target != "/") locks.push_back({Lock_Path_Of(m.target), m.target});
    std::sort(locks.begin(), locks.end());
    const std::string holder = "process " + std::to_string(getpid()) + ", input " + input + "\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait_seconds);
    bool waited = false;
    for (std::size_t k = 0; k < locks.size(); ++k) {
        const std::string& path = locks[k].first;
        if (k > 0 && path == locks[k - 1].first) continue;
        bool said = false;
        for (;;) {
            Hold_Interruptions();
            const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
            if (fd < 0) {
                const int error = errno;
                Release_Interruptions();
                // No folder, no earlier file to guard: the write there fails.
                if (error == ENOENT || error == ENOTDIR) break;
                problem = "cannot make the lock file " + path + " beside " + locks[k].second + ": " +
                          std::strerror(error) + "; outputs are written only where a run can lock their names";
                return false;
            }
            if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
                // The run before may have removed it as this one opened it.
                struct stat opened {}, named {};
                const bool same = fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
                                  opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
                // Written to and removed: never a file of the user's under that name.
                if (same && (!S_ISREG(opened.st_mode) || opened.st_nlink != 1)) {
                    close(fd);
                    Release_Interruptions();
                    problem = "the lock file " + path + " beside " + locks[k].second +
                              " is not one korva made (it has other names or is no regular file); nothing was run "
                              "or written";
                    return false;
                }
                if (same) {
                    // Who holds it, for a run that waits on it to name.
                    const bool noted = ftruncate(fd, 0) == 0 &&
                                       pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
                    static_cast<void>(noted);
                    set.held.push_back(fd);
                    set.lock_paths.push_back(path);
                    Remove_On_Interruption(path, false);
                    Release_Interruptions();
                    break;
                }
                close(fd);
                Release_Interruptions();
                continue;
            }
            char text[512];
            const ssize_t got = pread(fd, text, sizeof text - 1, 0);
            close(fd);
            Release_Interruptions();
            std::string other = got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string("a process");
            while (!other.empty() && (other.back() == '\n' || other.back() == '\r')) other.pop_back();
            if (std::chrono::steady_clock::now() >= deadline) {
                problem = locks[k].second + " is being written by another korva run (" + other + ")" +
                          (waited ? ", which had not ended after " : ", and --wait is ") + [&] {
                              char seconds[32];
                              std::snprintf(seconds, sizeof seconds, "%g s", wait_seconds);
                              return std::string(seconds);
                          }() + "; nothing was run or written";
                return false;
            }
            if (!said && !quiet)
                std::fprintf(stderr, "korva: waiting for another korva run (%s), which writes %s\n", other.c_str(),
                             locks[k].second.c_str());
            said = waited = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (waited && !quiet) std::fprintf(stderr, "korva: the other run has ended; this one goes on\n");
    return true;
}

bool Stage_Output_Set(Output_Set& set, bool& usage, std::string& problem) {
    usage = false;
    const std::string mark = ".korva-" + std::to_string(getpid()) + "-XXXXXX";
    // Where each is staged: a folder for the targets of each folder.
    std::vector<std::string> folders(set.members.size());
    for (std::size_t k = 0; k < set.members.size(); ++k) {
        Set_Member& m = set.members[k];
        if (Is_Null_Device_Path(m.target)) continue;
        if (m.csv_directory) {
            struct stat st {};
            if (stat(m.target.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) folders[k] = m.target;
            continue;
        }
        const std::string folder = Folder_Of(m.target);
        struct stat st {};
        const bool exists = stat(m.target.c_str(), &st) == 0;
        // The engine refuses an output it cannot write and leaves it as it is.
        if (m.engine && exists && (!S_ISREG(st.st_mode) || access(m.target.c_str(), W_OK) != 0)) continue;
        if (!Is_Directory(folder)) continue;
        folders[k] = folder;
        const std::size_t staged_length = In(In(folder, mark), Base_Of(m.target)).size();
        if (m.engine && staged_length > kLongestEngineFileName) {
            usage = true;
            problem = "file name too long for the engine once staged: " + m.what + " " + m.target + " is " +
                      std::to_string(m.target.size()) + " characters from the root; written first under " +
                      In(folder, mark) + "/ beside its name it is " + std::to_string(staged_length) +
                      ", and the engine reads at most " + std::to_string(kLongestEngineFileName) +
                      "; give a shorter name or a folder nearer the root; nothing was run or written";
            return false;
        }
    }
    std::vector<std::pair<std::string, std::string>> made;  // folder, its staging folder
    for (std::size_t k = 0; k < set.members.size(); ++k) {
        if (folders[k].empty()) continue;
        if (set.members[k].csv_directory && !Is_Directory(folders[k])) {
            // Made now, empty, so that its files can be staged in it; where
            // it cannot be, the CSV writer says so.
            std::error_code error;
            std::filesystem::create_directories(folders[k], error);
            if (!Is_Directory(folders[k])) {
                folders[k].clear();
                continue;
            }
        }
        std::string staging;
        for (const auto& [folder, its] : made)
            if (folder == folders[k]) staging = its;
        if (staging.empty()) {
            Remove_Leftovers_Of_Killed_Runs(folders[k], false);
            Hold_Interruptions();
            int lock = -1;
            staging = Make_Owned_Folder(folders[k], ".korva-", lock);
            const int error = errno;
            if (!staging.empty()) {
                Remove_On_Interruption(staging, true);
                set.staging_folders.push_back(staging);
                korva_results::Own_Staging_Folder(staging);
                if (lock >= 0) set.held.push_back(lock);
            }
            Release_Interruptions();
            if (staging.empty()) {
                problem = "cannot make a folder in " + folders[k] + " for " + set.members[k].what + " " +
                          set.members[k].target + " (" + std::strerror(error) +
                          "): every output is written there first and put in its place when the run's outputs "
                          "are all whole; nothing was run or written";
                return false;
            }
            made.push_back({folders[k], staging});
        }
        Set_Member& m = set.members[k];
        m.staged = m.csv_directory ? staging : In(staging, Base_Of(m.target));
        if (!m.csv_directory) {
            Hold_Interruptions();
            Remove_On_Interruption(m.staged, false);
            Release_Interruptions();
        }
    }
    return true;
}

bool Place_Output_Set(Output_Set& set, std::string& problem) {
    long step = 0;
    std::vector<std::vector<std::string>> csv(set.members.size());
    std::vector<std::string> staged_files;
    for (std::size_t k = 0; k < set.members.size(); ++k) {
        const Set_Member& m = set.members[k];
        if (m.staged.empty()) continue;
        if (m.csv_directory) {
            csv[k] = Csv_Files_In(m.staged);
            for (const std::string& name : csv[k]) staged_files.push_back(In(m.staged, name));
        } else if (access(m.staged.c_str(), F_OK) == 0) {
            staged_files.push_back(m.staged);
        }
    }
    Sync_Files(staged_files);
    std::vector<std::string> touched;
    auto move = [&](const std::string& from, const std::string& to) {
        Placement_Step(step);
        if (std::rename(from.c_str(), to.c_str()) == 0) {
            touched.push_back(Folder_Of(to));
            return true;
        }
        problem = "cannot put " + to + " in its place: " + std::strerror(errno);
        return false;
    };
    auto remove_earlier = [&](const std::string& path) {
        if (!Is_Regular_Not_Link(path)) return;
        Placement_Step(step);
        unlink(path.c_str());
        touched.push_back(Folder_Of(path));
    };
    for (bool engine : {true, false}) {
        for (std::size_t k = 0; k < set.members.size(); ++k) {
            const Set_Member& m = set.members[k];
            if (m.engine != engine || m.staged.empty()) continue;
            if (m.csv_directory) {
                for (const std::string& name : csv[k])
                    if (!move(In(m.staged, name), In(m.target, name))) return false;
            } else if (access(m.staged.c_str(), F_OK) == 0) {
                if (!move(m.staged, m.target)) return false;
            } else if (!m.engine) {
                // This run wrote no such file: the earlier run's goes.
                remove_earlier(m.target);
            }
        }
    }
    // Files of the earlier run's CSV set that this run does not write.
    for (std::size_t k = 0; k < set.members.size(); ++k) {
        const Set_Member& m = set.members[k];
        if (!m.csv_directory || m.staged.empty()) continue;
        for (const std::string& name : Csv_Files_In(m.target))
            if (!std::binary_search(csv[k].begin(), csv[k].end(), name)) remove_earlier(In(m.target, name));
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const std::string& folder : touched) Sync_Path(folder, true);
    return true;
}

void Finish_Output_Set(Output_Set& set) {
    Hold_Interruptions();
    for (const std::string& staging : set.staging_folders) {
        std::vector<std::string> files;
        if (DIR* d = opendir(staging.c_str())) {
            while (const dirent* e = readdir(d))
                if (Is_Regular_Not_Link(In(staging, e->d_name))) files.push_back(In(staging, e->d_name));
            closedir(d);
        }
        for (const std::string& file : files) {
            unlink(file.c_str());
            Forget_On_Interruption(file);
        }
        rmdir(staging.c_str());
        Forget_On_Interruption(staging);
    }
    // Removed before it is let go: a run waiting on it then takes a new one.
    for (const std::string& path : set.lock_paths) {
        unlink(path.c_str());
        Forget_On_Interruption(path);
    }
    for (int fd : set.held) close(fd);
    set.held.clear();
    set.lock_paths.clear();
    set.staging_folders.clear();
    Release_Interruptions();
}
