#!/usr/bin/python3
"""Routes every transcendental call of the engine (src/) and the results
writer (results/) through the maths layer: std::pow(...) becomes
korva::pow(...), and the file includes "common/maths.h". Running it again
changes nothing.

    scripts/route_maths.py [REPOSITORY]

Prints the files it changed. tests/layers/check_maths_calls.cmake fails the
suite on a call this script would route.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
FUNCTIONS = ['pow', 'exp', 'exp2', 'expm1', 'log', 'log2', 'log10', 'log1p',
             'sin', 'cos', 'tan', 'asin', 'acos', 'atan', 'atan2',
             'sinh', 'cosh', 'tanh', 'asinh', 'acosh', 'atanh', 'cbrt', 'hypot']
CALL = re.compile(r'(?<![A-Za-z0-9_.:])(?:std::|::)(' + '|'.join(FUNCTIONS) + r')(\s*\()')
INCLUDE = '#include "common/maths.h"'


def with_include(text, stem):
    if INCLUDE in text:
        return text
    lines = text.split('\n')
    own = [i for i, line in enumerate(lines) if line.startswith('#include "')]
    # The file's own header stays first; among the others, in order.
    if own and re.match(r'#include "(.*/)?' + re.escape(stem) + r'\.h"', lines[own[0]]):
        place = own[0] + 1
        own = own[1:]
    else:
        place = 0
    if own:
        place = next((i for i in own if lines[i] > INCLUDE), own[-1] + 1)
    elif place == 0:
        pragma = [i for i, line in enumerate(lines) if line.startswith('#pragma once')]
        place = pragma[0] + 1 if pragma else 0
    lines.insert(place, INCLUDE)
    return '\n'.join(lines)


def routed(text, stem):
    code_lines = []
    changed = False
    for line in text.split('\n'):
        code, marker, comment = line.partition('//')
        new_code = CALL.sub(lambda m: 'korva::' + m.group(1) + m.group(2), code)
        changed |= new_code != code
        code_lines.append(new_code + marker + comment)
    if not changed:
        return text
    return with_include('\n'.join(code_lines), stem)


def main():
    files = sorted([*ROOT.glob('src/**/*.h'), *ROOT.glob('src/**/*.cpp'), *ROOT.glob('src/**/*.cc'),
                    *ROOT.glob('results/**/*.h'), *ROOT.glob('results/**/*.cpp')])
    for path in files:
        if path == ROOT / 'src' / 'common' / 'maths.h':
            continue
        text = path.read_text()
        new = routed(text, path.stem)
        if new != text:
            path.write_text(new)
            print(path.relative_to(ROOT))


if __name__ == '__main__':
    main()
