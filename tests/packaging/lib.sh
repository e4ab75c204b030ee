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

# The app's own object files the executable at <release>/orvalis is linked
# from (the archives' members and main's object), as CMake's link line for it
# names them: paths relative to <release>/app.
linked_inputs() { tr ' ' '\n' <"$1/app/CMakeFiles/orvalis.dir/link.txt" | grep -E '^[^/-].*\.(o|a)$'; }

# Each of those objects carries the x86 feature property IBT and SHSTK
# (-fcf-protection). The executable's own note is the linker's AND of all
# its inputs, and Debian 12's start files carry none, so the note is read
# from the app's objects, not the executable.
objects_marked_for_cet() {
  local release=$1 tmp input object count=0 status=0
  tmp=$(mktemp -d)
  while read -r input; do
    input=$(realpath "$release/app/$input")
    if [[ $input == *.a ]]; then
      mkdir -p "$tmp/${input##*/}"
      (cd "$tmp/${input##*/}" && ar x "$input")
    else
      cp "$input" "$tmp/"
    fi
  done < <(linked_inputs "$release")
  while read -r object; do
    count=$((count + 1))
    if ! readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK'; then
      echo "no IBT/SHSTK property: ${object#"$tmp"/}"
      status=1
    fi
  done < <(find "$tmp" -name '*.o')
  rm -rf "$tmp"
  ((count > 0)) || { echo "no object file found for $release/orvalis"; return 1; }
  return $status
}

# No function of the app's own code is in the executable's dynamic symbol
# table (it is kept in a stripped file too). What may be there: the standard
# library's template functions instantiated in the executable, and data the
# libraries share with it.
no_own_function_exported() {
  local own
  own=$(nm -D --defined-only -C "$1" | awk '$2 ~ /^[TtWwi]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }' |
    grep -vE '^(std::|__gnu_cxx::)' || true)
  [[ -z $own ]] || { echo "exported: $own" | head -20; return 1; }
}

# Every target the executable at <release>/orvalis is built from was compiled
# with <flag> (CMake's flags for each; a flag such as -fstack-clash-protection
# leaves no mark in the object it shapes).
compiled_with() {
  local release=$1 flag=$2 flags status=0 count=0
  while read -r flags; do
    count=$((count + 1))
    grep -q -- "$flag" "$flags" || { echo "without $flag: ${flags#"$release"/}"; status=1; }
  done < <(find "$release/app" "$release/core" "$release/platform" -path '*/tests' -prune -o -name flags.make -print)
  ((count > 0)) || { echo "no flags.make under $release"; return 1; }
  return $status
}
