#!/usr/bin/env bash
# Packaging checks of one toolkit's package, after `make package` (GTK 3)
# or `make package TOOLKIT=gtk4`:
#   - `cmake --install` lays out the executable, desktop entry, metainfo,
#     copyright and the seven icons under any prefix, DESTDIR honoured;
#   - the desktop entry and the metainfo pass their validators;
#   - the shipped executable carries no trace of the development server; the
#     app's own objects carry the IBT/SHSTK property and were compiled with
#     stack-clash protection; the packaged executable exports none of the
#     app's own functions;
#   - the .deb declares what the executable links against, nothing from the
#     build, and ships the executable stripped and without automation;
#   - lintian finds no error and no warning in the .deb, which recommends
#     the page's font;
#   - as root: the .deb installs with dpkg, the installed program shows its
#     window with the application's icon, and dpkg removes every file
#     again. Not as root these are skipped, and the run fails unless
#     ORVALIS_ALLOW_SKIP=1 accepts that.
#
#   tests/packaging/package.sh [release-build] [package-dir]
#     (default: build/release build/package, the GTK 3 ones; the GTK 4 ones
#     are build/release-gtk4 build/package-gtk4)
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/packaging/lib.sh

release=${1:-build/release}
package_dir=${2:-build/package}
deb=$(ls -t "$package_dir"/orvalis_*.deb 2>/dev/null | head -n1 || true)
if [[ ! -x $release/orvalis || -z $deb ]]; then
  echo "run 'make package' first: need $release/orvalis and $package_dir/orvalis_*.deb" >&2
  exit 1
fi
echo "packaging: $deb, from $release"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- Installed layout --------------------------------------------------------

# CMake 3.25 has no --destdir: the staging root comes from DESTDIR.
#        prefix                staging root (DESTDIR)
for case in "/usr                  $work/staged" \
            "/opt/orvalis          $work/staged-opt" \
            "$work/plain/prefix    -"; do
  read -r prefix destdir <<<"$case"
  if [[ $destdir == - ]]; then
    cmake --install "$release" --prefix "$prefix" >/dev/null
    root=$prefix how="without DESTDIR"
  else
    DESTDIR=$destdir cmake --install "$release" --prefix "$prefix" >/dev/null
    root=$destdir$prefix how="under DESTDIR"
  fi
  check "install to prefix $prefix $how lays out exactly the application's files" \
    diff <(installed_files) <(files_below "$root")
done
usr=$work/staged/usr

for s in "${ICON_SIZES[@]}"; do
  check "${s}x${s} icon is an RGBA PNG of that size" \
    grep -q "^PNG image data, $s x $s, 8-bit/color RGBA" <(file -b "$usr/share/icons/hicolor/${s}x${s}/apps/$APP_ID.png")
done

check "desktop-file-validate passes" desktop-file-validate "$usr/share/applications/$APP_ID.desktop"
check "appstreamcli validate --no-net passes" appstreamcli validate --no-net "$usr/share/metainfo/$APP_ID.metainfo.xml"

desktop_key() { sed -n "s/^$1=//p" "$usr/share/applications/$APP_ID.desktop"; }
check "desktop entry names the installed executable and icon" \
  test "$(desktop_key Exec) $(desktop_key Icon)" = "orvalis $APP_ID"
check "metainfo launches the desktop entry" \
  grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$usr/share/metainfo/$APP_ID.metainfo.xml"

# --- The shipped executable ---------------------------------------------------

dev_port=$(node -p 'require("./package.json").config.devPort')
no_dev_address() { ! grep -aqF "127.0.0.1:$dev_port" "$1"; }
check "release executable has no trace of the development server" no_dev_address "$release/orvalis"
check "the app's own object files carry the IBT and SHSTK property (-fcf-protection)" \
  objects_marked_for_cet "$release"
check "every part of the release executable is compiled with -fstack-clash-protection" \
  compiled_with "$release" -fstack-clash-protection

# --- The Debian package --------------------------------------------------------

field() { dpkg-deb -f "$deb" "$1"; }
check "package is orvalis $(field Version) for $(dpkg --print-architecture)" \
  test "$(field Package) $(field Architecture)" = "orvalis $(dpkg --print-architecture)"
for f in Maintainer Section Description Depends; do
  check "package declares $f" test -n "$(field "$f")"
done
dpkg-deb -x "$deb" "$work/deb"
check "package holds exactly the installed files under /usr" \
  diff <(installed_files) <(files_below "$work/deb/usr")
check "packaged executable is stripped" \
  grep -q ', stripped$' <(file -b "$work/deb/usr/bin/orvalis")
check "packaged executable has no trace of the development server" no_dev_address "$work/deb/usr/bin/orvalis"
# WebDriver's way in: the engine's "automation-started" signal, which only
# the automation build connects to.
no_automation() { ! grep -aqF automation-started "$1"; }
check "packaged executable takes no WebDriver session (no automation compiled in)" no_automation "$work/deb/usr/bin/orvalis"
check "packaged executable exports no function of the app's own code (no --export-dynamic)" \
  no_own_function_exported "$work/deb/usr/bin/orvalis"

# "a (>= 1), b" -> lines "a 1", "b"
split_depends() { tr ',' '\n' <<<"$1" | sed -E 's/^ *([^ ]+)( \(>= ([^)]*)\))?.*/\1 \3/'; }

# Every library package the executable needs is declared, with at least the
# version dpkg-shlibdeps asks for, and nothing else: no library of the other
# toolkit, no build package.
depends_are_needed() {
  local needed declared name version
  needed=$(cd "$work" && mkdir -p debian && : >debian/control &&
    dpkg-shlibdeps -O "$work/deb/usr/bin/orvalis" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
  declared=$(field Depends)
  [[ -n $needed ]] || { echo "dpkg-shlibdeps found nothing"; return 1; }
  local status=0
  local -A declared_min=()
  while read -r name version; do declared_min[$name]=${version:-0}; done < <(split_depends "$declared")
  while read -r name version; do
    if [[ -z ${declared_min[$name]+set} ]]; then
      echo "not declared: $name${version:+ (>= $version)}"
      status=1
    elif [[ -n $version ]] && ! dpkg --compare-versions "${declared_min[$name]}" ge "$version"; then
      echo "declared $name (>= ${declared_min[$name]}), needs (>= $version)"
      status=1
    fi
    unset "declared_min[$name]"
  done < <(split_depends "$needed")
  for name in "${!declared_min[@]}"; do
    echo "declared, but the executable links nothing of it: $name"
    status=1
  done
  if grep -qE '(^|[, ])[^ ,]+-dev( |,|$)' <<<"$declared"; then
    echo "declares a build package: $declared"
    status=1
  fi
  return $status
}
check "Depends names what the executable links against, and only that ($(field Depends))" depends_are_needed

# --- Debian's own checker -------------------------------------------------------

# lintian ends non-zero on any error or warning, and lists them.
check "lintian reports no error and no warning on the package" \
  lintian --fail-on error,warning --tag-display-limit 0 "$deb"
check "package recommends fonts-inter, the page's first font ($(field Recommends))" \
  grep -qE '(^|, )fonts-inter(,|$)' <<<"$(field Recommends)"

# --- Install, run and remove (root only) --------------------------------------

skipped=0
if [[ $(id -u) -ne 0 ]]; then
  skip "dpkg -i / run / dpkg -r of the package: needs root (CI runs as root)"
  skipped=1
else
  if dpkg-query -W -f='${Status}' orvalis 2>/dev/null | grep -q "install ok"; then
    dpkg -r orvalis >/dev/null
  fi
  check "dpkg -i installs the package" dpkg -i "$deb"
  dpkg -L orvalis >"$work/owned"
  check "installed files are where the package says" test -x /usr/bin/orvalis -a -f "/usr/share/applications/$APP_ID.desktop"
  if tools/with-display.sh tests/packaging/window.sh /usr/bin/orvalis Orvalis "$work/window" >/dev/null 2>"$work/run.err"; then
    { read -r shown; read -r icons; } <"$work/window"
    ok "installed /usr/bin/orvalis shows a window titled \"Orvalis\" (WM_CLASS $shown)"
    check "window's WM_CLASS class matches StartupWMClass" \
      test "${shown#* }" = "$(desktop_key StartupWMClass)"
    # Both builds hand the window the bitmap the app carries (the GTK 4
    # build also names the icon the installed theme files draw).
    check "window carries the application's icon (_NET_WM_ICON: ${icons:-none})" test -n "$icons"
  else
    fail "installed /usr/bin/orvalis shows a window titled \"Orvalis\""
    sed 's/^/       /' "$work/run.err" >&2
  fi
  check "dpkg -r removes the package" dpkg -r orvalis
  left_over() {
    local path left=0
    while read -r path; do
      if [[ -f $path || -L $path ]]; then echo "left behind: $path"; left=1; fi
    done <"$work/owned"
    dpkg-query -W -f='${Status}' orvalis 2>/dev/null | grep -q "install ok" && { echo "still installed"; left=1; }
    return $left
  }
  check "no file of the package is left" left_over
fi

((failures == 0)) || { echo "$failures packaging check(s) failed" >&2; exit 1; }
# A run that left checks out has not shown the package works: it fails
# unless the caller asked for the skip (ORVALIS_ALLOW_SKIP=1).
if ((skipped)); then
  if [[ ${ORVALIS_ALLOW_SKIP:-} == 1 ]]; then
    echo "packaging: checks passed; install/run/remove skipped (not root), as ORVALIS_ALLOW_SKIP=1 asked"
    exit 0
  fi
  echo "packaging: install/run/remove skipped (not root); run as root, or set ORVALIS_ALLOW_SKIP=1 to accept the skip" >&2
  exit 1
fi
echo "packaging: all checks passed"
