"""A module imported on the first use of one of its names: a study's
worker processes import the package to run variants, and pandas, numpy
and matplotlib cost more to import than a worker needs to start."""
from __future__ import annotations

import importlib
from typing import Any


class LazyModule:
    """Stands for the module ``name`` and imports it when an attribute is
    first asked for."""

    def __init__(self, name: str) -> None:
        self.__dict__["_name"] = name

    def __getattr__(self, attribute: str) -> Any:
        module = importlib.import_module(self.__dict__["_name"])
        return getattr(module, attribute)


pandas: Any = LazyModule("pandas")
