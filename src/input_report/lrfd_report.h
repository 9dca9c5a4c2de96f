#pragma once
// Steps of the LRFD section of the input data report.
#include <string>

#include "common/array.h"

namespace korva {

inline constexpr int kNumLRFDLoadTypes = 13;

// Unfactored pile-head loads summed by load type, with the number of groups.
struct LRFD_Type_Totals {
    Array1<double, kNumLRFDLoadTypes> horizontal;
    Array1<double, kNumLRFDLoadTypes> moment;
    Array1<double, kNumLRFDLoadTypes> vertical;
    Array1<int, kNumLRFDLoadTypes> count;
};

// The combination count and group count as stored, never beyond capacity.
int LRFD_Group_Count();
int LRFD_Combination_Count();
// A resistance factor of zero or less stands for the default 0.75.
double Effective_Resistance_Factor(double phi);

void Write_LRFD_Load_Groups(LRFD_Type_Totals& totals);
void Write_LRFD_Factor_Summary();
void Write_LRFD_Factored_Loads(const LRFD_Type_Totals& totals);
void Write_LRFD_Batter_Transformation();
void Build_LRFD_Thrust_List();

}  // namespace korva
