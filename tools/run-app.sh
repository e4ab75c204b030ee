#!/usr/bin/env bash
# Starts the app. With a working display it simply runs there. Without one
# it runs under a private Xvfb and session bus, saves a screenshot of the
# rendered window to build/screenshots/run.png and keeps running until
# interrupted. The session's own services (bus, desktop portal, PipeWire,
# accessibility bus) then write to build/logs/session-services.log; the app's
# own messages still reach the console.
# Usage: tools/run-app.sh BINARY
# ORVALIS_RUN_PAGE_WAIT: seconds to wait for the drawn page before giving
# up (default 30; the tests give up sooner).
set -euo pipefail
(($# == 1)) || { echo "usage: $0 BINARY" >&2; exit 2; }
binary=$(realpath "$1")
page_wait=${ORVALIS_RUN_PAGE_WAIT:-30}
[[ $page_wait =~ ^[1-9][0-9]*$ ]] || { echo "ORVALIS_RUN_PAGE_WAIT must be a number of seconds, not '$page_wait'" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)

# Ctrl+C is how the user stops the app from a terminal: a normal end, so
# `make run` prints no error for it.
trap 'exit 0' INT

if [[ -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  "$binary"
  exit
fi

echo "run: no usable display; starting the app on a virtual one (Xvfb)"
shot_dir=$root/build/screenshots
log_dir=$root/build/logs
mkdir -p "$shot_dir" "$log_dir"
services_log=$log_dir/session-services.log

# Xvfb picks a free display number and reports it on the given descriptor.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
app=
cleanup() {
  # Runs to its end whatever a step answers (an app ended by a signal makes
  # wait fail, which errexit would take for the end of the script).
  set +e
  # The whole session: bus, services, app and its engine processes. The bus
  # daemon and the portals outlive a signal to the app alone.
  if [[ -n $app ]]; then
    kill -TERM -- "-$app" 2>/dev/null
    wait "$app" 2>/dev/null
    # Gone when the group is empty; what still holds on after 5 s is killed.
    for _ in $(seq 50); do kill -0 -- "-$app" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$app" 2>/dev/null
  fi
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$display_file"
}
trap cleanup EXIT
trap 'exit 143' TERM

for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || { echo "run: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

# The bus daemon, and every service it starts, inherit dbus-run-session's
# output, which goes to the log; the app gets the console's back on
# descriptors 3 and 4. On a virtual session their warnings (no realtime kit, no
# PipeWire configuration, no fd limit) say nothing about the app.
# In a process group of its own (setsid), ended as one on the way out.
setsid dbus-run-session -- bash -c 'exec "$0" >&4 2>&3 3>&- 4>&-' "$binary" 3>&2 4>&1 >"$services_log" 2>&1 &
app=$!
echo "run: the session services' messages go to $services_log"

# The window first, then the page: rendered once the area below the menu bar
# holds more than a background colour (the page's text and sidebar).
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orvalis$' | head -n1) || true
if [[ -z $window ]]; then
  echo "run: the window did not appear" >&2
  exit 1
fi
drawn=
for _ in $(seq $((page_wait * 2))); do
  colors=$(import -window "$window" -crop 600x400+0+40 +repage -format %k info: 2>/dev/null || echo 0)
  ((colors > 8)) && { drawn=1; break; }
  sleep 0.5
done
if [[ -z $drawn ]]; then
  echo "run: the window showed no page within $page_wait s; stopping" >&2
  exit 1
fi
import -window root "$shot_dir/run.png"
echo "run: screenshot of the window: $shot_dir/run.png"
echo "run: the app is running on $DISPLAY; press Ctrl+C to stop it"
status=0
wait "$app" || status=$?
exit "$status"
