// The cost of the results for use outside Korva on run (b), 500 increments
// and 50 load cases (25,050 nodes): reading its outputs into the model and
// writing the JSON, the CSV files and the HTML page, to be set against the
// engine's own run of the same input
// (Pipe_Six_Layers_500_Increments_50_Cases).
//
// The goal: `korva INPUT --json --csv --html` costs at most twice the
// processor time (user and system) of `korva INPUT`. Every benchmark here
// reports its processor time per iteration from getrusage, user and system
// apart (user_ms, system_ms), as the system part (page faults of memory
// touched for the first time, writing files) is what instruction counts
// leave out and wall times blur. The last one runs the engine alone and the
// engine with the three outputs each in a process of its own, back to back,
// and reports the ratio of their processor times (outputs_ratio).
//
// Measured on an 8-core virtual machine with other builds running (load 10
// to 22), the run alone and the whole command taken in turn 11 to 15 times
// in each of four sessions (the last lines of `whole_process.sh` measure
// the same), medians of the ratio of processor times (user + system):
//   before: 3.96 to 4.30 (single pairs 2.2 to 7.0): the run 116 to 152 ms,
//           the whole command 503 to 560 ms (user 322 to 338, system 204 to
//           224), 4,337 page faults against the run's 526. Half the system
//           time was page faults of buffers made whole and dropped: the
//           report and plot-data file read into strings, the JSON text and
//           the page built whole, the charts' copies of the node columns;
//           on this machine a first touch of a page costs tens of
//           microseconds.
//   after:  1.85 to 2.15 (single pairs 1.2 to 3.0): the run 122 to 138 ms,
//           the whole command 241 to 267 ms (user 168 to 190, system 67 to
//           82), about 1,300 page faults. The report and plot-data file are
//           mapped rather than copied, the JSON file and the page written a
//           piece at a time from one buffer of 128 KB, the charts read the
//           model's columns in place, lists of lines are made at their size,
//           records of plain fields skip the search for unreadable items,
//           and the texts of numbers that repeat (node numbers, depths, a
//           constant bending stiffness) are made once.
//   Instructions (callgrind), which the load does not change: the whole
//   command 748.5 million before, 697.3 million after, against the run's
//   395.6 million (1.89 and 1.76 times). What is left is mostly the model
//   itself (25,050 nodes of 11 columns, some 550 pages of memory), the
//   numbers' texts and the 9 MB written.
//   Then (the command's script of `whole_process.sh`, the earlier build and
//   this one taken in turn, 20 to 40 times in each of eight sessions, load 10
//   to 19): the ratio 1.66 to 2.06 before, 1.41 to 1.75 after; the whole
//   command 235 to 366 ms before (system 89 to 130), 223 to 293 ms after
//   (system 71 to 115), 1,530 page faults before and 875 after (the run
//   alone 760, the parent's share of a fork included). The staged files are
//   flushed by one syncfs of their filesystem instead of some sixty fsyncs,
//   each written under its own name in the staging folder (no name beside
//   it to rename from), the CSV folder's files compared by inode without a
//   canonical path each, and the heap grown once in large pages before the
//   model is read (on this machine a page faulted in costs some 15
//   microseconds; a large page a fraction of 512 of them). Instructions:
//   692.2 million (from 701.3). What is left: the numbers' texts (some
//   700,000 of them in three forms), the page's charts, the 9 MB copied to
//   the files and the earlier run's files freed as the new ones replace them.
//   On the same machine once quiet (load about 1), 30 pairs each, the
//   builds in turn: 1.59 and 1.38 after, 1.84 before.
#include <benchmark/benchmark.h>
#include <sys/wait.h>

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

// What `korva INPUT --json r.json --csv r --html r.html` writes after the run.
bool Write_All(const korva_results::Run_Results& r, std::string& problem) {
    return korva_results::Write_Results_Json(r, "r.json", problem) &&
           korva_results::Write_Results_Csv(r, "r", problem) && korva_results::Write_Results_Html(r, "r.html", problem);
}

// The processor time of the iterations, per iteration.
void Report_Cpu_Time(benchmark::State& state, const Cpu_Time& before) {
    const Cpu_Time after = Process_Cpu_Time();
    state.counters["user_ms"] = benchmark::Counter(after.user_ms - before.user_ms, benchmark::Counter::kAvgIterations);
    state.counters["system_ms"] = benchmark::Counter(after.system_ms - before.system_ms,
                                                     benchmark::Counter::kAvgIterations);
}

// What `korva INPUT --json r.json --csv r --html r.html` adds to the run.
void Results_Of_Pipe_Six_Layers_500_Read_And_Written_As_Json_Csv_Html(benchmark::State& state) {
    Scratch_Directory scratch;
    if (!Run_Large_Case(state, scratch)) return;
    const Cpu_Time before = Process_Cpu_Time();
    for (auto _ : state) {
        const korva_results::Run_Results r = Read();
        std::string problem;
        if (!Write_All(r, problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
    }
    Report_Cpu_Time(state, before);
}

// The page alone, from a model read once: the part --html adds.
void Results_Of_Pipe_Six_Layers_500_Html_Page_Written(benchmark::State& state) {
    Scratch_Directory scratch;
    if (!Run_Large_Case(state, scratch)) return;
    const korva_results::Run_Results r = Read();
    const Cpu_Time before = Process_Cpu_Time();
    for (auto _ : state) {
        std::string problem;
        if (!korva_results::Write_Results_Html(r, "r.html", problem)) {
            state.SkipWithError(problem.c_str());
            break;
        }
    }
    Report_Cpu_Time(state, before);
}

// The processor time of a child process that runs the engine and, when
// asked, reads and writes the results; false when it did not end well.
bool Child_Cpu_Time(bool with_outputs, Cpu_Time& time) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        bool ok = Run_Once() == 0;
        if (ok && with_outputs) {
            std::string problem;
            ok = Write_All(Read(), problem);
        }
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    time = Cpu_Time_Of(usage);
    return true;
}

// The run alone and the run with the three outputs, each in a process of
// its own (forked, so that the memory each touches is its own, as in a
// fresh `korva`), back to back: outputs_ratio is the second's processor
// time over the first's, the figure the goal is set on.
void Pipe_Six_Layers_500_Run_With_Json_Csv_Html_Against_The_Run_Alone(benchmark::State& state) {
    Scratch_Directory scratch;
    if (!Run_Large_Case(state, scratch)) return;
    Cpu_Time alone, whole;
    for (auto _ : state) {
        Cpu_Time a, w;
        if (!Child_Cpu_Time(false, a) || !Child_Cpu_Time(true, w)) {
            state.SkipWithError("a child process did not end normally");
            break;
        }
        alone.user_ms += a.user_ms;
        alone.system_ms += a.system_ms;
        whole.user_ms += w.user_ms;
        whole.system_ms += w.system_ms;
    }
    using benchmark::Counter;
    state.counters["run_cpu_ms"] = Counter(alone.Total(), Counter::kAvgIterations);
    state.counters["run_system_ms"] = Counter(alone.system_ms, Counter::kAvgIterations);
    state.counters["with_outputs_cpu_ms"] = Counter(whole.Total(), Counter::kAvgIterations);
    state.counters["with_outputs_system_ms"] = Counter(whole.system_ms, Counter::kAvgIterations);
    state.counters["outputs_ratio"] = alone.Total() > 0.0 ? whole.Total() / alone.Total() : 0.0;
}

}  // namespace

BENCHMARK(Results_Of_Pipe_Six_Layers_500_Read_And_Written_As_Json_Csv_Html)->Unit(benchmark::kMillisecond);
BENCHMARK(Results_Of_Pipe_Six_Layers_500_Html_Page_Written)->Unit(benchmark::kMillisecond);
BENCHMARK(Pipe_Six_Layers_500_Run_With_Json_Csv_Html_Against_The_Run_Alone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
