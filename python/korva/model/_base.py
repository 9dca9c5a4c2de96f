"""What every record of the input model shares: field declarations with
their unit and limits, the writer that checks each value as it writes it,
and the listing of fields with their units."""
from __future__ import annotations

import dataclasses
import functools
import math
import re
from dataclasses import MISSING, field
from typing import Any, Callable, Iterator

from .._freeformat import LARGEST_MAGNITUDE, ReadReal, ReadWhole
from ..errors import KorvaFieldError, KorvaInputError, KorvaInputWarning
from ..format_tables import (_number_text, data_lines, likely_cause, message_text, plausible_range_keys,
                             plausible_range_warning, plausible_ranges)
from ..units import KINDS, UnitError, as_quantity, convert, parse_text, unit_of


def value(kind: str = "ratio", *, default: Any = MISSING, gt: float | None = None, ge: float | None = None,
          lt: float | None = None, le: float | None = None, integer: bool = False, doc: str = "",
          plausible: str | None = None, zero_read: bool = False):
    """A numeric field: its kind of unit (see korva.units.KINDS), its limits,
    whether it is an integer, a short description, and the key of its typical
    range (korva.format_tables.plausible_ranges), warned of when left.
    ``zero_read``: the engine reads a zero there and solves (a value left
    out of its line reads as zero), so a zero outside the limits is warned
    of, not refused."""
    assert kind in KINDS, kind
    assert plausible is None or plausible in plausible_range_keys(), plausible
    metadata = {"kind": kind, "gt": gt, "ge": ge, "lt": lt, "le": le, "integer": integer, "doc": doc,
                "plausible": plausible, "zero_read": zero_read}
    if default is MISSING:
        return field(metadata=metadata)
    return field(default=default, metadata=metadata)


def items(doc: str = "", *, default: Any = MISSING):
    """A list field (points of a curve, bars, layers...)."""
    if default is MISSING:
        return field(metadata={"doc": doc})
    return field(default_factory=lambda: list(default), metadata={"doc": doc})


def text(doc: str = "", *, default: Any = MISSING):
    if default is MISSING:
        return field(metadata={"doc": doc, "text": True})
    return field(default=default, metadata={"doc": doc, "text": True})


def flag(doc: str = "", *, default: Any = False):
    return field(default=default, metadata={"doc": doc, "flag": True})


@dataclasses.dataclass(kw_only=True)
class Record:
    """Base of the input records: plain dataclasses with keyword fields."""

    def __new__(cls, *args, **kwargs):
        # Python's own TypeError for a misspelt keyword names no field; this
        # names the nearest. Copies and pickles come through with no keywords.
        names = _field_names(cls)
        for key in kwargs:
            if key not in names:
                raise KorvaFieldError(key, f"{cls.__name__} has no field {key!r}{suggestion(key, names)}")
        if args:
            raise KorvaFieldError(None, f"{cls.__name__} takes its fields by name, such as "
                                        f"{cls.__name__}({', '.join(f'{f.name}=...' for f in dataclasses.fields(cls)[:2])})")
        return super().__new__(cls)

    def __setattr__(self, name: str, new_value: Any) -> None:
        # A misspelt field set on a record would be left out of the input unseen.
        if not name.startswith("_") and name not in _field_names(type(self)):
            raise KorvaFieldError(name, f"{type(self).__name__} has no field {name!r}"
                                        f"{suggestion(name, _field_names(type(self)))}")
        object.__setattr__(self, name, new_value)

    @classmethod
    def fields(cls, system: str | None = None):
        """A DataFrame of the fields of this record (of every record of the
        input model, for KorvaInput): class, field, meaning, the unit of the
        input file in US customary units and in SI, and the typical range in
        each (the engine's table of ranges); ``system`` ("USCS" or "SI")
        keeps the unit and range of that system alone. No built model needed."""
        return field_table(cls, system)

    def _write(self, w: "Writer", path: str) -> None:  # pragma: no cover - every record defines it
        raise NotImplementedError


def suggestion(name: str, names) -> str:
    """ "; did you mean 'diameter'?" for the nearest of ``names``, or ""."""
    import difflib

    near = difflib.get_close_matches(name, list(names), n=1, cutoff=0.6)
    if not near:
        lowered = {n.lower(): n for n in names}
        near = [lowered[name.lower()]] if name.lower() in lowered else []
    return f"; did you mean {near[0]!r}?" if near else ""


def _names_of_fields(cls: type) -> frozenset[str]:
    return frozenset(f.name for f in dataclasses.fields(cls)) if dataclasses.is_dataclass(cls) else frozenset()


# Cached by class. Typed as taking any class: typeshed's lru_cache asks for
# hashable arguments and takes a dataclass's class for its unhashable instances.
_field_names: Callable[[type], frozenset[str]] = functools.lru_cache(maxsize=None)(_names_of_fields)


def _range_text(key: str | None, system: str) -> str:
    if not key:
        return ""
    r = plausible_ranges()[key]
    low, high, unit = r["us"] if system == "USCS" else r["si"]
    return f"{_number_text(low)} to {_number_text(high)}" + (f" {unit}" if unit else "")


def _unit_text(kind: str | None, system: str) -> str:
    """The unit of a kind of value as the engine's table of data lines names it."""
    if kind is None:
        return ""
    units = data_lines()["units"].get(kind)
    unit = units["us" if system == "USCS" else "si"] if units else unit_of(kind, system)
    return "" if unit == "-" else unit


def field_rows(cls: type) -> list[dict]:
    """The fields of one record class, each with its meaning and its unit
    and typical range in both unit systems."""
    rows = []
    for f in dataclasses.fields(cls):
        meta = f.metadata
        kind = meta.get("kind")
        rows.append({"class": cls.__name__, "field": f.name, "meaning": meta.get("doc", ""),
                     "unit_uscs": _unit_text(kind, "USCS"), "unit_si": _unit_text(kind, "SI"),
                     "typical_uscs": _range_text(meta.get("plausible"), "USCS"),
                     "typical_si": _range_text(meta.get("plausible"), "SI")})
    return rows


def field_table(cls: type, system: str | None = None):
    import pandas as pd

    classes = [cls]
    if cls.__name__ == "KorvaInput":
        from . import public_records

        classes = public_records()
    rows = [row for c in classes for row in field_rows(c)]
    df = pd.DataFrame(rows, columns=["class", "field", "meaning", "unit_uscs", "unit_si", "typical_uscs",
                                     "typical_si"])
    if system is not None:
        if system not in ("USCS", "SI"):
            raise KorvaInputError("system", f"{system!r} is no unit system: give \"USCS\" or \"SI\"")
        keep = "uscs" if system == "USCS" else "si"
        df = df.rename(columns={f"unit_{keep}": "unit", f"typical_{keep}": "typical"})
        df = df[["class", "field", "meaning", "unit", "typical"]]
    return df


def field_docs(cls: type) -> str:
    """The docstring's list of fields: meaning, and the unit (with its
    typical range) in US customary units and in SI."""
    lines = ["", "", "Fields (unit in the input file: US customary | SI):", ""]
    for row in field_rows(cls):
        us, si = row["unit_uscs"], row["unit_si"]
        if row["typical_uscs"]:
            us, si = f"{us}, typically {row['typical_uscs']}".strip(", "), \
                f"{si}, typically {row['typical_si']}".strip(", ")
        units = f" [{us} | {si}]" if us or si else ""
        lines.append(f"- ``{row['field']}``: {row['meaning'] or row['field'].replace('_', ' ')}{units}")
    return "\n".join(lines)


def document(cls: type) -> None:
    """Adds the list of fields to a record class's docstring, once."""
    doc = cls.__dict__.get("__doc__") or ""
    if "Fields (unit in the input file" not in doc and dataclasses.is_dataclass(cls):
        cls.__doc__ = doc.rstrip() + field_docs(cls)


def join(path: str, name: str | int) -> str:
    if isinstance(name, int):
        return f"{path}[{name}]"
    return f"{path}.{name}" if path else name


def format_real(x: float) -> str:
    """The shortest text that reads back as the same double."""
    text = repr(float(x))
    return "0.0" if text == "-0.0" else text


class Writer:
    """Collects the lines of an input file. Every value goes through
    ``num`` or ``integer``, which convert values given with a unit and check
    the limits the field declares, naming the field's path on failure."""

    def __init__(self, system: str | None):
        self.system = system
        self.lines: list[str] = []
        # What the engine accepts but changes or warns of, told once the whole
        # text is written.
        self.warnings: list[KorvaInputWarning] = []
        self._warned: set[str] = set()
        # The values outside their typical range, and of them those inside
        # the range of the other unit system.
        self.out_of_range = 0
        self.fit_other_units = 0
        # The warnings of a load case that would find no solution, which a
        # slip of the units line explains as the engine's runtime error does.
        self.failures: list[KorvaInputWarning] = []
        # The field paths of the values written, each with its text, until the
        # line that holds it is written (a list of points is formatted whole
        # before its lines); a text of None goes on the next line.
        self._unplaced: list[tuple[str, str | None]] = []
        self._fields_of_line: dict[int, list[str]] = {}

    # ---- checks
    def fail(self, path: str, problem: str) -> KorvaInputError:
        return KorvaInputError(path, problem)

    def require(self, condition: bool, path: str, problem: str, also: tuple[str, ...] = ()) -> None:
        """Refuses field ``path`` unless ``condition`` holds; ``also`` names
        the fields it is checked against, whose lines the refusal names after its own."""
        if not condition:
            error = self.fail(path, problem)
            error.also_fields = list(also)
            raise error

    def warn(self, path: str, problem: str) -> None:
        self.warnings.append(KorvaInputWarning(path, problem))

    def warn_of_failure(self, path: str, problem: str) -> None:
        """A warning of a load case that would find no solution."""
        self.warn(path, problem)
        self.warnings[-1].forecast = True
        self.failures.append(self.warnings[-1])

    def check_plausible(self, number: float, key: str | None, where: str) -> None:
        """The engine's warning of a value outside its typical range, once per
        field however often the field is read."""
        if key is None or where in self._warned:
            return
        problem = plausible_range_warning(key, number, self.system)
        if problem is not None:
            self._warned.add(where)
            self.warn(where, problem)
            self.out_of_range += 1
            low, high, _unit = plausible_ranges()[key]["si" if self.system == "USCS" else "us"]
            self.fit_other_units += low <= number <= high

    def warn_of_other_unit_system(self, path: str) -> KorvaInputWarning | None:
        """Most values outside their typical range fit the other unit system
        (two at least, so that one slip of a unit does not pass for the
        file's): one warning on the units field ``path``, the cause of them
        all (row "units_line" of the table of cause lines), which the
        warnings of a load case without solution name as theirs too. Causes
        are (field path, key) until the text is written, which names their
        lines."""
        if self.system not in ("USCS", "SI") or self.out_of_range < 2 \
                or 2 * self.fit_other_units <= self.out_of_range:
            return None
        us = self.system == "USCS"
        warning = KorvaInputWarning(path, message_text(
            "values_fit_other_units", fit=self.fit_other_units, out=self.out_of_range,
            other="SI units" if us else "US customary units",
            read="US customary units (Units USCS)" if us else "SI units (Units SI)",
            should="Units SI" if us else "Units USCS"), causes=[(path, "units_line")])
        self.warnings.append(warning)
        for failure in self.failures:
            failure.problem += (f" {likely_cause('units')} most input values outside their typical range fit the "
                                "other unit system (the units line).")
            failure.causes = [(path, "units_line")]
        return warning

    def unit(self, kind: str) -> str:
        return unit_of(kind, self.system)

    def get(self, obj: Record, name: str, path: str, *, required: bool = True, **limits) -> Any:
        """The value of field ``name`` of ``obj`` in the file's unit, checked."""
        where = join(path, name)
        meta = _field_metadata(obj, name)
        raw = getattr(obj, name)
        if raw is None:
            if required:
                raise self.fail(where, "a value is required" + _doc_suffix(meta))
            return None
        kind = meta.get("kind", "ratio")
        number = self._number(raw, kind, where, meta.get("integer", False))
        bounds = {k: meta.get(k) for k in ("gt", "ge", "lt", "le")}
        bounds.update(limits)
        if number == 0 and meta.get("zero_read"):
            self._warn_of_zero(number, bounds, where, kind)
        else:
            self._check_bounds(number, bounds, where, kind)
        self.check_plausible(number, meta.get("plausible"), where)
        return number

    def _number(self, raw: Any, kind: str, where: str, integer: bool) -> float | int:
        if isinstance(raw, bool):
            raise self.fail(where, f"expected a number, got {raw!r}")
        if isinstance(raw, str):
            try:
                raw = parse_text(raw, unit_of(kind, self.system))
            except UnitError as e:
                raise self.fail(where, str(e)) from None
        quantity = as_quantity(raw)
        if quantity is not None:
            if integer:
                raise self.fail(where, f"expected a whole number without a unit, got {raw!r}")
            try:
                number: float | int = convert(quantity, kind, self.system)
            except UnitError as e:
                raise self.fail(where, str(e)) from None
        elif isinstance(raw, (int, float)) or _is_numpy_number(raw):
            number = raw.item() if hasattr(raw, "item") else raw
        else:
            raise self.fail(where, f"expected a number, got {raw!r}")
        if integer:
            if isinstance(number, float):
                if not number.is_integer():
                    raise self.fail(where, f"expected a whole number, got {number!r}")
                number = int(number)
            if not -(2**31) <= number < 2**31:
                raise self.fail(where, f"{number} is beyond the range of the file's integers")
            return int(number)
        number = float(number)
        if not math.isfinite(number):
            raise self.fail(where, f"expected a finite number, got {number!r}")
        if abs(number) > LARGEST_MAGNITUDE:
            raise self.fail(where, f"{number!r} is larger in magnitude than any quantity of a pile analysis")
        return number

    def _warn_of_zero(self, number: float, bounds: dict, where: str, kind: str) -> None:
        try:
            self._check_bounds(number, bounds, where, kind)
        except KorvaInputError as e:
            self.warn(where, f"{e.problem}; the engine takes it, but check the value")

    def _check_bounds(self, number: float, bounds: dict, where: str, kind: str) -> None:
        unit = self.unit(kind)
        shown = f"{number:g}" + ("" if unit in ("-", "") else f" {unit}")
        if bounds.get("gt") is not None and not number > bounds["gt"]:
            raise self.fail(where, f"must be above {bounds['gt']:g} (is {shown})")
        if bounds.get("ge") is not None and not number >= bounds["ge"]:
            raise self.fail(where, f"must be at least {bounds['ge']:g} (is {shown})")
        if bounds.get("lt") is not None and not number < bounds["lt"]:
            raise self.fail(where, f"must be below {bounds['lt']:g} (is {shown})")
        if bounds.get("le") is not None and not number <= bounds["le"]:
            raise self.fail(where, f"must be at most {bounds['le']:g} (is {shown})")

    def number(self, raw: Any, kind: str, where: str, *, integer: bool = False, **bounds) -> float | int:
        """A value that is not a field of a record (an item of a point list)."""
        if raw is None:
            raise self.fail(where, "a value is required")
        number = self._number(raw, kind, where, integer)
        self._check_bounds(number, bounds, where, kind)
        return number

    def fmt(self, raw: Any, kind: str, where: str, *, integer: bool = False, **bounds) -> str:
        number = self.number(raw, kind, where, integer=integer, **bounds)
        text = str(number) if isinstance(number, int) else format_real(number)
        self.written(where, text)
        return text

    def points(self, values: Any, path: str, kinds: tuple[str, ...], *, minimum: int = 0,
               maximum: int | None = None, what: str = "points") -> list[list[str]]:
        """A list of points (tuples of numbers of the given kinds), formatted."""
        out = []
        for i, point in enumerate(check_list(self, values, path, minimum=minimum, maximum=maximum, what=what)):
            where = join(path, i)
            if not isinstance(point, (tuple, list)) or len(point) != len(kinds):
                raise self.fail(where, f"expected a point of {len(kinds)} values, got {point!r}")
            out.append([self.fmt(v, k, join(where, j)) for j, (v, k) in enumerate(zip(point, kinds))])
        return out

    # ---- writing
    def num(self, obj: Record, name: str, path: str, **limits) -> str:
        number = self.get(obj, name, path, **limits)
        text = str(number) if isinstance(number, int) else format_real(number)
        self.written(join(path, name), text)
        return text

    def written(self, where: str, text: str | None) -> str | None:
        """``text``, the value of field ``where`` as it goes on a line of the
        file (None: the field is the whole of the next line's meaning)."""
        self._unplaced.append((where, text))
        return text

    def line(self, *parts: str) -> None:
        self.lines.append(" ".join(parts))
        # The fields whose values this line holds, each taken once, in order.
        remaining = list(parts)
        fields: list[str] = []
        left: list[tuple[str, str | None]] = []
        for where, text in self._unplaced:
            if text is None:
                fields.append(where)
            elif text in remaining:
                remaining.remove(text)
                fields.append(where)
            else:
                left.append((where, text))
        self._unplaced = left
        if fields:
            self._fields_of_line[len(self.lines)] = fields

    def line_fields(self) -> LineFields:
        """For each line (from 1) that holds values of the model, the field
        path that wrote it: the field itself, or the record that the fields of
        a line of several values share (``soil_layers[1]``); with the
        warnings of the text."""
        return LineFields({n: common_path(fields) for n, fields in self._fields_of_line.items()},
                          warnings=self.warnings)

    def line_of(self, path: str) -> int | None:
        """The first line that holds field ``path``, or a field within it."""
        for n, fields in sorted(self._fields_of_line.items()):
            if any(f == path or f.startswith(path + ".") or f.startswith(path + "[") for f in fields):
                return n
        return None

    def values(self, obj: Record, path: str, *names: str) -> None:
        """Each named field on a line of its own."""
        for name in names:
            self.line(self.num(obj, name, path))

    def text_line(self, obj: Record, name: str, path: str) -> None:
        """A field written as a whole line of text."""
        value_ = getattr(obj, name)
        where = join(path, name)
        if not isinstance(value_, str):
            raise self.fail(where, f"expected a text, got {value_!r}")
        if "\n" in value_ or "\r" in value_:
            raise self.fail(where, "a text line cannot hold a line break")
        if len(value_) > 256:
            raise self.fail(where, "a text line holds at most 256 characters")
        self.written(where, None)
        self.line(value_)

    def text(self) -> str:
        return "\n".join(self.lines) + "\n"


class LineFields(dict):
    """For each line (from 1) of a written input that holds values of the
    model, the field path that wrote it; ``warnings`` holds the model's
    warnings of that text (KorvaInputWarning), each with its field and
    line, which a run's errors are linked to."""

    def __init__(self, *args, warnings=(), **kwargs):
        super().__init__(*args, **kwargs)
        self.warnings = list(warnings)

    def __reduce__(self):
        return type(self), (dict(self),), {"warnings": self.warnings}


def common_path(paths: list[str]) -> str:
    """The longest field path that each of ``paths`` lies within."""
    steps = [re.findall(r"\[\d+\]|[^.\[]+", p) for p in paths]
    shared = []
    for step in zip(*steps):
        if any(s != step[0] for s in step):
            break
        shared.append(step[0])
    return "".join(s if s.startswith("[") or i == 0 else "." + s for i, s in enumerate(shared))


def _is_numpy_number(raw: Any) -> bool:
    return type(raw).__module__ == "numpy" and hasattr(raw, "item")


def _field_metadata(obj: Record, name: str) -> dict:
    return _class_metadata(type(obj)).get(name, {})


def _metadata_of_fields(cls: type) -> dict[str, dict]:
    return {f.name: dict(f.metadata) for f in dataclasses.fields(cls)} if dataclasses.is_dataclass(cls) else {}


_class_metadata: Callable[[type], dict[str, dict]] = functools.lru_cache(maxsize=None)(_metadata_of_fields)


def _doc_suffix(meta: dict) -> str:
    doc = meta.get("doc")
    return f" ({doc})" if doc else ""


def check_list(w: Writer, values: Any, path: str, *, minimum: int = 0, maximum: int | None = None,
               what: str = "items") -> list:
    """A list field: present, a list, and of an allowed length."""
    if values is None:
        raise w.fail(path, "a list is required")
    if not isinstance(values, (list, tuple)):
        raise w.fail(path, f"expected a list of {what}, got {type(values).__name__}")
    if len(values) < minimum:
        raise w.fail(path, f"needs at least {minimum} {what} (has {len(values)})")
    if maximum is not None and len(values) > maximum:
        raise w.fail(path, f"holds at most {maximum} {what} (has {len(values)})")
    return list(values)


# ---------------------------------------------------------------- lines of the file read
# A model read from a file keeps, on each record, the line of the file that
# held each of its values (``_lines``: field name -> line, or for a list
# field a list of the same shape, None where a value was not read from a
# line), so that its warnings and refusals name the user's lines whatever
# order the sections stand in. The lines move with the records when a list
# is reordered; a record made in code holds none.

def take_source_lines(record: Record) -> None:
    """Replaces each value read (ReadReal, ReadWhole, carrying its line) in
    ``record`` and the records within it by the plain number, keeping the
    lines in each record's ``_lines``."""
    lines = record.__dict__.setdefault("_lines", {})
    for f in dataclasses.fields(record):
        plain, shape = _untagged(getattr(record, f.name))
        object.__setattr__(record, f.name, plain)
        if _first_of(shape) is not None:
            lines[f.name] = shape


def _untagged(v: Any) -> tuple[Any, Any]:
    if isinstance(v, (ReadReal, ReadWhole)):
        return (int(v) if isinstance(v, ReadWhole) else float(v)), v.line
    if isinstance(v, Record):
        take_source_lines(v)
        return v, None
    if isinstance(v, (list, tuple)):
        pairs = [_untagged(x) for x in v]
        return type(v)(p for p, _s in pairs), [s for _p, s in pairs]
    if isinstance(v, dict):
        keyed = {k: _untagged(x) for k, x in v.items()}
        return {k: p for k, (p, _s) in keyed.items()}, {k: s for k, (_p, s) in keyed.items()}
    return v, None


def _inside(shape: Any, step: Any) -> Any:
    """The part of a shape of lines at one step of a field path."""
    if isinstance(shape, dict):
        return shape.get(step)
    if isinstance(shape, list) and isinstance(step, int) and -len(shape) <= step < len(shape):
        return shape[step]
    return None


def _first_of(shape: Any) -> int | None:
    """The first line of a shape of lines (an int, None or a list of them)."""
    if isinstance(shape, (list, dict)):
        found = [n for n in (_first_of(s) for s in (shape.values() if isinstance(shape, dict) else shape))
                 if n is not None]
        return min(found) if found else None
    return shape


def record_first_line(obj: Any) -> int | None:
    """The first line of the file that holds a value of a record (or of a
    list of them), the records within it included; None when none was read."""
    found: list[int] = []
    if isinstance(obj, Record):
        found += [n for n in map(_first_of, obj.__dict__.get("_lines", {}).values()) if n is not None]
        children = [getattr(obj, f.name) for f in dataclasses.fields(obj)]
    elif isinstance(obj, (list, tuple)):
        children = list(obj)
    else:
        return None
    for child in children:
        if isinstance(child, (Record, list, tuple)):
            n = record_first_line(child)
            if n is not None:
                found.append(n)
    return min(found) if found else None


def source_lines(root: Record, steps: list) -> list[int]:
    """Every line of the file read that holds the value at the field path of
    ``steps`` (a point of a curve may span two), the first that source_line
    names; none when the model holds no line of it."""
    first = source_line(root, steps)
    if first is None:
        return []
    obj: Any = root
    shape: Any = None
    for step in steps:
        if shape is not None:
            shape = _inside(shape, step)
        elif isinstance(obj, Record) and isinstance(step, str):
            shape = obj.__dict__.get("_lines", {}).get(step)
        try:
            obj = obj[step] if isinstance(obj, (list, tuple, dict)) else getattr(obj, step)
        except (AttributeError, IndexError, KeyError, TypeError):
            break
    every = sorted(set(_flat(shape)))
    return [first] + [n for n in every if n != first]


def _flat(shape: Any) -> list[int]:
    if isinstance(shape, (list, dict)):
        return [n for s in (shape.values() if isinstance(shape, dict) else shape) for n in _flat(s)]
    return [] if shape is None else [shape]


def source_line(root: Record, steps: list) -> int | None:
    """The line of the file read that holds the value at the field path of
    ``steps`` (korva.model.input.parse_path) of the model ``root``: the
    value's own line; for a record, a list or a value not read from a line
    (left out, read as a null), the first line of the record holding it
    (the model's own fields excepted, which span the file); None when the
    model holds no line of it."""
    obj: Any = root
    shape: Any = None
    holder: Any = None  # the innermost record or list below the root
    line = None
    for step in steps:
        if shape is not None:
            shape = _inside(shape, step)
            line = shape if isinstance(shape, int) else line
        if isinstance(obj, Record) and isinstance(step, str):
            own = obj.__dict__.get("_lines", {}).get(step)
            shape, line = (None, own) if isinstance(own, int) else (own, None)
        try:
            obj = obj[step] if isinstance(obj, (list, tuple, dict)) else getattr(obj, step)
        except (AttributeError, IndexError, KeyError, TypeError):
            return line
        if isinstance(obj, (Record, list, tuple)) and obj is not root:
            holder = obj
    if line is None and isinstance(shape, (list, dict)):
        line = _first_of(shape)
    if line is None and holder is not None:
        line = record_first_line(obj if isinstance(obj, (Record, list, tuple)) else holder)
    return line


def walk_fields(obj: Any, path: str = "") -> Iterator[tuple[str, Any, dict]]:
    """Every field of a record tree: (path, value, metadata)."""
    if dataclasses.is_dataclass(obj):
        children = [(join(path, f.name), getattr(obj, f.name), dict(f.metadata)) for f in dataclasses.fields(obj)]
    else:
        children = [(join(path, i), v, {}) for i, v in enumerate(obj)]
    for p, v, meta in children:
        if dataclasses.is_dataclass(v) or isinstance(v, list):
            yield from walk_fields(v, p)
        else:
            yield p, v, meta
