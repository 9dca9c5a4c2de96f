// Stress-strain laws at their characteristic points, against the formulas
// worked by hand in the comments. Each test sets one slice strain (the other
// slices are left at strain 0) and reads the stress of slice 1.
#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

class Material_Laws : public Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        auto& p = current_section_properties;
        section_model_codes.i_Section_Units = 1;
        section_model_codes.i_Steel_Model = Steel_Code(kSteelRebar);
        p.fc = 4.0;
        section_bars.RebarFy = 60.0;
        section_bars.RebarE = 29000.0;
        section_bars.NumBars = 4;
        p.i_Concrete_Model = Concrete_Code(kConcreteStandard);
        p.i_Core_Concrete_Model = Concrete_Code(kConcreteStandard);
        Compute_Concrete_Parameters(p.i_Concrete_Model);
        // A neutral axis at the bottom fibre keeps the bottom-fibre strain at
        // 0, so nothing is cracked by it.
        p.rd_Depth = 10.0;
        section_results_state.NA_Depth = 10.0;
        section_results_state.i_curve = 1;
        section_results_state.i_Thrust = 1;
        moment_curvature_tables.MC_Curvature(1, 1) = 1e-4;
    }
    static double Stress_At(double strain, void (*law)(), const Slice_Values& out) {
        slice_model.SliceStrain.fill(0.0);
        slice_model.SliceStrain(1) = strain;
        law();
        return out(1);
    }
};

// f'c = 4 ksi: t = sqrt(4000) = 63.2456; Ec = 57 t = 3604.997 ksi;
// ft = -0.0075 t = -0.474342 ksi; eps0 = 1.7 x 4 / 3604.997 = 0.00188627;
// cracking strain = -(1 - sqrt(1 - 0.474342/4)) eps0
//                 = -(1 - 0.9388366) x 0.00188627 = -0.000115370.
TEST_F(Material_Laws, ConcreteParametersOfFourKsiConcrete) {
    const auto& p = current_section_properties;
    EXPECT_NEAR(p.Ec, 3604.997, 1e-3);
    EXPECT_NEAR(p.ConcreteTensileStrength, -0.474342, 1e-6);
    EXPECT_NEAR(p.StrainAtPeakStress, 0.00188627, 1e-8);
    EXPECT_NEAR(p.CrackingStrain, -0.000115370, 1e-8);
    EXPECT_NEAR(p.RebarStressThreshold, 36.0, 1e-12);
}

TEST_F(Material_Laws, PrestressedConcreteHasTheLowerTensileStrength) {
    // -0.004 x 63.2456 = -0.252982 ksi.
    section_model_codes.i_Steel_Model = Steel_Code(5);
    Compute_Concrete_Parameters(Concrete_Code(kConcreteStandard));
    EXPECT_NEAR(current_section_properties.ConcreteTensileStrength, -0.252982, 1e-6);
}

TEST_F(Material_Laws, SIConcreteParametersMatchTheKsiOnes) {
    auto& p = current_section_properties;
    section_model_codes.i_Section_Units = 2;
    p.fc = 4.0 * 6894.757291;
    section_bars.RebarFy = 60.0 * 6894.757291;
    section_bars.RebarE = 29000.0 * 6894.757291;
    Compute_Concrete_Parameters(Concrete_Code(kConcreteStandard));
    EXPECT_NEAR(p.StrainAtPeakStress, 0.00188627, 1e-8);
    EXPECT_NEAR(p.CrackingStrain, -0.000115370, 1e-8);
    EXPECT_NEAR(p.Ec, 3604.997 * 6894.757291, 10.0);
    EXPECT_NEAR(p.RebarStressThreshold, 36.0 * 6894.757291, 1e-6);
}

TEST_F(Material_Laws, UnconfinedConcreteCharacteristicPoints) {
    const double eps0 = current_section_properties.StrainAtPeakStress;
    const auto& out = slice_model.ConcreteStress;
    // Parabola fc (2x - x^2): at x = 1/2, 0.75 fc = 3.0; at the peak, fc.
    EXPECT_NEAR(Stress_At(eps0 / 2, Compute_Concrete_Stress, out), 3.0, 1e-12);
    EXPECT_NEAR(Stress_At(eps0, Compute_Concrete_Stress, out), 4.0, 1e-12);
    // Straight line down to 0.85 fc = 3.4 at 0.0038; then crushed, 0.001.
    EXPECT_NEAR(Stress_At(0.0038, Compute_Concrete_Stress, out), 3.4, 1e-12);
    EXPECT_DOUBLE_EQ(Stress_At(0.00381, Compute_Concrete_Stress, out), 0.001);
    // Exactly zero strain takes the tension branch with zero stress.
    EXPECT_DOUBLE_EQ(Stress_At(0.0, Compute_Concrete_Stress, out), 0.0);
    EXPECT_FALSE(section_results_state.b_Concrete_Cracked);
}

TEST_F(Material_Laws, ConcreteInTensionUntilCracking) {
    const double eps0 = current_section_properties.StrainAtPeakStress;
    const auto& out = slice_model.ConcreteStress;
    // Mirrored parabola at e = -0.0001: x = 0.0530145, s = -4 (2x - x^2) = -0.412873.
    const double x = 0.0001 / eps0;
    EXPECT_NEAR(Stress_At(-0.0001, Compute_Concrete_Stress, out), -4.0 * (2 * x - x * x), 1e-12);
    EXPECT_FALSE(section_results_state.b_Concrete_Cracked);
    // Beyond the cracking strain the slice cracks and carries nothing.
    EXPECT_DOUBLE_EQ(Stress_At(-0.0002, Compute_Concrete_Stress, out), 0.0);
    EXPECT_TRUE(section_results_state.b_Concrete_Cracked);
}

TEST_F(Material_Laws, BottomFibreBeyondCrackingZeroesEveryTensileSlice) {
    section_results_state.NA_Depth = 0.0;  // e_bot = -10 x 1e-4 = -0.001
    EXPECT_DOUBLE_EQ(Stress_At(-0.00001, Compute_Concrete_Stress, slice_model.ConcreteStress), 0.0);
    EXPECT_TRUE(section_results_state.b_Concrete_Cracked);
    EXPECT_DOUBLE_EQ(moment_curvature_tables.MC_Bottom_Strain(1, 1), -0.001);
}

TEST_F(Material_Laws, FillConcreteNeverTurnsToTensionUnderCompression) {
    const double eps0 = current_section_properties.StrainAtPeakStress;  // 0.00188627
    const auto& out = slice_model.CoreConcreteStress;
    EXPECT_NEAR(Stress_At(eps0, Compute_Inner_Concrete_Stress, out), 4.0, 1e-12);
    // Twice the peak strain is 0.0037725 < 0.0038: the parabola is 0 there
    // and would be negative beyond; the fill carries nothing instead.
    EXPECT_NEAR(Stress_At(2 * eps0, Compute_Inner_Concrete_Stress, out), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(Stress_At(0.00379, Compute_Inner_Concrete_Stress, out), 0.0);
    EXPECT_DOUBLE_EQ(Stress_At(0.0039, Compute_Inner_Concrete_Stress, out), 0.001);
}

TEST_F(Material_Laws, ReinforcingBarElasticPerfectlyPlastic) {
    const auto& out = slice_model.RebarStress;
    // 29000 x 0.001 = 29 ksi, below 0.6 fy = 36: no flag.
    EXPECT_NEAR(Stress_At(0.001, Compute_Rebar_Stress, out), 29.0, 1e-12);
    EXPECT_FALSE(section_results_state.b_High_Steel_Stress);
    EXPECT_FALSE(section_results_state.b_Steel_Yielded);
    // 29000 x 0.0015 = 43.5 > 36: high stress, not yet yield.
    EXPECT_NEAR(Stress_At(0.0015, Compute_Rebar_Stress, out), 43.5, 1e-12);
    EXPECT_TRUE(section_results_state.b_High_Steel_Stress);
    EXPECT_FALSE(section_results_state.b_Steel_Yielded);
    EXPECT_DOUBLE_EQ(Stress_At(-0.003, Compute_Rebar_Stress, out), -60.0);
    EXPECT_TRUE(section_results_state.b_Steel_Yielded);
}

TEST_F(Material_Laws, ParkStrainHardeningReachesTheUltimateStress) {
    auto& cp = confinement_parameters;
    cp.b_StrainHardening = true;
    cp.BarUltimateStressRatio = 1.5;
    cp.BarHardeningStrain = 0.008;
    cp.BarUltimateStrain = 0.09;
    const auto& out = slice_model.RebarStress;
    // Yield plateau between 60/29000 = 0.0020690 and 0.008.
    EXPECT_NEAR(Stress_At(0.002, Compute_Rebar_Stress_Confined, out), 58.0, 1e-12);
    EXPECT_DOUBLE_EQ(Stress_At(0.005, Compute_Rebar_Stress_Confined, out), 60.0);
    // Park curve: r = 0.082, 30r + 1 = 3.46, m = (1.5 x 3.46^2 - 60 x 0.082
    // - 1)/(15 x 0.082^2) = 119.3476. At d = r: (m r + 2)/(60 r + 2) = 1.703252,
    // r (60 - m)/(2 x 3.46^2) = -0.203252; sum 1.5 of fy, i.e. fsu.
    EXPECT_NEAR(Stress_At(0.09, Compute_Rebar_Stress_Confined, out), 90.0, 1e-9);
    // At the start of hardening the curve starts from fy: (2)/(2) = 1.
    EXPECT_NEAR(Stress_At(0.008 + 1e-12, Compute_Rebar_Stress_Confined, out), 60.0, 1e-6);
    // Beyond the ultimate strain: fy x fsu/fy with the strain's sign.
    EXPECT_DOUBLE_EQ(Stress_At(-0.1, Compute_Rebar_Stress_Confined, out), -90.0);
}

struct Strand_Point {
    const char* name;
    int model;
    int size_code;
    double strain;
    double ksi;
};

void PrintTo(const Strand_Point& c, std::ostream* os) { *os << c.name; }

// PCI 250 at 0.01: 250 - 0.04/(0.01 - 0.0064) = 238.888889; PCI 270 at 0.01:
// 270 - 0.04/0.003 = 256.666667; PCI 300 at 0.01: 300 - 0.0835/0.0029 =
// 271.206897; elastic strands 28500 e, bars 29000 e.
const Strand_Point kStrandPoints[] = {
    {"Pci250Compression", 4, 0, 0.01, 238.888888889},
    {"Pci250Tension", 4, 0, -0.01, -238.888888889},
    {"Pci250Elastic", 4, 0, 0.005, 142.5},
    {"Pci270Compression", 5, 0, 0.01, 256.666666667},
    {"Pci270Elastic", 5, 0, -0.0086, -245.1},
    {"Pci300Compression", 6, 0, 0.01, 271.206896552},
    {"Smooth145AtLimit", 7, 0, -0.005, -145.0},
    {"Smooth145AtLimitCompression", 7, 0, 0.005, 145.0},
    {"Smooth160Yield", 8, 0, 0.01, 160.0},
    {"DeformedSize3", 9, 3, 0.01, 160.0},
    {"DeformedSize2", 9, 2, 0.01, 150.0},
    {"DeformedSize1", 9, 1, -0.01, -157.0},
};

class Strand_Laws : public Material_Laws, public ::testing::WithParamInterface<Strand_Point> {};

TEST_P(Strand_Laws, StressAtTheStrain) {
    const Strand_Point& c = GetParam();
    section_model_codes.i_Steel_Model = Steel_Code(c.model);
    pile_section(1).i_Strand_Size_Codes(1) = c.size_code;
    steel_components.SteelInitialStrain = 0.0;
    EXPECT_NEAR(Stress_At(c.strain, Compute_Rebar_Stress, slice_model.RebarStress), c.ksi, 1e-6);
    // In SI the same law gives kPa.
    section_model_codes.i_Section_Units = 2;
    EXPECT_NEAR(Stress_At(c.strain, Compute_Rebar_Stress, slice_model.RebarStress), c.ksi * 6894.757291,
                1e-6 * 6894.757291);
}

INSTANTIATE_TEST_SUITE_P(Points, Strand_Laws, ::testing::ValuesIn(kStrandPoints),
                         [](const ::testing::TestParamInfo<Strand_Point>& info) { return info.param.name; });

TEST_F(Material_Laws, StrandStrainIncludesTheInitialStrain) {
    section_model_codes.i_Steel_Model = Steel_Code(5);
    steel_components.SteelInitialStrain = -0.006;
    // -0.006 + 0.001 = -0.005 elastic: 28500 x -0.005 = -142.5.
    EXPECT_NEAR(Stress_At(0.001, Compute_Rebar_Stress, slice_model.RebarStress), -142.5, 1e-9);
}

TEST_F(Material_Laws, StructuralSteelClampsAndFlags) {
    auto& s = steel_components;
    s.CasingE = 29000.0;
    s.CasingFy = 36.0;
    EXPECT_NEAR(Stress_At(0.001, Compute_Casing_Stress, slice_model.CasingStress), 29.0, 1e-12);
    EXPECT_FALSE(section_results_state.b_Steel_Yielded);
    EXPECT_DOUBLE_EQ(Stress_At(-0.002, Compute_Casing_Stress, slice_model.CasingStress), -36.0);
    EXPECT_TRUE(section_results_state.b_Steel_Yielded);
}

TEST_F(Material_Laws, HollowCoreWithoutWallLeavesCoreStressUntouched) {
    auto& s = steel_components;
    s.CoreWallThickness = 0.0;
    s.i_CoreTopSlice = 1;
    s.i_CoreBottomSlice = 10;
    slice_model.CoreStress(1) = 123.0;
    EXPECT_DOUBLE_EQ(Stress_At(0.001, Compute_Core_Stress, slice_model.CoreStress), 123.0);
}

TEST_F(Material_Laws, ManderCurveReachesTheConfinedStrengthAtItsPeakStrain) {
    auto& cp = confinement_parameters;
    cp.ConfinedStrength = 5.5;
    cp.ConfinedPeakStrain = 0.00575;
    cp.ConfinedUltimateStrain = 0.015;
    cp.ConfinedCurveExponent = 1.36;
    // x = 1: f'cc r / (r - 1 + 1) = f'cc.
    EXPECT_NEAR(Stress_At(0.00575, Compute_Confined_Core_Stress, slice_model.ConfinedStress), 5.5, 1e-12);
    // x = 2: 5.5 x 2 x 1.36 / (0.36 + 2^1.36) = 14.96 / 2.926843 = 5.111294.
    EXPECT_NEAR(Stress_At(0.0115, Compute_Confined_Core_Stress, slice_model.ConfinedStress),
                14.96 / (0.36 + std::pow(2.0, 1.36)), 1e-12);
    EXPECT_DOUBLE_EQ(Stress_At(0.016, Compute_Confined_Core_Stress, slice_model.ConfinedStress), 0.001);
}

// Round shaft D = 36, cover 3, #4 spiral (db 0.5, Asp 0.2) at 3 in, fyh 60
// ksi, f'c 4 ksi, 12 bars of 1.0 (As = 12), spiral code 1:
// ds = 36 - 6 + 0.5 = 30.5; s2 = (3 - 0.5)/2 = 1.25;
// ke = (1 - 1.25/30.5)^2 / (1 - 12/(0.785398 x 30.5^2)) = 0.919705/0.983575 = 0.935070;
// rho_s = 4 x 0.2 / (30.5 x 3) = 0.00874317;
// f'l = 0.5 x 60 x 0.00874317 x 0.935070 = 0.245264; x = 0.0613161;
// f'cc = 4 (2.254 sqrt(1 + 0.486850) - 0.122632 - 1.254) = 4 x 1.3718154 = 5.487262;
// eps_cc = 0.002 (1 + 5 (1.3718154 - 1)) = 0.00571815;
// eps_cu = 0.004 + 1.4 x 0.00874317 x 60 x 0.09 / 5.487262 = 0.0160458.
TEST_F(Material_Laws, ConfinedConcreteParametersOfASpiralShaft) {
    auto& ps = pile_section(1);
    Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
    ps.b_Confined = true;
    ps.b_Spiral = 1;
    ps.i_Num_Confining_Bars = 1;
    ps.Confining_Bar_Diameter = 0.5;
    ps.Confining_Bar_Area = 0.2;
    ps.Confining_Fy = 60000.0;
    ps.Confining_Spacing = 3.0;
    section_bars.NumBars = 12;
    for (int i = 1; i <= 12; ++i) section_bars.BarArea(i) = 1.0;
    Compute_Confined_Concrete_Parameters();
    const auto& cp = confinement_parameters;
    EXPECT_NEAR(steel_components.TotalBarArea, 12.0, 1e-12);
    EXPECT_NEAR(cp.ConfinedStrength, 5.487262, 2e-6);
    EXPECT_NEAR(cp.ConfinedPeakStrain, 0.00571815, 2e-8);
    EXPECT_NEAR(cp.ConfinedUltimateStrain, 0.0160458, 2e-7);
    // r = E/(E - f'cc/eps_cc) with E = 3604.997: 3604.997/(3604.997 - 959.630) = 1.362754.
    EXPECT_NEAR(cp.ConfinedCurveExponent, 1.362754, 5e-6);
}

}  // namespace
}  // namespace korva_test
