#include "fixture_runs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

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

Child_Outcome Run_In_Child(const std::string& input, unsigned seconds, bool (*flag)(const Engine_Result&)) {
    int channel[2];
    Child_Outcome outcome;
    if (pipe(channel) != 0) {
        outcome.how = "no pipe";
        return outcome;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        alarm(seconds);
        // The same starting records whatever tests ran before in this process.
        Reset_Input_Records();
        const Engine_Result result = Run_Engine_On(input);
        const int32_t report[3] = {result.code, result.runtime.find("internal fault") != std::string::npos ? 1 : 0,
                                   flag != nullptr && flag(result) ? 1 : 0};
        const ssize_t written = write(channel[1], report, sizeof report);
        _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 3);
    }
    close(channel[1]);
    if (pid < 0) {
        close(channel[0]);
        outcome.how = "fork failed";
        return outcome;
    }
    int32_t report[3] = {0, 0, 0};
    ssize_t got = 0;
    while (got < static_cast<ssize_t>(sizeof report)) {
        const ssize_t n = read(channel[0], reinterpret_cast<char*>(report) + got, sizeof report - got);
        if (n <= 0) break;
        got += n;
    }
    close(channel[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
        outcome.how = WTERMSIG(status) == SIGALRM ? "did not finish within the time limit (hang?)"
                                                  : "crashed with signal " + std::to_string(WTERMSIG(status));
        return outcome;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || got != static_cast<ssize_t>(sizeof report)) {
        outcome.how = "ended abnormally (exit status " + std::to_string(WEXITSTATUS(status)) +
                      "; a sanitizer report is on stderr)";
        return outcome;
    }
    outcome.finished = true;
    outcome.code = report[0];
    outcome.internal_fault = report[1] != 0;
    outcome.flagged = report[2] != 0;
    return outcome;
}

}  // namespace korva::testing_support
