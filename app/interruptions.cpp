// The interruptions of the command: held while the disk is changed, and,
// when they come, what the run made removed before the process dies.
#include "interruptions.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <iterator>
#include <vector>

namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Nested holds: the interruptions wait until the outermost is released.
int g_holds = 0;

// What an interruption removes, for the signal handler. Changed only while
// the interruptions are held.
std::vector<std::string> g_files_to_remove;
std::vector<std::string> g_folders_to_remove;
volatile std::sig_atomic_t g_cleanup_armed = 0;

struct sigaction g_previous[std::size(kCleanedSignals)]{};
bool g_installed[std::size(kCleanedSignals)]{};

extern "C" void Remove_And_Die(int signal_number) {
    if (g_cleanup_armed) {
        for (const std::string& file : g_files_to_remove) unlink(file.c_str());
        for (auto folder = g_folders_to_remove.rbegin(); folder != g_folders_to_remove.rend(); ++folder)
            rmdir(folder->c_str());
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

sigset_t Cleaned_Signals() {
    sigset_t cleaned;
    sigemptyset(&cleaned);
    for (int signal_number : kCleanedSignals) sigaddset(&cleaned, signal_number);
    return cleaned;
}

}  // namespace

void Hold_Interruptions() {
    const sigset_t cleaned = Cleaned_Signals();
    sigprocmask(SIG_BLOCK, &cleaned, nullptr);
    ++g_holds;
}

void Release_Interruptions() {
    if (g_holds > 0 && --g_holds > 0) return;
    const sigset_t cleaned = Cleaned_Signals();
    sigprocmask(SIG_UNBLOCK, &cleaned, nullptr);
}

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
