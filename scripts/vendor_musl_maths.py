#!/usr/bin/python3
"""Copies the mathematical functions Korva uses from musl's sources, as
Debian's emscripten package ships them, into third_party/musl_maths/, with
every external name given the prefix korva_musl_ so that they never meet the
platform C library's own functions of the same names.

    scripts/vendor_musl_maths.py [MUSL_DIR]

MUSL_DIR defaults to /usr/share/emscripten/system/lib/libc/musl. The copies
are otherwise unchanged; rerunning the script rewrites them identically.
"""
import pathlib
import re
import shutil
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MUSL = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                    '/usr/share/emscripten/system/lib/libc/musl')
OUT = ROOT / 'third_party' / 'musl_maths'

# The functions Korva calls, and what they call in turn.
PUBLIC = ['pow', 'exp', 'exp2', 'expm1', 'log', 'log2', 'log10', 'log1p',
          'sin', 'cos', 'tan', 'asin', 'acos', 'atan', 'atan2',
          'sinh', 'cosh', 'tanh', 'asinh', 'acosh', 'atanh', 'cbrt', 'hypot']
INTERNAL = ['__sin', '__cos', '__tan', '__rem_pio2', '__rem_pio2_large', '__expo2',
            '__math_oflow', '__math_uflow', '__math_xflow', '__math_invalid',
            '__math_divzero', '__exp_data', '__log_data', '__log2_data', '__pow_log_data']
SOURCES = [name + '.c' for name in PUBLIC + INTERNAL if not name.endswith('_data')]
SOURCES += ['exp_data.c', 'log_data.c', 'log2_data.c', 'pow_data.c']
HEADERS = ['exp_data.h', 'log_data.h', 'log2_data.h', 'pow_data.h']

RENAME = re.compile(r'(?<![A-Za-z0-9_.])(' + '|'.join(sorted(PUBLIC + INTERNAL, key=len, reverse=True))
                    + r')(?![A-Za-z0-9_])')


def renamed(text):
    # musl's own internal names keep one of their two leading underscores.
    return RENAME.sub(lambda m: 'korva_musl_' + m.group(1)[1:] if m.group(1).startswith('__')
                      else 'korva_musl_' + m.group(1), text)


def libm_header():
    """musl's internal libm.h, cut to what double precision needs: no long
    double shapes, no declarations of functions this copy leaves out."""
    text = (MUSL / 'src' / 'internal' / 'libm.h').read_text()
    start = text.index('/* Support non-nearest rounding mode.  */')
    text = text[:text.index('#include <endian.h>')] + '#include "musl_internal.h"\n\n' + text[start:]
    kept = []
    for line in text.split('\n'):
        declared = re.match(r'(hidden|extern) .*?(\w+)\(', line) or re.match(r'extern int (\w+);', line)
        if declared and not any(renamed(n) + '(' in renamed(line) or renamed(n) + ';' in renamed(line) for n in INTERNAL):
            continue
        kept.append(line)
    text = '\n'.join(kept)
    text = re.sub(r'#if LDBL_MANT_DIG != DBL_MANT_DIG\n#endif\n', '', text)
    return renamed(text)


PUBLIC_HEADER = """\
/* The functions of this copy of musl's mathematics, under names of their own
   (see README.korva). */
#ifndef KORVA_MUSL_H
#define KORVA_MUSL_H
#ifdef __cplusplus
extern "C" {
#endif
%s
#ifdef __cplusplus
}
#endif
#endif
"""

INTERNAL_HEADER = """\
/* What musl's internal <features.h> gives the mathematical functions. */
#ifndef KORVA_MUSL_INTERNAL_H
#define KORVA_MUSL_INTERNAL_H
#include "korva_musl.h"
#define hidden __attribute__((__visibility__("hidden")))
/* The same operations on every platform: never a fused multiply-add, whatever
   the target machine offers. */
#undef __FP_FAST_FMA
#endif
"""

README = """\
musl's mathematical functions, as Korva uses them
=================================================

These files are musl's (version in VERSION), as Debian's emscripten package
ships them in /usr/share/emscripten/system/lib/libc/musl/src/math/, under
musl's MIT licence; COPYRIGHT is musl's own licence and notice, and each file
keeps its own copyright lines.

Korva compiles them into the engine and the results writer natively and in
WebAssembly alike, so that both compute the same bits (src/common/maths.h).
scripts/vendor_musl_maths.py wrote them; the only changes to musl's text:

- every external name has the prefix korva_musl_ (pow is korva_musl_pow,
  __rem_pio2 is korva_musl__rem_pio2), so that none meets the platform C
  library's function of the same name;
- libm.h is musl's internal header cut to double precision, and it and the
  data headers include musl_internal.h in place of musl's <features.h>;
- korva_musl.h declares the functions, musl_internal.h defines `hidden` and
  leaves fused multiply-adds out.
"""

TWO_ARGUMENTS = {'pow', 'atan2', 'hypot'}


def public_declarations():
    return '\n'.join('double korva_musl_%s(double%s);' % (name, ', double' if name in TWO_ARGUMENTS else '')
                     for name in PUBLIC)


def main():
    if OUT.exists():
        shutil.rmtree(OUT)
    OUT.mkdir(parents=True)
    shutil.copy(MUSL / 'COPYRIGHT', OUT / 'COPYRIGHT')
    for name in SOURCES + HEADERS:
        text = renamed((MUSL / 'src' / 'math' / name).read_text())
        (OUT / name).write_text(text.replace('#include <features.h>', '#include "musl_internal.h"'))
    (OUT / 'korva_musl.h').write_text(PUBLIC_HEADER % public_declarations())
    (OUT / 'musl_internal.h').write_text(INTERNAL_HEADER)
    (OUT / 'libm.h').write_text(libm_header())
    (OUT / 'README.korva').write_text(README)
    version = (MUSL / 'VERSION').read_text().strip()
    (OUT / 'VERSION').write_text(version + '\n')


if __name__ == '__main__':
    main()
