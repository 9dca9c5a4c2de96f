"""Figures of a run's results with matplotlib: the quantities of the
results page. Each function returns a Figure, which saves as PNG, SVG or
PDF by the file name's extension (``fig.savefig("case1.svg")``)."""
from __future__ import annotations


def _pyplot():
    import matplotlib.pyplot as plt

    return plt


def _label(df, column: str, name: str | None = None) -> str:
    unit = (df.attrs.get("units") or {}).get(column)
    text = name or column.replace("_", " ")
    return f"{text} ({unit})" if unit else text


def _mark_layers(axes, layers) -> None:
    """Soil layers as bands across the depth charts, each named beside the depth axis."""
    if layers is None or len(layers) == 0:
        return
    for i, row in layers.reset_index(drop=True).iterrows():
        top, bottom = float(row["top"]), float(row["bottom"])
        for ax in axes:
            ax.axhspan(top, bottom, color="0.92" if i % 2 == 0 else "0.97", zorder=0, lw=0)
            ax.axhline(top, color="0.55", lw=0.7, ls="--", zorder=1)
        axes[-1].text(1.03, (top + bottom) / 2, f"{int(row['layer'])}: {row['name']}", fontsize=7, va="center",
                      ha="left", wrap=True, transform=axes[-1].get_yaxis_transform(), clip_on=False)
    for ax in axes:
        ax.axhline(float(layers["bottom"].iloc[-1]), color="0.55", lw=0.7, ls="--", zorder=1)


def plot_case(results, case: int = 1, *, figsize=(13, 6)):
    """Deflection, bending moment, shear and soil reaction against depth for
    load case ``case``, with the soil layers drawn and named."""
    plt = _pyplot()
    nodes = results.nodes(case)
    fig, axes = plt.subplots(1, 4, figsize=figsize, sharey=True, constrained_layout=True)
    for ax, column, title in zip(axes, ("deflection", "moment", "shear", "soil_reaction"),
                                 ("Deflection", "Bending moment", "Shear", "Soil reaction")):
        ax.plot(nodes[column], nodes["depth"], lw=1.6, color="C0", zorder=2)
        ax.axvline(0.0, color="0.3", lw=0.6)
        ax.set_xlabel(_label(nodes, column))
        ax.set_title(title)
        ax.grid(True, alpha=0.3)
    layers = results.soil_layers
    _mark_layers(axes, layers)
    tip = float(nodes["depth"].max())
    bottom = max(tip, float(layers["bottom"].max())) if layers is not None and len(layers) else tip
    axes[0].set_ylim(bottom, min(0.0, float(nodes["depth"].min())))
    axes[0].set_ylabel(_label(nodes, "depth", "depth below pile head"))
    row = results.cases.iloc[case - 1]
    fig.suptitle(f"Load case {case}: {row['condition'] or ''}".rstrip(": "))
    return fig


def plot_py(results, *, figsize=(8, 5.5)):
    """The p-y curves of the run at the depths asked for, one line per depth
    (and per side on sloping ground or with a battered pile)."""
    plt = _pyplot()
    curves = results.py_curves
    if curves is None or len(curves) == 0:
        raise LookupError("this run printed no p-y curves (give the input py_output_depths)")
    depth_unit = (curves.attrs.get("units") or {}).get("depth") or ""
    fig, ax = plt.subplots(figsize=figsize, constrained_layout=True)
    for _number, curve in curves.groupby("curve", sort=True):
        first = curve.iloc[0]
        label = f"{first['depth']:g} {depth_unit}".strip()
        if first["side"]:
            label += f" ({first['side']})"
        if first["criterion"]:
            label += f", {first['criterion']}"
        ax.plot(curve["y"], curve["p"], marker=".", ms=3, label=label)
    ax.set_xlabel(_label(curves, "y", "deflection y"))
    ax.set_ylabel(_label(curves, "p", "soil resistance p"))
    ax.set_title("p-y curves")
    ax.grid(True, alpha=0.3)
    ax.legend(title="Depth", fontsize="small")
    return fig


def plot_mphi(results, *, figsize=(13, 5)):
    """Moment against curvature, and bending stiffness EI against moment,
    of every pile section at each of its axial thrusts."""
    plt = _pyplot()
    table = results.moment_curvature
    if table is None or len(table) == 0:
        raise LookupError("this run computed no moment-curvature relationship")
    thrust_unit = (table.attrs.get("units") or {}).get("thrust") or ""
    fig, (left, right) = plt.subplots(1, 2, figsize=figsize, constrained_layout=True)
    for (section, _t), curve in table.groupby(["section", "thrust_number"], sort=True):
        label = f"section {section}, thrust {curve['thrust'].iloc[0]:g} {thrust_unit}".strip()
        left.plot(curve["curvature"], curve["moment"], label=label)
        right.plot(curve["moment"], curve["bending_stiffness"], label=label)
    left.set(xlabel=_label(table, "curvature"), ylabel=_label(table, "moment"), title="Moment-curvature")
    right.set(xlabel=_label(table, "moment"), ylabel=_label(table, "bending_stiffness", "EI"),
              title="Bending stiffness against moment")
    for ax in (left, right):
        ax.grid(True, alpha=0.3)
    if table.groupby(["section", "thrust_number"]).ngroups <= 12:
        left.legend(fontsize="small")
    return fig
