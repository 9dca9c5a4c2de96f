// Default initial subgrade modulus k of the sand criteria from the friction
// angle and the effective unit weight (API recommendations).
#include "soil/sand_resistance.h"

namespace korva {

namespace {

constexpr double kKNm3PerPci = 271.4471378;

}  // namespace

double Default_k_Sand(double phi, double gamma, bool us, bool si) {
    if (!us && !si) return 0.0;
    const double deg = phi * 180.0 / 3.141592653589793;
    const bool light = us ? gamma <= 0.045 : gamma <= 12.225;
    double k;
    if (light) {
        if (deg < 27.6423)
            k = 10.206825192482938 * deg / 27.6423;
        else if (deg <= 45.0)
            k = ((0.0166 * deg - 1.55262) * deg + 58.42955) * deg - 769.18353;
        else
            k = 228.76571999999987;
    } else {
        if (deg < 27.6423)
            k = 10.206780684071944 * deg / 27.6423;
        else if (deg <= 45.0)
            k = (0.4168 * deg - 8.1254) * deg - 83.664;
        else
            k = 394.71299999999997;
    }
    return si ? k * kKNm3PerPci : k;
}

}  // namespace korva
