#!/usr/bin/env bash
# Scan to PDF in the built app against ImageMagick.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/scan-in-app.mjs" "$@"
