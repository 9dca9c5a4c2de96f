"""The package's build, as pyproject.toml describes it, with the version
of the format tables it carries, plus one file: the
Korva source tree it was built from, so that an installed package (pip
install ./python, into a virtual environment) finds a korva command built
in that tree without being told."""
import json
from pathlib import Path

from setuptools import setup
from setuptools.command.build_py import build_py


class BuildWithSourceTree(build_py):
    def run(self):
        super().run()
        tree = Path(__file__).resolve().parent.parent
        # Only a package built where it lies in a Korva tree knows one (not
        # one built from a copy or an unpacked archive).
        if (tree / "CMakeLists.txt").is_file() and (tree / "python" / "korva").is_dir():
            target = Path(self.build_lib) / "korva" / "_source_tree.py"
            target.write_text("# Written when the package was built: the Korva source tree it came from.\n"
                              f"SOURCE_TREE = {str(tree)!r}\n")


def engine_version() -> str:
    """The version of the engine whose format tables the package carries:
    the one place it is written is the tree's VERSION, through them."""
    here = Path(__file__).resolve().parent
    return json.loads((here / "korva" / "format_tables.json").read_text(encoding="utf-8"))["version"]


setup(version=engine_version(), cmdclass={"build_py": BuildWithSourceTree})
