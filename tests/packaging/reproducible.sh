#!/usr/bin/env bash
# The Debian package is the same, byte for byte, when it is built again
# from a clone of the same sources in another folder, of another path
# length, by a builder with another umask, time zone and locale, at another
# time. Besides the bytes, the package itself is checked: every time stamp
# in it is the last commit's, its files are stored in sorted order, every
# member is root's, and no file in it names a folder it was built in.
#
# The first package is the work tree's own (`make package [TOOLKIT=...]`,
# run before this); the second is built the same way in a clone of the same commit
# with the work tree's uncommitted and untracked sources copied over, so a
# change not yet committed is checked as well. The clone shares the work
# tree's node_modules (same lock file) and builds each toolkit's release
# preset only. Given several toolkits, the one clone builds each package in
# turn, so its page and its compile cache (the clone's own) serve them all.
#
#   tests/packaging/reproducible.sh [toolkit:package-dir]...
#     (default: gtk3:build/package; gtk4:build/package-gtk4 for GTK 4)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/packaging/lib.sh
root=$PWD

(($#)) || set -- gtk3:build/package
toolkits=() firsts=() package_dirs=()
for pair in "$@"; do
  toolkit=${pair%%:*} package_dir=${pair#*:}
  [[ $pair == *:* && -n $toolkit && -n $package_dir ]] || { echo "not toolkit:package-dir: $pair" >&2; exit 2; }
  first=$(ls -t "$package_dir"/orvalis_*.deb 2>/dev/null | head -n1 || true)
  [[ -n $first ]] || { echo "run 'make package TOOLKIT=$toolkit' first: need $package_dir/orvalis_*.deb" >&2; exit 1; }
  toolkits+=("$toolkit") firsts+=("$(realpath "$first")") package_dirs+=("$package_dir")
done
# The time make package gives the package: the caller's, else the commit's.
stamp=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

work=$(mktemp -d "${TMPDIR:-/tmp}/orvalis-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A folder name that makes the clone's path longer than the work tree's.
clone=$work/second-clone-of-the-sources
while ((${#clone} == ${#root})); do clone+=x; done

# --- The second build --------------------------------------------------------

git clone -q --no-checkout "$root" "$clone"
git -C "$clone" checkout -q --detach "$(git rev-parse HEAD)"
# What the work tree has that the commit has not: changed and new files,
# and files it deleted.
git diff --binary HEAD | git -C "$clone" apply --binary --allow-empty
git ls-files -z --others --exclude-standard | tar -c --null -T - -f - | tar -x -C "$clone" -f -
ln -s "$root/node_modules" "$clone/node_modules"

# A builder unlike the first: group-writable umask, a time zone far from
# UTC, another locale, and a plain make, not one inside `make test`.
# Prints the second package's path, or fails with the build's end.
build_second() {
  local toolkit=$1 package_dir=$2 log=$work/second-build-$1.log start
  echo "building the $toolkit package a second time, in $clone" >&2
  start=$(date +%s)
  if ! (cd "$clone" && umask 0002 &&
    env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
      make --no-print-directory package TOOLKIT="$toolkit") >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    return 1
  fi
  echo "second build: $(($(date +%s) - start)) s" >&2
  ls "$clone/$package_dir"/orvalis_*.deb
}

# --- What differs, if anything -------------------------------------------------

# Each package's ar members, and each tar member's files, in folders of
# their own; then prints, for a difference, where it lies and why.
unpack() {
  local deb=$1 into=$2 member
  mkdir -p "$into/ar"
  (cd "$into/ar" && ar x "$deb")
  for member in control data; do
    mkdir -p "$into/$member"
    tar -xf "$into"/ar/$member.tar.* -C "$into/$member"
  done
}
listing() { tar -tvf "$1" --full-time --numeric-owner; }
explain_difference() {
  unpack "$first" "$dir/first"
  unpack "$second" "$dir/second"
  cmp "$first" "$second" || true
  echo "ar members (first, second):"
  diff <(ar tv "$first") <(ar tv "$second") || true
  local member
  for member in control data; do
    local a=("$dir"/first/ar/$member.tar.*) b=("$dir"/second/ar/$member.tar.*)
    cmp -s "$a" "$b" && continue
    echo "$member.tar differs; its listings (first, second):"
    diff <(listing "$a") <(listing "$b") || true
    echo "files of $member.tar that differ:"
    diff -rq "$dir/first/$member" "$dir/second/$member" || true
  done
  echo "files that name a build folder:"
  grep -rlaF -e "$root" -e "$clone" "$dir/first" "$dir/second" || echo "(none)"
}

check_same() {
  cmp -s "$first" "$second" && return 0
  explain_difference
  return 1
}

# --- The package itself ----------------------------------------------------------

# One line per archive member, "<archive> <name> <mtime> <uid> <gid>", for
# the ar container and both tar archives, in the order they are stored.
members() {
  python3 - "$1" <<'EOF'
import io, sys, tarfile
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"!<arch>\n", "not an ar archive"
at = 8
while at < len(data):
    header = data[at:at + 60]
    name = header[:16].decode().strip().rstrip("/")
    mtime, uid, gid = (int(header[a:b].decode().strip() or 0) for a, b in ((16, 28), (28, 34), (34, 40)))
    size = int(header[48:58].decode().strip())
    body = data[at + 60:at + 60 + size]
    print("ar", name, mtime, uid, gid)
    if name.startswith(("control.tar", "data.tar")):
        with tarfile.open(fileobj=io.BytesIO(body)) as tar:
            for entry in tar:
                print(name, entry.name, entry.mtime, entry.uid, entry.gid, entry.uname or "-", entry.gname or "-")
    at += 60 + size + (size & 1)
EOF
}

stamps_are_the_commit() {
  awk -v stamp="$stamp" '
    $3 != stamp && ++bad <= 10 { print "time stamp " $3 ", not " stamp ": " $1 " " $2 }
    END { if (bad > 10) print "... " bad - 10 " more"; exit bad > 0 }' "$dir/members"
}

owned_by_root() {
  awk '$4 != 0 || $5 != 0 || ($1 != "ar" && ($6 != "root" || $7 != "root")) { print "not root'"'"'s: " $0; bad = 1 } END { exit bad }' "$dir/members"
}

# The control archive's two files come in CPack's own fixed order; the data
# archive's follow the staged folders, whose listing order is the file
# system's unless the packager sorts it.
data_sorted() {
  diff <(awk '$1 ~ /^data\.tar/ { print $2 }' "$dir/members") \
    <(awk '$1 ~ /^data\.tar/ { print $2 }' "$dir/members" | LC_ALL=C sort)
}

no_build_folder() {
  [[ -d $dir/first ]] || unpack "$first" "$dir/first"
  ! grep -rlaF -e "$root" -e "$clone" "$dir/first"
}

# --- Each toolkit's package ------------------------------------------------------

for i in "${!toolkits[@]}"; do
  toolkit=${toolkits[i]} first=${firsts[i]} dir=$work/${toolkits[i]}
  mkdir -p "$dir"
  if ! second=$(build_second "$toolkit" "${package_dirs[i]}"); then
    fail "$toolkit: the second build of the package failed"
    continue
  fi
  check "$toolkit: the package built in $clone is the same, byte for byte, as the first" check_same
  members "$first" >"$dir/members"
  check "$toolkit: every time stamp in the package is the last commit's, or SOURCE_DATE_EPOCH ($stamp)" stamps_are_the_commit
  check "$toolkit: every member of the package belongs to root" owned_by_root
  check "$toolkit: the files of the data archive are stored in sorted order" data_sorted
  check "$toolkit: no file in the package names the folder it was built in" no_build_folder
done

((failures == 0)) || { echo "$failures reproducibility check(s) failed" >&2; exit 1; }
echo "packaging: the packages are reproducible (${toolkits[*]})"
