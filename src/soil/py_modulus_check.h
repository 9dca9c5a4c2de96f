#pragma once
// A secant soil modulus that is not a number or negative must never reach the
// pile solver: it would be taken as soil that pulls the pile along, or spread
// not-a-number through every deflection.
#include <string>

namespace korva {

// True when Es is a number and not negative. Otherwise writes the block of
// Runtime Error 54 (report, then runtime-message file), sets the error word
// through the error reporter and returns false.
bool PY_Modulus_Usable(double Es, int node, const char* criterion);

}  // namespace korva
