"""The ratio checks: a value weighed against the magnitude its neighbours
imply. On the slips of tests/run/ratio_checks_test.cpp (one edit of a valid
fixture each) the model warns with the engine's own two sentences, on the
field whose line holds the value the engine names, and refuses the thrust
the engine refuses; the clean fixtures draw no such warning."""
from __future__ import annotations

import re
import warnings
from concurrent.futures import ThreadPoolExecutor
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

# The SI fixture's pipe as an elastic-plastic HP 360x132 of 345 MPa steel
# (lines 27 to 39 once edited), its plastic moment of 728 kN-m on line 33.
SI_H = [(27, "12\n15.0\n1100.0\n1100.0\n4\n200000000.0\n728.0\n378.0\n351.0\n15.6\n15.6\n16800.0\n3.77E8")] + [
    (n, None) for n in range(28, 34)]


def si_h(moment: str) -> list:
    return [(27, SI_H[0][1].replace("\n728.0\n", f"\n{moment}\n"))] + SI_H[1:]


# (what, key, base, edits, line of the edited text the engine names, the field Python refuses or False)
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
    ("a plastic moment in kip-in", "plastic_moment_shape", "valid_section_elastic_tapered.txt", [(48, "3000.0")], 48,
     False),
    ("a steel modulus of 2.9E6 psi on an elastic H shape", "steel_shape_modulus",
     "valid_section_elastic_tapered.txt", [(47, "2.9E6")], 47, False),
    ("area and moment of inertia swapped", "section_inertia_shape", "valid_section_steel_shapes.txt",
     [(84, "729.0"), (85, "21.4")], 85, False),
    ("a buckling largest thrust in kips", "buckling_thrust", "valid_us_special_analyses.txt", [(63, "500.0")], 63,
     False),
    ("a plastic moment in N-m on an elastic-plastic H shape", "plastic_moment_shape", SI, si_h("728000.0"), 33,
     False),
    ("a plastic moment in kip-ft on an elastic-plastic H shape", "plastic_moment_shape",
     "valid_us_battered_h_pile_sand_slope.txt", [(37, "566.7")], 37, False),
    ("an axial thrust with a zero too many on an elastic pipe", "axial_thrust_squash", "valid_us_clay_subgrade.txt",
     [(10, None), (47, "1 1 20000.0 0.0 1500000.0 1")], 46, "load_cases[0].axial_load"),
    ("an LRFD load group's thrust with a zero too many on a steel pipe", "axial_thrust_squash", "valid_us_lrfd.txt",
     [(10, None), (39, "1 1 5000.0 0.0 1200000.0 0")], 38, "lrfd.loads[0].axial_load"),
    ("a thrust in N on a barrette of moment-EI curves", "axial_thrust_squash",
     "valid_si_barrette_moment_ei_loess.txt", [(68, "1 1 400.0 0.0 1500000.0 1")], 68, "load_cases[0].axial_load"),
    ("a pushover thrust with a zero too many on a steel pipe", "axial_thrust_squash", "valid_us_special_analyses.txt",
     [(10, None), (55, "2000000.0")], 54, "pushover.axial_load"),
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
        # Python's refusal is the engine's Problem and Solution, word for word.
        rows = report.splitlines()
        at = next(n for n, row in enumerate(rows) if row.startswith("Problem:  ") and first in row)
        problem, solution = rows[at].removeprefix("Problem:  "), rows[at + 1].removeprefix("Solution: ")
        assert f"input error 37: {problem[0].lower()}{problem[1:]} {solution}" in str(error), str(error)
        assert error.field == refused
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


# ---------------------------------------------------------------- fresh inputs
# Three inputs written from the docs (an SI barrette of moment-EI curves in
# loess over soft and stiff clay with the head stiffness matrix; a US
# elastic-plastic H-pile battered on a sand slope, cyclic, with soil movement,
# a pile-length study and buckling; an SI cased shaft with an H core over a
# rock socket, user p-y curves and weak rock, printed curves), and the slips an
# engineer makes in them: (what, input, edits, the lines of the edited text
# where the cause lies, one of which the engine's messages must name).
BARRETTE = "valid_si_barrette_moment_ei_loess.txt"
H_PILE = "valid_us_battered_h_pile_sand_slope.txt"
CASED = "valid_si_cased_shaft_h_core_rock_socket.txt"
B, H, C = BARRETTE, H_PILE, CASED


def _scaled_lines(base: str, numbers: list[int], column: int, factor: float) -> list:
    lines = (DATA / base).read_text().splitlines()
    out = []
    for n in numbers:
        v = lines[n - 1].split()
        v[column] = repr(float(v[column]) * factor)
        out.append((n, " ".join(v)))
    return out

EI_LINES = [38, 40, 42, 44, 48, 50, 52, 54]
PY_POINTS = [84, 85, 86, 87, 90, 91, 92, 93]
FRESH_SLIPS = [
    ("a moment-EI pair left out", B, [(41, None), (42, None)], [36, 41, 42]),
    ("a moment-EI pair repeated", B, [(42, "8.0E6\n6000.0\n8.0E6")], [36, 43, 44]),
    ("user moment-EI in MN-m2", B, _scaled_lines(B, EI_LINES, 0, 1e-3), [48]),
    ("user moment-EI in N-m2", B, _scaled_lines(B, EI_LINES, 0, 1e3), [48]),
    ("loess cone resistance in MPa", B, [(58, "16.0 3.0"), (59, "16.0 4.0")], [58, 59]),
    ("soft clay strength in Pa", B, [(61, "7.0 25000.0 0.02 0.25")], [61]),
    ("J typed as 25", B, [(61, "7.0 25.0 0.02 25")], [61]),
    ("E50 in per cent", B, [(61, "7.0 25.0 2.0 0.25")], [61]),
    ("stiff clay strength in Pa", B, [(64, "9.0 100000.0 0.005 0.0")], [64]),
    ("loess unit weight in N/m3", B, [(58, "16000.0 3000.0")], [58]),
    ("barrette width in metres", B, [(33, "0.8")], [33]),
    ("a head shear in N", B, [(68, "1 1 400000.0 0.0 1500.0 1")], [68]),
    ("a cap stiffness in MN-m/rad", B, [(70, "3 3 300.0 2.0 1500.0 1")], [70]),
    ("stiffness matrix method 1 on a fixed head", B,
     [(68, "1 2 300.0 0.0 1500.0 1"), (69, "2 1 400.0 0.0 1500.0 1"), (72, "1")], [72]),
    ("a layer bottom in millimetres", B, [(57, "14 0.0 4000.0")], [57]),
    ("head code 2 for 3", B, [(70, "3 2 300.0 2.0E6 1500.0 1")], [70]),
    ("a curve thrust in N", B, [(45, "3000000.0")], [45]),
    ("a buckling largest thrust in kips", H, [(70, "1000.0")], [70]),
    ("an axial thrust with a zero too many", H, [(57, "1 1 20000.0 0.0 1500000.0 0")], [57]),
    ("a steel modulus of 2.9E6 psi on an H shape", H, [(36, "2.9E6")], [36]),
    ("a steel modulus in ksi", H, [(36, "29000.0")], [36]),
    ("soil-movement depths in inches", H, [(62, "2 180.0 0.0")], [62]),
    ("a friction angle of 60", H, [(47, "115.0 60.0 0.0")], [47]),
    ("a plastic moment in kip-in", H, [(37, "6800.0")], [37]),
    ("a plastic moment in kip-ft", H, [(37, "566.7")], [37]),
    ("area and moment of inertia swapped", H, [(42, "904.0"), (43, "26.1")], [42, 43]),
    ("a flange width in millimetres", H, [(38, "373.4")], [38]),
    ("a sand unit weight in kN/m3", H, [(47, "18.1 32.0 0.0")], [47]),
    ("a buckling stiffness line left out", H, [(69, None)], [64]),
    ("a buckling stiffness line repeated", H, [(69, "0.0\n0.0")], [69, 70, 71]),
    ("a pile length in inches", H, [(32, "600.0")], [32]),
    ("user p-y resistances in N/m", C, _scaled_lines(C, PY_POINTS, 1, 1e3), [87, 93]),
    ("user p-y deflections in millimetres", C, _scaled_lines(C, PY_POINTS, 0, 1e3), [87, 93]),
    ("the columns of the user p-y curves swapped", C,
     [(n, " ".join(reversed((DATA / C).read_text().splitlines()[n - 1].split()))) for n in PY_POINTS],
     PY_POINTS),
    ("a cover line left out", C, [(56, None)], [55, 56, 57]),
    ("a user p-y point line left out", C, [(85, None)], [82]),
    ("two user p-y point lines left out", C, [(85, None), (86, None)], [82]),
    ("a core kind line misspelt", C, [(36, "Steel H Strong Axis Core")], [36]),
    ("a user-curve layer coded 16", C, [(81, "16 0.0 8.0")], [81]),
    ("H-core sizes in cm", C, [(37, "37.8"), (38, "36.1"), (39, "2.04"), (40, "2.04")], [37, 38, 39, 40]),
    ("a casing thickness in cm", C, [(33, "1.6")], [33]),
    ("a concrete strength in MPa", C, [(43, "30.0")], [43]),
    ("a bar area in cm2", C, [(55, "5.1")], [55]),
    ("a rock strength in MPa", C, [(95, "12.0 2.5 1500000.0 60.0 0.0005")], [95]),
    ("a rock modulus in MPa", C, [(95, "12.0 2500.0 1500.0 60.0 0.0005")], [95]),
    ("krm typed as 0.5", C, [(95, "12.0 2500.0 1500000.0 60.0 0.5")], [95]),
    ("a printed depth below the tip", C, [(101, "3 120.0")], [101]),
    ("a thrust in N on the shaft", C, [(104, "1 1 800.0 0.0 2000000.0 1")], [104]),
    ("a socket diameter in metres", C, [(62, "1.1")], [62]),
]


_NAMED = re.compile(r"^Line (\d+) of the input data file", re.MULTILINE)


@pytest.fixture(scope="module")
def fresh_verdicts(korva_command):
    def run(slip):
        _out, report = engine_run(korva_command, edited(slip[1], slip[2]))
        return slip[0], ({int(n) for n in _NAMED.findall(report)}, report)
    with ThreadPoolExecutor(max_workers=3) as pool:
        return dict(pool.map(run, FRESH_SLIPS))


@pytest.mark.parametrize("what, base, edits, causes", FRESH_SLIPS, ids=[s[0] for s in FRESH_SLIPS])
def test_a_slip_in_a_fresh_input_is_named_on_its_cause(fresh_verdicts, what, base, edits, causes):
    named, report = fresh_verdicts[what]
    assert named & set(causes), f"names {sorted(named)}, not {causes}:\n{report[-3000:]}"
    assert "a line above it is missing" not in report


@pytest.mark.parametrize("what, base, edits, causes", FRESH_SLIPS, ids=[s[0] for s in FRESH_SLIPS])
def test_python_names_the_cause_of_a_ratio_the_engine_names(fresh_verdicts, what, base, edits, causes):
    """Where the engine tells a slip by a ratio, Python warns (or refuses) with
    the same words, on lines of the user's file that the engine names."""
    named, report = fresh_verdicts[what]
    ours = [row for row in ratio_rows().values()
            if row["quantity"][0].upper() + row["quantity"][1:] + " is " in report]
    if not ours:
        return
    text = edited(base, edits)
    found, error = python_verdict(korva.KorvaInput.from_text(text))
    told = found + ([error] if error is not None else [])
    lines = {t.line for t in told if any(row["quantity"][1:] + " is " in str(t) for row in ours)}
    assert lines and lines <= named, (lines, sorted(named), [str(t) for t in told])


@pytest.mark.parametrize("path", [BARRETTE, H_PILE, CASED])
def test_the_fresh_inputs_draw_no_warning(korva_command, path):
    out, report = engine_run(korva_command, (DATA / path).read_text())
    assert out.startswith("Normal end"), out
    assert "**** Warning" not in report


@pytest.mark.parametrize("modulus, ranged", [("29000.0", True), ("2.9E6", False)])
def test_a_modulus_slip_draws_one_warning(modulus, ranged):
    """A modulus of an elastic steel shape that its typical range tells (in
    ksi) draws that warning alone; one inside it but far from steel's, the
    ratio's alone, as the engine does."""
    found, error = python_verdict(korva.KorvaInput.from_text(edited(H_PILE, [(36, modulus)])))
    assert error is None
    ratio = [w for w in found if "range of practice" in str(w)]
    typical = [w for w in found if "typical range" in str(w)]
    assert (len(typical), len(ratio)) == ((1, 0) if ranged else (0, 1)), [str(w) for w in found]
    assert {w.line for w in ratio + typical} == {36}
