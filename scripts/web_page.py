#!/usr/bin/env python3
"""Writes the one-file page: the WebAssembly module, the run function and the
worker's code go into the page's worker script.
    web_page.py APP_WEB_DIR KORVA_JS OUTPUT_HTML"""
import pathlib
import sys


def main() -> int:
    web, module, output = (pathlib.Path(a) for a in sys.argv[1:4])
    worker = "\n".join(
        [module.read_text(encoding="utf-8"), (web / "korva_run.js").read_text(encoding="utf-8"),
         (web / "worker.js").read_text(encoding="utf-8")])
    if "</script" in worker.lower():
        print("web_page.py: the worker's code holds a closing script tag", file=sys.stderr)
        return 1
    page = (web / "page.html").read_text(encoding="utf-8").replace("/*@KORVA_WORKER@*/", worker)
    output.write_text(page, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
