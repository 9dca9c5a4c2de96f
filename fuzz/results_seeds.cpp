// Seeds for results_fuzz.cpp: the engine run on each input file given, its
// plot-data file and report joined by a form feed into the corpus directory.
// Usage: results_seeds CORPUS_DIR INPUT...
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "run/run.h"

namespace {

namespace fs = std::filesystem;

std::string Read_Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Text(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: results_seeds CORPUS_DIR INPUT...\n");
        return 2;
    }
    // Made absolute before the loop changes the current directory, so it still names the same
    // folder afterwards.
    const fs::path corpus = fs::absolute(argv[1]);
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and made
    // points into it.
    std::string pattern = (fs::temp_directory_path() / "korva-results-seeds-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (made == nullptr) return 2;
    const fs::path scratch(made);
    // One NAMES.DAT serves every run, because each input is copied to the same input.txt.
    Write_Text(scratch / "NAMES.DAT", "input.txt\nreport.txt\nplot.txt\nmessages.txt\n");
    for (int i = 2; i < argc; ++i) {
        const std::string input = Read_Text(fs::absolute(argv[i]));
        // The engine looks for NAMES.DAT in the current directory.
        fs::current_path(scratch);
        Write_Text(scratch / "input.txt", input);
        korva::Run_LGO(10004, 1);
        // The seed takes the input's stem: a/pipe.txt gives results_pipe, and a later input with
        // the same stem overwrites it.
        Write_Text(corpus / ("results_" + fs::path(argv[i]).stem().string()),
                   Read_Text(scratch / "plot.txt") + "\f" + Read_Text(scratch / "report.txt"));
    }
    std::error_code ignored;
    // Steps out of the scratch directory before removing it; a failure here leaves the exit status
    // at 0.
    fs::current_path(corpus, ignored);
    fs::remove_all(scratch, ignored);
    return 0;
}
