#!/usr/bin/python3
"""What the Python package adds to a run, and what a study gains from cores.

    /usr/bin/python3 bench/python_bench.py --korva build-release/korva [--variants 500] [--repeats 30]

1. Overhead per run: korva.run() (input written from the model, fresh
   directory, process, results read into DataFrames) against the korva
   command alone started from Python, and against the engine's own run
   time (the "Total runtime" line of its runtime-message file); the same
   run in process (what a study's worker does for a variant: the engine
   reset in place, LGO, the results JSON of libkorva_host, parsed) and
   its overhead over the engine's own time.
2. A study of N variants of the undrained strength of examples/soft_clay_pile.txt
   (three load cases) on one core and on all cores, in process and with a
   korva process per variant.
3. 400 of those variants (--against) as a study on all cores against the
   same inputs run as `korva --json` processes, as many at a time as there
   are workers, one folder each, and against the same study on one worker;
   the numbers compared. A study keeps its worker processes for the next
   study of the process: the first study of a process also pays for
   starting them (and, once, multiprocessing's fork server, which imports
   the package), shown apart.

Measured with --against-only on a Release build, 8 cores (x86-64), while
seven other engineers built and tested on the same machine (load average 20
to 24, three times the cores: the figures are inflated and the speed-up over
one worker is far below what free cores give), 400 variants of
examples/soft_clay_pile.txt:

    first study of the process (16 variants, starting 8 workers): 10.93 s
    korva.study in process, 8 workers        3.57 s
    korva.study in process, 1 worker          4.56 s
    korva --json processes, 8 at a time  22.32 s
    the study is 6.3x faster than the processes and 1.3x faster than on 1 worker

and again at a load average of 13:

    first study of the process (16 variants, starting 8 workers): 3.98 s
    korva.study in process, 8 workers        1.34 s
    korva.study in process, 1 worker          2.33 s
    korva --json processes, 8 at a time  10.15 s
    the study is 7.6x faster than the processes and 1.7x faster than on 1 worker

A variant costs its worker about 5 ms of CPU time (2 ms of it the engine's
own run, 0.15 ms the reset of the engine, the rest writing and reading the
results JSON) and the study's own process about 0.5 ms (its input written,
its row taken): nearly all of the work lies in the workers, so on free cores
eight should run several times as fast as one. That is not shown here: under
this load a variant took 6 ms on one worker and 28 ms on each of eight. The first study of a process pays for the fork server's
import of the package (pandas) and the workers' start, once.
"""
from __future__ import annotations

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "python"))

import korva  # noqa: E402
from korva import _inprocess  # noqa: E402
from korva import _results_json as rj  # noqa: E402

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


def in_process_once(engine: _inprocess.Engine, text: str) -> tuple[float, float]:
    """Wall time of one variant in process (engine reset, LGO, results JSON
    written and parsed), and the engine's own total runtime."""
    started = time.perf_counter()
    engine.run(text.encode(), "in.txt", with_texts=False)
    wall = time.perf_counter() - started
    messages = (engine.work / "run" / "in.messages.txt").read_text()
    m = re.search(r"Total runtime for analysis\s*=\s*([0-9.]+)", messages)
    return wall, float(m.group(1)) if m else float("nan")


def one_command(command: str, text: str, folder: Path) -> dict:
    """One input as its own `korva --json` process in its own folder: the
    numbers a study row carries."""
    folder.mkdir()
    (folder / "in.txt").write_text(text)
    subprocess.run([command, "in.txt", "--json", "in.json"], cwd=folder, capture_output=True, check=False)
    return rj.case_metrics(json.loads((folder / "in.json").read_text()))


def against_processes(command: str, model, variations, workers: int) -> None:
    """The study on all workers against `korva --json` processes, as many at a
    time, and against the same study on one worker, for the same inputs."""
    texts = [model.with_changes(v).to_text() for v in variations]
    started = time.perf_counter()
    table = korva.study(model, variations, workers=workers, progress=False, in_process=True)
    study_seconds = time.perf_counter() - started
    started = time.perf_counter()
    alone = korva.study(model, variations, workers=1, progress=False, in_process=True)
    one_worker_seconds = time.perf_counter() - started
    with tempfile.TemporaryDirectory(prefix="korva-bench-") as d:
        started = time.perf_counter()
        with ThreadPoolExecutor(max_workers=workers) as pool:
            rows = list(pool.map(lambda it: one_command(command, it[1], Path(d) / str(it[0])), enumerate(texts)))
        process_seconds = time.perf_counter() - started
    same = all(all(table.loc[i, k] == v for k, v in row.items()) for i, row in enumerate(rows))
    same = same and table.drop(columns="seconds").equals(alone.drop(columns="seconds"))
    print(f"{len(texts)} variants on {workers} workers:")
    print(f"  korva.study in process, {workers} workers      {study_seconds:6.2f} s")
    print(f"  korva.study in process, 1 worker        {one_worker_seconds:6.2f} s")
    print(f"  korva --json processes, {workers} at a time {process_seconds:6.2f} s")
    print(f"  the study is {process_seconds / study_seconds:.1f}x faster than the processes and "
          f"{one_worker_seconds / study_seconds:.1f}x faster than on 1 worker; same numbers: {same}")


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--korva", default=os.environ.get("KORVA_EXECUTABLE"), help="the korva command (a Release build)")
    p.add_argument("--variants", type=int, default=500)
    p.add_argument("--repeats", type=int, default=30)
    p.add_argument("--workers", type=int, default=os.cpu_count())
    p.add_argument("--against", type=int, default=400, help="variants of the study against korva processes")
    p.add_argument("--against-only", action="store_true", help="the study against korva processes alone")
    args = p.parse_args()
    command = korva.find_korva(args.korva)
    os.environ["KORVA_EXECUTABLE"] = command
    model = korva.KorvaInput.from_file(INPUT)
    text = model.to_text()

    korva.run(model)  # warm: the command's --help probe and the page cache
    base_strength = model.soil_layers[0].undrained_strength_top
    variations = [{"soil_layers[0].undrained_strength_top": base_strength * (0.5 + i / args.variants),
                   "soil_layers[0].undrained_strength_bottom": base_strength * (0.5 + i / args.variants) * 5 / 3}
                  for i in range(args.variants)]
    started = time.perf_counter()
    korva.study(model, variations[:2 * args.workers], workers=args.workers, progress=False, in_process=True)
    print(f"first study of the process ({2 * args.workers} variants, starting {args.workers} workers): "
          f"{time.perf_counter() - started:.2f} s")
    against_processes(command, model, variations[:args.against], args.workers)
    if args.against_only:
        return
    engine_here = _inprocess.engine_for(_inprocess.require_libraries(command))
    process, with_json, engine, python_run, tables, inside, inside_own, run_inside = [], [], [], [], [], [], [], []
    for _ in range(args.repeats):
        wall, own = in_process_once(engine_here, text)
        inside.append(wall)
        inside_own.append(own)
        started = time.perf_counter()
        korva.run(model, in_process=True)
        run_inside.append(time.perf_counter() - started)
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
    print(f"  a variant in process (study worker) {median_ms(inside):8.1f} ms")
    print(f"  ... the engine's own time in it     {median_ms(inside_own):8.1f} ms")
    print(f"  ... overhead over the engine's time {median_ms([w - o for w, o in zip(inside, inside_own)]):8.1f} ms")
    print(f"  korva.run(model, in_process=True)   {median_ms(run_inside):8.1f} ms")

    print(f"study of {args.variants} variants (3 load cases each):")
    for in_process, how in ((True, "in process"), (False, "a korva process per variant")):
        timings = {}
        for workers in (1, args.workers):
            started = time.perf_counter()
            table = korva.study(model, variations, workers=workers, progress=False, in_process=in_process)
            timings[workers] = time.perf_counter() - started
            assert (table["code"] == 0).all(), table["code"].value_counts()
        for workers, seconds in timings.items():
            print(f"  {how}, {workers:2d} worker(s): {seconds:6.2f} s, "
                  f"{1000 * seconds / args.variants:6.2f} ms per variant")
        print(f"  {how}, speed-up on {args.workers} workers: {timings[1] / timings[args.workers]:.1f}x")


if __name__ == "__main__":
    main()
