#pragma once
// The model of a run as CSV files, one per table.
#include <string>

#include "results/model/csv_set.h"
#include "results/model/results_model.h"

namespace korva_results {

// False, with why in `problem`, when a file cannot be written.
bool Write_Results_Csv(const Run_Results& r, const std::string& directory, std::string& problem);

}  // namespace korva_results
