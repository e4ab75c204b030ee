#!/usr/bin/env bash
# Runs on a display (tools/with-display.sh): starts <binary>, waits for a
# top-level window titled <title>, writes its WM_CLASS as "<instance>
# <class>" to <out-file> and ends the program it started. Exit 1 when no
# such window appeared within the bound, with the program's standard error.
# (A file, because helpers on the session bus also write to stdout.)
#
#   window.sh <binary> <title> <out-file>
set -uo pipefail

binary=$1
title=$2
out=$3
err=$(mktemp)
"$binary" 2>"$err" &
pid=$!
stop() {
  kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -f "$err"
}
trap stop EXIT

# xwininfo lists every window with its title and WM_CLASS:
#   0x1200007 "Orvalis": ("orvalis" "Orvalis")  1280x860+0+0  +0+0
for _ in $(seq 1 300); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before showing a window:" >&2
    cat "$err" >&2
    exit 1
  fi
  line=$(xwininfo -root -tree 2>/dev/null | grep -m1 -F " \"$title\": (" || true)
  if [[ -n $line ]]; then
    sed -E 's/.*: \("([^"]*)" "([^"]*)"\).*/\1 \2/' <<<"$line" >"$out"
    exit 0
  fi
  sleep 0.1
done
echo "no window titled \"$title\" within 30 s" >&2
cat "$err" >&2
exit 1
