#!/usr/bin/env bash
# The whole update path with real release builds, timed: builds version A (9.0.0) and B (9.0.1)
# of this tree (scripts/release/build-update-pair.sh), installs A from its archive into a
# private home, publishes B on the real service, starts A under Xvfb, presses "Update now" and
# checks that the app running afterwards is B. Prints the time from "Update now" to B running
# and to B's window, and the archive's size against the Debian package's.
# Usage: bench/updater/update-e2e.sh [--build-dir DIR]   (default build-update-pair/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
for tool in minisign jq WebKitWebDriver node; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh --with-tests)"; exit 1; }
done
[ -x "$root/build/quillet-service" ] || { echo "the service is not built (build/quillet-service)"; exit 1; }
pair="$(mktemp -d)/pair"
trap 'rm -rf "$(dirname "$pair")"' EXIT
"$root/scripts/release/build-update-pair.sh" "$pair" "$@"
"$root/scripts/with-app-display.sh" node "$root/bench/updater/update-e2e.mjs" "$pair"
archive_size="$(stat -c %s "$pair/b/quillet-pdf-9.0.1-linux-x86_64.tar.gz")"
deb_size="$(stat -c %s "$pair/b/quillet-pdf_9.0.1_amd64.deb")"
echo "archive $archive_size B, Debian package $deb_size B, ratio $(awk "BEGIN{printf \"%.3f\", $archive_size/$deb_size}")"
