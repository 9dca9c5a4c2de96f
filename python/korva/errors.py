"""The exceptions of the package, and the warnings.

Each error and warning about the input says where it is: ``line``, the line
of the input file (int, or None when not known), and ``field``, the field
path of the input model that wrote that line (such as
``sections[0].diameter``; None when the input did not come from a model, or
the line holds no value of one). Both appear in ``str()``.
"""
from __future__ import annotations

from typing import Any


def _where(field: str | None, line: int | None) -> str:
    """"sections[0].diameter, line 44", "line 44", "sections[0].diameter" or ""."""
    parts = ([field] if field else []) + ([f"line {line}"] if line is not None else [])
    return ", ".join(parts)


def _with_where(field: str | None, line: int | None, text: str) -> str:
    where = _where(field, line)
    return f"{where}: {text}" if where else text


def _rebuild(cls, state: dict, args: tuple):
    made = cls.__new__(cls)
    made.__dict__.update(state)
    made.args = args
    return made


class KorvaError(Exception):
    """Base of every error this package raises."""


class _Located:
    """What an error or warning of the input carries: its field and line, and,
    from the engine, its number, the fix and every input line it names as
    (line, text) pairs, the line where the fix is likeliest first."""

    field: str | None
    line: int | None
    args: tuple[Any, ...]

    def _locate(self, field: str | None, line: int | None, problem: str, *, number: int | None = None,
                solution: str | None = None, title: str | None = None, input_lines=(), related=()) -> None:
        self.field = field or None
        self.line = line
        self.problem = problem
        self.number = number
        self.solution = solution
        self.title = title
        self.input_lines = list(input_lines)
        # The earlier warnings that likely explain an error of the run (a
        # value out of its typical range before the error it led to).
        self.related = list(related)

    @property
    def path(self) -> str:
        """The field path, "" when none (the name of ``field`` before it had a line)."""
        return self.field or ""

    def name_line(self, line: int | None) -> None:
        """Names the line of the input, once the text holding the field is written."""
        self.line = line
        self.args = (self._text(),)

    def __reduce__(self):
        # Rebuilt from its attributes (a study's worker sends it back to its caller).
        return _rebuild, (type(self), dict(self.__dict__), self.args)

    def _text(self) -> str:
        text = self.problem
        title = (self.title or "").strip("* ")
        if title:
            text = f"{title}: {text}" if text else title
        if self.solution:
            text += f" Solution: {self.solution}"
        related = getattr(self, "related", None)
        if related:
            said = "; ".join(str(w) for w in related)
            text += f" It likely follows from the earlier warning{'s' if len(related) > 1 else ''}: {said}"
        return _with_where(self.field, self.line, text)


class KorvaInputError(_Located, KorvaError, ValueError):
    """A value of the input is missing, out of range or in a wrong unit: the
    input model refused it before the run, or the engine stopped on an input
    error (``Results.raise_for_error``; ``number`` is then its number).

    ``field`` (and ``path``, its older name) names the field at fault as the
    input model's field path, such as ``soil_layers[0].undrained_strength_top``.
    """

    def __init__(self, path: str | None, problem: str, *, line: int | None = None, **engine):
        self._locate(path, line, problem, **engine)
        # The fields of the values it weighs this one against, whose lines
        # it names after its own once they are known.
        self.also_fields: list[str] = []
        super().__init__(self._text())

    # A study's refusal of field paths the base input does not have: each with its problem.
    bad_paths: dict[str, str]


class KorvaAnalysisError(_Located, KorvaError, RuntimeError):
    """The engine stopped the analysis on a runtime error (a load case whose
    deflection passed the limit, a section it could not compute, ...);
    ``Results.raise_for_error`` raises it. ``line`` and ``field`` name the
    input line the error names (the load case's, for instance), if any."""

    def __init__(self, problem: str, *, field: str | None = None, line: int | None = None, **engine):
        self._locate(field, line, problem, **engine)
        super().__init__(self._text())


class KorvaInputWarning(_Located, UserWarning):
    """A value the engine accepts but changes, and warns of in its report
    (such as a gap between soil layers, which it closes). ``field`` (and
    ``path``) names the field as KorvaInputError does; ``line`` the line
    that holds it: of the file the model was read from, else of the text
    it writes. ``forecast`` is True for a load case forecast to find no
    solution."""

    def __init__(self, path: str | None, problem: str, *, line: int | None = None, input_lines=(), causes=()):
        self._locate(path, line, problem, input_lines=input_lines)
        # (line, key) of the lines that likely cause it, as KorvaFormatError's.
        self.causes = list(causes)
        # A forecast that a load case finds no solution, which the engine
        # tells as the case's runtime error, not as a warning of the input.
        self.forecast = False
        super().__init__(self._text())


class KorvaRunWarning(_Located, UserWarning):
    """A warning of the engine's report (an entry of its warning summary):
    ``title``, ``code`` (known when the run raised one kind), ``count`` (times
    raised), ``problem`` (its text: the block the report printed where it
    arose, which names the values, else the summary's), and ``line``,
    ``field`` and ``input_lines`` where it names the input."""

    def __init__(self, problem: str, *, title: str | None = None, code: int | None = None,
                 count: int | None = None, field: str | None = None, line: int | None = None, input_lines=()):
        self._locate(field, line, problem, title=title, input_lines=input_lines)
        self.code = code
        self.count = count
        super().__init__(self._text())


class KorvaFieldError(KorvaInputError, TypeError, AttributeError):
    """A field that the record does not have (a misspelt keyword of a
    constructor, a misspelt field path or attribute); its text names the
    nearest field. A TypeError for a constructor, as Python's own, and an
    AttributeError for an attribute."""


class KorvaFormatError(KorvaError, ValueError):
    """An input file cannot be read: it names the file, the line and the section.

    ``line`` is the line where the reader stopped (None when the file as a
    whole is refused); ``causes`` the lines that likely hold the slip when
    it lies on another line (a count one too few, an option, a line left
    out before it), as (line, key) pairs whose key is a row of the table of
    cause lines that the engine names them from
    (``korva.format_tables.cause_lines()``); ``input_lines`` every line
    named, as (line, text) pairs, the line where it stopped first, as the
    engine's errors carry them. ``field`` is None: a file read holds no
    field paths."""

    def __init__(self, message: str, *, line: int | None = None, input_lines=(), causes=()):
        super().__init__(message)
        self.line = line
        self.field = None
        self.input_lines = list(input_lines)
        self.causes = list(causes)

    def __reduce__(self):
        return _rebuild, (type(self), dict(self.__dict__), self.args)


class KorvaNotFoundError(KorvaError, FileNotFoundError):
    """The ``korva`` command cannot be found."""


class KorvaRunError(KorvaError, RuntimeError):
    """The ``korva`` command could not be run or left no usable results."""
