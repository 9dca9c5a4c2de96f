#pragma once
// The checks of values that contradict other input, made once the whole
// input is read: each value is warned of on its line, with the line it
// contradicts (warnings -387 and -389; docs/input-format.md states what is
// kept and why).

namespace korva {

// The LRFD load factors and the largest deflection and rotation of the
// stiffness series against their typical ranges (plausible_ranges.h); a
// load factor given for a load type that no load group has; distributed
// and LRFD load depths beyond the pile; US LRFD load depths typed in feet
// (all within the top twentieth of the pile); test data of a residual-soil layer
// in the column of another test than the one its code names; property
// lines whose values fit another p-y criterion than the layer's code;
// PrintPYCurves YES without depths. Nothing for generic units where a
// range is needed.
void Check_Input_Cross_References();

}  // namespace korva
