"""The first module a study's worker process imports of the package: where
the caller keeps no compiled modules (PYTHONDONTWRITEBYTECODE, common in
containers) or cannot write beside the package's sources, each worker would
compile every module of the package it imports, at every start, on every
core at once. The package's own modules are compiled once instead, into a
cache of the user's own; the standard library's stay where Python keeps
them, already compiled."""
from __future__ import annotations

import sys
from importlib.machinery import PathFinder, SourceFileLoader


class _CompiledOnce(SourceFileLoader):
    """A module of the package, its code kept in ``cache``."""

    cache = ""

    def get_code(self, fullname):
        # Only the code is made here; the modules it imports are imported
        # when it runs, after this, the usual way.
        prefix, dont_write = sys.pycache_prefix, sys.dont_write_bytecode
        sys.pycache_prefix, sys.dont_write_bytecode = self.cache, False
        try:
            return super().get_code(fullname)
        finally:
            sys.pycache_prefix, sys.dont_write_bytecode = prefix, dont_write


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
    ``cache`` and read from there after."""
    _CompiledOnce.cache = cache
    sys.meta_path.insert(0, _PackageFinder)
