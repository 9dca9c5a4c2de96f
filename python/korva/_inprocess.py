"""Running the engine inside a Python process: libkorva_host is loaded once
per process and its engine is called directly, without starting a process
per run.

The engine keeps what an input leaves out from the previous call in the
same process (options, profiles, section data), and what a run settles in
its records (a default put in place of a value left out, a value converted
to the engine's units) is what the next call inherits, through a line left
out as through a null value (``1*``) that keeps the value before it. So a
run after another one could differ from the same run in a fresh ``korva``
process. libkorva_host holds an engine of its own and brings all of its
state (every record, memo and table) back to what a fresh process starts
with before every call (``korva_reset_engine``), in place and at the cost
of what the last run wrote: whatever ran before it in the process, a call
gives the outputs the ``korva`` command gives, byte for byte.

The engine reads NAMES.DAT from the working directory and keeps its state
in process-wide records: the calls of one process are serialised by a lock,
and the working directory changes to the process's own scratch directory
only while a call holds it. The results JSON comes from the results writer
of the ``korva`` command in the same library, so that both give the same
document.

Processes that run the engine for a caller (the helper of
``korva.run(in_process=True)``, a study's workers) are ``Worker`` objects:
fresh interpreters that import only what a worker needs, never forked
from the caller, deaf to Ctrl-C (the caller decides what an interrupt
ends), ended with the process that started them, and watched by the
caller, which kills one that outlives its deadline or makes no progress.
Each keeps a scratch directory of its own, locked while it lives, as the
korva command locks its own, and made again should a cleaner remove it.
"""
from __future__ import annotations

import atexit
import ctypes
import fcntl
import importlib
import json
import multiprocessing.connection
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import weakref
from collections import deque
from multiprocessing.reduction import ForkingPickler
from pathlib import Path
from typing import Any, NamedTuple

from ._worker_boot import bytecode_cache
from .errors import KorvaNotFoundError, KorvaRunError
from .results import Results, check_one_run

INTERFACE_VERSION = 10004

# korva's exit status when the results JSON could not be written.
_RESULTS_NOT_WRITTEN = 6


class Libraries(NamedTuple):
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


class _Watchdog:
    """Kills its process when an engine call outlives its time limit: the
    engine runs on the calling thread and cannot be stopped any other way.
    For hosts that watch nothing themselves (a Dask worker); the processes
    this module starts are watched by their caller too. One thread per
    process, started on the first call with a time limit."""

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


def _lock_held(fd: int) -> bool:
    """Take the lock of a scratch directory (an flock on the directory,
    which the kernel drops when its holder ends, in whatever pid namespace
    it runs)."""
    try:
        fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except OSError:
        return False


def _remove_left_by_the_dead(root: Path) -> None:
    """Scratch directories of processes that were killed (a crash, a time
    limit) and could not remove their own. A pid that this namespace does
    not know may live in another that shares the folder (a container with
    the host's /dev/shm, a shared TMPDIR): only a directory whose lock can
    be taken is removed, as the korva command removes its own."""
    try:
        entries = list(root.iterdir())
    except OSError:
        return
    for entry in entries:
        if not entry.name.startswith(_SCRATCH_PREFIX):
            continue
        pid = entry.name[len(_SCRATCH_PREFIX):].split("-", 1)[0]
        if not pid.isdigit() or Path(f"/proc/{pid}").exists():
            continue
        try:
            fd = os.open(entry, os.O_RDONLY | os.O_DIRECTORY | os.O_NOFOLLOW | os.O_CLOEXEC)
        except OSError:
            continue
        try:
            if _lock_held(fd):
                shutil.rmtree(entry, ignore_errors=True)
        finally:
            os.close(fd)


class _ScratchLost(Exception):
    """The scratch directory went while a run used it."""


# How many times a run is tried while a cleaner takes its scratch directory.
_SCRATCH_TRIES = 3


def _no_space_left(directory: Path) -> bool:
    try:
        st = os.statvfs(directory)
    except OSError:
        return False
    return st.f_bavail * st.f_frsize < 1 << 20


# The engine names the folder of its input file in the report and the
# runtime-message file ("Path to file locations"): the folder part of the
# input's name in NAMES.DAT, which the korva command gives from the root.
# The input of a run here lies in the scratch directory, so the line is
# written for the folder of the user's file instead, as the engine writes
# it: on a line of its own, or in the narrow report in pieces of 80, 80, 80
# and 16 characters of the name blank-padded to 256.
_FOLDER_LABELS = ("Path to file locations:", "Path to file locations on this computer:")
_FOLDER = threading.local()


def _wrapped_folder(text: str) -> list[str]:
    field = text.rstrip(" ")[:256].ljust(256)
    lines = [field[:80]]
    for piece in (1, 2, 3):
        part = field[80 * piece: 80 * piece + (80 if piece < 3 else 16)]
        if part.strip(" "):
            lines.append(part if piece < 3 else part.rstrip(" "))
    return lines


def _name_folder(report: Path, runtime: Path, folder: str) -> None:
    """Write ``folder`` (ending in "/") where the engine wrote the folder of
    the input in the report and the runtime-message file."""
    for path, wrapped in ((report, True), (runtime, False)):
        try:
            lines = path.read_bytes().split(b"\n")
        except OSError:
            continue
        for k, line in enumerate(lines[:-1]):
            label = line.decode(errors="replace").rstrip(" ")
            if label not in _FOLDER_LABELS:
                continue
            narrow = label == _FOLDER_LABELS[1]
            new = _wrapped_folder(folder) if wrapped and narrow else [folder]
            old = len(_wrapped_folder(lines[k + 1].decode(errors="replace"))) if wrapped and narrow else 1
            lines[k + 1:k + 1 + old] = [t.encode("utf-8", errors="surrogateescape") for t in new]
            path.write_bytes(b"\n".join(lines))
            break


def folder_of(path: str | os.PathLike | None) -> str | None:
    """The folder of a file as the korva command names it, from the root and
    ending in "/"; None for no file."""
    if path is None:
        return None
    folder = os.path.dirname(os.path.abspath(os.fspath(path)))
    return folder if folder.endswith("/") else folder + "/"


class reported_folder:
    """Within it, runs in this thread name ``folder`` (ending in "/") as the
    folder of their input, unless a run is given one; None leaves them
    alone."""

    def __init__(self, folder: str | None) -> None:
        self.folder = folder

    def __enter__(self) -> None:
        self.before = getattr(_FOLDER, "value", None)
        _FOLDER.value = self.folder

    def __exit__(self, *exc) -> None:
        _FOLDER.value = self.before


class Engine:
    """The engine in this process: libkorva_host, loaded once, whose engine
    is brought back to a fresh process's state before every call, and a
    scratch directory."""

    def __init__(self, libraries: Libraries) -> None:
        self.libraries = libraries
        self.pid = os.getpid()
        self.work = Path()
        self._lock = -1
        self._make_scratch()
        # A process run by a pool of multiprocessing ends without running
        # atexit, but runs multiprocessing's finalizers.
        atexit.register(self.discard_scratch)
        if "multiprocessing.util" in sys.modules:
            sys.modules["multiprocessing.util"].Finalize(None, self.discard_scratch, exitpriority=10)
        try:
            host = ctypes.CDLL(libraries.host)
            host.korva_lgo.restype = ctypes.c_int
            host.korva_lgo.argtypes = [ctypes.c_int, ctypes.c_int]
            host.korva_reset_engine.restype = None
            host.korva_reset_engine.argtypes = []
            host.korva_results_json.restype = ctypes.c_int
            host.korva_results_json.argtypes = [ctypes.c_char_p] * 4 + [ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                                                         ctypes.c_int]
        except (OSError, AttributeError) as e:
            raise KorvaRunError(f"cannot use {libraries.host} (from another version of korva?): {e}") from None
        host.korva_write_results.restype = ctypes.c_int
        host.korva_write_results.argtypes = [ctypes.c_char_p] * 4 + [ctypes.c_int, ctypes.c_int, ctypes.c_char_p]
        host.korva_exit_status.restype = ctypes.c_int
        host.korva_exit_status.argtypes = [ctypes.c_int]
        self._host = host
        # The results JSON of a run, given by the host library in memory;
        # grown to the largest run's, so that a run's is read once.
        self._answer = ctypes.create_string_buffer(1 << 18)
        # Calls that began from a fresh state (every call).
        self.fresh_instances = 0
        self._watchdog: _Watchdog | None = None

    def _make_scratch(self) -> None:
        """A scratch directory of this process's own, locked while it lives."""
        root = _scratch_root()
        _remove_left_by_the_dead(Path(root or tempfile.gettempdir()))
        work = Path(tempfile.mkdtemp(prefix=f"{_SCRATCH_PREFIX}{self.pid}-", dir=root))
        lock = os.open(work, os.O_RDONLY | os.O_DIRECTORY | os.O_CLOEXEC)
        _lock_held(lock)
        self.work, self._lock = work, lock

    def _scratch_in_place(self) -> None:
        """Make the scratch directory again when it is gone (a cleaner of
        /dev/shm or of the temporary folder took it) or is no longer the one
        this process locked."""
        if not self._scratch_whole():
            self._release_scratch_lock()
            self._make_scratch()

    def _release_scratch_lock(self) -> None:
        if self._lock >= 0:
            try:
                os.close(self._lock)
            except OSError:
                pass
            self._lock = -1

    def discard_scratch(self) -> None:
        """Remove the scratch directory (this process ends with it)."""
        if self.pid == os.getpid() and self._lock >= 0:
            shutil.rmtree(self.work, ignore_errors=True)
        self._release_scratch_lock()

    def forget_in_fork(self) -> None:
        """In a fork of this process: its scratch is the parent's, and stays."""
        self._release_scratch_lock()

    def _fresh_lgo(self):
        """LGO of an engine in the state of a fresh process: no run can
        inherit anything from another, whatever its input leaves out or
        keeps with a null value."""
        self._host.korva_reset_engine()
        self.fresh_instances += 1
        return self._host.korva_lgo

    def settle(self) -> None:
        """Reset the engine now, between calls. A fresh process's engine
        needs no reset before its first run (libkorva_host skips it), but
        the reset after that run writes the engine's large tables for the
        first time (some 15 ms); made once the worker's first answer is
        sent, it delays neither that answer nor the next variant's own
        time, by which a study judges whether its variants are long."""
        with _CALLS:
            self._host.korva_reset_engine()

    def _arm(self, timeout: float | None) -> None:
        if timeout is None and self._watchdog is None:
            return
        if self._watchdog is None:
            self._watchdog = _Watchdog()
        self._watchdog.arm(timeout)

    # -------------------------------------------------------- runs
    def run(self, data: bytes, name: str, *, timeout: float | None = None, decimal_comma: bool = False,
            keep: str | os.PathLike | None = None, with_texts: bool = True, folder: str | None = None) -> Results:
        """One run of the input ``data`` under the file name ``name``, as
        ``korva NAME --json NAME.results.json`` gives it in a directory of
        its own; its outputs name ``folder`` as the folder of the input
        (ending in "/"; see ``folder_of``), or that of ``reported_folder``,
        else none."""
        if folder is None:
            folder = getattr(_FOLDER, "value", None)
        with _CALLS:
            # A cleaner of /dev/shm or of the temporary folder may take the
            # scratch directory while a run uses it: the engine then fails on
            # its own files, which says nothing of the input. Such a run is
            # run again in a scratch directory made anew.
            for attempt in range(_SCRATCH_TRIES):
                try:
                    return self._run_locked(data, name, timeout, decimal_comma, keep, with_texts, folder)
                except _ScratchLost as e:
                    lost = e
                except OSError as e:  # a name too long, a folder that cannot be written, a full disk
                    if self._scratch_whole() or attempt + 1 == _SCRATCH_TRIES:
                        raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None
            raise KorvaRunError(f"the korva run of {name} did not take place: {lost}, {_SCRATCH_TRIES} times")

    def _scratch_whole(self) -> bool:
        try:
            return os.path.samestat(os.stat(self.work), os.fstat(self._lock))
        except OSError:
            return False

    def _run_locked(self, data, name, timeout, decimal_comma, keep, with_texts, folder) -> Results:
        # The directory is kept from call to call and its files overwritten
        # (the engine begins every output afresh): deleting files costs more
        # than a run on some file systems. Only the results JSON goes first,
        # so that a file not written is not the previous call's.
        self._scratch_in_place()
        work = self.work / "run"
        work.mkdir(exist_ok=True)
        stem = Path(name).stem
        names = [name, f"{stem}.report.txt", f"{stem}.plot.txt", f"{stem}.messages.txt"]
        json_name = f"{stem}.results.json"
        (work / json_name).unlink(missing_ok=True)
        (work / name).write_bytes(data)
        # A name is bytes to the engine, as to the file system: one that is
        # not UTF-8 (surrogates in Python) is written as it came.
        (work / "NAMES.DAT").write_bytes(b"".join(os.fsencode(n) + b"\n" for n in names))
        used = os.stat(work)
        decimal_mode = 2 if decimal_comma else 1
        try:
            before: str | None = os.getcwd()
        except OSError:
            before = None  # the folder this process started in is gone: there is no going back to it
        started = time.perf_counter()
        text: bytes | None = None
        written = -1
        os.chdir(work)
        try:
            lgo = self._fresh_lgo()
            self._arm(timeout)
            try:
                code = lgo(INTERFACE_VERSION, decimal_mode)
            finally:
                self._arm(None)
            if folder:
                _name_folder(work / names[1], work / names[3], folder)
            if keep is None:
                # No file of it is asked for: the JSON comes in memory,
                # without a file written and read back.
                text = self._results_json([os.fsencode(n) for n in names], code, decimal_mode)
            else:
                written = self._host.korva_write_results(*(os.fsencode(n) for n in names), code, decimal_mode,
                                                         os.fsencode(json_name))
        finally:
            if before is not None:
                try:
                    os.chdir(before)
                except OSError:
                    pass
        elapsed = time.perf_counter() - started
        exit_status = self._host.korva_exit_status(code)
        payload, problem = None, ""
        try:
            if keep is None:
                payload = json.loads(text) if text is not None else None
            elif written == 0:
                payload = json.loads((work / json_name).read_bytes())
        except (OSError, ValueError) as e:
            problem = f"the results JSON of {name} could not be read back: {e}"
        def lost() -> bool:
            # What was read came from this run's files only if the directory
            # stayed, with the input in it, until then.
            try:
                return not (os.path.samestat(os.stat(work), used) and (work / name).is_file())
            except OSError:
                return True

        def scratch_lost() -> _ScratchLost:
            return _ScratchLost(f"its scratch directory {self.work} was removed while the run used it")

        if payload is not None:
            try:
                check_one_run(work, stem, json_name, payload)
            except KorvaRunError:
                if lost():
                    raise scratch_lost() from None
                raise
        if payload is None and not problem:
            problem = (f"the results JSON of {name} could not be written in {work}" if keep is not None
                       else f"the results of {name} could not be read in {work}")
        if payload is None:
            if _no_space_left(work):
                problem += " (its file system is full)"
            # As the command: the run ended, its results are not there.
            exit_status = _RESULTS_NOT_WRITTEN
        kept = None
        if keep is not None:
            kept = Path(keep)
            kept.mkdir(parents=True, exist_ok=True)
            for item in [*names, json_name]:
                if (work / item).is_file():
                    shutil.copy2(work / item, kept / item)
        texts = {}
        if with_texts:
            for suffix in ("report", "plot", "messages"):
                path = work / f"{stem}.{suffix}.txt"
                texts[suffix] = path.read_bytes().decode("utf-8", errors="replace") if path.is_file() else ""
        if lost():
            raise scratch_lost()
        if with_texts:
            return Results(code=code, exit_status=exit_status, data=payload, report=texts["report"],
                           plot_data=texts["plot"], messages=texts["messages"], stderr=problem, directory=kept,
                           elapsed=elapsed, source=stem)
        return Results(code=code, exit_status=exit_status, data=payload, stderr=problem, directory=kept,
                       elapsed=elapsed, source=stem)

    def _results_json(self, names: list[bytes], code: int, decimal_mode: int) -> bytes | None:
        """The results JSON of the run whose files are ``names``, from the
        host library; None when it cannot read them."""
        answer = self._answer
        size = self._host.korva_results_json(*names, code, decimal_mode, answer, len(answer))
        if size >= len(answer):
            answer = self._answer = ctypes.create_string_buffer(size + size // 4 + 1)
            size = self._host.korva_results_json(*names, code, decimal_mode, answer, len(answer))
        if size < 0 or size >= len(answer):
            return None
        return ctypes.string_at(answer, size)


# One call of the engine at a time per process, whichever thread makes it
# (a Dask worker runs tasks in threads): the records are process-wide and
# the working directory is the process's.
_CALLS = threading.Lock()
_ENGINES: dict[tuple[int, Libraries], Engine] = {}


def engine_for(libraries: Libraries) -> Engine:
    """This process's engine for these libraries, loaded on first use."""
    key = (os.getpid(), libraries)
    with _CALLS:
        found = _ENGINES.get(key)
        if found is None:
            found = _ENGINES[key] = Engine(libraries)
    return found


def run_here(data: bytes, name: str, libraries: Libraries, *, timeout: float | None = None,
             decimal_comma: bool = False, keep: str | os.PathLike | None = None,
             with_texts: bool = True, folder: str | None = None) -> Results:
    """Run one input in this process (a study worker or the run helper)."""
    return engine_for(libraries).run(data, name, timeout=timeout, decimal_comma=decimal_comma, keep=keep,
                                     with_texts=with_texts, folder=folder)


def libraries_or_none(command: str | None) -> Libraries | None:
    if command is None:
        return None
    try:
        return find_libraries(command)
    except OSError:
        return None


_HOSTS: dict[str, ctypes.CDLL] = {}


def host_library(korva: str | os.PathLike | None = None) -> ctypes.CDLL | None:
    """libkorva_host of the korva command that ``find_korva`` finds, loaded
    once per process (its engine untouched); None when there is none."""
    from .runner import find_korva

    try:
        libraries = libraries_or_none(find_korva(korva))
    except KorvaNotFoundError:
        return None
    if libraries is None:
        return None
    host = _HOSTS.get(libraries.host)
    if host is None:
        try:
            host = _HOSTS[libraries.host] = ctypes.CDLL(libraries.host)
        except OSError:
            return None
    return host


def require_libraries(command: str) -> Libraries:
    found = libraries_or_none(command)
    if found is None:
        raise KorvaNotFoundError(
            f"no libkorva.so and libkorva_host.so beside the korva command {command} (or in lib/ of its prefix): "
            "build them with the command (cmake --build) or install them with it (cmake --install), or run "
            "with in_process=False")
    return found


# ------------------------------------------------------------ workers
# A worker is a fresh interpreter (never a fork of the caller, whose
# threads may hold locks a fork would keep for good: an executor's, a
# progress bar's, a GUI's) that imports only this package's light modules
# and the caller's module path; the input model is imported in the
# background while it runs its first variant. Workers start side by side:
# starting one is an exec, and each imports what it needs on its own core.
_PACKAGE_PARENT = os.fspath(Path(__file__).resolve().parent.parent)
_PACKAGE_INIT = os.fspath(Path(__file__).resolve().parent / "__init__.py")

# The package is entered without running its __init__ (which binds the
# caller's conveniences: py_curve, verify, units): a worker needs this
# module and the study's, nothing of the package's namespace. argv[2] is
# the cache of the package's compiled modules (see _worker_boot), empty to
# leave them to Python.
_WORKER_CODE = ("import sys, json; sys.path[:] = json.loads(sys.argv[1]); sys._korva_worker = True\n"
                "import importlib.util as u\n"
                "spec = u.spec_from_file_location('korva', sys.argv[3], "
                "submodule_search_locations=[sys.argv[3].rpartition('/')[0]])\n"
                "sys.modules['korva'] = u.module_from_spec(spec)\n"
                "if sys.argv[2]:\n"
                "    from korva._worker_boot import keep_compiled_modules; keep_compiled_modules(sys.argv[2])\n"
                "from korva._inprocess import worker_entry; worker_entry(*map(int, sys.argv[4:]))")


# How long starting a worker may take before the start is given up (a
# machine so loaded that an exec takes this long would fail a study anyway).
START_SECONDS = 60.0


def _python() -> str:
    from multiprocessing import spawn

    return sys.executable or spawn.get_executable()


class _Launcher:
    """The one thread of this process that starts workers. A worker asks the
    kernel to end it when the thread that started it ends
    (PR_SET_PDEATHSIG); this thread lives as long as the interpreter, so
    that a worker outlives neither, whichever thread of the caller started
    it."""

    def __init__(self) -> None:
        self._requests: queue.SimpleQueue = queue.SimpleQueue()
        threading.Thread(target=self._serve, name="korva-launcher", daemon=True).start()

    def _serve(self) -> None:
        while True:
            args, fds, answer = self._requests.get()
            try:
                answer.append((True, subprocess.Popen(args, pass_fds=fds, stdin=subprocess.DEVNULL,
                                                      close_fds=True)))
            except BaseException as e:  # noqa: BLE001 - told to the caller
                answer.append((False, e))
            finally:
                answer.append(None)
                with _LAUNCHED:
                    _LAUNCHED.notify_all()

    def start(self, args: list[str], fds: tuple[int, ...]) -> subprocess.Popen:
        answer: list = []
        self._requests.put((args, fds, answer))
        deadline = time.monotonic() + START_SECONDS
        with _LAUNCHED:
            while not answer:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise KorvaRunError(f"a worker process could not be started within {START_SECONDS:g} s")
                _LAUNCHED.wait(left)
        ok, value = answer[0]
        if not ok:
            raise KorvaRunError(f"a worker process could not be started: {value}")
        return value


_LAUNCHED = threading.Condition()
_LAUNCHER: _Launcher | None = None
_LAUNCHER_LOCK = threading.Lock()


def _launcher() -> _Launcher:
    global _LAUNCHER
    with _LAUNCHER_LOCK:
        if _LAUNCHER is None:
            _LAUNCHER = _Launcher()
        return _LAUNCHER


class WorkerProcess:
    """A worker's process as the caller sees it: its pid, a sentinel that
    becomes readable when it ends (the read end of a pipe only it holds the
    other end of), its exit status."""

    def __init__(self, popen: subprocess.Popen, sentinel: int) -> None:
        self._popen = popen
        self.pid = popen.pid
        self.sentinel = sentinel
        self._open = True

    @property
    def exitcode(self) -> int | None:
        try:
            return self._popen.poll()
        except OSError:
            return None

    def is_alive(self) -> bool:
        return self.exitcode is None

    def kill(self) -> None:
        if self.exitcode is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
            except OSError:
                pass

    def join(self, timeout: float | None = None) -> None:
        try:
            self._popen.wait(timeout)
        except (subprocess.TimeoutExpired, OSError):
            pass

    def close(self) -> None:
        """Close the sentinel (once: its number may be another file's after)."""
        if self._open:
            self._open = False
            try:
                os.close(self.sentinel)
            except OSError:
                pass


def _start_worker_process():
    """A new worker: (the caller's end of its pipe, its process)."""
    import multiprocessing.connection as mpc

    ours, theirs = mpc.Pipe(duplex=True)
    ended_r, ended_w = os.pipe()
    try:
        args = [_python(), "-S", "-c", _WORKER_CODE, json.dumps([_PACKAGE_PARENT] + sys.path), bytecode_cache(),
                _PACKAGE_INIT,
                str(theirs.fileno()), str(ended_w), str(os.getpid())]
        popen = _launcher().start(args, (theirs.fileno(), ended_w))
    except BaseException:
        ours.close()
        os.close(ended_r)
        raise
    finally:
        theirs.close()
        os.close(ended_w)
    return ours, WorkerProcess(popen, ended_r)


def _die_with_the_caller(caller: int) -> None:
    """End this worker when the process that started it ends: the kernel
    sends SIGTERM at once (PR_SET_PDEATHSIG), and a thread looks for a new
    parent every second, should the signal not come (the caller ended
    before it was asked for)."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGTERM, 0, 0, 0)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass
    signal.signal(signal.SIGTERM, lambda *_: _end_worker_now())
    if os.getppid() != caller:
        _end_worker_now()

    def watch() -> None:
        while os.getppid() == caller:
            time.sleep(1.0)
        _end_worker_now()

    threading.Thread(target=watch, name="korva-caller-watch", daemon=True).start()


def _end_worker_now() -> None:
    """The caller is gone: nothing this worker does is of use to anyone."""
    for engine in list(_ENGINES.values()):
        engine.discard_scratch()
    os._exit(0)


def _import_the_model() -> None:
    # The variants this worker runs meanwhile take the interpreter back from
    # the import as soon as they need it (see _lazy.YIELD_SECONDS).
    from ._lazy import YIELD_SECONDS

    global _MODEL_IMPORTED
    before = sys.getswitchinterval()
    sys.setswitchinterval(min(before, YIELD_SECONDS))
    try:
        importlib.import_module("korva.model")
        importlib.import_module("korva.study")
        _MODEL_IMPORTED = True
    except Exception:  # noqa: BLE001 - the variant that needs it says why
        pass
    finally:
        sys.setswitchinterval(before)


# Whether this worker has imported the input model: each outcome says so,
# and until it does the caller writes the variants it gives this worker, so
# that they run while the import goes on rather than wait for it.
_MODEL_IMPORTED = False


def worker_entry(conn_fd: int, ended_fd: int, caller: int) -> None:
    """The start of a worker process (``_WORKER_CODE``): ``conn_fd`` its
    end of the pipe to the caller, ``ended_fd`` the pipe the caller sees it
    end by (held open, never written), ``caller`` the caller's pid."""
    import multiprocessing.connection as mpc

    _die_with_the_caller(caller)
    _worker_main(mpc.Connection(conn_fd), on_first_call=lambda: threading.Thread(
        target=_import_the_model, name="korva-import", daemon=True).start())
    for engine in list(_ENGINES.values()):
        engine.discard_scratch()
    os._exit(0)


def _worker_main(conn, on_first_call=None) -> None:
    """A worker's loop: a call in, its outcome out, until the pipe closes.
    Calls are run in the order given; each outcome carries the moment the
    call ended (the monotonic clock, the same in every process of the
    machine), which is when the next call given begins. ``on_first_call``
    is called as the first call comes in: the input model, which the caller
    writes the first variants with, is imported while they run (the engine
    leaves the interpreter free while it runs), not while the worker starts
    before it can say that it has."""
    # Ctrl-C goes to the whole foreground process group; the caller decides
    # what it ends. A worker that took it would die, or cut a message.
    signal.signal(signal.SIGINT, signal.SIG_IGN)
    # Ready: the first call given begins now, not when the caller gave it.
    conn.send(("ready", time.monotonic()))
    settled = False
    while True:
        try:
            function, args, kwargs = conn.recv()
        except (EOFError, OSError):
            return
        if on_first_call is not None:
            on_first_call()
            on_first_call = None
        try:
            outcome = (True, function(*args, **kwargs), time.monotonic(), _MODEL_IMPORTED)
        except BaseException as e:  # noqa: BLE001 - the caller raises or reports it
            outcome = (False, e, time.monotonic(), _MODEL_IMPORTED)
        try:
            conn.send(outcome)
        except Exception as e:  # noqa: BLE001 - an outcome that does not pickle
            conn.send((False, KorvaRunError(f"the outcome of the call could not be sent back: {e}"), outcome[2],
                       outcome[3]))
        if not settled and _ENGINES:
            settled = True
            for engine in list(_ENGINES.values()):
                engine.settle()


def _cpu_ticks_and_state(pid: int) -> tuple[int, str] | None:
    """CPU time (user + system, in clock ticks) of a process and of its
    children (a korva process it waits for), and the process's scheduler
    state; None when it is gone."""
    def stat(p) -> list[str] | None:
        try:
            text = Path(f"/proc/{p}/stat").read_text()
        except OSError:
            return None
        return text[text.rindex(")") + 2:].split()

    fields = stat(pid)
    if fields is None:
        return None
    ticks = int(fields[11]) + int(fields[12])
    try:
        children = [c for task in Path(f"/proc/{pid}/task").iterdir()
                    for c in (task / "children").read_text().split()]
    except OSError:
        children = []
    for child in children:
        child_fields = stat(child)
        if child_fields is not None:
            ticks += int(child_fields[11]) + int(child_fields[12])
    return ticks, fields[0]


# What Worker.receive gives when the worker has not answered yet.
NOT_YET = object()


class Worker:
    """A process that runs calls for this one, one at a time, over a pipe.
    The caller may give it the next calls before the first has ended (they
    wait in the pipe, and the worker takes the next as soon as it has sent
    an outcome); it knows what the worker runs (``task``, the first call
    given that has not answered) and since when (``started``: when it was
    given to an idle worker, else when the call before it ended in the
    worker), sees it die (its sentinel), and kills it when it outlives a
    deadline or makes no progress."""

    # Whether the worker has said that it imported the input model (it
    # writes the variants of a study's base itself from then on).
    has_model = False

    def __init__(self) -> None:
        self._conn, self.process = _start_worker_process()
        self._ready = False  # it has not said that it runs its loop
        with _ALL_LOCK:
            _ALL.add(self)
        self._given: deque = deque()  # what the caller gave it to run, not yet answered, in order
        self.started = 0.0
        self._ticks = -1
        self._progress_seen = 0.0
        self._stopped_since: float | None = None
        self._looked = 0.0

    @property
    def ready(self) -> bool:
        """Whether it has said that it has started (and runs what it is given)."""
        return self._ready

    @property
    def task(self):
        """What it runs now (the first call given that has not answered), or None."""
        return self._given[0] if self._given else None

    @property
    def given(self) -> list:
        """Every call given that has not answered, the one it runs first."""
        return list(self._given)

    @property
    def in_flight(self) -> int:
        """How many calls given have not answered."""
        return len(self._given)

    def _begin(self, at: float) -> None:
        self.started = self._progress_seen = at
        self._ticks, self._stopped_since, self._looked = -1, None, at

    @property
    def conn(self):
        return self._conn

    @property
    def sentinel(self) -> int:
        return self.process.sentinel

    def submit(self, task, function, *args, **kwargs) -> None:
        """Give it a call (``task`` names it for the caller), after those it
        has. OSError: it has died, and the call did not reach it."""
        self._send(task, ForkingPickler.dumps((function, args, kwargs)))

    def submit_ahead(self, task, limit: int, function, *args, **kwargs) -> bool:
        """Give it a call as ``submit``, unless it has calls already and the
        message is larger than ``limit`` bytes (False): a call given ahead
        waits in the pipe until those before it have ended, and one that
        did not fit there would hold this process as long."""
        message = ForkingPickler.dumps((function, args, kwargs))
        if self._given and len(message) > limit:
            return False
        self._send(task, message)
        return True

    def _send(self, task, message) -> None:
        self._conn.send_bytes(message)
        if not self._given:
            self._begin(time.monotonic())
        self._given.append(task)

    def receive(self):
        """The outcome of the first call given: its value, or the exception it
        raised (EOFError or OSError: it died before it answered); NOT_YET
        when the worker only said that it has started."""
        if not self._ready:
            _word, at = self._conn.recv()
            self._ready = True
            if self._given:
                self._begin(max(at, self.started))
            if not self._conn.poll():
                return NOT_YET
        try:
            ok, value, ended, self.has_model = self._conn.recv()
        except (EOFError, OSError):
            raise
        except Exception:  # an answer that cannot be read: the call's answer all the same
            self._given.popleft()
            if self._given:
                self._begin(time.monotonic())
            raise
        self._given.popleft()
        if self._given:
            self._begin(ended)
        if not ok:
            raise value
        return value

    def stalled(self, now: float, stall: float, stopped_grace: float = 2.0) -> str | None:
        """Why this worker is making no progress on its call, if it is not:
        stopped (SIGSTOP, a debugger) for ``stopped_grace`` seconds, or no
        CPU time spent for ``stall`` seconds (deadlocked, swapped out). It
        looks at the process at most every half second."""
        if now - self._looked < 0.5:
            return None
        self._looked = now
        seen = _cpu_ticks_and_state(self.process.pid)
        if seen is None:
            return None  # dead: its sentinel tells
        ticks, state = seen
        if state in ("T", "t"):
            if self._stopped_since is None:
                self._stopped_since = now
            elif now - self._stopped_since >= stopped_grace:
                return f"its worker process was stopped for {now - self._stopped_since:.0f} s"
        else:
            self._stopped_since = None
        if ticks != self._ticks:
            self._ticks, self._progress_seen = ticks, now
        elif now - self._progress_seen >= stall:
            return f"its worker process made no progress for {now - self._progress_seen:.0f} s"
        return None

    def kill(self) -> None:
        """End it now, whatever it does (its scratch directory is removed by
        the next engine started on the machine)."""
        self.process.kill()
        self._conn.close()
        self.process.join(timeout=5)
        self.process.close()

    def close(self) -> None:
        """Let it end by itself (closing the pipe ends its loop, and it
        removes its scratch directory); see ``end_all``."""
        self._conn.close()

    def ended(self, seconds: float) -> bool:
        self.process.join(timeout=max(0.0, seconds))
        if self.process.exitcode is None:
            return False
        self.process.close()
        return True

    def forget(self) -> None:
        """In a fork of the process that started it: the worker is not this
        process's; its pipes are closed here, so that it sees its caller end
        when the caller does, whatever becomes of the fork."""
        try:
            self._conn.close()
        except OSError:
            pass
        self.process.close()

    def alive(self) -> bool:
        return self.process.is_alive()


# Every worker this process started that may live yet, for a fork to close
# its pipes.
_ALL: "weakref.WeakSet[Worker]" = weakref.WeakSet()
_ALL_LOCK = threading.Lock()

# Idle workers kept for the next study of this process: starting one costs
# more than many small runs. Workers asked for ahead of a study
# (``prestart``) join them as they are started; a study waits for those
# rather than start more.
_IDLE: list[Worker] = []
_IDLE_LOCK = threading.Condition()
_STARTING = 0


def prestart(count: int) -> None:
    """Have ``count`` workers idle (at most one per core) as soon as they
    can be started, on a thread of their own: a study asks for them as it is
    called, so that they start while it writes its variants."""
    global _STARTING
    with _IDLE_LOCK:
        need = min(count, os.cpu_count() or 1) - len(_IDLE) - _STARTING
        if need <= 0:
            return
        _STARTING += need
    threading.Thread(target=_start_idle, args=(need,), name="korva-prestart", daemon=True).start()


def _start_idle(count: int) -> None:
    global _STARTING
    for _ in range(count):
        worker = None
        try:
            worker = Worker()
        except Exception:  # noqa: BLE001 - the study starts its own, and says why it cannot
            pass
        finally:
            with _IDLE_LOCK:
                _STARTING -= 1
                if worker is not None:
                    _IDLE.append(worker)
                _IDLE_LOCK.notify_all()


def workers_at_hand() -> int:
    """Idle workers and those being started."""
    with _IDLE_LOCK:
        return len(_IDLE) + _STARTING


def take_worker() -> Worker:
    """An idle worker of an earlier study or one started ahead, or a new one."""
    deadline = time.monotonic() + START_SECONDS
    with _IDLE_LOCK:
        while True:
            while _IDLE:
                worker = _IDLE.pop(0)
                if worker.alive():
                    return worker
                worker.kill()
            left = deadline - time.monotonic()
            if _STARTING <= 0 or left <= 0:
                break
            _IDLE_LOCK.wait(left)
    return Worker()


def give_back(worker: Worker) -> None:
    """Keep an idle, sound worker for the next study (as many as there are
    cores), else end it."""
    with _IDLE_LOCK:
        if worker.task is None and worker.alive() and len(_IDLE) < (os.cpu_count() or 1):
            _IDLE.append(worker)
            return
    if worker.task is not None:
        worker.kill()
    else:
        end_all([worker])


def end_all(workers: list[Worker], grace: float = 2.0) -> None:
    """End idle workers: each closes by itself within ``grace`` seconds in
    all, or is killed. Interpreter exit never waits longer."""
    for worker in workers:
        worker.close()
    deadline = time.monotonic() + grace
    for worker in workers:
        if not worker.ended(deadline - time.monotonic()):
            worker.kill()


def _end_idle() -> None:
    with _IDLE_LOCK:
        idle = list(_IDLE)
        _IDLE.clear()
    end_all(idle)


atexit.register(_end_idle)


# ------------------------------------------------------------ korva.run
# korva.run(in_process=True) calls the engine in a helper process of its
# own, started on first use and kept: a crash or a time limit then ends the
# helper, not the caller's Python.
_HELPER: Worker | None = None
_HELPER_LOCK = threading.Lock()
# How often the caller looks at the helper while it waits.
_HELPER_POLL = 0.5


def _drop_helper(helper: Worker) -> None:
    global _HELPER
    if _HELPER is helper:
        _HELPER = None
    helper.kill()


def run_in_helper(data: bytes, name: str, libraries: Libraries, *, timeout: float | None,
                  decimal_comma: bool, keep, folder: str | None = None) -> Results:
    """One run in the helper process; its outputs name ``folder`` as the
    folder of the input (``folder_of`` the user's file). The run has
    ``timeout`` seconds, else DEFAULT_TIMEOUT. A helper that is stopped
    (SIGSTOP, a debugger) or makes no progress is killed and the run given
    once to a new one. An interrupt (Ctrl-C) while it waits ends the helper
    (a run cannot be stopped otherwise, and an answer half read is of no
    use) and is raised; the next call starts a new helper."""
    from .runner import DEFAULT_TIMEOUT

    limit = DEFAULT_TIMEOUT if timeout is None else float(timeout)
    why = ""
    for _attempt in range(2):
        with _HELPER_LOCK:
            done, value = _run_once_in_helper(data, name, libraries, limit, decimal_comma, keep, folder)
        if done:
            return value
        why = value
    raise KorvaRunError(f"the korva run of {name} did not take place: {why}, twice")


def _run_once_in_helper(data, name, libraries, limit, decimal_comma, keep, folder) -> tuple[bool, Any]:
    """(True, the Results) or (False, why the helper was killed before it
    answered, when the run may be given to another)."""
    global _HELPER
    from .study import STALL_SECONDS, STOPPED_SECONDS

    if _HELPER is None or not _HELPER.alive():
        if _HELPER is not None:
            _HELPER.kill()
        _HELPER = Worker()
    helper = _HELPER
    try:
        helper.submit(name, run_here, data, name, libraries, timeout=None, decimal_comma=decimal_comma,
                      keep=os.fspath(keep) if keep is not None else None, folder=folder)
        deadline = time.monotonic() + limit
        while True:
            wait = max(0.0, min(_HELPER_POLL, deadline - time.monotonic()))
            ready = multiprocessing.connection.wait([helper.conn, helper.sentinel], timeout=wait)
            if helper.conn in ready:
                try:
                    value = helper.receive()
                    if value is not NOT_YET:
                        return True, value
                    continue
                except (EOFError, OSError):
                    pass  # it died while it answered
            if ready:
                _drop_helper(helper)
                raise KorvaRunError(f"the engine process running {name} ended abnormally (the engine "
                                    f"crashed)")
            now = time.monotonic()
            if now >= deadline:
                _drop_helper(helper)
                raise KorvaRunError(f"the korva run of {name} did not end within {limit:g} s")
            stalled = helper.stalled(now, STALL_SECONDS, STOPPED_SECONDS)
            if stalled is not None:
                _drop_helper(helper)
                return False, f"{stalled} and was killed"
    except BaseException:
        # An interrupt, or a fault of this side: the helper's state is
        # unknown (a call running, an answer half read).
        if helper.task is not None:
            _drop_helper(helper)
        raise


def _end_helper() -> None:
    helper = _HELPER
    if helper is not None:
        if helper.task is None:
            end_all([helper])
        else:
            helper.kill()


atexit.register(_end_helper)


def _forget_in_a_fork() -> None:
    """In a fork of this process (os.fork, a "fork" multiprocessing
    process, a ProcessPoolExecutor): the workers, the helper and the
    scratch are the parent's. Their pipes are closed here, so that they end
    with the parent, and the fork starts its own when it asks for any; the
    locks are made anew, since a thread of the parent may have held one at
    the fork."""
    global _HELPER, _LAUNCHER, _CALLS, _IDLE_LOCK, _HELPER_LOCK, _LAUNCHER_LOCK, _LAUNCHED, _ALL_LOCK, _STARTING
    _CALLS, _IDLE_LOCK, _HELPER_LOCK = threading.Lock(), threading.Condition(), threading.Lock()
    _STARTING = 0
    _LAUNCHER_LOCK, _ALL_LOCK, _LAUNCHED = threading.Lock(), threading.Lock(), threading.Condition()
    _LAUNCHER = None
    for worker in list(_ALL):
        worker.forget()
    _ALL.clear()
    _IDLE.clear()
    _HELPER = None
    for engine in _ENGINES.values():
        engine.forget_in_fork()


os.register_at_fork(after_in_child=_forget_in_a_fork)
