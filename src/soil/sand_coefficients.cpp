/*
 * Keeps four coefficient tables that share one index with the table of depth ratios, and
 * interpolates linearly in whichever pair of tables the caller passes.
 */
#include "soil/sand_coefficients.h"

namespace korva {

const double kTableDepthRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kSandAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const double kSandACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const double kReeseSandBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const double kReeseSandBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

double fn_Table_10_Interpolate(double a, double b, const double (&s)[10], const double (&r)[10]) {
    const double x = a / b;
    if (x > r[9]) return s[9];
    // Stays 9 when x equals r[9], which no strict comparison below catches; the formula then gives
    // s[9].
    int i = 9;  // zero-based index of the segment's upper end
    for (int j = 1; j <= 9; ++j) {
        if (x < r[j]) {
            i = j;
            break;
        }
    }
    // For static A at a ratio of 0.75: 2.48 + 0.25 * (2.11 - 2.48) / 0.5 = 2.295.
    return s[i - 1] + (x - r[i - 1]) * (s[i] - s[i - 1]) / (r[i] - r[i - 1]);
}

}  // namespace korva
