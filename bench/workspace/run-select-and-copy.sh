#!/usr/bin/env bash
# Measures selecting and copying a page's text in the built app.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/select-and-copy.mjs" "$@"
