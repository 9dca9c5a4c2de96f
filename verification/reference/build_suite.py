"""Writes the verification suite: an input file per problem (inputs/) and a
reference record per case (cases/), every expected value computed here by
the suite's own reference code, never taken from a Korva run.

  python3 build_suite.py          write the suite beside this folder
  python3 build_suite.py --check  recompute it and fail on any difference
"""
from __future__ import annotations

import math
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import beam  # noqa: E402
import py_curves as pyc  # noqa: E402
import sections as sec  # noqa: E402
from suite_format import Case  # noqa: E402

SUITE = HERE.parent


# ---------------------------------------------------------------- inputs

def options(*, increments: int, cyclic: int = 0, print_py: bool = False, modifiers: bool = False,
            layering: bool = False, kmatrix: bool = False, pushover: bool = False, buckling: bool = False,
            lrfd: bool = False, eionly: bool = False, units: str = "USCS", tip_shear: bool = False,
            distributed: str = "NO", soil_movement: str = "NO", convergence: str = "1.0E-5", iterations: int = 200,
            deflection_limit: str = "100.0") -> str:
    yn = lambda v: "YES" if v else "NO"
    loading = f"Loading CYCLIC\n{cyclic}" if cyclic else "Loading STATIC"
    return f"""OPTIONS
Units {units}
ComputeEIOnly {yn(eionly)}
UseLRFD {yn(lrfd)}
{loading}
NumberPileIncrements
{increments}
IterationsLimit
{iterations}
MaxDeflectionLimit
{deflection_limit}
ConvergenceTolerance
{convergence}
PrintSummaryOnly NO
1
PrintNarrowReport NO
PrintPYCurves {yn(print_py)}
UsePYModifiers {yn(modifiers)}
UseLayeringCorrection {yn(layering)}
UseinSoilsofSameType NO
UseOpppositeDirectionLoadforBatterandSoilMovement YES
UseDistributedLoading {distributed}
UseSoilMovement {soil_movement}
UseTipShear {yn(tip_shear)}
ComputeKmatrix {yn(kmatrix)}
ComputePushover {yn(pushover)}
ComputePileBuckling {yn(buckling)}
ComputeShearCapacity NO
ComputeInteraction NO
END OPTIONS
"""


def elastic_section(length_ft: float, E: float, width: float, area: float, inertia: float) -> str:
    return f"""SECTIONS
1
1
11
{length_ft:g}
2
{E:g}
{width:g}
{width:g}
{area:.10g}
{area:.10g}
{inertia:.10g}
{inertia:.10g}
"""


def input_text(title: str, body: str) -> str:
    return f"KORVAP10  Verification: {title}\nTITLE\n{title}\nA problem of the Korva verification suite\n\n\n\n{body}END\n"


def level_ground() -> str:
    return "PILE BATTER AND SLOPE\n0\n0\n"


# The elastic pile of the pile group: a 24 in shaft of EI 5.8e10 lb-in2.
E_STEEL = 29.0e6
B = 24.0
I_PILE = 2000.0
A_PILE = math.pi * B * B / 4.0
EI = E_STEEL * I_PILE


class Suite:
    def __init__(self) -> None:
        self.inputs: dict[str, str] = {}
        self.cases: list[Case] = []

    def add_input(self, name: str, text: str) -> str:
        assert name not in self.inputs or self.inputs[name] == text, name
        self.inputs[name] = text
        return name

    def add(self, **kw) -> None:
        self.cases.append(Case(**kw))


def fmt(v: float) -> str:
    return f"{v:.6g}"


# ---------------------------------------------------------------- pile

def pile_cases(s: Suite) -> None:
    k_sub = 100.0                      # lb/in3
    ks = k_sub * B                     # lb/in2, the soil modulus
    beta = (ks / (4.0 * EI)) ** 0.25
    V, M = 10000.0, 1.0e6
    common = [f"EI = {EI:.4g} lb-in2 (E 29,000,000 psi, I {I_PILE:g} in4)", f"width b = {B:g} in",
              f"subgrade modulus k = {k_sub:g} lb/in3 (soil modulus k b = {ks:g} lb/in2)"]

    def constant(name: str, L_ft: float, n: int, load_lines: str, title: str) -> str:
        body = (options(increments=n) + elastic_section(L_ft, E_STEEL, B, A_PILE, I_PILE)
                + f"SOIL LAYERS\n1\n16 0.0 {L_ft:g}\n60.0 {k_sub:g}\n60.0 {k_sub:g}\n" + level_ground()
                + load_lines)
        return s.add_input(name, input_text(title, body))

    def refine(head, L_in, n, exact, kind, kfun=lambda x: ks, Q=0.0):
        """The finite-difference error of the case's mesh and of one twice as fine."""
        f1 = beam.finite_differences(EI, kfun, L_in, n, Q, head=head)[kind]
        f2 = beam.finite_differences(EI, kfun, L_in, 2 * n, Q, head=head)[kind]
        e1, e2 = abs(f1 / exact - 1.0), abs(f2 / exact - 1.0)
        return e1, e2

    def tol_from(e1: float, e2: float, floor: float = 0.001) -> tuple[str, str]:
        t = max(floor, 3.0 * e1)
        why = (f"finite differences: the same model solved by the reference code at the case's mesh departs "
               f"{100 * e1:.3g} % from the closed form, at a mesh twice as fine {100 * e2:.3g} % (the error falls "
               f"as h squared); tolerance three times the first, at least {100 * floor:.2g} % for printed digits")
        return f"{100 * t:.3g} %", why

    # Long pile, constant subgrade, 100 ft, 500 increments.
    L_ft, n = 100.0, 500
    L = L_ft * FT
    long_in = constant("pile_constant_long.txt", L_ft, n,
                       f"LOADING\n3\n1 1 {V:g} 0.0 0.0 0\n2 2 {V:g} 0.0 0.0 0\n3 1 0.0 {M:g} 0.0 0\n",
                       "long elastic pile in a constant subgrade: free head, fixed head, head moment")
    params = common + [f"length L = {L_ft:g} ft (beta L = {beta * L:.3g}: long)", f"{n} increments"]
    free = beam.ConstantSubgrade(EI, ks, L, head=("shear", V, "moment", 0.0))
    fixed = beam.ConstantSubgrade(EI, ks, L, head=("shear", V, "slope", 0.0))
    hm = beam.ConstantSubgrade(EI, ks, L, head=("shear", 0.0, "moment", M))
    src = "Hetenyi (1946), Beams on Elastic Foundation: the finite beam with free ends, exact"
    rows = [
        ("free-head-deflection", "Free head, shear V: head deflection (2 V beta / k b for a long pile)", free, ("shear", V, "moment", 0.0),
         "deflection", "head deflection", "in", "summary 1 head_deflection", [f"head shear V = {V:g} lb", "head moment 0"]),
        ("free-head-rotation", "Free head, shear V: head rotation (-2 V beta^2 / k b)", free, ("shear", V, "moment", 0.0),
         "slope", "head rotation", "rad", "summary 1 head_rotation", [f"head shear V = {V:g} lb", "head moment 0"]),
        ("fixed-head-deflection", "Fixed head, shear V: head deflection (V beta / k b)", fixed, ("shear", V, "slope", 0.0),
         "deflection", "head deflection", "in", "summary 2 head_deflection", [f"head shear V = {V:g} lb", "head slope 0"]),
        ("fixed-head-moment", "Fixed head, shear V: head moment (-V / 2 beta)", fixed, ("shear", V, "slope", 0.0),
         "moment", "moment at the head", "in-lb", "node 2 moment 0", [f"head shear V = {V:g} lb", "head slope 0"]),
        ("head-moment-deflection", "Head moment M alone: head deflection (2 M beta^2 / k b)", hm, ("shear", 0.0, "moment", M),
         "deflection", "head deflection", "in", "summary 3 head_deflection", ["head shear 0", f"head moment M = {M:g} in-lb"]),
        ("head-moment-rotation", "Head moment M alone: head rotation (-4 M beta^3 / k b)", hm, ("shear", 0.0, "moment", M),
         "slope", "head rotation", "rad", "summary 3 head_rotation", ["head shear 0", f"head moment M = {M:g} in-lb"]),
    ]
    for cid, title, sol, head, kind, quantity, unit, extract, extra in rows:
        exact = sol.value(kind, 0.0)
        e1, e2 = refine(head, L, n, exact, kind)
        tol, why = tol_from(e1, e2)
        s.add(case=f"pile-long-{cid}", group="Pile", title=title,
              checks="the finite-difference solution of an elastic pile against the exact beam on an elastic foundation",
              kind="closed form", source=src, input=long_in, parameters=params + extra, quantity=quantity, unit=unit,
              extract=extract, expected=exact, tolerance=tol, why=why)
    mmax, xmax = free.max_abs("moment")
    s.add(case="pile-long-free-head-max-moment", group="Pile",
          title="Free head, shear V: largest moment (0.3224 V / beta at pi / 4 beta)",
          checks="the largest bending moment along the pile", kind="closed form", source=src, input=long_in,
          parameters=params + [f"head shear V = {V:g} lb"], quantity="largest moment", unit="in-lb",
          extract="summary 1 max_moment", expected=mmax, tolerance="0.3 %",
          why=f"the largest nodal moment of a mesh of {L / n:g} in near the exact peak at {xmax / 12:.3g} ft; the "
              "moment is flat there, so node placement costs under 0.01 %, and the finite differences about as much as the deflection")

    # Short pile: beta L about 1.5, nearly rigid.
    Ls_ft, ns = 12.5, 250
    Ls = Ls_ft * FT
    short_in = constant("pile_constant_short.txt", Ls_ft, ns, f"LOADING\n1\n1 1 {V:g} 0.0 0.0 0\n",
                        "short elastic pile in a constant subgrade, free head")
    short = beam.ConstantSubgrade(EI, ks, Ls, head=("shear", V, "moment", 0.0))
    sparams = common + [f"length L = {Ls_ft:g} ft (beta L = {beta * Ls:.3g}: short, nearly rigid)", f"{ns} increments",
                        f"head shear V = {V:g} lb"]
    for kind, quantity, unit, extract in (("deflection", "head deflection", "in", "summary 1 head_deflection"),
                                          ("slope", "head rotation", "rad", "summary 1 head_rotation")):
        exact = short.value(kind, 0.0)
        e1, e2 = refine(("shear", V, "moment", 0.0), Ls, ns, exact, kind)
        tol, why = tol_from(e1, e2)
        s.add(case=f"pile-short-free-head-{kind}", group="Pile", title=f"Short pile, free head: {quantity}",
              checks="a short pile, where the tip takes part, against the exact finite beam", kind="closed form",
              source=src, input=short_in, parameters=sparams, quantity=quantity, unit=unit, extract=extract,
              expected=exact, tolerance=tol, why=why)

    # Linearly growing subgrade: k from 0 at the head to k_L at the tip.
    Ll_ft, nl, kL = 60.0, 480, 100.0
    Ll = Ll_ft * FT
    nh = kL * B / Ll  # lb/in3 per in of depth, times the width
    lin_body = (options(increments=nl) + elastic_section(Ll_ft, E_STEEL, B, A_PILE, I_PILE)
                + f"SOIL LAYERS\n1\n16 0.0 {Ll_ft:g}\n60.0 0.0\n60.0 {kL:g}\n" + level_ground()
                + f"LOADING\n2\n1 1 {V:g} 0.0 0.0 0\n2 2 {V:g} 0.0 0.0 0\n")
    lin_in = s.add_input("pile_linear_subgrade.txt", input_text("elastic pile in a subgrade growing linearly with depth", lin_body))
    T = (EI / nh) ** 0.2
    lparams = [f"EI = {EI:.4g} lb-in2", f"width b = {B:g} in",
               f"subgrade modulus from 0 at the head to {kL:g} lb/in3 at {Ll_ft:g} ft (soil modulus {nh:.5g} x lb/in2, x in in)",
               f"relative stiffness T = (EI / n)^(1/5) = {T / 12:.4g} ft, L / T = {Ll / T:.3g}", f"{nl} increments",
               f"head shear V = {V:g} lb"]
    lsrc = ("Matlock and Reese (1960), Generalized solutions for laterally loaded piles: the exact power series of "
            "EI y'''' + n x y = 0 (their tabulated A_y = 2.435 for a long pile rounds the same solution computed by finite differences)")
    for cid, head, kind, case_no, quantity, unit, extract in (
            ("free-head-deflection", ("shear", V, "moment", 0.0), "deflection", 1, "head deflection", "in", "summary 1 head_deflection"),
            ("free-head-rotation", ("shear", V, "moment", 0.0), "slope", 1, "head rotation", "rad", "summary 1 head_rotation"),
            ("fixed-head-deflection", ("shear", V, "slope", 0.0), "deflection", 2, "head deflection", "in", "summary 2 head_deflection"),
            ("fixed-head-moment", ("shear", V, "slope", 0.0), "moment", 2, "moment at the head", "in-lb", "node 2 moment 0")):
        sol = beam.LinearSubgrade(EI, nh, Ll, head=head)
        exact = sol.value(kind, 0.0)
        e1, e2 = refine(head, Ll, nl, exact, kind, kfun=lambda x: nh * x)
        tol, why = tol_from(e1, e2)
        s.add(case=f"pile-linear-{cid}", group="Pile", title=f"Subgrade growing with depth, {cid.replace('-', ' ')}",
              checks="an elastic pile in a soil whose modulus grows linearly with depth (a sand or normally consolidated clay idealised)",
              kind="closed form", source=lsrc, input=lin_in, parameters=lparams + ([] if head[2] == "moment" else ["head slope 0"]),
              quantity=quantity, unit=unit, extract=extract, expected=exact, tolerance=tol, why=why)

    # Axial thrust: the P-delta effect on a long pile.
    Q = 2.0e6
    pd_body = (options(increments=n) + elastic_section(L_ft, E_STEEL, B, A_PILE, I_PILE)
               + f"SOIL LAYERS\n1\n16 0.0 {L_ft:g}\n60.0 {k_sub:g}\n60.0 {k_sub:g}\n" + level_ground()
               + f"LOADING\n2\n1 1 {V:g} 0.0 {Q:g} 0\n2 2 {V:g} 0.0 {Q:g} 0\n")
    pd_in = s.add_input("pile_axial_thrust.txt", input_text("long elastic pile with axial thrust (P-delta)", pd_body))
    for case_no, head, tag in ((1, ("shear", V, "moment", 0.0), "free head"), (2, ("shear", V, "slope", 0.0), "fixed head")):
        sol = beam.ConstantSubgrade(EI, ks, L, Q, head=head)
        exact = sol.value("deflection", 0.0)
        plain = beam.ConstantSubgrade(EI, ks, L, head=head).value("deflection", 0.0)
        e1, e2 = refine(head, L, n, exact, "deflection", Q=Q)
        tol, why = tol_from(e1, e2)
        s.add(case=f"pile-thrust-{tag.replace(' ', '-')}-deflection", group="Pile",
              title=f"Axial thrust {Q:g} lb, {tag}: head deflection",
              checks=f"second-order bending: the thrust raises the head deflection by {100 * (exact / plain - 1):.3g} % over the pile without it",
              kind="closed form", source="Hetenyi (1946): EI y'''' + Q y'' + k y = 0, the roots of EI r^4 + Q r^2 + k = 0",
              input=pd_in, parameters=common + [f"length L = {L_ft:g} ft", f"{n} increments", f"head shear V = {V:g} lb",
                                                f"axial thrust Q = {Q:g} lb (2 sqrt(k b EI) = {2 * math.sqrt(ks * EI):.4g} lb)"],
              quantity="head deflection", unit="in", extract=f"summary {case_no} head_deflection", expected=exact,
              tolerance=tol, why=why)

    # Statics of the results: what the soil takes equals what the head gives.
    for cid, case_no, title, extract, expected, why in (
            ("long-pile-reaction-equals-head-shear", 1, "Soil reaction integrated along the pile equals the head shear",
             "reaction_integral 1 abs", V,
             "the trapezoid rule over the printed nodes is the finite-difference model's own sum of spring forces; printed digits"),
            ("long-pile-reaction-moment-equals-head-moment", 3,
             "First moment of the soil reaction about the head equals the head moment", "reaction_moment 3 abs", M,
             "the trapezoid rule over the printed nodes; the nodal spring forces carry the moment to within the mesh's h squared")):
        s.add(case=f"statics-{cid}", group="Pile statics", title=title,
              checks="the equilibrium of every result: head loads against what the soil takes", kind="statics",
              source="equilibrium of the pile as a free body", input=long_in, parameters=common + [f"length {L_ft:g} ft"],
              quantity=title.split(" equals")[0].lower(), unit="lb" if "shear" in title else "in-lb", extract=extract,
              expected=expected, tolerance="0.2 %", why=why)


FT = pyc.FT


# ---------------------------------------------------------------- p-y curves

def curve_points(p, y_max: float, kinks: list[float] = ()) -> list[tuple[float, float]]:
    ys = {0.0, y_max}
    lo = y_max * 1e-5
    count = 300
    for i in range(count + 1):
        ys.add(lo * (y_max / lo) ** (i / count))
    for k in kinks:
        if 0 < k < y_max:
            for f in (1 - 1e-9, 1.0, 1 + 1e-9):
                ys.add(k * f)
    return [(y, p(y)) for y in sorted(ys)]


def interpolation_error(points) -> float:
    peak = max(abs(p) for _, p in points) or 1.0
    return peak


def py_case(s: Suite, cid: str, title: str, source: str, layer_lines: str, depth_ft: float, p, y_max: float,
            params: list[str], kinks=(), cyclic: int = 0, modifiers: str = "", tolerance: float = 0.5,
            why_extra: str = "", notes=()) -> None:
    body = (options(increments=100, cyclic=cyclic, print_py=True, modifiers=bool(modifiers))
            + elastic_section(60.0, E_STEEL, B, A_PILE, I_PILE) + layer_lines + level_ground() + modifiers
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n" + f"DEPTHS OF PRINTED P-Y CURVES\n1\n1 {depth_ft:g}\n")
    name = s.add_input(f"py_{cid}.txt", input_text(title, body))
    pts = curve_points(p, y_max, list(kinks))
    s.add(case=f"py-{cid}", group="p-y curves", title=title,
          checks="the printed p-y curve at the depth, point by point, against the published formula",
          kind="published formula", source=source, input=name,
          parameters=params + [f"depth {depth_ft:g} ft below the ground", f"pile width b = {B:g} in"],
          quantity=f"soil resistance p at each printed deflection y up to {y_max:.4g} in", unit="lb/in",
          extract="py 1", tolerance=f"{tolerance:g} % of peak",
          why=("printed to 5 or more digits; the reference is tabulated at 300 deflections spaced evenly in log y and at "
               "the curve's breaks, linear between them" + why_extra),
          points=pts, notes=list(notes))


def py_cases(s: Suite) -> None:
    d = 10.0
    z = d * FT
    c_psf, g_pcf, e50 = 500.0, 50.0, 0.01
    c, g = c_psf * pyc.PSF, g_pcf * pyc.PCF
    one = lambda code, top, bottom: f"SOIL LAYERS\n1\n{code} 0.0 60.0\n{top}\n{bottom}\n"
    clay_params = [f"undrained strength c = {c_psf:g} psf", f"effective unit weight {g_pcf:g} pcf", f"e50 = {e50:g}"]

    p, v = pyc.soft_clay(c, g, e50, B, z)
    py_case(s, "soft-clay-static", "Soft clay (Matlock), static", "Matlock (1970), OTC 1204",
            one(1, f"{g_pcf} {c_psf} {e50}", f"{g_pcf} {c_psf} {e50}"), d, p, 10 * v["y50"], clay_params,
            kinks=[8 * v["y50"]])
    p, v = pyc.soft_clay(c, g, e50, B, z, cyclic=True)
    py_case(s, "soft-clay-cyclic", "Soft clay (Matlock), cyclic", "Matlock (1970), OTC 1204",
            one(1, f"{g_pcf} {c_psf} {e50}", f"{g_pcf} {c_psf} {e50}"), d, p, 18 * v["y50"],
            clay_params + [f"transition depth X_r = {v['xr'] / 12:.4g} ft"], kinks=[3 * v["y50"], 15 * v["y50"]], cyclic=100)
    p, v = pyc.soft_clay(c, g, e50, B, z, J=0.25)
    py_case(s, "soft-clay-j", "Soft clay with J = 0.25 (API)", "Matlock (1970); API RP 2A",
            one(2, f"{g_pcf} {c_psf} {e50} 0.25", f"{g_pcf} {c_psf} {e50} 0.25"), d, p, 10 * v["y50"],
            clay_params + ["J = 0.25"], kinks=[8 * v["y50"]])

    cs, gs, es = 2000.0, 60.0, 0.005
    sc_params = [f"undrained strength c = {cs:g} psf", f"effective unit weight {gs:g} pcf", f"e50 = {es:g}"]
    p, v = pyc.stiff_clay_no_free_water(cs * pyc.PSF, gs * pyc.PCF, es, B, z)
    py_case(s, "stiff-clay-no-water-static", "Stiff clay without free water (Welch and Reese), static",
            "Welch and Reese (1972)", one(4, f"{gs} {cs} {es}", f"{gs} {cs} {es}"), d, p, 20 * v["y50"], sc_params,
            kinks=[16 * v["y50"]])
    p, v = pyc.stiff_clay_no_free_water(cs * pyc.PSF, gs * pyc.PCF, es, B, z, cycles=100)
    st = 1 + 0.6 * 2
    py_case(s, "stiff-clay-no-water-cyclic", "Stiff clay without free water, 100 cycles", "Welch and Reese (1972)",
            one(4, f"{gs} {cs} {es}", f"{gs} {cs} {es}"), d, p, 20 * st * v["y50"], sc_params + ["100 load cycles"],
            kinks=[16 * st * v["y50"]], cyclic=100)
    p, v = pyc.stiff_clay_no_free_water(cs * pyc.PSF, gs * pyc.PCF, es, B, z, k=100.0)
    py_case(s, "stiff-clay-no-water-k", "Stiff clay without free water with k = 100 lb/in3", "Welch and Reese (1972)",
            one(5, f"{gs} {cs} {es} 100", f"{gs} {cs} {es} 100"), d, p, 20 * v["y50"], sc_params + ["k = 100 lb/in3"],
            kinks=[16 * v["y50"]])
    kw = 500.0
    p, v = pyc.stiff_clay_free_water(cs * pyc.PSF, gs * pyc.PCF, es, kw, B, z)
    py_case(s, "stiff-clay-free-water-static", "Stiff clay with free water (Reese, Cox and Koop), static",
            "Reese, Cox and Koop (1975), OTC 2312; the A_s fit of the technical reference, 3.9", one(3, f"{gs} {cs} {es} {kw:g}", f"{gs} {cs} {es} {kw:g}"), d, p,
            22 * v["As"] * v["y50"], sc_params + [f"k = {kw:g} lb/in3", f"A_s = {v['As']:.4g}"],
            kinks=[v["As"] * v["y50"], 6 * v["As"] * v["y50"], 18 * v["As"] * v["y50"]])
    p, v = pyc.stiff_clay_free_water(cs * pyc.PSF, gs * pyc.PCF, es, kw, B, z, cyclic=True)
    yp = 4.1 * v["As"] * v["y50"]
    py_case(s, "stiff-clay-free-water-cyclic", "Stiff clay with free water, cyclic",
            "Reese, Cox and Koop (1975), OTC 2312; the A_s and A_c fits of the technical reference, 3.9",
            one(3, f"{gs} {cs} {es} {kw:g}", f"{gs} {cs} {es} {kw:g}"), d, p, 2.2 * yp,
            sc_params + [f"k = {kw:g} lb/in3", f"A_c = {v['Ac']:.4g}"], kinks=[0.6 * yp, 1.8 * yp], cyclic=100)

    phi, gsand, ksand = 35.0, 60.0, 90.0
    sand_params = [f"friction angle {phi:g} deg", f"effective unit weight {gsand:g} pcf", f"k = {ksand:g} lb/in3"]
    for cyc in (0, 100):
        p, v = pyc.sand_reese(phi, gsand * pyc.PCF, ksand, B, z, cyclic=bool(cyc))
        py_case(s, f"sand-reese-{'cyclic' if cyc else 'static'}", f"Sand (Reese, Cox and Koop), {'cyclic' if cyc else 'static'}",
                "Reese, Cox and Koop (1974), OTC 2080; the A and B table as the technical reference states it, 3.12", one(6, f"{gsand} {phi} {ksand}", f"{gsand} {phi} {ksand}"), d, p,
                1.6 * v["yu"], sand_params + [f"P_s = {min(v['Pst'], v['Psd']):.5g} lb/in"],
                kinks=[v["yk"], v["ym"], v["yu"]], cyclic=cyc)
        da = 2.5
        p, v = pyc.sand_api(phi, gsand * pyc.PCF, ksand, B, da * FT, cyclic=bool(cyc))
        py_case(s, f"sand-api-{'cyclic' if cyc else 'static'}", f"Sand (API), {'cyclic' if cyc else 'static'}",
                "API RP 2A; O'Neill and Murchison (1983); the closed forms of C1, C2, C3 in the technical reference, 3.13", one(7, f"{gsand} {phi} {ksand}", f"{gsand} {phi} {ksand}"), da, p,
                2.0 * math.tau * v["A"] * v["pu"] / (ksand * da * FT), sand_params + [f"A = {v['A']:.4g}", f"p_u = {v['pu']:.5g} lb/in"],
                cyclic=cyc)

    p, v = pyc.liquefied_sand(B, z)
    py_case(s, "liquefied-sand", "Liquefied sand (Rollins et al.)",
            "Rollins, Gerber, Lane and Ashford (2005), ASCE JGGE 131(1); the diameter factor P_d and its branch below 0.3 m "
            "of the technical reference, 3.14",
            one(8, "55", "55"), d, p, 6.5, ["effective unit weight 55 pcf (not used in layer 1)", f"P_d = {v['Pd']:.5g}"],
            kinks=[150 / 25.4, v["Yu"] / 25.4])

    qu, Eir, rqd, krm = 400.0, 80000.0, 40.0, 0.0005
    xr = z
    p, v = pyc.weak_rock(qu, Eir, rqd, krm, B, xr)
    py_case(s, "weak-rock", "Weak rock (Reese)",
            "Reese (1997), ASCE JGGE 123(11); the exponent 1.333 of y_A as the technical reference states it, 3.16",
            one(10, f"130 {qu:g} {Eir:g} {rqd:g} {krm:g}", f"130 {qu:g} {Eir:g} {rqd:g} {krm:g}"), d, p, 22 * v["yrm"],
            [f"q_u = {qu:g} psi", f"E_ir = {Eir:g} psi", f"RQD = {rqd:g} %", f"k_rm = {krm:g}"],
            kinks=[v["yA"], 16 * v["yrm"]], tolerance=0.5,
            why_extra="; the curve's published exponent 1.333 leaves a step of about 0.16 % at y_A")
    quv = 3000.0
    p, v = pyc.vuggy_limestone(quv, B)
    py_case(s, "vuggy-limestone", "Vuggy limestone (Reese and Nyman)", "Reese and Nyman (1978), FHWA report",
            one(11, f"140 {quv:g}", f"140 {quv:g}"), d, p, v["yB"], [f"q_u = {quv:g} psi"], kinks=[v["yA"]])
    n60 = 20.0
    p, v = pyc.piedmont_spt(n60, B)
    py_case(s, "piedmont", "Piedmont residual soil from the SPT (Simpson and Brown)",
            "Simpson and Brown (2003), Georgia DOT research report", one(12, f"115 1 {n60:g} 0 0 0", f"115 1 {n60:g} 0 0 0"),
            d, p, 1.1 * v["y2"], [f"SPT N60 = {n60:g}"], kinks=[v["y1"], v["y2"]])
    qc = 300.0
    p, v = pyc.loess(qc, B, z)
    py_case(s, "loess", "Kansas loess from the cone resistance (Johnson et al.)",
            "Johnson, Parsons, Dapp and Brown (2006), Kansas DOT report", one(14, f"100 {qc:g}", f"100 {qc:g}"), d, p,
            55 * 0.117, [f"q_c = {qc:g} psi"])
    kes = 150.0
    p, v = pyc.elastic_subgrade(kes, B)
    py_case(s, "elastic-subgrade", "Elastic subgrade", "Winkler foundation", one(16, f"60 {kes:g}", f"60 {kes:g}"), d, p,
            0.25 * B, [f"k = {kes:g} lb/in3"])
    top = [(0.0, 0.0), (0.1, 200.0), (0.5, 600.0), (2.0, 900.0), (5.0, 1000.0)]
    bot = [(0.0, 0.0), (0.1, 1500.0), (0.5, 4000.0), (2.0, 6000.0), (5.0, 6500.0)]
    curve_text = lambda pts: f"{len(pts)}\n" + "".join(f"{y:g} {pp:g}\n" for y, pp in pts)
    p, v = pyc.user_curve([(y, pp) for y, pp in top], [(y, pp) for y, pp in bot], 0.0, 60.0 * FT, z)
    py_case(s, "user-curves", "Curves given by the user, between the layer's two curves", "the given curves",
            f"SOIL LAYERS\n1\n17 0.0 60.0\n100 {curve_text(top)}110 {curve_text(bot)}", d, p, 0.12 * B,
            ["top curve at 0 ft and bottom curve at 60 ft, five points each"], kinks=[0.1, 0.5, 2.0])

    # Massive rock at the ground surface.
    sci, mi_code, nu, gsi, Ei = 5000.0, 10, 0.25, 50.0, 1.5e6
    mi = {10: 25.0}.get(mi_code)
    note = []
    # Rock type codes 43 to 71 give m_i = code - 39: use one so that m_i is stated, not looked up.
    code = 49
    mi = code - 39
    Em = Ei / 100.0 * math.exp(gsi / 21.7)
    p, v = pyc.hoek_brown_massive_rock(sci, mi, gsi, nu, Em, 140.0 * pyc.PCF, B, EI, z)
    py_case(s, "massive-rock", "Massive rock (Liang, Yang and Nusairat)", "Liang, Yang and Nusairat (2009), ASCE JGGE 135(1)",
            one(13, f"140 {sci:g} {code} {nu:g} {gsi:g} {Ei:g} 0", f"140 {sci:g} {code} {nu:g} {gsi:g} {Ei:g} 0"), d, p,
            1.3 * (v["pu"] / v["Ki"]) * 0.96 / 0.04,
            [f"sigma_ci = {sci:g} psi", f"m_i = {mi:g} (rock type code {code})", f"GSI = {gsi:g}", f"Poisson's ratio {nu:g}",
             f"E_i = {Ei:g} psi, E_m computed = {Em:.5g} psi", f"pile EI = {EI:.4g} lb-in2", "unit weight 140 pcf"],
            tolerance=1.0, why_extra="; the socket wedge and Hoek-Brown parameters are evaluated as the criterion states them")

    # Hybrid liquefied sand with a given residual strength.
    sr_psf, e50h, gh = 100.0, 0.02, 55.0
    p, v = pyc.hybrid_liquefied_sand(sr_psf * pyc.PSF, e50h, gh * pyc.PCF, B, z)
    py_case(s, "hybrid-liquefied-sand", "Hybrid liquefied sand (Franke and Rollins)",
            "Franke and Rollins (2013), ASCE JGGE 139(8); Rollins et al. (2005); the diameter factor P_d of the technical "
            "reference, 3.14", one(9, f"{gh:g} 10 {sr_psf:g} {e50h:g}", f"{gh:g} 10 {sr_psf:g} {e50h:g}"), d, p, 6.5,
            [f"residual strength S_r = {sr_psf:g} psf", f"e50 = {e50h:g}", f"effective unit weight {gh:g} pcf",
             "(N1)60cs = 10 (not used: S_r and e50 given)"],
            kinks=[8 * v["y50"], v["Yu"] / 25.4, 150 / 25.4] + v["crossings"])

    # Cemented silt with cohesion and friction.
    cc_psf, phic, gc, kc = 400.0, 33.0, 110.0, 300.0
    dc = 3.0
    p, v = pyc.cemented_silt(cc_psf * pyc.PSF, phic, gc * pyc.PCF, kc, B, dc * FT)
    py_case(s, "cemented-silt", "Cemented silt with cohesion and friction (Ismael)",
            "Ismael (1990), ASCE JGE 116(11); the sand A table as the technical reference states it, 3.12",
            one(15, f"{gc:g} {cc_psf:g} {phic:g} 0 {kc:g}", f"{gc:g} {cc_psf:g} {phic:g} 0 {kc:g}"), dc, p, 1.6 * v["yu"],
            [f"cohesion c = {cc_psf:g} psf", f"friction angle {phic:g} deg", f"effective unit weight {gc:g} pcf",
             f"k = {kc:g} lb/in3", f"curve shape {v['shape']}"], kinks=[v["yk"], v["ym"], v["yu"], v["Ymu"]])

    # Layering correction: soft clay over stiff clay, the curve in the stiff
    # clay at the equivalent depth of Georgiadis.
    c1, c2, gl, thick = 300.0 * pyc.PSF, 2000.0 * pyc.PSF, 60.0 * pyc.PCF, 10.0 * FT
    upper = lambda zz: min(c1 * B * (3.0 + gl * zz / c1 + 0.5 * zz / B), 9.0 * c1 * B)
    lower = lambda zz: min(3.0 * c2 * B + gl * B * zz + 0.5 * c2 * zz, 9.0 * c2 * B)
    zeq = pyc.equivalent_depth(upper, thick, lower)
    dl = 15.0
    ze = zeq + dl * FT - thick
    pu = lower(ze)
    y50 = 2.5 * 0.005 * B
    p = lambda y: 0.0 if y <= 0 else min(pu, 0.5 * pu * (y / y50) ** 0.25)
    layered = ("SOIL LAYERS\n2\n1 0.0 10.0\n60 300 0.02\n60 300 0.02\n"
               "4 10.0 60.0\n60 2000 0.005\n60 2000 0.005\n")
    body = (options(increments=100, print_py=True, layering=True) + elastic_section(60.0, E_STEEL, B, A_PILE, I_PILE)
            + layered + level_ground() + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n"
            + f"DEPTHS OF PRINTED P-Y CURVES\n1\n1 {dl:g}\n")
    name = s.add_input("py_layering_correction.txt", input_text("layering correction: soft clay over stiff clay", body))
    s.add(case="py-layering-correction", group="p-y curves",
          title="Layering correction: stiff clay below soft clay at its equivalent depth",
          checks="the equivalent depth of a lower layer (equal integrated ultimate resistance) and the curve built there",
          kind="published formula", source="Georgiadis (1983), ASCE JGE 109(8); Welch and Reese (1972) for the curve",
          input=name, parameters=["soft clay 0 to 10 ft: c = 300 psf, e50 = 0.02", "stiff clay from 10 ft: c = 2000 psf, e50 = 0.005",
                                  "effective unit weight 60 pcf in both", f"equivalent depth of the stiff clay's top {zeq / 12:.4g} ft",
                                  f"curve at {dl:g} ft below the ground, equivalent depth {ze / 12:.4g} ft", f"pile width b = {B:g} in"],
          quantity=f"soil resistance p at each printed deflection y up to {20 * y50:.4g} in", unit="lb/in", extract="py 1",
          tolerance="0.5 % of peak",
          why=("Korva integrates the upper layer by Simpson's rule and marches the column in 1 cm steps, the reference by "
               "fine trapezoids; both are exact for the straight resistance lines here but for the step that holds the "
               "equivalent depth, which moves it by far less than the tolerance"),
          points=curve_points(p, 20 * y50, [16 * y50]))

    # p- and y-multipliers on soft clay.
    pm, ym = 0.6, 2.0
    base, v = pyc.soft_clay(c, g, e50, B, z)
    p = lambda y: pm * base(y / ym)
    py_case(s, "multipliers", "p-multiplier 0.6 and y-multiplier 2 on soft clay", "Matlock (1970) with p_mod(y) = p_m p(y / y_m)",
            one(1, f"{g_pcf} {c_psf} {e50}", f"{g_pcf} {c_psf} {e50}"), d, p, 10 * ym * v["y50"],
            clay_params + [f"p-multiplier {pm:g}", f"y-multiplier {ym:g}"], kinks=[8 * ym * v["y50"]],
            modifiers=f"GROUP EFFECT FACTORS\n2\n1 0.0 {pm:g} {ym:g}\n2 60.0 {pm:g} {ym:g}\n")


def py_depths(s: Suite, cid: str, title: str, source: str, layer_lines: str, depths, *, cyclic: int = 0,
              params: list[str] = (), tolerance: float = 0.5, why_extra: str = "") -> None:
    """One input printing the curves of a criterion at several depths, and a
    case for each: depths is a list of (depth ft, what the depth reaches, p,
    y_max, kinks)."""
    lines = "".join(f"{i} {d:g}\n" for i, (d, *_rest) in enumerate(depths, 1))
    body = (options(increments=100, cyclic=cyclic, print_py=True) + elastic_section(60.0, E_STEEL, B, A_PILE, I_PILE)
            + layer_lines + level_ground() + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n"
            + f"DEPTHS OF PRINTED P-Y CURVES\n{len(depths)}\n{lines}")
    name = s.add_input(f"py_{cid}_depths.txt", input_text(f"{title} at {len(depths)} depths", body))
    for i, (d, reaches, p, y_max, kinks) in enumerate(depths, 1):
        s.add(case=f"py-{cid}-at-{d:g}-ft", group="p-y curves", title=f"{title} at {d:g} ft: {reaches}",
              checks="the printed p-y curve at the depth, point by point from the initial line to the ultimate, "
                     "against the published formula",
              kind="published formula", source=source, input=name,
              parameters=list(params) + [f"depth {d:g} ft below the ground", f"pile width b = {B:g} in", f"reaches {reaches}"],
              quantity=f"soil resistance p at each printed deflection y up to {y_max:.4g} in", unit="lb/in",
              extract=f"py {i}", tolerance=f"{tolerance:g} % of peak",
              why=("printed to 5 or more digits; the reference is tabulated at 300 deflections spaced evenly in log y and "
                   "at the curve's breaks, linear between them" + why_extra),
              points=curve_points(p, y_max, list(kinks)))


def py_branch_cases(s: Suite) -> None:
    """Curves at the depths that reach the branches one depth leaves out."""
    one = lambda code, v: f"SOIL LAYERS\n1\n{code} 0.0 60.0\n{v}\n{v}\n"
    PSF, PCF = pyc.PSF, pyc.PCF
    cs, gs, es, kw = 2000.0, 60.0, 0.005, 250.0
    fit = "Reese, Cox and Koop (1975), OTC 2312; the A_s and A_c fits of the technical reference, 3.9"

    def bw(d, cyclic=False):
        p, v = pyc.stiff_clay_free_water(cs * PSF, gs * PCF, es, kw, B, d * FT, cyclic=cyclic)
        # The deflections the criterion prints (technical reference, 3.9) are
        # added to the table, so that the reference is exact there whatever
        # kink the initial line makes between them.
        if cyclic:
            yp = 4.1 * v["As"] * v["y50"]
            printed = [j * 0.05 * yp for j in range(13)] + [f * yp for f in (1.0, 1.4, 1.8, 1.9)]
            return (d, f"A_c = {v['Ac']:.4g} from its fit, the initial line k z y at the first points", p, 1.9 * yp,
                    [0.6 * yp, 1.8 * yp] + printed)
        a = v["As"] * v["y50"]
        printed = [j * 0.5 * a for j in range(13)] + [f * a for f in (10, 14, 18, 19)]
        return (d, f"A_s = {v['As']:.4g} from its fit, the initial line k z y at the first points and all four branches",
                p, 19 * a, [a, 6 * a, 18 * a] + printed)

    py_depths(s, "stiff-clay-free-water-static", "Stiff clay with free water, static", fit,
              one(3, f"{gs} {cs} {es} {kw:g}"), [bw(2.0), bw(3.0)],
              params=[f"c = {cs:g} psf", f"effective unit weight {gs:g} pcf", f"e50 = {es:g}", f"k = {kw:g} lb/in3"])
    py_depths(s, "stiff-clay-free-water-cyclic", "Stiff clay with free water, cyclic", fit,
              one(3, f"{gs} {cs} {es} {kw:g}"), [bw(1.0, True), bw(2.0, True)], cyclic=100,
              params=[f"c = {cs:g} psf", f"effective unit weight {gs:g} pcf", f"e50 = {es:g}", f"k = {kw:g} lb/in3"])
    qu, Eir, rqd, krm = 400.0, 80000.0, 40.0, 0.0005

    def wr(d):
        p, v = pyc.weak_rock(qu, Eir, rqd, krm, B, d * FT)
        return (d, f"within 3b of the rock's top: k_ir = {100 + 400 * d * FT / (3 * B):.4g}, p_ur growing with depth", p,
                20 * v["yrm"], [v["yA"], 16 * v["yrm"]])

    py_depths(s, "weak-rock", "Weak rock (Reese)",
              "Reese (1997), ASCE JGGE 123(11); the exponent 1.333 of y_A as the technical reference states it, 3.16",
              one(10, f"130 {qu:g} {Eir:g} {rqd:g} {krm:g}"), [wr(0.5), wr(2.0), wr(4.0)],
              params=[f"q_u = {qu:g} psi", f"E_ir = {Eir:g} psi", f"RQD = {rqd:g} %", f"k_rm = {krm:g}"],
              why_extra="; the curve's published exponent 1.333 leaves a step of about 0.16 % at y_A")
    phi, gsand, ksand = 35.0, 60.0, 90.0
    for cyc in (0, 100):
        tag = "cyclic" if cyc else "static"

        def api(d):
            p, v = pyc.sand_api(phi, gsand * PCF, ksand, B, d * FT, cyclic=bool(cyc))
            C1, C2, C3 = v["C1"], v["C2"], v["C3"]
            z = d * FT
            deep = C3 * B < C1 * z + C2 * B
            reach = (f"the deep resistance C3 b gamma z governs (C3 = {C3:.4g}), A = {v['A']:.3g}" if deep else
                     f"the shallow resistance (C1 z + C2 b) gamma z governs, A = {v['A']:.3g}")
            return (d, reach, p, 2.0 * math.pi * v["A"] * v["pu"] / (ksand * z), [])

        py_depths(s, f"sand-api-{tag}", f"Sand (API), {tag}",
                  "API RP 2A; O'Neill and Murchison (1983); the closed forms of C1, C2, C3 in the technical reference, 3.13",
                  one(7, f"{gsand} {phi} {ksand}"), [api(10.0), api(40.0), api(55.0)], cyclic=cyc,
                  params=[f"friction angle {phi:g} deg", f"effective unit weight {gsand:g} pcf", f"k = {ksand:g} lb/in3"])

        def reese(d):
            p, v = pyc.sand_reese(phi, gsand * PCF, ksand, B, d * FT, cyclic=bool(cyc))
            reach = ("the wedge P_st governs" if v["Pst"] < v["Psd"] else "the flow P_sd governs") + \
                f", A and B at H / b = {d * FT / B:.3g}"
            return (d, reach, p, 1.6 * v["yu"], [v["yk"], v["ym"], v["yu"]])

        py_depths(s, f"sand-reese-{tag}", f"Sand (Reese), {tag}",
                  "Reese, Cox and Koop (1974), OTC 2080; the A and B table as the technical reference states it, 3.12",
                  one(6, f"{gsand} {phi} {ksand}"), [reese(2.0), reese(5.0), reese(40.0)], cyclic=cyc,
                  params=[f"friction angle {phi:g} deg", f"effective unit weight {gsand:g} pcf", f"k = {ksand:g} lb/in3"])
    sci, code, nu, gsi, Ei = 500.0, 49, 0.25, 30.0, 1.5e6
    Em = Ei / 100.0 * math.exp(gsi / 21.7)

    def mr(d):
        p, v = pyc.hoek_brown_massive_rock(sci, code - 39, gsi, nu, Em, 140.0 * PCF, B, EI, d * FT)
        reach = "the wedge p_us governs" if v["pus"] < v["pud"] else "the flow p_ud governs"
        return (d, reach, p, 1.3 * (v["pu"] / v["Ki"]) * 0.96 / 0.04, [])

    py_depths(s, "massive-rock", "Massive rock (Liang, Yang and Nusairat)",
              "Liang, Yang and Nusairat (2009), ASCE JGGE 135(1)",
              one(13, f"140 {sci:g} {code} {nu:g} {gsi:g} {Ei:g} 0"), [mr(0.5), mr(1.0), mr(2.0)], tolerance=1.0,
              params=[f"sigma_ci = {sci:g} psi", f"m_i = {code - 39} (rock type code {code})", f"GSI = {gsi:g}",
                      f"Poisson's ratio {nu:g}", f"E_i = {Ei:g} psi", "unit weight 140 pcf", f"pile EI = {EI:.4g} lb-in2"],
              why_extra="; the socket wedge and Hoek-Brown parameters are evaluated as the criterion states them")
    c, g, e50 = 500.0, 50.0, 0.01

    def soft(d, cyclic=False):
        p, v = pyc.soft_clay(c * PSF, g * PCF, e50, B, d * FT, cyclic=cyclic)
        shallow = v["pu"] < 9.0 * c * PSF * B
        reach = ("the shallow resistance governs" if shallow else "the deep resistance 9 c b governs")
        if cyclic:
            reach += ", above X_r" if d * FT < v["xr"] else ", below X_r"
            return (d, reach, p, 18 * v["y50"], [3 * v["y50"], 15 * v["y50"]])
        return (d, reach, p, 10 * v["y50"], [8 * v["y50"]])

    py_depths(s, "soft-clay-static", "Soft clay (Matlock), static", "Matlock (1970), OTC 1204",
              one(1, f"{g} {c} {e50}"), [soft(2.0), soft(30.0)],
              params=[f"c = {c:g} psf", f"effective unit weight {g:g} pcf", f"e50 = {e50:g}"])
    py_depths(s, "soft-clay-cyclic", "Soft clay (Matlock), cyclic", "Matlock (1970), OTC 1204",
              one(1, f"{g} {c} {e50}"), [soft(2.0, True), soft(30.0, True)], cyclic=100,
              params=[f"c = {c:g} psf", f"effective unit weight {g:g} pcf", f"e50 = {e50:g}"])
    cs2, gs2, es2 = 2000.0, 60.0, 0.005

    def aw(d):
        p, v = pyc.stiff_clay_no_free_water(cs2 * PSF, gs2 * PCF, es2, B, d * FT)
        reach = "the shallow resistance governs" if v["pu"] < 9 * cs2 * PSF * B else "the deep resistance 9 c b governs"
        return (d, reach, p, 20 * v["y50"], [16 * v["y50"]])

    py_depths(s, "stiff-clay-no-water-static", "Stiff clay without free water, static", "Welch and Reese (1972)",
              one(4, f"{gs2} {cs2} {es2}"), [aw(2.0), aw(40.0)],
              params=[f"c = {cs2:g} psf", f"effective unit weight {gs2:g} pcf", f"e50 = {es2:g}"])

    def liq(d):
        p, v = pyc.liquefied_sand(B, d * FT)
        return (d, "the curve's depth terms A, B and C at this depth", p, 6.5, [150 / 25.4, v["Yu"] / 25.4])

    py_depths(s, "liquefied-sand", "Liquefied sand (Rollins et al.)",
              "Rollins, Gerber, Lane and Ashford (2005), ASCE JGGE 131(1); the diameter factor P_d as the technical "
              "reference states it, 3.14", one(8, "55"), [liq(3.0), liq(25.0)],
              params=["effective unit weight 55 pcf (not used in layer 1)"])
    qc = 300.0

    def ls(d):
        p, v = pyc.loess(qc, B, d * FT)
        return (d, "the near-head reduction of q_c" if d * FT < 2 * B else "the full q_c", p, 50 * 0.117, [])

    py_depths(s, "loess", "Kansas loess (Johnson et al.)", "Johnson, Parsons, Dapp and Brown (2006), Kansas DOT report",
              one(14, f"100 {qc:g}"), [ls(1.0), ls(3.0)], params=[f"q_c = {qc:g} psi"])


# ---------------------------------------------------------------- sections

def section_input(s: Suite, name: str, title: str, section_lines: str, length_ft: float = 40.0) -> str:
    body = (options(increments=80) + f"SECTIONS\n1\n1\n{section_lines}"
            + f"SOIL LAYERS\n1\n16 0.0 {length_ft:g}\n60.0 100.0\n60.0 100.0\n" + level_ground()
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n")
    return s.add_input(name, input_text(title, body))


def section_cases(s: Suite) -> None:
    aisc = "AISC Steel Construction Manual: properties of the shape from its dimensions"
    D, t, Fy = 24.0, 0.5, 36000.0
    pipe_in = section_input(s, "section_pipe.txt", "steel pipe 24 in x 0.5 in", f"4\n40.0\n0.0\n{D:g}\n{t:g}\n{Fy:g}\n29000000.0\n")
    v = sec.pipe(D, t)
    params = [f"outside diameter {D:g} in", f"wall {t:g} in", f"yield stress {Fy:g} psi"]
    for cid, q, unit, extract, expected, tol, why in (
            ("pipe-area", "cross-sectional area", "in2", "report 1 Cross-sectional Area", v["A"], "0.01 %", "printed to 6 decimals"),
            ("pipe-inertia", "moment of inertia", "in4", "report 1 Moment of Inertia", v["I"], "0.05 %", "printed to 4 or more significant digits"),
            ("pipe-plastic-modulus", "plastic modulus Z = (D^3 - d^3) / 6", "in3", "report 1 Plastic Modulus, Z", v["Z"], "0.01 %", "printed to 6 decimals"),
            ("pipe-plastic-moment", "plastic moment Fy Z", "in-kip", "report 1 Plastic Moment Capacity", Fy * v["Z"] / 1000, "0.05 %", "printed to whole in-kip"),
            ("pipe-axial-capacity", "nominal axial capacity Fy A", "kip", "report 1 Nom. Axial Structural Capacity", Fy * v["A"] / 1000, "0.01 %", "printed to 3 decimals")):
        s.add(case=f"section-{cid}", group="Sections", title=f"Steel pipe: {q}", checks="the section properties of a steel pipe",
              kind="textbook", source=aisc, input=pipe_in, parameters=params, quantity=q, unit=unit, extract=extract,
              expected=expected, tolerance=tol, why=why)
    bf, d, tf, tw, Fyh = 14.0, 14.0, 0.7, 0.5, 50000.0
    hparams = [f"flange width {bf:g} in", f"depth {d:g} in", f"flange thickness {tf:g} in", f"web thickness {tw:g} in",
               f"yield stress {Fyh:g} psi"]
    for code, axis, fn in ((15, "strong", sec.h_strong), (16, "weak", sec.h_weak)):
        hin = section_input(s, f"section_h_{axis}.txt", f"steel H-pile, {axis} axis",
                            f"{code}\n40.0\n0.0\n{bf:g}\n{d:g}\n{tf:g}\n{tw:g}\n{Fyh:g}\n29000000.0\n")
        v = fn(bf, d, tf, tw)
        rows = [("area", "cross-sectional area", "in2", "report 1 Cross-sectional Area", v["A"], "0.01 %"),
                ("inertia", "moment of inertia", "in4", "report 1 Moment of Inertia", v["I"], "0.05 %"),
                ("plastic-modulus", "plastic modulus", "in3", "report 1 Plastic Modulus, Z", v["Z"], "0.01 %"),
                ("plastic-moment", "plastic moment Fy Z", "in-kip", "report 1 Plastic Moment Capacity", Fyh * v["Z"] / 1000, "0.05 %")]
        if axis == "weak":
            rows = rows[1:3]
        for cid, q, unit, extract, expected, tol in rows:
            s.add(case=f"section-h-{axis}-{cid}", group="Sections", title=f"H-pile, {axis} axis: {q}",
                  checks=f"the section properties of an H-pile bent about its {axis} axis", kind="textbook", source=aisc,
                  input=hin, parameters=hparams, quantity=q, unit=unit, extract=extract, expected=expected, tolerance=tol,
                  why="printed to 6 digits or whole in-kip")
    # Round reinforced concrete shaft.
    Ds, fc, fy, nb, ab, db, cover = 36.0, 4000.0, 60000.0, 12, 1.0, 1.128, 3.0
    shaft = (f"1\n40.0\n0.0\n{Ds:g}\n{fc:g}\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
             f"{fy:g}\n29000000.0\n{nb}\n1\n9\n{db:g}\n{ab:g}\n{cover:g}\n0.0\nUnconfined Section\n")
    body = (options(increments=80) + f"SECTIONS\n1\n1\n{shaft}"
            + "SOIL LAYERS\n1\n16 0.0 40.0\n60.0 100.0\n60.0 100.0\n" + level_ground()
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n")
    sin = s.add_input("section_round_shaft.txt", input_text("round reinforced concrete shaft", body))
    Ag = math.pi * Ds**2 / 4
    As = nb * ab
    rparams = [f"diameter {Ds:g} in", f"f'c = {fc:g} psi", f"{nb} bars of {ab:g} in2 ({db:g} in), clear cover {cover:g} in",
               f"bar yield {fy:g} psi, modulus 29,000,000 psi"]
    aci = "ACI 318: gross section, 0.85 f'c (Ag - As) + fy As, modulus of rupture 7.5 sqrt(f'c)"
    for cid, q, unit, extract, expected, tol, why in (
            ("gross-area", "gross area", "in2", "report 1 Gross Area of Shaft", Ag, "0.1 %", "printed to whole in2"),
            ("axial-capacity", "nominal axial capacity 0.85 f'c (Ag - As) + fy As", "kip",
             "report 1 Nom. Axial Structural Capacity", (0.85 * fc * (Ag - As) + fy * As) / 1000, "0.05 %", "printed to 3 decimals"),
            ("modulus-of-rupture", "modulus of rupture 7.5 sqrt(f'c)", "psi", "report 1 Modulus of Rupture of Concrete abs",
             7.5 * math.sqrt(fc), "0.01 %", "printed to 6 decimals")):
        s.add(case=f"section-shaft-{cid}", group="Sections", title=f"Round concrete shaft: {q}",
              checks="the properties and capacities of a round reinforced concrete section", kind="textbook", source=aci,
              input=sin, parameters=rparams, quantity=q, unit=unit, extract=extract, expected=expected, tolerance=tol, why=why)
    m_half, phi_half, m_cr = sec.round_shaft_moment_before_cracking(Ds, fc, 29.0e6, nb, ab, Ds / 2 - cover - db / 2, 0.5)
    s.add(case="section-shaft-moment-before-cracking", group="Sections",
          title="Round concrete shaft: moment at half the cracking curvature",
          checks=("the uncracked part of the moment-curvature curve, from which the cracking moment follows: the "
                  "concrete law (Hognestad's parabola, 57000 sqrt(f'c), 7.5 sqrt(f'c) in tension) and elastic bars"),
          kind="published formula", source="Hognestad (1951) concrete law as the technical reference states it; ACI 318 E_c and f_r",
          input=sin, parameters=rparams + ["axial thrust 0", f"curvature {phi_half:.5g} rad/in, half that which cracks the extreme fibre",
                                           f"textbook cracking moment f_r I_g / y_t = {m_cr / 1000:.5g} in-kip (gross section, linear stress)"],
          quantity="bending moment on the moment-curvature curve", unit="in-kip",
          extract=f"curve_moment 1 1 {phi_half:.10g}", expected=m_half / 1000, tolerance="2 %",
          why=("the reference integrates the law over 20000 strips and leaves in the concrete the bars displace, about "
               "1.4 % of the moment here; Korva's curve is read by straight lines between its points, nearly straight "
               "before cracking"))
    block = sec.round_shaft_mn(Ds, fc, fy, 29.0e6, nb, ab, Ds / 2 - cover - db / 2) / 1000
    ring = Ds / 2 - cover - db / 2
    mn, tol, why = nominal_moment_reference(sec.round_width(Ds), Ds, fc, fy,
                                            [(ab, ring * math.cos(2 * math.pi * i / nb)) for i in range(nb)])
    s.add(case="section-shaft-nominal-moment", group="Sections", title="Round concrete shaft: nominal moment at no thrust",
          checks="the nominal moment capacity at a compression strain of 0.003", kind="published formula",
          source=("Hognestad (1951) concrete law and elastic-plastic bars by strain compatibility, as the technical "
                  "reference states them (4.4, 4.10); ACI 318 for the strain 0.003; bars at equal angles"),
          input=sin, parameters=rparams + ["axial thrust 0", f"the textbook Whitney stress block gives {block:.5g} in-kip"],
          quantity="nominal moment capacity", unit="in-kip", extract="nominal_moment 1 1", expected=mn, tolerance=tol,
          why=why)


def nominal_moment_reference(width_at, depth: float, fc: float, fy: float, bars) -> tuple[float, str, str]:
    """The nominal moment with the concrete law integrated finely, and a
    tolerance from the error of the engine's 100 slices."""
    fine = sec.nominal_moment_law(width_at, depth, fc, fy, 29.0e6, bars, 4000) / 1000
    coarse = sec.nominal_moment_law(width_at, depth, fc, fy, 29.0e6, bars, 100) / 1000
    e = abs(coarse / fine - 1.0)
    t = 0.004 + 2.0 * e
    why = (f"the same law over the engine's 100 slices departs {100 * e:.2g} % from 4000 strips; tolerance twice that "
           "plus 0.4 % for the engine's bars spread over the slices they cover and its moment read between the points "
           "of its moment-curvature curve that bracket the strain 0.003")
    return fine, f"{100 * t:.3g} %", why


def concrete_cases(s: Suite) -> None:
    # Rectangular reinforced section with bars placed by hand.
    depth, width, fc, fy = 24.0, 18.0, 5000.0, 60000.0
    bars = [(1.0, 9.5), (1.0, 9.5), (1.0, 9.5), (1.0, -9.5), (1.0, -9.5), (1.0, -9.5)]
    xs = [-6.0, 0.0, 6.0] * 2
    bar_lines = "".join(f"{i + 1} 9 1.128 {a:g} {x:g} {y:g}\n" for i, ((a, y), x) in enumerate(zip(bars, xs)))
    rect = (f"0\n40.0\n0.0\n{depth:g}\n{width:g}\n{fc:g}\n0.75\nUse default concrete tensile strength\n"
            "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
            f"Rebar in manual layout\n{fy:g}\n29000000.0\n{len(bars)}\n{bar_lines}Unconfined Section\n")
    body = (options(increments=80) + f"SECTIONS\n1\n1\n{rect}"
            + "SOIL LAYERS\n1\n16 0.0 40.0\n60.0 100.0\n60.0 100.0\n" + level_ground()
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n")
    rin = s.add_input("section_rectangle.txt", input_text("rectangular reinforced concrete section", body))
    As = sum(a for a, _ in bars)
    params = [f"depth {depth:g} in (in the direction of load), width {width:g} in", f"f'c = {fc:g} psi",
              "three bars of 1.0 in2 9.5 in above and three 9.5 in below the centre", f"bar yield {fy:g} psi"]
    aci = "ACI 318: gross section, 0.85 f'c (Ag - As) + fy As"
    for cid, q, unit, extract, expected, tol, why in (
            ("gross-area", "gross area W D", "in2", "report 1 Gross Area of Pile", depth * width, "0.01 %", "printed to 6 decimals"),
            ("axial-capacity", "nominal axial capacity 0.85 f'c (Ag - As) + fy As", "kip",
             "report 1 Nom. Axial Structural Capacity", (0.85 * fc * (depth * width - As) + fy * As) / 1000, "0.05 %",
             "printed to 3 decimals")):
        s.add(case=f"section-rectangle-{cid}", group="Sections", title=f"Rectangular concrete section: {q}",
              checks="the properties and capacities of a rectangular reinforced concrete section", kind="textbook",
              source=aci, input=rin, parameters=params, quantity=q, unit=unit, extract=extract, expected=expected,
              tolerance=tol, why=why)
    block = sec.rectangle_mn(depth, width, fc, fy, 29.0e6, bars) / 1000
    mn, tol, why = nominal_moment_reference(lambda y: width, depth, fc, fy, bars)
    s.add(case="section-rectangle-nominal-moment", group="Sections",
          title="Rectangular concrete section: nominal moment at no thrust",
          checks="the nominal moment capacity at a compression strain of 0.003 of a doubly reinforced rectangle",
          kind="published formula",
          source=("Hognestad (1951) concrete law and elastic-plastic bars by strain compatibility, as the technical "
                  "reference states them (4.4, 4.10); ACI 318 for the strain 0.003"), input=rin,
          parameters=params + ["axial thrust 0", f"the textbook Whitney stress block gives {block:.5g} in-kip"],
          quantity="nominal moment capacity", unit="in-kip", extract="nominal_moment 1 1", expected=mn, tolerance=tol,
          why=why)

    # Octagonal prestressed pile with strands placed on a ring.
    W, fcp, n_strands, a_strand, Pi, loss = 24.0, 6000.0, 12, 0.153, 400000.0, 0.2
    octa = (f"9\n40.0\n0.0\n{W:g}\n{fcp:g}\n0.75\nUse default concrete tensile strength\n"
            "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n"
            f"{n_strands}\n{Pi:g}\n{loss:g}\n3.0\n0\n")
    body = (options(increments=80) + f"SECTIONS\n1\n1\n{octa}"
            + "SOIL LAYERS\n1\n16 0.0 40.0\n60.0 100.0\n60.0 100.0\n" + level_ground()
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n")
    oin = s.add_input("section_octagon_prestressed.txt", input_text("octagonal prestressed concrete pile", body))
    Ag = sec.octagon_area(W)
    Aps = n_strands * a_strand
    Ac = Ag - Aps
    Pe = Pi * (1 - loss)
    fpc = Pe / Ac / 1000
    oparams = [f"octagon {W:g} in across the flats", f"f'c = {fcp:g} psi",
               f"{n_strands} PCI 270 strands of {a_strand:g} in2", f"initial prestress {Pi:g} lb, loss {loss:g}"]
    pci = "PCI Design Handbook: prestressed concrete piles"
    for cid, q, unit, extract, expected, tol, why in (
            ("concrete-area", "concrete area Ac = 2 (sqrt 2 - 1) W^2 - Aps", "in2", "report 1 Area of Concrete, Ac", Ac,
             "0.01 %", "printed to 3 decimals"),
            ("effective-stress", "effective prestress f_pc = P (1 - loss) / Ac", "ksi",
             "report 1 Stress in Concrete After Losses, f_pc", fpc, "0.1 %", "printed to 3 decimals"),
            ("axial-capacity", "nominal axial capacity (0.85 f'c - 0.60 f_pc) Ag", "kip",
             "report 1 Nom. Axial Cap., Pn", (0.85 * fcp / 1000 - 0.60 * fpc) * Ag, "0.05 %", "printed to 3 decimals"),
            ("tension-capacity", "axial capacity in tension Aps fpu", "kip", "report 1 Axial Capacity in Tension, Nt abs",
             Aps * 270.0, "0.01 %", "printed to 3 decimals")):
        s.add(case=f"section-octagon-{cid}", group="Sections", title=f"Octagonal prestressed pile: {q}",
              checks="the properties and capacities of an octagonal prestressed section", kind="textbook", source=pci,
              input=oin, parameters=oparams, quantity=q, unit=unit, extract=extract, expected=expected, tolerance=tol,
              why=why)


# ---------------------------------------------------------------- special analyses

def special_cases(s: Suite) -> None:
    k_sub = 100.0
    ks = k_sub * B
    beta = (ks / (4.0 * EI)) ** 0.25
    L_ft, n = 100.0, 500
    L = L_ft * FT
    common = [f"EI = {EI:.4g} lb-in2", f"width b = {B:g} in", f"subgrade modulus k = {k_sub:g} lb/in3", f"length {L_ft:g} ft",
              f"{n} increments"]
    src = "Hetenyi (1946), Beams on Elastic Foundation: the finite beam with free ends, exact"

    def fd_tol(head, kind, exact):
        f1 = beam.finite_differences(EI, lambda x: ks, L, n, head=head)[kind]
        e1 = abs(f1 / exact - 1.0)
        t = max(0.002, 3 * e1)
        return f"{100 * t:.3g} %", (f"finite differences: the same model at the case's mesh departs {100 * e1:.3g} % from "
                                   f"the closed form; tolerance three times that, at least 0.2 % for printed digits")

    # Stiffness matrix by method 2: head deflection with zero slope, head slope with zero deflection.
    y0, s0 = 0.1, 0.001
    body = (options(increments=n, kmatrix=True) + elastic_section(L_ft, E_STEEL, B, A_PILE, I_PILE)
            + f"SOIL LAYERS\n1\n16 0.0 {L_ft:g}\n60.0 {k_sub:g}\n60.0 {k_sub:g}\n" + level_ground()
            + "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n" + f"FOUNDATION STIFFNESS\n2\n2\n1\n{y0 * 2:g}\n{s0 * 2:g}\n")
    kin = s.add_input("special_stiffness.txt", input_text("pile-head stiffness matrix of a long elastic pile", body))
    sol1 = beam.ConstantSubgrade(EI, ks, L, head=("deflection", y0, "slope", 0.0))
    sol2 = beam.ConstantSubgrade(EI, ks, L, head=("deflection", 0.0, "slope", s0))
    for cid, col, sol, head, kind, denom, unit, note in (
            ("k22", "k22", sol1, ("deflection", y0, "slope", 0.0), "shear", y0, "lb/in", "V / y with the slope held at 0 (k b / beta for a long pile)"),
            ("k32", "k32", sol1, ("deflection", y0, "slope", 0.0), "moment", y0, "in-lb/in", "M / y with the slope held at 0 (k b / 2 beta^2)"),
            ("k23", "k23", sol2, ("deflection", 0.0, "slope", s0), "shear", s0, "lb/rad", "V / S with the deflection held at 0 (2 EI beta^2)"),
            ("k33", "k33", sol2, ("deflection", 0.0, "slope", s0), "moment", s0, "in-lb/rad", "M / S with the deflection held at 0 (2 EI beta)")):
        exact = abs(sol.value(kind, 0.0) / denom)
        tol, why = fd_tol(head, kind, sol.value(kind, 0.0))
        s.add(case=f"special-stiffness-{cid}", group="Special analyses", title=f"Pile-head stiffness {cid.upper()}",
              checks=f"the head stiffness matrix: {note}", kind="closed form", source=src, input=kin,
              parameters=common + [f"head deflection {y0:g} in or head slope {s0:g} rad (first of two points)"],
              quantity=cid.upper(), unit=unit, extract=f"table stiffness 1 {col} abs", expected=exact, tolerance=tol, why=why)

    # Pushover: the elastic start of both head conditions.
    body = (options(increments=n, pushover=True) + elastic_section(L_ft, E_STEEL, B, A_PILE, I_PILE)
            + f"SOIL LAYERS\n1\n16 0.0 {L_ft:g}\n60.0 {k_sub:g}\n60.0 {k_sub:g}\n" + level_ground()
            + "LOADING\n1\n1 1 10000.0 0.0 0.0 0\n" + "PILE PUSHOVER ANALYSIS DATA\n2\n0\n2\n1.0\n0.1\n0.0\n")
    pin = s.add_input("special_pushover.txt", input_text("pushover of a long elastic pile, pinned and fixed head", body))
    for row, head, tag in ((1, ("deflection", 0.1, "moment", 0.0), "pinned"), (3, ("deflection", 0.1, "slope", 0.0), "fixed")):
        sol = beam.ConstantSubgrade(EI, ks, L, head=head)
        exact = abs(sol.value("shear", 0.0))
        tol, why = fd_tol(head, "shear", sol.value("shear", 0.0))
        s.add(case=f"special-pushover-{tag}", group="Special analyses", title=f"Pushover, {tag} head: shear at the first step",
              checks="a pushover's elastic start: the head shear that holds the head at the first deflection",
              kind="closed form", source=src, input=pin, parameters=common + ["head deflection 0.1 in", f"{tag} head"],
              quantity="largest shear (at the head)", unit="lb", extract=f"table pushover {row} max_shear abs",
              expected=exact, tolerance=tol, why=why)

    # Buckling of a column free above an elastic subgrade.
    body = (options(increments=500, buckling=True) + elastic_section(100.0, E_STEEL, B, A_PILE, I_PILE)
            + "SOIL LAYERS\n1\n16 30.0 100.0\n60.0 100.0\n60.0 100.0\n" + level_ground()
            + "LOADING\n1\n1 1 1000.0 0.0 0.0 0\n" + "PILE BUCKLING ANALYSIS DATA\n0\n10\n1000.0\n0.0\n0.0\n0.0\n600000.0\n")
    bin_ = s.add_input("special_buckling.txt", input_text("buckling of a column free for 30 ft above an elastic subgrade", body))
    crit = beam.column_critical_thrust(EI, ks, 360.0, 3.0e5, 1.1e6)
    s.add(case="special-buckling", group="Special analyses", title="Buckling load of a free-standing column",
          checks="the buckling capacity estimated from the growth of the head deflection with thrust",
          kind="closed form", source="Hetenyi (1946) with Euler: column free for L0 above a long pile in a constant subgrade",
          input=bin_, parameters=[f"EI = {EI:.4g} lb-in2", "free length 30 ft above the ground, 70 ft embedded",
                                  f"subgrade modulus {k_sub:g} lb/in3, width {B:g} in", "thrusts 0 to 600 kips in 10 trials",
                                  "head shear 1000 lb"],
          quantity="buckling load estimated by the fit (1 / a)", unit="lb", extract="buckling_fit", expected=crit,
          tolerance="2 %",
          why="the estimate is the asymptote of a hyperbola fitted to trials below it (as Southwell's plot), not an exact "
              "eigenvalue; ten trials up to 600 kips, 0.89 of the critical thrust, place it within about 1 %")


# ---------------------------------------------------------------- LRFD

def lrfd_cases(s: Suite) -> None:
    groups = [(1, 5000.0, 10000.0, 80000.0), (2, 10000.0, 20000.0, 40000.0)]  # type, H, M, P
    combos = [("Strength I", {1: 1.25, 2: 1.75}), ("Strength dead load only", {1: 0.9})]
    lines = "LRFD LOADS\n2\n" + "".join(f"{t} {t} {h:g} {m:g} {p:g} 0\n" for t, h, m, p in groups)
    lines += "LRFD FACTORS AND CASES\n2\n"
    for i, (name, f) in enumerate(combos, 1):
        factors = " ".join(f"{f.get(t, 0):g}" for t in range(1, 14))
        lines += f"{i} {factors} 0.9 0.9\n{name}\n"
    body = (options(increments=100, lrfd=True) + elastic_section(50.0, E_STEEL, B, A_PILE, I_PILE)
            + "SOIL LAYERS\n1\n16 0.0 50.0\n60.0 100.0\n60.0 100.0\n" + level_ground() + lines)
    lin = s.add_input("lrfd_factored_loads.txt", input_text("LRFD factored pile-head loads of two load groups", body))
    params = ["dead load group: H 5000 lb, M 10000 in-lb, P 80000 lb", "live load group: H 10000 lb, M 20000 in-lb, P 40000 lb",
              "Strength I: 1.25 DL + 1.75 LL", "second combination: 0.9 DL"]
    for i, (name, f) in enumerate(combos, 1):
        for label, idx, unit in (("Factored Horizontal Force", 1, "lb"), ("Factored Moment", 2, "in-lb"),
                                 ("Factored Vertical Force", 3, "lb")):
            expected = sum(f.get(t, 0.0) * g[idx] for g in groups for t in [g[0]])
            if i == 2 and label != "Factored Vertical Force":
                continue
            s.add(case=f"lrfd-{i}-{label.split()[1].lower()}", group="LRFD", title=f"{name}: {label.lower()}",
                  checks="the factored load of a combination: the sum over load types of factor times load",
                  kind="textbook", source="AASHTO LRFD Bridge Design Specifications, load combinations", input=lin,
                  parameters=params, quantity=label.lower(), unit=unit, extract=f"report {i} {label}", expected=expected,
                  tolerance="abs 0.01", why="printed to two decimals")
    # The factored resistance of an elastic-plastic section: phi Mp.
    Mp = 8.0e6
    ep = (f"SECTIONS\n1\n1\n12\n50.0\n0.0\n0.0\n2\n{E_STEEL:g}\n{Mp:g}\n{Mp:g}\n{B:g}\n{B:g}\n"
          f"{A_PILE:.10g}\n{A_PILE:.10g}\n{I_PILE:.10g}\n{I_PILE:.10g}\n")
    body = (options(increments=100, lrfd=True) + ep
            + "SOIL LAYERS\n1\n16 0.0 50.0\n60.0 100.0\n60.0 100.0\n" + level_ground() + lines)
    rin = s.add_input("lrfd_resistance.txt", input_text("LRFD factored moment resistance of an elastic-plastic section", body))
    for i, phi in ((1, 0.9), (2, 0.9)):
        s.add(case=f"lrfd-{i}-resistance", group="LRFD", title=f"Combination {i}: factored moment resistance phi Mp",
              checks="the factored resistance of the capacity check: the resistance factor times the plastic moment",
              kind="textbook", source="AASHTO LRFD: factored resistance = phi times nominal resistance", input=rin,
              parameters=params + [f"elastic-plastic section, plastic moment {Mp:g} in-lb", f"resistance factor {phi:g}"],
              quantity="factored moment capacity", unit="in-lb", extract=f"table lrfd {i} factored_moment_capacity",
              expected=phi * Mp, tolerance="0.01 %", why="printed to 7 significant digits")


# ---------------------------------------------------------------- all

def build() -> Suite:
    s = Suite()
    pile_cases(s)
    py_cases(s)
    py_branch_cases(s)
    section_cases(s)
    concrete_cases(s)
    special_cases(s)
    import nonlinear_suite
    nonlinear_suite.add_cases(s, options, elastic_section, input_text)
    return s


def write(s: Suite, folder: Path) -> None:
    (folder / "inputs").mkdir(parents=True, exist_ok=True)
    (folder / "cases").mkdir(parents=True, exist_ok=True)
    for old in list((folder / "inputs").glob("*.txt")) + list((folder / "cases").glob("*.ref")):
        old.unlink()
    for name, text in s.inputs.items():
        (folder / "inputs" / name).write_text(text, encoding="utf-8")
    names = [case.case for case in s.cases]
    assert len(set(names)) == len(names), "two cases of one name"
    for case in s.cases:
        (folder / "cases" / f"{case.case}.ref").write_text(case.text(), encoding="utf-8")


def main(argv: list[str]) -> int:
    s = build()
    if "--check" in argv:
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            write(s, Path(tmp))
            bad = []
            for sub in ("inputs", "cases"):
                ours = {p.name: p.read_text() for p in (Path(tmp) / sub).iterdir()}
                kept = {p.name: p.read_text() for p in (SUITE / sub).iterdir()}
                for name in sorted(set(ours) | set(kept)):
                    if ours.get(name) != kept.get(name):
                        bad.append(f"{sub}/{name}")
            if bad:
                print("the suite differs from what its reference code computes: " + ", ".join(bad))
                return 1
            print(f"{len(s.cases)} cases and {len(s.inputs)} inputs agree with the reference code")
            return 0
    write(s, SUITE)
    print(f"wrote {len(s.cases)} cases and {len(s.inputs)} inputs")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
