"""Putting a set of files in a folder whole, for ``keep=`` and the batch.

Every file of the set is first written in a staging folder beside its name
(``.korva-place-XXXXXX``, on the same file system, so that the moves below
are renames that need no room), then the earlier files of the set are
moved aside into it, the new ones moved to their names, and only then are
the earlier ones dropped. A failure at any step (a full disk, a file-size
limit, a folder that takes no new entry) puts the earlier files back; a
process killed between the moves leaves its staging folder with its plan,
and the next placement in that folder undoes it first. So the folder holds
the files of the new set or those of the earlier one, never a mix, and
never a file cut short.

One placement at a time per folder: the folder itself is locked (flock),
which the kernel releases when a holder dies.
"""
from __future__ import annotations

import errno
import fcntl
import json
import os
import shutil
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path
from typing import Iterable, Iterator, Mapping, Protocol

STAGING_PREFIX = ".korva-place-"

# How long a placement waits for another one in the same folder (each takes
# milliseconds; a holder that dies releases the lock at once).
LOCK_WAIT_SECONDS = 120.0

_PLAN = "plan.json"
_DONE = "done.json"

# The moves of a placement (a test makes one of them fail).
_replace = os.replace


def _fsync_path(path: Path, directory: bool = False) -> None:
    fd = os.open(path, (os.O_RDONLY | os.O_DIRECTORY) if directory else os.O_RDONLY)
    try:
        os.fsync(fd)
    finally:
        os.close(fd)


def _write_whole(path: Path, content: bytes | Path) -> None:
    """Write a staged file and bring it to the disk: a staged file is
    complete before any earlier file is moved aside."""
    if isinstance(content, (bytes, bytearray)):
        with open(path, "xb") as f:
            f.write(content)
            f.flush()
            os.fsync(f.fileno())
    else:
        with open(content, "rb") as source, open(path, "xb") as f:
            shutil.copyfileobj(source, f, 1 << 20)
            f.flush()
            os.fsync(f.fileno())


@contextmanager
def _locked(folder: Path) -> Iterator[None]:
    fd = os.open(folder, os.O_RDONLY | os.O_DIRECTORY)
    try:
        deadline = time.monotonic() + LOCK_WAIT_SECONDS
        while True:
            try:
                fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
                break
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise OSError(errno.EBUSY, f"another placement of files in {folder} did not end within "
                                               f"{LOCK_WAIT_SECONDS:g} s") from None
                time.sleep(0.02)
        yield
    finally:
        os.close(fd)  # releases the lock


def _undo(folder: Path, staging: Path) -> bool:
    """Put back what the placement of ``staging`` moved, unless it was done;
    then remove the staging folder. False when a move failed (the staging
    folder stays, with its plan, for the next placement to finish undoing)."""
    plan_path = staging / _PLAN
    try:
        plan = json.loads(plan_path.read_text(encoding="utf-8"))
        if not isinstance(plan, dict) or not isinstance(plan.get("old"), list) or not isinstance(plan.get("new"), list):
            raise ValueError("not a plan")
    except (FileNotFoundError, ValueError):
        # No plan (or a placement done), or one cut short (a full disk): the
        # moves begin only once it is whole on the disk, so none was made.
        plan = None
    except OSError:
        return False
    try:
        if plan is not None:
            old, new = staging / "old", staging / "new"
            for name in plan["old"]:
                if os.path.lexists(old / name):
                    os.replace(old / name, folder / name)
            for name in plan["new"]:
                # A new file moved in where there was none before: take it out.
                if name not in plan["old"] and not os.path.lexists(new / name) and os.path.lexists(folder / name):
                    os.unlink(folder / name)
            _fsync_path(folder, directory=True)
    except (OSError, ValueError, KeyError, TypeError):
        return False
    shutil.rmtree(staging, ignore_errors=True)
    return True


def recover(folder: Path) -> None:
    """Undo the placements in ``folder`` that a killed process left half
    done (the caller holds the folder's lock)."""
    try:
        entries = list(os.scandir(folder))
    except OSError:
        return
    for entry in entries:
        if entry.name.startswith(STAGING_PREFIX) and entry.is_dir(follow_symlinks=False):
            _undo(folder, Path(entry.path))


def settle(folder: Path) -> None:
    """Finish undoing what killed placements left in ``folder``, once no
    placement runs there: for a reader of the folder, which must see one
    set."""
    with _locked(folder):
        recover(folder)


def _place(folder: Path, files: Mapping[str, bytes | Path], replace: Iterable[str]) -> None:
    staging = Path(tempfile.mkdtemp(prefix=STAGING_PREFIX, dir=folder))
    try:
        (staging / "new").mkdir()
        (staging / "old").mkdir()
        for name, content in files.items():
            _write_whole(staging / "new" / name, content)
        names = set(files) | set(replace)
        plan = {"new": sorted(files), "old": sorted(n for n in names if os.path.lexists(folder / n))}
        _write_whole(staging / _PLAN, json.dumps(plan).encode("utf-8"))
        _fsync_path(staging, directory=True)
        for name in plan["old"]:
            _replace(folder / name, staging / "old" / name)
        for name in plan["new"]:
            _replace(staging / "new" / name, folder / name)
        _fsync_path(folder, directory=True)
        # The placement is done once its plan is renamed: a later recovery
        # then only removes the staging folder.
        _replace(staging / _PLAN, staging / _DONE)
    except BaseException:
        _undo(folder, staging)
        raise
    shutil.rmtree(staging, ignore_errors=True)


class Place(Protocol):
    def __call__(self, files: Mapping[str, bytes | Path], replace: Iterable[str] = ()) -> None: ...


@contextmanager
def placing(folder: str | os.PathLike) -> Iterator[Place]:
    """Lock ``folder`` (made if missing), undo any placement a killed
    process left half done, and give ``place(files, replace)``: put
    ``files`` ({name: bytes, or the path of a file to copy}) in the folder
    and drop the files named in ``replace`` that are not among them, all
    or nothing. A failure raises OSError with the folder as it was."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    with _locked(folder):
        recover(folder)
        def place(files: Mapping[str, bytes | Path], replace: Iterable[str] = ()) -> None:
            _place(Path(folder), files, replace)

        yield place
