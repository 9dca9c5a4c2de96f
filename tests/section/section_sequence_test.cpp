// The working records of section mechanics hold one section at a time and
// keep what the current section does not set. A section must nevertheless
// come out the same whatever was computed before it: each section below is
// computed once in fresh records and once right after each other kind of
// section, and its curves, capacities and report block must agree exactly.
// Further below: what one run, section or thrust must not pass to the next
// (the unit code, a strand area), and states that must be refused or kept
// finite rather than pass for a result (confinement without a value, a force
// that is not a number, a flat first segment of a curve).
#include <algorithm>
#include <functional>
#include <iterator>
#include <ostream>

#include "section_fixture.h"

namespace korva_test {
namespace {

using namespace korva;

using Builder = std::function<void(Pile_Section&)>;

void Round(Pile_Section& ps) { Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0); }

void Rectangle(Pile_Section& ps) {
    Make_Rectangle(ps, 36.0, 24.0,
                   {{1.0, 0.79, -9.0, 15.0},
                    {1.0, 0.79, 0.0, 15.0},
                    {1.0, 0.79, 9.0, 15.0},
                    {1.0, 0.79, -9.0, -15.0},
                    {1.0, 0.79, 0.0, -15.0},
                    {1.0, 0.79, 9.0, -15.0}});
}

struct Kind {
    const char* name;
    Builder build;
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

const Kind kKinds[] = {
    {"RoundShaft", Round},
    {"Rectangle", Rectangle},
    {"ConfinedRound",
     [](Pile_Section& ps) {
         Round(ps);
         Confine(ps);
     }},
    {"ConfinedRectangle",
     [](Pile_Section& ps) {
         Rectangle(ps);
         Confine(ps);
     }},
    {"CasedShaft", Cased},
    {"CasedPipeCore", Cased_Pipe_Core},
    {"CasedHCore", [](Pile_Section& ps) { Cased_H_Core(ps, 1); }},
    {"SteelPipe", [](Pile_Section& ps) { Make_Steel_Pipe(ps, 24.0, 0.5, 36000.0, 29000000.0); }},
    {"SteelHStrong", [](Pile_Section& ps) { Steel_H(ps, 15); }},
    {"SteelHWeak", [](Pile_Section& ps) { Steel_H(ps, 16); }},
    {"AiscStrong",
     [](Pile_Section& ps) {
         Steel_H(ps, 17);
         ps.i_AISC_Shape_Code = 1;
         ps.Elastic_Properties.Area(1) = 21.0;
     }},
    {"AiscWeakPipe",
     [](Pile_Section& ps) {
         Make_Steel_Pipe(ps, 24.0, 0.5, 36000.0, 29000000.0);
         ps.i_Section_Type = 18;
         ps.i_AISC_Shape_Code = 12;
         ps.b_Core_Pipe = true;
         ps.Elastic_Properties.Area(1) = kPi / 4 * (576.0 - 529.0);
     }},
    {"SquarePrestressed", [](Pile_Section& ps) { Strands(ps, 7, 24.0); }},
    {"HollowRound",
     [](Pile_Section& ps) {
         Strands(ps, 6, 24.0);
         ps.Void_Diameter = 10.0;
     }},
    // A hollow pile whose void is given as zero: a void of no size.
    {"HollowRoundNoVoid",
     [](Pile_Section& ps) {
         Strands(ps, 6, 24.0);
         ps.Void_Diameter = 0.0;
     }},
    {"HollowSquareNoVoid",
     [](Pile_Section& ps) {
         Strands(ps, 8, 24.0);
         ps.Void_Diameter = 0.0;
     }},
    {"HollowOctagon",
     [](Pile_Section& ps) {
         Strands(ps, 10, 24.0);
         ps.Void_Diameter = 10.0;
     }},
};

// What a section leaves that the rest of the run uses or the report shows.
struct Outcome {
    std::vector<int> points;
    std::vector<double> values;
    std::vector<std::string> letters;
    std::vector<std::string> report;
};

class Section_Sequence : public Section_Test, public ::testing::WithParamInterface<Kind> {
protected:
    void Reopen_Report(const std::string& name) {
        using namespace korva;
        Close_Files();
        ASSERT_NO_FATAL_FAILURE(Open_Files(name, "plot-" + name, "messages-" + name));
    }

    // Computes the kind as pile section 2 and gathers its outcome; the
    // report holds only its own block.
    Outcome Compute_Second(const Kind& kind, const std::string& name) {
        Outcome out;
        Reopen_Report(name);
        if (HasFatalFailure()) return out;
        run_state.i_Current_Section = 2;
        kind.build(pile_section(2));
        Compute_Section_Properties();
        EXPECT_EQ(run_state.i_ErrorNumber, 0) << kind.name;
        const auto& mc = moment_curvature_tables;
        const auto& nl = nonlinear_ei_tables;
        out.values.push_back(pile_section(2).Section_Axial_Capacity);
        out.values.push_back(pile_section(2).Section_Tension_Capacity);
        for (int t = 1; t <= mc.MC_Num_Thrusts; ++t) {
            const int n = mc.MC_Num_Points(t);
            out.points.push_back(n);
            out.points.push_back(nl.i_MEI_Num_Points(2, t));
            out.values.push_back(mc.MC_Mn(t));
            out.values.push_back(nl.MEI_Mn(2, t));
            std::string l;
            for (int i = 1; i <= n; ++i) {
                for (const Curve_Table* table : {&mc.MC_Curvature, &mc.MC_Moment, &mc.MC_EI, &mc.MC_NA_Depth,
                                                 &mc.MC_Max_Comp_Strain, &mc.MC_Bottom_Strain})
                    out.values.push_back((*table)(i, t));
                l += mc.MC_Msg_Cracked(i, t);
                l += mc.MC_Msg_Yield(i, t);
                l += mc.MC_Msg_Tension(i, t);
            }
            out.letters.push_back(l);
        }
        Close_Files();
        out.report = Read_Back(name);
        return out;
    }
};

// The kinds that leave the most behind: confinement and a polygon outline,
// core arrays and fill, H arrays and the shared core-force array, a steel
// section's materials, strands and prestrains.
const char* const kBefore[] = {"ConfinedRectangle", "CasedPipeCore",     "CasedHCore",   "SteelPipe",
                               "SteelHWeak",        "SquarePrestressed", "HollowOctagon"};

TEST_P(Section_Sequence, ComesOutTheSameWhateverWasComputedBefore) {
    const Kind& later = GetParam();
    // Two thrusts, so that the second sets the section up again.
    Set_Thrusts({-20.0, 50.0});
    const Outcome fresh = Compute_Second(later, "fresh.txt");
    ASSERT_FALSE(HasFatalFailure());
    for (const Kind& before : kKinds) {
        if (std::find_if(std::begin(kBefore), std::end(kBefore),
                         [&](const char* n) { return std::string(n) == before.name; }) == std::end(kBefore))
            continue;
        Reset_Records(1);
        Set_Thrusts({-20.0, 50.0});
        ASSERT_NO_FATAL_FAILURE(Reopen_Report("before.txt"));
        run_state.i_Current_Section = 1;
        before.build(pile_section(1));
        Compute_Section_Properties();
        ASSERT_EQ(run_state.i_ErrorNumber, 0) << before.name;
        const Outcome after = Compute_Second(later, "after.txt");
        ASSERT_FALSE(HasFatalFailure()) << "after " << before.name;
        ASSERT_EQ(after.points, fresh.points) << "after " << before.name;
        ASSERT_EQ(after.values.size(), fresh.values.size()) << "after " << before.name;
        for (std::size_t k = 0; k < fresh.values.size(); ++k)
            ASSERT_DOUBLE_EQ(after.values[k], fresh.values[k]) << "after " << before.name << ", value " << k;
        EXPECT_EQ(after.letters, fresh.letters) << "after " << before.name;
        EXPECT_EQ(after.report, fresh.report) << "after " << before.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Section_Sequence, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

using namespace korva;

// The module's unit code outlives a run. A run in generic units that follows
// a US customary run in the same process must still work in its own units:
// its curves feed a load-case solver that reads them unscaled, so kip units
// left from the run before would make every stiffness 1000 times too small.
TEST_F(Section_Test, GenericRunAfterAUSCustomaryRunKeepsItsOwnUnits) {
    auto generic_shaft = [](Pile_Section& ps) {
        Make_Round_Shaft(ps, 36.0, 12, 1.128, 1.0, 3.0);
        ps.Concrete_Fc = 4.0;
        ps.Rebar_Fy = 60.0;
        ps.Rebar_Elastic_Modulus = 29000.0;
    };
    // A fresh process: generic units from the start.
    Reset_Records(3);
    generic_shaft(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    const double mn_fresh = nonlinear_ei_tables.MEI_Mn(1, 1);
    const double ei_fresh = nonlinear_ei_tables.MEI_EI(1, 1, 1);
    const double capacity_fresh = pile_section(1).Section_Axial_Capacity;
    // Hand check of the uncracked stiffness in these units: Ec = 57 sqrt(1000
    // x 4) = 3605.0, and the concrete law starts with the slope 2 f'c / eps0
    // = Ec / 0.85 = 4241.2; times pi 36^4 / 64 = 82448 that is 3.497e8. The
    // 12 bars of 1.0 on a radius of 18 - 3 - 0.564 = 14.436 add (29000 -
    // 4241.2) x 12 x 14.436^2 / 2 = 3.096e7: 3.806e8 in all.
    EXPECT_NEAR(ei_fresh, 3.806e8, 0.01 * 3.806e8);

    // A US customary run, then the same generic run again. Only what a new
    // run sets is set again here; the section module keeps the rest.
    run_options.IUNITS = 1;
    Set_Unit_Labels(1);
    Make_Round_Shaft(pile_section(1), 36.0, 12, 1.128, 1.0, 3.0);
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    ASSERT_EQ(section_model_codes.i_Section_Units, 1);

    run_options.IUNITS = 3;
    Set_Unit_Labels(3);
    Reset(pile_section(1));
    generic_shaft(pile_section(1));
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_Mn(1, 1), mn_fresh);
    EXPECT_DOUBLE_EQ(nonlinear_ei_tables.MEI_EI(1, 1, 1), ei_fresh);
    EXPECT_DOUBLE_EQ(pile_section(1).Section_Axial_Capacity, capacity_fresh);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(Trim_Right(current_section_properties.SectionUnitLabels(k)), "") << k;
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

using namespace korva;

// A thrust that alone cracks a reinforced section gives its bars the strain
// T / (As Es). The strand area of a prestressed section computed before must
// not stand in for the bar area. Round shaft 36 in, 12 bars of 1.0: cracking
// strain -(1 - sqrt(1 - 0.47434 / 4)) x 1.88627e-3 = -1.15371e-4, cracking
// load (29000 x 12 + 3605.0 x (1017.88 - 12)) x -1.15371e-4 = -458.5 kips,
// tensile capacity -60 x 12 = -720 kips. A thrust of -576 kips lies between:
// strain -576 / (12 x 29000) = -1.655172e-3.
TEST_F(Section_Test, ThrustCrackingStrainOfBarsIgnoresAnEarlierStrandArea) {
    Strands(pile_section(1), 7, 24.0);
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    ASSERT_GT(section_bars.StrandArea, 0.0);

    run_state.i_Current_Section = 2;
    Round(pile_section(2));
    Set_Thrusts({-576.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    ASSERT_NEAR(section_results_state.Cracking_Load, -458.5, 0.5);
    EXPECT_NEAR(steel_components.SteelInitialStrain, -576.0 / (12 * 29000.0), 1e-12);
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

using namespace korva;

// The running maximum can hold the moment of point 2 at that of point 1. A
// factored moment below it then lies on a segment without slope: the EI of
// the factored table must stay a number (the first point's), not 0 / 0.
TEST_F(Section_Test, InterpolatedEIBelowAFlatFirstSegmentIsTheFirstPointsEI) {
    auto& nl = nonlinear_ei_tables;
    auto& mc = moment_curvature_tables;
    nl.i_MEI_Num_Points(1, 1) = 3;
    const double m[3] = {10.0, 10.0, 30.0}, ei[3] = {100.0, 80.0, 50.0};
    for (int i = 1; i <= 3; ++i) {
        mc.MC_Moment(i, 1) = m[i - 1];
        mc.MC_EI(i, 1) = ei[i - 1];
    }
    double out = -1.0;
    Interpolate_EI_at_Moment(1, 6.5, out);
    EXPECT_DOUBLE_EQ(out, 100.0);
    Interpolate_EI_at_Moment(1, 10.0, out);
    EXPECT_DOUBLE_EQ(out, 100.0);
}

}  // namespace
}  // namespace korva_test

namespace korva_test {
namespace {

using namespace korva;

// A confined rectangle whose bars were placed one by one has no leg counts
// of its confining hoops (they are read with the rectangular layout only):
// the confinement factor is 0 / 0, the confined strength and ultimate strain
// are not numbers, and the core law would take every compressive strain as
// crushed. The section must be refused, not computed into a curve of
// meaningless finite numbers.
TEST_F(Section_Test, ConfinementWithoutAValueIsRefused) {
    auto& ps = pile_section(1);
    Rectangle(ps);
    Confine(ps);
    ps.i_Confining_Bars_Width = 0;
    ps.i_Confining_Bars_Depth = 0;
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_TRUE(std::isnan(confinement_parameters.ConfinedStrength));
    EXPECT_EQ(run_state.i_ErrorNumber, 252);
    EXPECT_EQ(nonlinear_ei_tables.i_MEI_Num_Points(1, 1), 0);
    const auto lines = Report();
    EXPECT_TRUE(Contains_Line(lines, "**** Runtime Error No. 52 ****"));
    EXPECT_TRUE(
        Contains_Line(lines,
                      "Problem:  The confinement of pile section 1 gives no finite confined concrete properties."));
}

// A slice force that is not a number leaves the Newton search without a
// root; it must stop with Runtime Error 16 instead of storing the depth as
// converged.
TEST_F(Section_Test, NeutralAxisSearchReportsAForceThatIsNotANumber) {
    Round(pile_section(1));
    Set_Thrusts({0.0});
    Compute_Section_Properties();
    ASSERT_EQ(run_state.i_ErrorNumber, 0);
    auto& r = section_results_state;
    r.i_Thrust = 1;
    r.i_curve = 2;
    r.NA_Estimate = current_section_properties.rd_Depth / 2;
    moment_curvature_tables.MC_NA_Depth(2, 1) = -1.0;
    slice_model.ConcreteSliceArea(40) = std::nan("");
    Find_Neutral_Axis(1);
    EXPECT_EQ(run_state.i_ErrorNumber, 216);
    EXPECT_DOUBLE_EQ(moment_curvature_tables.MC_NA_Depth(2, 1), -1.0);
    EXPECT_TRUE(Contains_Line(Report(), "**** Runtime Error No. 16 ****"));
}

}  // namespace
}  // namespace korva_test
