#!/usr/bin/env python3
"""Writes the field tables of docs/input-format.md anew from the data-line
tables of the reader (python/korva/format_tables.json, which
scripts/update_format_tables.sh writes from the engine). Each table stands
between a line ``<!-- data-lines: WHAT -->`` and the line
``<!-- end data-lines -->``, WHAT being a section keyword ("SOIL LAYERS") or
``code table KEY`` ("code table criterion") or ``criteria`` (every criterion
code from its descriptor, the values of its lines in a cell). With --check
nothing is
written: the exit status is 1 when the document and the tables disagree.

Usage: scripts/update_input_format_tables.py [--check] [--json FILE] [--doc FILE]
"""
from __future__ import annotations

import argparse
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BEGIN = re.compile(r"^<!-- data-lines: (.+?) -->$")
END = "<!-- end data-lines -->"


def _number(x: float) -> str:
    text = f"{x:g}"
    return text.replace("e+0", "e").replace("e+", "e").replace("e-0", "e-")


def _range_text(ranges: dict, key: str) -> str:
    r = ranges.get(key)
    if r is None:
        return ""
    parts = []
    for system in ("us", "si"):
        low, high, unit = r[system]
        parts.append(f"{_number(low)} to {_number(high)}" + (f" {unit}" if unit else ""))
    return " / ".join(parts) if parts[0] != parts[1] else parts[0]


def _unit_text(field: dict) -> str:
    if field["unit"] in ("", "text", "count", "code", "ratio"):
        return ""
    return field["us"] if field["us"] == field["si"] else f"{field['us']} / {field['si']}"


def _meaning(field: dict) -> str:
    text = field["meaning"]
    least, most = field["least"], field["most"]
    if least is not None and most is not None and most > 0:
        text += f" ({_number(least)} to {_number(most)})"
    if field["choice"] and field["slot"]:
        text += f" (by the {field['choice'].replace('_', ' ')}, table below)"
    elif field["choice"]:
        text += f" (the {field['choice'].replace('_', ' ')}, table below)"
    if field["layer_constant"]:
        text += "; from the top line for the whole layer"
    return text


def _line_cell(line: dict) -> str:
    text = line["meaning"]
    if line["repeat"]:
        text += f" (one per {line['repeat'].replace('_', ' ')})"
    if line["when"]:
        text += f"; {line['when']}"
    return text


def _escape(text: str) -> str:
    return text.replace("|", "\\|")


def _line_rows(lines: list, ranges: dict, texts: dict) -> list[str]:
    rows = []
    for line in lines:
        cell = _escape(_line_cell(line))
        if line["lines_of"]:
            rows.append(f"| {cell} | | the lines of the {line['lines_of'].replace('_', ' ')} (below) | | | |")
            continue
        if line["kind"] == "keyword":
            choices = " or ".join(f"`{texts[name]}`" for name in line["texts"])
            rows.append(f"| {cell} | | {choices} | | | |")
            continue
        for i, field in enumerate(line["fields"]):
            rows.append("| " + " | ".join([
                cell if i == 0 else "",
                _escape(field["name"]),
                _escape(_meaning(field)),
                _unit_text(field),
                _escape(field["zero_means"]),
                _range_text(ranges, field["range"]),
            ]) + " |")
    return rows


HEADER = ["| line | value | meaning | unit (US / SI) | 0 means | typical range (US / SI) |",
          "|---|---|---|---|---|---|"]


def section_table(tables: dict, keyword: str) -> list[str]:
    data = tables["data_lines"]
    section = next(s for s in data["sections"] if s["keyword"] == keyword)
    ranges = {r["key"]: r for r in tables["plausible_ranges"]}
    return HEADER + _line_rows(section["lines"], ranges, tables["section_text_lines"])


def code_table(tables: dict, key: str) -> list[str]:
    data = tables["data_lines"]
    table = data["code_tables"][key]
    ranges = {r["key"]: r for r in tables["plausible_ranges"]}
    out = ["| code | " + table["meaning"] + " | line | value | meaning | unit (US / SI) | 0 means | typical range (US / SI) |",
           "|---|---|---|---|---|---|---|---|"]
    for entry in table["entries"]:
        head = f"{entry['code']} | {_escape(entry['meaning'])}"
        rows = _line_rows(entry["lines"], ranges, tables["section_text_lines"])
        for field in entry["fields"]:
            rows.append("| " + " | ".join(["", _escape(field["name"]), _escape(_meaning(field)), _unit_text(field),
                                           _escape(field["zero_means"]), _range_text(ranges, field["range"])]) + " |")
        if entry["blocks"]:
            rows.append("| then the blocks | | " + ", ".join(b.replace("_", " ") for b in entry["blocks"]) + " | | | |")
        if not rows:
            rows = ["| | | | | | |"]
        out.extend(f"| {head if i == 0 else ' | '} {row}" for i, row in enumerate(rows))
    return out


def _values_cell(entry: dict | None, reading: str) -> str:
    if reading == "refused":
        return "none: a layer of it is refused (no curves)"
    if reading == "curves":
        return "a curve at the top and one at the bottom, point by point (below)"
    parts = []
    for field in entry["lines"][0]["fields"][1:] if entry else []:
        notes = [n for n in (_unit_text(field), f"0: {field['zero_means']}" if field["zero_means"] else "") if n]
        if field["type"] == "integer":
            notes.insert(0, "integer")
        parts.append(field["name"] + (f" ({'; '.join(notes)})" if notes else ""))
    return "; ".join(parts) if parts else "nothing: the line holds the unit weight alone"


def criteria_table(tables: dict) -> list[str]:
    entries = {e["code"]: e for e in tables["data_lines"]["code_tables"]["criterion"]["entries"]}
    out = ["| code | name in the report | criterion | values after the unit weight, in order (US / SI) |",
           "|---|---|---|---|"]
    for c in tables["criteria"]:
        out.append(f"| {c['code']} | `{c['name'].rstrip()}` | {_escape(c['meaning'])} | "
                   f"{_escape(_values_cell(entries.get(c['code']), c['reading']))} |")
    return out


def render(tables: dict, what: str) -> list[str]:
    if what == "criteria":
        return criteria_table(tables)
    if what.startswith("code table "):
        return code_table(tables, what[len("code table "):])
    return section_table(tables, what)


def rewrite(doc: str, tables: dict) -> str:
    lines = doc.split("\n")
    out: list[str] = []
    i = 0
    while i < len(lines):
        out.append(lines[i])
        match = BEGIN.match(lines[i])
        i += 1
        if not match:
            continue
        while i < len(lines) and lines[i] != END:
            i += 1
        if i == len(lines):
            raise SystemExit(f"no '{END}' after '{match.group(0)}'")
        out.extend(render(tables, match.group(1)))
        out.append(END)
        i += 1
    return "\n".join(out)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--json", default=str(ROOT / "python/korva/format_tables.json"))
    parser.add_argument("--doc", default=str(ROOT / "docs/input-format.md"))
    args = parser.parse_args()
    tables = json.loads(Path(args.json).read_text(encoding="utf-8"))
    doc_path = Path(args.doc)
    doc = doc_path.read_text(encoding="utf-8")
    new = rewrite(doc, tables)
    if args.check:
        if new != doc:
            print(f"{doc_path}: the field tables differ from the reader's data-line tables; "
                  "run scripts/update_input_format_tables.py", file=sys.stderr)
            return 1
        return 0
    if new != doc:
        doc_path.write_text(new, encoding="utf-8")
        print(f"written: {doc_path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
