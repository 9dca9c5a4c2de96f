#pragma once
// Whether two doubles are the same value bit for bit: what a cache of a pure
// function must ask of its arguments (0.0 and -0.0 differ, and a
// not-a-number equals its own copy).
#include <cstring>

namespace korva {

inline bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace korva
