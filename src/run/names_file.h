#pragma once

namespace korva {

inline constexpr const char* kNamesFileName = "NAMES.DAT";

// Reads NAMES.DAT from the current directory into names_file_data and checks
// the four names. On failure the error block goes to standard error (no file
// of the run is open yet), the error word is set, and false is returned.
bool Read_Names_File();

}  // namespace korva
