#!/usr/bin/python3
"""Checks the HTML results page of one run against the JSON results of the
same run: the page is well-formed and loads nothing from anywhere, it has the
charts the run calls for, every depth chart has a point per node, the axis
titles carry units, and its numbers (tables, demand flags, messages) are the
JSON's.

Usage: check_results_page.py JSON HTML
Exit status 0 when every check holds; the failures are printed otherwise.
check_results_json.py runs the same checks when given the page.
"""
import json
import math
import re
import sys
from collections import Counter
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}
# Elements that would load something from elsewhere.
LOADING = {"img", "iframe", "object", "embed", "audio", "video", "source", "frame", "use", "image"}


class Page(HTMLParser):
    """The parts of the page the checks need, read with the standard parser."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.problems = []
        self.stack = []
        self.tables = {}        # id -> {"header": [...], "rows": [[cell text]], "classes": [[class]]}
        self.table = None
        self.cell = None
        self.cell_class = ""
        self.row_attrs = None
        self.in_head = False
        self.charts = []        # dicts: attrs, titles, series
        self.chart = None
        self.text_class = None
        self.text = ""
        self.summary_rows = {}  # case -> data-level of each demand cell
        self.groups = []        # open <g> elements: the series they are, or None
        self.texts = []

    # Structure and resources.
    def handle_starttag(self, tag, attrs):
        self.check_resources(tag, attrs)
        if tag not in VOID:
            self.stack.append(tag)
        self.open_element(tag, dict(attrs))

    def handle_startendtag(self, tag, attrs):
        self.check_resources(tag, attrs)
        self.open_element(tag, dict(attrs))
        self.close_element(tag)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.stack or self.stack[-1] != tag:
            self.problems.append("end tag </%s> where <%s> is open (line %d)"
                                 % (tag, self.stack[-1] if self.stack else "nothing", self.getpos()[0]))
            if tag in self.stack:
                while self.stack and self.stack.pop() != tag:
                    pass
        else:
            self.stack.pop()
        self.close_element(tag)

    def check_resources(self, tag, attrs):
        a = dict(attrs)
        if tag in LOADING:
            self.problems.append("element <%s> loads a resource" % tag)
        if tag == "script" and "src" in a:
            self.problems.append("script loaded from %r" % a["src"])
        if tag == "link" and not (a.get("href") or "").startswith("data:"):
            self.problems.append("link to %r" % a.get("href"))
        for name, value in attrs:
            value = value or ""
            if name in ("src", "href", "xlink:href", "action", "poster", "srcset", "data", "background"):
                if not (value.startswith("#") or value.startswith("data:")):
                    self.problems.append("attribute %s=%r refers outside the page" % (name, value))
            if "url(" in value and not re.search(r"url\(\s*['\"]?(#|data:)", value):
                self.problems.append("attribute %s=%r refers outside the page" % (name, value))

    # What the checks read.
    def open_element(self, tag, a):
        classes = (a.get("class") or "").split()
        if tag == "table":
            self.table = {"id": a.get("id"), "header": [], "rows": [], "classes": []}
            if a.get("id"):
                self.tables[a["id"]] = self.table
        elif tag == "thead":
            self.in_head = True
        elif tag == "tr" and self.table is not None:
            self.row_attrs = a
            if not self.in_head:
                self.table["rows"].append([])
                self.table["classes"].append([])
        elif tag in ("td", "th") and self.table is not None:
            self.cell = ""
            self.cell_class = a.get("class") or ""
            if tag == "td" and self.table.get("id") == "summary-table" and "demand" in classes:
                case = int(self.row_attrs.get("data-case"))
                self.summary_rows.setdefault(case, []).append(a.get("data-level"))
        elif tag == "svg" and "chart" in classes:
            self.chart = {"attrs": a, "titles": {}, "series": []}
            self.charts.append(self.chart)
        elif tag == "text" and self.chart is not None and "axis-title" in classes:
            self.text_class = "x" if "x" in classes else "y"
            self.text = ""
            if self.text_class in self.chart["titles"]:
                self.text_class = "run-" + self.text_class
        elif self.chart is not None and "series" in classes:
            s = {"attrs": a, "points": 0}
            if tag == "polyline":
                s["points"] = len(a.get("points", "").split())
            self.chart["series"].append(s)
            if tag == "g":
                self.groups.append(s)
        elif tag == "g":
            self.groups.append(None)
        elif tag == "circle" and self.groups and self.groups[-1] is not None:
            # A marker of a series of points is one of its points.
            self.groups[-1]["points"] += 1

    def close_element(self, tag):
        if tag == "table":
            self.table = None
        elif tag == "thead":
            self.in_head = False
        elif tag in ("td", "th") and self.table is not None and self.cell is not None:
            if self.in_head:
                self.table["header"].append(self.cell)
            elif self.table["rows"]:
                self.table["rows"][-1].append(self.cell)
                self.table["classes"][-1].append(self.cell_class)
            self.cell = None
        elif tag == "svg":
            self.chart = None
        elif tag == "g" and self.groups:
            self.groups.pop()
        elif tag == "text" and self.text_class is not None:
            self.chart["titles"][self.text_class] = self.text
            self.text_class = None

    def handle_data(self, data):
        self.texts.append(data)
        if self.cell is not None:
            self.cell += data
        if self.text_class is not None:
            self.text += data


def read_page(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    page = Page()
    page.feed(text)
    page.close()
    if page.stack:
        page.problems.append("elements left open at the end: %r" % page.stack[-5:])
    return text, page


def expected_chart_kinds(d):
    """The charts a run calls for, by kind."""
    kinds = Counter()
    if any(c["nodes"]["rows"] for c in d["cases"]):
        for k in ("depth-deflection", "depth-moment", "depth-shear", "depth-soil-reaction", "depth-bending-stiffness"):
            kinds[k] += 1
    if any(c["converged"] for c in d["cases"]):
        kinds["head-load-deflection"] += 1
        kinds["head-load-moment"] += 1
    if d["py_curves"]:
        kinds["py-curve"] += len(d["py_curves"])
    for s in d["sections"]:
        if s["curves"]:
            kinds["moment-curvature"] += 1
            kinds["stiffness-moment"] += 1
    if d["stiffness"] and d["stiffness"]["rows"]:
        for k in ("stiffness-k22", "stiffness-k32", "stiffness-k33", "stiffness-k23"):
            kinds[k] += 1
    if d["pushover"] and d["pushover"]["points"]["rows"]:
        kinds["pushover-moment"] += 1
        kinds["pushover-shear"] += 1
    if d["length_study"]:
        kinds["length-deflection"] += 1
        kinds["length-moment"] += 1
    if d["buckling"] and d["buckling"]["points"]["rows"]:
        kinds["buckling"] += 1
    return kinds


def unit_text(unit):
    return (unit or "").replace("^2", "\u00b2").replace("^3", "\u00b3")


def title_unit(title):
    """The unit of an axis title "Moment (10⁶ in-lb)": "in-lb"."""
    m = re.search(r"\(([^()]*)\)$", title)
    if not m:
        return None
    return re.sub(r"^10[\u207b\u2070\u00b9\u00b2\u00b3\u2074-\u2079]+ ?", "", m.group(1))


def column(table, name):
    names = [c["name"] for c in table["columns"]]
    i = names.index(name)
    return [row[i] for row in table["rows"]]


def page_number(text):
    return float(text) if text.strip() else None


# The units an engineer reads, by the run's unit: US runs in kips and
# kip-feet, SI deflections in millimetres (1 kip-ft = 12,000 in-lb).
US_PAGE_UNITS = {"in-lb": ("kip-ft", 1 / 12000), "in-kip": ("kip-ft", 1 / 12), "lb": ("kip", 1e-3),
                 "lb/in": ("kip/in", 1e-3), "lb-in^2": ("kip-in^2", 1e-3), "in-lb/rad": ("kip-ft/rad", 1 / 12000),
                 "lb/rad": ("kip/rad", 1e-3), "in-lb/in": ("kip-ft/in", 1 / 12000)}


def page_unit(d, column_name, unit):
    """The unit the page shows a column in, and the factor from the run's."""
    code = d["units"]["code"]
    if code == 1:
        if unit == "psi" and "stress" in column_name:
            return "ksi", 1e-3
        return US_PAGE_UNITS.get(unit, (unit, 1.0))
    if code == 2 and unit == "m" and (column_name == "y" or "deflection" in column_name):
        return "mm", 1000.0
    return unit, 1.0


def significant_digits(text):
    mantissa = text.strip().lstrip("-").split("e")[0]
    if "." not in mantissa:
        mantissa = mantissa.rstrip("0") or "0"
    return len(mantissa.replace(".", "").lstrip("0"))


def shown_as(cell, value, factor, largest):
    """A cell shows the value in the page's unit to four significant digits,
    and the round-off of zero as 0."""
    if value is None:
        return cell.strip() == ""
    if not cell.strip():
        return False
    got, want = float(cell), value * factor
    if significant_digits(cell) > 4:
        return False
    if got == 0.0:
        return abs(want) < 1e-12 or abs(want) <= 1e-10 * largest * abs(factor)
    return abs(got - want) <= 5.0001e-4 * abs(want)


def column_largest(values):
    return max([abs(v) for v in values if v is not None] or [0.0])


DEPTH_COLUMNS = {"depth-deflection": "deflection", "depth-moment": "moment", "depth-shear": "shear",
                 "depth-soil-reaction": "soil_reaction", "depth-bending-stiffness": "bending_stiffness"}


def demand_levels(d):
    """The flags by the rule the page states, worked out here from the JSON."""
    units = d["units"]
    factor = {1: 1000.0, 2: 1.0}.get(units["code"])
    levels = {}
    for c in d["cases"]:
        if not c["converged"] or not c["nodes"]["rows"]:
            continue
        depth, moment = column(c["nodes"], "depth"), column(c["nodes"], "moment")
        row = []
        for s in d["sections"]:
            top, bottom = s["top"]["value"], s["bottom"]["value"]
            best = None
            if top is not None and bottom is not None:
                slack = 1e-9 * max(abs(top), abs(bottom), 1.0)
                for z, m in zip(depth, moment):
                    if z is None or m is None or z < top - slack or z > bottom + slack:
                        continue
                    if best is None or abs(m) > abs(best):
                        best = m
            capacity = None
            if s["kind"] == "elastic_plastic":
                if s["plastic_moment"]["value"] is not None and s["plastic_moment"]["unit"] == units["moment"]:
                    capacity = s["plastic_moment"]["value"]
            elif s["kind"] == "nonlinear" and factor and c["axial_load"]["value"] is not None:
                thrust = c["axial_load"]["value"] / factor
                curves = sorted((k["thrust"]["value"], k["nominal_moment"]["value"]) for k in s["curves"]
                                if k["thrust"]["value"] is not None and k["nominal_moment"]["value"] is not None)
                for t, mn in curves:
                    if abs(t - thrust) <= 1e-6 * max(abs(t), abs(thrust), 1.0):
                        capacity = mn * factor
                if capacity is None:
                    for (t0, m0), (t1, m1) in zip(curves, curves[1:]):
                        if t0 < thrust < t1:
                            capacity = min(m0, m1) * factor
            if best is None or capacity is None or capacity <= 0:
                row.append(("none", None))
                continue
            ratio = abs(best) / capacity
            level = "reached" if ratio >= 1 else "near" if ratio >= 0.9 else "below"
            row.append((level, ratio))
        levels[c["number"]] = row
    return levels


def check_page(d, html_path, fail):
    text, page = read_page(html_path)
    for p in page.problems[:20]:
        fail("page: " + p)
    if re.search(r"https?://", text):
        fail("page: holds an http(s) address")
    if re.search(r"url\(\s*['\"]?(?!#|data:)", text):
        fail("page: its style refers outside the page")

    # The charts the run calls for, no more and no fewer.
    kinds = Counter(c["attrs"].get("data-kind") for c in page.charts)
    if kinds != expected_chart_kinds(d):
        fail("page: charts %r, expected %r" % (dict(kinds), dict(expected_chart_kinds(d))))

    # Axis titles carry units: the page's, when the run names them, and the
    # run's own beside them for the unit switch.
    named = d["units"]["code"] in (1, 2)
    run_units = [u for k, u in d["units"].items() if k not in ("system", "code") and u]
    for t in [d["stiffness"]] if d["stiffness"] else []:
        run_units += [c["unit"] for c in t["columns"] if c["unit"]]
    units = {unit_text(u) for u in run_units}
    units |= {unit_text(page_unit(d, name, u)[0]) for u in run_units for name in ("deflection", "stress", "x")}
    for c in page.charts:
        for axis in ("x", "y"):
            title = c["titles"].get(axis, "")
            unit = title_unit(title)
            if unit is None:
                fail("page: chart %s, axis title %r without a unit" % (c["attrs"].get("id"), title))
            elif named and unit not in units:
                fail("page: chart %s, axis title %r: %r is none of the run's units" % (c["attrs"].get("id"), title,
                                                                                          unit))
        kind = c["attrs"].get("data-kind")
        if named and kind in DEPTH_COLUMNS:
            if c["titles"].get("y") != "Depth (%s)" % unit_text(d["units"]["depth"]):
                fail("page: depth chart %s, depth axis %r" % (kind, c["titles"].get("y")))
            run_unit = d["units"][DEPTH_COLUMNS[kind]]
            want, factor = page_unit(d, DEPTH_COLUMNS[kind], run_unit)
            if title_unit(c["titles"].get("x", "")) != unit_text(want):
                fail("page: depth chart %s, axis %r is not in %s" % (kind, c["titles"].get("x"), want))
            run_title = c["titles"].get("run-x")
            if (factor != 1.0) != (run_title is not None) or (run_title and title_unit(run_title) != unit_text(run_unit)):
                fail("page: depth chart %s, the switch to the run's unit %s: %r" % (kind, run_unit, run_title))

    # A depth chart has a point for every node that has its two values.
    for c in page.charts:
        kind = c["attrs"].get("data-kind")
        if kind not in DEPTH_COLUMNS:
            continue
        points = Counter()
        for s in c["series"]:
            points[int(s["attrs"]["data-case"])] += s["points"]
        for case in d["cases"]:
            if not case["nodes"]["rows"]:
                if points.get(case["number"]):
                    fail("page: %s draws case %d, which has no nodes" % (kind, case["number"]))
                continue
            pairs = zip(column(case["nodes"], "depth"), column(case["nodes"], DEPTH_COLUMNS[kind]))
            want = sum(1 for z, v in pairs if z is not None and v is not None)
            if points[case["number"]] != want:
                fail("page: %s has %d points of case %d, which has %d nodes" % (kind, points[case["number"]],
                                                                                case["number"], want))

    # Every series reads its values off a table of the page that exists.
    for c in page.charts:
        for s in c["series"]:
            a = s["attrs"]
            t = page.tables.get(a.get("data-t"))
            if t is None:
                fail("page: a series of %s names no table of the page" % c["attrs"].get("id"))
                continue
            first = int(a["data-r"])
            rows = [int(r) for r in a["data-rows"].split()] if "data-rows" in a else [first + s["points"] - 1]
            if not rows or s["points"] == 0:
                fail("page: a series of %s draws no point" % c["attrs"].get("id"))
            elif max(rows) >= len(t["rows"]) or max(int(a["data-x"]), int(a["data-y"])) >= len(t["header"]):
                fail("page: a series of %s reaches past its table %s" % (c["attrs"].get("id"), a.get("data-t")))

    # The node tables hold the model's numbers, every one.
    for case in d["cases"]:
        if not case["nodes"]["rows"]:
            continue
        t = page.tables.get("nodes-case-%d" % case["number"])
        if t is None:
            fail("page: no node table of case %d" % case["number"])
            continue
        names = ["depth", "deflection", "moment", "shear", "soil_reaction", "bending_stiffness"]
        columns = {c["name"]: c["unit"] for c in case["nodes"]["columns"]}
        factors = [page_unit(d, n, columns[n])[1] for n in names]
        values = [column(case["nodes"], n) for n in names]
        largest = [column_largest(v) for v in values]
        want = list(zip(*values))
        if len(t["rows"]) != len(want):
            fail("page: case %d: %d node rows, the JSON has %d" % (case["number"], len(t["rows"]), len(want)))
            continue
        for k, (got, row) in enumerate(zip(t["rows"], want)):
            if not all(shown_as(*cell) for cell in zip(got, row, factors, largest)):
                fail("page: case %d node %d: %r, the JSON has %r" % (case["number"], k + 1, got, row))
                break

    # The summary: the case's numbers and its demand flags.
    summary = page.tables.get("summary-table")
    converged = [c for c in d["cases"] if c["converged"]]
    if not d["section_properties_only"] and d["cases"]:
        if summary is None:
            fail("page: no summary table")
        else:
            if len(summary["rows"]) != len(d["cases"]):
                fail("page: %d summary rows for %d cases" % (len(summary["rows"]), len(d["cases"])))
            by_case = {c["number"]: row for c, row in zip(d["cases"], summary["rows"])}
            names = ["head_shear", "axial_load", "head_deflection", "head_rotation", "max_moment",
                     "max_moment_depth", "max_shear", "max_shear_depth"]

            def quantity(c, name):
                return c["axial_load"] if name == "axial_load" else c["summary"][name]
            factors = [page_unit(d, n, next((quantity(c, n)["unit"] for c in converged), None))[1] for n in names]
            largest = [column_largest([quantity(c, n)["value"] for c in converged]) for n in names]
            for c in converged:
                want = [quantity(c, n)["value"] for n in names]
                got = by_case[c["number"]][2:10]
                if not all(shown_as(*cell) for cell in zip(got, want, factors, largest)):
                    fail("page: summary of case %d: %r, the JSON has %r" % (c["number"], got, want))
            for case, row in demand_levels(d).items():
                got = page.summary_rows.get(case, [])
                for section, ((level, ratio), flag) in enumerate(zip(row, got)):
                    near_edge = ratio is not None and min(abs(ratio - 1.0), abs(ratio - 0.9)) < 1e-9
                    if flag != level and not near_edge:
                        fail("page: case %d section %d flagged %r, by the rule %r" % (case, section + 1, flag, level))
                if len(got) != len(row):
                    fail("page: case %d has %d demand cells for %d sections" % (case, len(got), len(row)))
    for case in d["cases"]:
        if not case["converged"] and page.summary_rows.get(case["number"]):
            fail("page: case %d without a solution has demand flags" % case["number"])

    # The LRFD check, cell by cell, its verdicts marked.
    if d["lrfd_check"]:
        t = page.tables.get("lrfd-table")
        if t is None or len(t["rows"]) != len(d["lrfd_check"]["rows"]):
            fail("page: the LRFD table differs from the JSON's in its rows")
        else:
            columns = d["lrfd_check"]["columns"]
            factors = [page_unit(d, c["name"], c["unit"])[1] for c in columns]
            largest = [column_largest([r[k] for r in d["lrfd_check"]["rows"] if not isinstance(r[k], str)])
                       for k in range(len(columns))]
            for got, classes, want in zip(t["rows"], t["classes"], d["lrfd_check"]["rows"]):
                for cell, css, value, factor, most in zip(got, classes, want, factors, largest):
                    ok = cell == value if isinstance(value, str) else shown_as(cell, value, factor, most)
                    if not ok:
                        fail("page: LRFD cell %r, the JSON has %r" % (cell, value))
                    if value in ("Pass", "FAIL") and {"Pass": "pass", "FAIL": "fail"}[value] not in css.split():
                        fail("page: LRFD verdict %r not marked" % value)

    # The words: title, completion, errors with their fix, warnings, what is missing.
    words = re.sub(r"\s+", " ", "".join(page.texts))
    wanted = [d["completion"]["words"]] + [m for m in d["missing"]]
    wanted += [line.strip() for line in d["title"][:1] if line.strip()]
    for e in d["errors"]:
        wanted += [x for x in (e["problem"], e["solution"]) if x]
    for w in d["warnings"]:
        wanted += [w["title"].strip()] if w["title"] else []
    # Each input line a message names, and the line as read.
    for m in d["errors"] + d["warnings"]:
        for n in m["input_lines"]:
            if not re.search(r"Line %d of the input data file|ends after line %d\." % (n["line"], n["line"]), words):
                fail("page: does not name input line %d of %r" % (n["line"], m["title"]))
            if n["text"] and n["text"].strip():
                wanted.append(n["text"])
    # The input as the engine read it: the soil layers and, for each section
    # whose moment-curvature the run computed, its dimensions.
    if d["soil_layers"] and d["soil_layers"]["rows"] and d["completion"]["code"] < 99:
        wanted.append("Soil and Rock Layering Information")
        wanted += ["Pile Section No. %d" % s["number"] for s in d["sections"] if s["kind"] == "nonlinear"]
    for x in wanted:
        if re.sub(r"\s+", " ", x).strip() not in words:
            fail("page: does not say %r" % x)


def main():
    json_path, html_path = sys.argv[1:3]
    with open(json_path, encoding="utf-8") as f:
        d = json.load(f)
    failures = []
    try:
        check_page(d, html_path, failures.append)
    except (OSError, KeyError, IndexError, TypeError, ValueError, AttributeError) as e:
        failures.append("check stopped: %r" % (e,))
    for f in failures[:40]:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
