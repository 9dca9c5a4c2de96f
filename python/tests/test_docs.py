"""The code blocks of docs/python.md run, one after the other, as written;
a block that is a script of its own runs as a script, in a process of its
own, as a reader who copies it would run it."""
from __future__ import annotations

import os
import re
import shutil
import subprocess
import sys

from conftest import EXAMPLES, PACKAGE_ROOT, REPO

MAIN_GUARD = 'if __name__ == "__main__":'


def _run_script(block: str, number: int, directory) -> None:
    name = re.match(r"# (\w+\.py)", block)
    assert name, f"block {number} of docs/python.md is a script: its first line must name it (# name.py)"
    script = directory / name.group(1)
    script.write_text(block)
    # A script without its guard would start clusters without end: the
    # time limit turns that into a failure.
    proc = subprocess.run([sys.executable, script.name], cwd=directory, capture_output=True, text=True,
                          timeout=180)
    assert proc.returncode == 0, f"block {number} of docs/python.md ({script.name}) fails:\n{proc.stderr}"


def test_the_guide_runs(korva_command, tmp_path, monkeypatch):
    text = (REPO / "docs" / "python.md").read_text()
    blocks = re.findall(r"```python\n(.*?)```", text, flags=re.S)
    assert len(blocks) >= 10
    shutil.copytree(EXAMPLES, tmp_path / "examples")
    monkeypatch.chdir(tmp_path)
    # Dask's workers and the scripts are new processes: they import this tree's package.
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join(filter(None, [str(PACKAGE_ROOT), os.environ.get("PYTHONPATH")])))
    namespace: dict = {}
    scripts = 0
    for i, block in enumerate(blocks):
        if MAIN_GUARD in block:
            _run_script(block, i + 1, tmp_path)
            scripts += 1
            continue
        try:
            exec(compile(block, f"docs/python.md block {i + 1}", "exec"), namespace)
        except Exception as e:
            raise AssertionError(f"block {i + 1} of docs/python.md fails:\n{block}") from e
    # The study on Dask is such a script, and it ran to its table.
    assert scripts >= 1
    assert (tmp_path / "dask_study.csv").is_file()
