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

echo "== release builds for the update test"
# Two small Release builds (versions 9.0.0 and 9.0.1 with a throw-away key), for the test that
# updates one to the other through the update bar.
"$root/scripts/release/build-update-pair.sh" "$root/build/update-pair" --build-dir "$root/build/update-pair-build"

echo "== host unit tests"
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== interface type check and unit tests"
(cd ui && npm run --silent typecheck && npx vitest run)

echo "== interface tests in Chromium"
(cd ui && npm run --silent e2e)

echo "== end-to-end tests of the app"
"$root/tests/app/run.sh"

echo "All test suites passed."
