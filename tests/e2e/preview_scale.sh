#!/usr/bin/env bash
# A display that scales: the program started with QT_SCALE_FACTOR=2 must show the preview
# exactly as at scale 1, every pixel a sharp 2 x 2 block. Both runs use the same settings
# file (the shipped palette, DejaVu Sans, shadow and outline, a background colour found
# nowhere else in the window); the main window's picture is taken in each and compared.
#   preview_scale.sh LETTERKILN SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail

program="$(realpath "$1")"
source_dir="$(realpath "$2")"
shots="${3:-}"
here="$(dirname "$(realpath "$0")")"
# Debian's Python, which has PIL (python3-pil of scripts/deps).
python=/usr/bin/python3
source "$here/program_session.sh"

lk_begin scale

# Palette entries of res/palettes/make_palette.py: 252 the magenta accent, 15 white,
# 4 red, 8 dark grey.
background="200,48,200"
characters="255,255,255"
lk_settings "$work/Letterkiln.ini" "$source_dir" BGCOLOR=252 OUTLINESIZE=1 HEIGHT=-21

xs_start 2400x1800

# Takes the main window's picture at a scale factor; the program is ended afterwards
# (nothing of it is to be kept).
picture() {
  local scale="$1" out="$2"
  mkdir -p "$work/run$scale"
  cp "$work/Letterkiln.ini" "$work/run$scale/"
  (cd "$work/run$scale" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" \
    exec "$program" >program.log 2>&1) &
  app_pid=$!
  local main
  main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear at scale $scale"
  # Pictures are taken until one shows the painted preview.
  xs_poll shows_preview "$main" "$out" || fail "the preview at scale $scale was never painted"
  lk_stop_program
  xs_poll xs_window_gone '^Letterkiln$' "$main" || fail "the window at scale $scale stayed"
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$out" "$shots/"
  fi
}

shows_preview() {
  timeout 30 import -window "$1" "$2" && "$python" "$here/check_preview_scale.py" --ready "$2" \
    "$background" "$characters"
}

picture 1 "$work/main-scale1.png"
picture 2 "$work/main-scale2.png"
"$python" "$here/check_preview_scale.py" "$work/main-scale1.png" "$work/main-scale2.png" \
  "$background" "$characters"
