// The solution loop of the special analyses, on the state a whole run of a
// long elastic pile in an elastic subgrade leaves behind (computing units).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyses/special_case_solution.h"
#include "records/input_records.h"
#include "records/run_records.h"
#include "records/pile_section_records.h"
#include "records/pile_records.h"
#include "pile/solver_harness.h"
#include "run_fixture.h"

namespace {

using namespace korva;
using korva_test::Capture_Files;
using korva_test::Read_File;
using korva_test::Scratch_Run;

// Pipe of the fixture: EI = 29e6 x 16286.016 lb-in2; elastic subgrade
// k = 100 pci on b = 24 in, so Es = 2400 lb/in2 at every node; 100 ft long.
constexpr double kEI = 29.0e6 * 16286.016;
constexpr double kEs = 2400.0;
const double kBeta = std::pow(kEs / (4.0 * kEI), 0.25);  // 5.970e-3 /in, beta L = 7.2

void Run_Elastic_Subgrade_Pile() {
    Scratch_Run run;
    run.Write_Names();
    run.Copy_Input(std::string(KORVA_TEST_DATA) + "/valid_soil_elastic_subgrade_long_pile.txt");
    ASSERT_EQ(run.Run(), 0);
}

Special_Case_Problem Fixed_Head_Shear(double H) {
    Special_Case_Problem p;
    p.analysis = Special_Analysis::Stiffness_Matrix;
    p.i_Type_BC = 2;
    p.Load1 = H;
    p.Load2 = 0.0;
    return p;
}

Special_Case_Outcome Solve(const Special_Case_Problem& p, int& k) {
    Special_Case_Outcome outcome = Special_Case_Outcome::Error;
    Capture_Files([&] { outcome = Solve_Special_Case(p, k); });
    return outcome;
}

TEST(Special_Case_Solution, FixedHeadShearGivesTheBeamOnElasticFoundationDeflection) {
    Run_Elastic_Subgrade_Pile();
    int k = 0;
    ASSERT_EQ(Solve(Fixed_Head_Shear(10000.0), k), Special_Case_Outcome::Accepted);
    // A linear problem converges at once but is accepted only after six solves.
    EXPECT_EQ(k, 6);
    // Fixed head of a long beam: y0 = H / (4 EI beta^3) = 0.00813 in.
    const double y0 = 10000.0 / (4.0 * kEI * std::pow(kBeta, 3));
    EXPECT_NEAR(pile_node_arrays.YAtNode(1), y0, 0.005 * y0);
    EXPECT_EQ(pile_case_scalars.i_Type_BC, 2);
    EXPECT_EQ(run_state.i_ErrorNumber, 0);
}

TEST(Special_Case_Solution, ThrustBelowTheFirstTableValueReadsTheFirstCurve) {
    Run_Elastic_Subgrade_Pile();
    // The run's thrust list holds the load case's 0; a tension is below it.
    ASSERT_GE(nonlinear_ei_tables.i_MEI_Num_Thrusts, 1);
    // As an elastic-plastic section far from its capacity the pile reads the
    // moment-EI table at the thrust index and keeps its elastic stiffness.
    pile_section(1).i_Section_Type = 12;
    pile_node_arrays.MnAtNode.fill(1.0e15);
    Special_Case_Problem p = Fixed_Head_Shear(10000.0);
    p.AxialLoad = -50000.0;
    int k = 0;
    ASSERT_EQ(Solve(p, k), Special_Case_Outcome::Accepted);
    EXPECT_DOUBLE_EQ(pile_node_arrays.EIAtNode(50), kEI);
}

TEST(Special_Case_Solution, IterationLimitReturnsTheCounterBeyondTheLimit) {
    Run_Elastic_Subgrade_Pile();
    run_options.IterationsLimit = 4;
    int k = 0;
    EXPECT_EQ(Solve(Fixed_Head_Shear(10000.0), k), Special_Case_Outcome::Iteration_Limit);
    EXPECT_EQ(k, 5);
}

// With a tolerance nothing meets, the deflection limit decides: after
// iteration 5 for the stiffness matrix, after iteration 10 for the others.
TEST(Special_Case_Solution, DeflectionLimitIsTestedAfterTheAnalysisThreshold) {
    const struct {
        Special_Analysis analysis;
        int iteration;
    } cases[] = {{Special_Analysis::Stiffness_Matrix, 6},
                 {Special_Analysis::Pushover, 11},
                 {Special_Analysis::Buckling, 11},
                 {Special_Analysis::Length_Study, 11}};
    for (const auto& c : cases) {
        Run_Elastic_Subgrade_Pile();
        run_options.ConvergenceTolerance = -1.0;
        run_options.MaxDeflectionLimit = 1.0e-6;
        Special_Case_Problem p = Fixed_Head_Shear(10000.0);
        p.analysis = c.analysis;
        int k = 0;
        EXPECT_EQ(Solve(p, k), Special_Case_Outcome::Deflection_Limit);
        EXPECT_EQ(k, c.iteration);
    }
}

TEST(Special_Case_Solution, NotANumberIsReportedOnlyWhereTheAnalysisTestsIt) {
    Run_Elastic_Subgrade_Pile();
    Special_Case_Problem p = Fixed_Head_Shear(std::nan(""));
    int k = 0;
    EXPECT_EQ(Solve(p, k), Special_Case_Outcome::Not_A_Number);
    EXPECT_EQ(k, 1);
    p.analysis = Special_Analysis::Pushover;
    EXPECT_EQ(Solve(p, k), Special_Case_Outcome::Not_A_Number);
    // Buckling and the length study go on to the iteration limit.
    run_options.IterationsLimit = 8;
    p.analysis = Special_Analysis::Buckling;
    EXPECT_EQ(Solve(p, k), Special_Case_Outcome::Iteration_Limit);
    EXPECT_EQ(k, 9);
}

}  // namespace
