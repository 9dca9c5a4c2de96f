#pragma once
// The model of a run as one JSON document.
#include <string>

#include "results/model/results_model.h"

namespace korva_results {

// False, with why in `problem`, when the file cannot be written.
bool Write_Results_Json(const Run_Results& r, const std::string& path, std::string& problem);
// The JSON text itself, for the writer and for tests.
std::string Results_Json(const Run_Results& r);

}  // namespace korva_results
