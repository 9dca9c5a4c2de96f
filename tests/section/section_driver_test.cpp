// The section driver: module set-up by section type, capacities and thrust
// checks, the thrust list of each kind of run, and the sections it refuses.
#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

using Section_Driver = Section_Test;

void H_Pile(Pile_Section& ps, int type) {
    ps.i_Section_Type = type;
    ps.Section_Depth = 14.0;
    ps.Section_Width = 14.5;
    ps.Elastic_Properties.FlangeThickness(1) = 0.5;
    ps.Elastic_Properties.WebThickness(1) = 0.5;
    ps.Section_Steel_Fy = 50000.0;
    ps.Section_Steel_E = 29000000.0;
}

TEST_F(Section_Driver, HPileExtremeFibreLiesAcrossTheBendingDirection) {
    // Strong axis: the depth d = 14 lies along the bending direction, so the
    // extreme fibre is d/2 = 7.0; weak axis: the flange width 14.5, so 7.25.
    // Area 2 x 14.5 x 0.5 + 13 x 0.5 = 21.0 either way.
    H_Pile(pile_section(1), 15);
    Set_Section_Variant_And_Configuration(pile_section(1));
    EXPECT_DOUBLE_EQ(section_results_state.Steel_Extreme_Fibre, 7.0);
    EXPECT_DOUBLE_EQ(section_results_state.Steel_Section_Area, 21.0);
    EXPECT_EQ(section_model_codes.i_Section_Config, 16);
    H_Pile(pile_section(1), 16);
    Set_Section_Variant_And_Configuration(pile_section(1));
    EXPECT_DOUBLE_EQ(section_results_state.Steel_Extreme_Fibre, 7.25);
    EXPECT_EQ(section_model_codes.i_Section_Config, 17);
}

TEST_F(Section_Driver, HPileCurveEndsAtFiveTimesTheYieldStrain) {
    // The curve of a strong-axis H at zero thrust ends at the first point whose
    // extreme-fibre strain reaches 5 fy / E = 5 x 50 / 29000 = 0.0086207; the
    // increment is 1.7 fy / E / (d/2) / 80 = 0.0029310 / 7 / 80 = 5.2340e-6.
    H_Pile(pile_section(1), 15);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const auto& mc = moment_curvature_tables;
    EXPECT_NEAR(mc.MC_Curvature(1, 1), 1.7 * 50.0 / 29000.0 / 7.0 / 80.0, 1e-15);
    const int n = mc.MC_Num_Points(1);
    ASSERT_GE(n, 2);
    EXPECT_GE(std::abs(mc.MC_Max_Comp_Strain(n, 1)), 5 * 50.0 / 29000.0);
    EXPECT_LT(std::abs(mc.MC_Max_Comp_Strain(n - 1, 1)), 5 * 50.0 / 29000.0);
    // Plastic moment of the strong axis: Z = bf tf (d - tf) + tw (d - 2 tf)^2 / 4
    // = 14.5 x 0.5 x 13.5 + 0.5 x 169 / 4 = 97.875 + 21.125 = 119.0 in^3; Mp =
    // 50 x 119.0 = 5950 in-kip; at five times the yield curvature the web core
    // |y| < 1.4 in is still elastic, short by well under 1 % of Mp.
    EXPECT_GT(mc.MC_Mn(1), 0.98 * 5950.0);
    EXPECT_LT(mc.MC_Mn(1), 5950.0);
}

TEST_F(Section_Driver, MicropileWithoutDataIsAnError) {
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    // Section 2 is a micropile: it has nothing of its own to compute and must
    // not take section 1's module state for its curves.
    run_state.i_Current_Section = 2;
    pile_section(2).i_Section_Type = 14;
    pile_section(2).Section_Length = 120.0;
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 251);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Points(2, 1), 0);
    EXPECT_TRUE(Contains_Line(Report(), "**** Runtime Error No. 51 ****"));
}

TEST_F(Section_Driver, SectionCountBelowOneIsRaised) {
    section_node_map.i_Number_of_Sections = 0;
    Make_Steel_Pipe(pile_section(1), 24.0, 0.5, 36000.0, 29000000.0);
    Compute_Section_Properties();
    EXPECT_EQ(section_node_map.i_Number_of_Sections, 1);
}

TEST_F(Section_Driver, CageOffsetRaisesCircularBars) {
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 8, 1.0, 0.79, 3.0);
    ps.Cage_Offset = 0.5;
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_TRUE(section_bars.b_CageOffset);
    for (int i = 1; i <= 8; ++i) EXPECT_DOUBLE_EQ(section_bars.BarY(i), ps.Bar_Layout.y(i) + 0.5);
    ps.Cage_Offset = 1e-7;
    Compute_Section_Properties();
    EXPECT_FALSE(section_bars.b_CageOffset);
}

TEST_F(Section_Driver, CapacitiesStoredInPounds) {
    // Round shaft 36 in, 12 bars of 1.0: 0.85 x 4 x (1017.876 - 12) + 60 x 12
    // = 3419.98 + 720 = 4139.98 kips; tension -60 x 12 = -720 kips.
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Compute_Section_Properties();
    EXPECT_NEAR(pile_section(1).Section_Axial_Capacity, 4139.98e3, 10.0);
    EXPECT_NEAR(pile_section(1).Section_Tension_Capacity, -720.0e3, 1e-6);
}

struct Capacity_Error_Case {
    const char* name;
    bool lrfd;
    double fraction;  // of the compression (> 0) or tension (< 0) capacity
    int error;
    const char* problem;
};

void PrintTo(const Capacity_Error_Case& c, std::ostream* os) { *os << c.name; }

const Capacity_Error_Case kCapacityErrors[] = {
    {"Compression", false, 1.1, 24,
     "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression."},
    {"Tension", false, -1.1, 25,
     "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in tension."},
    {"LrfdCompression", true, 1.1, 26,
     "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial compression capacity."},
    {"LrfdTension", true, -1.1, 27,
     "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the nominal axial tension capacity."},
};

class Capacity_Errors : public Section_Test, public ::testing::WithParamInterface<Capacity_Error_Case> {};

TEST_P(Capacity_Errors, ThrustBeyondTheAxialCapacityEndsTheRunBeforeAnyCurve) {
    const auto& c = GetParam();
    Make_Steel_Pipe(pile_section(1), 24.0, 0.5, 36000.0, 29000000.0);
    // Pipe area pi/4 (576 - 529) = 36.9137 sq. in.: 1328.89 kips either way.
    const double capacity = 36.0 * kPi / 4 * (576.0 - 529.0);
    const double thrust = c.fraction * capacity;
    option_flags.UseLRFD = c.lrfd;
    if (c.lrfd) {
        lrfd_factored_loads.i_NumLRFDThrusts = 1;
        lrfd_factored_loads.LRFDThrust(1) = thrust;
    }
    Set_Thrusts({thrust});
    Compute_Section_Properties();
    EXPECT_EQ(run_state.i_ErrorNumber, 200 + c.error);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Points(1, 1), 0);
    const auto lines = Report();
    EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. " + std::to_string(c.error) + " ****"));
    EXPECT_TRUE(Contains_Line(lines, c.problem));
    EXPECT_TRUE(
        Contains_Line(lines,
                      "Solution: Change the properties of the section to increase the axial structural capacity."));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Capacity_Errors, ::testing::ValuesIn(kCapacityErrors),
                         [](const ::testing::TestParamInfo<Capacity_Error_Case>& info) { return info.param.name; });

TEST_F(Section_Driver, EIOnlyRatiosBecomeForcesAndTheCapacityItselfIsDropped) {
    run_options.i_Analysis_Type = run_options.i_CodeEIOnly;
    run_options.i_ThrustInputMode = 1;
    Make_Steel_Pipe(pile_section(1), 24.0, 0.5, 36000.0, 29000000.0);
    Set_Thrusts({0.5, -0.5, 1.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double capacity = 36.0 * kPi / 4 * (576.0 - 529.0);
    const auto& mc = moment_curvature_tables;
    ASSERT_EQ(mc.MC_Num_Thrusts, 2);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Thrusts, 2);
    EXPECT_NEAR(mc.MC_Thrust(1), 0.5 * capacity, 1e-9);
    EXPECT_NEAR(mc.MC_Thrust(2), -0.5 * capacity, 1e-9);
    const auto lines = Report();
    EXPECT_TRUE(Contains_Line(
        lines, "The following computations were performed only for the axial thrust values in the valid range."));
    EXPECT_TRUE(Contains_Line(lines, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
}

TEST_F(Section_Driver, ZMarkDefinitionDescribesItsTest) {
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    const auto lines = Report();
    // The mark is set when the neutral axis lies less than a tenth of the
    // depth from the compression edge: the compression zone is that shallow.
    EXPECT_TRUE(Contains_Line(lines, "  Z = depth of compression zone in concrete section is less than 10 percent "));
    EXPECT_FALSE(Contains_Text(lines, "depth of tensile zone"));
}

TEST_F(Section_Driver, PlotRecordsOfTheCurves) {
    Make_Steel_Pipe(pile_section(1), 24.0, 0.5, 36000.0, 29000000.0);
    Set_Thrusts({0.0, 100.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const int n1 = nonlinear_ei_tables.i_MEI_Num_Points(1, 1);
    const int n2 = nonlinear_ei_tables.i_MEI_Num_Points(1, 2);
    const auto lines = Plot();
    int line4 = 0, line5 = 0;
    for (const auto& l : lines) {
        if (l.find(
                "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust ") !=
            std::string::npos)
            ++line4;
        if (l.find("Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=") !=
            std::string::npos)
            ++line5;
    }
    EXPECT_EQ(line4, 2);
    EXPECT_EQ(line5, n1 + n2);
    EXPECT_TRUE(Contains_Text(lines, "Line 3a : Number of axial thrusts for conventional analysis"));
}

// Elastic section, E 29e6 psi and I 100 in^4: EI = 2.9e9 lb-in^2, stored as
// 2.9e6 kip-in^2; the last point (curvature 1500) has 1500 x 2.9e6 in-kip, and
// MEI_Mn holds 1500 E I = 4.35e12 in-lb.
TEST_F(Section_Driver, ElasticSectionIsAStraightLine) {
    auto& ps = pile_section(1);
    ps.i_Section_Type = 11;
    ps.Elastic_Properties.Modulus(1) = 29.0e6;
    ps.Elastic_Properties.Inertia(1) = 100.0;
    Set_Thrusts({0.0, 50.0});
    Compute_Section_Properties();
    const auto& nl = nonlinear_ei_tables;
    for (int t = 1; t <= 2; ++t) {
        EXPECT_EQ(nl.i_MEI_Num_Points(1, t), 150);
        EXPECT_DOUBLE_EQ(nl.MEI_EI(1, t, 1), 2.9e6);
        EXPECT_DOUBLE_EQ(nl.MEI_Curvature(1, t, 150), 1500.0);
        EXPECT_DOUBLE_EQ(nl.MEI_Moment(1, t, 150), 1500.0 * 2.9e6);
        EXPECT_DOUBLE_EQ(nl.MEI_Mn(1, t), 4.35e12);
    }
}

// Elastic-plastic pipe (shape 3), D 24, t 0.5, E 29e6 psi, I = 2549.35 in^4,
// Mp = fy Z = 36000 x 276.1667 = 9.942e6 in-lb. Yield curvature Mp / (E I)
// = 9.942e6 / 7.39312e10 = 1.34477e-4. With a taper to D 20 at the bottom,
// the equivalent yield stress Mp c / I = 9.942e6 x 12 / 2549.35 = 46797.8 psi
// times S at a node halfway, where D = 22: S = pi/64 (22^4 - 21^4)/11 =
// pi/64 x 39775 / 11 = 177.4955 in^3 -> Mn = 8.30639e6 in-lb.
TEST_F(Section_Driver, ElasticPlasticPipeCurveAndNodeCapacities) {
    auto& ps = pile_section(1);
    ps.i_Section_Type = 12;
    ps.i_Elastic_Shape = 3;
    ps.Section_Length = 100.0;
    ps.Section_Top_Depth = 0.0;
    ps.Section_Bottom_Depth = 100.0;
    ps.Elastic_Properties.Modulus(1) = ps.Elastic_Properties.Modulus(2) = 29.0e6;
    const double i_top = kPi / 64 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    ps.Elastic_Properties.Inertia(1) = i_top;
    ps.Elastic_Properties.Inertia(2) = kPi / 64 * (std::pow(20.0, 4) - std::pow(19.0, 4));
    ps.Elastic_Properties.Width(1) = 24.0;
    ps.Elastic_Properties.Width(2) = 20.0;
    ps.Elastic_Properties.Dimension1(1) = ps.Elastic_Properties.Dimension1(2) = 0.5;
    const double mp = 36000.0 * (std::pow(24.0, 3) - std::pow(23.0, 3)) / 6;
    ps.Section_Plastic_Moment(1) = mp;
    ps.Section_Plastic_Moment(2) = mp;
    ps.Section_Shear_Capacity(1) = 100000.0;
    section_node_map.i_FirstNodeOfSection(1) = 1;
    section_node_map.i_LastNodeOfSection(1) = 3;
    pile_node_arrays.XAtNode(1) = 0.0;
    pile_node_arrays.XAtNode(2) = 50.0;
    pile_node_arrays.XAtNode(3) = 100.0;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    const auto& nl = nonlinear_ei_tables;
    const double ei = 29.0e6 * i_top;
    // Point 100 is the yield point: moment Mp, curvature Mp / EI (kip units).
    EXPECT_NEAR(nl.MEI_Moment(1, 1, 100), mp / 1000.0, 1e-9 * mp);
    EXPECT_NEAR(nl.MEI_Curvature(1, 1, 100), mp / ei, 1e-15);
    EXPECT_NEAR(nl.MEI_EI(1, 1, 50), ei / 1000.0, 1e-9 * ei);
    // Then a nearly flat branch: 1 + 2e-8 x 50 = 1.000001 Mp at point 150.
    EXPECT_NEAR(nl.MEI_Moment(1, 1, 150), 1.000001 * mp / 1000.0, 1e-9 * mp);
    EXPECT_NEAR(nl.MEI_Mn(1, 1), 1.000001 * mp, 1e-6 * mp);
    EXPECT_DOUBLE_EQ(pile_node_arrays.MnAtNode(1), mp);
    EXPECT_NEAR(pile_node_arrays.MnAtNode(2), 8.30639e6, 20.0);
}

// User curve of 3 points from zero moment in SI: m = 2 intervals, r = (150 -
// 3) / 2 = 73, 2 x 73 + 1 = 147 stored points; the 74th is the second input point.
TEST_F(Section_Driver, UserCurvesAreRefined) {
    Reset_Records(2);
    auto& ps = pile_section(1);
    ps.i_Section_Type = 13;
    auto& uc = ps.User_Curves;
    uc.i_User_Curves = 1;
    uc.i_User_Curve_Points(1) = 3;
    uc.User_Curve_Thrust(1) = 10.0;
    const double m[3] = {0.0, 100.0, 150.0}, ei[3] = {5000.0, 4000.0, 1000.0};
    for (int k = 1; k <= 3; ++k) {
        uc.User_Curve_Moment(k, 1) = m[k - 1];
        uc.User_Curve_EI(k, 1) = ei[k - 1];
    }
    Compute_Section_Properties();
    const auto& nl = nonlinear_ei_tables;
    EXPECT_EQ(nl.i_MEI_Num_Thrusts, 1);
    EXPECT_DOUBLE_EQ(nl.MEI_Thrust(1), 10.0);
    EXPECT_EQ(nl.i_MEI_Num_Points(1, 1), 147);
    EXPECT_DOUBLE_EQ(nl.MEI_Moment(1, 1, 74), 100.0);
    EXPECT_DOUBLE_EQ(nl.MEI_EI(1, 1, 74), 4000.0);
    EXPECT_DOUBLE_EQ(nl.MEI_Curvature(1, 1, 74), 100.0 / 4000.0);
    EXPECT_DOUBLE_EQ(nl.MEI_Mn(1, 1), 150.0);
}

}  // namespace
}  // namespace korva_test
