// libFuzzer entry for the results reader: each input is the plot-data file
// up to its first form feed and the report after it, written to a scratch
// directory made once per process under TMPDIR, read into the model and
// written as JSON and as a page. A crash, a sanitizer report (a NaN or huge
// number cast to int among them) or a count or index out of its range is a
// finding. Seeds are the outputs of engine runs (results_seeds.cpp).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "results/results.h"
#include "results/text/text_fields.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using namespace korva_results;

void Write_File(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool Sane(int n) { return n == kNoCount || (n >= 0 && n <= kMaxCount); }

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "results reader: %s out of range\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512 * 1024) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\f');
    const fs::path& dir = korva_fuzz::Scratch_Directory();
    Write_File(dir / "plot.txt", text.substr(0, split));
    Write_File(dir / "report.txt", split == std::string_view::npos ? std::string_view{} : text.substr(split + 1));
    const Run_Output_Files files{"input.txt", (dir / "report.txt").string(), (dir / "plot.txt").string(),
                                 (dir / "messages.txt").string()};
    const Run_Results r = Read_Run_Results(files, {0, "", 0}, '.');
    Check(Sane(r.analysis_type), "analysis type");
    for (const Load_Case& c : r.cases)
        Check(c.number >= 1 && Sane(c.number) && Sane(c.iterations) && Sane(c.zero_deflection_points) &&
                  c.load_type >= 0 && c.load_type <= 5,
              "a load case's number or counts");
    for (const Pile_Section& p : r.sections) Check(p.number >= 1 && Sane(p.number), "a section number");
    for (const PY_Curve& c : r.py_curves)
        Check(c.side >= -1 && c.side <= 1 && Sane(c.layer), "a p-y curve's side or layer");
    Check(Sane(r.pushover.pinned_steps) && Sane(r.pushover.fixed_steps), "pushover steps");
    for (const Warning_Block& w : r.warnings) Check(Sane(w.count), "a warning count");
    const std::string json = Results_Json(r);
    const std::string page = Results_Html(r);
    Check(!json.empty() && !page.empty(), "the written results");
    return 0;
}
