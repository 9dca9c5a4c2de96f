"""The size of a load that follows from the pile and the soil: a rough
upper bound of the lateral load the soil can resist, from the ultimate
resistance of its layers (Broms-style: 9 c b in clay, 3 Kp sigma'v b in
sand, a multiple of qu b in rock), against which a load case's shear and
deflection are warned of before the run when they lie far beyond it. A
shear of 500000 meant as N where the file takes kN passes every check of
its own but leaves the case without solution; this tells it before."""
from __future__ import annotations

import math
from typing import Any

from ..errors import KorvaInputError
from ..format_tables import plausible_ranges
from ..units import FACTORS, KINDS, unit_of
from ._base import Writer, join

# A shear is warned of when it exceeds the soil's resistance by this
# factor: a slip of unit is a factor of a thousand (N for kN); a heavy
# but honest load is within a few times the rough estimate.
LOAD_FACTOR = 10.0
# The soil that resists a lateral load lies within this many pile widths
# below the ground, however long the pile.
ACTIVE_WIDTHS = 10.0
# An estimate needs the resistance of at least this many widths below the
# ground (a layer of no simple estimate, such as an elastic subgrade, ends it).
KNOWN_WIDTHS = 4.0
# A head deflection given for the case is warned of beyond this many pile widths.
DEFLECTION_WIDTHS = 1.0
_STEPS = 400

# The fields that give a section's width against the soil, in the order looked for.
_WIDTH_FIELDS = ("diameter", "width", "diameter_top", "width_top", "flange_width", "hole_diameter")


def _si(x: float, kind: str, system: str | None) -> float:
    """A value in the file's unit, in the SI base unit of its dimension."""
    table = FACTORS.get(KINDS[kind][0])
    return x if table is None else x * table[unit_of(kind, system)]


def _from_si(x: float, kind: str, system: str | None) -> float:
    return x / FACTORS[KINDS[kind][0]][unit_of(kind, system)]


def pile_width(w: Writer, sections: list, path: str = "sections") -> float | None:
    """The width of the head section against the soil, in metres (None when unknown)."""
    if not sections:
        return None
    head = sections[0]
    for name in _WIDTH_FIELDS:
        raw = getattr(head, name, None)
        if raw is not None:
            width = _si(w.number(raw, "dimension", join(join(path, 0), name)), "dimension", w.system)
            return width if width > 0 else None
    return None


def _property(w: Writer, layer: Any, name: str, kind: str, where: str, t: float,
              ends: dict | None = None) -> float | None:
    """A layer's property at the fraction ``t`` of its thickness, in SI; None when not given.
    ``ends`` keeps the values at the top and bottom of each layer once read:
    the sum below asks for them at each of its steps, for every variant of a
    study."""
    key = (where, name)
    if ends is None or key not in ends:
        top, bottom = getattr(layer, f"{name}_top", None), getattr(layer, f"{name}_bottom", None)
        if top is None:
            found = None
        else:
            a = _si(w.number(top, kind, join(where, f"{name}_top")), kind, w.system)
            found = (a, a if bottom is None else _si(w.number(bottom, kind, join(where, f"{name}_bottom")), kind,
                                                     w.system))
        if ends is None:
            ends = {}
        ends[key] = found
    known = ends[key]
    if known is None:
        return None
    return known[0] + (known[1] - known[0]) * t


def _resistance(w: Writer, layer: Any, where: str, t: float, x: float, stress: float, b: float,
                ends: dict | None = None) -> float | None:
    """The ultimate soil resistance per length (N/m) at depth ``x`` below the
    ground, with effective overburden ``stress`` (Pa); None for a criterion
    of no simple estimate (liquefied sand, elastic subgrade, user curves, ...)."""
    code = layer.code
    p = 0.0
    if code in (1, 2, 3, 4, 5, 15):
        c = _property(w, layer, "undrained_strength", "soil_stress", where, t, ends)
        if c is None:
            return None
        j = _property(w, layer, "j", "ratio", where, t, ends) if code == 2 else 0.5
        p += min(3.0 * c + stress + (j or 0.5) * c * x / b, 9.0 * c) * b
    if code in (6, 7, 15):
        phi = _property(w, layer, "friction_angle", "angle", where, t, ends)
        if phi is None:
            return None
        kp = math.tan(math.radians(45.0) + phi / 2.0) ** 2
        p += 3.0 * kp * stress * b
    if code == 9:
        sr = _property(w, layer, "residual_strength", "soil_stress", where, t, ends)
        if not sr:
            return None
        p += 9.0 * sr * b
    if code in (10, 11, 13):
        qu = _property(w, layer, "compressive_strength", "stress", where, t, ends)
        if qu is None:
            return None
        p += 5.2 * qu * b
    return p if code in (1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 15) else None


def soil_resistance(w: Writer, layers: list, pile_tip: float, b: float,
                    path: str = "soil_layers") -> tuple[float, float] | None:
    """A rough upper bound of the lateral load the soil resists (N), the
    ultimate resistance summed from the ground down to the pile tip or
    ``ACTIVE_WIDTHS`` widths below the ground, whichever comes first, and
    that depth below the ground (m); None when a layer there has no simple
    estimate (or, below ``KNOWN_WIDTHS`` widths, the depth where the
    estimate ends). ``pile_tip`` is in metres below the pile head."""
    if not layers:
        return None
    spans = []
    for i, layer in enumerate(layers):
        where = join(path, i)
        top = _si(w.number(layer.top, "depth", join(where, "top")), "depth", w.system)
        bottom = _si(w.number(layer.bottom, "depth", join(where, "bottom")), "depth", w.system)
        spans.append((top, bottom, layer, where))
    ground = spans[0][0]
    end = min(pile_tip, ground + ACTIVE_WIDTHS * b)
    if end <= ground:
        return None
    step = (end - ground) / _STEPS
    total, stress = 0.0, 0.0
    ends: dict = {}
    for k in range(_STEPS):
        z = ground + (k + 0.5) * step
        span = next((s for s in spans if s[0] <= z <= s[1]), None)
        if span is None:
            return None
        top, bottom, layer, where = span
        t = (z - top) / (bottom - top) if bottom > top else 0.0
        gamma = _property(w, layer, "unit_weight", "unit_weight", where, t, ends) or 0.0
        stress_mid = stress + gamma * step / 2.0
        p = _resistance(w, layer, where, t, z - ground, stress_mid, b, ends)
        if p is None:
            known = z - step / 2.0 - ground
            return (total, known) if known >= min(KNOWN_WIDTHS * b, end - ground) else None
        total += p * step
        stress += gamma * step
    return total, end - ground


def _force_slip(system: str | None) -> str:
    """The likely slip of a force far above its size, in the words of the
    engine's table of typical ranges (a force in N where SI takes kN)."""
    if system == "SI":
        for r in plausible_ranges().values():
            slip = r["slips"][3]
            if "forces are in" in slip:
                return slip[0].upper() + slip[1:] + "."
        return "In N? SI forces are in kN."
    return f"Check the value and its unit: US forces are in {unit_of('force', system)}."


def check_loads(w: Writer, sections: list, layers: list, cases: list, path: str = "load_cases") -> None:
    """Warn of a load case whose shear or moment lies far beyond what the
    soil can resist, or whose head deflection lies far beyond the pile's width."""
    if w.system not in ("USCS", "SI") or not cases:
        return
    try:
        _check_loads(w, sections, layers, cases, path)
    except (KorvaInputError, TypeError, AttributeError, KeyError, ZeroDivisionError, OverflowError):
        pass  # a value the checks of its own field refuse or warn of; no estimate from it


def _check_loads(w: Writer, sections: list, layers: list, cases: list, path: str) -> None:
    b = pile_width(w, sections)
    if b is None:
        return
    length = sum(_si(w.number(s.length, "depth", join(join("sections", i), "length")), "depth", w.system)
                 for i, s in enumerate(sections))
    bound: tuple[float, float] | None = None
    width = b  # known here, which a type checker does not carry into soil_bound()

    def soil_bound() -> tuple[float, float]:
        # Summed once, and only when a case has a shear or a moment to weigh.
        nonlocal bound
        if bound is None:
            bound = soil_resistance(w, layers, length, width) or (0.0, 0.0)
        return bound

    for i, case in enumerate(cases):
        where = join(path, i)
        shear = getattr(case, "shear", None)
        if shear is not None:
            resisted, depth = soil_bound()
            h = w.number(shear, "force", join(where, "shear"))
            if resisted > 0 and abs(_si(h, "force", w.system)) > LOAD_FACTOR * resisted:
                unit = unit_of("force", w.system)
                estimate = _from_si(resisted, "force", w.system)
                w.warn_of_failure(join(where, "shear"),
                       f"a pile-head shear of {h:g} {unit} is {abs(_si(h, 'force', w.system)) / resisted:,.0f} times "
                       f"a rough upper bound of what the soil can resist ({estimate:.3g} {unit}: its ultimate "
                       f"resistance down to {_from_si(depth, 'depth', w.system):.3g} {unit_of('depth', w.system)}); "
                       f"the pile head would move far beyond the pile's width and the case find no solution. "
                       + _force_slip(w.system))
        moment = getattr(case, "moment", None)
        if moment is not None:
            resisted, depth = soil_bound()
            m = w.number(moment, "moment", join(where, "moment"))
            # The soil's resistance acting at the whole depth it is summed over
            # is more than any moment it can resist.
            arm = resisted * depth
            if arm > 0 and abs(_si(m, "moment", w.system)) > LOAD_FACTOR * arm:
                unit = unit_of("moment", w.system)
                slip = ("In N-m? SI moments are in kN-m." if w.system == "SI"
                        else "Check the value and its unit: US moments are in in-lb.")
                w.warn_of_failure(join(where, "moment"),
                       f"a pile-head moment of {m:g} {unit} is {abs(_si(m, 'moment', w.system)) / arm:,.0f} times a "
                       f"rough upper bound of what the soil can resist ({_from_si(arm, 'moment', w.system):.3g} "
                       f"{unit}); the case would find no solution. {slip}")
        deflection = getattr(case, "deflection", None)
        if deflection is not None:
            y = w.number(deflection, "deflection", join(where, "deflection"))
            if abs(_si(y, "deflection", w.system)) > DEFLECTION_WIDTHS * b:
                unit = unit_of("deflection", w.system)
                slip = ("In millimetres? SI deflections are in metres." if w.system == "SI"
                        else "In millimetres? US deflections are in inches.")
                w.warn_of_failure(join(where, "deflection"),
                       f"a pile-head deflection of {y:g} {unit} is more than the pile's width "
                       f"({_from_si(b, 'deflection', w.system):.3g} {unit}). {slip}")
