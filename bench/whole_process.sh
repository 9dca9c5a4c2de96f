#!/usr/bin/env bash
# What one analysis costs as a whole process, the way the command line, shell
# loops and parameter studies run it (one process per run): `korva --help`
# and `korva` on each input of bench/data/, each started afresh.
#
# For each command: the median wall time of RUNS runs (hyperfine), the page
# faults of one run (the median of RUNS, from the kernel's count for the
# finished child) and the instructions of one run (perf where the processor
# counts them, otherwise valgrind's callgrind, which counts the dynamic
# loader's work as well). Page faults and instructions do not depend on
# what else the machine is doing; wall times do, so take them when it is
# quiet (hyperfine warns about outliers).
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
labels=("korva --help (target: under 3 ms)"
        "(a) pipe in soft clay, 100 increments, one case (target: under 5 ms, 600 page faults)"
        "(a) the same pipe with nonlinear EI"
        "(b) 500 increments, 50 load cases, six layers, files written"
        "(b) the same, every output to /dev/null"
        "(c) reinforced-concrete shaft, 3 sections, EI at 20 thrusts"
        "(d) the largest section (300 bars), EI at 100 thrusts"
        "(e) pushover of 50 displacements and a pile-length study")
commands=("$korva --help"
          "$korva pipe_soft_clay_100.txt"
          "$korva pipe_soft_clay_100_nonlinear_ei.txt"
          "$korva pipe_six_layers_500.txt"
          "$korva pipe_six_layers_500.txt $null"
          "$korva shaft_three_sections_20_thrusts.txt"
          "$korva shaft_300_bars_100_thrusts.txt"
          "$korva shaft_pushover_50_length_study.txt")
if [ "${WHOLE_PROCESS_QUICK:-}" = 1 ]; then labels=("${labels[@]:0:2}"); commands=("${commands[@]:0:2}"); fi

# Median minor page faults of RUNS runs of one command.
page_faults() {
    "$python" - "$runs" "$@" <<'EOF'
import resource, statistics, subprocess, sys
runs, command = int(sys.argv[1]), sys.argv[2:]
faults = []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_minflt
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    faults.append(resource.getrusage(resource.RUSAGE_CHILDREN).ru_minflt - before)
print(int(statistics.median(faults)))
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
    echo "  page faults, median:  $(page_faults "${words[@]}")"
    echo "  instructions:         $(instructions "${words[@]}")"
done
