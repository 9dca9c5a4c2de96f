"""korva.study: variants on a process pool and on a Dask cluster give the
numbers of single runs; failed runs and dead workers are rows, never lost."""
from __future__ import annotations

import importlib
import os

import pandas as pd
import pytest

import korva
from conftest import PACKAGE_ROOT, TEST_DATA
from models import pipe_in_clay

STRENGTHS = [200.0, 300.0, 450.0, 700.0]


def _variations():
    return [{"soil_layers[0].undrained_strength_top": c, "sections[0].diameter": d}
            for c in STRENGTHS for d in (24.0, 30.0)]


def _single_runs(base, variations) -> pd.DataFrame:
    rows = []
    for i, change in enumerate(variations):
        results = korva.run(base.with_changes(change))
        rows.append({"variant": i, "code": results.code, **korva.study_metrics(results)})
    return pd.DataFrame(rows).set_index("variant")


def _numbers(table: pd.DataFrame) -> pd.DataFrame:
    columns = [c for c in table.columns if c.startswith("case") or c == "code"]
    return table[columns]


@pytest.mark.deadline(300, "a study on a process pool and single runs")
def test_study_on_a_process_pool_gives_the_numbers_of_single_runs(korva_command):
    base = pipe_in_clay()
    variations = _variations()
    table = korva.study(base, variations, workers=2, progress=False)
    assert list(table.index) == list(range(len(variations)))
    assert list(table["soil_layers[0].undrained_strength_top"]) == [v["soil_layers[0].undrained_strength_top"]
                                                                    for v in variations]
    assert (table["code"] == 0).all()
    pd.testing.assert_frame_equal(_numbers(table), _numbers(_single_runs(base, variations)), check_dtype=False)


@pytest.mark.deadline(300, "a study of failing variants")
def test_failed_and_refused_variants_are_rows_with_their_code_and_message(korva_command):
    base = pipe_in_clay()
    variations = [{"options.cycles_of_loading": 3.0},            # runs
                  {"soil_layers[0].undrained_strength_top": -1},  # refused before the run
                  {"sections[0].length": 100.0}]                  # the soil does not reach the tip
    # A path that names no field refuses the whole study before it runs.
    with pytest.raises(korva.KorvaInputError, match=r"soil_layers\[9\]"):
        korva.study(base, variations + [{"soil_layers[9].top": 1.0}], workers=2, progress=False)
    table = korva.study(base, variations, workers=2, progress=False)
    assert len(table) == 3
    assert table.loc[0, "code"] == 0
    assert pd.isna(table.loc[1, "code"]) and "undrained_strength_top" in table.loc[1, "message"]
    assert "pile tip" in table.loc[2, "message"]


@pytest.mark.deadline(300, "a study of a few variants")
def test_a_row_is_ok_only_when_every_case_has_a_solution_and_counts_warnings_by_kind(korva_command):
    base = pipe_in_clay()
    overloaded = base.copy()
    overloaded.load_cases.append(korva.ShearMoment(shear=400000.0))  # far beyond what the pile carries
    # Liquefied sand below its depth limit: one kind of warning, raised twice (once per case).
    liquefied = korva.KorvaInput.from_file(TEST_DATA / "valid_soil_liquefied_sand_us.txt")
    # Stops on a runtime error in load case 2.
    stopped = korva.KorvaInput.from_file(TEST_DATA / "solver_no_convergence_us.txt")
    variations = [base, overloaded, liquefied, {"soil_layers[0].undrained_strength_top": -1}, stopped]
    table = korva.study(base, variations, workers=2, progress=False)
    assert list(table["ok"]) == [True, False, True, False, False]
    assert table.loc[4, "code"] == 210
    stopped_line = table.loc[4, "message"].splitlines()[0]
    assert stopped_line.startswith("Runtime error 10")
    assert stopped_line.endswith("load case 2 has no solution (code 210)")
    # Codes stay whole numbers beside a row without one.
    assert str(table["code"].dtype) == "Int64"
    assert list(table["code"].iloc[:3]) == [0, -500, -354] and pd.isna(table.loc[3, "code"])
    assert table.loc[0, "message"] == "" and table.loc[2, "message"] == ""
    first_line = table.loc[1, "message"].splitlines()[0]
    assert "load case 4" in first_line and "-500" in first_line
    assert "load case 3" not in first_line
    assert "Runtime Error No. 9" in table.loc[1, "message"]
    assert list(table["warning_kinds"].iloc[:3]) == [0, 0, 1]
    assert list(table["warnings_raised"].iloc[:3]) == [0, 0, 2]
    assert list(table["warning_codes"].iloc[:3]) == ["", "", "-354"]
    for column in ("warning_kinds", "warnings_raised"):
        assert str(table[column].dtype) == "Int64" and pd.isna(table.loc[3, column])


@pytest.mark.deadline(120, "an empty study")
def test_an_empty_study_is_an_empty_table(korva_command):
    table = korva.study(pipe_in_clay(), [], progress=False)
    assert len(table) == 0 and "code" in table.columns


def _killer(tmp_path, korva_command) -> str:
    """A korva command that kills the worker process running it the first
    time it is given an input marked KILL-WORKER."""
    flag = tmp_path / "killed-once"
    script = tmp_path / "korva"
    script.write_text(f"""#!/bin/sh
if [ "$1" != --help ] && grep -q KILL-WORKER "$1" && [ ! -e {flag} ]; then
  touch {flag}
  kill -9 $PPID
  sleep 5
  exit 1
fi
exec {korva_command} "$@"
""")
    script.chmod(0o755)
    return str(script)


@pytest.mark.deadline(300, "a study whose worker is killed once")
def test_a_run_whose_worker_dies_is_run_again(korva_command, tmp_path):
    base = pipe_in_clay()
    variations = [{"title": ["variant", str(i)] + (["KILL-WORKER"] if i == 3 else [])} for i in range(8)]
    table = korva.study(base, variations, workers=2, korva=_killer(tmp_path, korva_command), progress=False)
    assert (tmp_path / "killed-once").exists()
    assert len(table) == 8
    assert table["code"].tolist() == [0] * 8, table[["code", "message"]]


@pytest.mark.deadline(300, "a study whose worker dies at every try of one variant")
def test_a_run_whose_worker_always_dies_is_reported(korva_command, tmp_path):
    script = tmp_path / "korva"
    script.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exec {korva_command} --help\n'
                      f'grep -q KILL-WORKER "$1" && kill -9 $PPID && sleep 5\nexec {korva_command} "$@"\n')
    script.chmod(0o755)
    base = pipe_in_clay()
    variations = [{"title": ["KILL-WORKER"] if i == 1 else ["fine"]} for i in range(3)]
    table = korva.study(base, variations, workers=1, korva=script, progress=False, attempts=2)
    assert list(table["code"].isna()) == [False, True, False]
    assert "died" in table.loc[1, "message"] and "2 times" in table.loc[1, "message"]


def _marked_korva(tmp_path, korva_command, action: str) -> str:
    """A korva command that does ``action`` (shell) before it runs an input
    marked MARKED."""
    script = tmp_path / "korva"
    script.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exec {korva_command} --help\n'
                      f'if grep -q MARKED "$1"; then {action}; fi\nexec {korva_command} "$@"\n')
    script.chmod(0o755)
    return str(script)


@pytest.mark.deadline(120, "a study of three variants of a second each on one worker")
def test_a_variant_given_behind_another_has_its_deadline_from_when_it_begins(korva_command, tmp_path):
    # A worker is given the next variant before it has ended the one it
    # runs: each run takes a second, so the third ends 3 s after it was
    # given, past the time limit, yet within it from when it began.
    script = _marked_korva(tmp_path, korva_command, "sleep 1")
    variations = [{"title": ["MARKED", str(i)]} for i in range(3)]
    table = korva.study(pipe_in_clay(), variations, workers=1, korva=script, progress=False, in_process=False,
                        timeout=1.9, attempts=1)
    assert table["code"].tolist() == [0, 0, 0], table[["words", "message"]]


@pytest.mark.deadline(120, "a study whose worker stops with variants given behind the one it runs")
def test_the_variants_behind_a_stopped_worker_are_run_by_another_without_a_try_counted(korva_command, tmp_path):
    # The marked variant stops its worker (SIGSTOP), which holds the next
    # variant given: the worker is killed, the marked variant lost (one
    # attempt), and every other variant has its row.
    script = _marked_korva(tmp_path, korva_command, "kill -STOP $PPID; exit 1")
    variations = [{"title": ["MARKED"] if i == 0 else ["fine", str(i)]} for i in range(4)]
    table = korva.study(pipe_in_clay(), variations, workers=1, korva=script, progress=False, in_process=False,
                        attempts=1)
    assert table.loc[0, "words"] == "the run was lost" and "stopped" in table.loc[0, "message"]
    assert table["code"].iloc[1:].tolist() == [0, 0, 0], table[["words", "message"]]


@pytest.mark.deadline(120, "two studies of eight variants on two workers")
def test_variants_too_large_to_be_given_ahead_wait_for_a_free_worker_and_give_the_same_table(korva_command,
                                                                                              monkeypatch):
    base = pipe_in_clay()
    ahead = korva.study(base, _variations(), workers=2, progress=False)
    monkeypatch.setattr(importlib.import_module("korva.study"), "AHEAD_BYTES", 1)
    one_at_a_time = korva.study(base, _variations(), workers=2, progress=False)
    assert ahead.drop(columns="seconds").equals(one_at_a_time.drop(columns="seconds"))
    assert ahead["ok"].all()


@pytest.mark.deadline(120, "a study given workers that died while they waited")
def test_a_study_given_workers_that_died_while_they_waited_runs_every_variant(korva_command, monkeypatch):
    from korva import _inprocess

    base = pipe_in_clay()
    korva.study(base, _variations()[:4], workers=2, progress=False)
    dead = list(_inprocess._IDLE)
    _inprocess._IDLE.clear()
    for worker in dead:
        worker.process.kill()
        worker.process.join(timeout=10)
    # Handed out as if they were alive (they die between the look and the use).
    new_worker = _inprocess.take_worker
    monkeypatch.setattr(_inprocess, "take_worker", lambda: dead.pop() if dead else new_worker())
    table = korva.study(base, _variations(), workers=2, progress=False)
    assert not dead
    assert table["ok"].tolist() == [True] * len(_variations()), table[["words", "message"]]


@pytest.fixture(scope="module")
def dask_client():
    from distributed import Client, LocalCluster

    # The workers are new processes: they import this tree's package and
    # find the command under test through the environment.
    os.environ["PYTHONPATH"] = os.pathsep.join(filter(None, [str(PACKAGE_ROOT), os.environ.get("PYTHONPATH")]))
    cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
    client = Client(cluster)
    yield client
    client.close()
    cluster.close()


@pytest.mark.deadline(400, "a study on a local Dask cluster")
def test_study_on_a_dask_cluster_gives_the_numbers_of_single_runs(korva_command, dask_client):
    base = pipe_in_clay()
    variations = _variations()
    on_dask = korva.study(base, variations, client=dask_client, progress=False)
    on_pool = korva.study(base, variations, workers=2, progress=False)
    assert (on_dask["code"] == 0).all()
    pd.testing.assert_frame_equal(_numbers(on_dask), _numbers(_single_runs(base, variations)), check_dtype=False)
    pd.testing.assert_frame_equal(on_dask.drop(columns="seconds"), on_pool.drop(columns="seconds"),
                                  check_dtype=False)


@pytest.mark.deadline(400, "a study on Dask whose worker is killed once")
def test_a_dask_worker_that_dies_has_its_run_done_again(korva_command, dask_client, tmp_path):
    base = pipe_in_clay()
    variations = [{"title": ["variant", str(i)] + (["KILL-WORKER"] if i == 2 else [])} for i in range(4)]
    table = korva.study(base, variations, client=dask_client, korva=_killer(tmp_path, korva_command),
                        progress=False)
    assert (tmp_path / "killed-once").exists()
    assert (table["code"] == 0).all(), table[["code", "message"]]


@pytest.mark.deadline(400, "a study on Dask whose workers are restarted mid-study")
def test_a_restart_of_the_dask_workers_costs_no_row(korva_command, dask_client, tmp_path):
    # Eight variants of a second each on two workers: the restart comes
    # with some rows taken and others in flight, and cancels every future.
    import threading

    script = _marked_korva(tmp_path, korva_command, "sleep 1")
    variations = [{"title": ["MARKED", str(i)]} for i in range(8)]
    restarted = []

    def restart_later():
        import time
        time.sleep(2.0)
        try:
            dask_client.restart(timeout=60)
            restarted.append(True)
        except Exception:  # noqa: BLE001 - workers that did not come back in time (a loaded machine)
            restarted.append(False)

    restarter = threading.Thread(target=restart_later)
    restarter.start()
    # A variant's time is short, so that a cluster whose workers do not come
    # back costs minutes, not hours: its variants are then lost, not raised.
    table = korva.study(pipe_in_clay(), variations, client=dask_client, korva=script, progress=False,
                        in_process=False, timeout=30, attempts=2)
    restarter.join(timeout=120)
    assert (table["code"].fillna(-1).eq(0) | table["words"].eq("the run was lost")).all(), table[["words", "message"]]
    if restarted == [True]:
        assert table["code"].tolist() == [0] * 8, table[["words", "message"]]
