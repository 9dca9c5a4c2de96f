"""The results of one run: DataFrames built from the JSON that
``korva INPUT --json FILE`` writes, the completion code in words, the
warnings, and the three text files of the engine."""
from __future__ import annotations

import dataclasses
import json
import math
import os
import re
from collections.abc import Sequence
from pathlib import Path
from typing import TYPE_CHECKING

if TYPE_CHECKING:
    import pandas as pd
else:  # imported on first use: a study's worker needs none of it
    from ._lazy import pandas as pd

from . import _results_json as rj
from .errors import KorvaAnalysisError, KorvaInputError, KorvaRunError, KorvaRunWarning

if TYPE_CHECKING:
    from matplotlib.figure import Figure

# What the text of an error names, by the part of the input it is likeliest about.
_TOPICS = {
    "sections": ("pile", "rebar", "section", "diameter", "concrete", "steel", "bar", "strand", "cover", "wall",
                 "flange", "web", "prestress", "curvature", "stiffness"),
    "soil_layers": ("soil", "layer", "p-y", "clay", "sand", "rock", "strength", "unit weight"),
    "load_cases": ("load", "deflection", "shear", "moment", "head", "case", "solution", "converge"),
}


def _record_of(field: str) -> str:
    """The record a field belongs to: "sections[0]" of "sections[0].rebar.cover"."""
    m = re.match(r"[A-Za-z_]+(\[\d+\])?", field)
    return m.group(0) if m else field


def _case_name(case: dict) -> str:
    if case.get("combination"):
        return f"LRFD combination {case['number']} ({case['combination']})"
    return f"load case {case['number']}"


# Words for the completion code, as the command line host gives them.
def explain_code(code: int | None) -> str:
    if code is None:
        return "No completion code: the korva command ended abnormally."
    if code == 0:
        return "Normal end: the analysis completed."
    if code == 99:
        return "The engine did not accept the interface version; nothing was done."
    if 100 <= code <= 199:
        return f"Input error {code - 100}: the analysis stopped; see the report."
    if 200 <= code <= 299:
        return f"Runtime error {code - 200}: the analysis stopped; see the report."
    if code == 999:
        return "Internal error: the analysis stopped; see the runtime-message file."
    if code == -500:
        return "Completed, but one or more load cases have no solution; see the report."
    if code == -300:
        return "Completed with several kinds of warning; see the warning summary of the report."
    if code < 0:
        return f"Completed with warning {code}; see the warning summary of the report."
    return f"Unknown completion code {code}."


# What an engine output's last bytes hold: its closing run identity.
_TAIL = 512


def _tail_of(path: Path) -> str:
    try:
        with open(path, "rb") as f:
            f.seek(0, 2)
            f.seek(max(0, f.tell() - _TAIL))
            return f.read().decode("utf-8", errors="replace")
    except OSError:
        return ""


# A staging folder the korva command puts its outputs in place from
# (".korva-PID-XXXXXX"), and its journal while the placement is not settled.
_COMMAND_STAGING = re.compile(r"\.korva-[0-9]+-[A-Za-z0-9]{6}")


def settle_left_placements(folder: str | os.PathLike) -> None:
    """Before the files in ``folder`` are read: a placement of a set there
    that a killed process left half done (a ``keep=`` or a batch of this
    package, a korva command) is finished or undone as the next one there
    would, so that what is read is one run's set. The command's are settled
    by its own library, found as ``find_korva`` finds the command; without
    it they stay, and a mixed set is refused as such."""
    try:
        names = os.listdir(folder)
    except OSError:
        return
    from ._placing import STAGING_PREFIX, settle

    if any(n.startswith(STAGING_PREFIX) for n in names):
        try:
            settle(Path(folder))
        except OSError:
            pass  # another placement holds the folder for long: what it leaves is read as it is
    if any(_COMMAND_STAGING.fullmatch(n) for n in names):
        from ._inprocess import host_library

        settle_outputs = getattr(host_library(), "korva_settle_outputs", None)  # None: no library, or an older one
        if settle_outputs is not None:
            settle_outputs(os.fsencode(os.path.abspath(folder)))


def check_one_run(work: Path, stem: str, json_name: str | None, data: dict | None) -> None:
    """Raises KorvaRunError when the outputs of a run in ``work`` (the
    engine's three files after ``stem`` and the results JSON) are not all
    of one run, naming each file with the run it is of: a run killed while
    its files were put in place, or another that wrote the same names,
    leaves files of two runs side by side, and their numbers must not pass
    for one run's."""
    files = [(what, f"{stem}.{suffix}.txt", rj.closing_identity(_tail_of(work / f"{stem}.{suffix}.txt")))
             for what, suffix in (("report", "report"), ("plot-data file", "plot"),
                                  ("runtime-message file", "messages"))]
    if json_name:
        files.append(("results JSON", json_name, rj.run_identity(data)))
    mixed = rj.mixed_run_set(files)
    if mixed:
        raise KorvaRunError(f"the outputs in {work} are not of one run; nothing of them is read: {mixed}")


def _table_property(name: str, doc: str) -> property:
    """A table of the run as a read-only attribute."""
    return property(lambda self: self._table(name), doc=doc)


def _number(word: str) -> float | None:
    try:
        return float(word.replace("D", "E").replace("d", "e"))
    except ValueError:
        return None


def _numbers(line: str) -> list[float | None]:
    return [_number(w) for w in line.replace(",", " ").split()]


def _likeness(a: list[float | None], b: list[float | None]) -> float:
    """How far two lines hold the same values, place by place (a value
    changed in code since the file was read leaves the others alike)."""
    same = sum(1 for x, y in zip(a, b)
               if x is not None and y is not None and math.isclose(x, y, rel_tol=1e-6, abs_tol=1e-12))
    return same + (0.5 if same and len(a) == len(b) else 0.0)


def _lines_held(obj) -> list[int]:
    """Every line of the file read that holds a value of a record (or of a
    list of them), the records within it included."""
    if isinstance(obj, (list, tuple)):
        return [n for item in obj for n in _lines_held(item)]
    if not dataclasses.is_dataclass(obj):
        return []
    found = list(_flat_lines(obj.__dict__.get("_lines", {})))
    for f in dataclasses.fields(obj):
        found += _lines_held(getattr(obj, f.name))
    return found


def _flat_lines(shape) -> list[int]:
    if isinstance(shape, dict):
        shape = list(shape.values())
    if isinstance(shape, list):
        return [n for s in shape for n in _flat_lines(s)]
    return [shape] if isinstance(shape, int) else []


def _words_alone(line: str) -> bool:
    """Whether a line says words rather than values (a keyword, an option
    line): a number alike on two lines says nothing of where it stands."""
    numbers = _numbers(line)
    return bool(numbers) and any(x is None for x in numbers)


def lines_in_file(model, text: str, line_fields: dict[int, str]) -> dict[int, tuple[int, str]] | None:
    """For a model read from a file, each line (from 1) of ``text``, the
    text the model wrote for the engine, mapped to the line of the file
    that stands for it, with that line's text: a line of values through the
    field that wrote it to the line of the file that held the field's value
    (``line_fields``); a line of words alone (a section keyword, END) to
    the one line of the file that says the same. None for a model made in
    code, whose text is the only one."""
    source = getattr(model, "_source", None)
    if source is None:
        return None
    written = text.split("\n")
    mapped: dict[int, tuple[int, str]] = {}
    for n, field in line_fields.items():
        # A line of several values names the record they share, which may
        # span several lines of the file: the one of the same values.
        candidates = model._lines_in_file(field)
        try:
            candidates = candidates + sorted(set(_lines_held(model.get(field))) - set(candidates))
        except (KorvaInputError, AttributeError, IndexError, KeyError, TypeError):
            pass
        values = _numbers(written[n - 1]) if n <= len(written) else []
        scores = [_likeness(_numbers(source.text_of(at)), values) for at in candidates]
        at = candidates[scores.index(max(scores))] if candidates else None
        if at:
            mapped[n] = (at, source.text_of(at))
    said: dict[str, list[int]] = {}
    for at in range(1, len(source.lines) + 1):
        said.setdefault(source.text_of(at).strip(), []).append(at)
    for n, line in enumerate(written, start=1):
        same = said.get(line.strip(), [])
        if n not in mapped and _words_alone(line) and len(same) == 1:
            mapped[n] = (same[0], source.text_of(same[0]))
    return mapped


class Results:
    """What one run gives back.

    ``code`` and ``words``: the completion code and what it means; ``ok`` is
    true only when the analysis completed (with or without warnings), every
    load case has its solution and nothing was lost (``raise_for_error()``
    raises otherwise); ``exit_status`` is korva's.
    ``warnings`` and ``errors``: DataFrames of the warning and error blocks,
    each with the input ``line`` it names first, the model's ``field`` that
    wrote that line (for a run of a KorvaInput) and every ``input_lines``;
    ``error`` the error blocks as text; ``raise_for_error()`` raises the error
    the run stopped on, and ``run_warnings`` are the warnings as
    KorvaRunWarning objects. ``line_fields`` maps each line of the input
    (from 1) to the model's field that wrote it, when a KorvaInput was run.
    The lines of a run of a KorvaInput read from a file are the file's
    (``file_lines`` maps each line of the text the engine ran to the line
    of the file that holds its values, whatever order the file's sections
    stand in); the report's own text keeps the engine's.
    Tables (DataFrames whose ``attrs["units"]`` names each column's unit):
    ``nodes(n)`` the nodes of load case n, ``all_nodes`` every case's,
    ``cases`` the load cases with their pile-head results, ``summary``,
    ``soil_layers``, ``sections``, ``moment_curvature``, ``py_curves``,
    ``stiffness``, ``pushover``, ``buckling``, ``length_study`` and
    ``lrfd_check`` (these six None where the run computed nothing; the
    others, of a run that stopped early, empty with their columns).
    ``report``, ``plot_data`` and ``messages``: the texts of the engine's
    three files; ``directory``: where the files were kept, when asked;
    ``run_identity``: the run's identity, which each of its outputs carries
    (outputs read back that are not all of one run raise KorvaRunError).
    """

    def __init__(self, *, code: int | None, exit_status: int | None, data: dict | None, report: str = "",
                 plot_data: str = "", messages: str = "", stdout: str = "", stderr: str = "",
                 directory: Path | None = None, elapsed: float | None = None, source: str = "",
                 line_fields: dict[int, str] | None = None,
                 file_lines: dict[int, tuple[int, str]] | None = None):
        self.code = code
        self.line_fields = line_fields
        self.file_lines = file_lines
        self.exit_status = exit_status
        self.data = data
        self.report = report
        self.plot_data = plot_data
        self.messages = messages
        self.stdout = stdout
        self.stderr = stderr
        self.directory = directory
        self.elapsed = elapsed
        self.source = source
        self._tables: dict | None = None
        completion = (data or {}).get("completion") or {}
        self.words = completion.get("words") or explain_code(code)

    # ------------------------------------------------------------ building
    @classmethod
    def from_run(cls, work: Path, stem: str, exit_status: int, stdout: str, stderr: str, *,
                 json_name: str | None, kept: Path | None, elapsed: float | None) -> "Results":
        def text(suffix: str) -> str:
            path = work / f"{stem}.{suffix}.txt"
            return path.read_bytes().decode("utf-8", errors="replace") if path.is_file() else ""

        settle_left_placements(work)
        data = None
        if json_name and (work / json_name).is_file():
            try:
                data = json.loads((work / json_name).read_text(encoding="utf-8"))
            except ValueError:
                data = None
        check_one_run(work, stem, json_name if data is not None else None, data)
        code = (data.get("completion") or {}).get("code") if data is not None else None
        if code is None:
            m = re.search(r"\(code (-?\d+)\)\s*$", stdout.strip())
            code = int(m.group(1)) if m else None
        if data is None and exit_status is not None and exit_status < 0:
            stderr = (stderr + f"\nthe korva command was ended by signal {-exit_status}").strip()
        return cls(code=code, exit_status=exit_status, data=data, report=text("report"), plot_data=text("plot"),
                   messages=text("messages"), stdout=stdout, stderr=stderr, directory=kept, elapsed=elapsed,
                   source=stem)

    @classmethod
    def from_json(cls, path_or_data) -> "Results":
        """Results from a JSON file written by ``korva INPUT --json FILE`` (or its parsed dict)."""
        if not isinstance(path_or_data, dict):
            settle_left_placements(Path(path_or_data).parent)
        data = path_or_data if isinstance(path_or_data, dict) else json.loads(
            Path(path_or_data).read_text(encoding="utf-8"))
        if data.get("format_version") != rj.FORMAT_VERSION:
            raise ValueError(f"results of format {data.get('format_version')!r}; this package reads format "
                             f"{rj.FORMAT_VERSION}")
        completion = data.get("completion") or {}
        return cls(code=completion.get("code"), exit_status=completion.get("exit_status"), data=data)

    # ------------------------------------------------------------ state
    @property
    def ok(self) -> bool:
        """True only when the analysis completed (a normal end, or with
        warnings), every load case has its solution and nothing of the
        outputs was lost: a code of -500 (a load case without solution),
        an error, a run without completion code or outputs that lack what
        the run should have written are not ok. ``raise_for_error()``
        raises whenever this is False; a study's and a batch's ``ok``
        column is this."""
        if self.code is None or self.code > 0 or self.code == -500:
            return False
        return not self._unsolved_cases() and not self.missing

    def _unsolved_cases(self) -> list[dict]:
        """The load cases (or LRFD combinations) without a solution, reached or not."""
        return [c for c in (self.data or {}).get("cases") or [] if not (c.get("reached") and c.get("converged"))]

    @property
    def run_identity(self) -> str:
        """The identity of the run that wrote the outputs, which each of
        them carries (the results JSON's ``run_identity``, the line that
        closes the report); "" when they carry none."""
        return rj.run_identity(self.data) or rj.closing_identity(self.report)

    @property
    def title(self) -> list[str]:
        return list((self.data or {}).get("title") or [])

    @property
    def units(self) -> dict:
        """The unit system and the unit of every kind of quantity of the results."""
        return dict((self.data or {}).get("units") or {})

    warnings = _table_property("warnings", "The warning blocks of the warning summary: count, code, title, text, "
                                           "line, field, input_lines.")
    errors = _table_property("errors", "The error blocks of a run that stopped on an error: kind, number, title, "
                                       "problem, solution, text, line, field, input_lines and related (the earlier "
                                       "warnings that likely explain it; an error that names no line of its own "
                                       "takes the line and field of the first).")

    def field_of_line(self, line: int | None) -> str | None:
        """The field path of the model that wrote input line ``line`` (a line
        of the file the model was read from, when it was); None when the
        input was a file, or the line holds no value of the model."""
        if self.file_lines is not None and line is not None:
            ran = [n for n, (at, _text) in sorted(self.file_lines.items()) if at == line and n in (self.line_fields or {})]
            return rj._field(ran[0], self.line_fields) if ran else None
        return rj._field(line, self.line_fields)

    def _place(self, line: int | None) -> tuple[str | None, int | None]:
        """The field that wrote a line of the text the engine ran, and the
        line it stands for in the file the model was read from."""
        return rj._field(line, self.line_fields), rj.in_file(line, self.file_lines)

    def raise_for_error(self) -> "Results":
        """Raises whenever ``ok`` is False: KorvaInputError for an input
        error, KorvaAnalysisError for a runtime error or a load case
        without solution, each with its ``number``, ``problem``,
        ``solution``, ``line``, ``field``, ``input_lines`` and ``related``
        (the earlier warnings that likely explain it); KorvaRunError when
        the run left no results, or outputs that lack what it wrote.
        Returns the results when ``ok``."""
        if self.ok:
            return self
        if self.data is None:
            raise KorvaRunError(self.error or self.words)
        blocks = self.data.get("errors") or []
        if blocks:
            e = blocks[0]
            field, line, related = self._place_of_error(e)
            details = dict(line=line, number=e.get("number"), solution=e.get("solution"), title=e.get("title"),
                           input_lines=rj.input_lines(e, self.file_lines), related=related)
            title = (e.get("title") or "").strip()
            problem = e.get("problem") or "\n".join(
                line for line in e.get("lines") or [] if line.strip() and line.strip() != title)
            if e.get("kind") == "input":
                raise KorvaInputError(field, problem, **details)
            raise KorvaAnalysisError(problem, field=field, **details)
        unsolved = self._unsolved_cases()
        if unsolved or self.code is None or self.code > 0 or self.code == -500:
            names = [f"{_case_name(c)} has no solution" for c in unsolved] or [self.words.rstrip(".")]
            field = self._case_field(unsolved[0]) if unsolved else None
            line = self._line_of_field(field)
            related = self._related_warnings(field, " ".join(names) + " load deflection")
            if line is None and related:
                field, line = related[0].field, related[0].line
            raise KorvaAnalysisError("; ".join(names) + f" (code {self.code})", field=field, line=line,
                                     number=self.code, related=related)
        raise KorvaRunError("the outputs of the run lack what it wrote: " + "; ".join(self.missing))

    # ------------------------------------------------------------ places of messages
    def _case_field(self, case: dict) -> str | None:
        """The model's field of a load case (none for an LRFD combination or a file)."""
        if self.line_fields is None or case.get("combination"):
            return None
        return f"load_cases[{int(case['number']) - 1}]"

    def _line_of_field(self, field: str | None) -> int | None:
        """The first input line written by ``field`` or a field within it (in
        the file the model was read from, when it was)."""
        if not field or not self.line_fields:
            return None
        for n, f in sorted(self.line_fields.items()):
            if f == field or f.startswith(field + ".") or f.startswith(field + "["):
                return rj.in_file(n, self.file_lines)
        return None

    def _earlier_warnings(self) -> list:
        """The warnings before the run that name a field or line: the
        model's own (told when its text was written, with the value and
        the likely slip), then the engine's of fields the model did not warn of."""
        told = list(getattr(self.line_fields, "warnings", None) or [])
        fields = {w.field for w in told}
        engine = [w for w in self.run_warnings if w.line is not None and (w.field is None or w.field not in fields)]
        return [w for w in told if w.field or w.line is not None] + engine

    def _related_warnings(self, field: str | None, problem: str) -> list:
        """The earlier warnings that likely explain an error about ``field``
        (or, without one, about what its ``problem`` names)."""
        earlier = self._earlier_warnings()
        if not earlier:
            return []
        if field:
            record = _record_of(field)
            near = [w for w in earlier if w.field and _record_of(w.field) == record]
            if near:
                return near
        words = problem.lower()
        scores = {topic: sum(words.count(k) for k in keys) for topic, keys in _TOPICS.items()}
        topic = max(scores, key=lambda t: scores[t])
        if scores[topic]:
            on_topic = [w for w in earlier if (w.field or "").startswith(topic)]
            if on_topic:
                return on_topic
        return earlier if not field else []

    def _place_of_error(self, block: dict) -> tuple[str | None, int | None, list]:
        """The field and line of an error block, and the earlier warnings
        that likely explain it; an error that names no line of its own is
        placed at the field of the warning that explains it."""
        field, line = self._place(block.get("line"))
        related = self._related_warnings(field, " ".join(filter(None, (block.get("title"), block.get("problem")))))
        if line is None and related:
            field, line = related[0].field, related[0].line
        return field, line, related

    @property
    def run_warnings(self) -> list[KorvaRunWarning]:
        """The warnings of the report's warning summary, each a KorvaRunWarning
        with its ``line`` and ``field``; issue them with ``warnings.warn``."""
        return [KorvaRunWarning(rj.warning_text(w), title=w.get("title"), code=w.get("code"), count=w.get("count"),
                                field=self._place(w.get("line"))[0], line=self._place(w.get("line"))[1],
                                input_lines=rj.input_lines(w, self.file_lines))
                for w in (self.data or {}).get("warnings") or []]

    @property
    def error(self) -> str:
        """The error blocks as the report prints them; empty for a run without error."""
        if self.data is None:
            return self.stderr.strip() if self.code is None else ""
        return rj.error_text(self.data)

    @property
    def missing(self) -> list[str]:
        """What the output files lacked or the run did not reach, in words."""
        return list((self.data or {}).get("missing") or [])

    # ------------------------------------------------------------ tables
    def _all(self) -> dict:
        if self.data is None:
            detail = f" ({self.stderr.strip()})" if self.stderr.strip() else ""
            raise LookupError("these results have no tables: the korva command wrote no results JSON (a korva "
                              f"built without --json, or a run that ended abnormally){detail}")
        if self._tables is None:
            tables = rj.tables(self.data, self.line_fields, self.file_lines)
            errors = tables["errors"]
            if len(errors):
                places = [self._place_of_error(e) for e in self.data.get("errors") or []]
                errors["field"] = [field for field, _line, _related in places]
                errors["line"] = [line for _field, line, _related in places]
                errors["related"] = [[str(w) for w in related] for _field, _line, related in places]
            self._tables = tables
        return self._tables

    def _table(self, name: str):
        return self._all()[name]

    def tables(self) -> dict:
        """Every table of the run by name (``nodes`` is the list of the cases' node tables)."""
        return dict(self._all())

    def nodes(self, case: int = 1) -> pd.DataFrame:
        """The node table of load case (or LRFD combination) ``case``, numbered from 1."""
        nodes = self._table("nodes")
        if not 1 <= case <= len(nodes):
            raise IndexError(f"load case {case} is not among the {len(nodes)} case(s) of this run")
        if nodes[case - 1] is None or len(nodes[case - 1]) == 0:
            raise LookupError(f"load case {case} has no node results (not reached, or without solution)")
        return nodes[case - 1]

    @property
    def all_nodes(self) -> pd.DataFrame:
        """The nodes of every case, one table with a column ``case``."""
        self._all()
        nodes = rj.concat([rj.table(c["nodes"], case=(c["number"], None)) for c in (self.data or {}).get("cases") or []
                           if c.get("nodes") is not None])
        return rj.empty(rj.NODE_COLUMNS) if nodes is None else nodes

    cases = _table_property("cases", "One row per load case: its condition, loads, whether it converged, and its "
                                     "pile-head results.")
    summary = _table_property("summary", "The summary table of the report: a row per case with its pile-head "
                                         "results.")
    moment_demand = _table_property("moment_demand", "Each solved case's largest moment within each pile section "
                                    "against the section's moment capacity: max_moment, max_moment_depth, capacity, "
                                    "ratio, level (reached, near, below, none) and capacity_basis.")
    soil_layers = _table_property("soil_layers", "The soil layers: number, name, top and bottom.")
    sections = _table_property("sections", "The pile sections: description, kind, extent, plastic moment, number "
                                           "of thrusts.")
    moment_curvature = _table_property("moment_curvature", "Every point of every section's curves: curvature, "
                                                           "moment and EI per axial thrust.")
    py_curves = _table_property("py_curves", "Every point of the p-y curves printed at the depths asked for.")
    stiffness = _table_property("stiffness", "The pile-head stiffness matrix at each load step, or None.")
    pushover = _table_property("pushover", "The pushover steps (pinned and fixed head), or None.")
    buckling = _table_property("buckling", 'Buckling points; attrs["capacity"] holds the capacity of the '
                                           "hyperbolic fit; or None.")
    length_study = _table_property("length_study", "Pile-head deflection, moment and shear against pile length, "
                                                   "or None.")
    lrfd_check = _table_property("lrfd_check", "The capacity check by LRFD combination and pile section, or None.")

    # ------------------------------------------------------------ figures
    def plot_case(self, case: int | Sequence[int] | None = 1, **kwargs) -> "Figure":
        """Deflection, moment, shear and soil reaction against depth (a
        matplotlib Figure) of load case ``case``, of a list of cases (a line
        each on the same charts; those without solution left out and named
        in the title) or, with None, of every case."""
        from .plots import plot_case

        return plot_case(self, case, **kwargs)

    def plot_py(self, **kwargs) -> "Figure":
        """The p-y curves at the depths asked for (a matplotlib Figure)."""
        from .plots import plot_py

        return plot_py(self, **kwargs)

    def plot_mphi(self, **kwargs) -> "Figure":
        """Moment-curvature and EI against moment of every section and thrust (a matplotlib Figure)."""
        from .plots import plot_mphi

        return plot_mphi(self, **kwargs)

    def __repr__(self) -> str:
        return f"<korva.Results {self.source or ''} code {self.code}: {self.words}>"
