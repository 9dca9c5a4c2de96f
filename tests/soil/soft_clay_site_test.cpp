// The soft clay criteria as pure functions of a site: Matlock's curve by
// hand (pu = min((3 + gamma z / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b,
// p = 0.5 pu (y / y50)^(1/3) to 8 y50, then pu; cyclic: 0.72 pu from 3 y50,
// falling to 0.72 pu z / Xr at 15 y50 above Xr = 6 b c / (J c + gamma b)),
// their checks as a returned status, and the same points through py_curve.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "soil/py_criteria.h"
#include "soil/py_curve.h"
#include "soil/py_kept_curve.h"

namespace {

using korva::PY_Curve;
using korva::PY_Error;
using korva::PY_Kept_Curve;
using korva::PY_Parameters;
using korva::PY_Site;
using korva::PY_Want;

// 24 in pile, 120 in below the ground in the first layer, US units, level
// ground: c = 5 psi, gamma' = 0.04 pci, eps50 = 0.01.
PY_Site Site(PY_Want want) {
    PY_Site s;
    s.layer = 1;
    s.point = s.first_point = 1;
    s.x = s.xv = s.z0 = 120.0;
    s.b = 24.0;
    s.gamma = 0.04;
    s.units = 1;
    s.want = want;
    s.direction = 1.0;
    return s;
}

PY_Parameters Clay(double J = 0.5) {
    PY_Parameters p;
    p.c = 5.0;
    p.eps50 = 0.01;
    p.J = J;
    return p;
}

double Matlock_pu(double c, double gamma, double J, double b, double z) {
    return std::min((3.0 + gamma * z / c + J * z / b) * c * b, 9.0 * c * b);
}

struct Case {
    const char* name;
    korva::PY_Criterion_Function criterion;
    double J;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SoftClaySite : public ::testing::TestWithParam<Case> {};

TEST_P(SoftClaySite, StaticPointsFollowTheCubeRootToEightY50) {
    const Case& k = GetParam();
    PY_Kept_Curve kept{};
    PY_Curve curve;
    k.criterion(Site(PY_Want::Points), Clay(k.J), kept, curve);
    ASSERT_EQ(curve.status.error, PY_Error::None);
    ASSERT_EQ(curve.num_points, 17);
    const double pu = Matlock_pu(5.0, 0.04, k.J, 24.0, 120.0);  // 775.2 lb/in for J = 0.5
    const double y50 = 2.5 * 0.01 * 24.0;                       // 0.6 in
    for (int j = 1; j <= 16; ++j) {
        const double r = 2.0 * (j - 1) / 15.0;
        EXPECT_NEAR(curve.y(j), y50 * r * r * r, 1e-12) << j;
        EXPECT_NEAR(curve.p(j), 0.5 * pu * r, 1e-9 * pu) << j;
    }
    EXPECT_NEAR(curve.y(17), 8.5 * y50, 1e-12);
    EXPECT_NEAR(curve.p(17), pu, 1e-9 * pu);
}

TEST_P(SoftClaySite, CyclicCurveEndsAtTheShallowResidual) {
    const Case& k = GetParam();
    PY_Site s = Site(PY_Want::Points);
    s.cyclic = true;
    PY_Kept_Curve kept{};
    PY_Curve curve;
    k.criterion(s, Clay(k.J), kept, curve);
    ASSERT_EQ(curve.num_points, 17);
    const double pu = Matlock_pu(5.0, 0.04, k.J, 24.0, 120.0);
    const double Xr = 6.0 * 24.0 * 5.0 / (k.J * 5.0 + 0.04 * 24.0);  // above 2.5 b = 60 in
    const double pc = 0.5 * std::cbrt(3.0) * pu;
    EXPECT_NEAR(curve.y(17), 16.0 * 0.6, 1e-12);
    EXPECT_NEAR(curve.p(17), pc * 120.0 / Xr, 1e-9 * pu);
}

TEST_P(SoftClaySite, ModulusIsTheSecantAtTheDeflection) {
    const Case& k = GetParam();
    PY_Site s = Site(PY_Want::Modulus);
    s.y = -0.6;  // y50, either direction
    s.pm = 0.8;
    PY_Kept_Curve kept{};
    PY_Curve curve;
    k.criterion(s, Clay(k.J), kept, curve);
    ASSERT_TRUE(curve.has_modulus);
    EXPECT_NEAR(curve.Es, 0.8 * 0.5 * Matlock_pu(5.0, 0.04, k.J, 24.0, 120.0) / 0.6, 1e-9);
    // The kept curve answers the same question again.
    k.criterion(s, Clay(k.J), kept, curve);
    EXPECT_NEAR(curve.Es, 0.8 * 0.5 * Matlock_pu(5.0, 0.04, k.J, 24.0, 120.0) / 0.6, 1e-9);
}

TEST_P(SoftClaySite, ZeroStrengthBelowTheLayerTopIsAnError) {
    const Case& k = GetParam();
    PY_Site s = Site(PY_Want::Modulus);
    PY_Parameters p = Clay(k.J);
    p.c = 0.0;
    PY_Kept_Curve kept{};
    PY_Curve curve;
    k.criterion(s, p, kept, curve);  // the layer's top takes a mudline value of 0
    EXPECT_NE(curve.status.error, PY_Error::Soft_Clay_Cohesion);
    EXPECT_NE(curve.status.error, PY_Error::Soft_Clay_J_Cohesion);
    s.point = 2;
    k.criterion(s, p, kept, curve);
    EXPECT_TRUE(curve.status.error == PY_Error::Soft_Clay_Cohesion ||
                curve.status.error == PY_Error::Soft_Clay_J_Cohesion);
    EXPECT_FALSE(curve.has_modulus);
}

TEST_P(SoftClaySite, PileWithoutWidthHasNoCurve) {
    const Case& k = GetParam();
    PY_Site s = Site(PY_Want::Modulus);
    s.b = 0.0;
    PY_Kept_Curve kept{};
    PY_Curve curve;
    k.criterion(s, Clay(k.J), kept, curve);
    EXPECT_EQ(curve.status.error, PY_Error::Pile_Width);
    EXPECT_EQ(curve.status.value, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Criteria, SoftClaySite,
                         ::testing::Values(Case{"SoftClay", korva::PY_Soft_Clay, 0.5},
                                           Case{"SoftClyJ", korva::PY_Soft_Clay_J, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// The strength warning (1250 psf = 8.68 psi): the soft clay criterion away
// from layer interfaces, the one with J on them.
TEST(SoftClaySiteWarnings, StrengthPastSoftClayWarnsWhereEachCriterionLooks) {
    PY_Parameters p = Clay();
    p.c = 10.0;
    PY_Kept_Curve kept{};
    PY_Curve curve;
    const PY_Site s = Site(PY_Want::Modulus);
    for (const bool at_interface : {false, true}) {
        p.c_at_interface = at_interface;
        korva::PY_Soft_Clay(s, p, kept, curve);
        EXPECT_EQ(curve.status.num_warnings, at_interface ? 0 : 1);
        if (!at_interface) {
            EXPECT_EQ(curve.status.warnings(1), -3041);
        }
        korva::PY_Soft_Clay_J(s, p, kept, curve);
        EXPECT_EQ(curve.status.num_warnings, at_interface ? 1 : 0);
    }
}

TEST(SoftClaySiteChecks, NegativeJIsRefusedByTheCriterionWithJ) {
    PY_Kept_Curve kept{};
    PY_Curve curve;
    korva::PY_Soft_Clay_J(Site(PY_Want::Modulus), Clay(-0.1), kept, curve);
    EXPECT_EQ(curve.status.error, PY_Error::J_Factor);
    EXPECT_EQ(curve.status.value, -0.1);
}

// py_curve gives the criterion's own points; a criterion without a curve
// builder is not available.
TEST(PYCurve, GivesTheCriterionsPointsByName) {
    PY_Kept_Curve kept{};
    PY_Curve direct, named;
    korva::PY_Soft_Clay(Site(PY_Want::Points), Clay(), kept, direct);
    ASSERT_TRUE(korva::py_curve("SoftClay", Clay(), Site(PY_Want::Modulus), named));
    ASSERT_EQ(named.num_points, direct.num_points);
    for (int j = 1; j <= direct.num_points; ++j) {
        EXPECT_EQ(named.y(j), direct.y(j));
        EXPECT_EQ(named.p(j), direct.p(j));
    }
    EXPECT_FALSE(korva::py_curve("Frz Soil", Clay(), Site(PY_Want::Points), named));
    EXPECT_FALSE(korva::py_curve("no such", Clay(), Site(PY_Want::Points), named));
    EXPECT_EQ(named.num_points, 0);
}

}  // namespace
