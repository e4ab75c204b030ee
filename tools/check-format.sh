#!/usr/bin/env bash
# Checks that the tree is in its house layout: Prettier for the page, the
# test scripts and the configuration (.prettierrc.json), clang-format for
# the shell (.clang-format). With --fix, rewrites the files instead.
# Usage: tools/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
case ${1:-} in
  --fix) fix=1 ;;
  "") ;;
  *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac

# The files git knows of, plus new ones it does not ignore.
mapfile -t cpp < <(git ls-files --cached --others --exclude-standard -- 'shell/*.cpp' 'shell/*.h' 'bench/*.cpp')
mapfile -t web < <(git ls-files --cached --others --exclude-standard -- \
  '*.ts' '*.tsx' '*.js' '*.mjs' '*.css' '*.json' '*.html' | grep -v '^shell/core/tests/fuzz/corpus/')

status=0
if ((fix)); then
  npx prettier --log-level warn --write "${web[@]}"
  clang-format -i "${cpp[@]}"
  exit 0
fi
npx prettier --log-level warn --check "${web[@]}" || status=1
clang-format --dry-run --Werror "${cpp[@]}" || status=1
if ((status)); then
  echo "format: files above are not in the house layout; 'make format' rewrites them" >&2
fi
exit "$status"
