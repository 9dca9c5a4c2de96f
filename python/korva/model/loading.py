"""What acts on the pile: load cases with their pile-head conditions,
distributed loads, soil movements, LRFD load groups and combinations, and
the axial thrusts of a bending-properties run."""
from __future__ import annotations

import dataclasses
import functools
from dataclasses import dataclass, field
from typing import ClassVar

from .._freeformat import LineReader, parse_real, zero_if_unset as _z
from .. import format_tables
from ..units import Value, Whole
from ._base import Record, Writer, check_list, flag, format_real, join, value

MAX_LOAD_CASES = 100
MAX_DIST_LOAD_POINTS = 50
MAX_SOIL_MOVEMENT_POINTS = 100
MAX_LRFD_LOADS = 100
MAX_LRFD_COMBINATIONS = 100
MAX_LRFD_DIST_POINTS = 50
MAX_THRUSTS = 100

DIST_LOAD_KINDS = ("depth", "force_per_length")
SOIL_MOVEMENT_KINDS = ("depth", "soil_movement")


@dataclass(kw_only=True)
class LoadCase(Record):
    """Base of the load cases. ``distributed_load`` and ``soil_movement``
    are this case's own profiles, as (depth, value) points, when each case
    has its own (the input's one profile for all cases is given on the
    input instead). Each head condition adds its two pile-head values, in
    the order of the file."""

    head: ClassVar[int] = 0

    axial_load: Value = value("force", default=0.0, doc="axial thrust at the pile head")
    length_study: bool = flag("run the study of pile-head deflection against pile length for this case")
    distributed_load: list | None = field(default=None, metadata={
        "doc": "(depth, load per length) points of this case's distributed load, or None"})
    soil_movement: list | None = field(default=None, metadata={
        "doc": "(depth, lateral movement) points of this case's free-field soil movement, or None"})

    @classmethod
    @functools.cache
    def head_values(cls) -> tuple[str, ...]:
        """The names of the condition's two pile-head values: the fields it adds."""
        common = {f.name for f in dataclasses.fields(LoadCase)}
        return tuple(f.name for f in dataclasses.fields(cls) if f.name not in common)

    def _write(self, w: Writer, path: str, number: int = 1) -> None:
        w.require(isinstance(self.length_study, bool), join(path, "length_study"), "must be True or False")
        first, second = self.head_values()
        w.line(str(number), str(self.head), w.num(self, first, path), w.num(self, second, path),
               w.num(self, "axial_load", path), "0" if self.length_study else "1")


def _shear():
    return value("force", doc="lateral shear at the pile head")


def _deflection():
    return value("deflection", doc="lateral deflection of the pile head")


def _moment():
    return value("moment", default=0.0, doc="moment at the pile head")


def _slope():
    return value("rotation", default=0.0, doc="slope of the pile head")


@dataclass(kw_only=True)
class ShearMoment(LoadCase):
    """Head condition 1: shear and moment at the pile head."""

    head: ClassVar[int] = 1
    shear: Value = _shear()
    moment: Value = _moment()


@dataclass(kw_only=True)
class ShearSlope(LoadCase):
    """Head condition 2: shear and slope (0 for a fixed head)."""

    head: ClassVar[int] = 2
    shear: Value = _shear()
    slope: Value = _slope()


@dataclass(kw_only=True)
class ShearRotationalStiffness(LoadCase):
    """Head condition 3: shear and rotational restraint of the pile head."""

    head: ClassVar[int] = 3
    shear: Value = _shear()
    rotational_stiffness: Value = value("rotational_stiffness", doc="rotational stiffness of the head restraint")


@dataclass(kw_only=True)
class DeflectionMoment(LoadCase):
    """Head condition 4: deflection and moment at the pile head."""

    head: ClassVar[int] = 4
    deflection: Value = _deflection()
    moment: Value = _moment()


@dataclass(kw_only=True)
class DeflectionSlope(LoadCase):
    """Head condition 5: deflection and slope of the pile head."""

    head: ClassVar[int] = 5
    deflection: Value = _deflection()
    slope: Value = _slope()


HEAD_CONDITIONS: dict[int, type[LoadCase]] = {
    cls.head: cls for cls in (ShearMoment, ShearSlope, ShearRotationalStiffness, DeflectionMoment, DeflectionSlope)}


def write_profile(w: Writer, points, path: str, kinds, minimum: int, maximum: int) -> None:
    rows = w.points(points, path, kinds, minimum=minimum, maximum=maximum)
    depths = [w.number(p[0], kinds[0], "") for p in points]
    for i in range(1, len(depths)):
        w.require(depths[i] >= depths[i - 1], join(join(path, i), 0), "the depths of a profile must not fall")
    w.line(str(len(rows)))
    for i, row in enumerate(rows, start=1):
        w.line(str(i), *row)


def read_profile(r: LineReader, minimum: int, maximum: int, what: str) -> list:
    n = r.count(f"{what} points", maximum, minimum=minimum or None)
    points = []
    for _ in range(max(n, 0)):
        _number, depth, v = r.values("irr")
        points.append((_z(depth), _z(v)))
    return points


def _case_values(w: Writer, case: LoadCase) -> tuple:
    """What makes a case: its head condition, values, thrust and study."""
    first, second = case.head_values()
    return (case.head, getattr(case, first), getattr(case, second), case.axial_load, bool(case.length_study))


def write_loading(w: Writer, cases, path: str, one_profile, per_case: bool, profiles_per_case: bool = False) -> None:
    cases = check_list(w, cases, path, minimum=1, maximum=MAX_LOAD_CASES, what="load cases")
    w.line("LOADING")
    w.line(str(len(cases)))
    seen: dict[tuple, int] = {}
    for i, case in enumerate(cases):
        where = join(path, i)
        w.require(isinstance(case, LoadCase), where, f"expected a load case, got {type(case).__name__}")
        case._write(w, where, i + 1)
        # The engine refuses a head restraint that turns the head against the
        # load, and warns of a case that reads as another (-384, -385).
        stiffness = None
        if case.head == 3:
            stiffness = w.number(case.rotational_stiffness, "rotational_stiffness",
                                 join(where, "rotational_stiffness"))
            w.require(stiffness >= 0, join(where, "rotational_stiffness"),
                      format_tables.message_parts("negative_rotational_stiffness", case=i + 1,
                                                  stiffness=f"{stiffness:g}"))
        if stiffness == 0:
            w.warn(join(where, "rotational_stiffness"),
                   "pile-head condition 3 with a rotational stiffness of 0 leaves the head free; a fixed head "
                   "meant (condition 2 with a slope of 0), or the stiffness left out?")
        values = _case_values(w, case)
        if not profiles_per_case and values in seen:
            w.warn(where, f"load case {i + 1} repeats load case {seen[values] + 1}: the same head condition, head "
                          "values, axial thrust and length study (a line copied and not changed?)")
        seen.setdefault(values, i)
    if one_profile is not None:
        write_profile(w, one_profile, "distributed_load", DIST_LOAD_KINDS, 0, MAX_DIST_LOAD_POINTS)
    if per_case:
        for i, case in enumerate(cases):
            write_profile(w, case.distributed_load or [], join(join(path, i), "distributed_load"), DIST_LOAD_KINDS,
                          0, MAX_DIST_LOAD_POINTS)


def read_loading(r: LineReader, dist_one: bool, dist_all: bool) -> tuple[list, list | None]:
    r.section = "LOADING"
    n = r.count("load cases", MAX_LOAD_CASES)
    cases: list[LoadCase] = []
    for _ in range(n):
        _number, head, load1, load2, axial, study = r.values("iirrri")
        cls = HEAD_CONDITIONS.get(head)
        if cls is None:
            raise r.refusal(f"pile-head condition {head} (1 to 5)")
        # The engine refuses a head restraint that turns the head against the load.
        if head == 3 and _z(load2) < 0:
            raise r.fail(format_tables.message_parts("negative_rotational_stiffness", case=len(cases) + 1,
                                                     stiffness=f"{_z(load2):g}"))
        first, second = cls.head_values()
        cases.append(cls(**{first: _z(load1), second: _z(load2)}, axial_load=_z(axial),
                         # A value the statement leaves unset keeps the fresh slot: no study.
                         length_study=study is not None and study != 1))
    one = None
    if dist_one:
        one = read_profile(r, 0, MAX_DIST_LOAD_POINTS, "distributed load")
    if dist_all:
        for i, case in enumerate(cases, start=1):
            # A profile that cannot be read after the first: most often one
            # profile meant for every case, where ONE reads it once.
            if i >= 2 and "UseDistributedLoading" in r.option_lines:
                r.name_cause("data_option", r.option_lines["UseDistributedLoading"][0],
                             f"UseDistributedLoading ALL reads a distributed load for each of the {n} load cases; "
                             f"the load of case {i} was to begin on the line named first. One load for every case "
                             "is UseDistributedLoading ONE.")
            # A case without points has no distributed load of its own.
            case.distributed_load = read_profile(r, 0, MAX_DIST_LOAD_POINTS, "distributed load") or None
            r.forget_causes()
    return cases, one


def write_soil_movements(w: Writer, cases, path: str, one_profile, per_case: bool) -> None:
    w.line("SOIL MOVEMENTS")
    if one_profile is not None:
        write_profile(w, one_profile, "soil_movement", SOIL_MOVEMENT_KINDS, 2, MAX_SOIL_MOVEMENT_POINTS)
    if per_case:
        for i, case in enumerate(cases):
            where = join(join(path, i), "soil_movement")
            w.require(case.soil_movement is not None, where,
                      "when one case has its own soil movement profile, every case needs one")
            write_profile(w, case.soil_movement, where, SOIL_MOVEMENT_KINDS, 2, MAX_SOIL_MOVEMENT_POINTS)


def read_soil_movements(r: LineReader, one: bool, per_case: bool, cases: list) -> list | None:
    r.section = "SOIL MOVEMENTS"
    profile = None
    if one:
        profile = read_profile(r, 2, MAX_SOIL_MOVEMENT_POINTS, "soil movement")
    if per_case:
        for case in cases:
            case.soil_movement = read_profile(r, 2, MAX_SOIL_MOVEMENT_POINTS, "soil movement")
    return profile


# ---------------------------------------------------------------- LRFD
LRFD_LOAD_TYPES = ("dead", "live", "earthquake", "impact", "wind", "water", "ice", "horizontal_soil", "live_roof",
                   "rain", "snow", "temperature", "special")


def load_type_code(w: Writer, load_type, path: str) -> int:
    if isinstance(load_type, str):
        w.require(load_type in LRFD_LOAD_TYPES, path,
                  f"must be one of {', '.join(LRFD_LOAD_TYPES)} or a code 1 to 13, not {load_type!r}")
        return LRFD_LOAD_TYPES.index(load_type) + 1
    w.require(isinstance(load_type, int) and not isinstance(load_type, bool) and 1 <= load_type <= 13, path,
              f"must be a load type name or a code 1 to 13, not {load_type!r}")
    return load_type


@dataclass(kw_only=True)
class LRFDLoad(Record):
    """An unfactored load group at the pile head, of one load type."""

    load_type: object = field(metadata={"doc": "one of " + ", ".join(LRFD_LOAD_TYPES) + " (or its code 1 to 13)"})
    shear: Value = value("force", default=0.0, doc="horizontal force")
    moment: Value = value("moment", default=0.0, doc="moment")
    axial_load: Value = value("force", default=0.0, doc="axial force")
    distributed_load: list = field(default_factory=list, metadata={
        "doc": "(depth, load per length) points, depths in in or m; none, or 2 to 50"})

    def _write(self, w: Writer, path: str, number: int = 1) -> None:
        code = load_type_code(w, self.load_type, join(path, "load_type"))
        where = join(path, "distributed_load")
        rows = w.points(self.distributed_load, where, ("length", "force_per_length"), maximum=MAX_LRFD_DIST_POINTS)
        w.require(len(rows) != 1, where, "a distributed load needs no point or 2 points and more")
        w.line(str(number), str(code), w.num(self, "shear", path), w.num(self, "moment", path),
               w.num(self, "axial_load", path), str(len(rows)))
        for i, row in enumerate(rows, start=1):
            w.line(str(i), *row)


@dataclass(kw_only=True)
class LRFDCombination(Record):
    """A load combination: a factor per load type (a dict by load type
    name, or a list of 13 in the order of LRFD_LOAD_TYPES) and the
    resistance factors for moment and shear."""

    name: str = field(default="", metadata={"doc": "name of the combination (one line of text)", "text": True})
    factors: object = field(default_factory=dict, metadata={"doc": "load factor by load type"})
    phi_moment: Value = value("ratio", default=0.75, gt=0, doc="resistance factor for moment")
    phi_shear: Value = value("ratio", default=0.75, gt=0, doc="resistance factor for shear")

    def factor_list(self, w: Writer, path: str) -> list[float]:
        where = join(path, "factors")
        if isinstance(self.factors, dict):
            for key in self.factors:
                w.require(key in LRFD_LOAD_TYPES, join(where, key),
                          f"not a load type (one of {', '.join(LRFD_LOAD_TYPES)})")
            raw = [self.factors.get(name, 0.0) for name in LRFD_LOAD_TYPES]
        else:
            raw = check_list(w, self.factors, where, minimum=13, maximum=13, what="factors")
        factors = [w.number(v, "ratio", join(where, LRFD_LOAD_TYPES[i]), ge=0) for i, v in enumerate(raw)]
        for i, factor in enumerate(factors):
            w.check_plausible(factor, "lrfd_load_factor", join(where, LRFD_LOAD_TYPES[i]))
        return factors

    def _write(self, w: Writer, path: str, number: int = 1) -> None:
        factors = self.factor_list(w, path)
        w.require(sum(factors) > 0, join(path, "factors"), "at least one load factor must be above zero")
        phis: list[str] = []
        for name, what in (("phi_moment", "moment"), ("phi_shear", "shear")):
            # A resistance factor is a fraction of the nominal capacity; 0 or
            # below, as the file may give it, takes 0.75 (the reader's value).
            phi = w.get(self, name, path)
            w.require(phi <= 1.0, join(path, name),
                      format_tables.message_parts("lrfd_resistance_factor_above_one", what=what,
                                                  combination=number, factor=f"{phi:g}"))
            phis.append(format_real(phi))
            w.written(join(path, name), phis[-1])
        w.line(str(number), *(format_real(f) for f in factors), *phis)
        w.text_line(self, "name", path)


@dataclass(kw_only=True)
class LRFD(Record):
    """LRFD input: unfactored load groups and the load combinations."""

    loads: list = field(default_factory=list, metadata={"doc": "korva.LRFDLoad groups"})
    combinations: list = field(default_factory=list, metadata={"doc": "korva.LRFDCombination"})

    def _write(self, w: Writer, path: str) -> None:
        loads = check_list(w, self.loads, join(path, "loads"), minimum=1, maximum=MAX_LRFD_LOADS, what="loads")
        combinations = check_list(w, self.combinations, join(path, "combinations"), minimum=1,
                                  maximum=MAX_LRFD_COMBINATIONS, what="combinations")
        w.line("LRFD LOADS")
        w.line(str(len(loads)))
        for i, load in enumerate(loads):
            where = join(join(path, "loads"), i)
            w.require(isinstance(load, LRFDLoad), where, "expected a korva.LRFDLoad")
            load._write(w, where, i + 1)
        w.line("LRFD FACTORS AND CASES")
        w.line(str(len(combinations)))
        types = {load_type_code(w, load.load_type, "") for load in loads}
        for i, combination in enumerate(combinations):
            where = join(join(path, "combinations"), i)
            w.require(isinstance(combination, LRFDCombination), where, "expected a korva.LRFDCombination")
            combination._write(w, where, i + 1)
            _warn_of_factor_acting_on_nothing(w, combination.factor_list(w, where), types, where, i + 1)


def _warn_of_factor_acting_on_nothing(w: Writer, factors: list[float], types: set[int], path: str,
                                      number: int) -> None:
    """A factor of a load type that no load group has acts on nothing: most
    often a factor typed a column early or late. Warned of once per
    combination, as the engine warns of it."""
    for code, factor in enumerate(factors, start=1):
        if factor != 0.0 and code not in types:
            name = LRFD_LOAD_TYPES[code - 1]
            w.warn(join(join(path, "factors"), name),
                   format_tables.message_text("lrfd_factor_of_no_group", combination=number, factor=f"{factor:g}",
                                              type=code, type_name=name.replace("_", " ")))
            return


def read_lrfd_loads(r: LineReader) -> list:
    r.section = "LRFD LOADS"
    n = r.count("LRFD loads", MAX_LRFD_LOADS, minimum=1)
    loads = []
    for g in range(1, n + 1):
        number, code, shear, moment, axial, count = r.values("iirrri")
        if number != g:
            raise r.refusal(f"LRFD load {number} where {g} was expected")
        if code is None or not 1 <= code <= 13:
            raise r.refusal(f"LRFD load type {code} (1 to 13)")
        load = LRFDLoad(load_type=LRFD_LOAD_TYPES[code - 1], shear=_z(shear), moment=_z(moment),
                        axial_load=_z(axial))
        count = _z(count, True)
        if count != 0 and not 2 <= count <= MAX_LRFD_DIST_POINTS:
            raise r.refusal(f"{count} distributed load points of LRFD "
                                   f"load {g} (0 or 2 to {MAX_LRFD_DIST_POINTS})")
        for j in range(1, count + 1):
            point, depth, v = r.values("irr")
            if point != j:
                raise r.refusal(f"distributed load point {point} where "
                                       f"{j} was expected")
            load.distributed_load.append((_z(depth), _z(v)))
        loads.append(load)
    return loads


def read_lrfd_combinations(r: LineReader) -> list:
    r.section = "LRFD FACTORS AND CASES"
    n = r.count("LRFD combinations", MAX_LRFD_COMBINATIONS, minimum=1)
    combinations: list[LRFDCombination] = []
    name_line = 0
    for c in range(1, n + 1):
        # A name of the combination before that reads as numbers only is
        # likely this combination's factor line, its own name line left out:
        # the error then comes on the next combination's line.
        if c > 1 and _numbers_only(combinations[-1].name):
            r.name_cause("left_out_line", name_line,
                         format_tables.message_text("lrfd_name_line_left_out", combination=c - 1, next=c))
        values = r.values("i" + "r" * 15)
        r.forget_causes()
        factors = {name: _z(v) for name, v in zip(LRFD_LOAD_TYPES, values[1:14])}
        phi_m, phi_s = _z(values[14]), _z(values[15])
        # The engine refuses a resistance factor above 1 on its line; 0 or
        # below takes 0.75.
        for phi, what in ((phi_m, "moment"), (phi_s, "shear")):
            if phi > 1.0:
                raise r.fail(format_tables.message_parts("lrfd_resistance_factor_above_one", what=what,
                                                         combination=len(combinations) + 1, factor=f"{phi:g}"))
        name = r.raw_line().rstrip(" ")
        name_line = r.line_number
        combinations.append(LRFDCombination(name=name, factors=factors, phi_moment=phi_m if phi_m > 0 else 0.75,
                                            phi_shear=phi_s if phi_s > 0 else 0.75))
    return combinations


def _numbers_only(text: str) -> bool:
    """Whether a line holds two numbers or more, blank-separated, and nothing else."""
    words = [w for w in text.split(" ") if w]
    return len(words) >= 2 and all(parse_real(w) is not None for w in words)


# ---------------------------------------------------------------- thrusts
@dataclass(kw_only=True)
class AxialThrusts(Record):
    """Axial thrusts of a run of bending properties only. ``mode`` None
    writes AXIAL THRUST LOADS; a mode writes AXIAL THRUST LOADING with it
    (in US units, modes 0 and 1 take the thrusts as given, modes 2 and 3
    in pounds)."""

    thrusts: list = field(default_factory=list, metadata={"doc": "the thrust values"})
    mode: Whole | None = value("code", default=None, integer=True, ge=0, le=3, doc="thrust input mode")

    def _write(self, w: Writer, path: str) -> None:
        where = join(path, "thrusts")
        thrusts = check_list(w, self.thrusts, where, minimum=1, maximum=MAX_THRUSTS, what="thrusts")
        texts = [w.fmt(t, "ratio", join(where, i)) for i, t in enumerate(thrusts)]
        if self.mode is None:
            w.line("AXIAL THRUST LOADS")
        else:
            w.line("AXIAL THRUST LOADING")
            w.line(w.num(self, "mode", path))
        w.line(str(len(texts)))
        if self.mode in (0, 2):
            # Three values the engine reads and does not use.
            for _ in range(3):
                w.line("0.0")
        for i, t in enumerate(texts, start=1):
            w.line(str(i), t)


def read_axial_thrusts(r: LineReader, with_mode: bool) -> AxialThrusts:
    r.section = "AXIAL THRUST LOADING" if with_mode else "AXIAL THRUST LOADS"
    mode = _z(r.integer(), True) if with_mode else None
    n = r.count("axial thrusts", MAX_THRUSTS)
    if mode in (0, 2):
        for _ in range(3):
            r.real()
    thrusts = []
    for _ in range(max(n, 0)):
        _number, t = r.values("ir")
        thrusts.append(_z(t))
    return AxialThrusts(thrusts=thrusts, mode=mode)
