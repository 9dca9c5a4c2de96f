#pragma once
// The limits of the solution controls given in OPTIONS, shared by their
// checks and the data-line tables.

namespace korva {

inline constexpr int kLeastPileIncrements = 40;
inline constexpr int kMostPileIncrements = 500;
inline constexpr int kLeastIterations = 30;
inline constexpr int kMostIterations = 1000;

}  // namespace korva
