"""Results: the JSON of a run as DataFrames with units, checked against the
input that produced them (statics at the pile head, the node count, the
thrust list, the printed depths) rather than against the reader itself."""
from __future__ import annotations

import os
import shutil
import signal
import subprocess

import numpy as np
import pandas as pd
import pytest

import korva
from conftest import EXAMPLES, TEST_DATA
from models import pipe_in_clay, pipe_in_clay_si


def test_head_values_follow_from_the_load_cases(korva_command):
    model = pipe_in_clay()
    model.load_cases = [korva.ShearMoment(shear=15000.0, moment=2.0e5),
                        korva.DeflectionMoment(deflection=0.5, moment=0.0),
                        korva.ShearSlope(shear=20000.0, slope=0.0)]
    results = korva.run(model)
    assert results.ok and results.code == 0
    for n in (1, 2, 3):
        nodes = results.nodes(n)
        # One node per increment and one more, from the head to the tip.
        assert len(nodes) == model.options.number_pile_increments + 1
        assert nodes["depth"].iloc[0] == 0.0 and nodes["depth"].iloc[-1] == pytest.approx(60.0)
        assert results.cases.loc[n - 1, "head_deflection"] == pytest.approx(nodes["deflection"].iloc[0])
    first, second, third = (results.nodes(n) for n in (1, 2, 3))
    # The head takes the given shear and moment, deflection or slope.
    assert first["shear"].iloc[0] == pytest.approx(15000.0, rel=1e-6)
    assert first["moment"].iloc[0] == pytest.approx(2.0e5, rel=1e-6)
    assert second["deflection"].iloc[0] == pytest.approx(0.5, rel=1e-6)
    assert results.cases.loc[2, "head_rotation"] == pytest.approx(0.0, abs=1e-12)
    # A free head: no moment at the head, and none at the free tip either.
    assert abs(second["moment"].iloc[0]) < 1e-3 * second["moment"].abs().max()
    assert abs(first["moment"].iloc[-1]) < 1e-3 * first["moment"].abs().max()
    # The largest moment and its depth agree with the node table.
    row = results.cases.loc[0]
    at = first["moment"].abs().idxmax()
    assert abs(row["max_moment"]) == pytest.approx(first["moment"].abs().max(), rel=1e-6)
    assert row["max_moment_depth"] == pytest.approx(first["depth"].iloc[at], abs=0.5)


def test_units_follow_the_unit_system(korva_command):
    us = korva.run(pipe_in_clay())
    si = korva.run(pipe_in_clay_si())
    assert us.units["system"] == "US customary" and si.units["system"] == "SI"
    assert us.nodes(1).attrs["units"]["depth"] == "ft" and si.nodes(1).attrs["units"]["depth"] == "m"
    assert us.nodes(1).attrs["units"]["moment"] == "in-lb" and si.nodes(1).attrs["units"]["moment"] == "kN-m"
    assert si.nodes(1)["shear"].iloc[0] == pytest.approx(50.0, rel=1e-6)
    assert list(si.soil_layers["top"]) == [0.0] and list(si.soil_layers["bottom"]) == [20.0]


def test_section_curves_hold_the_thrusts_of_the_cases_and_ei_is_moment_over_curvature(korva_command):
    results = korva.run(EXAMPLES / "nonlinear_shaft_us.txt")
    table = results.moment_curvature
    # Axial loads of 200000 and 100000 lb: thrusts of 100 and 200 kip.
    assert sorted(table["thrust"].unique()) == [100.0, 200.0]
    assert table.attrs["units"]["thrust"] == "kip"
    bending = table[table["curvature"] > 0]
    np.testing.assert_allclose(bending["bending_stiffness"], bending["moment"] / bending["curvature"], rtol=1e-4)
    assert results.sections.loc[0, "kind"] == "nonlinear"


def test_moment_demand_sets_each_case_against_the_nominal_moment_at_its_axial_load(korva_command):
    results = korva.run(EXAMPLES / "nonlinear_shaft_us.txt")
    demand = results.moment_demand
    assert demand.attrs["units"]["max_moment"] == "in-lb"
    curves = results.moment_curvature.groupby("thrust")["nominal_moment"].first()
    for _, row in demand.iterrows():
        nodes = results.nodes(int(row["case"]))
        assert row["max_moment"] == nodes["moment"].abs().max() or row["max_moment"] == -nodes["moment"].abs().max()
        # The section tables are in kip units, the pile's in pounds.
        axial_kip = results.cases.loc[int(row["case"]) - 1, "axial_load"] / 1000.0
        assert row["capacity"] == pytest.approx(1000.0 * curves[axial_kip], rel=1e-9)
        assert row["ratio"] == pytest.approx(abs(row["max_moment"]) / row["capacity"], rel=1e-12)
        assert row["level"] == ("reached" if row["ratio"] >= 1 else "near" if row["ratio"] >= 0.9 else "below")


def test_special_analyses_give_their_tables(korva_command):
    special = korva.run(EXAMPLES / "special_analyses.txt")
    assert sorted(special.py_curves["depth"].unique()) == [5.0, 15.0, 40.0]
    assert (special.py_curves.groupby("curve")["y"].first() == 0.0).all()
    assert special.stiffness is not None and len(special.stiffness) == 5
    assert list(special.length_study["case"].unique()) == [1]
    assert special.pushover is None and special.buckling is None
    both = korva.run(EXAMPLES / "pushover_and_buckling.txt")
    assert set(both.pushover["head"]) == {"pinned", "fixed"}
    assert both.buckling.attrs["capacity"] is not None
    lrfd = korva.run(EXAMPLES / "lrfd_pile.txt")
    assert lrfd.lrfd_check is not None and len(lrfd.cases) == 4
    assert set(lrfd.lrfd_check.select_dtypes(object).stack()) & {"Pass", "FAIL", "No Check"}


def test_a_failed_run_holds_its_error_block(korva_command):
    results = korva.run(TEST_DATA / "report_cycles_6000.txt")
    assert not results.ok and results.exit_status == 3
    block = results.errors.iloc[0]
    assert block["kind"] == "input" and block["number"] == 28
    assert "2 to 5,000" in block["problem"] and block["solution"]
    assert "Input Data Error No. 28" in results.error
    assert results.missing


def test_a_case_without_solution_has_no_nodes(korva_command):
    model = pipe_in_clay()
    model.load_cases.append(korva.ShearMoment(shear=400000.0))  # far beyond what the pile carries
    results = korva.run(model)
    # Completed, but not ok: a case without solution is a failed run.
    assert not results.ok and results.code == -500
    with pytest.raises(korva.KorvaAnalysisError, match="load case 4") as caught:
        results.raise_for_error()
    assert caught.value.field == "load_cases[3]" and caught.value.line is not None
    unsolved = results.cases[~results.cases["converged"]]
    assert len(unsolved) >= 1
    assert list(unsolved["number"]) == [4]
    with pytest.raises(LookupError):
        results.nodes(4)
    assert len(results.nodes(3)) == 101
    assert unsolved["head_deflection"].isna().all()


def test_results_from_a_json_file_match_a_run(korva_command, tmp_path):
    (tmp_path / "pile.txt").write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    subprocess.run([korva_command, "pile.txt", "--json", "r.json"], cwd=tmp_path, capture_output=True, check=True)
    from_file = korva.Results.from_json(tmp_path / "r.json")
    from_run = korva.run(EXAMPLES / "soft_clay_pile.txt")
    pd.testing.assert_frame_equal(from_file.nodes(2), from_run.nodes(2))
    assert from_file.code == from_run.code == 0


def test_a_korva_without_json_still_gives_the_code_and_the_files(korva_command, tmp_path):
    # An older korva: no --json in its help; results hold the code and texts, and say why no tables.
    old = tmp_path / "korva"
    old.write_text(f'#!/bin/sh\n[ "$1" = --help ] && exit 0\nexec {korva_command} "$@"\n')
    old.chmod(0o755)
    results = korva.run(EXAMPLES / "soft_clay_pile.txt", korva=old)
    assert results.code == 0 and results.ok and "Line 1" in results.plot_data
    with pytest.raises(LookupError, match="no results JSON"):
        results.summary


@pytest.mark.parametrize("step, settled_to", [("4", "later"), ("-3", "earlier")])
def test_a_set_left_half_placed_by_a_killed_run_is_settled_when_read(korva_command, tmp_path, step, settled_to):
    """A run killed as its outputs are put in place leaves them half moved,
    with its journal: a read of the names finishes the placement when it was
    decided (killed among the moves) and undoes it when not (killed while it
    kept the earlier files aside), and reads one run's set."""
    (tmp_path / "p.txt").write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    args = [korva_command, "p.txt", "--json", "p.results.json"]

    def read():
        return korva.Results.from_run(tmp_path, "p", 0, "", "", json_name="p.results.json", kept=None, elapsed=None)

    def staging():
        return [p for p in tmp_path.iterdir() if p.name.startswith(".korva-") and p.is_dir()]

    subprocess.run(args, cwd=tmp_path, capture_output=True, check=True)
    earlier = read().run_identity
    killed = subprocess.run(args, cwd=tmp_path, capture_output=True,
                            env={**os.environ, "KORVA_TEST_KILL_AT_PLACEMENT_STEP": step})
    assert killed.returncode == -signal.SIGKILL
    assert staging(), "the killed run left no journal"
    results = read()
    assert (results.run_identity == earlier) == (settled_to == "earlier")
    for suffix in ("report", "plot", "messages"):
        assert (tmp_path / f"p.{suffix}.txt").read_text().rstrip().endswith(results.run_identity), suffix
    assert results.ok and len(results.nodes(1)) > 0
    assert not staging()


def test_outputs_of_two_runs_are_refused_naming_each_file_and_its_run(korva_command, tmp_path):
    """Files of two runs under one set's names (one copied over from another
    run's) are refused, each file named with its run; a whole set reads."""
    for folder in (tmp_path, tmp_path / "other"):
        folder.mkdir(exist_ok=True)
        (folder / "p.txt").write_bytes((EXAMPLES / "soft_clay_pile.txt").read_bytes())
    args = [korva_command, "p.txt", "--json", "p.results.json"]

    def read():
        return korva.Results.from_run(tmp_path, "p", 0, "", "", json_name="p.results.json", kept=None, elapsed=None)

    subprocess.run(args, cwd=tmp_path, capture_output=True, check=True)
    earlier = read().run_identity
    subprocess.run(args, cwd=tmp_path / "other", capture_output=True, check=True)
    shutil.copyfile(tmp_path / "other" / "p.report.txt", tmp_path / "p.report.txt")
    later = (tmp_path / "p.report.txt").read_text().split("Run identity: ")[-1].strip()
    assert earlier and later and later != earlier
    with pytest.raises(korva.KorvaRunError) as refused:
        read()
    said = str(refused.value)
    assert f"report p.report.txt is of run {later}" in said, said
    assert f"results JSON p.results.json is of run {earlier}" in said, said
    subprocess.run(args, cwd=tmp_path, capture_output=True, check=True)
    whole = read()
    assert whole.run_identity == (tmp_path / "p.plot.txt").read_text().split("Run identity: ")[-1].strip()
    assert whole.ok and len(whole.nodes(1)) > 0
