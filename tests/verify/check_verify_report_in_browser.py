#!/usr/bin/python3
"""Opens the report of `korva --verify --html` in headless Chromium and
checks it as it prints: on a screen 816 px wide (a Letter sheet at 96 px to
the inch) and at the printable widths of A4 and Letter, no cell whose
content reaches past its edges, no verdict or number broken over two lines,
every chart at least 300 px wide; printed to PDF on A4 and Letter, portrait,
every page of that sheet and few of them. The stamp, the scope, the
sign-off and each case's input file must show.

Usage: check_verify_report_in_browser.py KORVA SUITE [--engine LIBRARY] [--keep FOLDER]
With --engine, the report of that engine (a wrong one shows how cases that
disagree print); with --keep, the PDFs are left in FOLDER to be looked at.
"""
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "results"))
from check_results_page_in_browser import STOPPED_BY, Browser, Tab  # noqa: E402

PAPERS = {"A4": (8.27, 11.69), "Letter": (8.5, 11.0)}
MARGIN_MM = 10  # the page's left and right margins (its @page rule)
# The 79 cases of the first suite (24 of them with a chart) printed on 16
# A4 pages and 17 Letter pages, about four of them the stamp, the sign-off
# and the list of its 123 files: seven cases to a page, four and a half with
# charts. The list of files prints some seventy to a page (7 pt lines), so
# it grows with the suite's files, not its cases.
PAGES_PER_CASE, PAGES_PER_CHART, PAGES_BESIDE, FILES_PER_PAGE = 1 / 6, 1 / 4, 2, 70

LAYOUT = r"""
(function () {
  function over(e) { return e.scrollWidth > e.clientWidth + 1; }
  var cells = [...document.querySelectorAll("td, th, dd, dt")];
  var spilled = cells.filter(over).map(function (e) { return e.textContent.slice(0, 60); });
  function lines(e) {
    var r = document.createRange(); r.selectNodeContents(e);
    return new Set([...r.getClientRects()].filter(function (b) { return b.width > 0; })
                                        .map(function (b) { return Math.round(b.top); })).size;
  }
  var broken = [...document.querySelectorAll("td.n, td.verdict, table.cases th, .hash")]
      .filter(function (e) { return e.textContent.trim() && lines(e) > 1; })
      .map(function (e) { return e.textContent.slice(0, 60); });
  var charts = [...document.querySelectorAll("svg.chart")].map(function (s) { return s.getBoundingClientRect().width; });
  var right = Math.max(...[...document.body.querySelectorAll("*")].map(function (e) { return e.getBoundingClientRect().right; }));
  var text = document.body.innerText;
  return JSON.stringify({spilled: spilled, broken: broken, charts: charts, right: right,
                         width: document.documentElement.clientWidth,
                         cases: document.querySelectorAll("tr.case").length,
                         files: document.querySelectorAll("table.files tbody tr").length,
                         inputs: [...document.querySelectorAll("tbody.case")].filter(function (b) {
                           return /input\s+inputs\//.test(b.innerText); }).length,
                         stamp: ["SHA-256 of the engine", "SHA-256 of the command", "SHA-256 of the suite",
                                 "SHA-256 of all of them"].filter(function (w) { return text.indexOf(w) < 0; }),
                         scope: ["Verified.", "Units.", "Not verified."].filter(function (w) { return text.indexOf(w) < 0; }),
                         signoff: document.querySelectorAll("table.signoff th").length});
})()
"""

failures = []


def check_layout(tab, where, width, media):
    tab.send("Emulation.setEmulatedMedia", {"media": media})
    tab.send("Emulation.setDeviceMetricsOverride", {"width": int(width), "height": 1000, "deviceScaleFactor": 1,
                                                    "mobile": False})
    seen = json.loads(tab.evaluate(LAYOUT))
    tab.send("Emulation.clearDeviceMetricsOverride")
    tab.send("Emulation.setEmulatedMedia", {"media": ""})
    if seen["spilled"]:
        failures.append("%s: %d cells overflow, the first: %r" % (where, len(seen["spilled"]), seen["spilled"][:3]))
    if seen["broken"]:
        failures.append("%s: %d numbers, verdicts or headings broken over lines: %r" % (
            where, len(seen["broken"]), seen["broken"][:3]))
    if seen["right"] > seen["width"] + 1:
        failures.append("%s: the report reaches %.0f px, past its width of %d px" % (where, seen["right"], seen["width"]))
    narrow = [w for w in seen["charts"] if w < 300]
    if narrow:
        failures.append("%s: %d charts narrower than 300 px (%r)" % (where, len(narrow), narrow[:3]))
    return seen


def main(argv):
    korva, suite = argv[0], argv[1]
    opts = dict(zip(argv[2::2], argv[3::2]))
    keep = Path(opts["--keep"]) if "--keep" in opts else None
    engine = ["--engine", opts["--engine"]] if "--engine" in opts else []
    chromium = shutil.which("chromium") or "/usr/bin/chromium"
    with tempfile.TemporaryDirectory() as tmp:
        page = Path(tmp) / "verification.html"
        run = subprocess.run([korva, "--verify", "--html", str(page), *engine], capture_output=True, text=True,
                             timeout=240, env=dict(os.environ, KORVA_VERIFICATION_SUITE=suite))
        if run.returncode != (1 if engine else 0):
            print(run.stdout, run.stderr)
            print("korva --verify ended with %d" % run.returncode)
            return 1
        browser = Browser(chromium, str(Path(tmp) / "profile"))
        try:
            tab = Tab(browser)
            tab.open(str(page))
            seen = check_layout(tab, "816 px screen", 816, "screen")
            if seen["inputs"] != seen["cases"] or not seen["cases"]:
                failures.append("%d of %d cases name their input file" % (seen["inputs"], seen["cases"]))
            if seen["stamp"] or seen["scope"]:
                failures.append("the report lacks %r" % (seen["stamp"] + seen["scope"]))
            if seen["signoff"] < 4:
                failures.append("the sign-off block has %d labelled lines" % seen["signoff"])
            for paper, (width, height) in PAPERS.items():
                check_layout(tab, paper + " printed", (width - 2 * MARGIN_MM / 25.4) * 96, "print")
                pdf = base64.b64decode(tab.send("Page.printToPDF", {"paperWidth": width, "paperHeight": height,
                                                                    "printBackground": True})["result"]["data"])
                pages = len(re.findall(rb"/Type\s*/Page[^s]", pdf))
                boxes = {tuple(round(float(v)) for v in m) for m in
                         re.findall(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]", pdf)}
                charts = len(seen["charts"])
                most = (int((seen["cases"] - charts) * PAGES_PER_CASE + charts * PAGES_PER_CHART) + PAGES_BESIDE
                        + -(-seen["files"] // FILES_PER_PAGE))
                print("%s: %d pages" % (paper, pages))
                if not boxes or any(abs(w - width * 72) > 1.5 or abs(h - height * 72) > 1.5 for w, h in boxes):
                    failures.append("%s: pages of %r points" % (paper, boxes))
                if not 1 <= pages <= most:
                    failures.append("%s: %d pages for %d cases (at most %d)" % (paper, pages, seen["cases"], most))
                if keep:
                    keep.mkdir(parents=True, exist_ok=True)
                    (keep / ("verification-%s.pdf" % paper)).write_bytes(pdf)
        except STOPPED_BY as e:
            failures.append("the check stopped: %s" % e)
        finally:
            browser.close()
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
