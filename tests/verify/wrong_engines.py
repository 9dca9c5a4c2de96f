"""Wrong engines: copies of the engine with one constant, sign or term
changed, each of which `korva --verify --engine` must reject, naming the
group of cases that exposes it.

  wrong_engines.py write SRC OUT     writes each engine's changed source file
                                     to OUT/NAME/ and prints a line per engine,
                                     "NAME:SOURCE", SOURCE relative to SRC
  wrong_engines.py reformatted SRC   finds each engine's changes in its source
                                     reformatted by clang-format (77: none)
  wrong_engines.py check NAME KORVA SUITE LIBRARY
                                     runs the suite against the engine NAME
                                     built as LIBRARY

The build compiles the changed file alone and links it before the engine's
own archive, so a wrong engine costs one compile and one link.

A wrong engine listed in ESCAPES is one today's suite does not catch: its
check reports it and exits with 77, which the test suite counts as skipped,
not failed; once a case catches it (naming its group) the check passes and
says so, and the engine leaves ESCAPES. The list must only shrink.
"""
from __future__ import annotations

import re
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

SKIPPED = 77


@dataclass(frozen=True)
class Wrong:
    name: str
    source: str                      # under src/
    changes: tuple[tuple[str, str], ...]  # (text, replacement): each text must occur in the file
    group: str                       # the group of cases that must name it
    what: str                        # the fault, as an engineer would describe it


def one(name: str, source: str, text: str, replacement: str, group: str, what: str) -> Wrong:
    return Wrong(name, source, ((text, replacement),), group, what)


WRONG = [
    # p-y curves: one fault in each criterion's printed curve.
    one("py_soft_clay", "soil/soft_clay_curve.cpp", "k.y50 = 2.5 * q.eps50 * q.b;", "k.y50 = 2.4 * q.eps50 * q.b;",
        "p-y curves", "soft clay's y50 = 2.4 e50 b instead of 2.5 e50 b"),
    one("py_stiff_clay_no_water_y50", "soil/py_stiff_clay_no_free_water.cpp", "curve.y50 = 2.5 * eps50 * b;",
        "curve.y50 = 2.6 * eps50 * b;", "p-y curves", "stiff clay without free water's y50 = 2.6 e50 b"),
    one("py_stiff_clay_free_water_branch", "soil/py_stiff_clay_free_water.cpp", "- 0.055 * pc * korva::pow",
        "- 0.05 * pc * korva::pow", "p-y curves", "stiff clay with free water's second branch with 0.05 pc for 0.055 pc"),
    one("py_sand_reese_yu", "soil/sand_reese_curve.cpp", "c.Yu = 3.0 * q.b / 80.0;", "c.Yu = 3.0 * q.b / 70.0;",
        "p-y curves", "Reese sand's yu = 3b/70 instead of 3b/80"),
    one("py_sand_api_a", "soil/api_sand_curve.cpp", "3.0 - 0.8 * (c.r.shallow", "3.0 - 0.7 * (c.r.shallow",
        "p-y curves", "API sand's static A = 3 - 0.7 H/b"),
    one("py_weak_rock_deep", "soil/py_weak_rock.cpp", "k.pur = 5.2 * k.alpha_r * qu * b;",
        "k.pur = 5.0 * k.alpha_r * qu * b;", "p-y curves", "weak rock's resistance below 3b as 5.0 alpha qu b"),
    one("py_vuggy_limestone", "soil/py_vuggy_limestone.cpp", "k.pA = 0.8 * b * k.su;", "k.pA = 0.75 * b * k.su;",
        "p-y curves", "vuggy limestone's first break at 0.75 b su"),
    one("py_piedmont_spt", "soil/py_piedmont.cpp", "return us ? 22.0 * V :", "return us ? 21.0 * V :",
        "p-y curves", "Piedmont residual soil's modulus from the SPT 21 N"),
    # (A slip in the same formula's exponent, 0.29 for 0.284, moves the
    # initial modulus by well under 1 %: no honest tolerance catches it.)
    one("py_massive_rock", "soil/py_massive_rock.cpp", "k.Em * korva::exp(-2.0 * r.nu)", "k.Em * korva::exp(-1.5 * r.nu)",
        "p-y curves", "massive rock's initial modulus with exp(-1.5 nu) for exp(-2 nu)"),
    one("py_hybrid_liquefied_sand", "soil/hybrid_liquefied_sand_curve.cpp", "c.y50 = 2.5 * c.b_m * c.eps50;",
        "c.y50 = 2.6 * c.b_m * c.eps50;", "p-y curves", "hybrid liquefied sand's y50 = 2.6 e50 b"),
    one("py_cemented_silt", "soil/py_cemented_silt.cpp", "k.y_u = 3.0 * b / 80.0;", "k.y_u = 3.0 * b / 70.0;",
        "p-y curves", "cemented silt's yu = 3b/70"),
    one("py_printed_p_multiplier", "soil/soft_clay_curve.cpp", "curve.p(j) = s.pm * Soft_Clay_p(k, y);",
        "curve.p(j) = s.pm * s.pm * Soft_Clay_p(k, y);", "p-y curves",
        "the p-multiplier applied twice to a printed soft clay curve"),
    # The pile's solution.
    Wrong("solver_spring", "pile/pile_solver.cpp",
          (("w.D(N) = k(N) * F4 + S", "w.D(N) = 1.05 * k(N) * F4 + S"), ("k(i) * F4", "1.05 * k(i) * F4")),
          "Pile", "the soil springs of the finite-difference equations 5 % stiff"),
    one("solver_thrust_sign", "pile/pile_solver.cpp", "const double G = 2.0 * Ri - P + (2.0 - B2) * Rp;",
        "const double G = 2.0 * Ri + P + (2.0 - B2) * Rp;", "Pile",
        "the axial thrust's term with its sign reversed in the equations of the inner nodes"),
    one("statics_soil_reaction", "pile/case_results_report.cpp", ": -nodes.EsAtNode(i) * y;",
        ": -1.01 * nodes.EsAtNode(i) * y;", "Pile statics", "the soil reaction printed 1 % larger than the springs give"),
    # Sections.
    one("section_capacity", "section/section_capacities.cpp", "0.85 * fc * (gross_round - as) + fy * as",
        "0.80 * fc * (gross_round - as) + fy * as", "Sections", "a round shaft's axial capacity with 0.80 f'c"),
    one("section_pipe_inertia", "section/section_dimensions_steel.cpp", "korva::pow(di, 4)) * pi / 64.0;",
        "korva::pow(di, 4)) * pi / 60.0;", "Sections", "a pipe's moment of inertia with pi/60"),
    one("section_h_plastic_modulus", "section/section_dimensions_steel.cpp",
        "(dh - 2 * tf) * (dh - 2 * tf) * (2 * tw) * 0.125;", "(dh - 2 * tf) * (dh - 2 * tf) * (2 * tw) * 0.25;",
        "Sections", "an H-pile's strong-axis plastic modulus with the web's term doubled"),
    one("section_prestress_capacity", "section/prestress.cpp", "(0.85 * p.fc - 0.60 * fpc) * ag;",
        "(0.85 * p.fc - 0.50 * fpc) * ag;", "Sections", "a prestressed pile's axial capacity with 0.50 f_pc"),
    # Special analyses.
    one("stiffness_moment", "analyses/pile_head_stiffness_matrix.cpp", "h.CaseHeadMoment(c) = r.NodeMoment;",
        "h.CaseHeadMoment(c) = 1.02 * r.NodeMoment;", "Special analyses",
        "the stiffness matrix's head moments 2 % large"),
    one("buckling_fit", "analyses/pile_buckling.cpp", "const double Y = X / b.BucklingThrust(j);",
        "const double Y = X / (1.05 * b.BucklingThrust(j));", "Special analyses",
        "the buckling fit with each thrust 5 % large"),
    # LRFD.
    one("lrfd_vertical_factor", "analyses/lrfd_load_factoring.cpp", "axial += factor * totals.vertical(t);",
        "axial += totals.vertical(t);", "LRFD", "the vertical loads summed without their load factors"),
    one("lrfd_resistance_phi", "analyses/lrfd_capacity_check.cpp", "capacity = phi * pile_node_arrays.MnAtNode(node);",
        "capacity = pile_node_arrays.MnAtNode(node);", "LRFD", "the moment resistance at a node without phi"),
    # Faults that only a pile in nonlinear soil, a curve at another depth or
    # a case with different factors exposes.
    one("pile_p_multiplier_twice", "soil/py_multipliers.cpp",
        "return Multiplier_at_Depth(py_modification_factors.PMultiplier, X); }",
        "return Multiplier_at_Depth(py_modification_factors.PMultiplier, X) * "
        "Multiplier_at_Depth(py_modification_factors.PMultiplier, X); }", "Piles in nonlinear soil",
        "the p-multiplier applied twice where every criterion looks it up"),
    one("pile_api_sand_p_multiplier_twice", "soil/py_api_sand.cpp", "c.kz : s.pm * API_Sand_p(c, y)",
        "c.kz : s.pm * s.pm * API_Sand_p(c, y)", "Piles in nonlinear soil",
        "the p-multiplier applied twice to API sand's springs alone"),
    one("pile_tip_shear_sign", "pile/pile_solver.cpp", "w.E(N) = -2.0 * Vt * h3 / w.D(N);",
        "w.E(N) = 2.0 * Vt * h3 / w.D(N);", "Piles in nonlinear soil", "the tip shear with its sign reversed"),
    one("py_stiff_clay_as_fit", "soil/py_multipliers.cpp", "+ 0.2958796 * x + 0.2345", "+ 0.2858796 * x + 0.2345",
        "p-y curves", "stiff clay with free water's A_s fit with 0.2859 for 0.2959"),
    one("py_stiff_clay_initial_line", "soil/py_stiff_clay_free_water.cpp", "curve.Es0 = k * z0;",
        "curve.Es0 = 0.97 * k * z0;", "p-y curves", "stiff clay with free water's initial line 3 % soft"),
    one("py_weak_rock_shallow", "soil/py_weak_rock.cpp", "(1.0 + 1.4 * xr / b);", "(1.0 + 1.3 * xr / b);",
        "p-y curves", "weak rock's resistance within 3b with 1.3 xr/b"),
    one("section_nominal_strain", "section/moment_curvature.cpp", "constexpr double kNominalStrain = 0.003;",
        "constexpr double kNominalStrain = 0.0033;", "Sections",
        "the nominal moment at a concrete strain of 0.0033"),
    one("lrfd_moment_phi", "analyses/lrfd_capacity_check.cpp", "const double phi = lrfd_input.PhiMoment(c);",
        "const double phi = lrfd_input.PhiShear(c);", "LRFD", "the moment check with the shear's phi"),
    one("pushover_spacing", "analyses/pushover.cpp", "y(c) = D0 + (D1 - D0) * korva::log10(c)",
        "y(c) = D0 + D1 * korva::log10(c)", "Special analyses, p-y",
        "the pushover's logarithmic steps spaced from zero instead of from the first deflection"),
]

# Wrong engines today's suite lets pass (see the module's text).
# API sand's springs carry their p-multiplier apart from the lookup every
# criterion shares; no pile of the suite stands in API sand under a
# multiplier yet.
ESCAPES = {"pile_api_sand_p_multiplier_twice"}


def snippet_pattern(text: str) -> re.Pattern[str]:
    """A snippet of source as a pattern that holds however the code is laid
    out: any blanks and line breaks between its tokens (words, numbers and
    single marks), at least one between two words, as a reformatting of the
    source may move them."""
    tokens = re.findall(r"\w+|[^\w\s]", text)
    parts = []
    for i, token in enumerate(tokens):
        if i:
            words = re.fullmatch(r"\w+", tokens[i - 1]) and re.fullmatch(r"\w+", token)
            parts.append(r"\s+" if words else r"\s*")
        parts.append(re.escape(token))
    return re.compile("".join(parts))


def changed(w: Wrong, text: str) -> tuple[str, str]:
    """The source with the engine's changes made, or the snippet it lacks."""
    for old, new in w.changes:
        text, count = snippet_pattern(old).subn(lambda _: new, text)
        if not count:
            return text, old
    return text, ""


def write(src: Path, out: Path) -> int:
    for w in WRONG:
        text, missing = changed(w, (src / w.source).read_text())
        if missing:
            print(f"the wrong engine {w.name} finds no '{missing}' in src/{w.source}", file=sys.stderr)
            return 1
        target = out / w.name / Path(w.source).name
        target.parent.mkdir(parents=True, exist_ok=True)
        # Rewritten only when it changes, so that a new configuration does
        # not rebuild every wrong engine.
        if not target.exists() or target.read_text() != text:
            target.write_text(text)
        print(f"{w.name}:{w.source}")
    return 0


# The layouts a reformatting of the sources might give them: the project's
# own, and one so narrow that it breaks lines inside the snippets.
CLANG_FORMAT_STYLES = ("{BasedOnStyle: Google, IndentWidth: 4, ColumnLimit: 120}",
                       "{BasedOnStyle: Google, IndentWidth: 4, ColumnLimit: 40}")


def reformatted(src: Path) -> int:
    """Every engine's changes found again in its source reformatted with
    clang-format, which breaks and joins lines and moves blanks."""
    import shutil
    tool = shutil.which("clang-format")
    if tool is None:
        print("no clang-format")
        return SKIPPED
    failed = 0
    for style in CLANG_FORMAT_STYLES:
        laid_out: dict[str, str] = {}
        found = 0
        for w in WRONG:
            if w.source not in laid_out:
                run = subprocess.run([tool, f"-style={style}", f"--assume-filename={w.source}"],
                                     input=(src / w.source).read_text(), capture_output=True, text=True, check=True)
                laid_out[w.source] = run.stdout
            _, missing = changed(w, laid_out[w.source])
            if missing:
                print(f"the wrong engine {w.name} finds no '{missing}' in src/{w.source} laid out as {style}")
            found += not missing
        moved = sum(laid_out[name] != (src / name).read_text() for name in laid_out)
        print(f"{style}: {found} of {len(WRONG)} wrong engines found in {len(laid_out)} sources, "
              f"{moved} of which the layout changed")
        # A check on sources the layout left as they were would prove nothing.
        failed += found < len(WRONG) or not moved
    return 1 if failed else 0


def group_lines(out: str) -> dict[str, tuple[int, int, list[str]]]:
    """Each group's line of the terminal: agreeing, total, the cases named under it."""
    groups: dict[str, tuple[int, int, list[str]]] = {}
    current = None
    for line in out.splitlines():
        m = re.fullmatch(r"(.+?):\s+(\d+) of\s+(\d+) cases agree", line)
        if m:
            current = m[1]
            groups[current] = (int(m[2]), int(m[3]), [])
            continue
        d = re.match(r"\s+disagrees: (\S+):", line)
        if d and current is not None:
            groups[current][2].append(d[1])
    return groups


def check(name: str, korva: str, suite: str, library: str) -> int:
    w = next((w for w in WRONG if w.name == name), None)
    if w is None:
        print(f"no wrong engine {name}")
        return 1
    import os
    run = subprocess.run([korva, "--verify", "--engine", library], capture_output=True, text=True, timeout=240,
                         env=dict(os.environ, KORVA_VERIFICATION_SUITE=suite))
    print(f"wrong engine {name}: {w.what} (src/{w.source})")
    print(run.stdout, run.stderr)
    groups = group_lines(run.stdout)
    if w.group not in groups:
        print(f"the run prints no line for the group '{w.group}'; groups: {sorted(groups)}")
        return 1
    agree, total, named = groups[w.group]
    caught = run.returncode == 1 and agree < total and bool(named)
    if name in ESCAPES:
        if caught:
            print(f"now caught by {w.group} ({', '.join(named)}): take {name} off the list of engines that escape")
            return 0
        print(f"known to escape: {name} passes the suite; {w.group} should catch it")
        return SKIPPED
    if run.returncode != 1:
        print(f"exit status {run.returncode}, not 1")
        return 1
    if not caught:
        print(f"the group '{w.group}' names no case that disagrees")
        return 1
    return 0


def main(argv: list[str]) -> int:
    if argv[:1] == ["write"] and len(argv) == 3:
        return write(Path(argv[1]), Path(argv[2]))
    if argv[:1] == ["reformatted"] and len(argv) == 2:
        return reformatted(Path(argv[1]))
    if argv[:1] == ["check"] and len(argv) == 5:
        return check(*argv[1:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
