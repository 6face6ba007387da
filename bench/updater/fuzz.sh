#!/usr/bin/env bash
# Fuzzes the updater's manifest and signature readers with libFuzzer (clang), each for a
# bounded time. Not part of CI. Usage: bench/updater/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
command -v clang++ >/dev/null || { echo "clang++ is needed (scripts/install-deps.sh --with-bench)"; exit 1; }

out="build/fuzz"
mkdir -p "$out/corpus-manifest" "$out/corpus-signature"
# The generated product header is not needed by these sources; the JSON library is header-only.
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc/core -Isrc)
sources=(bench/updater/fuzz_manifest.cpp src/core/updater/release_manifest.cpp src/core/updater/minisign.cpp
         src/core/updater/semver.cpp)
clang++ "${flags[@]}" "${sources[@]}" $(pkg-config --cflags --libs libsodium) -o "$out/fuzz-updater"

# Seeds: a good manifest and real minisign signature files.
cat > "$out/corpus-manifest/good.json" <<'JSON'
{"version":"1.3.0","notes":"n","pub_date":"2026-12-01T10:00:00Z","platforms":{"linux-x86_64":{"url":"https://x/y.tar.gz","signature":"s"}}}
JSON
if command -v minisign >/dev/null; then
  tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT
  minisign -G -W -f -p "$tmp/k.pub" -s "$tmp/k.key" </dev/null >/dev/null
  echo release > "$tmp/f"
  minisign -S -s "$tmp/k.key" -m "$tmp/f" -x "$out/corpus-signature/prehashed.minisig" -t release </dev/null >/dev/null
  minisign -S -l -s "$tmp/k.key" -m "$tmp/f" -x "$out/corpus-signature/legacy.minisig" </dev/null >/dev/null
  cp "$tmp/k.pub" "$out/corpus-signature/key.pub"
fi

for corpus in manifest signature; do
  echo "Fuzzing with the $corpus seeds for ${seconds}s"
  "$out/fuzz-updater" -max_total_time="$seconds" -max_len=4096 -timeout=5 "$out/corpus-$corpus" 2>&1 | tail -n 3
done
