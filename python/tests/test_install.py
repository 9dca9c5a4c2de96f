"""The package installs offline with pip, and cmake --install places it
beside the command it then finds by itself."""
from __future__ import annotations

import os
import shutil
import subprocess
import sys
from pathlib import Path

from conftest import EXAMPLES, PACKAGE_ROOT

CHECK = (
    "import korva, sys\n"
    "print(korva.__file__)\n"
    "print(korva.find_korva())\n"
    f"r = korva.run({str(EXAMPLES / 'soft_clay_pile.txt')!r})\n"
    "print(r.code)\n"
    f"print(korva.run({str(EXAMPLES / 'soft_clay_pile.txt')!r}, in_process=True).data == r.data)\n"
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
