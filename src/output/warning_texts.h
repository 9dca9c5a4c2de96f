#pragma once

namespace korva {

// The summary block of a warning code as lines ending with a null entry; an
// empty string is a blank line. Null for a code without a text.
const char* const* Warning_Text(int code);
// The same for the warnings of the run's own checks (soil input, equilibrium,
// stiffness computations); null for any other code.
const char* const* Run_Check_Warning_Text(int code);

}  // namespace korva
