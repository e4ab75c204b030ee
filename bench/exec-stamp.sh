#!/bin/bash
# Writes the wall clock (epoch seconds, microsecond resolution) and this
# process id to the file $1, then execs the rest of the command line in this
# same process: the stamp is the last thing that happens before exec.
stamp=$1
shift
printf '%s %s\n' "$EPOCHREALTIME" "$$" >"$stamp"
exec "$@"
