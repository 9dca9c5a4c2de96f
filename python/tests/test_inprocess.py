"""The engine called in a Python process: the outputs of a korva process,
byte for byte, whatever ran before in the same process; faults that cost
only the worker; the library and the host library as they are built."""
from __future__ import annotations

import os
import random
import re
import signal
import subprocess
import tempfile
import threading
import time
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

import pytest

import korva
from korva import _inprocess
from conftest import EXAMPLES, REPO, example_files, valid_fixtures

# The lines that hold the clock: the report's date and time, the run times
# of the runtime-message file; and the run identity that closes each output.
_CLOCK_LINE = re.compile(r"Date:|Time:|^Runtime in |^Total runtime |^ *Run identity: ")
_SUFFIXES = ("report.txt", "plot.txt", "messages.txt", "results.json")


def _without_clock(text: bytes) -> list[bytes]:
    """The lines of an output but those of the clock, and the folder the
    report names after "Path to file locations:" (korva names its own run
    folder from the root, a worker its scratch directory)."""
    lines = text.split(b"\n")
    return [line for i, line in enumerate(lines) if not _CLOCK_LINE.search(line.decode(errors="replace"))
            and not (i > 0 and lines[i - 1].startswith(b"Path to file locations:"))]


def _outputs(directory: Path, stem: str) -> dict[str, list[bytes]]:
    return {s: _without_clock((directory / f"{stem}.{s}").read_bytes()) for s in _SUFFIXES
            if (directory / f"{stem}.{s}").is_file()}


def _fresh_process(command: str, source: Path, tmp: Path) -> tuple[int, dict]:
    work = tmp / "cli" / source.stem
    work.mkdir(parents=True)
    (work / source.name).write_bytes(source.read_bytes())
    proc = subprocess.run([command, source.name, "--json", f"{source.stem}.results.json"], cwd=work,
                          capture_output=True, timeout=300)
    return proc.returncode, _outputs(work, source.stem)


def _all_in_this_process(sources: list[str], libraries, keep_root: str) -> tuple[list[tuple[int, str]], int]:
    """Run every input, one after the other, in this one process; and the
    number of fresh engine instances it took."""
    out = []
    for k, source in enumerate(sources):
        path = Path(source)
        kept = Path(keep_root) / f"{k}-{path.stem}"
        results = _inprocess.run_here(path.read_bytes(), path.name, libraries, keep=kept, with_texts=False)
        out.append((results.exit_status, os.fspath(kept)))
    return out, _inprocess.engine_for(libraries).fresh_instances


@pytest.fixture(scope="module")
def libraries(korva_command):
    found = _inprocess.find_libraries(korva_command)
    assert found is not None, "libkorva.so and libkorva_host.so are built beside the korva command"
    return found


def _seeds() -> list[Path]:
    return sorted((REPO / "fuzz" / "seeds").glob("*.txt"))


def _same_as_fresh_processes(korva_command, libraries, tmp_path, sources: list[Path], order: list[Path]) -> int:
    """Run ``order`` in one worker and each of ``sources`` in a korva process
    of its own; every run in the worker must give the process's files. The
    number of fresh instances the worker took."""
    with ProcessPoolExecutor(max_workers=1) as worker:
        ran, instances = worker.submit(_all_in_this_process, [os.fspath(p) for p in order], libraries,
                                       os.fspath(tmp_path / "inproc")).result()
    with ThreadPoolExecutor(max_workers=4) as pool:
        fresh = dict(zip(sources, pool.map(lambda p: _fresh_process(korva_command, p, tmp_path), sources)))
    for source, (status, kept) in zip(order, ran):
        cli_status, cli_outputs = fresh[source]
        assert status == cli_status, source.name
        outputs = _outputs(Path(kept), source.stem)
        assert set(outputs) == set(cli_outputs), source.name
        for suffix in outputs:
            assert outputs[suffix] == cli_outputs[suffix], f"{source.name}: {suffix} differs"
    return instances


def test_every_example_fixture_and_seed_in_one_worker_gives_what_fresh_processes_give(korva_command, libraries,
                                                                                        tmp_path):
    # In two shuffled orders, so that inputs that leave options out (LRFD,
    # layering correction, printing increment, pushover limits) follow
    # inputs that set them, and a few twice in a row: each must still give
    # what it gives in a process of its own.
    sources = example_files() + valid_fixtures() + _seeds()
    order = sources + sources
    random.Random(20261213).shuffle(order)
    for source in sources[:5]:
        at = order.index(source)
        order[at:at] = [source, source]
    instances = _same_as_fresh_processes(korva_command, libraries, tmp_path, sources, order)
    assert instances == len(order), "every run takes a fresh instance"


# Variants of one input that have one shape (the same lines, words and
# integers) but differ in null values (a count and a star: that many values
# kept from before, or a count, a star and a value: that value repeated),
# in lines left out and in real numbers. A run that inherits what the run
# before it settled (a depth converted to inches and kept by a null, a
# default tolerance put in place of the one left out) differs from a fresh
# process.
_VARIANT_EDITS = {
    "null_top_depth": [("1 15 80\n", "1 1* 80\n")],
    "null_top_depth_b": [("1 15 80\n", "1 1* 75.5\n")],
    "repeated_zeros": [("1 1 10000 0 0 1\n", "1 1 10000 2*0 1\n")],
    "null_loads": [("2 1 20000 0 0 1\n", "2 1 20000 2* 1\n")],
    "no_tolerance": [("ConvergenceTolerance\n1.0E-5\n", "")],
    "no_tolerance_b": [("ConvergenceTolerance\n1.0E-5\n", ""), ("3 1 40000 0 0 1", "3 1 45000.5 0 0 1")],
    "no_tolerance_no_limit": [("ConvergenceTolerance\n1.0E-5\n", ""), ("MaxDeflectionLimit\n100\n", "")],
    "null_strengths": [("50 500 0.02\n", "50 1* 0.02\n"), ("55 1100 0.01\n", "2* 0.01\n")],
}


def _variant_corpus(directory: Path) -> list[Path]:
    base = (EXAMPLES / "soft_clay_pile.txt").read_text()
    out = []
    for name, edits in _VARIANT_EDITS.items():
        text = base
        for old, new in edits:
            assert old in text, (name, old)
            text = text.replace(old, new, 1)
        path = directory / f"variant_{name}.txt"
        path.write_text(text)
        out.append(path)
    return out


def test_same_shape_variants_with_nulls_and_left_out_lines_give_what_fresh_processes_give(korva_command,
                                                                                          libraries, tmp_path):
    corpus = tmp_path / "corpus"
    corpus.mkdir()
    sources = _variant_corpus(corpus) + [EXAMPLES / "soft_clay_pile.txt"]
    # Each twice in a row, then all in two more orders, one the reverse.
    order = [p for p in sources for _ in range(2)]
    shuffled = list(sources)
    random.Random(43).shuffle(shuffled)
    order += shuffled + shuffled[::-1]
    _same_as_fresh_processes(korva_command, libraries, tmp_path, sources, order)


def _after_a_foreign_run(sources: list[str], libraries, scratch: str) -> list[dict]:
    """Load libkorva as any host would and run an LRFD input on it first,
    then run ``sources`` in process: they must not land on that instance."""
    import ctypes

    foreign = ctypes.CDLL(libraries.engine)
    os.chdir(scratch)
    Path("lrfd.txt").write_bytes((EXAMPLES / "lrfd_pile.txt").read_bytes())
    Path("NAMES.DAT").write_text("lrfd.txt\nlrfd.report.txt\nlrfd.plot.txt\nlrfd.messages.txt\n")
    assert foreign.LGO(10004, 1) <= 0
    return [_inprocess.run_here(Path(s).read_bytes(), Path(s).name, libraries, with_texts=False).data
            for s in sources]


def test_a_process_that_loaded_the_library_itself_does_not_share_its_records(korva_command, libraries,
                                                                               tmp_path):
    sources = [EXAMPLES / "soft_clay_pile.txt", next(p for p in valid_fixtures() if "lrfd" not in p.name)]
    with ProcessPoolExecutor(max_workers=1) as worker:
        inside = worker.submit(_after_a_foreign_run, [os.fspath(p) for p in sources], libraries,
                               os.fspath(tmp_path)).result()
    assert inside == [korva.run(p, korva=korva_command).data for p in sources]


def test_run_in_process_gives_the_results_of_the_command(korva_command):
    for source in (EXAMPLES / "lrfd_pile.txt", EXAMPLES / "soft_clay_pile.txt", EXAMPLES / "special_analyses.txt"):
        inside = korva.run(source, korva=korva_command, in_process=True)
        outside = korva.run(source, korva=korva_command)
        assert (inside.code, inside.exit_status) == (outside.code, outside.exit_status)
        assert inside.data == outside.data
        assert _without_clock(inside.plot_data.encode()) == _without_clock(outside.plot_data.encode())
        assert _without_clock(inside.report.encode()) == _without_clock(outside.report.encode())


def test_a_decimal_comma_run_in_process_reads_back(korva_command):
    inside = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, in_process=True, decimal_comma=True)
    outside = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, decimal_comma=True)
    assert ",0" in inside.report and inside.data == outside.data


def _study_model() -> korva.KorvaInput:
    return korva.KorvaInput.from_file(EXAMPLES / "soft_clay_pile.txt")


def _variations(n: int) -> list[dict]:
    return [{"soil_layers[0].undrained_strength_top": 250.0 + 25.0 * i,
             "soil_layers[0].undrained_strength_bottom": 400.0 + 10.0 * (i % 7)} for i in range(n)]


def test_a_study_in_process_gives_the_numbers_of_the_command(korva_command):
    variations = _variations(24)
    inside = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                         in_process=True)
    outside = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                          in_process=False)
    assert inside.drop(columns="seconds").equals(outside.drop(columns="seconds"))
    assert inside.attrs["units"] == outside.attrs["units"]
    assert inside["ok"].all()
    # The workers, ended normally, leave no scratch directory behind.
    root = Path(_inprocess._scratch_root() or tempfile.gettempdir())
    left = [p.name for p in root.glob("korva-worker-*")
            if not Path("/proc", p.name.split("-")[2]).exists()]
    assert not left


def _pool_workers() -> list[int]:
    """The child processes of this process (the pool's workers)."""
    children = []
    for task in Path("/proc/self/task").iterdir():
        text = (task / "children").read_text().split()
        children.extend(int(pid) for pid in text)
    return children


def test_a_worker_killed_mid_study_costs_no_variant(korva_command):
    variations = _variations(120)
    killed = []

    def kill_one_worker():
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and not killed:
            workers = _pool_workers()
            if len(workers) >= 2:
                time.sleep(0.3)  # a few variants done, others in flight
                os.kill(workers[-1], signal.SIGKILL)
                killed.append(workers[-1])
            time.sleep(0.05)

    killer = threading.Thread(target=kill_one_worker)
    killer.start()
    table = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                        in_process=True)
    killer.join()
    assert killed, "no worker was there to kill"
    assert len(table) == len(variations)
    assert table["ok"].all(), table.loc[~table["ok"], ["words", "message"]]
    expected = korva.study(_study_model(), variations[:6], workers=1, korva=korva_command, progress=False,
                           in_process=False)
    assert table["case1_head_deflection"].iloc[:6].tolist() == expected["case1_head_deflection"].tolist()


def test_a_run_past_its_time_limit_costs_its_worker_only(korva_command):
    # No run of the engine ends within a microsecond: every call is stopped
    # by killing its worker, and the study reports the variants as lost
    # after its attempts, without losing its own process.
    table = korva.study(_study_model(), _variations(2), workers=2, korva=korva_command, progress=False,
                        in_process=True, timeout=1e-6, attempts=2)
    assert (table["words"] == "the run was lost").all()
    with pytest.raises(korva.KorvaRunError, match="did not end within"):
        korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, in_process=True, timeout=1e-6)
    # The helper process is started again for the next run.
    assert korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, in_process=True).code == 0


def _exported(library: str) -> set[str]:
    out = subprocess.run(["nm", "-D", "--defined-only", library], capture_output=True, text=True,
                         check=True).stdout
    return {fields[2] for fields in (line.split() for line in out.splitlines())
            if len(fields) == 3 and fields[1] in "TtWwDdBbVv"}


def test_the_engine_library_exports_lgo_alone_and_the_host_library_its_writer(libraries):
    assert _exported(libraries.engine) == {"LGO"}
    assert _exported(libraries.host) == {"korva_write_results", "korva_exit_status", "korva_py_curve_json"}


_LONG_NAME = "n" * 245 + ".txt"  # its outputs' names pass the file system's 255 bytes


@pytest.mark.parametrize("how", ["process", "worker", "helper"])
@pytest.mark.parametrize("fault", ["long name", "keep folder not writable"])
def test_a_run_that_fails_on_a_file_raises_korva_run_error(korva_command, tmp_path, how, fault):
    from korva import runner

    data = (EXAMPLES / "soft_clay_pile.txt").read_bytes()
    name, keep = (_LONG_NAME, None) if fault == "long name" else ("soft.txt", "/proc/korva-not-a-folder")
    if how == "helper":
        source = tmp_path / name
        source.write_bytes(data)
        call = lambda: korva.run(source, korva=korva_command, in_process=True, keep=keep)  # noqa: E731
    elif how == "worker":
        call = lambda: runner.run_variant(data, name, korva=korva_command, keep=keep, in_process=True)  # noqa: E731
    else:
        call = lambda: runner.run_bytes(data, name, korva=korva_command, keep=keep)  # noqa: E731
    with pytest.raises(korva.KorvaRunError):
        call()


def test_a_study_reports_a_run_that_failed_on_a_file_as_its_row(korva_command):
    from korva.study import run_task

    row = run_task(0, (EXAMPLES / "soft_clay_pile.txt").read_bytes(), _LONG_NAME, korva_command, None,
                   in_process=True)
    assert row["ok"] is False and row["words"] == "the run did not take place"
