#pragma once
// Closed forms of a long elastic beam on an elastic (Winkler) foundation,
// EI y'''' + P y'' + k y = 0 with the compressive thrust P, used as oracles
// of the pushover and buckling tests. The beam below a point decays as
// y = E1 exp(r1 z) + E2 exp(r2 z), where r1, r2 are the roots with negative
// real part of EI r^4 + P r^2 + k = 0 (complex while P < 2 sqrt(k EI)).
#include <cmath>
#include <complex>
#include <utility>

namespace korva_test {

using Complex = std::complex<double>;

inline std::pair<Complex, Complex> Decaying_Roots(double EI, double k, double P) {
    const Complex disc = std::sqrt(Complex(P * P - 4.0 * EI * k, 0.0));
    Complex r[2];
    const Complex lambda[2] = {(-P + disc) / (2.0 * EI), (-P - disc) / (2.0 * EI)};
    for (int j = 0; j < 2; ++j) {
        r[j] = std::sqrt(lambda[j]);
        if (r[j].real() > 0.0) r[j] = -r[j];
    }
    return {r[0], r[1]};
}

// Head shear EI y''' + P y' of a long pile whose head is held at deflection
// y0: pinned (zero moment) or fixed (zero slope). With P = 0 these are the
// familiar k y0 / (2 beta) and k y0 / beta, beta = (k / 4EI)^(1/4).
inline double Head_Shear_Pinned(double EI, double k, double P, double y0) {
    const auto [r1, r2] = Decaying_Roots(EI, k, P);
    // y(0) = y0, y''(0) = 0.
    const Complex E1 = -r2 * r2 * y0 / (r1 * r1 - r2 * r2);
    const Complex E2 = y0 - E1;
    return (EI * (r1 * r1 * r1 * E1 + r2 * r2 * r2 * E2) + P * (r1 * E1 + r2 * E2)).real();
}

inline double Head_Shear_Fixed(double EI, double k, double P, double y0) {
    const auto [r1, r2] = Decaying_Roots(EI, k, P);
    // y(0) = y0, y'(0) = 0.
    const Complex E1 = -r2 * y0 / (r1 - r2);
    const Complex E2 = y0 - E1;
    return (EI * (r1 * r1 * r1 * E1 + r2 * r2 * r2 * E2)).real();
}

// Critical thrust of a column free for a length L0 above such a foundation
// (free top, no soil above the ground line). Above ground y = A + C sin(mu s)
// with mu^2 = P / EI (s from the top; the free top carries no moment and no
// shear); at the ground line y', y'' and the shear EI y''' + P y' = 0 of the
// embedded part must match, which leaves a 3 x 3 determinant in C, E1, E2.
inline double Column_Determinant(double EI, double k, double L0, double P) {
    const auto [r1, r2] = Decaying_Roots(EI, k, P);
    const double mu = std::sqrt(P / EI);
    const double s = std::sin(mu * L0), c = std::cos(mu * L0);
    const Complex a11 = mu * c, a12 = -r1, a13 = -r2;
    const Complex a21 = -mu * mu * s, a22 = -r1 * r1, a23 = -r2 * r2;
    const Complex a32 = EI * r1 * r1 * r1 + P * r1, a33 = EI * r2 * r2 * r2 + P * r2;
    const Complex det = a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33) + a13 * (a21 * a32);
    // Divided by r1 - r2, the determinant of conjugate roots is real.
    return (det / (r1 - r2)).real();
}

// The first root in (lo, hi), by bisection (the determinant changes sign
// once there).
inline double Column_Critical_Thrust(double EI, double k, double L0, double lo, double hi) {
    double f_lo = Column_Determinant(EI, k, L0, lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double f_mid = Column_Determinant(EI, k, L0, mid);
        if ((f_mid < 0.0) == (f_lo < 0.0)) {
            lo = mid;
            f_lo = f_mid;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

}  // namespace korva_test
