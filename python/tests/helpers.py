"""Running input texts with the korva command for comparisons."""
from __future__ import annotations

import re
import subprocess
import tempfile
from pathlib import Path

_CLOCK_LINE = re.compile(r"Date:|Time:|^ *Run identity: ")


def without_run_identity(data):
    """A run's results JSON (parsed) without the run identity, which every
    run has of its own: to compare the results of two runs."""
    return {k: v for k, v in data.items() if k != "run_identity"} if isinstance(data, dict) else data


def engine_outputs(korva: str, text: str | bytes, name: str = "in.txt") -> tuple[int, list[str], list[str]]:
    """Exit status, report lines without the date and time, and plot-data
    lines; neither with the run identity that closes them."""
    with tempfile.TemporaryDirectory(prefix="korva-test-") as d:
        path = Path(d) / name
        path.write_bytes(text.encode("utf-8") if isinstance(text, str) else text)
        proc = subprocess.run([korva, name], cwd=d, capture_output=True, text=True, timeout=300)
        stem = path.stem
        report = (Path(d) / f"{stem}.report.txt").read_text(errors="replace").splitlines()
        plot = (Path(d) / f"{stem}.plot.txt").read_text(errors="replace").splitlines()
        # korva names the files from the root: the folder differs run to run.
        folder = f"{Path(d).resolve()}/"
    return (proc.returncode, [line for line in report if not _CLOCK_LINE.search(line) and line != folder],
            [line for line in plot if not _CLOCK_LINE.search(line)])


# The page's gutter (page/diagnostics.js) run in node: the script reads the
# run (results, error stream and report) on its standard input and prints the
# kind and line of each mark; its argument is diagnostics.js.
PAGE_GUTTER = """
const fs = require('fs'), vm = require('vm'), path = require('path');
// The page's scripts with the format tables it carries, which hold the
// engine's table of messages.
const web = path.dirname(process.argv[1]);
const tables = fs.readFileSync(path.join(web, '..', 'python', 'korva', 'format_tables.json'), 'utf8');
globalThis.document = { getElementById: () => ({ textContent: tables }) };
const D = vm.runInThisContext(fs.readFileSync(path.join(web, 'input_model.js'), 'utf8') + '\\n' +
                              fs.readFileSync(process.argv[1], 'utf8') + '\\nKorvaDiagnostics;');
const run = JSON.parse(fs.readFileSync(0, 'utf8'));
console.log(JSON.stringify(D.collect(run, 'in.txt', {}).map((m) => [m.kind, m.line])));
"""
