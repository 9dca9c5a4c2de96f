#!/usr/bin/python3
"""What the Python package adds to a run, and what a study gains from cores.

    /usr/bin/python3 bench/python_bench.py --korva build-release/korva [--variants 500] [--repeats 30]

1. Overhead per run: korva.run() (input written from the model, fresh
   directory, process, results read into DataFrames) against the korva
   command alone started from Python, and against the engine's own run
   time (the "Total runtime" line of its runtime-message file).
2. A study of N variants of the undrained strength of examples/soft_clay_pile.txt
   (three load cases) on one core and on all cores.
"""
from __future__ import annotations

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "python"))

import korva  # noqa: E402

INPUT = ROOT / "examples" / "soft_clay_pile.txt"


def engine_alone(command: str, text: str, *extra: str) -> tuple[float, float]:
    """Wall time of the korva process started from Python, and the engine's own total runtime."""
    with tempfile.TemporaryDirectory() as d:
        (Path(d) / "in.txt").write_text(text)
        started = time.perf_counter()
        subprocess.run([command, "in.txt", *extra], cwd=d, capture_output=True, check=False)
        wall = time.perf_counter() - started
        messages = (Path(d) / "in.messages.txt").read_text()
    m = re.search(r"Total runtime for analysis\s*=\s*([0-9.]+)", messages)
    return wall, float(m.group(1)) if m else float("nan")


def median_ms(values) -> float:
    return 1000.0 * statistics.median(values)


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--korva", default=os.environ.get("KORVA_EXECUTABLE"), help="the korva command (a Release build)")
    p.add_argument("--variants", type=int, default=500)
    p.add_argument("--repeats", type=int, default=30)
    p.add_argument("--workers", type=int, default=os.cpu_count())
    args = p.parse_args()
    command = korva.find_korva(args.korva)
    os.environ["KORVA_EXECUTABLE"] = command
    model = korva.KorvaInput.from_file(INPUT)
    text = model.to_text()

    korva.run(model)  # warm: the command's --help probe and the page cache
    process, with_json, engine, python_run, tables = [], [], [], [], []
    for _ in range(args.repeats):
        wall, own = engine_alone(command, text)
        process.append(wall)
        engine.append(own)
        with_json.append(engine_alone(command, text, "--json", "r.json")[0])
        started = time.perf_counter()
        results = korva.run(model)
        python_run.append(time.perf_counter() - started)
        started = time.perf_counter()
        if results.data is not None:
            results.tables()
        tables.append(time.perf_counter() - started)
    print(f"korva command: {command}")
    print(f"one run of {INPUT.name}, median of {args.repeats}:")
    print(f"  engine's own total runtime          {median_ms(engine):8.1f} ms")
    print(f"  korva process started from Python   {median_ms(process):8.1f} ms")
    print(f"  the same with --json                {median_ms(with_json):8.1f} ms")
    print(f"  korva.run(model) -> Results         {median_ms(python_run):8.1f} ms")
    print(f"  every table of the Results built    {median_ms(tables):8.1f} ms (done only when asked for)")
    print(f"  overhead of korva.run over korva --json {median_ms(python_run) - median_ms(with_json):5.1f} ms")

    base_strength = model.soil_layers[0].undrained_strength_top
    variations = [{"soil_layers[0].undrained_strength_top": base_strength * (0.5 + i / args.variants),
                   "soil_layers[0].undrained_strength_bottom": base_strength * (0.5 + i / args.variants) * 5 / 3}
                  for i in range(args.variants)]
    timings = {}
    for workers in (1, args.workers):
        started = time.perf_counter()
        table = korva.study(model, variations, workers=workers, progress=False)
        timings[workers] = time.perf_counter() - started
        assert (table["code"] == 0).all(), table["code"].value_counts()
    print(f"study of {args.variants} variants (3 load cases each):")
    for workers, seconds in timings.items():
        print(f"  {workers:2d} worker(s): {seconds:6.1f} s, {1000 * seconds / args.variants:6.1f} ms per variant")
    print(f"  speed-up on {args.workers} workers: {timings[1] / timings[args.workers]:.1f}x")


if __name__ == "__main__":
    main()
