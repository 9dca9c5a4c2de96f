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

#include "folder_paths.h"
#include "host.h"
#include "interruptions.h"
#include "output_paths.h"
#include "owned_folders.h"
#include "placement_journal.h"
#include "results/files/output_file.h"
#include "results/results.h"

namespace {

// The lock of an output's name, beside it, on the name as it resolves:
// "out", "out/", "./out" and a link to the folder are one folder, which two
// runs must write in turn. A file's own name is not resolved (a link there
// is replaced, not written through).
std::string Lock_Path_Of(const Set_Member& m) {
    std::string path = m.target;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(m.csv_directory ? path : Folder_Of(path),
                                                                           error);
    std::string resolved = error ? path : m.csv_directory ? folder.string() : In(folder.string(), Base_Of(path));
    while (resolved.size() > 1 && resolved.back() == '/') resolved.pop_back();
    return In(Folder_Of(resolved), "." + Base_Of(resolved) + ".korva-lock");
}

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

}  // namespace

bool Lock_Output_Names(Output_Set& set, const std::string& input, double wait_seconds, bool quiet,
                       std::string& problem) {
    std::vector<std::pair<std::string, std::string>> locks;  // lock path, output
    for (const Set_Member& m : set.members)
        if (!Is_Null_Device_Path(m.target) && m.target != "/") locks.push_back({Lock_Path_Of(m), m.target});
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
                struct stat opened {
                }, named{};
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
                    const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, holder.data(), holder.size(), 0) ==
                                                                    static_cast<ssize_t>(holder.size());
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
                          (waited ? ", which had not ended after " : ", and --wait is ") +
                          [&] {
                              char seconds[32];
                              std::snprintf(seconds, sizeof seconds, "%g s", wait_seconds);
                              return std::string(seconds);
                          }() +
                          "; nothing was run or written";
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
        // The staging folder holds the placement's own files under such names.
        if (Base_Of(m.target).rfind(".korva-", 0) == 0) {
            usage = true;
            problem = m.what + " " + m.target + ": names that begin with .korva- are korva's own, beside the " +
                      "outputs it puts in place; give another name; nothing was run or written";
            return false;
        }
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
    // The moves, the engine's files first; then the results files of an
    // earlier run that this run did not write, which go.
    Placement placement;
    placement.staging_folders = set.staging_folders;
    for (bool engine : {true, false}) {
        for (std::size_t k = 0; k < set.members.size(); ++k) {
            const Set_Member& m = set.members[k];
            if (m.engine != engine || m.staged.empty()) continue;
            if (m.csv_directory) {
                for (const std::string& name : csv[k])
                    placement.moves.push_back({In(m.staged, name), In(m.target, name), m.staged});
            } else if (access(m.staged.c_str(), F_OK) == 0) {
                placement.moves.push_back({m.staged, m.target, Folder_Of(m.staged)});
            } else if (!m.engine && Is_Regular_Not_Link(m.target)) {
                placement.moves.push_back({"", m.target, Folder_Of(m.staged)});
            }
        }
    }
    for (std::size_t k = 0; k < set.members.size(); ++k) {
        const Set_Member& m = set.members[k];
        if (!m.csv_directory || m.staged.empty()) continue;
        for (const std::string& name : Csv_Files_In(m.target))
            if (!std::binary_search(csv[k].begin(), csv[k].end(), name))
                placement.moves.push_back({"", In(m.target, name), m.staged});
    }
    std::string plan;
    if (!Plan_Placement(placement, plan, problem)) {
        problem += "; nothing was put in place, and the earlier files under these names are as they were";
        return false;
    }
    // The plan reaches the disk with the files it moves.
    if (!plan.empty()) staged_files.push_back(plan);
    Sync_Files(staged_files);
    bool restored = true;
    if (Carry_Out_Placement(placement, problem, restored)) return true;
    // Left for the next run to settle from the journal.
    if (!restored) set.keep_staging = true;
    problem += restored ? "; every earlier file was put back under its name, as it was"
                        : "; the files are left as they are, and the next korva run that writes beside them puts "
                          "the earlier ones back";
    return false;
}

void Finish_Output_Set(Output_Set& set) {
    Hold_Interruptions();
    for (const std::string& staging : set.keep_staging ? std::vector<std::string>{} : set.staging_folders) {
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
    for (const std::string& staging : set.staging_folders) Forget_On_Interruption(staging);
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
