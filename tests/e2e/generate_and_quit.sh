#!/usr/bin/env bash
# End to end, the real program in a real X server: start it on a settings file that names
# the shipped palette and DejaVu Sans, press Enter (Generate), close the viewer, press
# Escape and answer Yes to the quit question. Then the sheet, the definition file and the
# settings file must have been written, and the sheet and definition must be byte for byte
# what letterkiln-cli writes from a copy of the same start file.
#   generate_and_quit.sh LETTERKILN LETTERKILN_CLI SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail

program="$(realpath "$1")"
cli="$(realpath "$2")"
source_dir="$(realpath "$3")"
shots="${4:-}"
here="$(dirname "$(realpath "$0")")"
source "$here/program_session.sh"

lk_begin e2e

mkdir -p "$work/run" "$work/cli"
lk_settings "$work/run/Letterkiln.ini" "$source_dir" OUTLINESIZE=1 GENWDL=1 FORMAT=1
cp "$work/run/Letterkiln.ini" "$work/cli/Letterkiln.ini"
cp "$work/run/Letterkiln.ini" "$work/start.ini"

# The reference: the command line on the same start file, in a directory of its own so
# that the default file names land there.
(cd "$work/cli" && "$cli" --settings Letterkiln.ini >cli.out 2>cli.err) ||
  fail "letterkiln-cli: $(cat "$work/cli/cli.err")"
rm "$work/cli/cli.out" "$work/cli/cli.err"

xs_start 1600x1200

cd "$work/run"
QT_QPA_PLATFORM=xcb "$program" >program.log 2>&1 &
app_pid=$!

main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear"
shot main

# The focus starts on the first Tab stop, the Choose... button, where Enter would press
# that button. Tab moves it on to the "Fixed Width Fonts Only" box; there Enter presses
# the default button, Generate, and the viewer shows the written sheet.
xs_keys "$main" Tab Return || fail "could not type into the main window"
viewer="$(xs_wait_window '^Generated Font Bitmap$')" || fail "the viewer did not appear"
shot viewer
xs_keys "$viewer" Escape || fail "could not type into the viewer"
xs_wait_gone '^Generated Font Bitmap$' "$viewer" || fail "the viewer did not close"

# Escape is the cancel command: the quit question, titled like the main window.
xs_keys "$main" Escape || fail "could not type into the main window"
question="$(xs_wait_window '^Letterkiln$' "$main")" || fail "the quit question did not appear"
shot question
xs_keys "$question" alt+y || fail "could not answer the quit question"

xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes"
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

# What was written: one sheet and one definition file, named as the command line names
# them, with the same bytes; the settings file saved on quitting, every key once, the
# choices of the start file kept, the paths and the cell width that start-up worked out
# added.
cd "$work/run"
lk_check_written "$work/run" "$work/cli" "$work/start.ini"
ini="$work/run/Letterkiln.ini"
key() { sed -n "s/^$1=//p" "$ini" | tr -d '\r'; }
expect() { [ "$(key "$1")" = "$2" ] || fail "saved $1 is '$(key "$1")', expected '$2'"; }
expect PALETTEFILE "$source_dir/res/palettes/letterkiln.raw"
expect FACENAME "DejaVu Sans"
expect HEIGHT -16
expect SCOLOR 8
expect OCOLOR 4
expect FGCOLOR 15
expect BGCOLOR 0
expect USESHADOW 1
expect SHADOWSIZE 2
expect FORMAT 1
expect OUTPUTFILE "$work/run/$sheet"
expect WDLFILE "$work/run/$def"
# FONT <name>, <sheet>, <cell width>, <cell height>; the cell is the character width plus
# the shadow offset.
line="$(tr -d '\r' <"$def" | grep '^FONT ')"
cell_width="$(echo "$line" | sed -n 's/^FONT [^,]*, <[^>]*>, \([0-9]*\), [0-9]*;$/\1/p')"
[ -n "$cell_width" ] || fail "no FONT line in $def: $(cat "$def")"
[ "$((cell_width - 2))" = "$(key FONTWIDTH)" ] ||
  fail "saved FONTWIDTH $(key FONTWIDTH) does not match the cell width $cell_width of '$line'"
echo "PASS: $sheet ($(stat -c %s "$sheet") bytes) and $def as the command line writes them; $line"
