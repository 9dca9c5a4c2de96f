"""korva.verify(): the suite from Python, a row per case."""
from __future__ import annotations

import korva


def test_verify_gives_a_row_per_case_and_every_case_agrees():
    frame = korva.verify()
    assert len(frame) >= 60
    assert frame["case"].is_unique
    assert set(frame["verdict"]) == {"agrees"}, frame[frame["verdict"] != "agrees"][["case", "problem"]]
    assert frame.attrs["all_agree"] is True
    assert len(frame.attrs["engine_sha256"]) == 64
    assert {"closed form", "published formula", "textbook", "statics"} <= set(frame["kind"])
    within = (frame["difference"].abs() <= frame["allowed"])
    assert within.all()


def test_verify_of_a_missing_engine_raises(tmp_path):
    import pytest
    with pytest.raises(korva.KorvaError):
        korva.verify(engine=tmp_path / "no-such-library.so")
