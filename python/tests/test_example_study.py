"""The worked study of examples/python runs end to end on a small grid."""
from __future__ import annotations

import importlib.util

import pandas as pd
import pytest

from conftest import REPO


@pytest.mark.deadline(600, "the worked parameter study")
def test_the_worked_study_runs(korva_command, tmp_path):
    module_spec = importlib.util.spec_from_file_location("diameter_strength_study",
                                                         REPO / "examples" / "python" / "diameter_strength_study.py")
    study = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(study)
    status = study.main(["--out", str(tmp_path), "--strengths", "3", "--diameters", "2", "--workers", "2"])
    table = pd.read_csv(tmp_path / "study.csv", index_col="variant")
    assert len(table) == 6
    assert status == (0 if table["ok"].all() else 1)
    # Stronger clay, smaller head deflection, for each diameter.
    for _d, group in table.groupby("sections[0].diameter"):
        deflections = group.sort_values("soil_layers[0].undrained_strength_top")["case3_head_deflection"]
        assert deflections.dropna().is_monotonic_decreasing
    # The thinnest pile in the weakest clay cannot carry the largest load.
    assert table.loc[0, "code"] == -500 and pd.isna(table.loc[0, "case3_head_deflection"])
    assert (tmp_path / "study.png").read_bytes().startswith(b"\x89PNG")
