#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as .clang-format says, with the
# clang-format the install script pins. Prints the files that are not and exits non-zero.
#   scripts/check-format.sh          check
#   scripts/check-format.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."
format="${CLANG_FORMAT:-clang-format-14}"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 50 "$format" -i
  exit 0
fi
if ! printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 50 "$format" --dry-run --Werror \
    2>/tmp/darvello-format.$$; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/darvello-format.$$ | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /'
  echo "Run scripts/check-format.sh --fix (and commit the formatting alone)."
  rm -f /tmp/darvello-format.$$
  exit 1
fi
rm -f /tmp/darvello-format.$$
echo "${#files[@]} files formatted."
