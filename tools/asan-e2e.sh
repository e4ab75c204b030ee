#!/usr/bin/env bash
# Runs end-to-end test files against an ASan + UBSan build of the app and
# fails on any sanitizer report, leaks included. Leaks inside GTK, WebKit,
# GLib and fontconfig are suppressed (tools/lsan.supp, each with its
# reason); a leak whose stack reaches only into our code is reported.
# LeakSanitizer cannot work under ptrace, so the files run untraced.
# BUILD names the build the files test (gtk3 or gtk4, tests/lib/builds.mjs);
# APP_BINARY is its automation binary built with the sanitizers.
# Usage: tools/asan-e2e.sh BUILD APP_BINARY TEST_FILE...
set -euo pipefail
(($# >= 3)) || { echo "usage: $0 BUILD APP_BINARY TEST_FILE..." >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
export ORVALIS_E2E_BUILD=$1
binary=$(realpath "$2")
shift 2
logs=$(dirname "$binary")/sanitizer-logs
rm -rf "$logs"
mkdir -p "$logs"

export ORVALIS_E2E_AUTOMATION_BINARY=$binary
export ORVALIS_E2E_TRACE=off
export ASAN_OPTIONS="log_path=$logs/asan:detect_leaks=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="log_path=$logs/ubsan:print_stacktrace=1:halt_on_error=1"

status=0
"$root/tools/with-display.sh" node --test --test-timeout="${TEST_FILE_TIMEOUT_MS:-600000}" \
  --test-concurrency=1 "$@" || status=$?
if compgen -G "$logs/*" >/dev/null; then
  cat "$logs"/* >&2
  echo "sanitizer reports above (kept in $logs)" >&2
  exit 1
fi
exit "$status"
