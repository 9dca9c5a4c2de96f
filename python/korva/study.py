"""Parameter studies: many variants of one input, run side by side on a
local process pool or on a Dask cluster with the same code, gathered into
one DataFrame with a row per variant."""
from __future__ import annotations

import os
import selectors
import sys
import tempfile
import time
from collections import deque
from pathlib import Path
from typing import Any, Iterable, TypeGuard

from typing import TYPE_CHECKING as _TYPE_CHECKING

if _TYPE_CHECKING:
    import pandas as pd

    from .model import KorvaInput
else:  # imported on first use: a study's worker needs none of it
    from ._lazy import pandas as pd

from . import _results_json as rj
from .errors import KorvaError
from .runner import DEFAULT_TIMEOUT, find_korva, run_variant

# How often a variant may be in flight when a worker dies before it is
# reported instead of retried.
DEFAULT_ATTEMPTS = 3

# The time a variant may take in its worker, the whole task (writing its
# input, the run, reading its results), when the study gives none: that of
# a run (korva.runner.DEFAULT_TIMEOUT).

# A worker that is given a variant and spends no CPU time on it for this
# long (deadlocked, swapped out for good) is killed, as is one stopped
# (SIGSTOP, a debugger) for STOPPED_SECONDS; its variant is run again.
STALL_SECONDS = 60.0
STOPPED_SECONDS = 2.0

# Variants a worker of a local pool is given at a time: the one it runs,
# and the next, waiting in its pipe.
IN_FLIGHT = 2
# The largest message given ahead: it waits in the worker's pipe, which
# holds far more (a socket's buffer).
AHEAD_BYTES = 16384

# Starting a worker process costs about what this many small variants cost
# to run in a worker that has started (some 0.1 s against 5 ms, and more
# when several start at once): a short study starts fewer workers than it
# may have, unless its variants turn out to be long (see GROW_SECONDS).
VARIANTS_PER_START = 16
# A variant's cost is known only once it has run: the pool grows to every
# worker asked for when what is left would keep those it has busy for longer
# than this, or, before any worker has sent a second row, when one has run a
# variant for three times this (its first variant carries its own start).
GROW_SECONDS = 0.1

# Columns of a study's table that hold whole numbers.
INTEGER_COLUMNS = ("code", "warning_kinds", "warnings_raised")


def run_task(index: int, data: bytes, name: str, korva: str | None, timeout: float | None,
             collect: bool = False, in_process: bool | None = None, folder: str | None = None) -> dict:
    """Run one input (its file content and name); a row of the study (never
    raises for a failed run: the failure is the row's code and message).
    With ``collect`` the row's "_files" holds the output files by name, so
    that they come back from whichever machine ran them. ``in_process``:
    see ``korva.runner.run_variant``. ``folder``: the folder the outputs of
    a run in process name as that of the input (``_inprocess.folder_of``
    the file it came from)."""
    from ._inprocess import reported_folder

    started = time.perf_counter()
    if isinstance(data, _Base_Variant):
        try:
            model = data.model()
        except KorvaError as e:  # a change the base does not take: refused, as before any run
            return _refused_row(index, str(e))
        try:
            data = _encoded(model.to_text())
        except KorvaError as e:
            return {**_refused_row(index, str(e)), "seconds": time.perf_counter() - started}
    with reported_folder(folder):
        return _run_task(index, data, name, korva, timeout, collect, in_process, started)


def _run_task(index, data, name, korva, timeout, collect, in_process, started) -> dict:
    try:
        if collect:
            with tempfile.TemporaryDirectory(prefix="korva-files-") as kept:
                results = run_variant(data, name, korva=korva, timeout=timeout, keep=kept, in_process=in_process)
                files = {p.name: p.read_bytes() for p in Path(kept).iterdir() if p.name != name}
        else:
            results = run_variant(data, name, korva=korva, timeout=timeout, in_process=in_process)
    except (KorvaError, OSError) as e:  # OSError: the folder of the collected files
        return {"variant": index, "code": None, "ok": False, "words": "the run did not take place",
                "message": str(e), "seconds": time.perf_counter() - started}
    row = result_row(index, results)
    row["seconds"] = time.perf_counter() - started
    if collect:
        row["_files"] = files
    return row


def _case_name(case: dict) -> str:
    if case.get("combination"):
        return f"LRFD combination {case['number']} ({case['combination']})"
    return f"load case {case['number']}"


def _failed_cases(outputs: dict | None) -> list[str]:
    """The cases the run reached but found no solution for."""
    return [_case_name(c) for c in (outputs or {}).get("cases") or [] if c.get("reached") and not c.get("converged")]


def result_row(index: int, results) -> dict:
    """The row of a study for the Results of one run.

    A row is ok only when the analysis completed and every case has a
    solution: a code of -500 is not a success to a study, though the run
    itself ended. The message then names what failed and the code, ahead
    of the error blocks. Warnings are counted two ways: the kinds (distinct
    warnings of the warning summary) and how often they were raised.
    """
    # Only the few numbers a row carries are taken from the JSON: building
    # every table of the run would cost more than the run itself.
    outputs = results.data
    failed = _failed_cases(outputs)
    unread = outputs is None and results.code is not None
    ok = bool(results.ok) and not failed and results.code != -500 and not unread
    message = ""
    if unread:
        # The run ended but its results are not there (a full /dev/shm or
        # TMPDIR): nothing of it can be told, so it is no success.
        why = (getattr(results, "stderr", "") or "").strip() or "the results of the run could not be read"
        message = f"{why} (code {results.code})"
    elif not ok:
        # A run that stopped says so first; the cases it left without solution follow.
        parts = [] if results.ok else [results.words.rstrip(".")]
        what = "; ".join(parts + [f"{name} has no solution" for name in failed])
        message = f"{what or results.words} (code {results.code})" if results.code is not None else results.words
        detail = results.error
        if detail and detail != message:
            message += "\n" + detail
    row: dict[str, Any] = {"variant": index, "code": results.code, "ok": ok, "words": results.words,
                           "message": message}
    row.update(warning_columns(outputs))
    row.update(metrics(results))
    if outputs is not None:
        row["_units"] = metric_units(outputs)
    return row


# The kind of quantity of each pile-head number of a row, for the unit of
# a case without solution, whose numbers come without one.
_METRIC_KINDS = {"head_deflection": "deflection", "head_rotation": "slope", "max_moment": "moment",
                 "max_moment_depth": "depth", "max_shear": "shear", "max_shear_depth": "depth"}


def metric_units(outputs: dict) -> dict:
    """The unit of every pile-head number of a row (case<n>_...)."""
    units = rj.metric_units(outputs)
    kinds = outputs.get("units") or {}
    for column, unit in units.items():
        if not unit:
            units[column] = kinds.get(_METRIC_KINDS.get(column.split("_", 1)[1], ""))
    return units


def warning_columns(outputs: dict | None) -> dict:
    """warning_kinds: how many distinct warnings the run raised;
    warnings_raised: how many times in all; warning_codes: the codes of
    those kinds as text ("-354"), where the run names them: the warning
    summary of a run of several kinds (code -300) names none."""
    if outputs is None:
        return {"warning_kinds": None, "warnings_raised": None, "warning_codes": None}
    blocks = outputs.get("warnings") or []
    codes = [str(b["code"]) for b in blocks if b.get("code") is not None]
    return {"warning_kinds": len(blocks), "warnings_raised": sum(b.get("count") or 1 for b in blocks),
            "warning_codes": " ".join(codes)}


def metrics(results) -> dict:
    """The numbers of a run that a study row carries: per load case the
    pile-head deflection and rotation, the largest moment and shear."""
    if results.data is None:
        return {}
    return rj.case_metrics(results.data)


def _is_frame(value) -> TypeGuard[pd.DataFrame]:
    # Nothing can be a DataFrame before pandas is imported; a study does not
    # import it to ask.
    if not any(c.__module__.split(".")[0] == "pandas" for c in type(value).__mro__):
        return False
    import pandas

    return isinstance(value, pandas.DataFrame)


def _variants(base: KorvaInput | None, variations) -> list[tuple[dict, KorvaInput | None, str | None]]:
    """(varied fields, model, problem) per variation, in order. The model of
    a variation of the base is left to whoever writes its text (None here):
    a copy of the base per variant in this process would cost more than all
    else it does for the variant, and the text is written from the base and
    the changes where the variant runs. A change that cannot be made is then
    the variant's row, as a refused input."""
    from .model import KorvaInput

    if _is_frame(variations):
        variations = variations.to_dict("records")
    out: list[tuple[dict, KorvaInput | None, str | None]] = []
    for i, variation in enumerate(variations):
        if isinstance(variation, KorvaInput):
            out.append(({}, variation, None))
        elif isinstance(variation, dict):
            if base is None:
                raise ValueError("variations that name fields need a base input")
            out.append((dict(variation), None, None))
        else:
            raise TypeError(f"variation {i} is a {type(variation).__name__}: give a KorvaInput or a dict of "
                            "field paths and values")
    return out


def _source_folder(model) -> str | None:
    """The folder of the file a model was read from, where it knows one: the
    report of each variant names it, as the korva command names the folder of
    its input."""
    from ._inprocess import folder_of

    source = getattr(model, "source", None) or getattr(model, "path", None)
    if source is None:
        name = getattr(model, "name", None)
        source = name if isinstance(name, (str, os.PathLike)) and os.path.isfile(name) else None
    return folder_of(source) if source is not None else None


def _source_folder_of_path(path) -> str | None:
    from ._inprocess import folder_of

    return folder_of(path)


def _shown(v: Any) -> Any:
    return v if isinstance(v, (int, float, str, bool, type(None))) else str(v)


def study(base: KorvaInput | str | os.PathLike | None, variations: Iterable, workers: int | None = None, client=None, *,
          korva: str | os.PathLike | None = None, timeout: float | None = None, progress: bool = True,
          attempts: int = DEFAULT_ATTEMPTS, in_process: bool | None = None) -> pd.DataFrame:
    """Run every variation and gather one row per variant.

    ``base`` is a KorvaInput or the path of an input file; the report of
    every variant run in process names the folder of that file as the
    folder of its input. ``variations`` holds complete KorvaInput objects,
    or dicts naming fields of ``base`` by their paths (``{"soil_layers[0].undrained_strength_top":
    500.0}``), or is a DataFrame whose columns are such paths. The runs go to
    a local process pool of ``workers`` processes (all cores by default),
    or to the Dask cluster of ``client`` (a dask.distributed.Client). A
    variant whose input is refused, or whose run fails, is a row with its
    code and message; a variant whose worker died is run again, up to
    ``attempts`` times, and then reported as lost. ``in_process``: each
    worker calls the engine library in its own process (True), starts the
    korva command per run (False), or the first when the libraries lie
    beside the command (None).
    """
    from .model import KorvaInput
    from .model.input import check_variation_paths

    base_folder = None
    if isinstance(base, (str, os.PathLike)):  # the path of the base input file
        base_folder, base = _source_folder_of_path(base), KorvaInput.from_file(base)
    if _is_frame(variations):
        variations = variations.to_dict("records")
    variations_given = list(variations)
    if client is None and variations_given:
        _start_workers_ahead(_first_workers(workers, len(variations_given)), korva)
    variants = _variants(base, variations_given)
    check_variation_paths(base, [changes for changes, _model, _problem in variants])
    base_key = f"{os.getpid()}-{time.time_ns()}"
    rows: dict[int, dict] = {}
    tasks: dict[int, tuple] = {}
    # A variant of the base names the folder of the base (its copy keeps
    # whatever the base knows of its file).
    folder_of_base = (_source_folder(base) or base_folder) if base is not None else None
    for i, (changes, model, problem) in enumerate(variants):
        if problem is None:
            if model is None:
                # A variant of the base is written by the worker that runs it,
                # from the base it is given once: the texts are written side by
                # side, not one after the other here.
                assert base is not None  # _variants() refuses fields to vary without a base
                tasks[i] = (_Base_Variant(base_key, base, changes), "input.txt", False, folder_of_base)
            else:
                folder = _source_folder(model) or base_folder or _source_folder(base)
                tasks[i] = (_Input_Text(model), "input.txt", False, folder)
        else:
            rows[i] = _refused_row(i, problem)
    rows.update(run_tasks(tasks, korva=korva, timeout=timeout, workers=workers, client=client, progress=progress,
                          attempts=attempts, description="korva study", in_process=in_process))
    return _gather(variants, rows)


def _start_workers_ahead(count: int, korva) -> None:
    """The workers a study will run on, started now: they start while the
    study writes its variants, and each takes its first variant as soon as
    it has started."""
    from ._inprocess import prestart

    try:
        find_korva(korva)
    except KorvaError:
        return  # the study says so
    prestart(count)


def _asked_workers(workers: int | None, variants: int) -> int:
    """The workers a study of ``variants`` may have: those asked for (all
    cores by default), no more than it has variants."""
    return max(1, min(workers or os.cpu_count() or 1, variants or 1))


def _first_workers(workers: int | None, variants: int) -> int:
    """How many workers a study of ``variants`` starts on: those it may
    have, no more than a few small variants each would make worth
    starting, and at least those already at hand."""
    from ._inprocess import workers_at_hand

    worth = -(-variants // VARIANTS_PER_START)
    return min(_asked_workers(workers, variants), max(1, worth, workers_at_hand()))


def _gather(variants, rows: dict[int, dict]) -> pd.DataFrame:
    """One row per variant in order: the varied fields, then the run's columns."""
    table: list[dict] = []
    units: dict[str, str] = {}
    for i, (changes, _model, _problem) in enumerate(variants):
        row = {"variant": i, **{path: _shown(v) for path, v in changes.items()}}
        units.update(rows[i].get("_units") or {})
        row.update({k: v for k, v in rows[i].items() if k not in ("variant", "_units", "_files")})
        table.append(row)
    df = pd.DataFrame(table, columns=None if table else ["variant", "code", "ok", "words", "message"])
    df = df.set_index("variant")
    # Codes and counts stay integers beside rows that have none (a refused
    # input, a lost run): pandas' nullable integers, <NA> where missing.
    for column in INTEGER_COLUMNS:
        if column in df.columns:
            df[column] = df[column].astype("Int64")
    df.attrs["units"] = units
    return df


def run_tasks(tasks: dict[int, tuple], *, korva=None, timeout=None, workers=None, client=None, progress=True,
              attempts=DEFAULT_ATTEMPTS, description="korva", in_process=None) -> dict[int, dict]:
    """Run tasks {index: (file content, file name, whether to bring back the output files[,
    the folder the outputs name as the input's])} on a local process pool or a Dask cluster;
    a row per index."""
    if client is None:
        return _run_on_pool(tasks, find_korva(korva), timeout, workers, progress, attempts, description, in_process)
    # On a cluster each worker finds its own command unless one is given.
    command = os.fspath(korva) if korva is not None else None
    return _run_on_dask(client, tasks, command, timeout, progress, attempts, description, in_process)


class _NoBar:
    def __enter__(self) -> "_NoBar":
        return self

    def __exit__(self, *exc) -> None:
        pass

    def update(self, n: int = 1) -> None:
        pass


def _progress_bar(total: int, enabled: bool, description: str):
    if not enabled:
        return _NoBar()  # tqdm is not imported for nothing
    from tqdm import tqdm

    return tqdm(total=total, disable=not enabled, desc=description, unit="run")


class _Input_Text:
    """The file content of a variant, written when it is about to be run:
    the text of the next variants is written while the workers run the
    first ones, not all before any of them starts."""

    def __init__(self, model: KorvaInput) -> None:
        self.model = model

    def __call__(self) -> bytes:
        return _encoded(self.model.to_text())


# The bases of studies this worker process was given, by key (a few: one
# study at a time uses one).
_BASES: dict[str, KorvaInput] = {}


class _Base_Variant:
    """A variant of a study's base: the base (sent to each worker once, see
    ``attach_base``) and the changes. Its text is written where it runs."""

    def __init__(self, key: str, base: KorvaInput | None, changes: dict) -> None:
        self.key, self.changes = key, changes
        self._base: KorvaInput | None = base  # None in a worker, which keeps the bases sent
        self.base: KorvaInput | None = None  # sent along only to a worker that has not got it

    def __getstate__(self) -> dict:
        return {"key": self.key, "changes": self.changes, "base": self.base}

    def __setstate__(self, state: dict) -> None:
        self.key, self.changes, self.base, self._base = state["key"], state["changes"], state["base"], None

    def attach_base(self, sent: set) -> "_Base_Variant":
        """This variant for a worker that was sent the bases in ``sent``."""
        out = _Base_Variant(self.key, self._base, self.changes)
        if self.key not in sent:
            out.base = self._base
            sent.add(self.key)
        return out

    def model(self) -> KorvaInput:
        """The base with the changes made (raises KorvaError for a change it
        does not take)."""
        if self.base is not None:
            while len(_BASES) >= 4:
                _BASES.pop(next(iter(_BASES)))
            _BASES[self.key] = self.base
        base = self._base or _BASES[self.key]
        return base.with_changes(self.changes)

    def text(self) -> bytes:
        return _encoded(self.model().to_text())


def _encoded(text: str) -> bytes:
    return text.encode("utf-8", errors="surrogateescape")


def _refused_row(i: int, problem: str) -> dict:
    return {"variant": i, "code": None, "ok": False, "words": "the input was refused before the run",
            "message": problem}


def _task_arguments(task: tuple, command, timeout, in_process, in_process_workers: bool = False) -> tuple:
    """The arguments of run_task after the index, for a task of run_tasks
    (raises KorvaError for an input that cannot be written)."""
    data, name, collect = task[:3]
    if callable(data):
        data = data()
    elif isinstance(data, _Base_Variant) and not in_process_workers:
        data = data.text()
    return data, name, command, timeout, collect, in_process, task[3] if len(task) > 3 else None


def _next_task(pending: deque, tasks: dict, rows: dict, bar, command, timeout, in_process, worker=None):
    """The next variant to run and its arguments, or None when none is left;
    a variant whose input cannot be written becomes its row on the way. For
    a worker of our own that has imported the input model, a variant of the
    base is written there; those given to a worker before it says so are
    written here, so that it runs them while it imports the model."""
    while pending:
        i = pending.popleft()
        try:
            written_there = worker is not None and worker.has_model
            arguments = _task_arguments(tasks[i], command, timeout, in_process, written_there)
            if isinstance(arguments[0], _Base_Variant):
                sent = worker.__dict__.setdefault("bases_sent", set())
                arguments = (arguments[0].attach_base(sent), *arguments[1:])
            return i, arguments
        except KorvaError as e:
            rows[i] = _refused_row(i, str(e))
            bar.update(1)
    return None


def _lost_row(i: int, tries: int, why: str) -> dict:
    return {"variant": i, "code": None, "ok": False, "words": "the run was lost",
            "message": f"{why} (tried {tries} times)"}


def _run_on_pool(tasks: dict[int, tuple], command: str, timeout: float | None, workers: int | None,
                 progress: bool, attempts: int, description: str, in_process: bool | None = None) -> dict[int, dict]:
    """Runs on worker processes of our own, each running one variant at a
    time, so that a death or a hang is laid at the right variant's door;
    each is given the next variant (``IN_FLIGHT``) before it has ended the
    one it runs, so that it never waits for this process to take a row.
    The parent keeps each variant's deadline (``timeout``, else
    DEFAULT_TIMEOUT, for the whole task in its worker, from when the worker
    begins it) and kills a worker past it, or one that makes no progress; a
    variant whose worker died or was killed is run again in a new worker, up
    to ``attempts`` times in all, then reported lost with the reason, and
    those given to the worker behind it, not begun, go to the others without
    a try counted. Every other variant keeps its row."""
    from ._inprocess import NOT_YET, Worker, give_back, prestart, take_worker

    limit = DEFAULT_TIMEOUT if timeout is None else float(timeout)
    asked = _asked_workers(workers, len(tasks))
    count = _first_workers(workers, len(tasks))
    warm: list[float] = []  # the seconds of the last row that was not its worker's first
    pending = deque(tasks)
    tries = {i: 0 for i in tasks}
    rows: dict[int, dict] = {}
    pool: list[Worker] = []
    # Who has something to say: a worker's pipe (an outcome, or its end)
    # and its sentinel (its death), watched for the whole study.
    selector = selectors.DefaultSelector()

    def give(worker: Worker) -> bool:
        task = _next_task(pending, tasks, rows, bar, command, timeout, in_process, worker)
        if task is None:
            return False
        i, arguments = task
        dead = False
        try:
            if worker.submit_ahead(i, AHEAD_BYTES, run_task, i, *arguments):
                return True
        except OSError:
            dead = True  # it died before it was given the variant
        # The variant goes to the next worker free, no try counted.
        pending.appendleft(i)
        if isinstance(arguments[0], _Base_Variant) and arguments[0].base is not None:
            worker.__dict__.get("bases_sent", set()).discard(arguments[0].key)
        if dead:
            died(worker)
        return False

    def fill() -> None:
        # One variant to every worker first, then the next ones: a short
        # study spreads over all of them.
        while pending and len(pool) < count:
            try:
                worker = take_worker()
            except (KorvaError, OSError) as e:  # no process can be started now (a limit of processes)
                start_failed(e)
                break
            pool.append(worker)
            selector.register(worker.conn, selectors.EVENT_READ, worker)
            selector.register(worker.sentinel, selectors.EVENT_READ, worker)
            give(worker)
        for depth in range(1, IN_FLIGHT + 1):
            for worker in list(pool):
                if not pending:
                    return
                if worker in pool and worker.in_flight < depth and not give(worker) and depth > 1:
                    return  # a variant too large to be given ahead: it waits for a worker free

    failed_starts: list[float] = []

    def start_failed(e: Exception) -> None:
        # With workers to run them the variants wait for those; with none,
        # a few tries, then what is left is reported, never raised.
        if pool:
            return
        failed_starts.append(time.monotonic())
        if len(failed_starts) < 3:
            time.sleep(0.5)
            return
        while pending:
            i = pending.popleft()
            rows[i] = _lost_row(i, tries[i] + 1, f"no worker process could be started: {e}")
            bar.update(1)

    def drop(worker: Worker) -> list:
        given = worker.given
        for watched in (worker.conn, worker.sentinel):
            try:
                selector.unregister(watched)
            except (KeyError, ValueError, OSError):
                pass
        worker.kill()
        pool.remove(worker)
        return given

    def count_try(i: int, why: str) -> None:
        # A try that gave no row: run again, or reported lost after the last.
        tries[i] += 1
        if tries[i] >= attempts:
            rows[i] = _lost_row(i, tries[i], why)
            bar.update(1)
        else:
            pending.appendleft(i)

    def fail(worker: Worker, why: str) -> None:
        i, *behind = drop(worker)
        # Those behind it never began: they go first to the next worker free.
        pending.extendleft(reversed(behind))
        count_try(i, why)

    def take(worker: Worker) -> bool:
        """The next outcome the worker has sent (the selector tells when
        there are more); False when its pipe has ended."""
        i = worker.task
        if i is None:
            return True
        try:
            row = worker.receive()
            if row is NOT_YET:
                return True  # it has started; the deadline of its variant begins now
        except (EOFError, OSError):
            return False  # it died while it answered, or before
        except Exception as e:  # a fault of the task itself: report it, do not lose the row
            row = {"variant": i, "code": None, "ok": False, "words": "the run failed",
                   "message": f"{type(e).__name__}: {e}"}
        seconds = row.get("seconds")
        taken = worker.__dict__.get("rows_taken", 0)
        worker.__dict__["rows_taken"] = taken + 1
        if taken and isinstance(seconds, (int, float)):
            warm[:] = [float(seconds)]
        if isinstance(seconds, (int, float)) and seconds >= limit:
            # It ended, but past its deadline: judged as if it had been
            # stopped there, so that the verdict does not hang on how soon
            # this process looked.
            count_try(i, f"it did not finish within {limit:g} s in its worker")
            return True
        rows[i] = row
        bar.update(1)
        return True

    def grow() -> None:
        # To every worker asked for, once the variants turn out long enough
        # to be worth the start of more (GROW_SECONDS).
        nonlocal count
        if count >= asked or not pending:
            return
        if warm:
            left = len(pending) + sum(w.in_flight for w in pool)
            long_enough = left * warm[0] / max(1, len(pool)) > GROW_SECONDS
        else:
            # No second row yet to tell: long once a worker that has started
            # has run the variant it runs for longer than a warm one takes.
            now = time.monotonic()
            long_enough = any(w.ready and w.task is not None and now - w.started > 3 * GROW_SECONDS for w in pool)
        if long_enough:
            count = asked
            prestart(asked - len(pool))

    def died(worker: Worker) -> None:
        # What it answered before it died counts.
        while worker.task is not None and worker.conn.poll() and take(worker):
            pass
        if worker.task is None:
            drop(worker)  # it ended with nothing of ours in it
            return
        worker.process.join(timeout=1.0)  # its exit status, reported an instant after its end
        code = worker.process.exitcode
        how = f" (signal {-code})" if code is not None and code < 0 else (f" (exit status {code})" if code else "")
        fail(worker, f"the worker process running it died{how}")

    with _progress_bar(len(tasks), progress, description) as bar:
        try:
            while True:
                fill()
                busy = [w for w in pool if w.task is not None]
                if not busy:
                    if pending:
                        continue  # the variants given were refused; more are left
                    break
                grow()
                now = time.monotonic()
                wait = min([1.0 if count >= asked else GROW_SECONDS / 2]
                           + [max(0.0, w.started + limit - now) for w in busy])
                ended = []
                for key, _ in selector.select(wait):
                    worker = key.data
                    if key.fileobj is worker.conn:
                        if not take(worker):
                            ended.append(worker)
                    else:
                        ended.append(worker)  # its sentinel: the process has ended
                for worker in dict.fromkeys(ended):
                    if worker in pool:
                        died(worker)
                now = time.monotonic()
                for worker in [w for w in pool if w.task is not None]:
                    if now - worker.started >= limit:
                        if worker.conn.poll():
                            continue  # it has answered (or ended): taken next time round
                        fail(worker, f"it did not finish within {limit:g} s in its worker, which was killed")
                    else:
                        why = worker.stalled(now, STALL_SECONDS, STOPPED_SECONDS)
                        if why is not None:
                            fail(worker, f"{why} and was killed")
        finally:
            # On every way out, an interrupt too: no worker is left running.
            selector.close()
            for worker in pool:
                if worker.task is None:
                    give_back(worker)
                else:
                    worker.kill()
    return rows


def _run_on_dask(client, tasks: dict[int, tuple], command: str | None, timeout: float | None, progress: bool,
                 attempts: int, description: str, in_process: bool | None = None) -> dict[int, dict]:
    """Runs on a Dask cluster. Dask runs a task again when its worker dies
    (up to ``attempts`` times in all); the client keeps each variant's
    deadline too (``timeout``, else DEFAULT_TIMEOUT, from when it was given
    to the cluster, which holds no more in flight than it has workers to
    run them): a variant past it is cancelled and given again, up to
    ``attempts`` times, then reported lost. A worker that hangs cannot be
    killed from here; the engine's own watchdog ends a run past
    ``timeout`` in the worker."""
    from distributed import wait

    limit = DEFAULT_TIMEOUT if timeout is None else float(timeout)
    stamp = f"{os.getpid()}-{time.time_ns()}"
    try:
        info = client.scheduler_info().get("workers", {})
        slots = sum(w.get("nthreads", 1) for w in info.values()) if in_process is False else len(info)
    except Exception:  # noqa: BLE001 - an old scheduler: a guess
        slots = 0
    slots = max(1, slots or (os.cpu_count() or 1))
    pending = deque(tasks)
    tries = {i: 0 for i in tasks}
    in_flight: dict = {}  # future -> (variant, given at)
    rows: dict[int, dict] = {}
    cancelled_errors = _cancelled_errors()
    any_error: tuple[type[BaseException], ...] = (Exception, *cancelled_errors)
    refused_since: float | None = None  # since when the client has taken no variant

    def again_or_lost(i: int, why: str) -> None:
        tries[i] += 1
        if tries[i] >= attempts:
            rows[i] = _lost_row(i, tries[i], why)
            bar.update(1)
        else:
            pending.appendleft(i)

    with _progress_bar(len(tasks), progress, description + " (dask)") as bar:
        while pending or in_flight:
            while pending and len(in_flight) < slots:
                task = _next_task(pending, tasks, rows, bar, command, timeout, in_process)
                if task is None:
                    break
                i, arguments = task
                try:
                    future = client.submit(run_task, i, *arguments, pure=False,
                                           retries=max(0, attempts - 1 - tries[i]),
                                           key=f"korva-{i}-{tries[i]}-{stamp}")
                except Exception as e:  # noqa: BLE001 - a client that restarts or lost its scheduler
                    pending.appendleft(i)
                    now = time.monotonic()
                    refused_since = refused_since or now
                    if now - refused_since >= limit:
                        # The cluster has taken nothing for a variant's whole time: what is left is lost.
                        for j in list(pending):
                            rows[j] = _lost_row(j, tries[j] + 1, f"the cluster took no variant for {limit:g} s "
                                                                 f"({type(e).__name__}: {e})")
                            bar.update(1)
                        pending.clear()
                    else:
                        time.sleep(0.2)
                    break
                refused_since = None
                in_flight[future] = (i, time.monotonic())
            if not in_flight:
                continue  # the variants left were refused, or the client took none yet
            now = time.monotonic()
            wait_for = min([1.0] + [max(0.05, at + limit - now) for _, at in in_flight.values()])
            try:
                wait(list(in_flight), timeout=wait_for, return_when="FIRST_COMPLETED")
            except any_error:  # noqa: BLE001 - a timeout, a cancel, a restart: judged below
                time.sleep(0.05)
            for future in [f for f in in_flight if f.done()]:
                i, _ = in_flight.pop(future)
                if future.status == "cancelled":
                    # A restart of the workers or of the scheduler cancels every future.
                    again_or_lost(i, "the cluster cancelled it (its workers or its scheduler restarted)")
                    continue
                try:
                    rows[i] = future.result()
                except cancelled_errors:
                    again_or_lost(i, "the cluster cancelled it (its workers or its scheduler restarted)")
                    continue
                except Exception as e:  # KilledWorker and the like: the row says so
                    rows[i] = _lost_row(i, attempts, f"{type(e).__name__}: {e}")
                bar.update(1)
            now = time.monotonic()
            for future, (i, at) in list(in_flight.items()):
                if now - at < limit:
                    continue
                del in_flight[future]
                try:
                    future.cancel()
                except Exception:  # noqa: BLE001 - a client that lost its scheduler
                    pass
                again_or_lost(i, f"it did not finish within {limit:g} s on the cluster")
    return rows


def _cancelled_errors() -> tuple[type[BaseException], ...]:
    """What a cancelled future raises: concurrent.futures' CancelledError,
    and asyncio's, which is no Exception."""
    import asyncio
    import concurrent.futures

    return (concurrent.futures.CancelledError, asyncio.CancelledError)
