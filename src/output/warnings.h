#pragma once

namespace korva {

// Codes of the input reader and its report: a gap between soil layers that
// the run closes, and a run in generic units (no unit system named).
inline constexpr int kSoilLayerGapWarning = -370;
inline constexpr int kGenericUnitsWarning = -371;

void Register_Warning(int code);
void Print_Warning_Summary();

}  // namespace korva
