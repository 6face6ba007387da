#!/usr/bin/env bash
# Every file of the shared corpus, the long documents included, through the tables that the
# test suite runs on a few files of each kind: open, draw, extract and search in the store;
# every page tool's operation; and the tools' results read back by qpdf.
set -euo pipefail
cd "$(dirname "$0")/../../ui"
QUILLET_WHOLE_CORPUS=1 npx vitest run \
  workspace/documents/corpus-sweep.test.ts tools/shared/badInputs.test.ts tools/shared/resultsOpen.test.ts "$@"
