// The one-pass evaluation of standard concrete with elastic-plastic bars
// against the separate routines it stands for: strains, stresses, forces,
// sums, flags and the bottom-fibre strain must agree bit for bit, for
// uncracked, cracked, yielded and crushed states, for strains that rise
// down the section, for slices out of order and for values that are not
// numbers.
#include <cmath>
#include <cstring>
#include <limits>

#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

struct Outcome {
    Slice_Model slices;
    double concrete_force, rebar_force, bottom_strain;
    bool cracked, yielded, high_stress;
};

struct Trial {
    const char* name;
    double curvature, depth;
    bool tension_cracked, yielded_before, high_stress_before;
};

class One_Pass_Forces : public Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
        Compute_Section_Properties();  // set-up only, no thrusts
        ASSERT_EQ(run_state.i_ErrorNumber, 0);
        ASSERT_TRUE(Concrete_And_Bars_In_One_Pass());
    }

    // Every array starts from a value no routine writes, so a slice one of
    // them leaves alone shows up too.
    static void Start(const Trial& t) {
        auto& m = slice_model;
        for (auto* v : {&m.SliceStrain, &m.ConcreteStress, &m.ConcreteForce, &m.RebarStress, &m.RebarForce})
            v->fill(-7.25);
        auto& r = section_results_state;
        r.i_curve = 1;
        r.i_Thrust = 1;
        r.NA_Depth = t.depth;
        r.b_Tension_Cracked = t.tension_cracked;
        r.b_Concrete_Cracked = !t.tension_cracked;
        r.b_Steel_Yielded = t.yielded_before;
        r.b_High_Steel_Stress = t.high_stress_before;
        moment_curvature_tables.MC_Curvature(1, 1) = t.curvature;
        moment_curvature_tables.MC_Bottom_Strain(1, 1) = -7.25;
    }
    static Outcome Take() {
        const auto& r = section_results_state;
        return {slice_model,          r.Concrete_Force,
                r.Rebar_Force,        moment_curvature_tables.MC_Bottom_Strain(1, 1),
                r.b_Concrete_Cracked, r.b_Steel_Yielded,
                r.b_High_Steel_Stress};
    }
    static Outcome Separately(const Trial& t) {
        Start(t);
        Compute_Slice_Strains(t.curvature, t.depth);
        Compute_Concrete_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Stress();
        Compute_Rebar_Force();
        return Take();
    }
    static Outcome In_One_Pass(const Trial& t) {
        Start(t);
        Compute_Concrete_And_Bar_Forces(t.curvature, t.depth);
        return Take();
    }
    static bool Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Same_Bits(const Slice_Values& a, const Slice_Values& b) {
        return std::memcmp(a.v.data(), b.v.data(), sizeof a.v) == 0;
    }

    static void Expect_Same(const Trial& t) {
        SCOPED_TRACE(t.name);
        const Outcome a = Separately(t), b = In_One_Pass(t);
        EXPECT_TRUE(Same_Bits(a.slices.SliceStrain, b.slices.SliceStrain));
        EXPECT_TRUE(Same_Bits(a.slices.ConcreteStress, b.slices.ConcreteStress));
        EXPECT_TRUE(Same_Bits(a.slices.ConcreteForce, b.slices.ConcreteForce));
        EXPECT_TRUE(Same_Bits(a.slices.RebarStress, b.slices.RebarStress));
        EXPECT_TRUE(Same_Bits(a.slices.RebarForce, b.slices.RebarForce));
        EXPECT_TRUE(Same_Bits(a.concrete_force, b.concrete_force));
        EXPECT_TRUE(Same_Bits(a.rebar_force, b.rebar_force));
        EXPECT_TRUE(Same_Bits(a.bottom_strain, b.bottom_strain));
        EXPECT_EQ(a.cracked, b.cracked);
        EXPECT_EQ(a.yielded, b.yielded);
        EXPECT_EQ(a.high_stress, b.high_stress);
    }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Bars yield at 60 / 29000 = 0.00207; the threshold 0.6 fy is reached at
// 0.00124; concrete cracks near -0.00012 and crushes past 0.0038. Depth 36 in.
const Trial kTrials[] = {
    {"small curvature, uncracked", 2e-6, 18.0, false, false, false},
    {"neutral axis below the section", 1e-5, 60.0, false, false, false},
    {"cracked, bars below threshold", 2e-5, 12.0, false, false, false},
    {"cracked, bars yield in tension", 2e-4, 10.0, false, false, false},
    {"top crushed, bars yield both ways", 1e-3, 3.0, false, false, false},
    {"flags already raised", 1e-3, 3.0, false, true, true},
    {"cracked by the thrust", 2e-5, 30.0, true, false, false},
    {"strains rising down the section", -2e-4, 20.0, false, false, false},
    {"zero curvature", 0.0, 18.0, false, false, false},
    {"depth not a number", 2e-4, kNaN, false, false, false},
    {"infinite depth", 2e-4, kInf, false, false, false},
    {"infinite curvature", kInf, 18.0, false, false, false},
};

TEST_F(One_Pass_Forces, AgreesWithTheSeparateRoutines) {
    for (const Trial& t : kTrials) Expect_Same(t);
}

TEST_F(One_Pass_Forces, AgreesWhenSlicesAreOutOfOrder) {
    // Strains that do not fall slice by slice leave the flags to every
    // slice, not only the two at the ends: slice 50 made the deepest.
    std::swap(slice_model.SliceCentroid(50), slice_model.SliceCentroid(100));
    for (const Trial& t : kTrials) Expect_Same(t);
}

TEST_F(One_Pass_Forces, AgreesForAnInfiniteModulus) {
    section_bars.RebarE = kInf;
    for (const Trial& t : kTrials) Expect_Same(t);
}

TEST_F(One_Pass_Forces, AgreesWithoutBars) {
    section_bars.NumBars = 0;
    slice_model.RebarSliceArea.fill(0.0);
    for (const Trial& t : kTrials) Expect_Same(t);
}

// The unconfined law picks its branch past the peak from the strain itself
// rather than from the quotient e / eps0; around the peak strain, a ulp
// either side, and around crushing, the stress must be the one of the
// quotient test, for ordinary and odd peak strains.
class Unconfined_Concrete_Law : public Section_Test {};

TEST_F(Unconfined_Concrete_Law, BranchAtThePeakAsTheQuotientTestHasIt) {
    auto reference = [](double fc, double eps0, double e) {
        if (e > 0.0038) return 0.001;
        const double x = e / eps0;
        if (x < 1) return fc * (2 * x - x * x);
        return fc - 0.15 * fc * (e - eps0) / (0.0038 - eps0);
    };
    auto& p = current_section_properties;
    auto& r = section_results_state;
    section_model_codes.i_Section_Units = 1;
    p.i_Concrete_Model = Concrete_Code(kConcreteStandard);
    p.fc = 4.0;
    p.rd_Depth = 10.0;
    p.CrackingStrain = -1.0;
    r.NA_Depth = 10.0;  // bottom-fibre strain 0: nothing cracks
    r.i_curve = 1;
    r.i_Thrust = 1;
    moment_curvature_tables.MC_Curvature(1, 1) = 1e-4;
    for (double eps0 : {0.00188627, 0.002, 0.0038, 0.003, 0.0045, 1e-310, -0.002}) {
        std::vector<double> strains = {0.0038, std::nextafter(0.0038, 1.0), 0.0037, 1e-9};
        double e = eps0;
        for (int k = 0; k < 4; ++k) e = std::nextafter(e, -1.0);
        for (int k = 0; k < 9; ++k, e = std::nextafter(e, 1.0)) strains.push_back(e);
        strains.push_back(eps0 * (1 - std::ldexp(1.0, -53)));
        strains.push_back(eps0 * (1 + std::ldexp(1.0, -52)));
        p.StrainAtPeakStress = eps0;
        for (double strain : strains) {
            if (!(strain > 0)) continue;
            slice_model.SliceStrain.fill(strain);
            Compute_Concrete_Stress();
            const double want = reference(4.0, eps0, strain);
            EXPECT_EQ(std::memcmp(&slice_model.ConcreteStress(1), &want, sizeof want), 0)
                << "eps0 " << eps0 << " strain " << strain;
        }
    }
}

}  // namespace
}  // namespace korva_test
