"""The verification suite from Python: ``korva.verify()`` runs ``korva
--verify`` on the engine library and returns its cases as a DataFrame, a row
per case, with what each checks, its reference, the expected and computed
values, the difference, the tolerance and the verdict (docs/verification.md).
"""
from __future__ import annotations

import json
import os
import subprocess
import tempfile
from pathlib import Path

from typing import TYPE_CHECKING as _TYPE_CHECKING

if _TYPE_CHECKING:
    import pandas as pd
else:  # imported on first use: ``import korva`` stays light
    from ._lazy import pandas as pd

from .errors import KorvaError
from .runner import find_korva

COLUMNS = ["case", "group", "title", "checks", "kind", "source", "input", "parameters", "quantity", "unit", "at",
           "expected", "computed", "difference", "tolerance", "allowed", "why", "verdict", "problem"]


def carried_suite() -> Path | None:
    """The suite the installed package carries beside its modules, if any."""
    here = Path(__file__).resolve().parent / "verification"
    return here if (here / "cases").is_dir() else None


def verify(*, korva: str | os.PathLike | None = None, engine: str | os.PathLike | None = None,
           suite: str | os.PathLike | None = None, timeout: float = 600.0) -> pd.DataFrame:
    """Runs the verification suite and returns a row per case.

    ``engine`` names an engine library to check (default: the one beside the
    command); ``suite`` a suite folder (default: the one the package carries,
    else the one installed with the command). The frame's ``attrs`` hold the
    stamp of the report (Korva version, engine path and SHA-256, machine,
    date) and ``all_agree``. A suite that cannot run raises KorvaError.
    """
    command = find_korva(korva)
    env = dict(os.environ)
    chosen = Path(suite) if suite is not None else carried_suite()
    if chosen is not None:
        env["KORVA_VERIFICATION_SUITE"] = str(chosen)
    with tempfile.TemporaryDirectory(prefix="korva-verify-") as tmp:
        out = Path(tmp) / "verification.json"
        args = [command, "--verify", "--json", str(out)]
        if engine is not None:
            args += ["--engine", os.fspath(engine)]
        done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, env=env, cwd=tmp)
        if done.returncode not in (0, 1) or not out.exists():
            raise KorvaError(f"korva --verify could not run (exit status {done.returncode}): "
                             f"{done.stderr.strip() or done.stdout.strip()}")
        report = json.loads(out.read_text(encoding="utf-8"))
    rows = []
    for r in report["results"]:
        row = {key: r.get(key) for key in COLUMNS}
        row["parameters"] = "; ".join(r.get("parameters", []))
        rows.append(row)
    frame = pd.DataFrame(rows, columns=COLUMNS)
    frame.attrs.update({key: report[key] for key in ("korva_version", "engine", "engine_sha256", "machine", "date")})
    frame.attrs["all_agree"] = done.returncode == 0
    return frame
