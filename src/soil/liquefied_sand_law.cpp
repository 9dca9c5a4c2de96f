// The resistance laws of liquefied sand: the dilative power law of Rollins
// et al. (2005) and the residual-strength curve of the hybrid model of Franke
// and Rollins (2013), in metres, millimetres and kN whatever the run's units.
#include <algorithm>
#include <cmath>

#include "common/maths.h"
#include "soil/sand_resistance.h"

namespace korva {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kKNm3PerPci = 271.4471312;

}  // namespace

double Liquefied_Diameter_Factor(double b_m) {
    if (!(b_m > 0.0)) return 0.0;
    return b_m >= 0.3 ? 3.81 * korva::log(b_m) + 5.6 : 1.0128636155181834 * b_m / 0.3;
}

Liquefied_Sand_Law Liquefied_Sand_Law_At(double zn_m, double b_m) {
    Liquefied_Sand_Law law;
    const double u = 1.0 + std::max(zn_m, 0.0);
    law.A = 3e-07 * korva::pow(u, 6.05);
    law.B = 2.8 * korva::pow(u, 0.11);
    law.C = 2.85 * korva::pow(u, -0.41);
    law.pa = law.A * korva::pow(150.0 * law.B, law.C);
    law.Plim = std::min(law.pa, 15.0);
    law.capped = !(law.pa < 15.0);
    law.Yu_mm = law.capped ? korva::exp(korva::log(law.Plim / law.A) / law.C - korva::log(law.B)) : 150.0;
    law.Pd = Liquefied_Diameter_Factor(b_m);
    return law;
}

double Liquefied_Sand_p_kN(const Liquefied_Sand_Law& law, double y_mm) {
    if (!(y_mm > 0.0)) return 0.0;
    return std::min(law.Pd * law.Plim, law.Pd * law.A * korva::pow(law.B * y_mm, law.C));
}

double Liquefied_Sand_Ultimate_kN(const Liquefied_Sand_Law& law) { return law.Pd * law.Plim; }

double Length_In_Metres(double length, bool us) { return us ? length * kMetresPerInch : length; }

double Unit_Weight_In_kN_m3(double gamma, bool us) { return us ? gamma * kKNm3PerPci : gamma; }

double Liquefied_Normalised_Depth_m(double z, double gamma, bool below_first_layer, bool us) {
    const double z_m = Length_In_Metres(z, us);
    return below_first_layer ? z_m * Unit_Weight_In_kN_m3(gamma, us) / 10.0 : z_m;
}

double Residual_Strength_From_Blow_Count(double N, bool us) {
    // Above a blow count of 16 the correlation's plateau, 742.485337 psf.
    if (N > 16.0) return us ? 5.15614817361111 : 35.55038871304321;
    // The correlation starts at a blow count of 5; below it the sand is
    // taken to keep no residual strength.
    const double psf = N >= 5.0 ? ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977 : 0.0;
    constexpr double kPsfPerPsi = 144.0;
    constexpr double kPsfPerKPa = 20.8854351212083;
    return us ? psf / kPsfPerPsi : psf / kPsfPerKPa;
}

double Hybrid_Residual_Ultimate_kN(double S, double b, double z, double gamma, bool us) {
    if (!(S > 0.0) || !(b > 0.0)) return 0.0;
    const double depth = std::max(z, 0.0);
    // (gamma z / S + 3 + 0.5 z / b) S b, multiplied out.
    const double p = std::min(9.0 * S * b, gamma * depth * b + 3.0 * S * b + 0.5 * S * depth);
    return us ? p / kHybridLbPerInPerKNPerM : p;
}


double Hybrid_Liquefied_Sand_Ultimate_kN(const Liquefied_Sand_Law& law, double pu_residual_kN) {
    return std::min(Liquefied_Sand_Ultimate_kN(law), pu_residual_kN);
}

}  // namespace korva
