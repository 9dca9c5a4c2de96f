#pragma once
// Steps of the LRFD section of the input data report.
#include <string>

#include "records/report_records.h"

namespace korva {

// The combination count and group count as stored, never beyond capacity.
int LRFD_Group_Count();
int LRFD_Combination_Count();
// A resistance factor of zero or less stands for the default 0.75.
double Effective_Resistance_Factor(double phi);

// The pieces print what Compute_LRFD_Factored_Loads has computed.
void Write_LRFD_Load_Groups(const LRFD_Type_Totals& totals);
void Write_LRFD_Factor_Summary();
void Write_LRFD_Factored_Loads();
void Write_LRFD_Batter_Transformation();
void Write_LRFD_Thrust_List();

}  // namespace korva
