"""The editor never freezes: the longest task of the page's main thread, as
the browser's PerformanceObserver reports its long tasks (those over 50 ms),
stays under LIMIT_MS while a 10 MB text is pasted, while a key is typed in it
after, and while an input of 1,000 load cases is opened (its loading form a
page of 50 rows at a time) and the next page of them is shown. On a machine
shared with other work a task is stretched now and then: what goes over the
limit is tried again, up to three times in all, and the last try counts. Used by
editor_in_browser.py on its open page."""
import json
import os
import time

LIMIT_MS = 200
TRIES = 3

OBSERVE = r"""
(function () {
  if (!window.__long) {
    window.__long = [];
    new PerformanceObserver(function (list) {
      for (const e of list.getEntries()) __long.push(Math.round(e.duration));
    }).observe({entryTypes: ['longtask']});
  }
  __long.length = 0;
  return true;
})()
"""

# 10 MB: the small example, then notes after its END.
BIG = r"""
(function (head) {
  var notes = [];
  for (var i = 0; i < 140000; ++i) notes.push('note ' + ('000000' + i).slice(-7) +
    ': a line of notes after the end of the input, kept with it');
  window.__big = head + '\n' + notes.join('\n') + '\n';
  // The clipboard's data made before the paste: the copy into it is the
  // check's own work, not the page's.
  window.__data = new DataTransfer();
  __data.setData('text/plain', __big);
  return __big.length;
})(%s)
"""

PASTE = r"""
(function () {
  var area = document.getElementById('input');
  area.focus();
  area.select();
  area.dispatchEvent(new ClipboardEvent('paste', {clipboardData: __data, bubbles: true, cancelable: true}));
  return true;
})()
"""


def settled(page, seconds=1.5):
    """The live run of the present text done, and the slices after it."""
    page.evaluate("__check.live().then(function () { return true; })")
    time.sleep(seconds)
    return json.loads(page.evaluate("JSON.stringify(__long)"))


def attempt(page, soft):
    """The paste, the key and the 1,000 load cases once: the long tasks of
    each and what the page showed."""
    found = {}
    page.evaluate("__check.answer = true; korvaEditor.open('soft_clay_pile.txt', %s); __check.live()"
                  ".then(function () { return true; })" % json.dumps(soft))
    found["size"] = page.evaluate(BIG % json.dumps(soft.rstrip("\n")))
    time.sleep(0.3)
    page.evaluate(OBSERVE)
    began = time.monotonic()
    page.evaluate(PASTE)
    found["pasted"] = settled(page)
    found["took"] = time.monotonic() - began
    found["seen"] = json.loads(page.evaluate(
        "JSON.stringify({same: korvaEditor.text() === __big, code: korvaEditor.feedback().run.code,"
        " notRead: [...document.querySelectorAll('#diagnostics li.warn')].some(function (l) {"
        " return /Not read/.test(l.textContent); })})"))
    page.evaluate(OBSERVE)
    page.send("Input.insertText", {"text": "x"})
    found["typed"] = settled(page)
    found["typed_reached"] = page.evaluate("korvaEditor.text().length") == found["size"] + 1
    lines = soft.split("\n")
    at = lines.index("LOADING")
    many = "\n".join(lines[:at + 1] + ["1000"] + ["%d 1 %d 0 0 1" % (k, 1000 + k) for k in range(1, 1001)] + ["END"])
    page.evaluate(OBSERVE)
    page.evaluate("korvaEditor.open('many_cases.txt', %s); true" % json.dumps(many))
    found["opened"] = settled(page, 3.0)
    found["shown"] = json.loads(page.evaluate(
        "JSON.stringify({rows: document.querySelectorAll('#forms table.rows tbody tr').length,"
        " pager: (document.querySelector('#forms .pager') || {}).textContent})"))
    page.evaluate(OBSERVE)
    page.evaluate("document.querySelectorAll('#forms .pager button')[1].click(); true")
    found["turned"] = json.loads(page.evaluate(
        "JSON.stringify({first: +document.querySelector('#forms table.rows tbody td.line-no').textContent,"
        " pager: document.querySelector('#forms .pager').textContent})"))
    found["opened"] += json.loads(page.evaluate("JSON.stringify(__long)"))
    found["first_case"] = at + 3
    return found


def longest(tasks):
    return max(tasks or [0])


def check_never_frozen(page, fail, source):
    with open(os.path.join(source, "examples", "soft_clay_pile.txt"), encoding="utf-8") as f:
        soft = f.read().replace("\r\n", "\n")
    found = attempt(page, soft)
    # A machine shared with other work stretches a task now and then: what
    # goes over the limit is tried again, up to TRIES times, and the last
    # try counts.
    for _ in range(TRIES - 1):
        if all(longest(found[k]) < LIMIT_MS for k in ("pasted", "typed", "opened")):
            break
        print("(the longest tasks were %d, %d and %d ms: once more)" % (
            longest(found["pasted"]), longest(found["typed"]), longest(found["opened"])), flush=True)
        found = attempt(page, soft)
    size, seen, shown, turned = found["size"], found["seen"], found["shown"], found["turned"]
    if not seen["same"] or seen["code"] != 0 or not seen["notRead"]:
        fail("after a paste of %d characters the editor holds %r" % (size, seen))
    if not found["typed_reached"]:
        fail("a key typed after the paste did not reach the text")
    for what, key in (("pasting %.1f MB" % (size / 1e6), "pasted"), ("a key typed after it", "typed"),
                      ("opening 1,000 load cases", "opened")):
        if longest(found[key]) >= LIMIT_MS:
            fail("%s: the main thread was held %d ms (its long tasks: %r)" % (what, longest(found[key]), found[key]))
    if shown["rows"] != 50 or "rows 1 to 50 of 1000" not in (shown["pager"] or "") or \
            "rows 51 to 100 of 1000" not in turned["pager"] or turned["first"] != found["first_case"] + 50:
        fail("the loading form of 1,000 load cases shows %r, and after the next page %r" % (shown, turned))
    print("ok never frozen: longest tasks %d ms pasting %.1f MB (%.1f s to its verdict), %d ms typing after,"
          " %d ms opening 1,000 load cases" % (longest(found["pasted"]), size / 1e6, found["took"],
                                               longest(found["typed"]), longest(found["opened"])), flush=True)



def select_all_and_paste(page, big_expression):
    """Ctrl+A as a real key in the text box, then a paste of the text
    `big_expression` makes: the long tasks of the page from the Ctrl+A to
    the verdict of the live run. The paste event carries its data as the
    browser's would; the browser's own read of its clipboard, before the
    page sees the event, is not the page's work and is left out."""
    from editor_keys_checks import key
    size = page.evaluate("(function () { window.__data = new DataTransfer(); __data.setData('text/plain', %s);"
                         " return __data.getData('text/plain').length; })()" % big_expression)
    page.evaluate("var a = document.getElementById('input'); a.focus(); a.setSelectionRange(0, 0); true")
    time.sleep(0.3)
    page.evaluate(OBSERVE)
    key(page, "a", "ctrl", commands=["selectAll"])
    page.evaluate("document.getElementById('input').dispatchEvent(new ClipboardEvent('paste', {clipboardData: __data,"
                  " bubbles: true, cancelable: true})); true")
    tasks = settled(page)
    return size, tasks


def check_select_all_and_paste(page, fail, source):
    """Ctrl+A, Ctrl+V of 5 MB over a small text and again over the large
    one: the main thread never held 200 ms or more, and the text is the
    pasted one each time (over the large text, Ctrl+A selects all of it,
    not the window)."""
    with open(os.path.join(source, "examples", "soft_clay_pile.txt"), encoding="utf-8") as f:
        soft = f.read().replace("\r\n", "\n")
    big = ("(function (head) { var n = []; for (var i = 0; i < 80000; ++i) n.push('note ' + i +"
           " ': a line of notes after the end of the input, kept with it'); return head + '\\n' + n.join('\\n');"
           " })(%s)" % json.dumps(soft.rstrip("\n")))
    worst = None
    for _ in range(TRIES):
        page.evaluate("__check.answer = true; korvaEditor.open('soft_clay_pile.txt', %s); __check.live()"
                      ".then(function () { return true; })" % json.dumps(soft))
        size, first = select_all_and_paste(page, big)
        same = page.evaluate("korvaEditor.text().length") == size
        size2, second = select_all_and_paste(page, big.replace("note ", "memo "))
        same2 = page.evaluate("korvaEditor.text().length === %d && korvaEditor.text().indexOf('memo 1:') > 0 &&"
                              " korvaEditor.text().indexOf('note 1:') < 0" % size2)
        worst = (longest(first), longest(second), same, same2, size)
        if max(worst[:2]) < LIMIT_MS:
            break
        print("(Ctrl+A, Ctrl+V of 5 MB held the main thread %d and %d ms: once more)" % worst[:2], flush=True)
    if not worst[2] or not worst[3]:
        fail("Ctrl+A, Ctrl+V of %d characters: the text is the pasted one %r, and again over it %r" % (
            worst[4], worst[2], worst[3]))
    if max(worst[:2]) >= LIMIT_MS:
        fail("Ctrl+A, Ctrl+V of %.1f MB held the main thread %d ms, and again over it %d ms" % (
            worst[4] / 1e6, worst[0], worst[1]))
    page.evaluate("__check.answer = true; korvaEditor.open('soft_clay_pile.txt', %s); true" % json.dumps(soft))
    print("ok Ctrl+A, Ctrl+V of %.1f MB: longest tasks %d and %d ms" % (worst[4] / 1e6, worst[0], worst[1]),
          flush=True)
