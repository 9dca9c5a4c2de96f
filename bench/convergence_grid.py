#!/usr/bin/env python3
"""Study grid of a reinforced-concrete drilled shaft whose moments straddle
the cracking moment: pile length times friction angle of the sand layer,
three lateral loads each. Runs the command-line host on every variant and
prints, for the whole grid, the cases without solution, the cases that
converged on the continued iteration, the converged cases whose report
lacks the equilibrium verification, and the scatter of head deflection
against length (the largest departure of a head deflection from the straight
line through its two neighbours in length, relative to the deflection).

    bench/convergence_grid.py build/korva [--lengths 41] [--angles 11]
        [--increments 100] [--iterations 200] [--jobs 2] [--table FILE]

With --table, every case's head deflection is written as
"length angle case deflection" lines, for comparing two builds.
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys
import tempfile

TEMPLATE = """KORVAP10
TITLE
RC drilled shaft D = 1.2 m, 24 bars 32 mm, cover 75 mm
Soft clay over API sand over stiff clay with free water
Free head, cyclic, H = 200/400/800 kN, N = 1500 kN


OPTIONS
Units SI
ComputeEIOnly NO
Loading CYCLIC
100.0
UseLRFD NO
UseLayeringCorrection NO
UseinSoilsofSameType NO
UseOpppositeDirectionLoadforBatterandSoilMovement YES
UsePYModifiers NO
UseTipShear NO
ComputeKmatrix NO
ComputePushover NO
ComputePileBuckling NO
PrintPYCurves NO
PrintNarrowReport NO
ComputeShearCapacity NO
UseDistributedLoading NO
UseSoilMovement NO
NumberPileIncrements
{increments}
IterationsLimit
{iterations}
MaxDeflectionLimit
2.54
ConvergenceTolerance
2.54e-07
PrintSummaryOnly NO
5
ComputeInteraction NO
END OPTIONS
SECTIONS
1
1
1
{length!r}
0.0
1200.0
35000.0
19.0
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
420000.0
200000000.0
24
1
32
32.0
804.2
75.0
0.0
Unconfined Section
SOIL LAYERS
3
1 0.0 4.0
8.0 20.0 0.02
8.0 20.0 0.02
7 4.0 12.0
9.5 {angle!r} 0.0
9.5 {angle!r} 0.0
3 12.0 40.0
10.0 120.0 0.005 0.0
10.0 120.0 0.005 0.0
PILE BATTER AND SLOPE
0.0
0.0
LOADING
3
1 1 200.0 0.0 1500.0 1
2 1 400.0 0.0 1500.0 1
3 1 800.0 0.0 1500.0 1
END
"""


def run_variant(korva, length, angle, increments, iterations):
    with tempfile.TemporaryDirectory() as tmp:
        d = pathlib.Path(tmp)
        (d / "in.txt").write_text(TEMPLATE.format(length=length, angle=angle, increments=increments,
                                                  iterations=iterations))
        subprocess.run([korva, "in.txt"], cwd=d, capture_output=True)
        report = (d / "in.report.txt").read_text()
        messages = (d / "in.messages.txt").read_text()
    heads = {int(c): float(y) for c, y in
             re.findall(r"Output Summary for Load Case No\. (\d+):\s+Pile-head deflection\s+=\s+(\S+)", report)}
    verified = report.count("Output Verification: Computed forces and moments are within")
    failed = re.findall(r"The analysis ended due to runtime error No\. (\d+)\.", messages)
    continued = [int(n) for n in re.findall(r"has converged on the continued iteration after (\d+) more", messages)]
    return length, angle, heads, verified, failed, continued


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("korva")
    parser.add_argument("--lengths", type=int, default=41)
    parser.add_argument("--angles", type=int, default=11)
    parser.add_argument("--increments", type=int, default=100)
    parser.add_argument("--iterations", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--table")
    args = parser.parse_args()
    korva = str(pathlib.Path(args.korva).resolve())
    lengths = [15.0 + 20.0 * i / max(args.lengths - 1, 1) for i in range(args.lengths)]
    angles = [28.0 + 10.0 * j / max(args.angles - 1, 1) for j in range(args.angles)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda v: run_variant(korva, v[0], v[1], args.increments, args.iterations),
                             [(L, a) for a in angles for L in lengths]))

    cases = sum(3 for _ in runs)
    no_solution = [(L, a, f) for L, a, _, _, f, _ in runs if f]
    unverified = [(L, a) for L, a, heads, verified, _, _ in runs if verified != len(heads)]
    extra = [n for *_, c in runs for n in c]
    continued = len(extra)
    print(f"variants {len(runs)}, cases {cases}, increments {args.increments}, iterations {args.iterations}")
    print(f"variants with a case without solution: {len(no_solution)}")
    for L, a, f in no_solution:
        print(f"  length {L:.3f} angle {a:.3f}: runtime errors {', '.join(f)}")
    print(f"cases converged on the continued iteration: {continued}"
          + (f", after {min(extra)} to {max(extra)} more iterations" if extra else ""))
    print(f"variants with a converged case lacking the equilibrium verification: {len(unverified)}")

    # Scatter against length: for each angle and load, the departure of each
    # interior head deflection from the line through its neighbours, and the
    # largest rise of head deflection from one length to the next longer one.
    by_key = {}
    for L, a, heads, *_ in runs:
        if len(heads) == 3:
            for c, y in heads.items():
                by_key.setdefault((a, c), []).append((L, y))
    worst = 0.0
    rise = 0.0
    for series in by_key.values():
        series.sort()
        for (L0, y0), (L1, y1), (L2, y2) in zip(series, series[1:], series[2:]):
            line = y0 + (y2 - y0) * (L1 - L0) / (L2 - L0)
            worst = max(worst, abs(y1 - line) / abs(y1))
        for (L0, y0), (L1, y1) in zip(series, series[1:]):
            rise = max(rise, (abs(y1) - abs(y0)) / abs(y0))
    print(f"largest departure of head deflection from its neighbours in length: {100.0 * worst:.2f} %")
    print(f"largest rise of head deflection with a longer pile: {100.0 * rise:.2f} %")

    if args.table:
        with open(args.table, "w") as out:
            for L, a, heads, *_ in runs:
                for c, y in heads.items():
                    out.write(f"{L!r} {a!r} {c} {y!r}\n")
    return 1 if no_solution or unverified else 0


if __name__ == "__main__":
    sys.exit(main())
