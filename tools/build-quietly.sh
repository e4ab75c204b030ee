#!/usr/bin/env bash
# The build for `make run`: a make target with its output kept in
# build/logs/build.log rather than on the console. The console gets one
# line: that the build was up to date, or that it built what changed (with
# a line when it starts, so a long first build does not look stuck); when
# it fails, the end of the log as well. OUTPUT... are the files and folders
# the target makes: a file in them newer than the start was made now.
# Usage: tools/build-quietly.sh MAKE TARGET OUTPUT...
set -euo pipefail
(($# >= 3)) || { echo "usage: $0 MAKE TARGET OUTPUT..." >&2; exit 2; }
make_program=$1
target=$2
outputs=("${@:3}")
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
log=build/logs/build.log
mkdir -p build/logs
: >"$log"

mark=$(mktemp build/logs/.build-mark.XXXXXX)
trap 'rm -f "$mark"' EXIT
start=$(date +%s)

# The log gets every line; the console one line once real work shows
# (CMake's "Building", "Linking" or "Generating", or the page's bundler).
log_and_tell() {
  local line told=
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ -z $told && ($line =~ ^\[\ *[0-9]+%\]\ (Building|Linking|Generating) || $line == *"vite build"*) ]]; then
      echo "orvalis: building what changed; the build's output goes to $log"
      told=1
    fi
  done
}
status=0
"$make_program" --no-print-directory -o deps "$target" 2>&1 | log_and_tell || status=$?

if ((status != 0)); then
  echo "orvalis: the build failed; the end of its output (all of it in $log):" >&2
  tail -n 30 "$log" >&2
  exit "$status"
fi
existing=()
for output in "${outputs[@]}"; do [[ -e $output ]] && existing+=("$output"); done
# CMake rewrites its dependency bookkeeping (compiler_depend.*) on the build
# after a change even when it rebuilds nothing: that is not a build.
made=$(find "${existing[@]}" -type f -newer "$mark" -not -name 'compiler_depend.*' -print -quit)
if [[ -z $made ]]; then
  echo "orvalis: build up to date"
else
  echo "orvalis: built what changed in $(($(date +%s) - start)) s; the build's output is in $log"
fi
