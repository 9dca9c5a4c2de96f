/*
 * Removes a regular file at the path, then opens the path and writes the bytes untranslated. Links
 * are not followed by the check, so they and devices are written in place.
 */
#include "results/files/output_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace korva_results {

bool Write_Whole_File(const std::string& path, std::string_view text) {
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(path, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes what is still buffered, so the stream is tested only afterwards; a full disk
    // may show up only here.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace korva_results
