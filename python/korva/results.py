"""The results of one run: DataFrames built from the JSON that
``korva INPUT --json FILE`` writes, the completion code in words, the
warnings, and the three text files of the engine."""
from __future__ import annotations

import json
import re
from pathlib import Path

import pandas as pd

from . import _results_json as rj
from .errors import KorvaAnalysisError, KorvaInputError, KorvaRunError, KorvaRunWarning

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


def _table_property(name: str, doc: str) -> property:
    """A table of the run as a read-only attribute."""
    return property(lambda self: self._table(name), doc=doc)


class Results:
    """What one run gives back.

    ``code`` and ``words``: the completion code and what it means; ``ok`` is
    true when the analysis completed (with or without warnings, or with a
    load case without solution); ``exit_status`` is korva's.
    ``warnings`` and ``errors``: DataFrames of the warning and error blocks,
    each with the input ``line`` it names first, the model's ``field`` that
    wrote that line (for a run of a KorvaInput) and every ``input_lines``;
    ``error`` the error blocks as text; ``raise_for_error()`` raises the error
    the run stopped on, and ``run_warnings`` are the warnings as
    KorvaRunWarning objects. ``line_fields`` maps each line of the input
    (from 1) to the model's field that wrote it, when a KorvaInput was run.
    Tables (DataFrames whose ``attrs["units"]`` names each column's unit):
    ``nodes(n)`` the nodes of load case n, ``all_nodes`` every case's,
    ``cases`` the load cases with their pile-head results, ``summary``,
    ``soil_layers``, ``sections``, ``moment_curvature``, ``py_curves``,
    ``stiffness``, ``pushover``, ``buckling``, ``length_study`` and
    ``lrfd_check`` (None where the run computed nothing).
    ``report``, ``plot_data`` and ``messages``: the texts of the engine's
    three files; ``directory``: where the files were kept, when asked.
    """

    def __init__(self, *, code: int | None, exit_status: int | None, data: dict | None, report: str = "",
                 plot_data: str = "", messages: str = "", stdout: str = "", stderr: str = "",
                 directory: Path | None = None, elapsed: float | None = None, source: str = "",
                 line_fields: dict[int, str] | None = None):
        self.code = code
        self.line_fields = line_fields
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

        data = None
        if json_name and (work / json_name).is_file():
            try:
                data = json.loads((work / json_name).read_text(encoding="utf-8"))
            except ValueError:
                data = None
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
        """The analysis completed (normal end, warnings, or a load case without solution)."""
        return self.code is not None and self.code <= 0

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
                                       "problem, solution, text, line, field, input_lines.")

    def field_of_line(self, line: int | None) -> str | None:
        """The field path of the model that wrote input line ``line``; None
        when the input was a file, or the line holds no value of the model."""
        return rj._field(line, self.line_fields)

    def raise_for_error(self) -> "Results":
        """Raises the error the run stopped on: KorvaInputError for an input
        error, KorvaAnalysisError for a runtime error, each with its
        ``number``, ``problem``, ``solution``, ``line``, ``field`` and
        ``input_lines``; KorvaRunError when the run left no results at all.
        Returns the results when the analysis completed."""
        if self.ok:
            return self
        if self.data is None:
            raise KorvaRunError(self.error or self.words)
        blocks = self.data.get("errors") or []
        if not blocks:
            raise KorvaAnalysisError(self.words, number=self.code)
        e = blocks[0]
        line = e.get("line")
        details = dict(line=line, number=e.get("number"), solution=e.get("solution"), title=e.get("title"),
                       input_lines=rj.input_lines(e))
        problem = e.get("problem") or "\n".join(e.get("lines") or [])
        if e.get("kind") == "input":
            raise KorvaInputError(self.field_of_line(line), problem, **details)
        raise KorvaAnalysisError(problem, field=self.field_of_line(line), **details)

    @property
    def run_warnings(self) -> list[KorvaRunWarning]:
        """The warnings of the report's warning summary, each a KorvaRunWarning
        with its ``line`` and ``field``; issue them with ``warnings.warn``."""
        return [KorvaRunWarning(rj.warning_text(w), title=w.get("title"), code=w.get("code"), count=w.get("count"),
                                field=self.field_of_line(w.get("line")), line=w.get("line"),
                                input_lines=rj.input_lines(w))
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
            self._tables = rj.tables(self.data, self.line_fields)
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
    def all_nodes(self) -> pd.DataFrame | None:
        """The nodes of every case, one table with a column ``case``."""
        self._all()
        return rj.concat([rj.table(c["nodes"], case=(c["number"], None)) for c in self.data.get("cases") or []
                          if c.get("nodes") is not None])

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
    def plot_case(self, case: int = 1, **kwargs):
        """Deflection, moment, shear and soil reaction against depth (a matplotlib Figure)."""
        from .plots import plot_case

        return plot_case(self, case, **kwargs)

    def plot_py(self, **kwargs):
        """The p-y curves at the depths asked for (a matplotlib Figure)."""
        from .plots import plot_py

        return plot_py(self, **kwargs)

    def plot_mphi(self, **kwargs):
        """Moment-curvature and EI against moment of every section and thrust (a matplotlib Figure)."""
        from .plots import plot_mphi

        return plot_mphi(self, **kwargs)

    def __repr__(self) -> str:
        return f"<korva.Results {self.source or ''} code {self.code}: {self.words}>"
