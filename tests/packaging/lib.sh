# Helpers shared by the packaging checks: results as "ok"/"FAIL"/"SKIP"
# lines, and a failure count that decides the exit status.

failures=0

ok() { echo "ok   - $*"; }
fail() {
  echo "FAIL - $*" >&2
  failures=$((failures + 1))
}
skip() { echo "SKIP - $*"; }

# check <description> <command...>: runs the command quietly, reports its
# output only when it fails.
check() {
  local what=$1 out
  shift
  if out=$("$@" 2>&1); then
    ok "$what"
  else
    fail "$what"
    [[ -n $out ]] && sed 's/^/       /' <<<"$out" >&2
  fi
  return 0
}

# The files the application installs, relative to the prefix.
APP_ID=io.orvalis.Orvalis
ICON_SIZES=(512 256 128 64 48 32 16)
installed_files() {
  {
    echo bin/orvalis
    echo "share/applications/$APP_ID.desktop"
    echo "share/doc/orvalis/changelog.gz"
    echo "share/doc/orvalis/copyright"
    for s in "${ICON_SIZES[@]}"; do echo "share/icons/hicolor/${s}x${s}/apps/$APP_ID.png"; done
    echo "share/man/man1/orvalis.1.gz"
    echo "share/metainfo/$APP_ID.metainfo.xml"
  } | LC_ALL=C sort
}

# Regular files below <root>/<prefix>, relative to the prefix, sorted.
files_below() { (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); }
