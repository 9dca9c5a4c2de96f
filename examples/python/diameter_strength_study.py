#!/usr/bin/python3
"""A design sweep: 200 variants of a steel pipe pile in soft clay over stiff
clay, 20 undrained strengths of the soft clay by 10 pile diameters, run on
every core (or on a Dask cluster), with a summary plot of pile-head
deflection and largest bending moment.

    /usr/bin/python3 examples/python/diameter_strength_study.py [--out DIR] [--scheduler ADDRESS]

See README.md beside this script.
"""
from __future__ import annotations

import argparse
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "python"))  # the package of this tree, if not installed

import korva  # noqa: E402


def pile() -> korva.KorvaInput:
    """A 70 ft open-ended steel pipe pile (wall D/40, Grade 50) driven through
    20 ft of soft clay into stiff clay, free head, three lateral loads with
    100 kips of axial load. US customary units: feet, inches, pounds, psf, pcf."""
    return korva.KorvaInput(
        title=["Steel pipe pile in soft clay over stiff clay", "Study of pile diameter and soft clay strength"],
        options=korva.Options(units="USCS", number_pile_increments=140, iterations_limit=200,
                              max_deflection_limit=100.0, convergence_tolerance=1e-5, print_summary_only=True),
        sections=[korva.SteelPipe(length=70.0, diameter=24.0, wall_thickness=0.6, yield_stress=50000.0,
                                  modulus=29.0e6)],
        soil_layers=[
            korva.SoftClay(top=0.0, bottom=20.0, unit_weight_top=50.0, unit_weight_bottom=55.0,
                           undrained_strength_top=400.0, undrained_strength_bottom=500.0, E50_top=0.02,
                           E50_bottom=0.02),
            korva.StiffClayNoFreeWater(top=20.0, bottom=90.0, unit_weight_top=60.0, unit_weight_bottom=65.0,
                                       undrained_strength_top=2000.0, undrained_strength_bottom=3500.0,
                                       E50_top=0.007, E50_bottom=0.005),
        ],
        load_cases=[korva.ShearMoment(shear=v, axial_load=100000.0) for v in (20000.0, 40000.0, 60000.0)],
    )


def variations(strengths, diameters) -> list[dict]:
    """The soft clay's strength at its top (rising by a quarter to its bottom) and
    the pipe diameter (its wall a fortieth of it)."""
    return [{"soil_layers[0].undrained_strength_top": float(c),
             "soil_layers[0].undrained_strength_bottom": float(1.25 * c),
             "sections[0].diameter": float(d),
             "sections[0].wall_thickness": float(d / 40.0)}
            for d in diameters for c in strengths]


def summary_plot(table, path: Path, case: int) -> None:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, (left, right) = plt.subplots(1, 2, figsize=(11, 4.5), constrained_layout=True)
    for diameter, group in table.groupby("sections[0].diameter"):
        c = group["soil_layers[0].undrained_strength_top"]
        left.plot(c, group[f"case{case}_head_deflection"], marker=".", label=f"D = {diameter:g} in")
        right.plot(c, group[f"case{case}_max_moment"] / 12000.0, marker=".", label=f"D = {diameter:g} in")
    left.set(xlabel="Undrained strength at the top of the soft clay (psf)", ylabel="Pile-head deflection (in)",
             title=f"Load case {case}: head deflection")
    right.set(xlabel="Undrained strength at the top of the soft clay (psf)", ylabel="Largest moment (ft-kips)",
              title=f"Load case {case}: largest bending moment")
    left.set_yscale("log")
    for ax in (left, right):
        ax.grid(True, alpha=0.3)
    right.legend(fontsize="small", ncol=2)
    fig.savefig(path, dpi=100)
    plt.close(fig)


def main(argv=None) -> int:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--out", type=Path, default=Path("."), help="directory for study.csv and study.png")
    p.add_argument("--scheduler", help="address of a Dask scheduler (default: a process pool on this machine)")
    p.add_argument("--workers", type=int, help="processes of the local pool (default: every core)")
    p.add_argument("--strengths", type=int, default=20, help="number of soft clay strengths")
    p.add_argument("--diameters", type=int, default=10, help="number of pile diameters")
    args = p.parse_args(argv)

    strengths = np.linspace(200.0, 1000.0, args.strengths)
    diameters = 18.0 + 3.0 * np.arange(args.diameters)
    client = None
    if args.scheduler:
        from distributed import Client

        client = Client(args.scheduler)
    table = korva.study(pile(), variations(strengths, diameters), workers=args.workers, client=client)
    if client is not None:
        client.close()

    args.out.mkdir(parents=True, exist_ok=True)
    table.to_csv(args.out / "study.csv")
    failed = table[~table["ok"]]
    unsolved = failed[(failed["code"] == -500).fillna(False)]
    print(f"{len(table)} variants: {len(failed)} not ok, {len(unsolved)} of them with a load case the pile cannot "
          "carry")
    if len(failed):
        print(failed[["code", "words", "message"]].to_string())
    # A variant with a case the pile cannot carry still has its other cases.
    summary_plot(table[table["ok"] | (table["code"] == -500).fillna(False)], args.out / "study.png", case=3)
    print(f"wrote {args.out / 'study.csv'} and {args.out / 'study.png'}")
    return 0 if failed.empty else 1


if __name__ == "__main__":
    sys.exit(main())
