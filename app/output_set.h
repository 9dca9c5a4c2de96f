#pragma once
// The outputs of one run of the command as one set: each written under a
// name of its own in a staging folder beside its target, locked against
// other runs that would write the same names, and put in place together only
// when every one of them is whole. Several renames cannot be one step, so
// they are planned in a journal first (app/placement_journal.h): a rename
// that fails puts the earlier files back, and what a run killed among them
// left is finished or undone by the next run that writes beside them.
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
    bool engine = false;   // the report, plot-data or runtime-message file
    bool written = false;  // results files: the writer wrote it in full
};

struct Output_Set {
    std::vector<Set_Member> members;
    std::vector<std::string> staging_folders;
    std::vector<std::string> lock_paths;
    std::vector<int> held;  // the locks and the staging folders, held open until the set is done
    // A placement that could not be undone: its journal and staging stay
    // for the next run to settle.
    bool keep_staging = false;
};

// Waits, up to `wait_seconds`, for other runs that write any of the set's
// names, and locks every name (a lock file beside it, `.NAME.korva-lock`,
// beside the name as it resolves: a folder however it is spelt).
// Says on standard error that it waits (unless `quiet`). False, naming the
// run that holds a name (its process and input), when the time is up.
bool Lock_Output_Names(Output_Set& set, const std::string& input, double wait_seconds, bool quiet,
                       std::string& problem);

// Makes the staging folder beside each output (`.korva-PID-XXXXXX`), having
// removed what runs killed before left in that folder. False with the
// reason, before anything is written, when one cannot be made or a staged
// name is longer than the engine reads or begins with `.korva-`; `usage`
// is then set for a name.
bool Stage_Output_Set(Output_Set& set, bool& usage, std::string& problem);

// Flushes the staged files to the disk and renames each to its target, and
// removes the results files of an earlier run under the set's results names
// that this run did not write, all through one journal. False, with the
// reason, when a step fails: the earlier files are then back as they were.
bool Place_Output_Set(Output_Set& set, std::string& problem);

// Removes what the set staged and releases its locks; the files under the
// targets stay as they were (or as placed).
void Finish_Output_Set(Output_Set& set);
