#pragma once
// Pieces of the LRFD distributed loads and capacity check shared between their
// files and reachable by the tests.

namespace korva {

// The integral over [a, b] of the distributed-load profile of LRFD load group
// g: piecewise linear between its points, zero above the first and below the
// last, a step where two neighbouring points share a depth.
double fn_LRFD_Profile_Integral(int group, double a, double b);

// What a cell of the capacity check says.
enum class LRFD_Verdict {
    Pass,
    Fail,
    Elastic,     // an elastic section has no capacity to check against
    No_Check,    // the section has no capacity of this kind (zero)
    Not_Solved,  // the combination has no solution, so no demand
};

LRFD_Verdict LRFD_Moment_Verdict(int section, int combination);
LRFD_Verdict LRFD_Shear_Verdict(int section, int combination);

// Fills the demands, capacities, ratios and the worst cells of every
// combination and section.
void Compute_LRFD_Checks();

// The table of the capacity check with the layout its caller set, and the
// closing lines; counts the "FAIL" cells it prints.
void Print_LRFD_Check_Table();

}  // namespace korva
