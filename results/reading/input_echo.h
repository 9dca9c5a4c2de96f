#pragma once
// The report's echo of the input: the engine's own statement of what it
// read (options, pile, soil layers with every parameter, loads, and the
// dimensions, materials and bars of each computed section), kept as the
// report prints it for the results page, which stands as a calculation
// record only with its input beside its results.
#include <string_view>

#include "results/model/results_model.h"

namespace korva_results {

// Adds the echo blocks, the date of the run and the engine's version to the model.
void Read_Input_Echo(std::string_view report_text, Run_Results& r);

}  // namespace korva_results
