// The pure curves of the stiff clays, cemented silt, loess and Piedmont
// residual soil at a hand-built site, against points worked by hand from the
// published equations:
//   stiff clay with free water (Reese, Cox and Koop): pc = min(2 ca b +
//     gamma b z + 2.83 ca z, 11 c b), y50 = eps50 b, As = 0.6 and Ac = 0.3
//     below z = 3.3 b; static 0.5 pc (y/y50)^0.5, less 0.055 pc (y/(As y50)
//     - 1)^1.25 beyond As y50, a fall of 0.0625 pc / y50 beyond 6 As y50,
//     flat beyond 18 As y50; cyclic with yp = 4.1 As y50: Ac pc (1 - |(y -
//     0.45 yp)/(0.45 yp)|^2.5), a fall of 0.085 pc / y50 beyond 0.6 yp, flat
//     beyond 1.8 yp; all capped by k z y;
//   stiff clay without free water (Welch and Reese): pu = min(3 c b + 0.5 c z
//     + gamma b z, 9 c b), y50 = 2.5 eps50 b, p = 0.5 pu (y / (s y50))^0.25,
//     s = 1 + 0.6 log10 N cyclic, capped by pu (and by k z y with k);
//   cemented silt: the parabola S y^(1/n) through (b/60, Pm) with the slope m
//     of the line on to (3b/80, Pu), cut by the initial line k H y;
//   loess: pu = 0.409 qc b / (1 + 0.24 ln N), p = Ei y / (1 + r (1 + 0.1
//     e^-r)), r = y / 0.117 in, Ei = pu / 0.117 in;
//   Piedmont: p = Ei b y to 0.001 b, Ei b y (1 - 0.21624703 ln(1000 y / b))
//     to 0.0375 b, then 0.0081120284 Ei b^2, Ei = 22 N60 psi/in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "soil/cemented_silt_curve.h"
#include "soil/py_criteria.h"
#include "soil/py_kept_curve.h"
#include "soil/py_loess.h"
#include "soil/py_piedmont.h"
#include "soil/py_site.h"

namespace {

using korva::PY_Curve;
using korva::PY_Parameters;
using korva::PY_Site;
using korva::PY_Want;

// A US customary site 48 in below level ground, in the first layer, for a
// pile 12 in wide; gamma' = 0.03 pci.
PY_Site Site(PY_Want want = PY_Want::Points) {
    PY_Site s;
    s.layer = 1;
    s.point = 2;
    s.first_point = 1;
    s.x = s.xv = s.z0 = 48.0;
    s.b = 12.0;
    s.gamma = 0.03;
    s.units = 1;
    s.want = want;
    s.cycles = 1.0;
    return s;
}

PY_Parameters Clay(double k = 500.0) {
    PY_Parameters p;
    p.c = 10.0;
    p.c_average = 10.0;
    p.eps50 = 0.005;
    p.k = p.k_top = k;
    return p;
}

struct Point {
    int j;
    double y, p;
};

using Criterion = void (*)(const PY_Site&, const PY_Parameters&, korva::PY_Kept_Curve&, PY_Curve&);

void Expect_Points(Criterion f, const PY_Site& s, const PY_Parameters& p, std::initializer_list<Point> points) {
    auto curve = std::make_unique<PY_Curve>();
    auto kept = std::make_unique<korva::PY_Kept_Curve>();
    f(s, p, *kept, *curve);
    ASSERT_EQ(curve->status.error, korva::PY_Error::None);
    ASSERT_EQ(curve->num_points, 17);
    for (const Point& q : points) {
        EXPECT_NEAR(curve->y(q.j), s.ym * q.y, 1e-12 * std::fabs(q.y) + 1e-15) << "point " << q.j;
        EXPECT_NEAR(curve->p(q.j), s.pm * q.p, 1e-9 * std::fabs(q.p) + 1e-12) << "point " << q.j;
    }
}

double Modulus(Criterion f, PY_Site s, const PY_Parameters& p, double y) {
    s.want = PY_Want::Modulus;
    s.y = y;
    auto curve = std::make_unique<PY_Curve>();
    auto kept = std::make_unique<korva::PY_Kept_Curve>();
    f(s, p, *kept, *curve);
    EXPECT_TRUE(curve->has_modulus);
    return curve->Es;
}

// pct = 240 + 17.28 + 1358.4 = 1615.68 > pcd = 1320 = pc; y50 = 0.06 in,
// As y50 = 0.036 in; k z = 24000 lb/in2.
TEST(ClaySiltCurves, StiffClayWithFreeWaterStatic) {
    Expect_Points(korva::PY_Stiff_Clay_Free_Water, Site(), Clay(),
                  {{1, 0.0, 0.0},
                   {2, 0.018, 361.4968879534096},      // 660 sqrt(0.3)
                   {3, 0.036, 511.23380169937906},     // 660 sqrt(0.6)
                   {5, 0.072, 650.3937759068192},      // 660 sqrt(1.2) - 72.6
                   {15, 0.504, 313.7419534266782},     // 14 As y50
                   {17, 0.684, 115.74195342667838}});  // pu = 660 sqrt(3.6) - 594 - 542.52
}

// yp = 4.1 As y50 = 0.1476 in: the peak Ac pc = 396 at 0.45 yp.
TEST(ClaySiltCurves, StiffClayWithFreeWaterCyclicWithMultipliers) {
    PY_Site s = Site();
    s.cyclic = true;
    s.pm = 2.0;
    s.ym = 0.5;
    Expect_Points(korva::PY_Stiff_Clay_Free_Water, s, Clay(),
                  {{2, 0.00738, 101.00552654498998},
                   {10, 0.06642, 396.0},
                   {15, 0.20664, 149.8464},   // 0.936 Ac pc - 0.085 pc (1.4 - 0.6) yp / y50
                   {17, 0.28044, 39.4416}});  // 0.936 Ac pc - 0.102 pc yp / y50
}

// The initial slope caps the curve: at y = 0.001 in, 660 sqrt(1/60) = 85.2
// lb/in lies above k z y = 24 lb/in. At no deflection the modulus is k z.
TEST(ClaySiltCurves, StiffClayWithFreeWaterModulus) {
    EXPECT_DOUBLE_EQ(Modulus(korva::PY_Stiff_Clay_Free_Water, Site(), Clay(), 0.0), 24000.0);
    EXPECT_NEAR(Modulus(korva::PY_Stiff_Clay_Free_Water, Site(), Clay(), 0.001), 24000.0, 1e-9);
    EXPECT_NEAR(Modulus(korva::PY_Stiff_Clay_Free_Water, Site(), Clay(), 0.036), 511.23380169937906 / 0.036, 1e-7);
}

// pu = 360 + 240 + 17.28 = 617.28 < 9 c b = 1080; y50 = 0.15 in. The points
// run t^4 16 s y50, t = (j - 1)/15, and 1.25 times the last.
TEST(ClaySiltCurves, StiffClayWithoutFreeWater) {
    Expect_Points(korva::PY_Stiff_Clay_No_Free_Water, Site(), Clay(),
                  {{2, 4.740740740740741e-05, 41.152},  // 308.64 (1/50625)^0.25 = 308.64 / 15 * 2
                   {6, 0.029629629629629627, 205.76},   // (16/81)^0.25 = 2/3
                   {16, 2.4, 617.28},
                   {17, 3.0, 617.28}});
    PY_Site cyclic = Site();
    cyclic.cyclic = true;
    cyclic.cycles = 100.0;  // s = 2.2
    Expect_Points(korva::PY_Stiff_Clay_No_Free_Water, cyclic, Clay(),
                  {{2, 0.00010429629629629631, 41.152}, {6, 0.0651851851851852, 205.76}, {16, 5.28, 617.28}});
    // Below 2e-5 b the secant of the static curve there: 308.64 x 625^0.75 / 0.15.
    EXPECT_NEAR(Modulus(korva::PY_Stiff_Clay_No_Free_Water, Site(), Clay(), 0.0), 257200.0, 1e-6);
}

// With k = 100 pci the line k z y = 4800 y caps the quarter-power curve.
TEST(ClaySiltCurves, StiffClayWithoutFreeWaterWithInitialK) {
    Expect_Points(korva::PY_Stiff_Clay_No_Free_Water_k, Site(), Clay(100.0),
                  {{2, 4.740740740740741e-05, 0.2275555555555556}, {6, 0.029629629629629627, 142.2222222222222}});
    EXPECT_DOUBLE_EQ(Modulus(korva::PY_Stiff_Clay_No_Free_Water_k, Site(), Clay(100.0), 0.0), 4800.0);
}

// No strength below the first curve of a layer stops either stiff clay.
TEST(ClaySiltCurves, StiffClaysRefuseAZeroStrength) {
    PY_Parameters p = Clay();
    p.c = 0.0;
    auto curve = std::make_unique<PY_Curve>();
    auto kept = std::make_unique<korva::PY_Kept_Curve>();
    korva::PY_Stiff_Clay_Free_Water(Site(), p, *kept, *curve);
    EXPECT_EQ(curve->status.error, korva::PY_Error::Stiff_Clay_Free_Water_Cohesion);
    korva::PY_Stiff_Clay_No_Free_Water(Site(), p, *kept, *curve);
    EXPECT_EQ(curve->status.error, korva::PY_Error::Stiff_Clay_No_Free_Water_Cohesion);
}

// b = 60 in: ym = 1, yu = 2.25; Pm = 80, Pu = 100 give m = 16, n = 5, S = 80;
// with k H = 1000 the initial line meets the parabola at yk = 0.08^1.25.
TEST(ClaySiltCurves, CementedSiltParabolicShape) {
    const korva::Cemented_Silt_Curve k = korva::Cemented_Silt_Shape(1000.0, 100.0, 80.0, 60.0);
    ASSERT_EQ(k.type, 1);
    EXPECT_NEAR(k.yk, std::pow(0.08, 1.25), 1e-15);
    EXPECT_NEAR(korva::Cemented_Silt_p(k, 0.01), 10.0, 1e-12);
    EXPECT_NEAR(korva::Cemented_Silt_p(k, 0.5), 80.0 * std::pow(0.5, 0.2), 1e-12);
    EXPECT_NEAR(korva::Cemented_Silt_p(k, 1.5), 88.0, 1e-12);
    EXPECT_NEAR(korva::Cemented_Silt_p(k, 3.0), 100.0, 1e-12);
    EXPECT_NEAR(korva::Cemented_Silt_Deflection(k, 16), 2.25, 1e-15);
}

// c = 1440 psf (kc 500 pci static), phi = 33 degrees and gamma' = 0.04 pci
// (kphi 60 pci): k = 560 pci.
TEST(ClaySiltCurves, CementedSiltDefaultK) {
    double k = 0.0;
    ASSERT_TRUE(korva::Cemented_Silt_Default_k(10.0, 0.04, 33.0, false, 1, k));
    EXPECT_EQ(k, 560.0);
    EXPECT_FALSE(korva::Cemented_Silt_Default_k(10.0, 0.04, 33.0, false, 3, k));
}

// qc = 1000 psi, b = 12 in: pu = 4908 lb/in at one cycle, at 2b and below;
// half-way to 2b the cone resistance is taken at 3/4; ten cycles divide pu by
// 1 + 0.24 ln 10.
TEST(ClaySiltCurves, Loess) {
    PY_Parameters p;
    p.qc = 1000.0;
    PY_Site s = Site();
    s.x = 100.0;
    s.cycles = 0.0;
    Expect_Points(korva::PY_Loess, s, p, {{5, 0.117, 2409.6764781899756}, {17, 5.85, 4811.764705882353}});
    s.x = 6.0;
    Expect_Points(korva::PY_Loess, s, p, {{5, 0.117, 1807.2573586424817}});
    s.x = 100.0;
    s.cycles = 10.0;
    Expect_Points(korva::PY_Loess, s, p, {{5, 0.117, 1552.006171986028}, {17, 5.85, 3099.1249610750397}});
}

// N60 = 20: Ei = 440 psi/in; b = 24 in: y1 = 0.024 in, y2 = 0.9 in.
TEST(ClaySiltCurves, PiedmontResidualSoil) {
    PY_Parameters p;
    p.field_test = 1;
    p.field_value = 20.0;
    PY_Site s = Site();
    s.b = 24.0;
    Expect_Points(korva::PY_Piedmont_Residual, s, p,
                  {{1, 0.0, 0.0}, {2, 0.024, 253.44}, {16, 0.9, 2055.912478081115}, {17, 0.945, 2055.912478081115}});
    // Initial modulus Ei b; at 0.1 in the logarithmic branch.
    EXPECT_DOUBLE_EQ(Modulus(korva::PY_Piedmont_Residual, s, p, 0.0), 10560.0);
    EXPECT_NEAR(Modulus(korva::PY_Piedmont_Residual, s, p, 0.1), 7301.081824635232, 1e-8);
}

}  // namespace
