#!/usr/bin/env bash
# make bench: serving microbenchmarks, then start-up, memory and interaction
# of both builds of Orvalis (GTK 3 and GTK 4), each beside its engine's
# MiniBrowser with the web process sandboxed, and Chromium, side by side
# under one Xvfb screen, crash recovery, then the soak; prints the table and
# writes it into docs/PERFORMANCE.md.
# Environment: BENCH_RUNS (default 5), BENCH_TOURS (soak, default 300).
# Usage: tools/bench.sh [BUILD-DIR]   (the bench build and the results; the
# app's builds are those of tests/lib/builds.mjs: run `make build` first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$build/bench/results
mkdir -p "$out"

for f in "$build/bench/bench/orvalis_serving_bench" build/automation/display-watch/orvalis_map_watch \
  build/automation/orvalis build/release/orvalis build/automation-gtk4/orvalis build/release-gtk4/orvalis dist/index.html; do
  [[ -e $f ]] || { echo "bench: $f is missing; run make bench" >&2; exit 1; }
done

echo "bench: serving (Google Benchmark)" >&2
"$build/bench/bench/orvalis_serving_bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out/serving.json"

echo "bench: runtimes, ${BENCH_RUNS:-5} runs each (about 15 minutes)" >&2
# The session bus and the engines are chatty on stderr: all of it goes to a
# log, the harness's own progress lines to the terminal.
if ! xvfb-run -a -s "-screen 0 1400x1000x24 -nolisten tcp" \
  dbus-run-session -- node bench/measure-runtimes.mjs "$out/runtimes.json" build/automation/display-watch/orvalis_map_watch \
  >"$out/runtimes.log" 2> >(tee -a "$out/runtimes.log" | grep --line-buffered '^measure:' >&2); then
  echo "bench: the runtime measurements failed; the end of $out/runtimes.log:" >&2
  tail -n 30 "$out/runtimes.log" >&2
  exit 1
fi

echo "bench: soak, ${BENCH_TOURS:-300} tours in each runtime" >&2
if ! xvfb-run -a -s "-screen 0 1400x1000x24 -nolisten tcp" \
  dbus-run-session -- node bench/soak.mjs "$out/soak.json" \
  >"$out/soak.log" 2> >(tee -a "$out/soak.log" | grep --line-buffered '^measure:' >&2); then
  echo "bench: the soak failed; the end of $out/soak.log:" >&2
  tail -n 30 "$out/soak.log" >&2
  exit 1
fi

node bench/report.mjs "$out/runtimes.json" "$out/serving.json" docs/PERFORMANCE.md "$out/soak.json"
