#!/usr/bin/env bash
# Runs the end-to-end tests of the real app (all of them, or the files given).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -eq 0 ]; then set -- "$here"/*.test.mjs; fi
exec "$here/../../scripts/with-app-display.sh" node --test --test-concurrency=1 "$@"
