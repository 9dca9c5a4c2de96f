"""Units of the input values, and values given with a unit of their own.

Every number of the input model is in the unit the input file uses for it,
which depends on the unit system of the options: US customary ("USCS": feet
along the pile, inches across it, pounds, psi, psf, pcf) or SI (metres along
the pile, millimetres across it, kN, kPa). ``unit_of(kind, system)`` names
it. A value may also be given as a :class:`Quantity` (or a text such as
``"0.9 m"``) in any unit of the right kind; it is converted to the file's
unit when the input is checked or written.
"""
from __future__ import annotations

import math
import re
from dataclasses import dataclass

# Each kind of value: its physical dimension and its unit in the US
# customary, SI and generic systems of the input file.
KINDS: dict[str, tuple[str, str, str, str]] = {
    "depth": ("length", "ft", "m", "L"),
    "dimension": ("length", "in", "mm", "L"),
    "deflection": ("length", "in", "m", "L"),
    "length": ("length", "in", "m", "L"),
    "soil_movement": ("length", "in", "mm", "L"),
    "stress": ("stress", "psi", "kPa", "F/L2"),
    "soil_stress": ("stress", "psf", "kPa", "F/L2"),
    "unit_weight": ("force/volume", "pcf", "kN/m3", "F/L3"),
    "subgrade_modulus": ("force/volume", "pci", "kN/m3", "F/L3"),
    "force": ("force", "lbs", "kN", "F"),
    "moment": ("moment", "in-lb", "kN-m", "F-L"),
    "force_per_length": ("force/length", "lb/in", "kN/m", "F/L"),
    "area": ("area", "in2", "mm2", "L2"),
    "inertia": ("inertia", "in4", "mm4", "L4"),
    "section_modulus": ("volume", "in3", "mm3", "L3"),
    "bending_stiffness": ("bending stiffness", "lb-in2", "kN-m2", "F-L2"),
    "curvature": ("curvature", "rad/in", "rad/m", "1/L"),
    "rotational_stiffness": ("moment", "in-lb/rad", "kN-m/rad", "F-L/rad"),
    "angle": ("angle", "deg", "deg", "deg"),
    "rotation": ("angle", "rad", "rad", "rad"),
    "blow_count": ("count", "blows/ft", "blows/0.3 m", "blows"),
    "percent": ("ratio", "%", "%", "%"),
    "ratio": ("ratio", "-", "-", "-"),
    "count": ("count", "-", "-", "-"),
    "code": ("code", "-", "-", "-"),
}

_LBF = 4.4482216152605
_IN = 0.0254
_FT = 0.3048

# Factor to the SI base unit of the dimension, by unit name.
FACTORS: dict[str, dict[str, float]] = {
    "length": {"m": 1.0, "mm": 1e-3, "cm": 1e-2, "km": 1e3, "in": _IN, "ft": _FT},
    "stress": {"Pa": 1.0, "kPa": 1e3, "MPa": 1e6, "GPa": 1e9, "psi": _LBF / _IN**2, "ksi": 1e3 * _LBF / _IN**2,
               "psf": _LBF / _FT**2, "ksf": 1e3 * _LBF / _FT**2},
    "force/volume": {"N/m3": 1.0, "kN/m3": 1e3, "MN/m3": 1e6, "pcf": _LBF / _FT**3, "pci": _LBF / _IN**3},
    "force": {"N": 1.0, "kN": 1e3, "MN": 1e6, "lbs": _LBF, "lb": _LBF, "lbf": _LBF, "kip": 1e3 * _LBF,
              "kips": 1e3 * _LBF},
    "moment": {"N-m": 1.0, "kN-m": 1e3, "MN-m": 1e6, "in-lb": _LBF * _IN, "ft-lb": _LBF * _FT,
               "in-kip": 1e3 * _LBF * _IN, "ft-kip": 1e3 * _LBF * _FT,
               "N-m/rad": 1.0, "kN-m/rad": 1e3, "in-lb/rad": _LBF * _IN, "ft-lb/rad": _LBF * _FT},
    "force/length": {"N/m": 1.0, "kN/m": 1e3, "lb/in": _LBF / _IN, "lb/ft": _LBF / _FT, "kip/ft": 1e3 * _LBF / _FT,
                     "kip/in": 1e3 * _LBF / _IN},
    "area": {"m2": 1.0, "cm2": 1e-4, "mm2": 1e-6, "in2": _IN**2, "ft2": _FT**2},
    "inertia": {"m4": 1.0, "cm4": 1e-8, "mm4": 1e-12, "in4": _IN**4, "ft4": _FT**4},
    "volume": {"m3": 1.0, "cm3": 1e-6, "mm3": 1e-9, "in3": _IN**3, "ft3": _FT**3},
    "bending stiffness": {"N-m2": 1.0, "kN-m2": 1e3, "lb-in2": _LBF * _IN**2, "kip-in2": 1e3 * _LBF * _IN**2},
    "curvature": {"rad/m": 1.0, "rad/mm": 1e3, "rad/in": 1.0 / _IN, "rad/ft": 1.0 / _FT},
    "angle": {"rad": 1.0, "deg": math.pi / 180.0},
}

SYSTEMS = ("USCS", "SI")


def unit_of(kind: str, system: str | None) -> str:
    """The unit of a kind of value in the input file of the unit system
    ("USCS", "SI", or None for the generic consistent units)."""
    _dimension, us, si, generic = KINDS[kind]
    return us if system == "USCS" else si if system == "SI" else generic


@dataclass(frozen=True)
class Quantity:
    """A value with its unit, such as ``Quantity(0.9, "m")``."""

    value: float
    unit: str

    def __str__(self) -> str:
        return f"{self.value:g} {self.unit}"


# What a numeric field of the input model takes: a number in the file's
# unit, a Quantity, a (value, unit) pair, or a text ("1200", "1.2 m").
Value = float | int | Quantity | str | tuple[float, str]
# What a whole-number field takes: an int, or the text of one ("80").
Whole = int | str


def Q(value: float, unit: str) -> Quantity:  # noqa: N802 - short, as in the formulas it stands for
    """A value with its unit: ``Q(0.9, "m")`` is ``Quantity(0.9, "m")``."""
    return Quantity(value, unit)


class UnitError(ValueError):
    pass


# A number as the input file writes one (no thousands separator, a point
# for the decimals), then what follows it.
_LEADING_NUMBER = re.compile(r"^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)(.*?)\s*$", re.S)


def parse_text(text: str, unit: str | None = None) -> float | Quantity:
    """A value given as text: a plain number ("1200", "2.5e-7") is that
    number in the file's unit (``unit``, named in the message); a number
    and a unit ("1200 mm", "500kN") a Quantity. Anything else raises
    UnitError saying it is not a number: "1,200" among them, since a comma
    could be a decimal comma as well as a thousands separator, and the
    file takes neither."""
    m = _LEADING_NUMBER.match(text)
    rest = m.group(2).strip() if m else ""
    if m and not rest:
        return float(m.group(1))
    if m and (rest[0].isalpha() or rest[0] in "%\u00b5\u00b0"):
        return Quantity(float(m.group(1)), rest)
    if "," in text:
        hint = ""
        if text.count(",") == 1:
            hint = f" (write {text.strip().replace(',', '')} or {text.strip().replace(',', '.')})"
        raise UnitError(f"expected a number, got {text!r}: a comma is read neither as a decimal point nor as a "
                        f"thousands separator{hint}")
    unit_text = f" (in {unit})" if unit and unit not in ("-", "") else ""
    raise UnitError(f"expected a number, got {text!r}: give a number{unit_text}, or a number followed by its unit")


def as_quantity(value) -> Quantity | None:
    """A Quantity for a Quantity, a (value, unit) pair or a text "0.9 m";
    None for a plain number or a text of one. A text that is neither
    raises UnitError."""
    if isinstance(value, Quantity):
        return value
    if isinstance(value, tuple) and len(value) == 2 and isinstance(value[1], str):
        return Quantity(value[0], value[1])
    if isinstance(value, str):
        parsed = parse_text(value)
        return parsed if isinstance(parsed, Quantity) else None
    return None


def convert(quantity: Quantity, kind: str, system: str | None) -> float:
    """The value of ``quantity`` in the input file's unit for ``kind``."""
    dimension = KINDS[kind][0]
    target = unit_of(kind, system)
    if quantity.unit == target:
        return float(quantity.value)
    table = FACTORS.get(dimension)
    if system not in SYSTEMS:
        raise UnitError(f"a value in {quantity.unit!r} cannot be converted to the generic units of an input "
                        "that names no unit system; give it as a plain number")
    if table is None or quantity.unit not in table:
        known = ", ".join(table) if table else target
        raise UnitError(f"{quantity.unit!r} is not a unit of {dimension} (expected {target}; known: {known})")
    return float(quantity.value) * table[quantity.unit] / table[target]
