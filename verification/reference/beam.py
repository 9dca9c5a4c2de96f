"""Closed forms of an elastic pile on an elastic (Winkler) foundation.

EI y'''' + Q y'' + k y = 0 on 0 <= x <= L, x downwards from the head, with
the bending moment M = EI y'', the shear V = EI y''' + Q y' and the slope
S = y'.  The head carries the load (shear and moment, or shear and slope,
or deflection and moment or slope); the tip is free (no moment, no shear).

Constant k: the four exponential solutions (Hetenyi, Beams on Elastic
Foundation, 1946) with four boundary conditions, solved exactly; growing
roots are taken from the tip so that a long pile stays well conditioned.
Linear k = n x (Q = 0): the power series of EI y'''' + n x y = 0, whose
head values reproduce the coefficients of Matlock and Reese (1960).
A finite-difference model of the same equation (central differences, as
the method of Reese and Matlock prescribes) shows at which mesh the
discretisation error of a case lies.

Plain Python: no call into Korva, no third-party package.
"""
from __future__ import annotations

import cmath
import math


def _solve(matrix: list[list[complex]], rhs: list[complex]) -> list[complex]:
    """Gauss elimination with partial pivoting of a small dense system."""
    n = len(rhs)
    a = [row[:] + [rhs[i]] for i, row in enumerate(matrix)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(col + 1, n):
            f = a[r][col] / a[col][col]
            if f != 0:
                for c in range(col, n + 1):
                    a[r][c] -= f * a[col][c]
    x = [0j] * n
    for r in range(n - 1, -1, -1):
        s = a[r][n] - sum(a[r][c] * x[c] for c in range(r + 1, n))
        x[r] = s / a[r][r]
    return x


def roots(EI: float, k: float, Q: float) -> list[complex]:
    """The four roots of EI r^4 + Q r^2 + k = 0."""
    disc = cmath.sqrt(Q * Q - 4.0 * EI * k)
    out = []
    for lam in ((-Q + disc) / (2.0 * EI), (-Q - disc) / (2.0 * EI)):
        r = cmath.sqrt(lam)
        out += [r, -r]
    return out


class ConstantSubgrade:
    """Exact solution of a pile of length L in a constant subgrade k (force per
    length per deflection, that is the subgrade modulus times the width)."""

    def __init__(self, EI: float, k: float, L: float, Q: float = 0.0, *, head: tuple[str, float, str, float]):
        self.EI, self.k, self.L, self.Q = EI, k, L, Q
        self.r = roots(EI, k, Q)
        # Basis e^{r x} for decaying roots, e^{r (x - L)} for growing ones.
        self.shift = [0.0 if r.real <= 0 else L for r in self.r]
        rows, rhs = _boundary_conditions(self._term, L, head)
        self.c = _solve(rows, rhs)

    def _derivative(self, j: int, x: float, order: int) -> complex:
        r = self.r[j]
        return r**order * cmath.exp(r * (x - self.shift[j]))

    def _term(self, j: int, x: float, kind: str) -> complex:
        d = lambda o: self._derivative(j, x, o)
        if kind == "deflection":
            return d(0)
        if kind == "slope":
            return d(1)
        if kind == "moment":
            return self.EI * d(2)
        if kind == "shear":
            return self.EI * d(3) + self.Q * d(1)
        raise ValueError(kind)

    def value(self, kind: str, x: float) -> float:
        return sum(self.c[j] * self._term(j, x, kind) for j in range(4)).real

    def max_abs(self, kind: str, points: int = 4000) -> tuple[float, float]:
        best = (0.0, 0.0)
        for i in range(points + 1):
            x = self.L * i / points
            v = self.value(kind, x)
            if abs(v) > abs(best[0]):
                best = (v, x)
        # Refine by golden sections around the sampled best.
        lo, hi = max(0.0, best[1] - self.L / points), min(self.L, best[1] + self.L / points)
        f = lambda x: -abs(self.value(kind, x))
        for _ in range(80):
            m1, m2 = lo + (hi - lo) * 0.382, lo + (hi - lo) * 0.618
            if f(m1) < f(m2):
                hi = m2
            else:
                lo = m1
        x = 0.5 * (lo + hi)
        v = self.value(kind, x)
        return (v, x) if abs(v) >= abs(best[0]) else best


class LinearSubgrade:
    """Exact solution of EI y'''' + n x y = 0 on 0 <= x <= L (the soil modulus
    growing from zero at the head), by its power series, Q = 0."""

    TERMS = 400

    def __init__(self, EI: float, n: float, L: float, *, head: tuple[str, float, str, float]):
        self.EI, self.n, self.L = EI, n, L
        self.T = (EI / n) ** 0.2
        rows, rhs = _boundary_conditions(self._term, L, head)
        self.c = [c.real for c in _solve(rows, rhs)]

    def _series(self, j: int) -> list[float]:
        # In Z = x / T: y'''' + Z y = 0; a_{m+4} = -a_{m-1} / ((m+4)(m+3)(m+2)(m+1)).
        a = [0.0] * (self.TERMS + 5)
        a[j] = 1.0
        for m in range(1, self.TERMS):
            a[m + 4] = -a[m - 1] / ((m + 4) * (m + 3) * (m + 2) * (m + 1))
        return a

    def _derivative(self, j: int, x: float, order: int) -> float:
        a = self._series(j)
        z = x / self.T
        total = 0.0
        for m in range(order, len(a)):
            if a[m] != 0.0:
                coeff = a[m]
                for q in range(order):
                    coeff *= m - q
                total += coeff * z ** (m - order)
        return total / self.T**order

    def _term(self, j: int, x: float, kind: str) -> float:
        if kind == "deflection":
            return self._derivative(j, x, 0)
        if kind == "slope":
            return self._derivative(j, x, 1)
        if kind == "moment":
            return self.EI * self._derivative(j, x, 2)
        if kind == "shear":
            return self.EI * self._derivative(j, x, 3)
        raise ValueError(kind)

    def value(self, kind: str, x: float) -> float:
        return sum(self.c[j] * self._term(j, x, kind) for j in range(4))


def _banded_solve(rows: list[dict[int, float]], rhs: list[float]) -> list[float]:
    """Gauss elimination with partial pivoting over the few rows a banded
    system has below its diagonal; rows are sparse dictionaries."""
    n = len(rhs)
    rows = [dict(r) for r in rows]
    rhs = rhs[:]
    for col in range(n):
        window = [r for r in range(col, min(n, col + 9)) if abs(rows[r].get(col, 0.0)) > 0.0]
        pivot = max(window, key=lambda r: abs(rows[r].get(col, 0.0)))
        rows[col], rows[pivot] = rows[pivot], rows[col]
        rhs[col], rhs[pivot] = rhs[pivot], rhs[col]
        p = rows[col][col]
        for r in range(col + 1, min(n, col + 9)):
            f = rows[r].get(col, 0.0) / p
            if f != 0.0:
                for c, v in rows[col].items():
                    rows[r][c] = rows[r].get(c, 0.0) - f * v
                rhs[r] -= f * rhs[col]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        s = rhs[r] - sum(v * x[c] for c, v in rows[r].items() if c > r)
        x[r] = s / rows[r][r]
    return x


def finite_differences(EI: float, k_of_x, L: float, n: int, Q: float = 0.0, *,
                       head: tuple[str, float, str, float]) -> dict[str, float]:
    """Head deflection, head slope and head moment of the central-difference
    model with n increments: EI (y[i-2] - 4y[i-1] + 6y[i] - 4y[i+1] + y[i+2])/h^4
    + Q (y[i-1] - 2y[i] + y[i+1])/h^2 + k_i y[i] = 0 at every node, two
    fictitious nodes above the head and two below the tip."""
    h = L / n
    N = n + 1
    idx = lambda i: i + 2  # node i (0-based, -2 .. N+1) to unknown index
    size = N + 4
    rows: list[dict[int, float]] = []
    rhs: list[float] = []
    P = Q * h * h
    for i in range(N):
        k = k_of_x(i * h) * h**4
        row = {idx(i - 2): EI, idx(i - 1): -4 * EI + P, idx(i): 6 * EI - 2 * P + k, idx(i + 1): -4 * EI + P, idx(i + 2): EI}
        rows.append(row)
        rhs.append(0.0)

    def condition(kind: str, value: float, i: int) -> None:
        if kind == "deflection":
            rows.append({idx(i): 1.0})
        elif kind == "slope":
            rows.append({idx(i + 1): 1 / (2 * h), idx(i - 1): -1 / (2 * h)})
        elif kind == "moment":
            rows.append({idx(i + 1): EI / h**2, idx(i): -2 * EI / h**2, idx(i - 1): EI / h**2})
        elif kind == "shear":
            c3 = EI / (2 * h**3)
            c1 = Q / (2 * h)
            rows.append({idx(i + 2): c3, idx(i + 1): -2 * c3 + c1, idx(i - 1): 2 * c3 - c1, idx(i - 2): -c3})
        rhs.append(value)

    condition(head[0], head[1], 0)
    condition(head[2], head[3], 0)
    condition("moment", 0.0, N - 1)
    condition("shear", 0.0, N - 1)
    # Order the rows so that each lies near its diagonal: the two head rows
    # first, then the node rows, then the two tip rows.
    ordered = rows[N:N + 2] + rows[:N] + rows[N + 2:]
    ordered_rhs = rhs[N:N + 2] + rhs[:N] + rhs[N + 2:]
    y = _banded_solve(ordered, ordered_rhs)
    at = lambda i: y[idx(i)]
    return {
        "deflection": at(0),
        "slope": (at(1) - at(-1)) / (2 * h),
        "moment": EI * (at(1) - 2 * at(0) + at(-1)) / h**2,
        "shear": EI * (at(2) - 2 * at(1) + 2 * at(-1) - at(-2)) / (2 * h**3) + Q * (at(1) - at(-1)) / (2 * h),
    }


def column_critical_thrust(EI: float, k: float, free_length: float, lo: float, hi: float) -> float:
    """Critical thrust of a column free for `free_length` above a long pile in
    a constant subgrade k, with a free top: above the ground y = A + C sin(mu s),
    mu^2 = Q / EI; slope, moment and shear of the embedded part must match at
    the ground line, a 3 x 3 determinant that changes sign at the critical
    thrust, found by bisection between lo and hi."""

    def determinant(Q: float) -> float:
        rs = [r for r in roots(EI, k, Q) if r.real < 0]
        r1, r2 = rs[0], rs[1]
        mu = math.sqrt(Q / EI)
        s, c = math.sin(mu * free_length), math.cos(mu * free_length)
        a11, a12, a13 = mu * c, -r1, -r2
        a21, a22, a23 = -mu * mu * s, -r1 * r1, -r2 * r2
        a32, a33 = EI * r1**3 + Q * r1, EI * r2**3 + Q * r2
        det = a11 * (a22 * a33 - a23 * a32) - a12 * (a21 * a33) + a13 * (a21 * a32)
        return (det / (r1 - r2)).real

    f_lo = determinant(lo)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        f_mid = determinant(mid)
        if (f_mid < 0) == (f_lo < 0):
            lo, f_lo = mid, f_mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def _boundary_conditions(term, L: float, head: tuple[str, float, str, float]) -> tuple[list, list]:
    """The four equations of a pile's constants: the two head conditions
    given (kind, value, kind, value) at x = 0, and a free tip (no moment, no
    shear) at x = L; term(j, x, kind) is the j-th basis function's part."""
    rows, rhs = [], []
    for kind, value in ((head[0], head[1]), (head[2], head[3])):
        rows.append([term(j, 0.0, kind) for j in range(4)])
        rhs.append(complex(value))
    for kind in ("moment", "shear"):
        rows.append([term(j, L, kind) for j in range(4)])
        rhs.append(0j)
    return rows, rhs
