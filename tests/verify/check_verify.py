"""Runs korva --verify and checks what it says and writes.

  check_verify.py KORVA SUITE                    every case agrees (exit 0),
                                                 the JSON and HTML report it
  check_verify.py KORVA SUITE --engine LIB --expect-group G --expect-case C
                                                 a wrong engine: exit 1, the
                                                 group G's line counts a case
                                                 that disagrees, and a case
                                                 named C... is named
"""
from __future__ import annotations

import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path


class Rows(HTMLParser):
    def __init__(self) -> None:
        super().__init__()
        self.cases: list[str] = []
        self.curves = 0

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "tr" and a.get("class") == "case":
            self.cases.append(a.get("data-case", ""))
        if tag == "svg":
            self.curves += 1


def sha256(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()


def check_stamp(report: dict, suite: Path, text: str, page: str, terminal: str) -> None:
    """The stamp names by its checksum every file a verdict depends on: the
    engine, the command, each file of the suite; the checksums over them are
    sha256sum's over its list; each case names its input file; the three
    forms of the report carry the same stamp."""
    assert report["command_sha256"] == sha256(Path(report["command"])), "the command's checksum"
    # The code that runs the suite (runner/, in a source tree) is stamped as
    # the command, not as a file of the suite.
    on_disk = sorted(str(p.relative_to(suite)) for p in suite.rglob("*") if p.is_file()
                     and "__pycache__" not in p.parts and not p.name.startswith(".") and p.suffix != ".pyc"
                     and p.relative_to(suite).parts[0] != "runner")
    listed = [f["file"] for f in report["suite_files"]]
    assert listed == on_disk, set(listed) ^ set(on_disk)
    assert all(f["sha256"] == sha256(suite / f["file"]) for f in report["suite_files"])
    suite_lines = "".join(f"{f['sha256']}  {f['file']}\n" for f in report["suite_files"])
    whole = f"{report['engine_sha256']}  {report['engine']}\n{report['command_sha256']}  {report['command']}\n" + suite_lines
    assert report["suite_sha256"] == hashlib.sha256(suite_lines.encode()).hexdigest()
    assert report["all_sha256"] == hashlib.sha256(whole.encode()).hexdigest()
    assert whole in text, "the text report lists the files as sha256sum prints them"
    flat_text = " ".join(text.split())
    flat_page = " ".join(page.replace("<wbr>", "").split())
    for r in report["results"]:
        assert r["input_file"] == "inputs/" + r["input"] and r["input_sha256"] == sha256(suite / r["input_file"]), r["case"]
        assert f"input inputs/{r['input']}" in flat_text and f"inputs/{r['input']}" in flat_page, r["case"]
    for key in ("engine_sha256", "command_sha256", "suite_sha256", "all_sha256"):
        assert report[key] in text and report[key] in terminal and report[key] in page, key
    scope = report["scope"]
    assert all(scope[k] for k in ("verified", "units", "not_verified")), scope
    for words in (scope["units"], scope["not_verified"], "Sign-off", "Checked by (name)", "Signature"):
        assert words in flat_text and words in flat_page, words
    assert set(report["sign_off"]) >= {"checked_by", "checked_date", "approved_by", "approved_date"}


def main(argv: list[str]) -> int:
    korva, suite = argv[0], Path(argv[1])
    rest = argv[2:]
    opts = dict(zip(rest[::2], rest[1::2]))
    records = sorted((suite / "cases").glob("*.ref"))
    if "--cannot-run" in opts:
        # An engine that is no library, or a suite folder without cases: exit 2,
        # and the reason on the error stream.
        with tempfile.TemporaryDirectory() as tmp:
            not_library = Path(tmp) / "libkorva.so.1"
            not_library.write_text("not a library\n")
            for args, env_suite, words in ((["--engine", str(not_library)], str(suite), "cannot load the engine library"),
                                           (["--engine", str(Path(tmp) / "none.so")], str(suite), "no engine library"),
                                           ([], tmp, "no verification suite")):
                run = subprocess.run([korva, "--verify", *args], capture_output=True, text=True, timeout=120,
                                     env=dict(os.environ, KORVA_VERIFICATION_SUITE=env_suite))
                assert run.returncode == 2, (args, run.returncode, run.stdout, run.stderr)
                assert words in run.stderr, (args, run.stderr)
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        json_path, html_path, text_path = Path(tmp) / "v.json", Path(tmp) / "v.html", Path(tmp) / "v.txt"
        cmd = [korva, "--verify", "--json", str(json_path), "--html", str(html_path), "--text", str(text_path)]
        if "--engine" in opts:
            cmd += ["--engine", opts["--engine"]]
        run = subprocess.run(cmd, capture_output=True, text=True, timeout=240,
                             env=dict(os.environ, KORVA_VERIFICATION_SUITE=str(suite)))
        out = run.stdout
        print(out, run.stderr)
        last = out.strip().splitlines()[-1]
        m = re.fullmatch(r"(\d+) of (\d+) cases agree", last)
        assert m, f"last line {last!r}"
        agree, total = int(m[1]), int(m[2])
        assert total == len(records) >= 60, (total, len(records))
        report = json.loads(json_path.read_text())
        for key in ("korva_version", "engine", "engine_sha256", "machine", "date"):
            assert report[key], key
        assert report["engine_sha256"] == hashlib.sha256(Path(report["engine"]).read_bytes()).hexdigest()
        assert report["cases"] == total and report["cases_agree"] == agree
        check_stamp(report, suite, text_path.read_text(), html_path.read_text(), out)
        kinds = {r["kind"] for r in report["results"]}
        assert {"closed form", "published formula", "textbook", "statics"} <= kinds, kinds
        for r in report["results"]:
            for key in ("checks", "source", "parameters", "quantity", "unit", "expected", "computed", "difference",
                        "tolerance", "why", "verdict"):
                assert key in r, (r["case"], key)
            assert r["parameters"] and r["why"] and r["source"] and r["unit"], r["case"]
        page = Rows()
        page.feed(html_path.read_text())
        assert page.cases == [r["case"] for r in report["results"]] or sorted(page.cases) == sorted(
            r["case"] for r in report["results"]), "the page's rows are the report's cases"
        assert page.curves == sum(1 for r in report["results"] if "reference_curve" in r)
        if "--expect-group" not in opts:
            assert run.returncode == 0, run.returncode
            assert agree == total
            assert all(r["verdict"] == "agrees" for r in report["results"])
            return 0
        assert run.returncode == 1, run.returncode
        group = opts["--expect-group"].replace("_", " ")
        line = next(l for l in out.splitlines() if l.startswith(group + ":"))
        g = re.search(r"(\d+) of\s+(\d+) cases agree", line)
        assert int(g[1]) < int(g[2]), line
        named = re.findall(r"disagrees: (\S+):", out)
        assert any(n.startswith(opts["--expect-case"]) for n in named), named
        wrong = {r["case"] for r in report["results"] if r["verdict"] != "agrees"}
        assert wrong and all(any(r["case"] == w and r["group"] == group for r in report["results"]) for w in wrong
                             if w.startswith(opts["--expect-case"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
