#!/usr/bin/python3
"""Opens the one-file page build-web/korva.html in headless Chromium and uses
its editor as an engineer would:

- the page opens (and says how long it took);
- every example opens in the editor (chosen in the page's own list), reads
  without an error of the page, runs, and its results equal the native
  command's `--json` for the same file;
- a form edit changes the text and the result: the lateral load of the first
  load case raised in the loading form, the text line follows, and the run
  equals the native run of the edited text;
- a text edit follows into the forms, and an input error shows at its line
  (in the gutter, the list of messages and the form field);
- values out of proportion to their neighbours are listed each at its line;
- the results page appears in the page, with HTML, JSON and CSV to take;
- no run on a refused value, errors told to assistive technology, the
  results a place of their own and printed as the downloaded page
  (editor_place_checks.py);
- no work is lost, and every message stands at its line (editor_work_checks.py);
- the page never freezes: a 10 MB paste, a key after it, 1,000 load cases
  opened (editor_speed_checks.py);
- no console error or uncaught exception anywhere.

The browser is driven over the DevTools protocol on a pipe, with the
standard library only (the driver of tests/results/check_results_page_in_browser.py).

Usage: editor_in_browser.py KORVA_HTML NATIVE_KORVA SOURCE_DIR [--screenshots DIR] [--no-examples]
                            [--chromium PATH]
Exit status 0 when every check holds; the failures are printed otherwise.
"""
import argparse
import base64
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "results"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_results_page_in_browser as driver  # noqa: E402
import editor_speed_checks as speed  # noqa: E402
import editor_work_checks as work  # noqa: E402
import editor_keys_checks as keys  # noqa: E402
import editor_place_checks as place  # noqa: E402

driver.TIMEOUT = 120.0
failures = []


def fail(message):
    print("FAILED: " + message, flush=True)
    failures.append(message)


class Page(driver.Tab):
    def evaluate(self, expression, wait=True):
        reply = self.send("Runtime.evaluate", {"expression": expression, "returnByValue": True,
                                               "awaitPromise": wait})["result"]
        if "exceptionDetails" in reply:
            raise RuntimeError("the check's own script failed: %r" % reply["exceptionDetails"])
        return reply["result"].get("value")


# Helpers in the page: waiting for the live run of the text in the editor,
# and for a run of the Run button.
HELPERS = r"""
window.__check = {
  until: function (test, seconds) {
    return new Promise(function (resolve, reject) {
      var end = Date.now() + (seconds || 60) * 1000;
      (function poll() {
        var v; try { v = test(); } catch (e) { v = false; }
        if (v) return resolve(v);
        if (Date.now() > end) return reject(new Error('timed out waiting'));
        setTimeout(poll, 25);
      })();
    });
  },
  // The live run of the editor's present text.
  live: function () {
    return __check.until(function () {
      var f = korvaEditor.feedback();
      return f && f.request.text === korvaEditor.text();
    });
  },
  run: function () {
    var before = KorvaResults.lastRun();
    document.getElementById('run').click();
    return __check.until(function () {
      var last = KorvaResults.lastRun();
      return last && last !== before && !document.getElementById('results').hidden && last;
    });
  },
  // The user answers yes to "replace the input?" unless a check asks otherwise.
  answer: true,
  asked: 0,
  type: function (element, value) {
    element.value = value;
    element.dispatchEvent(new Event(element.tagName === 'SELECT' ? 'change' : 'input', {bubbles: true}));
  }
};
window.confirm = function () { __check.asked++; return __check.answer; };
true
"""


def native_json(korva, name, text, scratch):
    folder = tempfile.mkdtemp(dir=scratch)
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
        f.write(text)
    base = os.path.splitext(name)[0]
    subprocess.run([korva, name, "--json", base + ".json"], cwd=folder, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=600)
    with open(os.path.join(folder, base + ".json"), encoding="utf-8") as f:
        return json.load(f)


def first_difference(a, b, where="results"):
    if type(a) is not type(b):
        return "%s: %r against %r" % (where, a, b)
    if isinstance(a, dict):
        for k in sorted(set(a) | set(b)):
            if k not in a or k not in b:
                return "%s.%s: only in one" % (where, k)
            if k == "run_identity" and a[k] and b[k]:
                continue  # every run has one of its own
            d = first_difference(a[k], b[k], where + "." + k)
            if d:
                return d
    elif isinstance(a, list):
        if len(a) != len(b):
            return "%s: %d items against %d" % (where, len(a), len(b))
        for i, (x, y) in enumerate(zip(a, b)):
            d = first_difference(x, y, "%s[%d]" % (where, i))
            if d:
                return d
    elif a != b:
        return "%s: %r against %r" % (where, a, b)
    return None


def screenshot(page, path):
    data = page.send("Page.captureScreenshot", {"format": "png"})["result"]["data"]
    with open(path, "wb") as f:
        f.write(base64.b64decode(data))


def open_page(page, html):
    began = time.monotonic()
    page.open(html)
    # From the start of the navigation to the end of the load event, as the
    # page itself measured it.
    opened = page.evaluate("performance.getEntriesByType('navigation')[0].loadEventEnd") / 1000.0
    page.evaluate(HELPERS)
    ready = page.evaluate("__check.live().then(function () { return true; })")
    print("page opened in %.0f ms; first live run done %.0f ms after the navigation began" % (
        opened * 1000, (time.monotonic() - began) * 1000), flush=True)
    if not ready:
        fail("the first live run of the page never came")
    return opened


def check_examples(page, korva, source, scratch):
    before = len(failures)
    examples = sorted(f for f in os.listdir(os.path.join(source, "examples")) if f.endswith(".txt"))
    listed = page.evaluate("[...document.querySelectorAll('#example option')].map(function (o) { return o.value; })"
                           ".filter(Boolean)")
    if listed != examples:
        fail("the page lists the examples %r, the folder holds %r" % (listed, examples))
    for name in examples:
        with open(os.path.join(source, "examples", name), encoding="utf-8", newline="") as f:
            text = f.read()
        page.evaluate("__check.type(document.getElementById('example'), %s); __check.live()"
                      ".then(function () { return true; })" % json.dumps(name))
        shown = page.evaluate("JSON.stringify({text: korvaEditor.text(), name: document.getElementById('file-name')"
                              ".value, tabs: document.querySelectorAll('#form-tabs button').length,"
                              " fields: document.querySelectorAll('#forms input, #forms select').length})")
        shown = json.loads(shown)
        if shown["text"] != text.replace("\r\n", "\n"):
            fail("%s: the editor holds another text than the example's" % name)
        if shown["name"] != name or shown["tabs"] < 3 or shown["fields"] < 5:
            fail("%s: opened as %r with %d form tabs and %d fields" % (name, shown["name"], shown["tabs"],
                                                                      shown["fields"]))
        run = json.loads(page.evaluate("__check.run().then(function (last) { return JSON.stringify({results:"
                                       " last.run.results, html: last.run.html.length, csv: last.run.csv.map("
                                       "function (f) { return f.name; }), code: last.run.code}); })"))
        want = native_json(korva, name, text, scratch)
        difference = first_difference(want, run["results"])
        if difference:
            fail("%s: the page's results differ from the command's at %s" % (name, difference))
        if run["html"] < 1000 or "run.csv" not in run["csv"]:
            fail("%s: the results page has %d characters, the CSV files are %r" % (name, run["html"], run["csv"]))
        frame = page.evaluate("__check.until(function () { var d = document.getElementById('results-frame')"
                              ".contentDocument; return d && d.querySelector('header.run h1') && true; }, 30)"
                              ".then(function () { return true; }, function () { return false; })")
        if not frame:
            fail("%s: the results page did not appear in the page" % name)
        page.evaluate("document.getElementById('close-results').click(); true")
        if len(failures) == before:
            print("ok %s (code %d)" % (name, run["code"]), flush=True)
        before = len(failures)


FIRST_LOAD = r"""
(function () {
  var model = KorvaInput.parse(korvaEditor.text());
  var loading = KorvaInput.section(model, 'LOADING');
  return loading.first + 1;
})()
"""


def check_form_edit(page, korva, scratch, shots):
    name = "soft_clay_pile.txt"
    page.evaluate("__check.type(document.getElementById('example'), %s); __check.live().then(function () "
                  "{ return true; })" % json.dumps(name))
    line = page.evaluate(FIRST_LOAD)  # 0-based index of the first load-case line
    page.evaluate("KorvaForms.show('LOADING'); true")
    before = json.loads(page.evaluate("__check.run().then(function (l) { return JSON.stringify(l.run.results); })"))
    page.evaluate("document.getElementById('close-results').click(); true")
    found = page.evaluate("(function () { var i = document.querySelector('#forms [data-line=\"%d\"][data-word=\"2\"]');"
                          " if (!i) return false; __check.type(i, '15'); return true; })()" % line)
    if not found:
        fail("the loading form has no field for the lateral load of the first case (line %d)" % (line + 1))
        return
    text = page.evaluate("korvaEditor.text()")
    edited_line = text.split("\n")[line]
    # Typed in kips, written in the file's pounds.
    if edited_line.split() != ["1", "1", "15000", "0", "0", "1"]:
        fail("after the form edit the line reads %r" % edited_line)
    shown = page.evaluate("document.getElementById('input').value === korvaEditor.text()")
    if not shown:
        fail("the text view did not follow the form edit")
    page.evaluate("__check.live().then(function () { return true; })")
    after = json.loads(page.evaluate("__check.run().then(function (l) { return JSON.stringify(l.run.results); })"))
    if shots:
        time.sleep(2.0)  # the results page's own script has laid it out
        screenshot(page, os.path.join(shots, "editor-results.png"))
    page.evaluate("document.getElementById('close-results').click(); true")
    if after["summary"] == before["summary"]:
        fail("the form edit did not change the result")
    difference = first_difference(native_json(korva, name, text, scratch), after)
    if difference:
        fail("after the form edit the page's results differ from the command's at %s" % difference)
    # The text edited: the forms follow.
    page.evaluate("(function () { var a = document.getElementById('input'); var lines = a.value.split('\\n');"
                  " lines[%d] = '1 1 25000 0 0 1'; __check.type(a, lines.join('\\n')); return true; })()" % line)
    value = page.evaluate("__check.until(function () { var i = document.querySelector('#forms [data-line=\"%d\"]"
                          "[data-word=\"2\"]'); return i && i.value === '25' && i.value; }, 10).then(function (v) {"
                          " return v; }, function () { var i = document.querySelector('#forms [data-line=\"%d\"]"
                          "[data-word=\"2\"]'); return i ? i.value : null; })" % (line, line))
    if value != "25":
        fail("the loading form shows %r kips after the text was edited to 25000 lbs" % value)


def check_input_error(page, shots):
    # The number of pile increments made a word: the reader stops at that line.
    page.evaluate("__check.type(document.getElementById('example'), 'soft_clay_pile.txt'); __check.live()"
                  ".then(function () { return true; })")
    line = page.evaluate("korvaEditor.text().split('\\n').indexOf('NumberPileIncrements') + 2")
    page.evaluate("(function () { var a = document.getElementById('input'); var lines = a.value.split('\\n');"
                  " lines[%d] = 'abc'; __check.type(a, lines.join('\\n')); return __check.live().then(function () "
                  "{ return true; }); })()" % (line - 1))
    seen = json.loads(page.evaluate(
        "JSON.stringify({list: [...document.querySelectorAll('#diagnostics li.err')].map(function (l) {"
        " return +l.dataset.line; }), gutter: [...document.querySelectorAll('#gutter .err')].map(function (s) {"
        " return +s.textContent; }), field: !!document.querySelector('#forms .has-error'),"
        " code: korvaEditor.feedback().run.code})"))
    if line not in seen["list"]:
        fail("the input error at line %d is listed at %r" % (line, seen["list"]))
    if line not in seen["gutter"]:
        fail("the gutter marks lines %r, not the error's line %d" % (seen["gutter"], line))
    if not seen["field"]:
        fail("no form field shows the input error")
    if shots:
        screenshot(page, os.path.join(shots, "editor-input-error.png"))
    print("ok input error at line %d (code %d)" % (line, seen["code"]), flush=True)


def check_ratio_slips(page, source, shots):
    """Two values out of proportion to their neighbours in one text (user
    p-y deflections in millimetres, soil-movement depths in millimetres):
    the page lists each on its own line, marked in the gutter, with the
    slip of unit in words, as it lists the run's other warnings; the clean
    text lists none."""
    base = open(os.path.join(source, "tests", "data", "valid_si_per_case_profiles.txt"), encoding="utf-8").read()
    lines = base.split("\n")
    # The layer as user p-y curves, the top one in millimetres.
    lines[35:38] = ["17 0.0 15.0", "9.0 4", "0 0", "5 40", "20 80", "100 100", "9.0 4", "0 0", "0.005 300",
                    "0.02 500", "0.1 600"]
    movement = lines.index("3 6.0 0.0")
    lines[movement] = "3 6000.0 0.0"
    text = "\n".join(lines)
    expected = {41: "in millimetres where metres are read?", movement + 1: "in millimetres where metres are read?"}
    seen = None
    for name, given, wanted in (("ratios.txt", text, expected), ("clean.txt", base, {})):
        page.evaluate("korvaEditor.open(%s, %s); __check.live().then(function () { return true; })"
                      % (json.dumps(name), json.dumps(given)))
        seen = json.loads(page.evaluate(
            "JSON.stringify({list: [...document.querySelectorAll('#diagnostics li.warn')].filter(function (l) {"
            " return /Out of Proportion/.test(l.textContent); }).map(function (l) { return [+l.dataset.line,"
            " l.textContent]; }), gutter: [...document.querySelectorAll('#gutter .warn')].map(function (s) {"
            " return +s.textContent; })})"))
        listed = {line: said for line, said in seen["list"]}
        if len(seen["list"]) != len(listed):
            fail("%s: a value out of proportion is listed twice: %r" % (name, seen["list"]))
        if sorted(listed) != sorted(wanted):
            fail("%s: the values out of proportion are listed at lines %r, not %r" % (name, sorted(listed),
                                                                                    sorted(wanted)))
        for line, slip in wanted.items():
            if slip not in listed.get(line, ""):
                fail("%s line %d: the message %r does not name the slip %r" % (name, line, listed.get(line), slip))
            if line not in seen["gutter"]:
                fail("%s: the gutter marks lines %r, not line %d" % (name, seen["gutter"], line))
        if name == "ratios.txt" and shots:
            screenshot(page, os.path.join(shots, "editor-ratios.png"))
    print("ok values out of proportion listed at their lines", flush=True)


def check_drawings(page, shots):
    """The pile sections drawn beside their forms, bars and casing included,
    and the soil layers with each criterion's own columns."""
    page.evaluate("__check.type(document.getElementById('example'), 'drilled_shaft_with_casing.txt'); __check.live()"
                  ".then(function () { return true; })")
    page.evaluate("document.querySelector('#form-tabs button[data-tab=SECTIONS]').click(); true")
    seen = json.loads(page.evaluate(
        "JSON.stringify([...document.querySelectorAll('#forms .section-figure')].map(function (f) {"
        " return {bars: f.querySelectorAll('.bar').length, casing: f.querySelectorAll('.casing').length}; }))"))
    # Sixteen bars in both sections; the casing over the upper one only.
    if seen != [{"bars": 16, "casing": 1}, {"bars": 16, "casing": 0}]:
        fail("the drilled shaft's sections are drawn as %r" % seen)
    if shots:
        screenshot(page, os.path.join(shots, "editor-sections.png"))
    page.evaluate("__check.type(document.getElementById('example'), 'layered_clay_sand_profile.txt'); __check.live()"
                  ".then(function () { return true; })")
    page.evaluate("document.querySelector('#form-tabs button[data-tab=\"SOIL LAYERS\"]').click(); true")
    heads = json.loads(page.evaluate(
        "JSON.stringify([...document.querySelectorAll('#forms table.rows[data-decl=properties]')].map(function (t) {"
        " return [...t.tHead.rows[0].cells].slice(1).map(function (c) { return c.firstChild.textContent; }); }))"))
    # Soft clay, sand and stiff clay: each layer's property lines with its own columns.
    wanted = [["unit weight", "c", "E50"], ["unit weight", "friction angle", "k"], ["unit weight", "c", "E50", "k"]]
    if heads[:3] != wanted:
        fail("the soil layers' property columns are %r, not %r" % (heads, wanted))
    layers = page.evaluate("document.querySelectorAll('#profile .layer').length")
    if layers != 3:
        fail("the soil profile shows %r layers, not 3" % layers)
    if shots:
        screenshot(page, os.path.join(shots, "editor.png"))
    print("ok drawings", flush=True)


def check_special_analysis(page, korva, scratch):
    """A special analysis asked for in the forms alone: the pushover section
    added from the tab bar, its option set in the options form; the text and
    the results follow, and equal the command's on the edited text."""
    page.evaluate("__check.type(document.getElementById('example'), 'soft_clay_pile.txt'); __check.live()"
                  ".then(function () { return true; })")
    added = page.evaluate("(function () { var s = document.querySelector('#form-tabs select.add-section');"
                          " if (!s) return false; __check.type(s, 'PILE PUSHOVER ANALYSIS DATA'); return true; })()")
    option = page.evaluate("KorvaForms.show('OPTIONS'); (function () { var s = document.querySelector("
                           "'#forms select[data-option=ComputePushover]'); if (!s) return false;"
                           " __check.type(s, 'YES'); return true; })()")
    if not added or not option:
        fail("the forms offer no pushover section (%r) or no ComputePushover option (%r)" % (added, option))
        return
    text = page.evaluate("korvaEditor.text()")
    if "ComputePushover YES" not in text.split("\n") or "PILE PUSHOVER ANALYSIS DATA" not in text.split("\n"):
        fail("the text did not take the pushover section and option")
    run = json.loads(page.evaluate("__check.live().then(function () { return JSON.stringify("
                                   "korvaEditor.feedback().run.results); })"))
    if not run["pushover"] or run["completion"]["code"] != 0:
        fail("the live run with the pushover asked in the forms ends with %r and pushover %r" % (
            run["completion"], bool(run["pushover"])))
    want = native_json(korva, "soft_clay_pile.txt", text, scratch)
    if want["completion"] != run["completion"] or bool(want["pushover"]) != bool(run["pushover"]):
        fail("the command ends the edited text with %r, the page with %r" % (want["completion"], run["completion"]))
    print("ok pushover asked in the forms", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("html")
    parser.add_argument("korva")
    parser.add_argument("source")
    parser.add_argument("--screenshots")
    parser.add_argument("--no-examples", action="store_true", help="leave out the run of every example")
    parser.add_argument("--chromium", default=shutil.which("chromium") or "/usr/bin/chromium")
    args = parser.parse_args()
    html, korva, source = (os.path.abspath(a) for a in (args.html, args.korva, args.source))
    shots = os.path.abspath(args.screenshots) if args.screenshots else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix="korva-editor-")
    browser = None
    try:
        browser = driver.Browser(args.chromium, os.path.join(scratch, "profile"))
        page = Page(browser)
        page.send("Emulation.setDeviceMetricsOverride", {"width": 1440, "height": 900, "deviceScaleFactor": 1,
                                                         "mobile": False})
        opened = open_page(page, html)
        if opened > 10.0:
            fail("the page took %.1f s to open" % opened)
        check_form_edit(page, korva, scratch, shots)
        check_input_error(page, shots)
        check_ratio_slips(page, source, shots)
        check_drawings(page, shots)
        check_special_analysis(page, korva, scratch)
        page.source, page.helpers = source, HELPERS
        work.check_work_kept(page, fail, html)
        work.check_messages_at_lines(page, fail)
        work.check_preview_units_version(page, fail, korva)
        work.check_pile_by_forms(page, fail, native_json, korva, scratch)
        keys.check_typing_holds(page, fail)
        keys.check_misreadings(page, fail)
        keys.check_undo(page, fail)
        keys.check_keyboard(page, fail)
        keys.check_options_and_defaults(page, fail)
        keys.check_fit(page, fail, shots, screenshot)
        keys.check_print(page, fail)
        place.check_refused_not_run(page, fail)
        place.check_told(page, fail)
        place.check_results_place(page, fail)
        place.check_print_equals_download(page, fail, lambda: Page(browser))
        keys.check_tabs_keep_their_own(page, fail, html, lambda: Page(browser))
        speed.check_never_frozen(page, fail, source)
        speed.check_select_all_and_paste(page, fail, source)
        place.check_kept_notice(page, fail, html)
        work.check_signs(page, fail)
        if not args.no_examples:
            check_examples(page, korva, source, scratch)
        for e in page.errors():
            fail(e)
    except driver.STOPPED_BY as e:
        fail("check stopped: %r" % (e,))
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    print("editor: %d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
