#!/usr/bin/env bash
# End to end on Wayland: the real program on Qt's Wayland platform in weston's headless
# compositor. Weston takes no input there, so the program is not driven: its main window
# must appear under its title and be painted (a screenshot of the compositor's output
# shows its colour swatches in the palette's colours), and the end by SIGTERM must leave
# the settings file as it was and the program ended by that signal, with nothing written.
#   wayland_session.sh LETTERKILN SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail

program="$(realpath "$1")"
source_dir="$(realpath "$2")"
shots="${3:-}"
here="$(dirname "$(realpath "$0")")"
source "$here/program_session.sh"

for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null || xs_fail "$tool is missing: run scripts/deps"
done

weston_pid=""
stop_weston() {
  lk_stop_program
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    weston_pid=""
  fi
  lk_cleanup
}
lk_begin wayland
trap stop_weston EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/weston.log" ] && sed 's/^/  weston: /' "$work/weston.log" | tail -20 >&2
  [ -f "$work/run/program.log" ] && grep -v '^\[' "$work/run/program.log" | sed 's/^/  program: /' >&2
  exit 1
}

# A session of its own: no X server, no desktop bus, no user configuration.
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$work/run" "$work/shots"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR
socket=letterkiln-wayland
# The pixman renderer draws the output, so that it can be taken; --debug allows the
# screenshot client.
weston --backend=headless-backend.so --use-pixman --socket="$socket" --width=1280 \
  --height=1024 --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
xs_poll test -S "$XDG_RUNTIME_DIR/$socket" || fail "weston did not start"
export WAYLAND_DISPLAY="$socket"

lk_settings "$work/run/Letterkiln.ini" "$source_dir" HEIGHT=-21
cp "$work/run/Letterkiln.ini" "$work/start.ini"
cd "$work/run"
# The client's side of the protocol goes to the log: the window's title is in it.
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$program" >program.log 2>&1 &
app_pid=$!

titled() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Letterkiln")' program.log; }
xs_poll titled || fail "no window titled Letterkiln on Wayland"

# The outline and shadow swatches: entries 4 and 8 of the shipped palette.
painted() {
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && timeout 10 weston-screenshooter >/dev/null 2>&1) || return 1
  local picture
  picture="$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)"
  [ -n "$picture" ] || return 1
  /usr/bin/python3 - "$picture" <<'PY' || return 1
import sys
from PIL import Image
colours = set(Image.open(sys.argv[1]).convert("RGB").getdata())
sys.exit(0 if {(170, 0, 0), (85, 85, 85)} <= colours else 1)
PY
  mv "$picture" "$work/shots/main.png"
}
xs_poll painted || fail "the compositor's output never showed the main window"
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  cp "$work/shots/main.png" "$shots/main.png"
fi

kill -0 "$app_pid" 2>/dev/null || fail "the program ended by itself"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 143 ] || fail "the program's status after SIGTERM is $status, not 143"
cmp -s Letterkiln.ini "$work/start.ini" || fail "the settings file changed"
written="$(ls -A | grep -v -x -e Letterkiln.ini -e program.log || true)"
[ -z "$written" ] || fail "files written: $written"
echo "PASS: the main window on Wayland, titled and painted; SIGTERM ends it with nothing written"
