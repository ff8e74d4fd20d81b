#!/usr/bin/env bash
# `make fuzz`: runs every fuzz target for a bounded time from its corpus and fails when
# any of them finds an input that breaks a property, crashes, leaks, runs out of memory
# or hangs. The inputs it found stay in BUILD/fuzz-work/<target>/findings/; copy one into
# tests/fuzz/corpus/<target>/ (named regression-...) once the fault is mended, so that
# every test run replays it.
set -euo pipefail

build="${1:?usage: run_fuzzers.sh BUILD_DIR SECONDS}"
seconds="${2:?usage: run_fuzzers.sh BUILD_DIR SECONDS}"
here="$(cd "$(dirname "$0")" && pwd)"
targets=(palette_reader profile settings bitmap_loader dialog_integer cli_options)
declare -A dictionary=(
  [profile]=settings [settings]=settings [cli_options]=cli_options [bitmap_loader]=bitmap_loader
)

failed=()
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
           -artifact_prefix="$work/findings/")
  if [ -n "${dictionary[$target]:-}" ]; then
    options+=(-dict="$here/dictionaries/${dictionary[$target]}.dict")
  fi
  echo "fuzz_$target: ${seconds} s"
  # New inputs go to the work corpus in the build folder; the checked-in one is read only.
  if "$build/tests/fuzz/fuzz_$target" "${options[@]}" "$work/corpus" "$here/corpus/$target" \
      </dev/null >"$work/log" 2>&1; then
    grep -E '^Done [0-9]+ runs' "$work/log" | sed 's/^/  /' || true
    grep -E '^#[0-9]+.*cov:' "$work/log" | tail -n 1 | sed 's/^/  /' || true
  else
    failed+=("$target")
    echo "  FOUND a fault; the end of the log ($work/log):"
    tail -n 40 "$work/log" | sed 's/^/  | /'
    ls "$work/findings" | sed "s|^|  input: $work/findings/|"
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}"
fi
echo "fuzz: $((${#targets[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
