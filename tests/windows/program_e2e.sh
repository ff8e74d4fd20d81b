#!/usr/bin/env bash
# End to end, the Windows program under Wine in an X server with a window manager: start
# letterkiln.exe in a scratch folder on a settings file that names the shipped palette and
# DejaVu Sans, Tab and Enter (Generate), close "Generated Font Bitmap", Escape and Yes.
# The sheet and the definition file must be byte for byte what letterkiln-cli.exe writes
# from a copy of the same start file, and the saved settings file must hold every key.
# Then, with Wine framing the program's windows itself (where the caption and the system
# menu are Windows' own, not the window manager's), the system menu's About item opens the
# About box. Every step waits for what the screen shows: a window by its title, or a
# window's picture settled and showing the palette's colours.
#   program_e2e.sh WINE_RUN PREFIX LETTERKILN_EXE LETTERKILN_CLI_EXE SOURCE_DIR [SHOT_DIR]
set -euo pipefail

wine_run="$(realpath "$1")"
prefix="$(realpath -m "$2")"
program="$(realpath "$3")"
cli="$(realpath "$4")"
source_dir="$(realpath "$5")"
shots="${6:-}"
source "$source_dir/tests/e2e/program_session.sh"
XS_TIMEOUT=60

lk_begin wine-e2e

# Paths as the Windows programs see the host's: Wine's drive Z: is the root.
winpath() { echo "Z:$1" | tr / '\\'; }

mkdir -p "$work/run" "$work/cli"
lk_settings "$work/run/Letterkiln.ini" "$source_dir" OUTLINESIZE=1 GENWDL=1 FORMAT=1 \
  PALETTEFILE="$(winpath "$source_dir/res/palettes/letterkiln.raw")"
cp "$work/run/Letterkiln.ini" "$work/cli/Letterkiln.ini"
cp "$work/run/Letterkiln.ini" "$work/start.ini"

# The settings' colours in the shipped palette: background 0, characters 15, outline 4.
background="0,0,0"
characters="255,255,255"
outline="170,0,0"
main_window_ready() {
  "$XS_PYTHON" "$source_dir/tests/e2e/check_preview_scale.py" --ready "$1" "$background" "$characters"
}
# settled ID NAME CHECK...: waits until window ID's picture has settled and passes CHECK;
# keeps it as a screenshot NAME.
settled() {
  local id="$1" name="$2"
  shift 2
  rm -f "$work/$name.png"
  xs_poll xs_settled "$id" "$work/$name.png" "$@" || return 1
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    cp "$work/$name.png" "$shots/"
  fi
}

# generate_and_quit [NAME]: in the program just started (app_pid), once the main window's
# preview is painted, Tab and Enter generate the sheet; the viewer shows it in the
# palette's colours and closes on Escape; Escape and Yes end the program with status 0.
# NAME tells the screenshots and the failures of a second run apart.
generate_and_quit() {
  local run="${1:+-$1}" what="${1:+ ($1)}"
  main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear$what"
  settled "$main" "main$run" main_window_ready || fail "the main window's preview was never painted$what"

  # The focus starts on the Choose... button; Tab moves it to "Fixed Width Fonts Only",
  # where Enter presses the default button, Generate.
  xs_keys "$main" Tab Return || fail "could not type into the main window$what"
  viewer="$(xs_wait_window '^Generated Font Bitmap$')" || fail "the viewer did not appear$what"
  settled "$viewer" "viewer$run" xs_holds_colours "$background" "$characters" "$outline" ||
    fail "the viewer never showed the sheet$what"
  xs_keys "$viewer" Escape || fail "could not type into the viewer$what"
  xs_wait_gone '^Generated Font Bitmap$' "$viewer" || fail "the viewer did not close$what"

  # Escape is the cancel command: the quit question, captioned with the program's title.
  xs_keys "$main" Escape || fail "could not type into the main window$what"
  question="$(xs_wait_window '^letterkiln$' "$main")" || fail "the quit question did not appear$what"
  shot "question$run"
  xs_keys "$question" y || fail "could not answer the quit question$what"

  xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes$what"
  wait "$app_pid" || fail "the program exited with status $?$what"
  app_pid=""
}

# The prefix is the test's own: a Wine server left from an earlier run, whose desktop
# process belonged to an X server that is gone, goes first.
WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
xs_start 1600x1200

(cd "$work/cli" && "$wine_run" "$prefix" "$cli" --settings Letterkiln.ini >cli.out 2>cli.err) ||
  fail "letterkiln-cli.exe: $(cat "$work/cli/cli.err")"
rm "$work/cli/cli.out" "$work/cli/cli.err"

cd "$work/run"
"$wine_run" "$prefix" "$program" >program.log 2>&1 &
app_pid=$!

generate_and_quit

lk_check_written "$work/run" "$work/cli" "$work/start.ini"
ini="$work/run/Letterkiln.ini"
[ "$(sed -n 's/^FACENAME=//p' "$ini" | tr -d '\r')" = "DejaVu Sans" ] || fail "FACENAME not kept"
echo "PASS: $sheet and $def as letterkiln-cli.exe writes them; the settings file holds every key"

# The same start in UTF-16 (Notepad's "Unicode"), through a symbolic link, with the output
# paths in the \\.\ form over longer earlier files: Generate replaces both files whole,
# and Yes saves the settings as UTF-16 into the file the link names, the link kept.
mkdir -p "$work/utf16/real"
python3 - "$work/start.ini" "$(winpath "$work/utf16")" >"$work/utf16/real/Letterkiln.ini" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
device = "\\\\.\\" + sys.argv[2]
lines[1:1] = ["OUTPUTFILE=" + device + "\\x.bmp", "WDLFILE=" + device + "\\x.txt"]
sys.stdout.buffer.write(b"\xff\xfe" + ("\r\n".join(lines) + "\r\n").encode("utf-16-le"))
PY
ln -s real/Letterkiln.ini "$work/utf16/Letterkiln.ini"
head -c 300000 /dev/zero | tr '\0' x >"$work/utf16/$sheet"
head -c 3000 /dev/zero | tr '\0' x >"$work/utf16/$def"
cd "$work/utf16"
"$wine_run" "$prefix" "$program" >"$work/run/program.log" 2>&1 &
app_pid=$!
generate_and_quit UTF-16
cmp "$work/utf16/$sheet" "$work/cli/$sheet" || fail "$sheet through \\\\.\\ is not the whole new sheet"
cmp "$work/utf16/$def" "$work/cli/$def" || fail "$def through \\\\.\\ is not the whole new definition"
[ -L "$work/utf16/Letterkiln.ini" ] || fail "the settings file's link was replaced"
saved="$work/utf16/real/Letterkiln.ini"
[ "$(head -c 2 "$saved" | od -An -tx1 | tr -d ' ')" = fffe ] || fail "the saved settings are not UTF-16"
tail -c +3 "$saved" | iconv -f UTF-16LE -t UTF-8 >"$work/utf16/decoded.ini" ||
  fail "the saved settings are not UTF-16 throughout"
for k in PALETTEFILE SCOLOR FGCOLOR FACENAME HEIGHT PITCHANDFAMILY; do
  [ "$(grep -c "^$k=" "$work/utf16/decoded.ini")" = 1 ] || fail "$k is not in the saved UTF-16 settings once"
done
echo "PASS: a UTF-16 settings file through a link is read, and saved as UTF-16 into the file it names"

# The system menu, in a prefix whose windows Wine frames itself (the X11 driver's
# Managed=N, which wine-run sets up), with no window manager: Alt+Space opens the real
# system menu of the window, an untitled window of the program's own, whose last item is
# the program's About item. The keys go to the window that has the focus, once it has it.
kill "$XS_WM_PID" 2>/dev/null && wait "$XS_WM_PID" 2>/dev/null || true
XS_WM_PID=""
menu_gone() {
  ! xs_class_windows '^letterkiln\.exe$' | grep -qx "$menu"
}
own_prefix="$prefix-unmanaged"
WINEPREFIX="$own_prefix" wineserver -k 2>/dev/null || true
LETTERKILN_WINE_UNMANAGED=1 "$wine_run" "$own_prefix" "$program" >program.log 2>&1 &
app_pid=$!
main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear in its own frame"
settled "$main" own-frame main_window_ready || fail "the main window's preview was never painted"
xs_focus_keys "$main" alt+space || fail "could not type into the main window"
menu="$(xs_wait_window --class '^letterkiln\.exe$' "$main")" || fail "Alt+Space opened no system menu"
shot system-menu
# End selects the last item, Enter runs it.
timeout 10 xdotool key --clearmodifiers End Return
about="$(xs_wait_window '^About Letterkiln$')" || fail "the system menu's last item opened no About box"
xs_poll menu_gone || fail "the system menu stayed open"
shot about
# OK has the focus: Enter closes the About box.
xs_focus_keys "$about" Return || fail "could not type into the About box"
xs_wait_gone '^About Letterkiln$' "$about" || fail "the About box did not close"
xs_focus_keys "$main" Escape || fail "could not type into the main window"
question="$(xs_wait_window '^letterkiln$' "$main")" || fail "the quit question did not appear"
xs_focus_keys "$question" y || fail "could not type into the quit question"
xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes"
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""
echo "PASS: the system menu's About item opens the About box"
