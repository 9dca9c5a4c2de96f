"""Checks of the editor in the browser with real key events (the DevTools
protocol's Input domain), used by editor_in_browser.py on its open page:

- no run on a value the user did not see: "24,5" typed in a cohesion field
  and Tab puts an error at its line in the message list, and Run is refused
  with the field named until it is mended;
- what assistive technology is told, read from the browser's accessibility
  tree: a refused field and a field the run names in an error are invalid
  and described by their messages; the message list is a live region; the
  focus ring of the bar and of the text box stands out at 3:1 or more;
- the results are a place of their own: Tab stays in them, the "Summary"
  link scrolls within them, Escape goes back to the editor, and no key
  reaches the editor behind them;
- their print equals the downloaded page's: as many sheets, the same size,
  the running head and page numbers.

Each check takes the page (editor_in_browser.Page) and the failure function,
and prints one "ok" line when it holds."""
import base64
import json
import os
import re
import shutil
import tempfile
import time

from editor_keys_checks import focused, key, open_example, type_slowly, word


def ax_nodes(page):
    return page.send("Accessibility.getFullAXTree")["result"]["nodes"]


def ax_property(node, name):
    for p in node.get("properties") or []:
        if p.get("name") == name:
            return (p.get("value") or {}).get("value")
    return None


def ax_field(page, selector):
    """The accessibility node of the element `selector` names: its name,
    whether it is invalid, and its description."""
    node = page.send("DOM.describeNode", {"objectId": page.send("Runtime.evaluate", {
        "expression": "document.querySelector(%s)" % json.dumps(selector)})["result"]["result"]["objectId"]}
    )["result"]["node"]
    found = page.send("Accessibility.getPartialAXTree", {"backendNodeId": node["backendNodeId"],
                                                         "fetchRelatives": False})["result"]["nodes"]
    n = found[0] if found else {}
    return {"name": (n.get("name") or {}).get("value", ""), "invalid": ax_property(n, "invalid"),
            "description": (n.get("description") or {}).get("value", "")}


COHESION = r"""
(function () {
  KorvaForms.show('SOIL LAYERS');
  var f = [...document.querySelectorAll('#forms input')].filter(function (e) {
    return /^c on line|cohesion/i.test(e.getAttribute('aria-label') || ''); })[0];
  return f ? '#forms [data-line="' + f.dataset.line + '"][data-word="' + f.dataset.word + '"]' : '';
})()
"""


def check_refused_not_run(page, fail):
    """ "24,5" in a cohesion field, Tab, Run: an error at the field's line,
    the field invalid with its message, and no run until it is mended."""
    open_example(page, "soft_clay_pile.txt")
    selector = page.evaluate(COHESION)
    if not selector:
        fail("the soil layers' form has no cohesion field")
        return
    line, index = json.loads(page.evaluate("JSON.stringify([+document.querySelector(%s).dataset.line,"
                                           " +document.querySelector(%s).dataset.word])" % (
                                               json.dumps(selector), json.dumps(selector))))
    held = word(page, line, index)
    page.evaluate("document.querySelector(%s).focus(); document.querySelector(%s).select(); true" % (
        json.dumps(selector), json.dumps(selector)))
    type_slowly(page, "24,5", 0.03)
    key(page, "Tab")
    time.sleep(0.4)
    listed = json.loads(page.evaluate("JSON.stringify([...document.querySelectorAll('#diagnostics li.err')].map("
                                      "function (l) { return [+l.dataset.line, l.textContent]; }))"))
    mine = [t for n, t in listed if n == line + 1 and "24,5" in t]
    if not mine or page.evaluate("!!document.querySelector('#diagnostics li.ok')"):
        fail("\"24,5\" refused in a cohesion field is listed as %r (the field's line %d)" % (listed, line + 1))
    seen = ax_field(page, selector)
    if seen["invalid"] != "true" or "24,5" not in seen["description"]:
        fail("the refused field is exposed as %r" % seen)
    runs = page.evaluate("KorvaResults.lastRun()")
    page.evaluate("document.getElementById('run').focus(); true")
    key(page, "Enter")
    time.sleep(0.5)
    after = json.loads(page.evaluate("JSON.stringify({shown: !document.getElementById('results').hidden,"
                                     " status: document.getElementById('status').textContent,"
                                     " ran: KorvaResults.lastRun() !== null && JSON.stringify(KorvaResults.lastRun())"
                                     " !== %s})" % json.dumps(json.dumps(runs))))
    if after["shown"] or "24,5" not in after["status"] or "Not run" not in after["status"]:
        fail("Run with \"24,5\" refused in a field: results shown %r, the status says %r" % (
            after["shown"], after["status"]))
    # Mended: the value typed as the reader takes it, and Run runs it.
    page.evaluate("document.querySelector(%s).focus(); document.querySelector(%s).select(); true" % (
        json.dumps(selector), json.dumps(selector)))
    type_slowly(page, "24.5", 0.03)
    key(page, "Tab")
    page.evaluate("__check.live().then(function () { return true; })")
    page.evaluate("document.getElementById('run').focus(); true")
    key(page, "Enter")
    shown = page.evaluate("__check.until(function () { return !document.getElementById('results').hidden; }, 30)"
                          ".then(function () { return true; }, function () { return false; })")
    if not shown or word(page, line, index) != "24.5" or held == "24.5":
        fail("mended to 24.5, the text holds %r and Run shows the results %r" % (word(page, line, index), shown))
    key(page, "Escape")
    print("ok a refused field is an error at its line, and Run waits until it is mended", flush=True)


def luminance(rgb):
    def channel(c):
        c = c / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


# The focused element's outline and the background it stands on (the first
# opaque background of it or its ancestors).
RING = r"""
(function () {
  var e = document.activeElement, s = getComputedStyle(e);
  function rgb(c) { var m = /rgba?\(([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?/.exec(c);
    return m && (m[4] === undefined || +m[4] > 0.5) ? [+m[1], +m[2], +m[3]] : null; }
  var back = null;
  for (var p = e.parentElement; p && !back; p = p.parentElement) back = rgb(getComputedStyle(p).backgroundColor);
  return JSON.stringify({id: e.id, style: s.outlineStyle, width: parseFloat(s.outlineWidth), ring: rgb(s.outlineColor),
                         back: back || [255, 255, 255]});
})()
"""


def check_told(page, fail):
    """The focus ring at 3:1 or more in the bar and in the text box; a field
    the run names in an error invalid and described; the list live."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("document.activeElement.blur(); window.scrollTo(0, 0); true")
    rings = []
    for _ in range(60):
        key(page, "Tab")
        now = focused(page)
        if now in ("template", "run", "input"):
            rings.append(json.loads(page.evaluate(RING)))
        if now == "input":
            key(page, "Escape")
        if len(rings) >= 3:
            break
    if {r["id"] for r in rings} != {"template", "run", "input"}:
        fail("Tab reached only %r of the bar and the text" % [r["id"] for r in rings])
    for r in rings:
        if r["style"] == "none" or r["width"] < 2 or not r["ring"] or contrast(r["ring"], r["back"]) < 3.0:
            fail("the focus ring of #%s: %s %s px %r on %r" % (r["id"], r["style"], r["width"], r["ring"], r["back"]))
    # A negative diameter: input error 33 at the diameter's field.
    text = page.evaluate("korvaEditor.text()").split("\n")
    text[44] = "-24"
    page.evaluate("__check.answer = true; korvaEditor.open('a.txt', %s); __check.live().then(function () {"
                  " return true; })" % json.dumps("\n".join(text)))
    page.evaluate("KorvaForms.show('SECTIONS'); true")
    seen = ax_field(page, "#forms [data-line=\"44\"][data-word=\"0\"]")
    if seen["invalid"] != "true" or "33" not in seen["description"]:
        fail("a diameter in error is exposed as %r" % seen)
    live = [n for n in ax_nodes(page) if ax_property(n, "live") == "polite" and
            "33" in json.dumps(n.get("name") or {}) + json.dumps(n.get("description") or {})]
    region = page.evaluate("document.getElementById('diagnostics').getAttribute('aria-live')")
    if region != "polite" and not live:
        fail("the message list is not a live region")
    print("ok focus rings at %s; errors exposed as invalid with their messages; the list is live" % ", ".join(
        "%.1f:1" % contrast(r["ring"], r["back"]) for r in rings), flush=True)


FRAME_FOCUS = r"""
(function () {
  var e = document.activeElement;
  if (document.getElementById('editor').contains(e) || document.getElementById('top-bar').contains(e)) return 'editor';
  if (e && e.id === 'results-frame') {
    var inner = e.contentDocument.activeElement;
    return 'frame:' + (inner ? inner.tagName + (inner.getAttribute('href') || '') : '');
  }
  return e ? e.id || e.tagName : '';
})()
"""


def check_results_place(page, fail):
    """Tab stays in the results; "Summary" scrolls within them; Escape goes
    back; nothing typed reaches the editor behind them."""
    open_example(page, "soft_clay_pile.txt")
    before = page.evaluate("korvaEditor.text()")
    page.evaluate("document.getElementById('run').focus(); true")
    key(page, "Enter")
    page.evaluate("__check.until(function () { var d = document.getElementById('results-frame').contentDocument;"
                  " return !document.getElementById('results').hidden && d && d.querySelector('a[href=\"#summary\"]')"
                  " && d.documentElement.dataset.kept; }, 30).then(function () { return true; })")
    places, summary = [], False
    for _ in range(45):
        key(page, "Tab")
        place = page.evaluate(FRAME_FOCUS)
        places.append(place)
        if place == "frame:A#summary" and not summary:
            summary = True
            key(page, "Enter")
            time.sleep(0.3)
            inside = json.loads(page.evaluate(
                "(function () { var d = document.getElementById('results-frame').contentDocument; return"
                " JSON.stringify({url: d.URL, page: !!d.querySelector('header.run h1'), editor: !!d.getElementById("
                "'form-tabs'), top: d.getElementById('summary').getBoundingClientRect().top}); })()"))
            if inside["editor"] or not inside["page"] or not inside["url"].startswith("about:srcdoc") or \
                    abs(inside["top"]) > 40:
                fail("Enter on the results' Summary link gives %r" % inside)
        type_slowly(page, "7", 0)
    if "editor" in places:
        fail("Tab in the results reached the editor behind them: %r" % places)
    if not summary:
        fail("Tab in the results never reached the Summary link: %r" % places[:20])
    if page.evaluate("korvaEditor.text()") != before:
        fail("keys typed in the results changed the input behind them")
    if len(set(places)) < 4:
        fail("Tab in the results went round %r" % sorted(set(places)))
    key(page, "Escape")
    back = json.loads(page.evaluate("JSON.stringify({hidden: document.getElementById('results').hidden,"
                                    " focus: document.activeElement.id, inert: document.getElementById('editor').inert})"))
    if not back["hidden"] or back["focus"] != "run" or back["inert"]:
        fail("Escape in the results gives %r" % back)
    print("ok the results are a place of their own: %d places reached by Tab" % len(set(places)), flush=True)


def pdf_pages(data):
    boxes = re.findall(rb"/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\]", data)
    pages = len(re.findall(rb"/Type\s*/Page[^s]", data))
    return pages, sorted(set((round(float(w)), round(float(h))) for w, h in boxes))


def check_print_equals_download(page, fail, make_tab):
    """The results printed from the page: the sheets of the downloaded page
    printed alone, and its running head."""
    open_example(page, "prestressed_square_pile.txt")
    page.evaluate("__check.run().then(function () { return true; })")
    page.evaluate("__check.until(function () { var d = document.getElementById('results-frame').contentDocument;"
                  " return d && d.querySelector('header.run h1'); }, 30).then(function () { return true; })")
    time.sleep(0.6)
    options = {"printBackground": True, "preferCSSPageSize": True}
    here = pdf_pages(base64.b64decode(page.send("Page.printToPDF", options)["result"]["data"]))
    head = page.evaluate("[...document.styleSheets].some(function (s) { try { return [...s.cssRules].some(function (r)"
                         " { return r.type === CSSRule.PAGE_RULE && /counter\\(page\\)/.test(r.cssText); }); }"
                         " catch (e) { return false; } })")
    html = page.evaluate("KorvaResults.lastRun().run.html")
    folder = tempfile.mkdtemp(prefix="korva-print-")
    path = os.path.join(folder, "results.html")
    with open(path, "w", encoding="utf-8") as f:
        f.write(html)
    alone = make_tab()
    alone.open(path)
    time.sleep(0.5)
    there = pdf_pages(base64.b64decode(alone.send("Page.printToPDF", options)["result"]["data"]))
    alone.send("Page.close")
    shutil.rmtree(folder, ignore_errors=True)
    if here != there or not head:
        fail("the results printed from the page give %r sheets (running head %r), the downloaded page %r" % (
            here, head, there))
    page.evaluate("document.getElementById('close-results').click(); true")
    print("ok the results print as the downloaded page: %d sheets of %r" % (here[0], here[1]), flush=True)


FILL = r"""
(function () {
  // The browser's storage filled to its quota with entries of the check's own.
  var chunk = 'x'.repeat(200000), n = 0;
  try { for (;;) { localStorage.setItem('__fill.' + n, chunk); ++n; } } catch (e) { /* full */ }
  for (var size of [1000, 10, 1]) {
    var small = 'x'.repeat(size);
    try { for (;;) { localStorage.setItem('__fill.' + n, small); ++n; } } catch (e) { /* full */ }
  }
  return n;
})()
"""

UNFILL = r"""
(function () {
  for (var k of Object.keys(localStorage)) if (k.indexOf('__fill.') === 0) localStorage.removeItem(k);
  return true;
})()
"""

NOTICE = ("JSON.stringify({shown: !document.getElementById('kept-notice').hidden, said: document.getElementById("
          "'kept-notice-text').textContent, text: korvaEditor.text()})")


def reload(page, html):
    page.evaluate("KorvaKept.flush(); korvaEditor.state.dirty = false; true")
    page.open(html)
    page.evaluate(page.helpers)
    page.evaluate("__check.live().then(function () { return true; })")
    time.sleep(0.5)


def check_kept_notice(page, fail, html):
    """With the storage full a small text is said not kept for that reason,
    the text kept before stays and comes back on a reload with a notice that
    stays until it is dismissed; a text too large is said to be so."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("KorvaKept.flush(); true")
    earlier = page.evaluate("korvaEditor.text()")
    page.evaluate("document.getElementById('kept-notice').hidden = true; true")
    try:
        page.evaluate(FILL)
        page.evaluate("var a = document.getElementById('input'); a.focus(); a.setSelectionRange(0, 0); true")
        type_slowly(page, "z" * 40, 0)
        page.evaluate("KorvaKept.flush(); true")
        seen = json.loads(page.evaluate(NOTICE))
        if not seen["shown"] or "full" not in seen["said"] or "too large" in seen["said"]:
            fail("with the storage full a %d-character text is said %r" % (len(seen["text"]), seen))
        reload(page, html)
        seen = json.loads(page.evaluate(NOTICE))
        if seen["text"] != earlier or not seen["shown"] or "full" not in seen["said"]:
            fail("after a reload with the storage full: the earlier text back %r, the notice %r" % (
                seen["text"] == earlier, seen["said"]))
    finally:
        page.evaluate(UNFILL)
    page.evaluate("document.getElementById('kept-notice-close').focus(); true")
    key(page, "Enter")
    if page.evaluate("!document.getElementById('kept-notice').hidden"):
        fail("Enter on \"dismiss\" leaves the notice about keeping the text")
    # Too large: said so, at once and after a reload, and it stays.
    page.evaluate("korvaEditor.open('large.txt', korvaEditor.text() + '\\n' + 'note '.repeat(450000), true);"
                  " KorvaKept.flush(); true")
    seen = json.loads(page.evaluate(NOTICE))
    if not seen["shown"] or "too large" not in seen["said"]:
        fail("a text of %d characters is said %r" % (len(seen["text"]), seen["said"]))
    reload(page, html)
    seen = json.loads(page.evaluate(NOTICE))
    if not seen["shown"] or "too large" not in seen["said"] or seen["text"] != earlier:
        fail("after a reload the text too large to keep is said %r; the earlier text back %r" % (
            seen["said"], seen["text"] == earlier))
    page.evaluate("document.getElementById('kept-notice-close').click(); __check.answer = true; true")
    print("ok keeping the text: storage full and too large said so, the earlier text kept", flush=True)
