#!/usr/bin/env bash
# The edit layout of the 500-page corpus file through the running service, against MuPDF's
# own `mutool draw -F stext` of the same file in the same run. Prints both times (best of
# the runs), their ratio, the answer's size and its word count.
# Usage: bench/service/edit-layout.sh [runs, default 3]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
runs="${1:-3}"
for tool in curl python3 mutool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh --with-bench)"; exit 1; }
done
pdf="$root/../shared/corpus/tracemonkey_500pages.pdf"
[ -f "$pdf" ] || { echo "the corpus file $pdf is missing"; exit 1; }
binary="$root/build/quillet-service"
[ -x "$binary" ] || binary="$root/build-service/quillet-service"
[ -x "$binary" ] || { echo "build the service first (cmake --build build --target quillet-service)"; exit 1; }

work="$(mktemp -d)"
service_pid=""
cleanup() {
  [ -n "$service_pid" ] && kill "$service_pid" 2>/dev/null && wait "$service_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
export QUILLET_DATA_DIR="$work/data" QUILLET_LISTEN_PORT="$port" QUILLET_LISTEN_HOST=127.0.0.1
export QUILLET_PASSWORD_HASHING=minimum
base="http://127.0.0.1:$port"
echo "bench-password-1" | "$binary" user add bench@example.com >/dev/null
"$binary" >"$work/service.out" 2>"$work/service.err" &
service_pid=$!
for _ in $(seq 100); do curl -fs "$base/static/site.css" -o /dev/null && break; sleep 0.1; done
token="$(curl -fs -H 'Content-Type: application/json' -d '{"email":"bench@example.com","password":"bench-password-1"}' \
  "$base/api/auth/desktop/login" | python3 -c 'import json,sys; print(json.load(sys.stdin)["token"])')"

now() { date +%s.%N; }
best() { python3 -c 'import sys; print(f"{min(map(float, sys.argv[1:])):.2f}")' "$@"; }
service_times=() mutool_times=()
for _ in $(seq "$runs"); do
  t0="$(now)"
  status="$(curl -s -o "$work/layout.json" -w '%{http_code}' -H "Authorization: Bearer $token" \
    -F "file=@$pdf;type=application/pdf" "$base/api/convert/edit-layout")"
  t1="$(now)"
  [ "$status" = 200 ] || { echo "the service answered $status: $(head -c 300 "$work/layout.json")"; exit 1; }
  mutool draw -F stext -o /dev/null "$pdf" 2>/dev/null
  t2="$(now)"
  service_times+=("$(python3 -c "print($t1 - $t0)")")
  mutool_times+=("$(python3 -c "print($t2 - $t1)")")
done
service_s="$(best "${service_times[@]}")"
mutool_s="$(best "${mutool_times[@]}")"
bytes="$(stat -c %s "$work/layout.json")"
words="$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(sum(len(p["words"]) for p in d["pages"]), len(d["pages"]), len(d["fonts"]))' "$work/layout.json")"
set -- $words
echo "edit layout, tracemonkey_500pages.pdf (best of $runs):"
echo "  service (upload, layout, answer): ${service_s} s"
echo "  mutool draw -F stext:             ${mutool_s} s"
echo "  ratio service / mutool:           $(python3 -c "print(f'{$service_s / $mutool_s:.2f}')")"
echo "  answer: $((bytes / 1024)) KB, $1 words on $2 pages, $3 fonts"
