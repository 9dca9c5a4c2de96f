"""One p-y curve outside a run: the points the engine prints for a curve of
a criterion at a site, from the engine's own criterion (through
``korva_py_curve_json`` of libkorva_host, beside the korva command), for a
live preview of a layer's curve while its values are edited."""
from __future__ import annotations

import ctypes
import json
import os
import warnings
from collections.abc import Sequence

from typing import TYPE_CHECKING as _TYPE_CHECKING

if _TYPE_CHECKING:
    import pandas as pd
else:  # imported on first use: ``import korva`` stays light
    from ._lazy import pandas as pd

from .errors import KorvaError, KorvaInputError, KorvaNotFoundError
from .runner import find_korva

_hosts: dict[str, ctypes.CDLL] = {}


def _host(korva: str | os.PathLike | None) -> ctypes.CDLL:
    from ._inprocess import find_libraries

    command = find_korva(korva)
    libraries = find_libraries(command)
    if libraries is None:
        raise KorvaNotFoundError(f"no libkorva_host.so beside {command}")
    host = _hosts.get(libraries.host)
    if host is None:
        host = ctypes.CDLL(libraries.host)
        host.korva_py_curve_json.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int]
        host.korva_py_curve_json.restype = ctypes.c_int
        _hosts[libraries.host] = host
    return host


# The unit systems by the names of the options ("USCS", "SI"); "US" is the
# older name of the first.
_UNIT_SYSTEMS = {"USCS": "US", "US": "US", "SI": "SI"}


def _unit_system(units: str) -> str:
    system = _UNIT_SYSTEMS.get(units.upper() if isinstance(units, str) else units)
    if system is None:
        raise KorvaInputError("units", f"{units!r} is no unit system: give \"USCS\" (inches and lb/in) or \"SI\" "
                              "(metres and kN/m)")
    return system


def py_curve_answer(criterion: str, *, units: str = "USCS", korva: str | os.PathLike | None = None,
                    **values: float | bool | Sequence[float]) -> dict:
    """The engine's whole answer for one curve: criterion, available, error,
    warnings, y and p (see docs/python.md for the values a criterion takes)."""
    if "eps50" in values:
        warnings.warn("eps50 is now called E50", DeprecationWarning, stacklevel=2)
        values = {("E50" if key == "eps50" else key): v for key, v in values.items()}
    plain = {key: list(value) if isinstance(value, Sequence) and not isinstance(value, str) else value
             for key, value in values.items()}
    request = json.dumps({"criterion": criterion, "units": _unit_system(units), **plain}).encode()
    host = _host(korva)
    size = 4096
    while True:
        answer = ctypes.create_string_buffer(size)
        length = host.korva_py_curve_json(request, answer, size)
        if length < size:
            return json.loads(answer.value.decode())
        size = length + 1


def py_curve(criterion: str, *, units: str = "USCS", korva: str | os.PathLike | None = None,
             **values: float | bool | Sequence[float]) -> pd.DataFrame:
    """The printed points of a p-y curve as a DataFrame of columns y and p
    (inches and lb/in with ``units="USCS"``, the default, or metres and
    kN/m with ``units="SI"``; "US" is taken for "USCS"), exactly the engine's.

    ``criterion`` is the short name of the input ("SoftClay", "SoftClyJ",
    ...); ``values`` are the site and the soil: depth (below the ground
    surface), b, gamma, pm, ym, ground_slope and pile_batter (degrees),
    direction, cyclic, cycles and the criterion's own (c, E50, J for the
    soft clays; y and p, lists of the points, for "User p-y"; N, the blow
    count, or residual_strength for "HyLiqSnd"). Raises KorvaError when the
    criterion has no curve builder yet or refuses the values."""
    answer = py_curve_answer(criterion, units=units, korva=korva, **values)
    if not answer["available"] or answer["error"] is not None:
        raise KorvaError(f"p-y curve of {criterion}: {answer['error']}")
    return pd.DataFrame({"y": answer["y"], "p": answer["p"]})
