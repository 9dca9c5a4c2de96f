#pragma once
// A file's text. A file of many megabytes is mapped rather than read: the
// engine has just written it, its pages are still in memory, and a copy
// would have the kernel find, clear and map as many pages again. A smaller
// file is read, which costs less than setting up and tearing down a map.
#include <string>
#include <string_view>

namespace korva_results {

struct File_Text {
    std::string_view text;
    // What holds the text: a read-only map of the file, or a copy read into
    // memory (a file of ordinary size, a pipe, a device, an empty file).
    void* map = nullptr;
    std::size_t map_size = 0;
    std::string copy;

    File_Text() = default;
    File_Text(const File_Text&) = delete;
    File_Text& operator=(const File_Text&) = delete;
    ~File_Text();
};

// False when the file cannot be opened.
bool Read_File_Text(const std::string& path, File_Text& file);

}  // namespace korva_results
