#pragma once
// Runs the engine as a host would, in a scratch directory that lives for the
// whole benchmark: NAMES.DAT and the input are written once, then every
// timed call of Run_LGO reads them and writes its three files again.
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/run.h"

namespace korva_bench {

inline std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void Write_File(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::filesystem::path Bench_Input(const std::string& name) {
    return std::filesystem::path(KORVA_BENCH_DATA) / name;
}

struct Scratch_Directory {
    std::filesystem::path dir;
    std::filesystem::path previous;

    Scratch_Directory() {
        previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        std::filesystem::current_path(dir);
    }
    ~Scratch_Directory() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    Scratch_Directory(const Scratch_Directory&) = delete;
    Scratch_Directory& operator=(const Scratch_Directory&) = delete;

    // Outputs to files in the scratch directory, or all three thrown away.
    void Write_Names(bool outputs_to_null_device = false) {
        Write_File(dir / "NAMES.DAT", outputs_to_null_device ? "input.txt\n/dev/null\n/dev/null\n/dev/null\n"
                                                             : "input.txt\nreport.txt\nplot.txt\nmessages.txt\n");
    }
    void Write_Input(const std::string& text) { Write_File(dir / "input.txt", text); }
};

inline int Run_Once() { return korva::Run_LGO(10004, 1); }

// Processor time in milliseconds, user and system apart: the system part
// is where page faults and file writes show, which instruction counts miss.
struct Cpu_Time {
    double user_ms = 0.0, system_ms = 0.0;
    double Total() const { return user_ms + system_ms; }
};

inline Cpu_Time Cpu_Time_Of(const rusage& u) {
    auto ms = [](const timeval& t) {
        return 1e3 * static_cast<double>(t.tv_sec) + 1e-3 * static_cast<double>(t.tv_usec);
    };
    return {ms(u.ru_utime), ms(u.ru_stime)};
}

// This process's processor time so far.
inline Cpu_Time Process_Cpu_Time() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return Cpu_Time_Of(u);
}

}  // namespace korva_bench
