"""The SOIL LAYERS section: one class per p-y criterion.

Every layer has its top and bottom depth below the pile head and each
property at its top and at its bottom (fields ``<name>_top`` and
``<name>_bottom``); the engine interpolates linearly within a layer. Depths
are in feet (US customary) or metres (SI); the unit of every property is in
``CRITERIA`` and in each class's ``units()``.
"""
from __future__ import annotations

import dataclasses
import re
import warnings
from dataclasses import dataclass
from typing import TYPE_CHECKING, Any, ClassVar

from .. import format_tables
from .._freeformat import LINE_LENGTH, LineReader, next_line_with_values, parse_integer, parse_real, zero_if_unset as _z
from ..units import Value, Whole, unit_of
from ._base import Record, Writer, check_list, join, value

MAX_LAYERS = 40
MAX_USER_PY_POINTS = 50


@dataclass(frozen=True)
class Item:
    """One property of a criterion's lines: name, kind of unit, limits."""

    name: str
    kind: str
    doc: str
    integer: bool = False
    single: bool = False  # one value for the layer, written on both lines
    default: object = None  # None: the value is required
    bounds: tuple = ()  # pairs such as ("ge", 0)
    plausible: str | None = None  # key of the typical range (korva.format_tables)
    zero_read: bool = False  # the engine reads a zero here and solves: warned of, not refused


_BOUNDS = {">=": "ge", ">": "gt", "<=": "le", "<": "lt"}


def _bounds(text: str) -> tuple:
    """The bounds of a field of the engine's tables, ">= 0, <= 100", as
    pairs ("ge", 0), ("le", 100)."""
    pairs = []
    for part in filter(None, (p.strip() for p in text.split(","))):
        sign, number = part.split()
        x = float(number)
        pairs.append((_BOUNDS[sign], int(x) if x == int(x) else x))
    return tuple(pairs)


def _item(f: dict[str, Any]) -> Item:
    """The item of a field of a criterion's property line in the engine's
    tables (the criterion's descriptor)."""
    doc = f["meaning"] + (f" (0: {f['zero_means']})" if f["zero_means"] else "")
    return Item(f["key"], f["unit"], doc, integer=f["type"] == "integer", single=f["layer_constant"],
                default=0.0 if f["optional"] else None, bounds=_bounds(f["bounds"]), plausible=f["range"] or None,
                zero_read=f["zero_read"])


def _criteria() -> list[tuple[int, str, str, str, tuple[Item, ...]]]:
    """Code, class name, the engine's name, description and the items after
    the unit weight on each of the two lines of every criterion read from
    property lines, from the criteria's descriptors in the engine's tables."""
    entries = {e["code"]: e for e in format_tables.data_lines()["code_tables"]["criterion"]["entries"]}
    return [(c["code"], c["class"], c["name"], c["meaning"],
             tuple(_item(f) for f in entries[c["code"]]["lines"][0]["fields"][1:]))
            for c in format_tables.criteria() if c["reading"] == "property_lines"]


CRITERIA: list[tuple[int, str, str, str, tuple[Item, ...]]] = _criteria()

# The older name of E50 in the fields of the layers (e50_top, e50_bottom):
# still taken, with a DeprecationWarning.
_OLD_NAMES = {"e50": "E50"}


@dataclass(kw_only=True)
class SoilLayer(Record):
    """Base of the soil layers: depths of its top and bottom below the pile head."""

    code: ClassVar[int] = 0
    engine_name: ClassVar[str] = ""
    items: ClassVar[tuple[Item, ...]] = ()
    _old_names: ClassVar[dict[str, str]] = {}  # older names of fields, still taken

    def __new__(cls, *args: Any, **kwargs: Any) -> Any:
        return super().__new__(cls, *args, **{cls._old_names.get(k, k): v for k, v in kwargs.items()})

    def __setattr__(self, name: str, new_value: Any) -> None:
        super().__setattr__(_new_name(name) if name in self._old_names else name, new_value)

    top: Value = value("depth", plausible="layer_depth", doc="depth of the top of the layer below the pile head")
    bottom: Value = value("depth", plausible="layer_depth",
                          doc="depth of the bottom of the layer below the pile head")

    @classmethod
    def units(cls, system: str = "USCS") -> dict[str, str]:
        """The unit of each field in the input file of the unit system."""
        return {f.name: unit_of(f.metadata["kind"], system) for f in dataclasses.fields(cls) if "kind" in f.metadata}

    def _layer_line(self, w: Writer, path: str) -> None:
        top = w.get(self, "top", path)
        bottom = w.get(self, "bottom", path)
        w.require(bottom >= top, join(path, "bottom"), f"must be below the top of the layer ({bottom:g} is not "
                  f"below {top:g} {w.unit('depth')})")
        if bottom == top:
            # The engine takes a layer of no thickness and solves.
            w.warn(join(path, "bottom"), f"the layer has no thickness (its top and bottom are at {top:g} "
                   f"{w.unit('depth')})")
        w.line(str(self.code), w.num(self, "top", path), w.num(self, "bottom", path))

    def _write(self, w: Writer, path: str) -> None:
        self._layer_line(w, path)
        if self.code == 13:
            for end in ("top", "bottom"):
                w.require(w.get(self, f"intact_modulus_{end}", path) > 0 or w.get(self, f"mass_modulus_{end}", path) > 0,
                          join(path, f"intact_modulus_{end}"), "the intact rock modulus or the rock mass modulus must "
                          "be above zero")
        for end in ("top", "bottom"):
            parts = [w.num(self, f"unit_weight_{end}", path)]
            for item in self.items:
                name = item.name if item.single else f"{item.name}_{end}"
                parts.append(w.num(self, name, path))
            w.line(*parts)
        if self.code == 12:
            _warn_of_test_in_another_column(w, self, path)

    @classmethod
    def _read_lines(cls, r: LineReader, top: float, bottom: float, before_bottom=None) -> "SoilLayer":
        """The two property lines; ``before_bottom()`` is called between them."""
        kinds = "r" + "".join("i" if item.integer else "r" for item in cls.items)
        args: dict = {"top": top, "bottom": bottom}
        for end in ("top", "bottom"):
            if end == "bottom" and before_bottom is not None:
                before_bottom()
            values = r.values(kinds)
            args[f"unit_weight_{end}"] = _z(values[0])
            for item, v in zip(cls.items, values[1:]):
                name = item.name if item.single else f"{item.name}_{end}"
                if item.single and end == "bottom":
                    continue  # the engine keeps the top line's value through the layer
                args[name] = _z(v, integer=item.integer)
        return cls(**args)


# The columns of the field tests of a Piedmont residual soil, by test type.
_FIELD_TESTS = {1: ("spt_n", "SPT (N60)"), 2: ("cone_resistance", "CPT (qc)"), 3: ("dilatometer_modulus", "DMT"),
                4: ("pressuremeter_modulus", "PMT")}


def _warn_of_test_in_another_column(w: Writer, layer: SoilLayer, path: str) -> None:
    """A residual-soil line whose test type names a column that holds 0
    while another test's column holds a value: the curves would be made
    from the zero. Warned of on the first such line, as the engine warns."""
    number = int(path.rsplit("[", 1)[1].rstrip("]")) + 1 if path.endswith("]") else 1
    for end in ("top", "bottom"):
        test = w.get(layer, f"field_test_{end}", path)
        if test not in _FIELD_TESTS or w.get(layer, f"{_FIELD_TESTS[test][0]}_{end}", path) != 0.0:
            continue
        given = next((t for t, (name, _what) in _FIELD_TESTS.items()
                      if t != test and w.get(layer, f"{name}_{end}", path) != 0.0), None)
        if given is None:
            continue
        text = format_tables.message_text("field_test_in_another_column", layer=number, test=test,
                                          test_name=_FIELD_TESTS[test][1], given=given,
                                          given_name=_FIELD_TESTS[given][1])
        # The engine's sentence begins the warning; here it follows the field's path.
        w.warn(join(path, f"field_test_{end}"), text[0].lower() + text[1:])
        return


def _make_criterion(code: int, class_name: str, engine_name: str, description: str,
                    criterion_items: tuple[Item, ...]) -> type[SoilLayer]:
    fields: list[tuple[str, Any, Any]] = [
        ("unit_weight_top", Value, value("unit_weight", gt=0, zero_read=True, doc="effective unit weight at the top")),
        ("unit_weight_bottom", Value, value("unit_weight", gt=0, zero_read=True,
                                            doc="effective unit weight at the bottom"))]
    for item in criterion_items:
        bounds = dict(item.bounds)
        ends = [""] if item.single else ["_top", "_bottom"]
        for end in ends:
            default = dataclasses.MISSING if item.default is None else item.default
            f = value(item.kind, default=default, integer=item.integer, plausible=item.plausible,
                      zero_read=item.zero_read,
                      doc=item.doc + {"": "", "_top": " at the top", "_bottom": " at the bottom"}[end], **bounds)
            fields.append((item.name + end, Whole if item.integer else Value, f))
    # The list of fields, with their units, is added from the engine's tables (document()).
    doc = f"Soil layer of p-y criterion {code}, {description}."
    cls = dataclasses.make_dataclass(class_name, fields, bases=(SoilLayer,), kw_only=True,
                                     namespace={"code": code, "engine_name": engine_name, "items": criterion_items,
                                                "__doc__": doc, "__module__": __name__})
    _keep_old_names(cls, {f[0] for f in fields})
    return cls


def _new_name(name: str) -> str:
    stem, _, end = name.rpartition("_")
    new = f"{_OLD_NAMES[stem]}_{end}"
    warnings.warn(f"{name} is now called {new}", DeprecationWarning, stacklevel=3)
    return new


def _keep_old_names(cls: type, names: set[str]) -> None:
    """The fields of the older names as aliases of the new: given to the
    constructor, read and set."""
    old = {f"{o}_{end}": f"{n}_{end}" for o, n in _OLD_NAMES.items() for end in ("top", "bottom")
           if f"{n}_{end}" in names}
    if not old:
        return
    made = getattr(cls, "__init__")

    def __init__(self: Any, **values: Any) -> None:
        made(self, **{_new_name(k) if k in old else k: v for k, v in values.items()})

    __init__.__doc__ = made.__doc__
    setattr(cls, "__init__", __init__)
    setattr(cls, "_old_names", old)
    for name in old:
        setattr(cls, name, _alias(name))


def _alias(old: str) -> property:
    def get(self: Any) -> Any:
        return getattr(self, _new_name(old))

    return property(get)


_CLASSES: dict[int, type[SoilLayer]] = {_entry[0]: _make_criterion(*_entry) for _entry in CRITERIA}

if TYPE_CHECKING:
    # The classes of CRITERIA are made from the table when the module is
    # imported, which a type checker cannot follow: it is told their names,
    # that they are soil layers, and that their fields are the table's.
    class _TableLayer(SoilLayer):
        def __init__(self, *, top: Value, bottom: Value, **values: Any) -> None: ...
        def __getattr__(self, name: str) -> Any: ...

    class SoftClay(_TableLayer): ...
    class SoftClayJ(_TableLayer): ...
    class StiffClayFreeWater(_TableLayer): ...
    class StiffClayNoFreeWater(_TableLayer): ...
    class StiffClayNoFreeWaterK(_TableLayer): ...
    class Sand(_TableLayer): ...
    class APISand(_TableLayer): ...
    class LiquefiedSand(_TableLayer): ...
    class HybridLiquefiedSand(_TableLayer): ...
    class WeakRock(_TableLayer): ...
    class VuggyLimestone(_TableLayer): ...
    class Piedmont(_TableLayer): ...
    class MassiveRock(_TableLayer): ...
    class Loess(_TableLayer): ...
    class CementedSilt(_TableLayer): ...
    class ElasticSubgrade(_TableLayer): ...
else:
    globals().update({_entry[1]: _CLASSES[_entry[0]] for _entry in CRITERIA})


@dataclass(kw_only=True)
class UserPY(SoilLayer):
    """Soil layer of p-y criterion 17: p-y curves given at the top and the
    bottom of the layer, as (y, p) points starting at y = 0 with y rising
    (y in in or m, p in lb/in or kN/m)."""

    code: ClassVar[int] = 17
    engine_name: ClassVar[str] = "User p-y"

    unit_weight_top: Value = value("unit_weight", gt=0, zero_read=True, doc="effective unit weight at the top")
    unit_weight_bottom: Value = value("unit_weight", gt=0, zero_read=True, doc="effective unit weight at the bottom")
    curve_top: list = dataclasses.field(metadata={"doc": "(y, p) points of the curve at the top"})
    curve_bottom: list = dataclasses.field(metadata={"doc": "(y, p) points of the curve at the bottom"})

    def _write(self, w: Writer, path: str) -> None:
        self._layer_line(w, path)
        for end in ("top", "bottom"):
            where = join(path, f"curve_{end}")
            points = w.points(getattr(self, f"curve_{end}"), where, ("deflection", "force_per_length"),
                              minimum=2, maximum=MAX_USER_PY_POINTS)
            curve = [w.number(p[0], "deflection", join(join(where, i), 0)) for i, p in
                     enumerate(getattr(self, f"curve_{end}"))]
            w.require(curve[0] == 0.0, join(join(where, 0), 0), "a user p-y curve starts at y = 0")
            for i in range(1, len(curve)):
                w.require(curve[i] > curve[i - 1], join(join(where, i), 0),
                          "the deflections of a user p-y curve must rise from point to point")
            for i, p in enumerate(getattr(self, f"curve_{end}")):
                w.number(p[1], "force_per_length", join(join(where, i), 1), ge=0)
            w.line(w.num(self, f"unit_weight_{end}", path), str(len(points)))
            for y, p in points:
                w.line(y, p)

    @classmethod
    def _read_lines(cls, r: LineReader, top: float, bottom: float, before_bottom=None) -> "UserPY":
        args: dict = {"top": top, "bottom": bottom}
        k = len(r.layer_lines) + 1
        counted: tuple[int, str, str] | None = None  # the count line of the curve read last, as a cause

        def read_naming(kinds: str, alone: bool = False) -> list:
            # A point line left out, added or repeated makes the reader take
            # the next record's line in its place: the count of the curve is
            # where it lost step, named as the engine names it.
            if counted is not None:
                r.name_cause(counted[1], counted[0], counted[2])
            values = r.values(kinds, alone=alone)
            if counted is not None and counted in r.causes:
                r.causes.remove(counted)
            return values

        for end in ("top", "bottom"):
            gamma, n = read_naming("ri", alone=True)  # the count of points ends its line
            args[f"unit_weight_{end}"] = _z(gamma)
            n = n or 0
            if not 2 <= n <= MAX_USER_PY_POINTS:
                raise r.fail(f"the user p-y curve at the {end} of the layer has {n} points (2 to "
                             f"{MAX_USER_PY_POINTS})", in_section=False)
            counted = (r.line_number, "count_line",
                       format_tables.message_text("user_curve_count_lost_step", end=end, layer=k, count=n))
            args[f"curve_{end}"] = [tuple(_z(v) for v in read_naming("rr")) for _ in range(n)]
        return cls(**args)


_CLASSES[17] = UserPY
CRITERION_CLASSES = dict(_CLASSES)


def read_soil_layers(r: LineReader) -> list[SoilLayer]:
    r.section = "SOIL LAYERS"
    n = r.count("soil layers", MAX_LAYERS)
    layers = []
    # A property line seemingly left out of a layer above, named as the
    # likely cause of any error while a later layer is read, as the engine
    # names it (row "left_out_line" of the table of cause lines).
    sign: _LeftOutSign | None = None
    for k in range(1, n + 1):
        named = sign is not None
        if sign is not None:
            _name_left_out_line(r, sign)
        head = not named and k > 1 and _user_curve_head(r, k - 1)
        code, top, bottom = r.values("irr")
        if head:
            r.forget_causes()
        cls = CRITERION_CLASSES.get(code)
        if cls is None:
            raise r.fail(f"soil layer {k} has the p-y criterion code {code}, which names no criterion "
                         f"(1 to {max(CRITERION_CLASSES)})", in_section=False)
        if _z(bottom) < _z(top):
            raise r.fail(f"soil layer {k} has its bottom at {_z(bottom):g}, above its top at {_z(top):g}")
        layer_line = r.line_number
        top_line: list[int] = []

        def before_bottom(k=k, cls=cls, bottom=_z(bottom), top_line=top_line) -> None:
            # A bottom property line that cannot be read, where the line in
            # its place stands for one left out, names the layer's other line.
            top_line.append(r.line_number)
            if named:
                return
            in_place = _sign_of_left_out_line(r, k, n, cls, bottom, r.line_number, next_line_with_values(r))
            if in_place is not None:
                _name_left_out_line(r, in_place)

        layers.append(cls._read_lines(r, _z(top), _z(bottom), before_bottom))
        if named or (top_line and r.causes):
            r.forget_causes()
        if top_line and not named and k < n:
            sign = _sign_of_left_out_line(r, k, n, cls, _z(bottom), top_line[0], r.line_number)
        r.layer_lines.append((code, layer_line, _top_property_line(r, layer_line)))
    return layers


@dataclass(frozen=True)
class _LeftOutSign:
    layer: int  # the layer with one property line
    cls: type[SoilLayer]  # its criterion
    top_line: int  # its one property line, read as its top line
    line: int  # the line read in place of its bottom property line
    found: str  # what that line is, in words


def _reads_as_next_layer_line(text: str, bottom: float) -> int | None:
    """The criterion code of ``text`` when it reads as the line of the layer
    below a layer whose bottom is ``bottom``: a code of a criterion and two
    depths, the first that bottom; None when it does not."""
    words = text.replace("\t", " ").split(" ")
    words = [w for w in words if w]
    if len(words) != 3:
        return None
    code, top, below = parse_integer(words[0]), parse_real(words[1]), parse_real(words[2])
    if code not in CRITERION_CLASSES or top is None or below is None or top != bottom or below < top:
        return None
    return code


def _sign_of_left_out_line(r: LineReader, k: int, n: int, cls: type[SoilLayer], bottom: float, top_line: int,
                           line: int) -> _LeftOutSign | None:
    """The sign that ``line``, read as the bottom property line of layer k
    (of n), stands in place of one left out: the line of layer k + 1 or,
    after the last layer, a section keyword."""
    if line < 1:
        return None
    text = r.lines[line - 1]
    code = _reads_as_next_layer_line(text, bottom) if k < n else None
    if code is not None:
        found = (f"has the shape of the line of soil layer {k + 1} (criterion code {code}, its top at the bottom "
                 f"of soil layer {k})")
    elif k == n and text[:LINE_LENGTH].rstrip(" ") in format_tables.section_keywords():
        found = f'is the section keyword "{text[:LINE_LENGTH].rstrip(" ")}"'
    else:
        return None
    return _LeftOutSign(k, cls, top_line, line, found)


def _name_left_out_line(r: LineReader, sign: _LeftOutSign) -> None:
    entry = next(e for e in format_tables.data_lines()["code_tables"]["criterion"]["entries"]
                 if e["code"] == sign.cls.code)
    fields = [f["name"] for f in entry["lines"][0]["fields"]]
    r.name_cause("left_out_line", sign.top_line,
                 f"this line is the only property line of soil layer {sign.layer}: the one at its top (before this "
                 f"line) or at its bottom (after it) seems left out, as line {sign.line}, read as its bottom property "
                 f"line, {sign.found}. Each property line of soil layer {sign.layer} holds {len(fields)} "
                 f"value{'s' if len(fields) != 1 else ''} ({sign.cls.engine_name.strip()}): {', '.join(fields)}.")


def _user_curve_head(r: LineReader, k: int) -> bool:
    """Whether layer k, of a criterion with property lines, has a top
    property line that reads as the head of a user p-y curve (a unit weight
    and a whole count of points), named then as the likely cause of an error
    on the next layer line, as the engine names it."""
    code, layer_line, top_line = r.layer_lines[k - 1]
    words = [w for w in re.split(r"[ ,\t]+", r.text_of(top_line)) if w]
    if code == 17 or len(words) != 2 or not re.fullmatch(r"[0-9]{1,2}", words[1]):
        return False
    if not 2 <= int(words[1]) <= MAX_USER_PY_POINTS:
        return False
    r.name_cause("criterion_code", layer_line,
                 f"layer {k} is coded {code}, whose two property lines took line {top_line} "
                 f"(\"{r.text_of(top_line).strip()}\", a unit weight and a count of points?) and the line after it: "
                 "the head and first point of a user p-y curve, code 17 meant?")
    return True


def _top_property_line(r: LineReader, layer_line: int) -> int:
    """The line after the layer line that holds its top property values
    (blank lines before it are passed over, as the reader passes them)."""
    n = layer_line + 1
    while n <= len(r.lines) and not r.lines[n - 1].strip(" \t"):
        n += 1
    return n


def _numbers_on(text: str) -> list[float]:
    """The numbers of a line, none when one of its items is no number."""
    try:
        return [float(w) for w in text.replace(",", " ").replace("\t", " ").split()]
    except ValueError:
        return []


def _values_fit(entry: dict, values: list[float], system: str, need_ranged: bool) -> bool:
    """The values of a property line all inside the typical ranges of the
    fields of a criterion (fields without one pass); another criterion fits
    only when one of its values at least has a range to fit."""
    if not entry["lines"]:
        return False
    fields = entry["lines"][0]["fields"]
    if len(fields) != len(values):
        return False
    ranges = format_tables.plausible_ranges()
    ranged = False
    for f, v in zip(fields, values):
        r = ranges.get(f["range"]) if f["range"] else None
        if r is None:
            continue
        ranged = True
        low, high, _unit = r["us"] if system == "USCS" else r["si"]
        if not (v == 0.0 and r["zero_passes"]) and not low <= v <= high:
            return False
    return ranged or not need_ranged


def warn_of_criterion_codes(r: LineReader, system: str | None) -> None:
    """A layer whose top property line fits another criterion and not its
    own: the code on the layer line is the likely slip (a sand code on a
    clay), warned of as the engine warns of it, naming the layer line as
    the cause (row "criterion_code" of the table of cause lines)."""
    if system not in ("USCS", "SI"):
        return
    r.section = "SOIL LAYERS"
    entries = format_tables.data_lines()["code_tables"]["criterion"]["entries"]
    for k, (code, layer_line, line) in enumerate(r.layer_lines, start=1):
        own = next((e for e in entries if e["code"] == code), None)
        values = _numbers_on(r.text_of(line))
        if own is None or not own["lines"] or len(own["lines"][0]["fields"]) != len(values) \
                or _values_fit(own, values, system, False):
            continue
        fits = [e for e in entries if e["code"] != code and _values_fit(e, values, system, True)]
        if not fits:
            continue
        named = ", ".join(f"code {e['code']} ({e['meaning']})" for e in fits[:3])
        r.warn(f"soil layer {k} has p-y criterion code {code} ({own['meaning']}), but the values of its top "
               f"property line (line {line}) lie outside the typical ranges of that criterion and inside those of "
               f"{named}", line=layer_line, also=(line,),
               causes=[(layer_line, "criterion_code", "the criterion code on the layer line.")])


def write_soil_layers(w: Writer, layers, path: str) -> None:
    layers = check_list(w, layers, path, minimum=1, maximum=MAX_LAYERS, what="soil layers")
    w.line("SOIL LAYERS")
    w.line(str(len(layers)))
    for i, layer in enumerate(layers):
        where = join(path, i)
        w.require(isinstance(layer, SoilLayer), where,
                  f"expected a soil layer of one of the criteria, got {type(layer).__name__}")
        if i > 0:
            _check_layer_meets_the_one_above(w, layers[i - 1], layer, path, i)
        layer._write(w, where)


def _check_layer_meets_the_one_above(w: Writer, upper: SoilLayer, layer: SoilLayer, path: str, i: int) -> None:
    """A gap or an overlap between layers is the engine's to close: the layer
    below begins at the bottom of the one above, and the engine warns of it,
    naming both layers and depths. The model warns too and writes the depths
    as given."""
    above = w.get(upper, "bottom", join(path, i - 1))
    top = w.get(layer, "top", join(path, i))
    unit = w.unit("depth")
    if top == above:
        return
    kind = "gap" if top > above else "overlap"
    w.warn(join(join(path, i), "top"),
           f"the top of {join(path, i)} at {top:g} {unit} lies {'below' if top > above else 'above'} the bottom of "
           f"{join(path, i - 1)} at {above:g} {unit}; the engine closes the {kind}, taking soil layer {i + 1} of its "
           f"report to begin at {above:g} {unit}, and warns of it")
