#!/usr/bin/env bash
# Runs engine benchmarks in the built app:  bench/engine/run-in-app.sh [script.mjs [args…]]
# With no script, runs the three in turn.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -gt 0 ]; then
  script="$1"
  shift
  exec "$here/../../scripts/with-app-display.sh" node "$here/$script" "$@"
fi
run_all() {
  for script in page-render-vs-poppler.mjs large-documents-in-app.mjs memory-with-history.mjs; do
    echo "== $script"
    node "$here/$script"
  done
}
export -f run_all
export here
exec "$here/../../scripts/with-app-display.sh" bash -c run_all
