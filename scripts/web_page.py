#!/usr/bin/env python3
"""Writes the one-file page: the WebAssembly module, the run function and the
worker's code go into the page's worker script; the editor's style, its
scripts, the input format's tables (python/korva/format_tables.json, written
from the reader's own tables), the examples, the template and the figure of
the signs (docs/images/sign-conventions.svg) go into the page itself, so that
it fetches nothing.
    web_page.py PAGE_DIR KORVA_JS OUTPUT_HTML [VERSION]
VERSION is the project's version, the one the command's --version prints."""
import json
import pathlib
import sys

# The editor's scripts, each before those that use it.
SCRIPTS = ["korva_api.js", "kept_input.js", "input_model.js", "field_table.js", "units_shown.js", "option_words.js", "history.js", "text_view.js", "svg_draw.js", "section_drawing.js",
           "profile_drawing.js", "py_chart.js", "section_forms.js", "form_blocks.js", "forms.js", "ratio_checks.js", "diagnostics.js", "feedback.js", "zip_store.js",
           "results_view.js", "files.js", "editor.js", "verify.js"]


def json_in_page(element_id, value):
    """A JSON data block; "</" is written "<\\/" so that no text of an example
    can close the block."""
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")
    return '<script type="application/json" id="%s">%s</script>' % (element_id, text)


def verification(root):
    """The verification suite the Verify action runs: every file of it, by its
    name from the suite's folder, as `korva --verify` reads and stamps it (no
    hidden files, no compiled Python the reference code leaves, not the
    command's code that runs it, runner/)."""
    suite = root / "verification"
    files = {}
    for path in sorted(suite.rglob("*")):
        parts = path.relative_to(suite).parts
        if parts[0] == "runner" or any(p.startswith(".") or p == "__pycache__" for p in parts) \
                or path.suffix == ".pyc" or not path.is_file():
            continue
        # The bytes as they are, line ends included: the report names each file
        # by the checksum of its bytes.
        files["/".join(parts)] = path.read_bytes().decode("utf-8")
    return files


def main() -> int:
    web, module, output = (pathlib.Path(a) for a in sys.argv[1:4])
    version = sys.argv[4] if len(sys.argv) > 4 else "(version not known)"
    root = web.resolve().parent
    worker = "\n".join(
        [module.read_text(encoding="utf-8"), (web / "korva_run.js").read_text(encoding="utf-8"),
         (web / "worker.js").read_text(encoding="utf-8")])
    # The worker's two files go into the worker; every other script into the page.
    unlisted = sorted(p.name for p in web.glob("*.js") if p.name not in SCRIPTS + ["korva_run.js", "worker.js"])
    if unlisted:
        print("web_page.py: %s not in the list of the page's scripts" % ", ".join(unlisted), file=sys.stderr)
        return 1
    scripts = [(web / name).read_text(encoding="utf-8") for name in SCRIPTS]
    for name, text in [("worker", worker)] + list(zip(SCRIPTS, scripts)):
        if "</script" in text.lower():
            print("web_page.py: %s holds a closing script tag" % name, file=sys.stderr)
            return 1
    tables = json.loads((root / "python" / "korva" / "format_tables.json").read_text(encoding="utf-8"))
    examples = {p.name: p.read_text(encoding="utf-8") for p in sorted((root / "examples").glob("*.txt"))}
    data = "\n".join([json_in_page("korva-tables", tables), json_in_page("korva-examples", examples),
                      json_in_page("korva-template", (web / "template.txt").read_text(encoding="utf-8")),
                      json_in_page("korva-version", version), json_in_page("korva-verification", verification(root))])
    # The figure of the signs, shown beside the loads form (the same file the
    # documents show).
    signs = (root / "docs" / "images" / "sign-conventions.svg").read_text(encoding="utf-8")
    data += '\n<template id="korva-signs">%s</template>' % signs
    style = "<style>\n%s</style>" % (web / "editor.css").read_text(encoding="utf-8")
    code = "\n".join("<script>\n%s</script>" % s for s in scripts)
    page = (web / "page.html").read_text(encoding="utf-8")
    for mark, text in (("<!--@KORVA_STYLE@-->", style), ("<!--@KORVA_DATA@-->", data),
                       ("<!--@KORVA_SCRIPTS@-->", code), ("/*@KORVA_WORKER@*/", worker)):
        if mark not in page:
            print("web_page.py: page.html lacks %s" % mark, file=sys.stderr)
            return 1
        page = page.replace(mark, text, 1)
    output.write_text(page, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
