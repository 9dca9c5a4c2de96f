"""keep= puts a run's files in place whole: a failure at any step of the
placement (a full disk, a file-size limit) leaves the folder as it was, and
one killed between the moves is undone by the next placement there."""
from __future__ import annotations

import errno
import json
import os
import re
import shutil
import subprocess
import sys
from collections.abc import Iterator
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

import korva
import korva._placing as placing_module
import korva.runner
from conftest import EXAMPLES, PACKAGE_ROOT


def _state(folder: Path) -> dict[str, bytes | str]:
    """Every entry of the folder; a folder (a staging left behind) as such."""
    return {p.name: ("<folder>" if p.is_dir() else p.read_bytes()) for p in folder.iterdir()}


def _is_whole_new_set(folder: Path, input_bytes: bytes) -> bool:
    """The folder holds the input and the outputs of one run, each whole:
    the list of kept files names them by content, and the three text
    outputs end with the same run identity."""
    manifest = json.loads((folder / korva.runner.KEEP_MANIFEST).read_text())
    files = manifest["sets"]["pile.txt"]
    if (folder / "pile.txt").read_bytes() != input_bytes:
        return False
    if set(files) | {korva.runner.KEEP_MANIFEST} != {p.name for p in folder.iterdir()}:
        return False
    if any(korva.runner._digest(folder / name) != digest for name, digest in files.items()):
        return False
    identities = {re.findall(r"Run identity: (\S+)", (folder / f"pile.{kind}.txt").read_text())[-1]
                  for kind in ("report", "plot", "messages")}
    return len(identities) == 1


@pytest.fixture
def old_and_new(korva_command, tmp_path):
    """A keep folder holding an earlier run of pile.txt, and the outputs of
    a later run of a changed pile.txt."""
    source = tmp_path / "pile.txt"
    source.write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    template = tmp_path / "template"
    korva.run(source, keep=template, timeout=120)
    changed = source.read_bytes().replace(b"Steel pipe pile", b"Steel pipe pile, thicker wall")
    assert changed != source.read_bytes()
    source.write_bytes(changed)
    later = tmp_path / "later"
    korva.run(source, keep=later, timeout=120)
    outputs = {p.name: p for p in later.iterdir() if p.name.startswith("pile.") and p.name != "pile.txt"}
    return source, template, changed, outputs


class _Killed(BaseException):
    """The process died here: nothing after this step runs."""


def _fail_at(monkeypatch, step: int, error: BaseException) -> list[int]:
    """Make the step-th write, sync or move of a placement raise ``error``."""
    count = [0]

    def counted(real):
        def step_of_placement(*args, **kwargs):
            count[0] += 1
            if count[0] == step:
                raise error
            return real(*args, **kwargs)
        return step_of_placement

    for name in ("_write_whole", "_fsync_path", "_replace"):
        monkeypatch.setattr(placing_module, name, counted(getattr(placing_module, name)))
    return count


def _steps(template: Path, tmp_path: Path) -> Iterator[tuple[int, Path, dict[str, bytes | str]]]:
    """Step 1, 2, ... (until the caller stops) with a fresh copy of the
    template folder for each, and what that copy held before the step."""
    step = 0
    while True:
        step += 1
        folder = tmp_path / f"step{step}"
        shutil.copytree(template, folder)
        yield step, folder, _state(folder)


def _keep_failing_at(m: pytest.MonkeyPatch, step: int, error: BaseException, folder: Path, changed: bytes,
                     outputs: dict[str, Path]) -> int:
    """Keep the later run into the folder with its step-th write, sync or
    move raising ``error``; how many steps it made when none did."""
    count = _fail_at(m, step, error)
    korva.runner._keep_files(folder, "pile.txt", changed, outputs)
    return count[0]


def test_a_failure_at_any_step_of_keep_leaves_the_folder_as_it_was(old_and_new, tmp_path, monkeypatch):
    source, template, changed, outputs = old_and_new
    for step, folder, old in _steps(template, tmp_path):
        with monkeypatch.context() as m:
            try:
                made = _keep_failing_at(m, step, OSError(28, "No space left on device"), folder, changed, outputs)
            except korva.KorvaRunError as e:
                assert "No space left" in str(e)
                assert _state(folder) == old, f"step {step}"
                shutil.rmtree(folder)
                continue
        # Past the last step: the placement went through.
        assert made < step and step > 10
        assert _is_whole_new_set(folder, changed)
        break


def test_a_write_cut_short_by_a_full_disk_leaves_the_folder_as_it_was(old_and_new, tmp_path, monkeypatch):
    # The disk fills in the middle of a file of the placement, its plan the
    # last of them: what was written of it stays nowhere.
    source, template, changed, outputs = old_and_new
    real = placing_module._write_whole
    for step, folder, old in _steps(template, tmp_path):
        count = [0]

        def cut_short(path: Path, content, step=step) -> None:
            count[0] += 1
            if count[0] != step:
                return real(path, content)
            data = bytes(content) if isinstance(content, (bytes, bytearray)) else Path(content).read_bytes()
            with open(path, "xb") as f:
                f.write(data[:len(data) // 2])
            raise OSError(errno.ENOSPC, "No space left on device")

        with monkeypatch.context() as m:
            m.setattr(placing_module, "_write_whole", cut_short)
            try:
                korva.runner._keep_files(folder, "pile.txt", changed, outputs)
            except korva.KorvaRunError as e:
                assert "No space left" in str(e)
                assert _state(folder) == old, f"write {step}"
                continue
        assert count[0] < step and step > 2
        assert _is_whole_new_set(folder, changed)
        break


def test_a_keep_killed_at_any_step_is_undone_by_the_next(old_and_new, tmp_path, monkeypatch):
    source, template, changed, outputs = old_and_new
    for step, folder, old in _steps(template, tmp_path):
        with monkeypatch.context() as m:
            m.setattr(placing_module, "_undo", lambda folder, staging: False)  # a dead process undoes nothing
            try:
                made = _keep_failing_at(m, step, _Killed(), folder, changed, outputs)
            except _Killed:
                killed = True
            else:
                killed = False
        if not killed:
            assert made < step
            break
        # What the next keep into the folder finds first.
        korva.runner.check_keep_folder(folder, "pile.txt")
        assert _state(folder) == old or _is_whole_new_set(folder, changed), f"step {step}"
        shutil.rmtree(folder)
    assert step > 10


_LIMITED_KEEP = """
import json, resource, signal, sys
sys.path.insert(0, {package!r})
import korva, korva._placing as placing
signal.signal(signal.SIGXFSZ, signal.SIG_IGN)   # a write past the limit fails with EFBIG
real, limit = placing._place, [None]

def limited(*args, **kwargs):
    soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (limit[0], hard))
    try:
        return real(*args, **kwargs)
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))

placing._place = limited
outcomes = []
for folder, size in json.loads(sys.argv[1]):
    limit[0] = size
    try:
        korva.run(sys.argv[2], keep=folder, timeout=120)
        outcomes.append("kept")
    except korva.KorvaRunError as e:
        outcomes.append(str(e))
print(json.dumps(outcomes))
"""


def test_keep_on_a_file_size_limit_keeps_all_old_or_all_new(old_and_new, korva_command, tmp_path):
    # The limit is set in a child for the placement alone (the run before it
    # writes its outputs freely): each size cuts a different file of the set.
    source, template, changed, outputs = old_and_new
    sizes = [0, 2000, 40000, 1 << 24]
    cases = []
    for size in sizes:
        folder = tmp_path / f"limit{size}"
        shutil.copytree(template, folder)
        cases.append((str(folder), size))
    old = _state(template)
    proc = subprocess.run([sys.executable, "-c", _LIMITED_KEEP.format(package=str(PACKAGE_ROOT)),
                           json.dumps(cases), str(source)], capture_output=True, text=True, timeout=300,
                          env=dict(os.environ, KORVA_EXECUTABLE=korva_command))
    assert proc.returncode == 0, proc.stderr
    outcomes = json.loads(proc.stdout)
    for (folder, size), outcome in zip(cases, outcomes):
        if outcome == "kept":
            assert _is_whole_new_set(Path(folder), changed), size
        else:
            assert "File too large" in outcome, outcome
            assert _state(Path(folder)) == old, size
    # The smallest limits stop the placement, the largest lets it through.
    assert outcomes[0] != "kept" and outcomes[-1] == "kept"


def test_runs_kept_in_one_folder_at_once_take_turns(korva_command, tmp_path):
    source = tmp_path / "pile.txt"
    source.write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    folder = tmp_path / "kept"
    with ThreadPoolExecutor(max_workers=4) as pool:
        runs = list(pool.map(lambda _: korva.run(source, keep=folder, timeout=120), range(4)))
    assert all(r.code == 0 for r in runs)
    assert _is_whole_new_set(folder, source.read_bytes())


@pytest.mark.parametrize("given", [("report", "plot", "messages", "results"), ("report", "plot", "messages"), ()],
                         ids=["whole set", "no results file", "run lost"])
def test_a_batch_places_a_runs_outputs_as_one_set_at_every_step(tmp_path, monkeypatch, given):
    import korva.batch

    source = tmp_path / "pile.txt"
    source.write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    suffixes = {"report": ".report.txt", "plot": ".plot.txt", "messages": ".messages.txt",
                "results": ".results.json"}
    for kind, suffix in suffixes.items():
        (tmp_path / f"pile{suffix}").write_bytes(f"earlier {kind}\n".encode() * 1000)
    old = _state(tmp_path)
    new = {f"pile{suffixes[kind]}": f"later {kind}\n".encode() * 1000 for kind in given}
    # Any other file a run brings back (its input, keep's list) stays out.
    files = {**new, "pile.txt": b"not placed", korva.runner.KEEP_MANIFEST: b"{}"}
    step = 0
    while True:
        step += 1
        with monkeypatch.context() as m:
            count = _fail_at(m, step, OSError(27, "File too large"))
            try:
                removed = korva.batch._place_outputs(files, source, None)
            except OSError:
                assert _state(tmp_path) == old, f"step {step}"
                continue
        assert count[0] < step
        break
    assert _state(tmp_path) == {"pile.txt": old["pile.txt"], **new}
    assert sorted(removed) == sorted(set(old) - set(new) - {"pile.txt"})


_KILLED_KEEP = """
import os, signal, sys
sys.path.insert(0, {package!r})
import korva, korva._placing as placing
real, moves = placing._replace, []

def move_then_die(*args):
    moves.append(args)
    if len(moves) == 8:   # the earlier set moved aside, two of the new set moved in
        os.kill(os.getpid(), signal.SIGKILL)
    return real(*args)

placing._replace = move_then_die
korva.run(sys.argv[1], keep=sys.argv[2], timeout=120)
"""


def test_a_keep_killed_between_its_moves_is_undone_by_the_next(old_and_new, korva_command, tmp_path):
    source, template, changed, outputs = old_and_new
    folder = tmp_path / "killed"
    shutil.copytree(template, folder)
    old = _state(folder)
    proc = subprocess.run([sys.executable, "-c", _KILLED_KEEP.format(package=str(PACKAGE_ROOT)), str(source),
                           str(folder)], capture_output=True, text=True, timeout=300,
                          env=dict(os.environ, KORVA_EXECUTABLE=korva_command))
    assert proc.returncode == -9, proc.stderr
    assert _state(folder) != old  # a mix, and the staging folder, until the next keep
    # The dead process's lock went with it; the next keep undoes its moves first.
    korva.runner.check_keep_folder(folder, "pile.txt")
    assert _state(folder) == old
    korva.run(source, keep=folder, timeout=120)
    assert _is_whole_new_set(folder, changed)
