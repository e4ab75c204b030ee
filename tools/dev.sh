#!/usr/bin/env bash
# Development mode: Vite's dev server on 127.0.0.1 (at package.json's
# config.devPort) with hot module reload, and a development build of the
# shell (build/dev) whose window loads that server instead of the embedded
# page. Ends the dev server when the window closes. Without a display the
# window opens on a virtual one.
#
#   tools/dev.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/dev
port=$(node -p 'require("./package.json").config.devPort')
url=http://127.0.0.1:$port/

[[ -f $build/CMakeCache.txt ]] || cmake -S shell --preset dev >/dev/null
cmake --build "$build" --target orvalis -j "${JOBS:-2}"

# In a session of its own, so that its whole process group (Vite and its
# workers) can be ended together, and a Ctrl+C meant for the app does not
# reach it first.
setsid npx vite --clearScreen false &
vite=$!
stop_vite() { kill -- "-$vite" 2>/dev/null || true; wait "$vite" 2>/dev/null || true; }
trap stop_vite EXIT
trap 'exit 130' INT TERM

until (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do
  kill -0 "$vite" 2>/dev/null || { echo "dev: the dev server did not start (is port $port taken?)" >&2; exit 1; }
  sleep 0.2
done
echo "dev: page from $url; edits under ui/ reload in place. Close the window to stop."

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
  "$build/orvalis"
else
  echo "dev: no display; running on a virtual one" >&2
  tools/with-display.sh "$build/orvalis"
fi
