#!/usr/bin/env bash
# Runs a command with an X display and its own session bus: under a fresh
# Xvfb, unless ORVALIS_USE_DISPLAY=1 and $DISPLAY answers.
# Usage: tools/with-display.sh CMD [ARG...]
# ORVALIS_FIRST_DISPLAY: the first display number to try (default 99), so
# that runs started side by side do not race for the same one.
set -euo pipefail
(($#)) || { echo "usage: $0 CMD [ARG...]" >&2; exit 2; }

if [[ ${ORVALIS_USE_DISPLAY:-} == 1 && -n ${DISPLAY:-} ]] && xdpyinfo >/dev/null 2>&1; then
  exec dbus-run-session -- "$@"
fi

# A bus of its own for each run: otherwise GDBus may start a session bus
# and an accessibility bus that outlive the command.
exec xvfb-run -a -n "${ORVALIS_FIRST_DISPLAY:-99}" -s "-screen 0 1920x1200x24 -nolisten tcp" dbus-run-session -- "$@"
