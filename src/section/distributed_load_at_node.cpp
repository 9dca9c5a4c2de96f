#include "section/distributed_load_at_node.h"

#include <algorithm>

#include "records/input_records.h"
#include "records/pile_records.h"

namespace korva {

double fn_Dist_Load_at_Node(double x, int profile) {
    const Distributed_Load_Profiles& dl = distributed_load_profiles;
    // The profiles are never cleared: one read by an earlier run in the same
    // process must not load the pile when this run has no distributed loads.
    if (!option_flags.b_DistLoadOne && !option_flags.b_DistLoadAll) return 0.0;
    if (profile < 0 || profile > 100) return 0.0;
    const int n = std::min(dl.i_NumDistLoadPoints(profile), 50);
    if (n <= 0) return 0.0;
    const double h = pile_case_scalars.IncrementLength;
    const double L = pile_geometry.PileLength;
    if (!(h > 0.0)) return 0.0;

    const double a = std::max(0.0, x - h / 2.0);
    const double b = std::min(L, x + h / 2.0);
    if (b <= dl.XDistLoad(1, profile) || a > dl.XDistLoad(n, profile)) return 0.0;

    double integral = 0.0;
    for (int j = 1; j < n; ++j) {
        const double x1 = dl.XDistLoad(j, profile), x2 = dl.XDistLoad(j + 1, profile);
        if (!(x2 > x1)) continue;  // a step adds nothing of its own
        const double lo = std::max(a, x1), hi = std::min(b, x2);
        if (!(hi > lo)) continue;
        const double q1 = dl.DistLoad(j, profile), q2 = dl.DistLoad(j + 1, profile);
        const double qlo = q1 + (q2 - q1) * (lo - x1) / (x2 - x1);
        const double qhi = q1 + (q2 - q1) * (hi - x1) / (x2 - x1);
        integral += 0.5 * (qlo + qhi) * (hi - lo);
    }
    const bool half_share = (x == 0.0 || x == L);
    return integral / (half_share ? h / 2.0 : h);
}

}  // namespace korva
