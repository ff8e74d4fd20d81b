#!/usr/bin/env bash
# End to end, the Windows program under Wine in an X server with a window manager: start
# letterkiln.exe in a scratch folder on a settings file that names the shipped palette and
# DejaVu Sans, Tab and Enter (Generate), close "Generated Font Bitmap", Escape and Yes.
# The sheet and the definition file must be byte for byte what letterkiln-cli.exe writes
# from a copy of the same start file, and the saved settings file must hold every key.
# Then, in Wine's own desktop window (where the caption and the system menu are Windows'
# own, not the window manager's), the system menu's About item opens the About box.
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

fail() {
  echo "FAIL: $*" >&2
  shot failure || true
  [ -f "$work/run/program.log" ] && sed 's/^/  program: /' "$work/run/program.log" >&2
  echo "  windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  exit 1
}

# Paths as the Windows programs see the host's: Wine's drive Z: is the root.
winpath() { echo "Z:$1" | tr / '\\'; }

mkdir -p "$work/run" "$work/cli"
lk_settings "$work/run/Letterkiln.ini" "$source_dir" OUTLINESIZE=1 GENWDL=1 FORMAT=1 \
  PALETTEFILE="$(winpath "$source_dir/res/palettes/letterkiln.raw")"
cp "$work/run/Letterkiln.ini" "$work/cli/Letterkiln.ini"
cp "$work/run/Letterkiln.ini" "$work/start.ini"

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

main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear"
sleep 1
shot main

# The focus starts on the Choose... button; Tab moves it to "Fixed Width Fonts Only",
# where Enter presses the default button, Generate.
xs_keys "$main" Tab Return || fail "could not type into the main window"
viewer="$(xs_wait_window '^Generated Font Bitmap$')" || fail "the viewer did not appear"
sleep 1
shot viewer
xs_keys "$viewer" Escape || fail "could not type into the viewer"
xs_wait_gone '^Generated Font Bitmap$' "$viewer" || fail "the viewer did not close"

# Escape is the cancel command: the quit question, captioned with the program's title.
xs_keys "$main" Escape || fail "could not type into the main window"
question="$(xs_wait_window '^letterkiln$' "$main")" || fail "the quit question did not appear"
shot question
xs_keys "$question" y || fail "could not answer the quit question"

xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes"
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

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
main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear (UTF-16)"
sleep 1
xs_keys "$main" Tab Return || fail "could not type into the main window (UTF-16)"
viewer="$(xs_wait_window '^Generated Font Bitmap$')" || fail "the viewer did not appear (UTF-16)"
xs_keys "$viewer" Escape || fail "could not type into the viewer (UTF-16)"
xs_wait_gone '^Generated Font Bitmap$' "$viewer" || fail "the viewer did not close (UTF-16)"
xs_keys "$main" Escape || fail "could not type into the main window (UTF-16)"
question="$(xs_wait_window '^letterkiln$' "$main")" || fail "the quit question did not appear (UTF-16)"
xs_keys "$question" y || fail "could not answer the quit question (UTF-16)"
xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes (UTF-16)"
wait "$app_pid" || fail "the program exited with status $? (UTF-16)"
app_pid=""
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

# The system menu in Wine's own desktop window: with no window manager, Alt+Space there
# opens the real system menu of the window, whose last item is the program's About item.
# Wine draws its windows inside that one X window, so the About box is seen by what it
# changes on the screen: a box the size of the About box appears over the main window
# and goes again with OK.
kill "$XS_WM_PID" 2>/dev/null && wait "$XS_WM_PID" 2>/dev/null || true
XS_WM_PID=""
"$wine_run" "$prefix" explorer /desktop=LetterkilnE2E,1024x768 "$program" >program.log 2>&1 &
app_pid=$!
desktop="$(xs_wait_window 'LetterkilnE2E')" || fail "Wine's desktop window did not appear"
sleep 4
timeout 10 xdotool windowfocus --sync "$desktop" || fail "could not focus Wine's desktop"
screen() { timeout 30 import -window "$desktop" "$work/$1.png"; }
changed() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
screen before
shot desktop
timeout 10 xdotool key --clearmodifiers alt+space
sleep 1
shot system-menu
screen menu
[ "$(changed before menu)" -gt 2000 ] || fail "Alt+Space opened no system menu"
# The About item is the menu's last: End selects it, Enter runs it.
timeout 10 xdotool key --clearmodifiers End Return
sleep 2
shot about
screen about
[ "$(changed before about)" -gt 20000 ] || fail "the system menu's last item opened no About box"
# OK has the focus: Enter closes the About box (the main window's caption may come back
# active, so the box is seen going rather than the screen as before).
timeout 10 xdotool key --clearmodifiers Return
sleep 1
screen after
[ "$(changed about after)" -gt 20000 ] || fail "the About box did not close"
timeout 10 xdotool key --clearmodifiers Escape
sleep 1
timeout 10 xdotool key --clearmodifiers y
xs_poll xs_not_running "$app_pid" || fail "the program in Wine's desktop did not end"
app_pid=""
echo "PASS: the system menu's About item opens the About box"
