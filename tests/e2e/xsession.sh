# A private X session for the end-to-end tests and the start-up benchmark: Xvfb on a
# display number it picks itself (-displayfd), openbox as the window manager, and
# helpers that wait for windows by name. Source it, then:
#   xs_start [WIDTHxHEIGHT]    starts the server and the window manager, exports DISPLAY
#   xs_stop                    ends what xs_start started (call it from an EXIT trap;
#                              xs_start makes TERM, INT and HUP exit, so that it runs)
#   xs_poll xs_settled [-frame] ID FILE [CHECK...]
#                              waits until window ID's picture has settled (and shows
#                              what CHECK looks for), and leaves it in FILE
# Every wait has a deadline (XS_TIMEOUT seconds, 90 unless set) and polls for its
# condition; nothing waits a fixed time in place of a condition.

XS_TIMEOUT="${XS_TIMEOUT:-90}"
XS_DIR=""
XS_XVFB_PID=""
XS_WM_PID=""

xs_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Polls COMMAND... until it succeeds or the deadline passes; false on timeout.
xs_poll() {
  local deadline=$((SECONDS + XS_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

xs_start() {
  local screen="${1:-1600x1200}"
  for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null || xs_fail "$tool is missing: run scripts/deps build test"
  done
  # A test runner ending the test by a signal still gets the EXIT trap's clean-up.
  trap 'exit 143' TERM
  trap 'exit 130' INT
  trap 'exit 129' HUP
  XS_DIR="$(mktemp -d "${TMPDIR:-/tmp}/letterkiln-x.XXXXXX")"
  mkdir -p "$XS_DIR/home" "$XS_DIR/runtime"
  chmod 700 "$XS_DIR/runtime"
  : >"$XS_DIR/display"
  Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset \
    3>"$XS_DIR/display" >"$XS_DIR/xvfb.log" 2>&1 &
  XS_XVFB_PID=$!
  # Xvfb writes the display number once it accepts connections.
  xs_poll grep -q '[0-9]' "$XS_DIR/display" ||
    xs_fail "Xvfb did not start: $(cat "$XS_DIR/xvfb.log")"
  export DISPLAY=":$(tr -dc 0-9 <"$XS_DIR/display")"
  # A session of its own: no user configuration, no desktop bus, no stray theme.
  export HOME="$XS_DIR/home" XDG_CONFIG_HOME="$XS_DIR/home/.config"
  export XDG_RUNTIME_DIR="$XS_DIR/runtime"
  unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
  openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
  XS_WM_PID=$!
  xs_poll xs_wm_ready || xs_fail "openbox did not start: $(cat "$XS_DIR/openbox.log")"
}

xs_wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

xs_stop() {
  local pid
  for pid in "$XS_WM_PID" "$XS_XVFB_PID"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  XS_WM_PID=""
  XS_XVFB_PID=""
  [ -n "$XS_DIR" ] && rm -rf "$XS_DIR"
  XS_DIR=""
}

# Prints the ids of the visible windows whose title matches the regular expression.
xs_windows() {
  timeout 10 xdotool search --onlyvisible --name "$1" 2>/dev/null
}

# Prints the ids of the visible windows whose class matches the regular expression.
xs_class_windows() {
  timeout 10 xdotool search --onlyvisible --class "$1" 2>/dev/null
}

# xs_wait_window [--class] NAME [KNOWN_ID...]: waits for a visible window whose title (or
# with --class, class) matches NAME and that is not among the ids given after it; prints
# its id.
xs_wait_window() {
  local list=xs_windows
  if [ "$1" = --class ]; then
    list=xs_class_windows
    shift
  fi
  local name="$1"
  shift
  local deadline=$((SECONDS + XS_TIMEOUT)) id known
  while :; do
    for id in $("$list" "$name"); do
      known=0
      for k in "$@"; do [ "$id" = "$k" ] && known=1; done
      [ "$known" = 0 ] && { echo "$id"; return 0; }
    done
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

xs_window_gone() {
  ! xs_windows "$1" | grep -qx "$2"
}

# Waits until window ID (title NAME) is no longer visible.
xs_wait_gone() {
  xs_poll xs_window_gone "$1" "$2"
}

# Makes window ID the active window, with the keyboard focus. Each request is bounded:
# --sync waits for the window manager, which may never answer for a window that went.
xs_activate() {
  xs_poll timeout 10 xdotool windowactivate --sync "$1" || return 1
  xs_poll xs_is_active "$1"
}

xs_is_active() {
  [ "$(timeout 10 xdotool getactivewindow)" = "$1" ]
}

# True when window ID has the keyboard focus. Without a window manager there is no active
# window to ask for: a program that frames its windows itself (Wine's Managed=N) gives the
# focus.
xs_has_focus() {
  [ "$(timeout 10 xdotool getwindowfocus)" = "$1" ]
}

# Sends keys to window ID once it has the focus, where no window manager activates
# windows (xs_keys does, where one does).
xs_focus_keys() {
  local id="$1"
  shift
  xs_poll xs_has_focus "$id" || return 1
  timeout 10 xdotool key --clearmodifiers "$@"
}

# Sends keys to window ID: activates it, then types them through the XTEST extension,
# as a user's keyboard would.
xs_keys() {
  local id="$1"
  shift
  xs_activate "$id" || return 1
  timeout 10 xdotool key --clearmodifiers "$@"
}

xs_not_running() {
  ! kill -0 "$1" 2>/dev/null
}

# The pictures are compared and looked into with PIL (python3-pil of scripts/deps), in
# Debian's Python.
XS_PYTHON=/usr/bin/python3

# True when the pictures A and B are the same size and hold the same pixels.
xs_same_picture() {
  "$XS_PYTHON" - "$1" "$2" <<'PY'
import sys
from PIL import Image
a, b = (Image.open(f).convert("RGB") for f in sys.argv[1:3])
sys.exit(0 if a.size == b.size and a.tobytes() == b.tobytes() else 1)
PY
}

# xs_holds_colours R,G,B... FILE: true when the picture FILE holds a pixel of each colour
# given (the picture last, as xs_settled gives it to its check).
xs_holds_colours() {
  "$XS_PYTHON" - "$@" <<'PY'
import sys
from PIL import Image
colours = set(Image.open(sys.argv[-1]).convert("RGB").getdata())
sys.exit(0 if all(tuple(map(int, c.split(","))) in colours for c in sys.argv[1:-1]) else 1)
PY
}

# xs_settled [-frame] ID FILE [CHECK...]: takes window ID's picture (with the window
# manager's frame after -frame) and succeeds once the window has settled: the picture is
# the one the call before left in FILE, and CHECK... PICTURE, when given, succeeds on it.
# Called again and again by xs_poll; remove FILE first, so that no older picture counts.
xs_settled() {
  local frame=()
  if [ "$1" = -frame ]; then
    frame=(-frame)
    shift
  fi
  local id="$1" file="$2" new="${2%.png}-new.png"
  shift 2
  timeout 30 import "${frame[@]}" -window "$id" "$new" || return 1
  if [ -f "$file" ] && xs_same_picture "$file" "$new" && { [ $# -eq 0 ] || "$@" "$new"; }; then
    rm "$new"
    return 0
  fi
  mv "$new" "$file"
  return 1
}
