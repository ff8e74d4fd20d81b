#!/bin/sh
# letterkiln without a display it can use: one line on standard error that says so and
# names letterkiln-cli, exit status 1 (not Qt's abort). First with no display at all,
# then with DISPLAY naming an X display that no server holds.
program="$1"

expect_one_line() {
  what="$1"
  shift
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        "$program" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || { echo "$what: exit status $status, expected 1: $err"; exit 1; }
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "$what: expected one line, got: $err"; exit 1; }
  case "$err" in
    *display*letterkiln-cli*) ;;
    *) echo "$what: unexpected message: $err"; exit 1 ;;
  esac
  printf '%s\n' "$err"
}

expect_one_line "no display"

# A display number with neither a socket nor a lock file, so that no server answers.
n=12345
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
msg=$(expect_one_line "unreachable display" DISPLAY=":$n") || { echo "$msg"; exit 1; }
case "$msg" in
  *":$n"*) ;;
  *) echo "the message does not name the display :$n: $msg"; exit 1 ;;
esac

# A Wayland display that no compositor holds, with no X display: the Wayland library's
# own complaints do not add lines.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
expect_one_line "unreachable Wayland display" XDG_RUNTIME_DIR="$runtime" \
  WAYLAND_DISPLAY=letterkiln-none >/dev/null
expect_one_line "unreachable Wayland display, no runtime directory" -u XDG_RUNTIME_DIR \
  WAYLAND_DISPLAY=letterkiln-none >/dev/null
