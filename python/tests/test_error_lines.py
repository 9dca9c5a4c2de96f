"""Every error names the line where its fix is made: the last value of each
data line of every example is taken out, one line at a time, and the
engine's error must name that line, or name a later line and say that this
one, blank, was passed over."""
from __future__ import annotations

import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

from conftest import example_files
from korva._freeformat import parse_real, split_items

_NAMED_LINE = re.compile(r"^Line (\d+) of the input data file", re.MULTILINE)
_BLANK_ABOVE = re.compile(r"Line (\d+) of this section is blank and was passed over")


# Where the reader cannot see the slip at all: a value left out of the bar
# diameter, area or cover line of the first section of this example leaves
# values that the reader finds nothing wrong with, and the section
# computation stops on a negative cover (a runtime error, not an input error).
KNOWN_UNSEEN = {("drilled_shaft_with_casing.txt", 59), ("drilled_shaft_with_casing.txt", 60),
                ("drilled_shaft_with_casing.txt", 61)}


def _data_lines(lines: list[str]) -> list[int]:
    """0-based indices of the lines, up to END, that hold numbers only."""
    out = []
    for n, line in enumerate(lines):
        if line.rstrip(" ") == "END":
            break
        items, _ = split_items(line)
        if n > 0 and items and all(isinstance(i, tuple) and not i[1] and parse_real(i[0]) is not None
                                   for i in items):
            out.append(n)
    return out


def _without_last_value(line: str) -> str:
    stripped = line.rstrip()
    cut = max(stripped.rfind(" "), stripped.rfind("\t"), stripped.rfind(","))
    return stripped[:cut + 1].rstrip(" \t,") if cut >= 0 else ""


def _cases() -> list[tuple[str, int, str]]:
    cases = []
    for path in example_files():
        lines = path.read_text(encoding="utf-8").split("\n")
        for n in _data_lines(lines):
            changed = lines[:n] + [_without_last_value(lines[n])] + lines[n + 1:]
            cases.append((path.name, n + 1, "\n".join(changed)))
    return cases


def _engine_report(korva_command: str, text: str) -> tuple[int, str]:
    with tempfile.TemporaryDirectory(prefix="korva-lines-") as d:
        Path(d, "in.txt").write_text(text, encoding="utf-8")
        code = subprocess.run([korva_command, "in.txt"], cwd=d, capture_output=True, timeout=300).returncode
        return code, Path(d, "in.report.txt").read_text(encoding="utf-8", errors="replace")


@pytest.fixture(scope="module")
def reports(korva_command):
    cases = _cases()
    with ThreadPoolExecutor(max_workers=3) as pool:
        return list(zip(cases, pool.map(lambda c: _engine_report(korva_command, c[2]), cases)))


def test_every_example_has_data_lines_to_take_from(reports):
    assert len(reports) > 300


def test_a_value_left_out_is_an_error_naming_its_line(reports):
    wrong = []
    for (name, line, _text), (code, report) in reports:
        if (name, line) in KNOWN_UNSEEN:
            assert code != 0, f"{name} line {line}: the slip now passes without a word"
            continue
        named = _NAMED_LINE.search(report)
        blank = _BLANK_ABOVE.search(report)
        if code != 3:
            wrong.append(f"{name} line {line}: exit status {code}")
        elif named is None:
            wrong.append(f"{name} line {line}: no line named")
        elif int(named.group(1)) != line and not (blank and int(blank.group(1)) == line):
            wrong.append(f"{name} line {line}: the error names line {named.group(1)}")
    assert not wrong, f"{len(wrong)} of {len(reports)}:\n" + "\n".join(wrong)
