"""korva.py_curve: the engine's soft clay curve against Matlock's by hand
(pu = min((3 + gamma z / c + J z / b) c b, 9 c b), y50 = 2.5 E50 b,
p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu)."""
from __future__ import annotations

import pytest

import korva
from korva.py_curve import py_curve_answer

SITE = dict(depth=120.0, b=24.0, gamma=0.04, c=5.0, E50=0.01)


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


def test_user_curve_is_read_at_the_printed_deflections(korva_command):
    # The points y = 0, 0.5, 2.0 in with p = 0, 100, 250 lb/in: p = 200 y to
    # 0.5 in, 100 + 100 (y - 0.5) to 2 in, then 250; printed at fractions of b.
    fractions = [0, 0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                 0.01, 0.01125, 0.0125, 0.01375, 0.015, 0.04, 0.075, 0.1]
    curve = korva.py_curve("User p-y", korva=korva_command, depth=120.0, b=24.0,
                           y=[0.0, 0.5, 2.0], p=[0.0, 100.0, 250.0])
    for j, f in enumerate(fractions):
        y = 24.0 * f
        p = 200.0 * y if y <= 0.5 else (100.0 + 100.0 * (y - 0.5) if y <= 2.0 else 250.0)
        assert curve.y[j] == pytest.approx(y, rel=1e-15, abs=1e-15)
        assert curve.p[j] == pytest.approx(p, rel=1e-12, abs=1e-12)


@pytest.mark.parametrize("values, problem", [
    (dict(y=[0.0, 1.0]), "same length"),
    (dict(y=[0.0, 1.0], p=[0.0]), "same length"),
    (dict(y=[float(j) for j in range(51)], p=[float(j) for j in range(51)]), "at most 50"),
])
def test_user_curve_lists_that_do_not_make_a_curve_are_refused(korva_command, values, problem):
    reply = py_curve_answer("User p-y", korva=korva_command, depth=120.0, b=24.0, **values)
    assert reply["available"] is False and problem in reply["error"]


@pytest.mark.parametrize("N, psf", [(10.0, ((0.083467 * 10 + 2.000777) * 10 - 12.642774) * 10 + 90.689977),
                                    (3.0, 0.0), (20.0, 742.4853369999999)])
def test_hybrid_sand_takes_its_residual_strength_from_the_blow_count(korva_command, N, psf):
    # The correlation of the residual strength with the blow count (psf),
    # none below 5, constant above 16; the curve is the one the strength gives.
    site = dict(depth=60.0, b=24.0, gamma=0.04, E50=0.01, N=N)
    by_count = py_curve_answer("HyLiqSnd", korva=korva_command, **site)
    given = py_curve_answer("HyLiqSnd", korva=korva_command, residual_strength=psf / 144.0, **site)
    assert by_count["error"] is None and given["error"] is None
    assert by_count["p"] == pytest.approx(given["p"], rel=1e-12, abs=1e-12)
    assert by_count["y"] == given["y"]
