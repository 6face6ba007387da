#!/usr/bin/env bash
# Runs the end-to-end tests of the real app. Without a display, starts its own Xvfb and
# openbox (maximising needs a window manager) and stops them afterwards.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
export QUILLET_BINARY="${QUILLET_BINARY:-$root/build/quillet-pdf}"
export NO_AT_BRIDGE=1
export GTK_USE_PORTAL=0

pids=()
cleanup() { for pid in "${pids[@]+"${pids[@]}"}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 6 -screen 0 1600x1000x24 -nolisten tcp 6>"$here/.display" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$here/.display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$here/.display")"
  rm -f "$here/.display"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

if [ $# -gt 0 ]; then node --test --test-concurrency=1 "$@"; else node --test --test-concurrency=1 "$here"/*.test.mjs; fi
