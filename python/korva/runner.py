"""Running the ``korva`` command: one process and one fresh working
directory per run, since the engine reads NAMES.DAT from its working
directory and keeps its state for the life of its process. Or, asked for
(``in_process``), the engine library called in a Python process, a fresh
instance of it per run (``_inprocess.py``).

An input file is run where it lies, its outputs written in the run's own
directory: the report's "Path to file locations:" is then the folder of
the user's file, as for ``korva FILE``. A model has no file: it is written
in the run's directory as ``input.txt``, the folder its report names."""
from __future__ import annotations

import functools
import importlib
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path
from typing import TYPE_CHECKING

from ._placing import STAGING_PREFIX, placing
from .errors import KorvaNotFoundError, KorvaRunError
from .results import Results, lines_in_file

if TYPE_CHECKING:
    from .model import KorvaInput

ENVIRONMENT_VARIABLE = "KORVA_EXECUTABLE"

# The time a run may take when the caller gives none: far beyond any run of
# the engine, yet finite, so that no call waits for good on a process that
# hangs or was stopped.
DEFAULT_TIMEOUT = 600.0

INSTALL_HINT = (
    "The korva command was not found. Build it with CMake from the Korva sources:\n"
    "    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKORVA_TESTS=OFF && cmake --build build -j\n"
    "then install it (cmake --install build --prefix /usr/local), or put build/ on PATH, or set "
    f"{ENVIRONMENT_VARIABLE}=/path/to/korva, or pass korva='/path/to/korva' to korva.run()."
)


def _installed_beside_package() -> list[Path]:
    """Where ``cmake --install`` put the command that came with this package."""
    try:
        # Written by cmake --install; imported by name, as a type checker finds it in no source tree.
        _install_paths = importlib.import_module(f"{__package__}._install_paths")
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
        # Written by pip install ./python (setup.py).
        _source_tree = importlib.import_module(f"{__package__}._source_tree")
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


def _usable(path: str | os.PathLike) -> bool:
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


# The longest name from the root that korva hands the engine (docs/outputs.md):
# a file whose name is longer is run from a copy in the run's directory.
_ENGINE_NAME_LIMIT = 256


def _input_bytes_and_name(source) -> tuple[bytes, str, dict | None, Path | None]:
    """The input's bytes, its file name, for a model the field of each line,
    and the file to run where it lies (None: run a copy)."""
    from .model import KorvaInput

    if isinstance(source, KorvaInput):
        # Bytes of a file read into the model come back as they were.
        text, line_fields = source.text_and_line_fields()
        return text.encode("utf-8", errors="surrogateescape"), "input.txt", line_fields, None
    if isinstance(source, (str, os.PathLike)):
        path = Path(source)
        if not path.is_file():
            raise FileNotFoundError(f"no input file {path}")
        data = path.read_bytes()
        if _runs_where_it_lies(path):
            return data, path.name, None, path.absolute()
        return data, _copy_name(path.name), None, None
    raise TypeError(f"korva.run takes a file path or a korva.KorvaInput, not {type(source).__name__}")


def _runs_where_it_lies(path: Path) -> bool:
    """Whether korva can be given the file by its name from the root: the
    names file holds a name a line, of at most the engine's length."""
    full = os.fsencode(path.absolute())
    return len(full) <= _ENGINE_NAME_LIMIT and b"\n" not in full and b"\r" not in full


def _copy_name(name: str) -> str:
    """The name of the copy of a file whose own name korva cannot be given:
    one line of the names file (no control character), with an extension."""
    name = re.sub(r"[\x00-\x1f\x7f]", "_", name)
    return name if Path(name).suffix else name + ".txt"


def run(source, *, korva: str | os.PathLike | None = None, keep: str | os.PathLike | None = None,
        timeout: float | None = None, decimal_comma: bool = False, in_process: bool = False) -> Results:
    """Run one analysis and return its Results.

    ``source`` is the path of an input file or a KorvaInput (checked before
    the run; a bad value raises KorvaInputError naming the field). A file
    is run where it lies, so that its report names its folder; the outputs
    are written in a fresh temporary directory. ``keep`` names a directory
    to keep the input and the output files in: a new or empty one, or one
    that only ``keep`` has written to (``.korva-kept.json`` lists what it
    wrote there); another file in it refuses the run (KorvaRunError)
    rather than risk overwriting it. A run that ends on an input or runtime
    error returns Results holding the error block and its code. A run has
    ``timeout`` seconds, else DEFAULT_TIMEOUT (600), in process too; past it
    KorvaRunError is raised. With
    ``in_process`` the engine library (found beside the command) runs in a
    helper process that stays for the next run, instead of a korva process
    per run: the same outputs, without the cost of a process start.
    """
    data, name, line_fields, where = _input_bytes_and_name(source)
    if keep is not None:
        check_keep_folder(keep, name)
    if in_process:
        from . import _inprocess

        libraries = _inprocess.require_libraries(find_korva(korva))
        folder = _inprocess.folder_of(where)  # the report names the file's folder, as the command's does
        if keep is None:
            results = _inprocess.run_in_helper(data, name, libraries, timeout=timeout,
                                               decimal_comma=decimal_comma, keep=None, folder=folder)
        else:
            with tempfile.TemporaryDirectory(prefix="korva-kept-") as held:
                results = _inprocess.run_in_helper(data, name, libraries, timeout=timeout,
                                                   decimal_comma=decimal_comma, keep=held, folder=folder)
                outputs = {p.name: p for p in Path(held).iterdir() if p.name != name and p.is_file()}
                results.directory = _keep_files(keep, name, data, outputs)
    else:
        command = find_korva(korva)
        try:
            results = _run_in_fresh_directory(command, data, name, keep, timeout, decimal_comma, where)
        except OSError as e:  # a name too long, a folder that cannot be written, a full disk
            raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None
    # The messages name lines of the text run; the model's fields wrote them,
    # from the lines of the file it was read from, which the results name.
    results.line_fields = line_fields
    if line_fields is not None:
        results.file_lines = lines_in_file(source, data.decode("utf-8", errors="surrogateescape"), line_fields)
    return results


# ---------------------------------------------------------------- keep
KEEP_MANIFEST = ".korva-kept.json"


def _digest(content: bytes | Path) -> str:
    import hashlib  # on the first file kept: a worker starts without it

    h = hashlib.sha256()
    if isinstance(content, (bytes, bytearray)):
        h.update(content)
    else:
        with open(content, "rb") as f:
            for block in iter(lambda: f.read(1 << 20), b""):
                h.update(block)
    return h.hexdigest()


def _kept_sets(folder: Path) -> dict[str, dict[str, str]]:
    """{input name: {file name: sha256}} of what keep wrote in ``folder``,
    after checking that the folder holds nothing else, nor a kept file
    changed since. Raises KorvaRunError naming the file."""
    manifest = folder / KEEP_MANIFEST
    sets: dict[str, dict[str, str]] = {}
    if os.path.lexists(manifest):
        try:
            if manifest.is_symlink() or not manifest.is_file():
                raise ValueError("not a regular file")
            sets = json.loads(manifest.read_text(encoding="utf-8"))["sets"]
            if not all(isinstance(v, dict) for v in sets.values()):
                raise ValueError("not a list of kept files")
        except (OSError, ValueError, KeyError, TypeError, AttributeError) as e:
            raise KorvaRunError(f"keep={folder}: its list of kept files, {KEEP_MANIFEST}, cannot be read ({e}); "
                                "give another folder") from None
    kept = {name: digest for files in sets.values() for name, digest in files.items()}
    for entry in sorted(os.scandir(folder), key=lambda e: e.name):
        if entry.name == KEEP_MANIFEST or entry.name.startswith(STAGING_PREFIX):
            continue
        if entry.name not in kept:
            raise KorvaRunError(f"keep={folder}: the folder holds {entry.name}, which korva.run did not keep "
                                "there; keep writes only in a new or empty folder, or one it alone has written "
                                "to, so that no file of yours is overwritten")
        if not entry.is_file(follow_symlinks=False) or _digest(Path(entry.path)) != kept[entry.name]:
            raise KorvaRunError(f"keep={folder}: {entry.name} was changed since korva.run kept it there; "
                                "keep does not overwrite it")
    return sets


def _clashing_set(sets: dict[str, dict[str, str]], name: str, names: set[str]) -> tuple[str, str] | None:
    """(input, file) of another kept run that has one of ``names``."""
    for other, files in sets.items():
        if other != name:
            for n in sorted(names & set(files)):
                return other, n
    return None


def check_keep_folder(keep: str | os.PathLike, name: str) -> None:
    """Refuse, before the run, a keep folder that holds files of others or
    of a kept run whose outputs share names with this one's."""
    folder = Path(keep)
    if not folder.is_dir():
        if os.path.lexists(folder):
            raise KorvaRunError(f"keep={folder} is not a folder")
        return
    try:
        # A placement killed half way is undone first: its files are keep's.
        with placing(folder):
            sets = _kept_sets(folder)
    except OSError as e:
        raise KorvaRunError(f"keep={folder} cannot be used: {e}") from None
    stem = Path(name).stem
    clash = _clashing_set(sets, name, {name} | {stem + s for s in _OUTPUT_SUFFIXES})
    if clash:
        raise KorvaRunError(f"keep={folder}: the run of {clash[0]} kept there holds {clash[1]}, a name of the "
                            f"run of {name}; keep them in folders of their own")


def _keep_files(keep: str | os.PathLike, name: str, data: bytes, outputs: dict[str, Path]) -> Path:
    """The input (as ``data``) and the outputs of a run in the keep folder,
    all or nothing, replacing what keep held there of an earlier run of the
    same input name; the folder's list of kept files updated with them."""
    folder = Path(keep)
    files: dict[str, bytes | Path] = {name: data, **outputs}
    try:
        with placing(folder) as place:
            sets = _kept_sets(folder)
            clash = _clashing_set(sets, name, set(files))
            if clash:
                raise KorvaRunError(f"keep={folder}: the run of {clash[0]} kept there holds {clash[1]}, a name "
                                    f"of the run of {name}; keep them in folders of their own")
            sets = {**sets, name: {n: _digest(c) for n, c in files.items()}}
            manifest = json.dumps({"sets": sets}, indent=1, sort_keys=True).encode("utf-8")
            place({**files, KEEP_MANIFEST: manifest}, replace=[*sets.get(name, {}), KEEP_MANIFEST])
    except OSError as e:
        raise KorvaRunError(f"the files of the run of {name} could not be kept in {folder} (it holds what it "
                            f"held before): {e}") from None
    return folder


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
    output files (``keep`` keeps the files).

    A ``name`` from the root is the input's file, ``data`` its content: a
    korva process runs it where it lies, so that its report names its
    folder (on a machine where the file is not, or is not that content, a
    copy is run under its file name)."""
    command = find_korva(korva)
    where = None
    if os.path.isabs(name):
        path = Path(name)
        name = path.name
        try:
            if _runs_where_it_lies(path) and path.is_file() and path.read_bytes() == data:
                where = path
        except OSError:
            pass
        if where is None:
            name = _copy_name(name)
    if in_process is not False:
        from . import _inprocess

        # Looked for once per command (every variant of a study asks).
        libraries = _libraries_of(command)
        if libraries is None and in_process:
            libraries = _inprocess.require_libraries(command)  # raises, naming what is missing
        if libraries is not None:
            # A host that watches nothing (a Dask worker) has the engine's own
            # watchdog end a run past its time.
            return _inprocess.run_here(data, name, libraries, timeout=DEFAULT_TIMEOUT if timeout is None else timeout,
                                       keep=keep, with_texts=False)
    try:
        return _run_in_fresh_directory(command, data, name, keep, timeout, False, where)
    except OSError as e:
        raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None


def run_bytes(data: bytes, name: str = "input.txt", *, korva: str | os.PathLike | None = None,
              keep: str | os.PathLike | None = None, timeout: float | None = None,
              decimal_comma: bool = False) -> Results:
    """Run the input file content ``data`` under the file name ``name``."""
    command = find_korva(korva)
    try:
        return _run_in_fresh_directory(command, data, name, keep, timeout, decimal_comma)
    except OSError as e:  # a name too long, a folder that cannot be written, a full disk
        raise KorvaRunError(f"the korva run of {name} failed on a file: {e}") from None


# The outputs of a run, after the input's stem, as korva names them.
_OUTPUT_SUFFIXES = (".report.txt", ".plot.txt", ".messages.txt", ".results.json")


def _process_run_root() -> str | None:
    """Where the directory of a korva process's run goes: the temporary
    folder, unless it lies under /dev (TMPDIR=/dev/shm), where the command
    writes no output (a place of devices, not of regular files): then the
    first usual temporary folder elsewhere that can be written."""
    default = tempfile.gettempdir()
    if not _under_dev(default):
        return None
    for candidate in ("/tmp", "/var/tmp", "/usr/tmp", os.path.expanduser("~")):
        if os.path.isdir(candidate) and os.access(candidate, os.W_OK | os.X_OK) and not _under_dev(candidate):
            return candidate
    return None


def _under_dev(path: str) -> bool:
    return os.path.realpath(path).startswith("/dev/")


def _run_in_fresh_directory(command: str, data: bytes, name: str, keep, timeout: float | None,
                            decimal_comma: bool, where: Path | None = None) -> Results:
    """One korva process in a fresh directory that takes its outputs: of the
    file ``where`` where it lies, or (None) of ``data`` written there as
    ``name``."""
    if timeout is None:
        timeout = DEFAULT_TIMEOUT  # no run waits for good on a korva process that hangs or was stopped
    work = Path(tempfile.mkdtemp(prefix="korva-run-", dir=_process_run_root()))
    try:
        stem = Path(name).stem
        if where is None:
            (work / name).write_bytes(data)
            args = [command, name]
        else:
            # The outputs by their names in this directory, as korva FILE
            # names them beside the file.
            args = [command, os.fspath(where)]
            for option, suffix in (("--report", ".report.txt"), ("--plot", ".plot.txt"),
                                   ("--messages", ".messages.txt")):
                args += [option, f"{stem}{suffix}"]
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
            # Only the files a run writes by its documented names: whatever
            # else korva keeps beside them is its own.
            outputs = {f"{stem}{s}": work / f"{stem}{s}" for s in _OUTPUT_SUFFIXES}
            outputs = {n: p for n, p in outputs.items() if p.is_file() and not p.is_symlink()}
            kept = _keep_files(keep, name, data, outputs)
        results = Results.from_run(work, stem, proc.returncode, proc.stdout, proc.stderr,
                                   json_name=json_name, kept=kept, elapsed=elapsed)
        files = (results.data or {}).get("files")
        if where is not None and isinstance(files, dict):
            # The results JSON names the input as korva was given it, from the
            # root (so does a kept JSON); Results name it by its file name, as
            # a run of a copy does, in process or not.
            files["input"] = name
        return results
    finally:
        shutil.rmtree(work, ignore_errors=True)
