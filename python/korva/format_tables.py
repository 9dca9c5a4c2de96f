"""The input format's vocabulary as the engine's reader knows it: section
keywords and option lines, read from ``format_tables.json``, which the build
writes from the reader's own tables (``scripts/update_format_tables.sh``).
The package never spells the format out a second time."""
from __future__ import annotations

import functools
import json
from importlib import resources
from typing import Any


@functools.lru_cache(maxsize=1)
def tables() -> dict[str, Any]:
    """The whole document, read once per process."""
    return json.loads(resources.files(__package__).joinpath("format_tables.json").read_text(encoding="utf-8"))


def section_keywords() -> list[str]:
    """The section keyword lines, in the reader's compare order, "END" last."""
    return list(tables()["section_keywords"])


def option_lines() -> list[dict[str, str]]:
    """The accepted OPTIONS lines: keyword, value word ("" when the keyword
    stands alone) and what the value line after it holds ("" when none)."""
    return [dict(o) for o in tables()["option_lines"]]
