#!/bin/sh
# letterkiln without any display: one line on standard error that says so and names
# letterkiln-cli, exit status 1 (not Qt's abort).
program="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "expected one line, got: $err"; exit 1; }
case "$err" in
  *display*letterkiln-cli*) ;;
  *) echo "unexpected message: $err"; exit 1 ;;
esac
