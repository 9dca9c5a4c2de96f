"""The suite's record of one case: plain "key: value" lines, read by the
command (verification/runner/) and by the Python package alike.

  case, group, title, checks, kind, source, input, parameter (repeated),
  quantity, unit, extract, expected, tolerance, why, point (repeated: y p of
  a reference curve), note (repeated)
"""
from __future__ import annotations

from dataclasses import dataclass, field
from pathlib import Path

KINDS = ("closed form", "published formula", "textbook", "statics", "field test")


@dataclass
class Case:
    case: str
    group: str
    title: str
    checks: str
    kind: str
    source: str
    input: str
    quantity: str
    unit: str
    extract: str
    tolerance: str
    why: str
    expected: float | None = None
    parameters: list[str] = field(default_factory=list)
    points: list[tuple[float, float]] = field(default_factory=list)
    notes: list[str] = field(default_factory=list)

    def text(self) -> str:
        lines = [f"case: {self.case}", f"group: {self.group}", f"title: {self.title}", f"checks: {self.checks}",
                 f"kind: {self.kind}", f"source: {self.source}", f"input: {self.input}"]
        lines += [f"parameter: {p}" for p in self.parameters]
        lines += [f"quantity: {self.quantity}", f"unit: {self.unit}", f"extract: {self.extract}"]
        if self.expected is not None:
            lines.append(f"expected: {self.expected:.10g}")
        lines += [f"tolerance: {self.tolerance}", f"why: {self.why}"]
        lines += [f"note: {n}" for n in self.notes]
        lines += [f"point: {y:.10g} {p:.10g}" for y, p in self.points]
        return "\n".join(lines) + "\n"


def read_case(path: Path) -> Case:
    values: dict[str, str] = {}
    parameters, points, notes = [], [], []
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        key, _, value = line.partition(": ")
        if key == "parameter":
            parameters.append(value)
        elif key == "point":
            y, p = value.split()
            points.append((float(y), float(p)))
        elif key == "note":
            notes.append(value)
        else:
            values[key] = value
    expected = values.pop("expected", None)
    return Case(**values, expected=None if expected is None else float(expected), parameters=parameters,
                points=points, notes=notes)


def read_suite(folder: Path) -> list[Case]:
    return [read_case(p) for p in sorted((folder / "cases").glob("*.ref"))]
