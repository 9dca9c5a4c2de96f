"""A study's worker keeps its memory flat: the engine is brought back to a
fresh process's state before every run, in place, and whatever a run
allocates must go with it or be reused by the next. Ten thousand runs of small inputs of several shapes (a normal end, an input
refused, a runtime error) in one worker hold its resident memory within
10 % of what it was after the first hundred."""
from __future__ import annotations

import multiprocessing
import os
import time
from concurrent.futures import ProcessPoolExecutor

import pytest

from korva import _inprocess
from conftest import EXAMPLES

RUNS = 10_000
WARM = 100


def _small_inputs() -> list[bytes]:
    """Forty increments, one load case, no layering correction and the
    summary only: a run of a few milliseconds."""
    base = (EXAMPLES / "soft_clay_pile.txt").read_text()
    good = base.replace("NumberPileIncrements\n120\n", "NumberPileIncrements\n40\n")
    good = good.replace("LOADING\n3\n1 1 10000 0 0 1\n2 1 20000 0 0 1\n3 1 40000 0 0 1\n",
                        "LOADING\n1\n1 1 10000 0 0 1\n")
    good = good.replace("UseLayeringCorrection YES", "UseLayeringCorrection NO")
    good = good.replace("PrintSummaryOnly NO\n10\n", "PrintSummaryOnly YES\n")
    assert "NumberPileIncrements\n40\n" in good and "LOADING\n1\n" in good and "Only YES" in good
    other_numbers = good.replace("1 1 10000 0 0 1", "1 1 12500.5 0 0 1")
    refused = good.replace("SOIL LAYERS\n2\n", "SOIL LAYERS\nx\n")  # input error
    overloaded = good.replace("1 1 10000 0 0 1", "1 1 1e9 0 0 1")  # runtime error: no stiffness left
    # The refused input, the cheapest, every other run: the count of
    # resets is what matters.
    return [text.encode() for text in (good, refused, overloaded, refused, other_numbers, refused)]


def _resident_kib() -> int:
    with open("/proc/self/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise AssertionError("no VmRSS in /proc/self/status")


def _many_runs(libraries) -> tuple[int, int, set, int, float]:
    engine = _inprocess.engine_for(libraries)
    inputs = _small_inputs()
    codes = set()
    warm = 0
    started = time.perf_counter()
    for i in range(RUNS):
        codes.add(engine.run(inputs[i % len(inputs)], "small.txt", with_texts=False).code)
        if i + 1 == WARM:
            warm = _resident_kib()
    return warm, _resident_kib(), codes, engine.fresh_instances, time.perf_counter() - started


@pytest.mark.deadline(1200, "ten thousand runs in one worker process")
def test_ten_thousand_runs_in_one_worker_keep_its_memory_flat(korva_command):
    libraries = _inprocess.find_libraries(korva_command)
    assert libraries is not None
    with ProcessPoolExecutor(max_workers=1, mp_context=multiprocessing.get_context("spawn")) as worker:
        warm, end, codes, instances, seconds = worker.submit(_many_runs, libraries).result(timeout=1100)
    assert instances == RUNS
    assert 0 in codes and any(100 <= c < 200 for c in codes) and any(200 <= c < 300 for c in codes), codes
    assert end <= warm * 1.10, f"resident memory grew from {warm} KiB after {WARM} runs to {end} KiB after {RUNS}"
    print(f"{RUNS} runs in {seconds:.1f} s; resident {warm} KiB after {WARM}, {end} KiB after {RUNS} "
          f"(pid {os.getpid()})")
