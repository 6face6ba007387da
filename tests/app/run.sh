#!/usr/bin/env bash
# Runs the end-to-end tests of the real app (all of them, or the files given).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -eq 0 ]; then set -- "$here"/*.test.mjs; fi
# The usual reporter, plus one line counting tests skipped for want of the shared corpus.
# A test stuck on a window that never shows fails after five minutes instead of holding the run.
if [ -t 1 ]; then reporter=spec; else reporter=tap; fi
exec "$here/../../scripts/with-app-display.sh" node --test --test-concurrency=1 --test-timeout=300000 \
  --test-reporter="$reporter" --test-reporter-destination=stdout \
  --test-reporter="$here/../../ui/e2e/support/corpus-skips-reporter.mjs" --test-reporter-destination=stdout \
  "$@"
