"""One reading of the input: the package's reader gives the engine's verdict.

A corpus of single-line mutations of every example (a case change, a letter
dropped, a value left out or replaced by a word the line does not take, ``O``
for ``0``, a digit of another script, a decimal comma, a line deleted or a
blank line put in) goes through the ``korva`` command and through
``KorvaInput.from_text``. The engine refuses a file with an input error
before it computes anything; the package must refuse exactly those files
with a ``KorvaFormatError`` (naming the line the engine names, for an error
of the format), and read every other one."""
from __future__ import annotations

import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

import pytest

import korva
from helpers import PAGE_GUTTER
from conftest import REPO, example_files, valid_fixtures
from mutations import Mutation, in_other_order, left_out_mutations, mutations, number_mutations

PER_FILE = 40

# The line an input error of the engine names, on the report.
_NAMED_LINE = re.compile(r"^Line (\d+) of the input data file", re.MULTILINE)


# Every line an error's block of the report names, blank or not.
_BLOCK_LINE = re.compile(r"^Line (\d+) of the input data file", re.MULTILINE)


def engine_reading(korva_command: str, m: Mutation) -> tuple[bool, int | None, set[int] | None]:
    """Whether the engine refuses the file with an input error (exit status
    3), the line it names when the error is one of the format (99), and,
    when the error's block names likely cause lines, every line the block
    names (None when it names no cause)."""
    with tempfile.TemporaryDirectory(prefix="korva-verdict-") as d:
        Path(d, "in.txt").write_text(m.text, encoding="utf-8")
        status = subprocess.run([korva_command, "in.txt"], cwd=d, capture_output=True, timeout=300).returncode
        report = Path(d, "in.report.txt").read_text(encoding="utf-8", errors="replace")
    # The line the error names, after the error's block: warnings before it
    # (a line skipped, values ignored) name lines of their own.
    at = report.find("Input Error No. 99")
    named = _NAMED_LINE.search(report, at) if at >= 0 else None
    causes = None
    if status == 3:
        # The error's block: from its heading to the end of the run.
        block = report[max(0, report.rfind("***** Input Error No."), report.rfind("INPUT ERROR")):]
        block = block[:block.find("ended prematurely")]
        if "Likely cause (" in block:
            causes = {int(n) for n in _BLOCK_LINE.findall(block)}
    return status == 3, int(named.group(1)) if named else None, causes


def engine_verdict(korva_command: str, m: Mutation) -> tuple[bool, int | None]:
    """Whether the engine refuses the file with an input error (exit status
    3), and the line it names when the error is one of the format (99)."""
    return engine_reading(korva_command, m)[:2]


def package_verdict(m: Mutation) -> tuple[bool, str]:
    try:
        korva.KorvaInput.from_text(m.text, name=m.file)
    except korva.KorvaFormatError as e:
        return True, str(e)
    return False, ""


@pytest.fixture(scope="module")
def corpus(korva_command):
    cases = [m for path in example_files() for m in mutations(path, PER_FILE)]
    # Every line left out that the next line reads in place of.
    cases += [m for path in example_files() + valid_fixtures() for m in left_out_mutations(path)]
    with ThreadPoolExecutor(max_workers=3) as pool:
        verdicts = list(pool.map(lambda m: engine_reading(korva_command, m), cases))
    return list(zip(cases, verdicts))


def test_the_corpus_holds_both_verdicts(corpus):
    refused = sum(1 for _m, (r, _line, _causes) in corpus if r)
    assert len(corpus) >= 400
    assert 0.2 * len(corpus) < refused < 0.9 * len(corpus)
    # Lines left out among them, whose cause the engine names.
    assert sum(1 for m, (_r, _line, causes) in corpus if m.kind == "line left out" and causes) >= 10


def test_the_package_refuses_exactly_what_the_engine_refuses(corpus):
    disagreements = []
    for m, (engine_refuses, _line, _causes) in corpus:
        package_refuses, message = package_verdict(m)
        if package_refuses != engine_refuses:
            disagreements.append(f"{m.name}: engine {'refuses' if engine_refuses else 'reads'}, package "
                                 f"{'refuses: ' + message if package_refuses else 'reads'}")
    assert not disagreements, f"{len(disagreements)} of {len(corpus)}:\n" + "\n".join(disagreements)


def test_the_package_names_the_line_the_engine_names(corpus):
    wrong = []
    for m, (engine_refuses, line, _causes) in corpus:
        if not engine_refuses or line is None:
            continue
        refused, message = package_verdict(m)
        if refused and f"line {line}" not in message:
            wrong.append(f"{m.name}: engine names line {line}; package: {message}")
    assert not wrong, "\n".join(wrong)


def test_the_package_names_the_cause_lines_the_engine_names(corpus):
    """Where the engine's error names likely cause lines (a count, an
    option, a line left out before it), the package's error names the same
    lines, each with its text; where the engine names none, so does the
    package."""
    wrong = []
    for m, (engine_refuses, _line, causes) in corpus:
        if not engine_refuses:
            continue
        try:
            korva.KorvaInput.from_text(m.text, name=m.file)
            continue
        except korva.KorvaFormatError as e:
            error = e
        # A cause on the error's own line (a text line in other letter case) names no other line.
        named = {n for n, _t in error.input_lines} if any(n != error.line for n, _k in error.causes) else None
        if named != causes:
            wrong.append(f"{m.name}: engine names {causes}; package {named}: {error}")
    assert not wrong, f"{len(wrong)}:\n" + "\n".join(wrong)


def test_the_package_reads_every_section_and_option_of_the_tables():
    """The package's section readers and option fields cover the reader's
    tables exactly: a keyword added to the engine is not passed over here."""
    from korva import format_tables
    from korva.model import input as input_module
    from korva.model import options as options_module

    assert set(input_module._SECTION_READERS) == set(format_tables.section_keywords()) - {"END"}
    keywords = {o["keyword"] for o in format_tables.option_lines()} - {"END OPTIONS"}
    handled = set(options_module._SWITCHES.values()) | set(options_module._VALUE_KEYWORDS) | {
        "Units", "ComputeEIOnly", "Loading", "UseDistributedLoading", "UseSoilMovement", "PrintSummaryOnly",
        "ComputeInteraction"}
    assert keywords == handled


# ------------------------------------------------------------ number values
# Mutations of the numbers of every data line (mutations.number_mutations):
# nulls, repeats, an exponent where an integer is meant, denormals, integers
# beyond 32 bits, neighbouring points swapped. The package's verdict on a
# value is that of its reader and of validate() together, on every kind; a
# sample of each file keeps the engine's runs few.
NUMBER_PER_FILE = 10
NUMBER_KINDS = {"a null value", "all values null", "a value as a repeat of one", "two values as a repeat",
                "a value repeated over the next", "an exponent for a whole number", "a whole number beyond 32 bits",
                "a negative whole number beyond 32 bits", "a denormal number", "a number below the smallest double",
                "two neighbouring lines swapped"}
# Told apart on purpose. The engine refuses the first three only once it
# computes (its layering correction, input error 45, finds no equivalent
# depth under a layer of unit weight 2^31; a soft clay of no strength at a
# depth where a curve is made, input error 12), which the package does not
# redo; it reads a ground slope of 2^31 degrees, which the package refuses.
_KNOWN_DISAGREEMENTS = {
    "layered_clay_sand_profile.txt:59:a whole number beyond 32 bits": "layering correction",
    "soft_clay_pile.txt:57:a whole number beyond 32 bits": "layering correction",
    "valid_us_special_analyses.txt:38:a null value": "soft clay strength at a curve's depth",
    "valid_soil_liquefied_sand_us.txt:51:a whole number beyond 32 bits": "a slope the engine reads",
}


def value_verdict(m: Mutation) -> tuple[bool, str]:
    try:
        korva.KorvaInput.from_text(m.text, name=m.file).validate()
    except (korva.KorvaFormatError, korva.KorvaInputError) as e:
        return True, str(e)
    return False, ""


def _number_files() -> list[Path]:
    return example_files() + valid_fixtures()


@dataclass(frozen=True)
class EngineLines:
    """What the engine's results say of a file: whether an input error
    refused it, the error's number and line and every line it names, and
    every line its warnings name."""

    refused: bool
    number: int | None
    line: int | None
    error_lines: frozenset
    warned_lines: frozenset


def engine_lines(korva_command: str, m: Mutation) -> EngineLines:
    import json

    with tempfile.TemporaryDirectory(prefix="korva-lines-") as d:
        Path(d, "in.txt").write_text(m.text, encoding="utf-8")
        status = subprocess.run([korva_command, "in.txt", "--json", "in.json"], cwd=d, capture_output=True,
                                timeout=300).returncode
        data = json.loads(Path(d, "in.json").read_text(encoding="utf-8"))
    errors = data.get("errors") or []
    error = errors[0] if errors else {}
    warned = {n["line"] for w in data.get("warnings") or [] for n in w.get("input_lines") or []}
    warned |= {w["line"] for w in data.get("warnings") or [] if w.get("line")}
    return EngineLines(status == 3, error.get("number"), error.get("line"),
                       frozenset(n["line"] for n in error.get("input_lines") or []), frozenset(warned))


def package_lines(m: Mutation) -> tuple[Exception | None, list]:
    """The package's refusal of the file (reader and validate() together),
    if any, and its warnings (KorvaInputWarning) before it."""
    import warnings

    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        try:
            korva.KorvaInput.from_text(m.text, name=m.file).validate()
            error = None
        except (korva.KorvaFormatError, korva.KorvaInputError) as e:
            error = e
    return error, [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]


def wrong_lines(m: Mutation, engine: EngineLines, error: Exception | None, told: list) -> list[str]:
    """Where the package names other lines than the engine: a refusal names
    the line the engine names or, where the engine names the record that
    holds the slip (a section's number line for its dimensions), the slip's
    own line, the line that holds the value (first, or after the line of
    the value it contradicts); each warning names lines that the engine's
    warnings name."""
    wrong = []
    if error is not None and engine.refused and engine.line is not None:
        named = {getattr(error, "line", None)} | {n for n, _t in getattr(error, "input_lines", [])}
        if engine.number == 99:
            named = {engine.line} if f"line {engine.line}" in str(error) else set()
        if getattr(error, "line", None) != engine.line and m.line not in named and engine.line not in named:
            wrong.append(f"{m.name}: the engine names line {engine.line}; the package "
                         f"{getattr(error, 'line', None)}: {error}")
    if error is None:
        for w in told:
            named = {w.line} | {n for n, _t in w.input_lines}
            if w.forecast or (m.line and w.line == m.line):
                # A load case forecast to find no solution names the case's
                # line, as the engine's runtime error does; a value the
                # package alone warns of names the slip's own line.
                continue
            if not named <= engine.warned_lines:
                wrong.append(f"{m.name}: the engine warns on lines {sorted(engine.warned_lines)}; the package names "
                             f"{sorted(n for n in named if n is not None)}: {w}")
    return wrong


@pytest.fixture(scope="module")
def number_corpus(korva_command):
    cases = [m for path in _number_files() for m in number_mutations(path, NUMBER_PER_FILE)]
    with ThreadPoolExecutor(max_workers=3) as pool:
        verdicts = list(pool.map(lambda m: engine_lines(korva_command, m), cases))
    return list(zip(cases, verdicts))


def test_the_package_gives_the_engines_verdict_on_numbers(number_corpus):
    assert len(number_corpus) >= 400
    assert {m.kind for m, _v in number_corpus} == NUMBER_KINDS
    refused = sum(1 for _m, e in number_corpus if e.refused)
    assert 0.05 * len(number_corpus) < refused < 0.9 * len(number_corpus)
    disagreements, wrong_line = [], []
    for m, engine in number_corpus:
        error, told = package_lines(m)
        if (error is not None) != engine.refused and m.name not in _KNOWN_DISAGREEMENTS:
            disagreements.append(f"{m.name}: engine {'refuses' if engine.refused else 'reads'}, package "
                                 f"{'refuses: ' + str(error) if error is not None else 'reads'}")
        else:
            wrong_line += wrong_lines(m, engine, error, told)
    assert not disagreements, f"{len(disagreements)} of {len(number_corpus)}:\n" + "\n".join(disagreements)
    assert not wrong_line, "\n".join(wrong_line)
    # The list names mutants of the sample: a change of the corpus redraws it.
    names = {m.name for m, _v in number_corpus}
    assert set(_KNOWN_DISAGREEMENTS) <= names


# ------------------------------------------------------------ sections in another order
# Every file with the sections after OPTIONS in reverse order
# (mutations.in_other_order), as it stands and with slips of its numbers:
# the package's warnings and refusals name the lines of the file read, not
# of the text it writes, so they name the engine's lines whatever the order.
ORDER_PER_FILE = 6
# Told apart, as _KNOWN_DISAGREEMENTS: the engine refuses the first three
# only once it computes (the layering correction, input error 45; a bar of
# a confined rectangle 2^31 in from the centre, which the package leaves to
# the section computation); the package refuses the last three, values the
# engine takes (a sand without friction, with which no load case finds a
# solution; a loess without cone resistance at its bottom; a negative unit
# weight, warned of).
_KNOWN_ORDER_DISAGREEMENTS = {
    "valid_soil_soft_clay_j_us.txt:35:sections in another order, a negative whole number beyond 32 bits":
        "layering correction",
    "valid_soil_stiff_clay_free_water_us.txt:38:sections in another order, a whole number beyond 32 bits":
        "layering correction",
    "valid_section_confined_rectangle.txt:62:sections in another order, a negative whole number beyond 32 bits":
        "a bar outside a confined rectangle",
    "valid_si_shaft_near_cracking.txt:57:sections in another order, all values null": "a sand without friction",
    "valid_soil_loess_us.txt:45:sections in another order, all values null": "a loess without cone resistance",
    "valid_us_py_curves_at_depths.txt:54:sections in another order, a negative whole number beyond 32 bits":
        "a negative unit weight",
}


@pytest.fixture(scope="module")
def other_order_corpus(korva_command):
    cases = []
    for path in _number_files():
        text = in_other_order(path.read_text(encoding="utf-8"))
        if text is None:
            continue
        cases.append(Mutation(path.name, 0, "sections in another order", text))
        cases += [Mutation(m.file, m.line, "sections in another order, " + m.kind, m.text)
                  for m in number_mutations(path, ORDER_PER_FILE, text=text)]
    with ThreadPoolExecutor(max_workers=3) as pool:
        verdicts = list(pool.map(lambda m: engine_lines(korva_command, m), cases))
    return list(zip(cases, verdicts))


def test_in_another_order_the_package_names_the_engines_lines(other_order_corpus):
    clean = [(m, e) for m, e in other_order_corpus if m.line == 0]
    assert len(clean) >= 40 and not any(e.refused for _m, e in clean)
    assert sum(1 for _m, e in other_order_corpus if e.refused) > 50
    # Warnings of the files as they stand, on lines of their own.
    assert sum(1 for m, e in clean if e.warned_lines) >= 3
    disagreements, wrong = [], []
    for m, engine in other_order_corpus:
        error, told = package_lines(m)
        if (error is not None) != engine.refused:
            if m.name not in _KNOWN_ORDER_DISAGREEMENTS:
                disagreements.append(f"{m.name}: engine {'refuses' if engine.refused else 'reads'}, package "
                                     f"{'refuses: ' + str(error) if error is not None else 'reads'}")
            continue
        wrong += wrong_lines(m, engine, error, told)
    assert not disagreements, "\n".join(disagreements)
    assert not wrong, f"{len(wrong)} of {len(other_order_corpus)}:\n" + "\n".join(wrong)
    names = {m.name for m, _e in other_order_corpus}
    assert set(_KNOWN_ORDER_DISAGREEMENTS) <= names


def _special(edits: dict[int, str | None], other_order: bool) -> str:
    """valid_us_special_analyses.txt with lines replaced (None: left out),
    its sections in reverse order if asked."""
    lines = (_DATA / "valid_us_special_analyses.txt").read_text(encoding="utf-8").split("\n")
    for n in sorted(edits, reverse=True):
        if edits[n] is None:
            del lines[n - 1]
        else:
            lines[n - 1] = edits[n]
    text = "\n".join(lines)
    return in_other_order(text) if other_order else text


_METHOD_1 = {43: "1", 46: None, 47: None}
# The slips of a stiffness matrix whose method load case 1 cannot give
# (input error 43, on the method line, naming the case's line), and of a
# head code: (what, edits of valid_us_special_analyses.txt, refused).
BASIS_SLIPS = [
    ("method 1 with a fixed head", {**_METHOD_1, 41: "1 2 10000.0 0.0 50000.0 1"}, True),
    ("method 1 with a fixed head of deflection and slope", {**_METHOD_1, 41: "1 5 0.5 0.0 50000.0 1"}, True),
    ("method 1 with a slope given", {**_METHOD_1, 41: "1 2 10000.0 0.001 50000.0 1"}, False),
    ("method 0 with a shear and a slope", {43: "0", 46: None, 47: None, 41: "1 2 10000.0 0.001 50000.0 1"}, True),
    ("method 0 with a fixed head", {43: "0", 46: None, 47: None, 41: "1 2 10000.0 0.0 50000.0 1"}, True),
    ("method 2 with a fixed head", {41: "1 2 10000.0 0.0 50000.0 1"}, False),
    ("a head code 3 with no stiffness", {41: "1 3 10000.0 0.0 50000.0 1"}, False),
]


@pytest.mark.parametrize("other_order", [False, True], ids=["in order", "in another order"])
@pytest.mark.parametrize("what, edits, refused", BASIS_SLIPS, ids=[s[0] for s in BASIS_SLIPS])
def test_a_slip_of_the_stiffness_basis_or_head_code_gets_the_engines_verdict_and_lines(korva_command, what, edits,
                                                                                      refused, other_order):
    text = _special(edits, other_order)
    m = Mutation("in.txt", 0, what, text)
    engine = engine_lines(korva_command, m)
    assert engine.refused == refused
    error, told = package_lines(m)
    assert (error is not None) == refused, error
    lines = text.split("\n")
    method = next(n for n, line in enumerate(lines, 1) if line == "FOUNDATION STIFFNESS") + 1
    case = next(n for n, line in enumerate(lines, 1) if line == "LOADING") + 2
    if refused:
        assert engine.number == 43
        assert (engine.line, engine.error_lines) == (method, {method, case})
        assert isinstance(error, korva.KorvaFormatError) and error.line == method, error
        assert error.input_lines == [(method, lines[method - 1]), (case, lines[case - 1])]
        assert "Stiffness matrix method" in str(error)
    else:
        named = {w.line for w in told} | {n for w in told for n, _t in w.input_lines}
        assert named <= engine.warned_lines, (told, engine)
        # The head code's warning names the load case's line of the file read.
        assert [w.line for w in told] == ([case] if what == "a head code 3 with no stiffness" else [])


def test_a_model_made_in_code_is_refused_a_stiffness_basis_its_first_case_cannot_give():
    model = korva.KorvaInput.from_text(_special({}, True))
    model.stiffness_matrix.method = 1
    model.load_cases[0] = korva.ShearSlope(shear=10000.0, slope=0.0)
    with pytest.raises(korva.KorvaInputError) as refused:
        model.validate()
    # The method's line in the file read (the case, made in code, has none).
    method = _special({}, True).split("\n").index("FOUNDATION STIFFNESS") + 2
    assert (refused.value.field, refused.value.line) == ("stiffness_matrix.method", method)
    assert "Stiffness matrix method 1 takes the head rotation" in str(refused.value)
    made = korva.KorvaInput(options=korva.Options(), sections=model.sections, soil_layers=model.soil_layers,
                            load_cases=model.load_cases, stiffness_matrix=korva.StiffnessMatrix(method=0))
    with pytest.raises(korva.KorvaInputError) as refused:
        made.validate()
    assert (refused.value.field, refused.value.line) == ("stiffness_matrix.method", None)
    assert "Stiffness matrix method 0 takes the head shear and moment" in str(refused.value)


# The warnings the engine makes once it has read the whole file, of values
# that contradict other input or leave their typical range, each made by the
# package too on the same line: (what, fixture, edits, the line warned of).
CROSS_CHECK_WARNINGS = [
    ("an LRFD load factor as a percent", "valid_us_lrfd.txt", {45: "1 125 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"}, 45),
    ("an LRFD factor of a load type no group has", "valid_us_lrfd.txt",
     {45: "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 1.0 0.9 0.9"}, 45),
    ("a stiffness series' largest deflection in other units", "valid_us_special_analyses.txt", {46: "500.0"}, 46),
    ("a Piedmont test type naming an empty column", "valid_soil_piedmont_us.txt", {48: "120 1 0 500 0 0"}, 48),
]


@pytest.mark.parametrize("other_order", [False, True], ids=["in order", "in another order"])
@pytest.mark.parametrize("what, base, edits, line", CROSS_CHECK_WARNINGS, ids=[c[0] for c in CROSS_CHECK_WARNINGS])
def test_a_cross_check_warning_of_the_engine_is_the_packages_on_its_line(korva_command, what, base, edits, line,
                                                                         other_order):
    lines = (_DATA / base).read_text(encoding="utf-8").split("\n")
    for n, new in edits.items():
        lines[n - 1] = new
    text = "\n".join(lines)
    if other_order:
        text = in_other_order(text)
        line = text.split("\n").index(edits[line]) + 1
    m = Mutation(base, line, what, text)
    engine = engine_lines(korva_command, m)
    assert line in engine.warned_lines, engine
    error, told = package_lines(m)
    assert error is None, error
    assert [w.line for w in told] == [line], [str(w) for w in told]
    assert wrong_lines(m, engine, error, told) == []


def test_every_number_mutant_is_read_or_refused_by_the_packages_own_errors():
    """No mutant of a number makes the reader fail on a Python error (a null
    section code was once compared with an integer)."""
    import warnings

    crashed = []
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        for path in _number_files():
            for m in number_mutations(path, 60):
                try:
                    value_verdict(m)
                except Exception as e:  # noqa: BLE001 - any other error is the fault looked for
                    crashed.append(f"{m.name}: {e!r}")
    assert not crashed, "\n".join(crashed)


# Slips that read well, each in one place of a small complete input: the
# engine refuses some (a character outside ASCII where only ASCII can be
# meant, bar counts the layout cannot place) and warns of the others
# (values left on a line, a line of OPTIONS that is no option); the package
# gives the same verdict, names the same line and, for a warning, raises a
# KorvaInputWarning that carries the line.
_FRONT_DOOR = REPO / "tests" / "data" / "front_door_soft_clay_us.txt"
_SHAFT = REPO / "examples" / "drilled_shaft_with_casing.txt"

SLIPS = [
    ("value left on a soil line", _FRONT_DOOR, "50 300 0.02\n", "50 300 0.02 500\n", False, 56, "'500' was ignored"),
    ("cycles after Loading STATIC", _FRONT_DOOR, "Loading STATIC\n", "Loading STATIC\n10\n", False, 12,
     "'Loading STATIC', takes none?"),
    ("em space in an option", _FRONT_DOOR, "ComputeKmatrix NO\n", "ComputeKmatrix\u2003NO\n", True, 29,
     "U+2003 (a space of typesetting) at column 15"),
    ("no-break space after a keyword", _FRONT_DOOR, "LOADING\n", "LOADING\u00a0\n", True, 64,
     "U+00A0 (a no-break space) at column 8"),
    ("digit of another script", _FRONT_DOOR, "1 15 80\n", "1 15 \u0668\u0660\n", True, 58,
     "U+0668 (a digit of another script) at column 6"),
    ("no bar bundles", _SHAFT, "29000000.0\n16\n1\n11\n", "29000000.0\n0\n1\n11\n", True, 56,
     "number of bar bundles is 0"),
    ("four bars per bundle", _SHAFT, "29000000.0\n16\n1\n11\n", "29000000.0\n16\n4\n11\n", True, 57,
     "number of bars per bundle is 4"),
]


@pytest.mark.parametrize("name, path, old, new, refused, line, words", SLIPS, ids=[s[0] for s in SLIPS])
def test_a_slip_gets_the_engines_verdict_on_its_line(korva_command, name, path, old, new, refused, line, words):
    text = path.read_text(encoding="utf-8")
    assert old in text
    text = text.replace(old, new, 1)
    m = Mutation(path.name, line, name, text)
    engine_refuses, _named = engine_verdict(korva_command, m)
    assert engine_refuses == refused
    import warnings
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        package_refuses, message = package_verdict(m)
    assert package_refuses == refused, message
    if refused:
        assert f"line {line}" in message and words in message, message
    else:
        told = [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]
        assert [w.line for w in told] == [line], told
        assert words in str(told[0]), told[0]


# Values the engine reads or refuses, each in one place of a small input:
# the package's reader and validate() give the same verdict, warn where the
# engine takes a value it would not expect (the field warned of stands where
# a refusal's line does), and name the line of a refusal of the format.
_DATA = REPO / "tests" / "data"
VALUE_SLIPS = [
    ("bar reaching out of the shaft", _DATA / "valid_section_si_drilled_shaft.txt", "1 8 25.0 491.0 350.0 0.0\n",
     "1 8 25.0 491.0 440.0 0.0\n", True, None, "bar 1 must lie inside the concrete"),
    ("bar touching the shaft's surface", _DATA / "valid_section_si_drilled_shaft.txt",
     "1 8 25.0 491.0 350.0 0.0\n", "1 8 25.0 491.0 437.5 0.0\n", False, None, None),
    ("moment falling back on a user curve", _DATA / "valid_section_user_curves.txt", "2500000.0\n0.0004\n",
     "900000.0\n0.0004\n", True, None, "a moment below that of the point before it"),
    ("layer bottom above its top", _DATA / "valid_soil_soft_clay_us.txt", "1 15 80\n", "1 15 12\n", True, 47,
     "bottom at 12, above its top at 15"),
    ("layer of no thickness", _DATA / "valid_soil_soft_clay_us.txt", "1 0 15\n", "1 0 0\n", False,
     "soil_layers[0].bottom", "no thickness"),
    ("unit weight left out", _DATA / "valid_soil_soft_clay_us.txt", "55 600 0.01\n", "1* 600 0.01\n", False,
     "soil_layers[1].unit_weight_top", "must be above 0"),
    ("negative rotational stiffness of the head", _DATA / "front_door_soft_clay_us.txt", "3 1 40000 0 0 1\n",
     "3 3 40000 -1.0E9 0 1\n", True, 68, "turns the head against the load"),
    ("rotational stiffness of 0", _DATA / "front_door_soft_clay_us.txt", "3 1 40000 0 0 1\n",
     "3 3 40000 0 0 1\n", False, "load_cases[2].rotational_stiffness", "leaves the head free"),
    ("resistance factor of 90", _DATA / "valid_us_lrfd.txt", "0 0.9 0.9\nStrength I\n", "0 90 0.9\nStrength I\n",
     True, 45, "above 1"),
    ("resistance factor just above 1", _DATA / "valid_us_lrfd.txt", "0 -1 0\n", "0 -1 1.01\n", True, 47,
     "above 1"),
    ("resistance factors of 1 and below 0", _DATA / "valid_us_lrfd.txt", "0 -1 0\n", "0 -1 1\n", False, None, None),
]


@pytest.mark.parametrize("name, path, old, new, refused, line, words", VALUE_SLIPS, ids=[s[0] for s in VALUE_SLIPS])
def test_a_value_gets_the_engines_verdict(korva_command, name, path, old, new, refused, line, words):
    import warnings

    text = path.read_text(encoding="utf-8")
    assert old in text
    m = Mutation(path.name, 0, name, text.replace(old, new, 1))
    engine_refuses, named = engine_verdict(korva_command, m)
    assert engine_refuses == refused
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        package_refuses, message = value_verdict(m)
    assert package_refuses == refused, message
    if refused:
        assert words in message, message
        if named is not None:
            assert named == line and f"line {line}" in message, (named, message)
    elif words is not None:
        told = [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]
        # A warning of validate() names the field and its line in the text
        # validate() writes, which is not the line of the file read.
        assert any(words in str(t) and t.field == line for t in told), told


# ------------------------------------------------------------ cause lines
# One slip per finding kind of the table of cause lines (a count one short,
# an option whose value leaves data unread or asks for a section left out,
# the units line, a criterion code, a text line in other letter case, a
# line left out, the quantity a run failed on), each made on its cause
# line in a small valid fixture. The engine's message names the cause
# line; the package's verdict names the same lines: the error or warning
# of its reader (``line``, ``input_lines`` and, with the row of the table,
# ``causes``), the warning of validate() (its own text's line: the lines
# are held by their text), of a load case it finds beyond what the soil
# can resist (the engine's runtime error of that case), or the error of a run.
_CAUSE_BASE_DOOR = "front_door_soft_clay_us.txt"
_CAUSE_BASE_SPECIAL = "valid_us_special_analyses.txt"

# (what, row of the table, base in tests/data, edits (line, new text or
# None to leave the line out, put in after the line instead), the cause
# line in the edited text, where the package names it).
CAUSE_SLIPS = [
    ("a layer count one short", "count_line", _CAUSE_BASE_DOOR, [(54, "1", False)], 54, "reader error"),
    ("a load case count one short", "count_line", _CAUSE_BASE_DOOR, [(65, "2", False)], 65, "reader error"),
    ("a distributed load after UseDistributedLoading NO", "data_option", _CAUSE_BASE_DOOR,
     [(68, "2\n1 0 10\n2 60 10", True)], 15, "reader error"),
    ("one distributed load after UseDistributedLoading ALL", "data_option", _CAUSE_BASE_DOOR,
     [(15, "UseDistributedLoading ALL", False), (68, "2\n1 0 10\n2 60 10", True)], 15, "reader error"),
    ("PrintPYCurves YES without its depths", "data_option", _CAUSE_BASE_DOOR, [(17, "PrintPYCurves YES", False)],
     17, "reader warning"),
    ("Units SI left in a US file", "units_line", _CAUSE_BASE_DOOR, [(9, "Units SI", False)], 9, "validate warning"),
    ("a shear beyond what the soil resists after Units SI in a US file", "units_line", _CAUSE_BASE_DOOR,
     [(9, "Units SI", False)], 9, "validate warning of a failed case"),
    ("a thrust beyond the capacity after Units SI in a US file", "units_line", _CAUSE_BASE_SPECIAL,
     [(9, "Units SI", False)], 9, "run error"),
    ("a sand code on a clay layer", "criterion_code", _CAUSE_BASE_DOOR, [(58, "6 15 80", False)], 58,
     "reader warning"),
    ("a text line of a section in other letter case", "section_text_line", "valid_section_confined_rectangle.txt",
     [(51, "Confined section", False)], 51, "reader error"),
    ("a steel yield stress in ksi where psi is read", "section_axial_capacity", _CAUSE_BASE_SPECIAL,
     [(32, "36.0", False)], 32, "run error"),
    ("a thrust near the squash load of an unconfined rectangle", "section_neutral_axis",
     "valid_section_confined_rectangle.txt",
     [(51, "Unconfined Section", False)] + [(n, None, False) for n in range(52, 62)]
     + [(72, "1 1 8000.0 0.0 1600000 1", False)], 62, "run error"),
    ("a prestressed pile with no strand", "section_strand_count", "valid_section_prestressed_octagonal.txt",
     [(57, "0", False)] + [(n, None, False) for n in range(60, 68)], 57, "run error"),
    ("user curves for other thrusts than the section above", "user_curve_thrusts", "valid_section_user_curves.txt",
     [(27, "2", False), (27, "1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0", True), (28, "2", False),
      (30, "30.0", False)], 41, "run error"),
    ("a pushover deflection in other units", "pushover_deflections", _CAUSE_BASE_SPECIAL, [(54, "1000.0", False)],
     54, "run error"),
    ("a buckling shear that no pile carries", "buckling_loads", _CAUSE_BASE_SPECIAL, [(59, "1.0E9", False)], 59,
     "run error"),
    ("a stiffness series that reaches the iterations limit", "stiffness_iterations", _CAUSE_BASE_SPECIAL,
     [(14, "30", False), (46, "20.0", False)], 14, "run error"),
    ("the bar layout line left out after Same As Section Above", "left_out_line", "valid_section_cased_core.txt",
     [(71, None, False)], 70, "reader error"),
    ("the bar layout line left out after Not Same As Section Above", "left_out_line",
     "valid_section_cased_core.txt", [(47, None, False)], 46, "reader error"),
    ("an LRFD combination's name line left out", "left_out_line", "valid_us_lrfd.txt", [(46, None, False)], 46,
     "reader error"),
    ("a soil layer's top property line left out", "left_out_line", _CAUSE_BASE_DOOR, [(56, None, False)], 56,
     "reader error"),
    ("the last soil layer's bottom property line left out", "left_out_line", _CAUSE_BASE_DOOR, [(60, None, False)],
     59, "reader error"),
    ("a stiff clay layer's bottom property line left out", "left_out_line",
     "valid_soil_stiff_clay_free_water_us.txt", [(47, None, False)], 46, "reader error"),
    ("a soil layer thinner than the pile increment", "layer_without_node", _CAUSE_BASE_DOOR,
     [(54, "3", False), (55, "1 0 15.1", False), (57, "1 15.1 15.3\n50 500 0.02\n50 500 0.02", True),
      (58, "1 15.3 80", False)], 58, "run error"),
    ("a cemented silt without cohesion below an elastic subgrade", "interface_strength",
     "valid_us_py_curve_below_elastic_subgrade.txt",
     [(60, "15 25 80", False), (61, "115 0 36 0 150", False), (62, "115 700 36 0 150", False)], 61, "run error"),
    ("a ground slope steeper than a cemented silt's friction angle", "cemented_silt_slope",
     "valid_soil_cemented_silt_us.txt", [(51, "40", False)], 51, "run error"),
    ("a p-multiplier below zero", "negative_modulus", "valid_soil_stiff_clay_free_water_us.txt",
     [(15, "UsePYModifiers YES", False), (53, "GROUP EFFECT FACTORS\n2\n1 0 -1.0 1.0\n2 80 -1.0 1.0", True)], 56,
     "run error"),
    ("a weak rock layer of no thickness", "weak_rock_thickness", _CAUSE_BASE_DOOR,
     [(54, "1", False), (55, "10 60 60", False), (56, "130 300 50000 30 0.0005", False),
      (57, "130 400 80000 50 0.0003", False), (58, None, False), (59, None, False), (60, None, False)], 55,
     "run error"),
    ("a head shear that no pile carries", "case_head_loads", _CAUSE_BASE_DOOR, [(66, "1 1 1.0E9 0 0 1", False)], 66,
     "run error"),
]
# Rows without a slip here, each with why. A row added to the table
# needs a slip above, or a reason here.
_CAUSE_ROWS_WITHOUT_SLIP = {
    # Runtime error 13 (a modulus k defaulted outside its table) comes only
    # in generic units, where no value has a typical range to be slipped out of.
    "default_k_layer": "generic units only",
    # The depths of an LRFD load group in feet for inches: a check of the
    # engine's after reading that the package does not make before a run;
    # the run's warning (korva.KorvaRunWarning) carries its lines.
    "lrfd_load_depths": "the engine's check only",
    # Runtime errors 37 and 38 (a strain at 50 % defaulted) come only in
    # generic units, like runtime error 13; the engine's own slip test runs
    # them in a fresh engine.
    "default_epsilon50_layer": "generic units only",
}


def _edited(base: str, edits) -> str:
    lines = (REPO / "tests" / "data" / base).read_text(encoding="utf-8").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    # From the bottom up, so that each edit keeps the numbers of the lines above it.
    for line, new, after in sorted(edits, key=lambda e: -e[0]):
        if new is None:
            del lines[line - 1]
        elif after:
            lines[line:line] = new.split("\n")
        else:
            lines[line - 1] = new
    return "\n".join(lines) + "\n"


def _engine_messages(korva_command: str, text: str) -> list[dict]:
    """The errors and warnings of the engine's results, each with the lines it names."""
    import json

    with tempfile.TemporaryDirectory(prefix="korva-cause-") as d:
        Path(d, "in.txt").write_text(text, encoding="utf-8")
        subprocess.run([korva_command, "in.txt", "--json", "in.json"], cwd=d, capture_output=True, timeout=300)
        data = json.loads(Path(d, "in.json").read_text(encoding="utf-8"))
    return [dict(m, is_error=kind == "errors") for kind in ("errors", "warnings") for m in data.get(kind) or []]


def _named(lines) -> dict[int, str]:
    return {n: (t or "").rstrip() for n, t in lines}


@pytest.mark.parametrize("what, key, base, edits, cause, where", CAUSE_SLIPS, ids=[s[0] for s in CAUSE_SLIPS])
def test_a_slip_of_a_cause_line_is_named_by_the_engine_and_the_package(korva_command, tmp_path, what, key, base,
                                                                        edits, cause, where):
    import warnings

    text = _edited(base, edits)
    cause_text = text.split("\n")[cause - 1].rstrip()
    messages = _engine_messages(korva_command, text)
    engine_error = where.endswith("error") or where.endswith("failed case")
    engine = next((m for m in messages if m["is_error"] == engine_error
                   and cause in [n["line"] for n in m.get("input_lines") or []]), None)
    assert engine is not None, f"the engine names no line {cause}: {messages}"
    engine_lines = _named((n["line"], n.get("text")) for n in engine["input_lines"])
    assert engine_lines[cause] == cause_text

    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        if where == "run error":
            path = tmp_path / "in.txt"
            path.write_text(text, encoding="utf-8")
            with pytest.raises(korva.KorvaAnalysisError) as refused:
                korva.run(path, korva=korva_command).raise_for_error()
            assert _named(refused.value.input_lines) == engine_lines
            return
        try:
            korva.KorvaInput.from_text(text, name=base).validate()
            error = None
        except korva.KorvaFormatError as e:
            error = e
        except korva.KorvaInputError:
            error = None  # a value validate() refuses after the reader read the file
    if where == "reader error":
        assert error is not None, "the package reads the file"
        assert error.line == engine["line"], str(error)
        assert _named(error.input_lines) == engine_lines, str(error)
        assert (cause, key) in error.causes, str(error)
        kind = korva.format_tables.cause_lines()[key]["kind"]
        assert f"Likely cause ({kind}): line {cause} " in str(error), str(error)
        return
    told = [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)
            and any(k == key for _n, k in getattr(w.message, "causes", []))]
    if where == "reader warning":
        assert len(told) == 1, [str(w.message) for w in caught]
        assert told[0].line == engine["line"] and (cause, key) in told[0].causes, str(told[0])
        assert _named(told[0].input_lines) == engine_lines, str(told[0])
        return
    # validate() names the lines of the text it writes: held by their text.
    if where == "validate warning":
        told = [t for t in told if t.field == "options.units"]
        assert len(told) == 1 and sorted(_named(told[0].input_lines).values()) == sorted(engine_lines.values())
    else:
        told = [t for t in told if t.field and t.field.startswith("load_cases[0].")]
        assert len(told) == 1, [str(w.message) for w in caught]
        assert [_named(told[0].input_lines)[n] for n, _k in told[0].causes] == [cause_text], str(told[0])
        assert "Likely cause (units)" in str(told[0])


def test_every_row_of_the_table_of_cause_lines_has_a_slip():
    from korva import format_tables

    rows = set(format_tables.cause_lines())
    slipped = {s[1] for s in CAUSE_SLIPS}
    assert slipped <= rows
    assert rows - set(_CAUSE_ROWS_WITHOUT_SLIP) == slipped


def test_the_options_that_decide_what_a_section_reads_are_those_of_the_table():
    """The reader's sections whose data an option reads or leaves unread
    name the options that the row "data_option" of the table names, each an
    option keyword of the reader's table, and every one of them."""
    import re as re_

    from korva import format_tables
    from korva.model import input as input_module

    row = format_tables.cause_lines()["data_option"]["line"]
    named = set(re_.search(r"\(([^)]*)\)", row).group(1).split(", "))
    options = {o for o, _reads in input_module._SECTION_OPTIONS.values()}
    assert options == named
    assert options <= {o["keyword"] for o in format_tables.option_lines()}
    assert set(input_module._SECTION_OPTIONS) <= set(format_tables.section_keywords())


def test_a_cause_key_outside_the_table_is_refused():
    """The reader names cause lines from the table only: a key it does not
    hold is a fault of the package, not a line left unnamed."""
    from korva._freeformat import LineReader

    r = LineReader("KORVAP10\n")
    with pytest.raises(KeyError):
        r.name_cause("count_lines", 1, "")


# The page's gutter marks the lines of the engine's messages
# (page/diagnostics.js): run in node on the engine's results, report and
# error stream for each slip that the package's reader names, it marks the
# lines the package names.
@pytest.mark.parametrize("what, key, base, edits, cause, where",
                         [s for s in CAUSE_SLIPS if s[5].startswith("reader")],
                         ids=[s[0] for s in CAUSE_SLIPS if s[5].startswith("reader")])
def test_the_pages_gutter_marks_the_lines_the_package_names(korva_command, what, key, base, edits, cause, where):
    import json
    import shutil
    import warnings

    node = shutil.which("node") or shutil.which("nodejs")
    if node is None:
        pytest.skip("node is not installed")
    text = _edited(base, edits)
    with tempfile.TemporaryDirectory(prefix="korva-gutter-") as d:
        Path(d, "in.txt").write_text(text, encoding="utf-8")
        told = subprocess.run([korva_command, "in.txt", "--json", "in.json"], cwd=d, capture_output=True, text=True,
                              timeout=300).stderr
        run = {"results": json.loads(Path(d, "in.json").read_text(encoding="utf-8")), "told": told,
               "report": Path(d, "in.report.txt").read_text(encoding="utf-8", errors="replace")}
    out = subprocess.run([node, "-e", PAGE_GUTTER, str(REPO / "page" / "diagnostics.js")], input=json.dumps(run),
                         capture_output=True, text=True, timeout=60, check=True).stdout
    marks = json.loads(out)
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        try:
            korva.KorvaInput.from_text(text)
            error = None
        except korva.KorvaFormatError as e:
            error = e
    if where == "reader error":
        assert {line for kind, line in marks if kind == "err"} == {n for n, _t in error.input_lines}, marks
    else:
        told_ = [w.message for w in caught if any(k == key for _n, k in getattr(w.message, "causes", []))]
        assert [(n, k) for n, k in told_[0].causes] == [(cause, key)]
        assert ("warn", cause) in [tuple(m) for m in marks], marks


# The slips of the three fresh inputs (test_ratio_checks.py): the package
# refuses exactly those the engine refuses with an input error, reading the
# file or validating the model, on the engine's line and with its cause lines.
def _fresh_slips() -> list[Mutation]:
    from test_ratio_checks import FRESH_SLIPS, edited
    return [Mutation(base, min(line for line, _t in edits), what, edited(base, edits))
            for what, base, edits, _causes in FRESH_SLIPS]


@pytest.mark.parametrize("m", _fresh_slips(), ids=lambda m: m.kind)
def test_a_slip_of_a_fresh_input_gets_the_engines_refusal_and_causes(korva_command, m):
    engine_refuses, line, causes = engine_reading(korva_command, m)
    error: korva.KorvaError | None = None
    try:
        korva.KorvaInput.from_text(m.text, name=m.file).validate()
    except (korva.KorvaFormatError, korva.KorvaInputError) as e:
        error = e
    if error is not None and not engine_refuses:
        # The engine's checks of the bars end its reading of a section
        # with a runtime error before the package, which has no such check,
        # refuses the next line out of step.
        from test_plausible import engine_run
        assert engine_run(korva_command, m.text)[0].startswith("Runtime error 41"), str(error)
        return
    assert (error is not None) == engine_refuses, str(error)
    if error is None:
        return
    if line is not None:
        assert error.line == line, str(error)
    if isinstance(error, korva.KorvaFormatError):
        named = {n for n, _t in error.input_lines} if any(n != error.line for n, _k in error.causes) else None
        assert named == causes, (causes, str(error))
