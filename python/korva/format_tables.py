"""The input format's vocabulary as the engine's reader knows it: section
keywords, option lines and how near misses of them are told, the design
codes, what counts as a number, read from ``format_tables.json``, which the build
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


def option_spelling() -> dict[str, int]:
    """When a line of OPTIONS that matches no option line is refused as a
    near miss of one: ``most_edits`` edits at most, and one only for a text
    shorter than ``one_edit_below_length``."""
    return dict(tables()["option_spelling"])


def interaction_codes() -> list[str]:
    """The design codes accepted on the line after ``ComputeInteraction YES``."""
    return list(tables()["interaction_codes"])


def numbers() -> dict[str, Any]:
    """What the reader takes as a number: its ``digits`` (no other script's),
    ``exponent_letters`` and the ``largest_magnitude`` of a real."""
    return dict(tables()["numbers"])


def section_text(name: str) -> str:
    """The text line of a pile section block that chooses ``name``
    (``"rebar_circle"``: ``"Rebar in circle"``)."""
    return tables()["section_text_lines"][name]
