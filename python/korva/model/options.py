"""The OPTIONS section: unit system, kind of analysis, loading, numerical
controls and the extent of the report."""
from __future__ import annotations

import dataclasses
from dataclasses import dataclass

from .._freeformat import LineReader
from ..errors import KorvaFormatError
from ..units import SYSTEMS as UNIT_SYSTEMS
from ._base import Record, Writer, flag, join, value

INTERACTION_CODES = ("AASHTO", "ACI318", "Eurocode2")
PROFILE_CHOICES = ("NO", "ONE", "ALL")

# Values written where the options leave a numerical control of a run with
# load cases unset: the recommended ones.
RECOMMENDED_INCREMENTS = 100
RECOMMENDED_ITERATIONS = 100
RECOMMENDED_DEFLECTION_LIMIT = {"USCS": 100.0, "SI": 2.54}

# Field of each switch written as "<keyword> YES" / "<keyword> NO".
_SWITCHES = {
    "use_lrfd": "UseLRFD",
    "use_layering_correction": "UseLayeringCorrection",
    "use_in_soils_of_same_type": "UseinSoilsofSameType",
    "use_opposite_direction_load": "UseOpppositeDirectionLoadforBatterandSoilMovement",
    "use_py_modifiers": "UsePYModifiers",
    "use_tip_shear": "UseTipShear",
    "compute_kmatrix": "ComputeKmatrix",
    "compute_pushover": "ComputePushover",
    "compute_pile_buckling": "ComputePileBuckling",
    "print_py_curves": "PrintPYCurves",
    "print_narrow_report": "PrintNarrowReport",
    "compute_shear_capacity": "ComputeShearCapacity",
}
_VALUE_KEYWORDS = {
    "NumberPileIncrements": ("number_pile_increments", "i"),
    "IterationsLimit": ("iterations_limit", "i"),
    "MaxDeflectionLimit": ("max_deflection_limit", "r"),
    "ConvergenceTolerance": ("convergence_tolerance", "r"),
}


@dataclass(kw_only=True)
class Options(Record):
    """The analysis options. ``None`` leaves an option to the engine's
    default for a fresh run; the switches marked *derived* follow from the
    data of the input when ``None`` (``use_lrfd`` is on when LRFD loads are
    given, ``compute_pushover`` when a pushover is given, and so on)."""

    units: str | None = flag("unit system: 'USCS' (ft, in, lbs, psi, psf, pcf), 'SI' (m, mm, kN, kPa) "
                             "or None for generic consistent units", default="USCS")
    compute_ei_only: bool | None = flag("compute the bending properties of the sections only", default=False)
    cycles_of_loading: float | None = value("count", default=None, ge=2, le=5000,
                                            doc="number of cycles of cyclic loading; None for static loading")
    use_layering_correction: bool | None = flag("layering correction by equivalent depths", default=False)
    use_in_soils_of_same_type: bool | None = flag(
        "apply the layering correction also below a layer of the same criterion", default=False)
    use_opposite_direction_load: bool | None = flag(
        "load in the opposite direction for batter and soil movement", default=True)
    number_pile_increments: int | None = value(
        "count", default=None, ge=40, le=500, integer=True,
        doc="number of pile increments, 40 to 500 (None: 100 in a run with load cases)")
    iterations_limit: int | None = value(
        "count", default=None, ge=30, le=1000, integer=True,
        doc="largest number of iterations of a load case, 30 to 1000 (None: 100 in a run with load cases)")
    max_deflection_limit: float | None = value(
        "deflection", default=None, gt=0,
        doc="pile-head deflection that stops a load case (None: 100 in or 2.54 m in a run with load cases)")
    convergence_tolerance: float | None = value(
        "deflection", default=None,
        doc="deflection tolerance of the iteration (None: the engine's default, 1e-6 in or 2.54e-8 m)")
    print_summary_only: bool | None = flag("report only the summary tables", default=False)
    print_increment: int | None = value("count", default=10, gt=0, integer=True,
                                        doc="node spacing of the printed results (full report)")
    print_narrow_report: bool | None = flag("narrow report layouts", default=False)
    compute_shear_capacity: bool | None = flag("kept in the file; the engine does not use it", default=False)
    compute_interaction: bool | None = flag("interaction diagrams; no thrust list is built", default=False)
    interaction_code: str | None = flag("design code of the interaction: AASHTO, ACI318 or Eurocode2",
                                        default=None)
    # Switches derived from the data when None.
    use_lrfd: bool | None = flag("derived: LRFD load combinations take the place of load cases", default=None)
    use_py_modifiers: bool | None = flag("derived: p- and y-multipliers are given", default=None)
    use_tip_shear: bool | None = flag("derived: a tip shear curve is applied", default=None)
    compute_kmatrix: bool | None = flag("derived: pile-head stiffness matrix", default=None)
    compute_pushover: bool | None = flag("derived: pushover analysis", default=None)
    compute_pile_buckling: bool | None = flag("derived: buckling analysis", default=None)
    print_py_curves: bool | None = flag("derived: p-y curves at given depths", default=None)
    distributed_loading: str | None = flag("derived: 'NO', 'ONE' profile for all cases or 'ALL' per case",
                                           default=None)
    soil_movement: str | None = flag("derived: 'NO', 'ONE' profile for all cases or 'ALL' per case",
                                     default=None)

    @property
    def system(self) -> str | None:
        return self.units if self.units in UNIT_SYSTEMS else None

    def _write(self, w: Writer, path: str, derived: dict | None = None, solves_load_cases: bool = True) -> None:
        derived = derived or {}
        w.line("OPTIONS")
        if self.units is not None:
            w.require(self.units in UNIT_SYSTEMS, join(path, "units"),
                      f"must be 'USCS', 'SI' or None, not {self.units!r}")
            w.line(f"Units {self.units}")
        if self.compute_ei_only is not None:
            w.line("ComputeEIOnly " + _yes_no(self.compute_ei_only, join(path, "compute_ei_only"), w))
        if self.cycles_of_loading is None:
            w.line("Loading STATIC")
        else:
            w.line("Loading CYCLIC")
            w.line(w.num(self, "cycles_of_loading", path))
        for name, keyword in _SWITCHES.items():
            setting = getattr(self, name)
            if setting is None:
                setting = derived.get(name)
            if setting is None:
                continue
            w.line(f"{keyword} " + _yes_no(setting, join(path, name), w))
        for name, keyword in (("distributed_loading", "UseDistributedLoading"), ("soil_movement", "UseSoilMovement")):
            setting = getattr(self, name)
            if setting is None:
                setting = derived.get(name)
            if setting is None:
                continue
            w.require(setting in PROFILE_CHOICES, join(path, name),
                      f"must be one of {', '.join(PROFILE_CHOICES)}, not {setting!r}")
            w.line(f"{keyword} {setting}")
        recommended = {
            "number_pile_increments": RECOMMENDED_INCREMENTS,
            "iterations_limit": RECOMMENDED_ITERATIONS,
            "max_deflection_limit": RECOMMENDED_DEFLECTION_LIMIT.get(self.system),
        }
        for keyword, (name, _kind) in _VALUE_KEYWORDS.items():
            if getattr(self, name) is not None:
                text = w.num(self, name, path)
            elif solves_load_cases and recommended.get(name) is not None:
                text = str(recommended[name])
            elif solves_load_cases and name in recommended:
                raise w.fail(join(path, name), "a value is required in generic units (no unit system named)")
            else:
                continue
            w.line(keyword)
            w.line(text)
        tolerance = self.convergence_tolerance
        if tolerance is not None and self.system is not None:
            low, high, unit = (1.0e-20, 0.1, "in") if self.system == "USCS" else (2.54e-22, 0.00254, "m")
            number = w.get(self, "convergence_tolerance", path)
            w.require(low <= number <= high, join(path, "convergence_tolerance"),
                      f"must be within {low:g} to {high:g} {unit} (is {number:g}; recommended "
                      f"{'1e-05 in' if unit == 'in' else '2.54e-07 m'})")
        if self.print_summary_only is not None:
            if _yes_no(self.print_summary_only, join(path, "print_summary_only"), w) == "YES":
                w.line("PrintSummaryOnly YES")
            else:
                w.line("PrintSummaryOnly NO")
                w.line(w.num(self, "print_increment", path))
        if self.compute_interaction is not None:
            if _yes_no(self.compute_interaction, join(path, "compute_interaction"), w) == "YES":
                w.require(self.interaction_code in INTERACTION_CODES, join(path, "interaction_code"),
                          f"must be one of {', '.join(INTERACTION_CODES)} (is {self.interaction_code!r})")
                w.line("ComputeInteraction YES")
                w.line(self.interaction_code)
            else:
                w.line("ComputeInteraction NO")
        w.line("END OPTIONS")

    @classmethod
    def unset(cls) -> "Options":
        """Options that name nothing: every one is left to the engine's default."""
        return cls(**{f.name: None for f in dataclasses.fields(cls)})

    @classmethod
    def _read(cls, r: LineReader) -> "Options":
        r.section = "OPTIONS"
        # Every option the file does not name is None: the engine's default.
        o = cls.unset()
        switches = {keyword: name for name, keyword in _SWITCHES.items()}
        known = _known_option_lines()
        while True:
            line = r.keyword()
            if line == "END OPTIONS":
                return o
            if line in ("Units USCS", "Units SI"):
                o.units = line.split()[1]
            elif line in ("ComputeEIOnly YES", "ComputeEIOnly NO"):
                o.compute_ei_only = line.endswith("YES")
            elif line == "Loading STATIC":
                o.cycles_of_loading = None
            elif line == "Loading CYCLIC":
                o.cycles_of_loading = r.real()
            elif line in _VALUE_KEYWORDS:
                name, kind = _VALUE_KEYWORDS[line]
                setattr(o, name, r.values(kind)[0])
            elif line.startswith("UseDistributedLoading ") and line.split()[-1] in PROFILE_CHOICES:
                o.distributed_loading = line.split()[-1]
            elif line.startswith("UseSoilMovement ") and line.split()[-1] in PROFILE_CHOICES:
                o.soil_movement = line.split()[-1]
            elif line == "PrintSummaryOnly YES":
                o.print_summary_only = True
            elif line == "PrintSummaryOnly NO":
                o.print_summary_only = False
                o.print_increment = r.integer()
            elif line == "ComputeInteraction YES":
                o.compute_interaction = True
                o.interaction_code = (r.values("t")[0] or "")[:11].rstrip()
            elif line == "ComputeInteraction NO":
                o.compute_interaction = False
            elif line.endswith((" YES", " NO")) and line.rsplit(" ", 1)[0] in switches:
                setattr(o, switches[line.rsplit(" ", 1)[0]], line.endswith(" YES"))
            elif _squeeze(line) in known:
                raise KorvaFormatError(f"{r.name}, line {r.line_number}, in OPTIONS: {line!r} is not an option "
                                       f"as written; the option is spelt {known[_squeeze(line)]!r}")
            # Any other line is skipped, as the engine skips it.


def _yes_no(setting, path: str, w: Writer) -> str:
    w.require(isinstance(setting, bool), path, f"must be True, False or None, not {setting!r}")
    return "YES" if setting else "NO"


def _squeeze(line: str) -> str:
    return " ".join(line.split()).lower()


def _known_option_lines() -> dict[str, str]:
    lines = ["END OPTIONS", "Units USCS", "Units SI", "ComputeEIOnly YES", "ComputeEIOnly NO", "Loading STATIC",
             "Loading CYCLIC", "PrintSummaryOnly YES", "PrintSummaryOnly NO", "ComputeInteraction YES",
             "ComputeInteraction NO", *_VALUE_KEYWORDS]
    lines += [f"UseDistributedLoading {c}" for c in PROFILE_CHOICES]
    lines += [f"UseSoilMovement {c}" for c in PROFILE_CHOICES]
    for keyword in _SWITCHES.values():
        lines += [f"{keyword} YES", f"{keyword} NO"]
    return {_squeeze(line): line for line in lines}
