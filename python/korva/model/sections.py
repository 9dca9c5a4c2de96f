"""The SECTIONS section: the pile as a stack of sections from the head
down, one class per section type. Lengths along the pile are in feet (US
customary) or metres (SI); dimensions across it in inches or millimetres."""
from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import ClassVar

from .. import format_tables
from .._freeformat import LineReader, zero_if_unset as _z
from ..errors import KorvaFormatError
from ..units import Value, Whole
from ._base import Record, Writer, check_list, join, text, value
from .section_blocks import (AISCCore, Concrete, Confinement, HCore, PipeCore, RebarManual, RebarRectangle, StrandsAuto,
                             StrandsManual, _check_axis,
                             _check_flanged, _read_aisc_shape, _write_aisc_shape, read_confinement, read_core,
                             read_rebar, read_strands, write_confinement, write_rebar, write_strands)

MAX_SECTIONS = 20
MAX_USER_CURVES = 100
MAX_USER_CURVE_POINTS = 150


@dataclass(kw_only=True)
class Section(Record):
    """Base of the pile sections."""

    length: Value = value("depth", plausible="section_length", gt=0, doc="length of the section along the pile")

    def type_code(self) -> int:  # pragma: no cover - each type defines it
        raise NotImplementedError

    def _head(self, w: Writer, path: str, shear: bool = True) -> None:
        w.line(w.num(self, "length", path))
        if shear:
            w.line(w.num(self, "shear_capacity", path))


def _shear():
    return value("force", default=0.0, ge=0, doc="shear capacity (0: none given)")


def _write_concrete(w: Writer, concrete, path: str) -> None:
    w.require(isinstance(concrete, Concrete), path, f"expected korva.Concrete, got {type(concrete).__name__}")
    concrete._write(w, path)


# ---------------------------------------------------------------- concrete sections
@dataclass(kw_only=True)
class RectangularConcrete(Section):
    """Type 0: rectangular reinforced-concrete pile."""

    shear_capacity: Value = _shear()
    depth: Value = value("dimension", plausible="section_dimension", gt=0,
                         doc="depth of the section (in the direction of loading)")
    width: Value = value("dimension", plausible="section_dimension", gt=0, doc="width of the section (the p-y width)")
    concrete: Concrete = field(metadata={"doc": "korva.Concrete"})
    rebar: object = field(default=None, metadata={"doc": "RebarRectangle, RebarCircle, RebarManual or None"})
    confinement: Confinement | None = field(default=None, metadata={"doc": "korva.Confinement or None"})

    def type_code(self) -> int:
        return 0

    def _write(self, w: Writer, path: str) -> None:
        self._head(w, path)
        w.values(self, path, "depth", "width")
        _write_concrete(w, self.concrete, join(path, "concrete"))
        write_rebar(w, self.rebar, join(path, "rebar"))
        half_width, half_depth = w.get(self, "width", path) / 2.0, w.get(self, "depth", path) / 2.0
        _check_bars_inside(w, self.rebar, join(path, "rebar"), 2.0 * half_width,
                           lambda x, y, r: abs(x) + r <= half_width and abs(y) + r <= half_depth)
        write_confinement(w, self.confinement, join(path, "confinement"), isinstance(self.rebar, RebarRectangle))
        if isinstance(self.rebar, RebarRectangle) and self.confinement is not None:
            # The confinement of a rectangle comes from its legs across the
            # width and across the depth: the engine refuses one without them.
            for name in ("legs_1", "legs_2"):
                w.get(self.confinement, name, join(path, "confinement"), ge=1)


@dataclass(kw_only=True)
class DrilledShaft(Section):
    """Type 1: round drilled shaft, bored pile or cast-in-drilled-hole pile."""

    shear_capacity: Value = _shear()
    diameter: Value = value("dimension", plausible="section_dimension", gt=0, doc="shaft diameter")
    concrete: Concrete = field(metadata={"doc": "korva.Concrete"})
    rebar: object = field(default=None, metadata={"doc": "RebarCircle, RebarRectangle, RebarManual or None"})
    confinement: Confinement | None = field(default=None, metadata={"doc": "korva.Confinement or None"})

    def type_code(self) -> int:
        return 1

    def _write(self, w: Writer, path: str) -> None:
        self._head(w, path)
        w.values(self, path, "diameter")
        _write_concrete(w, self.concrete, join(path, "concrete"))
        write_rebar(w, self.rebar, join(path, "rebar"))
        radius = w.get(self, "diameter", path) / 2.0
        _check_bars_inside(w, self.rebar, join(path, "rebar"), 2.0 * radius,
                           lambda x, y, r: math.hypot(x, y) + r <= radius)
        write_confinement(w, self.confinement, join(path, "confinement"), isinstance(self.rebar, RebarRectangle))


def _check_bars_inside(w: Writer, rebar, path: str, size: float, inside) -> None:
    """The engine refuses a bar placed by hand that reaches out of the
    concrete: ``inside(x, y, bar radius)`` tells whether one lies within the
    outline, which is held to a slack of a billionth of the section's size."""
    if not isinstance(rebar, RebarManual):
        return
    offset = w.get(rebar, "cage_offset", path, required=False) or 0.0
    slack = 1.0e-9 * size
    for i, bar in enumerate(rebar.bars):
        where = join(join(path, "bars"), i)
        x, y, d = (w.get(bar, name, where) for name in ("x", "y", "diameter"))
        w.require(inside(x, y + offset, d / 2.0 - slack), where,
                  f"bar {i + 1} must lie inside the concrete of the section (at {x:g}, {y + offset:g})")


@dataclass(kw_only=True)
class CasedShaft(Section):
    """Type 2: drilled shaft with a permanent steel casing; type 3 when a core is given."""

    shear_capacity: Value = _shear()
    diameter: Value = value("dimension", plausible="section_dimension", gt=0, doc="outside diameter of the casing")
    casing_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, doc="wall thickness of the casing")
    casing_yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress of the casing")
    casing_modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus of the casing")
    concrete: Concrete = field(metadata={"doc": "korva.Concrete"})
    rebar: object = field(default=None, metadata={"doc": "RebarCircle, RebarManual or None"})
    core: PipeCore | HCore | AISCCore | None = field(
        default=None, metadata={"doc": "PipeCore, HCore, AISCCore, or None for no core"})

    def type_code(self) -> int:
        return 2 if self.core is None else 3

    def _write(self, w: Writer, path: str) -> None:
        self._head(w, path)
        d = w.get(self, "diameter", path)
        w.require(w.get(self, "casing_thickness", path) < d / 2, join(path, "casing_thickness"),
                  "must be less than the radius of the casing")
        w.values(self, path, "diameter", "casing_thickness", "casing_yield_stress", "casing_modulus")
        if self.core is not None:
            where = join(path, "core")
            w.require(isinstance(self.core, (PipeCore, HCore, AISCCore)), where,
                      f"expected PipeCore, HCore, AISCCore or None, got {type(self.core).__name__}")
            self.core._write(w, where, d - 2 * w.get(self, "casing_thickness", path))
        _write_concrete(w, self.concrete, join(path, "concrete"))
        write_rebar(w, self.rebar, join(path, "rebar"))


@dataclass(kw_only=True)
class SteelPipe(Section):
    """Type 4: steel pipe pile (its area and moment of inertia follow from D and t)."""

    shear_capacity: Value = _shear()
    diameter: Value = value("dimension", plausible="section_dimension", gt=0, doc="outside diameter")
    wall_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, doc="wall thickness")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress of the steel")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus of the steel")

    def type_code(self) -> int:
        return 4

    def _write(self, w: Writer, path: str) -> None:
        self._head(w, path)
        w.require(w.get(self, "wall_thickness", path) <= w.get(self, "diameter", path) / 2,
                  join(path, "wall_thickness"), "must be at most the radius of the pipe",
                  also=(join(path, "diameter"),))
        w.values(self, path, "diameter", "wall_thickness", "yield_stress", "modulus")


_PRESTRESSED_CODES = {("round", False): 5, ("round", True): 6, ("square", False): 7, ("square", True): 8,
                      ("octagonal", False): 9, ("octagonal", True): 10}


@dataclass(kw_only=True)
class PrestressedPile(Section):
    """Types 5 to 10: round, square or octagonal prestressed concrete pile,
    solid or with a void."""

    shape: str = text("'round', 'square' or 'octagonal'", default="square")
    shear_capacity: Value = _shear()
    diameter: Value = value("dimension", plausible="section_dimension", gt=0,
                            doc="diameter of a round pile, width of a square or octagonal one")
    void_diameter: Value | None = value("dimension", plausible="void_diameter", default=None, ge=0,
                                        doc="diameter of the void; None for solid")
    chamfer: Value = value("dimension", plausible="corner_chamfer", default=0.0, ge=0,
                           doc="corner chamfer of a square pile")
    concrete: Concrete = field(metadata={"doc": "korva.Concrete"})
    strands: StrandsAuto | StrandsManual = field(metadata={"doc": "StrandsAuto or StrandsManual"})

    def type_code(self) -> int:
        return _PRESTRESSED_CODES.get((self.shape, self.void_diameter is not None), -1)

    def _write(self, w: Writer, path: str) -> None:
        w.require(self.shape in ("round", "square", "octagonal"), join(path, "shape"),
                  f"must be 'round', 'square' or 'octagonal', not {self.shape!r}")
        self._head(w, path)
        d = w.get(self, "diameter", path)
        names = ["diameter"]
        if self.void_diameter is not None:
            w.require(w.get(self, "void_diameter", path) < d, join(path, "void_diameter"),
                      "must be less than the pile width", also=(join(path, "diameter"),))
            names.append("void_diameter")
        if self.shape == "square":
            w.require(w.get(self, "chamfer", path) < d / 2, join(path, "chamfer"), "must be less than half the width")
            names.append("chamfer")
        w.values(self, path, *names)
        _write_concrete(w, self.concrete, join(path, "concrete"))
        write_strands(w, self.strands, join(path, "strands"))
        self._check_effective_prestress(w, path, d)

    def _check_effective_prestress(self, w: Writer, path: str, d: float) -> None:
        """The engine's warning of an effective prestress (the force after the
        losses over the gross concrete area) outside its typical range: the
        force of one strand, or in kips, gives far less."""
        strands = self.strands
        n = strands.count if isinstance(strands, StrandsAuto) else len(strands.strands)
        if not n:
            return
        area = {"round": math.pi / 4 * d * d, "square": d * d, "octagonal": 2 * (math.sqrt(2) - 1) * d * d}[self.shape]
        if self.shape == "square":
            area -= 2 * w.get(self, "chamfer", path) ** 2
        if self.void_diameter is not None:
            area -= math.pi / 4 * w.get(self, "void_diameter", path) ** 2
        if w.system == "SI":
            area /= 1.0e6  # mm2 to m2: kN over m2 is kPa
        if area > 0:
            where = join(join(path, "strands"), "prestress_force")
            force = w.get(strands, "prestress_force", join(path, "strands"))
            loss = w.get(strands, "loss_fraction", join(path, "strands"))
            w.check_plausible(force * (1 - loss) / area, "effective_prestress", where)


# ---------------------------------------------------------------- elastic sections
@dataclass(kw_only=True)
class _Elastic(Section):
    """Types 11 and 12: a section of given elastic properties; with a plastic
    moment capacity it is an elastic-plastic section (type 12), whose shear
    capacities at the top and bottom are given too."""

    shape_code: ClassVar[int] = 0
    # The plastic moment fields the shape is written with; the first says
    # whether the section is elastic-plastic.
    plastic_moments: ClassVar[tuple[str, ...]] = ()
    modulus: Value = value("stress", plausible="elastic_modulus", gt=0, doc="elastic modulus")
    shear_capacity_top: Value = value("force", default=0.0, ge=0, doc="elastic-plastic: shear capacity at the top")
    shear_capacity_bottom: Value = value("force", default=0.0, ge=0,
                                         doc="elastic-plastic: shear capacity at the bottom")

    def _plastic(self) -> bool:
        return getattr(self, self.plastic_moments[0]) is not None

    def type_code(self) -> int:
        return 12 if self._plastic() else 11

    def _write(self, w: Writer, path: str) -> None:
        plastic = self._plastic()
        w.line(w.num(self, "length", path))
        if plastic:
            w.values(self, path, "shear_capacity_top", "shear_capacity_bottom")
        w.line(str(self.shape_code))
        w.line(w.num(self, "modulus", path))
        if plastic:
            w.values(self, path, *self.plastic_moments)
        self._shape_lines(w, path)

    def _shape_lines(self, w: Writer, path: str) -> None:  # pragma: no cover - every shape defines it
        raise NotImplementedError


@dataclass(kw_only=True)
class _TaperedElastic(_Elastic):
    """An elastic section whose properties are given at its top and at its
    bottom (shapes 1, 2, 3 and 6), as is its plastic moment capacity."""

    plastic_moments: ClassVar[tuple[str, ...]] = ("plastic_moment_top", "plastic_moment_bottom")
    plastic_moment_top: Value | None = value("moment", default=None, ge=0,
                                             doc="plastic moment capacity at the top; None for an elastic section")
    plastic_moment_bottom: Value | None = value("moment", default=None, ge=0,
                                                doc="plastic moment capacity at the bottom")
    area_top: Value = value("area", gt=0, doc="area at the top")
    area_bottom: Value = value("area", gt=0, doc="area at the bottom")
    inertia_top: Value = value("inertia", gt=0, doc="moment of inertia at the top")
    inertia_bottom: Value = value("inertia", gt=0, doc="moment of inertia at the bottom")


@dataclass(kw_only=True)
class _AxisElastic(_Elastic):
    """An elastic steel shape bent about its strong axis (shape
    ``strong_axis_shape``) or its weak one (the next shape), with one plastic
    moment capacity."""

    strong_axis_shape: ClassVar[int] = 0
    plastic_moments: ClassVar[tuple[str, ...]] = ("plastic_moment",)
    axis: str = text("'strong' or 'weak'", default="strong")
    plastic_moment: Value | None = value("moment", default=None, ge=0,
                                         doc="plastic moment capacity; None for an elastic section")
    area: Value = value("area", gt=0, doc="section area")
    inertia: Value = value("inertia", gt=0, doc="moment of inertia about the bending axis")

    @property
    def shape_code(self) -> int:  # type: ignore[override]
        return self.strong_axis_shape if self.axis == "strong" else self.strong_axis_shape + 1


@dataclass(kw_only=True)
class ElasticRectangular(_TaperedElastic):
    """Elastic rectangular section (shape 1), possibly tapered."""

    shape_code: ClassVar[int] = 1
    width_top: Value = value("dimension", plausible="section_dimension", gt=0, doc="width at the top (the p-y width)")
    width_bottom: Value = value("dimension", plausible="section_dimension", gt=0, doc="width at the bottom")
    depth_top: Value = value("dimension", gt=0, doc="depth at the top")
    depth_bottom: Value = value("dimension", gt=0, doc="depth at the bottom")

    def _shape_lines(self, w: Writer, path: str) -> None:
        w.values(self, path, "width_top", "width_bottom", "depth_top", "depth_bottom", "area_top", "area_bottom",
                 "inertia_top", "inertia_bottom")


@dataclass(kw_only=True)
class ElasticCircular(_TaperedElastic):
    """Elastic solid circular section (shape 2), possibly tapered."""

    shape_code: ClassVar[int] = 2
    diameter_top: Value = value("dimension", plausible="section_dimension", gt=0, doc="diameter at the top")
    diameter_bottom: Value = value("dimension", plausible="section_dimension", gt=0, doc="diameter at the bottom")

    def _shape_lines(self, w: Writer, path: str) -> None:
        w.values(self, path, "diameter_top", "diameter_bottom", "area_top", "area_bottom", "inertia_top",
                 "inertia_bottom")


@dataclass(kw_only=True)
class ElasticPipe(_TaperedElastic):
    """Elastic circular pipe (shape 3), possibly tapered."""

    shape_code: ClassVar[int] = 3
    diameter_top: Value = value("dimension", plausible="section_dimension", gt=0, doc="outside diameter at the top")
    diameter_bottom: Value = value("dimension", plausible="section_dimension", gt=0,
                                   doc="outside diameter at the bottom")
    wall_thickness_top: Value = value("dimension", gt=0, doc="wall thickness at the top")
    wall_thickness_bottom: Value = value("dimension", gt=0, doc="wall thickness at the bottom")

    @classmethod
    def of(cls, *, length: float, diameter: float, wall_thickness: float, modulus: float, **rest) -> "ElasticPipe":
        """A uniform pipe with its area and moment of inertia computed from D and t
        (in the file's units: give the diameter and wall as plain numbers)."""
        inside = diameter - 2 * wall_thickness
        area = math.pi / 4 * (diameter**2 - inside**2)
        inertia = math.pi / 64 * (diameter**4 - inside**4)
        return cls(length=length, modulus=modulus, diameter_top=diameter, diameter_bottom=diameter,
                   wall_thickness_top=wall_thickness, wall_thickness_bottom=wall_thickness, area_top=area,
                   area_bottom=area, inertia_top=inertia, inertia_bottom=inertia, **rest)

    def _shape_lines(self, w: Writer, path: str) -> None:
        for end in ("top", "bottom"):
            w.require(w.get(self, f"wall_thickness_{end}", path) <= w.get(self, f"diameter_{end}", path) / 2,
                      join(path, f"wall_thickness_{end}"), "must be at most the radius of the pipe",
                      also=(join(path, f"diameter_{end}"),))
        w.values(self, path, "diameter_top", "diameter_bottom", "wall_thickness_top", "wall_thickness_bottom",
                 "area_top", "area_bottom", "inertia_top", "inertia_bottom")


@dataclass(kw_only=True)
class ElasticHPile(_AxisElastic):
    """Elastic H-pile bent about its strong (shape 4) or weak (shape 5) axis."""

    strong_axis_shape: ClassVar[int] = 4
    flange_width: Value = value("dimension", plausible="section_dimension", gt=0, doc="flange width")
    depth: Value = value("dimension", gt=0, doc="section depth")
    flange_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, zero_read=True,
                                    doc="flange thickness")
    web_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, zero_read=True, doc="web thickness")

    def _shape_lines(self, w: Writer, path: str) -> None:
        _check_axis(w, self.axis, path)
        _check_flanged(w, self, path)
        w.values(self, path, "flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia")


@dataclass(kw_only=True)
class ElasticEmbeddedPole(_TaperedElastic):
    """Elastic pole set in a drilled hole (shape 6): the hole gives the p-y width."""

    shape_code: ClassVar[int] = 6
    pole_diameter_top: Value = value("dimension", gt=0, doc="pole diameter at the top")
    pole_diameter_bottom: Value = value("dimension", gt=0, doc="pole diameter at the bottom")
    hole_diameter: Value = value("dimension", gt=0, doc="diameter of the drilled hole")

    def _shape_lines(self, w: Writer, path: str) -> None:
        w.values(self, path, "pole_diameter_top", "pole_diameter_bottom", "area_top", "area_bottom", "inertia_top",
                 "inertia_bottom", "hole_diameter")


@dataclass(kw_only=True)
class ElasticAISC(_AxisElastic):
    """Elastic AISC steel section bent about its strong (shape 7) or weak
    (shape 8) axis: a pipe (shape code 12) or a flanged shape."""

    strong_axis_shape: ClassVar[int] = 7
    shape_code_aisc: Whole = value("code", integer=True, doc="AISC shape code; 12 is a pipe")
    second_code: Whole = value("code", default=0, integer=True, doc="second AISC code (kept in the input)")
    section_type: str = text("AISC section type line", default="")
    section_name: str = text("AISC section name line", default="")
    diameter: Value | None = value("dimension", plausible="section_dimension", default=None, gt=0,
                                   doc="pipe: outside diameter")
    wall_thickness: Value | None = value("dimension", default=None, gt=0, doc="pipe: wall thickness")
    flange_width: Value | None = value("dimension", plausible="section_dimension", default=None, gt=0,
                                       doc="flanged: flange width")
    depth: Value | None = value("dimension", default=None, gt=0, doc="flanged: section depth")
    flange_thickness: Value | None = value("dimension", plausible="wall_thickness", default=None, gt=0, zero_read=True,
                                           doc="flanged: flange thickness")
    web_thickness: Value | None = value("dimension", plausible="wall_thickness", default=None, gt=0, zero_read=True,
                                        doc="flanged: web thickness")

    def _shape_lines(self, w: Writer, path: str) -> None:
        _check_axis(w, self.axis, path)
        _write_aisc_shape(w, self, path, diameter="diameter", shape_code="shape_code_aisc")
        w.values(self, path, "area", "inertia")


# ---------------------------------------------------------------- steel sections
@dataclass(kw_only=True)
class HPile(Section):
    """Types 15 and 16: steel H-pile bent about its strong or weak axis."""

    axis: str = text("'strong' or 'weak'", default="strong")
    shear_capacity: Value = _shear()
    flange_width: Value = value("dimension", plausible="section_dimension", gt=0, doc="flange width")
    depth: Value = value("dimension", plausible="section_dimension", gt=0, doc="section depth")
    flange_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, doc="flange thickness")
    web_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, doc="web thickness")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus")

    def type_code(self) -> int:
        return 15 if self.axis == "strong" else 16

    def _write(self, w: Writer, path: str) -> None:
        _check_axis(w, self.axis, path)
        self._head(w, path)
        _check_flanged(w, self, path)
        w.values(self, path, "flange_width", "depth", "flange_thickness", "web_thickness", "yield_stress", "modulus")


@dataclass(kw_only=True)
class AISCSection(Section):
    """Types 17 and 18: AISC steel section (a pipe, shape code 12, or a
    flanged shape) bent about its strong or weak axis."""

    axis: str = text("'strong' or 'weak'", default="strong")
    shear_capacity: Value = _shear()
    shape_code: Whole = value("code", integer=True, doc="AISC shape code; 12 is a pipe")
    second_code: Whole = value("code", default=0, integer=True, doc="second AISC code (kept in the input)")
    section_type: str = text("AISC section type line", default="")
    section_name: str = text("AISC section name line", default="")
    diameter: Value | None = value("dimension", plausible="section_dimension", default=None, gt=0,
                                   doc="pipe: outside diameter")
    wall_thickness: Value | None = value("dimension", plausible="wall_thickness", default=None, gt=0,
                                         doc="pipe: wall thickness")
    flange_width: Value | None = value("dimension", plausible="section_dimension", default=None, gt=0,
                                       doc="flanged: flange width")
    depth: Value | None = value("dimension", plausible="section_dimension", default=None, gt=0,
                                doc="flanged: section depth")
    flange_thickness: Value | None = value("dimension", plausible="wall_thickness", default=None, gt=0,
                                           doc="flanged: flange thickness")
    web_thickness: Value | None = value("dimension", plausible="wall_thickness", default=None, gt=0,
                                        doc="flanged: web thickness")
    area: Value = value("area", gt=0, doc="section area")
    inertia: Value = value("inertia", gt=0, doc="moment of inertia about the bending axis")
    section_modulus: Value = value("section_modulus", gt=0, doc="section modulus")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus")

    def type_code(self) -> int:
        return 17 if self.axis == "strong" else 18

    def _write(self, w: Writer, path: str) -> None:
        _check_axis(w, self.axis, path)
        self._head(w, path)
        _write_aisc_shape(w, self, path, diameter="diameter")
        w.values(self, path, "area", "inertia", "section_modulus", "yield_stress", "modulus")


# ---------------------------------------------------------------- user curves
@dataclass(kw_only=True)
class UserCurve(Record):
    """The bending curve of a section at one axial thrust: (moment, EI) or
    (moment, curvature) points as the section's ``form`` says."""

    thrust: Value = value("force", doc="axial thrust of the curve")
    points: list = field(default_factory=list, metadata={"doc": "(moment, EI or curvature) points"})


@dataclass(kw_only=True)
class UserCurveSection(Section):
    """Type 13: a section whose nonlinear bending is given as moment-EI or
    moment-curvature curves, one per axial thrust in rising order."""

    shear_capacity: Value = _shear()
    diameter: Value = value("dimension", plausible="section_dimension", gt=0, doc="pile width (the p-y width)")
    form: str = text("'moment-ei' or 'moment-curvature'", default="moment-ei")
    curves: list = field(default_factory=list, metadata={"doc": "korva.UserCurve per thrust"})

    def type_code(self) -> int:
        return 13 if self.form == "moment-ei" else -13

    def _write(self, w: Writer, path: str) -> None:
        w.require(self.form in ("moment-ei", "moment-curvature"), join(path, "form"),
                  f"must be 'moment-ei' or 'moment-curvature', not {self.form!r}")
        self._head(w, path)
        w.values(self, path, "diameter")
        curves = check_list(w, self.curves, join(path, "curves"), minimum=1, maximum=MAX_USER_CURVES,
                            what="curves")
        w.line(str(len(curves)))
        second = "bending_stiffness" if self.form == "moment-ei" else "curvature"
        thrust_before = None
        for t, curve in enumerate(curves):
            where = join(join(path, "curves"), t)
            w.require(isinstance(curve, UserCurve), where, f"expected a korva.UserCurve, got {type(curve).__name__}")
            thrust = w.get(curve, "thrust", where)
            w.require(thrust_before is None or thrust > thrust_before, join(where, "thrust"),
                      "the curves must be given in order of rising thrust")
            thrust_before = thrust
            points = w.points(curve.points, join(where, "points"), ("moment", second), minimum=1,
                              maximum=MAX_USER_CURVE_POINTS)
            if self.form == "moment-ei":
                for i, p in enumerate(curve.points):
                    w.require(float(w.number(p[1], second, "")) != 0.0, join(join(join(where, "points"), i), 1),
                              "a bending stiffness of zero")
            _check_curve_points(w, [(float(m), float(v)) for m, v in points], self.form, join(where, "points"))
            w.line(w.num(curve, "thrust", where))
            w.line(str(len(points)))
            for moment, v in points:
                w.line(moment)
                w.line(v)


def _check_curve_points(w: Writer, points: list[tuple[float, float]], form: str, path: str) -> None:
    """The engine looks a node's stiffness up between the two points whose
    curvatures bracket its curvature, and takes the largest moment of a curve
    as the section's capacity: it refuses a curve whose curvatures do not
    rise, whose moment falls back, or, given as moment-curvature, a moment at
    zero curvature or a curve that never bends."""
    if form == "moment-ei":
        curvatures = [m / v for m, v in points]
    else:
        curvatures = [v for _m, v in points]
    for i, ((m, _v), c) in enumerate(zip(points, curvatures)):
        where = join(path, i)
        w.require(math.isfinite(c), where, "a curvature too large to be held (the moment over the bending stiffness)")
        if form != "moment-ei" and c == 0.0:
            w.require(m == 0.0, where, "a moment at zero curvature")
            w.require(any(later != 0.0 for later in curvatures[i + 1:]), where,
                      "zero curvature and no later point that bends")
        if i > 0:
            w.require(c > curvatures[i - 1], where, "a curvature that is not above that of the point before it")
            w.require(m >= points[i - 1][0], where, "a moment below that of the point before it")


# ---------------------------------------------------------------- reading
def _section_length(r: LineReader) -> float:
    """A section's length, refused on its line as the engine refuses it
    there (input error 33): zero or below leaves the section without
    meaning, and nothing after it is read."""
    length = _z(r.real())
    if not length > 0:
        raise r.refusal(f"the section length is {length:g}; the analysis has no meaning with it: the section "
                        "length must be above zero")
    return length


def _read_section(r: LineReader, s: int) -> Section:
    number = r.integer()
    if number != s:
        raise r.refusal(f"expecting section number {s}, found {number}")
    code = _z(r.integer(), integer=True)  # a null leaves the fresh run's 0
    if code in (0, 1):
        cls = RectangularConcrete if code == 0 else DrilledShaft
        args = dict(length=_section_length(r), shear_capacity=_z(r.real()))
        if code == 0:
            args.update(depth=_z(r.real()), width=_z(r.real()))
        else:
            args.update(diameter=_z(r.real()))
        concrete = Concrete._read(r)
        rebar = read_rebar(r)
        confinement = read_confinement(r, isinstance(rebar, RebarRectangle))
        return cls(concrete=concrete, rebar=rebar, confinement=confinement, **args)
    if code in (2, 3):
        args = dict(length=_section_length(r), shear_capacity=_z(r.real()), diameter=_z(r.real()),
                    casing_thickness=_z(r.real()), casing_yield_stress=_z(r.real()), casing_modulus=_z(r.real()))
        core = read_core(r) if code == 3 else None
        unknown_core = any(format_tables.match_message("core_kind_unknown", detail) is not None
                           for _n, _key, detail in r.causes)
        concrete = Concrete._read(r)
        rebar = read_rebar(r)
        if unknown_core:
            r.forget_causes()  # the core kind line, once the section has read to its end
        return CasedShaft(concrete=concrete, rebar=rebar, core=core, **args)
    if code == 4:
        return SteelPipe(length=_section_length(r), shear_capacity=_z(r.real()), diameter=_z(r.real()),
                         wall_thickness=_z(r.real()), yield_stress=_z(r.real()), modulus=_z(r.real()))
    if 5 <= code <= 10:
        shape = {5: "round", 6: "round", 7: "square", 8: "square", 9: "octagonal", 10: "octagonal"}[code]
        args = dict(shape=shape, length=_section_length(r), shear_capacity=_z(r.real()), diameter=_z(r.real()))
        if code in (6, 8, 10):
            args["void_diameter"] = _z(r.real())
        if code in (7, 8):
            args["chamfer"] = _z(r.real())
        concrete = Concrete._read(r)
        return PrestressedPile(concrete=concrete, strands=read_strands(r), **args)
    if code in (11, 12):
        return _read_elastic(r, plastic=code == 12)
    if code in (13, -13):
        section = UserCurveSection(length=_section_length(r), shear_capacity=_z(r.real()), diameter=_z(r.real()),
                                   form="moment-ei" if code == 13 else "moment-curvature")
        for t in range(1, r.count("user curves", MAX_USER_CURVES, minimum=1) + 1):
            curve = UserCurve(thrust=_z(r.real()))
            points = r.count("points of a user curve", MAX_USER_CURVE_POINTS, minimum=1)
            for q in range(1, points + 1):
                curve.points.append((_z(r.real()), _z(r.real())))
                _check_point(r, section, curve, t, s, q)
            _check_curve(r, section, curve, t, s)
            section.curves.append(curve)
        return section
    if code in (15, 16):
        return HPile(axis="strong" if code == 15 else "weak", length=_section_length(r), shear_capacity=_z(r.real()),
                     flange_width=_z(r.real()), depth=_z(r.real()), flange_thickness=_z(r.real()),
                     web_thickness=_z(r.real()), yield_stress=_z(r.real()), modulus=_z(r.real()))
    if code in (17, 18):
        args = dict(axis="strong" if code == 17 else "weak", length=_section_length(r), shear_capacity=_z(r.real()))
        args.update(_read_aisc_shape(r, "diameter"))
        args.update(area=_z(r.real()), inertia=_z(r.real()), section_modulus=_z(r.real()),
                    yield_stress=_z(r.real()), modulus=_z(r.real()))
        return AISCSection(**args)
    raise r.refusal(f"section {s} has the type {code}, which is not a "
                           "section type that can be analysed (0 to 13, 15 to 18)")


def _reject_point(r: LineReader, what: str, t: int, s: int, q: int) -> KorvaFormatError:
    """A point of a user curve the engine refuses; most often a point line
    left out or repeated above it, which shifts the lines after it."""
    r.lost_step()
    return r.fail(f"point {q} of user curve {t} of section {s} has {what}")


def _curvature(section: UserCurveSection, point: tuple) -> tuple[float, float]:
    """The curvature and EI of a point, as the engine derives them."""
    m, v = float(point[0]), float(point[1])
    if section.form == "moment-ei":
        return m / v, v
    return v, (m / v if v != 0.0 else 0.0)


def _check_point(r: LineReader, section: UserCurveSection, curve: UserCurve, t: int, s: int, q: int) -> None:
    """The engine's checks of a point as soon as it is read."""
    if section.form == "moment-ei" and float(curve.points[-1][1]) == 0.0:
        raise _reject_point(r, "a bending stiffness of zero", t, s, q)
    if not all(math.isfinite(x) for x in _curvature(section, curve.points[-1])):
        raise _reject_point(r, "a curvature or bending stiffness that is not a finite number", t, s, q)


def _check_curve(r: LineReader, section: UserCurveSection, curve: UserCurve, t: int, s: int) -> None:
    """The engine's checks of a user curve once read: a point at zero
    curvature bends later (moment-curvature form), its thrust lies above the
    curve's before it, and its points bend further (curvature rising, moment
    not falling)."""
    moments = [float(p[0]) for p in curve.points]
    curvatures = [_curvature(section, p)[0] for p in curve.points]
    if section.form != "moment-ei":
        for q, c in enumerate(curvatures):
            if c != 0.0:
                continue
            if moments[q] != 0.0:
                raise _reject_point(r, "a moment at zero curvature", t, s, q + 1)
            if all(x == 0.0 for x in curvatures[q + 1:]):
                raise _reject_point(r, "zero curvature and no later point that bends", t, s, q + 1)
    if section.curves and not float(curve.thrust) > float(section.curves[-1].thrust):  # type: ignore[arg-type]
        r.lost_step()
        raise r.fail(f"the axial thrust of user curve {t} of section {s} is not above that of the curve before it")
    for q in range(1, len(curvatures)):
        if curvatures[q] <= curvatures[q - 1]:
            raise _reject_point(r, "a curvature that is not above that of the point before it", t, s, q + 1)
        if moments[q] < moments[q - 1]:
            raise _reject_point(r, "a moment below that of the point before it", t, s, q + 1)


def _read_elastic(r: LineReader, plastic: bool) -> _Elastic:
    args: dict = {"length": _z(r.real())}
    if plastic:
        args.update(shear_capacity_top=_z(r.real()), shear_capacity_bottom=_z(r.real()))
    shape = r.integer()
    if shape is None or not 1 <= shape <= 8:
        raise r.refusal(f"elastic shape code {shape} (1 to 8)")
    args["modulus"] = _z(r.real())
    single = shape in (4, 5, 7, 8)
    if plastic:
        if single:
            args["plastic_moment"] = _z(r.real())
        else:
            args.update(plastic_moment_top=_z(r.real()), plastic_moment_bottom=_z(r.real()))

    def reals(*names):
        for name in names:
            args[name] = _z(r.real())

    if shape == 1:
        reals("width_top", "width_bottom", "depth_top", "depth_bottom", "area_top", "area_bottom", "inertia_top",
              "inertia_bottom")
        return ElasticRectangular(**args)
    if shape == 2:
        reals("diameter_top", "diameter_bottom", "area_top", "area_bottom", "inertia_top", "inertia_bottom")
        return ElasticCircular(**args)
    if shape == 3:
        reals("diameter_top", "diameter_bottom", "wall_thickness_top", "wall_thickness_bottom", "area_top",
              "area_bottom", "inertia_top", "inertia_bottom")
        return ElasticPipe(**args)
    if shape in (4, 5):
        reals("flange_width", "depth", "flange_thickness", "web_thickness", "area", "inertia")
        return ElasticHPile(axis="strong" if shape == 4 else "weak", **args)
    if shape == 6:
        reals("pole_diameter_top", "pole_diameter_bottom", "area_top", "area_bottom", "inertia_top",
              "inertia_bottom", "hole_diameter")
        return ElasticEmbeddedPole(**args)
    aisc = _read_aisc_shape(r, "diameter")
    aisc["shape_code_aisc"] = aisc.pop("shape_code")
    args.update(aisc)
    reals("area", "inertia")
    return ElasticAISC(axis="strong" if shape == 7 else "weak", **args)


def read_sections(r: LineReader) -> list[Section]:
    r.section = "SECTIONS"
    n = r.count("pile sections", MAX_SECTIONS)
    sections = []
    for s in range(1, n + 1):
        r.section = f"SECTIONS, section {s}"
        after = r.line_number
        sections.append(_read_section(r, s))
        # The section's number line, which the engine names for what concerns
        # the whole section, is the first line of the record (blank lines passed over).
        number_line = next((n for n in range(after + 1, r.line_number + 1) if r.text_of(n).strip(" \t")), None)
        if number_line is not None:
            sections[-1].__dict__.setdefault("_lines", {})["_record"] = number_line
    return sections


def write_sections(w: Writer, sections, path: str) -> None:
    sections = check_list(w, sections, path, minimum=1, maximum=MAX_SECTIONS, what="pile sections")
    w.line("SECTIONS")
    w.line(str(len(sections)))
    for i, section in enumerate(sections):
        where = join(path, i)
        w.require(isinstance(section, Section), where, f"expected a pile section, got {type(section).__name__}")
        w.line(str(i + 1))
        w.line(str(section.type_code()))
        section._write(w, where)
