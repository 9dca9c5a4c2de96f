#pragma once
// A secant soil modulus that is not a number or negative must never reach the
// pile solver: it would be taken as soil that pulls the pile along, or spread
// not-a-number through every deflection.
#include <string>
#include <string_view>

namespace korva {

// True when Es is a number and not negative. Otherwise writes the block of
// Runtime Error 54 (report, then runtime-message file), sets the error word
// through the error reporter and returns false, naming the lines of the p-y
// modifiers about the node's vertical depth `depth` whose multiplier is below
// zero, and the line of soil layer `layer`.
bool PY_Modulus_Usable(double Es, int node, std::string_view criterion, int layer, double depth);

}  // namespace korva
