# What the end-to-end tests and the start-up benchmark share beside the X session: a
# scratch directory that goes with the session, the program run in the background and
# ended at the latest with it, and the start settings file. Source it (it sources
# xsession.sh), then:
#   lk_begin NAME              makes the scratch directory $work (letterkiln-NAME.XXXXXX
#                              in TMPDIR) and sets the EXIT trap that ends the program,
#                              the X session and removes $work
#   lk_stop_program            ends the program whose id is in $app_pid, if it still runs
#   lk_settings FILE SOURCE_DIR [KEY=VALUE...]
#                              writes a start settings file: the shipped palette of
#                              SOURCE_DIR, shadow colour 8, outline 4, characters 15 on 0,
#                              shadow 2 and outline 2 on, DejaVu Sans at 16 pixels; each
#                              KEY=VALUE replaces that key's value or adds the key
#   lk_check_written RUN CLI START
#                              the files a session wrote in folder RUN against those the
#                              command line wrote in CLI from the same start file START:
#                              one sheet and one definition file, each byte for byte the
#                              command line's, and RUN/Letterkiln.ini saved with every key
#                              once; sets $sheet and $def to their names
#   shot NAME, fail MESSAGE    a screenshot into $shots, and a test's failure (below)
# The scripts that take the guide's pictures (scripts/screenshots) use it as well.

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

work=""
app_pid=""

# shot NAME: a screenshot of the whole screen as $shots/NAME.png, when $shots names a folder.
shot() {
  [ -n "${shots:-}" ] || return 0
  mkdir -p "$shots"
  timeout 30 import -window root "$shots/$1.png"
}

# fail MESSAGE...: says what failed on standard error with a screenshot, the program's
# log ($work/run/program.log) and the titles of the visible windows, and ends the test or
# script with status 1. A test may define its own.
fail() {
  echo "FAIL: $*" >&2
  shot failure || true
  [ -n "$work" ] && [ -f "$work/run/program.log" ] && sed 's/^/  program: /' "$work/run/program.log" >&2
  [ -n "${DISPLAY:-}" ] &&
    echo "  windows: $(timeout 10 xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  exit 1
}

lk_stop_program() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=""
}

lk_cleanup() {
  lk_stop_program
  xs_stop
  [ -n "$work" ] && rm -rf "$work"
  work=""
}

lk_begin() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/letterkiln-$1.XXXXXX")"
  trap lk_cleanup EXIT
}

lk_settings() {
  local file="$1" source_dir="$2"
  shift 2
  local -a keys=(PALETTEFILE SCOLOR OCOLOR FGCOLOR BGCOLOR USESHADOW USEOUTLINE SHADOWSIZE
    OUTLINESIZE FACENAME HEIGHT WEIGHT)
  local -A value=([PALETTEFILE]="$source_dir/res/palettes/letterkiln.raw" [SCOLOR]=8
    [OCOLOR]=4 [FGCOLOR]=15 [BGCOLOR]=0 [USESHADOW]=1 [USEOUTLINE]=1 [SHADOWSIZE]=2
    [OUTLINESIZE]=2 [FACENAME]="DejaVu Sans" [HEIGHT]=-16 [WEIGHT]=400)
  local pair key
  for pair in "$@"; do
    key="${pair%%=*}"
    [ -n "${value[$key]+set}" ] || keys+=("$key")
    value[$key]="${pair#*=}"
  done
  {
    echo "[RESOURCES]"
    for key in "${keys[@]}"; do echo "$key=${value[$key]}"; done
  } >"$file"
}

lk_check_written() {
  local run="$1" cli="$2" start="$3" k
  local -a sheets defs
  sheets=("$run"/*.bmp)
  defs=("$run"/*.txt)
  [ -f "${sheets[0]}" ] && [ ${#sheets[@]} -eq 1 ] || fail "expected one sheet, found: ${sheets[*]}"
  [ -f "${defs[0]}" ] && [ ${#defs[@]} -eq 1 ] || fail "expected one definition file, found: ${defs[*]}"
  sheet="$(basename "${sheets[0]}")"
  def="$(basename "${defs[0]}")"
  [ -f "$cli/$sheet" ] || fail "the command line wrote no $sheet: $(ls "$cli")"
  [ "$(head -c 2 "$run/$sheet")" = "BM" ] || fail "$sheet is no BMP file"
  cmp "$run/$sheet" "$cli/$sheet" || fail "$sheet differs from the command line's"
  cmp "$run/$def" "$cli/$def" || fail "$def differs from the command line's"

  local ini="$run/Letterkiln.ini"
  ! cmp -s "$ini" "$start" || fail "the settings file was not saved"
  for k in PALETTEFILE WDLFILE OUTPUTFILE SCOLOR OCOLOR FGCOLOR BGCOLOR USESHADOW USEOUTLINE \
    SHADOWSIZE OUTLINESIZE GENWDL FORMAT FIXEDONLY FONTWIDTH FACENAME HEIGHT WIDTH ESCAPEMENT \
    ORIENTATION WEIGHT ITALIC UNDERLINE STRIKE CHARSET OUTPREC CLIPPREC QUALITY PITCHANDFAMILY; do
    [ "$(grep -c "^$k=" "$ini")" = 1 ] || fail "$k is not in the saved settings once"
  done
}
