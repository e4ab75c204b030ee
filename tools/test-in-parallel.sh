#!/usr/bin/env bash
# Runs test files on WORKERS workers side by side. Each worker takes the next
# file nobody has taken yet, so a slow file holds up only its own worker, and
# runs it with CMD under a display and session bus of its own
# (tools/with-display.sh). Each line a file prints comes out as it is
# written, marked with the file's name; when a file ends, its status and
# time are printed. The run fails if any file failed.
# Usage: tools/test-in-parallel.sh WORKERS CMD [ARG...] -- FILE...
set -uo pipefail
usage() { echo "usage: $0 WORKERS CMD [ARG...] -- FILE..." >&2; exit 2; }
(($# >= 4)) || usage
workers=$1
shift
[[ $workers =~ ^[1-9][0-9]*$ ]] || { echo "$0: WORKERS must be a positive number, not '$workers'" >&2; exit 2; }
command=()
while (($#)) && [[ $1 != -- ]]; do command+=("$1"); shift; done
if (($# < 2)) || ((${#command[@]} == 0)); then usage; fi
shift
here=$(cd "$(dirname "$0")" && pwd)

# The queue is a folder of numbered entries, one per file; a worker takes an
# entry by renaming it into its own folder, which only one rename can do.
queue=$(mktemp -d)
trap 'rm -rf "$queue"' EXIT
mkdir "$queue/waiting" "$queue/failed"
number=0
for file in "$@"; do
  number=$((number + 1))
  printf '%s\n' "$file" >"$queue/waiting/$(printf '%04d' "$number")"
done

run_file() {
  local worker=$1 file=$2 name start status
  name=$(basename "$file" .test.mjs)
  start=$(date +%s)
  # Each worker's displays start at its own number, so that two workers
  # never race for the same free display.
  ORVALIS_FIRST_DISPLAY=$((100 * worker)) "$here/with-display.sh" "${command[@]}" "$file" 2>&1 |
    sed -u "s|^|[$name] |"
  status=${PIPESTATUS[0]}
  if ((status == 0)); then
    echo "ok      $(($(date +%s) - start)) s  $file"
  else
    echo "FAILED  $(($(date +%s) - start)) s  $file (status $status)"
    : >"$queue/failed/$name"
  fi
}

work() {
  local worker=$1 entry
  mkdir "$queue/taken-$worker"
  for entry in "$queue"/waiting/*; do
    mv "$entry" "$queue/taken-$worker/" 2>/dev/null || continue
    run_file "$worker" "$(cat "$queue/taken-$worker/$(basename "$entry")")"
  done
}

pids=()
for ((worker = 1; worker <= workers; worker++)); do
  work "$worker" &
  pids+=($!)
done
trap 'kill "${pids[@]}" 2>/dev/null; exit 130' INT TERM
wait "${pids[@]}"

mapfile -t failed < <(ls "$queue/failed")
if ((${#failed[@]})); then
  echo "failed files: ${failed[*]}" >&2
  exit 1
fi
