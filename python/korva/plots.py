"""Figures of a run's results with matplotlib: the quantities of the
results page. Each function returns a Figure, which saves as PNG, SVG or
PDF by the file name's extension (``fig.savefig("case1.svg")``)."""
from __future__ import annotations

from collections.abc import Sequence


def _pyplot():
    import matplotlib.pyplot as plt

    return plt


def _label(df, column: str, name: str | None = None) -> str:
    unit = (df.attrs.get("units") or {}).get(column)
    text = name or column.replace("_", " ")
    return f"{text} ({unit})" if unit else text


def _mark_layers(axes, layers, tip: float) -> None:
    """Soil layers as bands across the depth charts down to the pile tip,
    each named beside the depth axis; the tip drawn as a line."""
    if layers is not None and len(layers) > 0:
        for i, row in layers.reset_index(drop=True).iterrows():
            top, bottom = float(row["top"]), min(float(row["bottom"]), tip)
            if top >= tip:
                break
            for ax in axes:
                ax.axhspan(top, bottom, color="0.92" if i % 2 == 0 else "0.97", zorder=0, lw=0)
                ax.axhline(top, color="0.55", lw=0.7, ls="--", zorder=1)
            axes[-1].text(1.03, (top + bottom) / 2, f"{int(row['layer'])}: {row['name']}", fontsize=7,
                          va="center", ha="left", wrap=True, transform=axes[-1].get_yaxis_transform(),
                          clip_on=False)
    for ax in axes:
        ax.axhline(tip, color="0.15", lw=1.0, zorder=1)
    axes[0].text(0.02, tip, "pile tip", fontsize=7, va="bottom", ha="left", transform=axes[0].get_yaxis_transform())


def _case_numbers(results, case) -> list[int]:
    if case is None:
        return [int(n) for n in results.cases["number"]]
    if isinstance(case, int):
        return [case]
    return [int(n) for n in case]


def _case_label(results, number: int) -> str:
    row = results.cases.iloc[number - 1]
    combination = row.get("combination")
    if isinstance(combination, str) and combination:
        return f"combination {number}: {combination}"
    return f"case {number}"


def plot_case(results, case: int | Sequence[int] | None = 1, *, figsize=(13, 6)):
    """Deflection, bending moment, shear and soil reaction against depth,
    from the pile head to the pile tip, with the soil layers drawn and
    named. ``case`` is a load case number, a list of them (a line per
    case on the same charts) or None for every case with a solution.
    Asked for alone, a case without solution raises LookupError; among
    several, it is left out and named in the title."""
    plt = _pyplot()
    numbers = _case_numbers(results, case)
    drawn, unsolved = [], []
    for n in numbers:
        try:
            drawn.append((n, results.nodes(n)))
        except LookupError:
            if len(numbers) == 1:
                raise
            unsolved.append(n)
    if not drawn:
        raise LookupError(f"none of load cases {', '.join(map(str, numbers))} has node results")
    fig, axes = plt.subplots(1, 4, figsize=figsize, sharey=True, constrained_layout=True)
    for k, (n, nodes) in enumerate(drawn):
        for ax, column in zip(axes, ("deflection", "moment", "shear", "soil_reaction")):
            ax.plot(nodes[column], nodes["depth"], lw=1.6, color=f"C{k % 10}", zorder=2,
                    label=_case_label(results, n))
    first = drawn[0][1]
    for ax, column, title in zip(axes, ("deflection", "moment", "shear", "soil_reaction"),
                                 ("Deflection", "Bending moment", "Shear", "Soil reaction")):
        ax.axvline(0.0, color="0.3", lw=0.6)
        ax.set_xlabel(_label(first, column))
        ax.set_title(title)
        ax.grid(True, alpha=0.3)
    # The pile ends at its tip; soil below it carries nothing and is not drawn.
    tip = max(float(nodes["depth"].max()) for _n, nodes in drawn)
    _mark_layers(axes, results.soil_layers, tip)
    head = min(0.0, min(float(nodes["depth"].min()) for _n, nodes in drawn))
    axes[0].set_ylim(tip, head)
    axes[0].set_ylabel(_label(first, "depth", "depth below pile head"))
    if len(numbers) == 1:
        row = results.cases.iloc[numbers[0] - 1]
        fig.suptitle(f"Load case {numbers[0]}: {row['condition'] or ''}".rstrip(": "))
    else:
        axes[0].legend(fontsize="small")
        title = "Load cases " + ", ".join(str(n) for n, _nodes in drawn)
        if unsolved:
            title += " (no solution: " + ", ".join(map(str, unsolved)) + ")"
        fig.suptitle(title)
    return fig


def _grid(count: int) -> tuple[int, int]:
    columns = min(count, 3)
    return (count + columns - 1) // columns, columns


def plot_py(results, *, figsize=None):
    """The p-y curves of the run at the depths asked for, one chart per
    depth (and per side on sloping ground or with a battered pile), each on
    its own axes: a soft clay and a stiff sand differ a thousandfold, and
    on shared axes one of them would be a flat line."""
    plt = _pyplot()
    curves = results.py_curves
    if curves is None or len(curves) == 0:
        raise LookupError("this run printed no p-y curves (give the input py_output_depths)")
    depth_unit = (curves.attrs.get("units") or {}).get("depth") or ""
    groups = list(curves.groupby("curve", sort=True))
    rows, columns = _grid(len(groups))
    fig, grid = plt.subplots(rows, columns, figsize=figsize or (4.2 * columns, 3.4 * rows), squeeze=False,
                             constrained_layout=True)
    cells = list(grid.flat)
    for ax, (_number, curve) in zip(cells, groups):
        first = curve.iloc[0]
        title = f"{first['depth']:g} {depth_unit}".strip()
        if first["side"]:
            title += f" ({first['side']})"
        if first["criterion"]:
            title += f"\n{first['criterion']}"
        ax.plot(curve["y"], curve["p"], marker=".", ms=3, color="C0")
        ax.set_title(title, fontsize="medium")
        ax.set_xlabel(_label(curves, "y", "deflection y"))
        ax.set_ylabel(_label(curves, "p", "soil resistance p"))
        ax.grid(True, alpha=0.3)
    for ax in cells[len(groups):]:
        fig.delaxes(ax)
    fig.suptitle("p-y curves")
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
