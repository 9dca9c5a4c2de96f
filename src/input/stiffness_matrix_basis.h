#pragma once
#include <array>
#include <string_view>

namespace korva {

// A load case's head condition in the words the refusal below names it
// with, by its code (1 to 5); the first, for any other code. The format
// tables carry them, so that the Python package words the refusal alike.
inline constexpr std::array<std::string_view, 6> kHeadConditionTexts = {
    "no known head condition",   "a shear and a moment",
    "a shear and a slope",       "a shear and a rotational stiffness",
    "a deflection and a moment", "a deflection and a slope",
};

std::string_view Head_Condition_Text(int code);

// Methods 0 and 1 of the stiffness matrix take their largest head values
// from load case 1. Method 0 takes its shear and moment, so it needs a case
// of shear and moment; method 1 takes the head rotation computed for it, so
// it needs a head free to rotate. A fixed head (a slope of zero imposed)
// would leave the rotation series at rounding noise and the moment series at
// a token moment, and the matrix meaningless; the run is refused instead,
// naming the method line. LRFD runs take their loads from the combinations
// and are left alone. Meant to run once the whole input is read.
void Check_Stiffness_Matrix_Basis();

}  // namespace korva
