// The sand criteria at a site built by hand, with no record of a run set:
// the moduli and points of the curves worked from the published equations
// (see sand_curve_builders_test.cpp), and the messages they return.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_kept_curve.h"
#include "soil/py_site.h"

namespace {

// A US customary site in the first layer, level ground: b = 24 in,
// gamma' = 0.03 pci, the layer's top at the pile head and the ground surface.
korva::PY_Site US_Site(double z, korva::PY_Want want) {
    korva::PY_Site s;
    s.layer = 1;
    s.point = s.first_point = s.last_point = 1;
    s.x = s.xv = s.z0 = z;
    s.layer1_bottom = s.layer2_bottom = 1200.0;
    s.b = 24.0;
    s.gamma = 0.03;
    s.units = 1;
    s.want = want;
    return s;
}

korva::PY_Parameters Sand(double phi, double k) {
    korva::PY_Parameters p;
    p.phi = phi;
    p.k = k;
    p.k_defaulted = k <= 0.0;
    return p;
}

korva::PY_Kept_Curve& Kept() {
    static korva::PY_Kept_Curve kept;
    return kept;
}

korva::PY_Curve& Curve() {
    static korva::PY_Curve curve;
    return curve;
}

struct Modulus_Case {
    korva::PY_Criterion_Function criterion;
    double z, y, Es;
};

// Es = p(y) / y at phi = 35 deg, k = 150 pci (Reese: 138.48540 lb/in at
// y = 0.2 in, z = 24 in; API: 241.61770); at no deflection k z.
const Modulus_Case kModuli[] = {
    {korva::PY_Sand_Reese, 24.0, 0.2, 138.48540359439966 / 0.2},
    {korva::PY_Sand_Reese, 60.0, 0.5, 437.59488392410697 / 0.5},
    {korva::PY_Sand_Reese, 24.0, 0.0, 150.0 * 24.0},
    {korva::PY_API_Sand, 24.0, 0.2, 241.61769884421716 / 0.2},
    {korva::PY_API_Sand, 180.0, 1.0, 2997.3608196950595},
    {korva::PY_API_Sand, 60.0, 0.0, 150.0 * 60.0},
};

TEST(SandCriteriaAtASite, ModuliAreTheSecantsOfTheHandWorkedCurves) {
    for (const Modulus_Case& c : kModuli) {
        korva::PY_Site s = US_Site(c.z, korva::PY_Want::Modulus);
        s.y = -c.y;  // the size of the deflection counts
        c.criterion(s, Sand(35.0, 150.0), Kept(), Curve());
        EXPECT_EQ(Curve().status.error, korva::PY_Error::None);
        ASSERT_TRUE(Curve().has_modulus);
        EXPECT_NEAR(Curve().Es, c.Es, 1e-9 * c.Es) << "z " << c.z << " y " << c.y;
    }
}

TEST(SandCriteriaAtASite, PointsCarryTheMultipliers) {
    korva::PY_Site s = US_Site(24.0, korva::PY_Want::Points);
    s.pm = 0.5;
    s.ym = 2.0;
    korva::PY_Sand_Reese(s, Sand(35.0, 150.0), Kept(), Curve());
    ASSERT_EQ(Curve().num_points, 17);
    EXPECT_EQ(Curve().y(1), 0.0);
    // The last point at 1.4 Yu = 1.26 in on the curve, Pu = 232.97101 lb/in.
    EXPECT_NEAR(Curve().y(17), 2.0 * 1.26, 1e-12);
    EXPECT_NEAR(Curve().p(17), 0.5 * 232.97101406281868, 1e-9);
    EXPECT_EQ(Curve().heading.num_lines, 0);
}

TEST(SandCriteriaAtASite, MessagesComeBackAsTheStatus) {
    korva::PY_Site s = US_Site(24.0, korva::PY_Want::Modulus);
    korva::PY_Sand_Reese(s, Sand(0.0, 150.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::Reese_Sand_Zero_Friction_Angle);
    EXPECT_EQ(Curve().status.num_warnings, 0);

    // Outside 20 to 48 degrees both sands warn and go on; with a default k
    // outside 29 to 41 degrees they warn again.
    korva::PY_Sand_Reese(s, Sand(50.0, 0.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::None);
    ASSERT_EQ(Curve().status.num_warnings, 2);
    EXPECT_EQ(Curve().status.warnings(1), -302);
    EXPECT_EQ(Curve().status.warnings(2), -3020);
    korva::PY_API_Sand(s, Sand(50.0, 0.0), Kept(), Curve());
    ASSERT_EQ(Curve().status.num_warnings, 2);
    EXPECT_EQ(Curve().status.warnings(1), -303);
    EXPECT_EQ(Curve().status.warnings(2), -3030);

    // No default k in generic units.
    s.units = 3;
    korva::PY_API_Sand(s, Sand(35.0, 0.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::Sand_No_Default_k);

    // A net slope as steep as the friction angle.
    s.units = 1;
    s.net_slope = 35.0 * 3.141592653589793 / 180.0;
    korva::PY_Sand_Reese(s, Sand(35.0, 150.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::Reese_Sand_Slope);
    korva::PY_API_Sand(s, Sand(35.0, 150.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::API_Sand_Slope);

    // API sand takes a zero angle at the top of its layer, not below it.
    s.net_slope = 0.0;
    korva::PY_API_Sand(s, Sand(0.0, 150.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::None);
    s.point = 2;
    korva::PY_API_Sand(s, Sand(0.0, 150.0), Kept(), Curve());
    EXPECT_EQ(Curve().status.error, korva::PY_Error::API_Sand_Zero_Friction_Angle);
}

TEST(SandCriteriaAtASite, LiquefiedSandsStartFromTheSecantToTheirUltimate) {
    // SI, b = 0.6 m, z = 2 m in the first layer: the dilative law is capped
    // at Pd 15 = 54.80632 kN/m from Yu = 141.15111 mm.
    korva::PY_Site s;
    s.layer = 1;
    s.point = s.first_point = s.last_point = 1;
    s.x = s.xv = s.z0 = 2.0;
    s.b = 0.6;
    s.gamma = 8.0;
    s.units = 2;
    s.want = korva::PY_Want::Modulus;
    korva::PY_Liquefied_Sand(s, korva::PY_Parameters{}, Kept(), Curve());
    EXPECT_NEAR(Curve().Es, 54.80631560177362 / 0.1411511087931071, 1e-9);
    s.y = 0.05;
    korva::PY_Liquefied_Sand(s, korva::PY_Parameters{}, Kept(), Curve());
    EXPECT_NEAR(Curve().Es, 8.320078719859552 / 0.05, 1e-9);

    // The hybrid curve of (N1)60-cs = 10 below it: the residual curve.
    korva::PY_Parameters p;
    p.blow_count = 10.0;
    p.residual_strength = 11.865059816176023;
    p.residual_from_blow_count = true;
    s.y = 0.2;
    korva::PY_Hybrid_Liquefied_Sand(s, p, Kept(), Curve());
    EXPECT_NEAR(Curve().Es, 42.822167485292866 / 0.2, 1e-9);
}

}  // namespace
