"""Korva from Python: build inputs, run the ``korva`` command, get results
as pandas DataFrames, and run parameter studies on all cores or on a Dask
cluster.

    import korva
    model = korva.KorvaInput.from_file("pile.txt")
    results = korva.run(model)
    results.summary
"""
from __future__ import annotations

import importlib
import os
from typing import TYPE_CHECKING, Any

# First: the package's modules imported below are then read compiled, even
# where Python keeps no compiled modules (see _worker_boot).
from . import _worker_boot

_worker_boot.keep_compiled_modules(_worker_boot.bytecode_cache())

from .errors import (KorvaAnalysisError, KorvaError, KorvaFieldError, KorvaFormatError, KorvaInputError,
                     KorvaInputWarning, KorvaNotFoundError, KorvaRunError, KorvaRunWarning)
# The functions named as their modules are bound here, after their modules
# are imported: importing a module binds its name in the package. Each of
# these modules imports pandas and the input model only when used, so that
# a study's worker, which imports the package, starts at once.
from .py_curve import py_curve
from .results import Results
from .runner import find_korva, run
from .study import metrics as study_metrics
from .study import study
from .units import Q, Quantity, unit_of
from .verify import verify

if TYPE_CHECKING:
    from . import model
    from .model import *  # noqa: F401,F403 - the input model is the package's vocabulary

# A study's table and a run's tables are DataFrames, so the caller imports
# pandas here, once, rather than at its first study or run: a study then
# starts its workers the moment it is called. (A study's workers enter the
# package without running this file and never import pandas.)
importlib.import_module("pandas")

_OWN = ["verify", "KorvaAnalysisError", "KorvaError", "KorvaFieldError", "KorvaFormatError", "KorvaInputError",
        "KorvaInputWarning", "KorvaNotFoundError", "KorvaRunError", "KorvaRunWarning", "Q",
        "Quantity", "Results", "find_korva", "py_curve", "run", "study", "study_metrics", "unit_of"]


def _model() -> Any:
    return importlib.import_module(".model", __name__)


def _is_submodule(name: str) -> bool:
    # ``from korva import format_tables`` asks for the name before it
    # imports the module of that name (the model's own modules do so).
    here = os.path.dirname(__file__)
    return os.path.exists(os.path.join(here, name + ".py")) or os.path.isdir(os.path.join(here, name))


def __getattr__(name: str) -> Any:
    # The input model (its records are the package's vocabulary) is imported
    # on the first use of one of its names.
    if name == "__all__":
        return _OWN + list(_model().__all__)
    if name == "model":
        return _model()
    if name == "__version__":
        # The engine's version, from the tables written with it (read on
        # first use: a study's worker never asks).
        from .format_tables import tables
        return tables()["version"]
    if not name.startswith("__") and not _is_submodule(name):
        model = _model()
        if name in model.__all__:
            value = getattr(model, name)
            globals()[name] = value
            return value
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")


def __dir__() -> list[str]:
    # The public names; the submodules (korva.model, korva.units, ...) stay
    # importable but do not crowd the listing.
    return sorted(__getattr__("__all__") + ["__version__"])
