"""The input model: every criterion, section type and head condition
written by the model is read by the engine as meant; bad values are
refused before a run with the field named."""
from __future__ import annotations

import copy
import re
import warnings

import pytest

import korva
from conftest import REPO
from helpers import engine_outputs
from models import pipe_in_clay, pipe_in_clay_si


def engine_code(korva_command, model) -> int:
    """The completion code the engine gives the model's text."""
    import subprocess
    import tempfile
    from pathlib import Path

    with tempfile.TemporaryDirectory() as d:
        (Path(d) / "m.txt").write_text(model.to_text())
        out = subprocess.run([korva_command, "m.txt"], cwd=d, capture_output=True, text=True).stdout
    return int(re.search(r"\(code (-?\d+)\)", out).group(1))


def is_input_error(code: int) -> bool:
    return 100 <= code <= 199


def assert_engine_reads_as_written(korva_command, field: str, item) -> None:
    """The pile in clay with ``item`` as the one entry of ``field`` is not
    refused by the engine, and what the engine read is what the model
    holds: the text read back gives the same entry."""
    model = pipe_in_clay()
    setattr(model, field, [copy.deepcopy(item)])
    code = engine_code(korva_command, model)
    assert not is_input_error(code), code
    assert getattr(korva.KorvaInput.from_text(model.to_text()), field) == [item]


# One layer of every criterion, each over the full pile, values typical of it (US units).
CRITERIA_US = [
    korva.SoftClay(top=0, bottom=80, unit_weight_top=50, unit_weight_bottom=60, undrained_strength_top=300,
                   undrained_strength_bottom=900, E50_top=0.02, E50_bottom=0.01),
    korva.SoftClayJ(top=0, bottom=80, unit_weight_top=50, unit_weight_bottom=60, undrained_strength_top=300,
                    undrained_strength_bottom=900, E50_top=0.02, E50_bottom=0.01, j_top=0.5, j_bottom=0.25),
    korva.StiffClayFreeWater(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60,
                             undrained_strength_top=2000, undrained_strength_bottom=3000, E50_top=0.005,
                             E50_bottom=0.004, subgrade_k_top=500, subgrade_k_bottom=1000),
    korva.StiffClayNoFreeWater(top=0, bottom=80, unit_weight_top=120, unit_weight_bottom=120,
                               undrained_strength_top=2000, undrained_strength_bottom=3000, E50_top=0.005,
                               E50_bottom=0.004),
    korva.StiffClayNoFreeWaterK(top=0, bottom=80, unit_weight_top=120, unit_weight_bottom=120,
                                undrained_strength_top=2000, undrained_strength_bottom=3000, E50_top=0.005,
                                E50_bottom=0.004, subgrade_k_top=1000, subgrade_k_bottom=1000),
    korva.Sand(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=65, friction_angle_top=32,
               friction_angle_bottom=36, subgrade_k_top=60, subgrade_k_bottom=90),
    korva.APISand(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=65, friction_angle_top=32,
                  friction_angle_bottom=36),
    korva.LiquefiedSand(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60),
    korva.HybridLiquefiedSand(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60, spt_n_top=8,
                              spt_n_bottom=12, residual_strength_top=0, residual_strength_bottom=0, E50_top=0,
                              E50_bottom=0),
    korva.WeakRock(top=0, bottom=80, unit_weight_top=80, unit_weight_bottom=80, compressive_strength_top=1000,
                   compressive_strength_bottom=1500, rock_modulus_top=100000, rock_modulus_bottom=150000,
                   rqd_top=50, rqd_bottom=70, krm_top=0.0005, krm_bottom=0.0005),
    korva.VuggyLimestone(top=0, bottom=80, unit_weight_top=80, unit_weight_bottom=80,
                         compressive_strength_top=2000, compressive_strength_bottom=3000),
    korva.Piedmont(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60, field_test_top=1,
                   field_test_bottom=1, spt_n_top=10, spt_n_bottom=30),
    korva.MassiveRock(top=0, bottom=80, unit_weight_top=90, unit_weight_bottom=90, compressive_strength_top=5000,
                      compressive_strength_bottom=6000, rock_type=10, poisson_ratio_top=0.25,
                      poisson_ratio_bottom=0.25, gsi=50, intact_modulus_top=2.0e6, intact_modulus_bottom=2.5e6),
    korva.Loess(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60, cone_resistance_top=300,
                cone_resistance_bottom=500),
    korva.CementedSilt(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60, undrained_strength_top=500,
                       undrained_strength_bottom=800, friction_angle_top=30, friction_angle_bottom=32,
                       E50_top=0.005, E50_bottom=0.005, subgrade_k_top=100, subgrade_k_bottom=200),
    korva.ElasticSubgrade(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60, subgrade_modulus_top=500,
                          subgrade_modulus_bottom=2000),
    korva.UserPY(top=0, bottom=80, unit_weight_top=60, unit_weight_bottom=60,
                 curve_top=[(0.0, 0.0), (0.1, 200.0), (1.0, 800.0), (10.0, 1000.0)],
                 curve_bottom=[(0.0, 0.0), (0.1, 2000.0), (1.0, 8000.0), (10.0, 10000.0)]),
]


def test_every_criterion_has_a_case():
    assert sorted(layer.code for layer in CRITERIA_US) == list(range(1, 18))


@pytest.mark.parametrize("layer", CRITERIA_US, ids=lambda layer: type(layer).__name__)
def test_engine_reads_every_criterion_as_written(layer, korva_command):
    assert_engine_reads_as_written(korva_command, "soil_layers", layer)


def _concrete():
    return korva.Concrete(strength=4000.0, aggregate_size=0.75)


def _circle_rebar():
    return korva.RebarCircle(yield_stress=60000.0, modulus=29e6, bundles=12, bar_size=9, bar_diameter=1.128,
                             bar_area=1.0, cover=3.0)


SECTIONS_US = [
    korva.RectangularConcrete(length=60, depth=24, width=18, concrete=_concrete(),
                              rebar=korva.RebarRectangle(yield_stress=60000.0, modulus=29e6, bundles=8,
                                                         bundles_along_width=3, bundles_along_depth=3,
                                                         bar_size=8, bar_diameter=1.0, bar_area=0.79, cover=2.0),
                              confinement=korva.Confinement(spiral=False, bars=1, legs_1=2, legs_2=2,
                                                            yield_stress=60000, bar_diameter=0.5, bar_area=0.2,
                                                            spacing=4.0)),
    korva.DrilledShaft(length=60, diameter=36, concrete=_concrete(), rebar=_circle_rebar(),
                       confinement=korva.Confinement(bars=1, yield_stress=60000, bar_diameter=0.5, bar_area=0.2,
                                                     spacing=6.0,
                                                     strain_hardening=korva.StrainHardening(
                                                         ultimate_to_yield_ratio=1.5, onset_strain=0.01,
                                                         ultimate_strain=0.09))),
    korva.CasedShaft(length=60, diameter=36, casing_thickness=0.5, casing_yield_stress=36000, casing_modulus=29e6,
                     concrete=_concrete(), rebar=_circle_rebar()),
    korva.CasedShaft(length=60, diameter=48, casing_thickness=0.5, casing_yield_stress=36000, casing_modulus=29e6,
                     concrete=_concrete(), rebar=None,
                     core=korva.HCore(axis="weak", flange_width=14.6, depth=13.6, flange_thickness=0.505,
                                      web_thickness=0.505, yield_stress=50000, modulus=29e6)),
    korva.CasedShaft(length=60, diameter=48, casing_thickness=0.5, casing_yield_stress=36000, casing_modulus=29e6,
                     concrete=_concrete(), rebar=None,
                     core=korva.AISCCore(shape_code=12, section_type="PIPE", section_name="PIPE16STD",
                                         outside_diameter=16.0, wall_thickness=0.375, area=18.4, inertia=562.0,
                                         section_modulus=70.3, yield_stress=35000, modulus=29e6, filled=True)),
    korva.SteelPipe(length=60, diameter=24, wall_thickness=0.5, yield_stress=36000, modulus=29e6),
    korva.PrestressedPile(shape="round", length=60, diameter=24, concrete=korva.Concrete(strength=6000,
                                                                                        aggregate_size=0.75),
                          strands=korva.StrandsAuto(strand_type=1, size=3, count=12, prestress_force=400000,
                                                    loss_fraction=0.2, cover=3.0, pattern=0)),
    korva.PrestressedPile(shape="square", length=60, diameter=18, chamfer=0.75, void_diameter=8.0,
                          concrete=korva.Concrete(strength=6000, aggregate_size=0.75),
                          strands=korva.StrandsAuto(strand_type=1, size=3, count=12, prestress_force=347000,
                                                    loss_fraction=0.2, cover=3.0, pattern=1)),
    korva.PrestressedPile(shape="octagonal", length=60, diameter=24,
                          concrete=korva.Concrete(strength=6000, aggregate_size=0.75),
                          strands=korva.StrandsManual(strand_type=1, prestress_force=300000, loss_fraction=0.2,
                                                      strands=[korva.Strand(size=3, x=8.75 * c, y=8.75 * s)
                                                               for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1))])),
    korva.ElasticRectangular(length=60, modulus=4.0e6, width_top=24, width_bottom=18, depth_top=24, depth_bottom=18,
                             area_top=576, area_bottom=324, inertia_top=27648, inertia_bottom=8748),
    korva.ElasticCircular(length=60, modulus=4.0e6, diameter_top=24, diameter_bottom=24, area_top=452.4,
                          area_bottom=452.4, inertia_top=16286, inertia_bottom=16286),
    korva.ElasticPipe.of(length=60, diameter=24, wall_thickness=0.5, modulus=29e6, plastic_moment_top=1.2e7,
                         plastic_moment_bottom=1.2e7),
    korva.ElasticHPile(axis="strong", length=60, modulus=29e6, flange_width=14.6, depth=13.6,
                       flange_thickness=0.505, web_thickness=0.505, area=21.4, inertia=729.0, plastic_moment=3.4e6),
    korva.ElasticEmbeddedPole(length=60, modulus=1.6e6, pole_diameter_top=14, pole_diameter_bottom=12,
                              area_top=153.9, area_bottom=113.1, inertia_top=1886, inertia_bottom=1018,
                              hole_diameter=30),
    korva.ElasticAISC(axis="weak", length=60, modulus=29e6, shape_code_aisc=5, section_type="HP",
                      section_name="HP14X73", flange_width=14.6, depth=13.6, flange_thickness=0.505,
                      web_thickness=0.505, area=21.4, inertia=261.0),
    korva.UserCurveSection(length=60, diameter=24, form="moment-curvature",
                           curves=[korva.UserCurve(thrust=0.0, points=[(0.0, 0.0), (1.0e6, 1e-4), (2.5e6, 4e-4),
                                                                       (3.0e6, 2e-3)])]),
    korva.HPile(axis="weak", length=60, flange_width=14.6, depth=13.6, flange_thickness=0.505,
                web_thickness=0.505, yield_stress=50000, modulus=29e6),
    korva.AISCSection(axis="strong", length=60, shape_code=5, section_type="HP", section_name="HP14X73",
                      flange_width=14.6, depth=13.6, flange_thickness=0.505, web_thickness=0.505, area=21.4,
                      inertia=729.0, section_modulus=108.0, yield_stress=50000, modulus=29e6),
]


@pytest.mark.parametrize("section", SECTIONS_US, ids=lambda s: f"{type(s).__name__}-{s.type_code()}")
def test_engine_reads_every_section_type_as_written(section, korva_command):
    assert_engine_reads_as_written(korva_command, "sections", section)


HEAD_CASES = [korva.ShearMoment(shear=10000, moment=1e5, axial_load=50000),
              korva.ShearSlope(shear=10000, slope=0.001),
              korva.ShearRotationalStiffness(shear=10000, rotational_stiffness=1.0e9),
              korva.DeflectionMoment(deflection=0.5, moment=0.0),
              korva.DeflectionSlope(deflection=0.5, slope=0.0, length_study=True)]


def test_every_head_condition_runs_and_reads_back(korva_command):
    model = pipe_in_clay()
    model.load_cases = copy.deepcopy(HEAD_CASES)
    # Completed (deflection-controlled cases may warn), not refused.
    assert engine_code(korva_command, model) <= 0
    assert korva.KorvaInput.from_text(model.to_text()).load_cases == HEAD_CASES


def test_profiles_per_case_and_for_all_cases_follow_the_options(korva_command):
    model = pipe_in_clay()
    model.distributed_load = [(0.0, 20.0), (10.0, 0.0)]
    model.soil_movement = [(0.0, 1.0), (20.0, 0.0)]
    text = model.to_text()
    assert "UseDistributedLoading ONE" in text and "UseSoilMovement ONE" in text
    assert not is_input_error(engine_code(korva_command, model))
    back = korva.KorvaInput.from_text(text)
    assert back.distributed_load == model.distributed_load and back.soil_movement == model.soil_movement

    per_case = pipe_in_clay()
    for case in per_case.load_cases:
        case.soil_movement = [(0.0, 0.5), (20.0, 0.0)]
    per_case.load_cases[1].distributed_load = [(0.0, 10.0), (5.0, 0.0)]
    text = per_case.to_text()
    assert "UseDistributedLoading ALL" in text and "UseSoilMovement ALL" in text
    assert not is_input_error(engine_code(korva_command, per_case))
    assert korva.KorvaInput.from_text(text).load_cases == per_case.load_cases


def test_special_analyses_switch_on_with_their_data(korva_command):
    model = pipe_in_clay()
    model.py_output_depths = [5.0, 20.0]
    model.stiffness_matrix = korva.StiffnessMatrix(method=0, points=5)
    model.pushover = korva.Pushover(fixity=2, distribution=1, points=5, max_deflection=2.0, min_deflection=0.1)
    model.buckling = korva.Buckling(loads=5, shear=1000.0, max_load=2.0e6)
    model.tip_shear = [(0.0, 0.0), (0.5, 5000.0)]
    model.py_multipliers = [(0.0, 0.8, 1.0), (80.0, 0.8, 1.0)]
    text = model.to_text()
    for line in ("PrintPYCurves YES", "ComputeKmatrix YES", "ComputePushover YES", "ComputePileBuckling YES",
                 "UseTipShear YES", "UsePYModifiers YES"):
        assert line in text.splitlines()
    assert not is_input_error(engine_code(korva_command, model))
    back = korva.KorvaInput.from_text(text)
    for name in ("py_output_depths", "stiffness_matrix", "pushover", "buckling", "tip_shear", "py_multipliers"):
        assert getattr(back, name) == getattr(model, name), name


def test_lrfd_input_runs_and_reads_back(korva_command):
    model = pipe_in_clay()
    model.load_cases = []
    model.lrfd = korva.LRFD(
        loads=[korva.LRFDLoad(load_type="dead", shear=5000.0, axial_load=150000.0),
               korva.LRFDLoad(load_type="wind", distributed_load=[(0.0, 20.0), (120.0, 20.0), (240.0, 0.0)])],
        combinations=[korva.LRFDCombination(name="Strength I", factors={"dead": 1.25}, phi_moment=0.9),
                      korva.LRFDCombination(name="Strength III", factors={"dead": 1.25, "wind": 1.0})])
    text = model.to_text()
    assert "UseLRFD YES" in text.splitlines()
    assert not is_input_error(engine_code(korva_command, model))
    back = korva.KorvaInput.from_text(text)
    assert back.lrfd.combinations[1].factors["wind"] == 1.0
    assert back.lrfd.loads[1].load_type == "wind"


def test_si_input_runs(korva_command):
    assert engine_code(korva_command, pipe_in_clay_si()) <= 0


# ---------------------------------------------------------------- checks before a run
BAD_VALUES = [
    ("soil_layers[0].undrained_strength_top", -5.0, "at least 0"),
    ("soil_layers[1].bottom", 10.0, "below the top"),
    ("soil_layers[0].unit_weight_top", None, "required"),
    ("sections[0].wall_thickness", 13.0, "radius"),
    ("sections[0].diameter", "2 kPa", "not a unit of length"),
    ("sections[0].modulus", float("nan"), "finite"),
    ("options.number_pile_increments", 501, "at most 500"),
    ("options.iterations_limit", 10, "at least 30"),
    ("options.convergence_tolerance", 0.5, "within"),
    ("options.units", "si", "'USCS', 'SI'"),
    ("options.cycles_of_loading", 6000.0, "at most 5000"),
    ("options.print_increment", 0, "above 0"),
    ("options.compute_pushover", True, "no pushover"),
    ("load_cases[0].shear", "ten", "expected a number"),
    ("load_cases", [], "at least 1"),
    ("soil_layers", [], "at least 1"),
    ("title", ["1", "2", "3", "4", "5", "6"], "at most 5"),
    ("ground_slope", 50.0, "45 deg"),
    ("py_output_depths", [100.0], "pile tip"),
    ("options.compute_interaction", True, "no list of axial thrusts"),
    ("options.compute_ei_only", None, None),
]


# Values the engine refuses on their line, refused by validate() on their
# field with the same reason; the values beside them that the engine keeps
# (a stiffness of 0, a resistance factor of 1 or of 0 and below, which takes
# 0.75) pass.
REFUSED_LIKE_THE_ENGINE = [
    ("load_cases", [korva.ShearRotationalStiffness(shear=10000.0, rotational_stiffness=-1.0e9, axial_load=0.0)],
     "load_cases[0].rotational_stiffness", "turns the head against the load"),
    ("load_cases", [korva.ShearRotationalStiffness(shear=10000.0, rotational_stiffness=0.0, axial_load=0.0)],
     None, None),
    ("lrfd.combinations[0].phi_moment", 90.0, "lrfd.combinations[0].phi_moment", "above 1"),
    ("lrfd.combinations[0].phi_shear", 1.01, "lrfd.combinations[0].phi_shear", "above 1"),
    ("lrfd.combinations[0].phi_shear", 1.0, None, None),
]


@pytest.mark.parametrize("path,bad,field,fragment", REFUSED_LIKE_THE_ENGINE)
def test_values_the_engine_refuses_are_refused_on_their_field(path, bad, field, fragment):
    model = korva.KorvaInput.from_text((REPO / "tests" / "data" / "valid_us_lrfd.txt").read_text(encoding="utf-8"))
    if path == "load_cases":
        model.lrfd = model.options.use_lrfd = None  # load cases in place of combinations
    model.set(path, bad)
    if field is None:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", korva.KorvaInputWarning)
            model.validate()
        return
    with pytest.raises(korva.KorvaInputError) as caught:
        model.validate()
    assert caught.value.path == field, caught.value
    assert fragment in str(caught.value)


@pytest.mark.parametrize("path,bad,fragment", BAD_VALUES, ids=[b[0] for b in BAD_VALUES])
def test_bad_values_are_refused_naming_the_field(path, bad, fragment):
    model = pipe_in_clay()
    model.options.interaction_code = "AASHTO"  # written only with compute_interaction
    model.set(path, bad)
    if fragment is None:
        # Refused only where the section's stiffness comes from its cross-section.
        model.validate()
        model.sections = [korva.DrilledShaft(length=60, diameter=36, concrete=korva.Concrete(
            strength=4000.0, aggregate_size=0.75))]
        path, fragment = "sections[0]", "compute_ei_only"
    with pytest.raises(korva.KorvaInputError) as caught:
        model.to_text()
    assert caught.value.path == path or caught.value.path.startswith(path), caught.value
    assert fragment in str(caught.value)


def test_a_gap_between_soil_layers_is_a_warning_and_the_file_round_trips(korva_command, tmp_path):
    # Layers that meet draw no warning.
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        pipe_in_clay().to_text()
    model = pipe_in_clay()
    model.soil_layers[1].top = 16.0  # the layer above ends at 15 ft
    with pytest.warns(korva.KorvaInputWarning) as caught:
        text = model.to_text()
    assert len(caught) == 1
    warning = caught[0].message
    assert warning.path == "soil_layers[1].top"
    assert "soil_layers[1] at 16 ft" in str(warning) and "soil_layers[0] at 15 ft" in str(warning)
    # The engine accepts the file as written: it closes the gap and warns,
    # naming the same layers and depths.
    (tmp_path / "gap.txt").write_text(text)
    results = korva.run(tmp_path / "gap.txt")
    assert results.ok and results.code == -370, results.words
    assert ("The top of soil layer 2, at 16.000 ft, lies below the bottom of soil layer 1, at 15.000 ft."
            in results.report)
    # Such a file reads into the model and writes back as it was.
    back = korva.KorvaInput.from_file(tmp_path / "gap.txt")
    assert back.soil_layers == model.soil_layers
    with pytest.warns(korva.KorvaInputWarning, match=r"soil_layers\[1\]\.top"):
        assert back.to_text() == text


def test_a_bad_input_is_refused_before_any_run(tmp_path, monkeypatch):
    # No korva command at all: the input's own fault is what is reported.
    monkeypatch.setenv("KORVA_EXECUTABLE", str(tmp_path / "korva"))
    (tmp_path / "korva").write_text("#!/bin/sh\nexit 99\n")
    (tmp_path / "korva").chmod(0o755)
    model = pipe_in_clay()
    model.soil_layers[0].E50_top = -1
    with pytest.raises(korva.KorvaInputError, match=r"soil_layers\[0\]\.E50_top"):
        korva.run(model)


def test_values_with_units_are_converted_to_the_files_units():
    model = pipe_in_clay()
    model.sections[0].diameter = korva.Q(0.6096, "m")
    model.sections[0].modulus = "200 GPa"
    model.soil_layers[0].undrained_strength_top = (14.364, "kPa")
    back = korva.KorvaInput.from_text(model.to_text())
    assert back.sections[0].diameter == pytest.approx(24.0, rel=1e-12)
    assert back.sections[0].modulus == pytest.approx(200e9 / 6894.757293168361, rel=1e-12)
    assert back.soil_layers[0].undrained_strength_top == pytest.approx(14364 / 47.880258980335845, rel=1e-9)


def test_parameters_name_each_field_with_its_unit():
    table = pipe_in_clay_si().parameters().set_index("path")
    assert table.loc["sections[0].diameter", "unit"] == "mm"
    assert table.loc["soil_layers[0].undrained_strength_top", "unit"] == "kPa"
    assert table.loc["soil_layers[0].unit_weight_top", "unit"] == "kN/m3"
    assert table.loc["sections[0].length", "unit"] == "m"
    assert korva.SoftClay.units("USCS")["undrained_strength_top"] == "psf"


def test_field_paths_read_and_change_copies():
    model = pipe_in_clay()
    assert model.get("soil_layers[1].undrained_strength_bottom") == 1100.0
    variant = model.with_changes({"soil_layers[1].undrained_strength_bottom": 1500.0,
                                  "sections[0].diameter": 30.0})
    assert variant.get("soil_layers[1].undrained_strength_bottom") == 1500.0
    assert model.get("sections[0].diameter") == 24.0
    with pytest.raises(korva.KorvaInputError, match="no field 'undrained'"):
        model.get("soil_layers[0].undrained")


# ---------------------------------------------------------------- reading as the engine reads
def test_free_format_statements_read_as_the_engine_reads(korva_command):
    text = pipe_in_clay().to_text()
    # Commas, a D exponent, a repeat count, a blank line before a statement,
    # and a slash that leaves the rest unset. (Values left over are warned
    # of: test_values_left_on_a_line_are_warned_of_on_their_line.)
    text = text.replace("1 0.0 15.0\n50.0 300.0 0.02\n", "1, 0.0, 15.0\n50.0, 300.0 ,0.02\n")
    text = text.replace("1 1 10000.0 0.0 0.0 1", "\n1 1 1.0D4 2*0.0 1")
    text = text.replace("2 1 20000.0 0.0 0.0 1", "2 1 20000.0 / 5.0")
    model = korva.KorvaInput.from_text(text)
    layer = model.soil_layers[0]
    assert (layer.unit_weight_top, layer.undrained_strength_top, layer.E50_top) == (50.0, 300.0, 0.02)
    first, second = model.load_cases[:2]
    assert (first.shear, first.moment, first.axial_load, first.length_study) == (10000.0, 0.0, 0.0, False)
    # The slash leaves moment, axial load and the study switch as a fresh run has them.
    assert (second.shear, second.moment, second.axial_load, second.length_study) == (20000.0, 0.0, 0.0, False)
    # The engine reads the altered file to the same results as the model's text.
    assert engine_outputs(korva_command, text) == engine_outputs(korva_command, model.to_text())


def test_values_left_on_a_line_are_warned_of_on_their_line(korva_command):
    """Values after a line's last value are ignored, but not without a word:
    the engine warns (-382) naming the line, and so does the package."""
    text = pipe_in_clay().to_text().replace("1 1 10000.0 0.0 0.0 1", "1 1 10000.0 0.0 0.0 1 extra 2")
    number = text.split("\n").index("1 1 10000.0 0.0 0.0 1 extra 2") + 1
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        korva.KorvaInput.from_text(text)
    told = [w.message for w in caught if isinstance(w.message, korva.KorvaInputWarning)]
    assert [w.line for w in told] == [number], told
    assert "'extra 2' was ignored" in str(told[0])
    status, report, _plot = engine_outputs(korva_command, text)
    assert status == 1
    assert f"Line {number} of the input data file:\n1 1 10000.0 0.0 0.0 1 extra 2" in "\n".join(report)


# A statement's values stand on one line, and a comma between two digits is
# no decimal comma: the engine refuses both, naming the line, and so does the
# package (before, the first was read on from the next line and the second
# as two values, each giving other numbers without a word).
@pytest.mark.parametrize("old, new, line", [
    ("1 1 10000.0 0.0 0.0 1", "1 1 10000.0 0.0 0.0\n1", "the line '1 1 10000.0 0.0 0.0' holds fewer values"),
    ("50.0 300.0 0.02", "50.0 300.0 0,02", "holds '0,02', a comma between two digits"),
])
def test_a_value_left_out_or_a_decimal_comma_is_refused_on_its_line(korva_command, old, new, line):
    text = pipe_in_clay().to_text().replace(old, new, 1)
    number = text.split("\n").index(new.split("\n")[0]) + 1
    with pytest.raises(korva.KorvaFormatError, match=f"line {number}, .*{re.escape(line)}"):
        korva.KorvaInput.from_text(text)
    status, report, _plot = engine_outputs(korva_command, text)
    assert status == 3
    assert f"Line {number} of the input data file:" in report


def test_near_miss_option_spellings_are_refused():
    text = pipe_in_clay().to_text().replace("Units USCS", "Units uscs")
    with pytest.raises(korva.KorvaFormatError, match="'Units USCS'"):
        korva.KorvaInput.from_text(text)


def test_unknown_section_keyword_names_the_line():
    text = pipe_in_clay().to_text().replace("SOIL LAYERS", "SOIL LAYER")
    with pytest.raises(korva.KorvaFormatError, match="line 4[0-9]: the line 'SOIL LAYER'"):
        korva.KorvaInput.from_text(text)


def test_not_an_input_file():
    with pytest.raises(korva.KorvaFormatError, match="KORVAP10"):
        korva.KorvaInput.from_text("TITLE\n")


COUNTS_BEYOND_THE_TABLES = [
    ("SOIL LAYERS\n2\n", "SOIL LAYERS\n41\n", "line 49: 41 soil layers (at most 40)"),
    ("SECTIONS\n1\n", "SECTIONS\n21\n", "line 39: 21 pile sections (at most 20)"),
    ("LOADING\n3\n", "LOADING\n101\n", "line 60: 101 load cases (at most 100)"),
]


@pytest.mark.parametrize("count,beyond,message", COUNTS_BEYOND_THE_TABLES,
                         ids=[c[1].split()[0].lower() for c in COUNTS_BEYOND_THE_TABLES])
def test_counts_beyond_the_engines_tables_are_refused_naming_the_line(count, beyond, message):
    text = pipe_in_clay().to_text()
    assert count in text
    with pytest.raises(korva.KorvaFormatError, match=re.escape(message)):
        korva.KorvaInput.from_text(text.replace(count, beyond))


# ---------------------------------------------------------------- the older name of E50
def test_the_older_name_of_e50_is_taken_with_a_deprecation_warning():
    with pytest.warns(DeprecationWarning, match="e50_top is now called E50_top"):
        layer = korva.SoftClay(top=0, bottom=10, unit_weight_top=50, unit_weight_bottom=50,
                               undrained_strength_top=300, undrained_strength_bottom=300, e50_top=0.02,
                               E50_bottom=0.01)
    assert (layer.E50_top, layer.E50_bottom) == (0.02, 0.01)
    with pytest.warns(DeprecationWarning):
        layer.e50_bottom = 0.005
    assert layer.E50_bottom == 0.005
    with pytest.warns(DeprecationWarning):
        assert layer.e50_top == 0.02
    # A criterion without E50 has no alias of it.
    assert not hasattr(korva.Sand, "e50_top")
