// How the cost grows with the number of increments: the finite-difference
// solve alone, and one whole load case (p-y moduli, iteration, results and
// their report), at 40, 100, 250 and 500 increments. Both grow linearly with
// the node count; see the README for the measured ratios.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "common/text_file.h"
#include "records/input_records.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "pile/load_case_iteration.h"
#include "records/pile_records.h"
#include "pile/solver_harness.h"

namespace {

using namespace korva_bench;

// A long elastic pile on a uniform soil modulus, free head with shear.
void Solve_Alone(benchmark::State& state) {
    const int increments = static_cast<int>(state.range(0));
    korva_test::Reset_Solver_Records(1);
    korva_test::Build_Uniform_Pile(720.0, increments, 1.0e10, 24.0);
    korva_test::Set_Moduli([](double x) { return 100.0 + 50.0 * x; });
    korva::pile_case_scalars.i_Type_BC = 1;
    korva::pile_case_scalars.BCShear = 10000.0;
    for (auto _ : state) {
        korva_test::Solve_Once();
        benchmark::DoNotOptimize(korva::pile_node_arrays.YAtNode(1));
    }
    if (korva::run_state.i_ErrorNumber != 0) state.SkipWithError("the solve failed");
    state.SetComplexityN(increments + 1);
}

// The soft-clay pipe of bench/data/ with the given number of increments. One
// whole run leaves the node grid and soil data in place; each timed pass then
// runs its load case again, writing the case's report, plot and runtime lines
// to files that are emptied before each pass.
void One_Load_Case(benchmark::State& state) {
    const int increments = static_cast<int>(state.range(0));
    std::string input = Read_File(Bench_Input("pipe_soft_clay_100.txt"));
    const std::string count = "NumberPileIncrements\n100\n";
    input.replace(input.find(count), count.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
    Scratch_Directory scratch;
    scratch.Write_Names();
    scratch.Write_Input(input);
    if (Run_Once() != 0 || korva::pile_case_scalars.i_NumNodes != increments + 1) {
        state.SkipWithError("the set-up run did not end normally");
        return;
    }
    korva::Run_Files& files = korva::run_files;
    korva::Open_For_Writing(files.Report_File, "case_report.txt");
    korva::Open_For_Writing(files.Plot_File, "case_plot.txt");
    korva::Open_For_Writing(files.Runtime_File, "case_messages.txt");
    for (auto _ : state) {
        korva::Rewind_And_Truncate(files.Report_File);
        korva::Rewind_And_Truncate(files.Plot_File);
        korva::Rewind_And_Truncate(files.Runtime_File);
        korva::Run_Load_Cases();
        korva::Flush_Report_Line();
    }
    if (korva::run_state.i_ErrorNumber != 0 || korva::run_state.i_NumConvergedCases != 1)
        state.SkipWithError("the load case did not converge");
    korva::Close(files.Report_File);
    korva::Close(files.Plot_File);
    korva::Close(files.Runtime_File);
    state.SetComplexityN(increments + 1);
}

}  // namespace

BENCHMARK(Solve_Alone)->Arg(40)->Arg(100)->Arg(250)->Arg(500)->Complexity(benchmark::oN);
BENCHMARK(One_Load_Case)
    ->Arg(40)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
