#!/usr/bin/env bash
# Installs what is missing, builds the interface and the host, and starts Quillet PDF.
# Extra arguments (for example a PDF path) are passed to the app.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DQUILLET_BUILD_TESTS=OFF
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/quillet-pdf" "$@"
