"""The exceptions of the package."""
from __future__ import annotations


class KorvaError(Exception):
    """Base of every error this package raises."""


class KorvaInputError(KorvaError, ValueError):
    """A value of the input model is missing, out of range or in a wrong unit.

    ``path`` names the field at fault as the input model's field path, such
    as ``soil_layers[0].undrained_strength_top``.
    """

    def __init__(self, path: str, problem: str):
        self.path = path
        self.problem = problem
        super().__init__(f"{path}: {problem}" if path else problem)


class KorvaInputWarning(UserWarning):
    """A value the engine accepts but changes, and warns of in its report
    (such as a gap between soil layers, which it closes). ``path`` names
    the field as KorvaInputError does."""

    def __init__(self, path: str, problem: str):
        self.path = path
        self.problem = problem
        super().__init__(f"{path}: {problem}")


class KorvaFormatError(KorvaError, ValueError):
    """An input file cannot be read: it names the file, the line and the section."""


class KorvaNotFoundError(KorvaError, FileNotFoundError):
    """The ``korva`` command cannot be found."""


class KorvaRunError(KorvaError, RuntimeError):
    """The ``korva`` command could not be run or left no usable results."""
