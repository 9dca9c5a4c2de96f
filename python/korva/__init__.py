"""Korva from Python: build inputs, run the ``korva`` command, get results
as pandas DataFrames, and run parameter studies on all cores or on a Dask
cluster.

    import korva
    model = korva.KorvaInput.from_file("pile.txt")
    results = korva.run(model)
    results.summary
"""
from .errors import (KorvaAnalysisError, KorvaError, KorvaFieldError, KorvaFormatError, KorvaInputError,
                     KorvaInputWarning, KorvaNotFoundError, KorvaRunError, KorvaRunWarning)
from .model import *  # noqa: F401,F403 - the input model is the package's vocabulary
from . import model
from .py_curve import py_curve
from .results import Results
from .runner import find_korva, run
from .study import metrics as study_metrics
from .study import study
from .units import Q, Quantity, unit_of
from .verify import verify

__version__ = "1.0.0"

__all__ = ["verify", "KorvaAnalysisError", "KorvaError", "KorvaFieldError", "KorvaFormatError", "KorvaInputError",
           "KorvaInputWarning", "KorvaNotFoundError", "KorvaRunError", "KorvaRunWarning", "Q",
           "Quantity", "Results", "find_korva", "py_curve", "run", "study", "study_metrics", "unit_of"]
__all__ += model.__all__


def __dir__() -> list[str]:
    # The public names; the submodules (korva.model, korva.units, ...) stay
    # importable but do not crowd the listing.
    return sorted(__all__ + ["__version__"])
