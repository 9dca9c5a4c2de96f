// Massive rock p-y curves after Liang, Yang and Nusairat (2009): a hyperbola
// p = y / (1/Ki + y/pu). The ultimate resistance is the smaller of a shallow
// wedge and a deep flow resistance, each from the Hoek-Brown strength turned
// into equivalent Mohr-Coulomb parameters at its own confining stress; Ki
// follows from the rock mass modulus, Poisson's ratio and the pile's EI.
#include "soil/py_massive_rock.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/fortran_format.h"
#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"
#include "soil/py_rock_common.h"

namespace korva {

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

// Finds the strength sigma1 at sigma3, then the point (sigman, tau) where the Mohr circle touches
// the envelope; phi is the slope of the tangent there and c its intercept. All stresses share one
// unit. For sigma3 = 4, sigci = 100, mb = 4, s = 0 and a = 0.5, delta is 40, sigman 9.71, tau
// 14.0, phi 0.796 rad and c 4.08.
Mohr_Coulomb Equivalent_Mohr_Coulomb(double sigma3, double sigci, double mb, double s, double a) {
    Mohr_Coulomb mc;
    mc.sigma3 = sigma3;
    mc.sigma1 = sigma3 + sigci * korva::pow(mb * sigma3 / sigci + s, a);
    // The lines below divide by delta, so it must be above 0. It is when sigci is positive and
    // sigma3 and mb are not negative, because the s that the curve passes is an exponential.
    const double delta = mc.sigma1 - sigma3;
    mc.sigman = sigma3 + delta * delta / (2.0 * delta + 0.5 * sigci * mb);
    mc.tau = (mc.sigman - sigma3) * std::sqrt(1.0 + sigci * mb / (2.0 * delta));
    // 2 tau / delta never exceeds 1 in exact arithmetic; round-off must not
    // push it past and give a friction angle that is not a number.
    mc.phi = kPi / 2.0 - korva::asin(std::min(1.0, 2.0 * mc.tau / delta));
    mc.c = mc.tau - mc.sigman * korva::tan(mc.phi);
    return mc;
}

// Needs both checks passed first: they fill r and make sure that sigci and the width, which divide
// here, are positive. The order inside matters too: the constants feed both strengths, the wedge
// terms feed p_us, and Em must stand before Ki.
Massive_Rock_Curve Massive_Rock_Curve_For(const PY_Site& site, const PY_Parameters& p, const Massive_Rock_Rock& r) {
    Massive_Rock_Curve k;
    k.mb = p.mi * korva::exp((p.GSI - 100.0) / 28.0);
    k.s = korva::exp((p.GSI - 100.0) / 9.0);
    // The exponent falls with GSI until it meets the floor at GSI = 30: a GSI of 20 gives 0.55,
    // one of 60 gives 0.5.
    k.a = std::max(0.5, 0.65 - p.GSI / 200.0);
    k.option2 = r.Em_in > 0.0;

    // The shallow wedge, over the socket below the top of the rock.
    const double H = site.x - site.layer_top, b = site.b, g = site.gamma, sv = p.rock_top_stress;
    // The overburden at mid-height of the wedge, which is its mean over H: sv = 10, g = 2 and H =
    // 6 give 16.
    const double sig_bar = sv + 0.5 * g * H;
    k.shallow = Equivalent_Mohr_Coulomb(p.socket_stress, p.sigci, k.mb, k.s, k.a);
    const double phi = k.shallow.phi, c = k.shallow.c;
    k.theta = phi / 2.0;
    k.beta = kPi / 4.0 + phi / 2.0;
    const double tb = korva::tan(k.beta), tt = korva::tan(k.theta), tphi = korva::tan(phi);
    k.Ka = korva::pow(korva::tan(kPi / 4.0 - phi / 2.0), 2);
    k.K0 = 1.0 - korva::sin(phi);
    const double T = sig_bar * k.K0 * tphi + c;
    k.C1 = (H * tb / korva::cos(k.theta)) * T;
    // With beta = 45 degrees + phi/2 the divisor of C2 equals sin(45 degrees - phi/2) / cos(phi),
    // positive for phi below 90 degrees; phi = 30 degrees gives 0.577. Another choice of beta
    // would lose that guarantee.
    k.C2 = (tb * (b * (sv + g * H) + H * tb * tt * (2.0 * sv + g * H)) + 2.0 * H * korva::sin(k.beta) * T +
            c * (b + 2.0 * H * tb * tt)) /
           (korva::sin(k.beta) - tphi * korva::cos(k.beta));
    k.C3 = c * (b + 2.0 * H * tb * tt) / korva::cos(k.beta) + tphi * k.C2;
    k.C4 = H * tb * k.K0 * sig_bar / korva::cos(k.theta);
    // Zo is the depth at which cohesion stops cancelling the active pressure, and C5 counts just
    // the socket below it. With a unit weight of 0, which the checks let through, Zo is not
    // finite, but C5 still becomes 0 because std::max keeps its first argument when the comparison
    // is false.
    k.Zo = 2.0 * c / (std::sqrt(k.Ka) * g) - sv / g;
    k.C5 = std::max(0.0, (H - k.Zo) * k.K0 * b * g);
    // The term 2 H tb T is 2 C1 cos(theta) with the cosine cancelled, so C1 itself serves the
    // heading alone; a change to one must be made to the other.
    k.p_us = korva::sin(k.beta) * (2.0 * H * tb * T + k.C3) + k.C2 * korva::cos(k.beta) -
             2.0 * k.C4 * korva::sin(k.theta) - k.C5;

    // The deep flow.
    k.deep = Equivalent_Mohr_Coulomb(std::max(0.0, site.z0 * g), p.sigci, k.mb, k.s, k.a);
    k.Kad = korva::pow(korva::tan(kPi / 4.0 - k.deep.phi / 2.0), 2);
    // Cohesion can outweigh the active pressure, and the floor then keeps it from adding to p_ud:
    // sigma3 = 4, Kad = 1/3 and c = 4 give 1.33 - 4.62, taken as 0.
    k.P_active = std::max(0.0, k.deep.sigma3 * k.Kad - 2.0 * k.deep.c * std::sqrt(k.Kad));
    k.tau_max = (PY_US_Units(site) ? 5.4194 : 14.23025) * std::sqrt(p.sigci);
    k.p_ud = (kPi / 4.0 * k.deep.sigma1 - k.P_active + 2.0 * k.tau_max / 3.0) * b;
    k.pu = std::min(k.p_ud, k.p_us);

    // A given modulus replaces the one from Ei altogether. Otherwise GSI scales Ei: about 0.1 Ei
    // at GSI = 50 and about Ei at GSI = 100.
    k.Em = k.option2 ? r.Em_in : (p.Ei / 100.0) * korva::exp(p.GSI / 21.7);
    const double Lref = PY_SI_Units(site) ? 0.3048 : 12.0;
    // EI, Em and b must be in matching units, since EI / (Em b^4) is raised to a power as a pure
    // number. Doubling EI raises Ki by a factor of 1.22.
    k.Ki = (b / Lref) * k.Em * korva::exp(-2.0 * r.nu) * korva::pow(p.EI / (k.Em * korva::pow(b, 4)), 0.284);
    return k;
}

// Ki is the slope at the origin and pu the limit that p nears but does not reach. With Ki = 1000
// and pu = 100, a y of 0.1 gives 50 and a y of 0.9 gives 90.
double Massive_Rock_p(const Massive_Rock_Curve& k, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / k.Ki + y / k.pu);
}

double Massive_Rock_Printed_Deflection(const Massive_Rock_Curve& k, int j) {
    // The divisor (1 - f) / f is formed from the decimal f, as published.
    static const double kFractions[16] = {0.0, 0.1,  0.2, 0.3,   0.4,  0.5,  0.6,  0.7,
                                          0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    const double yr = k.pu / k.Ki;
    if (j <= 1) return 0.0;
    // Solves the hyperbola for y at p = f pu: the second point is yr / 9 and the sixteenth 24 yr.
    // The seventeenth, at 28.8 yr, lies at about 0.966 pu.
    if (j <= 16) return yr / ((1.0 - kFractions[j - 1]) / kFractions[j - 1]);
    return 1.2 * (yr / ((1.0 - kFractions[15]) / kFractions[15]));
}

// Here y is the deflection before the y-multiplier, so the pile's own deflection is ym y and its
// resistance pm p. With Ki = 1000, pu = 100, pm = 0.5 and ym = 2, a pile deflection of 0.2 comes
// in as y = 0.1 and gives 0.5 * 50 / 0.2 = 125. The small limit avoids dividing 0 by 0.
double Massive_Rock_Secant_Modulus(const Massive_Rock_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return k.Ki / ym;
    return pm * Massive_Rock_p(k, y) / (ym * y);
}

// Linear between the two points, and x1 must differ from x2, which the callers check first. A
// value going from 0.2 at depth 5 to 0.3 at depth 15 is 0.25 at depth 10.
double Massive_Rock_Interpolated(double xv, double x1, double v1, double x2, double v2) {
    return v1 + (v2 - v1) * (xv - x1) / (x2 - x1);
}

PY_Error Check_Massive_Rock_Before_Modulus(const PY_Site& site, const PY_Parameters& p, Massive_Rock_Rock& r,
                                           PY_Status& status) {
    // Written as a negation so that a strength that is not a number is refused as well; the width
    // test does the same.
    if (!(p.sigci > 0.0)) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Strength, p.sigci);
    if (!(site.b > 0.0)) return Fail_PY_Curve(status, PY_Error::Pile_Width, site.b);
    // Not-a-number passes, as it always has.
    if (site.gamma < 0.0) return Fail_PY_Curve(status, PY_Error::Unit_Weight, site.gamma);
    const double xv = site.xv, x1 = p.top_point_depth, x2 = p.bottom_point_depth;
    if (xv < x1 || xv > x2) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Poisson_Depth, xv);
    // Must come before the interpolation, which divides by this difference. It is reached with a
    // zero span only when xv equals both depths; otherwise the depth error above is reported.
    if (x2 - x1 <= 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Poisson_Range, x2 - x1);
    r.nu = Massive_Rock_Interpolated(xv, x1, p.nu_top, x2, p.nu_bottom);
    if (r.nu <= 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Poisson_Low, r.nu);
    if (r.nu >= 0.5) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Poisson_High, r.nu);
    return PY_Error::None;
}

// Relies on the earlier checks for a positive sigci, by which both ratios divide. An Em_in of
// exactly 0 is a valid answer here and selects the modulus computed from Ei. The ratio tests just
// add a warning and let the curve go on.
PY_Error Check_Massive_Rock_Moduli(const PY_Site& site, const PY_Parameters& p, Massive_Rock_Rock& r,
                                   PY_Status& status) {
    const double xv = site.xv, x1 = p.top_point_depth, x2 = p.bottom_point_depth;
    if (xv < x1 || xv > x2) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Modulus_Depth, xv);
    if (x2 - x1 <= 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Modulus_Range, x2 - x1);
    r.Em_in = Massive_Rock_Interpolated(xv, x1, p.Em_top, x2, p.Em_bottom);
    if (r.Em_in < 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Modulus_Negative, r.Em_in);
    if (r.Em_in > 0.0) {
        const double ratio = r.Em_in / p.sigci;
        if (ratio < 10.0 || ratio > 350.0) Add_PY_Warning(status, -330);
    } else {
        const double ratio = p.Ei / p.sigci;
        if (ratio < 75.0 || ratio > 350.0) Add_PY_Warning(status, -331);
    }
    // Em_in cannot be negative by this point, so this catches a zero Em_in with no usable Ei. A
    // negative Ei therefore gets to the next test only beside a given rock mass modulus.
    if (p.Ei <= 0.0 && r.Em_in <= 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_No_Modulus, p.Ei);
    if (p.Ei < 0.0) return Fail_PY_Curve(status, PY_Error::Massive_Rock_Intact_Modulus, p.Ei);
    return PY_Error::None;
}

namespace {

// A line whose value is written as the report's general real field, then
// its unit exactly: " lb-in^2", the stress label at its full width, or the
// trimmed force per length.
void Add_Real_Line(PY_Heading& h, std::string label, double value, PY_Unit unit = PY_Unit::None,
                   bool untrimmed = false) {
    Add_PY_Field(h, std::move(label), value, PY_Form::Real, 12, 0, unit).unit_untrimmed = untrimmed;
}

void Add_Massive_Rock_Heading(PY_Heading& h, const PY_Site& site, const PY_Parameters& p, const Massive_Rock_Rock& r,
                              const Massive_Rock_Curve& k) {
    const bool us = PY_US_Units(site);
    const PY_Unit depth_unit = us ? PY_Unit::Long_Length : PY_Unit::Length;
    const PY_Unit stress = PY_Unit::Stress, fpl = PY_Unit::Force_Per_Length;
    h.title = "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009";
    Add_PY_Field(h, "Soil Layer Number", site.layer, PY_Form::I, 10, 0);
    Add_PY_Value(h, "Depth of top of Layer " + Format_I0(site.layer) + " below pile head",
                 PY_Long_Length(site, site.layer_top), 3, PY_Unit::Long_Length);
    Add_PY_Value(h, "Depth of p-y curve below pile head", PY_Long_Length(site, site.xv), 3, depth_unit);
    Add_PY_Value(h, "Depth of p-y curve below ground surface", PY_Long_Length(site, site.z0), 3, depth_unit);
    Add_PY_Pile_Diameter(h, site);
    // EI is in lb-in2 in US runs and in the run's own units otherwise.
    Add_PY_Field(h, "Bending Stiffness of pile (Initial)", p.EI, PY_Form::Real, 12, 0, PY_Unit::Text).unit_text =
        us                  ? "lb-in^2"
        : PY_SI_Units(site) ? "kN-m^2"
                            : "F-L^2";
    Add_PY_Value(h, "Uniaxial compressive strength", p.sigci, 3, stress);
    // The factor 1728 is 12 cubed, from cubic inches to cubic feet: 0.05 per cubic inch prints as
    // 86.4.
    Add_PY_Value(h, "Average Effective Unit Weight", us ? site.gamma * 1728.0 : site.gamma, 3, PY_Unit::Unit_Weight);
    Add_PY_Value(h, "Poisson's Ratio", r.nu, 4);
    Add_PY_Field(h, "Hoek-Brown Material Index, mi", p.mi, PY_Form::I, 10, 0);
    Add_PY_Value(h, "Geological Strength Index, GSI", p.GSI, 3);
    Add_Real_Line(h, "Intact Rock Modulus", p.Ei, stress, true);
    // A fixed 0, in step with the divisors 28 and 9 in the exponents of mb and s, which are the
    // Hoek-Brown forms for undisturbed rock.
    Add_PY_Value(h, "Blast damage factor", 0.0, 3);
    Add_PY_Value(h, "m_b", k.mb, 3);
    Add_Real_Line(h, "a", k.a);
    Add_Real_Line(h, "s", k.s);
    Add_Real_Line(h, k.option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", k.Em, stress, true);
    Add_PY_Value(h, "H_socket", site.x - site.layer_top, 3, PY_Unit::Length);
    Add_PY_Value(h, "Effective overburden stress at rock surface", p.rock_top_stress, 3, stress);
    Add_PY_Value(h, "Sigma at H_socket/3 for p_us", k.shallow.sigma3, 3, stress);
    Add_PY_Value(h, "Sigma_1 for p_us", k.shallow.sigma1, 3, stress);
    Add_PY_Value(h, "Sigma_n for p_us", k.shallow.sigman, 3, stress);
    Add_PY_Value(h, "Tau for p_us", k.shallow.tau, 3, stress);
    Add_PY_Value(h, "Effective friction in radians for p_us", k.shallow.phi, 3, "rad");
    Add_PY_Value(h, "Effective friction in degrees for p_us", k.shallow.phi * 180.0 / kPi, 3, "deg");
    Add_PY_Value(h, "Effective cohesion for p_us", k.shallow.c, 3, stress);
    Add_PY_Value(h, "Theta in radians for p_us", k.theta, 3, "rad");
    Add_PY_Value(h, "Beta in radians for p_us", k.beta, 3, "rad");
    Add_PY_Value(h, "Ka for p_us", k.Ka, 3);
    Add_PY_Value(h, "Ko for p_us", k.K0, 3);
    Add_PY_Value(h, "Zo for p_us", k.Zo, 3);
    for (const auto& [label, value] :
         {std::pair<const char*, double>{"C1", k.C1}, {"C2", k.C2}, {"C3", k.C3}, {"C4", k.C4}, {"C5", k.C5}})
        Add_Real_Line(h, label, value, fpl);
    Add_PY_Value(h, "Sigma_3 used for p_ud", k.deep.sigma3, 3, stress);
    Add_PY_Value(h, "Sigma_1 for p_ud", k.deep.sigma1, 3, stress);
    Add_PY_Value(h, "Effective friction angle in radians for p_ud", k.deep.phi, 3, "rad");
    Add_PY_Value(h, "Effective friction angle in degrees for p_ud", k.deep.phi * 180.0 / kPi, 3, "deg");
    Add_PY_Value(h, "Effective cohesion for p_ud", k.deep.c, 3, stress);
    Add_PY_Value(h, "Ka for p_ud", k.Kad, 3);
    Add_PY_Value(h, "P_active", k.P_active, 3, stress);
    Add_PY_Value(h, "Maximum interface shear stress, Tau_max", k.tau_max, 3, stress);
    Add_PY_Value(h, "p_us", k.p_us, 3, fpl);
    Add_PY_Value(h, "p_ud", k.p_ud, 3, fpl);
    // Must agree with the minimum that set pu; when the two resistances are equal, the deep one is
    // named.
    Add_PY_Value(h, k.p_ud <= k.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", k.pu, 3,
                 fpl);
    Add_PY_Value(h, "K_i", k.Ki, 3, stress);
    Add_PY_Multipliers(h, site, 5);
    Add_PY_Text(h, "");
    Add_PY_Text(h, k.option2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                             : "Computation Option 1: Rock mass modulus value computed internally.");
    Set_PY_Plot_Labels(h, site, "Massive rock", "Massive Rock", kPYPlotLabelsSpaced);
}

}  // namespace

// Leaves at the first failed check, with the error in the curve's status and no curve computed.
// The kept curve is not used, so each call works everything out from the site and the parameters.
void PY_Massive_Rock(const PY_Site& site, const PY_Parameters& p, PY_Kept_Curve& /*kept*/, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    Massive_Rock_Rock r;
    if (Check_Massive_Rock_Before_Modulus(site, p, r, curve.status) != PY_Error::None) return;
    if (Check_Massive_Rock_Moduli(site, p, r, curve.status) != PY_Error::None) return;
    const Massive_Rock_Curve k = Massive_Rock_Curve_For(site, p, r);
    // A true result means the caller wanted just the modulus, and the points and heading are
    // skipped. The deflection is taken without its sign and divided by ym to get back to the curve
    // before multipliers.
    if (Give_PY_Modulus(site, curve,
                        [&] { return Massive_Rock_Secant_Modulus(k, std::fabs(site.y) / site.ym, site.pm, site.ym); }))
        return;
    Set_PY_Points(
        curve, site.pm, site.ym, [&k](int j) { return Massive_Rock_Printed_Deflection(k, j); },
        [&k](double y) { return Massive_Rock_p(k, y); });
    if (site.want == PY_Want::Block) Add_Massive_Rock_Heading(curve.heading, site, p, r, k);
}

}  // namespace korva
