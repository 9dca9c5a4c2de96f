#pragma once

#include <cstddef>
#include <string>

namespace korva {

inline constexpr const char* kNamesFileName = "NAMES.DAT";

// Reads NAMES.DAT from the current directory into names_file_data and checks
// the four names. On failure the error block goes to standard error (no file
// of the run is open yet), the error word is set, and false is returned.
// Also reads the optional fifth line, the run identity (kept in
// names_file_data.RunIdentity; empty when the file gives none or one that is
// not an identity).
bool Read_Names_File();

// A run identity: letters, digits and hyphens, at most 64 of them.
inline constexpr std::size_t kLongestRunIdentity = 64;
bool Is_Run_Identity(const std::string& text);

}  // namespace korva
