"""korva.run: one process and one working directory per run, the command
found where it is, and failures returned as results."""
from __future__ import annotations

import os
import time
from concurrent.futures import ThreadPoolExecutor

import pytest

import korva
import korva.runner
from conftest import EXAMPLES, TEST_DATA
from models import pipe_in_clay


def test_runs_a_file_and_a_model_alike(korva_command):
    by_file = korva.run(EXAMPLES / "soft_clay_pile.txt")
    by_model = korva.run(korva.KorvaInput.from_file(EXAMPLES / "soft_clay_pile.txt"))
    assert by_file.code == by_model.code == 0
    assert by_file.ok and by_file.words.startswith("Normal end")
    assert "Korva" in by_file.report and "Line 1" in by_file.plot_data and by_file.messages


def _without_identity(plot_data: str) -> str:
    """The plot-data text without the run identity that closes it, which
    differs from run to run."""
    return "\n".join(line for line in plot_data.split("\n") if not line.lstrip().startswith("Run identity: "))


def test_runs_side_by_side_do_not_disturb_each_other(korva_command):
    # Each run in its own process and directory: sixteen runs of four
    # different inputs at once give what each gives alone.
    inputs = [EXAMPLES / name for name in ("soft_clay_pile.txt", "nonlinear_shaft_us.txt", "lrfd_pile.txt",
                                           "section_properties_only.txt")] * 4
    alone = {path: _without_identity(korva.run(path).plot_data) for path in inputs[:4]}
    with ThreadPoolExecutor(max_workers=8) as pool:
        together = list(pool.map(korva.run, inputs))
    for path, results in zip(inputs, together):
        assert _without_identity(results.plot_data) == alone[path]


def test_an_input_error_is_returned_with_its_code(korva_command):
    results = korva.run(TEST_DATA / "report_cycles_6000.txt")
    assert results.code == 128 and not results.ok
    assert "Input error 28" in results.words
    assert "Input Data Error No. 28" in results.report


def test_keep_leaves_the_files_in_a_directory(korva_command, tmp_path):
    results = korva.run(pipe_in_clay(), keep=tmp_path / "run")
    assert results.directory == tmp_path / "run"
    names = sorted(p.name for p in results.directory.iterdir())
    assert {"input.txt", "input.report.txt", "input.plot.txt", "input.messages.txt"} <= set(names)
    assert (results.directory / "input.report.txt").read_text() == results.report


@pytest.fixture
def outside_the_tree(monkeypatch):
    """The package as if it lay in no source tree (these tests run in one, beside its build/)."""
    monkeypatch.setattr(korva.runner, "_source_trees", lambda: [])


def test_the_command_is_taken_from_the_argument_then_the_environment(korva_command, monkeypatch, tmp_path,
                                                                     outside_the_tree):
    monkeypatch.setenv("KORVA_EXECUTABLE", str(tmp_path / "nowhere"))
    assert korva.find_korva(korva_command) == korva_command
    with pytest.raises(korva.KorvaNotFoundError, match="KORVA_EXECUTABLE"):
        korva.find_korva()
    monkeypatch.delenv("KORVA_EXECUTABLE")
    monkeypatch.setenv("PATH", str(tmp_path))
    (tmp_path / "korva").symlink_to(korva_command)
    assert korva.find_korva() == str(tmp_path / "korva")


def test_the_command_beside_an_installed_library_is_found_asking_ldconfig_once(korva_command, monkeypatch,
                                                                               tmp_path, outside_the_tree):
    prefix = tmp_path / "prefix"
    (prefix / "lib").mkdir(parents=True)
    (prefix / "bin").mkdir()
    (prefix / "lib" / "libkorva.so.1").write_bytes(b"")
    (prefix / "bin" / "korva").symlink_to(korva_command)
    asked = tmp_path / "asked"
    (tmp_path / "ldconfig").write_text(f"#!/bin/sh\necho >> {asked}\n"
                                       f"echo '\tlibkorva.so.1 (libc6,x86-64) => {prefix}/lib/libkorva.so.1'\n")
    (tmp_path / "ldconfig").chmod(0o755)
    monkeypatch.delenv("KORVA_EXECUTABLE", raising=False)
    monkeypatch.setenv("PATH", str(tmp_path))
    korva.runner._ldconfig_listing.cache_clear()
    try:
        assert korva.find_korva() == str(prefix / "bin" / "korva")
        assert korva.find_korva() == str(prefix / "bin" / "korva")
    finally:
        korva.runner._ldconfig_listing.cache_clear()
    assert asked.read_text().count("\n") == 1


def test_the_command_built_in_the_source_tree_comes_before_path(korva_command, monkeypatch, tmp_path):
    tree = tmp_path / "tree"
    for build, age in (("build", 100), ("build-release", 10), ("build-debug", 50)):
        (tree / build).mkdir(parents=True)
        (tree / build / "korva").symlink_to(korva_command)
        os.utime(tree / build / "korva", (time.time() - age, time.time() - age), follow_symlinks=False)
    (tree / "build-empty").mkdir()
    monkeypatch.setattr(korva.runner, "_source_trees", lambda: [tree])
    monkeypatch.delenv("KORVA_EXECUTABLE", raising=False)
    (tmp_path / "bin").mkdir()
    (tmp_path / "bin" / "korva").symlink_to(korva_command)
    monkeypatch.setenv("PATH", str(tmp_path / "bin"))
    # The one built last, whatever its directory's name.
    assert korva.find_korva() == str(tree / "build-release" / "korva")


def test_a_missing_command_says_how_to_install_it(monkeypatch, tmp_path, outside_the_tree):
    monkeypatch.delenv("KORVA_EXECUTABLE", raising=False)
    monkeypatch.setenv("PATH", str(tmp_path))
    monkeypatch.setattr(korva.runner, "_beside_installed_library", lambda: [])
    with pytest.raises(korva.KorvaNotFoundError) as caught:
        korva.run(EXAMPLES / "soft_clay_pile.txt")
    assert "cmake --install" in str(caught.value) and "cmake -S" in str(caught.value)


def test_a_run_that_hangs_is_stopped(tmp_path):
    slow = tmp_path / "korva"
    slow.write_text('#!/bin/sh\n[ "$1" = --help ] && exit 0\nsleep 30\n')
    slow.chmod(0o755)
    with pytest.raises(korva.KorvaRunError, match="did not end within"):
        korva.run(EXAMPLES / "soft_clay_pile.txt", korva=slow, timeout=0.5)


def test_a_command_that_dies_gives_results_that_say_so(korva_command, tmp_path):
    dying = tmp_path / "korva"
    dying.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exec {korva_command} --help\nkill -9 $$\n')
    dying.chmod(0o755)
    results = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=dying)
    assert results.code is None and not results.ok
    assert "signal 9" in results.error and "abnormally" in results.words


def test_bytes_of_the_file_come_back_as_they_were(korva_command, tmp_path):
    text = (EXAMPLES / "soft_clay_pile.txt").read_bytes().replace(b"Steel pipe pile", b"Pfahl \xb0 Stahl")
    (tmp_path / "latin1.txt").write_bytes(text)
    model = korva.KorvaInput.from_file(tmp_path / "latin1.txt")
    model.write(tmp_path / "again.txt")
    assert (tmp_path / "again.txt").read_bytes().count(b"Pfahl \xb0 Stahl") == 1
    assert "Pfahl" in korva.run(model).report


def _files_location(report: str) -> str:
    """The line after "Path to file locations:" of a report."""
    lines = report.splitlines()
    return lines[lines.index("Path to file locations:") + 1]


def test_the_report_names_the_folder_of_the_input_file(korva_command, tmp_path):
    folder = tmp_path / "north abutment"
    folder.mkdir()
    (folder / "my pile.txt").write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    results = korva.run(folder / "my pile.txt", keep=tmp_path / "kept", timeout=120)
    assert results.code == 0
    assert _files_location(results.report) == f"{folder}/"
    # Run where it lies, its outputs elsewhere: the folder holds only the input.
    assert sorted(p.name for p in folder.iterdir()) == ["my pile.txt"]
    # Kept under its own name, not one made up that might be another file's.
    assert {"my pile.txt", "my pile.report.txt"} <= {p.name for p in (tmp_path / "kept").iterdir()}
    # In process, the report names the same folder, byte for byte as the command writes it.
    fast = korva.run(folder / "my pile.txt", in_process=True, timeout=120)
    assert _files_location(fast.report) == f"{folder}/"
    # A model has no file: its report names the run's own folder, gone after the run.
    model_report = korva.run(korva.KorvaInput.from_file(EXAMPLES / "soft_clay_pile.txt"), timeout=120).report
    scratch = _files_location(model_report)
    assert os.path.basename(scratch.rstrip("/")).startswith("korva-run-") and not os.path.exists(scratch)


def _snapshot(folder) -> dict[str, bytes]:
    return {p.name: p.read_bytes() for p in folder.iterdir()}


def test_keep_never_overwrites_a_file_it_did_not_write(korva_command, tmp_path):
    # A user's input.txt, read into a model and changed, kept in its own folder.
    mine = tmp_path / "mine"
    mine.mkdir()
    (mine / "input.txt").write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    model = korva.KorvaInput.from_file(mine / "input.txt")
    model.title = ["Pile 4, changed"]
    before = _snapshot(mine)
    for in_process in (False, True):
        with pytest.raises(korva.KorvaRunError, match="input.txt, which korva.run did not keep"):
            korva.run(model, keep=mine, in_process=in_process, timeout=120)
    assert _snapshot(mine) == before

    # A folder keep wrote takes the next run of the same input, whole.
    kept = tmp_path / "kept"
    korva.run(model, keep=kept, timeout=120)
    first = _snapshot(kept)
    model.title = ["Pile 4, changed again"]
    again = korva.run(model, keep=kept, timeout=120)
    assert (kept / "input.txt").read_bytes() != first["input.txt"]
    assert (kept / "input.report.txt").read_text() == again.report
    assert set(_snapshot(kept)) == set(first)
    # In process, the same files by the same rule.
    model.title = ["Pile 4, changed in process"]
    fast = korva.run(model, keep=kept, in_process=True, timeout=120)
    assert fast.directory == kept and set(_snapshot(kept)) == set(first)
    assert (kept / "input.report.txt").read_text() == fast.report

    # ... but not over a kept file changed since, nor over the outputs of
    # another input of the same stem.
    (kept / "input.txt").write_text("my notes\n")
    before = _snapshot(kept)
    with pytest.raises(korva.KorvaRunError, match="input.txt was changed since"):
        korva.run(model, keep=kept, timeout=120)
    assert _snapshot(kept) == before
    piles = tmp_path / "piles"
    korva.run(EXAMPLES / "soft_clay_pile.txt", keep=piles, timeout=120)
    (tmp_path / "soft_clay_pile.dat").write_bytes((EXAMPLES / "lrfd_pile.txt").read_bytes())
    before = _snapshot(piles)
    with pytest.raises(korva.KorvaRunError, match=r"soft_clay_pile.txt kept there holds soft_clay_pile\."):
        korva.run(tmp_path / "soft_clay_pile.dat", keep=piles, timeout=120)
    assert _snapshot(piles) == before
