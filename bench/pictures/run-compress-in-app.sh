#!/usr/bin/env bash
# Compress in the built app against Ghostscript.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/compress-in-app.mjs" "$@"
