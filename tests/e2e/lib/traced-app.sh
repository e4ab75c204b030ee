#!/bin/sh
# Stands in for the app binary: runs $ORVALIS_E2E_TRACED_BINARY under strace,
# following every process it starts (the web and network processes too), and
# writes each attempt to reach an address, and each file opened, to
# $ORVALIS_E2E_TRACE_FILE. Payloads are left out (-s 0): only the addresses
# and the file names matter.
exec strace -f -qq -s 0 -e trace=connect,sendto,sendmsg,sendmmsg,openat -e signal=none \
  -o "$ORVALIS_E2E_TRACE_FILE" "$ORVALIS_E2E_TRACED_BINARY" "$@"
