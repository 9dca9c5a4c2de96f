#pragma once
// Folders a run of the command owns for as long as its process lives (its
// private directory under $TMPDIR, its staging folders beside its outputs),
// and their removal by a later run once the owner is gone.
#include <string>

// A folder of this run's own under `parent` with the process in its name
// (`PREFIXPID-XXXXXX`), locked while the process lives; empty on failure.
std::string Make_Owned_Folder(const std::string& parent, const char* prefix, int& lock);

// Removes, in `folder`, the staging folders (`.korva-PID-XXXXXX`) and the
// private directories (`korva-PID-XXXXXX`) of korva runs whose process is
// gone: the process no longer exists and nothing holds the folder's lock.
// A placement such a run left half done is first finished or undone from
// its journal (app/placement_journal.h).
void Remove_Leftovers_Of_Killed_Runs(const std::string& folder, bool private_directories);
