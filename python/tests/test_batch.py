"""python3 -m korva batch: many input files run side by side, a summary CSV."""
from __future__ import annotations

import os
import shutil
import subprocess
import sys

import pandas as pd

import korva

from conftest import EXAMPLES, PACKAGE_ROOT, TEST_DATA


def _batch(args, cwd, korva_command):
    env = dict(os.environ, PYTHONPATH=str(PACKAGE_ROOT), KORVA_EXECUTABLE=korva_command)
    return subprocess.run([sys.executable, "-m", "korva", "batch", *args], cwd=cwd, env=env, capture_output=True,
                          text=True, timeout=600)


def test_batch_runs_every_file_and_writes_a_summary(korva_command, tmp_path):
    names = ["soft_clay_pile.txt", "lrfd_pile.txt", "nonlinear_shaft_si.txt"]
    for name in names:
        shutil.copy(EXAMPLES / name, tmp_path / name)
    shutil.copy(TEST_DATA / "report_cycles_6000.txt", tmp_path / "bad.txt")
    proc = _batch([*names, "bad.txt", "-j", "2", "--summary", "summary.csv", "-q"], tmp_path, korva_command)
    # The worst run sets the status: an input error is 3, as for korva itself.
    assert proc.returncode == 3, proc.stderr
    summary = pd.read_csv(tmp_path / "summary.csv")
    assert list(summary["file"]) == [*names, "bad.txt"]
    assert list(summary["code"]) == [0, 0, 0, 128]
    # Each file's pile-head results, as a run of it alone gives them.
    alone_results = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command)
    assert summary.loc[0, "case3_head_deflection"] == alone_results.cases.loc[2, "head_deflection"]
    assert "Input Data Error No. 28" in summary.loc[3, "message"]
    for name in names:
        stem = name[:-4]
        for suffix in ("report", "plot", "messages"):
            assert (tmp_path / f"{stem}.{suffix}.txt").stat().st_size > 0
        assert korva.Results.from_json(tmp_path / f"{stem}.results.json").code == 0
    # The same outputs as korva run on the file itself.
    alone = tmp_path / "alone"
    alone.mkdir()
    shutil.copy(EXAMPLES / "soft_clay_pile.txt", alone)
    subprocess.run([korva_command, "soft_clay_pile.txt"], cwd=alone, capture_output=True)
    assert (alone / "soft_clay_pile.plot.txt").read_text() == (tmp_path / "soft_clay_pile.plot.txt").read_text()


def test_batch_puts_outputs_in_a_directory_and_refuses_clashing_names(korva_command, tmp_path):
    (tmp_path / "a").mkdir()
    (tmp_path / "b").mkdir()
    shutil.copy(EXAMPLES / "soft_clay_pile.txt", tmp_path / "a" / "pile.txt")
    shutil.copy(EXAMPLES / "steel_pipe_pile.txt", tmp_path / "b" / "pile.txt")
    proc = _batch(["a/pile.txt", "b/pile.txt", "--out", "out"], tmp_path, korva_command)
    assert proc.returncode == 64 and "overwrite" in proc.stderr
    proc = _batch(["a/pile.txt", "--out", "out", "-q"], tmp_path, korva_command)
    assert proc.returncode == 0, proc.stderr
    assert (tmp_path / "out" / "pile.report.txt").is_file()
    assert not (tmp_path / "a" / "pile.report.txt").exists()


def test_batch_reports_a_missing_file(korva_command, tmp_path):
    proc = _batch(["nothing.txt"], tmp_path, korva_command)
    assert proc.returncode == 64 and "nothing.txt" in proc.stderr
