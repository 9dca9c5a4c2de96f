"""A module imported on the first use of one of its names: a study's
worker processes import the package to run variants, and pandas, numpy
and matplotlib cost more to import than a worker needs to start."""
from __future__ import annotations

import importlib
import os
import sys
import threading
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


_BACKGROUND: list[threading.Thread] = []


def import_pandas_in_the_background() -> None:
    """Start importing pandas on a thread of its own, unless it is imported
    or being imported, or this is a worker process (which needs none of it):
    a study's table is a DataFrame, and the import then runs while the
    caller reads its input and the workers start. A fork waits for the
    import to end, so that no fork holds a module half imported."""
    if "pandas" in sys.modules or _BACKGROUND or getattr(sys, "_korva_worker", False):
        return
    thread = threading.Thread(target=_import_quietly, args=("pandas",), name="korva-import", daemon=True)
    _BACKGROUND.append(thread)
    os.register_at_fork(before=thread.join)
    thread.start()


# How long the import may keep the interpreter from a thread that wakes up
# (Python's default is 5 ms): a study's loop, which takes each row and gives
# the worker its next variant, would otherwise wait that long at every row
# while pandas is imported, and its workers with it.
YIELD_SECONDS = 0.0002


def _import_quietly(name: str) -> None:
    before = sys.getswitchinterval()
    sys.setswitchinterval(min(before, YIELD_SECONDS))
    ours = sys.getswitchinterval()  # as Python keeps it (in microseconds)
    try:
        importlib.import_module(name)
    except Exception:  # noqa: BLE001 - whoever uses it is told why
        pass
    finally:
        if sys.getswitchinterval() == ours:  # unless the caller has set one since
            sys.setswitchinterval(before)
