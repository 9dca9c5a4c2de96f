// Buckling: whole runs against closed-form critical loads, and the fit and
// its report from rows set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "analyses/pile_buckling.h"
#include "records/pushover_buckling_records.h"
#include "elastic_foundation_closed_form.h"
#include "records/input_records.h"
#include "records/pile_section_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "pile/solver_harness.h"
#include "run_fixture.h"
#include "text_run.h"
#include "records/section_records.h"

namespace {

using namespace korva;
using namespace korva_test;

constexpr double kEI = 5.8e10;  // 29e6 x 2000 lb-in2

int Count_Lines(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& line : lines) n += line == text;
    return n;
}

int Count_Records(const std::vector<std::string>& plot, const std::string& label) {
    int n = 0;
    for (const std::string& line : plot) n += line.size() > 104 && line.compare(104, label.size(), label) == 0;
    return n;
}

double Fitted_Capacity() { return 1.0 / buckling_results.BucklingFitA; }

// A column free for 30 ft (360 in) above an elastic subgrade of
// k = 2400 lb/in2 that holds its lower 70 ft. A column clamped at the ground
// line would buckle at pi^2 EI / (4 L0^2) = 1104 kips; the yielding
// foundation lowers that to the root of the closed-form determinant, about
// 677 kips. The trials go to 600 kips (0.89 of it).
TEST(Pile_Buckling, FreeStandingColumnCapacityIsTheClosedFormCriticalLoad) {
    const Run_Output run = Run_Text(Fixture("buckling_free_standing_column_us.txt"));
    ASSERT_EQ(run.code, 0);
    const double critical = Column_Critical_Thrust(kEI, 2400.0, 360.0, 3.0e5, 1.1e6);
    ASSERT_GT(critical, 6.5e5);
    ASSERT_LT(critical, 7.0e5);
    EXPECT_NEAR(Fitted_Capacity(), critical, 0.02 * critical);
    // Every trial reached a solution, the fit lies above the largest thrust:
    // the capacity is that thrust, and the report says so. The column is an
    // elastic section without a structural capacity, so nothing is said of one.
    EXPECT_DOUBLE_EQ(buckling_results.BucklingThrust(10), 600000.0);
    EXPECT_DOUBLE_EQ(buckling_results.BucklingCapacity, 600000.0);
    EXPECT_EQ(Count_Lines(run.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "),
              1);
    EXPECT_EQ(Count_Lines(run.report, "Axial Buckling capacity is limited by the axial structural capacity of the "),
              0);
    EXPECT_EQ(Count_Records(run.plot, "Line 17a:"), 1);
    EXPECT_EQ(Count_Records(run.plot, "Line 18:"), 10);
}

// A fully embedded free-head pile: the long beam on an elastic foundation
// with a free end buckles at sqrt(k EI) (the determinant of the free-end
// conditions vanishes when P = EI r1 r2 = sqrt(k EI)), half the load of a
// beam endless both ways. Softer soil, lower capacity.
TEST(Pile_Buckling, EmbeddedPileCapacityFallsAsTheSoilSoftens) {
    const std::string base = With_Line(Fixture("buckling_free_standing_column_us.txt"), "16 30.0 100.0",
                                       "16 0.0 100.0");
    double previous = 1e300;
    for (double k_pci : {100.0, 25.0, 6.25}) {
        const double k = k_pci * 24.0;
        const double critical = std::sqrt(k * kEI);
        std::string input = base;
        for (int i = 0; i < 2; ++i) input = With_Line(input, "60.0 100.0", "60.0 " + std::to_string(k_pci));
        input = With_Line(input, "600000.0", std::to_string(0.85 * critical));
        const Run_Output run = Run_Text(input);
        ASSERT_EQ(run.code, 0) << k_pci;
        EXPECT_NEAR(Fitted_Capacity(), critical, 0.02 * critical) << k_pci;
        EXPECT_LT(Fitted_Capacity(), previous) << k_pci;
        previous = Fitted_Capacity();
    }
}

TEST(Pile_Buckling, SingleTrialIsAtZeroThrust) {
    std::string input = Fixture("buckling_free_standing_column_us.txt");
    input = With_Line(input, "0\n10\n1000.0", "0\n1\n1000.0");
    const Run_Output run = Run_Text(input);
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(buckling_results.BucklingThrust(1), 0.0);
    EXPECT_TRUE(std::isfinite(buckling_results.BucklingTopY(1)));
    EXPECT_GT(buckling_results.BucklingTopY(1), 0.0);
    EXPECT_EQ(Count_Records(run.plot, "Line 18:"), 1);
}

TEST(Pile_Buckling, TrialsBeyondTheTableAreToldAndTheTableIsComputed) {
    std::string input = Fixture("buckling_free_standing_column_us.txt");
    input = With_Line(input, "500", "100");
    input = With_Line(input, "0\n10\n1000.0", "0\n150\n1000.0");
    const Run_Output run = Run_Text(input);
    EXPECT_EQ(run.code, -5503);  // told, and counted as a warning
    EXPECT_EQ(Count_Lines(run.report,
                          "Problem:  The number of pile buckling steps = 150 and exceeds the maximum of 101"),
              1);
    EXPECT_EQ(Count_Records(run.plot, "Line 18:"), 101);
    EXPECT_DOUBLE_EQ(buckling_results.BucklingThrust(2), 6000.0);
    EXPECT_DOUBLE_EQ(buckling_results.BucklingThrust(101), 600000.0);
}

// The example shaft (36 in, 4000 psi, 12 #9 bars) asked for up to 20000
// kips, beyond its axial capacity of about 4100 kips: the study warns, runs
// up to the capacity, and the capacity limits the buckling load.
TEST(Pile_Buckling, LargestThrustAboveTheAxialCapacityIsCutToIt) {
    std::string input = Read_File(std::string(KORVA_EXAMPLES) + "/pushover_and_buckling.txt");
    input = With_Line(input, "3000000.0", "20000000.0");
    const Run_Output run = Run_Text(input);
    EXPECT_EQ(run.code, -356);
    const double capacity = pile_section(1).Section_Axial_Capacity;
    ASSERT_GT(capacity, 3.5e6);
    ASSERT_LT(capacity, 4.5e6);
    EXPECT_EQ(special_analysis_controls.BucklingMaxLoad, capacity);
    EXPECT_EQ(Count_Lines(run.report, "          analysis exceeds the structural capacity of the pile. The maximum "),
              2)
        << "the warning and its summary";
    EXPECT_EQ(buckling_results.BucklingThrust(11), capacity);
    EXPECT_EQ(buckling_results.BucklingCapacity, capacity);
    EXPECT_EQ(Count_Lines(run.report, "Axial Buckling capacity is limited by the axial structural capacity of the "),
              1);
}

// Rows set by hand for the fit and the report. The section is a concrete
// section (type < 11) with the given nominal moment capacity.
struct Buckling_Rows : ::testing::Test {
    void SetUp() override {
        run_options.IUNITS = 1;
        Set_Unit_Labels(1);
        run_state.i_ErrorNumber = 0;
        pile_section(1).i_Section_Type = 1;
        pile_section(1).Section_Axial_Capacity = 1.0e7;
        special_analysis_controls.BucklingMaxLoad = 1000.0;
        special_analysis_controls.i_BucklingFixity = 0;
        nonlinear_ei_tables.MEI_Mn(1, 1) = 4.0e6;
    }
    // Rows of y = y0 / (1 - P / Pcr): the fit is exact, 1/a = Pcr.
    void Set_Amplified_Rows(int n, double Pmax, double Pcr) {
        for (int r = 1; r <= n; ++r) {
            const double P = (r - 1) * Pmax / (n - 1);
            buckling_results.BucklingThrust(r) = P;
            buckling_results.BucklingTopY(r) = 0.5 / (1.0 - P / Pcr);
            buckling_results.BucklingMaxMoment(r) = -1.0e6 * (r == 3 ? 2.0 : 1.0);
            buckling_results.BucklingMaxShear(r) = -1000.0;
        }
    }
    Solver_Files Fit_And_Print(Buckling_Fit& fit) {
        return Capture_Files([&] {
            Fit_Buckling_Capacity(fit);
            Print_Buckling_Results(fit);
        });
    }
};

TEST_F(Buckling_Rows, ExactAmplificationGivesTheCriticalLoad) {
    Set_Amplified_Rows(6, 800.0, 1250.0);
    Buckling_Fit fit;
    fit.i_Rows = 6;
    Fit_And_Print(fit);
    EXPECT_NEAR(Fitted_Capacity(), 1250.0, 1e-6);
    EXPECT_NEAR(fit.RSquared, 1.0, 1e-12);
    // The trials stopped below the largest load: the capacity is the last thrust.
    EXPECT_DOUBLE_EQ(buckling_results.BucklingCapacity, 800.0);
}

// All moments are negative: the share of the plastic moment is that of the
// moment of largest magnitude, 2.0e6 of 4.0e6, not of the largest signed
// value (-1.0e6).
TEST_F(Buckling_Rows, MomentShareTakesTheLargestMagnitude) {
    Set_Amplified_Rows(6, 1000.0, 1250.0);
    Buckling_Fit fit;
    fit.i_Rows = 6;
    const Solver_Files files = Fit_And_Print(fit);
    EXPECT_EQ(Count_Lines(files.report, "Maximum moment is  50.00% of the plastic moment capacity of pile section 1"),
              1);
}

TEST_F(Buckling_Rows, ZeroNominalCapacityWritesNoShare) {
    nonlinear_ei_tables.MEI_Mn(1, 1) = 0.0;
    Set_Amplified_Rows(6, 1000.0, 1250.0);
    Buckling_Fit fit;
    fit.i_Rows = 6;
    const Solver_Files files = Fit_And_Print(fit);
    for (const std::string& line : files.report) EXPECT_EQ(line.find("Maximum moment is"), std::string::npos) << line;
}

// The fit lies above the largest load, which is the user's, not the
// section's capacity: only the peak-thrust line names the limit. When the
// largest load was cut to the section's capacity both limits hold.
TEST_F(Buckling_Rows, LimitLinesNameTheLimitThatHolds) {
    Set_Amplified_Rows(6, 1000.0, 1250.0);
    Buckling_Fit fit;
    fit.i_Rows = 6;
    Solver_Files files = Fit_And_Print(fit);
    EXPECT_DOUBLE_EQ(buckling_results.BucklingCapacity, 1000.0);
    EXPECT_EQ(Count_Lines(files.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "),
              1);
    EXPECT_EQ(Count_Lines(files.report, "Axial Buckling capacity is limited by the axial structural capacity of the "),
              0);

    Buckling_Fit capped;
    capped.i_Rows = 6;
    capped.b_StructuralLimit = true;
    files = Fit_And_Print(capped);
    EXPECT_EQ(Count_Lines(files.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "),
              1);
    EXPECT_EQ(Count_Lines(files.report, "Axial Buckling capacity is limited by the axial structural capacity of the "),
              1);
}

// Deflections change sign between rows 4 and 5: the fit takes 4 rows.
TEST_F(Buckling_Rows, FitStopsAtTheFirstChangeOfSign) {
    Set_Amplified_Rows(8, 1000.0, 1250.0);
    buckling_results.BucklingTopY(5) = -0.1;
    Buckling_Fit fit;
    fit.i_Rows = 8;
    const Solver_Files files = Fit_And_Print(fit);
    EXPECT_EQ(fit.i_FitRows, 4);
    EXPECT_NEAR(Fitted_Capacity(), 1250.0, 1e-6);
    EXPECT_EQ(Count_Records(files.plot, "Line 18:"), 4);
    int table_rows = 0;
    for (const std::string& line : files.report)
        table_rows += line.size() == 72 && line.compare(0, 7, "       ") == 0 && line[7] >= '1' && line[7] <= '8';
    EXPECT_EQ(table_rows, 8);
}

// Two rows before the cut: a line through one point, a = 0, b = 1, R2 = 0,
// and no fitted capacity; the capacity is the last thrust with a solution.
TEST_F(Buckling_Rows, FitThroughOnePointHasNoCapacityOfItsOwn) {
    Set_Amplified_Rows(5, 1000.0, 1250.0);
    buckling_results.BucklingTopY(3) = -0.1;
    Buckling_Fit fit;
    fit.i_Rows = 5;
    Fit_And_Print(fit);
    EXPECT_EQ(fit.i_FitRows, 2);
    EXPECT_EQ(buckling_results.BucklingFitA, 0.0);
    EXPECT_EQ(buckling_results.BucklingFitB, 1.0);
    EXPECT_EQ(fit.RSquared, 0.0);
    EXPECT_FALSE(fit.b_Fitted);
    EXPECT_DOUBLE_EQ(buckling_results.BucklingCapacity, 250.0);
}

}  // namespace
