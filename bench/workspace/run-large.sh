#!/usr/bin/env bash
# Runs the large-document benchmark against the built app.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/large-document-viewer.mjs" "$@"
