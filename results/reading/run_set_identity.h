#pragma once
// Whether a run's output files are of one run: the command puts its outputs
// in place one after another, so a run killed among the renames (or two
// runs that wrote the same names) leaves files of two runs side by side,
// each closing with the identity of the run that wrote it.
#include <string>
#include <string_view>

#include "results/reading/read_run_results.h"

namespace korva_results {

// The identity the file closes with, read from its last lines alone; empty
// when it has none or cannot be read.
std::string Closing_Run_Identity_Of_File(const std::string& path);

// Empty when the files that close with a run identity all close with the
// same; else what says which file is of which run. `report` and `plot` are
// the texts already read (empty when absent); the runtime-message file is
// read from its end.
std::string Mixed_Run_Set(const Run_Output_Files& files, std::string_view report, std::string_view plot);

// The results files of a set, as the command was given them; an empty name
// is no part of the set.
struct Results_Output_Files {
    std::string json, html, csv_directory;
};

// The identity a results JSON gives near its top ("run_identity"), and the
// one a results page gives in its head; empty when it has none.
std::string Json_Run_Identity_Of_File(const std::string& path);
std::string Html_Run_Identity_Of_File(const std::string& path);

// A whole set as it lies on the disk, the results files too: empty when
// every file that carries a run identity carries the same, else what says
// which file is of which run. The CSV files but run.csv carry none of their
// own: one that is not the file run.csv lists under its checksum (or that
// it does not list) is named as not of run.csv's run, and a file it lists
// that is not there as missing from the set.
std::string Mixed_Output_Set(const Run_Output_Files& files, const Results_Output_Files& results);

}  // namespace korva_results
