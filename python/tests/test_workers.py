"""The processes that run the engine for a caller (a study's workers, the
helper of korva.run(in_process=True)): they start at once and light, keep
a scratch directory that nothing can take from them, never wait for good,
end with the interpreter that started them, and work in a fork of it."""
from __future__ import annotations

import fcntl
import json
import marshal
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
from pathlib import Path

import pytest

import korva
from korva import _inprocess
from conftest import EXAMPLES, PACKAGE_ROOT

SOURCE = EXAMPLES / "soft_clay_pile.txt"


def _python(code: str, korva_command: str, timeout: float = 120, env: dict | None = None, **kwargs):
    """Run ``code`` in a fresh interpreter that imports this tree's package."""
    prelude = f"import sys; sys.path.insert(0, {os.fspath(PACKAGE_ROOT)!r})\n"
    environment = {**os.environ, "KORVA_EXECUTABLE": korva_command, **(env or {})}
    return subprocess.run([sys.executable, "-c", prelude + textwrap.dedent(code)], capture_output=True, text=True,
                          timeout=timeout, env=environment, **kwargs)


def _scratch_of(pid: int) -> list[Path]:
    root = Path(_inprocess._scratch_root() or tempfile.gettempdir())
    return list(root.glob(f"{_inprocess._SCRATCH_PREFIX}{pid}-*"))


def _gone(pids: list[int], seconds: float) -> bool:
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not [p for p in pids if Path(f"/proc/{p}").exists() and
                "Z" not in Path(f"/proc/{p}/stat").read_text().rsplit(")", 1)[-1][:3]]:
            return True
        time.sleep(0.05)
    return False


@pytest.mark.deadline(120, "a study in a fresh interpreter")
def test_a_study_in_a_fresh_interpreter_starts_light_workers_and_its_first_row_comes_soon(korva_command):
    # The workers import neither pandas nor numpy nor matplotlib: their
    # shared objects are not mapped.
    proc = _python(f"""
        import time
        import korva
        model = korva.KorvaInput.from_file({os.fspath(SOURCE)!r})
        started = time.perf_counter()
        table = korva.study(model, [{{}}], workers=1, progress=False, in_process=True)
        first = time.perf_counter() - started
        from korva import _inprocess
        maps = "".join(open(f"/proc/{{w.process.pid}}/maps").read() for w in _inprocess._IDLE)
        print("WORKERS", bool(_inprocess._IDLE), "numpy" in maps or "pandas" in maps, table["ok"].all(), first)
        """, korva_command)
    line = next((l for l in proc.stdout.splitlines() if l.startswith("WORKERS")), proc.stdout + proc.stderr)
    assert line.startswith("WORKERS True False True"), line
    # The strict figure (0.2 s) is bench/'s; this bound holds on a machine
    # loaded four times over, and fails a start that waits for something.
    assert float(line.split()[-1]) < 30.0, line


@pytest.mark.deadline(120, "two studies in fresh interpreters that keep no compiled modules")
def test_the_package_is_compiled_once_where_python_keeps_no_compiled_modules(korva_command, tmp_path):
    # The package's modules are compiled into the user's cache by the first
    # interpreter (the caller's and its workers') and read from there by the
    # next, which compiles none of them; the standard library's stay where
    # Python keeps them, compiled already, whatever the caller imports on
    # its other threads meanwhile (pandas).
    package = PACKAGE_ROOT / "korva"
    code = f"""
        import sys
        compiled = []
        sys.addaudithook(lambda event, args: compiled.append(args[1]) if event == "compile" else None)
        import korva
        table = korva.study(korva.KorvaInput.from_file({os.fspath(SOURCE)!r}), [{{}}], workers=1, progress=False,
                            in_process=True)
        # Those two are imported before the cache can be: the package's entry.
        entry = ("__init__.py", "_worker_boot.py")
        ours = [f for f in compiled if isinstance(f, str) and f.startswith({os.fspath(package)!r})
                and not f.endswith(entry)]
        print("OK", bool(table["ok"].all()), len(ours))
        """
    env = {"PYTHONDONTWRITEBYTECODE": "1", "XDG_CACHE_HOME": os.fspath(tmp_path)}
    printed = []
    for _ in range(2):
        proc = _python(code, korva_command, env=env)
        assert "OK True" in proc.stdout, proc.stdout + proc.stderr
        printed.append(int(proc.stdout.split()[-1]))
    assert printed[0] > 10 and printed[1] == 0, printed
    kept = [p.relative_to(tmp_path) for p in tmp_path.rglob("*.pyc")]
    for name in ("_inprocess.", "study.", "verify.", "input."):  # the workers' and the caller's
        assert any(p.name.startswith(name) for p in kept), (name, kept)
    assert all(os.fspath(package).lstrip("/") in os.fspath(p) for p in kept), kept


@pytest.mark.deadline(120, "a short study in a fresh interpreter")
@pytest.mark.parametrize("grow_seconds, workers_left", [(60.0, 1), (0.0, 4)])
def test_a_short_study_waits_for_no_import_and_starts_the_workers_its_variants_are_worth(
        korva_command, grow_seconds, workers_left):
    # `import korva` has imported what the caller needs (pandas among
    # them), so the study imports none of it when called. Its few variants
    # run on one new worker while they are short beside the start of more
    # (GROW_SECONDS: 60 s here, so that a Debug build on a loaded machine
    # reads as short); variants long beside it (0 s) bring every worker asked
    # for. The workers stay for the next study.
    code = f"""
        import sys
        import korva
        from korva import _inprocess
        sys.modules["korva.study"].GROW_SECONDS = {grow_seconds!r}
        model = korva.KorvaInput.from_file({os.fspath(SOURCE)!r})
        strength = model.soil_layers[0].undrained_strength_top
        before = set(sys.modules)
        variations = [{{"soil_layers[0].undrained_strength_top": strength * (1 + i / 20)}} for i in range(6)]
        table = korva.study(model, variations, workers=4, progress=False, in_process=True)
        heavy = sorted({{m.split(".")[0] for m in set(sys.modules) - before}} & {{"pandas", "numpy", "pytz"}})
        print("STUDY", bool(table["ok"].all()), len(table), heavy, len(_inprocess._IDLE))
        """
    proc = _python(code, korva_command)
    assert f"STUDY True 6 [] {workers_left}" in proc.stdout, proc.stdout + proc.stderr


def test_the_kept_parse_of_the_format_tables_is_the_documents_however_the_cache_is_found(tmp_path, monkeypatch):
    # A fresh interpreter reads the tables' parse from the user's cache; one
    # that is cut, or that of other tables (named by another checksum), is
    # never taken for the document.
    from korva import format_tables

    document = json.loads((PACKAGE_ROOT / "korva" / "format_tables.json").read_bytes())
    monkeypatch.setattr(format_tables, "user_cache", lambda: os.fspath(tmp_path))
    assert format_tables.tables.__wrapped__() == document
    kept = list((tmp_path / "format_tables").iterdir())
    assert len(kept) == 1
    for spoilt in (kept[0].read_bytes()[:1000], marshal.dumps({"version": "another"}),
                   marshal.dumps(((0, 1), {"version": "another"})), b""):
        kept[0].write_bytes(spoilt)
        assert format_tables.tables.__wrapped__() == document
    other = tmp_path / "format_tables" / ("0" * 8 + kept[0].name[8:])
    other.write_bytes(marshal.dumps(((0, 1), {"version": "other tables"})))
    kept[0].unlink()
    assert format_tables.tables.__wrapped__() == document


@pytest.mark.deadline(120, "runs and a study after their scratch directories were removed")
def test_a_scratch_directory_removed_under_a_live_interpreter_is_made_again(korva_command):
    assert korva.run(SOURCE, korva=korva_command, in_process=True).code == 0
    table = korva.study(korva.KorvaInput.from_file(SOURCE), [{}] * 4, workers=2, korva=korva_command,
                        progress=False, in_process=True)
    assert table["ok"].all()
    pids = [_inprocess._HELPER.process.pid] + [w.process.pid for w in _inprocess._IDLE]
    removed = [d for pid in pids for d in _scratch_of(pid)]
    assert len(removed) == len(pids), removed
    for directory in removed:
        shutil.rmtree(directory)  # a cleaner of /dev/shm at logout
    assert korva.run(SOURCE, korva=korva_command, in_process=True).code == 0
    table = korva.study(korva.KorvaInput.from_file(SOURCE), [{}] * 4, workers=2, korva=korva_command,
                        progress=False, in_process=True)
    assert table["ok"].all(), table[["words", "message"]]
    assert all(_scratch_of(pid) for pid in pids)


@pytest.mark.parametrize("kept", [False, True], ids=["results_in_memory", "results_in_a_file"])
def test_a_run_whose_scratch_directory_is_removed_under_it_is_run_again(korva_command, tmp_path, kept):
    # A cleaner takes the directory between the engine's run and the
    # results read from its files: the engine fails on its own files,
    # which is no verdict on the input.
    engine = _inprocess.Engine(_inprocess.require_libraries(korva_command))
    real, removed = engine._host, []

    def removed_first(call):
        def removing(*args):
            if not removed:
                removed.append(engine.work)
                shutil.rmtree(engine.work)
            return call(*args)
        return removing

    class RemovedMidRun:
        def __getattr__(self, name):
            return getattr(real, name)

        korva_write_results = staticmethod(removed_first(real.korva_write_results))
        korva_results_json = staticmethod(removed_first(real.korva_results_json))

    engine._host = RemovedMidRun()
    try:
        results = engine.run(SOURCE.read_bytes(), "pile.txt", keep=tmp_path / "kept" if kept else None)
        assert removed and results.code == 0 and results.ok and results.data is not None
        assert engine.work.is_dir() and engine.work != removed[0]
    finally:
        engine.discard_scratch()


def test_a_scratch_directory_is_removed_only_when_its_lock_is_free(tmp_path):
    # A pid that this namespace does not know may be a live process of
    # another that shares the folder: its lock says whether it lives.
    live = tmp_path / f"{_inprocess._SCRATCH_PREFIX}999999999-abcd"
    dead = tmp_path / f"{_inprocess._SCRATCH_PREFIX}999999998-abcd"
    for d in (live, dead):
        d.mkdir()
        (d / "run").mkdir()
    holder = os.open(live, os.O_RDONLY | os.O_DIRECTORY)
    try:
        fcntl.flock(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
        _inprocess._remove_left_by_the_dead(tmp_path)
        assert live.is_dir() and not dead.exists()
    finally:
        os.close(holder)
    _inprocess._remove_left_by_the_dead(tmp_path)
    assert not live.exists()


@pytest.mark.deadline(60, "a run in a stopped helper")
def test_a_run_in_a_stopped_helper_is_run_again_in_a_new_one(korva_command):
    assert korva.run(SOURCE, korva=korva_command, in_process=True).code == 0
    stopped = _inprocess._HELPER.process.pid
    os.kill(stopped, signal.SIGSTOP)
    try:
        assert korva.run(SOURCE, korva=korva_command, in_process=True).code == 0
        assert _inprocess._HELPER.process.pid != stopped
    finally:
        try:
            os.kill(stopped, signal.SIGKILL)
        except ProcessLookupError:
            pass


@pytest.mark.deadline(60, "a korva process that hangs")
def test_a_run_given_no_timeout_has_the_default_deadline(korva_command, tmp_path, monkeypatch):
    script = tmp_path / "korva"
    script.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exec {korva_command} --help\nexec sleep 30\n')
    script.chmod(0o755)
    monkeypatch.setattr(korva.runner, "DEFAULT_TIMEOUT", 1.0)
    started = time.monotonic()
    with pytest.raises(korva.KorvaRunError, match="did not end within 1 s"):
        korva.run(SOURCE, korva=script)
    assert time.monotonic() - started < 20


@pytest.mark.deadline(120, "runs and a study with TMPDIR in /dev/shm")
def test_runs_and_studies_work_with_tmpdir_under_dev(korva_command):
    if not os.access("/dev/shm", os.W_OK):
        pytest.skip("no /dev/shm to write in")
    proc = _python(f"""
        import korva
        model = korva.KorvaInput.from_file({os.fspath(SOURCE)!r})
        codes = [korva.run(model).code, korva.run({os.fspath(SOURCE)!r}, in_process=True).code]
        for in_process in (False, True):
            table = korva.study(model, [{{}}] * 2, workers=2, progress=False, in_process=in_process)
            codes += table["code"].tolist()
        print("CODES", codes)
        """, korva_command, env={"TMPDIR": "/dev/shm"})
    assert "CODES [0, 0, 0, 0, 0, 0]" in proc.stdout, proc.stdout + proc.stderr


@pytest.mark.deadline(120, "a run in process of a file whose name is not UTF-8")
def test_a_file_name_that_is_not_utf8_runs_in_process_as_in_a_korva_process(korva_command, tmp_path):
    path = Path(os.fsdecode(os.fsencode(tmp_path) + b"/pile-\xff.txt"))
    shutil.copyfile(SOURCE, path)
    inside = korva.run(path, korva=korva_command, in_process=True)
    outside = korva.run(path, korva=korva_command)
    assert inside.code == outside.code == 0

    def steady(text):
        return [line for line in text.splitlines() if "Date:" not in line and "Run identity" not in line]

    assert steady(inside.report) == steady(outside.report)


_FORKING_CALLER = """
    import os, time
    import korva
    from korva import _inprocess
    source = {source!r}
    model = korva.KorvaInput.from_file(source)
    assert korva.run(source, in_process=True).code == 0
    assert korva.study(model, [{{}}] * 2, workers=2, progress=False, in_process=True)["ok"].all()
    workers = [_inprocess._HELPER.process.pid] + [w.process.pid for w in _inprocess._IDLE]
    child = os.fork()
    if child == 0:
        # The fork starts its own workers, and keeps none of its parent's alive.
        ok = korva.run(source, in_process=True).code == 0
        ok = ok and korva.study(model, [{{}}] * 2, workers=2, progress=False, in_process=True)["ok"].all()
        mine = [_inprocess._HELPER.process.pid] + [w.process.pid for w in _inprocess._IDLE]
        print("FORK", ok, not set(mine) & set(workers), flush=True)
        time.sleep(60)
        os._exit(0)
    print("PARENT", child, *workers, flush=True)
    time.sleep(60)
"""


@pytest.mark.deadline(120, "a caller that forks and is killed")
def test_workers_end_with_the_interpreter_that_started_them_not_with_its_fork(korva_command):
    script = textwrap.dedent(_FORKING_CALLER.format(source=os.fspath(SOURCE)))
    prelude = f"import sys; sys.path.insert(0, {os.fspath(PACKAGE_ROOT)!r})\n"
    proc = subprocess.Popen([sys.executable, "-c", prelude + script], stdout=subprocess.PIPE, text=True,
                            env={**os.environ, "KORVA_EXECUTABLE": korva_command})
    lines: dict[str, list[str]] = {}
    fork = None
    try:
        while len(lines) < 2:
            line = proc.stdout.readline()
            assert line, "the caller ended early"
            word, *rest = line.split()
            lines[word] = rest
        assert lines["FORK"] == ["True", "True"], lines
        fork, *workers = (int(p) for p in lines["PARENT"])
        scratch = [d for pid in workers for d in _scratch_of(pid)]
        proc.kill()
        proc.wait()
        assert _gone(workers, 10.0), "the workers outlived the interpreter that started them"
        assert not [d for d in scratch if d.exists()]
    finally:
        proc.kill()
        if fork is not None:
            try:
                os.kill(fork, signal.SIGKILL)
            except ProcessLookupError:
                pass
