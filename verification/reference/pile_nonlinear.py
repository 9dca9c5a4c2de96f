"""A laterally loaded pile in nonlinear soil, solved by a method of its own.

The pile is a chain of cubic Hermite beam elements (deflection and slope at
each node, exact for a uniform beam without soil), the soil a continuous
bed of nonlinear springs integrated by four-point Gauss quadrature in each
element, each spring the reference p-y curve at its own depth. The
nonlinear equations are solved by Newton's method with the tangent of the
curves and a halving line search, to a residual of rounding size. Nothing
here is the engine's method (central differences on a node grid with
secant moduli iterated to a deflection tolerance); only the physics is
shared:

  (EI y'')'' + Q y'' + p(y - y_s, x) = w(x),  M = EI y'',  V = EI y''' + Q y'

with x down the pile from the head, the head loaded by two of shear,
moment, deflection, slope or a rotational restraint, and the tip free of
moment with an optional tip-shear curve V_t(y_tip).

A pile of nonlinear bending stiffness (a reinforced concrete section) gives
its section's curvature under a moment, phi(M); each element then takes the
secant EI = M / phi(M) at its mean moment, updated after every step of the
soil's iteration until both settle. The curvature jumps where the section
cracks; an element whose moment sits on the jump is settled on it by halving
its steps.

The discretisation error of a solution is sized by solving again with twice
as many elements. The engine's own discretisation error is sized apart by
`central_differences` below: the same equations by central differences with
nodal springs, at the engine's mesh and at one twice as fine.

Plain Python: no call into Korva, no third-party package.
"""
from __future__ import annotations

import math
from dataclasses import dataclass, field
from typing import Callable

DEBUG = False
Curve = Callable[[float], float]        # p(y) >= 0 for y >= 0, at one depth
CurveAt = Callable[[float], Curve]      # the curve at a depth x along the pile


def odd(curve: Curve) -> Curve:
    """The soil reaction against the pile, of the sign of the deflection
    (a curve that knows both sides, as on sloping ground, says so)."""
    if getattr(curve, "signed", False):
        return curve
    return lambda y: curve(y) if y >= 0 else -curve(-y)


def _secant(p: Curve, y: float, py: float) -> float:
    if abs(y) > 1e-9:
        return py / y
    return p(1e-9) / 1e-9


def _stiffness(p: Curve, y: float, py: float) -> float:
    """The stiffness Newton's method takes for a spring: its tangent, but not
    below half its secant. The curves of clay start as roots of y, whose
    tangent is a third of the secant or less; a Newton step on such a spring
    alone overshoots to the other side (a cube root's step doubles the error
    with the sign changed), a step at half the secant contracts the error by
    a third. Only the path of the iteration changes, not its solution."""
    dy = 1e-7 * max(abs(y), 1e-9)
    kt = (p(y + dy) - p(y - dy)) / (2 * dy)
    secant = py / y if abs(y) > 1e-12 else kt
    return max(kt, 0.5 * secant)


def solve_banded(a: list[dict[int, float]], b: list[float], lower: int) -> list[float]:
    """Gauss elimination with partial pivoting among the `lower` rows below
    the diagonal, of a banded system whose rows are sparse dictionaries."""
    n = len(b)
    a = [dict(row) for row in a]
    b = b[:]
    for col in range(n):
        last = min(n, col + lower + 1)
        pivot = max(range(col, last), key=lambda r: abs(a[r].get(col, 0.0)))
        if pivot != col:
            a[col], a[pivot] = a[pivot], a[col]
            b[col], b[pivot] = b[pivot], b[col]
        rowc = a[col]
        p = rowc.get(col, 0.0)
        if p == 0.0:
            raise ZeroDivisionError("singular pile equations")
        items = [(c, v) for c, v in rowc.items() if c > col]
        for r in range(col + 1, last):
            rowr = a[r]
            f = rowr.pop(col, 0.0) / p
            if f != 0.0:
                for c, v in items:
                    rowr[c] = rowr.get(c, 0.0) - f * v
                b[r] -= f * b[col]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        row = a[r]
        s = b[r] - sum(v * x[c] for c, v in row.items() if c > r)
        x[r] = s / row[r]
    return x


# Four-point Gauss-Legendre on [0, 1].
_G = [(0.5 - 0.5 * 0.8611363115940526, 0.5 * 0.3478548451374538),
      (0.5 - 0.5 * 0.3399810435848563, 0.5 * 0.6521451548625461),
      (0.5 + 0.5 * 0.3399810435848563, 0.5 * 0.6521451548625461),
      (0.5 + 0.5 * 0.8611363115940526, 0.5 * 0.3478548451374538)]


def _shape(t: float, h: float) -> tuple[list[float], list[float], list[float]]:
    """Hermite shape functions, first and second x-derivatives at t = s / h."""
    N = [1 - 3 * t * t + 2 * t**3, h * (t - 2 * t * t + t**3), 3 * t * t - 2 * t**3, h * (t**3 - t * t)]
    d1 = [(-6 * t + 6 * t * t) / h, 1 - 4 * t + 3 * t * t, (6 * t - 6 * t * t) / h, 3 * t * t - 2 * t]
    d2 = [(-6 + 12 * t) / h**2, (-4 + 6 * t) / h, (6 - 12 * t) / h**2, (6 * t - 2) / h]
    return N, d1, d2


@dataclass
class Pile:
    """What the reference solves: lengths in the run's length unit, EI(x)
    force times length squared, curves giving force per length."""
    length: float
    EI: Callable[[float], float]
    curve_at: CurveAt                          # soil curve at x (0 above the ground)
    head: tuple[str, float, str, float]        # e.g. ("shear", V, "moment", M)
    Q: float = 0.0
    w: Callable[[float], float] = lambda x: 0.0
    soil_movement: Callable[[float], float] = lambda x: 0.0
    tip: Curve | None = None                   # tip shear against tip deflection (y >= 0)
    breaks: tuple[float, ...] = ()             # depths where the soil or the loads jump
    # Nonlinear bending: the section's curvature under a moment M >= 0 (the
    # inverse of its moment-curvature curve); EI(x) is then only the start.
    curvature: Callable[[float], float] | None = None


@dataclass
class Solution:
    x: list[float]
    y: list[float]
    slope: list[float]
    moment: list[float]
    shear: list[float]
    reaction: list[float]      # soil reaction p = -p_curve(y - y_s) at the nodes
    iterations: int
    extra: dict = field(default_factory=dict)

    @property
    def head_deflection(self) -> float:
        return self.y[0]

    @property
    def head_rotation(self) -> float:
        return self.slope[0]

    @property
    def max_moment(self) -> float:
        return max(self.moment, key=abs)

    @property
    def max_shear(self) -> float:
        return max(self.shear, key=abs)


def hermite(pile: Pile, n: int, *, tol: float = 1e-8, start: list[float] | None = None) -> Solution:
    """Solve the pile with n cubic elements by Newton's method."""
    L, h = pile.length, pile.length / n
    dofs = 2 * (n + 1)
    gauss = []  # per element: (x, weight, N, d1, d2, curve, movement, EI, w)
    for e in range(n):
        pts = []
        # Integrate each element piecewise between the soil's breaks (the
        # ground surface, layer boundaries), where the springs jump.
        cuts = [0.0] + sorted((b - e * h) / h for b in pile.breaks if e * h < b < (e + 1) * h) + [1.0]
        for lo, hi in zip(cuts, cuts[1:]):
            for g, wg in _G:
                t = lo + (hi - lo) * g
                x = (e + t) * h
                N, d1, d2 = _shape(t, h)
                pts.append((x, wg * (hi - lo) * h, N, d1, d2, odd(pile.curve_at(x)), pile.soil_movement(x),
                            pile.EI(x), pile.w(x)))
        gauss.append(pts)
    tip = odd(pile.tip) if pile.tip else None
    kinds = {pile.head[0]: pile.head[1], pile.head[2]: pile.head[3]}
    fixed: dict[int, float] = {}
    if "deflection" in kinds:
        fixed[0] = kinds["deflection"]
    if "slope" in kinds:
        fixed[1] = kinds["slope"]
    u = start[:] if start else [0.0] * dofs
    for dof, v in fixed.items():
        u[dof] = v

    def assemble(u: list[float], tangent: bool, picard: bool = False):
        K = [dict() for _ in range(dofs)] if tangent else None
        r = [0.0] * dofs
        for e in range(n):
            ix = [2 * e, 2 * e + 1, 2 * e + 2, 2 * e + 3]
            ue = [u[i] for i in ix]
            for g, (x, wt, N, d1, d2, p, ys, _, w) in enumerate(gauss[e]):
                EI = bending[e][g]
                y = sum(N[a] * ue[a] for a in range(4))
                yd1 = sum(d1[a] * ue[a] for a in range(4))
                yd2 = sum(d2[a] * ue[a] for a in range(4))
                rel = y - ys
                pv = p(rel)
                for a in range(4):
                    r[ix[a]] += wt * (EI * yd2 * d2[a] - pile.Q * yd1 * d1[a] + pv * N[a] - w * N[a])
                if tangent:
                    kt = _secant(p, rel, pv) if picard else _stiffness(p, rel, pv)
                    for a in range(4):
                        row = K[ix[a]]
                        for c in range(4):
                            row[ix[c]] = row.get(ix[c], 0.0) + wt * (EI * d2[a] * d2[c] - pile.Q * d1[a] * d1[c] + kt * N[a] * N[c])
        # Head: the natural terms -M v'(0) + V v(0) of the weak form.
        if "shear" in kinds:
            r[0] -= kinds["shear"]
        if "moment" in kinds:
            r[1] += kinds["moment"]
        if "restraint" in kinds:
            r[1] += kinds["restraint"] * u[1]
            if tangent:
                K[1][1] = K[1].get(1, 0.0) + kinds["restraint"]
        if tip:
            yt = u[2 * n]
            r[2 * n] += tip(yt)
            if tangent:
                dy = 1e-7 * max(abs(yt), 1e-6)
                K[2 * n][2 * n] = K[2 * n].get(2 * n, 0.0) + (tip(yt + dy) - tip(yt - dy)) / (2 * dy)
        for dof in fixed:
            r[dof] = 0.0
            if tangent:
                K[dof] = {dof: 1.0}
        return K, r

    def norm(r):
        return math.sqrt(sum(v * v for v in r))

    bending = [[pt[7] for pt in pts] for pts in gauss]
    turn = [[1.0, 0.0] for _ in range(n)]     # share of the step taken, last step

    def update_bending(u: list[float]) -> float:
        """Each element takes the secant EI of its section at the moment it
        carries, M / phi(M), with M its mean moment EI (S_2 - S_1) / h (its
        own curvature is only linear, the moment's mean is what its two end
        slopes hold); returns the largest relative change."""
        if pile.curvature is None:
            return 0.0
        most = 0.0
        for e in range(n):
            m = abs(bending[e][0] * (u[2 * e + 3] - u[2 * e + 1]) / h)
            k = pile.curvature(m)
            target = m / k if k > 0.0 else gauss[e][0][7]
            # An element whose moment lies at the cracking moment, where
            # the curvature jumps, would swing between the cracked and the
            # uncracked stiffness: each turn of its change halves the share
            # of the step it takes, and it settles on the jump. The secant
            # passes swing for other reasons: Newton's start takes full steps.
            step = math.log(target / bending[e][0])
            if step * turn[e][1] < 0.0:
                turn[e][0] *= 0.5
            turn[e][1] = step
            new = bending[e][0] * math.exp(turn[e][0] * step)
            most = max(most, abs(new / bending[e][0] - 1.0))
            bending[e] = [new] * len(bending[e])
        return most

    it = 0
    picard = start is None
    moved = False
    for it in range(1, 600):
        K, r = assemble(u, True, picard)
        res = norm(r)
        du = solve_banded(K, [-v for v in r], 3)
        size = max(abs(v) for v in u[0::2]) or 1.0
        change = max(abs(v) for v in du[0::2])
        if DEBUG:
            print(it, picard, change, res)
        if picard:
            # Secant passes first, from the curves' initial stiffness, until
            # the deflections settle to a thousandth; Newton from there.
            u = [a + b for a, b in zip(u, du)]
            update_bending(u)
            picard = change > 1e-3 * max(abs(v) for v in u[0::2]) and it < 100
            if not picard:
                turn[:] = [[1.0, 0.0] for _ in range(n)]
            continue
        if change <= tol * size and not moved:
            break
        u = [a + b for a, b in zip(u, du)]
        moved = update_bending(u) > 1e-7
    else:
        raise RuntimeError("the reference pile did not converge")
    # Nodal moments and shears from the element end forces (exact at the
    # nodes of a Hermite mesh, where the element's own curvature is not).
    xs = [i * h for i in range(n + 1)]
    m_nodes, v_nodes = [0.0] * (n + 1), [0.0] * (n + 1)
    for e in range(n):
        ue = u[2 * e:2 * e + 4]
        f = [0.0] * 4
        for g, (x, wt, N, d1, d2, p, ys, _, w) in enumerate(gauss[e]):
            EI = bending[e][g]
            y = sum(N[a] * ue[a] for a in range(4))
            yd1 = sum(d1[a] * ue[a] for a in range(4))
            yd2 = sum(d2[a] * ue[a] for a in range(4))
            pv = p(y - ys)
            for a in range(4):
                f[a] += wt * (EI * yd2 * d2[a] - pile.Q * yd1 * d1[a] + pv * N[a] - w * N[a])
        v_nodes[e], m_nodes[e] = f[0], -f[1]
        if e == n - 1:
            v_nodes[n], m_nodes[n] = -f[2], f[3]
    y = [u[2 * i] for i in range(n + 1)]
    s = [u[2 * i + 1] for i in range(n + 1)]
    p_nodes = [-odd(pile.curve_at(x))(yy - pile.soil_movement(x)) for x, yy in zip(xs, y)]
    return Solution(xs, y, s, m_nodes, v_nodes, p_nodes, it)


def converged(pile: Pile, n: int) -> tuple[Solution, Solution]:
    """The solution with n elements and with 2n, the second started from the
    first's deflections interpolated (Newton needs fewer steps)."""
    a = hermite(pile, n)
    start = []
    for i in range(n):
        start += [a.y[i], a.slope[i]]
        ym = 0.5 * (a.y[i] + a.y[i + 1]) + (a.slope[i] - a.slope[i + 1]) * (pile.length / n) / 8
        sm = 1.5 * (a.y[i + 1] - a.y[i]) / (pile.length / n) - 0.25 * (a.slope[i] + a.slope[i + 1])
        start += [ym, sm]
    start += [a.y[n], a.slope[n]]
    b = hermite(pile, 2 * n, start=start)
    return a, b


def central_differences(pile: Pile, n: int, *, tol: float = 1e-8,
                        table: tuple[list[float], list[float]] | None = None) -> dict[str, float]:
    """The engine's kind of model, written here only to size its
    discretisation error: EI y'''' + Q y'' + p(y) = w at each node by central
    differences, two fictitious nodes at each end, Newton on the nodal springs.
    Returns the head deflection and rotation and the largest moment.

    With `table` (curvatures and moments of a section, read by straight
    lines between its points, as the engine reads its moment-curvature
    curve) the bending stiffness is nonlinear: each node takes the secant EI
    of the curve at its moment, and the nodes' EI enter as (R y'')'' by
    central differences, R_(i-1) m_(i-1) - 2 R_i m_i + R_(i+1) m_(i+1)."""
    L, h = pile.length, pile.length / n
    N = n + 1
    EI = [pile.EI(i * h) for i in range(N)]
    curves = [odd(pile.curve_at(i * h)) for i in range(N)]
    ys = [pile.soil_movement(i * h) for i in range(N)]
    ws = [pile.w(i * h) for i in range(N)]
    size = N + 4
    idx = lambda i: i + 2
    kinds = {pile.head[0]: pile.head[1], pile.head[2]: pile.head[3]}
    tip = odd(pile.tip) if pile.tip else None
    P = pile.Q * h * h
    u = [0.0] * size

    def rows(u: list[float], tangent: bool, picard: bool = False):
        A = [dict() for _ in range(size)]
        r = [0.0] * size
        order = 2  # node rows follow the two head rows

        def put(row, coeffs, rhs):
            for c, v in coeffs.items():
                A[row][c] = A[row].get(c, 0.0) + v
            r[row] = sum(v * u[c] for c, v in coeffs.items()) - rhs

        R0 = EI[0]
        head_rows = []
        for kind, value in kinds.items():
            if kind == "deflection":
                head_rows.append(({idx(0): 1.0}, value))
            elif kind == "slope":
                head_rows.append(({idx(1): 1 / (2 * h), idx(-1): -1 / (2 * h)}, value))
            elif kind == "moment":
                head_rows.append(({idx(1): R0 / h**2, idx(0): -2 * R0 / h**2, idx(-1): R0 / h**2}, value))
            elif kind == "restraint":
                c = value / (2 * h)
                head_rows.append(({idx(1): R0 / h**2 - c, idx(0): -2 * R0 / h**2, idx(-1): R0 / h**2 + c}, 0.0))
            elif kind == "shear":
                c3, c1 = R0 / (2 * h**3), pile.Q / (2 * h)
                head_rows.append(({idx(2): c3, idx(1): -2 * c3 + c1, idx(-1): 2 * c3 - c1, idx(-2): -c3}, value))
        for j, (coeffs, value) in enumerate(head_rows):
            put(j, coeffs, value)
        for i in range(N):
            R = EI[i]
            row = order + i
            coeffs = {idx(i - 2): R, idx(i - 1): -4 * R + P, idx(i): 6 * R - 2 * P, idx(i + 1): -4 * R + P, idx(i + 2): R}
            if table:
                coeffs = {idx(i + d): 0.0 for d in range(-2, 3)}
                coeffs[idx(i - 1)] += P
                coeffs[idx(i)] -= 2 * P
                coeffs[idx(i + 1)] += P
                for j, wj in ((i - 1, 1.0), (i, -2.0), (i + 1, 1.0)):
                    Rj = EI[min(max(j, 0), N - 1)]
                    coeffs[idx(j - 1)] += wj * Rj
                    coeffs[idx(j)] -= 2 * wj * Rj
                    coeffs[idx(j + 1)] += wj * Rj
            put(row, coeffs, ws[i] * h**4)
            rel = u[idx(i)] - ys[i]
            pv = curves[i](rel)
            r[row] += pv * h**4
            if tangent:
                k = _secant(curves[i], rel, pv) if picard else _stiffness(curves[i], rel, pv)
                A[row][idx(i)] = A[row].get(idx(i), 0.0) + k * h**4
        Rn = EI[N - 1]
        put(order + N, {idx(N): Rn / h**2, idx(N - 1): -2 * Rn / h**2, idx(N - 2): Rn / h**2}, 0.0)
        c3, c1 = Rn / (2 * h**3), pile.Q / (2 * h)
        vt = 0.0
        if tip:
            vt = tip(u[idx(N - 1)])
        put(order + N + 1, {idx(N + 1): c3, idx(N): -2 * c3 + c1, idx(N - 2): 2 * c3 - c1, idx(N - 3): -c3}, vt)
        if tip and tangent:
            yt = u[idx(N - 1)]
            dy = 1e-7 * max(abs(yt), 1e-6)
            A[order + N + 1][idx(N - 1)] = A[order + N + 1].get(idx(N - 1), 0.0) - (tip(yt + dy) - tip(yt - dy)) / (2 * dy)
        return A, r

    turn = [[1.0, 0.0] for _ in range(N)]   # share of the step a node takes, its last step

    def bend(u: list[float]) -> float:
        """Each node takes the secant EI of the table at its moment; returns
        the largest relative change."""
        if not table:
            return 0.0
        phis, moments = table
        most = 0.0
        for i in range(N):
            if i == 1:
                continue
            m = abs(EI[i] * (u[idx(i + 1)] - 2 * u[idx(i)] + u[idx(i - 1)]) / h**2)
            target = moments[0] / phis[0] if m <= moments[0] else m / curvature_at(phis, moments, m)
            step = math.log(target / EI[i])   # a node that swings takes half its step at each turn, as above
            if step * turn[i][1] < 0.0:
                turn[i][0] *= 0.5
            turn[i][1] = step
            new = EI[i] * math.exp(turn[i][0] * step)
            most = max(most, abs(new / EI[i] - 1.0))
            EI[i] = new
        EI[1] = EI[0]   # as the engine does: the head's stiffness governs the first increment
        return most

    picard, moved = True, False
    for it in range(1, 600):
        A, r = rows(u, True, picard)
        res = math.sqrt(sum(v * v for v in r))
        du = solve_banded(A, [-v for v in r], 4)
        change = max(abs(v) for v in du)
        if picard:
            u = [a + b for a, b in zip(u, du)]
            bend(u)
            picard = change > 1e-3 * max(abs(v) for v in u) and it < 100
            if not picard:
                turn[:] = [[1.0, 0.0] for _ in range(N)]
            continue
        if change <= tol * (max(abs(v) for v in u) or 1.0) and not moved:
            break
        u = [a + b for a, b in zip(u, du)]
        moved = bend(u) > 1e-7
    else:
        raise RuntimeError("the central-difference model did not converge")
    at = lambda i: u[idx(i)]
    moments = [EI[i] * (at(i + 1) - 2 * at(i) + at(i - 1)) / h**2 for i in range(N)]
    R0 = EI[0]
    head_shear = (R0 * (at(2) - 2 * at(1) + 2 * at(-1) - at(-2)) / (2 * h**3)
                  + pile.Q * (at(1) - at(-1)) / (2 * h))
    return {"deflection": at(0), "slope": (at(1) - at(-1)) / (2 * h), "max_moment": max(moments, key=abs),
            "moments": moments, "y": [at(i) for i in range(N)], "head_shear": head_shear}


def curvature_at(phis: list[float], moments: list[float], m: float) -> float:
    """The curvature at which a moment-curvature table, read by straight
    lines from the origin through its points, first reaches the moment m
    (beyond the table's last moment, the last point's secant)."""
    p0 = m0 = 0.0
    for p1, m1 in zip(phis, moments):
        if m1 >= m and m1 > m0:
            return p0 + (p1 - p0) * (m - m0) / (m1 - m0)
        p0, m0 = p1, m1
    return phis[-1] * m / moments[-1]
