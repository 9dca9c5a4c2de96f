#!/usr/bin/python3
"""Compares two versions of text outputs number by number: the text between
the numbers must be the same, and each pair of numbers may differ only in
their last printed digits (relatively by at most --relative, default 1e-5, or
by at most two units of the last printed digit).

    scripts/compare_numbers.py OLD NEW [OLD NEW ...]
    scripts/compare_numbers.py --git REVISION FILE...   (FILE as of REVISION against the work tree)

Prints every changed line that differs by more, and how many lines changed;
exits 1 when any line differs by more or in its text.
"""
import argparse
import re
import subprocess
import sys

NUMBER = re.compile(r'[-+]?(?:\d+\.?\d*|\.\d+)(?:[EeDd][-+]?\d+)?')


def last_digit_unit(text):
    match = re.match(r'[-+]?(\d*)(?:\.(\d*))?(?:[EeDd]([-+]?\d+))?$', text)
    decimals = len(match.group(2) or '')
    exponent = int(match.group(3) or 0)
    return 10.0 ** (exponent - decimals)


def close(a, b, relative):
    x, y = float(re.sub('[Dd]', 'E', a)), float(re.sub('[Dd]', 'E', b))
    if x == y:
        return True
    if abs(x - y) <= relative * max(abs(x), abs(y)):
        return True
    return abs(x - y) <= 2.0 * max(last_digit_unit(a), last_digit_unit(b)) * (1 + 1e-9)


def line_differs_only_in_digits(old, new, relative):
    if NUMBER.sub('#', old) != NUMBER.sub('#', new):
        return False
    return all(close(a, b, relative) for a, b in zip(NUMBER.findall(old), NUMBER.findall(new)))


def compare(name, old_text, new_text, relative):
    old_lines, new_lines = old_text.split('\n'), new_text.split('\n')
    changed = bad = 0
    if len(old_lines) != len(new_lines):
        print(f'{name}: {len(old_lines)} lines before, {len(new_lines)} now')
        return 0, 1
    for number, (old, new) in enumerate(zip(old_lines, new_lines), 1):
        if old == new:
            continue
        changed += 1
        if not line_differs_only_in_digits(old, new, relative):
            bad += 1
            print(f'{name}:{number}:\n  before: {old}\n  now:    {new}')
    return changed, bad


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--git', metavar='REVISION')
    parser.add_argument('--relative', type=float, default=1e-5)
    parser.add_argument('files', nargs='+')
    args = parser.parse_args()
    pairs = []
    if args.git:
        for f in args.files:
            old = subprocess.run(['git', 'show', f'{args.git}:{f}'], capture_output=True, text=True).stdout
            pairs.append((f, old, open(f).read()))
    else:
        for old, new in zip(args.files[::2], args.files[1::2]):
            pairs.append((new, open(old).read(), open(new).read()))
    changed = bad = files = 0
    for name, old, new in pairs:
        c, b = compare(name, old, new, args.relative)
        changed += c
        bad += b
        files += c > 0
    print(f'{changed} lines changed in {files} of {len(pairs)} files; {bad} differ by more than the last digits')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main())
