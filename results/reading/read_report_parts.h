#pragma once
// The parts of the report reader, each reading one kind of report section.
#include "results/model/results_model.h"
#include "results/reading/report_sections.h"

namespace korva_results {

// The pile-head condition and loads of every load case, from the input echo.
void Read_Head_Loads(const Report_Text& report, Run_Results& r);
// Per case: the report's own node columns (slope, soil spring, stress,
// distributed load), the LRFD combination's name and the output summary.
void Read_Case_Blocks(const Report_Text& report, Run_Results& r);
// The factored pile-head loads of the LRFD combinations.
void Read_LRFD_Summary(const Report_Text& report, Run_Results& r);
void Read_LRFD_Check(const Report_Text& report, Run_Results& r);
// The soil layer of each p-y curve printed at a specified depth.
void Read_PY_Curve_Layers(const Report_Text& report, Run_Results& r);
void Read_Warnings(const Report_Text& report, Run_Results& r);

}  // namespace korva_results
