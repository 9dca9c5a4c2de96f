// A load case runs on the fixed records and kept texts: once a first pass has
// grown the formatting and line scratch texts, running the cases again takes
// nothing from the heap, whatever the number of nodes and of iterations, for
// converged and failed cases alike. The global operator new of this test
// program counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>
#include <string>

#include "common/text_file.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "pile/load_case_iteration.h"
#include "run/run_steps.h"
#include "records/pile_records.h"
#include "support/run_fixture.h"

namespace {
long long allocation_count = 0;
}  // namespace

// Kept out of line: inlined into a caller, g++ pairs the malloc or the free
// with the call of the other operator there and warns of a mismatched release.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocation_count;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace korva;
using namespace korva_test;

struct Pass_Count {
    long long allocations = 0;
    int trace_lines = 0;  // one runtime line per iteration
    std::string report;   // what the last pass wrote
};

struct Pass_Setup {
    const char* fixture;
    std::string increments;  // empty: the fixture's own
    double tolerance = 0.0;  // 0: the fixture's own
    bool all_converge = true;
    void (*before_passes)() = nullptr;  // changes the records after the run
};

// Runs the fixture whole, which leaves the pile, soil and cases in the
// records, then runs its cases again `passes` times as the run itself runs
// them, into fresh files. Counts the last pass.
Pass_Count Count_Last_Pass(const Pass_Setup& setup, int passes = 2) {
    Scratch_Run run;
    run.Write_Names();
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/" + setup.fixture);
    if (!setup.increments.empty()) {
        const std::string key = "NumberPileIncrements\n";
        const std::size_t at = input.find(key) + key.size();
        input.replace(at, input.find('\n', at) - at, setup.increments);
    }
    run.Write_Input(input);
    const int code = run.Run();
    if (setup.all_converge) {
        EXPECT_EQ(code, 0) << run.Report();
    }
    if (!setup.increments.empty()) {
        EXPECT_EQ(pile_case_scalars.i_NumNodes, std::stoi(setup.increments) + 1);
    }
    if (setup.tolerance > 0.0) run_options.ConvergenceTolerance = setup.tolerance;
    if (setup.before_passes) setup.before_passes();
    Pass_Count count;
    for (int pass = 1; pass <= passes; ++pass) {
        Open_For_Writing(run_files.Report_File, "again_report.txt");
        Open_For_Writing(run_files.Plot_File, "again_plot.txt");
        Open_For_Writing(run_files.Runtime_File, "again_messages.txt");
        // A case that fails for good leaves the error word set, as the run does.
        run_state.i_ErrorNumber = 0;
        const long long before = allocation_count;
        Run_Load_Cases(Run_Load_Case_Hooks());
        Flush_Report_Line();
        count.allocations = allocation_count - before;
        if (setup.all_converge) {
            EXPECT_EQ(run_state.i_ErrorNumber, 0);
            EXPECT_EQ(run_state.i_NumConvergedCases, run_state.i_NumCases);
        }
        Close(run_files.Report_File);
        Close(run_files.Plot_File);
        Close(run_files.Runtime_File);
    }
    for (const std::string& line : Split_Lines(Read_File(run.dir / "again_messages.txt")))
        if (line.rfind("Iteration ", 0) == 0) ++count.trace_lines;
    count.report = Read_File(run.dir / "again_report.txt");
    return count;
}

TEST(Load_Case_Allocations, NoneForMoreNodesOrMoreIterations) {
    for (const char* fixture : {"valid_soil_soft_clay_us.txt", "valid_us_clay_subgrade.txt"}) {
        SCOPED_TRACE(fixture);
        const Pass_Count base = Count_Last_Pass({fixture, "60", 1.0e-5});
        const Pass_Count more_nodes = Count_Last_Pass({fixture, "240", 1.0e-5});
        const Pass_Count more_iterations = Count_Last_Pass({fixture, "60", 1.0e-9});
        EXPECT_GT(more_iterations.trace_lines, base.trace_lines);
        EXPECT_EQ(base.allocations, 0);
        EXPECT_EQ(more_nodes.allocations, 0);
        EXPECT_EQ(more_iterations.allocations, 0);
    }
}

// The common printing paths: each fixture brings its own headings, notes and
// records into the case report.
TEST(Load_Case_Allocations, NoneOnTheCommonReportPaths) {
    const struct {
        const char* fixture;
        const char* shows;  // a line only this path writes
    } paths[] = {
        {"valid_soil_soft_clay_us.txt", "* The above values of total stress are combined axial and bending stresses. "},
        {"valid_us_clay_subgrade.txt",
         "* This analysis computed pile response using nonlinear moment-curvature rela-  "},
        {"valid_soil_sand_us.txt", "Output Summary for Load Case No. 1:"},
        {"valid_si_per_case_profiles.txt", "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)"},
        {"valid_us_lrfd.txt", "Distributed Lateral Loads for LRFD:"},
        {"valid_us_length_study_elastic_subgrade.txt", "Pile-head Deflection vs. Pile Length for Load Case 1"},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.fixture);
        const Pass_Count count = Count_Last_Pass({path.fixture, "", 0.0, true, nullptr});
        EXPECT_NE(count.report.find(path.shows), std::string::npos);
        EXPECT_EQ(count.allocations, 0);
    }
}

// A failed case writes its error block, advice and runtime messages instead.
TEST(Load_Case_Allocations, NoneForFailedCases) {
    const struct {
        Pass_Setup setup;
        const char* shows;
    } paths[] = {
        {{"solver_no_convergence_us.txt", "", 0.0, false}, "  ****  Runtime Error No. 10  ****  "},
        {{"solver_deflection_limit_us.txt", "", 0.0, false}, "**** Runtime Error No. 9 ****"},
        // A head load that is not a number fails the first case at its first
        // pass, with a runtime line for each node.
        {{"valid_us_clay_subgrade.txt", "", 0.0, false,
          [] { load_cases.Load1(1) = std::numeric_limits<double>::quiet_NaN(); }},
         "**** Runtime Error No. 28 ****"},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.setup.fixture);
        const Pass_Count count = Count_Last_Pass(path.setup);
        EXPECT_NE(count.report.find(path.shows), std::string::npos);
        EXPECT_EQ(count.allocations, 0);
    }
}

}  // namespace
