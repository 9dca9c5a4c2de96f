"""The engine called in a Python process: the outputs of a korva process,
byte for byte, whatever ran before in the same process; faults that cost
only the worker; the library and the host library as they are built."""
from __future__ import annotations

import ctypes
import multiprocessing
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor
from pathlib import Path

import pytest

import korva
from korva import _inprocess
from conftest import EXAMPLES, REPO, example_files, valid_fixtures
from helpers import without_run_identity

# The lines that hold the clock: the report's date and time, the run times
# of the runtime-message file; and the run identity that closes each output
# and stands near the top of the results JSON.
_CLOCK_LINE = re.compile(r"Date:|Time:|^Runtime in |^Total runtime |^ *Run identity: |^ *\"run_identity\": ")
_SUFFIXES = ("report.txt", "plot.txt", "messages.txt", "results.json")
# Worker processes of the tests start afresh: a fork of this process, which
# may have threads (a Dask client's), could wait for good on a lock a
# thread held at the fork.
_SPAWN = multiprocessing.get_context("spawn")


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
    number of runs that began from a fresh state in the worker."""
    with ProcessPoolExecutor(max_workers=1, mp_context=_SPAWN) as worker:
        ran, instances = worker.submit(_all_in_this_process, [os.fspath(p) for p in order], libraries,
                                       os.fspath(tmp_path / "inproc")).result(timeout=800)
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


@pytest.mark.deadline(900, "every input twice in one worker, and once in a korva process each")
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
    assert instances == len(order), "every run begins from a fresh state"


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


@pytest.mark.deadline(600, "variants in one worker and in korva processes")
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
    return [without_run_identity(_inprocess.run_here(Path(s).read_bytes(), Path(s).name, libraries,
                                                     with_texts=False).data)
            for s in sources]


@pytest.mark.deadline(300, "two runs in a worker process")
def test_a_process_that_loaded_the_library_itself_does_not_share_its_records(korva_command, libraries,
                                                                               tmp_path):
    sources = [EXAMPLES / "soft_clay_pile.txt", next(p for p in valid_fixtures() if "lrfd" not in p.name)]
    with ProcessPoolExecutor(max_workers=1, mp_context=_SPAWN) as worker:
        inside = worker.submit(_after_a_foreign_run, [os.fspath(p) for p in sources], libraries,
                               os.fspath(tmp_path)).result(timeout=250)
    assert inside == [without_run_identity(korva.run(p, korva=korva_command).data) for p in sources]


@pytest.mark.deadline(300, "runs in the helper process")
def test_run_in_process_gives_the_results_of_the_command(korva_command):
    for source in (EXAMPLES / "lrfd_pile.txt", EXAMPLES / "soft_clay_pile.txt", EXAMPLES / "special_analyses.txt"):
        inside = korva.run(source, korva=korva_command, in_process=True)
        outside = korva.run(source, korva=korva_command)
        assert (inside.code, inside.exit_status) == (outside.code, outside.exit_status)
        assert without_run_identity(inside.data) == without_run_identity(outside.data)
        assert inside.run_identity and inside.run_identity != outside.run_identity
        assert _without_clock(inside.plot_data.encode()) == _without_clock(outside.plot_data.encode())
        assert _without_clock(inside.report.encode()) == _without_clock(outside.report.encode())


@pytest.mark.deadline(300, "a run in the helper process")
def test_a_decimal_comma_run_in_process_reads_back(korva_command):
    inside = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, in_process=True, decimal_comma=True)
    outside = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command, decimal_comma=True)
    assert ",0" in inside.report and without_run_identity(inside.data) == without_run_identity(outside.data)


def _study_model() -> korva.KorvaInput:
    return korva.KorvaInput.from_file(EXAMPLES / "soft_clay_pile.txt")


def _variations(n: int) -> list[dict]:
    return [{"soil_layers[0].undrained_strength_top": 250.0 + 25.0 * i,
             "soil_layers[0].undrained_strength_bottom": 400.0 + 10.0 * (i % 7)} for i in range(n)]


@pytest.mark.deadline(400, "two studies of 24 variants")
def test_a_study_in_process_gives_the_numbers_of_the_command(korva_command):
    variations = _variations(24)
    inside = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                         in_process=True)
    outside = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                          in_process=False)
    assert inside.drop(columns="seconds").equals(outside.drop(columns="seconds"))
    assert inside.attrs["units"] == outside.attrs["units"]
    assert inside["ok"].all()
    # The workers, ended, leave no scratch directory behind: those of the
    # workers of this study alone are judged (others on the machine use
    # /dev/shm too).
    pids = [w.process.pid for w in _inprocess._IDLE]
    assert pids, "the study's workers wait for the next study"
    _inprocess._end_idle()
    root = Path(_inprocess._scratch_root() or tempfile.gettempdir())
    left = [p.name for pid in pids for p in root.glob(f"korva-worker-{pid}-*")]
    assert not left


def _study_workers() -> list[int]:
    """The worker processes of studies that live: children of this process
    that run the package's worker."""
    children = []
    for task in Path(f"/proc/{os.getpid()}/task").iterdir():
        try:
            children.extend(int(pid) for pid in (task / "children").read_text().split())
        except OSError:
            pass
    workers = []
    for pid in children:
        try:
            if b"worker_entry" in Path(f"/proc/{pid}/cmdline").read_bytes():
                workers.append(pid)
        except OSError:
            pass
    return workers


@pytest.mark.deadline(400, "a study of 120 variants whose worker is killed")
def test_a_worker_killed_mid_study_costs_no_variant(korva_command):
    variations = _variations(120)
    killed = []

    def kill_one_worker():
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and not killed:
            workers = _study_workers()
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


@pytest.mark.deadline(300, "a study and runs past their time limits")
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
    assert _exported(libraries.host) == {"korva_write_results", "korva_results_json", "korva_exit_status",
                                         "korva_py_curve_json", "korva_lgo", "korva_reset_engine",
                                         "korva_settle_outputs"}


def _host_results(host, names: list[str], code: int, decimal_mode: int, json_path: Path) -> tuple[bytes, bytes]:
    """The results JSON of one run's files as the host library writes it to
    a file and as it gives it in memory (through a buffer too small first)."""
    encoded = [os.fsencode(n) for n in names]
    assert host.korva_write_results(*encoded, code, decimal_mode, os.fsencode(json_path)) == 0
    small = ctypes.create_string_buffer(16)
    size = host.korva_results_json(*encoded, code, decimal_mode, small, len(small))
    assert size > len(small) and small.value == json_path.read_bytes()[:15]
    answer = ctypes.create_string_buffer(size + 1)
    assert host.korva_results_json(*encoded, code, decimal_mode, answer, len(answer)) == size
    return json_path.read_bytes(), answer.raw[:size]


_RESULTS_SOURCES = [(path, False) for path in sorted(EXAMPLES.glob("*.txt"))] + [
    (EXAMPLES / "soft_clay_pile.txt", True),
    (REPO / "tests" / "data" / "valid_section_steel_shapes.txt", False),
    (REPO / "fuzz" / "seeds" / "02_soft_clay_j_negative_multiplier.txt", False),
]


@pytest.mark.deadline(300, "korva processes")
@pytest.mark.parametrize("source, decimal_comma", _RESULTS_SOURCES + [(None, False)],
                         ids=lambda v: v.stem if isinstance(v, Path) else "input_error" if v is None else str(v))
def test_the_results_json_in_memory_is_the_files_byte_for_byte(korva_command, libraries, tmp_path, source,
                                                              decimal_comma):
    if source is None:  # a run that ends on an input error, its report cut short
        source = tmp_path / "broken.txt"
        source.write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes().replace(b"\n", b"\n@@ ", 12))
    work = tmp_path / "run"
    work.mkdir()
    (work / source.name).write_bytes(source.read_bytes())
    stem = source.stem
    args = [korva_command, source.name] + (["--decimal-comma"] if decimal_comma else [])
    subprocess.run(args, cwd=work, capture_output=True, timeout=120)
    names = [os.fspath(work / n) for n in (source.name, f"{stem}.report.txt", f"{stem}.plot.txt",
                                           f"{stem}.messages.txt")]
    host = ctypes.CDLL(libraries.host)
    host.korva_results_json.argtypes = [ctypes.c_char_p] * 4 + [ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                                                 ctypes.c_int]
    host.korva_write_results.argtypes = [ctypes.c_char_p] * 4 + [ctypes.c_int, ctypes.c_int, ctypes.c_char_p]
    # The completion code is what LGO returned; a nonzero one reads the same
    # files with another explanation.
    for code in (0, -500):
        in_file, in_memory = _host_results(host, names, code, 2 if decimal_comma else 1, tmp_path / "r.json")
        assert in_memory == in_file


_LONG_NAME = "n" * 245 + ".txt"  # its outputs' names pass the file system's 255 bytes


@pytest.mark.deadline(300, "a run in a korva process, a worker or the helper")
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


@pytest.mark.deadline(300, "a run in this process")
def test_a_study_reports_a_run_that_failed_on_a_file_as_its_row(korva_command):
    from korva.study import run_task

    row = run_task(0, (EXAMPLES / "soft_clay_pile.txt").read_bytes(), _LONG_NAME, korva_command, None,
                   in_process=True)
    assert row["ok"] is False and row["words"] == "the run did not take place"


# ------------------------------------------------------------ a fresh engine by construction
# The writable globals of libkorva_host that korva_reset_engine leaves as a
# run left them, on purpose, each with why no run can tell. Every other
# global of the library must come back to its bytes in a fresh process.
_KEPT_ACROSS_RESETS = {
    # Scratch texts and work space that keep their capacity so that a run
    # allocates nothing once they have grown; written before every read.
    "korva::(anonymous namespace)::plot_record_scratch": "scratch",
    "korva::(anonymous namespace)::runtime_line_scratch": "scratch",
    "korva::(anonymous namespace)::message_line_scratch": "scratch",
    "korva::(anonymous namespace)::Append_Run(int, char)::run": "scratch",
    "korva::(anonymous namespace)::Scratch(int)::texts": "scratch",
    "korva::Add_PY_Heading_Line(korva::PY_Heading&)::spare": "scratch",
    "korva::(anonymous namespace)::curve_at_site": "scratch",
    "korva::(anonymous namespace)::circle_work": "scratch",
    "korva::(anonymous namespace)::Node_Record_Scratch()::texts": "scratch",
    "korva::(anonymous namespace)::Unit_Label(korva::PY_Unit)::composed": "scratch",
    "korva::(anonymous namespace)::Unit_Label(korva::PY_Unit)::modulus": "scratch",
    "korva::(anonymous namespace)::Study_Record_Scratch()::texts": "scratch",
    "korva::(anonymous namespace)::Write_Trace(int)::line": "scratch",
    "korva::Study_Pile_Length_After_Case(int)::label": "scratch",
    # The text of every case line, written as the line is read and read only
    # for the cases before it in the same run.
    "korva::(anonymous namespace)::Case_Line_Text(int)::texts": "scratch",
    # Constant tables and texts built on their first use.
    "korva::Rock_Type_Table_Of_Process()::table": "constant",
    "korva::Layer_Criterion_Name[abi:cxx11](int)::none": "constant",
    "korva::(anonymous namespace)::Unit_Label(korva::PY_Unit)::none": "constant",
    "korva::(anonymous namespace)::Dashes80()::dashes": "constant",
    "korva::(anonymous namespace)::kInputSectionKeywords": "constant",
    "korva::(anonymous namespace)::kInteractionCodes": "constant",
    "korva::(anonymous namespace)::kOptionLines": "constant",
    "korva::Print_Strand_Details()::type_texts": "constant",
    "korva::(anonymous namespace)::Equals80()::equals": "constant",
    "korva::Record_Text::Text[abi:cxx11]() const::empty": "constant",
    "korva::(anonymous namespace)::Clear_Section_Record(int)::kClearedSection": "constant",
    # Counts the runs of the process, so that no two runs of one process
    # share a run identity (which the outputs' comparisons leave out).
    "korva::(anonymous namespace)::Made_Run_Identity()::runs_in_process": "identity",
    # The staging folders the command made for its outputs: only the
    # command's output set adds to it, so in this library it stays empty.
    "korva_results::(anonymous namespace)::Own_Staging_Folders()::folders": "command only",
    # The test hooks that stop or fail a step of the command's placement of
    # its outputs, read once from the environment; a read of a set settles
    # what a killed placement left through the same code.
    "(anonymous namespace)::Placement_Step(long&, long)::kill_at": "test hook",
    "(anonymous namespace)::Placement_Step(long&, long)::fail_at": "test hook",
    # The host library's mark of a call since the last reset, by which a
    # fresh process's first reset is skipped: false after every reset, as in
    # a fresh process.
    "(anonymous namespace)::engine_touched": "reset mark",
    # The last answer of a pure function, compared bit for bit with its question.
    "korva::Sand_Wedge_From_Degrees(double)::last": "memo",
    "korva::Sand_Wedge_From_Degrees(double)::last_degrees": "memo",
    "korva::Sand_Wedge_From_Degrees(double)::set": "memo",
    "korva::(anonymous namespace)::Trig_Of(korva::Sand_Wedge const&)::t": "memo",
    # Set by the stiff clay lookups at the first curve of every call.
    "korva::(anonymous namespace)::previous": "set before use",
    # The C++ runtime's own.
    "completed.0": "runtime", "__dso_handle": "runtime", "__TMC_END__": "runtime",
    "DW.ref.__gxx_personality_v0": "runtime", "DW.ref._ZTISt9exception": "runtime",
    "fast_float::detail::rounds_to_nearest()::fmin": "runtime",
}


def _kept_on_purpose(name: str) -> bool:
    if name.startswith("guard variable for "):
        name = name[len("guard variable for "):]
    # The reset's own initial values, never written.
    return name in _KEPT_ACROSS_RESETS or name.startswith("korva::Initial_Value_Of<")


def _writable_globals(library: str) -> dict[str, tuple[int, int]]:
    """Every object of the library in .data or .bss: name -> (address in the
    file, size), from its symbol table (readelf)."""
    sections = {}
    for line in subprocess.run(["readelf", "-SW", library], capture_output=True, text=True,
                               check=True).stdout.splitlines():
        m = re.match(r"\s*\[\s*(\d+)\]\s+(\S+)", line)
        if m:
            sections[m.group(1)] = m.group(2)
    found = {}
    symbols = subprocess.run(["readelf", "-sW", "-C", library], capture_output=True, text=True,
                             check=True).stdout
    for line in symbols.splitlines():
        fields = line.split(None, 7)
        if len(fields) == 8 and fields[3] == "OBJECT" and sections.get(fields[6]) in (".data", ".bss"):
            found[fields[7]] = (int(fields[1], 16), int(fields[2], 0))
    return found


def _globals_after_runs_and_reset(libraries, sources: list[str], lgo_address: int) -> tuple[dict, list[str]]:
    """In a fresh process: the bytes of every writable global of the host
    library when loaded, and the names of those whose bytes differ after
    ``sources`` ran one after the other and the engine was reset."""
    import ctypes

    objects = _writable_globals(libraries.host)
    engine = _inprocess.engine_for(libraries)
    host = engine._host
    bias = ctypes.cast(host.korva_lgo, ctypes.c_void_p).value - lgo_address

    def image() -> dict[str, bytes]:
        return {name: ctypes.string_at(bias + at, size) for name, (at, size) in objects.items() if size}

    fresh = image()
    for source in sources:
        engine.run(Path(source).read_bytes(), Path(source).name, with_texts=False)
    host.korva_reset_engine()
    after = image()
    return {name: len(data) for name, data in fresh.items()}, [n for n in fresh if fresh[n] != after[n]]


@pytest.mark.deadline(900, "every input in one worker process")
def test_the_reset_brings_every_global_of_the_engine_back_to_a_fresh_process(libraries):
    # Bytes, not outputs: a global the reset misses fails here whether or
    # not the corpus shows it in an output. Every example, fixture and seed
    # runs first, the large ones among them (nonlinear sections, LRFD,
    # special analyses), so that every table is written. Run it against an
    # optimised tree too (KORVA_EXECUTABLE, KORVA_BUILD_DIR): an optimiser may
    # drop stores that a debug build keeps (tests/run/remade_record_test.cpp
    # checks that case in every tree).
    sources = [os.fspath(p) for p in example_files() + valid_fixtures() + _seeds()]
    symbols = subprocess.run(["readelf", "-sW", libraries.host], capture_output=True, text=True,
                             check=True).stdout
    lgo = next(int(f[1], 16) for f in (line.split() for line in symbols.splitlines())
               if len(f) >= 8 and f[7].startswith("korva_lgo"))
    with ProcessPoolExecutor(max_workers=1, mp_context=_SPAWN) as worker:
        sizes, differing = worker.submit(_globals_after_runs_and_reset, libraries, sources, lgo).result(
            timeout=600)  # waits for some 200 runs of a debug build
    assert sum(sizes.values()) > 10_000_000, "the records are among the globals read"
    missed = sorted(n for n in differing if not _kept_on_purpose(n))
    assert not missed, f"korva_reset_engine leaves these as a run left them: {missed}"


# Every writable global of the library that the reset brings back
# (src/run/engine_reset.cpp), besides the records' own.
_RESET_OUTSIDE_THE_RECORDS = {
    "korva::depth_value_memo", "korva::py_looked_up_sites", "korva::(anonymous namespace)::kept_curves",
    "korva::pile_solver_work", "korva::unit_labels", "korva::report_line_state",
    "korva::summary_table_layout", "korva::case_results_table_layout", "korva::lrfd_table_layout",
    "korva::pushover_table_layout", "korva::moment_curvature_table_layout",
}


def test_every_writable_global_of_the_engine_is_reset_or_kept_on_purpose(libraries):
    # A global added to the engine later fails here until it is added to
    # the reset (and to the list above) or, when no run can tell, to the
    # globals kept on purpose with why.
    records = set()
    for header in (REPO / "src" / "records").glob("*_records.cpp"):
        for m in re.finditer(r"^(?:constinit|KORVA_CONSTINIT_WITH_STRINGS) .*?(\w+);$", header.read_text(),
                             re.MULTILINE):
            records.add(f"korva::{m.group(1)}")
    reset_text = (REPO / "src" / "records" / "record_reset.cpp").read_text()
    assert all(f"Reset_To_Initial({r[len('korva::'):]});" in reset_text for r in records), \
        "Reset_Records resets every record of src/records/"
    unknown = sorted(n for n in _writable_globals(libraries.host)
                     if n not in records and n not in _RESET_OUTSIDE_THE_RECORDS and not _kept_on_purpose(n))
    assert not unknown, f"globals of the engine that korva_reset_engine does not know: {unknown}"


@pytest.mark.deadline(300, "a study of 60 variants with a worker stopped by SIGSTOP")
def test_a_worker_stopped_mid_study_is_replaced_and_the_study_returns_every_row(korva_command):
    variations = _variations(60)
    stopped = []

    def stop_one_worker():
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and not stopped:
            workers = _study_workers()
            if len(workers) >= 2:
                time.sleep(0.2)
                os.kill(workers[0], signal.SIGSTOP)
                stopped.append(workers[0])
            time.sleep(0.02)

    stopper = threading.Thread(target=stop_one_worker)
    stopper.start()
    try:
        table = korva.study(_study_model(), variations, workers=3, korva=korva_command, progress=False,
                            in_process=True)
    finally:
        stopper.join()
        for pid in stopped:  # should it still be there
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    assert stopped, "no worker was there to stop"
    assert len(table) == len(variations)
    assert table["ok"].all(), table.loc[~table["ok"], ["words", "message"]]


def _run_task_on_a_full_disk(data: bytes, command: str, libraries, collect: bool) -> dict:
    """A study's task in a process whose files may not grow once the engine
    has written its outputs, as on a full /dev/shm: the results writer
    finds no room for the results JSON."""
    import resource

    from korva.study import run_task

    host = _inprocess.engine_for(libraries)._host

    class Full:
        def __init__(self, call):
            self.call = call

        def __call__(self, *args):
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.RLIM_INFINITY))
            try:
                return self.call(*args)
            finally:
                resource.setrlimit(resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))

    host.korva_write_results = Full(host.korva_write_results)
    host.korva_results_json = Full(host.korva_results_json)
    return run_task(0, data, "soft.txt", command, None, collect=collect, in_process=True)


@pytest.mark.deadline(120, "a run in a worker process")
@pytest.mark.parametrize("collect", [True, False])
def test_a_variant_whose_results_could_not_be_written_is_not_ok_and_says_why(korva_command, libraries, collect):
    data = (EXAMPLES / "soft_clay_pile.txt").read_bytes()
    with ProcessPoolExecutor(max_workers=1, mp_context=_SPAWN) as worker:
        row = worker.submit(_run_task_on_a_full_disk, data, korva_command, libraries, collect).result(timeout=100)
    if collect:
        # Its files are asked for: the results JSON is one of them.
        assert row["code"] == 0 and row["ok"] is False, row
        assert "results JSON of soft.txt could not be written" in row["message"], row
    else:
        # A row alone needs no room on the disk once the engine's files are
        # written: its numbers come from the host library in memory.
        assert row["code"] == 0 and row["ok"] is True, row
        assert row["case1_head_deflection"] > 0, row


def _in_memory_and_through_a_file(data: bytes, libraries) -> tuple[dict, dict, bool, int]:
    engine = _inprocess.engine_for(libraries)
    engine._answer = ctypes.create_string_buffer(64)  # the answer's buffer grows to the run's
    in_memory = _inprocess.run_here(data, "soft.txt", libraries, with_texts=False)
    left = (engine.work / "run" / "soft.results.json").exists()
    grown = len(engine._answer)
    with tempfile.TemporaryDirectory() as kept:
        through_file = _inprocess.run_here(data, "soft.txt", libraries, with_texts=False, keep=kept)
    return in_memory.data, through_file.data, left, grown


@pytest.mark.deadline(120, "two runs in a worker process")
def test_a_run_without_kept_files_reads_its_results_without_a_file(libraries):
    data = (EXAMPLES / "soft_clay_pile.txt").read_bytes()
    with ProcessPoolExecutor(max_workers=1, mp_context=_SPAWN) as worker:
        in_memory, through_file, left, grown = worker.submit(_in_memory_and_through_a_file, data,
                                                             libraries).result(timeout=100)
    assert not left, "no results JSON is written when none is asked for"
    assert grown > 64
    assert in_memory["run_identity"] != through_file["run_identity"]
    del in_memory["run_identity"], through_file["run_identity"]
    assert in_memory == through_file


_INTERRUPTED_CALLER = """
import signal, sys, time, threading, os
sys.path.insert(0, {package!r})
import korva
# The input model is imported before the interrupts: an interrupt that lands
# while Python makes one of its classes comes out of this Python as a
# RuntimeError (it wraps what a field's __set_name__ raises), which says
# nothing of the runs and the helper this script tries.
import korva.model
source, command = {source!r}, {command!r}
# Ctrl-C reaches the whole process group: the helper too. The delay counts
# from the start of the run, and the interrupt lands where it is caught
# however slowly the thread wakes: in the run or, after it, in the wait.
helper_pid = []
def interrupt_later(delay, running):
    running.wait()
    time.sleep(delay)
    from korva import _inprocess
    if _inprocess._HELPER is not None:
        os.kill(_inprocess._HELPER.process.pid, signal.SIGINT)
    os.kill(os.getpid(), signal.SIGINT)
for delay in (0.0, 0.01, 0.05, 0.2):
    running = threading.Event()
    interrupter = threading.Thread(target=interrupt_later, args=(delay, running))
    interrupter.start()
    try:
        running.set()
        korva.run(source, korva=command, in_process=True)
        interrupter.join()
    except KeyboardInterrupt:
        pass
    interrupter.join()
# An interrupt sent to the idle helper alone, as Ctrl-C at the prompt.
from korva import _inprocess
print("FIRST", korva.run(source, korva=command, in_process=True).code, flush=True)
os.kill(_inprocess._HELPER.process.pid, signal.SIGINT)
time.sleep(0.2)
result = korva.run(source, korva=command, in_process=True)
print("CODE", result.code, flush=True)
"""


@pytest.mark.deadline(120, "a Python process interrupted in its runs, and its exit")
def test_an_interrupt_leaves_the_helper_usable_and_no_call_or_exit_waiting(korva_command, tmp_path):
    # The large input gives a large answer to send back, where an interrupt
    # used to cut the message in half.
    script = tmp_path / "interrupted.py"
    script.write_text(_INTERRUPTED_CALLER.format(package=os.fspath(REPO / "python"),
                                                 source=os.fspath(EXAMPLES / "special_analyses.txt"),
                                                 command=korva_command))
    proc = subprocess.run([sys.executable, os.fspath(script)], capture_output=True, text=True, timeout=100)
    assert "FIRST 0" in proc.stdout and "CODE 0" in proc.stdout, proc.stdout + proc.stderr
    assert "crashed" not in proc.stderr, proc.stderr


# A folder whose name is longer than a line of the narrow report.
_USER_FOLDER = "a user's project folder with a long name, " + "x" * 60


@pytest.mark.deadline(300, "runs in the helper process and in korva processes")
@pytest.mark.parametrize("source", [EXAMPLES / "soft_clay_pile.txt",
                                    REPO / "tests" / "data" / "report_us_user_curves_ei_only.txt"],
                         ids=["wide report", "narrow report"])
def test_a_run_in_process_names_the_folder_of_the_input_as_the_command_does(korva_command, libraries, tmp_path,
                                                                            source):
    folder = tmp_path / _USER_FOLDER
    folder.mkdir()
    path = folder / source.name
    path.write_bytes(source.read_bytes())
    subprocess.run([korva_command, path.name], cwd=folder, capture_output=True, timeout=120)
    inside = _inprocess.run_in_helper(path.read_bytes(), path.name, libraries, timeout=100, decimal_comma=False,
                                      keep=None, folder=_inprocess.folder_of(path))
    for text, suffix in ((inside.report, "report.txt"), (inside.messages, "messages.txt")):
        made = (folder / f"{path.stem}.{suffix}").read_text()
        assert os.fspath(folder)[:60] in made  # the narrow report wraps it
        keep = lambda t: [line for line in t.split("\n") if not _CLOCK_LINE.search(line)]  # noqa: E731
        assert keep(text) == keep(made), suffix


@pytest.mark.deadline(120, "a study's task in process")
def test_a_study_names_the_folder_of_its_base_file(korva_command, tmp_path):
    from korva.study import run_tasks

    folder = tmp_path / _USER_FOLDER
    folder.mkdir()
    base = folder / "soft.txt"
    base.write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    table = korva.study(base, _variations(2), workers=1, korva=korva_command, progress=False, in_process=True)
    assert table["ok"].all()
    rows = run_tasks({0: (base.read_bytes(), "input.txt", True, _inprocess.folder_of(base))}, korva=korva_command,
                     workers=1, progress=False, in_process=True)
    report = rows[0]["_files"]["input.report.txt"].decode()
    assert f"Path to file locations:\n{folder}/\n" in report
