#!/usr/bin/env python3
"""Fails when a source folder uses a name defined only in a folder above it.

The include check (check_layers.cmake) sees what a file includes; this one sees
what its compiled object needs: every symbol an object of src/<folder>/ leaves
undefined must be defined in its own folder or in one below it, or come from
outside the engine (the C++ library, the maths library). A declaration written
by hand, a function of a higher folder reached through a header of a lower one
or a record defined with the routines that own it are caught here, not there.

    check_layer_uses.py --layers "run;analyses;...;records;common" OBJECT...

The objects are those of the engine's libraries, compiled from src/<folder>/;
the folder of each is read from its path (an argument may hold several,
separated by ';', as CMake's lists of objects come). Uses nm from binutils.
With --expect, a check of the check: it passes only when the objects break
the layers in exactly the uses expected (tests/layers/fixture/).
"""

import argparse
import re
import subprocess
import sys

# nm's letters of a symbol an object defines for others to link with (local
# ones, in lower case, are its own): code, data, read-only data, zero-filled
# data, weak and unique definitions.
DEFINED = set("BDGRSTVWiu")
OBJECT_PATH = re.compile(r"/src/([a-z_]+)/([^/]+?)\.o(bj)?$")


def source_of(path):
    """(folder, 'src/folder/file.cpp') of an object file, or None."""
    match = OBJECT_PATH.search(path.replace("\\", "/"))
    if not match:
        return None
    return match.group(1), "src/%s/%s" % (match.group(1), match.group(2))


def read_symbols(objects):
    """{object: (defined symbols, undefined symbols)} from one nm run."""
    out = subprocess.run(["nm", "-A", "-P", *objects], check=True, capture_output=True, text=True).stdout
    table = {o: (set(), set()) for o in objects}
    for line in out.splitlines():
        path, sep, rest = line.rpartition(": ")
        fields = rest.split()
        if not sep or len(fields) < 2 or path not in table:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            table[path][1].add(name)
        elif kind in DEFINED:
            table[path][0].add(name)
    return table


def demangled(names):
    if not names:
        return {}
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    readable = out.splitlines()
    return dict(zip(names, readable)) if len(readable) == len(names) else {n: n for n in names}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--layers", required=True, help="the folders, top to bottom, separated by ';'")
    parser.add_argument("--expect", action="append", default=[],
                        help="a finding the objects must give, as the check prints it")
    parser.add_argument("objects", nargs="+")
    args = parser.parse_args()
    layers = [f for f in args.layers.replace(",", ";").split(";") if f]
    rank = {folder: i for i, folder in enumerate(layers)}

    objects = [o for arg in args.objects for o in arg.split(";") if o.endswith((".o", ".obj"))]
    problems = []
    places = {}
    for o in objects:
        place = source_of(o)
        if place is None or place[0] not in rank:
            problems.append("%s: compiled from no folder of the layers" % o)
        else:
            places[o] = place
    if problems:
        print("\n".join(problems))
        return 1

    symbols = read_symbols(list(places))
    defined_in = {}
    for o, (defined, _) in symbols.items():
        for name in defined:
            defined_in.setdefault(name, []).append(places[o])

    violations = []
    for o, (_, undefined) in sorted(symbols.items(), key=lambda item: places[item[0]][1]):
        folder, source = places[o]
        for name in sorted(undefined):
            definers = defined_in.get(name)
            # Defined outside the engine, or somewhere it may look.
            if not definers or any(rank[f] >= rank[folder] for f, _ in definers):
                continue
            violations.append((source, name, sorted(s for _, s in definers)))

    readable = demangled(sorted({name for _, name, _ in violations}))
    findings = ["%s uses %s, defined in %s" % (source, readable.get(name, name), ", ".join(definers))
                for source, name, definers in violations]
    if args.expect:
        missed = [f for f in args.expect if f not in findings]
        unexpected = [f for f in findings if f not in args.expect]
        for f in missed:
            print("expected, not found: " + f)
        for f in unexpected:
            print("found, not expected: " + f)
        if missed or unexpected:
            return 1
        print("The check finds the %d uses against the layers expected" % len(findings))
        return 0
    if findings:
        print("Uses against the layers (a folder uses only what its own folder or one below it defines):")
        print("\n".join(findings))
        return 1
    print("Uses follow the layers (%d objects in %d folders)" % (len(places), len({f for f, _ in places.values()})))
    return 0


if __name__ == "__main__":
    sys.exit(main())
