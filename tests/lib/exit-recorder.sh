#!/bin/sh
# Stands in for the app as the driver's browser binary, so a test can see
# how the app ended: runs $ORVALIS_E2E_BINARY with the given arguments,
# keeps its standard output in $ORVALIS_E2E_STDOUT and writes its exit
# status to $ORVALIS_E2E_STATUS. A TERM from the driver is passed on.
# The shell starts a background command with SIGINT and SIGQUIT ignored;
# the app gets them back as the driver would have started it.
env --default-signal=INT,QUIT "$ORVALIS_E2E_BINARY" "$@" >"$ORVALIS_E2E_STDOUT" &
child=$!
trap 'kill -TERM "$child" 2>/dev/null' TERM INT HUP
while :; do
  wait "$child"
  status=$?
  kill -0 "$child" 2>/dev/null || break
done
echo "$status" >"$ORVALIS_E2E_STATUS.tmp"
mv "$ORVALIS_E2E_STATUS.tmp" "$ORVALIS_E2E_STATUS"
exit "$status"
