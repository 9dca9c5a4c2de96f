// Axial capacities, bar and strand positions, the prestress after losses and
// the lookup of user moment-EI curves, each against a hand computation.
#include "pile/nonlinear_ei.h"
#include "input/rebar_layout.h"
#include "input/strand_layout.h"
#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

using Capacities = Section_Test;

struct Squash_Case {
    const char* name;
    void (*build)(Pile_Section&);
    double compression;  // kips
    double tension;      // kips
};

void PrintTo(const Squash_Case& c, std::ostream* os) { *os << c.name; }

void Rc_Shaft(Pile_Section& ps) { Make_Round_Shaft(ps, 36.0, 10, 1.128, 1.0, 3.0); }

class Squash_Load : public Section_Test, public ::testing::WithParamInterface<Squash_Case> {};

// Capacities stored in pounds (kips x 1000) in US customary runs.
TEST_P(Squash_Load, CompressionAndTensionByTheTextbookFormulas) {
    const Squash_Case& c = GetParam();
    c.build(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(pile_section(1).Section_Axial_Capacity, c.compression * 1000.0, 1.0);
    EXPECT_NEAR(pile_section(1).Section_Tension_Capacity, c.tension * 1000.0, 1.0);
}

// RC shaft D = 36, As = 10 (f'c 4, fy 60 ksi):
//   Po = 0.85 x 4 x (pi 36^2/4 - 10) + 60 x 10 = 3.4 x 1007.876 + 600 = 4026.778
//   T = -fy As = -600
// Cased shaft D = 36, t = 0.5 (casing fy 36), As = 10 x 0.79 = 7.9:
//   Acas = pi (36^2 - 35^2)/4 = 55.763; Ain = pi 35^2/4 = 962.113
//   Po = 36 x 55.763 + 0.85 x 4 x (962.113 - 7.9) + 60 x 7.9
//      = 2007.478 + 3244.323 + 474 = 5725.801
//   T = -(36 x 55.763 + 60 x 7.9) = -2481.478
// Cased shaft with a filled pipe core 12 x 0.5 (fy 50): Acore = pi (144 -
// 121)/4 = 18.064; the filled core's concrete counts:
//   Po = 2007.478 + 50 x 18.064 + 474 + 3.4 x (962.113 - 18.064 - 7.9)
//      = 2007.478 + 903.208 + 474 + 3182.905 = 6567.591
//   T = -(903.208 + 2007.478 + 474) = -3384.686
// Prestressed round pile D = 24, 8 strands of 0.153 (fpu 270), f'c 6 ksi,
// Pe = 0.8 x 150 = 120 kips: Ag = pi 24^2/4 = 452.389, As = 1.224, Ac =
// 451.165, f_pc = 120 / 451.165 = 0.2659776 ksi;
//   Pn = (0.85 x 6 - 0.6 x 0.2659776) x 452.3893 = 4.9404134 x 452.3893 = 2234.990
//   Nt = -1.224 x 270 = -330.48
INSTANTIATE_TEST_SUITE_P(
    Sections, Squash_Load,
    ::testing::Values(Squash_Case{"RcShaft", Rc_Shaft, 4026.778, -600.0},
                      Squash_Case{"CasedShaft", Cased, 5725.801, -2481.478},
                      Squash_Case{"CasedShaftWithCore", Cased_Pipe_Core, 6567.591, -3384.686},
                      Squash_Case{"PrestressedPile", [](Pile_Section& ps) { Strands(ps, 5, 24.0); }, 2234.990,
                                  -330.48}),
    [](const ::testing::TestParamInfo<Squash_Case>& info) { return std::string(info.param.name); });

TEST_F(Capacities, CrackingLoadOfAShaftFromItsTensileStrength) {
    // f'c 4 ksi: Ec = 57 sqrt(4000) = 3604.997 ksi, ft = -7.5 sqrt(4000) psi =
    // -0.474342 ksi, eps0 = 1.7 x 4 / 3604.997 = 0.00188627, cracking strain
    // -(1 - sqrt(1 - 0.474342/4)) x eps0 = -0.000115370;
    // (29000 x 10 + 3604.997 x 1007.876) x -0.000115370 = -452.643 kips.
    Rc_Shaft(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    EXPECT_NEAR(section_results_state.Cracking_Load, -452.643, 0.001);
}

TEST_F(Capacities, CrackingMomentOfARectangleFromTheModulusOfRupture) {
    // A plain 24 x 18 rectangle (two small bars on the neutral axis) bends
    // about mid-depth until the bottom fibre reaches the cracking strain:
    // fr S = 7.5 sqrt(4000) psi x 18 x 24^2 / 6 = 0.474342 x 1728 = 819.662
    // in-kip for a straight stress line; the concrete law's parabola carries
    // (2 - 3x/4) / (2 - x) = 1.0079 times that at x = eps_cr / eps0 = 0.061163:
    // 826.127 in-kip. No point of the curve that is still uncracked carries
    // more; the last one comes close to it.
    Make_Rectangle(pile_section(1), 24.0, 18.0, {{0.1, 0.01, -3.0, 0.0}, {0.1, 0.01, 3.0, 0.0}});
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto& mc = moment_curvature_tables;
    const double cracking_strain = current_section_properties.CrackingStrain;
    double largest_uncracked = 0.0;
    for (int i = 1; i <= mc.MC_Num_Points(1); ++i)
        if (mc.MC_Bottom_Strain(i, 1) > cracking_strain)
            largest_uncracked = std::max(largest_uncracked, mc.MC_Moment(i, 1));
    EXPECT_LE(largest_uncracked, 826.127 * 1.0001);
    EXPECT_GT(largest_uncracked, 0.9 * 819.662);
}

using Layouts = Section_Test;

TEST_F(Layouts, EightBarsOnACircleByTrigonometry) {
    // D = 24, cover 2, bar 1.0: R = (24 - 1)/2 - 2 = 9.5; bar k at 45 (k - 1)
    // degrees from +x towards +y.
    Bar_Coordinates x, y;
    double db = 1.0;
    bool ok = false;
    Compute_Circular_Rebar_Layout(x, y, 24.0, 2.0, db, 8, 1, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    for (int k = 1; k <= 8; ++k) {
        const double a = (k - 1) * kPi / 4;
        EXPECT_NEAR(x(k), 9.5 * std::cos(a), 1e-12) << k;
        EXPECT_NEAR(y(k), 9.5 * std::sin(a), 1e-12) << k;
    }
    EXPECT_DOUBLE_EQ(x(9), 0.0);
}

TEST_F(Layouts, BundlesOnACircleStandOneBarApartAlongTheArc) {
    // Three-bar bundles, four of them: the outer pair at theta -/+ phi/2 with
    // phi = db / R = 1 / 9.5, the third at R - db sqrt(3)/2 = 8.633975 on theta.
    Bar_Coordinates x, y;
    double db = 1.0;
    bool ok = false;
    Compute_Circular_Rebar_Layout(x, y, 24.0, 2.0, db, 4, 3, ok);
    ASSERT_TRUE(ok);
    const double half = 0.5 / 9.5;
    EXPECT_NEAR(x(1), 9.5 * std::cos(half), 1e-12);
    EXPECT_NEAR(y(1), -9.5 * std::sin(half), 1e-12);
    EXPECT_NEAR(y(2), 9.5 * std::sin(half), 1e-12);
    EXPECT_NEAR(x(3), 9.5 - std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(y(3), 0.0, 1e-12);
    // Bundle 2 at 90 degrees: its inner bar at (0, 8.633975).
    EXPECT_NEAR(x(6), 0.0, 1e-12);
    EXPECT_NEAR(y(6), 9.5 - std::sqrt(3.0) / 2, 1e-12);
}

TEST_F(Layouts, RectangleGridPerimeterByHand) {
    // W = 18, H = 24, cover 2, bar 1: a = 8.5 - 2 = 6.5, b = 11.5 - 2 = 9.5;
    // 4 x 3 positions: bottom row x = -6.5, -2.1667, 2.1667, 6.5 at y = -9.5,
    // the middle row only its ends at y = 0, then the top row.
    Bar_Coordinates x, y;
    double db = 1.0;
    bool ok = false;
    Compute_Rectangular_Rebar_Layout(x, y, 18.0, 24.0, 2.0, db, 10, 4, 3, 1, ok);
    ASSERT_TRUE(ok);
    const double step = 13.0 / 3.0;
    const double ex[10] = {-6.5, -6.5 + step, 6.5 - step, 6.5, -6.5, 6.5, -6.5, -6.5 + step, 6.5 - step, 6.5};
    const double ey[10] = {-9.5, -9.5, -9.5, -9.5, 0.0, 0.0, 9.5, 9.5, 9.5, 9.5};
    for (int k = 1; k <= 10; ++k) {
        EXPECT_NEAR(x(k), ex[k - 1], 1e-12) << k;
        EXPECT_NEAR(y(k), ey[k - 1], 1e-12) << k;
    }
    EXPECT_DOUBLE_EQ(x(11), 0.0);
}

TEST_F(Layouts, ThreeBarBundlesOfARectangleAreTrianglesOfSideDb) {
    // 2 x 2 positions of three bars: a' = 6.5 - 1 = 5.5 in x; in y b' = 9.5 -
    // 2 h with h = sqrt(3)/3 = 0.577350; the lower bar pair of the first
    // bundle at y = -b' - sqrt(3)/6, the apex at -b' + h.
    Bar_Coordinates x, y;
    double db = 1.0;
    bool ok = false;
    Compute_Rectangular_Rebar_Layout(x, y, 18.0, 24.0, 2.0, db, 4, 2, 2, 3, ok);
    ASSERT_TRUE(ok);
    const double h = std::sqrt(3.0) / 3.0, bp = 9.5 - 2 * h;
    EXPECT_NEAR(x(1), -5.5 - 0.5, 1e-12);
    EXPECT_NEAR(x(2), -5.5 + 0.5, 1e-12);
    EXPECT_NEAR(y(1), -bp - std::sqrt(3.0) / 6, 1e-12);
    EXPECT_NEAR(x(3), -5.5, 1e-12);
    EXPECT_NEAR(y(3), -bp + h, 1e-12);
    for (int k = 1; k <= 12; k += 3) {
        EXPECT_NEAR(std::hypot(x(k) - x(k + 1), y(k) - y(k + 1)), 1.0, 1e-12);
        EXPECT_NEAR(std::hypot(x(k) - x(k + 2), y(k) - y(k + 2)), 1.0, 1e-12);
    }
    // The top bundle's apex lies at b' + h = 9.5 - h, inside b = 9.5.
    EXPECT_LT(y(12), 9.5);
}

using Prestress = Section_Test;

// An 18 in square pile, 12 PCI 270 strands of 1/2 in (0.153 sq. in.) placed by
// pattern 1 with cover 3, Pi = 347 kips, 20 % loss.
void Square_Pile_Of_Twelve_Strands(Pile_Section& ps) {
    Strands(ps, 7, 18.0);
    ps.i_Num_Strands = 12;
    ps.Prestress_Force = 347000.0;
    ps.b_Strands_Autopositioned = true;
    for (int k = 1; k <= 12; ++k) {
        ps.i_Strand_Size_Codes(k) = 3;
        Set_Strand_Properties(k, 1, 3);
    }
    ps.Strand_Diameter = ps.Bar_Layout.diameter(1);
    ps.Strand_Area = ps.Bar_Layout.area(1);
    bool ok = false;
    Autoposition_Strands_Square_1(ps.Bar_Layout.x, ps.Bar_Layout.y, 18.0, 3.0, 0.5, 12, ok);
}

TEST_F(Prestress, EffectivePrestressAfterLossesByHand) {
    // Pe = (1 - 0.2) x 347 = 277.6 kips; As = 12 x 0.153 = 1.836; Ac = 18^2 -
    // 1.836 = 322.164 (the strands are not concrete); f_pc = 277.6 / 322.164 =
    // 0.861673 ksi; stress in the strands -277.6 / 1.836 = -151.198 ksi.
    Square_Pile_Of_Twelve_Strands(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto& b = section_bars;
    const auto& p = current_section_properties;
    const double as = 1.836, ac = 322.164, pe = 277.6;
    EXPECT_NEAR(b.StrandArea, as, 1e-9);
    EXPECT_NEAR(p.ConcretePrestrain * p.Ec, pe / ac, 1e-6);
    EXPECT_NEAR(steel_components.SteelInitialStrain * b.RebarE, -pe / as, 1e-6);
    const auto report = Report();
    EXPECT_TRUE(Contains_Text(report, "Effective Prestressing Force After Losses              =      277.600 kips"));
    EXPECT_TRUE(Contains_Text(report, "Stress in Steel After Losses                           =     -151.198 ksi"));
}

TEST_F(Prestress, StrandsOfTheSquarePatternByHand) {
    // a = (18 - 0.5)/2 - 3 = 5.75; 12 strands: 4 on each horizontal face at
    // x = -a, -a/3, a/3, a, and the vertical faces' interiors (a, 0), (a, 2a/3)
    // and (-a, 0), (-a, -2a/3).
    Square_Pile_Of_Twelve_Strands(pile_section(1));
    const auto& l = pile_section(1).Bar_Layout;
    const double a = 5.75;
    const double ex[12] = {-a, -a / 3, a / 3, a, a, a, a, a / 3, -a / 3, -a, -a, -a};
    const double ey[12] = {-a, -a, -a, -a, 0.0, 2 * a / 3, a, a, a, a, 0.0, -2 * a / 3};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(l.x(k), ex[k - 1], 1e-12) << k;
        EXPECT_NEAR(l.y(k), ey[k - 1], 1e-12) << k;
    }
}

TEST_F(Prestress, StrandLawCarriesTheEffectiveForceAtTheInitialStrain) {
    // The PCI 270 law is 28500 eps below 0.0086; the initial strain must be
    // taken with that modulus, or the strands at rest would carry 28000/28500
    // of the effective force: -277.6 / (1.836 x 28500) = -0.00530517.
    Square_Pile_Of_Twelve_Strands(pile_section(1));
    EXPECT_DOUBLE_EQ(pile_section(1).Rebar_Elastic_Modulus, 28500.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(steel_components.SteelInitialStrain, -277.6 / (1.836 * 28500.0), 1e-10);
    EXPECT_NEAR(28500.0 * steel_components.SteelInitialStrain * 1.836, -277.6, 1e-9);
}

using User_Curve_Lookup = Section_Test;

TEST_F(User_Curve_Lookup, BetweenAndBeyondItsPoints) {
    // SI curve (0, 5000), (100, 5000), (150, 1000): curvatures 0, 0.02, 0.15.
    // r = (150 - 3)/2 = 73 refined steps per interval.
    Reset_Records(2);
    auto& ps = pile_section(1);
    ps.i_Section_Type = 13;
    auto& uc = ps.User_Curves;
    uc.i_User_Curves = 1;
    uc.i_User_Curve_Points(1) = 3;
    const double m[3] = {0.0, 100.0, 150.0}, ei[3] = {5000.0, 5000.0, 1000.0};
    for (int k = 1; k <= 3; ++k) {
        uc.User_Curve_Moment(k, 1) = m[k - 1];
        uc.User_Curve_EI(k, 1) = ei[k - 1];
    }
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);

    // Node 2 of three nodes 1 apart: curvature = |y1 - 2 y2 + y3|.
    auto& nodes = pile_node_arrays;
    pile_case_scalars.i_NumNodes = 3;
    pile_case_scalars.IncrementLength = 1.0;
    auto at_curvature = [&](double c) {
        nodes.YAtNode(1) = 0.0;
        nodes.YAtNode(2) = 0.0;
        nodes.YAtNode(3) = c;
        nodes.MomentAtNode(2) = 1.0;  // above the first point's zero moment
        return fn_Nonlinear_EI_at_Node(2, 1, 1);
    };
    // Along the first interval EI stays 5000.
    EXPECT_NEAR(at_curvature(0.01), 5000.0, 1e-9);
    // At the last input point: 150 / 0.15.
    EXPECT_NEAR(at_curvature(0.15), 1000.0, 1e-9);
    // Between the refined points q = 72 and 73 of the second interval:
    // q = 72: M = 100 + 50 x 72/73 = 149.315068, EI = 5000 - 4000 x 72/73 =
    // 1054.794521, curvature 0.141558; q = 73: (150, 0.15). At 0.145 the
    // moment is 149.315068 + 0.684932 x (0.145 - 0.141558)/(0.15 - 0.141558)
    // = 149.594310, EI = 149.594310 / 0.145 = 1031.684895.
    EXPECT_NEAR(at_curvature(0.145), 1031.684895, 1e-5);
    // Beyond the last point the moment stays at 150: EI = 150 / 0.3 = 500.
    EXPECT_NEAR(at_curvature(0.3), 500.0, 1e-9);
}


// Section 2 gives its curves at 0 and 50 kips below a shaft computed for 0 and
// 100 kips: the shaft's second curve would be read as the 50-kip one.
void User_Curves_At(Pile_Section& ps, std::initializer_list<double> thrusts_lb) {
    ps.i_Section_Type = 13;
    ps.Section_Length = 120.0;
    auto& uc = ps.User_Curves;
    uc.i_User_Curves = 0;
    for (double t : thrusts_lb) {
        const int c = ++uc.i_User_Curves;
        uc.User_Curve_Thrust(c) = t;
        uc.i_User_Curve_Points(c) = 2;
        uc.User_Curve_Moment(1, c) = 0.0;
        uc.User_Curve_EI(1, c) = 1.0e10;
        uc.User_Curve_Moment(2, c) = 1.0e6;
        uc.User_Curve_EI(2, c) = 5.0e9;
    }
}

TEST_F(User_Curve_Lookup, OtherThrustsThanTheSectionsAboveAreRefused) {
    Rc_Shaft(pile_section(1));
    Set_Thrusts({0.0, 100.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    run_state.i_Current_Section = 2;
    User_Curves_At(pile_section(2), {0.0, 50000.0});
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 253);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Points(2, 1), 0);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Thrust(2), 100.0);
    EXPECT_TRUE(Contains_Line(Report(), "**** Runtime Error No. 53 ****"));
}

TEST_F(User_Curve_Lookup, TheSameThrustsAsTheSectionsAboveAreKept) {
    Rc_Shaft(pile_section(1));
    Set_Thrusts({0.0, 100.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    run_state.i_Current_Section = 2;
    User_Curves_At(pile_section(2), {0.0, 100000.0});
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Points(2, 2), 149);
}

TEST_F(User_Curve_Lookup, SectionPropertiesOnlyRunsKeepEachSectionsOwnThrusts) {
    run_options.i_Analysis_Type = run_options.i_CodeEIOnly;
    run_options.i_ThrustInputMode = 2;  // thrusts as forces, not capacity ratios
    Rc_Shaft(pile_section(1));
    Set_Thrusts({0.0, 100.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    run_state.i_Current_Section = 2;
    User_Curves_At(pile_section(2), {0.0, 50000.0});
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Thrust(2), 50.0);
}

TEST_F(User_Curve_Lookup, USPlotRecordsNameTheKipUnitsTheyHold) {
    // Input 1.0e6 in-lb and 5.0e9 lb-in^2 are stored and written as 1000
    // in-kip and 5.0e6 kip-in^2.
    User_Curves_At(pile_section(1), {0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto plot = Plot();
    std::string last;
    for (const auto& l : plot)
        if (l.find("Line 5b : Input M-EI Moment(in-kips), EI (kip-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, "
                   "CurvPnt#=149") != std::string::npos)
            last = l;
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.substr(0, 30), Plot_ES(1000.0) + Plot_ES(5.0e6));
}

TEST_F(Prestress, FibreStrainsCountThePrestrainOnce) {
    // Round pile D = 24, Pe = 120 kips, Ac = 451.165, Ec = 57 sqrt(6000) =
    // 4415.20 ksi: prestrain 120 / (451.165 x 4415.20) = 6.0241e-5. The slice
    // strains are the concrete's whole strain: at the first, nearly straight
    // point of the curve the mid-depth strain is the axial shortening under
    // Pe, 120 / (Ec/0.85 x 451.165 + 28000 x 1.224) = 5.05e-5 with the
    // parabola's initial tangent 2 f'c / eps0 = Ec / 0.85: 0.84 of the
    // prestrain, already there. The top-fibre strain is then phi c alone.
    Strands(pile_section(1), 5, 24.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto& mc = moment_curvature_tables;
    const double prestrain = current_section_properties.ConcretePrestrain;
    EXPECT_NEAR(prestrain, 120.0 / (451.1653 * 57.0 * std::sqrt(6000.0)), 1e-9);
    const double phi = mc.MC_Curvature(1, 1), c = mc.MC_NA_Depth(1, 1);
    const double mid = phi * (c - 12.0);
    EXPECT_GT(mid, 0.8 * prestrain);
    EXPECT_LT(mid, 0.9 * prestrain);
    EXPECT_DOUBLE_EQ(mc.MC_Max_Comp_Strain(1, 1), phi * c);
    EXPECT_DOUBLE_EQ(mc.MC_Bottom_Strain(1, 1), phi * (c - 24.0));
}

TEST_F(Layouts, MoreBarsThanTheTablesHoldAreRefusedWhole) {
    // 150 bundles of 3 bars would be 450 bars in tables of 300: the layout
    // is refused and nothing is written past the tables.
    Bar_Coordinates x, y;
    x.fill(7.0);
    double db = 1.0;
    bool ok = true;
    Compute_Circular_Rebar_Layout(x, y, 240.0, 2.0, db, 150, 3, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(run_state.i_ErrorNumber, 242);
    EXPECT_DOUBLE_EQ(x(300), 7.0);
    // 300 bundles of one bar fill the tables exactly.
    run_state.i_ErrorNumber = 0;
    Compute_Circular_Rebar_Layout(x, y, 240.0, 2.0, db, 300, 1, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_NEAR(x(300), 117.5 * std::cos(2 * kPi * 299 / 300), 1e-9);
}

TEST_F(User_Curve_Lookup, AFlatStepOfMomentIsLookedUpWithoutDividingByIt) {
    // SI curve (0, 5000), (100, 5000), (100, 500): curvatures 0, 0.02, 0.2;
    // on the plateau the moment stays 100: at 0.1, EI = 100 / 0.1 = 1000.
    Reset_Records(2);
    auto& ps = pile_section(1);
    ps.i_Section_Type = 13;
    auto& uc = ps.User_Curves;
    uc.i_User_Curves = 1;
    uc.i_User_Curve_Points(1) = 3;
    const double m[3] = {0.0, 100.0, 100.0}, ei[3] = {5000.0, 5000.0, 500.0};
    for (int k = 1; k <= 3; ++k) {
        uc.User_Curve_Moment(k, 1) = m[k - 1];
        uc.User_Curve_EI(k, 1) = ei[k - 1];
    }
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    auto& nodes = pile_node_arrays;
    pile_case_scalars.i_NumNodes = 3;
    pile_case_scalars.IncrementLength = 1.0;
    nodes.YAtNode(3) = 0.1;
    nodes.MomentAtNode(2) = 100.0;
    EXPECT_NEAR(fn_Nonlinear_EI_at_Node(2, 1, 1), 1000.0, 1e-9);
}

TEST_F(User_Curve_Lookup, ACurveNotStartingAtZeroGetsAPointAtZeroInKipUnits) {
    // US: w = 3 points from 1.0e6 in-lb; with the extra point at zero moment
    // the working curve has 4 points, m = 3, r = (150 - 3)/3 = 49, and 3 x 49
    // + 1 = 148 points are stored, the first (0, 8.0e9 / 1000 = 8.0e6
    // kip-in^2); the thrust 20000 lb becomes 20 kips.
    auto& ps = pile_section(1);
    ps.i_Section_Type = 13;
    auto& uc = ps.User_Curves;
    uc.i_User_Curves = 1;
    uc.i_User_Curve_Points(1) = 3;
    uc.User_Curve_Thrust(1) = 20000.0;
    const double m[3] = {1.0e6, 2.0e6, 3.0e6}, ei[3] = {8.0e9, 6.0e9, 2.0e9};
    for (int k = 1; k <= 3; ++k) {
        uc.User_Curve_Moment(k, 1) = m[k - 1];
        uc.User_Curve_EI(k, 1) = ei[k - 1];
    }
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto& nl = nonlinear_ei_tables;
    EXPECT_DOUBLE_EQ(nl.MEI_Thrust(1), 20.0);
    EXPECT_EQ(nl.i_MEI_Num_Points(1, 1), 148);
    EXPECT_DOUBLE_EQ(nl.MEI_Moment(1, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(nl.MEI_EI(1, 1, 1), 8.0e6);
    // Point 50 is the first input point, 148 the last; Mn in in-lb.
    EXPECT_DOUBLE_EQ(nl.MEI_Moment(1, 1, 50), 1000.0);
    EXPECT_DOUBLE_EQ(nl.MEI_Moment(1, 1, 148), 3000.0);
    EXPECT_DOUBLE_EQ(nl.MEI_Mn(1, 1), 3.0e6);
}

TEST_F(User_Curve_Lookup, NoCurvesWriteOnlyTheirCount) {
    pile_section(1).i_Section_Type = 13;
    Set_Thrusts({0.0, 10.0});
    Compute_Section_Properties();
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Thrusts, 0);
    EXPECT_FALSE(Contains_Text(Report(), "were determined from input nonlinear"));
    const auto plot = Plot();
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0].substr(0, 5), "    0");
}

}  // namespace
}  // namespace korva_test
