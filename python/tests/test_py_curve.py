"""korva.py_curve: the engine's soft clay curve against Matlock's by hand
(pu = min((3 + gamma z / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b,
p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu)."""
from __future__ import annotations

import pytest

import korva
from korva.py_curve import py_curve_answer

SITE = dict(depth=120.0, b=24.0, gamma=0.04, c=5.0, eps50=0.01)


@pytest.mark.parametrize("criterion, J", [("SoftClay", 0.5), ("SoftClyJ", 0.25)])
def test_soft_clay_points_follow_matlock(korva_command, criterion, J):
    curve = korva.py_curve(criterion, korva=korva_command, J=J, **SITE)
    assert list(curve.columns) == ["y", "p"] and len(curve) == 17
    pu = min((3.0 + 0.04 * 120.0 / 5.0 + J * 120.0 / 24.0) * 5.0 * 24.0, 9.0 * 5.0 * 24.0)
    y50 = 2.5 * 0.01 * 24.0
    for j in range(1, 17):
        r = 2.0 * (j - 1) / 15.0
        assert curve.y[j - 1] == pytest.approx(y50 * r ** 3, abs=1e-12)
        assert curve.p[j - 1] == pytest.approx(0.5 * pu * r, rel=1e-9, abs=1e-9)
    assert curve.p[16] == pytest.approx(pu, rel=1e-12)


def test_multipliers_scale_the_printed_points(korva_command):
    plain = korva.py_curve("SoftClay", korva=korva_command, **SITE)
    scaled = korva.py_curve("SoftClay", korva=korva_command, pm=0.5, ym=2.0, **SITE)
    assert list(scaled.y) == pytest.approx(list(2.0 * plain.y), rel=1e-15)
    assert list(scaled.p) == pytest.approx(list(0.5 * plain.p), rel=1e-15)


def test_a_criterion_without_a_curve_builder_is_not_available(korva_command):
    reply = py_curve_answer("Frz Soil", korva=korva_command, **SITE)
    assert reply["available"] is False and reply["error"] == "not available"
    with pytest.raises(korva.KorvaError):
        korva.py_curve("Frz Soil", korva=korva_command, **SITE)


def test_refused_values_raise(korva_command):
    with pytest.raises(korva.KorvaError, match="pile width"):
        korva.py_curve("SoftClay", korva=korva_command, **{**SITE, "b": 0.0})
