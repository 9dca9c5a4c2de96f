"""What a user of the package meets first: numbers given as text, one
meaning of ok, loads far beyond what the soil carries, runtime errors
linked to the warnings that explain them, the names of the unit systems."""
from __future__ import annotations

import warnings

import pytest

import korva
from models import pipe_in_clay, pipe_in_clay_si

# Every run here is small; none may take long.
RUN_SECONDS = 60


def _quiet_run(model):
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        results = korva.run(model, timeout=RUN_SECONDS)
    return results, [w.message for w in caught]


@pytest.mark.parametrize("text,expected", [
    ("24", 24.0), (" 24 ", 24.0), ("2.4e1", 24.0), ("+24.0", 24.0), ("24 in", 24.0), ("24in", 24.0),
    ("2 ft", 24.0), ("609.6 mm", 24.0), ("0.6096m", 24.0),
])
def test_a_number_given_as_text_is_that_number(text, expected):
    model = pipe_in_clay()
    model.sections[0].diameter = text
    back = korva.KorvaInput.from_text(model.to_text())
    assert back.sections[0].diameter == pytest.approx(expected)


@pytest.mark.parametrize("text,said", [
    ("1,200", "a comma is read neither as a decimal point nor as a thousands separator (write 1200 or 1.200)"),
    ("ten", "expected a number, got 'ten': give a number (in in), or a number followed by its unit"),
    ("12 00", "expected a number, got '12 00'"),
    ("", "expected a number, got ''"),
    ("24 kN", "'kN' is not a unit of length"),
])
def test_text_that_is_no_number_is_refused_naming_the_field(text, said):
    model = pipe_in_clay()
    model.sections[0].diameter = text
    with pytest.raises(korva.KorvaInputError) as caught:
        model.validate()
    assert caught.value.field == "sections[0].diameter"
    assert said in str(caught.value)
    # Never a unit the text did not hold: only "24 kN" speaks of one it wrote.
    if "kN" not in text:
        assert "is not a unit" not in str(caught.value)


def test_a_whole_number_as_text_and_a_unit_where_none_belongs():
    model = pipe_in_clay()
    model.options.number_pile_increments = "80"
    assert "\n80\n" in model.to_text() or " 80" in model.to_text()
    model.options.number_pile_increments = "80 m"
    with pytest.raises(korva.KorvaInputError, match="options.number_pile_increments: expected a whole number"):
        model.validate()


def test_ok_means_every_case_has_its_solution_and_raise_for_error_follows_it(korva_command):
    model = pipe_in_clay_si()
    # 500000 meant as N where the file takes kN: warned of before the run.
    model.load_cases[0].shear = 500000.0
    results, told = _quiet_run(model)
    load = [w for w in told if isinstance(w, korva.KorvaInputWarning) and w.field == "load_cases[0].shear"]
    assert load, [str(w) for w in told]
    assert load[0].line is not None and "In N? SI forces are in kN." in str(load[0])
    # The case finds no solution (here the solver stops on it): not ok.
    assert not results.ok and results.code not in (None, 0)
    with pytest.raises(korva.KorvaAnalysisError) as caught:
        results.raise_for_error()
    error = caught.value
    assert error.field.startswith("load_cases[0]") and error.line == load[0].line
    # The error says which earlier warning explains it.
    assert [w.field for w in error.related] == ["load_cases[0].shear"]
    assert "earlier warning: load_cases[0].shear" in str(error)
    # A run that completed every case is ok and raises nothing.
    model.load_cases[0].shear = 50.0
    fine, _ = _quiet_run(model)
    assert fine.ok and fine.raise_for_error() is fine


def test_honest_loads_are_not_warned_of():
    model = pipe_in_clay()
    model.load_cases.append(korva.ShearMoment(shear=400000.0))  # beyond the pile, not beyond reason
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        model.validate()


def test_no_input_of_the_repository_is_warned_of_for_its_loads():
    for path in _examples_and_test_inputs():
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            korva.KorvaInput.from_file(path).validate()
        said = [str(w.message) for w in caught if "rough upper bound" in str(w.message)]
        assert not said, (path.name, said)


def test_a_head_moment_in_n_m_is_warned_of():
    model = pipe_in_clay_si()
    model.load_cases[0].moment = 2.0e6  # 2000 kN-m given in N-m
    with pytest.warns(korva.KorvaInputWarning, match=r"load_cases\[0\]\.moment, line \d+: .*In N-m\?"):
        model.validate()


def test_a_head_deflection_beyond_the_pile_width_is_warned_of():
    model = pipe_in_clay_si()
    model.load_cases.append(korva.DeflectionMoment(deflection=25.0, moment=0.0))  # 25 mm meant
    with pytest.warns(korva.KorvaInputWarning, match=r"load_cases\[\d\]\.deflection, line \d+: .*In millimetres"):
        model.validate()


def test_a_runtime_error_names_the_field_of_the_warning_that_explains_it(korva_command):
    model = korva.KorvaInput.from_file(korva_examples() / "nonlinear_shaft_si.txt")
    model.sections[0].diameter = 1.2  # metres where millimetres are read
    results, told = _quiet_run(model)
    assert results.code == 239 and not results.ok
    block = results.errors.iloc[0]
    assert block["field"] == "sections[0].diameter" and block["line"] == told[0].line
    assert "In metres?" in block["related"][0]
    with pytest.raises(korva.KorvaAnalysisError) as caught:
        results.raise_for_error()
    assert caught.value.field == "sections[0].diameter" and caught.value.number == 39
    assert "In metres?" in str(caught.value)
    # The tables of a run that stopped keep their columns.
    for name, columns in (("cases", ["head_deflection", "max_moment"]), ("summary", ["head_deflection"]),
                          ("sections", ["section", "length"]), ("soil_layers", ["name", "top"]),
                          ("moment_demand", ["ratio"]), ("all_nodes", ["depth", "moment"]),
                          ("moment_curvature", ["curvature", "moment"])):
        table = getattr(results, name)
        assert len(table) == 0 and table[columns].empty, name


@pytest.mark.parametrize("units,last_y", [("USCS", 5.1), ("US", 5.1), ("uscs", 5.1), ("SI", None)])
def test_py_curve_takes_the_options_unit_names(korva_command, units, last_y):
    curve = korva.py_curve("SoftClay", units=units, depth=120.0 if units != "SI" else 3.0,
                           b=24.0 if units != "SI" else 0.6, gamma=0.04 if units != "SI" else 10.0,
                           c=5.0 if units != "SI" else 35.0, E50=0.01)
    assert list(curve.columns) == ["y", "p"] and len(curve) > 5
    if last_y is not None:
        assert curve["y"].iloc[-1] == pytest.approx(last_y, rel=1e-3)


def test_py_curve_refuses_an_unknown_unit_system():
    with pytest.raises(korva.KorvaInputError, match="'metric' is no unit system"):
        korva.py_curve("SoftClay", units="metric", depth=1.0, b=1.0, gamma=1.0, c=1.0)


def korva_examples():
    from pathlib import Path

    return Path(__file__).resolve().parents[2] / "examples"


def _examples_and_test_inputs():
    from conftest import EXAMPLES, TEST_DATA

    return sorted(EXAMPLES.glob("*.txt")) + sorted(TEST_DATA.glob("valid_s*.txt"))


def test_every_number_given_as_its_text_writes_the_same_input():
    from korva.model._base import walk_fields

    for path in _examples_and_test_inputs():
        with warnings.catch_warnings(record=True) as caught:
            warnings.simplefilter("always")
            model = korva.KorvaInput.from_file(path)
            del caught[:]
            expected = model.to_text()
            told = [str(w.message) for w in caught]
            del caught[:]
            for field_path, v, meta in list(walk_fields(model)):
                if "kind" in meta and isinstance(v, (int, float)) and not isinstance(v, bool):
                    model.set(field_path, repr(v))
            assert model.to_text() == expected, path.name
            assert [str(w.message) for w in caught] == told, path.name
