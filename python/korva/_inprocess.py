"""Running the engine inside a Python process: the library is loaded once
per process and `LGO` is called directly, without starting a process per
run.

The engine keeps what an input leaves out from the previous call in the
same process (options, profiles, section data), and what a run settles in
its records (a default put in place of a value left out, a value converted
to the engine's units) is what the next call inherits, through a line left
out as through a null value (``1*``) that keeps the value before it. So a
run after another one could differ from the same run in a fresh ``korva``
process. An instance of the engine is a private copy of libkorva loaded
with ``dlopen``; unloading it discards every record it held, and loading it
again gives the state a fresh process starts from. Every call runs on a
fresh instance: whatever ran before it in the process, it gives the outputs
the ``korva`` command gives, byte for byte. A fresh instance costs about a
millisecond (loading and unloading, and the pages of the records touched
afresh), far less than a process start.

The engine reads NAMES.DAT from the working directory and keeps its state
in process-wide records: the calls of one process are serialised by a lock,
and the working directory changes to the process's own scratch directory
only while a call holds it. The results JSON comes from libkorva_host, the
results writer of the ``korva`` command, so that both give the same
document.

A call that crashes takes its process with it; a call that outlives its
time limit has its process killed (the engine cannot be interrupted). Both
are what the study's dead-worker handling expects of a worker.
"""
from __future__ import annotations

import atexit
import ctypes
import json
import multiprocessing.util
import os
import shutil
import signal
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

from .errors import KorvaNotFoundError, KorvaRunError
from .results import Results

INTERFACE_VERSION = 10004

# dlopen flags (glibc): resolve every symbol now, keep the symbols private,
# and ask whether a library is loaded without loading it.
_RTLD_NOW = os.RTLD_NOW
_RTLD_LOCAL = os.RTLD_LOCAL
_RTLD_NOLOAD = os.RTLD_NOLOAD

_LGO = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_int, ctypes.c_int)

@dataclass(frozen=True)
class Libraries:
    """The engine library and the host library that belong to one korva command."""
    engine: str
    host: str


def _library_dirs(command: Path) -> list[Path]:
    """Where the libraries of a korva command lie: beside it (a build tree),
    or in lib* of its prefix (an installed tree, as its RPATH says)."""
    here = command.parent
    prefix = here.parent
    dirs = [here]
    for lib in sorted(prefix.glob("lib*")):
        dirs.append(lib)
        dirs.extend(sorted(p for p in lib.glob("*-linux-gnu*") if p.is_dir()))
    return dirs


def find_libraries(command: str | os.PathLike) -> Libraries | None:
    """libkorva and libkorva_host of the korva command ``command``, or None
    when either is missing (a build without the host library)."""
    path = Path(command).resolve()
    for d in _library_dirs(path):
        engine, host = d / "libkorva.so", d / "libkorva_host.so"
        if engine.is_file() and host.is_file():
            return Libraries(os.fspath(engine.resolve()), os.fspath(host.resolve()))
    return None


def _libc() -> ctypes.CDLL:
    libc = ctypes.CDLL(None, use_errno=True)
    libc.dlopen.restype = ctypes.c_void_p
    libc.dlopen.argtypes = [ctypes.c_char_p, ctypes.c_int]
    libc.dlsym.restype = ctypes.c_void_p
    libc.dlsym.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    libc.dlclose.restype = ctypes.c_int
    libc.dlclose.argtypes = [ctypes.c_void_p]
    libc.dlerror.restype = ctypes.c_char_p
    libc.dlerror.argtypes = []
    return libc


class _Watchdog:
    """Kills its process when a call outlives its time limit: the engine
    runs on the calling thread and cannot be stopped any other way. One
    thread per process, idle between calls."""

    def __init__(self) -> None:
        self._deadline: float | None = None
        self._changed = threading.Condition()
        threading.Thread(target=self._watch, name="korva-watchdog", daemon=True).start()

    def arm(self, seconds: float | None) -> None:
        with self._changed:
            self._deadline = None if seconds is None else time.monotonic() + seconds
            self._changed.notify()

    def _watch(self) -> None:
        with self._changed:
            while True:
                if self._deadline is None:
                    self._changed.wait()
                    continue
                left = self._deadline - time.monotonic()
                if left <= 0:
                    os.kill(os.getpid(), signal.SIGKILL)
                self._changed.wait(left)


def _scratch_root() -> str | None:
    """Where the scratch directories go: memory (/dev/shm) where there is
    one, since a run writes four files and reads them back at once, and on
    some disks (ext4 mounted with discard) opening a file to overwrite it
    costs more than the run; else the default temporary directory. TMPDIR
    chooses, when set."""
    if os.environ.get("TMPDIR"):
        return None
    shm = "/dev/shm"
    return shm if os.path.isdir(shm) and os.access(shm, os.W_OK | os.X_OK) else None


_SCRATCH_PREFIX = "korva-worker-"


def _remove_left_by_the_dead(root: Path) -> None:
    """Scratch directories of processes that were killed (a crash, a time
    limit) and could not remove their own."""
    try:
        entries = list(root.iterdir())
    except OSError:
        return
    for entry in entries:
        if not entry.name.startswith(_SCRATCH_PREFIX):
            continue
        pid = entry.name[len(_SCRATCH_PREFIX):].split("-", 1)[0]
        if pid.isdigit() and not Path(f"/proc/{pid}").exists():
            shutil.rmtree(entry, ignore_errors=True)


class Engine:
    """The engine in this process: a private copy of libkorva, loaded afresh
    for every call, the host library, and a scratch directory."""

    def __init__(self, libraries: Libraries) -> None:
        self.libraries = libraries
        self.pid = os.getpid()
        self._libc = _libc()
        root = _scratch_root()
        _remove_left_by_the_dead(Path(root or tempfile.gettempdir()))
        self.work = Path(tempfile.mkdtemp(prefix=f"{_SCRATCH_PREFIX}{self.pid}-", dir=root))
        # A pool's worker process ends without running atexit; multiprocessing
        # runs its own finalizers there.
        atexit.register(shutil.rmtree, self.work, True)
        multiprocessing.util.Finalize(None, shutil.rmtree, args=(self.work, True), exitpriority=10)
        # The library itself, unless this process has loaded it already
        # (dlopen would hand back that instance, records and all): then a
        # copy of our own.
        self._library_name = os.fsencode(libraries.engine)
        if self._libc.dlopen(self._library_name, _RTLD_NOW | _RTLD_LOCAL | _RTLD_NOLOAD):
            copy = self.work / "libkorva-instance.so"
            shutil.copyfile(libraries.engine, copy)
            self._library_name = os.fsencode(copy)
        self._host = ctypes.CDLL(libraries.host)
        self._host.korva_write_results.restype = ctypes.c_int
        self._host.korva_write_results.argtypes = [ctypes.c_char_p] * 4 + [ctypes.c_int, ctypes.c_int,
                                                                            ctypes.c_char_p]
        self._host.korva_exit_status.restype = ctypes.c_int
        self._host.korva_exit_status.argtypes = [ctypes.c_int]
        self._handle: int | None = None
        self._lgo = None
        self.fresh_instances = 0
        self._watchdog = _Watchdog()

    # -------------------------------------------------------- instances
    def _load(self) -> None:
        """Unload the instance that has run (if any) and load a fresh one."""
        if self._handle is not None:
            self._libc.dlclose(self._handle)
            self._handle, self._lgo = None, None
            if self._libc.dlopen(self._library_name, _RTLD_NOW | _RTLD_LOCAL | _RTLD_NOLOAD):
                raise KorvaRunError("libkorva stayed loaded after dlclose, so a call cannot start from a fresh "
                                    "state in this process")
        handle = self._libc.dlopen(self._library_name, _RTLD_NOW | _RTLD_LOCAL)
        if not handle:
            raise KorvaRunError(f"cannot load {self.libraries.engine}: {self._dlerror()}")
        address = self._libc.dlsym(handle, b"LGO")
        if not address:
            self._libc.dlclose(handle)
            raise KorvaRunError(f"{self.libraries.engine} has no LGO: {self._dlerror()}")
        self._handle, self._lgo = handle, _LGO(address)
        self.fresh_instances += 1

    def _dlerror(self) -> str:
        text = self._libc.dlerror()
        return text.decode(errors="replace") if text else "unknown reason"

    def _fresh_instance(self):
        """LGO of an instance that has run nothing: its records are those of
        a fresh process. An instance that has run is never called again, so
        no run can inherit anything from another, whatever its input leaves
        out or keeps with a null value."""
        self._load()
        return self._lgo

    # -------------------------------------------------------- runs
    def run(self, data: bytes, name: str, *, timeout: float | None = None, decimal_comma: bool = False,
            keep: str | os.PathLike | None = None, with_texts: bool = True) -> Results:
        """One run of the input ``data`` under the file name ``name``, as
        ``korva NAME --json NAME.results.json`` gives it in a directory of
        its own."""
        with _CALLS:
            try:
                return self._run_locked(data, name, timeout, decimal_comma, keep, with_texts)
            except OSError as e:  # a name too long, a folder that cannot be written, a full disk
                raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None

    def _run_locked(self, data, name, timeout, decimal_comma, keep, with_texts) -> Results:
        lgo = self._fresh_instance()
        # The directory is kept from call to call and its files overwritten
        # (the engine begins every output afresh): deleting files costs more
        # than a run on some file systems. Only the results JSON goes first,
        # so that a file not written is not the previous call's.
        work = self.work / "run"
        work.mkdir(exist_ok=True)
        stem = Path(name).stem
        names = [name, f"{stem}.report.txt", f"{stem}.plot.txt", f"{stem}.messages.txt"]
        json_name = f"{stem}.results.json"
        (work / json_name).unlink(missing_ok=True)
        (work / name).write_bytes(data)
        (work / "NAMES.DAT").write_text("".join(n + "\n" for n in names))
        decimal_mode = 2 if decimal_comma else 1
        before = os.getcwd()
        started = time.perf_counter()
        os.chdir(work)
        try:
            self._watchdog.arm(timeout)
            try:
                code = lgo(INTERFACE_VERSION, decimal_mode)
            finally:
                self._watchdog.arm(None)
            written = self._host.korva_write_results(*(os.fsencode(n) for n in names), code, decimal_mode,
                                                     os.fsencode(json_name))
        finally:
            os.chdir(before)
        elapsed = time.perf_counter() - started
        exit_status = self._host.korva_exit_status(code)
        kept = None
        if keep is not None:
            kept = Path(keep)
            kept.mkdir(parents=True, exist_ok=True)
            for item in [*names, json_name]:
                if (work / item).is_file():
                    shutil.copy2(work / item, kept / item)
        if with_texts:
            results = Results.from_run(work, stem, exit_status, "", "", json_name=json_name if written == 0 else None,
                                       kept=kept, elapsed=elapsed)
            if results.code is None:  # no JSON: the code is known all the same
                results = Results(code=code, exit_status=exit_status, data=None, report=results.report,
                                  plot_data=results.plot_data, messages=results.messages, directory=kept,
                                  elapsed=elapsed, source=stem)
            return results
        payload = None
        if written == 0:
            try:
                payload = json.loads((work / json_name).read_bytes())
            except ValueError:
                payload = None
        return Results(code=code, exit_status=exit_status, data=payload, directory=kept, elapsed=elapsed,
                       source=stem)


# One call of the engine at a time per process, whichever thread makes it
# (a Dask worker runs tasks in threads): the records are process-wide and
# the working directory is the process's.
_CALLS = threading.Lock()
_ENGINES: dict[tuple[int, Libraries], Engine] = {}


def engine_for(libraries: Libraries) -> Engine:
    """This process's engine for these libraries, loaded on first use (a
    forked process loads its own)."""
    key = (os.getpid(), libraries)
    with _CALLS:
        found = _ENGINES.get(key)
        if found is None:
            found = _ENGINES[key] = Engine(libraries)
    return found


def run_here(data: bytes, name: str, libraries: Libraries, *, timeout: float | None = None,
             decimal_comma: bool = False, keep: str | os.PathLike | None = None,
             with_texts: bool = True) -> Results:
    """Run one input in this process (a study worker or the run helper)."""
    return engine_for(libraries).run(data, name, timeout=timeout, decimal_comma=decimal_comma, keep=keep,
                                     with_texts=with_texts)


def libraries_or_none(command: str | None) -> Libraries | None:
    if command is None:
        return None
    try:
        return find_libraries(command)
    except OSError:
        return None


def require_libraries(command: str) -> Libraries:
    found = libraries_or_none(command)
    if found is None:
        raise KorvaNotFoundError(
            f"no libkorva.so and libkorva_host.so beside the korva command {command} (or in lib/ of its prefix): "
            "build them with the command (cmake --build) or install them with it (cmake --install), or run "
            "with in_process=False")
    return found


# ------------------------------------------------------------ korva.run
# korva.run(in_process=True) calls the engine in a helper process of its
# own, started on first use and kept: a crash or a time limit then ends the
# helper, not the caller's Python.
_HELPER = None
_HELPER_LOCK = threading.Lock()


def run_in_helper(data: bytes, name: str, libraries: Libraries, *, timeout: float | None,
                  decimal_comma: bool, keep) -> Results:
    from concurrent.futures import ProcessPoolExecutor
    from concurrent.futures.process import BrokenProcessPool

    global _HELPER
    with _HELPER_LOCK:
        if _HELPER is None:
            _HELPER = ProcessPoolExecutor(max_workers=1)
        helper = _HELPER
    started = time.perf_counter()
    try:
        return helper.submit(run_here, data, name, libraries, timeout=timeout, decimal_comma=decimal_comma,
                             keep=os.fspath(keep) if keep is not None else None).result()
    except BrokenProcessPool:
        with _HELPER_LOCK:
            if _HELPER is helper:
                _HELPER = None
        helper.shutdown(wait=False)
        if timeout is not None and time.perf_counter() - started >= timeout:
            raise KorvaRunError(f"the korva run of {name} did not end within {timeout:g} s") from None
        raise KorvaRunError(f"the engine process running {name} ended abnormally (the engine crashed)") from None
