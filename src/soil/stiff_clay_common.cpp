// Defaults, k in the layer, slope factors and equivalent depth of the stiff
// clays and cemented silt.
#include "soil/stiff_clay_common.h"
#include "common/maths.h"

#include <cmath>

namespace korva {

namespace {

constexpr int kUS = 1;
constexpr int kSI = 2;

}  // namespace

int Stiff_Clay_Strength_Class(double c, int units, Stiff_Clay_Table table) {
    static const double kBoundsUS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    static const double kBoundsSIFreeWater[3] = {47.88025898033334, 95.76051796066668, 191.52103592133335};
    static const double kBoundsSINoFreeWater[3] = {47.88025694, 95.76051388, 191.5210278};
    static const double kBoundsSICementedSilt[3] = {47.8803, 95.7606, 191.5212};
    // The pointer stays null for a unit code that is neither US nor SI, and the function then
    // answers -1, which the two default functions turn into 0.
    const double* bounds = nullptr;
    if (units == kUS)
        bounds = kBoundsUS;
    else if (units == kSI)
        bounds = table == Stiff_Clay_Table::Free_Water      ? kBoundsSIFreeWater
                 : table == Stiff_Clay_Table::No_Free_Water ? kBoundsSINoFreeWater
                                                            : kBoundsSICementedSilt;
    if (bounds == nullptr) return -1;
    // Counts the bounds that c has reached. In US units c = 10 passes 6.94 but not 13.89 and gives
    // class 1; c = 30 passes all three and gives 3.
    int n = 0;
    while (n < 3 && !(c < bounds[n])) ++n;
    return n;
}

double Stiff_Clay_Default_k(int strength_class, bool cyclic, int units, Stiff_Clay_Table table) {
    static const double kStaticUS[4] = {250.0, 500.0, 1000.0, 2000.0};
    static const double kCyclicUS[4] = {100.0, 200.0, 400.0, 800.0};
    static const double kStaticSIFreeWater[4] = {67861.775, 135723.55, 271447.1, 542894.2};
    static const double kCyclicSIFreeWater[4] = {27144.71, 54289.42, 108578.84, 217157.68};
    static const double kStaticSI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
    static const double kCyclicSI[4] = {27144.71, 54289.4, 108578.9, 217157.7};
    // Class -1, the answer for generic units, ends here with 0, meaning no default.
    if (strength_class < 0 || strength_class > 3) return 0.0;
    if (units == kUS) return (cyclic ? kCyclicUS : kStaticUS)[strength_class];
    // Any unit code other than US is read from the SI tables here, so generic units must have been
    // screened out by their class of -1.
    if (table == Stiff_Clay_Table::Free_Water)
        return (cyclic ? kCyclicSIFreeWater : kStaticSIFreeWater)[strength_class];
    return (cyclic ? kCyclicSI : kStaticSI)[strength_class];
}

double Stiff_Clay_Default_Epsilon50(int strength_class) {
    static const double kEps[4] = {0.011, 0.007, 0.005, 0.004};
    if (strength_class < 0 || strength_class > 3) return 0.0;
    return kEps[strength_class];
}

double Layer_k_at_Depth(double k_top, double k_bottom, double layer_top, double layer_bottom, double xv) {
    // Equal ends return before the division, so a constant k does not depend on the layer's
    // thickness.
    if (k_bottom == k_top) return k_top;
    // With k from 100 at depth 10 to 200 at depth 20, depth 15 gives 150. Nothing is clamped: a
    // depth outside the layer extrapolates the line.
    return k_top + (k_bottom - k_top) * (xv - layer_top) / (layer_bottom - layer_top);
}

Clay_Slope_Factors Clay_Slope_Factors_For(double alpha, double cos45) {
    const double a = std::fabs(alpha);
    Clay_Slope_Factors f;
    f.Fd = 1.0 / (1.0 + korva::tan(a));
    // The divisor falls to zero as the slope nears 45 degrees, and Fu grows without limit. At 30
    // degrees Fd is about 0.634 and Fu about 2.366; at 0 both are 1.
    f.Fu = korva::cos(a) * cos45 / korva::cos(a + 3.141592653589793 / 4.0);
    return f;
}

double Clay_Slope_Factor(double d, double alpha, double F_previous, const Clay_Slope_Factors& f) {
    constexpr double eps = 1e-20;
    // Deflection and slope of the same sign mean movement down the slope. With alpha = 0.1, d = 1
    // takes Fd and d = -1 takes Fu; a negative alpha swaps them.
    if (d > eps) return alpha > eps ? f.Fd : f.Fu;
    if (d < eps) return alpha > eps ? f.Fu : f.Fd;
    return F_previous;
}

double Stiff_Clay_Slope_Factor(double d, double alpha, double F_previous, double cos45, bool level_on_threshold) {
    constexpr double eps = 1e-20;
    // Level ground needs no trigonometry: every curve of the pass takes 1.
    if (!(std::fabs(alpha) > eps)) return 1.0;
    if (level_on_threshold && (d == eps || alpha == eps)) return 1.0;
    // The factors come from the size of alpha, while its sign, passed separately, only chooses
    // between them.
    return Clay_Slope_Factor(d, alpha, F_previous, Clay_Slope_Factors_For(alpha, cos45));
}

Clay_Equivalent_Depth_Input Clay_Equivalent_Depth_At(const PY_Site& s) {
    Clay_Equivalent_Depth_Input e;
    e.layer = s.layer;
    e.xv = s.xv;
    e.z0 = s.z0;
    e.layer_top = s.layer_top;
    e.layer1_top = s.layer1_top;
    e.layer1_bottom = s.layer1_bottom;
    e.layer2_bottom = s.layer2_bottom;
    e.equivalent_top = s.equivalent_top;
    // The marker for a missing equivalent depth becomes a flag here, so that the marker itself
    // never enters the sum in Clay_Equivalent_Depth.
    e.equivalent_top_computed = s.equivalent_top != kNoEquivalentDepth;
    e.stop_layers_above = s.stop_layers_above;
    return e;
}

bool Clay_Width_And_Unit_Weight_Fit(const PY_Site& s, PY_Status& status) {
    if (!PY_Width_Fits(s, status)) return false;
    if (!(s.gamma >= 0.0)) {
        status.error = PY_Error::Unit_Weight;
        status.value = s.gamma;
        return false;
    }
    return true;
}

double Clay_Equivalent_Depth(const Clay_Equivalent_Depth_Input& in) {
    double z = in.z0;
    if (in.layer != 1) {
        // With the layer top at 100, its equivalent depth 80 and xv = 130, the result is 130 + 80
        // - 100 = 110.
        if (in.stop_layers_above == 0 && in.equivalent_top_computed) z = in.xv + in.equivalent_top - in.layer_top;
        // This comes second on purpose of order: when it applies, it replaces the depth just
        // computed. The small tolerance keeps a layer ending at depth 0 from counting as above the
        // pile head.
        if (in.layer1_bottom < -1e-08 || in.layer2_bottom < -1e-08) z = in.xv - in.layer1_top;
    }
    return z;
}

// A strength of 0 passes at the first point and fails at later ones; -1 fails at both.
bool Stiff_Clay_Cohesion_Unusable(double c, bool first_point) { return (!first_point && c < 1e-10) || c < 0.0; }

int Stiff_Clay_Strength_Warning(double c, bool at_interface, int units, double si_low, double si_high, int base) {
    if (at_interface) return 0;
    if (units == kUS) {
        // The limits themselves raise no warning. With base 10, US strengths of 2 and 60 give
        // codes 10 and 9.
        if (c < 3.4722222222222223) return base;
        if (c > 55.55555555555556) return base - 1;
    } else if (units == kSI) {
        if (c < si_low) return base - 2;
        if (c > si_high) return base - 3;
    }
    return 0;
}

}  // namespace korva
