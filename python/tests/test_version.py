"""The version is written once, in the tree's VERSION: the command, the
format tables the package carries and the package itself must all say it."""
import subprocess
from pathlib import Path

import korva
from korva.format_tables import tables

TREE = Path(__file__).resolve().parents[2]


def test_the_command_the_tables_and_the_package_name_the_version_of_the_tree(korva_command):
    written = (TREE / "VERSION").read_text(encoding="utf-8").strip()
    assert written.count(".") == 2 and all(part.isdigit() for part in written.split("."))
    assert tables()["version"] == written
    assert korva.__version__ == written
    told = subprocess.run([korva_command, "--version"], capture_output=True, text=True, timeout=60)
    assert told.returncode == 0 and told.stdout.strip() == f"korva {written}"


def test_the_package_build_takes_the_version_of_its_tables():
    source = (TREE / "python" / "setup.py").read_text(encoding="utf-8")
    namespace: dict = {"__file__": str(TREE / "python" / "setup.py"), "__name__": "not_main"}
    # The module's own function, without running setup().
    exec(compile(source.split("\nsetup(")[0], "setup.py", "exec"), namespace)
    assert namespace["engine_version"]() == korva.__version__
