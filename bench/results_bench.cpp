// The cost of the results for use outside Korva on run (b), 500 increments
// and 50 load cases (25,050 nodes): reading its outputs into the model and
// writing the JSON, the CSV files and the HTML page, to be set against the
// engine's own run of the same input
// (Pipe_Six_Layers_500_Increments_50_Cases): together they are to cost no
// more than it.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "results/results.h"

namespace {

using namespace korva_bench;

const korva_results::Run_Output_Files kFiles{"input.txt", "report.txt", "plot.txt", "messages.txt"};

// Runs the engine once; false, having said so, when the run did not end normally.
bool Run_Large_Case(benchmark::State& state, Scratch_Directory& scratch) {
    scratch.Write_Names();
    scratch.Write_Input(Read_File(Bench_Input("pipe_six_layers_500.txt")));
    if (const int code = Run_Once(); code != 0) {
        state.SkipWithError(("the run ended with code " + std::to_string(code)).c_str());
        return false;
    }
    return true;
}

korva_results::Run_Results Read() {
    return korva_results::Read_Run_Results(kFiles, {0, "Normal end: the analysis completed.", 0}, '.');
}

// What `korva INPUT --json r.json --csv r --html r.html` adds to the run.
void Results_Of_Pipe_Six_Layers_500_Read_And_Written_As_Json_Csv_Html(benchmark::State& state) {
    Scratch_Directory scratch;
    if (!Run_Large_Case(state, scratch)) return;
    for (auto _ : state) {
        const korva_results::Run_Results r = Read();
        std::string problem;
        if (!korva_results::Write_Results_Json(r, "r.json", problem) ||
            !korva_results::Write_Results_Csv(r, "r", problem) ||
            !korva_results::Write_Results_Html(r, "r.html", problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
    }
}

// The page alone, from a model read once: the part --html adds.
void Results_Of_Pipe_Six_Layers_500_Html_Page_Written(benchmark::State& state) {
    Scratch_Directory scratch;
    if (!Run_Large_Case(state, scratch)) return;
    const korva_results::Run_Results r = Read();
    for (auto _ : state) {
        std::string problem;
        if (!korva_results::Write_Results_Html(r, "r.html", problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
    }
}

}  // namespace

BENCHMARK(Results_Of_Pipe_Six_Layers_500_Read_And_Written_As_Json_Csv_Html)->Unit(benchmark::kMillisecond);
BENCHMARK(Results_Of_Pipe_Six_Layers_500_Html_Page_Written)->Unit(benchmark::kMillisecond);
