#!/usr/bin/env bash
# Runs the workspace benchmarks against the built app.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/open-and-scroll.mjs" "$@"
