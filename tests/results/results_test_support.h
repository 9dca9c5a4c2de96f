#pragma once
// Running the command-line host on an input in a scratch directory, for the
// tests of the results it writes.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace korva_results_test {

struct Command_Result {
    int status = -1;
    std::string output;
};

inline Command_Result Run_Command(const std::string& command) {
    Command_Result r;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe)) r.output += chunk;
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The host run on `input` copied to the scratch directory as "pile.txt":
// outputs pile.report.txt, pile.plot.txt, pile.messages.txt, and whatever
// the extra arguments ask for.
inline Command_Result Run_Korva(const korva_test::Scratch_Run& scratch, const std::filesystem::path& input,
                                const std::string& arguments) {
    std::filesystem::copy_file(input, scratch.dir / "pile.txt", std::filesystem::copy_options::overwrite_existing);
    return Run_Command("cd " + Quoted(scratch.dir) + " && " + Quoted(KORVA_CLI) + " pile.txt " + arguments);
}

// An output's text with the run identity it carries made a mark, wherever
// it stands (the closing line of the engine's files, the JSON's key, the
// page's head and footer, run.csv's row), to compare the outputs of two runs.
inline std::string Masked_Run_Identity(std::string text) {
    for (const char* mark :
         {"Run identity: ", "\"run_identity\": \"", "korva-run-identity\" content=\"", "\nrun_identity,", " of run "}) {
        const std::string m = mark;
        for (std::size_t at = text.find(m); at != std::string::npos; at = text.find(m, at + 1)) {
            const std::size_t from = at + m.size();
            const std::size_t to = std::min(text.find_first_of(" \".\n\r<,", from), text.size());
            text.replace(from, to - from, "<identity>");
        }
    }
    return text;
}

inline std::vector<std::filesystem::path> Inputs_In(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}  // namespace korva_results_test
