#!/usr/bin/env bash
# Runs a command that drives the built app: sets the app's binary and test environment and,
# without a display, starts its own Xvfb and openbox (maximising needs a window manager),
# stopping them when the command ends.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export QUILLET_BINARY="${QUILLET_BINARY:-$root/build/quillet-pdf}"
export NO_AT_BRIDGE=1
export GTK_USE_PORTAL=0

pids=()
cleanup() { for pid in "${pids[@]+"${pids[@]}"}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  display_file="$(mktemp)"
  Xvfb -displayfd 6 -screen 0 1600x1000x24 -nolisten tcp 6>"$display_file" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$display_file")"
  rm -f "$display_file"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

"$@"
