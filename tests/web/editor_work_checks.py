"""Checks of the editor in the browser that no work is lost and that every
message stands at its line; used by editor_in_browser.py on its open page.

Each check takes the page (editor_in_browser.Page), the failure function and
the source folder, and prints one "ok" line when it holds."""
import json
import os
import re
import subprocess


def read(source, *path):
    with open(os.path.join(source, *path), encoding="utf-8", newline="") as f:
        return f.read().replace("\r\n", "\n")


def open_text(page, name, text):
    """Opens `text` as if the user opened a file of that name, and waits for
    its live run."""
    page.evaluate("__check.answer = true; korvaEditor.open(%s, %s); __check.live().then(function () { return true; })"
                  % (json.dumps(name), json.dumps(text)))


def replace_line(text, number, line):
    lines = text.split("\n")
    lines[number - 1] = line
    return "\n".join(lines)


SHOWN = r"""
JSON.stringify({
  list: [...document.querySelectorAll('#diagnostics li')].map(function (l) {
    return {kind: l.className, line: +l.dataset.line, text: l.textContent}; }),
  gutter: [...document.querySelectorAll('#gutter span')].map(function (s) {
    return {kind: s.className, line: +s.textContent}; }),
  red: [...document.querySelectorAll('#forms .has-error')].map(function (i) { return +i.dataset.line + 1; }),
  amber: [...document.querySelectorAll('#forms .has-warning')].map(function (i) { return +i.dataset.line + 1; }),
  status: document.getElementById('status').dataset.state
})
"""


def shown(page):
    return json.loads(page.evaluate(SHOWN))


def check_work_kept(page, fail, html):
    """The text and its name survive a reload; opening another input over
    changes asks first; leaving the page with changes asks; the download
    takes the name typed in the bar."""
    open_text(page, "soft_clay_pile.txt", read(page.source, "examples", "soft_clay_pile.txt"))
    edited = page.evaluate("(function () { var a = document.getElementById('input');"
                           " __check.type(a, a.value.replace('10000 0 0 1', '12345 0 0 1'));"
                           " var n = document.getElementById('file-name'); n.value = 'my pile.txt';"
                           " n.dispatchEvent(new Event('change')); return korvaEditor.text(); })()")
    if "12345" not in edited:
        fail("the text edit did not reach the editor")
    # Leaving asks (the page cancels the unload event); another input asks and,
    # answered no, leaves the text alone.
    left = page.evaluate("(function () { var e = new Event('beforeunload', {cancelable: true});"
                         " window.dispatchEvent(e); return e.defaultPrevented; })()")
    kept = page.evaluate("__check.answer = false; __check.asked = 0;"
                         " __check.type(document.getElementById('example'), 'steel_pipe_pile.txt');"
                         " document.getElementById('template').click();"
                         " JSON.stringify({asked: __check.asked, same: korvaEditor.text() === %s})" % json.dumps(edited))
    kept = json.loads(kept)
    if not left:
        fail("leaving the page with changes not saved does not ask")
    if kept != {"asked": 2, "same": True}:
        fail("opening an example and the template over changes: %r (asked twice, text kept, wanted)" % kept)
    for e in page.errors():
        fail(e)
    # Reloaded as after a crash: the text kept, nothing asked (a headless
    # browser would only log the question it may not show).
    page.evaluate("KorvaKept.flush(); korvaEditor.state.dirty = false; true")
    page.open(html)
    page.evaluate(page.helpers)
    back = json.loads(page.evaluate("__check.live().then(function () { return JSON.stringify({text: korvaEditor.text(),"
                                    " name: document.getElementById('file-name').value,"
                                    " dirty: korvaEditor.state.dirty}); })"))
    if back != {"text": edited, "name": "my pile.txt", "dirty": True}:
        fail("after a reload the editor holds %r, not the edited text under its name"
             % {k: (v if k != "text" else v == edited) for k, v in back.items()})
    saved = json.loads(page.evaluate(
        "(function () { var got = null, keep = KorvaResults.download;"
        " KorvaResults.download = function (name, data) { got = {name: name, same: data === korvaEditor.text()}; };"
        " document.getElementById('save').click(); KorvaResults.download = keep;"
        " __check.asked = 0; document.getElementById('template').click();"
        " return JSON.stringify({got: got, asked: __check.asked, name: korvaEditor.state.name}); })()"))
    if saved != {"got": {"name": "my pile.txt", "same": True}, "asked": 0, "name": "pile.txt"}:
        fail("Save input and then New: %r (the download under the typed name, then no question)" % saved)
    page.evaluate("__check.live().then(function () { return true; })")
    print("ok work kept: reload, questions, file name", flush=True)


def check_messages_at_lines(page, fail):
    """Each error at its line, in red in the gutter, the list and the form;
    a failed case's cause in the list; warnings in words; text after END."""
    soft = read(page.source, "examples", "soft_clay_pile.txt")
    layered = read(page.source, "examples", "layered_clay_sand_profile.txt")
    template = read(page.source, "page", "template.txt")
    cases = [
        # (what, name, text, line, words the message must hold)
        ("negative diameter", "a.txt", replace_line(soft, 45, "-24"), 45, "Input error 33"),
        ("friction angle 340", "b.txt", replace_line(layered, 59, "60 340 60"), 58, "Input error 45"),
        ("a pipe's lines under type 1", "c.txt", replace_line(template, 41, "1"), 47, "Input error 99"),
        ("pile overloaded", "d.txt", replace_line(soft, 68, "3 1 4000000 0 0 1"), 68,
         "Runtime error 9 in load case 3: The computed deflection is larger"),
    ]
    for what, name, text, line, words in cases:
        open_text(page, name, text)
        seen = shown(page)
        errors = [m for m in seen["list"] if m["kind"] == "err"]
        if not any(m["line"] == line and words in m["text"] for m in errors):
            fail("%s: no error %r at line %d in the list %r" % (what, words, line, seen["list"]))
        if {"kind": "err", "line": line} not in seen["gutter"]:
            fail("%s: the gutter marks %r, not line %d in red" % (what, seen["gutter"], line))
        if line not in seen["red"]:
            fail("%s: no form field of line %d in red (red %r, amber %r)" % (what, line, seen["red"], seen["amber"]))
        if seen["status"] != "err" and "Runtime" not in words:
            fail("%s: the status is %r" % (what, seen["status"]))
    # The phi of 340 is also out of its typical range: amber, at its own line.
    open_text(page, "b.txt", replace_line(layered, 59, "60 340 60"))
    if 59 not in shown(page)["amber"]:
        fail("the friction angle of 340 is not amber in the form")
    liquefied = read(page.source, "tests", "data", "valid_soil_liquefied_sand_us.txt")
    open_text(page, "e.txt", liquefied + "\nnotes after the end\n")
    seen = shown(page)
    warned = [m["text"] for m in seen["list"] if m["kind"] == "warn"]
    if not any("liquefied sand layer is deeper" in w and "(2 times)" in w for w in warned) or \
            any("****" in w for w in warned):
        fail("the warnings read %r" % warned)
    end = liquefied.split("\n").index("END") + 1
    if not any(m["kind"] == "warn" and "Not read" in m["text"] and m["line"] > end for m in seen["list"]):
        fail("the text after END (line %d) is not flagged: %r" % (end, seen["list"]))
    # Another text opened: the last verdict goes at once.
    at_once = json.loads(page.evaluate(
        "korvaEditor.open('f.txt', %s); %s" % (json.dumps(soft), SHOWN.strip())))
    if at_once["status"] != "stale" or at_once["list"] or at_once["gutter"]:
        fail("right after another text was opened the page shows %r" % at_once)
    page.evaluate("__check.live().then(function () { return true; })")
    print("ok messages at their lines", flush=True)


def check_preview_units_version(page, fail, korva):
    """The p-y curve stays when the run fails; the load table names each
    column's unit under mixed head conditions; the page shows the version."""
    soft = read(page.source, "examples", "soft_clay_pile.txt")
    open_text(page, "soft_clay_pile.txt", soft)
    before = page.evaluate("document.querySelectorAll('#py-chart svg').length")
    open_text(page, "soft_clay_pile.txt", replace_line(soft, 45, "-24"))
    after = json.loads(page.evaluate("JSON.stringify({svg: document.querySelectorAll('#py-chart svg').length,"
                                     " stale: document.getElementById('py-chart').classList.contains('stale')})"))
    if before != 1 or after != {"svg": 1, "stale": True}:
        fail("the p-y preview: %r before the failed run, %r after (kept and marked wanted)" % (before, after))
    open_text(page, "soft_clay_pile.txt", replace_line(soft, 67, "2 4 0.5 0 0 1"))
    heads = json.loads(page.evaluate(
        "KorvaForms.show('LOADING'); JSON.stringify([...document.querySelectorAll('#forms table.rows th')]"
        ".map(function (t) { return t.textContent; }))"))
    cells = json.loads(page.evaluate(
        "JSON.stringify([...document.querySelectorAll('#forms table.rows .cell-unit')].map(function (t) {"
        " return t.textContent; }))"))
    # US loads are shown in kips and kip-ft (the file keeps lbs and in-lb).
    if not any("shear (kips) or deflection (in)" in h for h in heads) or \
            not any("moment (kip-ft)" in h for h in heads) or "deflection, in" not in cells:
        fail("the load table of mixed head conditions shows heads %r and cells %r" % (heads, cells))
    want = subprocess.run([korva, "--version"], capture_output=True, text=True).stdout.split()[-1]
    version = page.evaluate("document.getElementById('version').textContent")
    if version != want or not re.match(r"^\d+\.\d+", version):
        fail("the page shows the version %r, the command %r" % (version, want))
    # The results page written in the page names the same version.
    html = page.evaluate("window.korva.run(%s, {html: true}).then(function (r) { return r.html; })" % json.dumps(soft))
    if ("Korva " + want) not in html or "version not known" in html:
        fail("the results page written in the page does not name Korva %s" % want)
    print("ok p-y preview kept, load units, version %s" % version, flush=True)


BY_FORMS = r"""
(function () {
  var steps = [];
  function set(selector, value, index) {
    var all = document.querySelectorAll('#forms ' + selector);
    var e = all[index || 0];
    if (!e) throw new Error('no field ' + selector + ' [' + (index || 0) + ']');
    __check.type(e, value);
    steps.push(selector + '=' + value);
  }
  function show(tab) { KorvaForms.show(tab); }
  __check.answer = true;
  document.getElementById('template').click();
  show('OPTIONS');
  set('select[data-option=Units]', 'SI');
  show('SECTIONS');
  set('select[data-choice=section_type]', '1');
  set('[aria-label^="length on line"]', '20');
  set('[aria-label^="diameter on line"]', '900');
  var unnamed = [...document.querySelectorAll('#forms .field label')].map(function (l) { return l.textContent; })
    .filter(function (t) { return /^line \d/.test(t); });
  show('SOIL LAYERS');
  document.querySelector('#forms button.add-record').click();
  document.querySelector('#forms button.add-record').click();
  // Three layers; the second removed by its own button: two are left.
  document.querySelector('#forms h3[data-record="layer:2"] button.remove-this').click();
  var layers = document.querySelectorAll('#forms h3[data-record^="layer:"]').length;
  set('[aria-label^="bottom on line"]', '6', 0);
  set('[aria-label^="c on line"]', '40', 0);
  set('[aria-label^="c on line"]', '60', 1);
  set('[aria-label^="E50 on line"]', '0', 0);
  set('[aria-label^="E50 on line"]', '0', 1);
  set('select[data-choice=criterion]', '6', 1);
  set('[aria-label^="top on line"]', '6', 1);
  set('[aria-label^="bottom on line"]', '20', 1);
  show('LOADING');
  set('select[data-choice=head_condition]', '1');
  set('[aria-label^="shear on line"]', '300');
  set('[aria-label^="moment on line"]', '200');
  return JSON.stringify({text: korvaEditor.text(), unnamed: unnamed, asked: __check.asked, layers: layers});
})()
"""


def check_pile_by_forms(page, fail, native_json, korva, scratch):
    """From New, by the forms alone (a layer added twice and one removed on
    the way): a 0.9 m reinforced-concrete drilled
    shaft 20 m long, in SI units, in soft clay from 0 to 6 m over sand,
    free head, 300 kN and 200 kN-m; it runs to code 0, as the command runs
    the same text. The clay's strength is set to 40 and 60 kPa (the
    template's, converted, is 19 to 57 kPa: under 300 kN the cracked shaft
    does not converge in that)."""
    page.evaluate("__check.asked = 0; true")
    built = json.loads(page.evaluate(BY_FORMS))
    text = built["text"]
    lines = text.split("\n")
    if built["unnamed"]:
        fail("after the section type changed, fields are unnamed: %r" % built["unnamed"])
    if "Units SI" not in lines or "Rebar in circle" not in lines or "6 6 20" not in [" ".join(l.split()) for l in lines]:
        fail("the text built by the forms lacks SI units, the bars or the sand layer:\n" + text)
    if built["layers"] != 2:
        fail("three layers, the second removed by its button, leave %r layers" % built["layers"])
    if built["asked"] < 1:
        fail("changing the units did not offer to convert the values")
    run = json.loads(page.evaluate("__check.live().then(function () { return __check.run(); }).then(function (l) {"
                                   " return JSON.stringify({code: l.run.code, results: l.run.results}); })"))
    page.evaluate("document.getElementById('close-results').click(); true")
    if run["code"] != 0:
        fail("the pile built by the forms ends with code %r:\n%s" % (run["code"], text))
    want = native_json(korva, "pile.txt", text, scratch)
    if want["completion"] != run["results"]["completion"] or want["summary"] != run["results"]["summary"]:
        fail("the command ends the text built by the forms with %r, the page with %r" % (
            want["completion"], run["results"]["completion"]))
    print("ok a drilled shaft built by the forms alone runs (code %d)" % run["code"], flush=True)


def check_signs(page, fail):
    """The figure of the signs beside the loads form, and what it states
    held against the engine's own results: a positive head shear and a
    positive head moment push the head towards +y; under the shear the head
    slope is negative, M grows positive below the head and p is negative
    where y is positive; S = dy/dx, V = dM/dx, p = dV/dx along the pile."""
    soft = read(page.source, "examples", "soft_clay_pile.txt")
    lines = soft.split("\n")
    at = lines.index("LOADING")
    text = "\n".join(lines[:at + 1] + ["2", "1 1 10000 0 0 1", "2 1 0 1000000 0 1", "END"])
    open_text(page, "signs.txt", text)
    figure = page.evaluate("KorvaForms.show('LOADING'); var f = document.querySelector('#forms figure.signs svg title');"
                           " f ? f.textContent : null")
    if not figure or "Signs" not in figure:
        fail("no figure of the signs beside the loads form (%r)" % figure)
    cases = json.loads(page.evaluate("window.korva.run(%s).then(function (r) { return JSON.stringify("
                                     "r.results.cases.map(function (c) { return c.nodes; })); })" % json.dumps(text)))
    table = []
    for nodes in cases:
        names = [c["name"] for c in nodes["columns"]]
        table.append([dict(zip(names, r)) for r in nodes["rows"]])
    shear, moment = table
    head = shear[0]
    if not (head["deflection"] > 0 and head["slope"] < 0 and shear[1]["moment"] > 0 and head["soil_reaction"] < 0):
        fail("under a positive head shear the head gives %r" % head)
    if not moment[0]["deflection"] > 0:
        fail("a positive head moment gives a head deflection of %r" % moment[0]["deflection"])
    # Depth in ft, deflection in in: x in inches for the derivatives.
    x = [12.0 * n["depth"] for n in shear]

    def derivative(name, i):
        return (shear[i + 1][name] - shear[i - 1][name]) / (x[i + 1] - x[i - 1])

    worst = {}
    for of, name in (("deflection", "slope"), ("moment", "shear"), ("shear", "soil_reaction")):
        largest = max(abs(n[name]) for n in shear if n[name] is not None)
        for i in range(1, len(shear) - 1):
            given = shear[i][name]
            if given is None or abs(given) < 0.05 * largest:
                continue
            off = abs(derivative(of, i) - given) / largest
            worst[name] = max(worst.get(name, 0.0), off)
    # Central differences of the printed values: close for S and V; p bends
    # sharply at a layer boundary and where it changes sign, where the
    # difference of V smooths it (up to 14 % of the largest p here).
    limits = {"slope": 0.02, "shear": 0.02, "soil_reaction": 0.2}
    if len(worst) != 3 or any(v > limits[k] for k, v in worst.items()):
        fail("along the pile the relations of the signs do not hold: %r" % worst)
    print("ok signs: the figure beside the loads; relations held to %r" % {k: round(v, 4) for k, v in worst.items()},
          flush=True)
