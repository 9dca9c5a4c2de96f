"""Every example and every valid fixture read into the model and written
again runs to the same report and plot-data file as the original."""
from __future__ import annotations

import re

import pytest

import korva
from conftest import example_files, valid_fixtures
from helpers import engine_outputs

FILES = example_files() + valid_fixtures()

_NAMED_LINE = re.compile(r"^Line \d+ of the input data file:$")
_PLACE_LINE = re.compile(r"line \d+ of the input data file")


def without_input_lines(report: list[str]) -> list[str]:
    """The report with the input lines its messages name masked: the written
    text puts the same values on lines of other numbers and spellings."""
    masked: list[str] = []
    named = False
    for line in report:
        if named:
            masked.append("(the line as read)")
            named = False
        elif _NAMED_LINE.match(line):
            masked.append("Line n of the input data file:")
            named = True
        else:
            masked.append(_PLACE_LINE.sub("line n of the input data file", line))
    return masked


@pytest.mark.parametrize("path", FILES, ids=lambda p: p.name)
def test_written_model_runs_to_the_same_results(path, korva_command):
    model = korva.KorvaInput.from_file(path)
    original = engine_outputs(korva_command, path.read_bytes())
    rewritten = engine_outputs(korva_command, model.to_text())
    assert original[0] == rewritten[0]
    assert without_input_lines(original[1]) == without_input_lines(rewritten[1]), "report differs"
    assert original[2] == rewritten[2], "plot-data file differs"


@pytest.mark.parametrize("path", FILES, ids=lambda p: p.name)
def test_written_text_is_read_and_written_again_unchanged(path):
    # Options the original leaves out are written out in full, so the model
    # read back states them; from there on the text is a fixed point.
    text = korva.KorvaInput.from_file(path).to_text()
    again = korva.KorvaInput.from_text(text)
    assert again.to_text() == text
    assert korva.KorvaInput.from_text(again.to_text()) == again


def test_examples_are_all_there():
    # The round trip above must cover every example the README lists.
    assert len(example_files()) >= 12
