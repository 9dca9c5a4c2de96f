#pragma once
// Scratch files for tests that drive the engine's writers without a run. The
// engine writes to a file that did not open, or whose write failed, without
// a word (a run checks its files itself, at its end); here a scratch folder
// or file that cannot be made, opened or written fails the test by name and
// with the reason the system gave, instead of reading back as an empty file.
// The engine's streams write a small file in one write when it is closed, so
// a disk that is full at that moment leaves it empty, not cut short.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/text_file.h"

namespace korva_test {

// A fresh folder under the temporary folder, named "<stem>-XXXXXX".
inline std::filesystem::path Scratch_Folder(const std::string& stem) {
    std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
    errno = 0;
    if (mkdtemp(pattern.data()) == nullptr)
        ADD_FAILURE() << "cannot make the scratch folder " << pattern << ": " << std::strerror(errno);
    return pattern;
}

inline void Open_Scratch_Output(korva::Text_File& file, const std::filesystem::path& path) {
    errno = 0;
    if (!korva::Open_For_Writing(file, path.string()))
        ADD_FAILURE() << "cannot open " << path << " for writing: " << std::strerror(errno);
}

inline void Close_Scratch_Output(korva::Text_File& file) {
    const bool open = korva::Is_Open(file);
    errno = 0;
    if (!korva::Close(file) && open) ADD_FAILURE() << "writing " << file.name << " failed: " << std::strerror(errno);
}

}  // namespace korva_test
