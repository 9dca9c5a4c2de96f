"""The first module of the package a process imports: where Python keeps no
compiled modules (PYTHONDONTWRITEBYTECODE, common in containers) or cannot
write beside the package's sources, every interpreter would compile every
module of the package it imports at every start (a third of a second for
the input model), and a study's workers would do so on every core at once.
The package's own modules are compiled once instead, into a cache of the
user's own; the standard library's stay where Python keeps them, already
compiled. The same folder keeps what else is costly to make and the same
for every process (the format tables' parse, ``format_tables``).

It imports nothing that a bare interpreter has not imported already."""
from __future__ import annotations

import marshal
import os
import sys
from importlib.machinery import PathFinder, SourceFileLoader
from importlib.util import MAGIC_NUMBER, cache_from_source

# The header of a compiled module as Python writes it: its magic number,
# flags (0: checked by the source's time and size), then those two.
_MAGIC = MAGIC_NUMBER


class _CompiledOnce(SourceFileLoader):
    """A module of the package, its code kept in ``cache``. The code is read
    and written here rather than by flipping ``sys.pycache_prefix``, which
    every thread of the process reads: a module another thread imports
    meanwhile (pandas, in the caller) would be looked for in the wrong place
    and compiled from its sources."""

    cache = ""

    def _kept_at(self, source: str) -> str:
        folder = os.path.join(self.cache, os.path.dirname(source).lstrip("/"))
        stem = os.path.splitext(os.path.basename(source))[0]
        return os.path.join(folder, f"{stem}.{sys.implementation.cache_tag}.pyc")

    def get_code(self, fullname):
        source = self.get_filename(fullname)
        kept = self._kept_at(source)
        try:
            st = os.stat(source)
        except OSError:
            return super().get_code(fullname)
        stamp = (int(st.st_mtime) & 0xFFFFFFFF).to_bytes(4, "little") + (st.st_size & 0xFFFFFFFF).to_bytes(4, "little")
        header = _MAGIC + b"\0\0\0\0" + stamp
        # Ours first, then the one Python keeps beside the sources (an
        # installed package compiled at its install).
        for path in (kept, cache_from_source(source)):
            try:
                with open(path, "rb") as f:
                    data = f.read()
                if data[:16] == header:
                    return marshal.loads(memoryview(data)[16:])
            except (OSError, ValueError, EOFError, TypeError):
                pass  # not kept yet, or cut: compiled again below
        code = self.source_to_code(self.get_data(source), source)
        write_whole(kept, header + marshal.dumps(code))
        return code


def write_whole(path: str, data: bytes) -> None:
    """Write a file of the cache whole or not at all: a reader never sees it
    cut, whichever process writes it at the same time (a rename)."""
    part = f"{path}.{os.getpid()}.part"
    try:
        os.makedirs(os.path.dirname(path), mode=0o700, exist_ok=True)
        with open(part, "wb") as f:
            f.write(data)
        os.replace(part, path)
    except OSError:
        try:
            os.unlink(part)
        except OSError:
            pass


class _PackageFinder:
    @staticmethod
    def find_spec(name, path=None, target=None):
        if not name.startswith("korva."):
            return None
        spec = PathFinder.find_spec(name, path, target)
        if spec is not None and type(spec.loader) is SourceFileLoader:
            spec.loader = _CompiledOnce(spec.loader.name, spec.loader.path)
        return spec


def keep_compiled_modules(cache: str) -> None:
    """The package's modules imported from here on are compiled once into
    ``cache`` and read from there after ("" leaves them to Python)."""
    if not cache:
        return
    if not _CompiledOnce.cache:  # a worker enters it before the package's __init__ would
        sys.meta_path.insert(0, _PackageFinder)
    _CompiledOnce.cache = cache


_CACHE: list[str] = []


def user_cache() -> str:
    """The package's folder in the user's cache, made when missing; "" when
    there is none that only this user can write in (what is kept there is
    run or trusted as read)."""
    if _CACHE:
        return _CACHE[0]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    folder = os.path.join(base, "korva")
    try:
        os.makedirs(folder, mode=0o700, exist_ok=True)
        st = os.stat(folder)
        usable = st.st_uid == os.geteuid() and not st.st_mode & 0o022 and os.access(folder, os.W_OK)
    except OSError:
        usable = False
    _CACHE.append(folder if usable else "")
    return _CACHE[0]


def bytecode_cache() -> str:
    """Where the package's compiled modules are kept when Python would not
    keep them beside its sources; "" to leave them to Python."""
    here = os.path.dirname(os.path.abspath(__file__))
    if not sys.dont_write_bytecode and os.access(here, os.W_OK):
        return ""
    folder = user_cache()
    return os.path.join(folder, "bytecode") if folder else ""
