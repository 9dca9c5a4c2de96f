#pragma once
// The report section and plot records of the pushover analysis.
#include "common/array.h"
#include "records/pushover_buckling_records.h"

namespace korva {

// The steps of a pushover: its own head conditions and imposed deflections,
// made from the pushover controls. The user's load cases are never its
// scratch.
struct Pushover_Steps {
    int count = 0;
    Array1<int, 2 * kMaxSpecialAnalysisSteps> i_HeadType;
    Array1<double, 2 * kMaxSpecialAnalysisSteps> Deflection;
};

void Print_Pushover_Results(const Pushover_Steps& steps);

}  // namespace korva
