#pragma once
// The outputs of one run of the command as one set: each written under a
// name of its own in a staging folder beside its target, locked against
// other runs that would write the same names, and put in place together only
// when every one of them is whole. Several renames cannot be one step: a run
// killed among them leaves files of two runs, which the run identity each
// closes with tells apart (the results reader refuses such a set).
#include <string>
#include <vector>

struct Set_Member {
    std::string what;    // as the user named it: "the report", "--json", ...
    std::string target;  // from the root
    // Where it is written; empty when it is written at its target: the null
    // device, an existing file that cannot be written (the engine refuses it)
    // or a folder that does not exist (the write fails there, leaving nothing).
    std::string staged;
    bool csv_directory = false;
    bool engine = false;  // the report, plot-data or runtime-message file
    bool written = false; // results files: the writer wrote it in full
};

struct Output_Set {
    std::vector<Set_Member> members;
    std::vector<std::string> staging_folders;
    std::vector<std::string> lock_paths;
    std::vector<int> held;  // the locks and the staging folders, held open until the set is done
};

// Waits, up to `wait_seconds`, for other runs that write any of the set's
// names, and locks every name (a lock file beside it, `.NAME.korva-lock`).
// Says on standard error that it waits (unless `quiet`). False, naming the
// run that holds a name (its process and input), when the time is up.
bool Lock_Output_Names(Output_Set& set, const std::string& input, double wait_seconds, bool quiet, std::string& problem);

// Makes the staging folder beside each output (`.korva-PID-XXXXXX`), having
// removed what runs killed before left in that folder. False with the
// reason, before anything is written, when one cannot be made or a staged
// name is longer than the engine reads; `usage` is then set for a name.
bool Stage_Output_Set(Output_Set& set, bool& usage, std::string& problem);

// Flushes the staged files to the disk and renames each to its target, then
// removes the results files of an earlier run under the set's results names
// that this run did not write. False, with the reason, when a rename fails.
bool Place_Output_Set(Output_Set& set, std::string& problem);

// Removes what the set staged and releases its locks; the files under the
// targets stay as they were (or as placed).
void Finish_Output_Set(Output_Set& set);

// Removes, in `folder`, the staging folders (`.korva-PID-XXXXXX`) and the
// private directories (`korva-PID-XXXXXX`) of korva runs whose process is
// gone: the process no longer exists and nothing holds the folder's lock.
void Remove_Leftovers_Of_Killed_Runs(const std::string& folder, bool private_directories);

// A folder of this run's own under `parent` with the process in its name
// (`PREFIXPID-XXXXXX`), locked while the process lives; empty on failure.
std::string Make_Owned_Folder(const std::string& parent, const char* prefix, int& lock);

// What an interruption (SIGINT, SIGTERM, SIGHUP) removes before the process
// dies: files, then folders, latest first. Called with the interruptions held.
void Remove_On_Interruption(const std::string& path, bool folder);
void Forget_On_Interruption(const std::string& path);
// Arms the removal; a signal the caller ignores (nohup) stays ignored.
void Arm_Interruption_Cleanup();
void Disarm_Interruption_Cleanup();
