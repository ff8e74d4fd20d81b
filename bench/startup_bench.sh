#!/usr/bin/env bash
# Start-up to the first painted picture, whole processes under a private Xvfb with a
# window manager: the program (letterkiln-first-preview, ended after its first preview
# paint) beside the dialog framework alone building the same template and ended after
# its first paint (letterkiln-bare-dialog). The program starts on a settings file naming
# the shipped palette and DejaVu Sans at 16 pixels with shadow 2 and outline 2.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-100}"
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tests/e2e/program_session.sh"

lk_begin startup
lk_settings "$work/Letterkiln.ini" "$root"

xs_start 1600x1200
cd "$work"
export QT_QPA_PLATFORM=xcb
hyperfine -N --warmup 10 --runs "$runs" --export-json "$work/startup.json" \
  -n bare-dialog "$build/bench/letterkiln-bare-dialog" \
  -n first-preview "$build/bench/letterkiln-first-preview"
/usr/bin/python3 - "$work/startup.json" <<'PY'
import json, sys
r = {x["command"]: x for x in json.load(open(sys.argv[1]))["results"]}
bare, ours = r["bare-dialog"], r["first-preview"]
print(f"ratio of means {ours['mean'] / bare['mean']:.2f}, "
      f"of medians {ours['median'] / bare['median']:.2f} (target: at most 1.25)")
PY
