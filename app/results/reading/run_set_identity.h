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

}  // namespace korva_results
