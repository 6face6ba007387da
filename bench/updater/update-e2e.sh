#!/usr/bin/env bash
# The whole update path as a user meets it, with real release builds: builds version A
# (9.0.0) and version B (9.0.1) of this tree with scripts/make-release.sh and a throw-away
# signing key, installs A with its archive's install.sh into a private home, publishes B on
# the real service, starts A from its portable install under Xvfb, presses "Update now" and
# checks that the app running afterwards is B. Prints the time from "Update now" to B's
# window and the archive's size against the Debian package's.
# Two Release builds take about ten minutes each here, so this is a benchmark, not a CI test.
# Usage: bench/updater/update-e2e.sh [--build-dir DIR]   (default build-update-bench/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build_dir="$root/build-update-bench"
[ "${1-}" = "--build-dir" ] && build_dir="$2"
for tool in minisign jq WebKitWebDriver node; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh --release --with-bench)"; exit 1; }
done

work="$(mktemp -d)"
service_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null || true
  if [ -n "${QUILLET_UPDATE_BENCH_KEEP:-}" ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

minisign -G -W -f -p "$work/key.pub" -s "$work/key.sec" </dev/null >/dev/null
# The product setting holds the whole .pub file in base64.
public_key="$(base64 -w0 < "$work/key.pub")"
# Both versions trust the throw-away key; make-release.sh keeps the rest of the cache.
cmake -S "$root" -B "$build_dir" -DQUILLET_UPDATER_PUBLIC_KEY_OVERRIDE="$public_key" >/dev/null
port="$(node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')"
base_url="http://127.0.0.1:$port/dl/pdf/"

"$root/scripts/make-release.sh" --key "$work/key.sec" --out "$work/a" --version 9.0.0 --base-url "$base_url" \
  --build-dir "$build_dir" </dev/null
"$root/scripts/make-release.sh" --key "$work/key.sec" --out "$work/b" --version 9.0.1 --base-url "$base_url" \
  --notes "The update benchmark's release." --build-dir "$build_dir" </dev/null

# Version A, installed as a user would from its archive.
home="$work/home"
mkdir -p "$home" "$work/unpacked"
tar -xzf "$work/a/quillet-pdf-9.0.0-linux-x86_64.tar.gz" -C "$work/unpacked"
HOME="$home" "$work/unpacked/quillet-pdf-9.0.0/install.sh"

# Version B, published on the real service.
service="$root/build/quillet-service"
if [ ! -x "$service" ]; then
  cmake --build "$build_dir" -j2 --target quillet-service
  service="$build_dir/quillet-service"
fi
QUILLET_DATA_DIR="$work/service-data" QUILLET_LISTEN_HOST=127.0.0.1 QUILLET_LISTEN_PORT="$port" \
  QUILLET_RELEASES_DIR="$work/b" "$service" >"$work/service.log" 2>&1 &
service_pid=$!
for _ in $(seq 100); do grep -q "listening on" "$work/service.log" && break; sleep 0.1; done

QUILLET_UPDATE_BENCH_HOME="$home" QUILLET_UPDATE_BENCH_ORIGIN="http://127.0.0.1:$port" \
  "$root/scripts/with-app-display.sh" node "$root/bench/updater/update-e2e.mjs"

archive_size="$(stat -c %s "$work/b/quillet-pdf-9.0.1-linux-x86_64.tar.gz")"
deb_size="$(stat -c %s "$work/b/quillet-pdf_9.0.1_amd64.deb")"
echo "archive $archive_size B, Debian package $deb_size B, ratio $(awk "BEGIN{printf \"%.3f\", $archive_size/$deb_size}")"
