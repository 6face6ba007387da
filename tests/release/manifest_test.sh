#!/usr/bin/env bash
# The release manifest writer: a manifest signed with a real minisign key that the updater
# can read back (its signature verifies the archive), and bad input refused with nothing written.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
writer="$here/../../scripts/release/write-manifest.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
check() { # description, then a command that must succeed
  local what="$1"; shift
  if "$@"; then echo "ok - $what"; else echo "FAIL - $what"; failures=$((failures + 1)); fi
}

for tool in jq minisign; do
  command -v "$tool" >/dev/null || { echo "release manifest test needs $tool (scripts/install-deps.sh --with-tests)"; exit 1; }
done

# A real archive signed with a throwaway key made without a password.
minisign -G -W -p "$work/key.pub" -s "$work/key.sec" >/dev/null
printf 'archive bytes\n' > "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz"
minisign -S -s "$work/key.sec" -m "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz" -t 'quillet-pdf 1.3.0' >/dev/null

notes=$'Faster saving.\nFixes "quoted" names & more.'
"$writer" --version 1.3.0 --notes "$notes" --pub-date 2026-12-01T10:00:00Z \
  --url http://127.0.0.1:8787/dl/pdf/quillet-pdf-1.3.0-linux-x86_64.tar.gz \
  --signature-file "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig" > "$work/latest.json"

check "fields as the updater reads them" test "$(jq -r '[.version, .pub_date, (.platforms | keys | join(","))] | join(" ")' "$work/latest.json")" = \
  "1.3.0 2026-12-01T10:00:00Z linux-x86_64"
check "notes with quotes and new lines survive" test "$(jq -r .notes "$work/latest.json")" = "$notes"
check "the entry's url" test "$(jq -r '.platforms["linux-x86_64"].url' "$work/latest.json")" = \
  "http://127.0.0.1:8787/dl/pdf/quillet-pdf-1.3.0-linux-x86_64.tar.gz"
check "signature is the whole .minisig text" test "$(jq -r '.platforms["linux-x86_64"].signature' "$work/latest.json")" = \
  "$(cat "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig")"
# The signature taken back out of the manifest still verifies the archive, and not another.
jq -r '.platforms["linux-x86_64"].signature' "$work/latest.json" > "$work/from-manifest.minisig"
check "signature from the manifest verifies the archive" \
  minisign -Vq -p "$work/key.pub" -m "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz" -x "$work/from-manifest.minisig"
printf 'tampered\n' > "$work/other.tar.gz"
check "and refuses a changed archive" \
  bash -c "! minisign -Vq -p '$work/key.pub' -m '$work/other.tar.gz' -x '$work/from-manifest.minisig' 2>/dev/null"

pub_default="$("$writer" --version 1.3.0 --url https://dl.example/a.tar.gz \
  --signature-file "$work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig" | jq -r .pub_date)"
check "pub_date defaults to now in RFC 3339" bash -c "[[ '$pub_default' =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$ ]]"

printf 'not a signature\n' > "$work/bad.minisig"
while IFS='|' read -r what args; do
  # shellcheck disable=SC2086
  if out="$(eval "\"$writer\" $args" 2>"$work/err")"; then
    echo "FAIL - refuses $what"; failures=$((failures + 1))
  elif [ -n "$out" ] || ! grep -q '^write-manifest: ' "$work/err"; then
    echo "FAIL - $what: wrote output or no one-sentence error"; failures=$((failures + 1))
  else
    echo "ok - refuses $what"
  fi
done <<CASES
a version that is not X.Y.Z|--version 1.3 --url https://a/b --signature-file $work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig
a url that is not http(s)|--version 1.3.0 --url file:///etc/passwd --signature-file $work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig
a missing signature file|--version 1.3.0 --url https://a/b --signature-file $work/none.minisig
a file that is not a signature|--version 1.3.0 --url https://a/b --signature-file $work/bad.minisig
a date that is not RFC 3339|--version 1.3.0 --url https://a/b --signature-file $work/quillet-pdf-1.3.0-linux-x86_64.tar.gz.minisig --pub-date 01/12/2026
CASES

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
