#pragma once
// Runs the whole engine in a scratch directory, as a host would: writes
// NAMES.DAT and the input there, calls the entry, and reads the files back.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run/run.h"

namespace korva_test {

inline std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> Split_Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline void Write_File(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The input text with one whole line replaced (the first that matches); a
// text that names the missing line, which no run accepts, when none does.
inline std::string With_Line(std::string text, const std::string& line, const std::string& replacement) {
    const std::size_t at = text.find("\n" + line + "\n");
    if (at == std::string::npos) return "missing line " + line;
    return text.replace(at + 1, line.size(), replacement);
}

struct Scratch_Run {
    std::filesystem::path dir;
    std::filesystem::path previous;

    Scratch_Run() {
        previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-run-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        std::filesystem::current_path(dir);
    }
    ~Scratch_Run() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    static constexpr const char* kFixtureRunIdentity = "fixture-run";
    Scratch_Run(const Scratch_Run&) = delete;
    Scratch_Run& operator=(const Scratch_Run&) = delete;

    // The usual names file: input.txt, report.txt, plot.txt, messages.txt,
    // and a fixed run identity, so that the outputs of two runs compare
    // byte for byte (an identity the engine makes differs from run to run).
    void Write_Names() {
        Write_File(dir / "NAMES.DAT",
                   "input.txt\nreport.txt\nplot.txt\nmessages.txt\n" + std::string(kFixtureRunIdentity) + "\n");
    }
    void Write_Input(const std::string& text) { Write_File(dir / "input.txt", text); }
    void Copy_Input(const std::filesystem::path& from) { Write_Input(Read_File(from)); }

    int Run(int decimal_mode = 1) { return korva::Run_LGO(10004, decimal_mode); }

    std::string Report() const { return Read_File(dir / "report.txt"); }
    std::string Plot() const { return Read_File(dir / "plot.txt"); }
    std::string Messages() const { return Read_File(dir / "messages.txt"); }
};

// What a whole run of an input text leaves: its completion code and its
// three files.
struct Run_Texts {
    int code = 0;
    std::string report;
    std::string plot;
    std::string messages;
};

// The input run in a scratch directory with the usual names file.
inline Run_Texts Run_Input_Text(const std::string& input, int decimal_mode = 1) {
    Scratch_Run run;
    run.Write_Names();
    run.Write_Input(input);
    Run_Texts out;
    out.code = run.Run(decimal_mode);
    out.report = run.Report();
    out.plot = run.Plot();
    out.messages = run.Messages();
    return out;
}

}  // namespace korva_test
