#!/usr/bin/env bash
# End to end, what a user meets on a desktop with a window manager (openbox takes
# Alt+Space for its own window menu):
#   - a restart with a stored 16-point font names the sheet and the FONT line for 16;
#   - the viewer of a sheet wider than the screen is as wide as the screen, frame included;
#   - a right click on the main window's background and the Menu key open the window's
#     menu, whose last item opens the About box;
#   - Choose... and OK without a change keep the size;
#   - Done and Yes end the program with status 0 and the stored height kept.
#   desktop_session.sh LETTERKILN SOURCE_DIR [SCREENSHOT_DIR]
set -euo pipefail

program="$(realpath "$1")"
source_dir="$(realpath "$2")"
shots="${3:-}"
here="$(dirname "$(realpath "$0")")"
source "$here/program_session.sh"

lk_begin desktop

screen_width=1280
mkdir -p "$work/run"
# 16 points is a height of -21 at 96 pixels per inch; a cell 1000 pixels wide makes a
# sheet 32 times that.
lk_settings "$work/run/Letterkiln.ini" "$source_dir" HEIGHT=-21 FONTWIDTH=1000 GENWDL=1 \
  USESHADOW=0 USEOUTLINE=0
xs_start "${screen_width}x1024"

cd "$work/run"
QT_QPA_PLATFORM=xcb "$program" >program.log 2>&1 &
app_pid=$!
main="$(xs_wait_window '^Letterkiln$')" || fail "the main window did not appear"

# The definition file's FONT line, without its line end.
font_line() { tr -d '\r' <"$1" | grep '^FONT ' || true; }

generate() {
  xs_keys "$main" Tab Return || fail "could not type into the main window"
  viewer="$(xs_wait_window '^Generated Font Bitmap$')" || fail "the viewer did not appear"
}

close_viewer() {
  xs_keys "$viewer" Escape || fail "could not type into the viewer"
  xs_wait_gone '^Generated Font Bitmap$' "$viewer" || fail "the viewer did not close"
}

# The focus starts on Choose...; Tab moves it to "Fixed Width Fonts Only", where Enter
# presses Generate.
generate
# The frame arrives once the window is mapped; the viewer then lays itself out again.
viewer_width() {
  local width left right
  width="$(xwininfo -id "$viewer" | sed -n 's/^ *Width: *//p')"
  read -r left right _ < <(xprop -id "$viewer" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((width + left + right))
}
viewer_fits() { [ "$(viewer_width)" = "$screen_width" ]; }
xs_poll viewer_fits ||
  fail "the viewer is $(viewer_width) px wide with its frame on a screen of $screen_width"
shot viewer
close_viewer
[ -f DejaVu16.bmp ] && [ -f DejaVu16.txt ] || fail "no DejaVu16.bmp and .txt: $(ls)"
case "$(font_line DejaVu16.txt)" in
  "FONT DejaVu_Sans_16, <DejaVu16.bmp>, "*) ;;
  *) fail "FONT line of a stored 16-point font: $(font_line DejaVu16.txt)" ;;
esac

# The window's menu, with About last: opened, its last item taken, the About box shown.
popups() { timeout 10 xdotool search --onlyvisible --classname letterkiln 2>/dev/null | wc -l; }
more_popups() { [ "$(popups)" -gt "$1" ]; }
about_through_menu() {
  local before="$1" how="$2"
  xs_poll more_popups "$before" || fail "no menu after $how"
  shot "menu-$how"
  timeout 10 xdotool key Up Return
  about="$(xs_wait_window '^About Letterkiln$')" || fail "the menu of $how did not open About"
  xs_keys "$about" Escape || fail "could not close the About box"
  xs_wait_gone '^About Letterkiln$' "$about" || fail "the About box did not close"
}

xs_activate "$main" || fail "could not activate the main window"
read -r width height < <(xwininfo -id "$main" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | xargs)
count="$(popups)"
timeout 10 xdotool mousemove --window "$main" $((width - 4)) $((height - 4)) click 3
about_through_menu "$count" right-click
count="$(popups)"
xs_keys "$main" Menu || fail "could not type into the main window"
about_through_menu "$count" menu-key

# Choose... and OK: the chooser opens on the font as it is, and OK keeps its size.
xs_keys "$main" shift+Tab Return || fail "could not press Choose..."
chooser="$(xs_wait_window '^Font$')" || fail "the font chooser did not appear"
shot chooser
xs_keys "$chooser" Return || fail "could not press OK in the chooser"
xs_wait_gone '^Font$' "$chooser" || fail "the chooser did not close"
rm DejaVu16.bmp DejaVu16.txt
generate
close_viewer
[ -f DejaVu16.bmp ] && [ -f DejaVu16.txt ] || fail "after Choose... and OK: $(ls)"
case "$(font_line DejaVu16.txt)" in
  "FONT DejaVu_Sans_16, <DejaVu16.bmp>, "*) ;;
  *) fail "FONT line after Choose... and OK: $(font_line DejaVu16.txt)" ;;
esac

xs_keys "$main" Escape || fail "could not type into the main window"
question="$(xs_wait_window '^Letterkiln$' "$main")" || fail "the quit question did not appear"
xs_keys "$question" alt+y || fail "could not answer the quit question"
xs_poll xs_not_running "$app_pid" || fail "the program did not end after Yes"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 0 ] || fail "the program exited with status $status"
[ "$(sed -n 's/^HEIGHT=//p' Letterkiln.ini | tr -d '\r')" = -21 ] || fail "the saved height changed"
echo "PASS: 16 points kept through a restart and a second OK; viewer $screen_width px; menu by right click and Menu key"
