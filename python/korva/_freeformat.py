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
import threading
import warnings
from typing import Sequence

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


class ReadReal(float):
    """A real as read, carrying the line of the file that held it
    (``line``), until the model takes the lines into its records
    (korva.model._base.take_source_lines)."""

    line: int


class ReadWhole(int):
    """An integer as read, carrying its line as ReadReal does."""

    line: int


def _on_line(value, line: int):
    read: ReadWhole | ReadReal = ReadWhole(value) if isinstance(value, int) else ReadReal(value)
    read.line = line
    return read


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


# The line of the read statement read last in this thread, while a file is
# read: a value that statement left unset is zero on that line.
_last_statement = threading.local()


def zero_if_unset(v, integer: bool = False):
    """A value the statement left unset is zero, as in a fresh run (on the
    line of the statement read last, while a file is read)."""
    if v is None:
        line = getattr(_last_statement, "line", None)
        zero = 0 if integer else 0.0
        return zero if line is None else _on_line(zero, line)
    return v


def end_of_reading() -> None:
    """The file is read: no later zero is on a line of it."""
    _last_statement.line = None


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


def _sentence(problem: str, causes) -> str:
    """The problem as a sentence of its own where cause lines follow it."""
    return problem + "." if causes and not problem.rstrip().endswith((".", "?", "!")) else problem


def next_line_with_values(r: "LineReader") -> int:
    """The line the next read statement reads its values from (blank lines
    passed over), 0 at the end of the file."""
    n = r.pos
    while n < len(r.lines) and not split_items(r.lines[n])[0]:
        n += 1
    return n + 1 if n < len(r.lines) else 0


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
        # Each option keyword's last line and its line as the reader's table
        # writes it ("UseDistributedLoading NO"), as read.
        self.option_lines: dict[str, tuple[int, str]] = {}
        # The counts of the section being read: (line, count, what counted),
        # the first eight, as the engine keeps them.
        self.counts: list[tuple[int, int, str]] = []
        # The soil layers read: (criterion code, layer line, top property line).
        self.layer_lines: list[tuple[int, int, int]] = []
        # The lines named as the likely cause of the next error: (line, key, detail).
        self.causes: list[tuple[int, str, str]] = []
        # The first line of the section being read that held more values
        # than its statement took: (line, values it held, values read).
        self.shape_mismatch: tuple[int, int, int] | None = None

    @property
    def line_number(self) -> int:
        return self.pos

    def at_end(self) -> bool:
        return self.pos >= len(self.lines)

    def text_of(self, line: int) -> str:
        """Line ``line`` (from 1) of the file as read, without its trailing blanks."""
        return self.lines[line - 1][:LINE_LENGTH].rstrip() if 1 <= line <= len(self.lines) else ""

    def begin_section(self, keyword: str) -> None:
        self.section = keyword
        self.counts = []
        self.shape_mismatch = None

    def name_cause(self, key: str, line: int, detail: str) -> None:
        """Names ``line`` as the likely cause of the next error, from the row
        ``key`` of the table of cause lines (a key not in it is a fault)."""
        if key not in format_tables.cause_lines():
            raise KeyError(f"{key!r} is no row of the table of cause lines")
        if line >= 1:
            self.causes.append((line, key, detail))

    def forget_causes(self) -> None:
        self.causes = []

    def _causes_text(self, causes: list[tuple[int, str, str]]) -> str:
        rows = format_tables.cause_lines()
        return "".join(f" {format_tables.likely_cause(rows[key]['kind'])} line {n} ({self.text_of(n)!r}): {detail}"
                       for n, key, detail in causes)

    def _count_words(self, before: int) -> tuple[int, str]:
        """The last count of the section read before line ``before``, in
        the engine's words ("the count on line 35 says 4 points of ..."),
        with its line; (0, "") when none."""
        line, words = 0, ""
        for at, count, what in self.counts:
            if at >= before:
                break
            line, words = at, format_tables.message_text("count_words", line=at, count=count, what=what)
        return line, words

    def _name_lost_step(self, bad_value: bool) -> None:
        """As the engine names it under a format error: the line of the
        section that held more values than were read from it, where the
        reader most likely lost step with the records; else, for a text
        line of a pile section block read for numbers, the count whose
        records it cut short."""
        failed = self.pos
        if self.shape_mismatch is not None and self.shape_mismatch[0] < failed:
            line, held, read = self.shape_mismatch
            _count, counted = self._count_words(line)
            self.name_cause("count_line", line,
                            format_tables.message_text("lost_step_at_line", line=line, held=held, read=read,
                                                       is_are="is" if read == 1 else "are",
                                                       counted=f"; {counted}" if counted else "", failed=failed))
            return
        text = self.lines[failed - 1][:LINE_LENGTH].rstrip(" ") if 1 <= failed <= len(self.lines) else None
        if not bad_value or text not in format_tables.tables()["section_text_lines"].values():
            return
        count_line, counted = self._count_words(failed)
        if counted:
            self.name_cause("count_line", count_line,
                            format_tables.message_text("lost_step_after_count", counted=counted, failed=failed))

    def lost_step(self) -> None:
        """Names where the reader most likely lost step with the records, as
        the engine names it before refusing a record read out of order (a
        point of a user curve): the line that held more values than were
        read, else the count whose records reach the line read last."""
        if self.shape_mismatch is not None and self.shape_mismatch[0] < self.pos:
            self._name_lost_step(False)
            return
        count_line, counted = self._count_words(self.pos)
        if counted:
            self.name_cause("count_line", count_line,
                            format_tables.message_text("lost_step_after_count", counted=counted, failed=self.pos))

    def _unreadable(self, problem: str, bad_value: bool = False) -> KorvaFormatError:
        """The error of a statement whose values cannot be read from the
        lines (the engine's input error 99 of a read), with the line where
        the reader most likely lost step named as its cause."""
        self._name_lost_step(bad_value)
        return self._fail(problem)

    def _fail(self, problem: str, in_section: bool = True) -> KorvaFormatError:
        causes = self.causes
        where = f", in {self.section}" if in_section else ""
        return KorvaFormatError(f"{self.name}, line {self.pos}{where}: {_sentence(problem, causes)}"
                                + self._causes_text(causes), line=self.pos,
                                input_lines=[(n, self.text_of(n)) for n in dict.fromkeys(
                                    [self.pos] + [c[0] for c in causes])],
                                causes=[(n, key) for n, key, _detail in causes])

    def refusal(self, problem: str) -> KorvaFormatError:
        """The error of a value of the line read last that the reader cannot
        take, naming that line alone."""
        return KorvaFormatError(f"{self.name}, line {self.pos}: {problem}", line=self.pos,
                                input_lines=[(self.pos, self.text_of(self.pos))])

    def fail(self, problem: str, in_section: bool = True) -> KorvaFormatError:
        """The error for the line read last, naming the cause lines named
        before it (and the section it is in, unless not ``in_section``)."""
        return self._fail(problem, in_section)

    def warn(self, problem: str, line: int | None = None, causes: Sequence[tuple[int, str, str]] = (),
             also: tuple[int, ...] = ()) -> None:
        """A Python warning of what the engine warns of on a line (by default
        the line read last); the warning carries the line as ``.line`` and
        the lines that likely cause it as ``.causes`` ((line, key) pairs of
        the table of cause lines)."""
        n = self.pos if line is None else line
        for _line, key, _detail in causes:
            if key not in format_tables.cause_lines():
                raise KeyError(f"{key!r} is no row of the table of cause lines")
        lines = list(dict.fromkeys([n] + [c[0] for c in causes] + list(also)))
        warning = KorvaInputWarning(f"{self.name}, line {n}",
                                    f"in {self.section}: {_sentence(problem, causes)}"
                                    + self._causes_text(list(causes)),
                                    input_lines=[(k, self.text_of(k)) for k in lines],
                                    causes=[(k, key) for k, key, _detail in causes])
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
        """One read statement (``_statement``), whose line a value it leaves unset takes."""
        out = self._statement(kinds, alone)
        _last_statement.line = self.pos
        return out

    def _statement(self, kinds: str, alone: bool = False) -> list:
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
                raise self._unreadable(f"the file ends where {len(kinds)} value(s) were expected")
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
                        if self.shape_mismatch is None:
                            held = len(rest[:rest.index("/")] if "/" in rest else rest)
                            self.shape_mismatch = (self.pos, i + 1 + held, len(kinds))
                        ignored = " ".join(("'" + x[0] + "'") if x[1] else x[0] for x in more)
                        self.warn(f"the line {line.strip()!r} holds values after the last value it is read for: "
                                  f"{ignored!r} was ignored (a value of another criterion or type left on the "
                                  "line, or a value on the wrong line?)")
                    return out
            if items:
                raise self._unreadable(f"the line {line.strip()!r} holds fewer values than the {len(kinds)} it must")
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
            raise self._unreadable(f"{text!r} on the line {line.strip()!r} cannot be read as {what}", bad_value=True)
        if kind == "r" and abs(value) > LARGEST_MAGNITUDE:
            raise self._fail(f"{text!r} is larger in magnitude than {LARGEST_MAGNITUDE:g}")
        return _on_line(value, self.pos)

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
            raise self._fail(f"{n} {what} ({limits})", in_section=False)
        self.note_count(n, what)
        return n

    def note_count(self, n: int, what: str) -> None:
        """Keeps the count just read, of ``what``, as a likely cause of a
        line that the section does not read after its records."""
        if len(self.counts) < 8:
            self.counts.append((self.pos, n, what))
