"""The control and auxiliary sections: the shear curve at the pile tip,
p- and y-multipliers, the depths of printed p-y curves, and the controls
of the pile-head stiffness matrix, pushover and buckling analyses."""
from __future__ import annotations

from dataclasses import dataclass, field

from .. import format_tables
from .._freeformat import LineReader, next_line_with_values, zero_if_unset as _z
from ..units import Value, Whole
from ._base import Record, Writer, check_list, join, value

MAX_TIP_SHEAR_POINTS = 50
MAX_PY_MULTIPLIER_POINTS = 80
MAX_PY_OUTPUT_DEPTHS = 100
MAX_SPECIAL_STEPS = 101
MAX_PUSHOVER_DEFLECTIONS = 101


def write_tip_shear(w: Writer, points, path: str) -> None:
    rows = w.points(points, path, ("deflection", "force"), minimum=1, maximum=MAX_TIP_SHEAR_POINTS)
    displacements = [w.number(p[0], "deflection", "") for p in points]
    w.require(displacements[0] == 0.0, join(join(path, 0), 0), "the tip shear curve starts at zero displacement")
    for i in range(1, len(displacements)):
        w.require(displacements[i] > displacements[i - 1], join(join(path, i), 0),
                  "the displacements of the tip shear curve must rise from point to point")
    w.line("TIP SHEAR")
    w.line(str(len(rows)))
    for i, (disp, force) in enumerate(rows, start=1):
        w.line(str(i), disp, force)


def read_tip_shear(r: LineReader) -> list:
    r.section = "TIP SHEAR"
    n = r.count("tip shear points", MAX_TIP_SHEAR_POINTS)
    points = []
    for _ in range(max(n, 0)):
        _number, disp, force = r.values("irr")
        points.append((_z(disp), _z(force)))
    return points


def write_py_multipliers(w: Writer, points, path: str) -> None:
    rows = w.points(points, path, ("depth", "ratio", "ratio"), minimum=1, maximum=MAX_PY_MULTIPLIER_POINTS)
    for i, point in enumerate(points):
        pm = w.number(point[1], "ratio", join(join(path, i), 1), ge=0)
        ym = w.number(point[2], "ratio", join(join(path, i), 2), gt=0)
        # Group effects reduce the resistance: the engine warns of a
        # p-multiplier above 1 and a y-multiplier below 1.
        w.check_plausible(pm, "p_multiplier", join(join(path, i), 1))
        w.check_plausible(ym, "y_multiplier", join(join(path, i), 2))
    w.line("GROUP EFFECT FACTORS")
    w.line(str(len(rows)))
    for i, row in enumerate(rows, start=1):
        w.line(str(i), *row)


def read_py_multipliers(r: LineReader, used: bool) -> list:
    """The points; with the switch off only the count is read, as the engine reads it."""
    r.section = "GROUP EFFECT FACTORS"
    n = r.count("p-y multiplier points", MAX_PY_MULTIPLIER_POINTS)
    points = []
    if used:
        for _ in range(max(n, 0)):
            _number, depth, pm, ym = r.values("irrr")
            points.append((_z(depth), _z(pm), _z(ym)))
    return points


def write_py_output_depths(w: Writer, depths, path: str) -> None:
    depths = check_list(w, depths, path, minimum=1, maximum=MAX_PY_OUTPUT_DEPTHS, what="depths")
    texts = [w.fmt(d, "depth", join(path, i)) for i, d in enumerate(depths)]
    w.line("DEPTHS OF PRINTED P-Y CURVES")
    w.line(str(len(texts)))
    for i, t in enumerate(texts, start=1):
        w.line(str(i), t)


def read_py_output_depths(r: LineReader) -> list:
    r.section = "DEPTHS OF PRINTED P-Y CURVES"
    n = r.count("depths", MAX_PY_OUTPUT_DEPTHS)
    return [_z(r.values("ir")[1]) for _ in range(max(n, 0))]


@dataclass(kw_only=True)
class StiffnessMatrix(Record):
    """Controls of the pile-head stiffness matrix."""

    method: Whole = value("code", default=0, integer=True, ge=0, le=2,
                        doc="0 the loads of load case 1, 1 its largest displacements, 2 the given ones")
    points: Whole = value("count", default=10, integer=True, ge=1, le=MAX_SPECIAL_STEPS, zero_read=True,
                        doc="number of points")
    distribution: Whole = value("code", default=0, integer=True, ge=0, le=1, doc="0 logarithmic, 1 arithmetic")
    max_deflection: Value | None = value("deflection", default=None, gt=0, plausible="stiffness_largest_deflection",
                                         doc="method 2: largest pile-head deflection")
    max_rotation: Value | None = value("rotation", default=None, gt=0, zero_read=True,
                                       plausible="stiffness_largest_rotation",
                                       doc="method 2: largest pile-head rotation")

    def _write(self, w: Writer, path: str) -> None:
        w.line("FOUNDATION STIFFNESS")
        w.values(self, path, "method", "points", "distribution")
        if w.get(self, "method", path) == 2:
            w.values(self, path, "max_deflection", "max_rotation")

    @classmethod
    def _read(cls, r: LineReader) -> "StiffnessMatrix":
        r.section = "FOUNDATION STIFFNESS"
        method = _z(r.integer(), True)
        points = _z(r.integer(alone=True), True)
        r.note_count(points, "points of the pile-head stiffness matrix")
        s = cls(method=method, points=points, distribution=_z(r.integer(), True))
        if s.method == 2:
            s.max_deflection, s.max_rotation = _z(r.real()), _z(r.real())
        return s


# The head conditions of load case 1 as the engine words them when the
# stiffness matrix cannot take its basis from the case.
_HEAD_CONDITION_TEXT = {head: format_tables.message_text(f"head_values_{head}") for head in range(1, 6)}
STIFFNESS_BASIS_SOLUTION = next(line for line in format_tables.message_lines("stiffness_matrix_basis")
                                if line.startswith("Solution: ")).removeprefix("Solution: ")


def stiffness_basis_problem(method: int, head: int, second_value: float) -> str | None:
    """Why the stiffness matrix cannot take its largest head values from
    load case 1 (head condition ``head``, its second head value
    ``second_value``), in the engine's words (its input error 43), or None:
    method 0 takes the case's shear and moment, method 1 the head rotation
    computed for it, which a fixed head leaves at rounding noise."""
    fixed_head = head in (2, 5) and second_value == 0.0
    if method == 0 and head != 1:
        return format_tables.message_text("kmatrix_method_0_fixed_head" if fixed_head else "kmatrix_method_0_head",
                                          condition=_HEAD_CONDITION_TEXT.get(head, format_tables.message_text("head_values_unknown")))
    if method == 1 and fixed_head:
        return format_tables.message_text("kmatrix_method_1_fixed_head")
    return None


@dataclass(kw_only=True)
class Pushover(Record):
    """Controls of the pushover analysis: pile-head deflections spread
    between a smallest and a largest (distribution 0 or 1), or listed."""

    fixity: Whole = value("code", default=0, integer=True, ge=0, le=2, doc="0 free head, 1 fixed head, 2 both")
    distribution: Whole = value("code", default=1, integer=True, ge=0, le=2,
                              doc="0 logarithmic, 1 arithmetic, 2 the listed deflections")
    points: Whole | None = value("count", default=None, integer=True, ge=1, le=MAX_SPECIAL_STEPS, zero_read=True,
                               doc="distributions 0 and 1: number of deflections")
    max_deflection: Value | None = value("deflection", default=None, gt=0, doc="distributions 0, 1: largest")
    min_deflection: Value | None = value("deflection", default=None, gt=0, doc="distributions 0, 1: smallest")
    deflections: list | None = field(default=None, metadata={"doc": "distribution 2: the pile-head deflections"})
    axial_load: Value = value("force", default=0.0, doc="axial load of the pushover")

    def _write(self, w: Writer, path: str) -> None:
        distribution = w.get(self, "distribution", path)
        w.line("PILE PUSHOVER ANALYSIS DATA")
        w.values(self, path, "fixity", "distribution")
        if distribution == 2:
            where = join(path, "deflections")
            deflections = check_list(w, self.deflections, where, minimum=1, maximum=MAX_PUSHOVER_DEFLECTIONS,
                                     what="deflections")
            texts = [w.fmt(d, "deflection", join(where, i)) for i, d in enumerate(deflections)]
            w.line(str(len(texts)))
            for t in texts:
                w.line(t)
        else:
            largest = w.get(self, "max_deflection", path)
            w.require(w.get(self, "min_deflection", path) <= largest, join(path, "min_deflection"),
                      "must not exceed max_deflection")
            w.values(self, path, "points", "max_deflection", "min_deflection")
        w.values(self, path, "axial_load")

    @classmethod
    def _read(cls, r: LineReader) -> "Pushover":
        r.section = "PILE PUSHOVER ANALYSIS DATA"
        p = cls(fixity=_z(r.integer(), True), distribution=_z(r.integer(), True))
        if p.distribution == 2:
            n = r.count("pushover deflections", MAX_PUSHOVER_DEFLECTIONS)
            p.deflections = [_z(r.real()) for _ in range(max(n, 0))]
        else:
            n = _z(r.integer(alone=True), True)
            r.note_count(n, "pushover points")
            if p.distribution in (0, 1):
                p.points = n
                p.max_deflection, p.min_deflection = _z(r.real()), _z(r.real())
        p.axial_load = _z(r.real())
        return p


@dataclass(kw_only=True)
class Buckling(Record):
    """Controls of the buckling analysis: head loads and the largest axial load."""

    fixity: Whole = value("code", default=0, integer=True, ge=0, le=2,
                        doc="0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness")
    loads: Whole = value("count", default=10, integer=True, ge=1, le=MAX_SPECIAL_STEPS, zero_read=True,
                       doc="number of axial loads")
    shear: Value = value("force", default=0.0, doc="pile-head shear")
    moment: Value = value("moment", default=0.0, doc="pile-head moment")
    slope: Value = value("rotation", default=0.0, doc="pile-head slope")
    rotational_stiffness: Value = value("rotational_stiffness", default=0.0, doc="pile-head rotational stiffness")
    max_load: Value = value("force", gt=0, doc="largest axial compression load")

    def _write(self, w: Writer, path: str) -> None:
        w.line("PILE BUCKLING ANALYSIS DATA")
        w.values(self, path, "fixity", "loads", "shear", "moment", "slope", "rotational_stiffness", "max_load")

    @classmethod
    def _read(cls, r: LineReader) -> "Buckling":
        r.section = "PILE BUCKLING ANALYSIS DATA"
        fixity = _z(r.integer(), True)
        loads = _z(r.integer(alone=True), True)
        r.note_count(loads, "axial loads of the buckling analysis")
        first = r.line_number - 1
        values = []
        for k, what in enumerate(("the shear at the head", "the moment at the head", "the slope of the head",
                                  "the rotational stiffness at the head", "the largest axial load")):
            # A line that holds no number where one of the five is read: one
            # of the seven lines left out, named from the first of them.
            at = next_line_with_values(r)
            text = r.text_of(at)
            if at and text.isascii() and not any(c in "0123456789" for c in text):
                r.name_cause("left_out_line", first,
                             "the buckling data are the seven lines from here (head condition, number of axial loads, "
                             f"shear, moment, slope, rotational stiffness, largest axial load); line {at} holds no "
                             f"number where {what} of the buckling study (line {k + 3} of its seven) was expected: "
                             f"one of the lines from here to line {at - 1} left out?")
            values.append(_z(r.real()))
            r.forget_causes()
        return cls(fixity=fixity, loads=loads, shear=values[0], moment=values[1], slope=values[2],
                   rotational_stiffness=values[3], max_load=values[4])
