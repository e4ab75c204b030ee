#!/usr/bin/env bash
# Runs on a display (tools/with-display.sh): starts <binary>, waits for a
# top-level window titled <title>, writes to <out-file> its WM_CLASS as
# "<instance> <class>" on the first line and the sizes of the icons it
# carries (_NET_WM_ICON) as "16x16 32x32 ..." on the second (empty for
# none), and ends the program it started. Exit 1 when no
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
  read -r window _ <<<"$line"
  # Once the window is mapped, the properties the toolkit set before
  # mapping it (the icon among them) are there too: the X server handles
  # one client's requests in order.
  if [[ -n $line ]] && xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    sed -E 's/.*: \("([^"]*)" "([^"]*)"\).*/\1 \2/' <<<"$line" >"$out"
    # xprop draws each icon after a line "Icon (16 x 16):", and shows
    # nothing of a property longer than -len bytes (a 512 x 512 icon alone
    # takes 1 MiB).
    xprop -len 64000000 -id "$window" -notype _NET_WM_ICON 2>/dev/null |
      sed -nE 's/.*Icon \(([0-9]+) x ([0-9]+)\):.*/\1x\2/p' | paste -sd ' ' >>"$out"
    exit 0
  fi
  sleep 0.1
done
echo "no window titled \"$title\" within 30 s" >&2
cat "$err" >&2
exit 1
