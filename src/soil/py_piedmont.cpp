// Piedmont residual soil p-y curves from one field test (SPT, CPT, DMT or
// PMT): linear up to 0.001 b, a logarithmic decay of the secant up to
// 0.0375 b, flat beyond.
#include "soil/py_piedmont.h"

#include <cmath>
#include <string>

#include "common/maths.h"
#include "soil/py_criteria.h"
#include "soil/py_heading.h"

namespace korva {

namespace {

constexpr double kDecay = 0.21624703162973105;
// The plateau in units of Ei b * b, tied to kDecay: the logarithmic branch ends at 0.0375 * (1 -
// kDecay * ln 37.5), about 0.00811. Changing one constant without the other would open a jump in p
// at y2.
constexpr double kPlateau = 0.00811202840151955;
constexpr double kPsiInKPa = 6.894757293168;

enum Field_Test { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

void Add_Field_Test(PY_Heading& h, const PY_Site& s, int test, double V) {
    static const char* const kNames[5] = {"", "Standard Penetration Test", "Cone Penetration Test", "Dilatometer Test",
                                          "Pressuremeter Test"};
    // Keeps the index into kNames in range; an unknown test adds no line to the heading.
    if (test < kSPT || test > kPMT) return;
    Add_PY_Field(h, test == kPMT ? "Type of Field Test              " : "Type of Field Test", 0.0, PY_Form::Text, 12, 0)
        .field = kNames[test];
    const bool us = PY_US_Units(s);
    // In other unit systems the heading still names the test but leaves out its value.
    if (!us && !PY_SI_Units(s)) return;
    switch (test) {
        case kSPT: Add_PY_Value(h, "SPT  N60-value", V, 3, us ? " blows/ft" : " blows/0.3 m"); break;
        case kCPT: Add_PY_Value(h, "CPT qc", V, 3, us ? " psi" : " kPa"); break;
        case kDMT: Add_PY_Value(h, "DMT Edmt", V, 3, us ? " psi" : " kPa"); break;
        default: Add_PY_Value(h, "DMT Epmt    ", V, 3, us ? " psi" : " kPa"); break;
    }
}

void Piedmont_Heading(const PY_Site& s, const PY_Parameters& p, const Piedmont_Curve& k, PY_Heading& h) {
    h.title = "p-y Curve Computed Using the Piedmont Residual Soil Criteria";
    Add_PY_Padded_Site_Lines(h, s, k.b);
    Add_Field_Test(h, s, p.field_test, p.field_value);
    Add_PY_Value(h, "Initial p-y Modulus from Field Tests", k.Ei, 3, PY_Unit::Stress_Per_Length);
    Add_PY_Multipliers(h, s, 5, 36);
    Set_PY_Plot_Labels(h, s, "Piedmont residual", "Piedmont residual soil");
}

}  // namespace

double Piedmont_Ei(int test, double V, int units) {
    const bool us = units == 1;
    if (!us && units != 2) return 0.0;
    // The SI forms turn kPa into psi and psi/in into kPa/m; the DMT and PMT
    // factors carry the psi-to-kPa factor rounded to 6.89475729.
    switch (test) {
        case kSPT: return us ? 22.0 * V : 151.684660449696 * V / 0.0254;
        // The factor is the same in both systems because the pressure unit appears in the reading
        // and in the result alike; just the length in the divisor changes. For SPT, N = 10 gives
        // 220 psi/in, or about 59718 kPa/m.
        case kCPT: return us ? 0.813581360593824 * V : 0.813581360593824 * V / 0.0254;
        case kDMT: return us ? 0.076 * V : (V / kPsiInKPa) * 0.52400155404 / 0.0254;
        case kPMT: return us ? 0.235 * V : (V / kPsiInKPa) * 1.6202679631499999 / 0.0254;
        default: return 0.0;
    }
}

Piedmont_Curve Build_Piedmont_Curve(double Ei, double b) {
    Piedmont_Curve k;
    k.b = b;
    k.Ei = Ei;
    k.y1 = 0.001 * b;
    k.y2 = 0.0375 * b;
    return k;
}

// Expects y of zero or more. With Ei = 220 and b = 12, y1 is 0.012 and y2 is 0.45: y = 0.006 gives
// 15.84, y = 0.12 gives 316.8 * (1 - kDecay * ln 10), about 159, and beyond y2 p stays at about
// 257. The logarithm is zero at y1, so the first two branches meet there.
double Piedmont_p(const Piedmont_Curve& k, double y) {
    if (y < k.y1) return k.Ei * k.b * y;
    if (y < k.y2) return k.Ei * k.b * y * (1.0 - kDecay * korva::log(1000.0 * y / k.b));
    return kPlateau * k.Ei * k.b * k.b;
}

double Piedmont_Deflection(const Piedmont_Curve& k, int j) {
    if (j == 1) return 0.0;
    if (j == 2) return k.y1;
    // With b = 12 the step is 0.438 / 14, so point 9 lies at 0.012 + 7 * 0.438 / 14 = 0.231. Point
    // 17 goes past y2 to show the flat part.
    if (j <= 15) return k.y1 + (j - 2) * (k.y2 - k.y1) / 14.0;
    if (j == 16) return k.y2;
    return 1.05 * k.y2;
}

// y is the deflection already divided by ym, so ym * y restores the pile's own deflection for the
// secant. The small-y branch avoids dividing zero by zero.
double Piedmont_Modulus(const Piedmont_Curve& k, double y, double pm, double ym) {
    if (y < 1e-14) return k.Ei * k.b / ym;
    return pm * Piedmont_p(k, y) / (ym * y);
}

void PY_Piedmont_Residual(const PY_Site& s, const PY_Parameters& p, PY_Kept_Curve&, PY_Curve& curve) {
    Begin_PY_Curve(curve);
    const Piedmont_Curve k = Build_Piedmont_Curve(Piedmont_Ei(p.field_test, p.field_value, s.units), s.b);
    // The curve is defined for positive deflections without multipliers, hence the absolute value
    // and the division by ym. When this call returns true the points and the heading are not
    // built.
    if (Give_PY_Modulus(s, curve, [&] { return Piedmont_Modulus(k, std::fabs(s.y) / s.ym, s.pm, s.ym); })) return;
    Set_PY_Points(
        curve, s.pm, s.ym, [&k](int j) { return Piedmont_Deflection(k, j); },
        [&k](double y) { return Piedmont_p(k, y); });
    if (s.want == PY_Want::Block) Piedmont_Heading(s, p, k, curve.heading);
}

}  // namespace korva
