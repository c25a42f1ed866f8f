#!/bin/sh
# The starter files are the same bytes at every build of a commit: the starter tool, run twice
# with one SOURCE_DATE_EPOCH (in other time zones, a second apart), writes identical files, whose
# dates are that moment in UTC; another moment gives other dates.
#   starter_reproducible.sh <darvello_makestarter>
set -eu
tool=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvello-starter-XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# 2026-12-30 18:45:00 UTC
SOURCE_DATE_EPOCH=1798656300 TZ=America/New_York "$tool" "$tmp/a" >/dev/null || fail "the first run failed"
sleep 1.1
SOURCE_DATE_EPOCH=1798656300 TZ=Asia/Tokyo "$tool" "$tmp/b" >/dev/null || fail "the second run failed"
SOURCE_DATE_EPOCH=1767225600 "$tool" "$tmp/c" >/dev/null || fail "the third run failed"
(cd "$tmp/a" && find . -type f | sort) >"$tmp/list.a"
(cd "$tmp/b" && find . -type f | sort) >"$tmp/list.b"
[ -s "$tmp/list.a" ] || fail "the tool wrote no files"
cmp -s "$tmp/list.a" "$tmp/list.b" || fail "the two runs wrote different files"
while IFS= read -r file; do
  cmp -s "$tmp/a/$file" "$tmp/b/$file" || fail "$file differs between two runs with one SOURCE_DATE_EPOCH"
done <"$tmp/list.a"
grep -aqx 'DateSaved=t:12/30/26 18:45:00' "$tmp/a/Library/mySystemSymbols.gph" ||
  fail "the symbol library's DateSaved is not the moment SOURCE_DATE_EPOCH names"
tr -d '\r' <"$tmp/a/Library/Starter Equipment.dat" | grep -aqx '// Date:12-30-2026  18:45:00' ||
  fail "the exchange file's date is not the moment SOURCE_DATE_EPOCH names"
grep -aqx 'DateSaved=t:01/01/26 00:00:00' "$tmp/c/Library/mySystemSymbols.gph" ||
  fail "another SOURCE_DATE_EPOCH does not give another date"
tr -d '\r' <"$tmp/c/Library/Starter Equipment.dat" | grep -aqx '// Date:01-01-2026  00:00:00' ||
  fail "another SOURCE_DATE_EPOCH does not give another exchange file date"
echo "$(wc -l <"$tmp/list.a") starter files are the same at both runs."
