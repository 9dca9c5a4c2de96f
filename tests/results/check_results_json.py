#!/usr/bin/python3
"""Checks the JSON results of one run against the schema and, table by table,
against the run's own plot-data file and report, read here on a path of
their own (fixed columns, labels from "Line "), independent of the C++ reader.

With a CSV directory, every CSV file must hold the same tables, read by
Python's csv module as a spreadsheet would: a header row of "name (unit)",
then the rows, an empty cell where the JSON has null. With a results page,
the page must hold the same numbers and the charts the run calls for
(check_results_page.py).

Usage: check_results_json.py SCHEMA JSON PLOT REPORT [DECIMAL [CSVDIR [HTML]]]
Exit status 0 when every check holds; the failures are printed otherwise.
"""
import csv
import json
import os
import math
import re
import sys

import jsonschema

from check_results_page import check_page

failures = []


def fail(message):
    failures.append(message)


def plot_records(path):
    """(tag, fields text) per labelled record of the plot-data file."""
    records = []
    with open(path, encoding="ascii", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            at = line.find("Line ")
            if at < 0:
                continue
            tag = re.match(r"Line ([0-9a-z]+)", line[at:]).group(1)
            records.append((tag, line[:at], line[at:]))
    return records


def reals(fields, widths):
    """Fixed fields: widths of 5 are integers, 15 reals, 10 blanks (skipped)."""
    out, at = [], 0
    for w in widths:
        text = fields[at:at + w].strip()
        at += w
        if w == 10:
            continue
        if text.startswith("Not-a"):
            out.append(None)
            continue
        # Fortran writes three-digit exponents without their letter.
        text = re.sub(r"(\d)([+-]\d{3})$", r"\1E\2", text)
        out.append(float(text) if text else None)
    return out


def same(a, b, rel=0.0):
    if a is None or b is None:
        return a is None and b is None
    if rel == 0.0:
        return a == b
    return math.isclose(a, b, rel_tol=rel, abs_tol=1e-300)


def column(table, name):
    names = [c["name"] for c in table["columns"]]
    if name not in names:
        fail("no column %s in %s" % (name, names))
        return []
    i = names.index(name)
    return [row[i] for row in table["rows"]]


def check_table_shape(where, table):
    n = len(table["columns"])
    for k, row in enumerate(table["rows"]):
        if len(row) != n:
            fail("%s: row %d has %d cells for %d columns" % (where, k + 1, len(row), n))
            return


def walk_tables(where, value):
    if isinstance(value, dict):
        if set(value.keys()) == {"columns", "rows"}:
            check_table_shape(where, value)
        for k, v in value.items():
            walk_tables(where + "." + k, v)
    elif isinstance(value, list):
        for k, v in enumerate(value):
            walk_tables("%s[%d]" % (where, k), v)


def check_plot(d, records):
    us = d["units"]["code"] == 1
    to_depth = (lambda x: x / 12.0) if us else (lambda x: x)
    cases = {c["number"]: c for c in d["cases"]}
    summary_rows = []
    current = None
    nodes = {}
    sections, curve = [], None
    py, study, stiffness, pushover, buckling = [], {}, [], [], []
    for tag, fields, label in records:
        if tag.startswith("3"):
            sections.append([])
        elif tag.startswith("4"):
            n, thrust, mn = reals(fields, [5, 10, 15, 15])
            curve = {"thrust": thrust, "mn": mn, "points": []}
            sections[-1].append(curve)
        elif tag.startswith("5"):
            curve["points"].append(reals(fields, [15, 15, 15]))
        elif tag == "7":
            depth, n, side = reals(fields, [15, 5, 5])
            if n:
                py.append({"depth": to_depth(depth), "points": []})
        elif tag == "8":
            py[-1]["points"].append(reals(fields, [15, 15]))
        elif tag == "9a":
            number, code = reals(fields, [5, 5])
            current = int(number)
            nodes[current] = []
        elif tag == "10":
            nodes[current].append(reals(fields, [15] * 6))
        elif tag == "11a":
            study[current] = []
        elif tag == "12":
            study[current].append(reals(fields, [15] * 4))
        elif tag == "13":
            summary_rows.append(reals(fields, [15] * 5))
        elif tag == "15":
            stiffness.append(reals(fields, [15] * 8))
        elif tag == "17":
            pushover.append(reals(fields, [5, 5] + [15] * 6))
        elif tag == "18" and "axial thrust" in label:
            buckling.append(reals(fields, [15] * 4))

    # The nodes of every case: every record, every value.
    for number, rows in nodes.items():
        c = cases.get(number)
        if c is None:
            fail("case %d of the plot-data file is not in the JSON" % number)
            continue
        t = c["nodes"]
        if len(t["rows"]) != len(rows):
            fail("case %d: %d node rows in the JSON, %d records" % (number, len(t["rows"]), len(rows)))
            continue
        got = [column(t, name) for name in ("depth", "deflection", "moment", "shear", "soil_reaction",
                                           "bending_stiffness")]
        for i, rec in enumerate(rows):
            expected = [to_depth(rec[0])] + rec[1:]
            for k, (g, e) in enumerate(zip([col[i] for col in got], expected)):
                if not same(g, e, 1e-11 if k == 0 else 0.0):
                    fail("case %d node %d column %d: JSON %r, plot-data file %r" % (number, i + 1, k, g, e))
                    break

    # The summary: one record per converged case, in case order.
    converged = [c for c in d["cases"] if c["converged"]]
    if len(converged) != len(summary_rows):
        fail("%d converged cases, %d summary records" % (len(converged), len(summary_rows)))
    table = d["summary"]
    names = ["head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation"]
    for c, rec in zip(converged, summary_rows):
        for name, e in zip(names, rec):
            if not same(c["summary"][name]["value"], e):
                fail("case %d %s: JSON %r, plot-data file %r" % (c["number"], name, c["summary"][name]["value"], e))
    for name, k in zip(names, range(5)):
        if column(table, name) != [rec[k] for rec in summary_rows]:
            fail("summary table column %s differs from the plot-data file" % name)

    # Statics of every converged case: the largest moment and shear along the
    # pile are the summary's, and the head values are node 1's.
    for c in converged:
        t = c["nodes"]
        m, v, y = column(t, "moment"), column(t, "shear"), column(t, "deflection")
        if not m:
            continue
        if max(m, key=abs) != c["summary"]["max_moment"]["value"]:
            fail("case %d: largest moment of the nodes %r, summary %r" % (c["number"], max(m, key=abs),
                                                                           c["summary"]["max_moment"]["value"]))
        if abs(max(v, key=abs)) != abs(c["summary"]["max_shear"]["value"]):
            fail("case %d: largest shear of the nodes differs from the summary" % c["number"])
        if y[0] != c["summary"]["head_deflection"]["value"] or v[0] != c["summary"]["head_shear"]["value"]:
            fail("case %d: head deflection or shear differs from node 1" % c["number"])
        depth = column(t, "depth")
        at = depth[m.index(c["summary"]["max_moment"]["value"])]
        if not same(at, c["summary"]["max_moment_depth"]["value"], 1e-9):
            fail("case %d: largest moment at depth %r, summary says %r" % (c["number"], at,
                                                                           c["summary"]["max_moment_depth"]["value"]))

    # Section curves, p-y curves, length study, stiffness, pushover, buckling.
    got_sections = [s for s in d["sections"] if s["curves"]]
    sections = [s for s in sections if s]
    if len(got_sections) != len(sections):
        fail("%d sections with curves in the JSON, %d in the plot-data file" % (len(got_sections), len(sections)))
    for s, curves in zip(got_sections, sections):
        for c, e in zip(s["curves"], curves):
            if c["thrust"]["value"] != e["thrust"] or c["nominal_moment"]["value"] != e["mn"]:
                fail("section %d: thrust or nominal moment differs" % s["number"])
            rows = [[p[2], p[0], p[1]] for p in e["points"]]
            if c["points"]["rows"] != rows:
                fail("section %d thrust %r: moment-curvature points differ" % (s["number"], e["thrust"]))
    if len(d["py_curves"]) != len(py):
        fail("%d p-y curves in the JSON, %d in the plot-data file" % (len(d["py_curves"]), len(py)))
    for c, e in zip(d["py_curves"], py):
        if not same(c["depth"]["value"], e["depth"], 1e-11) or c["points"]["rows"] != e["points"]:
            fail("p-y curve %d differs" % c["number"])
    for s in d["length_study"]:
        rows = [[to_depth(r[0])] + r[1:] for r in study.get(s["case"], [])]
        got = s["rows"]["rows"]
        if len(got) != len(rows) or any(not same(g[0], r[0], 1e-11) or g[1:] != r[1:] for g, r in zip(got, rows)):
            fail("length study of case %d differs" % s["case"])
    if (d["stiffness"] or {"rows": []})["rows"] != stiffness:
        fail("stiffness matrix rows differ")
    got = (d["pushover"] or {"points": {"rows": []}})["points"]["rows"]
    if [[r[0]] + r[2:] for r in got] != [[p[0]] + p[2:] for p in pushover]:
        fail("pushover rows differ")
    if (d["buckling"] or {"points": {"rows": []}})["points"]["rows"] != buckling:
        fail("buckling rows differ")


def check_demands(d):
    """Each case's largest moment in each section, recomputed from its nodes;
    the ratio and level from the capacity."""
    t = d["moment_demand"]
    names = [c["name"] for c in t["columns"]]
    rows = [dict(zip(names, r)) for r in t["rows"]]
    solved = [c for c in d["cases"] if c["converged"] and c["nodes"]["rows"]]
    if len(rows) != len(solved) * len(d["sections"]):
        fail("moment_demand: %d rows for %d solved cases and %d sections" % (len(rows), len(solved),
                                                                             len(d["sections"])))
        return
    k = 0
    for c in solved:
        depth, moment = column(c["nodes"], "depth"), column(c["nodes"], "moment")
        for s in d["sections"]:
            row = rows[k]
            k += 1
            if row["case"] != c["number"] or row["section"] != s["number"]:
                fail("moment_demand row %d: case %r section %r" % (k, row["case"], row["section"]))
                continue
            top, bottom = s["top"]["value"], s["bottom"]["value"]
            if top is None or bottom is None:
                continue
            slack = 1e-9 * max(abs(top), abs(bottom), 1.0)
            inside = [m for z, m in zip(depth, moment)
                      if z is not None and m is not None and top - slack <= z <= bottom + slack]
            want = max(inside, key=abs) if inside else None
            if row["max_moment"] != want:
                fail("moment_demand case %d section %d: %r, nodes give %r" % (c["number"], s["number"],
                                                                              row["max_moment"], want))
            if s["kind"] == "elastic_plastic" and row["capacity"] != s["plastic_moment"]["value"]:
                fail("moment_demand section %d: capacity %r, plastic moment %r" % (s["number"], row["capacity"],
                                                                                 s["plastic_moment"]["value"]))
            if row["capacity"] and want is not None and row["capacity"] > 0:
                ratio = abs(want) / row["capacity"]
                level = "reached" if ratio >= 1 else "near" if ratio >= 0.9 else "below"
                if not same(row["ratio"], ratio, 1e-12) or row["level"] != level:
                    fail("moment_demand case %d section %d: ratio %r %s, want %r %s" % (
                        c["number"], s["number"], row["ratio"], row["level"], ratio, level))
            elif row["ratio"] is not None or row["level"] != "none" or not row["capacity_basis"].startswith("none"):
                fail("moment_demand case %d section %d: flagged without a capacity" % (c["number"], s["number"]))


def report_number(text, decimal):
    text = text.strip()
    if decimal != ".":
        text = text.replace(decimal, ".")
    return float(text)


def check_report(d, report_path, decimal):
    with open(report_path, encoding="ascii", errors="replace") as f:
        lines = [l.rstrip("\n") for l in f]
    cases = {c["number"]: c for c in d["cases"]}
    # "Output Summary for Load Case No. n:" and its depth and iteration lines.
    for i, line in enumerate(lines):
        m = re.match(r"Output Summary for (?:LRFD )?Load Case No\. (\d+):", line)
        if not m:
            continue
        c = cases[int(m.group(1))]
        for k in range(i + 1, min(i + 12, len(lines))):
            text = lines[k]
            value = text.split("=")[1].split()[0] if "=" in text else None
            if text.startswith("Depth of maximum bending moment"):
                if not same(c["summary"]["max_moment_depth"]["value"], report_number(value, decimal), 1e-12):
                    fail("case %d: depth of largest moment differs from the report" % c["number"])
            elif text.startswith("Number of iterations"):
                if c["iterations"] != int(value):
                    fail("case %d: iterations differ from the report" % c["number"])
            elif text.startswith("Maximum bending moment"):
                printed = report_number(value, decimal)
                if not math.isclose(printed, c["summary"]["max_moment"]["value"], rel_tol=1e-6, abs_tol=0.5):
                    fail("case %d: largest moment %r, report prints %r" % (c["number"],
                                                                           c["summary"]["max_moment"]["value"], printed))
    # The soil layers, one "Layer n is" line each.
    layers = [l for l in lines if re.match(r"Layer \d+ is ", l)]
    if len(layers) != len(d["soil_layers"]["rows"]):
        fail("%d soil layers in the report, %d in the JSON" % (len(layers), len(d["soil_layers"]["rows"])))
    # The LRFD check table: one JSON row per row of the report's table (a
    # narrow report with shear capacities prints the rows twice).
    if d["lrfd_check"]:
        start = next(i for i, l in enumerate(lines) if "LRFD Performance by Load Case Combination" in l)
        rule = next(i for i in range(start, len(lines)) if re.match(r"^-+( +-+)+ *$", lines[i]))
        rows = 0
        while rule + 1 + rows < len(lines) and lines[rule + 1 + rows].strip():
            rows += 1
        got = len(d["lrfd_check"]["rows"])
        if got != rows and 2 * got != rows:
            fail("%d LRFD check rows in the JSON, %d in the report" % (got, rows))
    check_named_lines(d, lines)
    # Every error block of the report is in the JSON, with its number.
    titles = [re.search(r"Error No\. (\d+)", l).group(1) for l in lines
              if re.search(r"\*.*(Input|Runtime).*Error No\. \d+", l)]
    if [str(e["number"]) for e in d["errors"] if e["title"] and "Error No." in e["title"]] != titles:
        fail("error blocks differ: report %r, JSON %r" % (titles, [e["number"] for e in d["errors"]]))


LOCATION = re.compile(r"(?:Line (\d+) of the input data file(?::| is blank\.|\.)|The input data file ends after line (\d+)\.)$")
PLACE_LINE = re.compile(r"First raised.*\bline (\d+) of the input data file\.$")


def check_named_lines(d, lines):
    """The input lines of each message: `line` is the first of `input_lines`;
    each error names first the line its block in the report names first; each
    warning the line of its summary entry's place; every line as read is the
    line the report echoes after "Line n of the input data file:"."""
    echoed = {}
    for i, line in enumerate(lines[:-1]):
        m = re.match(r"Line (\d+) of the input data file:$", line.rstrip(" "))
        if m:
            echoed.setdefault(int(m.group(1)), set()).add(lines[i + 1])
    for kind in ("errors", "warnings"):
        for m in d[kind]:
            named = m["input_lines"]
            if m["line"] != (named[0]["line"] if named else None):
                fail("%s %r: line %r, first of input_lines %r" % (kind, m["title"], m["line"], named[:1]))
            for n in named:
                text = n["text"]
                if text and text.isascii() and text not in echoed.get(n["line"], ()):
                    fail("%s %r: line %d as read %r, not as the report echoes it" % (kind, m["title"], n["line"], text))
    first = []
    for i, line in enumerate(lines):
        if not re.search(r"\*.*(Input|Runtime).*Error No\. \d+", line):
            continue
        at = None
        for text in lines[i + 1:]:
            if re.search(r"Error No\. \d+", text) or text.startswith(("Korva ended prematurely", "The analysis ended")):
                break
            m = LOCATION.match(text.rstrip(" "))
            if m:
                at = int(m.group(1) or m.group(2))
                break
        first.append(at)
    got = [e["line"] for e in d["errors"] if e["title"] and "Error No." in e["title"]]
    if first and got != first:
        fail("errors name lines %r, the report's blocks %r" % (got, first))
    places, entry = [], None
    if any("Summary of Warning Messages" in l for l in lines):
        summary = lines[max(i for i, l in enumerate(lines) if "Summary of Warning Messages" in l):]
        for text in summary:
            if text.startswith("The following warning was reported "):
                places.append(None)
                entry = len(places) - 1
            m = PLACE_LINE.match(text.rstrip(" "))
            if m and entry is not None and places[entry] is None:
                places[entry] = int(m.group(1))
        if [w["line"] for w in d["warnings"]] != places:
            fail("warnings name lines %r, the summary's places %r" % ([w["line"] for w in d["warnings"]], places))


def check_csv_file(path, table):
    if not os.path.exists(path):
        fail("no CSV file %s" % path)
        return
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header = [c["name"] + (" (%s)" % c["unit"] if c["unit"] else "") for c in table["columns"]]
    if not rows or rows[0] != header:
        fail("%s: header %r, expected %r" % (path, rows[:1], header))
        return
    if len(rows) - 1 != len(table["rows"]):
        fail("%s: %d rows, the JSON table has %d" % (path, len(rows) - 1, len(table["rows"])))
        return
    for k, (got, want) in enumerate(zip(rows[1:], table["rows"])):
        for cell, value in zip(got, want):
            if isinstance(value, str):
                ok = cell == value
            elif value is None:
                ok = cell == ""
            else:
                ok = cell != "" and float(cell) == value
            if not ok:
                fail("%s row %d: cell %r, JSON %r" % (path, k + 1, cell, value))
                return


def long_table(d, name):
    """The rows of the CSV files that list the nested curves, a row per point."""
    rows = []
    if name == "moment_curvature.csv":
        for s in d["sections"]:
            for c in s["curves"]:
                rows += [r for r in c["points"]["rows"]]
        return rows, 5
    if name == "py_curves.csv":
        for c in d["py_curves"]:
            rows += [r for r in c["points"]["rows"]]
        return rows, 6
    for s in d["length_study"]:
        rows += [r for r in s["rows"]["rows"]]
    return rows, 1


def fnv1a_64(data):
    h = 0xcbf29ce484222325
    for b in data:
        h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def check_run_csv(d, directory):
    """run.csv carries the JSON's run identity and lists every other CSV
    file of the directory with the checksum of its bytes, and nothing else."""
    with open(os.path.join(directory, "run.csv"), newline="", encoding="utf-8") as f:
        items = {row[0]: row[1] for row in list(csv.reader(f))[1:] if len(row) == 2}
    if items.get("run_identity") != (d["run_identity"] or ""):
        fail("run.csv: run identity %r, the JSON's %r" % (items.get("run_identity"), d["run_identity"]))
    listed = {k[len("checksum_"):]: v for k, v in items.items() if k.startswith("checksum_")}
    present = sorted(n for n in os.listdir(directory) if n.endswith(".csv") and n != "run.csv")
    if sorted(listed) != present:
        fail("run.csv lists %s, the directory holds %s" % (sorted(listed), present))
    for name in present:
        with open(os.path.join(directory, name), "rb") as f:
            if listed.get(name) != fnv1a_64(f.read()):
                fail("run.csv: the checksum of %s is not that of its bytes" % name)


def check_csv(d, directory):
    check_csv_file(os.path.join(directory, "summary.csv"), d["summary"])
    check_csv_file(os.path.join(directory, "soil_layers.csv"), d["soil_layers"])
    check_csv_file(os.path.join(directory, "moment_demand.csv"), d["moment_demand"])
    for c in d["cases"]:
        if c["nodes"]["rows"]:
            check_csv_file(os.path.join(directory, "nodes_case_%03d.csv" % c["number"]), c["nodes"])
    for key, name in (("stiffness", "stiffness.csv"), ("lrfd_check", "lrfd_check.csv")):
        if d[key]:
            check_csv_file(os.path.join(directory, name), d[key])
    for key, name in (("pushover", "pushover.csv"), ("buckling", "buckling.csv")):
        if d[key]:
            check_csv_file(os.path.join(directory, name), d[key]["points"])
    check_run_csv(d, directory)
    for name in ("moment_curvature.csv", "py_curves.csv", "length_study.csv"):
        want, first = long_table(d, name)
        path = os.path.join(directory, name)
        if not os.path.exists(path):
            if want:
                fail("no CSV file %s" % path)
            continue
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))[1:]
        got = [[float(x) if x else None for x in r[first:]] for r in rows]
        if got != want:
            fail("%s: its points differ from the JSON's" % path)


def main():
    schema_path, json_path, plot_path, report_path = sys.argv[1:5]
    decimal = sys.argv[5] if len(sys.argv) > 5 else "."
    csv_directory = sys.argv[6] if len(sys.argv) > 6 else None
    html_path = sys.argv[7] if len(sys.argv) > 7 else None
    with open(schema_path) as f:
        schema = json.load(f)
    with open(json_path, encoding="utf-8") as f:
        d = json.load(f)
    validator = jsonschema.Draft202012Validator(schema)
    for error in validator.iter_errors(d):
        fail("schema: %s at %s" % (error.message, "/".join(str(p) for p in error.absolute_path)))
    walk_tables("", d)
    try:
        check_plot(d, plot_records(plot_path))
        check_report(d, report_path, decimal)
        check_demands(d)
        if csv_directory:
            check_csv(d, csv_directory)
        if html_path:
            check_page(d, html_path, fail)
    except (OSError, KeyError, IndexError, TypeError, ValueError, AttributeError) as e:
        fail("check stopped: %r" % (e,))
    for f in failures[:40]:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
