// Moment-curvature curves against hand results: the yield and plastic moments
// of a steel pipe, the nominal moment of reinforced-concrete sections by the
// equivalent rectangular stress block, the uncracked stiffness, and the force
// equilibrium of every converged neutral axis.
#include <array>

#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

void Rectangle(Pile_Section& ps);

class Moment_Curvature : public Section_Test {
protected:
    static const Moment_Curvature_Tables& MC() { return moment_curvature_tables; }

    // Re-evaluates the section at the stored neutral axis of point i of
    // thrust t and returns the residual axial force.
    static double Residual_At_Stored_Axis(int t, int i) {
        auto& r = section_results_state;
        r.i_Thrust = t;
        r.i_curve = i;
        const double thrust = MC().MC_Thrust(t);
        r.b_Tension_Cracked = !Is_Steel_Section() && thrust < 0 && thrust < r.Cracking_Load;
        double c = MC().MC_NA_Depth(i, t);
        r.NA_Depth = c;
        Compute_Axial_Thrust_Force(c);
        return r.Total_Axial_Force - thrust;
    }
};

// Pipe 24 x 0.5 in, fy 36 ksi, E 29000 ksi:
// S = pi (24^4 - 23^4) / (32 x 24) = pi x 51935 / 768 = 212.446 in^3, My = fy S = 7648.06 in-kip;
// Z = (24^3 - 23^3) / 6 = 276.167 in^3, Mp = fy Z = 9942.0 in-kip.
TEST_F(Moment_Curvature, SteelPipeYieldAndPlasticMoments) {
    Make_Steel_Pipe(pile_section(1), 24.0, 0.5, 36000.0, 29000000.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const int n = MC().MC_Num_Points(1);
    ASSERT_GT(n, 10);
    // Yield moment: the elastic stiffness of the last point before any fibre
    // yields, times the yield curvature fy / E / (D/2) = 1.03448e-4 rad/in. The
    // slices put each slice's area at its mid-height; for slices 0.24 in
    // thick that changes I by less than 1e-4 of it.
    int last_elastic = 0;
    for (int i = 1; i <= n; ++i)
        if (MC().MC_Msg_Yield(i, 1) == ' ') last_elastic = i;
    ASSERT_GT(last_elastic, 1);
    const double phi_y = 36.0 / 29000.0 / 12.0;
    EXPECT_LT(MC().MC_Curvature(last_elastic, 1), phi_y);
    const double my = MC().MC_EI(last_elastic, 1) * phi_y;
    EXPECT_NEAR(my, 7648.06, 0.001 * 7648.06);
    // Elastic stiffness E I = 29000 x pi/64 (24^4 - 23^4) = 29000 x 2549.35 = 7.39312e7 kip-in^2.
    EXPECT_NEAR(MC().MC_EI(1, 1), 7.39312e7, 1e-3 * 7.39312e7);
    // Plastic moment: the curve ends once a fibre strain reaches 5 fy / E,
    // where the elastic core |y| < D/10 still falls short of full yield; by
    // integrating the stress over the ring, M = 0.993 Mp at 5 and 0.995 Mp at
    // 6 times the yield curvature. The capacity is the last point's moment.
    const double mn = MC().MC_Mn(1);
    EXPECT_GT(mn, 0.99 * 9942.0);
    EXPECT_LT(mn, 9942.0);
    EXPECT_DOUBLE_EQ(mn, MC().MC_Moment(n, 1));
    // US customary tables: in-kip in the curves, in-lb in MEI_Mn.
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Mn(1, 1), 1000.0 * mn);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Moment(1, 1, n), MC().MC_Moment(n, 1));
}

// Rectangle 24 wide, 36 deep, six bars of 1.0 sq. in. at 32 in from the
// compression face, f'c 4 ksi, fy 60 ksi.
void Rectangle_Six_Bottom_Bars(Pile_Section& ps) {
    Make_Rectangle(ps, 36.0, 24.0,
                   {{1.128, 1.0, -10.0, -14.0},
                    {1.128, 1.0, -6.0, -14.0},
                    {1.128, 1.0, -2.0, -14.0},
                    {1.128, 1.0, 2.0, -14.0},
                    {1.128, 1.0, 6.0, -14.0},
                    {1.128, 1.0, 10.0, -14.0}});
}

// ACI rectangular stress block: a = As fy / (0.85 f'c b) = 360 / 81.6 =
// 4.4118 in; c = a / 0.85 = 5.19 in, bar strain 0.003 (32 - 5.19)/5.19 =
// 0.0155, yielded; Mn = As fy (d - a/2) = 360 x (32 - 2.2059) = 10725.9 in-kip.
// The section's own concrete law puts the compression resultant a little
// deeper than the block; the lever arm differs by well under 1 %.
TEST_F(Moment_Curvature, RectangleNominalMomentByTheStressBlock) {
    Rectangle_Six_Bottom_Bars(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(MC().MC_Mn(1), 10725.9, 0.02 * 10725.9);
    EXPECT_DOUBLE_EQ(MC().MC_Strain_at_Mn(1), 0.003);
}

// A thinly reinforced rectangle (three bars) does not reach 0.003 within the
// 150 points: the capacity is the point before the last and the table is
// followed by the 150-point warning.
TEST_F(Moment_Curvature, UnderReinforcedCurveRunsToItsLastPoint) {
    Make_Rectangle(pile_section(1), 36.0, 24.0,
                   {{1.128, 1.0, -8.0, -14.0}, {1.128, 1.0, 0.0, -14.0}, {1.128, 1.0, 8.0, -14.0}});
    Set_Thrusts({0.0});
    const int before = warning_registry.i_WarningCount(305);
    Compute_Section_Properties();
    ASSERT_EQ(MC().MC_Num_Points(1), 150);
    EXPECT_DOUBLE_EQ(MC().MC_Mn(1), MC().MC_Moment(149, 1));
    EXPECT_EQ(warning_registry.i_WarningCount(305), before + 1);
    EXPECT_TRUE(
        Contains_Line(Report(), "Warning: 150 values were calculated for moment-curvature for axial thrust 1."));
}

// Near the squash load the concrete crushes before the curve reaches its end
// strain: at some curvature no neutral-axis depth carries the thrust. That is
// Runtime Error 16, not a point with an unbalanced force.
TEST_F(Moment_Curvature, ThrustBeyondTheSectionStrengthAtACurvatureIsReported) {
    Rectangle(pile_section(1));
    Compute_Section_Properties();
    Set_Thrusts({0.9 * section_results_state.Axial_Compression_Capacity});
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 216);
    const auto lines = Report();
    EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 16 ****"));
    EXPECT_TRUE(Contains_Line(lines, "Location of neutral axis was not found within 1,000 iterations."));
    // Every point computed before the failure balances the thrust.
    const int failed = section_results_state.i_curve;
    for (int i = 1; i < failed; ++i) EXPECT_NEAR(Residual_At_Stored_Axis(1, i), 0.0, 0.3) << i;
}

// Uncracked stiffness at the first curvature point. The concrete law's
// parabola fc (2x - x^2) with eps0 = 1.7 f'c / Ec starts with the tangent
// 2 f'c / eps0 = Ec / 0.85, so the uncracked section stiffness is
// (Ec / 0.85)(Ig - sum As y^2) + Es sum As y^2 (bars of the transformed
// section), with Ec = 57 sqrt(4000) = 3604.997 ksi. Rectangle 24 x 36:
// Ig = 24 x 36^3 / 12 = 93312 in^4; bars 3 x 1.0 at y = -14: sum As y^2 = 588.
// EI = 4241.173 x 92724 + 29000 x 588 = 3.932626e8 + 1.7052e7 = 4.103146e8.
// At the first point the top-fibre strain is 1.25e-6 x 18 = 2.25e-5, x =
// 0.012 of eps0, so the secant is at most 0.6 % below the tangent.
TEST_F(Moment_Curvature, UncrackedStiffnessOfARectangle) {
    Make_Rectangle(pile_section(1), 36.0, 24.0,
                   {{1.128, 1.0, -8.0, -14.0}, {1.128, 1.0, 0.0, -14.0}, {1.128, 1.0, 8.0, -14.0}});
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(MC().MC_Curvature(1, 1), 1.25e-6 / 2, 1e-18);  // NINT(36/24) = 2
    EXPECT_NEAR(MC().MC_EI(1, 1), 4.103146e8, 0.006 * 4.103146e8);
    EXPECT_EQ(MC().MC_Msg_Cracked(1, 1), ' ');
}

// Round shaft 36 in, 12 bars of 1.0 on a circle: the nominal moment by strain
// compatibility with the ACI stress block (eps_cu 0.003, beta1 0.85, block
// 0.85 f'c over a circular segment of depth beta1 c, bars elastic-plastic),
// solved here independently by bisection on c.
double Stress_Block_Moment_Of_Circle(double d, double fc, double fy, double es,
                                     const std::vector<std::pair<double, double>>& bars /* y, A */) {
    const double r = d / 2;
    auto segment = [&](double a, double& area, double& arm) {
        // Segment of depth a from the top of a circle of radius r; arm is the
        // distance of its centroid from the centre.
        const double h = std::min(std::max(a, 0.0), d);
        const double theta = std::acos(1 - h / r);  // half angle
        area = r * r * (theta - std::sin(theta) * std::cos(theta));
        arm = area > 0 ? 2 * std::pow(r * std::sin(theta), 3) / (3 * area) : 0.0;
    };
    auto forces = [&](double c, double& moment) {
        double area = 0, arm = 0;
        segment(0.85 * c, area, arm);
        double f = 0.85 * fc * area;
        moment = f * arm;
        for (const auto& [y, as] : bars) {
            const double depth = r - y;
            const double strain = 0.003 * (c - depth) / c;
            double s = std::max(-fy, std::min(fy, es * strain));
            if (depth < 0.85 * c) s -= 0.85 * fc;  // bar displaces block concrete
            f += s * as;
            moment += s * as * y;
        }
        return f;
    };
    double lo = 0.01, hi = d, m = 0;
    for (int k = 0; k < 200; ++k) {
        const double mid = 0.5 * (lo + hi);
        if (forces(mid, m) > 0)
            hi = mid;
        else
            lo = mid;
    }
    forces(0.5 * (lo + hi), m);
    return m;
}

TEST_F(Moment_Curvature, RoundShaftNominalMomentByTheStressBlock) {
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    std::vector<std::pair<double, double>> bars;
    for (int i = 1; i <= 12; ++i) bars.push_back({section_bars.BarY(i), section_bars.BarArea(i)});
    const double hand = Stress_Block_Moment_Of_Circle(36.0, 4.0, 60.0, 29000.0, bars);
    // The stress-block result for this shaft is close to 9700 in-kip.
    EXPECT_GT(hand, 9000.0);
    EXPECT_LT(hand, 10500.0);
    EXPECT_NEAR(MC().MC_Mn(1), hand, 0.04 * hand);
}

struct Equilibrium_Case {
    const char* name;
    void (*build)(Pile_Section&);
    std::array<double, 6> fractions;  // of the tension (negative) or compression capacity
};

void PrintTo(const Equilibrium_Case& c, std::ostream* os) { *os << c.name; }

void Round_Shaft(Pile_Section& ps) { Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0); }
void Pipe(Pile_Section& ps) { Make_Steel_Pipe(ps, 24.0, 0.5, 36000.0, 29000000.0); }
void Rectangle(Pile_Section& ps) {
    Make_Rectangle(
        ps, 36.0, 24.0,
        {{1.128, 1.0, -8.0, 14.0}, {1.128, 1.0, 8.0, 14.0}, {1.128, 1.0, -8.0, -14.0}, {1.128, 1.0, 8.0, -14.0}});
}
void Cased_Shaft(Pile_Section& ps) {
    Make_Round_Shaft(ps, 36.0, 10, 1.0, 0.79, 2.0);
    ps.i_Section_Type = 2;
    ps.Casing_Thickness = 0.5;
    ps.Section_Steel_Fy = 36000.0;
    ps.Section_Steel_E = 29000000.0;
}
void H_Pile(Pile_Section& ps) {
    ps.i_Section_Type = 15;
    ps.Section_Depth = 14.0;
    ps.Section_Width = 14.5;
    ps.Elastic_Properties.FlangeThickness(1) = 0.5;
    ps.Elastic_Properties.WebThickness(1) = 0.5;
    ps.Section_Steel_Fy = 50000.0;
    ps.Section_Steel_E = 29000000.0;
}

void Confined_Shaft(Pile_Section& ps) {
    Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
    ps.b_Confined = true;
    ps.b_Spiral = 1;
    ps.i_Num_Confining_Bars = 1;
    ps.Confining_Bar_Diameter = 0.5;
    ps.Confining_Bar_Area = 0.2;
    ps.Confining_Fy = 60000.0;
    ps.Confining_Spacing = 3.0;
}
// Square prestressed pile 18 in, 8 strands of 0.153 sq. in.
void Prestressed_Square(Pile_Section& ps) {
    Strands(ps, 7, 18.0);
    const double xy[8][2] = {{-6, -6}, {0, -6}, {6, -6}, {6, 0}, {6, 6}, {0, 6}, {-6, 6}, {-6, 0}};
    for (int i = 1; i <= 8; ++i) {
        ps.Bar_Layout.x(i) = xy[i - 1][0];
        ps.Bar_Layout.y(i) = xy[i - 1][1];
    }
}

const Equilibrium_Case kEquilibrium[] = {
    {"ConfinedShaft", Confined_Shaft, {-0.8, -0.3, 0.0, 0.3, 0.6, 0.8}},
    // Strands: compressive thrusts only, so that every thrust starts from
    // the same prestrain as the re-evaluation.
    {"PrestressedSquare", Prestressed_Square, {0.0, 0.1, 0.2, 0.3, 0.4, 0.5}},
    {"RoundShaft", Round_Shaft, {-0.8, -0.3, 0.0, 0.3, 0.6, 0.9}},
    // This rectangle's strength at the larger curvatures of its curve is
    // exhausted above about 0.7 of the nominal axial capacity (see the test of
    // Runtime Error 16).
    {"Rectangle", Rectangle, {-0.8, -0.3, 0.0, 0.2, 0.4, 0.6}},
    {"CasedShaft", Cased_Shaft, {-0.8, -0.3, 0.0, 0.3, 0.6, 0.9}},
    {"SteelPipe", Pipe, {-0.9, -0.5, 0.0, 0.5, 0.8, 0.95}},
    {"SteelHStrong", H_Pile, {-0.9, -0.5, 0.0, 0.5, 0.8, 0.95}},
};

class Equilibrium : public Moment_Curvature, public ::testing::WithParamInterface<Equilibrium_Case> {};

// The sum of the slice forces at every stored neutral axis equals the
// thrust. The search stops when its step is below 1e-6 in and stores the
// depth after that step, so the residual is at most the force change over
// 1e-6 in of depth: d(force)/dc = curvature x sum E A over the elastic
// slices, below 1e-3 rad/in x 29000 ksi x 21 sq. in. = 609 kips/in for the H
// pile at the end of its curve, i.e. 6e-4 kip, and less for the others. A
// millionth of the nominal axial capacity (1.05e-3 kip for the H pile) bounds it.
TEST_P(Equilibrium, SliceForcesBalanceTheThrustAtEveryPoint) {
    const Equilibrium_Case& c = GetParam();
    c.build(pile_section(1));
    // First pass: the capacities.
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double pc = section_results_state.Axial_Compression_Capacity;
    const double pt = section_results_state.Axial_Tension_Capacity;
    ASSERT_GT(pc, 0.0);
    ASSERT_LT(pt, 0.0);
    auto& nl = nonlinear_ei_tables;
    int n = 0;
    for (double f : c.fractions) nl.MEI_Thrust(++n) = f < 0 ? -f * pt : f * pc;
    nl.i_MEI_Num_Thrusts = n;
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double tolerance = 1e-6 * pc;
    for (int t = 1; t <= n; ++t) {
        ASSERT_GE(MC().MC_Num_Points(t), 1);
        for (int i = 1; i <= MC().MC_Num_Points(t); ++i)
            EXPECT_NEAR(Residual_At_Stored_Axis(t, i), 0.0, tolerance)
                << "thrust " << MC().MC_Thrust(t) << " point " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, Equilibrium, ::testing::ValuesIn(kEquilibrium),
                         [](const ::testing::TestParamInfo<Equilibrium_Case>& info) { return info.param.name; });

TEST_F(Moment_Curvature, TensionControlledLetterForARectangle) {
    Rectangle_Six_Bottom_Bars(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    int letters = 0;
    for (int i = 1; i <= MC().MC_Num_Points(1); ++i) {
        // The bars lie 18 + 14 = 32 in below the compression face: strain
        // (c - 32) x curvature.
        const double bar = (MC().MC_NA_Depth(i, 1) - 32.0) * MC().MC_Curvature(i, 1);
        EXPECT_NEAR(MC().MC_Bar_Strain(i, 1), bar, 1e-12);
        const bool expected = bar < -0.005 && MC().MC_Max_Comp_Strain(i, 1) >= 0.003;
        EXPECT_EQ(MC().MC_Msg_Tension(i, 1), expected ? 'T' : ' ') << "point " << i;
        if (expected) ++letters;
    }
    // An under-reinforced section is tension-controlled once the concrete
    // reaches 0.003.
    EXPECT_GT(letters, 0);
}

TEST_F(Moment_Curvature, NominalCapacityAtAPointOfExactlyTheNominalStrain) {
    auto& mc = moment_curvature_tables;
    current_section_properties.i_Material_Class = Class_Code(kClassConcrete);
    mc.MC_Num_Points(1) = 3;
    mc.MC_Thrust(1) = 100.0;
    const double strain[3] = {0.001, 0.003, 0.004}, moment[3] = {100.0, 200.0, 250.0};
    for (int i = 1; i <= 3; ++i) {
        mc.MC_Max_Comp_Strain(i, 1) = strain[i - 1];
        mc.MC_Moment(i, 1) = moment[i - 1];
    }
    const int warnings_before = warning_registry.i_WarningCount(355);
    Compute_Nominal_Moment_Capacity(1);
    EXPECT_DOUBLE_EQ(mc.MC_Mn(1), 200.0);
    EXPECT_DOUBLE_EQ(mc.MC_Strain_at_Mn(1), 0.003);
    EXPECT_EQ(warning_registry.i_WarningCount(355), warnings_before);
}

TEST_F(Moment_Curvature, NominalCapacityInterpolatesAcrossTheNominalStrain) {
    auto& mc = moment_curvature_tables;
    current_section_properties.i_Material_Class = Class_Code(kClassConcrete);
    mc.MC_Num_Points(1) = 3;
    const double strain[3] = {0.001, 0.002, 0.004}, moment[3] = {100.0, 200.0, 300.0};
    for (int i = 1; i <= 3; ++i) {
        mc.MC_Max_Comp_Strain(i, 1) = strain[i - 1];
        mc.MC_Moment(i, 1) = moment[i - 1];
    }
    Compute_Nominal_Moment_Capacity(1);
    // Halfway from 0.002 to 0.004: 250.
    EXPECT_DOUBLE_EQ(mc.MC_Mn(1), 250.0);
}

TEST_F(Moment_Curvature, NominalCapacityBelowTheNominalStrainWarnsUnderCompression) {
    auto& mc = moment_curvature_tables;
    current_section_properties.i_Material_Class = Class_Code(kClassConcrete);
    mc.MC_Num_Points(1) = 3;
    mc.MC_Thrust(1) = 50.0;
    const double strain[3] = {0.001, 0.002, 0.0025}, moment[3] = {100.0, 200.0, 210.0};
    for (int i = 1; i <= 3; ++i) {
        mc.MC_Max_Comp_Strain(i, 1) = strain[i - 1];
        mc.MC_Moment(i, 1) = moment[i - 1];
    }
    const int warnings_before = warning_registry.i_WarningCount(355);
    Compute_Nominal_Moment_Capacity(1);
    // Never reached: the point before the last.
    EXPECT_DOUBLE_EQ(mc.MC_Mn(1), 200.0);
    EXPECT_DOUBLE_EQ(mc.MC_Strain_at_Mn(1), 0.002);
    EXPECT_EQ(warning_registry.i_WarningCount(355), warnings_before + 1);
}

TEST_F(Moment_Curvature, CurvatureStepsOfAnUnconfinedCurve) {
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_GE(MC().MC_Num_Points(1), 41);
    const double d0 = 1.25e-6 / 2;
    EXPECT_NEAR(MC().MC_Curvature(39, 1), 39 * d0, 1e-15);
    EXPECT_NEAR(MC().MC_Curvature(40, 1) - MC().MC_Curvature(39, 1), 2 * d0, 1e-15);
}

TEST_F(Moment_Curvature, GenericUnitsStillStepTheCurvature) {
    // Generic consistent units in a fresh module: no unit code of its own.
    Reset_Records(3);
    section_model_codes.i_Section_Units = 0;
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
    ps.Concrete_Fc = 4.0;
    ps.Rebar_Fy = 60.0;
    ps.Rebar_Elastic_Modulus = 29000.0;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    // 3e-5 over the 36-unit depth.
    EXPECT_NEAR(MC().MC_Curvature(1, 1), 3e-5 / 36.0, 1e-18);
    ASSERT_GE(MC().MC_Num_Points(1), 2);
    for (int i = 1; i <= MC().MC_Num_Points(1); ++i) {
        EXPECT_TRUE(std::isfinite(MC().MC_EI(i, 1))) << i;
        EXPECT_GT(MC().MC_Curvature(i, 1), 0.0) << i;
    }
}

TEST_F(Moment_Curvature, InterpolatedEIAlongTheCurve) {
    auto& nl = nonlinear_ei_tables;
    auto& mc = moment_curvature_tables;
    nl.i_MEI_Num_Points(1, 1) = 3;
    const double m[3] = {10.0, 20.0, 30.0}, ei[3] = {100.0, 80.0, 50.0};
    for (int i = 1; i <= 3; ++i) {
        mc.MC_Moment(i, 1) = m[i - 1];
        mc.MC_EI(i, 1) = ei[i - 1];
    }
    double out = 0.0;
    Interpolate_EI_at_Moment(1, 15.0, out);
    EXPECT_DOUBLE_EQ(out, 90.0);
    Interpolate_EI_at_Moment(1, 5.0, out);  // below the first point: first segment extended
    EXPECT_DOUBLE_EQ(out, 110.0);
    Interpolate_EI_at_Moment(1, 25.0, out);  // last segment: the last point's EI
    EXPECT_DOUBLE_EQ(out, 50.0);
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

// The six-bar rectangle of the stress-block test in SI units: 0.9144 m deep,
// 0.6096 m wide, bars of 6.4516e-4 sq. m at 0.8128 m from the compression
// face, f'c 27579.03 kPa (4 ksi), fy 413685.4 kPa (60 ksi), Es 199947953 kPa.
// The stress block gives 10725.9 in-kip = 10725.9 x 0.1129848 = 1211.86 kN-m.
TEST_F(Moment_Curvature, RectangleNominalMomentInSIUnits) {
    Reset_Records(2);
    const double in = 0.0254, ksi = 6894.757291;
    auto& ps = pile_section(1);
    std::vector<std::array<double, 4>> bars;
    for (double x : {-10.0, -6.0, -2.0, 2.0, 6.0, 10.0}) bars.push_back({1.128 * in, in * in, x * in, -14.0 * in});
    Make_Rectangle(ps, 36.0 * in, 24.0 * in, bars);
    ps.Concrete_Fc = 4.0 * ksi;
    ps.Rebar_Fy = 60.0 * ksi;
    ps.Rebar_Elastic_Modulus = 29000.0 * ksi;
    ps.Concrete_Cover = 2.0 * in;
    ps.Max_Aggregate_Size = 0.75 * in;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(moment_curvature_tables.MC_Mn(1), 1211.86, 0.02 * 1211.86);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Mn(1, 1), moment_curvature_tables.MC_Mn(1));
    // The first curvature is the US one per metre: 6.25e-7 / 0.0254.
    EXPECT_NEAR(moment_curvature_tables.MC_Curvature(1, 1), 6.25e-7 / in, 1e-12);
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

// A tensile thrust that cracks a prestressed section replaces the strands'
// starting strain by its own; the next thrust must start again from the
// prestress, so its curve is the one it has when computed alone.
TEST_F(Moment_Curvature, EachThrustOfAPrestressedSectionStartsFromThePrestress) {
    Prestressed_Square(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double cracking = section_results_state.Cracking_Load;
    ASSERT_LT(cracking, 0.0);
    const int n_alone = MC().MC_Num_Points(1);
    std::vector<double> alone;
    for (int i = 1; i <= n_alone; ++i) alone.push_back(MC().MC_Moment(i, 1));

    // Halfway between the cracking load and the tensile capacity: cracked by
    // the thrust alone, yet carried by the strands.
    const double tension = 0.5 * (cracking + section_results_state.Axial_Tension_Capacity);
    ASSERT_LT(tension, cracking);
    Set_Thrusts({tension, 0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    ASSERT_EQ(MC().MC_Num_Points(2), n_alone);
    for (int i = 1; i <= n_alone; ++i)
        EXPECT_DOUBLE_EQ(MC().MC_Moment(i, 2), alone[static_cast<std::size_t>(i - 1)]) << i;
}

}  // namespace
}  // namespace korva_test
