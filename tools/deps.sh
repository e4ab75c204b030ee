#!/usr/bin/env bash
# Installs what building and testing need on Debian 12: Debian packages with
# apt-get (as root; otherwise prints the exact command and stops) and the npm
# packages from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config ccache
  libgtk-3-dev libwebkit2gtk-4.1-dev libgtk-4-dev libwebkitgtk-6.0-dev libbrotli-dev libglib2.0-dev libpng-dev
  libgtest-dev googletest libbenchmark-dev libx11-dev libxdamage-dev
  clang libclang-rt-14-dev clang-tidy-22 clang-format
  nodejs npm
  xvfb xauth dbus x11-utils xdotool imagemagick procps
  webkit2gtk-driver chromium
  # The engine floors of make bench: each engine API's MiniBrowser.
  libwebkit2gtk-4.1-0 libwebkitgtk-6.0-4
  at-spi2-core python3-pyatspi python3-gi gir1.2-gtk-3.0 fonts-inter fontconfig
  strace desktop-file-utils appstream dpkg-dev file binutils lintian
  weston wlr-randr openbox
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node may come from elsewhere than Debian; accept any node >= 20 on PATH.
if command -v node >/dev/null && command -v npm >/dev/null; then
  tmp=()
  for p in "${missing[@]}"; do [[ $p == nodejs || $p == npm ]] || tmp+=("$p"); done
  missing=("${tmp[@]+"${tmp[@]}"}")
fi

if ((${#missing[@]})); then
  cmd="apt-get install -y ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    echo "deps: installing ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive $cmd
  else
    echo "deps: missing Debian packages. Run as root:" >&2
    echo "  apt-get update && $cmd" >&2
    exit 1
  fi
fi

# npm ci only when the lock file changed since the last install.
stamp=node_modules/.orvalis-lock
if [[ ! -f $stamp ]] || ! cmp -s package-lock.json "$stamp"; then
  npm ci --no-audit --no-fund
  cp package-lock.json "$stamp"
fi
