#!/usr/bin/env bash
# The viewer's main-thread stalls right after a document opens, in the built app.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/after-open-stalls.mjs" "$@"
