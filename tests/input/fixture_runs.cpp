#include "fixture_runs.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "run/engine_reset.h"
#include "test_name.h"

namespace korva::testing_support {

std::vector<std::filesystem::path> Valid_Fixtures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(KORVA_TEST_DATA)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("valid_", 0) == 0 && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Valid_Fixture_Names() {
    std::vector<std::string> names;
    for (const std::filesystem::path& path : Valid_Fixtures()) names.push_back(path.filename().string());
    return names;
}

std::string Fixture_Test_Name(const std::string& file_name) {
    return korva_test::Test_Name(std::filesystem::path(file_name).stem().string());
}

std::vector<std::pair<std::size_t, std::size_t>> Numeric_Tokens(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    std::size_t i = 0;
    auto is_part = [](char c) {
        return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
    };
    while (i < text.size()) {
        const bool starts = (text[i] >= '0' && text[i] <= '9') || text[i] == '-' || text[i] == '.';
        const bool at_boundary = i == 0 || text[i - 1] == ' ' || text[i - 1] == '\n' || text[i - 1] == ',';
        if (starts && at_boundary) {
            std::size_t j = i;
            while (j < text.size() && is_part(text[j])) ++j;
            const bool whole = j == text.size() || text[j] == ' ' || text[j] == '\n' || text[j] == ',';
            if (whole && j > i) tokens.emplace_back(i, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return tokens;
}

std::vector<std::pair<std::size_t, std::size_t>> Numeric_Fields(const std::string& input) {
    const std::size_t body = input.find('\n') + 1;
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    for (const auto& token : Numeric_Tokens(input))
        if (token.first >= body) fields.push_back(token);
    return fields;
}

namespace {

// One forked child, the runner, serves the runs of a test program in turn:
// a fork per run made the child fault in the engine's megabytes of records
// anew each time, the largest part of these tests' cost. It brings the engine
// back to a fresh process's state before every run, so that a run gives what
// it gives in a fresh child; a runner that died is replaced for the next run.
struct Runner {
    pid_t pid = -1;
    int channel = -1;  // the parent's end of the socket pair
    pid_t parent = -1;
};
Runner runner;

struct Request {
    uint64_t length = 0;
    uint64_t flag = 0;  // the callback's address: the runner is a fork of this program
    uint32_t seconds = 0;
};

bool Send_All(int fd, const void* data, std::size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        // Not a signal if the runner died: the call that finds it so reports how.
        const ssize_t n = send(fd, at, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::size_t Receive_All(int fd, void* data, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, static_cast<char*>(data) + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

[[noreturn]] void Serve(int fd, pid_t parent) {
    // Gone with the test program even if it is killed; and it may already be.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);
    std::string input;
    for (;;) {
        Request request;
        if (Receive_All(fd, &request, sizeof request) != sizeof request) _exit(0);  // the test program closed
        input.resize(request.length);
        if (Receive_All(fd, input.data(), input.size()) != input.size()) _exit(0);
        // The same starting records whatever ran before, in this process or
        // in the test program before the fork.
        Reset_Engine_State();
        Reset_Input_Records();
        auto* const flag = reinterpret_cast<bool (*)(const Engine_Result&)>(static_cast<uintptr_t>(request.flag));
        alarm(request.seconds);
        const Engine_Result result = Run_Engine_On(input);
        const int32_t report[3] = {result.code, result.runtime.find("internal fault") != std::string::npos ? 1 : 0,
                                   flag != nullptr && flag(result) ? 1 : 0};
        alarm(0);
        if (!Send_All(fd, report, sizeof report)) _exit(3);
    }
}

// How the runner ended, once it is reaped.
std::string How_It_Ended(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "did not finish within the time limit (hang?)"
                                           : "crashed with signal " + std::to_string(WTERMSIG(status));
    return "ended abnormally (exit status " + std::to_string(WEXITSTATUS(status)) +
           "; a sanitizer report is on stderr)";
}

// Closes the parent's end, which lets a waiting runner end, and reaps it.
int Stop_Runner() {
    int status = 0;
    if (runner.pid > 0 && runner.parent == getpid()) {
        close(runner.channel);
        while (waitpid(runner.pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    runner = Runner{};
    return status;
}

void Stop_Runner_At_Exit() { Stop_Runner(); }

// An empty text when the runner stands, else why not.
std::string Start_Runner() {
    if (runner.parent != getpid()) runner = Runner{};  // a runner of another process
    if (runner.pid > 0) return {};
    static bool stopped_at_exit = false;
    if (!stopped_at_exit) {
        std::atexit(Stop_Runner_At_Exit);
        stopped_at_exit = true;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return "no pipe";
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        Serve(ends[1], parent);
    }
    close(ends[1]);
    if (pid < 0) {
        close(ends[0]);
        return "fork failed";
    }
    runner = Runner{pid, ends[0], parent};
    return {};
}

bool Send_Request(const std::string& input, unsigned seconds, bool (*flag)(const Engine_Result&)) {
    Request request;
    request.length = input.size();
    request.flag = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(flag));
    request.seconds = seconds;
    return Send_All(runner.channel, &request, sizeof request) && Send_All(runner.channel, input.data(), input.size());
}

}  // namespace

Child_Outcome Run_In_Child(const std::string& input, unsigned seconds, bool (*flag)(const Engine_Result&)) {
    Child_Outcome outcome;
    std::string failed = Start_Runner();
    if (!failed.empty()) {
        outcome.how = failed;
        return outcome;
    }
    if (!Send_Request(input, seconds, flag)) {
        // A runner that died between runs never saw this input: a new one runs it.
        Stop_Runner();
        failed = Start_Runner();
        if (!failed.empty()) {
            outcome.how = failed;
            return outcome;
        }
        if (!Send_Request(input, seconds, flag)) {
            outcome.how = How_It_Ended(Stop_Runner());
            return outcome;
        }
    }
    int32_t report[3] = {0, 0, 0};
    if (Receive_All(runner.channel, report, sizeof report) != sizeof report) {
        outcome.how = How_It_Ended(Stop_Runner());
        return outcome;
    }
    outcome.finished = true;
    outcome.code = report[0];
    outcome.internal_fault = report[1] != 0;
    outcome.flagged = report[2] != 0;
    return outcome;
}

}  // namespace korva::testing_support
