"""Single-line mutations of input files: the slips a hand makes in one line
(a case change, a letter dropped, a value left out or misspelt, ``O`` for
``0``, a digit of another script, a decimal comma), generated the same way
on every run."""
from __future__ import annotations

import random
import re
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


# ------------------------------------------------------------ number values
# The slips of a number: a null where a value is needed (``1*``, or the whole
# line as nulls), a value repeated with ``r*c``, an exponent where an
# integer is meant, a number too small to be held as a normal double, an
# integer beyond 32 bits, and two neighbouring points swapped (a curve's
# points out of order).
_NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?$")
_WHOLE = re.compile(r"^[+-]?\d+$")


def _number_tokens(line: str) -> list[tuple[int, str]]:
    """(position, text) of the blank-separated number tokens of a line."""
    return [(m.start(), m.group()) for m in re.finditer(r"\S+", line) if _NUMBER.match(m.group())]


def _with_token(line: str, at: int, old: str, new: str) -> str:
    return line[:at] + new + line[at + len(old):]


def _number_mutations(lines: list[str], n: int, rng: random.Random) -> list[tuple[str, list[str]]]:
    """(kind, new lines) pairs for the data line ``n``."""
    line = lines[n]
    tokens = _number_tokens(line)
    if not tokens or len(tokens) != len(line.split()):
        return []
    out: list[tuple[str, list[str]]] = []

    def changed(new_line: str) -> list[str]:
        return lines[:n] + [new_line] + lines[n + 1:]

    at, first = rng.choice(tokens)
    out.append(("a null value", changed(_with_token(line, at, first, "1*"))))
    out.append(("all values null", changed(f"{len(tokens)}*")))
    if len(tokens) >= 2 and tokens[0][1] == tokens[1][1]:
        out.append(("two values as a repeat", changed(
            line[:tokens[0][0]] + f"2*{tokens[0][1]}" + line[tokens[1][0] + len(tokens[1][1]):])))
    else:
        out.append(("a value as a repeat of one", changed(_with_token(line, at, first, f"1*{first}"))))
    out.append(("a value repeated over the next", changed(_with_token(line, at, first, f"2*{first}"))))
    wholes = [(a, t) for a, t in tokens if _WHOLE.match(t)]
    reals = [(a, t) for a, t in tokens if not _WHOLE.match(t)]
    if wholes:
        a, t = rng.choice(wholes)
        out.append(("an exponent for a whole number", changed(_with_token(line, a, t, "1e1"))))
        out.append(("a whole number beyond 32 bits", changed(_with_token(line, a, t, "2147483648"))))
        out.append(("a negative whole number beyond 32 bits", changed(_with_token(line, a, t, "-2147483649"))))
    a, t = rng.choice(reals or tokens)
    out.append(("a denormal number", changed(_with_token(line, a, t, "1e-310"))))
    out.append(("a number below the smallest double", changed(_with_token(line, a, t, "1e-330"))))
    following = lines[n + 1] if n + 1 < len(lines) else ""
    if len(_number_tokens(following)) == len(tokens) >= 2 and following.split() != line.split():
        out.append(("two neighbouring lines swapped", lines[:n] + [following, line] + lines[n + 2:]))
    return out


def number_mutations(path: Path, per_file: int, seed: int = 43, kinds: set[str] | None = None,
                     text: str | None = None) -> list[Mutation]:
    """Up to ``per_file`` number mutations of the data lines of the file
    (the lines of numbers after OPTIONS), drawn the same way on every run;
    only those of ``kinds`` when given; of ``text`` in place of the file's
    own when given (the file with its sections in another order)."""
    rng = random.Random(f"{seed}:{path.name}")
    lines = (path.read_text(encoding="utf-8") if text is None else text).split("\n")
    end = next((n for n, line in enumerate(lines) if line.rstrip(" ") == "END"), len(lines))
    start = next((n for n, line in enumerate(lines) if line.rstrip(" ") == "OPTIONS"), 0)
    found: list[Mutation] = []
    for n in range(start + 1, end):
        for kind, changed in _number_mutations(lines, n, rng):
            if kinds is not None and kind not in kinds:
                continue
            found.append(Mutation(path.name, n + 1, kind, "\n".join(changed)))
    rng.shuffle(found)
    return found[:per_file]


# ------------------------------------------------------------ lines left out
# The lines a hand leaves out of a record whose next line reads in their
# place: the bar layout line after "Rebar Arrangement ... Section Above",
# the name line of an LRFD load combination, and a property line of a soil
# layer (the next layer's line, or the next section's keyword, read in its
# place).
def left_out_mutations(path: Path) -> list[Mutation]:
    """Each bar layout line, each LRFD combination name line and each
    property line of a soil layer of the file left out, one a mutation."""
    from korva import format_tables

    continuation = {format_tables.section_text(k) for k in ("rebar_same_as_above", "rebar_not_same_as_above")}
    keywords = set(format_tables.section_keywords())
    lines = path.read_text(encoding="utf-8").split("\n")
    found: list[Mutation] = []
    in_lrfd = False
    for n in range(1, len(lines)):
        text = lines[n].rstrip(" ")
        if text in keywords:
            in_lrfd = text == "LRFD FACTORS AND CASES"
            continue
        words = text.split()
        numbers = bool(words) and all(_NUMBER.match(w) for w in words)
        if lines[n - 1].rstrip(" ") in continuation or (in_lrfd and text and not numbers):
            found.append(Mutation(path.name, n + 1, "line left out", "\n".join(lines[:n] + lines[n + 1:])))
    for n in _soil_property_lines(lines):
        found.append(Mutation(path.name, n + 1, "line left out", "\n".join(lines[:n] + lines[n + 1:])))
    return found


def _soil_property_lines(lines: list[str]) -> list[int]:
    """The property lines (0-based) of the soil layers of a valid file, but
    those of user p-y curves; none when the section does not read so."""
    try:
        at = next(i for i, line in enumerate(lines) if line.rstrip(" ") == "SOIL LAYERS") + 1
        found = []
        for _k in range(int(lines[at].split()[0])):
            code = int(lines[at + 1].split()[0])
            at += 1
            if code == 17:
                for _end in range(2):
                    at += 1 + int(lines[at + 1].split()[1])
            else:
                found += [at + 1, at + 2]
                at += 2
        return found
    except (StopIteration, IndexError, ValueError):
        return []


# ------------------------------------------------------------ sections in another order
# The reader takes the sections after OPTIONS in any order; an engineer's
# file often has them in another than the one the package writes. The data
# that one section reads by the count of another stay after it (the soil
# movements after the load cases, the LRFD combinations after the loads).
_KEPT_AFTER = {"SOIL MOVEMENTS": "LOADING", "LRFD FACTORS AND CASES": "LRFD LOADS"}


def in_other_order(text: str) -> str | None:
    """The text of an input file with the sections after OPTIONS in reverse
    order (each that must follow another kept right after it), or None when
    it has fewer than two such groups."""
    from korva import format_tables

    keywords = set(format_tables.section_keywords())
    lines = text.split("\n")
    starts = [n for n, line in enumerate(lines) if line.rstrip(" ") in keywords]
    try:
        first = next(i for i, n in enumerate(starts) if lines[n].rstrip(" ") == "OPTIONS") + 1
        end = next(n for n in starts if lines[n].rstrip(" ") == "END")
    except StopIteration:
        return None
    starts = [n for n in starts[first:] if n <= end]
    groups: list[list[str]] = []
    for a, b in zip(starts, starts[1:]):
        block = lines[a:b]
        if groups and _KEPT_AFTER.get(block[0].rstrip(" ")) in (g[0].rstrip(" ") for g in groups[-1:]):
            groups[-1] += block
        else:
            groups.append(block)
    if len(groups) < 2:
        return None
    return "\n".join(lines[:starts[0]] + [line for g in reversed(groups) for line in g] + lines[end:])
