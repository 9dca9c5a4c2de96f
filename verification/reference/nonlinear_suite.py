"""The cases of piles in nonlinear soil: each input is solved by the suite's
own Hermite-element pile (pile_nonlinear.py) on the reference p-y curves
(py_curves.py), never by Korva's method, and each tolerance is sized by
the discretisation errors of both methods.
"""
from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Callable

import pile_nonlinear as pn
import py_curves as pyc
import sections as sec

FT = pyc.FT
GROUP = "Piles in nonlinear soil"

# The steel shaft of the elastic cases: 24 in, EI 5.8e10 lb-in2, 50 ft long,
# 100 increments. Its head stands half an increment (3 in) above the ground,
# so that each node's spring stands for the soil of its own increment and the
# method's nodal springs are of second order (with the ground on the head
# node, the head's spring would carry soil that is not there, an error of the
# first order in h).
E_STEEL, B, I_PILE = 29.0e6, 24.0, 2000.0
EI = E_STEEL * I_PILE
A_PILE = math.pi * B * B / 4.0
L_FT, N_INC = 50.0, 100
L = L_FT * FT
H = L / N_INC
XG = H / 2.0
FE_ELEMENTS = 50      # and 100: the finer mesh's nodes are the engine's nodes


@dataclass
class Problem:
    """One pile of the group and what the reference solves for it."""
    name: str                          # input file name without .txt
    title: str
    source: str
    params: list[str]
    layers: str                        # the SOIL LAYERS section
    curve_z: Callable[[float], Callable[[float], float]]   # by depth below the ground (in)
    load: tuple[str, float, str, float]
    cyclic: int = 0
    thrust: float = 0.0
    extra_options: dict = field(default_factory=dict)
    extra_sections: str = ""
    w: Callable[[float], float] = lambda x: 0.0
    movement: Callable[[float], float] = lambda x: 0.0
    tip: Callable[[float], float] | None = None
    ground: str = "PILE BATTER AND SLOPE\n0\n0\n"
    length_ft: float = L_FT            # in the input's long length unit (ft, or m in SI)
    increments: int = N_INC
    scale: float = FT                  # computing lengths per long length unit (in per ft, 1 in SI)
    ei: float = EI

    @property
    def xg(self) -> float:
        return self.length_ft * self.scale / self.increments / 2.0

    def curve_at(self, x: float):
        return self.curve_z(x - self.xg) if x > self.xg + 1e-9 else (lambda y: 0.0)


def ground_depth(length_ft: float, increments: int) -> float:
    """Half an increment below the head (in)."""
    return length_ft * FT / increments / 2.0


def load_code(load) -> tuple[int, float, float]:
    k0, v0, k1, v1 = load
    code = {("shear", "moment"): 1, ("shear", "slope"): 2, ("shear", "restraint"): 3,
            ("deflection", "moment"): 4, ("deflection", "slope"): 5}[(k0, k1)]
    return code, v0, v1


def solve(pr: Problem, length: float | None = None):
    Lp = (length or pr.length_ft * pr.scale)
    pile = pn.Pile(Lp, lambda x: pr.ei, pr.curve_at, pr.load, Q=pr.thrust, w=pr.w, soil_movement=pr.movement,
                   tip=pr.tip, breaks=(pr.xg,))
    a, b = pn.converged(pile, pr.increments // 2)
    fd = pn.central_differences(pile, pr.increments)
    return a, b, fd


def tolerance(name: str, a: float, b: float, fd: float, increments: int, floor: float = 0.002) -> tuple[str, str]:
    """Twice the sum of the reference's refinement difference and the
    departure of the engine's kind of model at its mesh, never below the
    floor that the engine's iteration and printed digits need."""
    ref = abs(b) or 1.0
    e_fe = abs(a - b) / ref
    e_fd = abs(fd - b) / ref
    t = max(floor, 2.0 * (e_fe + e_fd))
    why = (f"the reference solved with {increments // 2} and {increments} Hermite elements differs by {100 * e_fe:.2g} % "
           f"({name}); central differences with the engine's {increments} increments depart {100 * e_fd:.2g} % from the finer "
           f"solution; tolerance twice their sum, at least {100 * floor:.2g} % for the engine's iteration to its "
           "deflection tolerance and printed digits")
    return f"{100 * t:.3g} %", why


def pile_input(pr: Problem, options, section, input_text, *, before_loading: str = "", after_loading: str = "",
               loads: str | None = None) -> str:
    opts = dict(increments=pr.increments, cyclic=pr.cyclic, convergence="1.0E-5", iterations=1000)
    opts.update(pr.extra_options)
    code, v0, v1 = load_code(pr.load)
    loading = loads if loads is not None else f"LOADING\n1\n1 {code} {v0:.10g} {v1:.10g} {pr.thrust:.10g} 1\n"
    body = (options(**opts) + section(pr.length_ft, E_STEEL, B, A_PILE, I_PILE) + pr.layers + pr.ground
            + before_loading + loading + after_loading)
    return input_text(pr.title, body)


def layer(code: int, values: str, length_ft: float = L_FT, increments: int = N_INC, bottom: float = 60.0) -> str:
    top = ground_depth(length_ft, increments) / FT
    return f"SOIL LAYERS\n1\n{code} {top:.10g} {bottom:g}\n{values}\n{values}\n"


def criteria() -> list[Problem]:
    """A loaded pile for every criterion, static and cyclic where it has
    both, each loaded well past the initial part of its curves near the
    ground and within them deeper down."""
    out: list[Problem] = []
    PSF, PCF = pyc.PSF, pyc.PCF

    def add(name, title, source, params, code, values, curve, V, cyclic=0, M=0.0, length=L_FT, n=N_INC):
        out.append(Problem(name, title, source, params, layer(code, values, length, n), curve, ("shear", V, "moment", M),
                           cyclic=cyclic, length_ft=length, increments=n))

    c, g, e50 = 500.0, 50.0, 0.01
    clay = [f"c = {c:g} psf", f"effective unit weight {g:g} pcf", f"e50 = {e50:g}"]
    add("pile_soft_clay_static", "Soft clay, static: free head, shear 20 kips", "Matlock (1970), OTC 1204",
        clay, 1, f"{g:g} {c:g} {e50:g}", lambda z: pyc.soft_clay(c * PSF, g * PCF, e50, B, z)[0], 20000.0)
    add("pile_soft_clay_cyclic", "Soft clay, cyclic: free head, shear 15 kips", "Matlock (1970), OTC 1204",
        clay, 1, f"{g:g} {c:g} {e50:g}", lambda z: pyc.soft_clay(c * PSF, g * PCF, e50, B, z, cyclic=True)[0], 15000.0,
        cyclic=100)
    add("pile_soft_clay_j", "Soft clay with J = 0.25: free head, shear 20 kips", "Matlock (1970); API RP 2A",
        clay + ["J = 0.25"], 2, f"{g:g} {c:g} {e50:g} 0.25",
        lambda z: pyc.soft_clay(c * PSF, g * PCF, e50, B, z, J=0.25)[0], 20000.0)
    cs, gs, es, kw = 2000.0, 60.0, 0.005, 500.0
    stiff = [f"c = {cs:g} psf", f"effective unit weight {gs:g} pcf", f"e50 = {es:g}"]
    add("pile_stiff_clay_free_water_static", "Stiff clay with free water, static: free head, shear 60 kips",
        "Reese, Cox and Koop (1975), OTC 2312; the A_s and A_c fits of the technical reference, 3.9",
        stiff + [f"k = {kw:g} lb/in3"], 3, f"{gs:g} {cs:g} {es:g} {kw:g}",
        lambda z: pyc.stiff_clay_free_water(cs * PSF, gs * PCF, es, kw, B, z)[0], 60000.0)
    add("pile_stiff_clay_free_water_cyclic", "Stiff clay with free water, cyclic: free head, shear 40 kips",
        "Reese, Cox and Koop (1975), OTC 2312; the A_s and A_c fits of the technical reference, 3.9",
        stiff + [f"k = {kw:g} lb/in3"], 3, f"{gs:g} {cs:g} {es:g} {kw:g}",
        lambda z: pyc.stiff_clay_free_water(cs * PSF, gs * PCF, es, kw, B, z, cyclic=True)[0], 40000.0, cyclic=100)
    add("pile_stiff_clay_no_water_static", "Stiff clay without free water, static: free head, shear 60 kips",
        "Welch and Reese (1972)", stiff, 4, f"{gs:g} {cs:g} {es:g}",
        lambda z: pyc.stiff_clay_no_free_water(cs * PSF, gs * PCF, es, B, z)[0], 60000.0)
    add("pile_stiff_clay_no_water_cyclic", "Stiff clay without free water, 100 cycles: free head, shear 50 kips",
        "Welch and Reese (1972)", stiff + ["100 load cycles"], 4, f"{gs:g} {cs:g} {es:g}",
        lambda z: pyc.stiff_clay_no_free_water(cs * PSF, gs * PCF, es, B, z, cycles=100)[0], 50000.0, cyclic=100)
    add("pile_stiff_clay_k", "Stiff clay without free water with k = 100 lb/in3: free head, shear 60 kips",
        "Welch and Reese (1972), with the initial line k z of the technical reference, 3.11",
        stiff + ["k = 100 lb/in3"], 5, f"{gs:g} {cs:g} {es:g} 100",
        lambda z: pyc.stiff_clay_no_free_water(cs * PSF, gs * PCF, es, B, z, k=100.0)[0], 60000.0)
    phi, gsand, ksand = 35.0, 60.0, 90.0
    sand = [f"friction angle {phi:g} deg", f"effective unit weight {gsand:g} pcf", f"k = {ksand:g} lb/in3"]
    for cyc in (0, 100):
        tag = "cyclic" if cyc else "static"
        add(f"pile_sand_reese_{tag}", f"Sand (Reese), {tag}: free head, shear 40 kips",
            "Reese, Cox and Koop (1974), OTC 2080; the A and B table as the technical reference states it, 3.12",
            sand, 6, f"{gsand:g} {phi:g} {ksand:g}",
            (lambda cy: lambda z: pyc.sand_reese(phi, gsand * PCF, ksand, B, z, cyclic=cy)[0])(bool(cyc)), 40000.0,
            cyclic=cyc)
        add(f"pile_sand_api_{tag}", f"Sand (API), {tag}: free head, shear 40 kips",
            "API RP 2A; O'Neill and Murchison (1983); the closed forms of C1, C2, C3 in the technical reference, 3.13",
            sand, 7, f"{gsand:g} {phi:g} {ksand:g}",
            (lambda cy: lambda z: pyc.sand_api(phi, gsand * PCF, ksand, B, z, cyclic=cy)[0])(bool(cyc)), 40000.0,
            cyclic=cyc)
    add("pile_liquefied_sand", "Liquefied sand: free head, shear 3 kips",
        "Rollins, Gerber, Lane and Ashford (2005), ASCE JGGE 131(1); the diameter factor as the technical reference "
        "states it, 3.14", ["effective unit weight 55 pcf"], 8, "55",
        lambda z: pyc.liquefied_sand(B, z)[0], 3000.0)
    sr, e50h, gh = 100.0, 0.02, 55.0
    add("pile_hybrid_liquefied_sand", "Hybrid liquefied sand: free head, shear 5 kips",
        "Franke and Rollins (2013), ASCE JGGE 139(8); Rollins et al. (2005); the diameter factor P_d of the technical "
        "reference, 3.14",
        [f"S_r = {sr:g} psf", f"e50 = {e50h:g}", f"effective unit weight {gh:g} pcf"], 9, f"{gh:g} 10 {sr:g} {e50h:g}",
        lambda z: pyc.hybrid_liquefied_sand(sr * PSF, e50h, gh * PCF, B, z)[0], 5000.0)
    qu, Eir, rqd, krm = 400.0, 80000.0, 40.0, 0.0005
    add("pile_weak_rock", "Weak rock from the ground: free head, shear 150 kips",
        "Reese (1997), ASCE JGGE 123(11); the exponent 1.333 of y_A as the technical reference states it, 3.16",
        [f"q_u = {qu:g} psi", f"E_ir = {Eir:g} psi", f"RQD = {rqd:g} %", f"k_rm = {krm:g}"], 10,
        f"130 {qu:g} {Eir:g} {rqd:g} {krm:g}", lambda z: pyc.weak_rock(qu, Eir, rqd, krm, B, z)[0], 150000.0,
        length=25.0, n=250)
    quv = 3000.0
    add("pile_vuggy_limestone", "Vuggy limestone: free head, shear 300 kips", "Reese and Nyman (1978), FHWA report",
        [f"q_u = {quv:g} psi"], 11, f"140 {quv:g}", lambda z: pyc.vuggy_limestone(quv, B)[0], 300000.0,
        length=20.0, n=400)
    n60 = 20.0
    add("pile_piedmont", "Piedmont residual soil from the SPT: free head, shear 30 kips",
        "Simpson and Brown (2003), Georgia DOT research report", [f"SPT N60 = {n60:g}"], 12, f"115 1 {n60:g} 0 0 0",
        lambda z: pyc.piedmont_spt(n60, B)[0], 30000.0)
    sci, code, nu, gsi, Ei = 5000.0, 49, 0.25, 50.0, 1.5e6
    Em = Ei / 100.0 * math.exp(gsi / 21.7)
    add("pile_massive_rock", "Massive rock from the ground: free head, shear 200 kips",
        "Liang, Yang and Nusairat (2009), ASCE JGGE 135(1)",
        [f"sigma_ci = {sci:g} psi", f"m_i = {code - 39} (rock type code {code})", f"GSI = {gsi:g}",
         f"Poisson's ratio {nu:g}", f"E_i = {Ei:g} psi", "unit weight 140 pcf"], 13,
        f"140 {sci:g} {code} {nu:g} {gsi:g} {Ei:g} 0",
        lambda z: pyc.hoek_brown_massive_rock(sci, code - 39, gsi, nu, Em, 140.0 * PCF, B, EI, z)[0], 200000.0,
        length=25.0, n=250)
    qc = 300.0
    out.append(Problem("pile_loess", "Kansas loess: free head, shear 30 kips",
                       "Johnson, Parsons, Dapp and Brown (2006), Kansas DOT report", [f"q_c = {qc:g} psi"],
                       layer(14, f"100 {qc:g}"),
                       lambda z: pyc.loess(qc, B, z + XG)[0],
                       ("shear", 30000.0, "moment", 0.0)))
    cc, phic, gc, kc = 400.0, 33.0, 110.0, 300.0
    add("pile_cemented_silt", "Cemented silt: free head, shear 40 kips",
        "Ismael (1990), ASCE JGE 116(11); the sand A table as the technical reference states it, 3.12",
        [f"c = {cc:g} psf", f"friction angle {phic:g} deg", f"effective unit weight {gc:g} pcf", f"k = {kc:g} lb/in3"],
        15, f"{gc:g} {cc:g} {phic:g} 0 {kc:g}",
        lambda z: pyc.cemented_silt(cc * PSF, phic, gc * PCF, kc, B, z)[0], 40000.0)
    top = [(0.0, 0.0), (0.1, 200.0), (0.5, 600.0), (2.0, 900.0), (5.0, 1000.0)]
    bot = [(0.0, 0.0), (0.1, 1500.0), (0.5, 4000.0), (2.0, 6000.0), (5.0, 6500.0)]
    curve_text = lambda pts: f"{len(pts)}\n" + "".join(f"{y:g} {pp:g}\n" for y, pp in pts)
    top_ft, bottom_ft = XG / FT, 60.0
    out.append(Problem("pile_user_curves", "Curves given by the user: free head, shear 15 kips", "the given curves",
                       ["top curve at the ground and bottom curve at 60 ft, five points each"],
                       f"SOIL LAYERS\n1\n17 {top_ft:.10g} {bottom_ft:g}\n100 {curve_text(top)}110 {curve_text(bot)}",
                       lambda z: pyc.user_curve(top, bot, 0.0, bottom_ft * FT - XG, z)[0],
                       ("shear", 15000.0, "moment", 0.0)))
    return out


def add_pile_cases(s, pr: Problem, options, section, input_text, *, quantities=("deflection", "moment"),
                   before_loading: str = "", after_loading: str = "", checks: str | None = None,
                   solution=None, loads: str | None = None) -> tuple:
    """The input of one problem and its head deflection and largest moment
    against the reference."""
    name = s.add_input(f"{pr.name}.txt", pile_input(pr, options, section, input_text, before_loading=before_loading,
                                                    after_loading=after_loading, loads=loads))
    a, b, fd = solution or solve(pr)
    code, v0, v1 = load_code(pr.load)
    params = pr.params + [f"steel shaft: b = {B:g} in, EI = {EI:.4g} lb-in2, length {pr.length_ft:g} ft, "
                          f"{pr.increments} increments, head {pr.xg:.3g} in above the ground",
                          f"head condition {code}: {pr.load[0]} {v0:g}, {pr.load[2]} {v1:g} (lb, in, in-lb, rad)"]
    if pr.thrust:
        params.append(f"axial thrust {pr.thrust:g} lb")
    slug = pr.name.replace("_", "-")
    rows = {"deflection": ("head deflection", "in", "summary 1 head_deflection", a.y[0], b.y[0], fd["deflection"]),
            "rotation": ("head rotation", "rad", "summary 1 head_rotation", a.slope[0], b.slope[0], fd["slope"]),
            "moment": ("largest bending moment", "in-lb", "summary 1 max_moment abs", abs(a.max_moment),
                       abs(b.max_moment), abs(fd["max_moment"]))}
    for q in quantities:
        quantity, unit, extract, va, vb, vfd = rows[q]
        tol, why = tolerance(quantity, va, vb, vfd, pr.increments)
        s.add(case=f"{slug}-{q}", group=GROUP, title=f"{pr.title}; {quantity}",
              checks=checks or ("a pile in nonlinear soil against the suite's own solution: Hermite beam elements, "
                                "Newton's method on the reference p-y curves"),
              kind="published formula", source=pr.source, input=name, parameters=params, quantity=quantity, unit=unit,
              extract=extract, expected=vb, tolerance=tol, why=why)
    return a, b, fd


def add_cases(s, options, section, input_text) -> None:
    for pr in criteria():
        add_pile_cases(s, pr, options, section, input_text)
    add_feature_cases(s, options, section, input_text)
    add_special_cases(s, options, section, input_text)
    add_lrfd_cases(s, options, input_text)
    add_si_cases(s, options, section, input_text)
    add_length_and_buckling_cases(s, options, section, input_text)
    add_shaft_cases(s, options, input_text)


# ---------------------------------------------------------------- what the engine adds to a pile

def features() -> list[tuple[Problem, dict]]:
    """Piles that exercise one feature each, in soft clay or sand."""
    PSF, PCF = pyc.PSF, pyc.PCF
    c, g, e50 = 500.0, 50.0, 0.01
    clay_values = f"{g:g} {c:g} {e50:g}"
    clay = [f"soft clay: c = {c:g} psf, effective unit weight {g:g} pcf, e50 = {e50:g}"]
    soft = lambda z: pyc.soft_clay(c * PSF, g * PCF, e50, B, z)[0]
    src = "Matlock (1970), OTC 1204"
    out: list[tuple[Problem, dict]] = []
    xg = ground_depth(L_FT, N_INC)

    # p- and y-multipliers: p_mod(y) = p_m p(y / y_m) over the whole pile.
    pm, ym = 0.5, 1.5
    out.append((Problem("pile_multipliers", f"Soft clay with p-multiplier {pm:g} and y-multiplier {ym:g}: shear 15 kips",
                        src + "; the multipliers p_mod(y) = p_m p(y / y_m) of the technical reference, 3.4",
                        clay + [f"p-multiplier {pm:g}, y-multiplier {ym:g} at every depth"], layer(1, clay_values),
                        lambda z: (lambda y: pm * soft(z)(y / ym)), ("shear", 15000.0, "moment", 0.0),
                        extra_options={"modifiers": True}),
                {"before": f"GROUP EFFECT FACTORS\n2\n1 {xg / FT:.10g} {pm:g} {ym:g}\n2 60.0 {pm:g} {ym:g}\n"}))
    phi_m, gs_m, ks_m, pm_s = 35.0, 60.0, 90.0, 0.7
    out.append((Problem("pile_multipliers_sand", f"Sand (Reese) with p-multiplier {pm_s:g}: shear 40 kips",
                        "Reese, Cox and Koop (1974), OTC 2080; the multipliers p_mod(y) = p_m p(y / y_m) of the technical "
                        "reference, 3.4",
                        [f"sand: friction angle {phi_m:g} deg, effective unit weight {gs_m:g} pcf, k = {ks_m:g} lb/in3",
                         f"p-multiplier {pm_s:g}, y-multiplier 1 at every depth"], layer(6, f"{gs_m:g} {phi_m:g} {ks_m:g}"),
                        lambda z: (lambda y: pm_s * pyc.sand_reese(phi_m, gs_m * PCF, ks_m, B, z)[0](y)),
                        ("shear", 40000.0, "moment", 0.0), extra_options={"modifiers": True}),
                {"before": f"GROUP EFFECT FACTORS\n2\n1 {xg / FT:.10g} {pm_s:g} 1\n2 60.0 {pm_s:g} 1\n"}))
    # Sloping ground, and a battered pile on level ground: the shallow
    # resistance of clay changes by the side the pile moves to, and a
    # battered pile's nodes read the soil at their vertical depth.
    for name, title, slope, batter, V in (
            ("pile_sloping_ground", "Soft clay on ground sloping 10 deg away from the load: shear 15 kips", 10.0, 0.0, 15000.0),
            ("pile_battered", "Battered pile (10 deg) in soft clay on level ground: shear 20 kips", 0.0, 10.0, 20000.0)):
        cosb = math.cos(math.radians(batter))
        alpha = slope - batter
        top = xg * cosb
        out.append((Problem(name, title, src + "; the sloping-ground factors F_d and F_u and the vertical depths of a "
                            "battered pile of the technical reference, 3.5 and 2.8",
                            clay + [f"ground slope {slope:g} deg, pile batter {batter:g} deg (net angle {alpha:g} deg)"],
                            f"SOIL LAYERS\n1\n1 {top / FT:.10g} 60\n{clay_values}\n{clay_values}\n",
                            (lambda cb, al: lambda z: pyc.soft_clay_sloped(c * PSF, g * PCF, e50, B, z * cb, al)[0])(cosb, alpha),
                            ("shear", V, "moment", 0.0), ground=f"PILE BATTER AND SLOPE\n{slope:g}\n{batter:g}\n"),
                    {}))
    # Fixed head and a head restrained by a rotational spring.
    out.append((Problem("pile_fixed_head", "Soft clay, fixed head: shear 30 kips", src, clay, layer(1, clay_values), soft,
                        ("shear", 30000.0, "slope", 0.0)), {}))
    out.append((Problem("pile_restrained_head", "Soft clay, head restrained by 2e9 in-lb/rad: shear 25 kips", src,
                        clay + ["rotational restraint 2e9 in-lb/rad at the head"], layer(1, clay_values), soft,
                        ("shear", 25000.0, "restraint", 2.0e9)), {"quantities": ("deflection", "rotation", "moment")}))
    # Axial thrust in sand: the P-delta moment of a nonlinear pile.
    phi, gs, ks = 35.0, 60.0, 90.0
    sand = lambda z: pyc.sand_reese(phi, gs * PCF, ks, B, z)[0]
    out.append((Problem("pile_thrust_sand", "Sand (Reese), thrust 1500 kips: shear 40 kips",
                        "Reese, Cox and Koop (1974), OTC 2080; the beam-column EI y'''' + Q y'' + p = 0",
                        [f"sand: friction angle {phi:g} deg, effective unit weight {gs:g} pcf, k = {ks:g} lb/in3"],
                        layer(6, f"{gs:g} {phi:g} {ks:g}"), sand, ("shear", 40000.0, "moment", 0.0), thrust=1.5e6), {}))
    # A distributed load falling linearly from 60 lb/in at the head to 0 at 20 ft.
    w0, wl = 60.0, 20.0 * FT
    out.append((Problem("pile_distributed_load", "Soft clay, distributed load 60 lb/in at the head to 0 at 20 ft, shear 5 kips",
                        src, clay + [f"distributed load {w0:g} lb/in at the head, falling linearly to 0 at 20 ft"],
                        layer(1, clay_values), soft, ("shear", 5000.0, "moment", 0.0),
                        extra_options={"distributed": "ONE"}, w=lambda x: w0 * max(0.0, 1.0 - x / wl)),
                {"loads": f"LOADING\n1\n1 1 5000 0 0 1\n2\n1 0.0 {w0:g}\n2 20.0 0.0\n", "breaks": (wl,)}))
    # Soil moving against an unloaded pile: 3 in at the ground, 0 at 15 ft.
    s0, sl = 3.0, 15.0 * FT
    out.append((Problem("pile_soil_movement", "Soft clay moving 3 in at the ground to 0 at 15 ft, unloaded head",
                        src + "; the reaction p(y - y_s) against the soil's own movement", 
                        clay + [f"soil movement {s0:g} in at the head, falling linearly to 0 at 15 ft"],
                        layer(1, clay_values), soft, ("shear", 0.0, "moment", 0.0), extra_options={"soil_movement": "ONE"},
                        movement=lambda x: s0 * max(0.0, 1.0 - x / sl)),
                {"after": f"SOIL MOVEMENTS\n2\n1 0.0 {s0:g}\n2 15.0 0.0\n", "breaks": (sl,)}))
    # Tip shear: a short shaft whose tip slides against a resistance.
    cs, gst, es = 2000.0, 60.0, 0.005
    tip_pts = [(0.0, 0.0), (0.2, 20000.0), (1.0, 30000.0)]

    def tip(y: float) -> float:
        for (d0, f0), (d1, f1) in zip(tip_pts, tip_pts[1:]):
            if y <= d1:
                return f0 + (y - d0) * (f1 - f0) / (d1 - d0)
        return tip_pts[-1][1]

    out.append((Problem("pile_tip_shear", "Short shaft in stiff clay with tip shear: shear 40 kips",
                        "Welch and Reese (1972); the tip shear curve V_t(y_tip) against the tip's movement",
                        [f"stiff clay without free water: c = {cs:g} psf, effective unit weight {gst:g} pcf, e50 = {es:g}",
                         "tip shear 20 kips at 0.2 in, 30 kips at 1 in, linear between"],
                        layer(4, f"{gst:g} {cs:g} {es:g}", 10.0, 100),
                        lambda z: pyc.stiff_clay_no_free_water(cs * PSF, gst * PCF, es, B, z)[0],
                        ("shear", 40000.0, "moment", 0.0), extra_options={"tip_shear": True}, tip=tip, length_ft=10.0,
                        increments=100),
                {"before": "TIP SHEAR\n3\n" + "".join(f"{i + 1} {d:g} {f:g}\n" for i, (d, f) in enumerate(tip_pts))}))
    # Layering correction: soft clay over stiff clay, the interface between nodes.
    c1, c2, gl = 300.0 * PSF, 2000.0 * PSF, 60.0 * PCF
    top2 = 10.25 * FT
    thick = top2 - xg
    upper = lambda zz: min(c1 * B * (3.0 + gl * zz / c1 + 0.5 * zz / B), 9.0 * c1 * B)
    lower = lambda zz: min(3.0 * c2 * B + gl * B * zz + 0.5 * c2 * zz, 9.0 * c2 * B)
    zeq = pyc.equivalent_depth(upper, thick, lower)
    y50 = 2.5 * 0.005 * B

    def layered(z: float):
        if z + xg < top2:
            return pyc.soft_clay(c1, gl, 0.02, B, z)[0]
        pu = lower(zeq + z + xg - top2)
        return lambda y: min(pu, 0.5 * pu * (y / y50) ** 0.25)

    out.append((Problem("pile_layering_correction", "Soft clay over stiff clay with the layering correction: shear 30 kips",
                        "Georgiadis (1983), ASCE JGE 109(8); Matlock (1970); Welch and Reese (1972)",
                        ["soft clay to 10.25 ft: c = 300 psf, e50 = 0.02", "stiff clay below: c = 2000 psf, e50 = 0.005",
                         "effective unit weight 60 pcf in both",
                         f"equivalent depth of the stiff clay's top {zeq / FT:.4g} ft"],
                        f"SOIL LAYERS\n2\n1 {xg / FT:.10g} 10.25\n60 300 0.02\n60 300 0.02\n4 10.25 60.0\n60 2000 0.005\n"
                        "60 2000 0.005\n", layered, ("shear", 30000.0, "moment", 0.0),
                        extra_options={"layering": True}), {"breaks": (top2,)}))
    return out


def trapezoid(xs: list[float], ps: list[float], first_moment: bool = False) -> float:
    f = [p * (x if first_moment else 1.0) for x, p in zip(xs, ps)]
    return sum(0.5 * (f[i] + f[i + 1]) * (xs[i + 1] - xs[i]) for i in range(len(xs) - 1))


def add_statics_case(s, pr: Problem, name: str, solution, first_moment: bool) -> None:
    """The soil reaction of a nonlinear pile, summed over the engine's nodes
    by the trapezoid rule, against the head shear or the head moment it
    balances; the rule's own error is that of the reference's reactions at
    the same nodes."""
    a, b, fd = solution
    head = abs(b.moment[0]) if first_moment else abs(b.shear[0])
    # The engine's nodes carry springs that balance the head exactly in its
    # own model; the trapezoid rule over them then misses only the ends.
    xs = [i * pr.length_ft * FT / pr.increments for i in range(pr.increments + 1)]
    ps = [-pn.odd(pr.curve_at(x))(y) for x, y in zip(xs, fd["y"])]
    fd_head = abs(fd["moments"][0]) if first_moment else abs(pr.load[1])
    e_quad = abs(abs(trapezoid(xs, ps, first_moment)) / fd_head - 1.0)
    e_fe = abs(abs(a.moment[0] if first_moment else a.shear[0]) / head - 1.0)
    t = max(0.002, 2.0 * (e_quad + e_fe))
    what = "first moment of the soil reaction about the head" if first_moment else "soil reaction integrated along the pile"
    s.add(case=f"statics-{pr.name.replace('_', '-')[5:]}-{'reaction-moment' if first_moment else 'reaction'}",
          group="Pile statics", title=f"{pr.title}: the {what} balances the head",
          checks="the equilibrium of a pile in nonlinear soil: what the soil takes against what the head gives",
          kind="statics", source="equilibrium of the pile as a free body; " + pr.source, input=name,
          parameters=pr.params + [f"head condition: {pr.load[0]} {pr.load[1]:g}, {pr.load[2]} {pr.load[3]:g}"],
          quantity=what, unit="in-lb" if first_moment else "lb",
          extract=f"reaction_moment 1 abs" if first_moment else "reaction_integral 1 abs", expected=head,
          tolerance=f"{100 * t:.3g} %",
          why=(f"the trapezoid rule over the nodes of central differences at the engine's mesh departs {100 * e_quad:.2g} % "
               "from the head value of that model (its nodal springs balance the head exactly); tolerance twice that and "
               "the reference's refinement difference, at least 0.2 % for printed digits"))


def add_feature_cases(s, options, section, input_text) -> None:
    for pr, how in features():
        extra_breaks = how.get("breaks", ())
        solution = None
        if extra_breaks:
            Lp = pr.length_ft * FT
            pile = pn.Pile(Lp, lambda x: EI, pr.curve_at, pr.load, Q=pr.thrust, w=pr.w, soil_movement=pr.movement,
                           tip=pr.tip, breaks=(pr.xg,) + tuple(extra_breaks))
            a, b = pn.converged(pile, pr.increments // 2)
            solution = (a, b, pn.central_differences(pile, pr.increments))
        solution = add_pile_cases(s, pr, options, section, input_text,
                                  quantities=how.get("quantities", ("deflection", "moment")),
                                  before_loading=how.get("before", ""), after_loading=how.get("after", ""),
                                  solution=solution, loads=how.get("loads"))
        if pr.name in ("pile_fixed_head", "pile_multipliers"):
            add_statics_case(s, pr, f"{pr.name}.txt", solution, first_moment=pr.name == "pile_fixed_head")


# ---------------------------------------------------------------- special analyses in nonlinear soil

SPECIAL = "Special analyses, p-y"


def _soft_clay_problem(name: str, title: str, load, **kw) -> Problem:
    c, g, e50 = 500.0, 50.0, 0.01
    return Problem(name, title, "Matlock (1970), OTC 1204",
                   [f"soft clay: c = {c:g} psf, effective unit weight {g:g} pcf, e50 = {e50:g}"],
                   layer(1, f"{g:g} {c:g} {e50:g}"),
                   lambda z: pyc.soft_clay(c * pyc.PSF, g * pyc.PCF, e50, B, z)[0], load, **kw)


def _solve_head(pr: Problem, head) -> tuple:
    pile = pn.Pile(pr.length_ft * FT, lambda x: EI, pr.curve_at, head, Q=pr.thrust, breaks=(pr.xg,))
    a, b = pn.converged(pile, pr.increments // 2)
    return a, b, pn.central_differences(pile, pr.increments)


def _fd_value(fd: dict, what: str) -> float:
    return fd[what]


def add_special_cases(s, options, section, input_text) -> None:
    base_params = lambda pr: pr.params + [f"steel shaft: b = {B:g} in, EI = {EI:.4g} lb-in2, length {pr.length_ft:g} ft, "
                                          f"{pr.increments} increments, head {pr.xg:.3g} in above the ground"]
    # Pushover: four head deflections spaced logarithmically from 0.1 to 2 in,
    # pinned and fixed; every step against its own reference solution.
    d0, d1, steps = 0.1, 2.0, 4
    pr = _soft_clay_problem("special_pushover_soft_clay", "Pushover in soft clay", ("shear", 10000.0, "moment", 0.0),
                            extra_options={"pushover": True})
    text = pile_input(pr, options, section, input_text,
                      after_loading=f"PILE PUSHOVER ANALYSIS DATA\n2\n0\n{steps}\n{d1:g}\n{d0:g}\n0.0\n")
    name = s.add_input(f"{pr.name}.txt", text)
    row = 0
    for tag, second in (("pinned", ("moment", 0.0)), ("fixed", ("slope", 0.0))):
        for c in range(1, steps + 1):
            row += 1
            D = d0 + (d1 - d0) * math.log10(c) / math.log10(steps)
            a, b, fd = _solve_head(pr, ("deflection", D) + second)
            va, vb, vf = abs(a.max_moment), abs(b.max_moment), abs(fd["max_moment"])
            tol, why = tolerance("largest moment", va, vb, vf, pr.increments)
            s.add(case=f"special-pushover-soft-clay-{tag}-step-{c}", group=SPECIAL,
                  title=f"Pushover in soft clay, {tag} head, step {c} of {steps}: largest moment",
                  checks=("every step of a pushover: the head deflection of the step, spaced logarithmically "
                          "D0 + (D1 - D0) log c / log n, and the pile's largest moment there against the suite's own solution"),
                  kind="published formula", source=pr.source + "; the step spacing of the technical reference, 5.4",
                  input=name, parameters=base_params(pr) + [f"{tag} head pushed to {D:.6g} in (steps {d0:g} to {d1:g} in, "
                                                            f"{steps} logarithmic)"],
                  quantity="largest bending moment", unit="in-lb", extract=f"table pushover {row} max_moment abs",
                  expected=vb, tolerance=tol, why=why)
    # Stiffness matrix by method 2 with two points: the second at the given
    # largest deflection (slope held at 0) and rotation (deflection held at 0).
    y_max, s_max = 1.0, 0.01
    pr = _soft_clay_problem("special_stiffness_soft_clay", "Pile-head stiffness matrix in soft clay",
                            ("shear", 10000.0, "moment", 0.0), extra_options={"kmatrix": True})
    text = pile_input(pr, options, section, input_text, after_loading=f"FOUNDATION STIFFNESS\n2\n2\n1\n{y_max:g}\n{s_max:g}\n")
    name = s.add_input(f"{pr.name}.txt", text)
    series1 = _solve_head(pr, ("deflection", y_max, "slope", 0.0))
    series2 = _solve_head(pr, ("deflection", 0.0, "slope", s_max))
    for cid, sol, what, denom, unit, note in (
            ("k22", series1, "shear", y_max, "lb/in", "V / y at the head with the slope held at 0"),
            ("k32", series1, "moment", y_max, "in-lb/in", "M / y at the head with the slope held at 0"),
            ("k23", series2, "shear", s_max, "lb/rad", "V / S at the head with the deflection held at 0"),
            ("k33", series2, "moment", s_max, "in-lb/rad", "M / S at the head with the deflection held at 0")):
        a, b, fd = sol
        pick = (lambda r: r.shear[0]) if what == "shear" else (lambda r: r.moment[0])
        # Under a given deflection and slope the engine takes the head shear
        # from the moments of the first three nodes, one-sided.
        m = fd["moments"]
        fd_head = (4 * m[1] - 3 * m[0] - m[2]) / (2 * H) if what == "shear" else m[0]
        va, vb, vf = abs(pick(a) / denom), abs(pick(b) / denom), abs(fd_head / denom)
        tol, why = tolerance(cid.upper(), va, vb, vf, pr.increments)
        s.add(case=f"special-stiffness-soft-clay-{cid}", group=SPECIAL, title=f"Pile-head stiffness {cid.upper()} in soft clay",
              checks=f"the secant head stiffness of a pile in nonlinear soil: {note}", kind="published formula",
              source=pr.source + "; the stiffness series of the technical reference, 5.3", input=name,
              parameters=base_params(pr) + [f"head deflection {y_max:g} in, head rotation {s_max:g} rad (second of two points)"],
              quantity=cid.upper(), unit=unit, extract=f"table stiffness 2 {cid} abs", expected=vb, tolerance=tol, why=why)


def add_lrfd_cases(s, options, input_text) -> None:
    """Two combinations of a dead and a live load group on an elastic-plastic
    shaft in soft clay, each with its own resistance factors for moment and
    shear (so that taking one for the other shows): the factored head loads
    drive the solution, and the capacity check's fraction follows from it."""
    groups = [(1, 5000.0, 10000.0, 80000.0), (2, 10000.0, 20000.0, 40000.0)]  # type, H, M, P
    combos = [("Strength I", {1: 1.25, 2: 1.75}, 0.9, 0.75), ("Dead load only", {1: 0.9}, 0.8, 0.9)]
    Mp = 8.0e6
    lines = "LRFD LOADS\n2\n" + "".join(f"{t} {t} {h:g} {m:g} {p:g} 0\n" for t, h, m, p in groups)
    lines += "LRFD FACTORS AND CASES\n2\n"
    for i, (cname, f, phim, phiv) in enumerate(combos, 1):
        factors = " ".join(f"{f.get(t, 0):g}" for t in range(1, 14))
        lines += f"{i} {factors} {phim:g} {phiv:g}\n{cname}\n"

    def ep_section(length_ft, E, width, area, inertia):
        return (f"SECTIONS\n1\n1\n12\n{length_ft:g}\n0.0\n0.0\n2\n{E:g}\n{Mp:g}\n{Mp:g}\n{width:g}\n{width:g}\n"
                f"{area:.10g}\n{area:.10g}\n{inertia:.10g}\n{inertia:.10g}\n")

    pr = _soft_clay_problem("lrfd_soft_clay", "LRFD combinations on an elastic-plastic shaft in soft clay",
                            ("shear", 0.0, "moment", 0.0), extra_options={"lrfd": True})
    name = s.add_input(f"{pr.name}.txt", pile_input(pr, options, ep_section, input_text, loads=lines))
    params = pr.params + [f"elastic-plastic steel shaft: b = {B:g} in, EI = {EI:.4g} lb-in2, plastic moment {Mp:g} in-lb, "
                          f"length {pr.length_ft:g} ft, {pr.increments} increments, head {pr.xg:.3g} in above the ground",
                          "dead load group: H 5000 lb, M 10000 in-lb, P 80000 lb",
                          "live load group: H 10000 lb, M 20000 in-lb, P 40000 lb"]
    src = "AASHTO LRFD Bridge Design Specifications, load combinations and resistance factors; Matlock (1970)"
    for i, (cname, f, phim, phiv) in enumerate(combos, 1):
        V, M, P = (sum(f.get(t, 0.0) * g[k] for g in groups for t in [g[0]]) for k in (1, 2, 3))
        pq = Problem(pr.name, pr.title, pr.source, pr.params, pr.layers, pr.curve_z, ("shear", V, "moment", M), thrust=P)
        a, b, fd = solve(pq)
        cp = [f"{cname}: factors " + ", ".join(f"{v:g} x type {t}" for t, v in f.items()),
              f"factored head shear {V:g} lb, moment {M:g} in-lb, thrust {P:g} lb",
              f"resistance factors: moment {phim:g}, shear {phiv:g}"]
        slug = f"lrfd-{cname.lower().replace(' ', '-')}"
        tol, why = tolerance("head deflection", a.y[0], b.y[0], fd["deflection"], pr.increments)
        s.add(case=f"{slug}-head-deflection", group="LRFD", title=f"{cname}: head deflection under the factored loads",
              checks="the factored pile-head loads (the sum over load types of factor times load) and the solution under them",
              kind="published formula", source=src, input=name, parameters=params + cp, quantity="head deflection",
              unit="in", extract=f"table lrfd {i} head_deflection", expected=b.y[0], tolerance=tol, why=why)
        fa, fb, ff = (abs(x) / (phim * Mp) for x in (a.max_moment, b.max_moment, fd["max_moment"]))
        tol, why = tolerance("moment fraction", fa, fb, ff, pr.increments)
        s.add(case=f"{slug}-moment-fraction", group="LRFD",
              title=f"{cname}: fraction of the factored moment capacity developed",
              checks=("the capacity check: the largest moment under the factored loads over the resistance factor for "
                      "moment times the plastic moment"),
              kind="published formula", source=src, input=name, parameters=params + cp,
              quantity="largest moment / (phi_M Mp)", unit="-", extract=f"table lrfd {i} moment_fraction",
              expected=fb, tolerance=tol, why=why)


def add_si_cases(s, options, section, input_text) -> None:
    """Two piles in SI units: the same equations in metres and kilonewtons,
    the engine's conversions of the input never used."""
    b, E, I = 0.6, 200.0e6, 8.0e-3           # m, kPa, m4: EI = 1.6e6 kN-m2
    area = math.pi * b * b / 4.0
    length, n = 15.0, 100
    xg = length / n / 2.0
    c, g, e50 = 25.0, 8.0, 0.01               # kPa, kN/m3
    phi, gs, ks = 35.0, 9.5, 24430.0          # deg, kN/m3, kN/m3
    rows = [("pile_si_soft_clay", "Soft clay in SI units: free head, shear 250 kN", "Matlock (1970), OTC 1204",
             [f"soft clay: c = {c:g} kPa, effective unit weight {g:g} kN/m3, e50 = {e50:g}"], 1, f"{g:g} {c:g} {e50:g}",
             lambda z: pyc.soft_clay(c, g, e50, b, z)[0], 250.0),
            ("pile_si_sand_reese", "Sand (Reese) in SI units: free head, shear 500 kN",
             "Reese, Cox and Koop (1974), OTC 2080; the A and B table as the technical reference states it, 3.12",
             [f"sand: friction angle {phi:g} deg, effective unit weight {gs:g} kN/m3, k = {ks:g} kN/m3"], 6,
             f"{gs:g} {phi:g} {ks:g}", lambda z: pyc.sand_reese(phi, gs, ks, b, z)[0], 500.0)]
    for name, title, source, params, code, values, curve, V in rows:
        pr = Problem(name, title, source, params,
                     f"SOIL LAYERS\n1\n{code} {xg:.10g} 20\n{values}\n{values}\n", curve, ("shear", V, "moment", 0.0),
                     length_ft=length, increments=n, scale=1.0, ei=E * I)
        opts = dict(increments=n, units="SI", convergence="2.5E-7", iterations=1000, deflection_limit="2.5")
        body = (options(**opts) + section(length, E, b * 1000, area * 1e6, I * 1e12) + pr.layers + pr.ground
                + f"LOADING\n1\n1 1 {V:g} 0 0 1\n")
        inp = s.add_input(f"{name}.txt", input_text(title, body))
        a, bb, fd = solve(pr)
        p = params + [f"elastic shaft: b = {b * 1000:g} mm, EI = {E * I:.4g} kN-m2, length {length:g} m, {n} increments, "
                      f"head {xg * 1000:.3g} mm above the ground", f"head shear {V:g} kN, head moment 0"]
        for q, quantity, unit, extract, va, vb, vf in (
                ("deflection", "head deflection", "m", "summary 1 head_deflection", a.y[0], bb.y[0], fd["deflection"]),
                ("moment", "largest bending moment", "kN-m", "summary 1 max_moment abs", abs(a.max_moment),
                 abs(bb.max_moment), abs(fd["max_moment"]))):
            tol, why = tolerance(quantity, va, vb, vf, n)
            s.add(case=f"{name.replace('_', '-')}-{q}", group=GROUP, title=f"{title}; {quantity}",
                  checks=("a pile in nonlinear soil in SI units against the suite's own solution: Hermite beam elements, "
                          "Newton's method on the reference p-y curves, all in kN and m"),
                  kind="published formula", source=source, input=inp, parameters=p, quantity=quantity, unit=unit,
                  extract=extract, expected=vb, tolerance=tol, why=why)


def add_length_and_buckling_cases(s, options, section, input_text) -> None:
    # The pile-length study of a soft clay pile: trials of (21 - k) L / 20 with
    # the same number of increments; on the shorter trials the ground no longer
    # lies between two nodes, and the tolerance carries that error of the
    # engine's kind of model.
    pr = _soft_clay_problem("special_length_study_soft_clay", "Pile-length study in soft clay: shear 15 kips",
                            ("shear", 15000.0, "moment", 0.0))
    code, v0, v1 = load_code(pr.load)
    name = s.add_input(f"{pr.name}.txt", pile_input(pr, options, section, input_text,
                                                    loads=f"LOADING\n1\n1 {code} {v0:g} {v1:g} 0 0\n"))
    params = pr.params + [f"steel shaft: b = {B:g} in, EI = {EI:.4g} lb-in2, full length {pr.length_ft:g} ft, "
                          f"{pr.increments} increments at every trial length, head {pr.xg:.3g} in above the ground",
                          "head shear 15000 lb, head moment 0"]
    for k in (1, 12, 14):
        Lk = (21 - k) * pr.length_ft * FT / 20.0
        a, b, fd = solve(pr, Lk)
        tol, why = tolerance("head deflection", a.y[0], b.y[0], fd["deflection"], pr.increments)
        s.add(case=f"special-length-study-soft-clay-row-{k}", group=SPECIAL,
              title=f"Pile-length study in soft clay: head deflection of a pile {Lk / FT:g} ft long",
              checks=("a row of the pile-length study: the trial length (21 - k) L / 20 and the head deflection of the "
                      "pile cut to it, against the suite's own solution"),
              kind="published formula", source=pr.source + "; the trial lengths of the technical reference, 5.6",
              input=name, parameters=params + [f"trial {k}: length {Lk / FT:g} ft"], quantity="head deflection",
              unit="in", extract=f"table length {k} head_deflection", expected=b.y[0], tolerance=tol, why=why)
    # Buckling of a column standing 20 ft free above soft clay: the head
    # deflections of ten thrusts, each solved by the reference, fitted as the
    # engine fits them (technical reference, 5.5); the asymptote compared.
    n, length_ft, free_ft = 120, 60.0, 20.25
    xg = free_ft * FT
    c, g, e50 = 500.0, 50.0, 0.01
    trials, p_max, V = 10, 800000.0, 1000.0
    curve_at = lambda x: pyc.soft_clay(c * pyc.PSF, g * pyc.PCF, e50, B, x - xg)[0] if x > xg + 1e-9 else (lambda y: 0.0)
    fits = []
    for model in ("fe_n", "fe_2n", "fd"):
        ys = []
        for k in range(1, trials + 1):
            P = (k - 1) * p_max / (trials - 1)
            pile = pn.Pile(length_ft * FT, lambda x: EI, curve_at, ("shear", V, "moment", 0.0), Q=P, breaks=(xg,))
            if model == "fd":
                ys.append(pn.central_differences(pile, n)["deflection"])
            else:
                ys.append(pn.hermite(pile, n // 2 if model == "fe_n" else n).y[0])
        X = [y - ys[0] for y in ys[1:]]
        Y = [x / ((k - 1) * p_max / (trials - 1)) for k, x in zip(range(2, trials + 1), X)]
        mx, my = sum(X) / len(X), sum(Y) / len(Y)
        sxy = sum((x - mx) * (y - my) for x, y in zip(X, Y))
        sxx = sum((x - mx) ** 2 for x in X)
        fits.append(sxx / sxy)
    tol, why = tolerance("buckling load", fits[0], fits[1], fits[2], n)
    body = (options(increments=n, buckling=True, convergence="1.0E-5", iterations=1000)
            + section(length_ft, E_STEEL, B, A_PILE, I_PILE)
            + f"SOIL LAYERS\n1\n1 {free_ft:g} 70\n{g:g} {c:g} {e50:g}\n{g:g} {c:g} {e50:g}\n" + "PILE BATTER AND SLOPE\n0\n0\n"
            + f"LOADING\n1\n1 1 {V:g} 0 0 1\n"
            + f"PILE BUCKLING ANALYSIS DATA\n0\n{trials}\n{V:g}\n0.0\n0.0\n0.0\n{p_max:g}\n")
    name = s.add_input("special_buckling_soft_clay.txt",
                       input_text("buckling of a column free for 20 ft above soft clay", body))
    s.add(case="special-buckling-soft-clay", group=SPECIAL, title="Buckling load of a column standing in soft clay",
          checks=("the buckling estimate in nonlinear soil: the head deflections of ten thrusts, each against the suite's "
                  "own solution, through the engine's hyperbola fit"),
          kind="published formula",
          source="Matlock (1970), OTC 1204; the fit of the head deflection against thrust of the technical reference, 5.5",
          input=name,
          parameters=[f"soft clay from {free_ft:g} ft below the head: c = {c:g} psf, effective unit weight {g:g} pcf, "
                      f"e50 = {e50:g}", f"steel shaft: b = {B:g} in, EI = {EI:.4g} lb-in2, length {length_ft:g} ft, "
                      f"{n} increments", f"head shear {V:g} lb, thrusts 0 to {p_max:g} lb in {trials} trials"],
          quantity="buckling load estimated by the fit (1 / a)", unit="lb", extract="buckling_fit", expected=fits[1],
          tolerance=tol, why=why)


# ---------------------------------------------------------------- nonlinear bending of a concrete shaft

def engine_curvatures(D: float) -> list[float]:
    """The curvatures at which the engine tabulates a concrete section's
    moment-curvature curve (technical reference, 4.9): 150 points from
    1.25e-6 / max(1, round(D / 24)) rad/in, the step doubled at point 40,
    that step multiplied by 4 at point 80 and that by 6 at point 120."""
    step = 1.25e-6 / max(1, math.floor(D / 24.0 + 0.5))
    out, phi = [], 0.0
    for p in range(1, 151):
        step *= {40: 2, 80: 4, 120: 6}.get(p, 1)
        phi += step
        out.append(phi)
    return out


SHAFT_D, SHAFT_FC, SHAFT_FY, SHAFT_BARS, SHAFT_BAR_AREA, SHAFT_BAR_D, SHAFT_COVER = 36.0, 4000.0, 60000.0, 12, 1.0, 1.128, 3.0


def shaft_section() -> tuple[list[tuple[float, float]], float, float]:
    """The bars (area, distance from the centre towards the compressed edge)
    of the round shaft, its uncracked EI and its cracking curvature."""
    ring = SHAFT_D / 2 - SHAFT_COVER - SHAFT_BAR_D / 2
    bars = [(SHAFT_BAR_AREA, ring * math.cos(2 * math.pi * i / SHAFT_BARS)) for i in range(SHAFT_BARS)]
    return bars, ring, sec.cracking_strain(SHAFT_FC) / (SHAFT_D / 2)


def shaft_law(strips: int, curvatures: list[float]) -> tuple[list[float], list[float]]:
    bars, _, _ = shaft_section()
    m = sec.moment_curvature(sec.round_width(SHAFT_D), SHAFT_D, SHAFT_FC, SHAFT_FY, 29.0e6, bars, curvatures, strips)
    return curvatures, m


def shaft_problem(V: float, elastic: bool = False):
    """The reference pile of the concrete shaft in stiff clay: the curve at
    400 strips on a close grid of curvatures, read by straight lines."""
    cs, gs, es = 2000.0, 60.0, 0.005
    length_ft, n = 50.0, 100
    xg = length_ft * FT / n / 2.0
    _, _, phi_cr = shaft_section()
    # Below cracking the curve is nearly straight; past it, steps of 1.5e-6
    # rad/in to the yield of the bars and 5e-6 beyond.
    grid = [phi_cr * k / 8 for k in range(1, 8)] + [0.999 * phi_cr, 1.001 * phi_cr]
    phi = grid[-1]
    while phi < 3.0e-4:
        phi += 1.5e-6 if phi < 1.2e-4 else 5e-6
        grid.append(phi)
    phis, moments = shaft_law(400, grid)
    ei0 = moments[0] / phis[0]
    curvature = None if elastic else (lambda m: pn.curvature_at(phis, moments, m) if m > moments[0] else m / ei0)
    curve_at = lambda x: (pyc.stiff_clay_no_free_water(cs * pyc.PSF, gs * pyc.PCF, es, SHAFT_D, x - xg)[0]
                          if x > xg + 1e-9 else (lambda y: 0.0))
    pile = pn.Pile(length_ft * FT, lambda x: ei0, curve_at, ("shear", V, "moment", 0.0), breaks=(xg,), curvature=curvature)
    return pile, n, (phis, moments)


def add_shaft_cases(s, options, input_text) -> None:
    """A drilled shaft of reinforced concrete in stiff clay, loaded until it
    cracks over several feet and its largest moment nears the yield of the
    bars: the engine's nonlinear EI from its own moment-curvature curve
    against the reference's curve of the same laws, integrated apart, and
    bending iterated with the soil in the Hermite solution."""
    V = 110000.0
    pile, n, law = shaft_problem(V)
    length_ft = pile.length / FT
    phis, moments = law
    ring = SHAFT_D / 2 - SHAFT_COVER - SHAFT_BAR_D / 2
    shaft = (f"1\n{length_ft:g}\n0.0\n{SHAFT_D:g}\n{SHAFT_FC:g}\n0.75\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
             f"{SHAFT_FY:g}\n29000000.0\n{SHAFT_BARS}\n1\n9\n{SHAFT_BAR_D:g}\n{SHAFT_BAR_AREA:g}\n{SHAFT_COVER:g}\n0.0\n"
             "Unconfined Section\n")
    body = (options(increments=n, convergence="1.0E-5", iterations=1000) + f"SECTIONS\n1\n1\n{shaft}"
            + layer(4, "60 2000 0.005", length_ft, n) + "PILE BATTER AND SLOPE\n0\n0\n"
            + f"LOADING\n1\n1 1 {V:g} 0 0 1\n")
    name = s.add_input("pile_concrete_shaft.txt", input_text("Reinforced concrete shaft with nonlinear EI in stiff clay: shear 110 kips", body))
    a, b = pn.converged(pile, n // 2)
    fd = pn.central_differences(pile, n, table=shaft_law(100, engine_curvatures(SHAFT_D)))
    elastic = pn.hermite(shaft_problem(V, elastic=True)[0], n)
    _, _, phi_cr = shaft_section()
    m_cr = moments[phis.index(0.999 * phi_cr)] / 0.999
    params = ["stiff clay without free water: c = 2000 psf, effective unit weight 60 pcf, e50 = 0.005",
              f"round shaft: diameter {SHAFT_D:g} in, f'c = {SHAFT_FC:g} psi, {SHAFT_BARS} bars of {SHAFT_BAR_AREA:g} in2 "
              f"({SHAFT_BAR_D:g} in) on a circle of radius {ring:.4g} in, bar yield {SHAFT_FY:g} psi, modulus 29,000,000 psi; "
              f"length {length_ft:g} ft, {n} increments, head {pile.breaks[0]:.3g} in above the ground",
              f"uncracked EI {moments[0] / phis[0]:.4g} lb-in2, cracking moment {m_cr:.4g} in-lb; "
              f"moment {moments[-1]:.4g} in-lb at curvature {phis[-1]:.3g} rad/in",
              f"head shear {V:g} lb, head moment 0, no thrust",
              f"with the uncracked EI held along the shaft the reference gives a head deflection of {elastic.y[0]:.4g} in "
              f"and a largest moment of {abs(elastic.max_moment):.4g} in-lb"]
    source = ("Hognestad (1951) concrete law, elastic-plastic bars and the secant EI at the moment, as the technical "
              "reference states them (2.11, 4.3 to 4.9); Welch and Reese (1972)")
    for q, quantity, unit, extract, va, vb, vf in (
            ("deflection", "head deflection", "in", "summary 1 head_deflection", a.y[0], b.y[0], fd["deflection"]),
            ("moment", "largest bending moment", "in-lb", "summary 1 max_moment abs", abs(a.max_moment),
             abs(b.max_moment), abs(fd["max_moment"]))):
        tol, why = tolerance(quantity, va, vb, vf, n)
        s.add(case=f"pile-concrete-shaft-{q}", group=GROUP,
              title=f"Reinforced concrete shaft with nonlinear EI in stiff clay: shear 110 kips; {quantity}",
              checks=("nonlinear bending stiffness of a reinforced concrete section along a loaded pile in nonlinear soil: "
                      "the suite's own moment-curvature curve (the concrete law and the bars integrated over 400 strips), "
                      "each Hermite element taking the secant EI at its moment, iterated with the soil"),
              kind="published formula", source=source, input=name, parameters=params, quantity=quantity, unit=unit,
              extract=extract, expected=vb, tolerance=tol,
              why=why + ("; the central differences read the section as the engine does, its curve at the engine's "
                         "curvatures with the laws over 100 slices, by straight lines between the points, and give the "
                         "first increment the head's stiffness"))
