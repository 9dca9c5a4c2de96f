"""Reading the lines of a keyword-format input file the way the engine does.

A data line is read by one read statement with a fixed list of targets:
values are separated by blanks (a tab counts as one) or by a comma with
optional blanks around it (a comma between two digits is refused: it would
pass for a decimal comma); blank lines before the line are skipped, a line
that holds fewer values than the statement needs is refused, and values
left on the line after the last target are ignored and warned of (after a count they are refused). A
character outside ASCII in a value read for a number is refused, naming its column. ``r*c`` stands for r copies of
c, ``r*`` and an empty place between two commas for null values that leave
their targets unset; a slash ends the statement. Keyword and option lines
are read whole and compared without their trailing blanks.
"""
from __future__ import annotations

import math
import re
import warnings

from . import format_tables
from .errors import KorvaFormatError, KorvaInputWarning

LINE_LENGTH = 256
# The engine refuses reals beyond this magnitude.
LARGEST_MAGNITUDE = float(format_tables.numbers()["largest_magnitude"])

# Only the digits the engine reads (Python's \d would take any script's, an
# Arabic-Indic one too).
_DIGITS = format_tables.numbers()["digits"]
_D = "[" + re.escape(_DIGITS) + "]"
_E = "[" + re.escape(format_tables.numbers()["exponent_letters"]) + "]"
_REAL = re.compile(rf"^[+-]?({_D}+\.?{_D}*|\.{_D}+)({_E}[+-]?{_D}+)?$")
_INTEGER = re.compile(rf"^[+-]?{_D}+$")
_REPEAT = re.compile(rf"({_D}{{1,9}})\*")


class _Null:
    """A value place left empty (``,,`` or ``r*``): the target keeps its value."""

    def __repr__(self) -> str:
        return "NULL"


NULL = _Null()


def split_items(line: str, after_value: bool = False) -> tuple[list, bool]:
    """The items of one line: (text, quoted) pairs, NULL, or the string "/".

    ``after_value`` tells whether the line before (of the same statement)
    ended on a value; returns the items and the same flag for this line.
    """
    items: list = []
    pos = 0
    n = len(line)
    expecting = not after_value
    while True:
        while pos < n and line[pos] in " \t":
            pos += 1
        if pos >= n:
            break
        c = line[pos]
        if c == ",":
            if expecting:
                items.append(NULL)
            expecting = True
            pos += 1
            continue
        if c == "/":
            items.append("/")
            break
        repeat = 1
        m = _REPEAT.match(line, pos)
        if m and int(m.group(1)) >= 1:
            repeat = int(m.group(1))
            pos = m.end()
            if pos >= n or line[pos] in " \t,/":
                items.extend([NULL] * repeat)
                expecting = False
                continue
        if line[pos] in "'\"":
            quote = line[pos]
            pos += 1
            value = []
            while pos < n:
                if line[pos] == quote:
                    if pos + 1 < n and line[pos + 1] == quote:
                        value.append(quote)
                        pos += 2
                        continue
                    pos += 1
                    break
                value.append(line[pos])
                pos += 1
            item = ("".join(value), True)
        else:
            start = pos
            while pos < n and line[pos] not in " \t,/":
                pos += 1
            item = (line[start:pos], False)
        items.extend([item] * repeat)
        expecting = False
    return items, not expecting


def comma_between_digits(line: str) -> str:
    """The first item of the line, outside quotes, that holds a comma between
    two digits (``0,02``), or "" when none does."""
    quote = ""
    for i, c in enumerate(line):
        if quote:
            if c == quote:
                quote = ""
        elif c in "'\"":
            quote = c
        elif c == "," and 0 < i < len(line) - 1 and line[i - 1] in _DIGITS and line[i + 1] in _DIGITS:
            first = i - 1
            while first > 0 and line[first - 1] not in " \t/":
                first -= 1
            last = i + 1
            while last + 1 < len(line) and line[last + 1] not in " \t/":
                last += 1
            return line[first:last + 1]
    return ""


def zero_if_unset(v, integer: bool = False):
    """A value the statement left unset is zero, as in a fresh run."""
    if v is None:
        return 0 if integer else 0.0
    return v


def parse_integer(text: str) -> int | None:
    if not _INTEGER.match(text):
        return None
    value = int(text)
    if not -(2**31) <= value < 2**31:
        return None
    return value


def parse_real(text: str) -> float | None:
    if not _REAL.match(text):
        return None
    mantissa, _, exponent = re.sub(_E, "e", text).partition("e")
    try:
        value = float(mantissa + ("e" + exponent if exponent else ""))
    except OverflowError:  # pragma: no cover - float() gives inf instead
        return None
    if not math.isfinite(value):
        # Too small to be told from zero is zero (float gives 0.0); too
        # large is refused, as the engine refuses it.
        return None
    return value


def first_non_ascii(text: str) -> tuple[int, str]:
    """The column (1-based, in characters) and the character of the first
    character outside ASCII in ``text``; (0, "") when there is none."""
    for i, c in enumerate(text):
        if ord(c) > 0x7F:
            return i + 1, c
    return 0, ""


def character_name(c: str) -> str:
    """As the engine names a character outside ASCII: "U+2003 (a space of typesetting)"."""
    code = ord(c)
    if 0xDC80 <= code <= 0xDCFF:  # a byte that is no UTF-8, kept by surrogateescape
        code -= 0xDC00
    name = f"U+{code:04X}"
    if code in (0x00A0, 0x202F):
        return name + " (a no-break space)"
    if code == 0x3000 or 0x2000 <= code <= 0x200B:
        return name + " (a space of typesetting)"
    if code == 0xFEFF:
        return name + " (a byte-order mark)"
    if code == 0x2212 or 0x2010 <= code <= 0x2015:
        return name + " (a dash, not the ASCII minus)"
    if any(lo <= code <= hi for lo, hi in ((0x0660, 0x0669), (0x06F0, 0x06F9), (0x0966, 0x096F), (0xFF10, 0xFF19))):
        return name + " (a digit of another script)"
    return name


class LineReader:
    """The lines of one input file, read in order as the engine reads them."""

    def __init__(self, text: str, name: str = "<input>"):
        # A byte-order mark some editors put at the start is not part of the signature.
        text = text[1:] if text.startswith("\ufeff") else text
        self.lines = text.split("\n")
        if self.lines and self.lines[-1] == "":
            self.lines.pop()
        self.lines = [line[:-1] if line.endswith("\r") else line for line in self.lines]
        self.pos = 0
        self.name = name
        self.section = "the start of the file"
        self.options_line = 0  # the line "OPTIONS", once read

    @property
    def line_number(self) -> int:
        return self.pos

    def at_end(self) -> bool:
        return self.pos >= len(self.lines)

    def _fail(self, problem: str) -> KorvaFormatError:
        return KorvaFormatError(f"{self.name}, line {self.pos}, in {self.section}: {problem}")

    def fail(self, problem: str) -> KorvaFormatError:
        """The error for the line read last."""
        return self._fail(problem)

    def warn(self, problem: str, line: int | None = None) -> None:
        """A Python warning of what the engine warns of on a line (by default
        the line read last); the warning carries the line as ``.line``."""
        n = self.pos if line is None else line
        warning = KorvaInputWarning(f"{self.name}, line {n}", f"in {self.section}: {problem}")
        warning.line = n
        warnings.warn(warning, stacklevel=2)

    def refuse_non_ascii(self, line: str, what: str) -> None:
        """The engine's refusal of a character outside ASCII where only ASCII
        can be meant (an option line, a keyword), with its column."""
        column, c = first_non_ascii(line[:LINE_LENGTH].rstrip(" "))
        if column:
            raise self._fail(f"the line {line.strip()!r} is {what} and holds the character {character_name(c)} at "
                             f"column {column}, outside ASCII: it would be taken for another line or value")

    def line(self) -> str:
        """The next line as it stands."""
        if self.at_end():
            self.pos += 1
            raise self._fail("the file ends before its data are complete")
        self.pos += 1
        return self.lines[self.pos - 1]

    def raw_line(self) -> str:
        """The next whole text line (a title line, a name), cut to the
        engine's 256 characters. A carriage return ends a line only before
        its line feed: one inside the line is refused, as the engine refuses it."""
        line = self.line()
        if "\r" in line:
            raise self._fail("the line holds a carriage return (CR) that is not its line end")
        return line[:LINE_LENGTH]

    def keyword(self) -> str:
        """The next whole line without its trailing blanks (tabs are kept)."""
        return self.raw_line().rstrip(" ")

    def values(self, kinds: str, alone: bool = False) -> list:
        """One read statement: ``kinds`` holds i (integer), r (real) or t
        (text) per target. A target the statement leaves unset is None.
        The values are held to one line (blank lines before it are passed
        over): a line that gives some but not all is refused, as the engine
        refuses it; with ``alone`` (a count line) so is one that holds more."""
        out: list = [None] * len(kinds)
        k = 0
        after_value = False
        numbers = any(kind != "t" for kind in kinds)
        while k < len(kinds):
            if self.at_end():
                self.pos += 1
                raise self._fail(f"the file ends where {len(kinds)} value(s) were expected")
            line = self.lines[self.pos]
            self.pos += 1
            comma = comma_between_digits(line) if numbers else ""
            if comma:
                raise self._fail(f"the line {line.strip()!r} holds {comma!r}, a comma between two digits: a comma "
                                 "separates values, so it would be read as two values; write the decimal mark as a "
                                 "point, or put a blank after the comma where two values are meant")
            items, after_value = split_items(line, after_value)
            for i, item in enumerate(items):
                if item == "/":
                    return out
                if item is not NULL:
                    text, quoted = item
                    out[k] = self._convert(kinds[k], text, quoted, line)
                k += 1
                if k == len(kinds):
                    rest = items[i + 1:]
                    more = [x for x in rest[:rest.index("/")] if x is not NULL] if "/" in rest else \
                        [x for x in rest if x is not NULL]
                    if alone and more:
                        raise self._fail(f"the count line {line.strip()!r} holds more values than its count "
                                         "(values after a count mean that the count line is missing)")
                    if more:
                        ignored = " ".join(("'" + x[0] + "'") if x[1] else x[0] for x in more)
                        self.warn(f"the line {line.strip()!r} holds values after the last value it is read for: "
                                  f"{ignored!r} was ignored (a value of another criterion or type left on the "
                                  "line, or a value on the wrong line?)")
                    return out
            if items:
                raise self._fail(f"the line {line.strip()!r} holds fewer values than the {len(kinds)} it must")
        return out

    def _convert(self, kind: str, text: str, quoted: bool, line: str):
        if kind == "t":
            return text
        value = None if quoted else (parse_integer(text) if kind == "i" else parse_real(text))
        if value is None:
            column, c = first_non_ascii(text)
            if column:
                column, c = first_non_ascii(line)
                raise self._fail(f"the line {line.strip()!r} holds the character {character_name(c)} at column "
                                 f"{column}, outside ASCII, where a number is read")
            what = "an integer" if kind == "i" else "a number"
            raise self._fail(f"{text!r} on the line {line.strip()!r} cannot be read as {what}")
        if kind == "r" and abs(value) > LARGEST_MAGNITUDE:
            raise self._fail(f"{text!r} is larger in magnitude than {LARGEST_MAGNITUDE:g}")
        return value

    def integer(self, alone: bool = False) -> int | None:
        """One integer; with ``alone`` a count, alone on its line."""
        return self.values("i", alone=alone)[0]

    def real(self) -> float | None:
        return self.values("r")[0]

    def count(self, what: str, maximum: int, minimum: int | None = None) -> int:
        """A count of items alone on its line (unset: 0), refused beyond
        what the engine's tables hold or, when ``minimum`` is given, below it."""
        n = zero_if_unset(self.values("i", alone=True)[0], integer=True)
        if n > maximum or (minimum is not None and n < minimum):
            limits = f"at most {maximum}" if minimum is None else f"{minimum} to {maximum}"
            raise KorvaFormatError(f"{self.name}, line {self.line_number}: {n} {what} ({limits})")
        return n
