#pragma once
// The input lines that set a quantity on which the computations of a pile
// section failed, named as the likely causes of the error that follows
// (Name_Cause): the line of an axial thrust and the section's lines that
// set its capacity.
#include <string_view>

namespace korva {

// Thrust t of the section's list (in the section's units) against the
// section's nominal axial capacity, `compression` or tension: the line that
// gave the thrust, then the section's strength line and, where its area
// sets the capacity, its dimension line. `finding` ends the thrust line's
// sentence (what befell the thrust); the row of the cause table is `key`.
// Nothing after the warning that most values fit the other unit system:
// the units line is then the cause the error names.
void Name_Thrust_And_Capacity_Causes(std::string_view key, int t, double thrust, double capacity, bool compression,
                                     std::string_view finding);

}  // namespace korva
