"""Every error names the line where its fix is made: the last value of each
data line of every example is taken out, one line at a time, and the
engine's error must name that line, or name a later line and say that this
one, blank, was passed over. The package carries that line, and the field of
the input model that wrote it, into its exceptions and warnings."""
from __future__ import annotations

import pickle
import re
import subprocess
import tempfile
import warnings
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import pytest

import korva
from helpers import PAGE_GUTTER
from conftest import EXAMPLES, TEST_DATA, example_files
from korva._freeformat import parse_real, split_items
from korva.format_tables import tables
from korva.model._base import common_path, format_real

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


# ---------------------------------------------------------------- lines and fields in Python

def test_each_value_line_of_a_model_names_the_field_holding_its_value():
    """The field a line names holds the value the line gives, in every
    example: a line of one value is that field's, a line of several is the
    record's that holds them all."""
    checked = 0
    for path in example_files():
        model = korva.KorvaInput.from_file(path)
        text, fields = model.text_and_line_fields()
        assert text == model.to_text()
        lines = text.split("\n")
        for number, field in fields.items():
            value = model.get(field)
            items = lines[number - 1].split()
            if isinstance(value, float) and len(items) == 1:
                assert format_real(value) == items[0], (path.name, number, field)
                checked += 1
            elif isinstance(value, (float, int)) and not isinstance(value, bool):
                assert str(value) in items or format_real(value) in items, (path.name, number, field)
    assert checked > 100


def test_the_pipe_diameter_line_names_its_field():
    _, fields = korva.KorvaInput.from_file(EXAMPLES / "steel_pipe_pile.txt").text_and_line_fields()
    assert fields[44] == "sections[0].diameter"
    assert fields[58] == "soil_layers[0]" and fields[61] == "soil_layers[1]"
    assert fields[69] == "load_cases[0]"
    assert 40 not in fields  # the section's number is no field of the model


@pytest.mark.parametrize("paths, shared", [
    (["sections[0].diameter"], "sections[0].diameter"),
    (["soil_layers[1].top", "soil_layers[1].bottom"], "soil_layers[1]"),
    (["tip_shear[3][0]", "tip_shear[3][1]"], "tip_shear[3]"),
    (["load_cases[10].shear", "load_cases[1].moment"], "load_cases"),
    (["ground_slope", "pile_batter"], ""),
])
def test_a_line_of_several_values_names_the_record_they_share(paths, shared):
    assert common_path(paths) == shared


def _run_with_line(korva_command, tmp_path, number: int, replacement: str) -> korva.Results:
    lines = (EXAMPLES / "steel_pipe_pile.txt").read_text(encoding="utf-8").split("\n")
    lines[number - 1] = replacement
    changed = tmp_path / "changed.txt"
    changed.write_text("\n".join(lines), encoding="utf-8")
    return korva.run(changed, korva=korva_command)


def test_an_input_error_names_its_line_and_the_field_that_wrote_it(korva_command, tmp_path):
    results = _run_with_line(korva_command, tmp_path, 44, "-24.0")
    assert results.code == 133
    row = results.errors.iloc[0]
    assert row["line"] == 44 and row["input_lines"] == [(44, "-24.0")]
    assert row["field"] is None  # a file: no model wrote it
    with pytest.raises(korva.KorvaInputError) as caught:
        results.raise_for_error()
    e = caught.value
    assert (e.line, e.field, e.number) == (44, None, 33)
    assert e.solution.startswith("Correct this line")
    assert str(e).startswith("line 44: Input Data Error No. 33: The cross-section dimension of pile section 1")

    # The same file written by the model: the line is the diameter's.
    _, results.line_fields = korva.KorvaInput.from_file(EXAMPLES / "steel_pipe_pile.txt").text_and_line_fields()
    results._tables = None
    assert results.errors.loc[0, "field"] == "sections[0].diameter"
    with pytest.raises(korva.KorvaInputError) as caught:
        results.raise_for_error()
    assert caught.value.field == caught.value.path == "sections[0].diameter"
    assert str(caught.value).startswith("sections[0].diameter, line 44: Input Data Error No. 33")
    copy = pickle.loads(pickle.dumps(caught.value))
    assert (copy.line, copy.field, copy.number, str(copy)) == (44, "sections[0].diameter", 33, str(caught.value))


def test_a_warning_of_a_model_run_names_its_line_and_field(korva_command):
    model = korva.KorvaInput.from_file(EXAMPLES / "steel_pipe_pile.txt")
    model.soil_layers[0].E50_top = 2.0  # a percent for a fraction
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        results = korva.run(model, korva=korva_command)
    told = [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]
    assert [(w.field, w.line) for w in told] == [("soil_layers[0].E50_top", 59)]
    assert str(told[0]).startswith("soil_layers[0].E50_top, line 59: E50 = 2 lies above its typical range")

    assert results.ok and results.code == -380
    assert results.raise_for_error() is results
    (warning,) = results.run_warnings
    assert isinstance(warning, korva.KorvaRunWarning)
    assert (warning.line, warning.field, warning.code, warning.count) == (59, "soil_layers[0]", -380, 1)
    assert str(warning).startswith("soil_layers[0], line 59: Warning - Input Value Outside Its Typical Range: ")
    assert "First raised" not in str(warning)
    assert results.warnings.loc[0, "line"] == 59 and results.warnings.loc[0, "field"] == "soil_layers[0]"


def test_a_model_error_names_its_field_and_the_line_of_the_file_it_was_read_from():
    model = korva.KorvaInput.from_file(EXAMPLES / "steel_pipe_pile.txt")
    model.sections[0].diameter = -24.0
    with pytest.raises(korva.KorvaInputError) as caught:
        model.validate()
    assert (caught.value.field, caught.value.line) == ("sections[0].diameter", 44)
    assert str(caught.value) == "sections[0].diameter, line 44: must be above 0 (is -24 in)"
    assert caught.value.input_lines == [(44, "24.0")]
    # Made in code, the model has no file: the field alone (no text is written).
    made = korva.KorvaInput(**{f: getattr(model, f) for f in ("title", "options", "sections", "soil_layers",
                                                              "load_cases", "ground_slope", "pile_batter")})
    with pytest.raises(korva.KorvaInputError) as caught:
        made.validate()
    assert (caught.value.field, caught.value.line) == ("sections[0].diameter", None)
    assert str(caught.value) == "sections[0].diameter: must be above 0 (is -24 in)"


def test_an_error_names_the_line_that_holds_its_cause(korva_command, tmp_path):
    # A layer count one short: the reader notices on the second layer's line
    # (61), and the count line (57) holds the cause; both reach Python.
    results = _run_with_line(korva_command, tmp_path, 57, "1")
    assert results.code == 199
    row = results.errors.iloc[0]
    assert row["line"] == 61
    assert (57, "1") in row["input_lines"]
    with pytest.raises(korva.KorvaInputError) as caught:
        results.raise_for_error()
    assert caught.value.line == 61


def test_a_runtime_error_after_the_other_unit_system_names_the_units_line(korva_command, tmp_path):
    # "Units SI" in a US file: the thrust exceeds the section's capacity
    # (runtime error 24), a block that names no line of its own; the units
    # line, which the warning of the other unit system found, is its line.
    import warnings

    with warnings.catch_warnings():
        warnings.simplefilter("ignore", korva.KorvaInputWarning)
        results = _run_with_line(korva_command, tmp_path, 9, "Units SI")
    assert results.code == 224
    row = results.errors.iloc[0]
    assert row["line"] == 9 and (9, "Units SI") in row["input_lines"]
    with pytest.raises(korva.KorvaAnalysisError) as caught:
        results.raise_for_error()
    assert caught.value.line == 9


def _edited_fixture(name: str, edit) -> str:
    lines = (EXAMPLES.parent / "tests" / "data" / name).read_text(encoding="utf-8").split("\n")
    edit(lines)
    return "\n".join(lines)


def _engine_run(korva_command: str, text: str) -> dict:
    """The results, the report and the error stream of a run of ``text``."""
    import json

    with tempfile.TemporaryDirectory(prefix="korva-lines-") as d:
        Path(d, "in.txt").write_text(text, encoding="utf-8")
        told = subprocess.run([korva_command, "in.txt", "--json", "in.json"], cwd=d, capture_output=True, text=True,
                              timeout=300).stderr
        return {"results": json.loads(Path(d, "in.json").read_text(encoding="utf-8")), "told": told,
                "report": Path(d, "in.report.txt").read_text(encoding="utf-8", errors="replace")}


# The fixture of each section whose data an option reads, with that option
# set to read them.
_SECTION_OPTION_FIXTURES = {
    "LOADING": "front_door_soft_clay_us.txt",
    "SOIL MOVEMENTS": "valid_si_per_case_profiles.txt",
    "GROUP EFFECT FACTORS": "valid_si_auxiliary_sections.txt",
    "TIP SHEAR": "valid_si_auxiliary_sections.txt",
    "DEPTHS OF PRINTED P-Y CURVES": "valid_soil_loess_us.txt",
    "PILE PUSHOVER ANALYSIS DATA": "valid_us_special_analyses.txt",
    "PILE BUCKLING ANALYSIS DATA": "valid_us_special_analyses.txt",
}


@pytest.mark.parametrize("section", sorted(_SECTION_OPTION_FIXTURES))
def test_a_line_a_section_left_unread_names_its_option_in_the_words_of_the_format_tables(korva_command, section):
    """The engine, which keeps its own copy of the table of the options that
    decide what a section reads, and the package, which reads it from the
    format tables, name the option's line in the same words: a line put
    after the section's data is input error 99 on it."""
    from korva import format_tables

    options = format_tables.section_options()
    assert set(options) == set(_SECTION_OPTION_FIXTURES)
    keywords = set(format_tables.section_keywords()) | {"END OPTIONS"}
    names = {section, "GROUPEFF"} if section == "GROUP EFFECT FACTORS" else {section}
    at = {}

    def put_line_after_the_section(lines):
        start = next(i for i, line in enumerate(lines) if line.strip() in names)
        end = next(i for i in range(start + 1, len(lines)) if lines[i].strip() in keywords)
        lines[start] = section
        lines[end:end] = ["9 9 9"]
        at["line"] = end + 1

    text = _edited_fixture(_SECTION_OPTION_FIXTURES[section], put_line_after_the_section)
    words = (f"decides what {section} reads ({options[section]['reads']}): data for the other value begin on "
             f"line {at['line']}?")
    errors = _engine_run(korva_command, text)["results"]["errors"]
    assert [e["number"] for e in errors] == [99]
    assert words in " ".join(errors[0]["lines"]), errors[0]["lines"]
    assert f"Likely cause (option): {options[section]['option']} " in " ".join(errors[0]["lines"])
    with pytest.raises(korva.KorvaFormatError) as refused:
        korva.KorvaInput.from_text(text, name="in.txt")
    assert words in " ".join(str(refused.value).split()), str(refused.value)


# The page's gutter (page/diagnostics.js, run in node on the results,
# report and error stream of a run) marks each line that an error names.
def _replace(number: int, text: str):
    def edit(lines):
        lines[number - 1] = text
    return edit


@pytest.mark.parametrize("what, base, edits, number, named", [
    # Runtime error 45, whose block has no title: a step of the stiffness
    # series reaches a limit of 30 iterations, asked a deflection of 20 in.
    ("a stiffness series at the iterations limit", "valid_us_special_analyses.txt",
     [_replace(14, "30"), _replace(46, "20.0")], 45, [(43, "2"), (14, "30"), (46, "20.0")]),
    # Input error 99 on a blank line in place of a keyword: the line named
    # is blank, and the count line before it the likely cause.
    ("a keyword line left blank", "front_door_soft_clay_us.txt", [_replace(53, "")], 99, None),
], ids=["stiffness_iterations", "blank_line"])
def test_the_lines_an_error_names_reach_the_results_and_the_pages_gutter(korva_command, what, base, edits, number, named):
    import json
    import shutil

    def edit(lines):
        for e in edits:
            e(lines)

    run = _engine_run(korva_command, _edited_fixture(base, edit))
    errors = run["results"]["errors"]
    assert [e["number"] for e in errors] == [number]
    lines = [(n["line"], n["text"]) for n in errors[0]["input_lines"]]
    if named is None:
        # The report names the blank line first.
        blank = int(re.search(r"^Line (\d+) of the input data file is blank\.$", run["report"], re.M).group(1))
        assert lines[0] == (blank, "") and len(lines) > 1, lines
        assert errors[0]["solution"], errors[0]
    else:
        assert lines == named
        assert errors[0]["solution"] == "Please increase the maximum iterations allowed and repeat the analysis."
    node = shutil.which("node") or shutil.which("nodejs")
    if node is None:
        pytest.skip("node is not installed")
    out = subprocess.run([node, "-e", PAGE_GUTTER, str(EXAMPLES.parent / "page" / "diagnostics.js")],
                         input=json.dumps(run), capture_output=True, text=True, timeout=60, check=True).stdout
    marked = {line for kind, line in json.loads(out) if kind == "err"}
    assert marked == {n for n, _t in lines}, (marked, lines)


def _sections_reordered(base: Path, moved: str, before: str) -> list[str]:
    """The lines of ``base`` with section ``moved`` (up to the next section
    keyword) put before section ``before``: an order the package does not
    write, which the engine reads all the same."""
    lines = base.read_text(encoding="utf-8").splitlines()
    keywords = set(tables()["section_keywords"])
    start = lines.index(moved)
    end = next(n for n in range(start + 1, len(lines)) if lines[n].strip() in keywords)
    block = lines[start:end]
    rest = lines[:start] + lines[end:]
    at = rest.index(before)
    return rest[:at] + block + rest[at:]


@pytest.mark.parametrize("what,old,new,kind", [
    ("a cap stiffness in MN-m/rad", "2 3 50.0 1.0E5 200.0 1", "2 3 50.0 100.0 200.0 1", "warning"),
    ("a head deflection beyond the deflection limit", "3 5 0.005 0.0 300.0 1", "3 5 3.0 0.0 300.0 1", "error"),
])
def test_a_run_of_a_model_read_from_a_file_names_the_files_lines(korva_command, tmp_path, what, old, new, kind):
    # The soil layers after the loads and soil movements: the package writes
    # them before, so that each line of the loads stands 13 lines further
    # down in the text the engine runs than in the file.
    lines = _sections_reordered(TEST_DATA / "valid_si_per_case_profiles.txt", "SOIL LAYERS", "END")
    assert lines.count(old) == 1
    at = lines.index(old) + 1
    lines[at - 1] = new
    path = tmp_path / "reordered.txt"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    model = korva.KorvaInput.from_file(path)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        written, _fields = model.text_and_line_fields()
        results = korva.run(model, korva=korva_command)
    assert written.splitlines().index(new) + 1 != at  # the engine's line is another
    table = results.warnings[results.warnings.code == -390] if kind == "warning" else results.errors
    assert len(table) == 1, results.report
    row = table.iloc[0]
    case = f"load_cases[{int(new.split()[0]) - 1}]"
    assert row.line == at and row.field == case
    assert row.input_lines[0] == (at, new)
    assert results.field_of_line(at) == case
    if kind == "warning":
        told = [w for w in results.run_warnings if w.code == -390]
        assert told[0].line == at and told[0].input_lines[0] == (at, new)
    else:
        with pytest.raises(korva.KorvaAnalysisError) as raised:
            results.raise_for_error()
        assert raised.value.line == at and raised.value.field == case
