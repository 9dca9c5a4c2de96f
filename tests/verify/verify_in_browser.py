"""The page's Verify button in headless Chromium: a click runs the suite in
the page's worker and shows the report, every case agreeing. The report is
the one `korva --verify --html` writes on the same suite: the same tally and
the same rows of groups and cases, numbers, verdicts and charts, byte for
byte, and the same checksum of the suite's files (only the rest of the
stamp, which names the engine, the machine and the date, differs).
    verify_in_browser.py KORVA_HTML SOURCE_DIR [KORVA [CHROMIUM]]"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "results"))
import check_results_page_in_browser as driver  # noqa: E402

DEADLINE_S = 240.0


def rows(html):
    """The report's rows of groups and of cases, in order."""
    return re.findall(r'<tbody class="(?:group|case)">.*?</tbody>', html, re.S)


def suite_checksum(html):
    """The stamp's checksum of the suite's files."""
    m = re.search(r"<dt>SHA-256 of the suite</dt><dd[^>]*>(.*?)</dd>", html)
    return m[1] if m else None


def command_report(korva, source, scratch):
    """The tally and the page of `korva --verify` on the source tree's suite."""
    page = os.path.join(scratch, "verify.html")
    run = subprocess.run([korva, "--verify", "--html", page], capture_output=True, text=True, timeout=300,
                         env=dict(os.environ, KORVA_VERIFICATION_SUITE=os.path.join(source, "verification")))
    assert run.returncode == 0, (run.returncode, run.stdout, run.stderr)
    with open(page, encoding="utf-8") as f:
        return run.stdout.strip().splitlines()[-1], f.read()


def main():
    page, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    korva = sys.argv[3] if len(sys.argv) > 3 else None
    chromium = sys.argv[4] if len(sys.argv) > 4 else shutil.which("chromium") or "/usr/bin/chromium"
    cases = len([f for f in os.listdir(os.path.join(source, "verification", "cases")) if f.endswith(".ref")])
    driver.TIMEOUT = 300.0
    scratch = tempfile.mkdtemp(prefix="korva-verify-page-")
    browser = None
    try:
        browser = driver.Browser(chromium, os.path.join(scratch, "profile"))
        tab = driver.Tab(browser)
        tab.open(page)
        tab.evaluate("document.getElementById('verify').click(), true")
        start = time.monotonic()
        status = ""
        progress = set()
        while time.monotonic() - start < DEADLINE_S:
            status = tab.evaluate("document.getElementById('status').textContent")
            if (status or "").startswith("Verifying: input "):
                progress.add(status)
            if re.fullmatch(r"\d+ of \d+ cases agree", status or "") or "could not run" in (status or ""):
                break
            time.sleep(0.5)
        print(status)
        assert status == "%d of %d cases agree" % (cases, cases), status
        assert progress, "no progress was shown"
        shown = tab.evaluate("document.getElementById('results-frame').srcdoc")
        assert len(re.findall(r'<tr class="case"', shown)) == cases
        assert tab.evaluate("document.getElementById('results').hidden") is False
        errors = tab.errors()
        assert not errors, errors
        if korva:
            tally, written = command_report(korva, source, scratch)
            assert status == tally, (status, tally)
            # The page carries the suite's files byte for byte.
            assert suite_checksum(written) and suite_checksum(shown) == suite_checksum(written), \
                (suite_checksum(shown), suite_checksum(written))
            mine, theirs = rows(shown), rows(written)
            assert len(theirs) > cases, len(theirs)
            for a, b in zip(mine, theirs):
                assert a == b, (a, b)
            assert len(mine) == len(theirs), (len(mine), len(theirs))
            print("the page's report has the command's %d rows" % len(theirs))
        else:
            print("no command given: the report is not compared with korva --verify")
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
