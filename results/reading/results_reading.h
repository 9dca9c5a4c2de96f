#pragma once
// The readers behind Read_Run_Results, one per file; each adds what it
// finds to the model and names in `missing` what it expected but did not find.
#include <string_view>

#include "results/model/results_model.h"

namespace korva_results {

// The unit code the plot-data file states (record "Line 1", else "Line 9"),
// or -1 when it states none.
int Plot_Unit_Code(std::string_view plot_text);
// The unit code the report's options name, or -1.
int Report_Unit_Code(std::string_view report_text);

void Read_Plot_Data(std::string_view plot_text, Run_Results& r);
void Read_Report(std::string_view report_text, char decimal, Run_Results& r);
// Error blocks of a report or runtime-message text, in order.
std::vector<Error_Block> Read_Error_Blocks(std::string_view text);

// The empty node table of a load case, with every column the model knows.
Table Empty_Node_Table(const Unit_Names& u);

}  // namespace korva_results
