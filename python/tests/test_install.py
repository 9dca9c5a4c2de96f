"""The package installs offline with pip, and cmake --install places it
beside the command it then finds by itself."""
from __future__ import annotations

import os
import shutil
import subprocess
import sys
from pathlib import Path

from conftest import EXAMPLES, PACKAGE_ROOT, REPO

CHECK = (
    "import korva, sys\n"
    "print(korva.__file__)\n"
    "print(korva.find_korva())\n"
    f"r = korva.run({str(EXAMPLES / 'soft_clay_pile.txt')!r})\n"
    "print(r.code)\n"
    "same = lambda d: {k: v for k, v in d.items() if k != 'run_identity'}\n"
    f"print(same(korva.run({str(EXAMPLES / 'soft_clay_pile.txt')!r}, in_process=True).data) == same(r.data))\n"
)


def _clean_env(**extra) -> dict:
    env = {k: v for k, v in os.environ.items() if k not in ("KORVA_EXECUTABLE", "PYTHONPATH")}
    env["PATH"] = "/usr/bin:/bin"
    env.update(extra)
    return env


def _build_dir(korva_command: str) -> Path:
    return Path(os.environ.get("KORVA_BUILD_DIR") or Path(korva_command).parent)


def test_cmake_install_places_the_package_beside_the_command(korva_command, tmp_path):
    prefix = tmp_path / "prefix"
    subprocess.run(["cmake", "--install", str(_build_dir(korva_command)), "--prefix", str(prefix)], check=True,
                   capture_output=True)
    packages = list(prefix.glob("lib/python3*/*-packages/korva/__init__.py"))
    assert len(packages) == 1
    out = subprocess.run([sys.executable, "-c", CHECK], cwd=tmp_path, capture_output=True, text=True,
                         env=_clean_env(PYTHONPATH=str(packages[0].parent.parent)), check=True).stdout.split("\n")
    assert out[0].startswith(str(prefix))
    assert out[1] == str(prefix / "bin" / "korva")
    assert out[2] == "0"
    assert out[3] == "True"  # the libraries installed beside the command, found and called in process


def test_pip_installs_the_package_offline(korva_command, tmp_path):
    source = tmp_path / "source"
    shutil.copytree(PACKAGE_ROOT, source, ignore=shutil.ignore_patterns("tests", "__pycache__", "build",
                                                                          "*.egg-info"))
    venv = tmp_path / "venv"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], check=True)
    python = venv / "bin" / "python"
    subprocess.run([str(python), "-m", "pip", "install", "--no-index", "--no-build-isolation",
                    "--quiet", str(source)], check=True, capture_output=True, cwd=tmp_path)
    out = subprocess.run([str(python), "-c", CHECK], cwd=tmp_path, capture_output=True, text=True, check=True,
                         env=_clean_env(KORVA_EXECUTABLE=korva_command)).stdout.split("\n")
    assert str(venv) in out[0]
    assert out[1] == str(Path(korva_command).resolve())
    assert out[2] == "0"
    assert out[3] == "True"


def test_a_pip_install_from_a_tree_finds_the_korva_built_there(korva_command, tmp_path):
    # A source tree as a clone gives it, with korva built in build/.
    tree = tmp_path / "korva-src"
    (tree / "build").mkdir(parents=True)
    (tree / "CMakeLists.txt").write_text("# the tree's build\n")
    shutil.copytree(PACKAGE_ROOT, tree / "python", ignore=shutil.ignore_patterns("__pycache__", "build",
                                                                                "*.egg-info"))
    (tree / "build" / "korva").symlink_to(Path(korva_command).resolve())
    venv = tmp_path / "korva-env"
    subprocess.run([sys.executable, "-m", "venv", "--system-site-packages", str(venv)], check=True)
    python = venv / "bin" / "python"
    subprocess.run([str(python), "-m", "pip", "install", "--no-index", "--no-build-isolation", "--quiet",
                    str(tree / "python")], check=True, capture_output=True, cwd=tmp_path)
    elsewhere = tmp_path / "work"
    shutil.copytree(EXAMPLES, elsewhere / "inputs", ignore=shutil.ignore_patterns("python", "host"))
    # No KORVA_EXECUTABLE, no korva on PATH, no PYTHONPATH: the venv's own package.
    out = subprocess.run([str(python), "-c", CHECK], cwd=elsewhere, capture_output=True, text=True, check=True,
                         env=_clean_env()).stdout.split("\n")
    assert str(venv) in out[0]
    assert out[1] == str(tree / "build" / "korva")
    assert out[2] == "0"
    # The batch command of docs/python.md, with the venv's Python as the guide runs it.
    line = next(line.strip() for line in (REPO / "docs" / "python.md").read_text().splitlines()
                if line.strip().startswith("korva-env/bin/python -m korva batch"))
    command = line.replace("korva-env/bin/python", str(python)).split()
    proc = subprocess.run(command, cwd=elsewhere, capture_output=True, text=True, env=_clean_env(), timeout=600)
    assert proc.returncode == 0, proc.stderr
    assert (elsewhere / "inputs" / "soft_clay_pile.report.txt").is_file()
