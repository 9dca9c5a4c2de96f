// Properties every p-y criterion must have, checked on a grid of depths and
// deflections: the secant modulus is a finite, non-negative number; the soil
// reaction p = Es y never exceeds the criterion's ultimate value; and a static
// curve never falls as the deflection grows, except where the criterion's own
// curve falls by design (a brittle rock losing its strength, two branches that
// do not quite meet, a stiff clay or cemented silt past its peak), which its
// row states. Adding a criterion is one row of kCriteria: its layer, its
// generator, its ultimate resistance worked from the criterion's equations
// (never by calling the generator) and the number of falls its curve is
// allowed, each a single step down unless the row says its falls slope down
// over several grid steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "soil/sand_lookups.h"
#include "soil/soil_lookups.h"
#include "soil_setup.h"

namespace {

using namespace korva_test;

// US units; pile b = 24 in, 1200 in long; one layer 0..1200 in, ground at
// the pile head, static loading, no multipliers.
constexpr double kWidth = 24.0;
constexpr double kGamma = 0.03;  // pci, every layer

Layer_Values One_Layer(int code) {
    Reset_Soil_Records(1);
    Set_Plain_Pile(kWidth, 1200.0);
    Layer_Values v;
    v.code = code;
    v.top = 0.0;
    v.bottom = 1200.0;
    v.gamma_top = v.gamma_bottom = kGamma;
    return v;
}

// Soft clay, c = 3 psi, eps50 = 0.01.
void Soft_Clay_Layer() {
    Layer_Values v = One_Layer(1);
    v.c_top = v.c_bottom = 3.0;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
}
double Soft_Clay_Ultimate(double z) {
    const double c = 3.0;
    return std::min(3.0 + kGamma * z / c + 0.5 * z / kWidth, 9.0) * c * kWidth;
}

// Elastic subgrade, k from 50 to 500 pci: a straight line without limit.
void Elastic_Subgrade_Layer() {
    Layer_Values v = One_Layer(16);
    v.es_top = 50.0;
    v.es_bottom = 500.0;
    Set_Layer(1, v);
}
double No_Limit(double) { return std::numeric_limits<double>::infinity(); }

// Reese sand and API sand, phi = 35 deg, k = 0 (the default of phi).
void Sand_Layer(int code) {
    Layer_Values v = One_Layer(code);
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 0.0;
}
void Reese_Sand_Layer() { Sand_Layer(6); }
void API_Sand_Layer() { Sand_Layer(7); }
double Reese_Sand_Ultimate(double z) {
    const korva::Sand_Wedge w = korva::Sand_Wedge_From_Degrees(35.0);
    const double A = korva::fn_Table_10_Interpolate(z, kWidth, korva::kSandAStatic, korva::kTableDepthRatios);
    return A * korva::Reese_Sand_Resistance(w, korva::Level_Ground_Factors(w), kGamma, kWidth, z, z).governing;
}
double API_Sand_Ultimate(double z) {
    const korva::Sand_Wedge w = korva::Sand_Wedge_From_Degrees(35.0);
    const korva::Sand_Resistance r = korva::API_Sand_Resistance(w, korva::Level_Ground_Factors(w), false, kGamma,
                                                                kWidth, z, z);
    return std::max(0.9, 3.0 - 0.8 * z / kWidth) * r.governing;
}

// Liquefied sand: only the unit weight.
void Liquefied_Sand_Layer() { Set_Layer(1, One_Layer(8)); }
double Liquefied_Sand_Ultimate(double z) {
    const korva::Liquefied_Sand_Law law = korva::Liquefied_Sand_Law_At(z * 0.0254, kWidth * 0.0254);
    return korva::Liquefied_Sand_Ultimate_kN(law) * korva::kLiquefiedLbPerInPerKNPerM;
}

// Hybrid liquefied sand, (N1)60-cs from 4 at the top to 20 at the bottom, so
// the residual strength runs through all its three ranges.
void Hybrid_Liquefied_Sand_Layer() {
    Set_Layer(1, One_Layer(9));
    korva::soil_property_profiles.SoilNSPT(1) = 4.0;
    korva::soil_property_profiles.SoilNSPT(2) = 20.0;
}
double Hybrid_Liquefied_Sand_Ultimate(double z) {
    const korva::Liquefied_Sand_Law law = korva::Liquefied_Sand_Law_At(z * 0.0254, kWidth * 0.0254);
    const double S = korva::Hybrid_Residual_Strength(1, z).S;
    const double pu_r = korva::Hybrid_Residual_Ultimate_kN(S, kWidth, z, kGamma);
    return std::min(korva::Liquefied_Sand_Ultimate_kN(law), pu_r) * korva::kHybridLbPerInPerKNPerM;
}

// ---- The criteria below carry their own unit weights (pcf / 1728 = pci) and
// run their properties linearly over the layer 0..1200 in.
constexpr double kPcf = 1.0 / 1728.0;
constexpr double kPi = 3.141592653589793;

double Along_Layer(double top, double bottom, double z) { return top + (bottom - top) * z / 1200.0; }

// User-input p-y curves (y in, p lb/in), the top one at 0 and the bottom one
// at 1200 in. p at a depth is the two curves' p at the deflection,
// interpolated in depth; neither curve goes above its largest p, so neither
// does p go above the same interpolation of the two largest p values:
// at z = 600 in, (1000 + 6500) / 2 = 3750 lb/in.
const double kUserTop[5][2] = {{0.0, 0.0}, {0.1, 200.0}, {0.5, 600.0}, {2.0, 900.0}, {5.0, 1000.0}};
const double kUserBottom[5][2] = {{0.0, 0.0}, {0.1, 1500.0}, {0.5, 4000.0}, {2.0, 6000.0}, {5.0, 6500.0}};
void User_PY_Layer() {
    Layer_Values v = One_Layer(17);
    v.gamma_top = 100.0 * kPcf;
    v.gamma_bottom = 110.0 * kPcf;
    Set_Layer(1, v);
    korva::User_PY_Curves& U = korva::user_py_curves;
    U.UserPY_P(1, 0) = v.top;
    U.UserPY_P(2, 0) = v.bottom;
    U.i_NumUserPYPoints(1) = U.i_NumUserPYPoints(2) = 5;
    for (int j = 1; j <= 5; ++j) {
        U.UserPY_Y(1, j) = kUserTop[j - 1][0];
        U.UserPY_P(1, j) = kUserTop[j - 1][1];
        U.UserPY_Y(2, j) = kUserBottom[j - 1][0];
        U.UserPY_P(2, j) = kUserBottom[j - 1][1];
    }
}
double User_PY_Ultimate(double z) {
    double top = 0.0, bottom = 0.0;
    for (int j = 0; j < 5; ++j) {
        top = std::max(top, kUserTop[j][1]);
        bottom = std::max(bottom, kUserBottom[j][1]);
    }
    return Along_Layer(top, bottom, z);
}

// Loess (cone resistance qc 150 to 450 psi, static loading: a stored count of
// 0 is one cycle, so no cyclic reduction). pu = 0.409 qc b, with qc scaled by
// x / (2b) + 0.5 above x = 2b (the pile head is at the ground, so x = z); the
// curve p = pu t / (1 + t (1 + 0.1 e^-t)), t = y / 0.117 in, rises towards pu.
// At z = 12 in: qc = 153 x (12 / 48 + 0.5) = 114.75 psi, pu = 0.409 x 114.75
// x 24 = 1126.386 lb/in.
void Loess_Layer() {
    Layer_Values v = One_Layer(14);
    v.gamma_top = 100.0 * kPcf;
    v.gamma_bottom = 105.0 * kPcf;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilQc(1) = 150.0;
    korva::soil_property_profiles.SoilQc(2) = 450.0;
    korva::pile_case_scalars.CyclesOfLoading = 0.0;
}
double Loess_Ultimate(double z) {
    double qc = Along_Layer(150.0, 450.0, z);
    if (z < 2.0 * kWidth) qc *= z / (2.0 * kWidth) + 0.5;
    return 0.409 * qc * kWidth;
}

// Piedmont residual soil (Simpson and Brown), one row per field test. The
// initial modulus Ei (psi/in) is 22 N60 (SPT), 0.118 x 6.894757293168 qc
// (CPT), 0.076 Edmt (DMT) or 0.235 Epmt (PMT). p = Ei b y up to 0.001 b, then
// Ei b y (1 - 0.21624703162973105 ln(1000 y / b)) up to 0.0375 b, then the
// plateau 0.00811202840151955 Ei b^2. The middle branch peaks where
// ln(1000 y / b) = 1 / 0.216247 - 1 = ln 37.5, i.e. at its end, with
// 0.0375 (1 - 0.216247 ln 37.5) = 0.0081091 Ei b^2, just under the plateau:
// the plateau is the largest p and the curve never falls.
// At z = 0 with SPT N60 = 8: Ei = 176, pu = 0.0081120284 x 176 x 576
// = 822.365 lb/in.
struct Piedmont_Test {
    double top, bottom;  // the test value at the layer's top and bottom
    double factor;       // Ei per unit of the test value
};
const Piedmont_Test kPiedmontTests[] = {{8.0, 15.0, 22.0},
                                        {500.0, 900.0, 0.118 * 6.894757293168},
                                        {1000.0, 2000.0, 0.076},
                                        {800.0, 1200.0, 0.235}};
template <int Type>
void Piedmont_Layer() {
    Layer_Values v = One_Layer(12);
    v.gamma_top = 115.0 * kPcf;
    v.gamma_bottom = 125.0 * kPcf;
    Set_Layer(1, v);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    P.i_FieldTestType(1) = P.i_FieldTestType(2) = Type;
    auto& column = Type == 1 ? P.SoilNSPT : Type == 2 ? P.SoilQc : Type == 3 ? P.SoilEDMT : P.SoilEPMT;
    column(1) = kPiedmontTests[Type - 1].top;
    column(2) = kPiedmontTests[Type - 1].bottom;
}
template <int Type>
double Piedmont_Ultimate(double z) {
    const Piedmont_Test& t = kPiedmontTests[Type - 1];
    const double Ei = t.factor * Along_Layer(t.top, t.bottom, z);
    return 0.00811202840151955 * Ei * kWidth * kWidth;
}

// Weak rock (Reese 1997): qu 300 to 400 psi, Eir 50000 to 80000 psi, RQD 30
// to 50 %, krm 0.0005 to 0.0003, 130 pcf. alpha_r = 1 - 2 RQD / 300;
// pur = alpha_r qu b (1 + 1.4 xr / b) down to xr = 3b and 5.2 alpha_r qu b
// deeper, xr the depth below the rock top (the ground, taken 1e-8 in above the
// point so that a point on it lies in the rock). The curve reaches pur at
// 16 yrm and stays there. Its straight start Kir y and its curved part
// (pur / 2)(y / yrm)^0.25 are joined at yA = (pur / (2 yrm^0.25 Kir))^1.333,
// an exponent a little below 4/3, so the curve may step down once at yA.
// At z = 24 in: qu = 302, RQD = 30.4, alpha_r = 0.797333,
// pur = 0.797333 x 302 x 24 x (1 + 1.4) = 13869.77 lb/in.
void Weak_Rock_Layer() {
    Layer_Values v = One_Layer(10);
    v.c_top = 300.0;
    v.c_bottom = 400.0;
    v.gamma_top = v.gamma_bottom = 130.0 * kPcf;
    Set_Layer(1, v);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    P.SoilKTop(1) = 50000.0;
    P.SoilKBottom(1) = 80000.0;
    P.SoilRQD(1) = 30.0;
    P.SoilRQD(2) = 50.0;
    P.RockKrm(1) = 0.0005;
    P.RockKrm(2) = 0.0003;
}
double Weak_Rock_Ultimate(double z) {
    const double qu = Along_Layer(300.0, 400.0, z);
    const double alpha_r = 1.0 - 2.0 * Along_Layer(30.0, 50.0, z) / 300.0;
    const double xr = z + 1e-8;
    if (xr <= 3.0 * kWidth) return alpha_r * qu * kWidth * (1.0 + 1.4 * xr / kWidth);
    return 5.2 * alpha_r * qu * kWidth;
}

// Vuggy limestone (Reese and Nyman), qu 2000 to 3000 psi, su = qu / 2,
// 140 pcf: p = 2000 su y up to 0.8 b su at 0.0004 b, then 100 su (y - yA)
// + 0.8 b su up to b su at yB = 0.0024 b. Beyond yB the rock is broken and
// only 0.5 gamma' b z is left: one fall by design. The largest p is the
// larger of b su and 0.5 gamma' b z; at z = 0, 24 x 1000 = 24000 lb/in.
void Vuggy_Limestone_Layer() {
    Layer_Values v = One_Layer(11);
    v.c_top = 2000.0;
    v.c_bottom = 3000.0;
    v.gamma_top = v.gamma_bottom = 140.0 * kPcf;
    Set_Layer(1, v);
}
double Vuggy_Limestone_Ultimate(double z) {
    const double su = Along_Layer(2000.0, 3000.0, z) / 2.0;
    return std::max(kWidth * su, 0.5 * 140.0 * kPcf * kWidth * z);
}

// Massive rock (Liang, Yang and Nusairat 2009): p = y / (1 / Ki + y / pu)
// stays below pu = min(p_us, p_ud) for every y. Hoek-Brown rock: sigci 5000
// to 6000 psi, mi 17, GSI 50, nu 0.25, Ei 1.5e6 to 1.8e6 psi with the rock
// mass modulus computed from it, 140 pcf; the pile's EI (2.9e11 lb-in^2)
// enters only Ki. With mb = 17 e^(-50/28) = 2.850513, s = e^(-50/9) =
// 0.0038659 and a = 0.5, the rock at the ground (sigma3 = 0) has
// sigma1 = 5000 s^0.5 = 310.883 psi, phi = 66.890 deg, c' = 31.781 psi,
// p_us = 7461.18 lb/in against p_ud = 11991.35 lb/in: the shallow wedge
// governs there, the deep flow from z = 3 in down (z = 24 in: p_ud =
// 12851.16 lb/in against p_us = 73631 lb/in).
constexpr double kMassiveRockGamma = 140.0 * kPcf;
void Massive_Rock_Layer() {
    Layer_Values v = One_Layer(13);
    v.qu_top = 5000.0;
    v.qu_bottom = 6000.0;
    v.gamma_top = v.gamma_bottom = kMassiveRockGamma;
    Set_Layer(1, v);
    korva::Soil_Property_Profiles& P = korva::soil_property_profiles;
    P.RockMi(1) = P.RockMi(2) = 17.0;
    P.RockGSI(1) = P.RockGSI(2) = 50.0;
    P.RockNu(1) = P.RockNu(2) = 0.25;
    P.RockEi(1) = 1.5e6;
    P.RockEi(2) = 1.8e6;
    P.RockEm(1) = P.RockEm(2) = 0.0;
    for (int i = 1; i <= korva::kMaxNodeSlots; ++i) korva::pile_node_arrays.EIInitialAtNode(i) = 2.9e11;
}

// The Mohr-Coulomb line (phi, c') touching the Hoek-Brown envelope at the
// confining stress s3, with the envelope's sigma1 there.
struct Hoek_Brown_Tangent {
    double sigma1, phi, c;
};
Hoek_Brown_Tangent Tangent_At(double s3, double sigci, double mb, double s, double a) {
    const double s1 = s3 + sigci * std::pow(mb * s3 / sigci + s, a);
    const double d = s1 - s3;
    const double sn = s3 + d * d / (2.0 * d + 0.5 * sigci * mb);
    const double tau = (sn - s3) * std::sqrt(1.0 + sigci * mb / (2.0 * d));
    const double phi = kPi / 2.0 - std::asin(2.0 * tau / d);
    return {s1, phi, tau - sn * std::tan(phi)};
}

double Massive_Rock_Ultimate(double z) {
    const double b = kWidth, g = kMassiveRockGamma;
    const double sigci = Along_Layer(5000.0, 6000.0, z);
    const double mb = 17.0 * std::exp((50.0 - 100.0) / 28.0);
    const double s = std::exp((50.0 - 100.0) / 9.0);
    const double a = std::max(0.5, 0.65 - 50.0 / 200.0);

    // Shallow wedge. The rock top is the ground: the socket length is z, the
    // overburden at the rock top 0, the confining stress that of H / 3 and
    // the mean vertical stress over the socket 0.5 g H.
    const double H = z, sv = 0.0, sbar = sv + 0.5 * g * H;
    const Hoek_Brown_Tangent sh = Tangent_At(g * H / 3.0, sigci, mb, s, a);
    const double phi = sh.phi, c = sh.c;
    const double theta = phi / 2.0, beta = kPi / 4.0 + phi / 2.0;
    const double tb = std::tan(beta), tt = std::tan(theta), tp = std::tan(phi);
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2), K0 = 1.0 - std::sin(phi);
    const double T = sbar * K0 * tp + c;
    const double C2 = (tb * (b * (sv + g * H) + H * tb * tt * (2.0 * sv + g * H)) + 2.0 * H * std::sin(beta) * T +
                       c * (b + 2.0 * H * tb * tt)) /
                      (std::sin(beta) - tp * std::cos(beta));
    const double C3 = c * (b + 2.0 * H * tb * tt) / std::cos(beta) + tp * C2;
    const double C4 = H * tb * K0 * sbar / std::cos(theta);
    const double Zo = 2.0 * c / (std::sqrt(Ka) * g) - sv / g;
    const double C5 = std::max(0.0, (H - Zo) * K0 * b * g);
    const double p_us = std::sin(beta) * (2.0 * H * tb * T + C3) + C2 * std::cos(beta) - 2.0 * C4 * std::sin(theta) -
                        C5;

    // Deep flow around the pile at the confining stress g z, with the
    // interface shear 5.4194 sqrt(sigci) (psi).
    const Hoek_Brown_Tangent dp = Tangent_At(g * z, sigci, mb, s, a);
    const double Kad = std::pow(std::tan(kPi / 4.0 - dp.phi / 2.0), 2);
    const double P_active = std::max(0.0, g * z * Kad - 2.0 * dp.c * std::sqrt(Kad));
    const double tau_max = 5.4194 * std::sqrt(sigci);
    const double p_ud = (kPi / 4.0 * dp.sigma1 - P_active + 2.0 * tau_max / 3.0) * b;
    return std::min(p_us, p_ud);
}

// ---- Clays and cemented silt, one layer 0..1200 in, each with its own unit
// weight. Layer 1 uses the physical depth everywhere (no equivalent depth).
// Their ultimate values are written out here in full rather than taken from
// the resistance functions the generators and the layering correction share,
// so that a fault there shows.

// Soft clay with the layer's own J (Matlock form): c 3 to 6 psi, 0.02 pci
// (34.56 pcf), eps50 0.01, J 0.25. pu = min(3 + gamma' z / c + J z / b, 9)
// c b with c at the depth and gamma' the (constant) average above it. The
// static curve 0.5 pu (y / y50)^(1/3) reaches pu at 8 y50 and stays there.
// At z = 240 in: c = 3.6 psi, Np = 3 + 4.8 / 3.6 + 2.5 = 6.8333,
// pu = 6.8333 x 3.6 x 24 = 590.4 lb/in; at z = 480 in Np = 10.29 > 9 and
// pu = 9 x 4.2 x 24 = 907.2 lb/in.
void Soft_Clay_J_Layer() {
    Layer_Values v = One_Layer(2);
    v.gamma_top = v.gamma_bottom = 34.56 * kPcf;
    v.c_top = 3.0;
    v.c_bottom = 6.0;
    v.eps50_top = v.eps50_bottom = 0.01;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilJ(1) = korva::soil_property_profiles.SoilJ(2) = 0.25;
}
double Soft_Clay_J_Ultimate(double z) {
    const double c = Along_Layer(3.0, 6.0, z);
    return std::min(3.0 + 0.02 * z / c + 0.25 * z / kWidth, 9.0) * c * kWidth;
}

// Stiff clay with free water (Reese, Cox and Koop 1975): c 10 psi, 0.03 pci,
// eps50 0.005, k 500 pci. pc = min(2 ca b + gamma' b z + 2.83 ca z, 11 c b),
// ca the average strength above the depth (10 psi). The static curve,
// 0.5 pc (y / y50)^0.5 less 0.055 pc (y / (As y50) - 1)^1.25 beyond As y50,
// peaks well below pc (at most 0.5585 pc, near 4.3 As y50 with As = 0.6),
// then falls, on to a straight line down to its residual value at 18 As y50,
// and stays there: one fall by design, bounded by pc, not by the residual pu.
// The initial line k z y caps it everywhere (p = 0 at the ground).
// At z = 60 in: pct = 480 + 43.2 + 1698 = 2221.2 lb/in < pcd = 2640 lb/in;
// from z = 120 in (pct = 3962.4 lb/in) pc = pcd = 2640 lb/in.
void Stiff_Clay_Free_Water_Layer() {
    Layer_Values v = One_Layer(3);
    v.c_top = v.c_bottom = 10.0;
    v.eps50_top = v.eps50_bottom = 0.005;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 500.0;
}
double Stiff_Clay_Free_Water_Peak(double z) {
    const double c = 10.0, ca = 10.0;
    return std::min(2.0 * ca * kWidth + kGamma * kWidth * z + 2.83 * ca * z, 11.0 * c * kWidth);
}

// Stiff clay without free water (Welch and Reese 1972), with and without the
// initial line k z y: c 10 psi, 0.03 pci, eps50 0.005 (k 200 pci for the
// variant). pu = min(3 c b + 0.5 c z + gamma' b z, 9 c b); the static curve
// 0.5 pu (y / y50)^0.25 reaches pu at 16 y50 and stays there.
// At z = 240 in: pu = 720 + 1200 + 172.8 = 2092.8 lb/in < 9 c b = 2160 lb/in;
// at z = 480 in (3465.6 lb/in) pu = 2160 lb/in.
void Stiff_Clay_Above_Water_Layer(int code) {
    Layer_Values v = One_Layer(code);
    v.c_top = v.c_bottom = 10.0;
    v.eps50_top = v.eps50_bottom = 0.005;
    Set_Layer(1, v);
}
void Stiff_Clay_No_Free_Water_Layer() { Stiff_Clay_Above_Water_Layer(4); }
void Stiff_Clay_No_Free_Water_k_Layer() {
    Stiff_Clay_Above_Water_Layer(5);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 200.0;
}
double Stiff_Clay_No_Free_Water_Ultimate(double z) {
    const double c = 10.0;
    return std::min(3.0 * c * kWidth + 0.5 * c * z + kGamma * kWidth * z, 9.0 * c * kWidth);
}

// Cemented silt: c 2 psi, phi 35 deg, k 60 pci, 0.035 pci (eps50 unused).
// Level ground, so H = z. The frictional part Pu,phi is the smaller of
// Reese's sand wedge
//   Pst = gamma' z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//         + tan(beta) / tan(beta - phi) (b + z tan(beta) tan(alpha))
//         + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
// and the flow-around value Psd = b gamma' z [K0 tan(phi) tan^4(beta)
// + Ka (tan^8(beta) - 1)], alpha = phi / 2, beta = 45 deg + phi / 2,
// K0 = 0.4, Ka = tan^2(45 deg - phi / 2); the cohesive part
// Pu,c = min(c b (3 + gamma' z / c + 0.5 z / b), 9 c b). The curves of
// types 1 and 2 rise to Pm = 1.5 Pu,phi + Pu,c at b/60 (type 2 may leave its
// initial line k z y short of it) and run straight to Pu = A Pu,phi at 3b/80
// (A of Reese's static sand table at z / b), flat beyond: they fall there
// when Pu < Pm. Type 3 rises straight to Pu. So the bound is max(Pm, Pu) and
// one sloping fall is allowed.
// At z = 24 in: Ka = 0.270990, Pst = 128.815 lb/in < Psd = 1084.476 lb/in,
// Pu,c = 48 x (3 + 0.42 + 0.5) = 188.16 lb/in, Pm = 381.382 lb/in and
// Pu = 2.11 x 128.815 = 271.80 lb/in: the curve falls from Pm to Pu.
constexpr double kSiltGamma = 0.035;
void Cemented_Silt_Layer() {
    Layer_Values v = One_Layer(15);
    v.gamma_top = v.gamma_bottom = kSiltGamma;
    v.c_top = v.c_bottom = 2.0;
    v.phi_top = v.phi_bottom = 35.0;
    Set_Layer(1, v);
    korva::soil_property_profiles.SoilKTop(1) = korva::soil_property_profiles.SoilKBottom(1) = 60.0;
}
double Cemented_Silt_Ultimate(double z) {
    const double b = kWidth, g = kSiltGamma, c = 2.0;
    const double phi = 35.0 * kPi / 180.0, alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double tp = std::tan(phi), tb = std::tan(beta), ta = std::tan(alpha);
    const double sb = std::sin(beta), tbp = std::tan(beta - phi);
    const double Pst = g * z *
                       (K0 * z * tp * sb / (tbp * std::cos(alpha)) + tb / tbp * (b + z * tb * ta) +
                        K0 * z * tb * (tp * sb - ta) - Ka * b);
    const double Psd = b * g * z * (K0 * tp * std::pow(tb, 4) + Ka * (std::pow(tb, 8) - 1.0));
    const double Pu_phi = std::min(Pst, Psd);
    // Reese, Cox and Koop's static A, read linearly in z / b, 0.88 from 5 down.
    const double ratios[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0};
    const double A_static[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88};
    double A = 0.88;
    for (int j = 0; j < 8; ++j) {
        if (z / b <= ratios[j + 1]) {
            A = A_static[j] + (A_static[j + 1] - A_static[j]) * (z / b - ratios[j]) / (ratios[j + 1] - ratios[j]);
            break;
        }
    }
    const double Pu_c = std::min(c * b * (3.0 + g * z / c + 0.5 * z / b), 9.0 * c * b);
    return std::max(1.5 * Pu_phi + Pu_c, A * Pu_phi);
}

struct Criterion_Row {
    const char* name;
    void (*set_layer)();
    void (*generate)(int);
    double (*ultimate)(double z);  // the largest p of the static curve at depth z below ground
    int falls;                     // places where the static curve falls as y grows, by design (0: never)
    bool sloping_falls = false;    // a fall is a branch sloping down over any number of grid steps, not
                                   // a single step down
};

void PrintTo(const Criterion_Row& c, std::ostream* os) { *os << c.name; }

const Criterion_Row kCriteria[] = {
    {"SoftClay", Soft_Clay_Layer, korva::Compute_PY_Soft_Clay, Soft_Clay_Ultimate, 0},
    {"ElastSG", Elastic_Subgrade_Layer, korva::Compute_PY_Elastic_Subgrade, No_Limit, 0},
    {"Sand", Reese_Sand_Layer, korva::Compute_PY_Sand_Reese, Reese_Sand_Ultimate, 0},
    {"APISand", API_Sand_Layer, korva::Compute_PY_API_Sand, API_Sand_Ultimate, 0},
    {"LiqSand", Liquefied_Sand_Layer, korva::Compute_PY_Liquefied_Sand, Liquefied_Sand_Ultimate, 0},
    {"HyLiqSnd", Hybrid_Liquefied_Sand_Layer, korva::Compute_PY_Hybrid_Liquefied_Sand, Hybrid_Liquefied_Sand_Ultimate,
     0},
    {"UserPY", User_PY_Layer, korva::Compute_PY_User_Input, User_PY_Ultimate, 0},
    {"Loess", Loess_Layer, korva::Compute_PY_Soil_Layer, Loess_Ultimate, 0},
    {"PiedmontSPT", Piedmont_Layer<1>, korva::Compute_PY_Soil_Layer, Piedmont_Ultimate<1>, 0},
    {"PiedmontCPT", Piedmont_Layer<2>, korva::Compute_PY_Soil_Layer, Piedmont_Ultimate<2>, 0},
    {"PiedmontDMT", Piedmont_Layer<3>, korva::Compute_PY_Soil_Layer, Piedmont_Ultimate<3>, 0},
    {"PiedmontPMT", Piedmont_Layer<4>, korva::Compute_PY_Soil_Layer, Piedmont_Ultimate<4>, 0},
    {"WeakRock", Weak_Rock_Layer, korva::Compute_PY_Weak_Rock, Weak_Rock_Ultimate, 1},
    {"VuggyLS", Vuggy_Limestone_Layer, korva::Compute_PY_Vuggy_Limestone, Vuggy_Limestone_Ultimate, 1},
    {"MassRock", Massive_Rock_Layer, korva::Compute_PY_Massive_Rock, Massive_Rock_Ultimate, 0},
    {"SoftClyJ", Soft_Clay_J_Layer, korva::Compute_PY_Soft_Clay_J, Soft_Clay_J_Ultimate, 0},
    {"StfClyBW", Stiff_Clay_Free_Water_Layer, korva::Compute_PY_Soil_Layer, Stiff_Clay_Free_Water_Peak, 1, true},
    {"StfClyAW", Stiff_Clay_No_Free_Water_Layer, korva::Compute_PY_Soil_Layer, Stiff_Clay_No_Free_Water_Ultimate, 0},
    {"StfClyAK", Stiff_Clay_No_Free_Water_k_Layer, korva::Compute_PY_Soil_Layer, Stiff_Clay_No_Free_Water_Ultimate, 0},
    {"CemSilt", Cemented_Silt_Layer, korva::Compute_PY_Soil_Layer, Cemented_Silt_Ultimate, 1, true},
};

const double kDepths[] = {0.0, 3.0, 12.0, 24.0, 60.0, 120.0, 240.0, 480.0, 1000.0};

// Deflections from 4e-7 in to 186 in, six per decade.
std::vector<double> Deflections() {
    std::vector<double> y;
    for (int e = -42; e <= 10; ++e) y.push_back(std::pow(10.0, e / 6.0) * 4.0);
    return y;
}

// Rounding of the curves' own arithmetic: relative to the value, with a floor
// for values near zero.
double Tolerance(double p) { return 1e-9 * std::fabs(p) + 1e-9; }

class PYProperty : public ::testing::TestWithParam<Criterion_Row> {};

TEST_P(PYProperty, ModulusFiniteNonNegativeBoundedAndRising) {
    const Criterion_Row& row = GetParam();
    const std::vector<double> ys = Deflections();
    for (double z : kDepths) {
        row.set_layer();
        // Node 1 at zero deflection, then every deflection of the grid.
        std::vector<double> depths(ys.size() + 1, z);
        std::vector<double> deflections = {0.0};
        deflections.insert(deflections.end(), ys.begin(), ys.end());
        for (std::size_t i = 0; i < depths.size(); ++i) {
            korva::pile_node_arrays.XAtNode(i + 1) = korva::pile_node_arrays.XVerticalAtNode(i + 1) = depths[i];
            korva::pile_node_arrays.YAtNode(i + 1) = deflections[i];
        }
        korva::pile_case_scalars.i_NumNodes = static_cast<int>(depths.size());
        korva::pile_case_scalars.i_PYFirstNode = 1;
        korva::pile_case_scalars.i_PYLastNode = static_cast<int>(depths.size());
        korva::py_curve_work.i_NumPYSides = 1;
        korva::py_output_depths.i_PYPrintMode = 0;
        Capture([&] { row.generate(1); });
        ASSERT_EQ(korva::run_state.i_ErrorNumber, 0) << row.name << " z " << z;
        const double Es0 = korva::pile_node_arrays.EsAtNode(1);
        EXPECT_TRUE(std::isfinite(Es0) && Es0 >= 0.0) << row.name << " z " << z << " Es(0) " << Es0;
        const double pu = row.ultimate(z);
        double p_before = 0.0;
        int falls = 0;
        bool falling = false;
        for (std::size_t k = 0; k < ys.size(); ++k) {
            const double Es = korva::pile_node_arrays.EsAtNode(static_cast<int>(k) + 2);
            const double y = ys[k];
            ASSERT_TRUE(std::isfinite(Es) && Es >= 0.0) << row.name << " z " << z << " y " << y << " Es " << Es;
            const double p = Es * y;
            EXPECT_LE(p, pu + Tolerance(pu)) << row.name << " z " << z << " y " << y;
            // A branch that slopes down by design spans as many grid steps as
            // the grid puts on it: there a run of falling steps is one fall.
            const bool falls_here = p < p_before - Tolerance(p_before);
            if (falls_here && !(row.sloping_falls && falling) && ++falls > row.falls) {
                ADD_FAILURE() << row.name << " z " << z << " y " << y << ": p falls from " << p_before << " to " << p
                              << ", fall " << falls << " of " << row.falls << " allowed";
            }
            falling = falls_here;
            p_before = p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Criteria, PYProperty, ::testing::ValuesIn(kCriteria),
                         [](const ::testing::TestParamInfo<Criterion_Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
