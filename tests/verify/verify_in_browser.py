"""The page's Verify button in headless Chromium: a click runs the suite in
the page and shows the table, every case agreeing, as many rows as the
suite has cases.
    verify_in_browser.py KORVA_HTML SOURCE_DIR [CHROMIUM]"""
import os
import re
import shutil
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "results"))
import check_results_page_in_browser as driver  # noqa: E402

DEADLINE_S = 240.0


def main():
    page, source = os.path.abspath(sys.argv[1]), sys.argv[2]
    chromium = sys.argv[3] if len(sys.argv) > 3 else shutil.which("chromium") or "/usr/bin/chromium"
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
        while time.monotonic() - start < DEADLINE_S:
            status = tab.evaluate("document.getElementById('status').textContent")
            if re.fullmatch(r"\d+ of \d+ cases agree", status or "") or "could not run" in (status or ""):
                break
            time.sleep(0.5)
        print(status)
        assert status == "%d of %d cases agree" % (cases, cases), status
        rows = tab.evaluate("(document.getElementById('results-frame').srcdoc.match(/<tr class=\"case\"/g) || []).length")
        assert rows == cases, rows
        assert tab.evaluate("document.getElementById('results').hidden") is False
        errors = tab.errors()
        assert not errors, errors
    finally:
        if browser:
            browser.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
