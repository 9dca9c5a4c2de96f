#include "results/files/output_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace korva_results {

namespace {

bool Write_In_Place(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return static_cast<bool>(out);
}

std::vector<std::string>& Own_Staging_Folders() {
    static std::vector<std::string> folders;
    return folders;
}

}  // namespace

void Own_Staging_Folder(const std::string& folder) { Own_Staging_Folders().push_back(folder); }

bool In_Own_Staging_Folder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return false;
    const std::string_view folder = std::string_view(path).substr(0, slash);
    for (const std::string& own : Own_Staging_Folders())
        if (own == folder) return true;
    return false;
}

bool Write_Whole_File(const std::string& path, std::string_view text) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (In_Own_Staging_Folder(path)) {
        if (Write_In_Place(path, text)) return true;
        fs::remove(path, error);
        return false;
    }
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type != fs::file_type::regular && type != fs::file_type::not_found) return Write_In_Place(path, text);
    // Written whole under a name of its own beside it and renamed over it:
    // a full disk or a kill never leaves a cut file under the name.
    const fs::path target(path);
    const std::string part = (target.parent_path() /
                              ("." + target.filename().string() + ".korva-part-" + std::to_string(getpid())))
                                 .string();
    // Whatever stands under that name goes first: never written through.
    fs::remove(part, error);
    if (Write_In_Place(part, text) && std::rename(part.c_str(), path.c_str()) == 0) return true;
    fs::remove(part, error);
    // No results of an earlier run stay under the name of a file not written.
    if (type == fs::file_type::regular) fs::remove(path, error);
    return false;
}

}  // namespace korva_results
