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
