"""The one place that knows the layout of the results JSON that
``korva INPUT --json FILE`` writes (docs/results.schema.json, format 1).

A table is {"columns": [{"name", "unit"}], "rows": [[...]]} and becomes a
DataFrame whose ``attrs["units"]`` maps each column to its unit (None for
counts, codes, ratios and texts); a scalar is {"value", "unit"}.
"""
from __future__ import annotations

from typing import TYPE_CHECKING as _TYPE_CHECKING, Any, overload

from . import format_tables

if _TYPE_CHECKING:
    import pandas as pd
else:  # imported on first use: a study's worker needs none of it
    from ._lazy import pandas as pd

FORMAT_VERSION = 1


# The columns of the tables that every run has, so that the tables of a run
# that stopped before filling them are empty but not without columns: user
# code that picks a column then finds no rows instead of a KeyError.
SOIL_LAYER_COLUMNS = ["layer", "name", "top", "bottom"]
SECTION_COLUMNS = ["section", "description", "kind", "length", "top", "bottom", "plastic_moment", "thrusts"]
CASE_COLUMNS = ["number", "reached", "converged", "load_type", "condition", "load_1", "load_1_unit", "load_2",
                "load_2_unit", "axial_load", "axial_load_unit", "combination", "iterations", "zero_deflection_points",
                "head_shear", "head_deflection", "head_rotation", "max_moment", "max_moment_depth", "max_shear",
                "max_shear_depth"]
SUMMARY_COLUMNS = ["case", "load_type", "head_shear", "axial_load", "head_deflection", "head_rotation",
                   "max_moment", "max_moment_depth", "max_shear", "max_shear_depth"]
MOMENT_DEMAND_COLUMNS = ["case", "section", "max_moment", "max_moment_depth", "capacity", "ratio", "level",
                         "capacity_basis"]
MOMENT_CURVATURE_COLUMNS = ["section", "thrust_number", "thrust", "nominal_moment", "curvature", "moment",
                            "bending_stiffness"]
NODE_COLUMNS = ["case", "node", "depth", "deflection", "slope", "moment", "shear", "soil_reaction", "soil_spring",
                "bending_stiffness", "total_stress", "distributed_load"]


def run_identity(data: dict | None) -> str:
    """The identity of the run that wrote the JSON; "" when it names none."""
    return (data or {}).get("run_identity") or ""


def closing_identity(text: str) -> str:
    """The run identity an engine output closes with ("Run identity: ..." on
    its last line, blank lines after it aside); "" when it has none."""
    lines = text.rstrip("\r\n").rsplit("\n", 1)
    last = lines[-1].strip()
    return last[len("Run identity: "):].strip() if last.startswith("Run identity: ") else ""


def mixed_run_set(files: list[tuple[str, str, str]]) -> str:
    """Of the files of a run's outputs, each (what, file name, identity):
    "" when those that carry an identity all carry the same, else the words
    that say which file is of which run."""
    named = [f for f in files if f[2]]
    if len({identity for _what, _name, identity in named}) <= 1:
        return ""
    return ("output files of more than one run (a run stopped while its files were put in place, or two runs "
            "that wrote the same names): " + ", ".join(f"{what} {name} is of run {identity}"
                                                       for what, name, identity in named))


def empty(columns: list[str]) -> pd.DataFrame:
    """A table of no rows with its columns (their units unknown)."""
    df = pd.DataFrame(columns=columns)
    df.attrs["units"] = {c: None for c in columns}
    return df


def _with_columns(df: pd.DataFrame | None, columns: list[str]) -> pd.DataFrame:
    """``df``, or an empty table of ``columns`` when it has no columns."""
    return empty(columns) if df is None or (len(df) == 0 and len(df.columns) == 0) else df


@overload
def table(obj: dict, **leading: tuple[Any, str | None]) -> pd.DataFrame: ...
@overload
def table(obj: dict | None, **leading: tuple[Any, str | None]) -> pd.DataFrame | None: ...


def table(obj: dict | None, **leading) -> pd.DataFrame | None:
    """A DataFrame of a table; ``leading`` columns (name=(value, unit)) go first."""
    if obj is None:
        return None
    names = [c["name"] for c in obj["columns"]]
    units = {c["name"]: c.get("unit") for c in obj["columns"]}
    df = pd.DataFrame(obj["rows"], columns=names)
    for position, (name, (v, unit)) in enumerate(leading.items()):
        df.insert(position, name, v)
        units[name] = unit
    df.attrs["units"] = units
    return df


def concat(frames: list[pd.DataFrame], columns: list[str] | None = None) -> pd.DataFrame | None:
    """Tables of one layout stacked, keeping their units."""
    frames = [f for f in frames if f is not None]
    if not frames:
        return None
    units: dict = {}
    for f in frames:
        units.update(f.attrs.get("units", {}))
    df = pd.concat(frames, ignore_index=True)
    if columns is not None:
        df = df[columns]
    df.attrs["units"] = units
    return df


def value(scalar: dict | None):
    return None if scalar is None else scalar.get("value")


def unit(scalar: dict | None):
    return None if scalar is None else scalar.get("unit")


def _records(rows: list[dict], units: dict) -> pd.DataFrame:
    df = pd.DataFrame(rows)
    df.attrs["units"] = units
    return df


def input_lines(message: dict, file_lines: dict | None = None) -> list[tuple[int, str | None]]:
    """The input lines an error or warning names, as (line, text as read or
    None), the line where the fix is likeliest first; with ``file_lines``
    (a model read from a file: each line of the text the engine ran, from 1,
    -> (line of the file, its text)) the lines of the file, those that
    stand for none left out."""
    named = [(n["line"], n.get("text")) for n in message.get("input_lines") or []]
    if file_lines is None:
        return named
    return list(dict.fromkeys(file_lines[n] for n, _text in named if n in file_lines))


def in_file(line: int | None, file_lines: dict | None) -> int | None:
    """The line of the file a model was read from that a line of the text
    the engine ran stands for (None when it stands for none); the line
    itself when the engine ran the file or a model made in code."""
    if line is None or file_lines is None:
        return line
    at = file_lines.get(line)
    return at[0] if at else None


def _field(line: int | None, line_fields: dict | None) -> str | None:
    return None if line is None or not line_fields else line_fields.get(line)


_WARNING_COLUMNS = ["count", "code", "title", "text", "line", "field", "input_lines"]
_ERROR_COLUMNS = ["kind", "number", "title", "problem", "solution", "text", "line", "field", "input_lines", "related"]


def warnings(data: dict, line_fields: dict | None = None, file_lines: dict | None = None) -> pd.DataFrame:
    rows = [{"count": w.get("count"), "code": w.get("code"), "title": w.get("title"),
             "text": "\n".join(w.get("lines") or []), "line": in_file(w.get("line"), file_lines),
             "field": _field(w.get("line"), line_fields), "input_lines": input_lines(w, file_lines)}
            for w in data.get("warnings") or []]
    return _records(rows, {}) if rows else pd.DataFrame(columns=_WARNING_COLUMNS)


def errors(data: dict, line_fields: dict | None = None, file_lines: dict | None = None) -> pd.DataFrame:
    rows = [{"kind": e.get("kind"), "number": e.get("number"), "title": e.get("title"),
             "problem": e.get("problem"), "solution": e.get("solution"), "text": "\n".join(e.get("lines") or []),
             "line": in_file(e.get("line"), file_lines), "field": _field(e.get("line"), line_fields),
             "input_lines": input_lines(e, file_lines), "related": []}
            for e in data.get("errors") or []]
    return _records(rows, {}) if rows else pd.DataFrame(columns=_ERROR_COLUMNS)


def warning_text(w: dict) -> str:
    """A warning's text without its place line ("First raised ...")."""
    return " ".join(line.strip() for line in w.get("lines") or [] if not is_place_line(line))


def is_place_line(line: str) -> bool:
    """Whether a line of a warning of the summary is its place ("First raised
    in soil layer 2, line 61 of the input data file."), by the engine's words."""
    return any(format_tables.match_message(key, line) is not None
               for key in ("first_raised", "first_raised_on_line", "first_raised_at_line",
                           "first_raised_on_line_earlier"))


def error_text(data: dict) -> str:
    """Every error block, each as the report prints it."""
    return "\n\n".join("\n".join(e.get("lines") or []).strip("\n") for e in data.get("errors") or [])


def sections(data: dict) -> pd.DataFrame:
    rows: list[dict] = []
    units: dict[str, str | None] = {}
    for s in data.get("sections") or []:
        row = {"section": s["number"], "description": s.get("description"), "kind": s.get("kind")}
        for key in ("length", "top", "bottom", "plastic_moment"):
            row[key] = value(s.get(key))
            units[key] = unit(s.get(key)) or units.get(key)
        row["thrusts"] = len(s.get("curves") or [])
        rows.append(row)
    return _records(rows, units)


def moment_curvature(data: dict) -> pd.DataFrame | None:
    frames = []
    for s in data.get("sections") or []:
        for t, curve in enumerate(s.get("curves") or [], start=1):
            frames.append(table(curve["points"], section=(s["number"], None), thrust_number=(t, None),
                                thrust=(value(curve["thrust"]), unit(curve["thrust"])),
                                nominal_moment=(value(curve["nominal_moment"]), unit(curve["nominal_moment"]))))
    return concat(frames)


_CASE_SCALARS = ("load_1", "load_2", "axial_load")
SUMMARY_QUANTITIES = ("head_shear", "head_deflection", "head_rotation", "max_moment", "max_moment_depth",
                      "max_shear", "max_shear_depth")


def cases(data: dict) -> pd.DataFrame:
    rows: list[dict] = []
    units: dict[str, str | None] = {}
    for c in data.get("cases") or []:
        row = {key: c.get(key) for key in ("number", "reached", "converged", "load_type", "condition")}
        for key in _CASE_SCALARS:
            row[key] = value(c.get(key))
            row[f"{key}_unit"] = unit(c.get(key))
        for key in ("combination", "iterations", "zero_deflection_points"):
            row[key] = c.get(key)
        for key in SUMMARY_QUANTITIES:
            scalar = (c.get("summary") or {}).get(key)
            row[key] = value(scalar)
            units[key] = unit(scalar) or units.get(key)
        rows.append(row)
    if not rows:
        return empty(CASE_COLUMNS)
    units["axial_load"] = next((r["axial_load_unit"] for r in rows if r["axial_load_unit"]), None)
    return _records(rows, units)


def case_nodes(data: dict) -> list[pd.DataFrame | None]:
    return [table(c.get("nodes")) for c in data.get("cases") or []]


def py_curves(data: dict) -> pd.DataFrame | None:
    frames = [table(c["points"], curve=(c["number"], None), depth=(value(c["depth"]), unit(c["depth"])),
                    side=(c.get("side"), None), layer=(c.get("layer"), None), criterion=(c.get("criterion"), None))
              for c in data.get("py_curves") or []]
    return concat(frames)


def pushover(data: dict) -> pd.DataFrame | None:
    p = data.get("pushover")
    if p is None:
        return None
    df = table(p["points"])
    df.attrs["pinned_steps"] = p.get("pinned_steps")
    df.attrs["fixed_steps"] = p.get("fixed_steps")
    return df


def buckling(data: dict) -> pd.DataFrame | None:
    b = data.get("buckling")
    if b is None:
        return None
    df = table(b["points"])
    df.attrs.update(capacity=value(b.get("capacity")), capacity_unit=unit(b.get("capacity")), fit_a=b.get("fit_a"),
                    fit_b=b.get("fit_b"))
    return df


def length_study(data: dict) -> pd.DataFrame | None:
    return concat([table(s["rows"], case=(s["case"], None)) for s in data.get("length_study") or []])


def tables(data: dict, line_fields: dict | None = None, file_lines: dict | None = None) -> dict:
    """Every table of a run by name; ``line_fields`` names the model's field
    of each input line the messages name, ``file_lines`` the line of the
    file the model was read from that each stands for."""
    return {
        "soil_layers": _with_columns(table(data.get("soil_layers")), SOIL_LAYER_COLUMNS),
        "sections": _with_columns(sections(data), SECTION_COLUMNS),
        "moment_curvature": _with_columns(moment_curvature(data), MOMENT_CURVATURE_COLUMNS),
        "cases": _with_columns(cases(data), CASE_COLUMNS),
        "nodes": case_nodes(data),
        "summary": _with_columns(table(data.get("summary")), SUMMARY_COLUMNS),
        "moment_demand": _with_columns(table(data.get("moment_demand")), MOMENT_DEMAND_COLUMNS),
        "py_curves": py_curves(data),
        "stiffness": table(data.get("stiffness")),
        "pushover": pushover(data),
        "buckling": buckling(data),
        "length_study": length_study(data),
        "lrfd_check": table(data.get("lrfd_check")),
        "warnings": warnings(data, line_fields, file_lines),
        "errors": errors(data, line_fields, file_lines),
    }


def case_metrics(data: dict) -> dict:
    """Per load case n: case<n>_head_deflection, _head_rotation, _max_moment,
    _max_moment_depth, _max_shear, _max_shear_depth (None where the case has
    no solution), and case<n>_converged."""
    out: dict = {}
    for c in data.get("cases") or []:
        n = c["number"]
        summary = c.get("summary") or {}
        out[f"case{n}_converged"] = bool(c.get("converged"))
        for key in SUMMARY_QUANTITIES[1:]:
            out[f"case{n}_{key}"] = value(summary.get(key))
    return out


def metric_units(data: dict) -> dict:
    units: dict = {}
    for c in data.get("cases") or []:
        for key in SUMMARY_QUANTITIES[1:]:
            units[f"case{c['number']}_{key}"] = unit((c.get("summary") or {}).get(key))
    return units
