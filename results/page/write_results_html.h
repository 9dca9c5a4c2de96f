#pragma once
// The model of a run as one self-contained results page.
#include <string>

#include "results/model/results_model.h"

namespace korva_results {

// False, with why in `problem`, when the file cannot be written.
bool Write_Results_Html(const Run_Results& r, const std::string& path, std::string& problem);
// The page itself, for the writer and for tests.
std::string Results_Html(const Run_Results& r);

}  // namespace korva_results
