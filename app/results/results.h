#pragma once
// The results of one run for those who use them outside Korva: the model of
// the run read from its output files, and the writers that take it.
#include <string>

#include "results/results_model.h"

namespace korva_results {

struct Run_Output_Files {
    std::string input, report, plot, messages;
};

// Reads the report and the plot-data file (and, for an error the report does
// not hold, the runtime-message file) into one model. Missing or cut-short
// files do not stop it; the model then lists in `missing` what it lacks.
// `decimal` is the decimal character of the report: ',' in decimal-comma runs.
Run_Results Read_Run_Results(const Run_Output_Files& files, const Completion& completion, char decimal);

// Each writer returns false and says why in `problem` when it cannot write.
bool Write_Results_Json(const Run_Results& r, const std::string& path, std::string& problem);
bool Write_Results_Csv(const Run_Results& r, const std::string& directory, std::string& problem);
bool Write_Results_Html(const Run_Results& r, const std::string& path, std::string& problem);

// The JSON text and the page itself, for the writers and for tests.
std::string Results_Json(const Run_Results& r);
std::string Results_Html(const Run_Results& r);

}  // namespace korva_results
