#pragma once
// The scratch directory of a fuzzing process: made once under TMPDIR, and
// removed when the process ends normally (run_fuzz.sh removes the TMPDIR of
// the whole run however its processes end).
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace korva_fuzz {

inline const std::filesystem::path& Scratch_Directory() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "korva-fuzz-XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        if (made == nullptr) std::abort();
        return std::filesystem::path(made);
    }();
    // Registered once the path exists, so it runs before the path goes.
    static const bool removed_at_exit = std::atexit([] {
                                            std::error_code ignored;
                                            std::filesystem::remove_all(Scratch_Directory(), ignored);
                                        }) == 0;
    (void)removed_at_exit;
    return dir;
}

}  // namespace korva_fuzz
