#include "input_report/file_name_parts.h"

#include <cctype>

#include "common/fortran_format.h"

namespace korva {

File_Name_Parts Split_File_Name(const std::string& name) {
    File_Name_Parts parts;
    std::string rest = Trim_Right(name);
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        parts.Drive = rest.substr(0, 2);
        rest = rest.substr(2);
    }
    const std::size_t last_separator = rest.find_last_of("/\\");
    if (last_separator != std::string::npos) {
        parts.Directory = rest.substr(0, last_separator + 1);
        rest = rest.substr(last_separator + 1);
    }
    // An extension longer than the five characters the block allows stays
    // part of the base name, so the full name printed is never shortened.
    const std::size_t dot = rest.find_last_of('.');
    if (dot != std::string::npos && dot > 0 && rest.size() - dot <= 5) {
        parts.BaseName = rest.substr(0, dot);
        parts.Extension = rest.substr(dot);
    } else {
        parts.BaseName = rest;
    }
    return parts;
}

std::string Full_File_Name(const File_Name_Parts& parts) { return parts.BaseName + parts.Extension; }

}  // namespace korva
