#pragma once
// Paths as the command's placement of its outputs takes them apart: the
// folder a name lies in, its own name, a name in a folder.
#include <sys/stat.h>

#include <string>

inline std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

inline std::string Base_Of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

inline std::string In(const std::string& folder, const std::string& name) {
    return (folder == "/" ? "" : folder) + "/" + name;
}

inline bool Is_Directory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

inline bool Is_Regular_Not_Link(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
