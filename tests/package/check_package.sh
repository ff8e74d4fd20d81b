#!/usr/bin/env bash
# Checks what an installation holds and that it works from where it lies.
#
#   check_package.sh install BUILD_DIR APP_ID HAS_PROGRAM
#       cmake --install into a temporary prefix, then the checks below
#   check_package.sh deb BUILD_DIR APP_ID HAS_PROGRAM
#       cpack builds the Debian package into a temporary folder; lintian must report no
#       error (its warnings are printed); the package's dependencies, owners and binaries
#       are checked; then the checks below on the unpacked tree
#
# The checks: every file in its place, the desktop entry and the AppStream metadata pass
# their validators, the manual pages format without warnings and, like the bash
# completion, know every option of `letterkiln-cli --help`; the installed letterkiln-cli,
# run from a folder outside the source tree, makes a sheet with the shipped palette named
# by its bare file name; the installed letterkiln starts (and, with no display, says so).
set -euo pipefail

mode=$1 build=$2 app_id=$3 has_program=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The palette entry at index as the sheet's BMP colour table holds it: blue green red 0.
bmp_colour() {
  od -An -tx1 -j $((54 + 4 * $2)) -N 4 "$1" | tr -d ' \n'
}

check_tree() {
  local root=$1
  local expected=(
    bin/letterkiln-cli
    share/letterkiln/palettes/letterkiln.raw
    share/applications/$app_id.desktop
    share/metainfo/$app_id.metainfo.xml
    share/man/man1/letterkiln.1.gz
    share/man/man1/letterkiln-cli.1.gz
    share/bash-completion/completions/letterkiln-cli
    share/doc/letterkiln/guide.html
    share/doc/letterkiln/copyright
    share/doc/letterkiln/LICENSE
    share/doc/letterkiln/THIRD-PARTY-NOTICES
    share/doc/letterkiln/changelog.gz
  )
  # The Linux guide's pictures, where its page shows them: beside it.
  local picture pictures
  pictures=$(grep -oE '<img [^>]*src="[^"]+"' "$root/share/doc/letterkiln/guide.html" 2>/dev/null |
             sed 's/.*src="\([^"]*\)"/\1/' | sort -u)
  [ -n "$pictures" ] || fail "the installed guide shows no picture"
  for picture in $pictures; do
    case $picture in windows-*) fail "the Linux guide shows the Windows picture $picture" ;; esac
    expected+=("share/doc/letterkiln/$picture")
  done
  cmp -s "$root/share/doc/letterkiln/LICENSE" "$source/LICENSE" ||
    fail "the installed LICENSE differs from the source tree's"
  cmp -s "$root/share/doc/letterkiln/THIRD-PARTY-NOTICES" "$source/THIRD-PARTY-NOTICES" ||
    fail "the installed THIRD-PARTY-NOTICES differs from the source tree's"
  grep -q '^License: Expat$' "$root/share/doc/letterkiln/copyright" ||
    fail "the copyright file names no Expat (MIT) licence"
  grep -q '<project_license>MIT</project_license>' "$root/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metadata names no MIT project licence"
  local size
  for size in 16 32 48 64; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  done
  local file
  for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "missing $file"
  done
  [ -x "$root/bin/letterkiln-cli" ] || fail "bin/letterkiln-cli is not executable"
  if [ "$has_program" = 1 ]; then
    [ -x "$root/bin/letterkiln" ] || fail "missing bin/letterkiln"
  elif [ -e "$root/bin/letterkiln" ]; then
    fail "bin/letterkiln installed although the build has no program"
  fi
  # Nothing else: a stray file would ship unnoticed.
  local listed actual
  listed=$(printf '%s\n' "${expected[@]}" $([ "$has_program" = 1 ] && echo bin/letterkiln) | sort)
  actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
  if [ "$listed" != "$actual" ]; then
    fail "the installed files differ from the expected ones:"
    diff <(echo "$listed") <(echo "$actual") >&2 || true
  fi
  cmp -s "$root/share/letterkiln/palettes/letterkiln.raw" "$source/res/palettes/letterkiln.raw" ||
    fail "the installed palette differs from res/palettes/letterkiln.raw"

  # The icons: each size as its name says, scaled from the artwork pixel for pixel.
  /usr/bin/python3 - "$root/share/icons/hicolor" "$app_id" "$source" <<'EOF' || fail "icons"
import sys
from PIL import Image
hicolor, app_id, source = sys.argv[1:4]
sys.path.insert(0, source + "/packaging")
from make_icons import parse_xpm
art = source + "/res/icons"
artwork = {16: parse_xpm(art + "/mainframe16.xpm"), 32: parse_xpm(art + "/mainframe32.xpm")}
ok = True
for size, source in ((16, 16), (32, 32), (48, 16), (64, 32)):
    icon = Image.open(f"{hicolor}/{size}x{size}/apps/{app_id}.png").convert("RGBA")
    if icon.size != (size, size):
        print(f"{size}: the icon is {icon.size}", file=sys.stderr)
        ok = False
        continue
    factor = size // source
    for y in range(size):
        for x in range(size):
            if icon.getpixel((x, y)) != artwork[source].getpixel((x // factor, y // factor)):
                print(f"{size}: pixel {x},{y} is not the artwork's pixel "
                      f"{x // factor},{y // factor} of {source}", file=sys.stderr)
                ok = False
                break
        else:
            continue
        break
sys.exit(0 if ok else 1)
EOF

  desktop-file-validate "$root/share/applications/$app_id.desktop" ||
    fail "desktop-file-validate"
  grep -qx "Icon=$app_id" "$root/share/applications/$app_id.desktop" ||
    fail "the desktop entry's icon is not $app_id"
  appstreamcli validate --no-net "$root/share/metainfo/$app_id.metainfo.xml" ||
    fail "appstreamcli validate"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$root/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metadata does not launch $app_id.desktop"

  local page warnings
  for page in letterkiln letterkiln-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" \
               2>&1 >/dev/null) || fail "man $page"
    [ -z "$warnings" ] || fail "man $page: $warnings"
  done

  # Every option of --help is in the manual page and the completion, and no other.
  local help options option man_text
  help=$("$root/bin/letterkiln-cli" --help) || fail "letterkiln-cli --help"
  options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
  # The tags of the OPTIONS section: the line after each .TP.
  man_text=$(zcat "$root/share/man/man1/letterkiln-cli.1.gz" | sed 's/\\-/-/g' |
             sed -n '/^\.SH OPTIONS/,/^\.SH/p' | awk '/^\.TP/ { getline; print }')
  for option in $options; do
    grep -qE -- "(^|[ \"])$option([ \",]|\$)" <<<"$man_text" ||
      fail "the manual page has no entry for $option"
  done
  local completion_options
  completion_options=$(bash -c 'source "$1"; COMP_WORDS=(letterkiln-cli --); COMP_CWORD=1
                                _letterkiln_cli; printf "%s\n" "${COMPREPLY[@]}"' \
                       _ "$root/share/bash-completion/completions/letterkiln-cli" | sort -u)
  [ "$completion_options" = "$options" ] || {
    fail "the completion offers other options than --help lists:"
    diff <(echo "$options") <(echo "$completion_options") >&2 || true
  }
  # Likewise every exit status that --help names.
  local statuses status
  statuses=$(sed -n '/^Exit status:/,$p' <<<"$help" | tr '\n' ' ' |
             grep -oE '\b[0-9]+ (when|for|with)\b' | cut -d' ' -f1 | sort -u)
  [ -n "$statuses" ] || fail "no exit statuses found in --help"
  for status in $statuses; do
    zcat "$root/share/man/man1/letterkiln-cli.1.gz" |
      sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' | grep -qx "\.B $status" ||
      fail "the manual page's EXIT STATUS has no $status"
  done
  zcat "$root/share/man/man1/letterkiln.1.gz" | grep -q 'Letterkiln\.ini' ||
    fail "letterkiln(1) does not say where the settings file lives"
}

# Completion of option values: the word before the cursor and the expected answers.
check_completion() {
  local root=$1
  run_completion() {
    PATH="$root/bin:$PATH" bash -c 'source "$1"; shift; COMP_WORDS=("$@")
      COMP_CWORD=$(($# - 1)); _letterkiln_cli; printf "%s\n" "${COMPREPLY[@]}"' \
      _ "$root/share/bash-completion/completions/letterkiln-cli" "$@"
  }
  local got
  got=$(cd "$tmp/work" && run_completion letterkiln-cli --format '' | sort | tr '\n' ' ')
  [ "$got" = "128 256 digits " ] || fail "completion of --format: '$got'"
  got=$(cd "$tmp/work" && run_completion letterkiln-cli --format = d | tr '\n' ' ')
  [ "$got" = "digits " ] || fail "completion of --format=d: '$got'"
  got=$(cd "$tmp/work" && run_completion letterkiln-cli --no-s | tr '\n' ' ')
  [ "$got" = "--no-shadow " ] || fail "completion of --no-s: '$got'"
  got=$(cd "$tmp/work" && run_completion letterkiln-cli --palette letter | tr '\n' ' ')
  [ "$got" = "letterkiln.raw " ] || fail "completion of --palette letter: '$got'"
}

# The installed command, run from a folder of its own, as a user would.
check_cli() {
  local root=$1 cli=$1/bin/letterkiln-cli work=$tmp/work out
  mkdir -p "$work/sub"
  out=$(cd "$work" && "$cli" --font "DejaVu Sans" --size 12 --palette letterkiln.raw \
        --colors 0,15,4,8 --shadow 2 --outline 1 --out sheet.bmp --wdl sheet.txt) ||
    fail "letterkiln-cli with the shipped palette by its bare name"
  [[ $out == "FONT DejaVu_Sans_12, <sheet.bmp>, "* ]] || fail "the FONT line: '$out'"
  [ -s "$work/sheet.bmp" ] && [ -s "$work/sheet.txt" ] || fail "no sheet or definition written"
  if [ -e "$work/Letterkiln.ini" ]; then fail "letterkiln-cli wrote a settings file"; fi
  # Entry 4 of the shipped palette is red 170, entry 15 white.
  [ "$(bmp_colour "$work/sheet.bmp" 4)" = 0000aa00 ] || fail "palette entry 4 of the sheet"
  [ "$(bmp_colour "$work/sheet.bmp" 15)" = ffffff00 ] || fail "palette entry 15 of the sheet"

  # A palette of the user's with the same name wins over the shipped one.
  # Its entry i is red i, green 0x11, blue 0x22.
  /usr/bin/python3 -c 'import sys; sys.stdout.buffer.write(bytes(
      b for i in range(256) for b in (i, 0x11, 0x22)))' >"$work/letterkiln.raw"
  (cd "$work" && "$cli" --font "DejaVu Sans" --size 12 --palette letterkiln.raw \
     --out own.bmp --no-wdl >/dev/null) || fail "letterkiln-cli with a palette of its own"
  [ "$(bmp_colour "$work/own.bmp" 4)" = 22110400 ] ||
    fail "the working directory's letterkiln.raw was not the one used"

  # A path is never looked for among the shipped palettes.
  local err status=0
  err=$(cd "$work/sub" && "$cli" --font "DejaVu Sans" --palette palettes/letterkiln.raw \
        --out x.bmp 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "a palette path that does not exist gave status $status"
  grep -q "Could not open the palette file." <<<"$err" ||
    fail "a palette path that does not exist: '$err'"
}

source=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$tmp/work"
case $mode in
  install)
    "${CMAKE:-cmake}" --install "$build" --prefix "$tmp/root" >/dev/null
    root=$tmp/root
    ;;
  deb)
    "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || {
      cat "$tmp/cpack.log" >&2
      exit 1
    }
    debs=("$tmp"/cpack/letterkiln_*.deb)
    deb=${debs[0]}
    [ -f "$deb" ] || { echo "FAIL: cpack made no package" >&2; exit 1; }
    echo "lintian $(basename "$deb"):"
    lint_status=0
    lint=$(lintian --fail-on error "$deb" 2>&1) || lint_status=$?
    grep -v '^running with root privileges' <<<"$lint" || true
    [ "$lint_status" = 0 ] || fail "lintian reports errors (status $lint_status)"
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    for library in libc6 libfreetype6 libfontconfig1; do
      grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
    done
    if [ "$has_program" = 1 ]; then
      for library in libqt6widgets6 libqt6gui6; do
        grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
      done
    fi
    owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
    [ "$owners" = root/root ] || fail "files not owned by root: $owners"
    dpkg-deb -x "$deb" "$tmp/unpacked"
    root=$tmp/unpacked/usr
    for program in "$root"/bin/*; do
      file "$program" | grep -q ', stripped' || fail "$program is not stripped"
    done
    ;;
  *)
    echo "usage: $0 install|deb BUILD_DIR APP_ID HAS_PROGRAM" >&2
    exit 2
    ;;
esac

# The installed program loads its libraries and starts; with no display it says so.
check_program() {
  local root=$1 err status=0
  [ "$has_program" = 1 ] || return 0
  err=$(cd "$tmp/work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$root/bin/letterkiln" 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "letterkiln without a display gave status $status: '$err'"
  grep -q "display" <<<"$err" || fail "letterkiln without a display: '$err'"
}

check_tree "$root"
check_completion "$root"
check_cli "$root"
check_program "$root"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed ($mode)"
