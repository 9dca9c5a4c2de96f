"""The data-line tables the engine's reader writes into format_tables.json
agree with the Python model made from them: every criterion's property line
holds the values the model writes, with the same unit kinds, integer values,
layer-wide values and typical ranges; the unit kinds have the same units;
and the technical reference's table of the criteria names each criterion of
the descriptors as the report does."""
from __future__ import annotations

import re

import pytest

from conftest import REPO

from korva import format_tables
from korva.model import soil
from korva.units import FACTORS, KINDS


def test_unit_kinds_name_the_units_of_the_model():
    units = format_tables.data_lines()["units"]
    for kind, (_dimension, us, si, generic) in KINDS.items():
        names = {key: units[kind][key] for key in ("us", "si", "generic")}
        assert names == {"us": us, "si": si, "generic": generic}, kind


def test_unit_kinds_convert_between_the_systems_as_the_model_does():
    """The factors to SI base units the page converts by are the model's,
    for every kind whose unit differs between the two systems; a kind whose
    unit is the same in both has none."""
    units = format_tables.data_lines()["units"]
    converted = 0
    for kind, (dimension, us, si, _generic) in KINDS.items():
        factors = FACTORS.get(dimension, {})
        for system, unit in (("us", us), ("si", si)):
            given = units[kind][system + "_factor"]
            if us == si or unit not in factors:
                assert given is None, (kind, system)
            else:
                assert given == pytest.approx(factors[unit], rel=1e-14), (kind, system)
                converted += 1
    assert converted >= 30


@pytest.mark.parametrize("code,class_name,engine_name,items", [(c[0], c[1], c[2], c[4]) for c in soil.CRITERIA],
                         ids=[c[1] for c in soil.CRITERIA])
def test_each_criterion_line_holds_the_values_the_model_writes(code, class_name, engine_name, items):
    entry = next(e for e in format_tables.data_lines()["code_tables"]["criterion"]["entries"] if e["code"] == code)
    assert entry["name"] == engine_name.rstrip()
    fields = format_tables.criterion_fields(code)
    assert fields[0]["unit"] == "unit_weight"
    assert len(fields) == 1 + len(items), class_name
    for field, item in zip(fields[1:], items):
        assert field["unit"] == item.kind, (class_name, field["name"])
        assert (field["type"] == "integer") == item.integer, (class_name, field["name"])
        assert field["layer_constant"] == item.single, (class_name, field["name"])
        assert field["range"] == (item.plausible or ""), (class_name, field["name"])


def test_every_range_key_and_choice_is_known():
    tables = format_tables.tables()
    ranges = format_tables.plausible_range_keys()
    data = tables["data_lines"]
    texts = tables["section_text_lines"]
    seen_ranges = set()

    def lines_of(lines):
        for line in lines:
            assert line["lines_of"] in ("", *data["code_tables"]), line["id"]
            for name in line["texts"]:
                assert name in texts, name
            yield from line["fields"]

    fields = [f for s in data["sections"] for f in lines_of(s["lines"])]
    for table in data["code_tables"].values():
        for entry in table["entries"]:
            fields += list(lines_of(entry["lines"])) + entry["fields"]
            for block in entry["blocks"]:
                assert block in {b["name"] for b in data["code_tables"]["section_block"]["entries"]}, block
    for f in fields:
        assert f["unit"] == "" or f["unit"] in data["units"], f["name"]
        if f["range"]:
            assert f["range"] in ranges, f["name"]
            seen_ranges.add(f["range"])
        assert f["choice"] in ("", *data["code_tables"]), f["name"]
    # Every typical range the engine checks is a range of some field, but
    # the effective prestress, which is worked out from the force, the loss
    # and the section's area.
    assert seen_ranges == set(ranges) - {"effective_prestress"}


def test_the_technical_references_criteria_are_the_descriptors():
    """Its code, name and the input report's title of every criterion with
    curves; a criterion added to the descriptors and not to the table, or a
    name or title changed in one alone, fails."""
    text = (REPO / "docs" / "technical-reference.md").read_text(encoding="utf-8")
    rows = {int(m[1]): (m[2], m[3].strip()) for m in re.finditer(r"^\| (\d+) \| `([^`]+)` \| ([^|]+) \|", text, re.M)}
    want = {c["code"]: (c["name"], c["title"]) for c in format_tables.criteria() if c["reading"] != "refused"}
    assert rows == want


def _names_told_to_type_checkers(module_path) -> set[str]:
    """The classes a module declares under ``if TYPE_CHECKING:`` alone."""
    import ast
    tree = ast.parse(module_path.read_text(encoding="utf-8"))
    names: set[str] = set()
    for node in tree.body:
        if isinstance(node, ast.If) and isinstance(node.test, ast.Name) and node.test.id == "TYPE_CHECKING":
            names |= {n.name for n in node.body if isinstance(n, ast.ClassDef) and not n.name.startswith("_")}
    return names


def test_the_lists_written_out_for_type_checkers_are_the_tables_criteria():
    """The criterion classes are made from the descriptors when the package
    is imported; type checkers are told their names by hand, and the model
    lists them by hand among its public names. A criterion added to the
    descriptors and not to those lists (or a class renamed in one alone)
    fails here, not in a user's type checker."""
    import korva.model
    tabled = {c["class"] for c in format_tables.criteria() if c["reading"] == "property_lines"}
    assert _names_told_to_type_checkers(REPO / "python" / "korva" / "model" / "soil.py") == tabled
    with_curves = {c["class"] for c in format_tables.criteria() if c["reading"] != "refused"}
    assert with_curves <= set(korva.model.__all__)
    assert {code: cls.__name__ for code, cls in soil.CRITERION_CLASSES.items()} == {
        c["code"]: c["class"] for c in format_tables.criteria() if c["reading"] != "refused"}


def test_the_models_codes_are_the_tables_codes():
    """Head conditions and design codes of the interaction: the model's
    classes and choices cover the codes the engine reads, no more."""
    from korva.model import loading, options
    heads = {e["code"] for e in format_tables.data_lines()["code_tables"]["head_condition"]["entries"]}
    assert set(loading.HEAD_CONDITIONS) == heads
    assert list(options.INTERACTION_CODES) == format_tables.interaction_codes()
