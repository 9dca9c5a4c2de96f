#!/usr/bin/python3
"""Opens the one-file page in headless Chromium and calls its JavaScript API,
window.korva.run, on every example and valid fixture: the report, the
plot-data file, the runtime-message file and the results object must equal
the native command's (`korva INPUT --json FILE`); only the date of the run,
the folder it ran in and the run times may differ. Also times, loosely, what
the engine costs in the page: opening the page, a small example, and the
benchmark's input (a) against the native command run as a process.

The browser is driven over the DevTools protocol on a pipe, with the
standard library only (the driver of tests/results/check_results_page_in_browser.py).

Usage: api_in_browser.py KORVA_HTML NATIVE_KORVA SOURCE_DIR [CHROMIUM]
Exit status 0 when every check holds; the failures are printed otherwise.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "results"))
import check_results_page_in_browser as driver  # noqa: E402

# What the page must do, with room for a busy machine (a shared CI runner can
# be several times slower than a quiet one): the aims (docs/web.md, "Speed")
# are an open page in 1 s, the small example in 100 ms and input (a) within
# twice the native command's time; the test fails only far beyond them.
OPEN_LIMIT_S = 5.0
SMALL_LIMIT_MS = 1000.0
BENCH_RATIO_LIMIT = 8.0
SMALL_EXAMPLE = "soft_clay_pile.txt"
BENCH_INPUT = "pipe_soft_clay_100.txt"
TIMED_RUNS = 7

failures = []


def fail(message):
    failures.append(message)


def inputs(source):
    examples = os.path.join(source, "examples")
    data = os.path.join(source, "tests", "data")
    found = [os.path.join(examples, f) for f in os.listdir(examples) if f.endswith(".txt")]
    found += [os.path.join(data, f) for f in os.listdir(data) if f.startswith("valid_") and f.endswith(".txt")]
    return sorted(found)


def masked(text, report, folder):
    """The date of the run (from its report's "Date:" line), the folder it
    ran in, the times it took and the run identity that closes each output
    become marks, wherever they stand."""
    date = re.search(r"^ {15}Date: {2}(.*)$", report, re.M)
    out = re.sub(r"(untime.*= *)[0-9.]+( seconds)", r"\1<time>\2", text.replace(folder, "<folder>"))
    out = re.sub(r"(Run identity: )\S+", r"\1<identity>", out)
    out = re.sub(r'("run_identity": ")[^"]*', r"\1<identity>", out)
    if date and date.group(1).strip():
        out = out.replace(date.group(1), "<date>")
    return out


def masked_object(value, report, folder):
    if isinstance(value, str):
        return masked(value, report, folder)
    if isinstance(value, list):
        return [masked_object(v, report, folder) for v in value]
    if isinstance(value, dict):
        return {k: "<identity>" if k == "run_identity" and v else masked_object(v, report, folder)
                for k, v in value.items()}
    return value


def read_or_empty(path):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            return f.read()
    except FileNotFoundError:
        return ""


def native_run(korva, source, scratch):
    """The command's outputs for one input, run in a folder of its own."""
    name = os.path.basename(source)
    base = os.path.splitext(name)[0]
    folder = tempfile.mkdtemp(prefix="korva-native-", dir=scratch)
    shutil.copy(source, os.path.join(folder, name))
    subprocess.run([korva, name, "--json", base + ".json"], cwd=folder, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=300)
    out = {part: read_or_empty(os.path.join(folder, base + suffix))
           for part, suffix in (("report", ".report.txt"), ("plot", ".plot.txt"), ("messages", ".messages.txt"))}
    text = read_or_empty(os.path.join(folder, base + ".json"))
    out["results"] = json.loads(text) if text else None
    out["folder"] = folder
    return out


def native_seconds(korva, source, scratch):
    """The best wall time of the command on one input, each run a fresh
    process writing its results JSON, as the page writes its results."""
    folder = tempfile.mkdtemp(prefix="korva-timed-", dir=scratch)
    name = os.path.basename(source)
    shutil.copy(source, os.path.join(folder, name))
    times = []
    for _ in range(TIMED_RUNS):
        start = time.perf_counter()
        subprocess.run([korva, name, "--json", "out.json"], cwd=folder, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)
        times.append(time.perf_counter() - start)
    return min(times)


RUN = r"""
(async function () {
  const start = performance.now();
  const run = await window.korva.run(%s, {name: %s});
  return JSON.stringify({ms: performance.now() - start, run: run});
})()
"""


def page_run(tab, text, name):
    reply = tab.send("Runtime.evaluate", {"expression": RUN % (json.dumps(text), json.dumps(name)),
                                          "awaitPromise": True, "returnByValue": True})["result"]
    if "exceptionDetails" in reply:
        raise RuntimeError("window.korva.run failed on %s: %r" % (name, reply["exceptionDetails"]))
    return json.loads(reply["result"]["value"])


def blank(tab):
    tab.send("Page.navigate", {"url": "about:blank"})
    tab.browser.wait_for(lambda m: m.get("method") == "Page.loadEventFired" and m.get("sessionId") == tab.session)


def first_difference(want, got):
    want_lines, got_lines = want.split("\n"), got.split("\n")
    for number, (w, g) in enumerate(zip(want_lines, got_lines), 1):
        if w != g:
            return "line %d:\n  native: %s\n  page:   %s" % (number, w, g)
    return "%d lines natively, %d in the page" % (len(want_lines), len(got_lines))


def compare(name, native, page):
    for part in ("report", "plot", "messages"):
        want = masked(native[part], native["report"], native["folder"])
        got = masked(page.get(part, ""), page.get("report", ""), "/run")
        if want != got:
            fail("%s: %s differs at %s" % (name, part, first_difference(want, got)))
    if page.get("results") is None:
        fail("%s: no results object" % name)
    elif masked_object(native["results"], native["report"], native["folder"]) != \
            masked_object(page["results"], page["report"], "/run"):
        want = json.dumps(masked_object(native["results"], native["report"], native["folder"]), indent=1)
        got = json.dumps(masked_object(page["results"], page["report"], "/run"), indent=1)
        fail("%s: results object differs at %s" % (name, first_difference(want, got)))
    for key in ("code", "words"):
        if key not in page:
            fail("%s: the run gives no %r" % (name, key))


def read_text(path):
    with open(path, encoding="utf-8", newline="") as f:
        return f.read()


def main():
    page, korva, source = [os.path.abspath(a) for a in sys.argv[1:4]]
    chromium = sys.argv[4] if len(sys.argv) > 4 else shutil.which("chromium") or "/usr/bin/chromium"
    driver.TIMEOUT = 300.0
    scratch = tempfile.mkdtemp(prefix="korva-api-")
    browser = None
    measured = {}
    try:
        natives = {path: native_run(korva, path, scratch) for path in inputs(source)}
        browser = driver.Browser(chromium, os.path.join(scratch, "profile"))
        tab = driver.Tab(browser)
        # The best of three openings, each from scratch, and of several runs
        # below: what the machine allows when nothing else gets in the way.
        opened = []
        for _ in range(3):
            blank(tab)
            start = time.perf_counter()
            tab.open(page)
            opened.append(time.perf_counter() - start)
        measured["open_s"] = min(opened)
        if tab.evaluate("typeof window.korva === 'object' && typeof window.korva.run === 'function'") is not True:
            raise RuntimeError("the page has no window.korva.run")
        matched = 0
        for path, native in natives.items():
            name = os.path.basename(path)
            before = len(failures)
            result = page_run(tab, read_text(path), name)
            compare(name, native, result["run"])
            matched += len(failures) == before
        print("window.korva.run equals the command on %d of %d inputs" % (matched, len(natives)))

        small = os.path.join(source, "examples", SMALL_EXAMPLE)
        measured["small_ms"] = min(page_run(tab, read_text(small), SMALL_EXAMPLE)["ms"]
                                                 for _ in range(TIMED_RUNS))
        bench = os.path.join(source, "bench", "data", BENCH_INPUT)
        measured["bench_ms"] = min(page_run(tab, read_text(bench), BENCH_INPUT)["ms"]
                                                 for _ in range(TIMED_RUNS))
        measured["bench_native_ms"] = 1000.0 * native_seconds(korva, bench, scratch)
        print("page opened in %.0f ms; %s ran in %.1f ms; %s in %.1f ms in the page, %.1f ms as a native process"
              % (1000.0 * measured["open_s"], SMALL_EXAMPLE, measured["small_ms"], BENCH_INPUT,
                 measured["bench_ms"], measured["bench_native_ms"]))
        if measured["open_s"] > OPEN_LIMIT_S:
            fail("the page took %.1f s to open" % measured["open_s"])
        if measured["small_ms"] > SMALL_LIMIT_MS:
            fail("%s took %.0f ms in the page" % (SMALL_EXAMPLE, measured["small_ms"]))
        if measured["bench_ms"] > BENCH_RATIO_LIMIT * measured["bench_native_ms"]:
            fail("%s took %.1f ms in the page, %.1f times the native %.1f ms" % (
                BENCH_INPUT, measured["bench_ms"], measured["bench_ms"] / measured["bench_native_ms"],
                measured["bench_native_ms"]))
        for e in tab.errors():
            fail("page: %s" % e)
    except driver.STOPPED_BY as e:
        fail("check stopped: %r" % (e,))
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    driver.print_failures(failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
