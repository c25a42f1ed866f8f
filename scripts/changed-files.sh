#!/usr/bin/env bash
# Prints the source, test, benchmark and tool files (.cpp, .h) a change touched, one a line,
# relative to the top of the repository, deleted files left out:
#   - on a branch: against the commit where it left main (git merge-base HEAD main), the files
#     not yet committed and the new files not yet added included;
#   - on main itself (a clean clone of main, as CI makes): what the last commit brought, against
#     its first parent; for a merge that is everything the merged branch changed;
#   - DARVELLO_CHANGE_BASE=<commit> compares with that commit instead.
# `--base` prints the commit compared with instead. Exits 2, printing nothing, when there is no
# commit to compare with (a shallow clone of one commit, or the first commit): the checks then
# say so and check nothing (their --all checks every file).
set -euo pipefail
cd "$(dirname "$0")/.."
base="${DARVELLO_CHANGE_BASE:-}"
if [ -z "$base" ]; then
  head="$(git rev-parse HEAD)"
  base="$(git merge-base HEAD main 2>/dev/null || true)"
  if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base="$(git rev-parse -q --verify 'HEAD^1' 2>/dev/null || true)"
  fi
fi
if [ -z "$base" ] || ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "No commit to compare the change with." >&2
  exit 2
fi
if [ "${1:-}" = "--base" ]; then
  git rev-parse "$base"
  exit 0
fi
{
  git diff --name-only --diff-filter=d "$base"
  git ls-files --others --exclude-standard
} | grep -E '^(src|tests|bench|tools)/.*\.(cpp|h)$' | sort -u || true
