"""Running the ``korva`` command: one process and one fresh working
directory per run, since the engine reads NAMES.DAT from its working
directory and keeps its state for the life of its process. Or, asked for
(``in_process``), the engine library called in a Python process, a fresh
instance of it per run (``_inprocess.py``)."""
from __future__ import annotations

import functools
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from .errors import KorvaNotFoundError, KorvaRunError
from .model import KorvaInput
from .results import Results

ENVIRONMENT_VARIABLE = "KORVA_EXECUTABLE"

INSTALL_HINT = (
    "The korva command was not found. Build it with CMake from the Korva sources:\n"
    "    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF && cmake --build build -j\n"
    "then install it (cmake --install build --prefix /usr/local), or put build/ on PATH, or set "
    f"{ENVIRONMENT_VARIABLE}=/path/to/korva, or pass korva='/path/to/korva' to korva.run()."
)


def _installed_beside_package() -> list[Path]:
    """Where ``cmake --install`` put the command that came with this package."""
    try:
        from . import _install_paths  # written by cmake --install
    except ImportError:
        return []
    here = Path(__file__).resolve().parent
    return [(here / _install_paths.KORVA_FROM_PACKAGE).resolve()]


def _source_trees() -> list[Path]:
    """The Korva source trees this package belongs to: the one it lies in
    (run from python/, or installed editable), and the one a pip install
    was built from."""
    trees = [Path(__file__).resolve().parent.parent.parent]
    try:
        from . import _source_tree  # written by pip install ./python (setup.py)
    except ImportError:
        pass
    else:
        trees.append(Path(_source_tree.SOURCE_TREE))
    return [t for t in trees if (t / "CMakeLists.txt").is_file() and (t / "python" / "korva").is_dir()]


def _built_in_source_tree() -> list[Path]:
    """``build*/korva`` of the source tree, the most recently built first."""
    found = []
    for tree in _source_trees():
        built = [p for p in tree.glob("build*/korva") if _usable(p)]
        found += sorted(built, key=lambda p: p.lstat().st_mtime, reverse=True)
    return found


@functools.lru_cache(maxsize=1)
def _ldconfig_listing() -> str:
    """The libraries of ldconfig's cache, asked once per process: a study's
    worker that finds korva only this way would otherwise ask at every run."""
    try:
        return subprocess.run(["ldconfig", "-p"], capture_output=True, text=True, timeout=10).stdout
    except (OSError, subprocess.SubprocessError):
        return ""


def _beside_installed_library() -> list[Path]:
    """``bin/korva`` of a prefix whose ``lib*`` holds libkorva (ldconfig's cache)."""
    found = []
    for line in _ldconfig_listing().splitlines():
        m = re.search(r"libkorva\.so\S*.*=>\s*(\S+)", line)
        if m:
            libdir = Path(m.group(1)).resolve().parent
            for prefix in (libdir.parent, libdir.parent.parent):
                found.append(prefix / "bin" / "korva")
    return found


def _run_process(args: list[str], cwd=None, timeout: float | None = None) -> subprocess.CompletedProcess:
    """Run a command in its own process group, so that a timeout stops it
    and everything it started."""
    with subprocess.Popen(args, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, start_new_session=True) as proc:
        try:
            stdout, stderr = proc.communicate(timeout=timeout)
        except BaseException:  # a timeout, or the caller interrupted: nothing of the run is left behind
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            raise
    return subprocess.CompletedProcess(args, proc.returncode, stdout, stderr)


def _usable(path: Path | str) -> bool:
    return os.path.isfile(path) and os.access(path, os.X_OK)


def find_korva(korva: str | os.PathLike | None = None) -> str:
    """The path of the korva command: the one given, else ``$KORVA_EXECUTABLE``,
    else the one installed with this package, else the one built in the
    source tree the package came from, else the one on PATH, else the one
    beside an installed libkorva. Raises KorvaNotFoundError."""
    if korva is not None:
        if _usable(korva):
            return os.fspath(Path(korva).resolve())
        found = shutil.which(os.fspath(korva))
        if found:
            return found
        raise KorvaNotFoundError(f"the korva command given ({korva}) is not an executable file.\n{INSTALL_HINT}")
    env = os.environ.get(ENVIRONMENT_VARIABLE)
    if env:
        if _usable(env):
            return os.fspath(Path(env).resolve())
        raise KorvaNotFoundError(f"{ENVIRONMENT_VARIABLE}={env} is not an executable file.\n{INSTALL_HINT}")
    for candidate in _installed_beside_package() + _built_in_source_tree():
        if _usable(candidate):
            return os.fspath(candidate)
    found = shutil.which("korva")
    if found:
        return found
    for candidate in _beside_installed_library():
        if _usable(candidate):
            return os.fspath(candidate)
    raise KorvaNotFoundError(INSTALL_HINT)


_JSON_SUPPORT: dict[str, bool] = {}


def writes_json(korva: str, timeout: float | None = None) -> bool:
    """Whether this korva command knows --json (asked once per command)."""
    if korva not in _JSON_SUPPORT:
        try:
            out = _run_process([korva, "--help"], timeout=min(30.0, timeout or 30.0)).stdout
        except (OSError, subprocess.SubprocessError):
            out = ""
        _JSON_SUPPORT[korva] = "--json" in out
    return _JSON_SUPPORT[korva]


def _input_bytes_and_name(source) -> tuple[bytes, str, dict | None]:
    """The input's bytes, its file name and, for a model, the field of each line."""
    if isinstance(source, KorvaInput):
        # Bytes of a file read into the model come back as they were.
        text, line_fields = source.text_and_line_fields()
        return text.encode("utf-8", errors="surrogateescape"), "input.txt", line_fields
    if isinstance(source, (str, os.PathLike)):
        path = Path(source)
        if not path.is_file():
            raise FileNotFoundError(f"no input file {path}")
        # The engine takes the names of its files from NAMES.DAT, one line each.
        name = re.sub(r"[^A-Za-z0-9._+-]", "_", path.name)
        return path.read_bytes(), name if Path(name).suffix else name + ".txt", None
    raise TypeError(f"korva.run takes a file path or a korva.KorvaInput, not {type(source).__name__}")


def run(source, *, korva: str | os.PathLike | None = None, keep: str | os.PathLike | None = None,
        timeout: float | None = None, decimal_comma: bool = False, in_process: bool = False) -> Results:
    """Run one analysis and return its Results.

    ``source`` is the path of an input file or a KorvaInput (checked before
    the run; a bad value raises KorvaInputError naming the field). The run
    takes place in a fresh temporary directory; ``keep`` names a directory
    to keep the input and the output files in. A run that ends on an input
    or runtime error returns Results holding the error block and its code.
    With ``in_process`` the engine library (found beside the command) runs
    in a helper process that stays for the next run, instead of a korva
    process per run: the same outputs, without the cost of a process start.
    """
    data, name, line_fields = _input_bytes_and_name(source)
    if in_process:
        from . import _inprocess

        libraries = _inprocess.require_libraries(find_korva(korva))
        results = _inprocess.run_in_helper(data, name, libraries, timeout=timeout, decimal_comma=decimal_comma,
                                           keep=keep)
    else:
        results = run_bytes(data, name, korva=korva, keep=keep, timeout=timeout, decimal_comma=decimal_comma)
    # The messages name lines of the file; the model's fields wrote them.
    results.line_fields = line_fields
    return results


@functools.lru_cache(maxsize=8)
def _libraries_of(command: str):
    from . import _inprocess

    return _inprocess.libraries_or_none(command)


def run_variant(data: bytes, name: str = "input.txt", *, korva: str | os.PathLike | None = None,
                keep: str | os.PathLike | None = None, timeout: float | None = None,
                in_process: bool | None = None) -> Results:
    """One run in a study's worker: the engine library called in this
    process (``in_process`` True, or None when the libraries lie beside the
    command), else the korva command. In process, a crash of the engine or
    a run past ``timeout`` ends this process (the study runs the variant
    again elsewhere, or reports it); the Results carry no texts of the
    output files (``keep`` keeps the files)."""
    command = find_korva(korva)
    if in_process is not False:
        from . import _inprocess

        libraries = _libraries_of(command) if in_process is None else _inprocess.require_libraries(command)
        if libraries is not None:
            return _inprocess.run_here(data, name, libraries, timeout=timeout, keep=keep, with_texts=False)
    return run_bytes(data, name, korva=command, keep=keep, timeout=timeout)


def run_bytes(data: bytes, name: str = "input.txt", *, korva: str | os.PathLike | None = None,
              keep: str | os.PathLike | None = None, timeout: float | None = None,
              decimal_comma: bool = False) -> Results:
    """Run the input file content ``data`` under the file name ``name``."""
    command = find_korva(korva)
    try:
        return _run_in_fresh_directory(command, data, name, keep, timeout, decimal_comma)
    except OSError as e:  # a name too long, a folder that cannot be written, a full disk
        raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None


def _run_in_fresh_directory(command: str, data: bytes, name: str, keep, timeout: float | None,
                            decimal_comma: bool) -> Results:
    work = Path(tempfile.mkdtemp(prefix="korva-run-"))
    try:
        (work / name).write_bytes(data)
        stem = Path(name).stem
        args = [command, name]
        json_name = None
        if writes_json(command, timeout):
            json_name = f"{stem}.results.json"
            args += ["--json", json_name]
        if decimal_comma:
            args.append("--decimal-comma")
        started = time.perf_counter()
        try:
            proc = _run_process(args, cwd=work, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise KorvaRunError(f"the korva run of {name} did not end within {timeout:g} s") from None
        except OSError as e:
            raise KorvaRunError(f"the korva command {command} could not be started: {e}") from None
        elapsed = time.perf_counter() - started
        kept = None
        if keep is not None:
            kept = Path(keep)
            kept.mkdir(parents=True, exist_ok=True)
            for item in work.iterdir():
                if item.name != "NAMES.DAT":
                    shutil.copy2(item, kept / item.name)
        return Results.from_run(work, stem, proc.returncode, proc.stdout, proc.stderr,
                                json_name=json_name, kept=kept, elapsed=elapsed)
    finally:
        shutil.rmtree(work, ignore_errors=True)
