"""The input format's vocabulary as the engine's reader knows it: section
keywords, option lines and how near misses of them are told, the design
codes, what counts as a number, read from ``format_tables.json``, which the build
writes from the reader's own tables (``scripts/update_format_tables.sh``).
The package never spells the format out a second time."""
from __future__ import annotations

import functools
import json
import marshal
import os
import re
import sys
import zlib
from typing import Any

from ._worker_boot import user_cache, write_whole


@functools.lru_cache(maxsize=1)
def tables() -> dict[str, Any]:
    """The whole document, read once per process. Its parse is kept in the
    user's cache, named by the document's checksum: a fresh interpreter
    reads that in a third of the time the JSON takes (and every worker of
    a study starts one)."""
    here = os.path.dirname(os.path.abspath(__file__))
    try:
        with open(os.path.join(here, "format_tables.json"), "rb") as f:
            raw = f.read()
    except OSError:  # a package that is no folder of files (a zip): no cache either
        from importlib import resources

        return json.loads(resources.files(__package__).joinpath("format_tables.json").read_bytes())
    folder = user_cache()
    if not folder:
        return json.loads(raw)
    # The file names the document it holds, and so does its content (a
    # file put under that name by anything else is not taken).
    signature = (zlib.crc32(raw), len(raw))
    kept = os.path.join(folder, "format_tables",
                        f"{signature[0]:08x}-{signature[1]}.{sys.implementation.cache_tag}-{marshal.version}.marshal")
    try:
        with open(kept, "rb") as f:
            found = marshal.loads(f.read())
        if isinstance(found, tuple) and len(found) == 2 and found[0] == signature and isinstance(found[1], dict):
            return found[1]
    except (OSError, ValueError, EOFError, TypeError):
        pass  # not kept yet, or cut: parsed and kept below
    parsed = json.loads(raw)
    write_whole(kept, marshal.dumps((signature, parsed)))
    return parsed


def section_keywords() -> list[str]:
    """The section keyword lines, in the reader's compare order, "END" last."""
    return list(tables()["section_keywords"])


def option_lines() -> list[dict[str, str]]:
    """The accepted OPTIONS lines: keyword, value word ("" when the keyword
    stands alone) and what the value line after it holds ("" when none)."""
    return [dict(o) for o in tables()["option_lines"]]


def section_options() -> dict[str, dict[str, str]]:
    """The sections whose data lines an option reads or leaves unread, by
    section keyword: the ``option`` keyword and what its other value
    ``reads`` ("YES reads the depths"), the words with which a line such a
    section left unread names the option's line as its likely cause."""
    return {r["section"]: {"option": r["option"], "reads": r["reads"]} for r in tables()["section_options"]}


def plausible_ranges() -> dict[str, dict[str, Any]]:
    """The typical range of each numeric input value by its key, as the
    engine warns of it: ``quantity``; ``us`` and ``si``, each [low, high,
    unit]; ``zero_passes`` (0 means "not given" and is not warned of);
    ``floor`` ("positive", "not_negative" or "none": below it the engine
    refuses the value); ``slips``, the likely slip of a value below and above
    the range: [below US, below SI, above US, above SI]."""
    return {r["key"]: dict(r) for r in tables()["plausible_ranges"]}


@functools.lru_cache(maxsize=1)
def plausible_range_keys() -> frozenset[str]:
    return frozenset(r["key"] for r in tables()["plausible_ranges"])


def _number_text(x: float) -> str:
    """As the engine writes a number in its warnings: fixed point without
    trailing zeros, or with an exponent for the very small and large."""
    a = abs(x)
    if a == 0.0:
        return "0"
    if a < 1.0e-4 or a >= 1.0e10:
        mantissa, exponent = f"{x:.4E}".split("E")
        return f"{mantissa}E{int(exponent):+03d}"
    return f"{x:.6f}".rstrip("0").rstrip(".")


def outside_typical_range(key: str, value: float, system: str | None) -> bool:
    """Whether ``value`` lies outside the typical range ``key`` in the file's
    units: never in generic units, which have no typical values, nor for a 0
    that stands for "not given". The one test of a value against its range."""
    if system not in ("USCS", "SI"):
        return False
    r = _ranges_by_key()[key]
    if value == 0.0 and r["zero_passes"]:
        return False
    low, high, _unit = r["us"] if system == "USCS" else r["si"]
    return not low <= value <= high


def plausible_range_warning(key: str, value: float, system: str | None) -> str | None:
    """The engine's words for a value outside its typical range (None when
    it lies inside, or in generic units, which have no typical values)."""
    if not outside_typical_range(key, value, system):
        return None
    r = _ranges_by_key()[key]
    us = system == "USCS"
    low, high, unit = r["us"] if us else r["si"]
    below = value < low
    slip = r["slips"][(0 if below else 2) + (0 if us else 1)]
    # The row's last two lines: the value against its range, and what to check.
    return " ".join(message_lines("value_outside_range", quantity=r["quantity"], value=_number_text(value),
                                  unit=f" {unit}" if unit else "", side="below" if below else "above",
                                  low=_number_text(low), high=_number_text(high),
                                  check=f"{slip[0].upper()}{slip[1:]}." if slip
                                  else message_text("check_value_and_unit"))[-2:])


@functools.lru_cache(maxsize=1)
def _ranges_by_key() -> dict[str, dict[str, Any]]:
    return plausible_ranges()


def option_spelling() -> dict[str, int]:
    """When a line of OPTIONS that matches no option line is refused as a
    near miss of one: ``most_edits`` edits at most, and one only for a text
    shorter than ``one_edit_below_length``."""
    return dict(tables()["option_spelling"])


def interaction_codes() -> list[str]:
    """The design codes accepted on the line after ``ComputeInteraction YES``."""
    return list(tables()["interaction_codes"])


def head_condition_text(code: int) -> str:
    """A load case's head condition ``code`` in the engine's words ("a shear
    and a moment"), as its messages name it; the words for no known
    condition when the code names none."""
    return message_text(f"head_values_{code}" if 1 <= code <= 5 else "head_values_unknown")


def numbers() -> dict[str, Any]:
    """What the reader takes as a number: its ``digits`` (no other script's),
    ``exponent_letters`` and the ``largest_magnitude`` of a real."""
    return dict(tables()["numbers"])


def data_lines() -> dict[str, Any]:
    """The data lines of every input section as the reader reads them:
    ``units`` (each unit kind's ``us``, ``si`` and ``generic`` unit),
    ``sections`` (keyword, lines in order, each with its fields: name,
    meaning, type, unit, typical-range key, what a 0 stands for, limits) and
    ``code_tables`` (the lines or fields each code chooses: the p-y
    criteria, head conditions, section types and their blocks)."""
    return tables()["data_lines"]


def criteria() -> list[dict[str, Any]]:
    """Every p-y criterion code the reader knows, from the criteria's
    descriptors: ``code``, ``name`` (as the report prints it, eight
    characters), ``meaning``, ``class`` (the input model's class),
    ``title`` (the soil layering report's) and ``reading``
    ("property_lines", "curves", or "refused" for a code kept without
    curves). Their lines are in ``data_lines()["code_tables"]["criterion"]``."""
    return [dict(c) for c in tables()["criteria"]]


def criterion_fields(code: int) -> list[dict[str, Any]]:
    """The fields of a property line of p-y criterion ``code`` (1 to 16),
    the unit weight first; of criterion 17, those of its curve's first line."""
    for entry in data_lines()["code_tables"]["criterion"]["entries"]:
        if entry["code"] == code:
            return [dict(f) for f in entry["lines"][0]["fields"]]
    raise KeyError(code)


def section_text(name: str) -> str:
    """The text line of a pile section block that chooses ``name``
    (``"rebar_circle"``: ``"Rebar in circle"``)."""
    return tables()["section_text_lines"][name]


def cause_lines() -> dict[str, dict[str, Any]]:
    """The table of which input lines can cause which findings, by key
    (``"count_line"``): the cause's ``kind`` as messages name it
    ("count", "option", "units", "code", "keyword", "quantity", "line left
    out"), the ``section`` and ``line`` that hold it, the ``finding`` in
    words and its ``codes`` (completion codes of input errors 1nn and
    runtime errors 2nn; negative, warning codes). The engine's messages,
    the package's reader and the page's gutter name cause lines from it."""
    return {r["key"]: dict(r) for r in tables()["cause_lines"]}


def messages() -> dict[str, dict[str, Any]]:
    """The engine's table of messages, by key (``"small_pivot"``): each row's
    ``kind`` ("input_error", "runtime_error", "warning", "note"), ``number``
    (an error's number, a warning's code; 0 for a note), ``title`` (the
    heading as the engine's files print it), ``lines`` and ``causes`` (keys
    of :func:`cause_lines`). A line holds fields as ``{name}``, numbers as
    ``{#name}``, ``{@kind}`` for the opening of a likely cause ("Likely cause
    (units):"), ``{title}``, and ``{+}`` alone where the engine adds lines of
    its own; a line that begins ``report|`` or ``runtime|`` stands in that
    file alone."""
    return {r["key"]: dict(r) for r in tables()["messages"]}


_FIELD = re.compile(r"\{([@#]?)([a-z_]*)\}")
_FILES = ("report|", "runtime|")


def _fill(row: dict[str, Any], line: str, fields: dict[str, Any]) -> str:
    def one(m: re.Match[str]) -> str:
        mark, name = m.group(1), m.group(2)
        if name == "title" and not mark:
            return str(row["title"])
        if mark == "@":
            return likely_cause(name)
        return str(fields[name]) if name in fields else m.group(0)
    return _FIELD.sub(one, line)


def message_lines(key: str, *, report: bool = False, **fields: Any) -> list[str]:
    """The lines of message ``key`` with ``fields`` filled in, as the
    runtime-message file has them (the report's with ``report``), without
    the lines the engine adds of its own."""
    row = messages()[key]
    own = "report|" if report else "runtime|"
    lines = []
    for line in row["lines"]:
        if line.startswith(_FILES):
            if not line.startswith(own):
                continue
            line = line[len(own):]
        if line != "{+}":
            lines.append(_fill(row, line, fields))
    return lines


def message_text(key: str, **fields: Any) -> str:
    """Message ``key``'s text as one sentence or paragraph: its lines with
    ``fields`` filled in, joined by blanks, blank lines left out."""
    return " ".join(line.strip() for line in message_lines(key, **fields) if line.strip())


def message_parts(key: str, **fields: Any) -> str:
    """The Problem and Solution lines of error ``key`` with ``fields``
    filled in, as one text without the labels that open them: what the
    Python package says of the same fault in the engine's words."""
    labels = ("Problem:", "Solution:")
    return " ".join(line[len(label):].strip() for line in message_lines(key, **fields)
                    for label in labels if line.startswith(label))


def likely_cause(kind: str) -> str:
    """The opening the engine gives a likely cause of kind ``kind``: "Likely cause (units):"."""
    return _fill(messages()["likely_cause"], messages()["likely_cause"]["lines"][0], {"kind": kind})


@functools.lru_cache(maxsize=None)
def _pattern(key: str, line: int) -> re.Pattern[str]:
    row = messages()[key]
    template = row["lines"][line]
    for mark in _FILES:
        template = template.removeprefix(mark)
    # Lines are matched without the blanks around them.
    template = template.strip()
    parts, at, seen = [], 0, set()
    for m in _FIELD.finditer(template):
        parts.append(re.escape(template[at:m.start()]))
        mark, name = m.group(1), m.group(2)
        if mark == "@":
            parts.append(re.escape(likely_cause(name)))
        elif name == "title" and not mark:
            parts.append(re.escape(row["title"]))
        elif name in seen:
            parts.append(rf"(?P={name})")  # a field named twice holds the same text twice
        elif mark == "#":
            parts.append(rf"(?P<{name}>[-+]?[0-9][0-9.,]*(?:[EeDd][-+]?[0-9]+)?)")
        else:
            parts.append(rf"(?P<{name}>.*?)")
        seen.add(name)
        at = m.end()
    parts.append(re.escape(template[at:]))
    return re.compile("".join(parts))


def match_message(key: str, text: str, *, line: int = 0) -> dict[str, str] | None:
    """The fields of line ``line`` of message ``key`` (from 0) read from
    ``text``, which must be that line whole (blanks around it aside), else
    None: the package finds what the engine wrote by the table's words."""
    m = _pattern(key, line).fullmatch(text.strip())
    return m.groupdict() if m else None
