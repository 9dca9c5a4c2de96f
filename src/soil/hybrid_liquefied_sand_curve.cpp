// Hybrid p-y curves of liquefied sand after Franke and Rollins (2013),
// computed in metres, kN and kPa whatever the run's units.
#include "soil/hybrid_liquefied_sand_curve.h"
#include "common/maths.h"

#include <algorithm>
#include <cmath>

namespace korva {

namespace {

using Curve = Hybrid_Liquefied_Sand_Curve;

// The deflection is in metres here, but the law takes millimetres.
double Dilative_p(const Curve& c, double y) { return Liquefied_Sand_p_kN(c.law, 1000.0 * y); }

double Residual_p(const Curve& c, double y) {
    if (!(c.pu_r > 0.0) || !(y > 0.0)) return 0.0;
    // The two branches meet at Yr = 8 y50, where the cube root is 2 and half of it times pu_r is
    // pu_r.
    return y <= c.Yr ? 0.5 * c.pu_r * korva::cbrt(y / c.y50) : c.pu_r;
}

void Classify(Curve& c) {
    const Liquefied_Sand_Law& L = c.law;
    const double APd = L.A * L.Pd;
    // Setting A Pd (1000 B y)^C equal to 0.5 pu_r (y / y50)^(1/3) and solving for y gives this
    // crossing of the two rising branches.
    c.yi = korva::pow(c.pu_r * korva::cbrt(1.0 / c.y50) / (2.0 * korva::pow(1000.0, L.C) * APd * korva::pow(L.B, L.C)),
                      1.0 / (L.C - 1.0 / 3.0));
    c.pi = APd * korva::pow(1000.0 * L.B * c.yi, L.C);
    const bool F1 = c.Yd < c.Yr, F2 = c.pu_r < c.Pcap, F3 = c.Yd < c.yi;
    c.shape_case = 0;
    // Combinations not listed keep case 0, which the printed deflections handle by their default
    // spacing.
    if (F1 && !F2 && F3)
        c.shape_case = 1;
    else if (F1 && F2 && !F3)
        c.shape_case = 2;
    else if (!F1 && F2 && F3)
        c.shape_case = 3;
    else if (F1 && !F2 && !F3)
        c.shape_case = 4;
    else if (!F1 && !F2 && F3)
        c.shape_case = 5;
    if (c.shape_case == 3) {
        // Here the dilative curve reaches the residual plateau pu_r, so the law is inverted for y
        // and brought from millimetres to metres.
        c.yx = korva::pow(c.pu_r / (APd * korva::pow(L.B, L.C)), 1.0 / L.C) / 1000.0;
        c.px = c.pu_r;
    } else if (c.shape_case == 4) {
        // Here the residual curve reaches the dilative cap; Pcap = 0.75 pu_r gives yx = 1.5^3 y50
        // = 3.375 y50.
        c.yx = c.y50 * korva::pow(2.0 * c.Pcap / c.pu_r, 3.0);
        c.px = c.Pcap;
    }
}

}  // namespace

Curve Build_Hybrid_Liquefied_Sand_Curve(const Hybrid_Liquefied_Sand_Input& in) {
    Curve c;
    c.b_m = Length_In_Metres(in.b, in.us);
    // A strain of zero or less at this depth takes the blow-count
    // correlation; a residual curve needs a positive y50.
    c.eps50 = in.eps50;
    c.eps50_input = c.eps50 > 0.0;
    // The limits act below a blow count of about 5 and above about 25; N = 10 gives about 0.0156.
    if (!c.eps50_input) c.eps50 = std::clamp(0.1537 * korva::exp(-0.229 * in.residual.N), 0.0005, 0.05);
    // The residual curve is the soft-clay curve of the residual strength,
    // whose overburden is counted from the ground surface.
    c.pu_r = Hybrid_Residual_Ultimate_kN(in.residual.S, in.b, in.z, in.gamma, in.us);
    c.y50 = 2.5 * c.b_m * c.eps50;
    c.Yr = 8.0 * c.y50;
    c.zn = Liquefied_Normalised_Depth_m(in.z, in.gamma, in.below_first_layer, in.us);
    c.law = Liquefied_Sand_Law_At(c.zn, c.b_m);
    c.Yd = c.law.Yu_mm / 1000.0;
    c.Pcap = Liquefied_Sand_Ultimate_kN(c.law);
    // Classification comes last because it reads the law, y50, Yr, Yd, pu_r and Pcap set above.
    Classify(c);
    return c;
}

double Hybrid_Liquefied_Sand_p_kN(const Curve& c, double y) { return std::min(Dilative_p(c, y), Residual_p(c, y)); }

double Hybrid_Liquefied_Sand_Ultimate_Deflection(const Curve& c) {
    const double pult = std::min(c.pu_r, c.Pcap);
    if (!(pult > 0.0)) return 0.0;
    const double on_dilative = pult >= c.Pcap ? c.Yd
                                              : korva::pow(pult / (c.law.A * c.law.Pd * korva::pow(c.law.B, c.law.C)),
                                                           1.0 / c.law.C) /
                                                    1000.0;
    const double on_residual = pult >= c.pu_r ? c.Yr : c.y50 * korva::pow(2.0 * pult / c.pu_r, 3.0);
    // The curve is the lower of the two, so it reaches its ultimate value only when both have,
    // hence the larger deflection.
    return std::max(on_dilative, on_residual);
}

double Hybrid_Liquefied_Sand_Print_Deflection(const Curve& c, int j) {
    switch (c.shape_case) {
        case 1:
        case 5: return j <= 16 ? (j - 1) * c.Yd / 15.0 : 1.5 * c.Yd;
        case 2: {
            // Points up to the crossing in proportion to its share of pu_r;
            // at least one step below it and one above.
            const double share = c.pu_r > 0.0 ? 17.0 * c.pi / c.pu_r : 0.0;
            // A crossing at half of pu_r gives 8.5, cut to 8, so m = 7: points 1 to 7 run from
            // zero to yi and 8 to 15 advance by ninths towards Yr. The range 2 to 15 keeps both
            // divisors below above zero, and the test against 100 keeps a huge share out of the
            // integer conversion.
            const int m = std::clamp(share < 100.0 ? static_cast<int>(share) - 1 : 99, 2, 15);
            const double top = std::max(c.Yd, c.Yr);
            if (j <= m) return (j - 1) * c.yi / (m - 1);
            if (j <= 15) return c.yi + (j - m) * (c.Yr - c.yi) / (16 - m);
            return j == 16 ? top : 1.5 * top;
        }
        case 3: return j <= 16 ? (j - 1) * c.yx / 15.0 : 1.5 * c.yx;
        case 4:
            // Eight equal steps lead to the crossing and seven more to yx; the last point lies on
            // the plateau.
            if (j <= 9) return (j - 1) * c.yi / 8.0;
            if (j <= 16) return c.yi + (j - 9) * (c.yx - c.yi) / 7.0;
            return 1.5 * c.yx;
        default: {
            const double top = Hybrid_Liquefied_Sand_Ultimate_Deflection(c);
            return j <= 16 ? (j - 1) * top / 15.0 : 1.5 * top;
        }
    }
}

double Hybrid_Liquefied_Sand_Modulus(const Curve& c, double y, double pm, double ym, bool us) {
    const double force = us ? kHybridLbPerInPerKNPerM : 1.0;
    // The secant p / y is undefined at zero, so the slope to the ultimate point stands in, with
    // its deflection turned into inches for US units.
    if (y == 0.0) {
        const double y_ult = Hybrid_Liquefied_Sand_Ultimate_Deflection(c);
        return y_ult > 0.0 ? pm * std::min(c.pu_r, c.Pcap) * force / (ym * y_ult * (us ? 1.0 / 0.0254 : 1.0)) : 0.0;
    }
    // Here y is the deflection before the multiplier ym, so the curve is read at y while the
    // secant divides by ym y.
    return pm * Hybrid_Liquefied_Sand_p_kN(c, Length_In_Metres(y, us)) * force / (ym * y);
}

}  // namespace korva
