"""The code blocks of docs/python.md run, one after the other, as written."""
from __future__ import annotations

import os
import re
import shutil

from conftest import EXAMPLES, PACKAGE_ROOT, REPO


def test_the_guide_runs(korva_command, tmp_path, monkeypatch):
    text = (REPO / "docs" / "python.md").read_text()
    blocks = re.findall(r"```python\n(.*?)```", text, flags=re.S)
    assert len(blocks) >= 10
    shutil.copytree(EXAMPLES, tmp_path / "examples")
    monkeypatch.chdir(tmp_path)
    # Dask's workers are new processes: they import this tree's package.
    monkeypatch.setenv("PYTHONPATH", os.pathsep.join(filter(None, [str(PACKAGE_ROOT), os.environ.get("PYTHONPATH")])))
    namespace: dict = {}
    for i, block in enumerate(blocks):
        try:
            exec(compile(block, f"docs/python.md block {i + 1}", "exec"), namespace)
        except Exception as e:
            raise AssertionError(f"block {i + 1} of docs/python.md fails:\n{block}") from e
