#pragma once
// The mathematical functions of the engine and the results writer. Every
// platform's C library rounds its transcendental functions in its own way, so
// a report made with one would differ from a report made with another in the
// last digits; these come from one copy of musl's sources compiled into Korva
// (third_party/musl_maths), natively and in WebAssembly alike, and give the
// same bits everywhere. Square roots, absolute values and rounding to
// integers are exact on every platform and stay with the standard library.
// tests/layers/check_maths_calls.cmake fails the suite on a call of the
// standard library's own transcendental functions in src/ or results/.

#include "../../third_party/musl_maths/korva_musl.h"

namespace korva {

inline double pow(double x, double y) { return korva_musl_pow(x, y); }
inline double exp(double x) { return korva_musl_exp(x); }
inline double exp2(double x) { return korva_musl_exp2(x); }
inline double expm1(double x) { return korva_musl_expm1(x); }
inline double log(double x) { return korva_musl_log(x); }
inline double log2(double x) { return korva_musl_log2(x); }
inline double log10(double x) { return korva_musl_log10(x); }
inline double log1p(double x) { return korva_musl_log1p(x); }
inline double sin(double x) { return korva_musl_sin(x); }
inline double cos(double x) { return korva_musl_cos(x); }
inline double tan(double x) { return korva_musl_tan(x); }
inline double asin(double x) { return korva_musl_asin(x); }
inline double acos(double x) { return korva_musl_acos(x); }
inline double atan(double x) { return korva_musl_atan(x); }
inline double atan2(double y, double x) { return korva_musl_atan2(y, x); }
inline double sinh(double x) { return korva_musl_sinh(x); }
inline double cosh(double x) { return korva_musl_cosh(x); }
inline double tanh(double x) { return korva_musl_tanh(x); }
inline double asinh(double x) { return korva_musl_asinh(x); }
inline double acosh(double x) { return korva_musl_acosh(x); }
inline double atanh(double x) { return korva_musl_atanh(x); }
inline double cbrt(double x) { return korva_musl_cbrt(x); }
inline double hypot(double x, double y) { return korva_musl_hypot(x, y); }

}  // namespace korva
