#!/usr/bin/env bash
# What one analysis costs as a whole process, the way the command line, shell
# loops and parameter studies run it (one process per run): `korva --help`
# and `korva` on each input of bench/data/, each started afresh.
#
# For each command: the median wall time of RUNS runs (hyperfine), the page
# faults and the processor time, user and system, of one run (the medians of
# RUNS, from getrusage of the finished child) and the instructions of one run
# (perf where the processor counts them, otherwise valgrind's callgrind,
# which counts the dynamic loader's work as well). Page faults and
# instructions do not depend on what else the machine is doing; wall times
# and processor times do, so take them when it is quiet (hyperfine warns
# about outliers).
#
# Last, the outputs against the run: (b) alone and (b) with --json, --csv
# and --html, taken in turn RUNS times, so that both see the same load, and
# the ratio of their processor times (user + system), which is to stay at
# or under 2 (results_bench.cpp states the figures measured).
#
# Usage: bench/whole_process.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a Release build holding `korva` (default: build-bench)
#   RUNS       runs per command (default 30)
# WHOLE_PROCESS_QUICK=1 measures the help and input (a) only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-bench}" && pwd)"
runs="${2:-30}"
korva="$build/korva"
[ -x "$korva" ] || { echo "whole_process.sh: no korva in $build; build with -DCMAKE_BUILD_TYPE=Release" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "whole_process.sh: hyperfine is not installed" >&2; exit 2; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$root"/bench/data/*.txt "$work/"
cd "$work"

# The rows of the speed table in the README, and the command line's help.
null="--report /dev/null --plot /dev/null --messages /dev/null"
outputs="--json results.json --csv results --html results.html"
labels=("korva --help (target: under 3 ms)"
        "(a) pipe in soft clay, 100 increments, one case (target: under 5 ms, 600 page faults)"
        "(a) the same pipe with nonlinear EI"
        "(b) 500 increments, 50 load cases, six layers, files written"
        "(b) the same with --json, --csv and --html"
        "(b) the same, every output to /dev/null"
        "(c) reinforced-concrete shaft, 3 sections, EI at 20 thrusts"
        "(d) the largest section (300 bars), EI at 100 thrusts"
        "(e) pushover of 50 displacements and a pile-length study")
commands=("$korva --help"
          "$korva pipe_soft_clay_100.txt"
          "$korva pipe_soft_clay_100_nonlinear_ei.txt"
          "$korva pipe_six_layers_500.txt"
          "$korva pipe_six_layers_500.txt $outputs"
          "$korva pipe_six_layers_500.txt $null"
          "$korva shaft_three_sections_20_thrusts.txt"
          "$korva shaft_300_bars_100_thrusts.txt"
          "$korva shaft_pushover_50_length_study.txt")
if [ "${WHOLE_PROCESS_QUICK:-}" = 1 ]; then labels=("${labels[@]:0:2}"); commands=("${commands[@]:0:2}"); fi

# Median minor page faults and processor time (user, system) of RUNS runs
# of one command.
page_faults_and_time() {
    "$python" - "$runs" "$@" <<'EOF'
import resource, statistics, subprocess, sys
runs, command = int(sys.argv[1]), sys.argv[2:]
faults, user, system = [], [], []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    faults.append(after.ru_minflt - before.ru_minflt)
    user.append(1e3 * (after.ru_utime - before.ru_utime))
    system.append(1e3 * (after.ru_stime - before.ru_stime))
print("%d|%.1f ms (user %.1f, system %.1f)" % (statistics.median(faults),
      statistics.median(u + s for u, s in zip(user, system)), statistics.median(user), statistics.median(system)))
EOF
}

# The run alone and the run with its outputs, in turn: medians of the
# processor time of each and of their ratio.
outputs_against_run() {
    "$python" - "$runs" "$korva" <<'EOF'
import resource, statistics, subprocess, sys
runs, korva = int(sys.argv[1]), sys.argv[2]
def cpu(arguments):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([korva, "pipe_six_layers_500.txt", *arguments], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (1e3 * (after.ru_utime - before.ru_utime), 1e3 * (after.ru_stime - before.ru_stime))
alone, whole, ratios = [], [], []
for _ in range(runs):
    a = cpu([])
    w = cpu(["--json", "results.json", "--csv", "results", "--html", "results.html"])
    alone.append(a)
    whole.append(w)
    ratios.append(sum(w) / sum(a))
for name, times in (("run alone", alone), ("with outputs", whole)):
    print("  %-13s %.1f ms (user %.1f, system %.1f)" % (name, statistics.median(sum(t) for t in times),
          statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)))
print("  ratio, median of %d: %.2f (goal: at most 2)" % (runs, statistics.median(ratios)))
EOF
}

# Instructions of one run, and what counted them.
instructions() {
    local out
    if command -v perf >/dev/null; then
        out="$(perf stat -x, -e instructions:u "$@" 2>&1 >/dev/null | awk -F, '/instructions/ {print $1}')"
        if [[ "$out" =~ ^[0-9]+$ ]]; then echo "$out (perf, user)"; return; fi
    fi
    if command -v valgrind >/dev/null; then
        out="$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
               awk '/Collected :/ {print $NF}')"
        if [[ "$out" =~ ^[0-9]+$ ]]; then echo "$out (callgrind)"; return; fi
    fi
    echo "not counted"
}

echo "korva: $korva"
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
for k in "${!commands[@]}"; do
    read -r -a words <<< "${commands[$k]}"
    hyperfine -N --warmup 5 --runs "$runs" --export-json "$work/times.json" "${commands[$k]}" >/dev/null 2>&1
    median="$("$python" -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.2f ms (min %.2f, max %.2f)" % (r["median"]*1e3, r["min"]*1e3, r["max"]*1e3))' "$work/times.json")"
    echo "${labels[$k]}"
    echo "  wall, median of $runs: $median"
    measured="$(page_faults_and_time "${words[@]}")"
    echo "  page faults, median:  ${measured%%|*}"
    echo "  processor, median:    ${measured#*|}"
    echo "  instructions:         $(instructions "${words[@]}")"
done
if [ "${WHOLE_PROCESS_QUICK:-}" != 1 ]; then
    echo
    echo "(b) with --json, --csv and --html against (b) alone, processor time (user + system)"
    outputs_against_run
fi
