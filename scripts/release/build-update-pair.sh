#!/usr/bin/env bash
# Builds the two releases the update test and benchmark install one over the other: version A
# (9.0.0) and version B (9.0.1) of this tree, made by make-release.sh with a throw-away signing
# key that both builds trust.
#   scripts/release/build-update-pair.sh OUT_DIR [--build-dir DIR]   (default build-update-pair/)
# writes OUT_DIR/a and OUT_DIR/b (each as make-release.sh leaves its folder) and OUT_DIR/key.pub.
# B's manifest names the placeholder host http://127.0.0.1:0/dl/pdf/; whoever publishes it
# puts the real address in.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
[ $# -ge 1 ] || { echo "usage: build-update-pair.sh OUT_DIR [--build-dir DIR]" >&2; exit 2; }
out="$1"
build_dir="$root/build-update-pair"
[ "${2-}" = "--build-dir" ] && build_dir="$3"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
minisign -G -W -f -p "$work/key.pub" -s "$work/key.sec" </dev/null >/dev/null
# The product setting holds the whole .pub file in base64; make-release.sh keeps the rest of the cache.
cmake -S "$root" -B "$build_dir" -DQUILLET_UPDATER_PUBLIC_KEY_OVERRIDE="$(base64 -w0 < "$work/key.pub")" >/dev/null
base_url="http://127.0.0.1:0/dl/pdf/"
rm -rf "$out.part"
mkdir -p "$out.part"
"$root/scripts/make-release.sh" --key "$work/key.sec" --out "$out.part/a" --version 9.0.0 --base-url "$base_url" \
  --build-dir "$build_dir" </dev/null
"$root/scripts/make-release.sh" --key "$work/key.sec" --out "$out.part/b" --version 9.0.1 --base-url "$base_url" \
  --notes "The update test's release." --build-dir "$build_dir" </dev/null
cp "$work/key.pub" "$out.part/key.pub"
rm -rf "$out"
mv "$out.part" "$out"
