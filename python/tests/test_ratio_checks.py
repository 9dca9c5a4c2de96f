"""The ratio checks: a value weighed against the magnitude its neighbours
imply. On the slips of tests/run/ratio_checks_test.cpp (one edit of a valid
fixture each) the model warns with the engine's own two sentences, on the
field whose line holds the value the engine names, and refuses the thrust
the engine refuses; the clean fixtures draw no such warning."""
from __future__ import annotations

import re
import warnings
from pathlib import Path

import pytest

import korva
from korva.format_tables import tables
from korva.model.ratio_checks import ratio_rows, ratio_sentences
from test_plausible import engine_run

DATA = Path(__file__).resolve().parents[2] / "tests" / "data"

SI = "valid_si_per_case_profiles.txt"
USER_LAYER = (36, "17 0.0 15.0")
TOP = "9.0 4\n0 0\n0.005 40\n0.02 80\n0.1 100"
BOTTOM = "9.0 4\n0 0\n0.005 300\n0.02 500\n0.1 600"

# (what, key, base, edits, line of the edited text the engine names, refused)
SLIPS = [
    ("user p-y resistances in N/m", "user_py_resistance", SI,
     [USER_LAYER, (37, "9.0 4\n0 0\n0.005 40000\n0.02 80000\n0.1 100000"), (38, BOTTOM)], 41, False),
    ("user p-y deflections in millimetres", "user_py_deflection", SI,
     [USER_LAYER, (37, "9.0 4\n0 0\n5 40\n20 80\n100 100"), (38, BOTTOM)], 41, False),
    ("the columns of a user p-y curve swapped", "user_py_deflection", SI,
     [USER_LAYER, (37, TOP), (38, "9.0 4\n0 0\n300 0.005\n500 0.02\n600 0.1")], 46, False),
    ("user p-y resistances in kip/in", "user_py_resistance", "valid_soil_user_input_us.txt",
     [(53, "0.1 1.5"), (54, "0.5 4.0"), (55, "2.0 6.0"), (56, "5.0 6.5")], 56, False),
    ("a cap rotational stiffness in MN-m/rad", "head_rotational_stiffness", SI, [(42, "2 3 50.0 100.0 200.0 1")], 42,
     False),
    ("soil-movement depths in millimetres", "soil_movement_depth", SI, [(61, "3 6000.0 0.0")], 61, False),
    ("user moment-EI in kip-in2", "user_moment_ei", "report_us_user_curves_ei_only.txt",
     [(25, "2.0E7"), (27, "1.5E7")], 25, False),
    ("a plastic moment in kip-in", "plastic_moment", "valid_section_elastic_tapered.txt", [(48, "3000.0")], 48,
     False),
    ("a steel modulus of 2.9E6 psi on an elastic H shape", "steel_shape_modulus",
     "valid_section_elastic_tapered.txt", [(47, "2.9E6")], 47, False),
    ("area and moment of inertia swapped", "section_inertia_shape", "valid_section_steel_shapes.txt",
     [(84, "729.0"), (85, "21.4")], 85, False),
    ("a buckling largest thrust in kips", "buckling_thrust", "valid_us_special_analyses.txt", [(63, "500.0")], 63,
     False),
    ("an axial thrust with a zero too many on an elastic pipe", "axial_thrust_squash", "valid_us_clay_subgrade.txt",
     [(10, None), (47, "1 1 20000.0 0.0 1500000.0 1")], 46, True),
]


def edited(base: str, edits: list) -> str:
    lines = (DATA / base).read_text().splitlines()
    for number, text in sorted(edits, reverse=True):
        if text is None:
            del lines[number - 1]
        else:
            lines[number - 1:number] = text.split("\n")
    return "\n".join(lines) + "\n"


def engine_sentences(report: str, key: str, line: int, text: str) -> tuple[str, str]:
    """The two sentences of the engine's block (or error) of row ``key``,
    which must name line ``line`` of ``text``."""
    quantity = ratio_rows()[key]["quantity"]
    start = quantity[0].upper() + quantity[1:] + " is "
    rows = report.splitlines()
    at = next(n for n, row in enumerate(rows) if start in row)
    first = rows[at][rows[at].index(start):]
    second = rows[at + 1].removeprefix("Solution: ").removesuffix(" Correct the thrust on this line.")
    named = f"Line {line} of the input data file:\n{text.splitlines()[line - 1]}\n"
    assert named in report, report
    return first, second


def _numbers(s: str) -> list[float]:
    return [float(x) for x in re.findall(r"-?\d+(?:\.\d*)?(?:[eE][-+]?\d+)?", s)]


def python_verdict(model: korva.KorvaInput) -> tuple[list[korva.KorvaInputWarning], korva.KorvaInputError | None]:
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        try:
            model.validate()
        except korva.KorvaInputError as e:
            return [], e
    return [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)], None


@pytest.mark.parametrize("what,key,base,edits,line,refused", SLIPS, ids=[s[0] for s in SLIPS])
def test_python_warns_as_the_engine_does(korva_command, what, key, base, edits, line, refused):
    text = edited(base, edits)
    _out, report = engine_run(korva_command, text)
    first, second = engine_sentences(report, key, line, text)
    model = korva.KorvaInput.from_text(text)
    found, error = python_verdict(model)
    if refused:
        assert "Input Data Error No. 37" in report
        assert error is not None and first in str(error) and second in str(error), str(error)
        assert error.field == "load_cases[0].axial_load"
        return
    assert error is None, str(error)
    ours = [w for w in found if f"{first} {second}" in str(w)]
    assert ours, [str(w) for w in found]
    # The line Python names holds the value the engine names: the same
    # numbers, whether the line is counted in the user's file or in the
    # model's own text.
    assert ours[0].line is not None
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        own = model.to_text()
    own_text = own[0] if isinstance(own, tuple) else own
    candidates = [t.splitlines()[ours[0].line - 1] for t in (text, own_text) if ours[0].line <= len(t.splitlines())]
    assert _numbers(text.splitlines()[line - 1]) in [_numbers(c) for c in candidates], candidates


def test_every_row_has_words_for_its_slips():
    rows = tables()["ratio_checks"]
    assert {r["key"] for r in rows} >= {s[1] for s in SLIPS}
    for row in rows:
        low, high = row["range"]
        assert low < high and low <= row["typical"] <= high
        for slip in row["slips"]:
            assert slip["factor"] > 1 and (slip["us"] or slip["si"])


def test_the_sentences_name_the_slip_that_brings_the_ratio_back():
    # A cap stiffness a thousand times too small in SI: MN-m/rad for kN-m/rad.
    first, second = ratio_sentences("head_rotational_stiffness", 1.6e-3, "SI")
    assert first.startswith("The rotational stiffness of the pile-head restraint (head condition 3) is 1.60E-03 times")
    assert "outside the range of practice, 0.01 to 1000: the head is in effect free" in first
    assert second == "Likely cause (units): in MN-m/rad where kN-m/rad are read?"
    # A ratio no factor of unit brings back names none.
    assert ratio_sentences("head_rotational_stiffness", 5e-9, "SI")[1] == "Check the value and its unit."


@pytest.mark.parametrize("path", sorted(DATA.glob("valid_*.txt")), ids=lambda p: p.name)
def test_clean_fixtures_draw_no_ratio_warning(path):
    found, error = python_verdict(korva.KorvaInput.from_text(path.read_text()))
    assert error is None or "input error 37" not in str(error)
    assert not [w for w in found if "range of practice" in str(w)]
