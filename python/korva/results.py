"""The results of one run: DataFrames built from the JSON that
``korva INPUT --json FILE`` writes, the completion code in words, the
warnings, and the three text files of the engine."""
from __future__ import annotations

import json
import re
from pathlib import Path

import pandas as pd

from . import _results_json as rj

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


class Results:
    """What one run gives back.

    ``code`` and ``words``: the completion code and what it means; ``ok``
    is true when the analysis completed (with or without warnings).
    ``warnings`` and ``errors``: the warning texts and the error block.
    Tables (pandas DataFrames; the unit of each column in ``df.attrs["units"]``):
    ``nodes(case)`` the node results of a load case, ``summary``, ``py_curves``,
    ``moment_curvature``, ``stiffness``, ``pushover``, ``buckling``,
    ``length_study``, ``lrfd_check`` (None where the run computed nothing).
    ``report``, ``plot_data`` and ``messages``: the texts of the three files;
    ``directory``: where they were kept, when asked.
    """

    def __init__(self, *, code: int | None, exit_status: int | None, data: dict | None, report: str = "",
                 plot_data: str = "", messages: str = "", stdout: str = "", stderr: str = "",
                 directory: Path | None = None, elapsed: float | None = None, source: str = ""):
        self.code = code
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
        self._tables = rj.tables(data) if data is not None else {}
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
        code = None
        if data is not None:
            code = (data.get("completion") or {}).get("code")
        if code is None:
            m = re.search(r"\(code (-?\d+)\)\s*$", stdout.strip())
            code = int(m.group(1)) if m else None
        return cls(code=code, exit_status=exit_status, data=data, report=text("report"), plot_data=text("plot"),
                   messages=text("messages"), stdout=stdout, stderr=stderr, directory=kept, elapsed=elapsed,
                   source=stem)

    @classmethod
    def from_json(cls, path_or_data) -> "Results":
        """Results from a JSON file written by ``korva INPUT --json FILE`` (or its parsed dict)."""
        if isinstance(path_or_data, dict):
            data = path_or_data
        else:
            data = json.loads(Path(path_or_data).read_text(encoding="utf-8"))
        completion = data.get("completion") or {}
        return cls(code=completion.get("code"), exit_status=completion.get("exit_status"), data=data)

    # ------------------------------------------------------------ state
    @property
    def ok(self) -> bool:
        """The analysis completed (normal end, or warnings, or a case without solution)."""
        return self.code is not None and self.code <= 0

    @property
    def title(self) -> list[str]:
        return list((self.data or {}).get("title") or [])

    @property
    def units(self):
        return (self.data or {}).get("units")

    @property
    def warnings(self) -> list[str]:
        return rj.texts((self.data or {}).get("warnings"))

    @property
    def errors(self) -> list[str]:
        """The error block of a run that stopped on an error (its lines)."""
        return rj.texts((self.data or {}).get("errors"))

    @property
    def error(self) -> str:
        return "\n".join(self.errors)

    @property
    def missing(self) -> list:
        return list((self.data or {}).get("missing") or [])

    # ------------------------------------------------------------ tables
    def _require_data(self) -> None:
        if self.data is None:
            raise LookupError("these results have no tables: the korva command wrote no JSON "
                              "(a korva build without --json, or a run that ended abnormally)")

    @property
    def cases(self) -> list[pd.DataFrame]:
        """The node table of every load case, in order."""
        self._require_data()
        return list(self._tables.get("cases", []))

    def nodes(self, case: int = 1) -> pd.DataFrame:
        """The node table of load case ``case`` (numbered from 1)."""
        cases = self.cases
        if not 1 <= case <= len(cases):
            raise IndexError(f"load case {case} is not among the {len(cases)} case(s) of this run")
        return cases[case - 1]

    def _table(self, name: str) -> pd.DataFrame | None:
        self._require_data()
        return self._tables.get(name)

    @property
    def summary(self) -> pd.DataFrame | None:
        return self._table("summary")

    @property
    def py_curves(self) -> pd.DataFrame | None:
        return self._table("py_curves")

    @property
    def moment_curvature(self) -> pd.DataFrame | None:
        return self._table("moment_curvature")

    @property
    def stiffness(self) -> pd.DataFrame | None:
        return self._table("stiffness")

    @property
    def pushover(self) -> pd.DataFrame | None:
        return self._table("pushover")

    @property
    def buckling(self) -> pd.DataFrame | None:
        return self._table("buckling")

    @property
    def length_study(self) -> pd.DataFrame | None:
        return self._table("length_study")

    @property
    def lrfd_check(self) -> pd.DataFrame | None:
        return self._table("lrfd_check")

    def tables(self) -> dict[str, object]:
        """Every table of the run by name."""
        self._require_data()
        return dict(self._tables)

    # ------------------------------------------------------------ figures
    def plot_case(self, case: int = 1, **kwargs):
        from .plots import plot_case

        return plot_case(self, case, **kwargs)

    def plot_py(self, **kwargs):
        from .plots import plot_py

        return plot_py(self, **kwargs)

    def plot_mphi(self, **kwargs):
        from .plots import plot_mphi

        return plot_mphi(self, **kwargs)

    def __repr__(self) -> str:
        return f"<korva.Results {self.source or ''} code {self.code}: {self.words}>"
