// libFuzzer entry for the input reader: each input is written as the input
// data file of a whole engine run, with its NAMES.DAT, in a scratch directory
// made once per process under TMPDIR, and the engine is run on it. A crash, a
// sanitizer report or an internal fault (a fault the engine caught at its
// boundary) is a finding. A process that ends normally removes its scratch
// directory; run_fuzz.sh gives every run a TMPDIR of its own and removes it
// whatever way the processes end.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/array.h"
#include "run/run.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

void Write_File(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

// The scratch directory, with the NAMES.DAT of every run, as the current
// directory of the engine's runs.
const fs::path& Run_Directory() {
    static const fs::path dir = [] {
        const fs::path& path = korva_fuzz::Scratch_Directory();
        const std::string names = "input.txt\nreport.txt\nplot.txt\nmessages.txt\n";
        Write_File(path / "NAMES.DAT", names.data(), names.size());
        fs::current_path(path);
        return path;
    }();
    return dir;
}

std::string Read_Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Files far beyond any real input only slow the search down.
    if (size > 64 * 1024) return -1;
    const fs::path& dir = Run_Directory();
    Write_File(dir / "input.txt", reinterpret_cast<const char*>(data), size);
    const int code = korva::Run_LGO(10004, 1);
    if (code == 999 && Read_Text(dir / "messages.txt").find("internal fault") != std::string::npos) {
        std::fprintf(stderr, "internal fault: %s\n", Read_Text(dir / "messages.txt").c_str());
        std::abort();
    }
    return 0;
}
