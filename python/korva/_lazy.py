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


# How long an import on a thread of its own may keep the interpreter from a
# thread that wakes up (Python's default is 5 ms): a worker imports the input
# model while it runs its first variants, which would otherwise wait that
# long whenever they need the interpreter back.
YIELD_SECONDS = 0.0002
