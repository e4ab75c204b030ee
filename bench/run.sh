#!/usr/bin/env bash
# make bench: serving microbenchmarks, then start-up, memory and interaction
# of Orvalis, MiniBrowser and Chromium side by side under one Xvfb screen;
# prints the table and writes it into docs/PERFORMANCE.md.
# Usage: bench/run.sh [BUILD-DIR]   (expects `make build` and the bench build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$build/bench/results
mkdir -p "$out"

for f in "$build/bench/bench/orvalis_serving_bench" "$build/automation/orvalis" "$build/release/orvalis" dist/index.html; do
  [[ -e $f ]] || { echo "bench: $f is missing; run make bench" >&2; exit 1; }
done

echo "bench: serving (Google Benchmark)" >&2
"$build/bench/bench/orvalis_serving_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out/serving.json"

echo "bench: runtimes, ${BENCH_RUNS:-5} runs each (about 6 minutes)" >&2
# The session bus and the engines are chatty on stderr: all of it goes to a
# log, the harness's own progress lines to the terminal.
if ! xvfb-run -a -s "-screen 0 1400x1000x24 -nolisten tcp" \
  dbus-run-session -- node bench/measure-runtimes.mjs "$out/runtimes.json" "$build/automation/orvalis" \
  >"$out/runtimes.log" 2> >(tee -a "$out/runtimes.log" | grep --line-buffered '^measure:' >&2); then
  echo "bench: the runtime measurements failed; the end of $out/runtimes.log:" >&2
  tail -n 30 "$out/runtimes.log" >&2
  exit 1
fi

node bench/report.mjs "$out/runtimes.json" "$out/serving.json" "$build/release/orvalis" docs/PERFORMANCE.md
