#pragma once
// Records the input data report prints and the run computes before it
// prints them: the LRFD factored loads, the input values the run replaced,
// and the report's date and time.
#include "common/array.h"
#include "common/marked_array.h"

namespace korva {

inline constexpr int kNumLRFDLoadTypes = 13;

// Unfactored pile-head loads summed by load type, with the number of groups.
struct LRFD_Type_Totals {
    Array1<double, kNumLRFDLoadTypes> horizontal;
    Array1<double, kNumLRFDLoadTypes> moment;
    Array1<double, kNumLRFDLoadTypes> vertical;
    Array1<int, kNumLRFDLoadTypes> count;
};

// Computed once per run before the input report (Compute_LRFD_Factored_Loads);
// the report prints them, the load cases and the section mechanics use them.
struct LRFD_Factored_Loads {
    // Cleared for every combination: marked by load type, so that the clear
    // writes only the types that have had a distributed load.
    Marked_Array2<double, 505, 13> LRFDDistLoadAtNode;
    LRFD_Type_Totals TypeTotals;
    // Each combination's factored horizontal and vertical head forces, as the
    // load factors give them.
    Array1<double, 100> FactoredHorizontal;
    Array1<double, 100> FactoredVertical;
    // The same turned into shear and axial load across and along a battered
    // pile (equal to the forces above when the pile is not battered).
    Array1<double, 100> FactoredShear;
    Array1<double, 100> FactoredMoment;
    Array1<double, 100> FactoredAxial;
    // The unique factored thrusts, sorted, in input units as printed; and as
    // the moment-curvature tables take them (kips in US units).
    Array1<double, 100> FactoredThrust;
    Array1<double, 100> LRFDThrust;
    Array1<int, 100> i_ThrustOfCombination;
    int i_NumLRFDThrusts = 0;
};
extern LRFD_Factored_Loads lrfd_factored_loads;

// Input values the run replaced before the report, as given, so that the
// report shows what the input said and states the replacement.
struct Replaced_Input_Values {
    bool b_ToleranceReplaced = false;
    double GivenTolerance = 0.0;
};
extern Replaced_Input_Values replaced_input_values;

// The depths of printed p-y curves as the run kept them before the report
// (within the pile below the ground, in input order, up to the first depth
// refused): the print mode the input gave, which the report follows, and
// the depth refused, if any, which the report names.
struct PY_Output_Depth_Check {
    int i_GivenPrintMode = 0;
    int i_RefusedDepth = 0;  // its number in the input; 0 when none is refused
    bool b_RefusedBelowTip = false;
    double RefusedX = 0.0;
    double TipDepth = 0.0;
};
extern PY_Output_Depth_Check py_output_depth_check;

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
