// A load case runs on the fixed records: nothing per node and nothing per
// iteration comes from the heap. Once a first pass has grown the formatting
// and line scratch texts, running the cases again takes the same number of
// allocations whatever the number of nodes and of iterations. (What is left
// is a fixed count per case: heading and summary lines built as texts.) The
// global operator new of this test program counts every allocation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "common/text_file.h"
#include "output/report_writers.h"
#include "output/run_records.h"
#include "input/input_records.h"
#include "pile/load_case_iteration.h"
#include "pile/pile_records.h"
#include "support/run_fixture.h"

namespace {
long long allocation_count = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocation_count;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace korva;
using namespace korva_test;

struct Pass_Count {
    long long allocations = 0;
    int trace_lines = 0;  // one runtime line per iteration
};

// Runs the fixture whole with `increments` increments, which leaves the pile,
// soil and cases in the records, then runs its cases again `passes` times as
// the run itself runs them, into fresh files. Counts the last pass.
Pass_Count Count_Last_Pass(const char* fixture, const std::string& increments, double tolerance, int passes) {
    Scratch_Run run;
    run.Write_Names();
    std::string input = Read_File(std::string(KORVA_TEST_DATA) + "/" + fixture);
    const std::size_t at = input.find("NumberPileIncrements\n") + std::string("NumberPileIncrements\n").size();
    input.replace(at, input.find('\n', at) - at, increments);
    run.Write_Input(input);
    EXPECT_EQ(run.Run(), 0) << run.Report();
    EXPECT_EQ(pile_case_scalars.i_NumNodes, std::stoi(increments) + 1);
    run_options.ConvergenceTolerance = tolerance;
    Pass_Count count;
    for (int pass = 1; pass <= passes; ++pass) {
        Open_For_Writing(run_files.Report_File, "again_report.txt");
        Open_For_Writing(run_files.Plot_File, "again_plot.txt");
        Open_For_Writing(run_files.Runtime_File, "again_messages.txt");
        const long long before = allocation_count;
        Run_Load_Cases();
        Flush_Report_Line();
        count.allocations = allocation_count - before;
        EXPECT_EQ(run_state.i_ErrorNumber, 0);
        EXPECT_EQ(run_state.i_NumConvergedCases, run_state.i_NumCases);
        Close(run_files.Report_File);
        Close(run_files.Plot_File);
        Close(run_files.Runtime_File);
    }
    for (const std::string& line : Split_Lines(Read_File(run.dir / "again_messages.txt")))
        if (line.rfind("Iteration ", 0) == 0) ++count.trace_lines;
    return count;
}

TEST(Load_Case_Allocations, NoneForMoreNodesOrMoreIterations) {
    for (const char* fixture : {"valid_soil_soft_clay_us.txt", "valid_us_clay_subgrade.txt"}) {
        SCOPED_TRACE(fixture);
        const Pass_Count base = Count_Last_Pass(fixture, "60", 1.0e-5, 2);
        const Pass_Count more_nodes = Count_Last_Pass(fixture, "240", 1.0e-5, 2);
        const Pass_Count more_iterations = Count_Last_Pass(fixture, "60", 1.0e-9, 2);
        EXPECT_GT(more_iterations.trace_lines, base.trace_lines);
        EXPECT_EQ(more_nodes.allocations, base.allocations);
        EXPECT_EQ(more_iterations.allocations, base.allocations);
        // Everything that is left is written once per case, not per node.
        EXPECT_LT(base.allocations, 60 * run_state.i_NumCases);
    }
}

}  // namespace
