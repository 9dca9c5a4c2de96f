// The LRFD load groups factored into each combination's pile-head loads, the
// batter transformation of those loads, and the list of unique thrusts the
// sections are computed for. Computed once, before the input report prints
// them.
#include <cmath>
#include <utility>

#include "analyses/analyses.h"
#include "common/maths.h"
#include "input_report/lrfd_report.h"
#include "records/input_records.h"
#include "records/report_records.h"
#include "records/run_records.h"
#include "records/section_records.h"

namespace korva {

namespace {

// Thrusts closer than this are one entry of the thrust list.
constexpr double kThrustMergeTolerance = 1.0e-15;

void Sum_By_Load_Type(LRFD_Type_Totals& totals) {
    totals.horizontal.fill(0.0);
    totals.moment.fill(0.0);
    totals.vertical.fill(0.0);
    totals.count.fill(0);
    const int groups = LRFD_Group_Count();
    for (int g = 1; g <= groups; ++g) {
        const int t = lrfd_input.i_LRFDLoadType(g);
        if (t < 1 || t > kNumLRFDLoadTypes) continue;
        totals.horizontal(t) += lrfd_input.LRFDHorizForce(g);
        totals.moment(t) += lrfd_input.LRFDMoment(g);
        totals.vertical(t) += lrfd_input.LRFDAxialForce(g);
        totals.count(t) += 1;
    }
}

void Factor_Combinations(int combinations) {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    const LRFD_Type_Totals& totals = f.TypeTotals;
    for (int c = 1; c <= combinations; ++c) {
        // Every stored factor enters the sums, also one the tables leave out.
        double shear = 0.0, moment = 0.0, axial = 0.0;
        for (int t = 1; t <= kNumLRFDLoadTypes; ++t) {
            const double factor = lrfd_input.LRFDLoadFactor(t, c);
            shear += factor * totals.horizontal(t);
            moment += factor * totals.moment(t);
            axial += factor * totals.vertical(t);
        }
        f.FactoredHorizontal(c) = shear;
        f.FactoredVertical(c) = axial;
        f.FactoredShear(c) = shear;
        f.FactoredMoment(c) = moment;
        f.FactoredAxial(c) = axial;
    }
}

// Horizontal and vertical forces turned into shear across and thrust along
// a battered pile.
void Transform_For_Batter(int combinations) {
    const double batter = pile_geometry.PileBatter;
    if (!(std::fabs(batter) > 1.0e-6)) return;
    const double s = korva::sin(batter);
    const double k = korva::cos(batter);
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    for (int c = 1; c <= combinations; ++c) {
        const double h = f.FactoredHorizontal(c);
        const double v = f.FactoredVertical(c);
        f.FactoredShear(c) = k * h + s * v;
        f.FactoredAxial(c) = -s * h + k * v;
    }
}

// The entry that holds a combination's own thrust: the equal one, or the one
// the merge folded it into. The nearest entry is taken when neither matches
// (a thrust that is not a number), so the index always names a curve.
int Thrust_Index(double thrust, int n) {
    const Array1<double, 100>& list = lrfd_factored_loads.FactoredThrust;
    for (int k = 1; k <= n; ++k)
        if (std::fabs(list(k) - thrust) < kThrustMergeTolerance) return k;
    int nearest = 1;
    double best = HUGE_VAL;
    for (int k = 1; k <= n; ++k) {
        const double distance = std::fabs(list(k) - thrust);
        if (distance < best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

void Build_Thrust_List(int combinations) {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    Array1<double, 100>& a = f.FactoredThrust;
    for (int c = 1; c <= combinations; ++c)
        a(c) = f.FactoredAxial(c) / Effective_Resistance_Factor(lrfd_input.PhiMoment(c));

    int n = combinations;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (a(i) > a(j)) std::swap(a(i), a(j));
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(a(i) - a(j)) < kThrustMergeTolerance) {
                for (int m = j; m <= n - 1; ++m) a(m) = a(m + 1);
                n -= 1;
            } else {
                j += 1;
            }
        }
    }
    f.i_NumLRFDThrusts = n;

    for (int c = 1; c <= combinations; ++c) {
        const double own = f.FactoredAxial(c) / Effective_Resistance_Factor(lrfd_input.PhiMoment(c));
        f.i_ThrustOfCombination(c) = Thrust_Index(own, n);
    }
    // The moment-curvature tables of US runs are in kips.
    f.LRFDThrust = a;
    if (run_options.IUNITS == 1)
        for (int k = 1; k <= n; ++k) f.LRFDThrust(k) /= 1000.0;
    nonlinear_ei_tables.MEI_Thrust = f.LRFDThrust;
    nonlinear_ei_tables.i_MEI_Num_Thrusts = n;
}

}  // namespace

void Compute_LRFD_Factored_Loads() {
    LRFD_Factored_Loads& f = lrfd_factored_loads;
    // The section mechanics of every LRFD run reads the thrust list: a run
    // that factors no loads must not find the list an earlier run left.
    f.i_NumLRFDThrusts = 0;
    if (!option_flags.UseLRFD || run_options.i_Analysis_Type == run_options.i_CodeEIOnly) return;
    f.FactoredHorizontal.fill(0.0);
    f.FactoredVertical.fill(0.0);
    f.FactoredShear.fill(0.0);
    f.FactoredMoment.fill(0.0);
    f.FactoredAxial.fill(0.0);
    Sum_By_Load_Type(f.TypeTotals);
    const int combinations = LRFD_Combination_Count();
    Factor_Combinations(combinations);
    Transform_For_Batter(combinations);
    Build_Thrust_List(combinations);
}

}  // namespace korva
