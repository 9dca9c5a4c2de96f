"""The engine's ratio checks (the table ``ratio_checks`` of the format
tables): a value weighed against the magnitude its neighbours imply (a user
p-y resistance against the overburden times the width, a cap's rotational
stiffness against the pile's own, a moment of inertia against the area times
the depth squared, an axial thrust against the squash load). A ratio
outside its range from practice is warned of with the engine's words and the
slip of unit that brings it back; a thrust of a load case beyond the squash
load of a section is refused, as the engine refuses it (input error 37).

The values are weighed as the engine weighs them: in the file's units, but
with the dimensions of a section in metres in SI files (the engine reads
them in millimetres and keeps them in metres)."""
from __future__ import annotations

import functools
import math
from dataclasses import dataclass
from typing import Any

from ..errors import KorvaInputError
from ..format_tables import message_parts, message_text, messages, outside_typical_range, tables
from ._base import Writer, join
from .loading import load_type_code

@functools.lru_cache(maxsize=None)
def _references() -> dict[str, dict]:
    return {row["key"]: row for row in tables()["ratio_references"]}


def reference_magnitude(key: str, system: str) -> float:
    """A magnitude of practice the engine weighs values with, in the stress
    unit of ``system`` (psi in "USCS", kPa in "SI"): the moduli of steel and
    of the reference concrete, the soil of the characteristic length, the
    yield stress of structural steel, the crushing stress of a strong
    concrete, the strain that squashes an elastic section."""
    row = _references()[key]
    return float(row["us"] if system == "USCS" else row["si"])


def ratio_rows() -> dict[str, dict]:
    """The rows of the engine's table, by key."""
    return {row["key"]: row for row in tables()["ratio_checks"]}


def _short(x: float) -> str:
    """A bound of a range as the engine writes it."""
    a = abs(x)
    if a == 0:
        return "0"
    if a < 1e-3 or a >= 1e6:
        return f"{x:.2E}"
    return f"{x:.6f}".rstrip("0").rstrip(".")


def _inside(row: dict, ratio: float) -> bool:
    low, high = row["range"]
    return math.isfinite(ratio) and low <= ratio <= high


def unit_slip(row: dict, ratio: float, system: str) -> str | None:
    """The slip of unit that brings ``ratio`` back into its range, the one
    nearest the row's usual ratio when several do."""
    high = row["range"][1]
    middle = row["typical"]
    best, distance = None, 0.0
    for slip in row["slips"]:
        text = slip["us" if system == "USCS" else "si"]
        if not text or slip["above"] != (ratio > high):
            continue
        corrected = ratio / slip["factor"] if slip["above"] else ratio * slip["factor"]
        if not _inside(row, corrected):
            continue
        d = abs(math.log(corrected / middle))
        if best is None or d < distance:
            best, distance = text, d
    return best


def ratio_sentences(key: str, ratio: float, system: str, swapped: bool = False) -> tuple[str, str]:
    """The engine's two sentences: the ratio against its range and what it
    means, then the likely slip."""
    row = ratio_rows()[key]
    low, high = row["range"]
    meaning = row["above"] if ratio > high else row["below"]
    first = message_text("ratio_outside_practice" if meaning else "ratio_outside_practice_plain",
                         quantity=row["quantity"][0].upper() + row["quantity"][1:], ratio=f"{ratio:.2E}",
                         reference=row["reference"], low=_short(low), high=_short(high), meaning=meaning)
    second = message_text("check_value_and_unit")
    if swapped:
        second = message_text("ratio_swapped", swapped=row["swapped"])
    else:
        slip = unit_slip(row, ratio, system)
        if slip:
            second = message_text("ratio_unit_slip", slip=slip)
    return first, second


def _outside(w: Writer, key: str, ratio: float) -> bool:
    """Whether the ratio is told: outside the range, and above it only with
    a slip of unit that explains it where the row asks for one."""
    row = ratio_rows()[key]
    if not math.isfinite(ratio) or _inside(row, ratio):
        return False
    return not (row["above_only_with_slip"] and ratio > row["range"][1]) or unit_slip(row, ratio, w.system or "") \
        is not None


def _within(key: str, ratio: float) -> bool:
    return _inside(ratio_rows()[key], ratio)


def _warn(w: Writer, key: str, ratio: float, path: str, swapped: bool = False) -> None:
    first, second = ratio_sentences(key, ratio, w.system or "", swapped)
    w.warn(path, f"{first} {second}")


# ---------------------------------------------------------------- sections
def _val(w: Writer, obj: Any, name: str, kind: str, path: str) -> float | None:
    raw = getattr(obj, name, None)
    if raw is None:
        return None
    x = float(w.number(raw, kind, join(path, name)))
    if w.system == "SI":  # millimetres as read, metres as the engine weighs them
        x /= {"dimension": 1e3, "area": 1e6, "inertia": 1e12}.get(kind, 1.0)
    return x


def _cls(section: Any) -> str:
    return type(section).__name__


def _pipe(section: Any) -> bool:
    return getattr(section, "diameter", None) is not None and _cls(section) in ("ElasticAISC", "AISCSection")


def section_width(w: Writer, s: Any, path: str) -> float | None:
    """The width of a section against the soil (in or m)."""
    name = _cls(s)
    weak = getattr(s, "axis", "strong") == "weak"
    if name == "ElasticHPile" and weak:
        return _val(w, s, "depth", "dimension", path)
    if name == "ElasticAISC" and weak and not _pipe(s):
        return _val(w, s, "depth", "dimension", path)
    for field in ("diameter", "width", "diameter_top", "width_top", "flange_width", "hole_diameter"):
        if getattr(s, field, None) is not None:
            return _val(w, s, field, "dimension", path)
    return None


def _bending_depth(w: Writer, s: Any, path: str) -> float | None:
    """The depth of an elastic section or AISC shape in the direction of the load."""
    name = _cls(s)
    if _pipe(s):
        return _val(w, s, "diameter", "dimension", path)
    if name in ("ElasticHPile", "ElasticAISC", "AISCSection"):
        return _val(w, s, "flange_width" if getattr(s, "axis", "strong") == "weak" else "depth", "dimension", path)
    for field in ("depth_top", "diameter_top", "pole_diameter_top"):
        if getattr(s, field, None) is not None:
            return _val(w, s, field, "dimension", path)
    return None


def _area_inertia(s: Any) -> tuple[str, str] | None:
    if hasattr(s, "area_top"):
        return "area_top", "inertia_top"
    if hasattr(s, "area") and hasattr(s, "inertia"):
        return "area", "inertia"
    return None


def _concrete_modulus(w: Writer, s: Any, path: str) -> float:
    concrete = getattr(s, "concrete", None)
    if concrete is None or getattr(concrete, "strength", None) is None:
        return 0.0
    fc = float(w.number(concrete.strength, "stress", join(join(path, "concrete"), "strength")))
    if fc <= 0:
        return 0.0
    return 57000.0 * math.sqrt(fc) if w.system == "USCS" else 4700.0 * math.sqrt(fc / 1000.0) * 1000.0


def _pipe_inertia(d: float, t: float) -> float:
    inner = max(d - 2.0 * t, 0.0)
    return math.pi / 64.0 * (d ** 4 - inner ** 4)


def _largest_user_ei(w: Writer, s: Any, path: str) -> tuple[float, str] | None:
    if _cls(s) != "UserCurveSection" or getattr(s, "form", "moment-ei") != "moment-ei":
        return None
    best: tuple[float, str] | None = None
    for t, curve in enumerate(s.curves or []):
        for i, point in enumerate(curve.points or []):
            where = join(join(join(join(path, "curves"), t), "points"), i)
            ei = float(w.number(point[1], "bending_stiffness", join(where, 1)))
            if best is None or ei > best[0]:
                best = (ei, where)
    return best


@dataclass
class _Section:
    """A pile section as the checks weigh it: what several checks read of it
    is worked out once, when first asked for."""
    w: Writer
    s: Any
    path: str

    @functools.cached_property
    def largest_user_ei(self) -> tuple[float, str] | None:
        return _largest_user_ei(self.w, self.s, self.path)

    @functools.cached_property
    def shape_ratio(self) -> float:
        return shape_plastic_moment_ratio(self.w, self.s, self.path)


def section_ei(x: _Section) -> float:
    """The bending stiffness of a section (lb-in2 or kN-m2), uncracked; 0 when unknown."""
    w, s, path = x.w, x.s, x.path
    name = _cls(s)
    ec = _concrete_modulus(w, s, path)
    v = lambda n, k="dimension": _val(w, s, n, k, path) or 0.0  # noqa: E731
    if name == "RectangularConcrete":
        return ec * v("width") * v("depth") ** 3 / 12.0
    if name == "DrilledShaft":
        return ec * math.pi / 64.0 * v("diameter") ** 4
    if name == "CasedShaft":
        return ec * math.pi / 64.0 * v("diameter") ** 4 + v("casing_modulus", "stress") * _pipe_inertia(
            v("diameter"), v("casing_thickness"))
    if name == "SteelPipe":
        return v("modulus", "stress") * _pipe_inertia(v("diameter"), v("wall_thickness"))
    if name == "PrestressedPile":
        d = v("diameter")
        return ec * {"round": math.pi / 64.0, "square": 1.0 / 12.0, "octagonal": 0.0547}.get(s.shape, 0.0) * d ** 4
    if name.startswith("Elastic"):
        pair = _area_inertia(s)
        return v("modulus", "stress") * v(pair[1], "inertia") if pair else 0.0
    if name == "HPile":
        bf, h, tf, tw = v("flange_width"), v("depth"), v("flange_thickness"), v("web_thickness")
        web = max(h - 2.0 * tf, 0.0)
        if s.axis == "weak":
            return v("modulus", "stress") * (2.0 * tf * bf ** 3 + web * tw ** 3) / 12.0
        return v("modulus", "stress") * (bf * h ** 3 - (bf - tw) * web ** 3) / 12.0
    if name == "AISCSection":
        return v("modulus", "stress") * v("inertia", "inertia")
    largest = x.largest_user_ei
    return largest[0] if largest else 0.0


def _plastic_modulus(w: Writer, s: Any, path: str) -> float:
    """The plastic modulus of an elastic pipe, H or AISC shape (in3 or m3), from its lines (at its top)."""
    v = lambda n: _val(w, s, n, "dimension", path) or 0.0  # noqa: E731
    if _cls(s) not in ("ElasticHPile", "ElasticAISC", "ElasticPipe"):
        return 0.0
    if _pipe(s) or _cls(s) == "ElasticPipe":
        d, t = (v("diameter_top"), v("wall_thickness_top")) if _cls(s) == "ElasticPipe" else (
            v("diameter"), v("wall_thickness"))
        return (d ** 3 - max(d - 2.0 * t, 0.0) ** 3) / 6.0
    bf, d, tf, tw = v("flange_width"), v("depth"), v("flange_thickness"), v("web_thickness")
    web = max(d - 2.0 * tf, 0.0)
    if getattr(s, "axis", "strong") == "weak":
        return tf * bf * bf / 2.0 + web * tw * tw / 4.0
    return bf * tf * (d - tf) + tw * web * web / 4.0


def _plastic_moment_name(s: Any) -> str:
    return "plastic_moment_top" if hasattr(s, "plastic_moment_top") else "plastic_moment"


def shape_plastic_moment_ratio(w: Writer, s: Any, path: str) -> float:
    """Mp / (Z fy) of an elastic-plastic steel shape whose dimensions give its
    plastic modulus, fy that of a structural steel; NaN for any other section."""
    name = _plastic_moment_name(s)
    if getattr(s, name, None) is None:
        return math.nan
    z = _plastic_modulus(w, s, path)
    mp = _val(w, s, name, "moment", path)
    if not z > 0 or mp is None:
        return math.nan
    return mp / (z * reference_magnitude("yield_stress", w.system or ""))


def _implied_yield_stress(x: _Section) -> float:
    """Mp / Z of an elastic-plastic steel shape when it is a yield stress of
    structural steel; 0 otherwise."""
    ratio = x.shape_ratio
    if not _within("plastic_moment_shape", ratio):
        return 0.0
    return ratio * reference_magnitude("yield_stress", x.w.system or "")


def moment_ei_squash_load(width: float, ei: float, system: str) -> float:
    """The squash load of a concrete section given by moment-EI curves: a
    rectangle of that width whose depth gives the largest EI with the
    reference concrete's modulus, crushed at 0.85 f'c of a strong concrete."""
    if not width > 0 or not ei > 0:
        return 0.0
    crushing, modulus = reference_magnitude("crushing_stress", system), reference_magnitude("concrete_modulus", system)
    return crushing * width * (12.0 * ei / (modulus * width)) ** (1.0 / 3.0)


def squash_load(x: _Section, computed: bool = False) -> float:
    """The squash load of a section (lb or kN), as the engine takes it; 0 when
    none, or when the run's section computations check the capacity
    (``computed``: ComputeEIOnly NO) of any section but an elastic one."""
    w, s, path = x.w, x.s, x.path
    name = _cls(s)
    largest = x.largest_user_ei
    if largest:
        return moment_ei_squash_load(_val(w, s, "diameter", "dimension", path) or 0.0, largest[0], w.system or "")
    if computed and not name.startswith("Elastic"):
        return 0.0
    v = lambda n, k="dimension": _val(w, s, n, k, path) or 0.0  # noqa: E731
    if name == "SteelPipe":
        d, t = v("diameter"), v("wall_thickness")
        return v("yield_stress", "stress") * math.pi * (d - t) * t
    if name == "HPile":
        bf, h, tf, tw = v("flange_width"), v("depth"), v("flange_thickness"), v("web_thickness")
        return v("yield_stress", "stress") * (2.0 * bf * tf + max(h - 2.0 * tf, 0.0) * tw)
    if name == "AISCSection":
        return v("yield_stress", "stress") * v("area", "area")
    if name.startswith("Elastic"):
        if hasattr(s, "area_top"):
            area = min(v("area_top", "area"), v("area_bottom", "area"))
        else:
            area = v("area", "area")
        fy = _implied_yield_stress(x)
        if fy > 0:
            return fy * area
        return reference_magnitude("squash_strain", w.system or "") * v("modulus", "stress") * area
    return 0.0


_DIMENSIONS = ("flange_width", "depth", "flange_thickness", "web_thickness")


def _check_shape_area(w: Writer, s: Any, path: str) -> None:
    """The area of an H shape against that of its flanges and web, named on
    the dimension whose correction by a factor of unit brings them together."""
    area = _val(w, s, "area", "area", path)
    dims = [_val(w, s, n, "dimension", path) for n in _DIMENSIONS]
    if not area or any(d is None for d in dims):
        return

    def plates(bf: float, d: float, tf: float, tw: float) -> float:
        return 2.0 * bf * tf + max(d - 2.0 * tf, 0.0) * tw

    reference = plates(*dims)  # type: ignore[arg-type]
    ratio = area / reference if reference > 0 else math.nan
    if not _outside(w, "shape_area_plates", ratio):
        return
    best: tuple[float, str] | None = None
    for k, name in enumerate(_DIMENSIONS):
        for f in (25.4, 1.0 / 25.4, 10.0, 0.1, 12.0, 1.0 / 12.0, 1000.0, 0.001):
            fixed = list(dims)
            fixed[k] = fixed[k] / f  # type: ignore[operator]
            r = area / plates(*fixed)  # type: ignore[arg-type]
            if _within("shape_area_plates", r) and (best is None or abs(math.log(r)) < best[0]):
                best = (abs(math.log(r)), name)
    _warn(w, "shape_area_plates", ratio, join(path, best[1] if best else "area"))


def _check_curve_thrusts(w: Writer, sections: list, cases: list) -> None:
    """The largest thrust of moment-EI curves against the load cases' largest."""
    thrusts = [(abs(float(w.number(c.axial_load, "force", join(join("load_cases", i), "axial_load")))), i)
               for i, c in enumerate(cases)]
    largest = max(thrusts, default=(0.0, -1), key=lambda t: (t[0], -t[1]))
    if not largest[0] > 0:
        return
    for i, s in enumerate(sections):
        if _cls(s) != "UserCurveSection" or not s.curves:
            continue
        where = join(join(join("sections", i), "curves"), len(s.curves) - 1)
        thrust = float(w.number(s.curves[-1].thrust, "force", join(where, "thrust")))
        if thrust > 0 and _outside(w, "user_curve_thrust", thrust / largest[0]):
            _warn(w, "user_curve_thrust", thrust / largest[0], join(where, "thrust"))


def _check_sections(w: Writer, sections: list[_Section]) -> None:
    system = w.system or ""
    for x in sections:
        s, path = x.s, x.path
        name = _cls(s)
        largest = x.largest_user_ei
        d = _val(w, s, "diameter", "dimension", path) if largest else None
        if largest and d:
            ratio = largest[0] / (reference_magnitude("concrete_modulus", system) * math.pi / 64.0 * d ** 4)
            if _outside(w, "user_moment_ei", ratio):
                _warn(w, "user_moment_ei", ratio, join(largest[1], 1))
        if name in ("ElasticHPile", "ElasticAISC"):
            e = _val(w, s, "modulus", "stress", path)
            # One slip, one warning: a modulus that its typical range tells
            # is not weighed against steel's too.
            if e is not None and not outside_typical_range("elastic_modulus", e, system):
                ratio = e / reference_magnitude("steel_modulus", system)
                if _outside(w, "steel_shape_modulus", ratio):
                    _warn(w, "steel_shape_modulus", ratio, join(path, "modulus"))
        if name in ("ElasticHPile", "ElasticAISC") and not _pipe(s):
            _check_shape_area(w, s, path)
        pair = _area_inertia(s)
        if pair and (name.startswith("Elastic") or name == "AISCSection"):
            a = _val(w, s, pair[0], "area", path)
            inertia = _val(w, s, pair[1], "inertia", path)
            depth = _bending_depth(w, s, path)
            if a and inertia and depth:
                ratio = inertia / (a * depth * depth)
                if _outside(w, "section_inertia_shape", ratio):
                    _warn(w, "section_inertia_shape", ratio, join(path, pair[1]),
                          _within("section_inertia_shape", a / (inertia * depth * depth)))
        moment = _plastic_moment_name(s)
        shape_ratio = x.shape_ratio if name.startswith("Elastic") else math.nan
        if math.isfinite(shape_ratio):
            if _outside(w, "plastic_moment_shape", shape_ratio):
                _warn(w, "plastic_moment_shape", shape_ratio, join(path, moment))
        elif name.startswith("Elastic") and getattr(s, moment, None) is not None and pair:
            mp = _val(w, s, moment, "moment", path)
            ei = (_val(w, s, "modulus", "stress", path) or 0.0) * (_val(w, s, pair[1], "inertia", path) or 0.0)
            depth = _bending_depth(w, s, path)
            if mp and mp > 0 and ei > 0 and depth:
                ratio = mp * depth / 2.0 / ei
                if _outside(w, "plastic_moment", ratio):
                    _warn(w, "plastic_moment", ratio, join(path, moment))


# ---------------------------------------------------------------- along the pile
def _width_at(w: Writer, sections: list, depth: float) -> float | None:
    top = 0.0
    for i, s in enumerate(sections):
        top += float(w.number(s.length, "depth", join(join("sections", i), "length")))
        if depth <= top or i == len(sections) - 1:
            return section_width(w, s, join("sections", i))
    return None


def _check_user_py(w: Writer, sections: list, layers: list) -> None:
    if not layers:
        return
    ground = float(w.number(layers[0].top, "depth", "soil_layers[0].top"))
    us = w.system == "USCS"
    for k, layer in enumerate(layers):
        if type(layer).__name__ != "UserPY":
            continue
        path = join("soil_layers", k)
        for end in ("top", "bottom"):
            depth = float(w.number(getattr(layer, end), "depth", join(path, end)))
            b = _width_at(w, sections, depth)
            curve = getattr(layer, f"curve_{end}") or []
            where = join(path, f"curve_{end}")
            if not b or b <= 0 or len(curve) < 2:
                continue
            ys = [float(w.number(p[0], "deflection", join(join(where, j), 0))) for j, p in enumerate(curve)]
            ps = [float(w.number(p[1], "force_per_length", join(join(where, j), 1))) for j, p in enumerate(curve)]
            j_p = max(range(len(ps)), key=lambda j: (ps[j], -j))
            j_y = max(range(len(ys)), key=lambda j: (ys[j], -j))
            gamma = float(w.number(getattr(layer, f"unit_weight_{end}"), "unit_weight", join(path, f"unit_weight_{end}")))
            gamma = gamma / 1728.0 if us else gamma
            below = max(depth - ground, 0.0) * (12.0 if us else 1.0)
            reference = gamma * (below + b) * b
            r_p = ps[j_p] / reference if reference > 0 and ps[j_p] > 0 else math.nan
            r_y = ys[j_y] / b if ys[j_y] > 0 else math.nan
            swapped = (reference > 0
                       and (_outside(w, "user_py_deflection", r_y) or _outside(w, "user_py_resistance", r_p))
                       and _within("user_py_deflection", ps[j_p] / b)
                       and _within("user_py_resistance", ys[j_y] / reference))
            if _outside(w, "user_py_deflection", r_y) or swapped:
                _warn(w, "user_py_deflection", r_y, join(where, j_y), swapped)
            if not swapped and _outside(w, "user_py_resistance", r_p):
                _warn(w, "user_py_resistance", r_p, join(where, j_p))


def _pile_length(w: Writer, sections: list) -> float:
    return sum(float(w.number(s.length, "depth", join(join("sections", i), "length"))) for i, s in enumerate(sections))


def _check_soil_movement(w: Writer, model: Any, length: float) -> None:
    profiles = [("soil_movement", model.soil_movement)] if model.soil_movement is not None else []
    profiles += [(join(join("load_cases", i), "soil_movement"), c.soil_movement)
                 for i, c in enumerate(model.load_cases or []) if getattr(c, "soil_movement", None) is not None]
    deepest: tuple[float, str] | None = None
    for where, points in profiles:
        for j, point in enumerate(points):
            x = float(w.number(point[0], "depth", join(join(where, j), 0)))
            if deepest is None or x > deepest[0]:
                deepest = (x, join(where, j))
    if deepest is not None and length > 0 and _outside(w, "soil_movement_depth", deepest[0] / length):
        _warn(w, "soil_movement_depth", deepest[0] / length, deepest[1])


def _check_head_restraints(w: Writer, sections: list[_Section], cases: list) -> None:
    ei = section_ei(sections[0])
    if not ei > 0:
        return
    own = ei / (ei / reference_magnitude("soil_modulus", w.system or "")) ** 0.25
    for i, case in enumerate(cases):
        if type(case).__name__ != "ShearRotationalStiffness":
            continue
        k = float(w.number(case.rotational_stiffness, "rotational_stiffness", join(join("load_cases", i),
                                                                                  "rotational_stiffness")))
        if k > 0 and _outside(w, "head_rotational_stiffness", k / own):
            _warn(w, "head_rotational_stiffness", k / own, join(join("load_cases", i), "rotational_stiffness"))


def _least_squash(sections: list[_Section], computed: bool) -> tuple[float, int] | None:
    squash = [(squash_load(x, computed), i) for i, x in enumerate(sections)]
    squash = [(p, i) for p, i in squash if p > 0]
    return min(squash) if squash else None


def _refuse(w: Writer, least: tuple[float, int], thrust: float, where: str, what: str) -> None:
    """Input error 37 on ``where`` when ``thrust`` is beyond the least squash
    load: the engine's Problem and Solution, after "input error 37: "."""
    ratio = abs(thrust) / least[0]
    if ratio > ratio_rows()["axial_thrust_squash"]["range"][1]:
        first, second = ratio_sentences("axial_thrust_squash", ratio, w.system or "")
        unit = "lb" if w.system == "USCS" else "kN"
        problem = message_text("thrust_beyond_squash_problem", what=what, thrust=_short(thrust), unit=unit,
                               section=least[1] + 1, squash=_short(least[0]), proportion=first)
        text = message_parts("thrust_beyond_squash", problem=problem,
                             solution=message_text("thrust_beyond_squash_solution", cause=second))
        number = messages()["thrust_beyond_squash"]["number"]
        raise KorvaInputError(where, f"input error {number}: {text[0].lower()}{text[1:]}")


def _refuse_thrusts(w: Writer, model: Any, sections: list[_Section], uses_lrfd: bool, computed: bool) -> None:
    """Every axial thrust against the least squash load: the load cases' (or
    the factored thrust of each LRFD combination, on the line of the load
    group that gives the most of it), the pushover's and the buckling study's
    largest."""
    least = _least_squash(sections, computed)
    if least is None:
        return
    lrfd = getattr(model, "lrfd", None)
    if uses_lrfd and lrfd is not None:
        groups = []
        for g, load in enumerate(lrfd.loads or []):
            where = join(join("lrfd.loads", g), "axial_load")
            groups.append((load_type_code(w, load.load_type, join(join("lrfd.loads", g), "load_type")),
                           float(w.number(load.axial_load, "force", where)), where, g))
        for c, combination in enumerate(lrfd.combinations or []):
            factors = combination.factor_list(w, join("lrfd.combinations", c))
            parts = [(factors[t - 1] * thrust, where, g) for t, thrust, where, g in groups]
            if parts:
                largest = max(parts, key=lambda p: (abs(p[0]), -p[2]))
                _refuse(w, least, sum(p[0] for p in parts), largest[1],
                        message_text("thrust_of_lrfd_combination", combination=c + 1, group=largest[2] + 1))
    elif not uses_lrfd:
        for i, case in enumerate(model.load_cases or []):
            where = join(join("load_cases", i), "axial_load")
            _refuse(w, least, float(w.number(case.axial_load, "force", where)), where,
                    message_text("thrust_of_load_case", case=i + 1))
    pushover = getattr(model, "pushover", None)
    if pushover is not None and getattr(pushover, "axial_load", None) is not None:
        _refuse(w, least, float(w.number(pushover.axial_load, "force", "pushover.axial_load")),
                "pushover.axial_load", message_text("thrust_of_pushover"))
    buckling = getattr(model, "buckling", None)
    if buckling is not None and getattr(buckling, "max_load", None) is not None:
        _refuse(w, least, float(w.number(buckling.max_load, "force", "buckling.max_load")), "buckling.max_load",
                message_text("thrust_of_buckling_study"))


def _check_buckling(w: Writer, model: Any) -> None:
    buckling = getattr(model, "buckling", None)
    if buckling is None or getattr(buckling, "max_load", None) is None or not model.load_cases:
        return
    largest = max(abs(float(w.number(c.axial_load, "force", join(join("load_cases", i), "axial_load"))))
                  for i, c in enumerate(model.load_cases))
    if largest > 0:
        ratio = float(w.number(buckling.max_load, "force", "buckling.max_load")) / largest
        if _outside(w, "buckling_thrust", ratio):
            _warn(w, "buckling_thrust", ratio, "buckling.max_load")


def check_ratios(w: Writer, model: Any, solves: bool, uses_lrfd: bool) -> None:
    """Every row the model can weigh, as the engine weighs it once the whole
    input is read (US and SI files only): warnings on the value's field,
    the refusal of a load case's thrust beyond a section's squash load."""
    if w.system not in ("USCS", "SI") or not model.sections:
        return
    cases = model.load_cases or []
    sections = [_Section(w, s, join("sections", i)) for i, s in enumerate(model.sections)]
    if solves:
        _refuse_thrusts(w, model, sections, uses_lrfd, model.options.compute_ei_only is not None)
    try:
        _check_sections(w, sections)
        _check_user_py(w, model.sections, model.soil_layers or [])
        if cases:
            _check_head_restraints(w, sections, cases)
        _check_soil_movement(w, model, _pile_length(w, model.sections))
        if not uses_lrfd:
            _check_buckling(w, model)
            _check_curve_thrusts(w, model.sections, cases)
    except (KorvaInputError, TypeError, AttributeError, KeyError, ZeroDivisionError, OverflowError, ValueError):
        pass  # a value the checks of its own field refuse; no ratio from it
