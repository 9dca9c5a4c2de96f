#pragma once
// What stands for a number the engine's files do not give: NaN for a value
// that is missing, "Not-a-Number" or unreadable, -1 for a count. The text
// readers give them as well as the model, which holds them.
#include <limits>

namespace korva_results {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
constexpr int kNoCount = -1;

}  // namespace korva_results
