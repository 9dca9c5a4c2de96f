"""Single-line mutations of input files: the slips a hand makes in one line
(a case change, a letter dropped, a value left out or misspelt, ``O`` for
``0``, a digit of another script, a decimal comma), generated the same way
on every run."""
from __future__ import annotations

import random
from dataclasses import dataclass
from pathlib import Path

# A value word that no option takes, words that some options take (but not
# every one), and a few that pass as a misspelt one.
_WORDS = ("MAYBE", "YES", "NO", "ONE", "ALL", "ES", "CYCLC", "SI", "USCS", "STATIC")
_ARABIC_INDIC = "٠١٢٣٤٥٦٧٨٩"


@dataclass(frozen=True)
class Mutation:
    file: str   # the file mutated (its name)
    line: int   # the line changed, 1-based
    kind: str   # what was done to it
    text: str   # the whole mutated file

    @property
    def name(self) -> str:
        return f"{self.file}:{self.line}:{self.kind}"


def _line_mutations(line: str, rng: random.Random) -> list[tuple[str, str | None]]:
    """(kind, new line) pairs for one line; None deletes the line."""
    out: list[tuple[str, str | None]] = []
    letters = [i for i, c in enumerate(line) if c.isalpha()]
    digits = [i for i, c in enumerate(line) if c.isdigit()]
    words = line.split()
    if letters:
        out.append(("case changed", line.swapcase()))
        out.append(("lower case", line.lower()))
        i = rng.choice(letters)
        out.append(("a letter dropped", line[:i] + line[i + 1:]))
        out.append(("last letter dropped", line[:letters[-1]] + line[letters[-1] + 1:]))
    if len(words) >= 2:
        out.append(("last value left out", line[:line.rstrip().rfind(words[-1])].rstrip()))
        out.append(("last word replaced", line[:line.rstrip().rfind(words[-1])] + rng.choice(_WORDS)))
        out.append(("first word shortened", line.replace(words[0], words[0][:-1], 1)))
    if len(words) == 1:
        out.append(("value word added", line.rstrip() + " " + rng.choice(_WORDS)))
    if "0" in line:
        out.append(("O for 0", line.replace("0", "O", 1)))
    if digits:
        i = rng.choice(digits)
        out.append(("Arabic-Indic digit", line[:i] + _ARABIC_INDIC[int(line[i])] + line[i + 1:]))
    for i in range(1, len(line) - 1):
        if line[i] == "." and line[i - 1].isdigit() and line[i + 1].isdigit():
            out.append(("decimal comma", line[:i] + "," + line[i + 1:]))
            break
    if line.strip():
        out.append(("line deleted", None))
        out.append(("blank line before", "\n" + line))
    return out


def mutations(path: Path, per_file: int, seed: int = 33) -> list[Mutation]:
    """Up to ``per_file`` mutations of the file, one line each, drawn the
    same way on every run, half of them of the OPTIONS lines."""
    rng = random.Random(f"{seed}:{path.name}")
    lines = path.read_text(encoding="utf-8").split("\n")
    options = set()
    inside = False
    for n, line in enumerate(lines):
        if line.rstrip(" ") == "OPTIONS":
            inside = True
        elif line.rstrip(" ") == "END OPTIONS":
            inside = False
        elif inside:
            options.add(n)
    end = next((n for n, line in enumerate(lines) if line.rstrip(" ") == "END"), len(lines))
    kept: list[Mutation] = []
    others: list[Mutation] = []
    for n in range(1, end + 1):
        for kind, new in _line_mutations(lines[n], rng):
            if new == lines[n]:
                continue
            changed = lines[:n] + ([] if new is None else [new]) + lines[n + 1:]
            m = Mutation(path.name, n + 1, kind, "\n".join(changed))
            (kept if n in options else others).append(m)
    rng.shuffle(kept)
    rng.shuffle(others)
    kept = kept[:per_file // 2]
    return kept + others[:per_file - len(kept)]
