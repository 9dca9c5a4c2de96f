#pragma once
// A file's text, to be read without copying it: the engine has just written
// the report and the plot-data file, whose pages are still in memory, so
// the reader maps them rather than reading megabytes into a fresh buffer
// (every page of which the kernel would have to find, clear and map).
#include <string>
#include <string_view>

namespace korva_results {

struct File_Text {
    std::string_view text;
    // What holds the text: a read-only map of the file, or a copy read into
    // memory where the file cannot be mapped (a pipe, a device, an empty file).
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
