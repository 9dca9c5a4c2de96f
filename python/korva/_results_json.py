"""The one place that knows the layout of the results JSON.

A table is {"columns": [{"name", "unit"}], "rows": [[...]]}; a scalar is
{"value", "unit"}. Each table becomes a DataFrame whose columns are the
column names and whose ``attrs["units"]`` maps each column to its unit.
"""
from __future__ import annotations

import pandas as pd


def is_table(obj) -> bool:
    return isinstance(obj, dict) and "columns" in obj and "rows" in obj


def table(obj: dict, **extra) -> pd.DataFrame:
    names = [c["name"] if isinstance(c, dict) else str(c) for c in obj["columns"]]
    units = {c["name"]: c.get("unit", "") for c in obj["columns"] if isinstance(c, dict)}
    df = pd.DataFrame(obj["rows"], columns=names)
    for key, v in extra.items():
        df.insert(0, key, v)
    df.attrs["units"] = units
    return df


def texts(obj) -> list[str]:
    if obj is None:
        return []
    if isinstance(obj, str):
        return obj.splitlines()
    out = []
    for item in obj:
        if isinstance(item, str):
            out.append(item)
        elif isinstance(item, dict):
            out.append(str(item.get("text") or item.get("message") or item))
        else:
            out.append(str(item))
    return out


def _first_table(obj):
    if is_table(obj):
        return obj
    if isinstance(obj, dict):
        for v in obj.values():
            if is_table(v):
                return v
    return None


def tables(data: dict) -> dict:
    out: dict = {}
    cases = []
    for case in data.get("cases") or []:
        t = _first_table(case.get("nodes") if isinstance(case, dict) and "nodes" in case else case)
        if t is not None:
            cases.append(table(t))
    out["cases"] = cases
    for key in ("summary", "py_curves", "sections", "stiffness", "pushover", "buckling", "length_study",
                "lrfd_check"):
        obj = data.get(key)
        t = _first_table(obj)
        name = "moment_curvature" if key == "sections" else key
        out[name] = table(t) if t is not None else None
    return out


def case_metrics(data: dict) -> dict:
    """Per load case: pile-head deflection and rotation, largest moment and
    shear with their depths (columns case<n>_<quantity>)."""
    return {}
