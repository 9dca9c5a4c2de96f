#pragma once
// The files of a run's CSV directory: the names the CSV writer gives them,
// and the checksum run.csv lists for each other file of the set, by which
// a file of another run in the directory is told from the run's own.
#include <string>
#include <string_view>

namespace korva_results {

// The names the CSV writer gives its files: one per table, and
// "nodes_case_" with a case number.
bool Is_Csv_File_Name(const std::string& name);

// FNV-1a of the file's bytes, 64 bits, as 16 hexadecimal digits (the value
// of run.csv's `checksum_NAME`).
std::string Csv_Checksum(std::string_view text);

}  // namespace korva_results
