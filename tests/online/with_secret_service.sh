#!/bin/sh
# Runs a test program under a private D-Bus session with a GNOME Keyring of its own, unlocked,
# offering the desktop's Secret Service, in a home, data, settings and runtime folder of its own
# that go away afterwards. The program's keyring tests run only here
# (DARVELLO_SECRET_SERVICE=1); they never reach the user's own keyring.
#   with_secret_service.sh <test program> [arguments...]
set -eu
tmp=$(mktemp -d "${TMPDIR:-/tmp}/darvello-keyring-XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM
HOME="$tmp/home"
XDG_DATA_HOME="$tmp/data"
XDG_CONFIG_HOME="$tmp/config"
XDG_RUNTIME_DIR="$tmp/run"
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP KDE_FULL_SESSION || true
status=0
dbus-run-session -- sh -c '
  printf "%s" darvello-test-keyring |
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  # Until the keyring offers the Secret Service on the bus (at most five seconds).
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
      grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then echo "the keyring did not start" >&2; kill "$keyring"; exit 1; fi
    sleep 0.05
  done
  status=0
  DARVELLO_SECRET_SERVICE=1 "$@" || status=$?
  kill "$keyring" 2>/dev/null || true
  wait "$keyring" 2>/dev/null || true
  exit $status' sh "$@" || status=$?
exit $status
