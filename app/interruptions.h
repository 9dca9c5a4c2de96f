#pragma once
// What an interruption (SIGINT, SIGTERM, SIGHUP) of the command removes
// before the process dies, and the holds under which the command changes
// what is on the disk: the run in its private directory and the placement
// of its outputs both note here what they make, so that neither needs the
// other.
#include <string>

// Interruptions wait while the results files are written and the outputs
// put in place, so that each is whole or absent. Holds nest: the signals
// wait until the outermost is released.
void Hold_Interruptions();
void Release_Interruptions();

// Files, then folders, latest first. Called with the interruptions held.
void Remove_On_Interruption(const std::string& path, bool folder);
void Forget_On_Interruption(const std::string& path);
// Arms the removal; a signal the caller ignores (nohup) stays ignored.
void Arm_Interruption_Cleanup();
void Disarm_Interruption_Cleanup();
