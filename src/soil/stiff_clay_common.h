#pragma once
// What the two stiff clay criteria and cemented silt share: the strength
// classes of their default k and strain, the layer's k at a depth, the
// sloping-ground factor of the clay wedge and the equivalent depth. Pure
// functions of their arguments; `units` is the run's unit code (1 US
// customary, 2 SI, anything else generic, which has no defaults).

#include "soil/py_site.h"

namespace korva {

// The three criteria carry the same default tables rounded differently in
// their SI forms (and, for the strength bounds, in the fourth or later
// significant figure). The differences are kept on purpose: each criterion's
// curves have always been computed with its own figures.
enum class Stiff_Clay_Table {
    Free_Water,     // bounds 47.88025898033334..., k 67861.775 ... 217157.68
    No_Free_Water,  // bounds 47.88025694..., k 67861.8 ... 217157.7
    Cemented_Silt,  // bounds 47.8803..., k as without free water
};

// The class of the strength c among the bounds 1000, 2000 and 4000 psf in the
// computing units, 0 to 3 (a value on a bound falls in the upper class); -1
// in generic units.
int Stiff_Clay_Strength_Class(double c, int units, Stiff_Clay_Table table);

// Default k of a strength class (0 to 3), static or cyclic, in pci or kN/m3.
double Stiff_Clay_Default_k(int strength_class, bool cyclic, int units, Stiff_Clay_Table table);

// Default strain at half the strength of a strength class (0 to 3).
double Stiff_Clay_Default_Epsilon50(int strength_class);

// The layer's k at the vertical depth xv, linear from its top value to its
// bottom value; the top value alone when the two are equal.
double Layer_k_at_Depth(double k_top, double k_bottom, double layer_top, double layer_bottom, double xv);

// The two sloping-ground factors of the clay wedge for the net slope alpha:
// Fd = 1 / (1 + tan|alpha|) for the pile moving down the slope and Fu =
// cos|alpha| cos45 / cos(|alpha| + pi/4) for it moving up. The criteria give
// cos 45 degrees to different figures (0.7071067811865476 with free water and
// in cemented silt, 0.70710678119 without), on purpose as above.
struct Clay_Slope_Factors {
    double Fd = 1.0;
    double Fu = 1.0;
};
Clay_Slope_Factors Clay_Slope_Factors_For(double alpha, double cos45);

// The factor for a direction value d (the deflection, or +1 and -1 for the
// sides of a printed curve) and the net slope alpha: F_previous when d or
// alpha lies exactly on the threshold 1e-20 and so decides nothing. A
// deflection of zero counts as negative.
double Clay_Slope_Factor(double d, double alpha, double F_previous, const Clay_Slope_Factors& f);

// The factor of a stiff clay curve from the direction value d, the net slope
// alpha and the factor of the previous curve: 1 on level ground (|alpha| not
// above 1e-20), where the curves use none; `level_on_threshold`: d or alpha
// exactly on 1e-20 gives the level-ground 1 (the variant with k) instead of
// keeping the previous factor.
double Stiff_Clay_Slope_Factor(double d, double alpha, double F_previous, double cos45, bool level_on_threshold);

// The equivalent depth of a curve at the vertical depth xv in the layer
// `layer` (layers below the first only): the equivalent depth of the layer
// top plus the depth into the layer, unless a stop layer lies above or the
// top has none; the depth below the first layer's top when either of the
// first two layers ends above the pile head. z0 otherwise.
struct Clay_Equivalent_Depth_Input {
    int layer = 1;
    double xv = 0.0;
    double z0 = 0.0;
    double layer_top = 0.0;
    double layer1_top = 0.0;
    double layer1_bottom = 0.0;
    double layer2_bottom = 0.0;
    double equivalent_top = 0.0;
    bool equivalent_top_computed = false;
    int stop_layers_above = 0;
};
double Clay_Equivalent_Depth(const Clay_Equivalent_Depth_Input& in);
// The same pieces from a curve site.
Clay_Equivalent_Depth_Input Clay_Equivalent_Depth_At(const PY_Site& s);

// The checks of the pile width (the curve divides by it) and of the average
// effective unit weight (negative or not a number, it would turn the
// resistance negative), in that order; the first that fails becomes the
// status' error.
bool Clay_Width_And_Unit_Weight_Fit(const PY_Site& s, PY_Status& status);

// A strength the clay criteria cannot use: negative anywhere, or zero (below
// 1e-10) at any curve of the layer but its first.
bool Stiff_Clay_Cohesion_Unusable(double c, bool first_point);

// The warning of a strength outside the range the criterion was built on, 0
// for none: codes base (US customary, below 500 psf), base - 1 (above 8000
// psf), base - 2 and base - 3 (SI, below si_low or above si_high kPa). A
// strength looked up on a layer interface warns of nothing, nor do generic
// units.
int Stiff_Clay_Strength_Warning(double c, bool at_interface, int units, double si_low, double si_high, int base);

}  // namespace korva
