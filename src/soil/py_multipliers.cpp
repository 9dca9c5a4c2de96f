// p- and y-multipliers of group action and the fixed fits of empirical
// coefficients shared by several criteria.
#include <cmath>

#include "records/input_records.h"
#include "soil/soil_lookups.h"

namespace korva {

namespace {

// Two points at one depth are a step: at that depth the value below it holds.
double Multiplier_at_Depth(const Array1<double, 80>& multiplier, double X) {
    // Takes either multiplier array, so p and y share one search and one treatment of steps. For
    // depths 10, 20, 20, 30 with values 0.5, 1.0, 0.4, 0.4, a depth of 15 gives 0.5 + 5 * 0.5 / 10
    // = 0.75, and 20 gives 0.4.
    const PY_Modification_Factors& F = py_modification_factors;
    if (!option_flags.UsePYModifiers) return 1.0;
    int M = F.i_NumPYModifierPoints;
    if (M > 80) M = 80;
    if (M < 1) return 1.0;
    // Outside the span of the points the soil is left unmodified; the end values are not carried
    // on.
    if (X < F.XPYModifier(1) || X > F.XPYModifier(M)) return 1.0;
    if (M == 1) return multiplier(1);
    int c = M;
    for (int i = 2; i <= M; ++i) {
        if (X <= F.XPYModifier(i)) {
            c = i;
            break;
        }
    }
    if (X != F.XPYModifier(c)) {
        const double span = F.XPYModifier(c) - F.XPYModifier(c - 1);
        if (span <= 0.0) return multiplier(c);
        return multiplier(c - 1) + (X - F.XPYModifier(c - 1)) * (multiplier(c) - multiplier(c - 1)) / span;
    }
    // At the deepest depth this return comes before the step test, so the point the search found
    // there is used.
    if (X == F.XPYModifier(M)) return multiplier(c);
    if (c + 1 <= M && F.XPYModifier(c + 1) == F.XPYModifier(c)) return multiplier(c + 1);
    return multiplier(c);
}

}  // namespace

double fn_PMult_at_Depth_X(double X) { return Multiplier_at_Depth(py_modification_factors.PMultiplier, X); }

double fn_y_Multiplier_at_Depth(double X) { return Multiplier_at_Depth(py_modification_factors.YMultiplier, X); }

double fn_As_Stiff_Clay(double x) {
    const double A = 0.0068981 * x * x * x - 0.0786111 * x * x + 0.2958796 * x + 0.2345;
    return (x > 3.3 || A > 0.6) ? 0.6 : A;
}

// The limit on x is needed beside the cap: the cubic passes 0.3 near x = 1.5 but dips to about
// 0.297 at x = 2.6, where the cap alone would let the lower value through.
double fn_Ac_Stiff_Clay(double x) {
    const double A = 0.011667 * x * x * x - 0.075 * x * x + 0.153333 * x + 0.2;
    return (x > 1.5 || A > 0.3) ? 0.3 : A;
}

// b must not be zero. The static fits start at A = 2.864 and B = 2.232 at the surface and reach
// about 0.883 and 0.499 at x = 4.5, close to the constants used below that depth.
void Sand_A_B_Coefficients(double z, double b, bool cyclic, double& A, double& B) {
    const double x = z / b;
    if (!cyclic) {
        if (x > 4.5) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
        B = (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x + 2.231503527;
        return;
    }
    if (x > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = (((0.085777777176 - 0.006414918343 * x) * x - 0.39451281907) * x + 0.66530380578) * x + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * x) * x - 0.25846270511) * x + 0.56156876456) * x + 0.51513983583;
}

}  // namespace korva
