#!/usr/bin/env bash
# Prints a long document from the built app to a file, against pdftocairo.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../../scripts/with-app-display.sh" node "$here/print-large.mjs" "$@"
