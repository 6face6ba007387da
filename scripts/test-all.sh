#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# host unit tests (CTest), interface unit tests (Vitest), interface tests in Chromium
# (Playwright) and end-to-end tests of the real app under Xvfb (WebKitWebDriver).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/install-deps.sh" --with-tests

echo "== build"
cmake -S "$root" -B "$root/build" -DQUILLET_BUILD_TESTS=ON
cmake --build "$root/build" -j"$(nproc)"

echo "== host unit tests"
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== interface type check and unit tests"
(cd ui && npm run --silent typecheck && npx vitest run)

echo "== interface tests in Chromium"
(cd ui && npm run --silent e2e)

echo "== end-to-end tests of the app"
"$root/tests/app/run.sh"

echo "All test suites passed."
