"""``python3 -m korva batch FILES... -j N --summary summary.csv``: many
input files run side by side, for those who do not write Python."""
from __future__ import annotations

import argparse
import sys
from pathlib import Path

import pandas as pd

from .errors import KorvaNotFoundError
from .study import run_tasks

# The exit status of one run, as the korva command gives it.
def exit_status(code) -> int:
    if code is None:
        return 5
    if code == 0:
        return 0
    if code < 0:
        return 2 if code == -500 else 1
    if 100 <= code <= 199:
        return 3
    if 200 <= code <= 299:
        return 4
    return 5


def _parser() -> argparse.ArgumentParser:
    p = argparse.ArgumentParser(
        prog="python3 -m korva batch",
        description="Run many Korva input files side by side. Each run's report, plot-data, runtime-message "
                    "and results files are written beside its input (or in --out), as korva FILE does.")
    p.add_argument("files", nargs="+", type=Path, help="input files")
    p.add_argument("-j", "--jobs", type=int, default=None, help="runs at a time (default: all cores)")
    p.add_argument("--summary", type=Path, help="CSV file of one row per input: code, words, message and the "
                                                "pile-head results of every load case")
    p.add_argument("--out", type=Path, help="directory for the output files (default: beside each input)")
    p.add_argument("--korva", help="the korva command (default: $KORVA_EXECUTABLE, then PATH)")
    p.add_argument("--timeout", type=float, help="seconds a run may take before it is stopped")
    p.add_argument("--scheduler", help="address of a Dask scheduler to run on instead of this machine")
    p.add_argument("-q", "--quiet", action="store_true", help="no progress bar")
    return p


def main(argv: list[str] | None = None) -> int:
    args = _parser().parse_args(argv)
    missing = [f for f in args.files if not f.is_file()]
    if missing:
        print(f"korva batch: no such file: {missing[0]}", file=sys.stderr)
        return 64
    if args.jobs is not None and args.jobs < 1:
        print("korva batch: -j needs a number of runs of 1 or more", file=sys.stderr)
        return 64
    names = [f.name for f in args.files]
    clashes = {n for n in names if names.count(n) > 1}
    if args.out is not None and clashes:
        print(f"korva batch: several inputs are named {sorted(clashes)[0]}; their outputs would overwrite each "
              "other in --out", file=sys.stderr)
        return 64
    tasks = {i: (f.read_bytes(), f.name, True) for i, f in enumerate(args.files)}
    client = None
    if args.scheduler:
        from distributed import Client

        client = Client(args.scheduler)
    try:
        rows = run_tasks(tasks, korva=args.korva, timeout=args.timeout, workers=args.jobs, client=client,
                         progress=not args.quiet, description="korva batch")
    except KorvaNotFoundError as e:
        print(f"korva batch: {e}", file=sys.stderr)
        return 5
    finally:
        if client is not None:
            client.close()
    for i, f in enumerate(args.files):
        _place_outputs(rows[i].get("_files") or {}, f, args.out)
    hidden = ("variant", "_units", "_files")
    table = pd.DataFrame([{"file": str(f), **{k: v for k, v in rows[i].items() if k not in hidden}}
                          for i, f in enumerate(args.files)])
    if args.summary is not None:
        table.to_csv(args.summary, index=False)
    worst = max(exit_status(rows[i].get("code")) for i in rows)
    if not args.quiet:
        failed = table[[exit_status(c) >= 3 for c in table["code"]]]
        print(f"{len(table)} runs, {len(table) - len(failed)} completed"
              + (f"; {len(failed)} failed: " + ", ".join(failed["file"]) if len(failed) else ""), file=sys.stderr)
    return worst


def _place_outputs(files: dict[str, bytes], source: Path, out: Path | None) -> None:
    """The output files of one run beside its input (or in ``out``)."""
    target = out if out is not None else source.parent
    target.mkdir(parents=True, exist_ok=True)
    for name, content in files.items():
        (target / name).write_bytes(content)
