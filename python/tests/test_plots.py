"""Figures of the results page: the charts hold every point of their table,
name their units, mark the soil layers, and save as PNG, SVG and PDF."""
from __future__ import annotations

import matplotlib
import pytest

import korva
from conftest import EXAMPLES
from models import pipe_in_clay

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


@pytest.fixture(scope="module")
def special(korva_command):
    return korva.run(EXAMPLES / "special_analyses.txt")


def test_case_chart_draws_every_node_with_units_and_layers(special, tmp_path):
    fig = special.plot_case(1)
    nodes = special.nodes(1)
    axes = fig.axes
    assert len(axes) == 4
    for ax, unit in zip(axes, ("(in)", "(in-lb)", "(lb)", "(lb/in)")):
        data_line = max(ax.get_lines(), key=lambda line: len(line.get_xdata()))
        assert len(data_line.get_xdata()) == len(nodes)
        assert ax.get_xlabel().endswith(unit)
    assert axes[0].get_ylabel().endswith("(ft)")
    texts = " ".join(t.get_text() for ax in axes for t in ax.texts)
    for name in special.soil_layers["name"]:
        assert name in texts
    for suffix, magic in (("png", b"\x89PNG"), ("svg", b"<?xml"), ("pdf", b"%PDF")):
        path = tmp_path / f"case1.{suffix}"
        fig.savefig(path)
        assert path.read_bytes().startswith(magic)
    plt.close(fig)


def _data_lines(ax):
    """The lines of results on a chart (not the zero line, the layer tops or the tip)."""
    return [line for line in ax.get_lines() if len(line.get_xdata()) > 2]


def test_case_chart_ends_at_the_pile_tip_not_the_bottom_of_the_soil(special):
    tip = float(special.nodes(1)["depth"].max())
    assert tip < float(special.soil_layers["bottom"].max())  # a 60 ft pile in 80 ft of soil
    fig = special.plot_case(1)
    for ax in fig.axes:
        assert max(ax.get_ylim()) == pytest.approx(tip)
        bands = [patch.get_path().vertices[:, 1] for patch in ax.patches]
        assert bands and max(float(y.max()) for y in bands) <= tip
    plt.close(fig)


def test_case_chart_draws_several_cases_and_names_those_without_solution(korva_command):
    model = pipe_in_clay()
    model.load_cases.append(korva.ShearMoment(shear=400000.0))  # no solution
    results = korva.run(model)
    fig = results.plot_case([1, 3])
    for ax in fig.axes:
        lines = _data_lines(ax)
        assert [len(line.get_xdata()) for line in lines] == [len(results.nodes(1)), len(results.nodes(3))]
    assert [t.get_text() for t in fig.axes[0].get_legend().get_texts()] == ["case 1", "case 3"]
    # Every case: the one without solution left out and named.
    fig_all = results.plot_case(None)
    assert len(_data_lines(fig_all.axes[1])) == 3
    assert "no solution: 4" in fig_all._suptitle.get_text()
    with pytest.raises(LookupError):
        results.plot_case(4)
    plt.close("all")


def test_py_chart_draws_each_curve_on_its_own_axes(special):
    fig = special.plot_py()
    curves = special.py_curves
    groups = list(curves.groupby("curve"))
    assert len(fig.axes) == len(groups) == 3
    for ax, (_n, curve) in zip(fig.axes, groups):
        (line,) = ax.get_lines()
        assert len(line.get_xdata()) == len(curve)
        # Each chart is scaled to its own curve, however small beside the others.
        low, high = ax.get_ylim()
        assert curve["p"].max() <= high <= curve["p"].max() + 0.1 * (curve["p"].max() - min(0.0, curve["p"].min()))
        assert f"{curve['depth'].iloc[0]:g}" in ax.get_title()
        assert ax.get_xlabel().endswith("(in)") and ax.get_ylabel().endswith("(lb/in)")
    plt.close(fig)


def test_moment_curvature_chart_draws_each_section_and_thrust(korva_command):
    results = korva.run(EXAMPLES / "section_properties_only.txt")
    fig = results.plot_mphi()
    table = results.moment_curvature
    curves = table.groupby(["section", "thrust_number"]).ngroups
    left, right = fig.axes
    assert len(left.get_lines()) == len(right.get_lines()) == curves
    assert left.get_xlabel().endswith("(rad/in)") and right.get_ylabel().endswith("(kip-in^2)")
    plt.close(fig)


def test_charts_of_what_a_run_did_not_compute_say_so(korva_command):
    results = korva.run(EXAMPLES / "soft_clay_pile.txt")
    with pytest.raises(LookupError, match="no p-y curves"):
        results.plot_py()
