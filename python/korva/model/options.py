"""The OPTIONS section: unit system, kind of analysis, loading, numerical
controls and the extent of the report."""
from __future__ import annotations

import dataclasses
from dataclasses import dataclass

from .. import format_tables
from .._freeformat import LINE_LENGTH, LineReader, parse_integer, parse_real
from ..errors import KorvaFormatError
from ..units import SYSTEMS as UNIT_SYSTEMS, Value, Whole
from ._base import Record, Writer, flag, join, value

INTERACTION_CODES = tuple(format_tables.interaction_codes())
PROFILE_CHOICES = ("NO", "ONE", "ALL")

# Values written where the options leave a numerical control of a run with
# load cases unset: the recommended ones.
RECOMMENDED_INCREMENTS = 100
RECOMMENDED_ITERATIONS = 100
RECOMMENDED_DEFLECTION_LIMIT: dict[str | None, float] = {"USCS": 100.0, "SI": 2.54}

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

# The field of each option line that is no switch and holds its own value.
_FIELD_OF_OPTION = {"Units": "units", "ComputeEIOnly": "compute_ei_only", "Loading": "cycles_of_loading",
                    "UseDistributedLoading": "distributed_loading", "UseSoilMovement": "soil_movement",
                    "PrintSummaryOnly": "print_summary_only", "ComputeInteraction": "compute_interaction"}


@dataclass(kw_only=True)
class Options(Record):
    """The analysis options. ``None`` leaves an option to the engine's
    default for a fresh run; the switches marked *derived* follow from the
    data of the input when ``None`` (``use_lrfd`` is on when LRFD loads are
    given, ``compute_pushover`` when a pushover is given, and so on)."""

    units: str | None = flag("unit system: 'USCS' (ft, in, lbs, psi, psf, pcf), 'SI' (m, mm, kN, kPa) "
                             "or None for generic consistent units", default="USCS")
    compute_ei_only: bool | None = flag("compute the bending properties of the sections only", default=False)
    cycles_of_loading: Value | None = value("count", default=None, ge=2, le=5000,
                                            doc="number of cycles of cyclic loading; None for static loading")
    use_layering_correction: bool | None = flag("layering correction by equivalent depths", default=False)
    use_in_soils_of_same_type: bool | None = flag(
        "apply the layering correction also below a layer of the same criterion", default=False)
    use_opposite_direction_load: bool | None = flag(
        "load in the opposite direction for batter and soil movement", default=True)
    number_pile_increments: Whole | None = value(
        "count", default=None, ge=40, le=500, integer=True,
        doc="number of pile increments, 40 to 500 (None: 100 in a run with load cases)")
    iterations_limit: Whole | None = value(
        "count", default=None, ge=30, le=1000, integer=True,
        doc="largest number of iterations of a load case, 30 to 1000 (None: 100 in a run with load cases)")
    max_deflection_limit: Value | None = value(
        "deflection", default=None, gt=0,
        doc="pile-head deflection that stops a load case (None: 100 in or 2.54 m in a run with load cases)")
    convergence_tolerance: Value | None = value(
        "deflection", default=None,
        doc="deflection tolerance of the iteration (None: the engine's default, 1e-6 in or 2.54e-8 m)")
    print_summary_only: bool | None = flag("report only the summary tables", default=False)
    print_increment: Whole | None = value("count", default=10, gt=0, integer=True,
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
            w.written(join(path, "units"), None)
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
                w.line(str(self.interaction_code))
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
        accepted = {_line_text(line): line for line in format_tables.option_lines()}
        previous = None  # the option line before, while nothing else came between
        while True:
            raw = r.line()
            line = raw[:LINE_LENGTH].rstrip(" ")
            option = accepted.get(line)
            if option is None:
                r.refuse_non_ascii(raw, "an option line")
                _refuse_misspelt_option(r, raw)
                # A line that resembles no option is passed over, as the
                # engine passes it, and warned of as the engine warns of it.
                if raw.strip(" \t"):
                    r.warn(f"the line {raw.strip()!r} in OPTIONS is no option and was skipped"
                           + _skipped_line_cause(raw, previous))
                previous = None
                continue
            previous = option
            keyword, word = option["keyword"], option["value_word"]
            r.option_lines[keyword] = (r.line_number, line)
            if keyword in _FIELD_OF_OPTION or keyword in switches:
                # The line of the option's word (a value line after it holds its own).
                o.__dict__.setdefault("_lines", {})[_FIELD_OF_OPTION.get(keyword) or switches[keyword]] = r.line_number
            if keyword == "END OPTIONS":
                return o
            if keyword == "Units":
                o.units = word
            elif keyword == "ComputeEIOnly":
                o.compute_ei_only = word == "YES"
            elif keyword == "Loading":
                # A number of cycles left out of its line reads as zero,
                # which the engine refuses as it does any outside 2 to 5000.
                o.cycles_of_loading = (r.real() or 0.0) if word == "CYCLIC" else None
            elif keyword in _VALUE_KEYWORDS:
                name, kind = _VALUE_KEYWORDS[keyword]
                setattr(o, name, r.values(kind)[0])
                _check_value(r, o, name)
            elif keyword == "UseDistributedLoading":
                o.distributed_loading = word
            elif keyword == "UseSoilMovement":
                o.soil_movement = word
            elif keyword == "PrintSummaryOnly":
                o.print_summary_only = word == "YES"
                if word == "NO":
                    o.print_increment = r.integer()
                    if (o.print_increment or 0) < 1:  # a value left out of its line reads as zero
                        raise r.fail(f"the printing increment of the node results is {o.print_increment or 0}; "
                                     "it must be 1 or more")
            elif keyword == "ComputeInteraction":
                o.compute_interaction = word == "YES"
                if word == "YES":
                    o.interaction_code = (r.values("t")[0] or "")[:11].rstrip(" ")
                    o.__dict__["_lines"]["interaction_code"] = r.line_number
                    codes = format_tables.interaction_codes()
                    if o.interaction_code not in codes:
                        raise r.fail(f"{o.interaction_code!r} is not a design code; the line after "
                                     f"'ComputeInteraction YES' holds one of {', '.join(map(repr, codes))}")
            else:
                setattr(o, switches[keyword], word == "YES")


def _yes_no(setting, path: str, w: Writer) -> str:
    w.require(isinstance(setting, bool), path, f"must be True, False or None, not {setting!r}")
    w.written(path, None)
    return "YES" if setting else "NO"


def _line_text(option: dict[str, str]) -> str:
    """An option line as it must be written."""
    return option["keyword"] + (" " + option["value_word"] if option["value_word"] else "")


def _check_value(r: LineReader, o: "Options", name: str) -> None:
    """The checks the engine makes of a value line as it reads it: it
    refuses the file there."""
    v = getattr(o, name)
    if name == "number_pile_increments":
        v = v or 0
        if not 40 <= v <= 500:
            raise r.fail(f"the number of pile increments is {v}; it must be 40 to 500")
    elif name == "iterations_limit":
        v = v or 0
        if not 30 <= v <= 1000:
            raise r.fail(f"the iterations limit is {v}; it must be 30 to 1000")
    elif name == "max_deflection_limit":
        if (v or 0.0) <= 0.0:
            raise r.fail(f"the deflection limit is {v or 0.0:g}; it must be above zero")
    elif name == "convergence_tolerance":
        v = v or 0.0  # a value left out of its line reads as zero
        limits = {"USCS": (1.0e-20, 0.1, "in"), "SI": (2.54e-22, 0.00254, "m")}.get(o.units or "")
        if limits and not limits[0] <= v <= limits[1]:
            raise r.fail(f"the convergence tolerance is {v:g}; it must be {limits[0]:g} to {limits[1]:g} "
                         f"{limits[2]}")


def _folded(text: str) -> str:
    """Letter case folded (ASCII letters, as the engine folds them), blanks
    and tabs at either end dropped and each run of them inside made one blank."""
    words = text.replace("\t", " ").split(" ")
    return " ".join(w for w in words if w).translate(_LOWER)


_LOWER = str.maketrans("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz")


def _edits(a: str, b: str, limit: int) -> int:
    """Edits (a letter put in, left out, changed, or two neighbours swapped)
    that turn one text into the other, counted up to ``limit`` + 1."""
    n, m = len(a), len(b)
    if abs(n - m) > limit:
        return limit + 1
    before: list[int] = [0] * (m + 1)
    previous = list(range(m + 1))
    for i in range(1, n + 1):
        current = [i] + [0] * m
        for j in range(1, m + 1):
            d = min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1]))
            if i > 1 and j > 1 and a[i - 1] == b[j - 2] and a[i - 2] == b[j - 1]:
                d = min(d, before[j - 2] + 1)
            current[j] = d
        if min(current) > limit:
            return limit + 1
        before, previous = previous, current
    return min(previous[m], limit + 1)


def _edits_allowed(text: str) -> int:
    spelling = format_tables.option_spelling()
    return spelling["most_edits"] if len(text) >= spelling["one_edit_below_length"] else 1


def _skipped_line_cause(line: str, previous: dict[str, str] | None) -> str:
    """What a skipped line of OPTIONS most likely is, as the engine says it."""
    word = line[:LINE_LENGTH].strip(" \t")
    if parse_integer(word) is None and parse_real(word) is None:
        return " (a note, or an option of another program?)"
    if previous is not None and not previous["value_line"]:
        return (f" (a value line where the option before it, {_line_text(previous)!r}, takes none? The number of "
                "cycles follows 'Loading CYCLIC' only.)")
    return " (a value line of an option that is not there, or one value line too many?)"


def _refuse_misspelt_option(r: LineReader, line: str) -> None:
    """A line that matches no option line exactly is refused when it is an
    option in another letter case or spacing, within the engine's edits of
    one, or an option's keyword with a value word it does not take (or text
    where none may stand), naming the accepted spelling; a line that
    resembles no option is left alone."""
    folded = _folded(line)
    if not folded:
        return
    options = format_tables.option_lines()
    most = format_tables.option_spelling()["most_edits"]
    nearest, best = None, most + 1
    for o in options:
        text = _line_text(o)
        edits = _edits(folded, _folded(text), most)
        if edits <= _edits_allowed(text) and edits < best:
            nearest, best = o, edits
    if nearest is not None:
        raise _misspelt(r, line, format_tables.message_parts("option_not_as_written"), [nearest])
    words = line.replace("\t", " ").split()
    keyword, best = None, most + 1
    for o in options:
        if o["keyword"] == "END OPTIONS":
            continue
        edits = _edits(_folded(words[0]), _folded(o["keyword"]), most)
        if edits <= _edits_allowed(o["keyword"]) and edits < best:
            keyword, best = o["keyword"], edits
    if keyword is None:
        return
    accepted = [o for o in options if o["keyword"] == keyword]
    if not accepted[0]["value_word"]:
        key = "option_stands_alone"
    elif len(words) < 2:
        key = "option_value_word_missing"
    elif any(_folded(o["value_word"]) == _folded(words[1]) for o in accepted):
        key = "option_text_after_value_word"
    else:
        key = "option_value_word_unknown"
    word = words[1] if len(words) > 1 else ""
    raise _misspelt(r, line, format_tables.message_parts(key, option=keyword, word=word), accepted)


def _misspelt(r: LineReader, line: str, problem: str, accepted: list[dict[str, str]]) -> KorvaFormatError:
    """The engine's refusal of a misspelt option line, in its words."""
    spellings = [repr(_line_text(o)) for o in accepted]
    written = spellings[0] if len(spellings) == 1 else ", ".join(spellings[:-1]) + " or " + spellings[-1]
    if len(accepted) == 1 and accepted[0]["value_line"]:
        solution = format_tables.message_parts("solution_write_option_as_value_line", accepted=written,
                                               value_line=accepted[0]["value_line"])
    else:
        solution = format_tables.message_parts("solution_write_option_as", accepted=written)
    return r.fail(f"{line.rstrip(' ')!r}: {problem} Solution: {solution}")
