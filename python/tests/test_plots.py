"""Figures of the results page: the charts hold every point of their table,
name their units, mark the soil layers, and save as PNG, SVG and PDF."""
from __future__ import annotations

import matplotlib
import pytest

import korva
from conftest import EXAMPLES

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


def test_py_chart_draws_each_curve(special):
    fig = special.plot_py()
    curves = special.py_curves
    lines = fig.axes[0].get_lines()
    assert len(lines) == curves["curve"].nunique() == 3
    assert sorted(len(line.get_xdata()) for line in lines) == sorted(curves.groupby("curve").size())
    assert fig.axes[0].get_xlabel().endswith("(in)") and fig.axes[0].get_ylabel().endswith("(lb/in)")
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
