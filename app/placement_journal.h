#pragma once
// The placement of a run's outputs as one step for whoever reads them
// after it: the moves planned in a journal in the staging folder, every
// earlier file under the names kept aside there, then the decision written,
// and only then the moves. A failure before the decision, or a move that
// fails after it, puts every earlier file back; a run killed at any point
// leaves the journal, and the next run that cleans that staging folder (any
// run that writes beside one of the names) finishes the placement when the
// decision was written and undoes it when it was not. So the names hold the
// whole earlier set or the whole new one once a placement is settled.
#include <string>
#include <vector>

struct Placement_Move {
    // The file put under `target`; empty for an earlier file that this run
    // does not write, which goes.
    std::string staged;
    std::string target;
    // The staging folder beside `target`, where the earlier file is kept
    // aside until the placement is settled.
    std::string staging_folder;
};

struct Placement {
    std::vector<Placement_Move> moves;
    // Every staging folder of the set: the journal lies in the first, and
    // each other names it, so that a run that cleans any of them settles the
    // whole set.
    std::vector<std::string> staging_folders;
    // The folders the moves changed, to be flushed.
    std::vector<std::string> touched;
    // What the plan holds, for the moves.
    struct Planned {
        std::string staged, target, aside;
        unsigned long long staged_inode = 0, earlier_inode = 0;
    };
    std::vector<Planned> planned;
};

// Writes the plan of the placement in the first staging folder, before
// anything is moved; its path, to be flushed to the disk with the staged
// files. False, with the reason, when it cannot be written (a full disk):
// nothing is then changed.
bool Plan_Placement(Placement& placement, std::string& plan, std::string& problem);

// Carries the planned placement out. False, with the reason, when it could
// not be: the earlier files are then back under their names (`restored`),
// or, when even that failed, the journal stays for the next run to settle
// (`restored` false); the caller then keeps the staging folders.
bool Carry_Out_Placement(Placement& placement, std::string& problem, bool& restored);

// Whether `folder` (a staging folder) holds a journal or names one: a
// placement under way, or one left to settle.
bool Holds_Placement_Journal(const std::string& folder);

// Settles what a killed run left in its staging folder `folder`, which the
// caller holds locked: finishes or undoes its placement. True when nothing
// is left to settle (the folder may go), false when it must stay for later.
bool Settle_Left_Placement(const std::string& folder);

// The lock of a folder (`fd`), waited for up to five seconds: a placement
// takes milliseconds. False when it was not got.
bool Lock_Briefly(int fd);
