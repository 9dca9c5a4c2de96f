"""The engine's table of messages as the package reads it: the engine writes
its messages from the table, and the package words its own from it and finds
the engine's by it."""
from __future__ import annotations

import re
import warnings
from pathlib import Path

import pytest

import korva
from korva import format_tables
from helpers import engine_outputs

_DATA = Path(__file__).resolve().parents[2] / "tests" / "data"


def test_every_cause_a_message_names_is_a_row_of_the_table_of_cause_lines():
    causes = format_tables.cause_lines()
    kinds = {row["kind"] for row in causes.values()}
    for key, row in format_tables.messages().items():
        assert set(row["causes"]) <= set(causes), key
        for line in row["lines"]:
            for kind in re.findall(r"\{@([a-z_]+)\}", line):
                assert kind in kinds, (key, kind)


@pytest.mark.parametrize("key", sorted(format_tables.messages()))
def test_every_line_filled_in_reads_back_with_its_fields(key):
    row = format_tables.messages()[key]
    for n, line in enumerate(row["lines"]):
        if line.endswith("{+}"):
            continue
        names = re.findall(r"\{#?([a-z_]+)\}", line.split("|", 1)[-1] if line.startswith(("report|", "runtime|"))
                           else line)
        fields = {name: ("-1.2500E+03" if f"{{#{name}}}" in line else f"text of {name}") for name in names
                  if name != "title"}
        report = line.startswith("report|")
        written = format_tables.message_lines(key, report=report, **fields)
        kept = [x for x in row["lines"] if x != "{+}" and not x.startswith("runtime|" if report else "report|")]
        filled = written[kept.index(line)]
        said = format_tables.match_message(key, filled, line=n)
        assert said is not None, filled
        assert said == {k: fields[k] for k in said}, filled


def test_the_package_words_a_residual_soil_test_in_another_column_as_the_engine_does(korva_command):
    """The engine's warning block of the slip, its lines joined, is the text
    of the package's warning."""
    lines = (_DATA / "valid_soil_piedmont_us.txt").read_text(encoding="utf-8").split("\n")
    lines[47] = "120 1 0 500 0 0"
    text = "\n".join(lines)
    _status, report, _plot = engine_outputs(korva_command, text)
    title = format_tables.messages()["field_test_in_another_column"]["title"]
    at = [i for i, line in enumerate(report) if line.strip() == title]
    assert at, "the engine gave no warning"
    block = []
    for line in report[at[0] + 2:]:
        if format_tables.match_message("input_line", line) is not None:
            break
        block.append(line.strip())
    engine = " ".join(x for x in block if x)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        korva.KorvaInput.from_text(text, name="in.txt").validate()
    told = [w.message.problem for w in caught if isinstance(w.message, korva.KorvaInputWarning)
            and "Piedmont" in w.message.problem]
    assert told, "the package gave no warning"
    assert told[0] == engine[0].lower() + engine[1:], (told[0], engine)
