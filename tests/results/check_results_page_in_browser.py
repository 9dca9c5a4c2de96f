#!/usr/bin/python3
"""Opens the results pages of several runs in headless Chromium, as a reader
would, and checks them as the browser shows them: no console error or
uncaught exception, the charts the run calls for (counted in the page's
DOM), as many points on each depth chart as its case has nodes (from the
browser's own reading of the SVG), axis titles with units, charts drawn at a
readable size, a value read off a chart by pointing at it equal to the
table's, the switch to the run's own units, and the page printed to PDF on
A4 and Letter sheets without anything reaching past the printable width.

The browser is driven over the Chrome DevTools protocol on a pipe
(--remote-debugging-pipe), with the standard library only.

Usage: check_results_page_in_browser.py KORVA EXAMPLES TEST_DATA [CHROMIUM]
Exit status 0 when every check holds; the failures are printed otherwise.
"""
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from check_results_page import DEPTH_COLUMNS, expected_chart_kinds, page_unit, title_unit, unit_text

# Runs whose pages are opened: layered soil and three cases, SI with a
# computed section, LRFD with two sections, every special analysis, and an
# input error.
RUNS = [("examples", "steel_pipe_pile.txt"), ("examples", "nonlinear_shaft_si.txt"), ("examples", "lrfd_pile.txt"),
        ("examples", "special_analyses.txt"), ("examples", "pushover_and_buckling.txt"),
        ("data", "error_missing_pile_increments.txt")]

# A closed network refuses what Chromium would fetch for itself; these
# flags keep it from trying.
CHROMIUM_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                  "--disable-background-networking", "--disable-component-update", "--disable-sync",
                  "--disable-extensions", "--disable-default-apps", "--mute-audio", "--window-size=1280,900",
                  "--remote-debugging-pipe"]

# How long the browser may take to answer, from how long it took to start
# on this machine now: a loaded machine (other builds, the rest of the
# suite) slows the browser's start and its every page alike, so a fixed
# deadline either fails there or waits long for a browser that hangs. A
# reply may take REPLY_STARTS times the start-up (an idle machine starts in
# about a second, and its slowest reply, a page printed to PDF, takes about
# as long), within SHORTEST_WAIT and LONGEST_WAIT; the start itself may
# take LONGEST_WAIT.
REPLY_STARTS = 20.0
SHORTEST_WAIT = 30.0
LONGEST_WAIT = 120.0

failures = []


def fail(message):
    failures.append(message)


# What stops a check short: a browser that does not answer, a file or a run
# that fails. Each check script reports it as one failure.
STOPPED_BY = (OSError, RuntimeError, TimeoutError, EOFError, ValueError, KeyError, subprocess.SubprocessError)


def print_failures(found, most=40):
    """The first `most` failures, and how many more there were."""
    for f in found[:most]:
        print(f)
    if len(found) > most:
        print("... and %d more" % (len(found) - most))


class Browser:
    """Chromium with the DevTools protocol on file descriptors 3 (commands
    in) and 4 (replies and events out), messages ended by a zero byte."""

    def __init__(self, chromium, profile):
        to_browser_read, self.to_browser = os.pipe()
        self.from_browser, from_browser_write = os.pipe()
        command = ["/bin/sh", "-c", 'exec "$0" "$@" 3<&%d 4>&%d' % (to_browser_read, from_browser_write), chromium]
        command += CHROMIUM_FLAGS + ["--user-data-dir=" + profile, "about:blank"]
        self.timeout, self.started_in, self.launched = LONGEST_WAIT, None, time.monotonic()
        self.process = subprocess.Popen(command, pass_fds=(to_browser_read, from_browser_write),
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self.buffer = b""
        self.next_id = 0
        self.events = []

    def wait_until_started(self):
        """Waits for the browser's first answer and sets the deadline of the
        replies after it from the time it took to start."""
        self.send("Browser.getVersion")
        self.started_in = time.monotonic() - self.launched
        self.timeout = min(LONGEST_WAIT, max(SHORTEST_WAIT, REPLY_STARTS * self.started_in))

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        return self.wait_for(lambda m: m.get("id") == self.next_id)

    def read_message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                if self.started_in is None:
                    raise TimeoutError("the browser did not start within %.0f s" % LONGEST_WAIT)
                raise TimeoutError("the browser did not answer within %.0f s (it started in %.1f s)"
                                   % (self.timeout, self.started_in))
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise EOFError("the browser closed its pipe")
            self.buffer += chunk
        text, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(text)

    def wait_for(self, wanted):
        deadline = time.monotonic() + self.timeout
        while True:
            message = self.read_message(deadline)
            if "method" in message:
                self.events.append(message)
            if wanted(message):
                if "error" in message:
                    raise RuntimeError("the browser refused: %r" % message["error"])
                return message

    def close(self):
        try:
            os.write(self.to_browser, json.dumps({"id": 0, "method": "Browser.close"}).encode() + b"\0")
            self.process.wait(timeout=10)
        except (OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()
        os.close(self.to_browser)
        os.close(self.from_browser)


class Tab:
    def __init__(self, browser):
        self.browser = browser
        target = browser.send("Target.createTarget", {"url": "about:blank"})["result"]["targetId"]
        self.session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["result"]["sessionId"]
        for domain in ("Page.enable", "Runtime.enable", "Log.enable"):
            self.send(domain)

    def send(self, method, params=None):
        return self.browser.send(method, params, self.session)

    def open(self, path):
        self.browser.events = []
        self.send("Page.navigate", {"url": "file://" + path})
        self.browser.wait_for(lambda m: m.get("method") == "Page.loadEventFired" and m.get("sessionId") == self.session)

    def evaluate(self, expression):
        reply = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True})["result"]
        if "exceptionDetails" in reply:
            raise RuntimeError("the check's own script failed: %r" % reply["exceptionDetails"])
        return reply["result"].get("value")

    def errors(self):
        found = []
        for e in self.browser.events:
            if e.get("sessionId") != self.session:
                continue
            p = e.get("params", {})
            if e["method"] == "Runtime.consoleAPICalled" and p.get("type") in ("error", "assert"):
                found.append("console: %r" % [a.get("value", a.get("description")) for a in p.get("args", [])])
            elif e["method"] == "Runtime.exceptionThrown":
                found.append("exception: %s" % p.get("exceptionDetails", {}).get("text"))
            elif e["method"] == "Log.entryAdded" and p.get("entry", {}).get("level") == "error":
                found.append("log: %s" % p["entry"].get("text"))
        return found


# What the page holds, as the browser reads it.
INSPECT = r"""
JSON.stringify([...document.querySelectorAll("svg.chart")].map(function (svg) {
  var box = svg.getBoundingClientRect();
  return {
    id: svg.id, kind: svg.getAttribute("data-kind"),
    x: svg.querySelector(".axis-title.x").textContent, y: svg.querySelector(".axis-title.y").textContent,
    width: box.width, height: box.height,
    series: [...svg.querySelectorAll(".series")].map(function (s) {
      return { case: s.getAttribute("data-case"),
               points: s.tagName === "polyline" ? s.points.numberOfItems : s.querySelectorAll("circle").length };
    })
  };
}))
"""

# Scrolls a depth chart's tenth point into view and gives its place in the
# window and the values its table holds for it.
POINT = r"""
(function () {
  var svg = document.getElementById("chart-depth-moment");
  var line = svg.querySelector("polyline.series");
  svg.scrollIntoView({block: "center"});
  var p = line.points.getItem(10);
  var m = line.getScreenCTM();
  var row = document.getElementById(line.getAttribute("data-t")).tBodies[0].rows[+line.getAttribute("data-r") + 10];
  return JSON.stringify({x: m.a * p.x + m.c * p.y + m.e, y: m.b * p.x + m.d * p.y + m.f,
                         name: line.getAttribute("data-name"),
                         moment: row.cells[+line.getAttribute("data-x")].textContent,
                         depth: row.cells[+line.getAttribute("data-y")].textContent});
})()
"""


def check_run(tab, name, d, page):
    tab.open(page)
    charts = json.loads(tab.evaluate(INSPECT))
    kinds = {}
    for c in charts:
        kinds[c["kind"]] = kinds.get(c["kind"], 0) + 1
    if kinds != dict(expected_chart_kinds(d)):
        fail("%s: charts %r, expected %r" % (name, kinds, dict(expected_chart_kinds(d))))
    run_units = [u for k, u in d["units"].items() if k not in ("system", "code") and u]
    if d["stiffness"]:
        run_units += [c["unit"] for c in d["stiffness"]["columns"] if c["unit"]]
    units = {unit_text(u) for u in run_units}
    units |= {unit_text(page_unit(d, kind, u)[0]) for u in run_units for kind in ("deflection", "stress", "x")}
    for c in charts:
        for axis in ("x", "y"):
            unit = title_unit(c[axis])
            if unit is None or (d["units"]["code"] in (1, 2) and unit not in units):
                fail("%s: chart %s, axis title %r carries none of the run's or the page's units" % (name, c["id"], c[axis]))
        if c["width"] < 150 or c["height"] < 150:
            fail("%s: chart %s drawn at %.0f by %.0f px" % (name, c["id"], c["width"], c["height"]))
        if c["kind"] in DEPTH_COLUMNS:
            for case in d["cases"]:
                nodes = len(case["nodes"]["rows"])
                drawn = sum(s["points"] for s in c["series"] if s["case"] == str(case["number"]))
                if drawn != nodes:
                    fail("%s: %s shows %d points of case %d, which has %d nodes" % (name, c["kind"], drawn,
                                                                                    case["number"], nodes))
    if "depth-moment" in kinds:
        # A case chosen in the legend comes forward; the others fade.
        if len(d["cases"]) > 1:
            faded = tab.evaluate("document.querySelector('#depth ul.legend li[data-case]').click();"
                                 "document.querySelectorAll('#chart-depth-moment .series.dim').length")
            if not faded:
                fail("%s: choosing a case in the legend faded no other case" % name)
        # Pointing at a point of a line reads its values off the table (of
        # the case brought forward, whose line the others may cross).
        point = json.loads(tab.evaluate(POINT))
        tab.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": point["x"], "y": point["y"]})
        readout = tab.evaluate("var r = document.getElementById('readout'); r.hidden ? '' : r.textContent")
        for part in (point["name"], point["moment"], point["depth"]):
            if part not in (readout or ""):
                fail("%s: pointing at a point of the moment chart reads %r, without %r" % (name, readout, part))
    if not tab.evaluate("document.querySelector('header.run h1').getBoundingClientRect().height > 0"):
        fail("%s: the title of the run does not show" % name)
    check_unit_switch(tab, name, d)
    if name in PRINTED:
        check_print(tab, name, d)
    for e in tab.errors():
        fail("%s: %s" % (name, e))


# The pages printed to PDF: an SI shaft and an LRFD run of two sections.
PRINTED = ("nonlinear_shaft_si.txt", "lrfd_pile.txt")

# Landscape sheets, width and height in inches.
PAPERS = {"A4": (11.69, 8.27), "Letter": (11.0, 8.5)}

# In print, what reaches past the printable width of the sheet (the page's
# margins are 10 mm each side): the widest element's right edge.
OVERFLOW = r"""
(function () {
  var widest = 0, what = "";
  document.querySelectorAll("main *").forEach(function (e) {
    var r = e.getBoundingClientRect();
    if (r.width > 0 && r.right > widest) { widest = r.right; what = e.tagName + "." + e.className; }
  });
  return JSON.stringify({right: widest, what: what, head: document.querySelector("header.run h1").getBoundingClientRect().height > 0});
})()
"""


# In print: no hint on using the charts, and the node tables only when asked.
PRINT_CHOICE = r"""
(function () {
  function shown(list) { return [...list].filter(function (e) { return getComputedStyle(e).display !== "none"; }).length; }
  var hints = [...document.querySelectorAll(".screen-hint")].filter(function (e) { return e.getBoundingClientRect().height > 0; }).length;
  var tables = document.querySelectorAll("details.data"), box = document.getElementById("print-nodes");
  var before = shown(tables), after = before;
  if (box) {
    box.checked = true; box.dispatchEvent(new Event("change"));
    after = shown(tables);
    box.checked = false; box.dispatchEvent(new Event("change"));
  }
  return JSON.stringify({hints: hints, before: before, after: after, total: tables.length, box: !!box});
})()
"""


def check_print(tab, name, d):
    """Printed to PDF on A4 and Letter: a PDF of landscape pages of that
    sheet, and nothing wider than the sheet's printable width."""
    import base64
    import re
    for paper, (width, height) in PAPERS.items():
        pdf = base64.b64decode(tab.send("Page.printToPDF", {"paperWidth": width, "paperHeight": height,
                                                            "printBackground": True})["result"]["data"])
        pages = len(re.findall(rb"/Type\s*/Page[^s]", pdf))
        boxes = {tuple(round(float(v)) for v in m) for m in
                 re.findall(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]", pdf)}
        if not pdf.startswith(b"%PDF") or pages < 1:
            fail("%s: printed on %s, no PDF pages" % (name, paper))
        elif any(abs(w - width * 72) > 1.5 or abs(h - height * 72) > 1.5 for w, h in boxes) or not boxes:
            fail("%s: printed on %s landscape, pages of %r points" % (name, paper, boxes))
        printable = (width - 2 * 10 / 25.4) * 96
        tab.send("Emulation.setEmulatedMedia", {"media": "print"})
        tab.send("Emulation.setDeviceMetricsOverride", {"width": int(printable), "height": 900,
                                                        "deviceScaleFactor": 1, "mobile": False})
        seen = json.loads(tab.evaluate(OVERFLOW))
        choice = json.loads(tab.evaluate(PRINT_CHOICE))
        tab.send("Emulation.clearDeviceMetricsOverride")
        tab.send("Emulation.setEmulatedMedia", {"media": ""})
        if not seen["head"]:
            fail("%s: printed on %s, the title of the run does not show" % (name, paper))
        if choice["hints"]:
            fail("%s: printed on %s, %d hints on using the charts show" % (name, paper, choice["hints"]))
        if choice["before"] or (choice["total"] and (not choice["box"] or choice["after"] != choice["total"])):
            fail("%s: printed on %s, node tables shown %d of %d, and %d of them when asked" % (
                name, paper, choice["before"], choice["total"], choice["after"]))
        if seen["right"] > printable + 1:
            fail("%s: printed on %s, %s reaches %.0f px past a printable width of %.0f px" % (
                name, paper, seen["what"], seen["right"], printable))


# The unit switch: the moment of the first node, as the table shows it, and
# the moment chart's axis title, as the reader sees it.
SWITCH = r"""
(function () {
  var button = document.getElementById("unit-switch");
  function seen() {
    var titles = [...document.querySelectorAll("#chart-depth-moment .axis-title.x")];
    var shown = titles.filter(function (t) { return t.getBoundingClientRect().width > 0; });
    var table = document.querySelector("table[id^=nodes-case-]");
    var heads = [...table.tHead.rows[0].cells].map(function (c) { return c.textContent; });
    var m = heads.findIndex(function (h) { return h.indexOf("Moment") === 0; });
    return {titles: shown.map(function (t) { return t.textContent; }), moment: table.tBodies[0].rows[1].cells[m].textContent};
  }
  if (!button) return JSON.stringify(null);
  var before = seen();
  button.click();
  var run = seen();
  button.click();
  return JSON.stringify({before: before, run: run, back: seen()});
})()
"""


def check_unit_switch(tab, name, d):
    cases = [c for c in d["cases"] if c["nodes"]["rows"]]
    if not cases or d["units"]["code"] not in (1, 2):
        return
    seen = json.loads(tab.evaluate(SWITCH))
    unit = d["units"]["moment"]
    switched = page_unit(d, "moment", unit)[1] != 1.0
    if seen is None:
        if switched:
            fail("%s: no unit switch" % name)
        return
    moment = cases[0]["nodes"]["rows"][1][[c["name"] for c in cases[0]["nodes"]["columns"]].index("moment")]
    if seen["back"] != seen["before"]:
        fail("%s: switching the units twice does not bring the page back: %r, %r" % (name, seen["before"],
                                                                                  seen["back"]))
    if switched:
        if [title_unit(t) for t in seen["run"]["titles"]] != [unit_text(unit)]:
            fail("%s: in the run's units the moment axis reads %r" % (name, seen["run"]["titles"]))
        # Worked back from four digits, to four digits again.
        if abs(float(seen["run"]["moment"]) - moment) > 1.1e-3 * abs(moment):
            fail("%s: in the run's units the moment of node 2 reads %r, the run's is %r" % (name, seen["run"]["moment"],
                                                                                          moment))


def main():
    korva, examples, test_data = [os.path.abspath(a) for a in sys.argv[1:4]]
    chromium = sys.argv[4] if len(sys.argv) > 4 else shutil.which("chromium") or "/usr/bin/chromium"
    scratch = tempfile.mkdtemp(prefix="korva-browser-")
    browser = None
    try:
        pages = []
        for folder, input_name in RUNS:
            source = os.path.join(examples if folder == "examples" else test_data, input_name)
            directory = os.path.join(scratch, os.path.splitext(input_name)[0])
            os.mkdir(directory)
            shutil.copy(source, os.path.join(directory, "pile.txt"))
            subprocess.run([korva, "pile.txt", "--json", "r.json", "--html", "r.html"], cwd=directory,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
            with open(os.path.join(directory, "r.json"), encoding="utf-8") as f:
                pages.append((input_name, json.load(f), os.path.join(directory, "r.html")))
        browser = Browser(chromium, os.path.join(scratch, "profile"))
        browser.wait_until_started()
        tab = Tab(browser)
        for name, d, page in pages:
            check_run(tab, name, d, page)
    except STOPPED_BY as e:
        fail("check stopped: %r" % (e,))
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    print_failures(failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
