#pragma once
// The report section and plot records of the pushover analysis.

namespace korva {

void Print_Pushover_Results();

}  // namespace korva
