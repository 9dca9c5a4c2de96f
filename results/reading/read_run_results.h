#pragma once
// A run's output files read into one model.
#include <string>
#include <string_view>

#include "results/model/results_model.h"

namespace korva_results {

struct Run_Output_Files {
    std::string input, report, plot, messages;
};

// Reads the report and the plot-data file (and, for an error the report does
// not hold, the runtime-message file) into one model. Missing or cut-short
// files do not stop it; the model then lists in `missing` what it lacks.
// `decimal` is the decimal character of the report: ',' in decimal-comma runs.
// `identity` is that of the run whose files these should be (the host that
// gave it to the engine knows it); empty to take the report's. A file that
// closes with another run identity (or, when `identity` is given, with none)
// is not read: it is named in `missing` and `other_run_files` is set. A file
// that closes with none is otherwise read and named in `missing`.
Run_Results Read_Run_Results(const Run_Output_Files& files, const Completion& completion, char decimal,
                             const std::string& identity = "");

// The identity a run's output closes with ("Run identity: ..." on its last
// line), or empty when it holds none.
std::string Run_Identity_Of(std::string_view text);

}  // namespace korva_results
