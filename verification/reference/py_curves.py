"""The published p-y formulas, written out afresh from their sources as the
technical reference states them, in computing units (inches and pounds for
US customary runs).  Each function returns p(y) for y >= 0 at one depth.

Plain Python: no call into Korva, no third-party package.
"""
from __future__ import annotations

import math

# US customary input to computing units.
FT = 12.0            # in per ft
PSF = 1.0 / 144.0    # psi per psf
PCF = 1.0 / 1728.0   # lb/in3 per pcf


def soft_clay(c: float, gamma: float, eps50: float, b: float, z: float, *, J: float = 0.5,
              cyclic: bool = False):
    """Matlock (1970), soft clay; c psi, gamma lb/in3, b and z in."""
    pu = min(c * b * (3.0 + gamma * z / c + J * z / b), 9.0 * c * b)
    y50 = 2.5 * eps50 * b
    xr = max(2.5 * b, 6.0 * b * c / (J * c + gamma * b))

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        if not cyclic:
            return pu if y >= 8.0 * y50 else 0.5 * pu * (y / y50) ** (1.0 / 3.0)
        if y <= 3.0 * y50:
            return 0.5 * pu * (y / y50) ** (1.0 / 3.0)
        pc = 0.5 * pu * 3.0 ** (1.0 / 3.0)
        if z >= xr:
            return pc
        p15 = pc * z / xr
        if y >= 15.0 * y50:
            return p15
        return pc + (p15 - pc) * (y - 3.0 * y50) / (12.0 * y50)

    return p, {"pu": pu, "y50": y50, "xr": xr}


def stiff_clay_no_free_water(c: float, gamma: float, eps50: float, b: float, z: float, *,
                             cycles: float = 1.0, k: float | None = None):
    """Welch and Reese (1972); with k, the initial line k z of criterion 5."""
    pu = min(3.0 * c * b + gamma * b * z + 0.5 * c * z, 9.0 * c * b)
    y50 = 2.5 * eps50 * b
    stretch = 1.0 + 0.6 * math.log10(max(1.0, cycles))

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        v = min(pu, 0.5 * pu * (y / (stretch * y50)) ** 0.25)
        if k is not None:
            v = min(v, k * z * y)
        return v

    return p, {"pu": pu, "y50": y50}


def _poly_a(x: float, coeffs: tuple[float, ...]) -> float:
    v = 0.0
    for c in coeffs:
        v = v * x + c
    return v


def stiff_clay_free_water(c: float, gamma: float, eps50: float, k: float, b: float, z: float, *,
                          cyclic: bool = False):
    """Reese, Cox and Koop (1975), layer 1 of uniform strength (c_a = c)."""
    x = z / b
    As = 0.6 if x > 3.3 else min(0.6, _poly_a(x, (0.0068981, -0.0786111, 0.2958796, 0.2345)))
    Ac = 0.3 if x > 1.5 else min(0.3, _poly_a(x, (0.011667, -0.075, 0.153333, 0.2)))
    pct = 2.0 * c * b + gamma * b * z + 2.83 * c * z
    pcd = 11.0 * c * b
    pc = min(pct, pcd)
    y50 = eps50 * b
    es0 = k * z
    yp = 4.1 * As * y50

    def raw(y: float) -> float:
        if not cyclic:
            if y <= As * y50:
                return 0.5 * pc * math.sqrt(y / y50)
            if y <= 6.0 * As * y50:
                return 0.5 * pc * math.sqrt(y / y50) - 0.055 * pc * (y / (As * y50) - 1.0) ** 1.25
            if y <= 18.0 * As * y50:
                return 0.5 * pc * math.sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * As * y50) / y50
            return pc * (0.5 * math.sqrt(6.0 * As) - 0.75 * As - 0.411)
        if y <= 0.6 * yp:
            return Ac * pc * (1.0 - abs((y - 0.45 * yp) / (0.45 * yp)) ** 2.5)
        if y <= 1.8 * yp:
            return 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50
        return 0.936 * Ac * pc - 0.102 * pc * yp / y50

    def p(y: float) -> float:
        return 0.0 if y <= 0 else min(raw(y), es0 * y)

    return p, {"pc": pc, "As": As, "Ac": Ac, "y50": y50}


_SAND_ROWS = (0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0)
_SAND_TABLE = {
    ("A", False): (2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88),
    ("B", False): (2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50),
    ("A", True): (0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88),
    ("B", True): (0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55),
}


def _sand_coefficient(name: str, cyclic: bool, ratio: float) -> float:
    values = _SAND_TABLE[(name, cyclic)]
    if ratio >= _SAND_ROWS[-1]:
        return values[-1]
    for i in range(len(_SAND_ROWS) - 1):
        if _SAND_ROWS[i] <= ratio <= _SAND_ROWS[i + 1]:
            t = (ratio - _SAND_ROWS[i]) / (_SAND_ROWS[i + 1] - _SAND_ROWS[i])
            return values[i] + t * (values[i + 1] - values[i])
    return values[0]


def _sand_angles(phi_deg: float):
    phi = math.radians(phi_deg)
    alpha = phi / 2.0
    beta = math.radians(45.0 + phi_deg / 2.0)
    K0 = 0.4
    Ka = math.tan(math.radians(45.0 - phi_deg / 2.0)) ** 2
    Kp = math.tan(beta) ** 2
    return phi, alpha, beta, K0, Ka, Kp


def sand_reese(phi_deg: float, gamma: float, k: float, b: float, z: float, *, cyclic: bool = False):
    """Reese, Cox and Koop (1974), level ground, layer 1 (H = z)."""
    phi, alpha, beta, K0, Ka, Kp = _sand_angles(phi_deg)
    H = z
    tb, tbp = math.tan(beta), math.tan(beta - phi)
    Pst = gamma * H * (K0 * H * math.tan(phi) * math.sin(beta) / (tbp * math.cos(alpha))
                       + tb / tbp * (b + H * tb * math.tan(alpha))
                       + K0 * H * tb * (math.tan(phi) * math.sin(beta) - math.tan(alpha))
                       - Ka * b)
    Psd = Ka * b * gamma * z * (tb**8 - 1.0) + K0 * b * gamma * z * math.tan(phi) * tb**4
    Ps = min(Pst, Psd)
    A = _sand_coefficient("A", cyclic, H / b)
    B = _sand_coefficient("B", cyclic, H / b)
    ym, yu = b / 60.0, 3.0 * b / 80.0
    pm, pu = B * Ps, A * Ps
    m = (pu - pm) / (yu - ym)
    n = pm / (m * ym)
    C = pm / ym ** (1.0 / n)
    kz = k * z
    yk = (C / kz) ** (n / (n - 1.0))

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        if y > yu:
            v = pu
        elif y > ym:
            v = pm + m * (y - ym)
        elif y > yk:
            v = C * y ** (1.0 / n)
        else:
            v = kz * y
        return min(v, kz * y)

    return p, {"Pst": Pst, "Psd": Psd, "pm": pm, "pu": pu, "ym": ym, "yu": yu, "yk": yk}


def sand_api(phi_deg: float, gamma: float, k: float, b: float, z: float, *, cyclic: bool = False):
    """API RP 2A (O'Neill and Murchison 1983), level ground, layer 1."""
    phi, alpha, beta, K0, Ka, Kp = _sand_angles(phi_deg)
    tb = math.tan(beta)
    C1 = tb * (Kp * math.tan(alpha) + K0 * (math.tan(phi) * math.sin(beta) * (1.0 / math.cos(alpha) + 1.0)
                                           - math.tan(alpha)))
    C2 = Kp - Ka
    C3 = Kp**2 * (Kp + K0 * math.tan(phi)) - Ka
    Pus = (C1 * z + C2 * b) * gamma * z
    Pud = C3 * b * gamma * z
    pu = min(Pus, Pud)
    A = 0.9 if cyclic else max(0.9, 3.0 - 0.8 * z / b)
    kz = k * z

    def p(y: float) -> float:
        return 0.0 if y <= 0 else A * pu * math.tanh(kz * y / (A * pu))

    return p, {"C1": C1, "C2": C2, "C3": C3, "pu": pu, "A": A}


def liquefied_sand(b_in: float, z_in: float):
    """Rollins et al. (2005), layer 1: the law in mm and kN/m, given and
    returned in inches and lb/in."""
    bm = b_in * 0.0254
    zn = z_in * 0.0254
    u = 1.0 + zn
    A = 3e-7 * u**6.05
    B = 2.8 * u**0.11
    C = 2.85 * u**-0.41
    Pd = 3.81 * math.log(bm) + 5.6 if bm >= 0.3 else 1.0128636 * bm / 0.3
    cap = 15.0  # kN/m, before the diameter factor

    # Where the law stays below the cap at 150 mm, the curve holds its value
    # there (technical reference, 3.14).
    Yu = math.exp(math.log(cap / A) / C - math.log(B)) if A * (150.0 * B) ** C > cap else 150.0

    def p(y_in: float) -> float:
        if y_in <= 0:
            return 0.0
        y_mm = min(y_in * 25.4, Yu)
        v = min(A * (B * y_mm) ** C, cap)
        return Pd * v * 5.710147

    return p, {"A": A, "B": B, "C": C, "Pd": Pd, "Yu": Yu}


def weak_rock(qu: float, Eir: float, rqd: float, krm: float, b: float, xr: float):
    """Reese (1997); qu and Eir psi, b and xr in."""
    ar = 1.0 - 2.0 * rqd / 300.0
    kir = 100.0 + 400.0 * xr / (3.0 * b) if xr <= 3.0 * b else 500.0
    pur = ar * qu * b * (1.0 + 1.4 * xr / b) if xr <= 3.0 * b else 5.2 * ar * qu * b
    Kir = kir * Eir
    yrm = krm * b
    yA = (pur / (2.0 * yrm**0.25 * Kir)) ** 1.333

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        if y < yA:
            return Kir * y
        return min(0.5 * pur * (y / yrm) ** 0.25, pur)

    return p, {"pur": pur, "Kir": Kir, "yA": yA, "yrm": yrm}


def vuggy_limestone(qu: float, b: float):
    """Reese and Nyman (1978), up to the brittle failure at yB."""
    su = qu / 2.0
    yA = 0.0004 * b
    pA = 0.8 * b * su
    yB = yA + (b * su - pA) / (100.0 * su)

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        return 2000.0 * su * y if y < yA else pA + 100.0 * su * (y - yA)

    return p, {"yA": yA, "yB": yB}


def piedmont_spt(n60: float, b: float):
    """Simpson and Brown (2003), from the SPT blow count, US customary."""
    Ei = 22.0 * n60
    y1, y2 = 0.001 * b, 0.0375 * b

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        if y < y1:
            return Ei * b * y
        if y < y2:
            return Ei * b * y * (1.0 - 0.216247 * math.log(1000.0 * y / b))
        return 0.008112 * Ei * b * b

    return p, {"Ei": Ei, "y1": y1, "y2": y2}


def loess(qc: float, b: float, x: float, cycles: float = 1.0):
    """Johnson et al., Kansas loess; qc psi, x along the pile from the head."""
    qcp = qc * min(1.0, x / (2.0 * b) + 0.5) if x < 2.0 * b else qc
    pu = 0.409 * qcp * b / (1.0 + 0.24 * math.log(max(1.0, cycles)))
    Cy = 0.117
    Ei = pu / Cy

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        return Ei * y / (1.0 + y / Cy * (1.0 + 0.1 * math.exp(-y / Cy)))

    return p, {"pu": pu}


def elastic_subgrade(k: float, b: float):
    return (lambda y: k * b * max(0.0, y)), {"Es": k * b}


def user_curve(points_top, points_bottom, d1: float, d2: float, xv: float):
    """Linear in y on each curve, held beyond its last point; linear in depth
    between the two curves."""

    def on(points, y):
        for (y0, p0), (y1, p1) in zip(points, points[1:]):
            if y <= y1:
                return p0 + (p1 - p0) * (y - y0) / (y1 - y0)
        return points[-1][1]

    t = (xv - d1) / (d2 - d1)
    return (lambda y: on(points_top, y) + t * (on(points_bottom, y) - on(points_top, y))), {}


def hoek_brown_massive_rock(sigma_ci: float, mi: float, gsi: float, nu: float, Em: float, gamma: float,
                            b: float, EI: float, H: float, sigma_v: float = 0.0):
    """Liang, Yang and Nusairat (2009), rock at the ground surface (x_top =
    x_g = 0, so sigma_v = 0 and the socket length H is the depth)."""
    mb = mi * math.exp((gsi - 100.0) / 28.0)
    s = math.exp((gsi - 100.0) / 9.0)
    a = max(0.5, 0.65 - gsi / 200.0)

    def mohr_coulomb(s3: float):
        s1 = s3 + sigma_ci * (mb * s3 / sigma_ci + s) ** a
        d = s1 - s3
        sn = s3 + d * d / (2.0 * d + 0.5 * sigma_ci * mb)
        tau = (sn - s3) * math.sqrt(1.0 + sigma_ci * mb / (2.0 * d))
        phi = math.pi / 2.0 - math.asin(2.0 * tau / d)
        c = tau - sn * math.tan(phi)
        return phi, c, s1

    s3 = max(0.0, (H / 3.0) * gamma)
    phi, c, _ = mohr_coulomb(s3)
    theta = phi / 2.0
    beta = math.pi / 4.0 + phi / 2.0
    Ka = math.tan(math.pi / 4.0 - phi / 2.0) ** 2
    K0 = 1.0 - math.sin(phi)
    sbar = sigma_v + 0.5 * gamma * H
    T = sbar * K0 * math.tan(phi) + c
    tb, tt = math.tan(beta), math.tan(theta)
    C1 = H * tb / math.cos(theta) * T
    C2 = (tb * (b * (sigma_v + gamma * H) + H * tb * tt * (2.0 * sigma_v + gamma * H)) + 2.0 * H * math.sin(beta) * T
          + c * (b + 2.0 * H * tb * tt)) / (math.sin(beta) - math.tan(phi) * math.cos(beta))
    C3 = c * (b + 2.0 * H * tb * tt) / math.cos(beta) + math.tan(phi) * C2
    C4 = H * tb * K0 * sbar / math.cos(theta)
    Z0 = 2.0 * c / (math.sqrt(Ka) * gamma) - sigma_v / gamma
    C5 = max(0.0, (H - Z0) * K0 * b * gamma)
    pus = math.sin(beta) * (2.0 * H * tb * T + C3) + C2 * math.cos(beta) - 2.0 * C4 * math.sin(theta) - C5
    del C1  # the wedge's first term enters through T in C2 and C3
    s3d = max(0.0, H * gamma)
    phid, cd, s1d = mohr_coulomb(s3d)
    Kad = math.tan(math.pi / 4.0 - phid / 2.0) ** 2
    Pa = max(0.0, s3d * Kad - 2.0 * cd * math.sqrt(Kad))
    tau_max = 5.4194 * math.sqrt(sigma_ci)
    pud = (math.pi / 4.0 * s1d - Pa + 2.0 / 3.0 * tau_max) * b
    pu = min(pud, pus)
    Ki = b / 12.0 * Em * math.exp(-2.0 * nu) * (EI / (Em * b**4)) ** 0.284

    def p(y: float) -> float:
        return 0.0 if y <= 0 else y / (1.0 / Ki + y / pu)

    return p, {"pu": pu, "pus": pus, "pud": pud, "Ki": Ki}


def hybrid_liquefied_sand(Sr: float, eps50: float, gamma: float, b_in: float, z_in: float):
    """Franke and Rollins (2013): the lower of the dilative curve of
    liquefied sand and a residual-strength curve shaped like soft clay;
    layer 1, Sr psi, gamma lb/in3, in and lb/in."""
    dilative, v = liquefied_sand(b_in, z_in)
    pur = min(Sr * b_in * (3.0 + gamma * z_in / Sr + 0.5 * z_in / b_in), 9.0 * Sr * b_in)
    y50 = 2.5 * eps50 * b_in

    def residual(y: float) -> float:
        return pur if y >= 8.0 * y50 else 0.5 * pur * (y / y50) ** (1.0 / 3.0)

    def p(y: float) -> float:
        return 0.0 if y <= 0 else min(dilative(y), residual(y))

    # Where the two curves cross: a break of the lower curve.
    crossings = []
    ys = [1e-6 * 1.02**i for i in range(1200)]
    for a, b in zip(ys, ys[1:]):
        fa, fb = dilative(a) - residual(a), dilative(b) - residual(b)
        if (fa < 0) != (fb < 0):
            for _ in range(100):
                m = 0.5 * (a + b)
                if (dilative(m) - residual(m) < 0) == (fa < 0):
                    a = m
                else:
                    b = m
            crossings.append(0.5 * (a + b))
    v.update({"pur": pur, "y50": y50, "crossings": crossings})
    return p, v


def cemented_silt(c: float, phi_deg: float, gamma: float, k: float, b: float, z: float):
    """Ismael (1990), level ground, layer 1 (H = z): the sand wedge and flow
    of Reese et al. and the soft-clay bearing factor with J = 0.5."""
    phi, alpha, beta, K0, Ka, Kp = _sand_angles(phi_deg)
    H = z
    tb, tbp = math.tan(beta), math.tan(beta - phi)
    Pst = gamma * z * (K0 * H * math.tan(phi) * math.sin(beta) / (tbp * math.cos(alpha))
                       + tb / tbp * (b + H * tb * math.tan(alpha))
                       + K0 * H * tb * (math.tan(phi) * math.sin(beta) - math.tan(alpha))
                       - Ka * b)
    Psd = Ka * b * gamma * z * (tb**8 - 1.0) + K0 * b * gamma * z * math.tan(phi) * tb**4
    Pphi = min(Pst, Psd)
    Pc = min(3.0 * c * b + gamma * z * b + 0.5 * H * c, 9.0 * c * b)
    A = _sand_coefficient("A", False, H / b)
    ym, yu = b / 60.0, 3.0 * b / 80.0
    Pm = 1.5 * Pphi + Pc
    Pu = A * Pphi
    m = (Pu - Pm) / (yu - ym)
    n = Pm / (abs(m) * ym)
    S = Pm / ym ** (1.0 / n)
    kH = k * H
    yk = (S / kH) ** (n / (n - 1.0))
    Ymu = (Pm - m * ym) / (kH - m)
    Yur = Pu / kH
    if Yur >= yu:
        shape = 3
    elif ym <= Ymu < yu:
        shape = 2
    elif 0 <= yk < ym:
        shape = 1
    else:
        raise ValueError("no curve shape fits")

    def p(y: float) -> float:
        if y <= 0:
            return 0.0
        if shape == 3:
            return min(kH * y, Pu)
        if shape == 2:
            if y <= Ymu:
                return kH * y
            return Pu if y >= yu else Pm + m * (y - ym)
        if y <= yk:
            return kH * y
        if y <= ym:
            return S * y ** (1.0 / n)
        return Pu if y >= yu else Pm + m * (y - ym)

    return p, {"Pphi": Pphi, "Pc": Pc, "Pm": Pm, "Pu": Pu, "ym": ym, "yu": yu, "yk": yk, "Ymu": Ymu, "shape": shape}


def equivalent_depth(upper_pu, upper_thickness: float, lower_pu) -> float:
    """Georgiadis (1983): the depth at which a column of the lower layer's
    soil, from the ground, has the integrated ultimate resistance of the
    layers above (both integrals by fine trapezoids, the last step
    interpolated)."""
    steps = 20000
    h = upper_thickness / steps
    F = sum(0.5 * (upper_pu(i * h) + upper_pu((i + 1) * h)) * h for i in range(steps))
    total, z, dz = 0.0, 0.0, upper_thickness / steps
    while True:
        step = 0.5 * (lower_pu(z) + lower_pu(z + dz)) * dz
        if total + step >= F:
            return z + dz * (F - total) / step
        total += step
        z += dz


def soft_clay_sloped(c: float, gamma: float, eps50: float, b: float, z: float, alpha_deg: float):
    """Matlock's static soft clay on sloping ground (technical reference, 3.5
    and 3.7): the shallow resistance times F_d = 1 / (1 + tan|a|) where the
    pile moves downhill, F_u = cos|a| cos(pi/4) / cos(pi/4 + |a|) where it
    moves uphill, the deep 9 c b not factored; a is the ground slope less the
    batter, positive when the ground falls away towards +y. The returned
    p(y) takes y of either sign and gives the reaction of that sign."""
    a = math.radians(abs(alpha_deg))
    Fd = 1.0 / (1.0 + math.tan(a))
    Fu = math.cos(a) * math.cos(math.pi / 4.0) / math.cos(math.pi / 4.0 + a)
    Np = 3.0 + gamma * z / c + 0.5 * z / b
    y50 = 2.5 * eps50 * b

    def side(F: float):
        pu = min(F * c * b * Np, 9.0 * c * b)
        return lambda y: pu if y >= 8.0 * y50 else 0.5 * pu * (y / y50) ** (1.0 / 3.0)

    down, up = side(Fd), side(Fu)
    positive, negative = (down, up) if alpha_deg > 0 else (up, down)

    def p(y: float) -> float:
        if y == 0.0:
            return 0.0
        return positive(y) if y > 0 else -negative(-y)

    p.signed = True  # type: ignore[attr-defined]
    return p, {"Fd": Fd, "Fu": Fu}
