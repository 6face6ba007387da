#!/usr/bin/env bash
# Writes the release manifest (latest.json) that the app's updater reads:
#   write-manifest.sh --version X.Y.Z --url URL --signature-file FILE.minisig
#                     [--notes TEXT] [--pub-date RFC3339] [--target linux-x86_64] > latest.json
# `signature` is the whole text of the .minisig file; `pub_date` defaults to now (UTC).
set -euo pipefail

fail() { echo "write-manifest: $1" >&2; exit 2; }

version="" url="" signature_file="" notes="" pub_date="" target="linux-x86_64"
while [ $# -gt 0 ]; do
  case "$1" in
    --version) version="${2-}"; shift 2 ;;
    --url) url="${2-}"; shift 2 ;;
    --signature-file) signature_file="${2-}"; shift 2 ;;
    --notes) notes="${2-}"; shift 2 ;;
    --pub-date) pub_date="${2-}"; shift 2 ;;
    --target) target="${2-}"; shift 2 ;;
    *) fail "unknown argument “$1”." ;;
  esac
done

[[ "$version" =~ ^(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)\.(0|[1-9][0-9]*)$ ]] || fail "the version must look like 1.3.0."
[[ "$url" =~ ^https?://[^[:space:]]+$ ]] || fail "the archive's address must be an http or https URL."
[ -n "$signature_file" ] && [ -r "$signature_file" ] || fail "the signature file cannot be read."
signature="$(cat "$signature_file")"
[[ "$signature" == "untrusted comment:"* ]] || fail "$signature_file is not a minisign signature."
[ -n "$pub_date" ] || pub_date="$(date -u +%Y-%m-%dT%H:%M:%SZ)"
[[ "$pub_date" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?(Z|[+-][0-9]{2}:[0-9]{2})$ ]] ||
  fail "the publication date must be RFC 3339, such as 2026-12-01T10:00:00Z."
[[ "$target" =~ ^[a-z0-9_-]+$ ]] || fail "the target must be a name such as linux-x86_64."

# jq builds the JSON so that notes and signatures with quotes or new lines stay intact.
jq -n --arg version "$version" --arg notes "$notes" --arg pub_date "$pub_date" --arg target "$target" \
  --arg url "$url" --arg signature "$signature" \
  '{version: $version, notes: $notes, pub_date: $pub_date,
    platforms: {($target): {url: $url, signature: $signature}}}'
