"""Shared set-up of the package tests: the korva command under test and the
input files of the repository."""
from __future__ import annotations

import os
import sys
from pathlib import Path

import pytest

HERE = Path(__file__).resolve().parent
PACKAGE_ROOT = HERE.parent
REPO = PACKAGE_ROOT.parent
EXAMPLES = REPO / "examples"
TEST_DATA = REPO / "tests" / "data"

# The package under test is the one in this tree, installed or not.
sys.path.insert(0, str(PACKAGE_ROOT))

import matplotlib  # noqa: E402

matplotlib.use("Agg")


def _korva_command() -> str:
    """The korva command built in this tree: CTest names it in KORVA_EXECUTABLE;
    run by hand, the tests take a build directory's."""
    env = os.environ.get("KORVA_EXECUTABLE")
    if env:
        return env
    for build in ("build-tests", "build", "build-release"):
        candidate = REPO / build / "korva"
        if candidate.is_file() and os.access(candidate, os.X_OK):
            os.environ["KORVA_EXECUTABLE"] = str(candidate)
            return str(candidate)
    raise RuntimeError("no korva command: set KORVA_EXECUTABLE or build the tree (scripts/test.sh)")


@pytest.fixture(scope="session")
def korva_command() -> str:
    return _korva_command()


def example_files() -> list[Path]:
    return sorted(EXAMPLES.glob("*.txt"))


def valid_fixtures() -> list[Path]:
    return sorted(TEST_DATA.glob("valid_*.txt"))


# ------------------------------------------------------------ deadlines
# No test may hang: each has a deadline, its own where it waits on worker
# processes, a study or Dask (``@pytest.mark.deadline(SECONDS, "what it
# waits for")``), else DEFAULT_DEADLINE. Past it the test fails with what it
# waited for (SIGALRM in the main thread, where pytest runs tests); should
# the main thread not come back to Python to take the alarm (stuck in a
# library call), the tracebacks of every thread are written and the run ends
# a little later, so that a hang costs CI minutes, not hours.
DEFAULT_DEADLINE = 600.0
_HARD_STOP_AFTER = 60.0


class DeadlinePassed(AssertionError):
    pass


def pytest_configure(config):
    config.addinivalue_line("markers", "deadline(seconds, waits_for): the test's own deadline and what it waits for")


@pytest.fixture(autouse=True)
def _deadline(request):
    import faulthandler
    import signal

    marker = request.node.get_closest_marker("deadline")
    seconds, what = (DEFAULT_DEADLINE, "the test") if marker is None else (float(marker.args[0]), marker.args[1])

    def passed(signum, frame):
        raise DeadlinePassed(f"{request.node.name} did not end within {seconds:g} s: it waited for {what}")

    previous = signal.signal(signal.SIGALRM, passed)
    signal.setitimer(signal.ITIMER_REAL, seconds)
    faulthandler.dump_traceback_later(seconds + _HARD_STOP_AFTER, exit=True)
    try:
        yield
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        faulthandler.cancel_dump_traceback_later()
        signal.signal(signal.SIGALRM, previous)
