#pragma once
// Records the input data report computes besides printing.
#include "common/array.h"
#include "common/marked_array.h"

namespace korva {

struct LRFD_Factored_Loads {
    // Cleared for every combination: marked by load type, so that the clear
    // writes only the types that have had a distributed load.
    Marked_Array2<double, 505, 13> LRFDDistLoadAtNode;
    Array1<double, 100> FactoredShear;
    Array1<double, 100> FactoredMoment;
    Array1<double, 100> FactoredAxial;
    Array1<double, 100> LRFDThrust;
    Array1<int, 100> i_ThrustOfCombination;
    int i_NumLRFDThrusts = 0;
};
extern LRFD_Factored_Loads lrfd_factored_loads;

// The date and time printed in the report. Taken from the system clock unless
// b_FixedDateTime is set, which lets a test reproduce a report exactly.
struct Analysis_Date_Time {
    bool b_FixedDateTime = false;
    int Year = 0;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};
extern Analysis_Date_Time analysis_date_time;

}  // namespace korva
