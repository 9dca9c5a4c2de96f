"""Typical ranges of the input values: the model warns of a value outside
its range with the engine's own words and the field's path, from the one
table the engine holds; overlapping soil layers are a warning, as in the
engine."""
from __future__ import annotations

import subprocess
import tempfile
import warnings
from pathlib import Path

import pytest

import korva
from korva.format_tables import plausible_ranges
from models import pipe_in_clay, pipe_in_clay_si


def engine_run(korva_command: str, text: str) -> tuple[str, str]:
    """The command's first output line and the report of a run of ``text``."""
    with tempfile.TemporaryDirectory(prefix="korva-test-") as d:
        (Path(d) / "m.txt").write_text(text)
        out = subprocess.run([korva_command, "m.txt"], cwd=d, capture_output=True, text=True, timeout=300).stdout
        return out, (Path(d) / "m.report.txt").read_text(errors="replace")


def model_warnings(model: korva.KorvaInput) -> tuple[str, list[korva.KorvaInputWarning]]:
    """The text of the model and what validate() warns of."""
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        model.validate()
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        text = model.to_text()
    return text, [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]


def test_models_in_their_typical_ranges_draw_no_warning():
    for model in (pipe_in_clay(), pipe_in_clay_si()):
        assert model_warnings(model)[1] == []


def _E50_percent(m):
    m.soil_layers[0].E50_top = 2.0


def _su_in_psi(m):
    m.soil_layers[1].undrained_strength_top = 4.17


def _modulus_in_ksi(m):
    m.sections[0].modulus = 29000.0


def _wall_in_metres(m):
    m.sections[0].wall_thickness = 0.0127


def _depth_in_millimetres(m):
    m.soil_layers[0].bottom = 20000.0


def _sand_k_in_kn_per_m3(m):
    m.soil_layers[1] = korva.Sand(top=15.0, bottom=80.0, unit_weight_top=55.0, unit_weight_bottom=55.0,
                                  friction_angle_top=35.0, friction_angle_bottom=35.0, subgrade_k_top=24400.0,
                                  subgrade_k_bottom=60.0)


def _clay_k_in_pci(m):
    m.soil_layers[0] = korva.StiffClayNoFreeWaterK(top=0.0, bottom=20.0, unit_weight_top=9.0, unit_weight_bottom=9.0,
                                                   undrained_strength_top=60.0, undrained_strength_bottom=80.0,
                                                   E50_top=0.007, E50_bottom=0.005, subgrade_k_top=500.0,
                                                   subgrade_k_bottom=135000.0)


def _rqd_as_a_fraction(m):
    m.soil_layers[1] = korva.WeakRock(top=15.0, bottom=80.0, unit_weight_top=70.0, unit_weight_bottom=70.0,
                                      compressive_strength_top=1000.0, compressive_strength_bottom=1000.0,
                                      rock_modulus_top=50000.0, rock_modulus_bottom=50000.0, rqd_top=0.5,
                                      rqd_bottom=50.0, krm_top=0.0005, krm_bottom=0.0005)


def _p_multiplier_ten(m):
    m.py_multipliers = [(0.0, 10.0, 1.0)]


def _y_multiplier_half(m):
    m.py_multipliers = [(0.0, 1.0, 0.5)]


# The slip, the model it is made in, and the path of the field the warning names.
SLIPS = [
    ("k of sand in kN/m3 in a US file", pipe_in_clay, _sand_k_in_kn_per_m3, "soil_layers[1].subgrade_k_top"),
    ("k of clay in pci in an SI file", pipe_in_clay_si, _clay_k_in_pci, "soil_layers[0].subgrade_k_top"),
    ("RQD as a fraction", pipe_in_clay, _rqd_as_a_fraction, "soil_layers[1].rqd_top"),
    ("a p-multiplier of 10", pipe_in_clay, _p_multiplier_ten, "py_multipliers[0][1]"),
    ("a y-multiplier below 1", pipe_in_clay, _y_multiplier_half, "py_multipliers[0][2]"),
    ("E50 as a percent", pipe_in_clay, _E50_percent, "soil_layers[0].E50_top"),
    ("Su in psi instead of psf", pipe_in_clay, _su_in_psi, "soil_layers[1].undrained_strength_top"),
    ("E in ksi instead of psi", pipe_in_clay, _modulus_in_ksi, "sections[0].modulus"),
    ("a wall in metres instead of mm", pipe_in_clay_si, _wall_in_metres, "sections[0].wall_thickness"),
    ("layer depths in mm instead of m", pipe_in_clay_si, _depth_in_millimetres, "soil_layers[0].bottom"),
]


@pytest.mark.parametrize("words, make, slip, path", SLIPS, ids=[s[0] for s in SLIPS])
def test_a_slip_draws_the_engines_warning_on_its_field(korva_command, words, make, slip, path):
    model = make()
    slip(model)
    text, caught = model_warnings(model)
    assert [w.path for w in caught] == [path], caught
    problem = caught[0].problem
    # The engine warns of the same value in the same words: the value and
    # range on one line, the likely slip on the next.
    out, report = engine_run(korva_command, text)
    assert "(code 0)" not in out, out
    lines = report.splitlines()
    found = [i for i, line in enumerate(lines) if line and problem.startswith(line)]
    assert found, (problem, report[:3000])
    i = found[0]
    assert problem == lines[i] + " " + lines[i + 1]


def test_generic_units_have_no_typical_values():
    model = pipe_in_clay(units=None)
    _E50_percent(model)
    assert not [w for w in model_warnings(model)[1] if "typical range" in w.problem]


def test_the_table_is_the_engines():
    ranges = plausible_ranges()
    assert ranges["E50"]["us"][:2] == [0.001, 0.05]
    assert ranges["clear_cover"]["si"] == [20, 300, "mm"]
    assert ranges["section_dimension"]["floor"] == "positive"
    # Every field the model checks names a range of that table.
    from korva.model._base import walk_fields
    keys = {meta["plausible"] for _, _, meta in walk_fields(pipe_in_clay()) if meta.get("plausible")}
    assert keys and keys <= set(ranges)


def test_overlapping_layers_are_a_warning_as_in_the_engine(korva_command):
    model = pipe_in_clay()
    model.soil_layers[1].top = 12.0  # the layer above ends at 15 ft
    text, caught = model_warnings(model)
    assert [w.path for w in caught] == ["soil_layers[1].top"]
    assert "soil_layers[1] at 12 ft" in str(caught[0]) and "soil_layers[0] at 15 ft" in str(caught[0])
    assert "overlap" in str(caught[0])
    out, report = engine_run(korva_command, text)
    assert "(code -381)" in out, out
    assert ("The top of soil layer 2, at 12.000 ft, lies above the bottom of soil layer 1, at 15.000 ft."
            in report)


def test_a_free_head_under_condition_3_and_a_repeated_case_are_warned_of(korva_command):
    """Condition 3 with a rotational stiffness of 0 is a free head (-384); a
    case that repeats another value for value gives the same results twice
    (-385). The model warns of both, on their fields, as the engine does."""
    model = pipe_in_clay()
    model.load_cases = [korva.ShearMoment(shear=10000.0), korva.ShearRotationalStiffness(shear=20000.0,
                                                                                        rotational_stiffness=0.0),
                        korva.ShearMoment(shear=10000.0)]
    text, caught = model_warnings(model)
    assert [w.path for w in caught] == ["load_cases[1].rotational_stiffness", "load_cases[2]"], caught
    assert "leaves the head free" in caught[0].problem
    assert "load case 3 repeats load case 1" in caught[1].problem
    out, report = engine_run(korva_command, text)
    assert "Load case 2 has pile-head condition 3" in report, report[:3000]
    assert "Load case 3 repeats load case 1" in report


def test_the_force_of_one_strand_is_warned_of_as_a_low_prestress(korva_command):
    """The prestressing force is that of all strands together: the force of
    one strand (28 900 lb of twelve) gives an effective prestress of some
    50 psi, below its range; the model warns on the force as the engine does."""
    model = pipe_in_clay()
    model.sections = [korva.PrestressedPile(
        shape="square", length=60.0, diameter=18.0, chamfer=0.75,
        concrete=korva.Concrete(strength=6000.0, aggregate_size=0.75),
        strands=korva.StrandsAuto(strand_type=1, size=3, count=12, prestress_force=28900.0, loss_fraction=0.2,
                                  cover=3.0, pattern=1))]
    text, caught = model_warnings(model)
    assert [w.path for w in caught] == ["sections[0].strands.prestress_force"], caught
    assert "The force of one strand, or in kips?" in caught[0].problem
    out, report = engine_run(korva_command, text)
    assert caught[0].problem.split(" lies")[0] in report, report[:4000]
    model.sections[0].strands.prestress_force = 12 * 28900.0
    assert model_warnings(model)[1] == []
