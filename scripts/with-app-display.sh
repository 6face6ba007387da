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
dirs=()
cleanup() {
  for pid in "${pids[@]+"${pids[@]}"}"; do kill "$pid" 2>/dev/null || true; done
  for dir in "${dirs[@]+"${dirs[@]}"}"; do rm -rf "$dir"; done
}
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

# Speech and sound need an audio output that plays in real time: without one, GStreamer
# finishes an utterance as fast as it can make it. A private PulseAudio with a silent sink
# stands in for a sound card on machines (and CI) that have none.
if [ -z "${PULSE_SERVER:-}" ] && command -v pulseaudio >/dev/null 2>&1; then
  pulse_dir="$(mktemp -d)"
  dirs+=("$pulse_dir")
  HOME="$pulse_dir" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --load="module-null-sink sink_name=silent" \
    --load="module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$pulse_dir/native" ] && break; sleep 0.05; done
  export PULSE_SERVER="unix:$pulse_dir/native"
fi

"$@"
