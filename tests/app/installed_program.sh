#!/bin/sh
# Installs the built program into a folder of its own as a package would (DESTDIR, prefix /usr),
# checks the desktop entry and the design files' MIME types with the desktop's own tools, and
# starts the installed program on a virtual display of its own with a file argument: its first
# start must copy the starter files from share/darvello/ into a fresh home, open the design it
# was given, and write nothing into the installed folders. The screen is kept as a picture.
# The Debian package made of the same build (CPack, as scripts/package.sh makes it) must pass
# lintian without an error, be the same bytes when it is made again, and recommend the
# desktop's opener.
#   installed_program.sh <build folder> <picture folder> [<time the build's files record>]
set -eu
build=$1
pictures=$2
epoch=${3:-}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvello-installed-XXXXXX")
program=""
display=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$display" ] && kill "$display" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr >"$tmp/install.log" ||
  { cat "$tmp/install.log" >&2; fail "cmake --install did not install the program"; }
usr="$tmp/root/usr"
share="$usr/share/darvello"

# The usual places.
[ -x "$usr/bin/darvello" ] || fail "no executable in bin/"
for file in Starter/Files/Templates/default.ovd Starter/Files/Templates/metric.ovd \
  Starter/Library/default.flb Starter/Library/mySystemSymbols.gph \
  "Starter/Library/Starter Equipment.dat" Docs/dvindex.htm Docs/HTML/basic_index.html; do
  [ -s "$share/$file" ] || fail "share/darvello/$file is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/darvello.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  pngtopnm "$icon" | pnmfile | grep -q " $size by $size " || fail "the ${size}x${size} icon has another size"
done
[ -z "$(find "$usr" -name 'test_*' -o -name 'darvello_make*')" ] || fail "a test or build tool was installed"
for file in doc/darvello/copyright doc/darvello/changelog.gz man/man1/darvello.1.gz; do
  [ -s "$usr/share/$file" ] || fail "share/$file is missing"
done

# The help guide is installed whole, as the build ships it.
(cd "$build/Docs" && find . -type f) | while IFS= read -r file; do
  cmp -s "$build/Docs/$file" "$share/Docs/$file" || fail "share/darvello/Docs/$file is not the build's"
done || exit 1

# The dates the package's files record are the time the build was configured with (the commit
# built, or SOURCE_DATE_EPOCH): the changelog's entry and the symbol library's DateSaved.
if [ -n "$epoch" ]; then
  dated=$(LC_ALL=C date -u -d "@$epoch" '+%a, %d %b %Y %H:%M:%S +0000')
  zcat "$usr/share/doc/darvello/changelog.gz" | grep -qF -- " -- Darvello developers <developers@darvello.invalid>  $dated" ||
    fail "the changelog is not dated $dated, the time the build records"
  saved=$(LC_ALL=C date -u -d "@$epoch" '+%m/%d/%y %H:%M:%S')
  grep -aqx "DateSaved=t:$saved" "$share/Starter/Library/mySystemSymbols.gph" ||
    fail "the symbol library is not dated $saved, the time the build records"
fi

# The package, as lintian, Debian's package checker, reads it: no error.
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "CPack did not make the package"; }
deb=$(ls "$tmp"/package/darvello_*.deb)
# A second package of the same build, made a second later, is the same bytes: its archives date
# their members with the time the build records, not with the clock.
sleep 1
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/again" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "CPack did not make the second package"; }
cmp -s "$deb" "$tmp/again/$(basename "$deb")" ||
  fail "two packages of one build differ: $(cmp "$deb" "$tmp/again/$(basename "$deb")" 2>&1)"
# The desktop's opener, through which Help and the program's links reach a browser.
dpkg-deb -f "$deb" Recommends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx xdg-utils ||
  fail "the package does not recommend xdg-utils, whose xdg-open opens Help and the program's links"
# Every package the package depends on is named once.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort)
[ -n "$depends" ] || fail "the package depends on nothing"
[ -z "$(echo "$depends" | uniq -d)" ] || fail "the package names $(echo "$depends" | uniq -d | tr '\n' ' ')twice in Depends"
echo "$depends" | grep -qx libqt6webenginecore6-bin || fail "the package does not depend on the web engine's page process"
lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 ||
  { cat "$tmp/lintian.log" >&2; fail "lintian finds errors in the package"; }
grep -v 'running with root privileges' "$tmp/lintian.log" || true

# The desktop entry, as the desktop reads it.
entry="$usr/share/applications/darvello.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the desktop entry"
grep -qx 'Exec=darvello %f' "$entry" || fail "the desktop entry does not pass the file it opens"
grep -qx 'Icon=darvello' "$entry" || fail "the desktop entry names another icon"
grep -q '^Categories=.*Graphics;.*Engineering;' "$entry" || fail "the categories lack Graphics or Engineering"

# The MIME types: well-formed, and the database built from them maps both endings to the
# types the desktop entry opens.
types="$usr/share/mime/packages/darvello.xml"
xmllint --noout "$types" || fail "xmllint refuses the MIME file"
mkdir -p "$tmp/mime/packages"
cp "$types" "$tmp/mime/packages/"
update-mime-database "$tmp/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the MIME file"
for pair in 'application/x-darvello-design:*.ovd' 'application/x-darvello-plot:*.ovp'; do
  grep -Fqx "$pair" "$tmp/mime/globs" || fail "the MIME database lacks $pair"
  grep -q "^MimeType=.*${pair%%:*};" "$entry" || fail "the desktop entry does not open ${pair%%:*}"
done

# What the desktop calls each shipped file, read from its first bytes as a file manager reads a
# file without its ending (GIO, with only this database): a design is a design; the libraries,
# which share the design's first line, are not.
mimetype_of() {
  cp "$1" "$tmp/sniffed"
  XDG_DATA_HOME="$tmp/no-data-home" XDG_DATA_DIRS="$tmp" \
    gio info -a standard::content-type "$tmp/sniffed" | sed -n 's/^ *standard::content-type: //p'
}
command -v gio >/dev/null || fail "gio is not installed (scripts/install-deps.sh installs it)"
for file in Starter/Files/Templates/default.ovd Starter/Files/Templates/imperial.ovd \
  Starter/Files/Templates/metric.ovd; do
  [ "$(mimetype_of "$share/$file")" = application/x-darvello-design ] ||
    fail "$file is not typed as a design by its content"
done
for file in Starter/Library/default.flb Starter/Library/mySystemSymbols.gph; do
  type=$(mimetype_of "$share/$file")
  [ -n "$type" ] || fail "gio gives no type for $file"
  [ "$type" != application/x-darvello-design ] || fail "the library $file is typed as a design"
done

# The installed program, started from its tree with a design to open.
(cd "$tmp/root" && find . -type f -exec md5sum {} + | sort) >"$tmp/before"
home="$tmp/home"
mkdir -p "$home" "$tmp/fb"
cp "$share/Starter/Files/Templates/imperial.ovd" "$tmp/Opening Night.ovd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -fbdir "$tmp/fb" 3>"$tmp/display" 2>/dev/null &
display=$!
tries=0
until [ -s "$tmp/display" ]; do
  tries=$((tries + 1))
  [ "$tries" -gt 100 ] && fail "the virtual display did not start"
  sleep 0.1
done
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" DISPLAY=":$(cat "$tmp/display")" \
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$usr/bin/darvello" "$tmp/Opening Night.ovd" \
  >"$tmp/program.log" 2>&1 &
program=$!
mine="$home/Documents/Darvello10"
# Each file is put in place whole (copied beside it, then renamed), one after another: the
# check waits for all it compares.
copied="Files/Templates/default.ovd Library/default.flb Library/mySystemSymbols.gph"
all_copied() {
  for file in $copied; do [ -s "$mine/$file" ] || return 1; done
}
tries=0
until all_copied && [ -s "$home/.config/Darvello10/Darvello10.ini" ]; do
  tries=$((tries + 1))
  kill -0 "$program" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the installed program stopped"; }
  [ "$tries" -gt 600 ] && fail "the installed program did not install its starter files"
  sleep 0.1
done
# What the first start copied is what share/darvello/ holds.
for file in $copied; do
  cmp -s "$share/Starter/$file" "$mine/$file" || fail "$file was not copied from share/darvello/"
done
# The frame's caption names the design it was given.
tries=0
until DISPLAY=":$(cat "$tmp/display")" xwininfo -root -tree 2>/dev/null |
  grep -F "$tmp/Opening Night.ovd]" | grep -q '("darvello" "darvello")'; do
  tries=$((tries + 1))
  kill -0 "$program" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the installed program stopped"; }
  [ "$tries" -gt 600 ] && fail "the installed program did not open the design it was given"
  sleep 0.1
done
# Time to draw, then the screen as a picture.
sleep 2
mkdir -p "$pictures"
xwdtopnm "$tmp/fb/Xvfb_screen0" 2>/dev/null | pnmtopng >"$pictures/installed_program_started.png"
kill "$program"
wait "$program" 2>/dev/null || true
program=""
(cd "$tmp/root" && find . -type f -exec md5sum {} + | sort) >"$tmp/after"
cmp -s "$tmp/before" "$tmp/after" || {
  diff "$tmp/before" "$tmp/after" >&2
  fail "the program wrote into its installed folders"
}
echo "The installed program started from $usr/bin and read its starter files from $share."
