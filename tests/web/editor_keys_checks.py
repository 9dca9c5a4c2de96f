"""Checks of the editor in the browser with real key events (the DevTools
protocol's Input domain, as a keyboard gives them), used by
editor_in_browser.py on its open page:

- what is typed stays as typed: in a field of every form block, a value
  typed after a Tab (which selects the field's old value) and a pause long
  enough for the live run to redraw the forms, key by key with pauses;
- a field the reader would misread (decimal comma, two numbers, a word in
  a number field, a cleared field) is marked at once and nothing is written,
  or a cleared optional field writes its null visibly;
- undo and redo over form and text edits, as one history;
- the keyboard: Tab in the text writes blanks, Escape then Tab leaves it;
  Tab alone reaches Open file, Run and "+ add"; every control has a name
  (the browser's accessibility tree), the remove buttons distinct ones;
- the fit at 1366 x 768 and 390 x 844; printing the results page whole;
- options in words, defaults by unit system, bar sizes, kips;
- each tab keeps its own text; a large text set by script goes to the
  windowed mode and is said at once to be too large to keep, and select-all,
  copy and find act on the whole of it.

Each check takes the page (editor_in_browser.Page), the failure function
and what else it needs, and prints one "ok" line when it holds. Every wait
has its own deadline (the driver's)."""
import json
import os
import re
import time

PAUSE = 0.35

MODIFIERS = {"alt": 1, "ctrl": 2, "meta": 4, "shift": 8}
NAMED = {"Tab": ("Tab", 9), "Escape": ("Escape", 27), "Enter": ("Enter", 13), "Backspace": ("Backspace", 8)}


def key(page, name, *held, commands=None):
    """One key pressed and released: a named key or one character."""
    mods = sum(MODIFIERS[m] for m in held)
    if name in NAMED:
        code, vk = NAMED[name]
        down = {"type": "rawKeyDown", "key": name, "code": code, "windowsVirtualKeyCode": vk}
        if name == "Enter":
            down.update(type="keyDown", text="\r")
    else:
        upper = name.upper()
        code = "Key" + upper if upper.isalpha() else "Digit" + name if name.isdigit() else ""
        vk = ord(upper) if upper.isalnum() else 0
        down = {"type": "keyDown" if not mods or mods == 8 else "rawKeyDown", "key": name, "code": code,
                "windowsVirtualKeyCode": vk}
        if not mods or mods == 8:
            down["text"] = name
    down["modifiers"] = mods
    if commands:
        down["commands"] = commands
    page.send("Input.dispatchKeyEvent", down)
    up = dict(down, type="keyUp")
    up.pop("text", None)
    up.pop("commands", None)
    page.send("Input.dispatchKeyEvent", up)


def type_slowly(page, text, pause=PAUSE):
    for c in text:
        key(page, c)
        time.sleep(pause)


def open_example(page, name):
    page.evaluate("__check.answer = true; __check.type(document.getElementById('example'), %s);"
                  " __check.live().then(function () { return true; })" % json.dumps(name))


def word(page, line, index):
    return page.evaluate("(KorvaInput.tokens(korvaEditor.text().split('\\n')[%d] || '')[%d] || {}).text || ''"
                         % (line, index))


# In the form shown: a number field that is followed in the tab order by
# another text field (A, B), each as [line, word].
PAIR = r"""
(function () {
  var all = [...document.querySelectorAll('#forms input, #forms select, #forms button')].filter(function (e) {
    return !e.disabled && e.offsetParent !== null; });
  for (var i = 0; i + 1 < all.length; ++i) {
    var a = all[i], b = all[i + 1];
    if (a.tagName === 'INPUT' && a.dataset.kind === 'real' && a.dataset.line && b.tagName === 'INPUT' &&
        b.type === 'text' && b.dataset.line && (b.dataset.kind === 'real' || b.dataset.kind === 'integer') &&
        !b.dataset.structural)
      return JSON.stringify({a: [+a.dataset.line, +a.dataset.word], b: [+b.dataset.line, +b.dataset.word],
                             scale: +(b.dataset.scale || 1), label: b.getAttribute('aria-label')});
  }
  return 'null';
})()
"""


def field(line, index):
    return "document.querySelector('#forms [data-line=\"%d\"][data-word=\"%d\"]')" % (line, index)


def check_typing_holds(page, fail):
    """Typed text is never changed by the live run's redraw."""
    open_example(page, "soft_clay_pile.txt")
    for block in ("OPTIONS", "SECTIONS", "SOIL LAYERS", "LOADING"):
        page.evaluate("KorvaForms.show(%s); true" % json.dumps(block))
        pair = json.loads(page.evaluate(PAIR))
        if not pair:
            fail("%s: no two number fields side by side to type into" % block)
            continue
        a = field(*pair["a"])
        old = page.evaluate(a + ".value")
        again = old + ("0" if "." in old else ".0")
        page.evaluate(a + ".focus(); " + a + ".select(); true")
        runs = page.evaluate("+document.body.dataset.liveRuns")
        type_slowly(page, again, 0.05)
        key(page, "Tab")
        # The live run of the edit comes and redraws the forms meanwhile.
        time.sleep(0.9)
        page.evaluate("__check.live().then(function () { return true; })")
        type_slowly(page, "500")
        page.evaluate("__check.live().then(function () { return true; })")
        time.sleep(0.3)
        b = field(*pair["b"])
        seen = json.loads(page.evaluate("JSON.stringify({a: %s.value, b: %s.value, focused: document.activeElement === %s,"
                                        " runs: +document.body.dataset.liveRuns})" % (a, b, b)))
        want = str(500 * pair["scale"])
        if seen["b"] != "500" or word(page, *pair["b"]) != want:
            fail("%s: typed 500 into %r after a Tab and a pause; the field shows %r, the text %r" % (
                block, pair["label"], seen["b"], word(page, *pair["b"])))
        # The field left shows the text's value (in kips where the loads are).
        scale_a = page.evaluate("+(%s.dataset.scale || 1)" % a)
        if float(seen["a"]) != float(again) or float(word(page, *pair["a"])) != float(again) * scale_a:
            fail("%s: typed %r, the field shows %r and the text %r" % (block, again, seen["a"], word(page, *pair["a"])))
        if not seen["focused"] or seen["runs"] < runs + 2:
            fail("%s: focus kept %r, live runs during the typing %d" % (block, seen["focused"], seen["runs"] - runs))
    print("ok typing with pauses holds in every form block", flush=True)


def check_misreadings(page, fail):
    """A field the reader would misread is marked at once, nothing written."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("KorvaForms.show('LOADING'); true")
    line = page.evaluate("korvaEditor.text().split('\\n').indexOf('LOADING') + 2")
    shear, axial = field(line, 2), field(line, 4)
    for typed in ("24,5", "2 4", "abc", "1.5.2"):
        before = page.evaluate("korvaEditor.text()")
        page.evaluate(shear + ".focus(); " + shear + ".select(); true")
        type_slowly(page, typed, 0.02)
        seen = json.loads(page.evaluate("JSON.stringify({text: korvaEditor.text(), value: %s.value, bad: %s.classList"
                                        ".contains('invalid'), note: (%s.parentElement.querySelector('.field-note.bad')"
                                        " || {}).textContent || ''})" % (shear, shear, shear)))
        if seen["text"] != before or seen["value"] != typed or not seen["bad"] or not seen["note"]:
            fail("typed %r into the shear: text changed %r, field %r, marked %r, note %r" % (
                typed, seen["text"] != before, seen["value"], seen["bad"], seen["note"]))
    # A cleared optional field: its null written, and said.
    page.evaluate(axial + ".focus(); " + axial + ".select(); true")
    key(page, "Backspace")
    note = page.evaluate("(%s.parentElement.querySelector('.field-note') || {}).textContent || ''" % axial)
    if word(page, line, 4) != "0" or "0 written" not in note:
        fail("the cleared axial load writes %r with the note %r" % (word(page, line, 4), note))
    # A cleared field without a default: marked, the text keeps its value.
    before = word(page, line, 2)
    page.evaluate(shear + ".focus(); " + shear + ".select(); true")
    key(page, "Backspace")
    if word(page, line, 2) != before or not page.evaluate(shear + ".classList.contains('invalid')"):
        fail("the cleared shear writes %r (was %r) and is not marked" % (word(page, line, 2), before))
    # A load case without a solution: its cause in sentences, each ended.
    text = page.evaluate("korvaEditor.text()").split("\n")
    text[line] = "1 1 4000000 0 0 1"
    page.evaluate("__check.answer = true; korvaEditor.open('overloaded.txt', %s); __check.live().then(function () {"
                  " return true; })" % json.dumps("\n".join(text)))
    said = page.evaluate("[...document.querySelectorAll('#diagnostics li.err')].map(function (l) {"
                         " return l.textContent; }).join(' | ')")
    if not re.search(r"\d in\. The specified", said) or re.search(r"\d in The", said):
        fail("the cause of a load case without a solution reads %r" % said[:300])
    print("ok misreadings marked, nothing written silently; a failed case's cause in sentences", flush=True)


def check_undo(page, fail):
    """Ctrl+Z and Ctrl+Shift+Z / Ctrl+Y over form and text edits."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("KorvaForms.show('LOADING'); true")
    line = page.evaluate("korvaEditor.text().split('\\n').indexOf('LOADING') + 2")
    start = page.evaluate("korvaEditor.text()")
    shear = field(line, 2)
    page.evaluate(shear + ".focus(); " + shear + ".select(); true")
    type_slowly(page, "77", 0.05)
    after_form = page.evaluate("korvaEditor.text()")
    # A text edit: three characters typed at the end of the title's first line.
    page.evaluate("(function () { var a = document.getElementById('input'); a.focus(); var at = a.value.indexOf('\\n',"
                  " a.value.indexOf('TITLE') + 6); a.setSelectionRange(at, at); return true; })()")
    type_slowly(page, "xyz", 0.05)
    after_text = page.evaluate("korvaEditor.text()")
    key(page, "z", "ctrl")
    one = page.evaluate("korvaEditor.text()")
    key(page, "z", "ctrl")
    two = json.loads(page.evaluate("JSON.stringify({text: korvaEditor.text(), box: document.getElementById('input')"
                                   ".value, field: %s.value})" % shear))
    key(page, "z", "ctrl", "shift")
    three = page.evaluate("korvaEditor.text()")
    key(page, "y", "ctrl")
    four = page.evaluate("korvaEditor.text()")
    if "xyz" not in after_text or one != after_form:
        fail("Ctrl+Z after typing xyz in the text gives back another text than before it")
    if two["text"] != start or two["box"] != start or two["field"] != "10":
        fail("a second Ctrl+Z does not undo the form edit: the field shows %r" % two["field"])
    if three != after_form or four != after_text:
        fail("Ctrl+Shift+Z and Ctrl+Y do not redo the edits")
    print("ok undo and redo over form and text edits", flush=True)


def focused(page):
    return page.evaluate("(function () { var e = document.activeElement; return e ? (e.id || e.getAttribute('aria-label')"
                         " || e.className || e.tagName) : ''; })()")


INTERACTIVE = {"button", "textbox", "combobox", "checkbox", "spinbutton", "searchbox", "listbox", "link", "radio",
               "slider", "switch", "menuitem", "tab"}


def check_keyboard(page, fail):
    """Tab leaves the text by Escape then Tab; Tab reaches every control; an
    audit of the accessibility tree finds no control without a name."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("var a = document.getElementById('input'); a.focus(); a.setSelectionRange(0, 0); true")
    before = page.evaluate("korvaEditor.text()")
    key(page, "Tab")
    inside = focused(page) == "input" and page.evaluate("korvaEditor.text()") == "  " + before
    key(page, "Escape")
    key(page, "Tab")
    left = focused(page) != "input"
    page.evaluate("document.getElementById('input').focus(); true")
    key(page, "Tab", "shift")
    back = focused(page) != "input"
    if not inside or not left or not back:
        fail("the text box: Tab writes blanks %r, Escape then Tab leaves %r, Shift+Tab leaves %r" % (inside, left, back))
    page.evaluate("korvaEditor.undo(); document.activeElement.blur(); window.scrollTo(0, 0); true")
    reached, tab_done = set(), False
    for _ in range(400):
        key(page, "Tab")
        now = focused(page)
        reached.add(now)
        if now == "input":
            key(page, "Escape")
        if not tab_done and page.evaluate("!!(document.activeElement && document.activeElement.dataset.tab ==="
                                          " 'SOIL LAYERS')"):
            key(page, "Enter")
            tab_done = True
        if tab_done and page.evaluate("!!(document.activeElement && document.activeElement.classList"
                                      ".contains('add-record'))"):
            break
    for wanted in ("file", "run", "example", "template", "save", "input"):
        if wanted not in reached:
            fail("Tab alone never reached #%s" % wanted)
    if not page.evaluate("document.activeElement.classList.contains('add-record')"):
        fail("Tab alone never reached \"+ add\" of the soil layers")
    tree = page.send("Accessibility.getFullAXTree")["result"]["nodes"]
    nameless, names = [], []
    for n in tree:
        role = (n.get("role") or {}).get("value")
        if n.get("ignored") or role not in INTERACTIVE:
            continue
        name = ((n.get("name") or {}).get("value") or "").strip()
        if not name:
            nameless.append(role)
        names.append(name)
    if nameless:
        fail("%d controls have no accessible name: %r" % (len(nameless), nameless[:10]))
    if "Open file..." not in names:
        fail("Open file is not in the accessibility tree")
    removes = [n for n in names if n.startswith("remove ")]
    if len(removes) != len(set(removes)) or "remove layer 2" not in removes:
        fail("the remove buttons are named %r" % removes)
    print("ok keyboard: %d controls reached, %d named" % (len(reached), len(names)), flush=True)


FIT = r"""
(function () {
  var cut = [], out = [];
  var canvas = document.createElement('canvas').getContext('2d');
  var pane = document.querySelector('.forms-pane').getBoundingClientRect();
  for (var e of document.querySelectorAll('#forms input, #forms select, #forms textarea, #forms button')) {
    if (e.offsetParent === null) continue;
    // Nothing beyond its pane (scrolled out of sight in a box of its own).
    var r = e.getBoundingClientRect();
    if (r.right > pane.right + 1 || r.left < pane.left - 1) out.push(e.getAttribute('aria-label') || e.textContent);
    if (e.tagName === 'BUTTON' || e.type === 'checkbox') continue;
    if (e.tagName !== 'SELECT' && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 2))
      cut.push(e.getAttribute('aria-label') + ': ' + e.value);
    if (e.tagName === 'SELECT' && e.selectedIndex >= 0) {
      canvas.font = getComputedStyle(e).font;
      var w = canvas.measureText(e.options[e.selectedIndex].text).width;
      if (w > e.clientWidth - 18) cut.push(e.getAttribute('aria-label') + ': ' + e.options[e.selectedIndex].text);
    }
  }
  return JSON.stringify({cut: cut, out: out, wide: document.documentElement.scrollWidth, window: window.innerWidth});
})()
"""


def viewport(page, width, height):
    page.send("Emulation.setDeviceMetricsOverride", {"width": width, "height": height, "deviceScaleFactor": 1,
                                                     "mobile": width < 500})


def check_fit(page, fail, shots, screenshot):
    """Every value whole in its field; nothing moves when "changed"
    appears; at a phone's width no page-wide horizontal scroll."""
    for width, height in ((1366, 768), (390, 844)):
        viewport(page, width, height)
        # At a phone's width also the sections and layers of other kinds.
        names = ("drilled_shaft_with_casing.txt", "soft_clay_pile.txt") + (
            ("prestressed_square_pile.txt", "layered_clay_sand_profile.txt") if width < 500 else ())
        for name in names:
            open_example(page, name)
            for block in json.loads(page.evaluate("JSON.stringify([...document.querySelectorAll('#form-tabs button')]"
                                                  ".map(function (b) { return b.dataset.tab; }))")):
                seen = json.loads(page.evaluate("KorvaForms.show(%s); %s" % (json.dumps(block), FIT)))
                if seen["cut"]:
                    fail("%dx%d %s %s: values cut in their fields: %r" % (width, height, name, block, seen["cut"][:5]))
                if seen["out"] and width < 500:
                    fail("%dx%d %s %s: %d controls reach beyond their pane: %r" % (
                        width, height, name, block, len(seen["out"]), seen["out"][:5]))
                if seen["wide"] > seen["window"] + 1:
                    fail("%dx%d %s %s: the page is %d px wide" % (width, height, name, block, seen["wide"]))
        if shots and width < 500:
            page.evaluate("KorvaForms.show('SOIL LAYERS'); true")
            screenshot(page, os.path.join(shots, "editor-%d.png" % width))
        run = page.evaluate("JSON.stringify(document.getElementById('run').getBoundingClientRect())")
        page.evaluate("(function () { var a = document.getElementById('input'); __check.type(a, a.value + ' '); })(); true")
        moved = page.evaluate("JSON.stringify(document.getElementById('run').getBoundingClientRect())")
        if run != moved or not page.evaluate("document.getElementById('dirty').textContent === 'changed'"):
            fail("%dx%d: Run moved from %s to %s when \"changed\" appeared" % (width, height, run, moved))
        add = page.evaluate("KorvaForms.show('SOIL LAYERS'); JSON.stringify(document.querySelector('#forms .add-record')"
                            ".getBoundingClientRect())")
        if json.loads(add)["right"] > width:
            fail("%dx%d: \"+ add\" reaches past the window's width: %s" % (width, height, add))
        # The results too, without a sideways scroll of their page.
        page.evaluate("__check.run().then(function () { return true; })")
        wide = page.evaluate("__check.until(function () { var d = document.getElementById('results-frame').contentDocument;"
                             " return d && d.getElementById('korva-narrow') && d.querySelector('table'); }, 30).then("
                             "function () { return document.getElementById('results-frame').contentDocument"
                             ".documentElement.scrollWidth; })")
        page.evaluate("document.getElementById('close-results').click(); true")
        if wide > width + 1:
            fail("%dx%d: the results page is %d px wide" % (width, height, wide))
    viewport(page, 1440, 900)
    print("ok fit at 1366 x 768 and 390 x 844", flush=True)


def check_print(page, fail):
    """Printing the page while the results show prints the results page whole."""
    open_example(page, "steel_pipe_pile.txt")
    page.evaluate("__check.run().then(function () { return true; })")
    page.evaluate("__check.until(function () { var d = document.getElementById('results-frame').contentDocument;"
                  " return d && d.querySelector('header.run h1'); }, 30).then(function () { return true; })")
    time.sleep(0.5)
    pdf = page.send("Page.printToPDF", {"printBackground": True})["result"]["data"]
    import base64
    data = base64.b64decode(pdf)
    pages = len(re.findall(rb"/Type\s*/Page[^s]", data))
    copy = page.evaluate("(function () { var h = document.getElementById('print-copy'); return h.shadowRoot ?"
                         " h.shadowRoot.querySelectorAll('table').length : 0; })()")
    frame = page.evaluate("document.getElementById('results-frame').contentDocument.querySelectorAll('table').length")
    shown = page.evaluate("[document.getElementById('results-version').textContent,"
                          " document.getElementById('results-version').offsetHeight > 0,"
                          " document.getElementById('version').textContent]")
    if shown[0] != "Korva " + shown[2] or not shown[1]:
        fail("the results show the version %r (visible %r)" % (shown[0], shown[1]))
    if pages < 3 or copy != frame:
        fail("printing the results prints %d pages; the print copy holds %d of the page's %d tables" % (
            pages, copy, frame))
    page.evaluate("document.getElementById('close-results').click(); true")
    # The loads table of the results in the page's numbers and units, SI too.
    open_example(page, "nonlinear_shaft_si.txt")
    page.evaluate("__check.run().then(function () { return true; })")
    page.evaluate("__check.until(function () { var d = document.getElementById('results-frame').contentDocument;"
                  " return d && /nonlinear_shaft_si/.test(d.body ? d.body.textContent : '') &&"
                  " d.querySelector('table.echo-table'); }, 30).then(function () { return true; }, function () {"
                  " return false; })")
    loads = page.evaluate("[...document.getElementById('results-frame').contentDocument.querySelectorAll('table.echo-table')]"
                          ".map(function (t) { return t.textContent; }).filter(function (t) { return /Load Type/.test(t); })"
                          ".join(' ')")
    if "V = 350 kN" not in loads or "kN-m" not in loads or re.search(r"\d\.\d{5,}", loads):
        fail("the results' loads table reads %r" % loads[:300])
    page.evaluate("document.getElementById('close-results').click(); true")
    print("ok print of the results: %d pages; loads in the page's units" % pages, flush=True)


DEFAULTS = r"""
(function () {
  function set(selector, value, index) {
    var e = document.querySelectorAll('#forms ' + selector)[index || 0];
    if (!e) throw new Error('no ' + selector);
    __check.type(e, value);
  }
  function words(line) { return korvaEditor.text().split('\n')[line].trim().split(/\s+/); }
  var out = {};
  __check.answer = true;
  document.getElementById('template').click();
  KorvaForms.show('OPTIONS');
  out.help = [...document.querySelectorAll('#forms .option-help')].filter(function (e) {
    return e.offsetHeight > 0 && e.textContent.length > 10; }).length;
  out.options = document.querySelectorAll('#forms select[data-option]').length;
  out.words = [...document.querySelectorAll('#forms .field.option label')].map(function (l) { return l.textContent; })
    .some(function (t) { return /Section properties only/.test(t); });
  KorvaForms.show('SECTIONS');
  set('select[data-choice=section_type]', '1');
  var yieldField = [...document.querySelectorAll('#forms input')].filter(function (e) {
    return /^yield stress on line/.test(e.getAttribute('aria-label')); })[0];
  out.usYield = yieldField ? yieldField.value : null;
  var size = document.querySelector('#forms select[data-bar-size]');
  out.sizes = size ? size.options.length : 0;
  if (size) {
    __check.type(size, '#9');
    out.bar = [words(+size.dataset.barSize)[0], size.dataset.areaLine ? words(+size.dataset.areaLine)[0] : ''];
  }
  KorvaForms.show('SOIL LAYERS');
  var count = korvaEditor.text().split('\n').indexOf('SOIL LAYERS') + 1;
  var lastLayer = words(count + 1);
  document.querySelector('#forms button.add-record').click();
  var rows = KorvaFieldTable.rows(KorvaInput.parse(korvaEditor.text()), KorvaInput.section(
    KorvaInput.parse(korvaEditor.text()), 'SOIL LAYERS')).filter(function (r) { return r.decl && r.decl.id === 'layer'; });
  out.layers = rows.map(function (r) { return words(r.line); });
  out.lastLayer = lastLayer;
  KorvaForms.show('LOADING');
  var line = korvaEditor.text().split('\n').indexOf('LOADING') + 2;
  var shear = document.querySelector('#forms [data-line="' + line + '"][data-word="2"]');
  var moment = document.querySelector('#forms [data-line="' + line + '"][data-word="3"]');
  out.kipsLabel = shear.getAttribute('aria-label');
  __check.type(shear, '20');
  __check.type(moment, '100');
  out.loads = words(line);
  KorvaForms.show('OPTIONS');
  __check.answer = true;
  set('select[data-option=Units]', 'SI');
  KorvaForms.show('SECTIONS');
  set('select[data-choice=section_type]', '4');
  set('select[data-choice=section_type]', '1');
  yieldField = [...document.querySelectorAll('#forms input')].filter(function (e) {
    return /^yield stress on line/.test(e.getAttribute('aria-label')); })[0];
  out.siYield = yieldField ? yieldField.value : null;
  return JSON.stringify(out);
})()
"""


def check_options_and_defaults(page, fail):
    """Options in words with their help shown; bar yield by unit system; bar
    sizes; "+ add" below the last layer, its criterion kept; US loads in
    kips and kip-ft."""
    seen = json.loads(page.evaluate(DEFAULTS))
    if seen["help"] < seen["options"] or seen["options"] < 15 or not seen["words"]:
        fail("the options: %d lists, %d lines of help shown, in words %r" % (seen["options"], seen["help"],
                                                                            seen["words"]))
    if seen["usYield"] != "60000" or seen["siYield"] != "420000":
        fail("a new drilled shaft's bar yield: %r psi and %r kPa" % (seen["usYield"], seen["siYield"]))
    if seen["sizes"] < 10 or seen.get("bar") != ["1.128", "1"]:
        fail("the bar sizes: %d offered, #9 writes %r" % (seen["sizes"], seen.get("bar")))
    layers = seen["layers"]
    last = seen["lastLayer"]
    if len(layers) != 2 or layers[1][0] != last[0] or float(layers[1][1]) != float(last[2]) or \
            float(layers[1][2]) <= float(last[2]):
        fail("\"+ add\" after the layer %r gives the layers %r" % (last, layers))
    if ", in kips" not in seen["kipsLabel"] or seen["loads"][2:4] != ["20000", "1200000"]:
        fail("US loads: the shear is %r; 20 kips and 100 kip-ft wrote %r" % (seen["kipsLabel"], seen["loads"][2:4]))
    # A layer made weak rock in the forms raises no warning of its own.
    page.evaluate("__check.answer = true; document.getElementById('template').click(); KorvaForms.show('SOIL LAYERS');"
                  " __check.type(document.querySelector('#forms select[data-choice=criterion]'), '10');"
                  " __check.live().then(function () { return true; })")
    rock = json.loads(page.evaluate("JSON.stringify({code: korvaEditor.feedback().run.code, line: korvaEditor.text()"
                                    ".split('\\n')[korvaEditor.text().split('\\n').indexOf('SOIL LAYERS') + 3]})"))
    if rock["code"] != 0:
        fail("a new weak-rock layer (%r) ends the run with code %d" % (rock["line"], rock["code"]))
    print("ok options in words, defaults, bar sizes, + add, kips, weak rock", flush=True)


def check_tabs_keep_their_own(page, fail, html, make_tab):
    """Two tabs: each reload gives each its own text; a text too large to
    keep is said at once; a large text set by script goes windowed."""
    open_example(page, "soft_clay_pile.txt")
    page.evaluate("(function () { var a = document.getElementById('input'); __check.type(a, a.value + '\\nTAB A'); })();"
                  " KorvaKept.flush(); true")
    other = make_tab()
    other.open(html)
    other.evaluate(page.helpers)
    other.evaluate("__check.live().then(function () { return true; })")
    other.evaluate("(function () { var a = document.getElementById('input'); __check.type(a, a.value + '\\nTAB B'); })();"
                   " KorvaKept.flush(); true")
    # Reloaded without the question of leaving (the text is kept all the same).
    page.evaluate("KorvaKept.flush(); korvaEditor.state.dirty = false; true")
    page.open(html)
    page.evaluate(page.helpers)
    mine = page.evaluate("korvaEditor.text()")
    if not mine.endswith("TAB A"):
        fail("after a reload tab A holds %r, not its own text" % mine[-20:])
    other.send("Page.close")
    page.evaluate("__check.live().then(function () { return true; })")
    # A large text put in by script, as a drop does: windowed at once, and
    # said to be too large to keep before the next change.
    took = page.evaluate("(function () { var a = document.getElementById('input'); var t = a.value + '\\n'; var lines = [];"
                         " for (var i = 0; i < 30000; ++i) lines.push('note line ' + i + ' ' + 'x'.repeat(70));"
                         " var began = performance.now(); a.value = t + lines.join('\\n') + '\\nFINDME';"
                         " a.dispatchEvent(new Event('input', {bubbles: true})); return performance.now() - began; })()")
    seen = json.loads(page.evaluate("JSON.stringify({large: KorvaTextView.isLarge(), box: document.getElementById('input')"
                                    ".value.length, dirty: document.getElementById('dirty').textContent})"))
    if not seen["large"] or seen["box"] > 200000 or "not kept" not in seen["dirty"] or took > 3000:
        fail("a large text set by script: windowed %r, box of %d characters, bar says %r, took %.0f ms" % (
            seen["large"], seen["box"], seen["dirty"], took))
    page.evaluate("document.getElementById('input').focus(); true")
    key(page, "a", "ctrl")
    copied = page.evaluate("(function () { var d = new DataTransfer(); document.getElementById('input').dispatchEvent("
                           "new ClipboardEvent('copy', {clipboardData: d, bubbles: true, cancelable: true}));"
                           " return d.getData('text/plain').length === korvaEditor.text().length; })()")
    page.evaluate("document.getElementById('input').dispatchEvent(new MouseEvent('mousedown')); true")
    key(page, "f", "ctrl")
    page.evaluate("document.getElementById('find-text').value = 'FINDME'; true")
    key(page, "Enter")
    found = page.evaluate("document.getElementById('find-said').textContent")
    if not copied or not re.match(r"line \d{5}", found or ""):
        fail("in the windowed mode: select-all and copy took the whole text %r, find says %r" % (copied, found))
    page.evaluate("__check.answer = true; korvaEditor.open('soft_clay_pile.txt', KorvaFiles.examples()"
                  "['soft_clay_pile.txt']); true")
    print("ok each tab keeps its own text; large text windowed, copied and found whole", flush=True)
