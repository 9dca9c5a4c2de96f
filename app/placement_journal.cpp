// The placement of a run's outputs, planned in a journal, decided, carried
// out, and settled by a later run when this one was killed on the way.
//
// The journal is three names of one file in the first staging folder: the
// plan (`.korva-plan`, every move with where the earlier file is kept and
// the inodes that tell the files apart) until every earlier file is kept
// aside; renamed `.korva-place` when the moves may begin, and `.korva-undo`
// when they are given up. A rename needs no room on the disk, so a full
// disk never keeps the decision from being written. The other staging
// folders of the set hold `.korva-journal-at`, naming the first.
#include "placement_journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "folder_paths.h"

namespace {

constexpr const char* kPlan = ".korva-plan";
constexpr const char* kPlace = ".korva-place";
constexpr const char* kUndo = ".korva-undo";
constexpr const char* kPointer = ".korva-journal-at";
constexpr const char* kHeader = "korva placement journal";

using Entry = Placement::Planned;

// The test suite stops the command with SIGKILL before step N of the
// placement (KORVA_TEST_KILL_AT_PLACEMENT_STEP=N), as a power loss would,
// or makes step N fail as a rename refused by the disk would
// (KORVA_TEST_FAIL_AT_PLACEMENT_STEP=N). The steps are the moves, 1, 2, ...;
// those before the decision (each earlier file kept aside, then the
// decision) are -1, -2, ... False when the step is to fail.
bool Placement_Step(long& step, long direction) {
    static const long kill_at = [] {
        const char* text = std::getenv("KORVA_TEST_KILL_AT_PLACEMENT_STEP");
        return text != nullptr ? std::atol(text) : 0L;
    }();
    static const long fail_at = [] {
        const char* text = std::getenv("KORVA_TEST_FAIL_AT_PLACEMENT_STEP");
        return text != nullptr ? std::atol(text) : 0L;
    }();
    step += direction;
    if (step == kill_at) std::raise(SIGKILL);
    if (step == fail_at) {
        errno = EIO;
        return false;
    }
    return true;
}

// 0 when nothing is under the name.
unsigned long long Inode_Of(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// One line a path, whatever bytes it holds.
std::string Escaped(const std::string& path) {
    std::string text;
    for (char c : path) text += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
    return text;
}

std::string Unescaped(const std::string& line) {
    std::string path;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '\\' && k + 1 < line.size()) {
            path += line[k + 1] == 'n' ? '\n' : line[k + 1];
            ++k;
        } else {
            path += line[k];
        }
    }
    return path;
}

bool Write_New_File(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (close(fd) != 0) written = false;
    if (!written) unlink(path.c_str());
    return written;
}

bool Read_Whole(const std::string& path, std::string& text) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    const bool read = std::ferror(in) == 0;
    std::fclose(in);
    return read;
}

// The plan's entries; false when it is not one (a plan cut short lists
// moves of which none was begun: the earlier files are kept aside only
// once it is whole).
bool Parse_Plan(const std::string& text, std::vector<Entry>& entries) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) break;  // a last line cut short
        lines.push_back(text.substr(at, end - at));
    }
    if (lines.empty() || lines[0] != kHeader) return false;
    for (std::size_t k = 1; k + 4 < lines.size() && lines[k] == "move"; k += 5) {
        Entry e;
        e.staged = Unescaped(lines[k + 1]);
        e.target = Unescaped(lines[k + 2]);
        e.aside = Unescaped(lines[k + 3]);
        if (std::sscanf(lines[k + 4].c_str(), "%llu %llu", &e.staged_inode, &e.earlier_inode) != 2) return false;
        entries.push_back(e);
    }
    return true;
}

void Sync_Folder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Every earlier file under its name again, every new one without an
// earlier gone; a step already undone is passed over, so that a run killed
// while it undid is undone again from where it stopped.
bool Undo(const std::vector<Entry>& entries, std::string* problem) {
    bool whole = true;
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
        if (!e->aside.empty() && Exists(e->aside)) {
            // Kept by a link, the earlier file may still be under its name:
            // the rename then does nothing, and the link goes.
            if (std::rename(e->aside.c_str(), e->target.c_str()) != 0) {
                if (problem != nullptr && whole)
                    *problem = "cannot put the earlier " + e->target + " back from " + e->aside + ": " +
                               std::strerror(errno);
                whole = false;
                continue;
            }
            if (Exists(e->aside)) unlink(e->aside.c_str());
        } else if (e->aside.empty() && e->earlier_inode == 0 && !e->staged.empty() &&
                   Inode_Of(e->target) == e->staged_inode) {
            unlink(e->target.c_str());
        }
    }
    return whole;
}

// Every move done that is not yet: false at the first that fails.
bool Finish(const std::vector<Entry>& entries, std::vector<std::string>& touched, long* step, std::string& problem) {
    for (const Entry& e : entries) {
        if (e.staged.empty()) {
            if (e.earlier_inode == 0 || Inode_Of(e.target) != e.earlier_inode) continue;
            if (step != nullptr && !Placement_Step(*step, 1)) {
                problem = "cannot remove the earlier " + e.target + ": " + std::strerror(errno);
                return false;
            }
            unlink(e.target.c_str());
        } else {
            if (!Exists(e.staged)) continue;
            if ((step != nullptr && !Placement_Step(*step, 1)) ||
                std::rename(e.staged.c_str(), e.target.c_str()) != 0) {
                problem = "cannot put " + e.target + " in its place: " + std::strerror(errno);
                return false;
            }
        }
        touched.push_back(Folder_Of(e.target));
    }
    return true;
}

void Drop_Asides(const std::vector<Entry>& entries) {
    for (const Entry& e : entries)
        if (!e.aside.empty()) unlink(e.aside.c_str());
}

void Flush_Folders(std::vector<std::string>& folders) {
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const std::string& folder : folders) Sync_Folder(folder);
}

// Settles the journal in `folder` (the first staging folder of a set).
bool Settle_Journal(const std::string& folder) {
    const std::string place = In(folder, kPlace), plan = In(folder, kPlan), undo = In(folder, kUndo);
    std::string journal = Exists(place) ? place : Exists(undo) ? undo : plan;
    std::string text;
    if (!Read_Whole(journal, text)) return !Exists(journal);
    std::vector<Entry> entries;
    if (!Parse_Plan(text, entries)) {
        // Written in part when the run was killed: nothing was begun.
        unlink(journal.c_str());
        return true;
    }
    std::vector<std::string> touched;
    std::string problem;
    if (journal == place) {
        if (Finish(entries, touched, nullptr, problem)) {
            Flush_Folders(touched);
            Drop_Asides(entries);
            unlink(place.c_str());
            return true;
        }
        // What cannot be finished is undone.
        if (std::rename(place.c_str(), undo.c_str()) != 0) return false;
        Sync_Folder(folder);
        journal = undo;
    }
    if (!Undo(entries, nullptr)) return false;
    unlink(journal.c_str());
    return true;
}

}  // namespace

bool Plan_Placement(Placement& placement, std::string& plan, std::string& problem) {
    plan.clear();
    if (placement.moves.empty() || placement.staging_folders.empty()) return true;
    const std::string& first = placement.staging_folders.front();
    std::vector<Entry>& entries = placement.planned;
    std::string text = std::string(kHeader) + "\n";
    for (std::size_t k = 0; k < placement.moves.size(); ++k) {
        const Placement_Move& m = placement.moves[k];
        Entry e;
        e.staged = m.staged;
        e.target = m.target;
        e.staged_inode = m.staged.empty() ? 0 : Inode_Of(m.staged);
        e.earlier_inode = Inode_Of(m.target);
        if (e.earlier_inode != 0) e.aside = In(m.staging_folder, ".korva-earlier-" + std::to_string(k + 1));
        text += "move\n" + Escaped(e.staged) + "\n" + Escaped(e.target) + "\n" + Escaped(e.aside) + "\n" +
                std::to_string(e.staged_inode) + " " + std::to_string(e.earlier_inode) + "\n";
        entries.push_back(e);
    }
    // Nothing is moved before the plan is whole; a plan that cannot be
    // written (a full disk) leaves everything as it was.
    const std::string path = In(first, kPlan);
    bool planned = Write_New_File(path, text);
    for (std::size_t k = 1; planned && k < placement.staging_folders.size(); ++k)
        planned = Write_New_File(In(placement.staging_folders[k], kPointer), Escaped(first) + "\n");
    if (!planned) {
        problem = "cannot write the plan of the placement in " + first + ": " + std::strerror(errno);
        unlink(path.c_str());
        entries.clear();
        return false;
    }
    plan = path;
    return true;
}

bool Carry_Out_Placement(Placement& placement, std::string& problem, bool& restored) {
    restored = true;
    if (placement.planned.empty()) return true;
    const std::vector<Entry>& entries = placement.planned;
    const std::string& first = placement.staging_folders.front();
    const std::string plan = In(first, kPlan), place = In(first, kPlace), undo = In(first, kUndo);
    long preparing = 0;
    std::string journal = plan;
    bool kept = true;
    for (const Entry& e : entries) {
        if (e.aside.empty()) continue;
        // A second name for the earlier file: it stays under its own until
        // the new one replaces it. Where a folder takes no second name, it
        // is moved aside instead.
        if (!Placement_Step(preparing, -1) ||
            (link(e.target.c_str(), e.aside.c_str()) != 0 && std::rename(e.target.c_str(), e.aside.c_str()) != 0)) {
            problem = "cannot keep the earlier " + e.target + " aside in " + Folder_Of(e.aside) + ": " +
                      std::strerror(errno);
            kept = false;
            break;
        }
    }
    // The decision: from here on the placement is finished, by this run or
    // the next.
    if (kept) {
        if (!Placement_Step(preparing, -1) || std::rename(plan.c_str(), place.c_str()) != 0) {
            problem = "cannot begin the placement in " + first + ": " + std::strerror(errno);
            kept = false;
        } else {
            Sync_Folder(first);
            journal = place;
        }
    }
    long step = 0;
    if (kept && Finish(entries, placement.touched, &step, problem)) {
        Flush_Folders(placement.touched);
        Drop_Asides(entries);
        unlink(place.c_str());
        return true;
    }
    if (journal == place) {
        if (std::rename(place.c_str(), undo.c_str()) != 0) {
            restored = false;
            return false;
        }
        Sync_Folder(first);
        journal = undo;
    }
    std::string undo_problem;
    restored = Undo(entries, &undo_problem);
    if (!restored) {
        problem += "; " + undo_problem;
        return false;
    }
    unlink(journal.c_str());
    return false;
}

bool Settle_Left_Placement(const std::string& folder) {
    for (const char* name : {kPlace, kUndo, kPlan})
        if (Exists(In(folder, name))) return Settle_Journal(folder);
    std::string text;
    if (!Read_Whole(In(folder, kPointer), text)) return true;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const std::string first = Unescaped(text);
    const int fd = open(first.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;  // settled and removed
    // Another run may be settling it now (a matter of milliseconds): waited
    // for, so that what this run writes next is not moved over by it.
    const bool settled = Lock_Briefly(fd) && Settle_Journal(first);
    close(fd);
    return settled;
}

bool Holds_Placement_Journal(const std::string& folder) {
    for (const char* name : {kPlace, kUndo, kPlan, kPointer})
        if (Exists(In(folder, name))) return true;
    return false;
}

bool Lock_Briefly(int fd) {
    for (int tries = 0; tries < 500; ++tries) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
