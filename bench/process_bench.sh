#!/usr/bin/env bash
# Whole-process comparisons with hyperfine, 256-character sheets of DejaVu Sans written as
# 8-bit BMPs:
# 1. one sheet at 16 and 64 pixels (12 and 48 points), plain and with shadow 2 and
#    outline 2: letterkiln-cli beside the bare FreeType program that renders, strokes and
#    writes the same sheet from the font file, and beside the same program finding the
#    face through fontconfig first;
# 2. eight sizes made by one run (its sheets made at once, and with --jobs 1 one after
#    another) beside the same eight sizes made by eight runs, plain and with shadow and
#    outline;
# then the peak memory of a single sheet and of the eight-size run.
#   bench/process_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

font="$(fc-match -f '%{file}' 'DejaVu Sans')"
bare="$build/bench/letterkiln-bare-sheet"
cli="$build/tools/cli/letterkiln-cli --settings none.ini --font 'DejaVu Sans' \
--palette $root/res/palettes/letterkiln.raw --colors 0,15,4,8 --format 256 --no-wdl"
sizes=(8 9 10 11 12 14 16 18)

# Mean of a hyperfine JSON export in milliseconds, by command name.
mean() {
  python3 -c 'import json,sys
d = json.load(open(sys.argv[1]))
print("%.2f" % (1000 * next(r["mean"] for r in d["results"] if r["command"] == sys.argv[2])))' "$@"
}
ratio() { python3 -c 'import sys; print("%.2f" % (float(sys.argv[1]) / float(sys.argv[2])))' "$@"; }

echo "== one sheet: letterkiln-cli beside the bare program ($runs runs each)"
printf '%-26s %10s %14s %10s %8s %8s\n' case bare "bare+fontconfig" cli "cli/bare" "cli/b+fc"
for case in "16 0 0" "16 2 2" "64 0 0" "64 2 2"; do
  read -r pixels shadow outline <<<"$case"
  points=$((pixels * 3 / 4))
  effects=""
  [ "$shadow" -gt 0 ] && effects="--shadow $shadow --outline $outline"
  hyperfine -N --warmup 10 --runs "$runs" --export-json one.json --style none \
    -n bare "$bare $font bare.bmp $pixels $shadow $outline" \
    -n fontconfig "$bare --fontconfig 'DejaVu Sans' bare.bmp $pixels $shadow $outline" \
    -n cli "$cli --size $points $effects --out cli.bmp" >/dev/null 2>&1
  b="$(mean one.json bare)"; f="$(mean one.json fontconfig)"; c="$(mean one.json cli)"
  label="$pixels px, $([ "$shadow" -gt 0 ] && echo "shadow+outline" || echo plain)"
  printf '%-26s %8s ms %11s ms %7s ms %8s %8s\n' "$label" "$b" "$f" "$c" \
    "$(ratio "$c" "$b")" "$(ratio "$c" "$f")"
done

echo
echo "== eight sizes (${sizes[*]} points): one run beside eight runs ($runs runs each)"
list="$(IFS=,; echo "${sizes[*]}")"
for effects in "" "--shadow 2 --outline 2"; do
  args=(-N --warmup 5 --runs "$runs" --export-json many.json --style none
        -n one "$cli --size $list $effects --out-dir ."
        -n serial "$cli --size $list $effects --out-dir . --jobs 1")
  for s in "${sizes[@]}"; do
    args+=(-n "size$s" "$cli --size $s $effects --out-dir .")
  done
  hyperfine "${args[@]}" >/dev/null 2>&1
  one="$(mean many.json one)"
  serial="$(mean many.json serial)"
  separate="$(python3 -c 'import json
d = json.load(open("many.json"))
print("%.2f" % (1000 * sum(r["mean"] for r in d["results"] if r["command"].startswith("size"))))')"
  printf '%-16s eight runs %7s ms; one run %7s ms (ratio %s), with --jobs 1 %7s ms (ratio %s)\n' \
    "$([ -n "$effects" ] && echo "shadow+outline" || echo plain)" "$separate" "$one" \
    "$(ratio "$one" "$separate")" "$serial" "$(ratio "$serial" "$separate")"
done

echo
echo "== peak memory (maximum resident set size)"
eval "/usr/bin/time -v $cli --size 12 --shadow 2 --outline 2 --out cli.bmp" 2>&1 >/dev/null |
  sed -n 's/.*Maximum resident set size (kbytes): /one sheet, 16 px, shadow+outline: kB /p'
eval "/usr/bin/time -v $cli --size $list --shadow 2 --outline 2 --out-dir ." 2>&1 >/dev/null |
  sed -n 's/.*Maximum resident set size (kbytes): /eight sizes, shadow+outline: kB /p'
