// Whole runs of the engine, one Run_LGO call per iteration in one process,
// on the inputs of bench/data/. A run that does not end normally fails the
// benchmark instead of timing an early stop.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"

namespace {

using namespace korva_bench;

void Time_Whole_Run(benchmark::State& state, const char* input, bool outputs_to_null_device) {
    Scratch_Directory scratch;
    scratch.Write_Names(outputs_to_null_device);
    scratch.Write_Input(Read_File(Bench_Input(input)));
    if (const int code = Run_Once(); code != 0) {
        state.SkipWithError(("the run ended with code " + std::to_string(code)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Run_Once());
}

// (a) 100 increments, one load case: target under 1 ms. The pipe is an
// elastic section; the same pipe with nonlinear EI adds its section mechanics.
void Pipe_Soft_Clay_100_Increments(benchmark::State& state) { Time_Whole_Run(state, "pipe_soft_clay_100.txt", false); }
void Pipe_Nonlinear_EI_Soft_Clay_100_Increments(benchmark::State& state) {
    Time_Whole_Run(state, "pipe_soft_clay_100_nonlinear_ei.txt", false);
}
// (b) 500 increments, 50 load cases, six layers: target under 40 ms with its
// files written; the same run with every output thrown away tells the cost
// of writing them.
void Pipe_Six_Layers_500_Increments_50_Cases(benchmark::State& state) {
    Time_Whole_Run(state, "pipe_six_layers_500.txt", false);
}
void Pipe_Six_Layers_500_Increments_50_Cases_Outputs_To_Null(benchmark::State& state) {
    Time_Whole_Run(state, "pipe_six_layers_500.txt", true);
}
// (c) three reinforced-concrete shaft sections, EI at 20 thrusts: under 30 ms.
void Shaft_Three_Sections_20_Thrusts(benchmark::State& state) {
    Time_Whole_Run(state, "shaft_three_sections_20_thrusts.txt", false);
}
// (d) the largest section (300 bars), EI at 100 thrusts: under 150 ms.
void Shaft_300_Bars_100_Thrusts(benchmark::State& state) {
    Time_Whole_Run(state, "shaft_300_bars_100_thrusts.txt", false);
}

// (e) the special analyses that solve the pile again: a pushover of 50
// displacements with free and fixed head (100 solutions) and the pile-length
// study of one load case (20 trial lengths), on a shaft with nonlinear EI.
void Shaft_Pushover_50_And_Length_Study(benchmark::State& state) {
    Time_Whole_Run(state, "shaft_pushover_50_length_study.txt", false);
}

}  // namespace

BENCHMARK(Pipe_Soft_Clay_100_Increments)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipe_Nonlinear_EI_Soft_Clay_100_Increments)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipe_Six_Layers_500_Increments_50_Cases)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipe_Six_Layers_500_Increments_50_Cases_Outputs_To_Null)->Unit(benchmark::kMillisecond);
BENCHMARK(Shaft_Three_Sections_20_Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK(Shaft_300_Bars_100_Thrusts)->Unit(benchmark::kMillisecond);
BENCHMARK(Shaft_Pushover_50_And_Length_Study)->Unit(benchmark::kMillisecond);
