#!/usr/bin/env bash
# Runs two korva binaries on every example, every tests/data fixture and
# every fuzz seed, and on a copy of each with PrintPYCurves YES where the
# file had it off (the printed p-y blocks are where the curve headings are
# written, at the middle depth of each soil layer), and compares the report,
# plot-data and runtime-message files byte for byte, the date, time and
# runtime lines masked. For a change that must not move a byte of any output.
#
# Usage: tests/soil/byte_compare_with_base.sh BASE_KORVA NEW_KORVA
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
base_korva="$(realpath "$1")"
new_korva="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

inputs=()
for f in "$root"/examples/*.txt "$root"/tests/data/*.txt "$root"/fuzz/seeds/*; do
    [ -f "$f" ] && inputs+=("$f")
done

# A copy that prints p-y curves at the middle of each layer: the layer lines
# of SOIL LAYERS are "type top bottom" with a whole type and top < bottom.
printed_copy() {
    python3 - "$1" "$2" <<'PY'
import sys
src, dst = sys.argv[1], sys.argv[2]
lines = open(src, encoding="latin-1").read().split("\n")
if not any(l.strip().upper() == "PRINTPYCURVES NO" for l in lines):
    sys.exit(1)
depths, in_soil = [], False
for l in lines:
    u = l.strip().upper()
    if u == "SOIL LAYERS":
        in_soil = True
        continue
    if in_soil and u and u[0].isalpha():
        break
    if in_soil:
        f = l.split()
        try:
            if len(f) == 3 and f[0].isdigit() and 1 <= int(f[0]) <= 30 and 0 <= float(f[1]) < float(f[2]):
                depths.append((float(f[1]) + float(f[2])) / 2)
        except ValueError:
            pass
if not depths:
    sys.exit(1)
out = []
for l in lines:
    if l.strip().upper() == "PRINTPYCURVES NO":
        l = l.upper().replace("NO", "YES")
    if l.strip().upper() in ("LOADING", "LRFD LOADS") and depths:
        out += ["DEPTHS OF PRINTED P-Y CURVES", str(len(depths))]
        out += ["%d %g" % (i + 1, d) for i, d in enumerate(depths)]
        depths = []
    out.append(l)
open(dst, "w", encoding="latin-1").write("\n".join(out))
PY
}

mask() { sed -E 's/[0-9]{1,2}:[0-9]{2}:[0-9]{2}/HH:MM:SS/g; s/= *[0-9.]+ seconds/= T seconds/; s/(Date|Time|date|time)[^\n]*[0-9]{4}/\1 masked/g' "$1"; }

run_pair() {  # name input
    local name="$1" input="$2" d="$work/$1"
    mkdir -p "$d"
    cp "$input" "$d/in.txt"
    for which in base new; do
        local exe="$base_korva"; [ $which = new ] && exe="$new_korva"
        (cd "$d" && timeout 120 "$exe" in.txt --quiet >"$which.stdout" 2>"$which.stderr"; echo $? >"$which.rc")
        for k in report plot messages; do
            if [ -f "$d/in.$k.txt" ]; then mv "$d/in.$k.txt" "$d/$which.$k"; else : >"$d/$which.$k"; fi
        done
    done
    local bad=0
    for k in report plot messages stdout stderr rc; do
        cmp -s <(mask "$d/base.$k") <(mask "$d/new.$k") || { echo "DIFFERS: $name ($k)"; bad=1; }
    done
    if [ -s "$d/new.plot" ] && grep -q "Line 7" "$d/new.plot"; then echo "$name" >>"$work/with_py_blocks"; fi
    grep -q "Error No" "$d/new.report" 2>/dev/null && echo "$name" >>"$work/with_errors"
    grep -h "^p-y Curve\|Error No" "$d/new.report" "$d/new.messages" >>"$work/titles" 2>/dev/null
    return $bad
}

# Fixtures with one property line changed, for the error blocks of the p-y
# criteria that no fixture raises: "file|text as it is|text as it becomes"
# (\n for a line break).
mutations=(
    "valid_soil_weak_rock_us.txt|130 300 50000 30 0.0005|130 0 50000 30 0.0005"
    "valid_soil_weak_rock_us.txt|130 400 80000 50 0.0003|130 0 80000 50 0.0003"
    "valid_soil_weak_rock_us.txt|130 400 80000 50 0.0003|130 400 80000 50 0.05"
    "valid_soil_weak_rock_us.txt|130 400 80000 50 0.0003|130 400 80000 50 0"
    "valid_soil_weak_rock_us.txt|130 400 80000 50 0.0003|130 400 0 50 0.0003"
    "valid_soil_massive_rock_us.txt|140 6000 10 0.25 50 1800000 0|140 6000 10 0.6 50 1800000 0"
    "valid_soil_massive_rock_us.txt|140 6000 10 0.25 50 1800000 0|140 6000 10 -0.2 50 1800000 0"
    "valid_soil_massive_rock_us.txt|140 6000 10 0.25 50 1800000 0|140 6000 10 0.25 50 0 0"
    "valid_soil_massive_rock_us.txt|140 6000 10 0.25 50 1800000 0|140 6000 10 0.25 50 1800000 -900000"
    "valid_soil_massive_rock_us.txt|140 6000 10 0.25 50 1800000 0|140 0 10 0.25 50 1800000 0"
    "valid_soil_soft_clay_us.txt|55 1100 0.01|55 0 0.01"
    "valid_soil_soft_clay_us.txt|55 1100 0.01|55 1100 0"
    "valid_soil_soft_clay_j_us.txt|||"
    "valid_soil_stiff_clay_free_water_us.txt|||"
    "valid_soil_stiff_clay_no_free_water_us.txt|||"
    "valid_soil_stiff_clay_no_free_water_k_us.txt|||"
    "valid_soil_cemented_silt_us.txt|115 700 36 0 150|115 0 36 0 150"
    "valid_soil_cemented_silt_us.txt|115 700 36 0 150|115 700 0 0 150"
    "valid_soil_cemented_silt_us.txt|115 700 36 0 150|115 0 0 0 150"
    "valid_soil_cemented_silt_us.txt|PILE BATTER AND SLOPE\\n0|PILE BATTER AND SLOPE\\n40"
    "valid_soil_cemented_silt_us.txt|PILE BATTER AND SLOPE\\n0|PILE BATTER AND SLOPE\\n33"
)

# The bottom strength of the first layer set to zero, for the clay
# fixtures, whose layers each have a top and a bottom property line.
zero_bottom_strength() {
    python3 - "$1" "$2" <<'PY'
import sys
lines = open(sys.argv[1], encoding="latin-1").read().split("\n")
j = [l.strip().upper() for l in lines].index("SOIL LAYERS") + 4
f = lines[j].split()
f[1] = "0"
lines[j] = " ".join(f)
open(sys.argv[2], "w", encoding="latin-1").write("\n".join(lines))
PY
}

total=0; failed=0; printed=0
: >"$work/with_py_blocks"; : >"$work/with_errors"; : >"$work/titles"
for f in "${inputs[@]}"; do
    rel="${f#"$root"/}"; name="${rel//\//_}"
    total=$((total + 1)); run_pair "$name" "$f" || failed=$((failed + 1))
    if printed_copy "$f" "$work/printed.txt"; then
        total=$((total + 1)); printed=$((printed + 1))
        run_pair "$name.printed" "$work/printed.txt" || failed=$((failed + 1))
    fi
done
n=0
for m in "${mutations[@]}"; do
    IFS="|" read -r file from to <<<"$m"
    n=$((n + 1)); total=$((total + 1))
    if [ -z "$from" ]; then
        zero_bottom_strength "$root/tests/data/$file" "$work/mutated.txt"
    else
        python3 -c 'import sys; a, b = (x.replace("\\n", "\n") for x in sys.argv[2:4]); s=open(sys.argv[1],encoding="latin-1").read(); assert a in s, a; open(sys.argv[4],"w",encoding="latin-1").write(s.replace(a,b,1))' \
            "$root/tests/data/$file" "$from" "$to" "$work/mutated.txt" || { echo "MUTATION FAILED: $m"; failed=$((failed + 1)); continue; }
    fi
    run_pair "mutated_$n" "$work/mutated.txt" || failed=$((failed + 1))
done
echo "runs: $total ($printed of them copies with PrintPYCurves YES), differing: $failed"
echo "runs with printed p-y blocks (Line 7 records): $(wc -l <"$work/with_py_blocks")"
echo "runs whose report holds an error block: $(wc -l <"$work/with_errors")"
echo "distinct p-y block titles and error titles written, with the number of times:"
sed -E 's/ +$//' "$work/titles" | sort | uniq -c | sort -rn
[ "$failed" -eq 0 ]
