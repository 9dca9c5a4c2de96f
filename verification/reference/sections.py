"""Section properties and capacities as the textbooks state them (AISC
Steel Construction Manual for steel shapes; ACI 318 with the rectangular
stress block of Whitney for reinforced concrete).  Plain Python."""
from __future__ import annotations

import math


def pipe(D: float, t: float) -> dict[str, float]:
    d = D - 2 * t
    return {"A": math.pi / 4 * (D**2 - d**2), "I": math.pi / 64 * (D**4 - d**4), "Z": (D**3 - d**3) / 6}


def h_strong(bf: float, d: float, tf: float, tw: float) -> dict[str, float]:
    hw = d - 2 * tf
    return {"A": 2 * bf * tf + hw * tw, "I": (bf * d**3 - (bf - tw) * hw**3) / 12,
            "Z": bf * tf * (d - tf) + tw * hw**2 / 4}


def h_weak(bf: float, d: float, tf: float, tw: float) -> dict[str, float]:
    hw = d - 2 * tf
    return {"A": 2 * bf * tf + hw * tw, "I": 2 * tf * bf**3 / 12 + hw * tw**3 / 12, "Z": tf * bf**2 / 2 + hw * tw**2 / 4}


def beta1(fc_psi: float) -> float:
    return min(0.85, max(0.65, 0.85 - 0.05 * (fc_psi - 4000.0) / 1000.0))


def round_shaft_mn(D: float, fc: float, fy: float, Es: float, bars: int, bar_area: float, bar_radius: float,
                   thrust: float = 0.0) -> float:
    """Nominal moment (in-lb) of a round reinforced section by strain
    compatibility: concrete strain 0.003 at the compressed edge, the Whitney
    block 0.85 f'c over beta1 c, elastic-perfectly plastic bars, one bar on
    the axis of bending's far side when the count allows (bars at equal
    angles from the top)."""
    R = D / 2
    b1 = beta1(fc)
    bar_y = [bar_radius * math.cos(2 * math.pi * i / bars) for i in range(bars)]  # from the centre, + towards the top

    def segment(a: float) -> tuple[float, float]:
        """Area and first moment about the centre of the circle's segment of depth a from the top."""
        a = min(max(a, 0.0), D)
        theta = math.acos((R - a) / R)
        area = R * R * (theta - math.sin(theta) * math.cos(theta))
        moment = 2.0 / 3.0 * R**3 * math.sin(theta) ** 3
        return area, moment

    def forces(c: float) -> tuple[float, float]:
        area, first = segment(b1 * c)
        force = 0.85 * fc * area
        moment = 0.85 * fc * first
        for y in bar_y:
            depth = R - y
            strain = 0.003 * (c - depth) / c
            stress = max(-fy, min(fy, Es * strain))
            if depth < b1 * c:
                stress -= 0.85 * fc  # the bar displaces concrete of the block
            force += stress * bar_area
            moment += stress * bar_area * y
        return force, moment

    return _moment_at_thrust(forces, thrust, 0.01 * D, 2.0 * D)


def rectangle_mn(depth: float, width: float, fc: float, fy: float, Es: float, bars: list[tuple[float, float]],
                 thrust: float = 0.0) -> float:
    """Nominal moment (in-lb) of a rectangular reinforced section by strain
    compatibility with the Whitney block; bars are (area, y) with y from the
    centre, positive towards the compressed edge."""
    b1 = beta1(fc)

    def forces(c: float) -> tuple[float, float]:
        a = min(b1 * c, depth)
        force = 0.85 * fc * width * a
        moment = force * (depth / 2 - a / 2)
        for area, y in bars:
            d = depth / 2 - y
            stress = max(-fy, min(fy, Es * 0.003 * (c - d) / c))
            if d < a:
                stress -= 0.85 * fc
            force += stress * area
            moment += stress * area * y
        return force, moment

    return _moment_at_thrust(forces, thrust, 0.01 * depth, 2.0 * depth)


def octagon_area(width_across_flats: float) -> float:
    return 2.0 * (math.sqrt(2.0) - 1.0) * width_across_flats**2


def round_shaft_moment_before_cracking(D: float, fc_psi: float, Es: float, bars: int, bar_area: float, bar_radius: float,
                                       fraction: float, strips: int = 20000) -> tuple[float, float, float]:
    """The moment (in-lb) of a round reinforced section at a fraction of the
    curvature where its extreme tension fibre reaches the cracking strain, with the concrete
    law of Hognestad as the technical reference states it (a parabola to the
    peak in compression, mirrored in tension up to the tensile strength
    7.5 sqrt(f'c)), the neutral axis at the centre (the section and the law
    are symmetric at no thrust), elastic bars (the concrete they displace
    left in). Returns the moment, the curvature and, for comparison, the
    textbook cracking moment f_r I_g / y_t."""
    t = math.sqrt(fc_psi)
    Ec = 57000.0 * t
    ft = 7.5 * t
    e0 = 1.7 * fc_psi / Ec
    ecr = (1.0 - math.sqrt(1.0 - ft / fc_psi)) * e0
    R = D / 2.0
    phi = fraction * ecr / R

    def stress(e: float) -> float:
        x = abs(e) / e0
        return math.copysign(fc_psi * (2.0 * x - x * x), e)

    h = D / strips
    moment = 0.0
    for i in range(strips):
        y = -R + (i + 0.5) * h
        moment += stress(phi * y) * y * 2.0 * math.sqrt(max(0.0, R * R - y * y)) * h
    for i in range(bars):
        y = bar_radius * math.cos(2.0 * math.pi * i / bars)
        moment += Es * phi * y * y * bar_area
    textbook = ft * (math.pi * D**4 / 64.0) / R
    return moment, phi, textbook


def _moment_at_thrust(forces, thrust: float, lo: float, hi: float) -> float:
    """The moment of the neutral-axis depth c (between lo and hi) at which
    the section's axial force equals the thrust, by bisection: forces(c)
    gives (force, moment) and the force grows with c."""
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if forces(mid)[0] > thrust:
            hi = mid
        else:
            lo = mid
    return forces(0.5 * (lo + hi))[1]


def hognestad(e: float, fc: float) -> float:
    """Concrete stress (psi, compression positive) at strain e: the parabola
    to e0 = 1.7 f'c / E_c, E_c = 57000 sqrt(f'c), then a straight fall of
    0.15 f'c to 0.0038; cracked concrete in tension carries nothing."""
    Ec = 57000.0 * math.sqrt(fc)
    e0 = 1.7 * fc / Ec
    if e <= 0.0:
        return 0.0
    if e < e0:
        x = e / e0
        return fc * (2.0 * x - x * x)
    if e <= 0.0038:
        return fc - 0.15 * fc * (e - e0) / (0.0038 - e0)
    return 0.001


def nominal_moment_law(width_at, depth: float, fc: float, fy: float, Es: float, bars: list[tuple[float, float]],
                       strips: int, thrust: float = 0.0, edge: float = 0.003) -> float:
    """Nominal moment (in-lb) at a compression-edge strain of 0.003 with the
    concrete law integrated over the depth in `strips` strips (midpoint rule)
    and bars (area, y from the centre, + towards the compressed edge) that
    take their area out of the concrete; the neutral axis by bisection on
    the axial force. width_at(y) is the section's width at y."""
    h = depth / strips
    ys = [depth / 2.0 - (i + 0.5) * h for i in range(strips)]
    widths = [width_at(y) for y in ys]

    def forces(c: float) -> tuple[float, float]:
        phi = edge / c
        force = moment = 0.0
        for y, w in zip(ys, widths):
            f = hognestad(phi * (c - (depth / 2.0 - y)), fc)
            force += f * w * h
            moment += f * w * h * y
        for area, y in bars:
            e = phi * (c - (depth / 2.0 - y))
            f = max(-fy, min(fy, Es * e)) - hognestad(e, fc)
            force += f * area
            moment += f * area * y
        return force, moment

    return _moment_at_thrust(forces, thrust, 0.01 * depth, 2.0 * depth)


def round_width(D: float):
    R = D / 2.0
    return lambda y: 2.0 * math.sqrt(max(0.0, R * R - y * y))


def concrete_stress(e: float, fc: float, cracked: bool) -> float:
    """Concrete stress (psi, compression positive) at strain e: Hognestad's
    law in compression; in tension, before the section cracks, the mirrored
    parabola (the section is cracked beyond its tensile strength), after it
    nothing."""
    if e >= 0.0:
        return hognestad(e, fc)
    if cracked:
        return 0.0
    x = -e / (1.7 * fc / (57000.0 * math.sqrt(fc)))
    return -fc * (2.0 * x - x * x)


def cracking_strain(fc: float) -> float:
    """Tensile strain where the mirrored parabola reaches 7.5 sqrt(f'c)."""
    e0 = 1.7 * fc / (57000.0 * math.sqrt(fc))
    return (1.0 - math.sqrt(1.0 - 7.5 * math.sqrt(fc) / fc)) * e0


def moment_curvature(width_at, depth: float, fc: float, fy: float, Es: float, bars: list[tuple[float, float]],
                     curvatures: list[float], strips: int) -> list[float]:
    """Moments (in-lb) of a reinforced section at no thrust at increasing
    curvatures (rad/in): the concrete law over `strips` strips (midpoint
    rule), elastic-plastic bars (area, y from the centre) that take their
    area out of the concrete, the neutral axis where the axial force
    vanishes. The section cracks for good once its extreme strip's strain
    passes the cracking strain; the moment is then held from falling, so
    that the curve stays single-valued in curvature (its flat stretch after
    cracking lasts until the cracked section carries the cracking moment)."""
    h = depth / strips
    ys = [depth / 2.0 - (i + 0.5) * h for i in range(strips)]
    ws = [width_at(y) * h for y in ys]
    ecr = cracking_strain(fc)
    out, cracked, last = [], False, 0.0

    def forces(phi: float, c: float) -> tuple[float, float]:
        # c: depth of the neutral axis below the compressed edge
        force = moment = 0.0
        for y, w in zip(ys, ws):
            f = concrete_stress(phi * (c - (depth / 2.0 - y)), fc, cracked)
            force += f * w
            moment += f * w * y
        for area, y in bars:
            e = phi * (c - (depth / 2.0 - y))
            f = max(-fy, min(fy, Es * e)) - concrete_stress(e, fc, cracked)
            force += f * area
            moment += f * area * y
        return force, moment

    for phi in curvatures:
        if not cracked and phi * (depth / 2.0 - h / 2.0) > ecr:
            cracked = True
        lo, hi = 0.0, depth   # force grows with c; the root lies inside the section at no thrust
        flo, fhi = forces(phi, lo)[0], forces(phi, hi)[0]
        for _ in range(100):   # regula falsi, Illinois variant
            c = hi - fhi * (hi - lo) / (fhi - flo)
            fc_ = forces(phi, c)[0]
            if abs(fc_) < 1e-9 * (abs(flo) + abs(fhi)) or hi - lo < 1e-12 * depth:
                break
            if (fc_ > 0) == (fhi > 0):
                hi, fhi = c, fc_
                flo *= 0.5
            else:
                lo, flo = c, fc_
                fhi *= 0.5
        last = max(last, forces(phi, c)[1])
        out.append(last)
    return out
