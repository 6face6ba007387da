#!/usr/bin/env bash
# Installs what the Quillet service needs, builds it, creates its data folder and starts it
# on a loopback port. Settings: service/README.md (QUILLET_* variables or --config FILE).
#   ./scripts/run-service.sh                 # http://127.0.0.1:8787, data in ./service-data
#   QUILLET_LISTEN_PORT=9000 ./scripts/run-service.sh
#   ./scripts/run-service.sh user add me@example.com   # admin commands go to the same binary
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --service
cmake -S "$root/service" -B "$root/build-service" -DQUILLET_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build-service" --target quillet-service -j"$(nproc)"
export QUILLET_DATA_DIR="${QUILLET_DATA_DIR:-$root/service-data}"
export QUILLET_LISTEN_HOST="${QUILLET_LISTEN_HOST:-127.0.0.1}"
export QUILLET_LISTEN_PORT="${QUILLET_LISTEN_PORT:-8787}"
mkdir -p "$QUILLET_DATA_DIR"
chmod 700 "$QUILLET_DATA_DIR"
if [ $# -eq 0 ]; then
  echo "Starting the Quillet service; sign up at http://$QUILLET_LISTEN_HOST:$QUILLET_LISTEN_PORT/signup"
fi
exec "$root/build-service/quillet-service" "$@"
