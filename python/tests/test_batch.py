"""python3 -m korva batch: many input files run side by side, a summary CSV."""
from __future__ import annotations

import os
import re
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
    assert summary.loc[0, "case3_head_deflection [in]"] == alone_results.cases.loc[2, "head_deflection"]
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
    # Alike but for the run identity that closes each file.
    assert (alone / "soft_clay_pile.plot.txt").read_text().split("Run identity: ")[0] == \
        (tmp_path / "soft_clay_pile.plot.txt").read_text().split("Run identity: ")[0]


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


def _files(folder) -> set[str]:
    return {str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file()}


def test_batch_runs_the_inputs_of_a_folder_and_never_its_own_outputs(korva_command, tmp_path):
    inputs = tmp_path / "inputs"
    (inputs / "sub").mkdir(parents=True)
    shutil.copy(EXAMPLES / "soft_clay_pile.txt", inputs)
    shutil.copy(EXAMPLES / "nonlinear_shaft_si.txt", inputs)
    # An editor's byte-order mark before the signature: still an input, as for korva.
    (inputs / "marked.txt").write_bytes(b"\xef\xbb\xbf" + (EXAMPLES / "steel_pipe_pile.txt").read_bytes())
    (inputs / "notes.txt").write_text("Piles for the north abutment\n")
    shutil.copy(EXAMPLES / "lrfd_pile.txt", inputs / "sub")
    runs = ["inputs/marked.txt", "inputs/nonlinear_shaft_si.txt", "inputs/soft_clay_pile.txt"]

    proc = _batch(["inputs", "--summary", "first.csv"], tmp_path, korva_command)
    assert proc.returncode == 0, proc.stderr
    assert "notes.txt" in proc.stderr
    first = pd.read_csv(tmp_path / "first.csv")
    assert list(first["file"]) == runs and (first["code"] == 0).all()
    after_first = _files(inputs)
    assert "marked.results.json" in after_first and "sub/lrfd_pile.report.txt" not in after_first

    # Again over the folder, and over every file in it as a shell's * gives
    # them: the outputs of the first batch are not inputs.
    everything = sorted(str(p.relative_to(tmp_path)) for p in inputs.iterdir() if p.is_file())
    for args in (["inputs"], everything):
        proc = _batch([*args, "--summary", "again.csv", "-q"], tmp_path, korva_command)
        assert proc.returncode == 0, proc.stderr
        again = pd.read_csv(tmp_path / "again.csv")
        pd.testing.assert_frame_equal(again.drop(columns="time [s]"), first.drop(columns="time [s]"))
        assert _files(inputs) == after_first

    proc = _batch(["inputs", "-r", "-q", "--summary", "all.csv"], tmp_path, korva_command)
    assert proc.returncode == 0, proc.stderr
    assert list(pd.read_csv(tmp_path / "all.csv")["file"]) == runs + ["inputs/sub/lrfd_pile.txt"]

    (tmp_path / "empty").mkdir()
    proc = _batch(["empty"], tmp_path, korva_command)
    assert proc.returncode == 64 and "no Korva input" in proc.stderr


def test_batch_summary_heads_every_quantity_with_its_unit(korva_command, tmp_path):
    for name in ("soft_clay_pile.txt", "nonlinear_shaft_si.txt"):
        shutil.copy(EXAMPLES / name, tmp_path / name)
    proc = _batch(["soft_clay_pile.txt", "nonlinear_shaft_si.txt", "-q", "--summary", "summary.csv"], tmp_path,
                  korva_command)
    assert proc.returncode == 0, proc.stderr
    summary = pd.read_csv(tmp_path / "summary.csv")
    quantities = [c for c in summary.columns if c.startswith("case") and not c.endswith("_converged")]
    assert quantities and all(re.search(r" \[[^]]+\]$", c) for c in quantities), quantities
    assert "time [s]" in summary.columns
    # US and SI inputs fill columns of their own units; no column mixes them.
    us, si = summary.iloc[0], summary.iloc[1]
    assert pd.isna(si["case1_head_deflection [in]"]) and pd.isna(us["case1_head_deflection [m]"])
    alone = korva.run(EXAMPLES / "nonlinear_shaft_si.txt", korva=korva_command).cases
    assert alone.attrs["units"]["head_deflection"] == "m"
    assert si["case1_head_deflection [m]"] == alone.loc[0, "head_deflection"]
    assert si["case2_max_moment [kN-m]"] == alone.loc[1, "max_moment"]
    us_alone = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=korva_command).cases
    assert us["case3_max_moment_depth [ft]"] == us_alone.loc[2, "max_moment_depth"]


def _outputs(folder, stem) -> dict[str, bytes]:
    return {p.name: p.read_bytes() for p in folder.iterdir() if p.name.startswith(f"{stem}.") and
            p.name != f"{stem}.txt"}


def test_batch_refuses_inputs_whose_outputs_share_names_before_running_any(korva_command, tmp_path):
    shutil.copy(EXAMPLES / "soft_clay_pile.txt", tmp_path / "pile.txt")
    shutil.copy(EXAMPLES / "lrfd_pile.txt", tmp_path / "pile.dat")
    proc = _batch([".", "--summary", "summary.csv", "-j", "1"], tmp_path, korva_command)
    assert proc.returncode == 64
    assert "pile.dat" in proc.stderr and "pile.txt" in proc.stderr and "overwrite" in proc.stderr
    assert sorted(p.name for p in tmp_path.iterdir()) == ["pile.dat", "pile.txt"]
    # Nor is a summary written over an input or an output.
    (tmp_path / "pile.dat").unlink()
    for summary in ("pile.txt", "pile.report.txt"):
        proc = _batch([".", "--summary", summary, "-j", "1"], tmp_path, korva_command)
        assert proc.returncode == 64 and f"the summary {summary} would overwrite" in proc.stderr
    assert sorted(p.name for p in tmp_path.iterdir()) == ["pile.txt"]


def test_a_lost_run_leaves_no_earlier_outputs_beside_its_input(korva_command, tmp_path):
    shutil.copy(EXAMPLES / "soft_clay_pile.txt", tmp_path / "pile.txt")
    proc = _batch(["pile.txt", "-q", "-j", "1"], tmp_path, korva_command)
    assert proc.returncode == 0, proc.stderr
    earlier = _outputs(tmp_path, "pile")
    assert len(earlier) == 4
    # The input changes, and its next run is lost (stopped after its time).
    hanging = tmp_path / "hanging-korva"
    hanging.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exec {korva_command} --help\nsleep 30\n')
    hanging.chmod(0o755)
    proc = _batch(["pile.txt", "-q", "-j", "1", "--korva", str(hanging), "--timeout", "0.5", "--summary", "summary.csv"],
                  tmp_path, korva_command)
    assert proc.returncode == 5, proc.stderr
    assert _outputs(tmp_path, "pile") == {}
    row = pd.read_csv(tmp_path / "summary.csv").iloc[0]
    assert not row["ok"] and "did not finish within" in row["message"]
    assert "earlier outputs of this input were removed" in row["message"]


_LIMITED_BATCH = """
import os, resource, signal, sys
sys.path.insert(0, {package!r})
import korva._placing as placing
from korva.batch import main
signal.signal(signal.SIGXFSZ, signal.SIG_IGN)   # a write past the limit fails with EFBIG
real, calls, batch = placing._place, [], os.getpid()

def limited(*args, **kwargs):
    if os.getpid() != batch:   # a worker keeping a run's files for the batch
        return real(*args, **kwargs)
    calls.append(args)
    if len(calls) > 1:   # the outputs of the first input only
        return real(*args, **kwargs)
    soft, hard = resource.getrlimit(resource.RLIMIT_FSIZE)
    resource.setrlimit(resource.RLIMIT_FSIZE, (30000, hard))
    try:
        return real(*args, **kwargs)
    finally:
        resource.setrlimit(resource.RLIMIT_FSIZE, (soft, hard))

placing._place = limited
sys.exit(main(sys.argv[1:]))
"""


def test_a_batch_whose_folder_fills_keeps_the_earlier_outputs_and_says_so(korva_command, tmp_path):
    for name in ("a.txt", "b.txt"):
        shutil.copy(EXAMPLES / "soft_clay_pile.txt", tmp_path / name)
    proc = _batch([".", "-q", "-j", "2"], tmp_path, korva_command)
    assert proc.returncode == 0, proc.stderr
    earlier = {stem: _outputs(tmp_path, stem) for stem in ("a", "b")}
    # Placing a's outputs meets a file-size limit (the plot-data file is the
    # largest); b's go through.
    env = dict(os.environ, PYTHONPATH=str(PACKAGE_ROOT), KORVA_EXECUTABLE=korva_command)
    proc = subprocess.run([sys.executable, "-c", _LIMITED_BATCH.format(package=str(PACKAGE_ROOT)), ".", "-q", "-j",
                           "2", "--summary", "summary.csv"], cwd=tmp_path, env=env, capture_output=True, text=True,
                          timeout=600)
    assert proc.returncode == 7, proc.stderr
    assert "a.txt could not be put in place" in proc.stderr and "Traceback" not in proc.stderr
    assert _outputs(tmp_path, "a") == earlier["a"]
    later_b = _outputs(tmp_path, "b")
    assert set(later_b) == set(earlier["b"]) and later_b != earlier["b"]
    identities = {re.findall(r"Run identity: (\S+)", later_b[f"b.{kind}.txt"].decode())[-1]
                  for kind in ("report", "plot", "messages")}
    assert len(identities) == 1
    summary = pd.read_csv(tmp_path / "summary.csv")
    assert list(summary["file"]) == ["a.txt", "b.txt"] and list(summary["ok"]) == [False, True]
    assert "could not be put in place" in summary.loc[0, "message"]
    assert not any(p.name.startswith(".korva-place-") for p in tmp_path.iterdir())


def test_a_batch_whose_runs_cannot_be_made_says_so_in_its_summary(tmp_path, monkeypatch):
    import korva.batch

    shutil.copy(EXAMPLES / "soft_clay_pile.txt", tmp_path / "pile.txt")
    (tmp_path / "pile.report.txt").write_text("the report of an earlier batch\n")

    def broken_pool(*args, **kwargs):
        raise OSError(11, "Resource temporarily unavailable")

    monkeypatch.setattr(korva.batch, "run_tasks", broken_pool)
    status = korva.batch.main([str(tmp_path / "pile.txt"), "-q", "--summary", str(tmp_path / "summary.csv")])
    assert status == korva.batch.BATCH_FAILED_STATUS == 7
    row = pd.read_csv(tmp_path / "summary.csv").iloc[0]
    assert not row["ok"] and "the runs could not be made" in row["message"]
    assert not (tmp_path / "pile.report.txt").exists()
