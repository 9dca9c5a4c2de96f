"""Help where a user looks: the fields of every record with their units,
the hints an editor reads, the public names, and the nearest name for a
misspelt one. None of these runs the engine."""
from __future__ import annotations

import dataclasses
import inspect
import re
import typing

import pytest

import korva
import korva.model
from conftest import PACKAGE_ROOT, REPO
from korva.format_tables import data_lines, plausible_ranges
from models import pipe_in_clay, pipe_in_clay_si

RECORDS = [getattr(korva, name) for name in korva.model.__all__]


@pytest.mark.parametrize("cls", RECORDS, ids=lambda c: c.__name__)
def test_every_record_lists_its_fields_with_meaning_and_both_units(cls):
    doc = inspect.getdoc(cls)
    units = data_lines()["units"]
    for f in dataclasses.fields(cls):
        line = next((ln for ln in doc.splitlines() if ln.startswith(f"- ``{f.name}``: ")), None)
        assert line is not None, f"{cls.__name__}.{f.name} is not listed"
        assert len(line) > len(f"- ``{f.name}``: ") + 2
        kind = f.metadata.get("kind")
        if kind and units[kind]["us"] != "-":
            us, si = units[kind]["us"], units[kind]["si"]
            assert re.search(rf"\[{re.escape(us)}[ ,\]].*\| {re.escape(si)}", line), line


def test_the_typical_range_of_a_field_is_the_engines():
    doc = korva.SteelPipe.__doc__
    us, si = plausible_ranges()["section_dimension"]["us"], plausible_ranges()["section_dimension"]["si"]
    assert (f"- ``diameter``: outside diameter [in, typically {us[0]:g} to {us[1]:g} in | "
            f"mm, typically {si[0]:g} to {si[1]:g} mm]") in doc


def test_fields_are_listed_without_a_model():
    table = korva.KorvaInput.fields()
    row = table[(table["class"] == "DrilledShaft") & (table["field"] == "diameter")].iloc[0]
    assert (row["unit_uscs"], row["unit_si"]) == ("in", "mm") and row["meaning"]
    clay = table[(table["class"] == "SoftClay") & (table["field"] == "undrained_strength_top")].iloc[0]
    assert (clay["unit_uscs"], clay["unit_si"]) == ("psf", "kPa")
    assert set(table["class"]) == {c.__name__ for c in RECORDS}
    si = korva.Concrete.fields("SI").set_index("field")
    assert list(si.columns) == ["class", "meaning", "unit", "typical"]
    assert si.loc["strength", "unit"] == "kPa"


def test_parameters_show_numbers_as_given():
    table = pipe_in_clay_si().parameters()
    tolerance = table[table["path"] == "options.convergence_tolerance"]
    assert "2.54e-07" in tolerance.to_string() and "2.54e-07" in table.to_string()
    assert tolerance["value"].iloc[0] * 2 == pytest.approx(5.08e-07)


def test_the_package_is_typed_and_carries_its_marker():
    assert (PACKAGE_ROOT / "korva" / "py.typed").is_file()
    assert '"py.typed"' in (PACKAGE_ROOT / "pyproject.toml").read_text()
    assert 'PATTERN "py.typed"' in (REPO / "cmake" / "python.cmake").read_text()


def _names(hint) -> set[str]:
    return {getattr(a, "__name__", str(a)) for a in typing.get_args(hint)} | {getattr(hint, "__name__", "")}


def test_hints_say_what_a_field_takes():
    hints = typing.get_type_hints(korva.SteelPipe)
    assert {"float", "int", "Quantity", "str", "tuple"} <= _names(hints["diameter"])
    clay = typing.get_type_hints(korva.SoftClay)
    assert {"Quantity", "str"} <= _names(clay["undrained_strength_top"])
    assert typing.get_type_hints(korva.Q)["return"] is korva.Quantity
    assert isinstance(korva.Q(1, "m"), korva.Quantity)
    # The Figure of the return is matplotlib's, named for type checkers alone.
    case = typing.get_type_hints(korva.Results.plot_case, localns={"Figure": object})["case"]
    assert {"int", "Sequence", "NoneType"} <= _names(case)


def test_the_public_names_are_the_api():
    assert len(korva.__all__) == len(set(korva.__all__))
    records = {name for name, obj in vars(korva.model).items() if isinstance(obj, type)
               and issubclass(obj, korva.model.Record) and obj is not korva.model.Record}
    assert records == set(korva.model.__all__)
    for name in korva.__all__:
        assert not inspect.ismodule(getattr(korva, name)), name
    listed = dir(korva)
    assert not [n for n in listed if inspect.ismodule(getattr(korva, n, None))]
    for internal in ("CRITERIA", "CRITERION_CLASSES", "HEAD_CONDITIONS", "parse_path", "model", "units"):
        assert internal not in korva.__all__ and internal not in listed
    assert {"run", "study", "Results", "KorvaInput", "SteelPipe", "Q"} <= set(listed)


@pytest.mark.parametrize("make,error,nearest", [
    (lambda: korva.SteelPipe(diamter=24.0), TypeError, "'diameter'"),
    (lambda: korva.SoftClay(top=0, bottom=1, undrained_strenght_top=1.0), TypeError, "'undrained_strength_top'"),
    (lambda: setattr(pipe_in_clay().sections[0], "wall_thicknes", 0.5), AttributeError, "'wall_thickness'"),
    (lambda: pipe_in_clay().get("soil_layers[0].undrained_strenght_top"), korva.KorvaInputError,
     "'undrained_strength_top'"),
    (lambda: pipe_in_clay().set("options.unit", "SI"), korva.KorvaInputError, "'units'"),
    (lambda: pipe_in_clay().with_changes({"sections[0].yeild_stress": 1.0}), korva.KorvaInputError,
     "'yield_stress'"),
])
def test_a_misspelt_name_suggests_the_nearest(make, error, nearest):
    with pytest.raises(error, match=f"did you mean {nearest}"):
        make()


def test_a_study_with_a_misspelt_path_runs_nothing(tmp_path):
    base = pipe_in_clay()
    variations = [{"soil_layers[0].undrained_strenght_top": c, "sections[0].diameter": 24.0} for c in (1, 2)]
    variations.append({"sections[2].diameter": 30.0})
    # No korva is there to run anything: the study must stop before it looks for one.
    with pytest.raises(korva.KorvaInputError) as caught:
        korva.study(base, variations, korva=tmp_path / "no-korva", progress=False)
    assert set(caught.value.bad_paths) == {"soil_layers[0].undrained_strenght_top", "sections[2].diameter"}
    text = str(caught.value)
    assert "did you mean 'undrained_strength_top'" in text and "index 2 is outside the list of 1" in text


def test_copies_and_pickles_of_records_are_unharmed():
    import copy
    import pickle

    model = pipe_in_clay()
    assert copy.deepcopy(model) == model and pickle.loads(pickle.dumps(model)) == model
