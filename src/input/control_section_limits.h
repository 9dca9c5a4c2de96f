#pragma once
// The most points the short control sections take, shared by their reader
// and the data-line tables.

namespace korva {

inline constexpr int kMaxTipShearPoints = 50;
inline constexpr int kMaxPYModifierPoints = 80;
// Steps of the stiffness-matrix, pushover and buckling series: a count above
// it is told but not refused.
inline constexpr int kMaxSpecialSteps = 101;
inline constexpr int kMaxPushoverDeflections = 204;

}  // namespace korva
