"""``python3 -m korva batch ...``: see korva.batch."""
import sys


def main(argv=None) -> int:
    argv = sys.argv[1:] if argv is None else argv
    if not argv or argv[0] in ("-h", "--help"):
        print("usage: python3 -m korva batch FOLDERS-OR-FILES... [-r] [-j N] [--summary summary.csv] "
              "[--out DIR]\n"
              "Run 'python3 -m korva batch --help' for the options.")
        return 0 if argv else 64
    if argv[0] != "batch":
        print(f"python3 -m korva: unknown command {argv[0]!r} (the command is 'batch')", file=sys.stderr)
        return 64
    from .batch import main as batch_main

    return batch_main(argv[1:])


if __name__ == "__main__":
    sys.exit(main())
