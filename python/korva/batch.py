"""``python3 -m korva batch FOLDERS-OR-FILES... -j N --summary summary.csv``:
many input files run side by side, for those who do not write Python.

Only Korva input files are run, known by their first line (the signature
KORVAP10), never by their name: a folder that already holds the reports,
plot-data and results of an earlier batch runs the same inputs again.

Each input is run where it lies by a korva process, so that its report
names its folder. Its outputs are put beside it (or in --out) as one set,
all or nothing: the set of the earlier run of that input is replaced
whole, and removed when this batch's run of it was lost, so that no output
of an earlier batch stands beside the input as if it were this one's."""
from __future__ import annotations

import argparse
import os
import sys
import tempfile
from pathlib import Path

import pandas as pd

from ._placing import placing
from .errors import KorvaNotFoundError
from .model.input import SIGNATURE
from .study import INTEGER_COLUMNS, run_tasks

# The files a run writes beside its input, after the input's stem.
OUTPUT_SUFFIXES = (".report.txt", ".plot.txt", ".messages.txt", ".results.json")

# How much of a file is read to find its first line that is not blank.
_FIRST_LINE_LIMIT = 1 << 16

# The batch's own exit statuses, beside those of its runs (0 to 5, as the
# korva command gives them): bad arguments or inputs whose outputs clash,
# nothing run; and a failure of the batch itself (outputs not put in place,
# earlier outputs not removed, the summary not written), after the runs.
USAGE_STATUS = 64
BATCH_FAILED_STATUS = 7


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
    p.add_argument("files", nargs="+", type=Path, metavar="FOLDER_OR_FILE",
                   help="input files, or folders whose input files are run (files whose first line is not the "
                        f"signature {SIGNATURE}, such as the outputs of runs, are left alone)")
    p.add_argument("-r", "--recursive", action="store_true", help="take the input files of sub-folders too")
    p.add_argument("-j", "--jobs", type=int, default=None, help="runs at a time (default: all cores)")
    p.add_argument("--summary", type=Path, help="CSV file of one row per input: code, words, message, warnings "
                                                "and the pile-head results of every load case, each column "
                                                "headed with its unit")
    p.add_argument("--out", type=Path, help="directory for the output files (default: beside each input)")
    p.add_argument("--korva", help="the korva command (default: $KORVA_EXECUTABLE, then PATH)")
    p.add_argument("--timeout", type=float, help="seconds a run may take before it is stopped")
    p.add_argument("--scheduler", help="address of a Dask scheduler to run on instead of this machine")
    p.add_argument("-q", "--quiet", action="store_true", help="no progress bar")
    return p


def is_input_file(path: Path) -> bool:
    """Whether the file's first line that is not blank begins with the
    signature, as korva itself reads it (an editor's byte-order mark and a
    quoted signature are accepted; what follows the eight characters is a
    comment)."""
    try:
        with open(path, "rb") as f:
            head = f.read(_FIRST_LINE_LIMIT)
    except OSError:
        return False
    text = head.decode("latin-1")
    if text.startswith("\xef\xbb\xbf"):
        text = text[3:]
    for line in text.splitlines():
        item = line.strip(" \t")
        if not item:
            continue
        if item[0] in "'\"":
            item = item[1:]
        return item[:len(SIGNATURE)] == SIGNATURE
    return False


def collect_inputs(paths: list[Path], recursive: bool = False) -> tuple[list[Path], list[Path], list[Path]]:
    """(input files in order, files left alone as not inputs, paths that do
    not exist). A folder gives its files sorted by name; a file named twice
    runs once."""
    inputs: list[Path] = []
    skipped: list[Path] = []
    missing: list[Path] = []
    seen: set[Path] = set()
    for path in paths:
        if path.is_dir():
            found = sorted(f for f in (path.rglob("*") if recursive else path.iterdir()) if f.is_file())
        elif path.is_file():
            found = [path]
        else:
            missing.append(path)
            continue
        for f in found:
            key = f.resolve()
            if key in seen:
                continue
            seen.add(key)
            (inputs if is_input_file(f) else skipped).append(f)
    return inputs, skipped, missing


def summary_table(files: list[Path], rows: dict[int, dict]) -> pd.DataFrame:
    """A row per input. A column of numbers is headed with their unit
    ("case1_head_deflection [in]"); inputs in other units fill a column of
    their own ("... [m]"), so no column mixes units."""
    records: list[dict] = []
    order: dict[str, list[str]] = {}
    for i, f in enumerate(files):
        row, units = rows[i], rows[i].get("_units") or {}
        record = {"file": str(f)}
        for key, v in row.items():
            if key in ("variant", "_units", "_files"):
                continue
            if key == "seconds":
                column = "time [s]"
            elif units.get(key):
                column = f"{key} [{units[key]}]"
            else:
                column = key
            record[column] = v
            order.setdefault(key, [])
            if column not in order[key]:
                order[key].append(column)
        records.append(record)
    columns = [c for key in order for c in order[key]]
    if "time [s]" in columns:  # last, as in a study's table
        columns.remove("time [s]")
        columns.append("time [s]")
    table = pd.DataFrame(records, columns=["file", *columns])
    for column in INTEGER_COLUMNS:
        if column in table.columns:
            table[column] = table[column].astype("Int64")
    return table


def _outputs_folder(source: Path, out: Path | None) -> Path:
    return out if out is not None else source.parent


def output_clash(files: list[Path], out: Path | None, summary: Path | None = None) -> str | None:
    """What refuses a batch before anything runs: two inputs whose outputs
    share names (pile.txt and pile.dat both write pile.report.txt, and so
    do two pile.txt in one --out), an output that is another input, or a
    summary that is an input or an output."""
    owners: dict[str, Path] = {}
    inputs = {os.path.realpath(f): f for f in files}
    if summary is not None and os.path.realpath(summary) in inputs:
        return f"the summary {summary} would overwrite the input {inputs[os.path.realpath(summary)]}"
    for f in files:
        folder = os.path.realpath(_outputs_folder(f, out))
        for suffix in OUTPUT_SUFFIXES:
            target = os.path.join(folder, f.stem + suffix)
            if target in owners:
                return (f"{owners[target]} and {f} would both write {target}: their outputs would overwrite "
                        "each other; rename one, or run them in batches of their own")
            if target in inputs:
                return f"the outputs of {f} would overwrite the input {inputs[target]}; rename one of them"
            owners[target] = f
    if summary is not None and os.path.realpath(summary) in owners:
        return f"the summary {summary} would overwrite an output of {owners[os.path.realpath(summary)]}"
    return None


def _place_outputs(files: dict[str, bytes], source: Path, out: Path | None) -> list[str]:
    """The output files of one run beside its input (or in ``out``), as one
    set that replaces the earlier run's whole: an output this run did not
    give (a run lost, a results file not written) is removed, not left
    from before. Returns the earlier outputs removed so; raises OSError
    with the folder as it was."""
    names = [source.stem + suffix for suffix in OUTPUT_SUFFIXES]
    new = {name: content for name, content in files.items() if name in names}
    with placing(_outputs_folder(source, out)) as place:
        folder = _outputs_folder(source, out)
        removed = [name for name in names if name not in new and os.path.lexists(folder / name)]
        place(new, replace=names)
    return removed


def _write_summary(table: pd.DataFrame, path: Path) -> None:
    """The summary CSV whole or not at all (a summary of an earlier batch
    is removed when this one's cannot be written)."""
    folder = path.parent if str(path.parent) else Path(".")
    fd, staged = tempfile.mkstemp(prefix=f".{path.name}.", dir=folder)
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as f:
            table.to_csv(f, index=False)
            f.flush()
            os.fsync(f.fileno())
        os.replace(staged, path)
    except BaseException:
        try:
            os.unlink(staged)
        finally:
            if os.path.lexists(path) and path.is_file():
                path.unlink()
        raise


def main(argv: list[str] | None = None) -> int:
    args = _parser().parse_args(argv)
    files, skipped, missing = collect_inputs(args.files, args.recursive)
    if missing:
        print(f"korva batch: no such file or folder: {missing[0]}", file=sys.stderr)
        return USAGE_STATUS
    if args.jobs is not None and args.jobs < 1:
        print("korva batch: -j needs a number of runs of 1 or more", file=sys.stderr)
        return USAGE_STATUS
    # The outputs of earlier runs of these inputs are expected beside them;
    # only other files that are not inputs are worth a word.
    own = {f.parent / f"{f.stem}{suffix}" for f in files for suffix in OUTPUT_SUFFIXES}
    skipped = [f for f in skipped if f not in own]
    if skipped and (not args.quiet or not files):
        shown = ", ".join(str(f) for f in skipped[:5]) + (f" and {len(skipped) - 5} more" if len(skipped) > 5 else "")
        print(f"korva batch: {len(skipped)} file(s) left alone, not Korva inputs (their first line is not the "
              f"signature {SIGNATURE}): {shown}", file=sys.stderr)
    if not files:
        print("korva batch: no Korva input files to run", file=sys.stderr)
        return USAGE_STATUS
    clash = output_clash(files, args.out, args.summary)
    if clash:
        print(f"korva batch: {clash}", file=sys.stderr)
        return USAGE_STATUS
    # Each input by the name of its file from the root: a korva process runs
    # it there, and its report names its folder.
    tasks: dict[int, tuple] = {i: (f.read_bytes(), os.path.abspath(f), True) for i, f in enumerate(files)}
    client = None
    if args.scheduler:
        from distributed import Client

        client = Client(args.scheduler)
    failed_itself = False
    try:
        rows = run_tasks(tasks, korva=args.korva, timeout=args.timeout, workers=args.jobs, client=client,
                         progress=not args.quiet, description="korva batch", in_process=False)
    except KorvaNotFoundError as e:
        print(f"korva batch: {e}", file=sys.stderr)
        return 5
    except Exception as e:  # the pool or the cluster failed: every run is lost, and said so
        failed_itself = True
        print(f"korva batch: the runs could not be made: {type(e).__name__}: {e}", file=sys.stderr)
        rows = {i: {"variant": i, "code": None, "ok": False, "words": "the run was lost",
                    "message": f"the runs could not be made: {type(e).__name__}: {e}"} for i in tasks}
    finally:
        if client is not None:
            client.close()
    for i, f in enumerate(files):
        row = rows[i]
        try:
            removed = _place_outputs(row.get("_files") or {}, f, args.out)
        except OSError as e:
            failed_itself = True
            print(f"korva batch: the outputs of {f} could not be put in place (those of before stay): {e}",
                  file=sys.stderr)
            row["ok"] = False
            row["message"] = (f"the outputs could not be put in place, those of an earlier run stay: {e}\n"
                              + (row.get("message") or "")).rstrip("\n")
            continue
        if removed and not row.get("_files"):
            row["message"] = ((row.get("message") or "") + "\nthe earlier outputs of this input were removed: "
                              + ", ".join(removed)).lstrip("\n")
    table = summary_table(files, rows)
    if args.summary is not None:
        try:
            _write_summary(table, args.summary)
        except OSError as e:
            failed_itself = True
            print(f"korva batch: the summary {args.summary} could not be written: {e}", file=sys.stderr)
    worst = max(exit_status(rows[i].get("code")) for i in rows)
    if not args.quiet or failed_itself:
        not_ok = table[~table["ok"].astype(bool)]
        print(f"{len(table)} runs, {len(table) - len(not_ok)} ok"
              + (f"; not ok: " + ", ".join(not_ok["file"]) if len(not_ok) else ""), file=sys.stderr)
    return max(worst, BATCH_FAILED_STATUS) if failed_itself else worst
