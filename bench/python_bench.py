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
   starting them, shown apart.

4. Fresh interpreters (--fresh-only for these alone): the first row of the
   first study of a fresh interpreter and of a later one (a study of one
   variant each), and a script that runs one study of the --against
   variants from its start to its end, on all workers and on one, against
   `korva --json` processes as many at a time. bench/python_bench.md keeps
   the figures.

The study's workers are each given the next variant while they run one, so
that none waits for the study's own process to take its row, and that
process does little per variant (it hands the variant on, takes its row, and
builds the table once at the end); it lists the CPU time per variant of both.
The study is faster on N workers than on one by about min(N, the worker's
time over the parent's) on free cores. Its wall times need free cores: on a
loaded machine they say little, the CPU times more.

Measured with --against-only --workers 6 under `taskset -c 2-7` (6 cores) on
a Release build, while five other engineers built and tested on the same
cores (load average 13 to 16, every core busy: the wall times say little),
400 variants of examples/soft_clay_pile.txt:

    first study of the process (12 variants, starting 6 workers): 5.52 s
    korva.study in process, 6 workers        3.79 s
    korva.study in process, 1 worker          5.53 s
    korva --json processes, 6 at a time  22.06 s
    the study is 5.8x faster than the processes and 1.5x faster than on 1 worker
    CPU per variant: the study's own process 0.66 ms (0.58 ms on 1 worker),
    its worker 14.02 ms (12.47 ms on 1 worker)

Measured again with --against-only on all 8 cores of the same machine once
it was quiet (load average about 1):

    korva.study in process, 8 workers        1.04 s
    korva.study in process, 1 worker          4.40 s
    korva --json processes, 8 at a time   5.06 s
    the study is 4.8x faster than the processes and 4.2x faster than on 1 worker
    CPU per variant: the study's own process 0.73 ms (0.26 ms on 1 worker),
    its worker 19.65 ms (10.95 ms on 1 worker)

and the code before, a minute later: 1.06 s, 3.98 s and 5.16 s (3.8x over one
worker). A single worker's time moved between 2.9 and 4.4 s from one quiet
measurement to the next; the ratio held above 3.

Three studies on 6 workers each, taking turns with the code before the
workers were given their next variant ahead, at the same load: 2.2 to 4.3 s
(3.2 s on average) now, 3.3 to 5.3 s (4.1 s) before.

At a load average of 20, before the workers were given their next variant
ahead (each waited for the study's process between two variants, which also
copied the base input per variant), the study's own process took 1.2 ms of
CPU per variant on 6 workers (0.8 ms now), and the workers spent 81% of
their time in their variants (93% now). On a quiet 8-core machine the study took
0.93 s on 8 workers and 2.85 s on 1 (3.1x), and 4.54 s as korva processes 8
at a time: a variant took one worker about 7 ms (the engine's own run 2 ms;
under load, the input written from the model with its checks took 3 ms of
CPU, the results JSON read back 0.5 ms, the reset of the engine 0.15 ms),
some twenty times what the study's own process now spends on it. The first
study of a process pays for the workers' start, once (bench/python_bench.md).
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


def workers_cpu_seconds() -> float:
    """CPU time so far of the study workers that wait for the next study."""
    ticks = 0
    for worker in _inprocess._IDLE:
        try:
            text = Path(f"/proc/{worker.process.pid}/stat").read_text()
        except OSError:
            continue
        fields = text[text.rindex(")") + 2:].split()
        ticks += int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


def timed_study(model, variations, workers: int) -> tuple:
    """A study, its wall time, and the CPU time per variant of this process
    and of the workers (which a loaded machine inflates less than the wall
    time)."""
    korva.study(model, variations[:2 * workers], workers=workers, progress=False, in_process=True)
    workers_before, cpu_before = workers_cpu_seconds(), time.process_time()
    started = time.perf_counter()
    table = korva.study(model, variations, workers=workers, progress=False, in_process=True)
    seconds = time.perf_counter() - started
    parent = (time.process_time() - cpu_before) / len(variations)
    in_workers = (workers_cpu_seconds() - workers_before) / len(variations)
    return table, seconds, parent, in_workers


def against_processes(command: str, model, variations, workers: int) -> None:
    """The study on all workers against `korva --json` processes, as many at a
    time, and against the same study on one worker, for the same inputs."""
    texts = [model.with_changes(v).to_text() for v in variations]
    table, study_seconds, parent, in_workers = timed_study(model, variations, workers)
    alone, one_worker_seconds, parent_alone, in_worker_alone = timed_study(model, variations, 1)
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
    print(f"  CPU per variant: the study's own process {1000 * parent:.2f} ms ({1000 * parent_alone:.2f} ms "
          f"on 1 worker), its worker {1000 * in_workers:.2f} ms ({1000 * in_worker_alone:.2f} ms on 1 worker)")


# A script as a user runs it: a fresh interpreter that imports the
# package, reads the input and runs one study (printing when its first
# row came, through a study of one variant first when asked).
_FRESH_SCRIPT = """
import sys, time
started = time.perf_counter()
sys.path.insert(0, {package!r})
import korva
model = korva.KorvaInput.from_file({source!r})
variations = {variations!r}
if {first_row!r}:
    t = time.perf_counter()
    korva.study(model, variations[:{first_row}], workers={workers}, progress=False, in_process=True)
    first = time.perf_counter() - t
    from_start = time.perf_counter() - started
    t = time.perf_counter()
    korva.study(model, variations[{first_row}:2 * {first_row}], workers={workers}, progress=False, in_process=True)
    print("FIRST", first, time.perf_counter() - t, from_start)
else:
    t = time.perf_counter()
    table = korva.study(model, variations, workers={workers}, progress=False, in_process=True)
    study = time.perf_counter() - t
    ended = time.time()  # the end of a script of one study
    t = time.perf_counter()
    korva.study(model, variations, workers={workers}, progress=False, in_process=True)
    print("STUDY", study, time.perf_counter() - t, bool(table["ok"].all()), ended)
"""


def fresh_script(command: str, variations, workers: int, first_row: int = 0) -> tuple[float, list[str]]:
    """The wall time of a script of one study from the start of its
    interpreter to the end of that study (the study run again after it, to
    tell a later study's time, is not counted), and what it printed."""
    code = _FRESH_SCRIPT.format(package=str(ROOT / "python"), source=str(INPUT), variations=variations,
                                workers=workers, first_row=first_row)
    started = time.time()
    out = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, check=True,
                         env={**os.environ, "KORVA_EXECUTABLE": command}).stdout
    printed = out.split()
    return (float(printed[-1]) if not first_row else time.time()) - started, printed


def fresh_interpreters(command: str, model, variations, workers: int) -> None:
    """The figures of a fresh interpreter: the first row of its first study
    and of a later one, and a script that runs one study of all variants
    (on all workers and on one) against `korva --json` processes, as many
    at a time as there are workers."""
    load_before = os.getloadavg()[0]
    firsts, laters, from_start = [], [], []
    for _ in range(5):
        _, printed = fresh_script(command, variations, workers, first_row=1)
        firsts.append(float(printed[1]))
        laters.append(float(printed[2]))
        from_start.append(float(printed[3]))
    # The study of a few variants that a script tries first.
    eights = [float(fresh_script(command, variations, workers, first_row=8)[1][1]) for _ in range(5)]
    texts = [model.with_changes(v).to_text() for v in variations]
    with tempfile.TemporaryDirectory(prefix="korva-bench-") as d:
        started = time.perf_counter()
        with ThreadPoolExecutor(max_workers=workers) as pool:
            list(pool.map(lambda it: one_command(command, it[1], Path(d) / str(it[0])), enumerate(texts)))
        process_seconds = time.perf_counter() - started
    script, printed = fresh_script(command, variations, workers)
    script_one, printed_one = fresh_script(command, variations, 1)
    study, later = float(printed[1]), float(printed[2])
    study_one, later_one = float(printed_one[1]), float(printed_one[2])
    print(f"the machine: {os.cpu_count()} cores, load average {load_before:.2f} before, "
          f"{os.getloadavg()[0]:.2f} after (1 minute)")
    print(f"a fresh interpreter ({workers} workers):")
    print(f"  first row of its first study   {median_ms(firsts):7.1f} ms (median of 5; "
          f"{1000 * min(firsts):.1f} to {1000 * max(firsts):.1f})")
    print(f"  first row of a later study     {median_ms(laters):7.1f} ms")
    print(f"  the first study's row from the interpreter's start (import korva, pandas among it, "
          f"and the input read): {median_ms(from_start):.1f} ms")
    print(f"  a first study of 8 variants    {median_ms(eights):7.1f} ms (median of 5; "
          f"{1000 * min(eights):.1f} to {1000 * max(eights):.1f})")
    print(f"  a script of one study of {len(texts)} variants, start to end: {script:.2f} s "
          f"(the study {study:.2f} s, the same study again {later:.2f} s)")
    print(f"  the same on 1 worker:          {script_one:.2f} s (the study {study_one:.2f} s, again "
          f"{later_one:.2f} s)")
    print(f"  korva --json processes, {workers} at a time: {process_seconds:.2f} s")
    print(f"  the script is {process_seconds / script:.1f}x faster than the processes; {workers} workers "
          f"against 1: {study_one / study:.1f}x in the first study, {later_one / later:.1f}x in a later one")


def main() -> None:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--korva", default=os.environ.get("KORVA_EXECUTABLE"), help="the korva command (a Release build)")
    p.add_argument("--variants", type=int, default=500)
    p.add_argument("--repeats", type=int, default=30)
    p.add_argument("--workers", type=int, default=os.cpu_count())
    p.add_argument("--against", type=int, default=400, help="variants of the study against korva processes")
    p.add_argument("--against-only", action="store_true", help="the study against korva processes alone")
    p.add_argument("--fresh-only", action="store_true", help="the figures of fresh interpreters alone")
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
    fresh_interpreters(command, model, variations[:args.against], args.workers)
    if args.fresh_only:
        return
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
