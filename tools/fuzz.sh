#!/usr/bin/env bash
# Runs each fuzz target for SECONDS on a scratch copy of its seed corpus
# (the committed seeds stay as they are) and prints how many inputs it ran.
# A finding stops the run: the crashing input is kept in the scratch folder
# and its path printed.
# Usage: tools/fuzz.sh BUILD_DIR SECONDS
set -euo pipefail
(($# == 2)) || { echo "usage: $0 BUILD_DIR SECONDS" >&2; exit 2; }
build=$1
seconds=$2
fuzz_dir=$(cd "$(dirname "$0")/../shell/core/tests/fuzz" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/orvalis-fuzz.XXXXXX")

for target in page_request bridge; do
  corpus=$scratch/$target
  cp -r "$fuzz_dir/corpus/$target" "$corpus"
  options=(-max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$scratch/$target-")
  [[ $target == bridge ]] && options+=(-dict="$fuzz_dir/bridge.dict")
  log=$scratch/$target.log
  if ! "$build/core/tests/fuzz/fuzz_$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "fuzz_$target: finding, input and log kept in $scratch" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz_$target: $runs executions in ${seconds}s, no finding"
done
rm -rf "$scratch"
