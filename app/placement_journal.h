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
};

// Carries the placement out. False, with the reason, when it could not be:
// the earlier files are then back under their names (`restored`), or, when
// even that failed, the journal stays for the next run to settle (`restored`
// false); the caller then keeps the staging folders.
bool Carry_Out_Placement(Placement& placement, std::string& problem, bool& restored);

// Settles what a killed run left in its staging folder `folder`, which the
// caller holds locked: finishes or undoes its placement. True when nothing
// is left to settle (the folder may go), false when it must stay for later.
bool Settle_Left_Placement(const std::string& folder);
