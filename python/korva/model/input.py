"""The whole input of one analysis, its keyword-format text, and field
paths into it."""
from __future__ import annotations

import copy
import math
import dataclasses
import os
import re
import sys
import types
import warnings
from dataclasses import dataclass, field
from typing import Any

from .. import format_tables
from .._freeformat import LINE_LENGTH, LineReader, end_of_reading, split_items, zero_if_unset
from ..errors import KorvaFormatError, KorvaInputError
from ..units import Value, unit_of
from ._base import (Record, Writer, check_list, join, source_line, source_lines, suggestion, take_source_lines, value,
                    walk_fields)
from .capacity import check_loads
from .ratio_checks import check_ratios
from .controls import (STIFFNESS_BASIS_SOLUTION, Buckling, Pushover, StiffnessMatrix, read_py_multipliers,
                       read_py_output_depths, read_tip_shear, stiffness_basis_problem, write_py_multipliers,
                       write_py_output_depths, write_tip_shear)
from .loading import (LRFD, AxialThrusts, read_axial_thrusts, read_loading, read_lrfd_combinations,
                      read_lrfd_loads, read_soil_movements, write_loading, write_soil_movements)
from .options import Options
from .sections import read_sections, write_sections
from .soil import read_soil_layers, warn_of_criterion_codes, write_soil_layers

SIGNATURE = "KORVAP10"
TITLE_LINES = 5
# Criteria whose resistance is defined only for net slope angles below 45 degrees.
_SLOPE_LIMITED = (1, 2, 3, 4, 5, 15)


@dataclass(kw_only=True)
class KorvaInput(Record):
    """One analysis: title, options, pile sections, soil layers, loads and
    the special analyses asked for. ``to_text()`` writes the input file;
    ``KorvaInput.from_file(path)`` reads one."""

    title: list = field(default_factory=list, metadata={"doc": "up to five title lines"})
    comment: str = field(default="", metadata={"doc": "text after the signature on the first line"})
    options: Options = field(default_factory=Options, metadata={"doc": "korva.Options"})
    sections: list = field(default_factory=list, metadata={"doc": "pile sections from the head down"})
    soil_layers: list = field(default_factory=list, metadata={"doc": "soil layers from the top down"})
    load_cases: list = field(default_factory=list, metadata={"doc": "load cases (korva.ShearMoment, ...)"})
    distributed_load: list | None = field(default=None, metadata={
        "doc": "(depth, load per length) points of one distributed load acting in every load case"})
    soil_movement: list | None = field(default=None, metadata={
        "doc": "(depth, movement) points of one free-field soil movement acting in every load case"})
    lrfd: LRFD | None = field(default=None, metadata={"doc": "korva.LRFD loads and combinations"})
    axial_thrusts: AxialThrusts | None = field(default=None, metadata={
        "doc": "thrusts of a run of bending properties only"})
    ground_slope: Value | None = value("angle", default=0.0, gt=-90, lt=90, doc="ground slope angle")
    pile_batter: Value | None = value("angle", default=0.0, gt=-90, lt=90, doc="pile batter angle")
    tip_shear: list | None = field(default=None, metadata={"doc": "(displacement, force) points at the pile tip"})
    py_multipliers: list | None = field(default=None, metadata={
        "doc": "(depth, p-multiplier, y-multiplier) points for group action"})
    py_output_depths: list | None = field(default=None, metadata={"doc": "depths of printed p-y curves"})
    stiffness_matrix: StiffnessMatrix | None = field(default=None, metadata={"doc": "korva.StiffnessMatrix"})
    pushover: Pushover | None = field(default=None, metadata={"doc": "korva.Pushover"})
    buckling: Buckling | None = field(default=None, metadata={"doc": "korva.Buckling"})

    # ------------------------------------------------------------ text
    def to_text(self) -> str:
        """The keyword-format input file. Checks every value first and raises
        KorvaInputError naming the field at fault."""
        return self.text_and_line_fields()[0]

    def text_and_line_fields(self) -> tuple[str, dict[int, str]]:
        """The input file as ``to_text`` writes it, and for each of its lines
        (from 1) that holds values of the model the field path that wrote it:
        ``{44: "sections[0].diameter", 58: "soil_layers[0]", ...}`` (a line of
        several values gives the record they belong to). ``korva.run`` names
        with it the field of each line the engine's messages name."""
        options = self.options
        if not isinstance(options, Options):
            raise KorvaInputError("options", f"expected korva.Options, got {type(options).__name__}")
        w = Writer(options.system)
        try:
            self._write_lines(w)
        except KorvaInputError as e:
            # A refusal of a model read from a file names the file's line
            # holding the value; of a model made in code, the field alone
            # (no text is written).
            if e.line is None and e.field and self._source is not None:
                own = self._lines_in_file(e.field)
                e.name_line(own[0] if own else None)
                # With the lines of the values it contradicts, as the engine names them.
                also = [n for f in getattr(e, "also_fields", ()) for n in self._lines_in_file(f)]
                e.input_lines = [(n, self._source.text_of(n)) for n in dict.fromkeys(own + also)]
            raise
        for warning in w.warnings:
            self._name_lines(w, warning)
            warnings.warn(warning, stacklevel=_callers_level())
        return w.text(), w.line_fields()

    def _write_lines(self, w: Writer) -> None:
        options = self.options
        derived = self._derived_switches(w)
        solves = options.compute_ei_only is not True
        w.lines.append(SIGNATURE + (f"  {self.comment}" if self.comment else ""))
        w.require("\n" not in self.comment, "comment", "cannot hold a line break")
        self._write_title(w)
        options._write(w, "options", derived, solves_load_cases=solves)
        uses_lrfd = derived["use_lrfd"] if options.use_lrfd is None else options.use_lrfd
        write_sections(w, self.sections, "sections")
        self._check_stiffness_sources(uses_lrfd)
        if self.soil_layers or solves:
            write_soil_layers(w, self.soil_layers, "soil_layers")
            self._check_slope_against_soil(w)
        if solves:
            self._check_depths_against_pile(w)
        if self.tip_shear is not None:
            write_tip_shear(w, self.tip_shear, "tip_shear")
        if self.ground_slope is not None or self.pile_batter is not None:
            w.line("PILE BATTER AND SLOPE")
            w.line(w.num(self, "ground_slope", ""))
            w.line(w.num(self, "pile_batter", ""))
        if self.py_multipliers is not None:
            write_py_multipliers(w, self.py_multipliers, "py_multipliers")
        if self.lrfd is not None:
            w.require(isinstance(self.lrfd, LRFD), "lrfd", "expected korva.LRFD")
            self.lrfd._write(w, "lrfd")
        distributed = options.distributed_loading or derived["distributed_loading"]
        movement = options.soil_movement or derived["soil_movement"]
        if self.load_cases or (solves and not uses_lrfd and self.axial_thrusts is None):
            write_loading(w, self.load_cases, "load_cases", self.distributed_load, distributed == "ALL",
                          profiles_per_case=distributed == "ALL" or movement == "ALL")
            if solves:
                check_loads(w, self.sections, self.soil_layers, self.load_cases)
        if movement != "NO":
            write_soil_movements(w, self.load_cases, "load_cases", self.soil_movement, movement == "ALL")
        if self.axial_thrusts is not None:
            w.require(not solves, "axial_thrusts", "axial thrusts are given only with options.compute_ei_only True")
            w.require(not self.load_cases, "load_cases",
                      "give either load cases or axial thrusts in a run of bending properties only")
            w.require(isinstance(self.axial_thrusts, AxialThrusts), "axial_thrusts", "expected korva.AxialThrusts")
            self.axial_thrusts._write(w, "axial_thrusts")
        if self.py_output_depths is not None:
            write_py_output_depths(w, self.py_output_depths, "py_output_depths")
        for name, cls in (("stiffness_matrix", StiffnessMatrix), ("pushover", Pushover), ("buckling", Buckling)):
            record = getattr(self, name)
            if record is not None:
                w.require(isinstance(record, cls), name, f"expected korva.{cls.__name__}")
                record._write(w, name)
        computes = derived["compute_kmatrix"] if options.compute_kmatrix is None else options.compute_kmatrix
        if computes and not uses_lrfd:
            self._check_stiffness_basis(w)
        check_ratios(w, self, solves, uses_lrfd)
        w.line("END")
        w.warn_of_other_unit_system("options.units")

    def _check_stiffness_basis(self, w: Writer) -> None:
        """The stiffness matrix takes its largest head values from load case
        1 by method 0 or 1: the engine refuses a case that cannot give them
        (input error 43), naming the method and the case."""
        if not self.load_cases:
            return
        matrix = self.stiffness_matrix
        method = w.get(matrix, "method", "stiffness_matrix") if isinstance(matrix, StiffnessMatrix) else 0
        case = self.load_cases[0]
        problem = stiffness_basis_problem(method, case.head, w.get(case, case.head_values()[1], "load_cases[0]"))
        if problem is not None:
            error = w.fail("stiffness_matrix.method" if matrix is not None else "options.compute_kmatrix",
                           f"{problem} Solution: {STIFFNESS_BASIS_SOLUTION}")
            error.also_fields = ["load_cases[0]"]
            raise error

    def _name_lines(self, w: Writer, warning) -> None:
        """Names the lines of a warning of the text written: those of the
        file the model was read from (the lines of its values, wherever the
        text written puts them), else those of the text written."""
        if self._source is not None:
            line_of, text_of = self._line_in_file, self._source.text_of
        else:
            line_of, text_of = w.line_of, (lambda n: w.lines[n - 1])
        line = line_of(warning.field) if warning.field else None
        warning.name_line(line)
        if getattr(warning, "causes", None):
            causes = [(line_of(cause), key) for cause, key in warning.causes]
            warning.causes = [(n, key) for n, key in causes if n]
        # Its own line, then the cause lines, each with its text, as the engine's warnings name them.
        named = dict.fromkeys(([line] if line else []) + [n for n, _key in getattr(warning, "causes", [])])
        warning.input_lines = [(n, text_of(n)) for n in named]

    @property
    def _source(self) -> "_SourceText | None":
        """The file the model was read from, None for a model made in code."""
        return self.__dict__.get("_source_text")

    def _lines_in_file(self, path: str) -> list[int]:
        """Every line of the file read that holds the value at field ``path``,
        the first that _line_in_file names."""
        try:
            steps = parse_path(path)
        except KorvaInputError:
            return []
        return source_lines(self, steps)

    def _line_in_file(self, path: str) -> int | None:
        """The line of the file read that holds the value at field ``path``."""
        try:
            steps = parse_path(path)
        except KorvaInputError:
            return None
        return source_line(self, steps)


    def validate(self) -> "KorvaInput":
        """Check every value; raise KorvaInputError naming the field at fault."""
        self.to_text()
        return self

    def write(self, path: str | os.PathLike) -> None:
        with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
            f.write(self.to_text())

    def _write_title(self, w: Writer) -> None:
        title: Any = self.title  # a list of lines, or one text of them
        lines = title.split("\n") if isinstance(title, str) else title
        lines = check_list(w, lines, "title", maximum=TITLE_LINES, what="title lines")
        w.line("TITLE")
        for i in range(TITLE_LINES):
            line = lines[i] if i < len(lines) else ""
            w.require(isinstance(line, str) and "\n" not in line and len(line) <= 256, join("title", i),
                      "a title line is one line of at most 256 characters")
            w.lines.append(line)

    def _profiles_per_case(self, name: str) -> bool:
        return any(getattr(case, name, None) is not None for case in self.load_cases or [])

    def _derived_switches(self, w: Writer) -> dict:
        o = self.options
        derived: dict[str, bool | str] = {
            "use_lrfd": self.lrfd is not None,
            "use_py_modifiers": self.py_multipliers is not None,
            "use_tip_shear": self.tip_shear is not None,
            "compute_kmatrix": self.stiffness_matrix is not None,
            "compute_pushover": self.pushover is not None,
            "compute_pile_buckling": self.buckling is not None,
            "print_py_curves": self.py_output_depths is not None,
        }
        for name, data in (("distributed_load", self.distributed_load), ("soil_movement", self.soil_movement)):
            per_case = self._profiles_per_case(name)
            key = "distributed_loading" if name == "distributed_load" else "soil_movement"
            w.require(not (data is not None and per_case), name,
                      "give one profile for all load cases or one per load case, not both")
            derived[key] = "ONE" if data is not None else "ALL" if per_case else "NO"
            explicit = getattr(o, key)
            if explicit is not None and explicit != derived[key] and not (explicit == "ALL" and derived[key] == "NO"
                                                                         and name == "distributed_load"):
                raise KorvaInputError(f"options.{key}", f"is {explicit!r} but the profiles given make it "
                                      f"{derived[key]!r}; set it to None to follow the data")
        # A section the engine reads only when its switch is on cannot be
        # written with the switch off, and a switch on without its data
        # would run on values the input never gave.
        needs = {"use_py_modifiers": "py_multipliers", "compute_pushover": "pushover",
                 "compute_pile_buckling": "buckling", "print_py_curves": "py_output_depths"}
        optional_data = {"use_lrfd": "lrfd", "use_tip_shear": "tip_shear", "compute_kmatrix": "stiffness_matrix"}
        for switch, wanted in {**needs, **optional_data}.items():
            explicit = getattr(o, switch)
            if explicit is None:
                continue
            if explicit and getattr(self, wanted) is None:
                raise KorvaInputError(f"options.{switch}", f"is True but no {wanted} is given")
            if not explicit and getattr(self, wanted) is not None and switch in needs:
                raise KorvaInputError(f"options.{switch}", f"is False but {wanted} is given; set it to None or True")
        return derived

    def _check_stiffness_sources(self, uses_lrfd: bool) -> None:
        """Without "ComputeEIOnly" the engine takes every section's stiffness
        from its input; "ComputeInteraction YES" builds no list of thrusts
        for the sections computed by moment-curvature."""
        o = self.options
        for i, section in enumerate(self.sections):
            code = abs(section.type_code())
            if o.compute_ei_only is None and code not in (4, 11, 12, 15, 16, 17, 18):
                raise KorvaInputError(join("sections", i), f"a {type(section).__name__} gets its bending stiffness "
                                      "only from the section computations: set options.compute_ei_only to False")
            if o.compute_ei_only is not None and o.compute_interaction and not uses_lrfd and code not in (11, 12, 13):
                raise KorvaInputError("options.compute_interaction", f"with it no list of axial thrusts is made, "
                                      f"which sections[{i}] ({type(section).__name__}) needs: set it to False")

    def _check_slope_against_soil(self, w: Writer) -> None:
        slope = w.get(self, "ground_slope", "", required=False) or 0.0
        batter = w.get(self, "pile_batter", "", required=False) or 0.0
        if abs(slope - batter) < 45.0:
            return
        for i, layer in enumerate(self.soil_layers):
            if layer.code in _SLOPE_LIMITED:
                raise KorvaInputError("ground_slope", f"the net slope (ground slope minus pile batter, "
                                      f"{slope - batter:g} deg) must be below 45 deg for the p-y criterion of "
                                      f"soil_layers[{i}] ({type(layer).__name__})")

    def _check_depths_against_pile(self, w: Writer) -> None:
        """The soil must reach the pile tip, and p-y curves are printed
        between the ground surface and the tip."""
        length = sum(w.get(s, "length", join("sections", i)) for i, s in enumerate(self.sections))
        last = len(self.soil_layers) - 1
        bottom = w.get(self.soil_layers[last], "bottom", join("soil_layers", last))
        unit = w.unit("depth")
        w.require(bottom >= length * (1 - 1e-12), join(join("soil_layers", last), "bottom"),
                  f"the soil must reach the pile tip at {length:g} {unit} (the lowest layer ends at {bottom:g})")
        ground = w.get(self.soil_layers[0], "top", "soil_layers[0]")
        batter = w.get(self, "pile_batter", "", required=False) or 0.0
        tip = math.cos(math.radians(batter)) * length
        for i, depth in enumerate(self.py_output_depths or []):
            x = w.number(depth, "depth", join("py_output_depths", i))
            w.require(ground <= x <= tip and x >= 0, join("py_output_depths", i),
                      f"must lie between the ground surface ({max(ground, 0.0):g} {unit}) and the pile tip "
                      f"({tip:g} {unit}); is {x:g}")
        if self.options.cycles_of_loading is not None:
            cycles = w.number(self.options.cycles_of_loading, "count", "options.cycles_of_loading")
            for i, layer in enumerate(self.soil_layers):
                if layer.code == 14:
                    w.require(cycles <= 10,
                              "options.cycles_of_loading", f"the loess criterion of soil_layers[{i}] is valid for "
                              f"1 to 10 cycles of loading (is {cycles:g})")

    # ------------------------------------------------------------ reading
    @classmethod
    def from_file(cls, path: str | os.PathLike) -> "KorvaInput":
        # Lines end at a line feed, as the engine reads them (newline=""): a
        # carriage return elsewhere is no line end.
        with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
            return cls.from_text(f.read(), name=os.fspath(path))

    @classmethod
    def from_text(cls, text: str, name: str = "<input>") -> "KorvaInput":
        try:
            return cls._read_text(text, name)
        finally:
            end_of_reading()

    @classmethod
    def _read_text(cls, text: str, name: str) -> "KorvaInput":
        r = LineReader(text, name)
        first = r.line()[:LINE_LENGTH] if not r.at_end() else ""
        items, _ = split_items(first)
        signature = items[0][0][:8] if items and isinstance(items[0], tuple) else ""
        if signature != SIGNATURE:
            raise KorvaFormatError(f"{name}: not a Korva input file (the first line must begin with {SIGNATURE})")
        comment = first.split(SIGNATURE, 1)[1].strip() if SIGNATURE in first else ""
        inp = cls(comment=comment, options=Options.unset(), ground_slope=None, pile_batter=None)
        last = ""  # the section read last
        while True:
            r.section = "the list of sections"
            keyword = r.keyword()
            if keyword == "END":
                break
            reader = _SECTION_READERS.get(keyword)
            if reader is None:
                r.refuse_non_ascii(keyword, "where a section keyword is read")
                _name_causes_of_unread_line(r, last)
                raise r.fail(f"the line {keyword!r} is not a section keyword, or is out of order", in_section=False)
            r.begin_section(keyword)
            reader(inp, r)
            last = keyword
        take_source_lines(inp)
        inp.__dict__["_source_text"] = _SourceText(name, r.lines)
        inp._check_as_the_engine_after_reading(r)
        return inp

    def _check_as_the_engine_after_reading(self, r: LineReader) -> None:
        """The checks the engine makes of a file once it has read it, before
        any computation, which refuse the file with an input error: the
        solution controls of a run with load cases (the file must give them),
        and where the sections get their bending stiffness."""
        o = self.options
        if o.compute_ei_only is not True:
            for name, keyword in (("number_pile_increments", "NumberPileIncrements"),
                                  ("iterations_limit", "IterationsLimit"),
                                  ("max_deflection_limit", "MaxDeflectionLimit")):
                if getattr(o, name) is None:
                    raise KorvaFormatError(f"{r.name}, line {r.options_line}, in OPTIONS: the file does not give "
                                           f"{keyword}, which a run with load cases needs", line=r.options_line,
                                           input_lines=[(r.options_line, r.text_of(r.options_line))])
        warn_of_criterion_codes(r, o.units)
        # An option that asks for data the file does not give: the engine
        # warns of it on the option's line and prints no curve.
        if o.print_py_curves and not self.py_output_depths and "PrintPYCurves" in r.option_lines:
            line, text = r.option_lines["PrintPYCurves"]
            r.section = "OPTIONS"
            r.warn(f"{text} asks for p-y curves at the depths of the section DEPTHS OF PRINTED P-Y CURVES, which "
                   "the file leaves out (or gives no depth in): no curve is printed", line=line,
                   causes=[(line, "data_option", "add the section, or set PrintPYCurves NO.")])
        if o.compute_kmatrix and not o.use_lrfd and self.load_cases:
            self._refuse_stiffness_basis(r)
        try:
            self._check_stiffness_sources(bool(o.use_lrfd))
        except KorvaInputError as e:
            at = self._line_in_file(e.field) if e.field else None
            raise KorvaFormatError(f"{r.name}{f', line {at}' if at else ''}: {e}", line=at,
                                   input_lines=[(at, r.text_of(at))] if at else []) from None

    def _refuse_stiffness_basis(self, r: LineReader) -> None:
        """The engine's input error 43, on the method line (the load case's
        when the file gives no FOUNDATION STIFFNESS), naming load case 1."""
        case = self.load_cases[0]
        method = int(self.stiffness_matrix.method) if self.stiffness_matrix is not None else 0  # read: a whole number
        problem = stiffness_basis_problem(method, case.head, getattr(case, case.head_values()[1]))
        if problem is None:
            return
        case_line = self._line_in_file("load_cases[0]")
        line = (self._line_in_file("stiffness_matrix.method") if self.stiffness_matrix is not None else None) \
            or case_line
        where = ", in FOUNDATION STIFFNESS" if line != case_line else ", in LOADING"
        raise KorvaFormatError(f"{r.name}, line {line}{where}: {problem} Solution: {STIFFNESS_BASIS_SOLUTION}",
                               line=line, input_lines=[(n, r.text_of(n)) for n in dict.fromkeys([line, case_line])
                                                       if n])

    # ------------------------------------------------------------ paths
    def get(self, path: str) -> Any:
        """The value at a field path such as ``soil_layers[0].undrained_strength_top``."""
        obj = self
        for step in parse_path(path):
            obj = _step(obj, step, path)
        return obj

    def set(self, path: str, new_value: Any) -> None:
        """Set the value at a field path (in place)."""
        steps = parse_path(path)
        parent = self
        for step in steps[:-1]:
            parent = _step(parent, step, path)
        _assign(parent, steps[-1], new_value, path)

    def with_changes(self, changes: dict[str, Any]) -> "KorvaInput":
        """A copy with the values at the given field paths replaced."""
        variant = copy.deepcopy(self)
        for path, new_value in changes.items():
            variant.set(path, new_value)
        return variant

    def copy(self) -> "KorvaInput":
        return copy.deepcopy(self)

    def parameters(self):
        """A DataFrame of every field of this input: path, value (as given:
        a tolerance of 2.5e-07 shows as 2.5e-07), unit in this input's unit
        system, description. ``KorvaInput.fields()`` lists the fields of
        every record without a model."""
        import pandas as pd

        system = self.options.system if isinstance(self.options, Options) else None
        rows = []
        for path, v, meta in walk_fields(self):
            kind = meta.get("kind")
            shown = _Given(v) if isinstance(v, float) else v
            rows.append({"path": path, "value": shown, "unit": unit_of(kind, system) if kind else "",
                         "description": meta.get("doc", "")})
        table = pd.DataFrame(rows, columns=["path", "value", "unit", "description"])
        table["value"] = table["value"].astype(object)
        return table


@dataclass(frozen=True)
class _SourceText:
    """The file a model was read from: its name and lines, as read."""

    name: str
    lines: list

    def text_of(self, line: int) -> str:
        return self.lines[line - 1][:LINE_LENGTH].rstrip() if 1 <= line <= len(self.lines) else ""


class _Given(float):
    """A float shown as Python writes it (2.5e-07, 0.1), not rounded to a
    table's six decimals; in all else a float."""

    __slots__ = ()

    def __repr__(self) -> str:
        return float.__repr__(self)

    __str__ = __repr__

    def __format__(self, format_spec: str) -> str:
        # A table formats its floats with a fixed number of decimals (" .6f"):
        # a value that would lose its digits there is given whole.
        text = float.__format__(self, format_spec)
        if not format_spec or (format_spec.startswith(" .") and format_spec.endswith("f") and float(text) != float(self)):
            return (" " if format_spec.startswith(" ") else "") + float.__repr__(self)
        return text

    def __reduce__(self):
        return float, (float(self),)


def _callers_level() -> int:
    """The stack level of the first caller outside this package, so that a
    warning points at the user's line whichever of run(), validate() or
    to_text() was called."""
    package = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    level = 1
    frame: types.FrameType | None = sys._getframe(1)
    while frame is not None and os.path.abspath(frame.f_code.co_filename).startswith(package + os.sep):
        level, frame = level + 1, frame.f_back
    return level


# ---------------------------------------------------------------- section readers
# The sections whose data lines an option reads or leaves unread, with what
# the option's other value reads, from the format tables: a line after such
# a section that is no keyword names the option's line as its likely cause
# (row "data_option" of the table of cause lines).
_SECTION_OPTIONS = {section: (o["option"], o["reads"]) for section, o in format_tables.section_options().items()}


def _name_causes_of_unread_line(r: LineReader, section: str) -> None:
    """A line after ``section`` that the section did not read: the option
    that decides what it reads and its count lines are the likely causes."""
    unread = r.line_number
    option = _SECTION_OPTIONS.get(section)
    if option is not None and option[0] in r.option_lines:
        line, text = r.option_lines[option[0]]
        r.name_cause("data_option", line, format_tables.message_text("option_decides_section_data", option=text,
                                                                     section=section, reads=option[1], line=unread))
    for line, n, what in r.counts:
        r.name_cause("count_line", line, format_tables.message_text("count_read_further_one", what=what, count=n,
                                                                    was="was" if n == 1 else "were", line=unread))


def _read_title(inp: KorvaInput, r: LineReader) -> None:
    r.section = "TITLE"
    inp.title = [r.raw_line().rstrip(" ") for _ in range(TITLE_LINES)]


def _read_options(inp: KorvaInput, r: LineReader) -> None:
    r.options_line = r.line_number
    inp.options = Options._read(r)


def _read_sections(inp: KorvaInput, r: LineReader) -> None:
    inp.sections = read_sections(r)


def _read_soil(inp: KorvaInput, r: LineReader) -> None:
    inp.soil_layers = read_soil_layers(r)


def _read_tip(inp: KorvaInput, r: LineReader) -> None:
    inp.tip_shear = read_tip_shear(r)


def _read_batter(inp: KorvaInput, r: LineReader) -> None:
    r.section = "PILE BATTER AND SLOPE"
    inp.ground_slope = zero_if_unset(r.real())
    inp.pile_batter = zero_if_unset(r.real())


def _read_multipliers(inp: KorvaInput, r: LineReader) -> None:
    used = bool(inp.options.use_py_modifiers)
    points = read_py_multipliers(r, used)
    if used:
        inp.py_multipliers = points


def _read_lrfd_loads(inp: KorvaInput, r: LineReader) -> None:
    if inp.lrfd is None:
        inp.lrfd = LRFD()
    inp.lrfd.loads = read_lrfd_loads(r)


def _read_lrfd_combinations(inp: KorvaInput, r: LineReader) -> None:
    if inp.lrfd is None:
        inp.lrfd = LRFD()
    inp.lrfd.combinations = read_lrfd_combinations(r)


def _read_loading(inp: KorvaInput, r: LineReader) -> None:
    o = inp.options
    inp.axial_thrusts = None  # both sections set the same case list; the later one holds
    inp.load_cases, inp.distributed_load = read_loading(r, o.distributed_loading == "ONE",
                                                        o.distributed_loading == "ALL")


def _read_movements(inp: KorvaInput, r: LineReader) -> None:
    o = inp.options
    inp.soil_movement = read_soil_movements(r, o.soil_movement == "ONE", o.soil_movement == "ALL", inp.load_cases)


def _read_thrusts(with_mode: bool):
    def reader(inp: KorvaInput, r: LineReader) -> None:
        inp.load_cases = []
        inp.axial_thrusts = read_axial_thrusts(r, with_mode)
    return reader


def _read_depths(inp: KorvaInput, r: LineReader) -> None:
    if inp.options.print_py_curves:
        inp.py_output_depths = read_py_output_depths(r)


def _read_stiffness(inp: KorvaInput, r: LineReader) -> None:
    inp.stiffness_matrix = StiffnessMatrix._read(r)


def _read_pushover(inp: KorvaInput, r: LineReader) -> None:
    if inp.options.compute_pushover:
        inp.pushover = Pushover._read(r)


def _read_buckling(inp: KorvaInput, r: LineReader) -> None:
    if inp.options.compute_pile_buckling:
        inp.buckling = Buckling._read(r)


_SECTION_READERS = {
    "TITLE": _read_title,
    "OPTIONS": _read_options,
    "SECTIONS": _read_sections,
    "AXIAL THRUST LOADS": _read_thrusts(False),
    "AXIAL THRUST LOADING": _read_thrusts(True),
    "SOIL LAYERS": _read_soil,
    "TIP SHEAR": _read_tip,
    "PILE BATTER AND SLOPE": _read_batter,
    "GROUPEFF": _read_multipliers,
    "LRFD LOADS": _read_lrfd_loads,
    "LRFD FACTORS AND CASES": _read_lrfd_combinations,
    "LOADING": _read_loading,
    "SOIL MOVEMENTS": _read_movements,
    "GROUP EFFECT FACTORS": _read_multipliers,
    "DEPTHS OF PRINTED P-Y CURVES": _read_depths,
    "FOUNDATION STIFFNESS": _read_stiffness,
    "PILE PUSHOVER ANALYSIS DATA": _read_pushover,
    "PILE BUCKLING ANALYSIS DATA": _read_buckling,
}


# ---------------------------------------------------------------- field paths
_PATH_STEP = re.compile(r"\.?([A-Za-z_][A-Za-z0-9_]*)|\[(-?\d+)\]|\[([A-Za-z_][A-Za-z0-9_]*)\]")


def parse_path(path: str) -> list:
    """``soil_layers[0].undrained_strength_top`` -> ["soil_layers", 0, "undrained_strength_top"]."""
    steps: list = []
    pos = 0
    while pos < len(path):
        m = _PATH_STEP.match(path, pos)
        if not m or (pos == 0 and path.startswith(".")):
            raise KorvaInputError(path, f"not a field path (at {path[pos:]!r})")
        name, index, key = m.groups()
        steps.append(name if name is not None else int(index) if index is not None else key)
        pos = m.end()
    if not steps:
        raise KorvaInputError(path, "an empty field path")
    return steps


def _no_field(obj: Any, step, path: str) -> KorvaInputError:
    """The error of a path step that ``obj`` does not have, with the nearest name."""
    if isinstance(step, int):
        size = len(obj) if isinstance(obj, (list, tuple)) else None
        where = f"outside the list of {size}" if size is not None else f"of a {type(obj).__name__}, not a list"
        return KorvaInputError(path, f"index {step} is {where}")
    names = [f.name for f in dataclasses.fields(obj)] if dataclasses.is_dataclass(obj) else []
    return KorvaInputError(path, f"no field {step!r} in {type(obj).__name__}{suggestion(str(step), names)}")


def _step(obj: Any, step, path: str) -> Any:
    try:
        if isinstance(step, int):
            return obj[step]
        if isinstance(obj, dict):
            return obj[step]
        if dataclasses.is_dataclass(obj) and step in {f.name for f in dataclasses.fields(obj)}:
            return getattr(obj, step)
    except (IndexError, KeyError, TypeError):
        pass
    raise _no_field(obj, step, path)


def check_variation_paths(base: "KorvaInput | None", variations: list) -> None:
    """Refuses a study before anything runs when a variation names a field
    path that the base input does not have: a KorvaInputError that lists
    every such path with the nearest name (``bad_paths`` holds them)."""
    if base is None:
        return
    bad: dict[str, str] = {}
    checked: set[str] = set()
    for changes in variations:
        if not isinstance(changes, dict):
            continue
        for path in changes:
            if path in checked or path in bad:
                continue
            try:
                base.get(path)
                checked.add(path)
            except KorvaInputError as e:
                # A path into what an earlier change of the same variation puts in place is a path.
                try:
                    base.with_changes(changes)
                    checked.add(path)
                except KorvaInputError:
                    bad[path] = e.problem
    if bad:
        listed = "; ".join(f"{path}: {problem}" for path, problem in bad.items())
        error = KorvaInputError(next(iter(bad)), f"the study names {len(bad)} field path"
                                f"{'s' if len(bad) > 1 else ''} that the base input does not have, and runs "
                                f"nothing: {listed}")
        error.bad_paths = dict(bad)
        raise error


def _assign(parent: Any, step, new_value: Any, path: str) -> None:
    if isinstance(step, int):
        if isinstance(parent, list) and -len(parent) <= step < len(parent):
            parent[step] = new_value
            return
        raise _no_field(parent, step, path)
    if isinstance(parent, dict):
        parent[step] = new_value
        return
    if dataclasses.is_dataclass(parent) and step in {f.name for f in dataclasses.fields(parent)}:
        setattr(parent, step, new_value)
        return
    raise _no_field(parent, step, path)
