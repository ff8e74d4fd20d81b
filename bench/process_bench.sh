#!/usr/bin/env bash
# Whole-process comparison: letterkiln-cli for a 256-character sheet of DejaVu Sans at
# 16 pixels (12 points) with shadow 2 and outline 2, beside the bare FreeType program that
# renders, strokes and writes the same sheet; then the CLI's peak memory.
#   bench/process_bench.sh [BUILD_DIR]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
font="$(fc-match -f '%{file}' 'DejaVu Sans')"
bare="$build/bench/letterkiln-bare-sheet"
cli="$build/tools/cli/letterkiln-cli --settings none.ini --font 'DejaVu Sans' --size 12 \
--palette $root/res/palettes/letterkiln.raw --colors 0,15,4,8 --shadow 2 --outline 2 \
--format 256 --out cli.bmp --no-wdl"
hyperfine -N --warmup 10 --runs 100 \
  -n bare "$bare $font bare.bmp 16 2 2" \
  -n "bare+fontconfig" "$bare --fontconfig 'DejaVu Sans' bare.bmp 16 2 2" \
  -n letterkiln-cli "$cli"
echo
eval "/usr/bin/time -v $cli" 2>&1 >/dev/null | grep 'Maximum resident set size'
