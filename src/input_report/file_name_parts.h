#pragma once
// A file name taken apart for the files-used block of the report.
#include <string>

namespace korva {

struct File_Name_Parts {
    std::string Drive;      // "C:" or empty where names carry no drive letter
    std::string Directory;  // with its trailing separator; may be empty
    std::string BaseName;
    std::string Extension;  // with its leading point, at most 5 characters
};

File_Name_Parts Split_File_Name(const std::string& name);
// Base name followed directly by the extension.
std::string Full_File_Name(const File_Name_Parts& parts);

}  // namespace korva
