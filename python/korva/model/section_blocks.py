"""The blocks that several pile section types share: concrete,
reinforcement, confinement, prestressing strands and the core of a cased
shaft. Cross-section dimensions are in inches (US customary) or
millimetres (SI); stresses in psi or kPa."""
from __future__ import annotations

import math
from dataclasses import dataclass, field

from .. import format_tables
from ..format_tables import section_text as _text
from .._freeformat import LineReader, parse_real, zero_if_unset as _z
from ..errors import KorvaFormatError
from ..units import Value, Whole
from ._base import Record, Writer, check_list, flag, join, text, value

MAX_BARS = 300
MAX_STRANDS = 150
MAX_CONCRETE_CURVE_POINTS = 100


# ---------------------------------------------------------------- concrete
@dataclass(kw_only=True)
class Concrete(Record):
    """Concrete of a reinforced or prestressed section."""

    strength: Value = value("stress", plausible="concrete_strength", gt=0, doc="compressive strength f'c")
    aggregate_size: Value = value("dimension", plausible="aggregate_size", ge=0, doc="largest aggregate size")
    tensile_strength: Value | None = value("stress", plausible="concrete_tensile_strength", default=None, ge=0,
                                           doc="tensile strength; None for the default from f'c")
    stress_strain_curve: list | None = field(
        default=None, metadata={"doc": "(strain, stress) points of a given curve (kept in the input; the "
                                        "section mechanics uses its own curve); None for none"})

    def _write(self, w: Writer, path: str) -> None:
        w.values(self, path, "strength", "aggregate_size")
        if self.tensile_strength is None:
            w.line(_text("default_tensile_strength"))
        else:
            w.line(_text("override_tensile_strength"))
            w.line(w.num(self, "tensile_strength", path))
        if self.stress_strain_curve is None:
            w.line(_text("internal_concrete_curve"))
        else:
            points = w.points(self.stress_strain_curve, join(path, "stress_strain_curve"), ("ratio", "stress"),
                              maximum=MAX_CONCRETE_CURVE_POINTS)
            w.line(_text("input_concrete_curve"))
            w.line(str(len(points)))
            for i, (a, b) in enumerate(points, start=1):
                w.line(str(i), a, b)

    @classmethod
    def _read(cls, r: LineReader) -> "Concrete":
        c = cls(strength=_z(r.real()), aggregate_size=_z(r.real()))
        option = r.keyword()
        if option == _text("override_tensile_strength"):
            c.tensile_strength = _z(r.real())
        elif option != _text("default_tensile_strength"):
            raise _unknown(r, "concrete tensile strength option", option,
                           ("default_tensile_strength", "override_tensile_strength"))
        option = r.keyword()
        if option == _text("input_concrete_curve"):
            n = _z(r.integer(alone=True), True)
            r.note_count(n, "points of the concrete stress-strain curve")
            c.stress_strain_curve = []
            for _ in range(n):
                _number, a, b = r.values("irr")
                c.stress_strain_curve.append((_z(a), _z(b)))
        elif option != _text("internal_concrete_curve"):
            raise _unknown(r, "concrete stress-strain option", option,
                           ("input_concrete_curve", "internal_concrete_curve"))
        return c


def _unknown(r: LineReader, what: str, line: str, accepted: tuple[str, ...] = ()) -> KorvaFormatError:
    """The refusal of a text line of a section block that is none of the
    ``accepted`` ones (names of section text lines); one of them in other
    letter case is named, the line itself the likely cause."""
    problem = f"unrecognised {what} {line!r}"
    if accepted:
        texts = [_text(k) for k in accepted]
        problem += "; write the line exactly as " + " or ".join(repr(t) for t in texts)
        meant = next((t for t in texts if line.isascii() and t.lower() == line.lower()), None)
        if meant is not None:
            r.name_cause("section_text_line", r.line_number,
                         f"the line reads {meant!r} in other letter case")
    return r.fail(problem)


# ---------------------------------------------------------------- rebar
@dataclass(kw_only=True)
class Bar(Record):
    """One bar of a manual layout: size code, diameter, area and position
    from the centre of the section."""

    size: Whole = value("code", default=0, integer=True, doc="bar size code (kept in the input)")
    diameter: Value = value("dimension", gt=0, doc="bar diameter")
    area: Value = value("area", gt=0, doc="bar area")
    x: Value = value("dimension", doc="x coordinate from the centre")
    y: Value = value("dimension", doc="y coordinate from the centre")


@dataclass(kw_only=True)
class _RebarCommon(Record):
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress of the bars")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus of the bars")
    same_as_above: bool = flag("the input says the arrangement is that of the section above (kept)")

    def _continuation(self, w: Writer, path: str) -> None:
        w.require(isinstance(self.same_as_above, bool), join(path, "same_as_above"), "must be True or False")
        w.line(_text("rebar_same_as_above") if self.same_as_above
               else _text("rebar_not_same_as_above"))


@dataclass(kw_only=True)
class RebarCircle(_RebarCommon):
    """Bars in bundles placed evenly on a circle."""

    bundles: Whole = value("count", integer=True, ge=1, le=MAX_BARS, doc="number of bar bundles")
    bars_per_bundle: Whole = value("count", default=1, integer=True, ge=1, le=3, doc="bars in each bundle, 1 to 3")
    bar_size: Whole = value("code", default=0, integer=True, doc="bar size code (kept in the input)")
    bar_diameter: Value = value("dimension", plausible="bar_diameter", gt=0, doc="diameter of one bar")
    bar_area: Value = value("area", plausible="bar_area", gt=0, doc="area of one bar")
    cover: Value = value("dimension", plausible="clear_cover", gt=0, zero_read=True, doc="clear cover over the bars")
    cage_offset: Value = value("dimension", default=0.0, doc="offset of the cage centre from the pile centre")

    _layout_line = _text("rebar_circle")

    def _write(self, w: Writer, path: str) -> None:
        self._continuation(w, path)
        w.line(self._layout_line)
        w.values(self, path, "yield_stress", "modulus", "bundles", "bars_per_bundle")
        self._write_grid(w, path)
        w.values(self, path, "bar_size", "bar_diameter", "bar_area", "cover", "cage_offset")
        bars = w.get(self, "bundles", path) * w.get(self, "bars_per_bundle", path)
        w.require(bars <= MAX_BARS, join(path, "bundles"), f"{bars} bars are more than {MAX_BARS}")

    def _write_grid(self, w: Writer, path: str) -> None:
        pass


@dataclass(kw_only=True)
class RebarRectangle(RebarCircle):
    """Bars in bundles on the perimeter of a rectangle (rectangular sections)."""

    bundles_along_width: Whole = value("count", integer=True, ge=1, doc="bundles along the width")
    bundles_along_depth: Whole = value("count", integer=True, ge=1, doc="bundles along the depth")

    _layout_line = _text("rebar_rectangular")

    def _write_grid(self, w: Writer, path: str) -> None:
        nw = w.get(self, "bundles_along_width", path)
        nd = w.get(self, "bundles_along_depth", path)
        places = 2 * nw + 2 * (nd - 2) if nw > 2 and nd > 2 else nw * nd
        w.require(w.get(self, "bundles", path) == places, join(path, "bundles"),
                  f"{nw} bundles along the width and {nd} along the depth place {places} bundles on the "
                  f"perimeter, not {self.bundles}")
        w.values(self, path, "bundles_along_width", "bundles_along_depth")


@dataclass(kw_only=True)
class RebarManual(_RebarCommon):
    """Bars placed one by one."""

    bars: list = field(default_factory=list, metadata={"doc": "the bars (korva.Bar)"})
    cage_offset: Value | None = value("dimension", default=None,
                                      doc="offset added to every y; None writes the layout without one")

    def _write(self, w: Writer, path: str) -> None:
        self._continuation(w, path)
        bars = check_list(w, self.bars, join(path, "bars"), maximum=MAX_BARS, what="bars")
        w.line(_text("rebar_manual") if self.cage_offset is None else _text("rebar_manual_with_offset"))
        w.values(self, path, "yield_stress", "modulus")
        if self.cage_offset is not None:
            w.line(w.num(self, "cage_offset", path))
        w.line(str(len(bars)))
        for i, bar in enumerate(bars):
            where = join(join(path, "bars"), i)
            w.require(isinstance(bar, Bar), where, f"expected a korva.Bar, got {type(bar).__name__}")
            w.line(str(i + 1), *(w.num(bar, name, where) for name in ("size", "diameter", "area", "x", "y")))


def write_rebar(w: Writer, rebar, path: str) -> None:
    if rebar is None:
        w.line(_text("no_rebar"))
        return
    w.require(isinstance(rebar, (RebarCircle, RebarManual)), path,
              f"expected RebarCircle, RebarRectangle, RebarManual or None, got {type(rebar).__name__}")
    rebar._write(w, path)


def _bar_count(r: LineReader, what: str, most: int) -> int:
    """A count of a uniform layout, refused on its own line outside 1 to
    ``most``, as the engine refuses it (input error 32)."""
    n = _z(r.integer(), True)
    if not 1 <= n <= most:
        raise r.fail(f"the {what} is {n}, outside the range of 1 to {most}")
    return n


def read_rebar(r: LineReader):
    option = r.keyword()
    if option == _text("no_rebar"):
        return None
    if option not in (_text("rebar_same_as_above"), _text("rebar_not_same_as_above")):
        raise _unknown(r, "rebar continuation option", option,
                       ("no_rebar", "rebar_same_as_above", "rebar_not_same_as_above"))
    same = option == _text("rebar_same_as_above")
    continuation_line = r.line_number
    layout = r.keyword()
    if layout in (_text("rebar_circle"), _text("rebar_rectangular")):
        args = dict(same_as_above=same, yield_stress=_z(r.real()), modulus=_z(r.real()))
        args.update(bundles=_bar_count(r, "number of bar bundles", MAX_BARS))
        args.update(bars_per_bundle=_bar_count(r, "number of bars per bundle", 3))
        cls = RebarCircle
        if layout == _text("rebar_rectangular"):
            cls = RebarRectangle
            args.update(bundles_along_width=_z(r.integer(), True), bundles_along_depth=_z(r.integer(), True))
        args.update(bar_size=_z(r.integer(), True), bar_diameter=_z(r.real()), bar_area=_z(r.real()),
                    cover=_z(r.real()), cage_offset=_z(r.real()))
        return cls(**args)
    if layout in (_text("rebar_manual"), _text("rebar_manual_with_offset")):
        rebar = RebarManual(same_as_above=same, yield_stress=_z(r.real()), modulus=_z(r.real()))
        if layout == _text("rebar_manual_with_offset"):
            rebar.cage_offset = _z(r.real())
        for _ in range(r.count("bars", MAX_BARS, minimum=0)):
            _number, size, d, a, x, y = r.values("iirrrr")
            rebar.bars.append(Bar(size=_z(size, True), diameter=_z(d), area=_z(a), x=_z(x), y=_z(y)))
        return rebar
    # A number where the layout line belongs is the yield stress after it:
    # the layout line was left out.
    if parse_real(next((w for w in layout.split(" ") if w), "")) is not None:
        names = [f'"{_text(k)}"' for k in _LAYOUTS]
        r.name_cause("left_out_line", continuation_line,
                     format_tables.message_text("rebar_layout_line_left_out", line=r.line_number,
                                                layouts=", ".join(names[:-1]) + " or " + names[-1]))
    raise _unknown(r, "rebar layout option", layout, _LAYOUTS)


_LAYOUTS = ("rebar_circle", "rebar_rectangular", "rebar_manual", "rebar_manual_with_offset")


# ---------------------------------------------------------------- confinement
@dataclass(kw_only=True)
class StrainHardening(Record):
    """Strain hardening of the longitudinal bars of a confined section (Park's curve)."""

    ultimate_to_yield_ratio: Value = value("ratio", plausible="ultimate_to_yield_ratio", ge=1,
                                           doc="ultimate stress over yield stress of the bars")
    onset_strain: Value = value("ratio", plausible="hardening_onset_strain", gt=0,
                                doc="strain at the onset of hardening")
    ultimate_strain: Value = value("ratio", plausible="ultimate_bar_strain", gt=0, doc="ultimate strain of the bars")


@dataclass(kw_only=True)
class Confinement(Record):
    """Confinement by spirals or hoops."""

    spiral: bool = flag("spiral confinement (True) or hoops (False)", default=True)
    second_code: Whole = value("code", default=0, integer=True, doc="second code of the block (kept in the input)")
    bars: Whole = value("count", integer=True, ge=0, doc="number of confinement bars")
    legs_1: Whole | None = value("count", default=None, integer=True, ge=0,
                               doc="legs of the hoops one way (rectangular rebar layouts only)")
    legs_2: Whole | None = value("count", default=None, integer=True, ge=0,
                               doc="legs of the hoops the other way (rectangular rebar layouts only)")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0,
                                doc="yield stress of the confinement bars")
    bar_diameter: Value = value("dimension", plausible="bar_diameter", gt=0, doc="diameter of a confinement bar")
    bar_area: Value = value("area", plausible="bar_area", gt=0, doc="area of a confinement bar")
    spacing: Value = value("dimension", plausible="confinement_spacing", gt=0, doc="spacing along the pile")
    strain_hardening: StrainHardening | None = field(default=None, metadata={"doc": "korva.StrainHardening or None"})

    def _write(self, w: Writer, path: str, rectangular: bool = False) -> None:
        w.line(_text("confined"))
        w.require(isinstance(self.spiral, bool), join(path, "spiral"), "must be True or False")
        w.line("1" if self.spiral else "0")
        w.values(self, path, "second_code", "bars")
        if rectangular:
            w.values(self, path, "legs_1", "legs_2")
        w.values(self, path, "yield_stress", "bar_diameter", "bar_area", "spacing")
        if self.strain_hardening is None:
            # Any line but the switch leaves hardening off.
            w.line(_text("no_strain_hardening"))
        else:
            where = join(path, "strain_hardening")
            w.require(isinstance(self.strain_hardening, StrainHardening), where, "expected korva.StrainHardening")
            w.require(w.get(self.strain_hardening, "ultimate_strain", where) >
                      w.get(self.strain_hardening, "onset_strain", where), join(where, "ultimate_strain"),
                      "must exceed the strain at the onset of hardening")
            w.line(_text("strain_hardening"))
            w.values(self.strain_hardening, where, "ultimate_to_yield_ratio", "onset_strain", "ultimate_strain")


def write_confinement(w: Writer, confinement, path: str, rectangular: bool) -> None:
    if confinement is None:
        w.line(_text("unconfined"))
        return
    w.require(isinstance(confinement, Confinement), path, "expected korva.Confinement or None")
    confinement._write(w, path, rectangular)


def read_confinement(r: LineReader, rectangular: bool):
    option = r.keyword()
    if option == _text("unconfined"):
        return None
    if option != _text("confined"):
        raise _unknown(r, "confinement option", option, ("unconfined", "confined"))
    spiral, second, bars = _z(r.integer(), True), _z(r.integer(), True), _z(r.integer(), True)
    c = Confinement(spiral=spiral % 2 == 1, second_code=second, bars=bars, yield_stress=0.0, bar_diameter=0.0,
                    bar_area=0.0, spacing=0.0)
    if rectangular:
        c.legs_1, c.legs_2 = _z(r.integer(), True), _z(r.integer(), True)
    c.yield_stress, c.bar_diameter, c.bar_area, c.spacing = (_z(r.real()) for _ in range(4))
    option = r.keyword()
    if option != _text("strain_hardening") and option.isascii() \
            and option.lower() == _text("strain_hardening").lower():
        # In other letter case the hardening branch would be dropped and its
        # three value lines taken for what follows.
        raise _unknown(r, "strain hardening option", option, ("strain_hardening", "no_strain_hardening"))
    if option == _text("strain_hardening"):
        c.strain_hardening = StrainHardening(ultimate_to_yield_ratio=_z(r.real()), onset_strain=_z(r.real()),
                                             ultimate_strain=_z(r.real()))
    return c


# ---------------------------------------------------------------- strands
STRAND_SIZES = {0: range(0, 7), 1: range(0, 8), 2: range(0, 5), 3: range(0, 6), 4: range(0, 6), 5: range(0, 6)}
STRAND_TYPE_NAMES = {0: "PCI 250", 1: "PCI 270", 2: "PCI 300", 3: "Smooth 145 ksi bars", 4: "Smooth 160 ksi bars",
                     5: "Deformed bars (150-160 ksi)"}


def _check_strand_code(w: Writer, strand_type: int, size: int, path: str) -> None:
    w.require(size in STRAND_SIZES.get(strand_type, ()), path,
              f"size code {size} names no strand of strand type {strand_type} "
              f"(sizes 0 to {max(STRAND_SIZES.get(strand_type, [0]))})")


@dataclass(kw_only=True)
class StrandsAuto(Record):
    """Strands of one size placed by a pattern: 0 ring, 1 and 2 square patterns."""

    strand_type: Whole = value("code", integer=True, ge=0, le=5,
                             doc="0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi, 4 smooth 160 ksi, 5 deformed bars")
    size: Whole = value("code", integer=True, ge=0, doc="size code of the strand type")
    count: Whole = value("count", integer=True, ge=1, le=MAX_STRANDS, zero_read=True, doc="number of strands")
    prestress_force: Value = value("force", ge=0, doc="initial prestressing force")
    loss_fraction: Value = value("ratio", plausible="prestress_loss_fraction", ge=0, le=1,
                                 doc="fraction of the prestress lost")
    cover: Value = value("dimension", plausible="clear_cover", gt=0, zero_read=True,
                         doc="concrete cover over the strands")
    pattern: Whole = value("code", default=0, integer=True, ge=0, le=2, doc="0 ring, 1 or 2 square patterns")

    def _write(self, w: Writer, path: str) -> None:
        strand_type = w.get(self, "strand_type", path)
        _check_strand_code(w, strand_type, w.get(self, "size", path), join(path, "size"))
        w.line(_text("strands_auto"))
        w.values(self, path, "strand_type", "size", "count", "prestress_force", "loss_fraction", "cover", "pattern")


@dataclass(kw_only=True)
class Strand(Record):
    """One strand of a manual layout: its size code and position from the centre."""

    size: Whole = value("code", integer=True, ge=0, doc="size code of the strand type")
    x: Value = value("dimension", doc="x coordinate from the centre")
    y: Value = value("dimension", doc="y coordinate from the centre")


@dataclass(kw_only=True)
class StrandsManual(Record):
    """Strands placed one by one."""

    strand_type: Whole = value("code", integer=True, ge=0, le=5, doc="strand type, as for StrandsAuto")
    prestress_force: Value = value("force", ge=0, doc="initial prestressing force")
    loss_fraction: Value = value("ratio", plausible="prestress_loss_fraction", ge=0, le=1,
                                 doc="fraction of the prestress lost")
    strands: list = field(default_factory=list, metadata={"doc": "the strands (korva.Strand)"})

    def _write(self, w: Writer, path: str) -> None:
        strands = check_list(w, self.strands, join(path, "strands"), maximum=MAX_STRANDS, what="strands")
        strand_type = w.get(self, "strand_type", path)
        w.line(_text("strands_manual"))
        w.line(str(strand_type))
        w.line(str(len(strands)))
        w.values(self, path, "prestress_force", "loss_fraction")
        for i, s in enumerate(strands):
            where = join(join(path, "strands"), i)
            w.require(isinstance(s, Strand), where, f"expected a korva.Strand, got {type(s).__name__}")
            _check_strand_code(w, strand_type, w.get(s, "size", where), join(where, "size"))
            w.line(str(i + 1), w.num(s, "size", where), w.num(s, "x", where), w.num(s, "y", where))


def write_strands(w: Writer, strands, path: str) -> None:
    w.require(isinstance(strands, (StrandsAuto, StrandsManual)), path,
              f"expected StrandsAuto or StrandsManual, got {type(strands).__name__}")
    strands._write(w, path)


def read_strands(r: LineReader):
    option = r.keyword()
    if option == _text("strands_auto"):
        return StrandsAuto(strand_type=_z(r.integer(), True), size=_z(r.integer(), True),
                           count=_z(r.integer(), True), prestress_force=_z(r.real()), loss_fraction=_z(r.real()),
                           cover=_z(r.real()), pattern=_z(r.integer(), True))
    if option == _text("strands_manual"):
        s = StrandsManual(strand_type=_z(r.integer(), True), prestress_force=0.0, loss_fraction=0.0)
        n = r.count("strands", MAX_STRANDS, minimum=0)
        s.prestress_force, s.loss_fraction = _z(r.real()), _z(r.real())
        for _ in range(n):
            _number, size, x, y = r.values("iirr")
            s.strands.append(Strand(size=_z(size, True), x=_z(x), y=_z(y)))
        return s
    raise _unknown(r, "strand option", option, ("strands_auto", "strands_manual"))


# ---------------------------------------------------------------- cores
@dataclass(kw_only=True)
class PipeCore(Record):
    """A steel pipe core inside the casing, empty or filled with concrete."""

    outside_diameter: Value = value("dimension", plausible="section_dimension", gt=0,
                                    doc="outside diameter of the core")
    wall_thickness: Value = value("dimension", plausible="wall_thickness", gt=0, doc="wall thickness of the core")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress of the core")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus of the core")
    filled: bool = flag("the core is filled with concrete")

    def _write(self, w: Writer, path: str, casing_inside: float = math.inf) -> None:
        d = w.get(self, "outside_diameter", path)
        w.require(d <= casing_inside, join(path, "outside_diameter"),
                  f"the core ({d:g} {w.unit('dimension')}) must fit inside the casing ({casing_inside:g})")
        w.require(w.get(self, "wall_thickness", path) <= d / 2, join(path, "wall_thickness"),
                  "must be at most the core radius")
        w.line(_text("core_pipe"))
        w.values(self, path, "outside_diameter", "wall_thickness", "yield_stress", "modulus")
        w.line(_text("core_filled") if self.filled else _text("core_not_filled"))


@dataclass(kw_only=True)
class HCore(Record):
    """A steel H-section core, bent about its strong or weak axis."""

    axis: str = text("'strong' or 'weak'", default="strong")
    flange_width: Value = value("dimension", gt=0, doc="flange width")
    depth: Value = value("dimension", gt=0, doc="section depth")
    flange_thickness: Value = value("dimension", gt=0, doc="flange thickness")
    web_thickness: Value = value("dimension", gt=0, doc="web thickness")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress of the core")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus of the core")

    def _write(self, w: Writer, path: str, casing_inside: float = math.inf) -> None:
        _check_axis(w, self.axis, path)
        _check_flanged(w, self, path)
        diagonal = (w.get(self, "flange_width", path) ** 2 + w.get(self, "depth", path) ** 2) ** 0.5
        w.require(diagonal <= casing_inside, path, "the diagonal of the core must fit inside the casing")
        w.line(_text(f"core_h_{self.axis}"))
        w.values(self, path, "flange_width", "depth", "flange_thickness", "web_thickness", "yield_stress", "modulus")


@dataclass(kw_only=True)
class AISCCore(Record):
    """A steel section of the AISC tables as the core: a pipe (shape code 12)
    or a flanged shape, bent about its strong or weak axis."""

    axis: str = text("'strong' or 'weak'", default="strong")
    shape_code: Whole = value("code", integer=True, doc="AISC shape code; 12 is a pipe")
    second_code: Whole = value("code", default=0, integer=True, doc="second AISC code (kept in the input)")
    section_type: str = text("AISC section type, such as HP or PIPE", default="")
    section_name: str = text("AISC section name, such as HP14X73", default="")
    outside_diameter: Value | None = value("dimension", default=None, gt=0, doc="pipe: outside diameter")
    wall_thickness: Value | None = value("dimension", default=None, gt=0, doc="pipe: wall thickness")
    flange_width: Value | None = value("dimension", default=None, gt=0, doc="flanged: flange width")
    depth: Value | None = value("dimension", default=None, gt=0, doc="flanged: section depth")
    flange_thickness: Value | None = value("dimension", default=None, gt=0, doc="flanged: flange thickness")
    web_thickness: Value | None = value("dimension", default=None, gt=0, doc="flanged: web thickness")
    area: Value = value("area", gt=0, doc="section area")
    inertia: Value = value("inertia", gt=0, doc="moment of inertia")
    section_modulus: Value = value("section_modulus", gt=0, doc="section modulus")
    yield_stress: Value = value("stress", plausible="steel_yield_stress", gt=0, doc="yield stress")
    modulus: Value = value("stress", plausible="steel_modulus", gt=0, doc="elastic modulus")
    filled: bool = flag("a pipe core is filled with concrete")

    @property
    def is_pipe(self) -> bool:
        return self.shape_code == 12

    def _write(self, w: Writer, path: str, casing_inside: float = math.inf) -> None:
        _check_axis(w, self.axis, path)
        w.line(_text(f"core_aisc_{self.axis}"))
        _write_aisc_shape(w, self, path, diameter="outside_diameter")
        w.values(self, path, "area", "inertia", "section_modulus", "yield_stress", "modulus")
        if self.is_pipe:
            w.line(_text("core_filled") if self.filled else _text("core_not_filled"))


def _check_axis(w: Writer, axis, path: str) -> None:
    w.require(axis in ("strong", "weak"), join(path, "axis"), f"must be 'strong' or 'weak', not {axis!r}")


def _check_flanged(w: Writer, obj, path: str) -> None:
    d = w.get(obj, "depth", path)
    tf = w.get(obj, "flange_thickness", path)
    w.require(2 * tf < d, join(path, "flange_thickness"), "two flange thicknesses must be less than the depth")
    w.require(w.get(obj, "web_thickness", path) <= w.get(obj, "flange_width", path), join(path, "web_thickness"),
              "must not exceed the flange width")


def _write_aisc_shape(w: Writer, obj, path: str, diameter: str, shape_code: str = "shape_code") -> None:
    """Shape code, second code, type and name lines, then the pipe's or the
    flanged shape's dimensions."""
    w.values(obj, path, shape_code, "second_code")
    w.text_line(obj, "section_type", path)
    w.text_line(obj, "section_name", path)
    if w.get(obj, shape_code, path) == 12:
        d = w.get(obj, diameter, path)
        w.require(w.get(obj, "wall_thickness", path) <= d / 2, join(path, "wall_thickness"),
                  "must be at most the pipe radius")
        w.values(obj, path, diameter, "wall_thickness")
    else:
        _check_flanged(w, obj, path)
        w.values(obj, path, "flange_width", "depth", "flange_thickness", "web_thickness")


def _read_aisc_shape(r: LineReader, diameter: str) -> dict:
    args = dict(shape_code=_z(r.integer(), True), second_code=_z(r.integer(), True),
                section_type=r.raw_line().rstrip(" "), section_name=r.raw_line().rstrip(" "))
    if args["shape_code"] == 12:
        args[diameter], args["wall_thickness"] = _z(r.real()), _z(r.real())
    else:
        for name in ("flange_width", "depth", "flange_thickness", "web_thickness"):
            args[name] = _z(r.real())
    return args


_CORE_LINES = {
    _text("core_h_strong"): ("h", "strong"),
    _text("core_h_weak"): ("h", "weak"),
    _text("core_aisc_strong"): ("aisc", "strong"),
    _text("core_aisc_weak"): ("aisc", "weak"),
}


def read_core(r: LineReader) -> PipeCore | HCore | AISCCore:
    line = r.keyword()
    kind, axis = _CORE_LINES.get(line, ("pipe", "strong"))  # any other line is a pipe core
    if kind == "pipe" and line != _text("core_pipe"):
        # Read as a pipe core, a misspelt H or AISC kind puts every line
        # after it one record off: named as the cause of an error in the
        # rest of the section, as the engine names it.
        kinds = ("core_pipe", "core_h_strong", "core_h_weak", "core_aisc_strong", "core_aisc_weak")
        names = [f'"{_text(k)}"' for k in kinds]
        r.name_cause("section_text_line", r.line_number,
                     format_tables.message_text("core_kind_unknown", kinds=", ".join(names[:-1]) + " or " + names[-1]))
    if kind == "pipe":
        pipe = PipeCore(outside_diameter=_z(r.real()), wall_thickness=_z(r.real()), yield_stress=_z(r.real()),
                        modulus=_z(r.real()))
        pipe.filled = r.keyword() == _text("core_filled")
        return pipe
    if kind == "h":
        return HCore(axis=axis, flange_width=_z(r.real()), depth=_z(r.real()), flange_thickness=_z(r.real()),
                     web_thickness=_z(r.real()), yield_stress=_z(r.real()), modulus=_z(r.real()))
    args = _read_aisc_shape(r, "outside_diameter")
    args.update(area=_z(r.real()), inertia=_z(r.real()), section_modulus=_z(r.real()),
                yield_stress=_z(r.real()), modulus=_z(r.real()))
    core = AISCCore(axis=axis, **args)
    if core.is_pipe:
        core.filled = r.keyword() == _text("core_filled")
    return core
