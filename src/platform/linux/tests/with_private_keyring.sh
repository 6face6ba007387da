#!/bin/sh
# Runs a test program with a Secret Service of its own: a private D-Bus session and a
# GNOME Keyring unlocked with a known password, all under a temporary home, so the user's
# own keyring is never touched. Without the programs, the test runs without them and its
# keyring cases skip, saying why.
set -u
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1 ||
   ! command -v dbus-send >/dev/null 2>&1; then
  echo "dbus-run-session, dbus-send or gnome-keyring-daemon is missing (Debian: dbus, gnome-keyring)." >&2
  exec "$@"
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
XDG_RUNTIME_DIR="$home/run" QUILLET_KEYRING_HOME="$home" \
dbus-run-session -- sh -c '
  printf %s "test-keyring-password" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  daemon=$!
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then echo "The keyring did not start." >&2; kill "$daemon" 2>/dev/null; exit 1; fi
    sleep 0.1
  done
  QUILLET_TEST_KEYRING=1 "$@"
  status=$?
  kill "$daemon" 2>/dev/null
  wait "$daemon" 2>/dev/null
  exit $status
' sh "$@"
